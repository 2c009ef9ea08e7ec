#include "sibling/MoxDateTimeValues.h"

#include "sibling/MoxNumStr.h"
#include "sibling/MoxSettings.h"
#include "sibling/Moxlyr_rs_db.h"

#include <cmath>

using namespace vcl;

namespace moxlyr {

namespace {

// The characters the month, weekday, date and time edits accept: every
// printable one (their texts hold names and separators).
const TSysCharSet kPrintable{{' ', '\xFF'}};
const TSysCharSet kDigits{{'0', '9'}};

// The numeric time edit's characters, with the separators of the locale
// loaded now.
TSysCharSet TimeChars() { return TSysCharSet{{'0', '9'}, ':', TimeSeparator, DecimalSeparator}; }

// A number as a bound's message names it: never blank.
String NumberText(Integer Value)
{
    SettingGuard blank(MoxBlankWhenZero, false);
    return Int2EStr(Value);
}

String NumberShown(Integer Value, bool BlankWhenZero)
{
    SettingGuard blank(MoxBlankWhenZero, BlankWhenZero);
    return Int2EStr(Value);
}

// A month or a weekday as text: by Format (0 the number, 1 the short
// name, 2 the long name).
String NumberedText(int Format, Integer Number, bool BlankWhenZero, const String& Short, const String& Long)
{
    switch (Format) {
    case 1: return Short;
    case 2: return Long;
    default: return NumberShown(Number, BlankWhenZero);
    }
}

// The month or weekday a text stands for: its number (above Max counts as
// Max), else the number of the name it is (NameToNumber), else 0. Text
// that is no number never raises: it may be a name being typed.
template <class N, class F>
N NumberOrName(const String& Text, N Max, F&& NameToNumber)
{
    Word number = 0;
    try {
        number = Str2Word(Text);
    } catch (const EConvertError&) {
    }
    if (number > Max)
        return Max;
    return number != 0 ? N(number) : N(NameToNumber(Text));
}

// Runs a formatter or parser; when it raises, the focus goes back to the
// control before the exception goes on.
template <class F>
auto Refocusing(const TMoxValueEdit& Edit, F&& Action)
{
    try {
        return Action();
    } catch (const Exception&) {
        Edit.Core.RefocusIfPossible();
        throw;
    }
}

// The format a date or time edit uses: the locale's short (type 0) or long
// (type 1) one as loaded now, or the control's own (type 2).
template <class E>
String ChosenFormat(E Type, const String& Custom, const String& Short, const String& Long)
{
    switch (static_cast<int>(Type)) {
    case 0: return Short;
    case 1: return Long;
    default: return Custom;
    }
}

// FormatType of a date or time edit: a change stores the type, takes the
// locale's format for types 0 and 1 and redisplays.
template <class E>
void ChangeFormatType(const TMoxValueEdit& Edit, E& Type, String& Format, E Value, const String& Short,
                      const String& Long)
{
    if (Type == Value)
        return;
    Type = Value;
    if (static_cast<int>(Value) != 2)
        Format = ChosenFormat(Value, Format, Short, Long);
    Edit.Host.DisplayText();
}

// Format of a date or time edit: empty means the short format; a different
// format is taken only with the custom type, and refused otherwise (with a
// warning while designing).
template <class E>
void ChangeFormat(const TMoxValueEdit& Edit, E Type, String& Format, String Value, const String& Short,
                  const String& Long)
{
    if (Value.empty())
        Value = Short;
    if (Value == ChosenFormat(Type, Format, Short, Long))
        return;
    if (static_cast<int>(Type) == 2) {
        Format = Value;
        Edit.Host.DisplayText();
    } else if (Edit.Control.GetComponentState().Contains(csDesigning)) {
        WarningMsg(rsCustomFormat);
    }
}

// A date or time as a bound's message names it: never blank, never raising.
template <class F>
String BoundDateText(F&& Format)
{
    SettingGuard blank(MoxBlankWhenZero, false);
    SettingGuard quiet(MoxRaiseDateError, false);
    return Format();
}

// A value within the 1..Max range a field should hold, else 0 ("none").
template <class V>
V InRangeOrZero(Integer Value, Integer Max)
{
    return Value >= 0 && Value <= Max ? V(Value) : V(0);
}

}  // namespace

// ---------------------------------------------------------------- shared

void TMoxValuePart::StartEdit(Integer Width, const TSysCharSet& Chars)
{
    const TMoxValueEdit edit = ValueEdit();
    edit.Control.SetWidth(Width);
    edit.Core.ValidChars = Chars;
    edit.Host.DisplayText();
}

void TMoxValuePart::StoreValue(bool Unchanged, const std::function<void()>& Assign)
{
    const TMoxValueEdit edit = ValueEdit();
    if (Unchanged && !edit.Core.IsNull)
        return;
    // The dataset's events (the edit begun) and the text's OnChange (the
    // redisplay) may free the control.
    const LifetimeWatch alive(&edit.Control);
    if (!edit.Typed.NoteValueChange())
        return;
    Assign();
    // Ending a null tells the control's listeners itself.
    const bool wasNull = edit.Core.IsNull;
    edit.Host.SetNull(false);
    if (alive)
        edit.Host.DisplayText();
    if (alive && !wasNull)
        edit.Host.ValueChanged();
}

void TMoxValuePart::TakeValue(TDateTime& Slot, TDateTime Value, const std::function<void()>& Decode)
{
    const bool changed = Slot != Value;
    Slot = Value;
    Decode();
    if (changed)
        ValueEdit().Host.ValueChanged();
}

void TMoxValuePart::ShiftValue(TDateTime& Slot, TDateTime Value, const std::function<void()>& Decode)
{
    const TMoxValueEdit edit = ValueEdit();
    const bool changed = Slot != Value;
    Slot = Value;
    Decode();
    const LifetimeWatch alive(&edit.Control);
    edit.Host.DisplayText();
    if (alive && changed && !edit.Core.IsNull)
        edit.Host.ValueChanged();
}

bool TMoxValuePart::TextHoldsValue() const
{
    const TMoxValueEdit edit = ValueEdit();
    return !edit.Core.IsNull && !edit.Control.GetComponentState().Contains(csDesigning);
}

bool TMoxValuePart::ShowsNull()
{
    const TMoxValueEdit edit = ValueEdit();
    if (!edit.Core.IsNull)
        return false;
    edit.Typed.DisplayText();
    return true;
}

void TMoxValuePart::ReportNumberBounds(Integer Value, Integer Lower, Integer Upper)
{
    ValueEdit().Typed.ReportBounds(Value < Lower, Value > Upper, NumberText(Lower), NumberText(Upper));
}

TDateTime TimeOfDay(TDateTime Value) { return std::fabs(Frac(Value)); }

TDateTime WholeDays(TDateTime Value) { return Int(Value); }

TDateTime CombineDateTime(TDateTime Day, TDateTime Time)
{
    // Before 1899-12-30 the time of day counts forward from a day counted
    // backward: the fraction's magnitude is the time.
    const TDateTime day = Int(Day);
    return day < 0 ? day - TimeOfDay(Time) : day + TimeOfDay(Time);
}

// ---------------------------------------------------------------- month

TMoxMonthValue::TMoxMonthValue() : FMonth(OptThisMonth()), FBoundLower(FMonth), FBoundUpper(FMonth) {}

void TMoxMonthValue::StartMonth() { StartEdit(DefaultWidth, kPrintable); }

void TMoxMonthValue::SetBlankWhenZero(bool Value) { ChangeShown(FBlankWhenZero, Value); }

void TMoxMonthValue::SetMonthFormat(TMoxMonthFormatType Value) { ChangeShown(FMonthFormat, Value); }

void TMoxMonthValue::SetMonth(Word Value)
{
    if (Value > 12)
        return;
    StoreValue(Value == FMonth, [&] { FMonth = Value; });
}

String TMoxMonthValue::GetMonthShort() const { return FMonth ? ShortMonthNames[FMonth - 1] : String(); }

String TMoxMonthValue::GetMonthLong() const { return FMonth ? LongMonthNames[FMonth - 1] : String(); }

void TMoxMonthValue::ShowMonth()
{
    if (!ShowsNull())
        ValueEdit().Host.SetStrValue(NumberedText(FMonthFormat, FMonth, FBlankWhenZero, GetMonthShort(), GetMonthLong()));
}

void TMoxMonthValue::ReadMonth()
{
    if (TextHoldsValue())
        TakeValue(FMonth, NumberOrName(ValueEdit().Host.GetStrValue(), Word(12), MonthName2Month));
}

void TMoxMonthValue::CheckMonthBounds() { ReportNumberBounds(FMonth, FBoundLower, FBoundUpper); }

void TMoxMonthValue::LoadMonth(Integer Value) { FMonth = InRangeOrZero<Word>(Value, 12); }

// ---------------------------------------------------------------- weekday

TMoxDOWValue::TMoxDOWValue() : FDOW(ThisDOW()), FBoundLower(FDOW), FBoundUpper(FDOW) {}

void TMoxDOWValue::StartDOW() { StartEdit(DefaultWidth, kPrintable); }

void TMoxDOWValue::SetISO8601(bool Value)
{
    if (FISO8601 == Value)
        return;
    // The day stays; only its number changes (Monday is 2, or ISO 1).
    FDOW = Value ? DOW2ISODOW(FDOW) : ISODOW2DOW(FDOW);
    FISO8601 = Value;
    ValueEdit().Host.DisplayText();
}

void TMoxDOWValue::SetDOWFormat(TMoxDOWFormatType Value) { ChangeShown(FDOWFormat, Value); }

void TMoxDOWValue::SetBlankWhenZero(bool Value) { ChangeShown(FBlankWhenZero, Value); }

void TMoxDOWValue::SetDOW(Byte Value)
{
    if (Value > 7)
        return;
    StoreValue(Value == FDOW, [&] { FDOW = Value; });
}

String TMoxDOWValue::GetDOWShort() const { return FDOW ? ShortDayNames[VclDOW() - 1] : String(); }

String TMoxDOWValue::GetDOWLong() const { return FDOW ? LongDayNames[VclDOW() - 1] : String(); }

Byte TMoxDOWValue::NameToDOW(const String& Name) const
{
    const Byte day = DayName2DOW(Name);
    return FISO8601 ? DOW2ISODOW(day) : day;
}

void TMoxDOWValue::ShowDOW()
{
    if (!ShowsNull())
        ValueEdit().Host.SetStrValue(NumberedText(FDOWFormat, FDOW, FBlankWhenZero, GetDOWShort(), GetDOWLong()));
}

void TMoxDOWValue::ReadDOW()
{
    if (TextHoldsValue())
        TakeValue(FDOW, NumberOrName(ValueEdit().Host.GetStrValue(), Byte(7),
                                     [this](const String& Name) { return NameToDOW(Name); }));
}

void TMoxDOWValue::CheckDOWBounds() { ReportNumberBounds(FDOW, FBoundLower, FBoundUpper); }

void TMoxDOWValue::LoadDOW(Integer Value) { FDOW = InRangeOrZero<Byte>(Value, 7); }

// ---------------------------------------------------------------- year

TMoxYearValue::TMoxYearValue()
    : FYear(OptThisYear()), FBoundLowerYear(FYear), FBoundUpperYear(FYear), FYearCutoff(Mox2DigitCutOff),
      FYearDigitType(Mox2DigitYr)
{
}

void TMoxYearValue::StartYear() { StartEdit(DefaultWidth, kDigits); }

void TMoxYearValue::SetBlankWhenZero(bool Value) { ChangeShown(FBlankWhenZero, Value); }

void TMoxYearValue::SetYearCutoff(Word Value) { ChangeShown(FYearCutoff, Value); }

void TMoxYearValue::SetYearDigitType(TMox2DigitYr Value) { ChangeShown(FYearDigitType, Value); }

void TMoxYearValue::SetYearValue(Word Value)
{
    StoreValue(Value == FYear, [&] { FYear = Value; });
}

void TMoxYearValue::ShowYear()
{
    if (ShowsNull())
        return;
    if (FYear != 0 || !FBlankWhenZero)
        FYear = Expand2DigitYear(FYear, FYearDigitType, FYearCutoff);
    ValueEdit().Host.SetStrValue(NumberShown(FYear, FBlankWhenZero));
}

void TMoxYearValue::ReadYear()
{
    if (!TextHoldsValue())
        return;
    const TMoxValueEdit edit = ValueEdit();
    Word year = 0;
    try {
        year = Str2Word(edit.Host.GetStrValue());
    } catch (const EConvertError&) {
        if (edit.Typed.ExitValidating) {
            edit.Core.RefocusIfPossible();
            throw;
        }
    }
    TakeValue(FYear, year);
}

void TMoxYearValue::ReportYearBounds(Word Year) { ReportNumberBounds(Year, FBoundLowerYear, FBoundUpperYear); }

void TMoxYearValue::CheckYearBounds() { ReportYearBounds(FYear); }

void TMoxYearValue::LoadYear(Integer Value) { FYear = InRangeOrZero<Word>(Value, 0xFFFF); }

// ---------------------------------------------------------------- date

TMoxDateValue::TMoxDateValue()
    : FDate(OptDate()), FFormat(ShortDateFormat), FBoundLower(FDate), FBoundUpper(FDate)
{
    Decode();
}

void TMoxDateValue::StartDate() { StartEdit(DefaultWidth, kPrintable); }

void TMoxDateValue::Decode() { OptDecodeDateW(FDate, FYear, FMonth, FDay); }

void TMoxDateValue::SetFormatType(TMoxDateFormatType Value)
{
    ChangeFormatType(ValueEdit(), FFormatType, FFormat, Value, ShortDateFormat, LongDateFormat);
}

String TMoxDateValue::GetFormat() const { return ChosenFormat(FFormatType, FFormat, ShortDateFormat, LongDateFormat); }

void TMoxDateValue::SetFormat(const String& Value)
{
    ChangeFormat(ValueEdit(), FFormatType, FFormat, Value, ShortDateFormat, LongDateFormat);
}

void TMoxDateValue::SetBlankWhenZero(bool Value)
{
    if (FBlankWhenZero == Value)
        return;
    FBlankWhenZero = Value;
    if (Value)
        FBlankWhenFileTimeIsZero = false;
    ValueEdit().Host.DisplayText();
}

void TMoxDateValue::SetBlankWhenFileTimeIsZero(bool Value)
{
    if (FBlankWhenFileTimeIsZero == Value)
        return;
    FBlankWhenFileTimeIsZero = Value;
    if (Value)
        FBlankWhenZero = false;
    ValueEdit().Host.DisplayText();
}

void TMoxDateValue::SetBoundsYearEnable(bool Value)
{
    const TMoxValueEdit edit = ValueEdit();
    edit.Typed.SetYearValidation(Value);
    if (Value)
        edit.Typed.SetBoundsEnabled(false);
}

void TMoxDateValue::BoundsValidationSet(bool Value)
{
    if (Value)
        ValueEdit().Typed.SetYearValidation(false);
}

void TMoxDateValue::SetDateValue(TDateTime Value)
{
    StoreValue(Value == FDate, [&] {
        FDate = Value;
        Decode();
    });
}

void TMoxDateValue::SetDTValue(TDateTime Value) { SetDateValue(WholeDays(Value)); }

void TMoxDateValue::Shift(TDateTime Value) { ShiftValue(FDate, Value, [this] { Decode(); }); }

String TMoxDateValue::GetShortMonth() const { return FMonth ? ShortMonthNames[FMonth - 1] : String(); }
String TMoxDateValue::GetLongMonth() const { return FMonth ? LongMonthNames[FMonth - 1] : String(); }
String TMoxDateValue::GetShortDOW() const { return ShortDayNames[GetDOW() - 1]; }
String TMoxDateValue::GetLongDOW() const { return LongDayNames[GetDOW() - 1]; }

void TMoxDateValue::ShowDate()
{
    if (ShowsNull())
        return;
    const TMoxValueEdit edit = ValueEdit();
    if (FBlankWhenFileTimeIsZero && FDate <= FileTimeZero) {
        edit.Host.SetStrValue(String());
        return;
    }
    const String text = Refocusing(edit, [&] {
        SettingGuard blank(MoxBlankWhenZero, FBlankWhenZero);
        SettingGuard quiet(MoxRaiseDateError, false);
        return FFormatType == dfShortDate ? Date2Str(FDate) : Date2FormatStr(FDate, GetFormat());
    });
    FShownText = text;
    edit.Host.SetStrValue(text);
}

void TMoxDateValue::ReadDate()
{
    if (!TextHoldsValue())
        return;
    const TMoxValueEdit edit = ValueEdit();
    // The date as shown, untouched, is the date: a format without the day
    // or the year does not replace them.
    if (edit.Typed.ShowsAsGiven(FShownText))
        return;
    String text = edit.Host.GetStrValue();
    if (Assigned(FOnBeforeConvert))
        FOnBeforeConvert(&edit.Control, text);
    TDateTime date = 0;
    if (text.empty() && FBlankWhenFileTimeIsZero) {
        date = FileTimeZero;
    } else if (text.empty() && FBlankWhenZero) {
        date = 0;
    } else if (FFormatType == dfLongDate || (FFormatType == dfCustomDate && edit.Host.ValueReadOnly())) {
        // The long date is shown, never read: the date stays.
        return;
    } else {
        date = Refocusing(edit, [&] {
            SettingGuard digitType(Mox2DigitYr, GetYearDigitType());
            SettingGuard cutOff(Mox2DigitCutOff, GetYearCutoff());
            SettingGuard raise(MoxRaiseDateError, edit.Typed.ExitValidating);
            return FFormatType == dfShortDate ? Str2Date(text) : StrFormat2Date(text, FFormat);
        });
    }
    TakeValue(FDate, date, [this] { Decode(); });
}

void TMoxDateValue::CheckDateBounds()
{
    TMoxTypedCore& typed = ValueEdit().Typed;
    if (typed.GetYearValidation()) {
        ReportYearBounds(FYear);
    } else {
        typed.ReportBounds(FDate < FBoundLower, FDate > FBoundUpper, BoundDateText([&] { return Date2Str(FBoundLower); }),
                     BoundDateText([&] { return Date2Str(FBoundUpper); }));
    }
}

void TMoxDateValue::LoadDate(TDateTime Value)
{
    FDate = WholeDays(Value);
    Decode();
}

// ---------------------------------------------------------------- time

TMoxTimeValue::TMoxTimeValue()
    : FTime(vcl::Time()), FFormat(ShortTimeFormat), FBoundLower(FTime), FBoundUpper(FTime)
{
    Decode();
}

// A new edit types as its NumericOnly promises.
void TMoxTimeValue::StartTime() { StartEdit(DefaultWidth, TimeChars()); }

void TMoxTimeValue::Decode() { MoxDecodeTime(FTime, FHour, FMinute, FSecond, FMSec); }

void TMoxTimeValue::SetFormatType(TMoxTimeFormatType Value)
{
    ChangeFormatType(ValueEdit(), FFormatType, FFormat, Value, ShortTimeFormat, LongTimeFormat);
}

String TMoxTimeValue::GetFormat() const { return ChosenFormat(FFormatType, FFormat, ShortTimeFormat, LongTimeFormat); }

void TMoxTimeValue::SetFormat(const String& Value)
{
    ChangeFormat(ValueEdit(), FFormatType, FFormat, Value, ShortTimeFormat, LongTimeFormat);
}

void TMoxTimeValue::SetBlankWhenZero(bool Value) { ChangeShown(FBlankWhenZero, Value); }

void TMoxTimeValue::SetNumericOnly(bool Value)
{
    const TMoxValueEdit edit = ValueEdit();
    if (FNumericOnly == Value || edit.Host.ValueReadOnly())
        return;
    FNumericOnly = Value;
    edit.Core.ValidChars = Value ? TimeChars() : kPrintable;
}

void TMoxTimeValue::SetTimeValue(TDateTime Value)
{
    StoreValue(Value == FTime, [&] {
        FTime = Value;
        Decode();
    });
}

void TMoxTimeValue::SetDTValue(TDateTime Value) { SetTimeValue(TimeOfDay(Value)); }

void TMoxTimeValue::Shift(TDateTime Value)
{
    // Around the clock: below 0 comes back from the evening, above 1 goes
    // on into the morning; exactly 1 (the midnight ending the day) stays.
    if (Value < 0)
        Value = Frac(Value) + 1;
    else if (Value > 1)
        Value = Frac(Value);
    ShiftValue(FTime, Value, [this] { Decode(); });
}

void TMoxTimeValue::ShowTime()
{
    if (ShowsNull())
        return;
    const TMoxValueEdit edit = ValueEdit();
    const String text = Refocusing(edit, [&] {
        SettingGuard blank(MoxBlankWhenZero, FBlankWhenZero);
        return Time2FormatStr(FTime, GetFormat());
    });
    FShownText = text;
    edit.Host.SetStrValue(text);
}

void TMoxTimeValue::ReadTime()
{
    if (!TextHoldsValue())
        return;
    const TMoxValueEdit edit = ValueEdit();
    // The time as shown, untouched, is the time: a format without seconds
    // does not cut them off.
    if (edit.Typed.ShowsAsGiven(FShownText))
        return;
    const String text = edit.Host.GetStrValue();
    TDateTime time = 0;
    if (!text.empty() || !FBlankWhenZero) {
        time = Refocusing(edit, [&] {
            SettingGuard raise(MoxRaiseDateError, edit.Typed.ExitValidating);
            return Str2Time(text);
        });
    }
    TakeValue(FTime, time, [this] { Decode(); });
}

void TMoxTimeValue::CheckTimeBounds()
{
    ValueEdit().Typed.ReportBounds(FTime < FBoundLower, FTime > FBoundUpper, BoundDateText([&] { return Time2Str(FBoundLower); }),
                     BoundDateText([&] { return Time2Str(FBoundUpper); }));
}

void TMoxTimeValue::LoadTime(TDateTime Value)
{
    FTime = TimeOfDay(Value);
    Decode();
}

}  // namespace moxlyr
