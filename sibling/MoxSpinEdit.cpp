#include "sibling/MoxSpinEdit.h"

#include "sibling/MoxDateTimeEdit.h"
#include "sibling/MoxNumEdit.h"
#include "sibling/MoxSettings.h"

using namespace vcl;

namespace moxlyr {

namespace {

[[maybe_unused]] const bool kRegistered = [] {
    RegisterClass<TMoxCustomSpinEdit>();
    RegisterClass<TMoxCustomIntSpinEdit>();
    RegisterClass<TMoxCustomFloatSpinEdit>();
    RegisterClass<TMoxCustomMonthSpinEdit>();
    RegisterClass<TMoxCustomDOWSpinEdit>();
    RegisterClass<TMoxPosSpinEdit>();
    RegisterClass<TMoxIntSpinEdit>();
    RegisterClass<TMoxYearSpinEdit>();
    RegisterClass<TMoxFloatSpinEdit>();
    RegisterClass<TMoxMonthSpinEdit>();
    RegisterClass<TMoxDOWSpinEdit>();
    return true;
}();

}  // namespace

// ---------------------------------------------------------------- TMoxCustomSpinEdit

TMoxCustomSpinEdit::TMoxCustomSpinEdit(TComponent* AOwner, TSpinRules Rules, Extended Min, Extended Max,
                                       Extended PageStep)
    : TMoxCompositeEdit(AOwner), FPageStep(PageStep), FRules(Rules), FMin(Min), FMax(Max)
{
}

void TMoxCustomSpinEdit::BindValue(std::function<Extended()> Read, std::function<void(Extended)> Write)
{
    FRead = std::move(Read);
    FWrite = std::move(Write);
}

void TMoxCustomSpinEdit::FinishParts(Integer PanelWidth)
{
    const Integer left = Edit().GetWidth();
    const Integer downHeight = StoredHeight() / 2;
    const Integer upHeight = StoredHeight() - downHeight;
    FUpButton->SetBounds(left, 0, ButtonWidth, upHeight);
    FDownButton->SetBounds(left, upHeight, ButtonWidth, downHeight);
    LoadUpBtn(FUpButton->GetGlyph());
    LoadDownBtn(FDownButton->GetGlyph());
    for (TMoxSpeedBtn* button : {FUpButton, FDownButton}) {
        button->SetAutoRepeat(true);
        button->SetRepeatInterval(FInterval);
    }
    TControl::SetBounds(GetLeft(), GetTop(), PanelWidth, StoredHeight());
    FinishAutoInitialize();
}

void TMoxCustomSpinEdit::AutoDestroy()
{
    RestoreArrowsAsTab();
    inherited::AutoDestroy();
}

void TMoxCustomSpinEdit::Loaded()
{
    inherited::Loaded();
    if (FRules.ClampOnLoad)
        SpinValue();
}

void TMoxCustomSpinEdit::Resize()
{
    if (!FResizing && GetInnerEdit() && FUpButton && FDownButton) {
        const ScopedValue<bool> resizing(FResizing, true);
        // While the form is read, AutoSize may still come after Height;
        // Loaded lays the parts out again.
        if (GetAutoSize() && !GetComponentState().Contains(csLoading))
            TControl::SetHeight(Edit().GetHeight());
        StoreHeight(GetHeight());
        const Integer editWidth = GetWidth() - ButtonWidth;
        Edit().SetBounds(Edit().GetLeft(), Edit().GetTop(), editWidth, StoredHeight());
        const Integer downHeight = StoredHeight() / 2;
        const Integer upHeight = StoredHeight() - downHeight;
        FUpButton->SetBounds(editWidth, 0, ButtonWidth, upHeight);
        FDownButton->SetBounds(editWidth, upHeight, ButtonWidth, downHeight);
    }
    // Not the button panel's layout, which puts buttons side by side.
    TMoxCustomPanel::Resize();
}

void TMoxCustomSpinEdit::SetFlatSpinBtns(bool Value)
{
    FUpButton->SetFlat(Value);
    FDownButton->SetFlat(Value);
}

void TMoxCustomSpinEdit::SetInterval(Cardinal Value)
{
    if (Value == FInterval)
        return;
    FInterval = Value;
    FUpButton->SetRepeatInterval(Value);
    FDownButton->SetRepeatInterval(Value);
}

// ---------------------------------------------------------------- value and bounds

Extended TMoxCustomSpinEdit::SpinValue() const
{
    const Extended value = InnerValue();
    if (value == 0 && FRules.ZeroStays)
        return 0;
    if (value < FMin) {
        SetInnerValue(FMin);
        return FMin;
    }
    if (value > FMax) {
        SetInnerValue(FMax);
        return FMax;
    }
    return value;
}

void TMoxCustomSpinEdit::SetSpinValue(Extended Value)
{
    const Extended bounded = Value > FMax ? FMax : Value < FMin ? FMin : Value;
    if (bounded != InnerValue())
        SetInnerValue(bounded);
}

void TMoxCustomSpinEdit::SetSpinMax(Extended Value)
{
    if (Value == FMax)
        return;
    FMax = Value;
    if (InnerValue() > FMax)
        SetInnerValue(FMax);
    if (Value < FMin)
        SetSpinMin(Value);
}

void TMoxCustomSpinEdit::SetSpinMin(Extended Value)
{
    if (Value == FMin)
        return;
    FMin = Value;
    if (InnerValue() < FMin)
        SetInnerValue(FMin);
    if (Value > FMax)
        SetSpinMax(Value);
}

// A step that would overshoot stops at the bound; only a step taken from
// the bound itself wraps to the other one.
Extended TMoxCustomSpinEdit::Stepped(Extended From, Extended By, Direction Way) const
{
    if (Way == Direction::Up) {
        if (From + By <= FMax)
            return From + By;
        return FWrap && From == FMax ? FMin : FMax;
    }
    if (From - By >= FMin)
        return From - By;
    return FWrap && From == FMin ? FMax : FMin;
}

// ---------------------------------------------------------------- stepping

void TMoxCustomSpinEdit::UpClick(TObject* Sender) { ButtonStep(Sender, Direction::Up); }

void TMoxCustomSpinEdit::DownClick(TObject* Sender) { ButtonStep(Sender, Direction::Down); }

void TMoxCustomSpinEdit::ButtonStep(TObject* Sender, Direction Way)
{
    if (GetReadOnly())
        return;
    const LifetimeWatch alive(this);
    // The edit that already has the focus keeps it: focusing the panel
    // first would run the edit's exit and entry for nothing.
    if (!Edit().Focused() && Edit().CanFocus())
        Edit().SetFocus();
    if (!alive)
        return;
    // A dataset that refuses the edit raises here, before anything moved.
    Inner().EditDataSet();
    const TNotifyEvent& handler = Way == Direction::Up ? FOnUpClick : FOnDownClick;
    if (Assigned(handler))
        handler(Sender);
    if (!alive)
        return;
    SetInnerValue(Stepped(SpinValue(), FStep, Way));
    if (alive && FRules.ChangeAfterStep)
        Edit().Perform(CN_COMMAND, MAKEWPARAM(0, EN_CHANGE), 0);
}

void TMoxCustomSpinEdit::EditKeyDown(TObject* Sender, Word& Key, TShiftState Shift)
{
    if (GetReadOnly())
        return;
    const LifetimeWatch alive(this);
    inherited::EditKeyDown(Sender, Key, Shift);
    if (!alive)
        return;
    if (Shift.Contains(ssCtrl)) {
        if (Key == VK_PRIOR)
            SetInnerValue(FMax);
        else if (Key == VK_NEXT)
            SetInnerValue(FMin);
        return;
    }
    switch (Key) {
    case VK_PRIOR:
        SetInnerValue(Stepped(SpinValue(), FPageStep, Direction::Up));
        break;
    case VK_NEXT:
        SetInnerValue(Stepped(SpinValue(), FPageStep, Direction::Down));
        break;
    case VK_UP:
        FUpButton->Click();
        break;
    case VK_DOWN:
        FDownButton->Click();
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------- focus

void TMoxCustomSpinEdit::EditEnter(TObject*)
{
    if (!FArrows || FArrowsSwitched)
        return;
    FSavedArrowsAsTab = MoxArrowsAsTab;
    MoxArrowsAsTab = false;
    FArrowsSwitched = true;
}

void TMoxCustomSpinEdit::EditExit(TObject*)
{
    // The process-wide setting comes back however the value check ends.
    try {
        SpinValue();
    } catch (...) {
        RestoreArrowsAsTab();
        throw;
    }
    RestoreArrowsAsTab();
}

// Restores what the entry switched off, whatever Arrows says now: the
// setting is every other control's too.
void TMoxCustomSpinEdit::RestoreArrowsAsTab()
{
    if (!FArrowsSwitched)
        return;
    MoxArrowsAsTab = FSavedArrowsAsTab;
    FArrowsSwitched = false;
}

// ---------------------------------------------------------------- families

TMoxCustomIntSpinEdit::TMoxCustomIntSpinEdit(TComponent* AOwner)
    : TMoxCustomSpinEdit(AOwner, {.ZeroStays = true, .ChangeAfterStep = true, .ClampOnLoad = true}, DefaultMin,
                         DefaultMax, DefaultPageStep)
{
}

void TMoxCustomIntSpinEdit::StartYears()
{
    SetMax(DefaultMaxYear);
    SetMin(DefaultMinYear);
    SetValue(ThisYear());
    FYearCutoff = Mox2DigitCutOff;
    FYearDigitType = Mox2DigitYr;
}

Word TMoxCustomIntSpinEdit::AdjustYear(Word Year) const
{
    if (Year >= 100)
        return Year;
    switch (FYearDigitType) {
    case dyCutOff:
        return Year + 1900 < FYearCutoff ? Year + 2000 : Year + 1900;
    case dyLatestPast:
        return ThisYear() >= Year + 2000 ? Year + 2000 : Year + 1900;
    case dyAsTyped:
        break;
    }
    return Year;
}

void TMoxCustomIntSpinEdit::SetYear(Word Value)
{
    if (GetValue() != Value)
        SetValue(AdjustYear(Value));
}

void TMoxCustomIntSpinEdit::SetYearCutoff(Word Value)
{
    if (Value == FYearCutoff)
        return;
    FYearCutoff = Value;
    SetValue(AdjustYear(GetYear()));
}

void TMoxCustomIntSpinEdit::SetYearDigitType(TMox2DigitYr Value)
{
    if (Value == FYearDigitType)
        return;
    FYearDigitType = Value;
    SetValue(AdjustYear(GetYear()));
}

TMoxCustomFloatSpinEdit::TMoxCustomFloatSpinEdit(TComponent* AOwner)
    : TMoxCustomSpinEdit(AOwner, {.ZeroStays = true, .ChangeAfterStep = false, .ClampOnLoad = false}, DefaultMin,
                         DefaultMax, DefaultPageStep)
{
}

TMoxCustomMonthSpinEdit::TMoxCustomMonthSpinEdit(TComponent* AOwner)
    : TMoxCustomSpinEdit(AOwner, {.ZeroStays = false, .ChangeAfterStep = true, .ClampOnLoad = false}, 1, 12,
                         DefaultPageStep)
{
    SetWrap(DefaultWrap);
}

void TMoxCustomMonthSpinEdit::DoFontChange()
{
    if (GetAutoSize())
        SetHeight(Edit().GetHeight());
}

TMoxCustomDOWSpinEdit::TMoxCustomDOWSpinEdit(TComponent* AOwner)
    : TMoxCustomSpinEdit(AOwner, {.ZeroStays = false, .ChangeAfterStep = true, .ClampOnLoad = false}, 1, 7,
                         DefaultPageStep)
{
    SetWrap(DefaultWrap);
}

void TMoxCustomDOWSpinEdit::DoFontChange()
{
    if (GetAutoSize())
        SetHeight(Edit().GetHeight());
}

// ---------------------------------------------------------------- the plain spin edits

TMoxPosSpinEdit::TMoxPosSpinEdit(TComponent* AOwner) : TMoxCustomIntSpinEdit(AOwner) { AutoInitialize<TMoxPosEdit>(); }

void TMoxPosSpinEdit::RegisterProperties(TypInfo::ClassBuilder<TMoxPosSpinEdit>& c)
{
    PublishIntSpinEdit(c);
    c.Property("Value", &TMoxPosSpinEdit::GetValue, &TMoxPosSpinEdit::SetValue);
}

TMoxIntSpinEdit::TMoxIntSpinEdit(TComponent* AOwner) : TMoxCustomIntSpinEdit(AOwner) { AutoInitialize<TMoxIntEdit>(); }

void TMoxIntSpinEdit::RegisterProperties(TypInfo::ClassBuilder<TMoxIntSpinEdit>& c)
{
    PublishIntSpinEdit(c);
    c.Property("Value", &TMoxIntSpinEdit::GetValue, &TMoxIntSpinEdit::SetValue);
    PublishSpinNumberFormat(c);
}

TMoxYearSpinEdit::TMoxYearSpinEdit(TComponent* AOwner) : TMoxCustomIntSpinEdit(AOwner)
{
    AutoInitialize<TMoxIntEdit>();
    StartYears();
}

void TMoxYearSpinEdit::RegisterProperties(TypInfo::ClassBuilder<TMoxYearSpinEdit>& c)
{
    PublishIntSpinEdit(c, DefaultMinYear, DefaultMaxYear);
    PublishYearValue(c);
}

void TMoxYearSpinEdit::EditExit(TObject* Sender)
{
    ExpandYear();
    inherited::EditExit(Sender);
}

TMoxFloatSpinEdit::TMoxFloatSpinEdit(TComponent* AOwner) : TMoxCustomFloatSpinEdit(AOwner)
{
    AutoInitialize<TMoxFloatEdit>();
}

void TMoxFloatSpinEdit::RegisterProperties(TypInfo::ClassBuilder<TMoxFloatSpinEdit>& c)
{
    PublishFloatSpinEdit(c);
    c.Property("Value", &TMoxFloatSpinEdit::GetValue, &TMoxFloatSpinEdit::SetValue);
}

TMoxMonthSpinEdit::TMoxMonthSpinEdit(TComponent* AOwner) : TMoxCustomMonthSpinEdit(AOwner)
{
    AutoInitialize<TMoxMonthEdit>();
}

void TMoxMonthSpinEdit::RegisterProperties(TypInfo::ClassBuilder<TMoxMonthSpinEdit>& c)
{
    PublishMonthSpinEdit(c);
    c.Property("Month", &TMoxMonthSpinEdit::GetMonth, &TMoxMonthSpinEdit::SetMonth);
}

TMoxDOWSpinEdit::TMoxDOWSpinEdit(TComponent* AOwner) : TMoxCustomDOWSpinEdit(AOwner) { AutoInitialize<TMoxDOWEdit>(); }

void TMoxDOWSpinEdit::RegisterProperties(TypInfo::ClassBuilder<TMoxDOWSpinEdit>& c)
{
    PublishDOWSpinEdit(c);
    c.Property("DOW", &TMoxDOWSpinEdit::GetDOW, &TMoxDOWSpinEdit::SetDOW);
}

}  // namespace moxlyr
