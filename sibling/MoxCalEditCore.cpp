#include "sibling/MoxCalEditCore.h"

#include "sibling/MoxButtons.h"

namespace moxlyr {

using namespace vcl;

void TMoxCalEditCore::Attach(TSpeedButton* Button, TWinControl* Edit, TMoxDateValue& Date)
{
    FEdit = Edit;
    FDate = &Date;
    FButton = Button;
    FButton->SetBounds(Edit->GetWidth(), 0, ButtonWidth, Edit->GetHeight());
    FButton->SetFlat(DefaultFlatCalBtn);
    RedrawGlyph();
}

void TMoxCalEditCore::SetCalendarControl(TMoxCalendar* Value)
{
    if (Value == GetCalendarControl())
        return;
    if (GetCalendarControl())
        FDate->SetOnBeforeConvert(TMoxConvertEvent());
    FLink.Set(Value);
    if (Value)
        FDate->SetOnBeforeConvert(Value->GetOnBeforeConvert());
    RedrawGlyph();
}

void TMoxCalEditCore::RedrawGlyph()
{
    if (FButton && !FPanel.GetComponentState().Contains(csDestroying))
        FLink.ShowGlyph(*FButton, LoadCalendarBtn);
}

void TMoxCalEditCore::Notification(TComponent* AComponent, TOperation Operation)
{
    if (!FLink.Removed(AComponent, Operation))
        return;
    // The calendar's handler may belong to the form that is going with it.
    if (FDate)
        FDate->SetOnBeforeConvert(TMoxConvertEvent());
    RedrawGlyph();
}

void TMoxCalEditCore::Detach()
{
    if (FDate && GetCalendarControl())
        FDate->SetOnBeforeConvert(TMoxConvertEvent());
    FLink.Detach();
}

void TMoxCalEditCore::CalClick(TObject* Sender, bool ReadOnly)
{
    if (ReadOnly)
        return;
    const LifetimeWatch alive(&FPanel);
    if (FOnCalClick.Assigned()) {
        FOnCalClick(Sender);
        if (!alive)
            return;
    }
    if (FEdit->CanFocus())
        FEdit->SetFocus();
    if (!alive)
        return;
    RunWithPartsDisabled(FPanel, {FButton}, [&] { ShowPopup(Sender); });
}

void TMoxCalEditCore::ShowPopup(TObject* Sender)
{
    TDateTime date = FDate->GetDateValue();
    if (FOnPopupCalendar.Assigned()) {
        const LifetimeWatch alive(&FPanel);
        FOnPopupCalendar(Sender, date);
        if (alive)
            FDate->SetDTValue(date);
        return;
    }
    TMoxCalendar* calendar = GetCalendarControl();
    bool accepted;
    if (FCalCenter) {
        accepted = calendar ? ShowLinked(*calendar, date, nullptr) : DisplayCalendar(FCalTitle, date);
    } else {
        const TPoint at = DropDownPoint(FPanel, FPanel.GetHeight(), PopupSize);
        accepted = calendar ? ShowLinked(*calendar, date, &at) : DisplayCalendarPos(FCalTitle, date, at.X, at.Y);
    }
    if (accepted)
        FDate->SetDTValue(date);
}

bool TMoxCalEditCore::ShowLinked(TMoxCalendar& Calendar, TDateTime& Date, const TPoint* At)
{
    const LifetimeWatch alive(&Calendar);
    const String title = Calendar.GetTitle();
    Calendar.SetTitle(FCalTitle);
    Calendar.SetDate(Date);
    bool accepted = false;
    try {
        accepted = At ? Calendar.ExecutePos(At->X, At->Y) : Calendar.Execute();
    } catch (...) {
        if (alive)
            Calendar.SetTitle(title);
        throw;
    }
    if (!alive)
        return false;
    Calendar.SetTitle(title);
    if (accepted)
        Date = Calendar.GetDate();
    return accepted;
}

}  // namespace moxlyr
