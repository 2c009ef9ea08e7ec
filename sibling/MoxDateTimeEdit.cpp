#include "sibling/MoxDateTimeEdit.h"

#include "vcl/controls/PublishedSets.h"

#include <algorithm>

using namespace vcl;

namespace moxlyr {

namespace {

[[maybe_unused]] const bool kRegistered = [] {
    RegisterClass<TMoxMonthEdit>();
    RegisterClass<TMoxDOWEdit>();
    RegisterClass<TMoxYearEdit>();
    RegisterClass<TMoxDateEdit>();
    RegisterClass<TMoxTimeEdit>();
    RegisterClass<TMoxBaseDateTimeEdit>();
    RegisterClass<TMoxDateTimeEdit>();
    return true;
}();

}  // namespace

// ---------------------------------------------------------------- part edits

TMoxMonthEdit::TMoxMonthEdit(TComponent* AOwner) : TMoxBaseEdit(AOwner) { StartMonth(); }

void TMoxMonthEdit::RegisterProperties(TypInfo::ClassBuilder<TMoxMonthEdit>& c)
{
    Publish(c);
    c.Property("Month", &TMoxMonthEdit::GetMonth, &TMoxMonthEdit::SetMonth);
}

TMoxDOWEdit::TMoxDOWEdit(TComponent* AOwner) : TMoxBaseEdit(AOwner) { StartDOW(); }

void TMoxDOWEdit::RegisterProperties(TypInfo::ClassBuilder<TMoxDOWEdit>& c)
{
    Publish(c);
    c.Property("DOW", &TMoxDOWEdit::GetDOW, &TMoxDOWEdit::SetDOW);
}

TMoxYearEdit::TMoxYearEdit(TComponent* AOwner) : TMoxBaseEdit(AOwner) { StartYear(); }

void TMoxYearEdit::RegisterProperties(TypInfo::ClassBuilder<TMoxYearEdit>& c)
{
    Publish(c);
    c.Property("Year", &TMoxYearEdit::GetYear, &TMoxYearEdit::SetYearValue).Stored(&TMoxYearEdit::IsYearStored);
}

TMoxDateEdit::TMoxDateEdit(TComponent* AOwner) : TMoxYearEdit(AOwner) { StartDate(); }

void TMoxDateEdit::RegisterProperties(TypInfo::ClassBuilder<TMoxDateEdit>& c)
{
    Publish(c);
    c.Property("Date", &TMoxDateEdit::GetDateValue, &TMoxDateEdit::SetDateValue).TypeName(TypInfo::DateType);
}

void TMoxDateEdit::SetBoundsValidation(bool Value)
{
    inherited::SetBoundsValidation(Value);
    BoundsValidationSet(Value);
}

TMoxTimeEdit::TMoxTimeEdit(TComponent* AOwner) : TMoxBaseEdit(AOwner) { StartTime(); }

void TMoxTimeEdit::RegisterProperties(TypInfo::ClassBuilder<TMoxTimeEdit>& c)
{
    Publish(c);
    c.Property("Time", &TMoxTimeEdit::GetTimeValue, &TMoxTimeEdit::SetTimeValue).TypeName(TypInfo::TimeType);
}

// ---------------------------------------------------------------- TMoxBaseDateTimeEdit

TMoxBaseDateTimeEdit::TMoxBaseDateTimeEdit(TComponent* AOwner)
    : TMoxCustomPanel(AOwner), FDateEdit(new TMoxDateEdit(this)), FTimeEdit(new TMoxTimeEdit(this))
{
    SetCaption("");
    SetBevelOuter(bvNone);
    SetTabStop(false);
    for (TMoxBaseEdit* part : {static_cast<TMoxBaseEdit*>(FDateEdit), static_cast<TMoxBaseEdit*>(FTimeEdit)}) {
        part->SetParent(this);
        part->SetOnChange(TNotifyEvent(this, &TMoxBaseDateTimeEdit::PartChange));
        part->SetOnNull(TNotifyEvent(this, &TMoxBaseDateTimeEdit::PartNull));
    }
    FDateEdit->SetOnExit(TNotifyEvent(this, &TMoxBaseDateTimeEdit::DateExit));
    FTimeEdit->SetOnExit(TNotifyEvent(this, &TMoxBaseDateTimeEdit::TimeExit));
    SetBounds(GetLeft(), GetTop(), DefaultWidth, DefaultHeight);
}

void TMoxBaseDateTimeEdit::RegisterProperties(TypInfo::ClassBuilder<TMoxBaseDateTimeEdit>& c)
{
    using T = TMoxBaseDateTimeEdit;
    c.Property("DateFormatType", &T::GetDateFormatType, &T::SetDateFormatType, TMoxDateValue::DefaultFormatType);
    c.Property("DateFormat", &T::GetDateFormat, &T::SetDateFormat).Stored(&T::IsDateFormatStored);
    c.Property("TimeFormatType", &T::GetTimeFormatType, &T::SetTimeFormatType, TMoxTimeValue::DefaultFormatType);
    c.Property("TimeFormat", &T::GetTimeFormat, &T::SetTimeFormat).Stored(&T::IsTimeFormatStored);
    c.Property("YearCutoff", &T::GetYearCutoff, &T::SetYearCutoff).Stored(&T::IsYearCutoffStored);
    c.Property("YearDigitType", &T::GetYearDigitType, &T::SetYearDigitType).Stored(&T::IsYearDigitTypeStored);
    c.Property("BlankWhenNull", &T::GetBlankWhenNull, &T::SetBlankWhenNull, TMoxEditCore::DefaultBlankWhenNull);
    c.Property("NullStr", &T::GetNullStr, &T::SetNullStr).Stored(&T::IsNullStrStored);
    c.Property("AllowKbdNull", &T::GetAllowKbdNull, &T::SetAllowKbdNull, TMoxEditCore::DefaultAllowKbdNull);
    c.Property("ReadOnly", &T::GetReadOnly, &T::SetReadOnly, false);
    c.Property("Flat", &T::GetFlat, &T::SetFlat, TMoxFlatBorder::DefaultFlat);
    c.Property("LineEdit", &T::GetLineEdit, &T::SetLineEdit, TMoxFlatBorder::DefaultLineEdit);
    c.Property("FlatBorder", &T::GetFlatBorder, &T::SetFlatBorder, TMoxFlatBorder::DefaultFlatBorder);
    PublishColorSet(c);
    c.Property("OnChange", &T::GetOnChange, &T::SetOnChange);
    c.Property("OnDateExit", &T::GetOnDateExit, &T::SetOnDateExit);
    c.Property("OnTimeExit", &T::GetOnTimeExit, &T::SetOnTimeExit);
    published::CustomPanel(c, {"Alignment", "BevelInner", "BevelOuter", "BevelWidth", "BorderWidth", "BorderStyle",
                               "Color", "FullRepaint", "ParentColor", "TabStop", "OnClick", "OnDblClick"});
}

template <class V>
void TMoxBaseDateTimeEdit::SetBoth(void (TMoxCustomEdit::*Setter)(V), V Value)
{
    (FDateEdit->*Setter)(Value);
    (FTimeEdit->*Setter)(Value);
}

void TMoxBaseDateTimeEdit::SetBlankWhenNull(bool Value) { SetBoth(&TMoxCustomEdit::SetBlankWhenNull, Value); }
void TMoxBaseDateTimeEdit::SetNullStr(const String& Value) { SetBoth<const String&>(&TMoxCustomEdit::SetNullStr, Value); }
void TMoxBaseDateTimeEdit::SetAllowKbdNull(bool Value) { SetBoth(&TMoxCustomEdit::SetAllowKbdNull, Value); }
void TMoxBaseDateTimeEdit::SetFlat(bool Value) { SetBoth(&TMoxCustomEdit::SetFlat, Value); }
void TMoxBaseDateTimeEdit::SetLineEdit(bool Value) { SetBoth(&TMoxCustomEdit::SetLineEdit, Value); }
void TMoxBaseDateTimeEdit::SetFlatBorder(Integer Value) { SetBoth(&TMoxCustomEdit::SetFlatBorder, Value); }
void TMoxBaseDateTimeEdit::SetColor_Defaults(bool Value) { SetBoth(&TMoxCustomEdit::SetColor_Defaults, Value); }
void TMoxBaseDateTimeEdit::SetColorBorderFocus(TColor Value) { SetBoth(&TMoxCustomEdit::SetColorBorderFocus, Value); }
void TMoxBaseDateTimeEdit::SetColorBorderUnfocus(TColor Value) { SetBoth(&TMoxCustomEdit::SetColorBorderUnfocus, Value); }
void TMoxBaseDateTimeEdit::SetColorDisabled(TColor Value) { SetBoth(&TMoxCustomEdit::SetColorDisabled, Value); }
void TMoxBaseDateTimeEdit::SetColorFocus(TColor Value) { SetBoth(&TMoxCustomEdit::SetColorFocus, Value); }
void TMoxBaseDateTimeEdit::SetColorRO(TColor Value) { SetBoth(&TMoxCustomEdit::SetColorRO, Value); }
void TMoxBaseDateTimeEdit::SetColorRW(TColor Value) { SetBoth(&TMoxCustomEdit::SetColorRW, Value); }

TDateTime TMoxBaseDateTimeEdit::GetDateTime() const
{
    return CombineDateTime(FDateEdit->GetDateValue(), FTimeEdit->GetTimeValue());
}

void TMoxBaseDateTimeEdit::SetDateTime(TDateTime Value)
{
    FDateEdit->SetDTValue(Value);
    FTimeEdit->SetDTValue(Value);
}

void TMoxBaseDateTimeEdit::SetNull(bool Value)
{
    FIsNull = Value;
    FDateEdit->SetNull(Value);
    FTimeEdit->SetNull(Value);
}

void TMoxBaseDateTimeEdit::SetReadOnly(bool Value)
{
    FReadOnly = Value;
    FDateEdit->SetReadOnly(Value);
    FTimeEdit->SetReadOnly(Value);
}

void TMoxBaseDateTimeEdit::PartChange(TObject* Sender)
{
    auto* part = static_cast<TMoxBaseEdit*>(Sender);
    // A value typed into (or set on) a part ends the null of both.
    if (FIsNull && !part->GetIsNull()) {
        const LifetimeWatch alive(this);
        SetNull(false);
        if (!alive)
            return;
    }
    DoChange(part == FTimeEdit ? 1 : 0);
}

void TMoxBaseDateTimeEdit::PartNull(TObject* Sender)
{
    // A part that refused the keyboard null (read-only) keeps its value, and
    // so does the composite.
    auto* part = static_cast<TMoxBaseEdit*>(Sender);
    if (!part->GetIsNull())
        return;
    const LifetimeWatch alive(this);
    SetNull(true);
    // A null the composite refused (a required field) is none in the part
    // either.
    if (alive && !FIsNull)
        part->SetNull(false);
}

void TMoxBaseDateTimeEdit::DoChange(Integer Index)
{
    if (Assigned(FOnChange))
        FOnChange(this, Index);
}

void TMoxBaseDateTimeEdit::DoDateExit()
{
    if (Assigned(FOnDateExit))
        FOnDateExit(this);
}

void TMoxBaseDateTimeEdit::DoTimeExit()
{
    if (Assigned(FOnTimeExit))
        FOnTimeExit(this);
}

void TMoxBaseDateTimeEdit::GetChildren(const std::function<void(TComponent*)>&, TComponent*) {}

void TMoxBaseDateTimeEdit::BeforeDestruction()
{
    for (TMoxBaseEdit* part : {static_cast<TMoxBaseEdit*>(FDateEdit), static_cast<TMoxBaseEdit*>(FTimeEdit)}) {
        part->SetOnChange(TNotifyEvent());
        part->SetOnNull(TNotifyEvent());
        part->SetOnExit(TNotifyEvent());
    }
    inherited::BeforeDestruction();
}

void TMoxBaseDateTimeEdit::DoEnter()
{
    // The panel itself was given the focus (not one of its parts, whose
    // focusing enters the panel too): the date part takes it.
    if (Focused() && FDateEdit->CanFocus())
        FDateEdit->SetFocus();
    inherited::DoEnter();
}

void TMoxBaseDateTimeEdit::Resize()
{
    if (!GetComponentState().Contains(csDestroying)) {
        const Integer height = GetClientHeight();
        // The parts keep the share of the width they have at the default
        // width, so that widening the composite widens both.
        const Integer timeWidth = GetClientWidth() * TMoxTimeValue::DefaultWidth / DefaultWidth;
        FTimeEdit->SetBounds(GetClientWidth() - timeWidth, 0, timeWidth, height);
        FDateEdit->SetBounds(0, 0, std::max(GetClientWidth() - timeWidth - PartGap, 0), height);
    }
    inherited::Resize();
}

void TMoxBaseDateTimeEdit::CMFontChanged(TMessage& Message)
{
    inherited::CMFontChanged(Message);
    // The parts take the panel's font and, auto-sized, its height; the
    // panel takes theirs.
    if (FDateEdit->GetAutoSize())
        SetClientHeight(FDateEdit->GetHeight());
}

// ---------------------------------------------------------------- TMoxDateTimeEdit

void TMoxDateTimeEdit::RegisterProperties(TypInfo::ClassBuilder<TMoxDateTimeEdit>& c)
{
    c.Property("DateTime", &TMoxDateTimeEdit::GetDateTime, &TMoxDateTimeEdit::SetDateTime).TypeName(TypInfo::DateTimeType);
}

}  // namespace moxlyr
