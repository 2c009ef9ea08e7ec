// The part every calendar edit holds, plain or data-aware: the pop-up
// settings (CalendarControl, FlatCalBtn, CalCenter, CalTitle, OnCalClick,
// OnPopupCalendar), the button's glyph and the pop-up run, whose chosen day
// reaches the value only through the inner date edit's value setter.
#pragma once

#include "sibling/MoxCalendar.h"
#include "sibling/MoxDateTimeValues.h"
#include "sibling/MoxDropDown.h"

namespace moxlyr {

class TMoxCalEditCore {
public:
    static constexpr bool DefaultFlatCalBtn = true;
    static constexpr bool DefaultCalCenter = false;
    static constexpr vcl::Integer ButtonWidth = 21;

    explicit TMoxCalEditCore(TMoxCustomBtnPanel& Panel) : FPanel(Panel) {}
    TMoxCalEditCore(const TMoxCalEditCore&) = delete;
    TMoxCalEditCore& operator=(const TMoxCalEditCore&) = delete;

    // Takes the button the panel made at the right of Edit, the inner date
    // edit whose value Date is: flat, with the calendar glyph.
    void Attach(vcl::TSpeedButton* Button, vcl::TWinControl* Edit, TMoxDateValue& Date);
    vcl::TSpeedButton* GetButton() const { return FButton; }

    TMoxCalendar* GetCalendarControl() const { return static_cast<TMoxCalendar*>(FLink.Get()); }
    // The linked calendar's OnBeforeConvert becomes the inner edit's.
    void SetCalendarControl(TMoxCalendar* Value);
    bool GetFlatCalBtn() const { return FButton->GetFlat(); }
    void SetFlatCalBtn(bool Value) { FButton->SetFlat(Value); }
    bool GetCalCenter() const { return FCalCenter; }
    void SetCalCenter(bool Value) { FCalCenter = Value; }
    const vcl::String& GetCalTitle() const { return FCalTitle; }
    void SetCalTitle(const vcl::String& Value) { FCalTitle = Value; }
    // Written to a form only when it differs from the current rsDefCalCaption.
    bool IsCalTitleStored() const { return FCalTitle != rsDefCalCaption; }
    const vcl::TNotifyEvent& GetOnCalClick() const { return FOnCalClick; }
    void SetOnCalClick(const vcl::TNotifyEvent& Value) { FOnCalClick = Value; }
    const TMoxCalendarEvent& GetOnPopupCalendar() const { return FOnPopupCalendar; }
    void SetOnPopupCalendar(const TMoxCalendarEvent& Value) { FOnPopupCalendar = Value; }

    // The button's click, and Alt+Down in the edit (Sender the edit): fires
    // OnCalClick, focuses the edit, then shows OnPopupCalendar, the linked
    // calendar (titled CalTitle for the moment) or the package's own, with
    // the button disabled; the chosen day goes to the value. Nothing while
    // ReadOnly.
    void CalClick(vcl::TObject* Sender, bool ReadOnly);
    // The linked calendar's glyph when it supplies one, else the built-in
    // calendar page.
    void RedrawGlyph();
    // The panel's Notification: a linked calendar that goes is unlinked.
    void Notification(vcl::TComponent* AComponent, vcl::TOperation Operation);
    // The panel is going: the linked calendar forgets it, and the inner
    // edit its conversion event.
    void Detach();

    // The size the pop-up is assumed to have when its place is worked out.
    static constexpr vcl::TSize PopupSize{TMoxCalendarForm::FormWidth, TMoxCalendarForm::FormHeight};

private:
    void ShowPopup(vcl::TObject* Sender);
    bool ShowLinked(TMoxCalendar& Calendar, vcl::TDateTime& Date, const vcl::TPoint* At);

    TMoxCustomBtnPanel& FPanel;
    vcl::TSpeedButton* FButton = nullptr;
    vcl::TWinControl* FEdit = nullptr;
    TMoxDateValue* FDate = nullptr;
    TMoxPopupLink FLink{FPanel};
    bool FCalCenter = DefaultCalCenter;
    vcl::String FCalTitle = rsDefCalCaption;
    vcl::TNotifyEvent FOnCalClick;
    TMoxCalendarEvent FOnPopupCalendar;
};

}  // namespace moxlyr
