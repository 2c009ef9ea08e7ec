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
auto Refocusing(TMoxValueEditHost& Host, F&& Action)
{
    try {
        return Action();
    } catch (const Exception&) {
        Host.ValueRefocus();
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
void ChangeFormatType(TMoxValueEditHost& Host, E& Type, String& Format, E Value, const String& Short,
                      const String& Long)
{
    if (Type == Value)
        return;
    Type = Value;
    if (static_cast<int>(Value) != 2)
        Format = ChosenFormat(Value, Format, Short, Long);
    Host.DisplayText();
}

// Format of a date or time edit: empty means the short format; a different
// format is taken only with the custom type, and refused otherwise (with a
// warning while designing).
template <class E>
void ChangeFormat(TMoxValueEditHost& Host, E Type, String& Format, String Value, const String& Short,
                  const String& Long)
{
    if (Value.empty())
        Value = Short;
    if (Value == ChosenFormat(Type, Format, Short, Long))
        return;
    if (static_cast<int>(Type) == 2) {
        Format = Value;
        Host.DisplayText();
    } else if (Host.ValueDesigning()) {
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
    Host().SetValueWidth(Width);
    Host().SetValueChars(Chars);
    Host().DisplayText();
}

bool TMoxValuePart::ShowsNull()
{
    if (!Host().ValueIsNull())
        return false;
    Host().ShowNullValue();
    return true;
}

void TMoxValuePart::ReportNumberBounds(Integer Value, Integer Lower, Integer Upper)
{
    ReportBounds(Value < Lower, Value > Upper, NumberText(Lower), NumberText(Upper));
}

void TMoxValuePart::ReportBounds(bool Below, bool Above, const String& LowerText, const String& UpperText)
{
    Host().ReportBoundError(Below ? 1 : Above ? 2 : 0, Below ? LowerText : UpperText);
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
        Host().SetStrValue(NumberedText(FMonthFormat, FMonth, FBlankWhenZero, GetMonthShort(), GetMonthLong()));
}

void TMoxMonthValue::ReadMonth()
{
    if (TextHoldsValue())
        FMonth = NumberOrName(Host().GetStrValue(), Word(12), MonthName2Month);
}

void TMoxMonthValue::CheckMonthBounds()
{
    if (Host().ValueBoundsEnabled())
        ReportNumberBounds(FMonth, FBoundLower, FBoundUpper);
}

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
    Host().DisplayText();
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
        Host().SetStrValue(NumberedText(FDOWFormat, FDOW, FBlankWhenZero, GetDOWShort(), GetDOWLong()));
}

void TMoxDOWValue::ReadDOW()
{
    if (TextHoldsValue())
        FDOW = NumberOrName(Host().GetStrValue(), Byte(7), [this](const String& Name) { return NameToDOW(Name); });
}

void TMoxDOWValue::CheckDOWBounds()
{
    if (Host().ValueBoundsEnabled())
        ReportNumberBounds(FDOW, FBoundLower, FBoundUpper);
}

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
    Host().SetStrValue(NumberShown(FYear, FBlankWhenZero));
}

void TMoxYearValue::ReadYear()
{
    if (!TextHoldsValue())
        return;
    TMoxValueEditHost& host = Host();
    const String text = host.GetStrValue();
    try {
        FYear = Str2Word(text);
    } catch (const EConvertError&) {
        if (host.ValueExitValidating()) {
            host.ValueRefocus();
            throw;
        }
        FYear = 0;
    }
}

void TMoxYearValue::ReportYearBounds(Word Year) { ReportNumberBounds(Year, FBoundLowerYear, FBoundUpperYear); }

void TMoxYearValue::CheckYearBounds()
{
    if (Host().ValueBoundsEnabled())
        ReportYearBounds(FYear);
}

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
    ChangeFormatType(Host(), FFormatType, FFormat, Value, ShortDateFormat, LongDateFormat);
}

String TMoxDateValue::GetFormat() const { return ChosenFormat(FFormatType, FFormat, ShortDateFormat, LongDateFormat); }

void TMoxDateValue::SetFormat(const String& Value)
{
    ChangeFormat(Host(), FFormatType, FFormat, Value, ShortDateFormat, LongDateFormat);
}

void TMoxDateValue::SetBlankWhenZero(bool Value)
{
    if (FBlankWhenZero == Value)
        return;
    FBlankWhenZero = Value;
    if (Value)
        FBlankWhenFileTimeIsZero = false;
    Host().DisplayText();
}

void TMoxDateValue::SetBlankWhenFileTimeIsZero(bool Value)
{
    if (FBlankWhenFileTimeIsZero == Value)
        return;
    FBlankWhenFileTimeIsZero = Value;
    if (Value)
        FBlankWhenZero = false;
    Host().DisplayText();
}

void TMoxDateValue::SetBoundsYearEnable(bool Value)
{
    Host().SetValueYearValidation(Value);
    if (Value)
        Host().SetValueBoundsEnabled(false);
}

void TMoxDateValue::BoundsValidationSet(bool Value)
{
    if (Value)
        Host().SetValueYearValidation(false);
}

void TMoxDateValue::SetDateValue(TDateTime Value)
{
    StoreValue(Value == FDate, [&] {
        FDate = Value;
        Decode();
    });
}

void TMoxDateValue::SetDTValue(TDateTime Value) { SetDateValue(WholeDays(Value)); }

void TMoxDateValue::Shift(TDateTime Value)
{
    FDate = Value;
    Decode();
    Host().DisplayText();
}

String TMoxDateValue::GetShortMonth() const { return FMonth ? ShortMonthNames[FMonth - 1] : String(); }
String TMoxDateValue::GetLongMonth() const { return FMonth ? LongMonthNames[FMonth - 1] : String(); }
String TMoxDateValue::GetShortDOW() const { return ShortDayNames[GetDOW() - 1]; }
String TMoxDateValue::GetLongDOW() const { return LongDayNames[GetDOW() - 1]; }

void TMoxDateValue::ShowDate()
{
    if (ShowsNull())
        return;
    TMoxValueEditHost& host = Host();
    if (FBlankWhenFileTimeIsZero && FDate <= FileTimeZero) {
        host.SetStrValue(String());
        return;
    }
    const String text = Refocusing(host, [&] {
        SettingGuard blank(MoxBlankWhenZero, FBlankWhenZero);
        SettingGuard quiet(MoxRaiseDateError, false);
        return FFormatType == dfShortDate ? Date2Str(FDate) : Date2FormatStr(FDate, GetFormat());
    });
    host.SetStrValue(text);
}

void TMoxDateValue::ReadDate()
{
    if (!TextHoldsValue())
        return;
    TMoxValueEditHost& host = Host();
    String text = host.GetStrValue();
    if (Assigned(FOnBeforeConvert))
        FOnBeforeConvert(host.ValueSender(), text);
    if (text.empty() && FBlankWhenFileTimeIsZero) {
        FDate = FileTimeZero;
        Decode();
        return;
    }
    if (text.empty() && FBlankWhenZero) {
        FDate = 0;
        Decode();
        return;
    }
    // FormatType 1 (the long date) is shown, never read: the date stays.
    if (FFormatType == dfLongDate || (FFormatType == dfCustomDate && host.ValueReadOnly()))
        return;
    FDate = Refocusing(host, [&] {
        SettingGuard digitType(Mox2DigitYr, GetYearDigitType());
        SettingGuard cutOff(Mox2DigitCutOff, GetYearCutoff());
        SettingGuard raise(MoxRaiseDateError, host.ValueExitValidating());
        return FFormatType == dfShortDate ? Str2Date(text) : StrFormat2Date(text, FFormat);
    });
    Decode();
}

void TMoxDateValue::CheckDateBounds()
{
    if (Host().ValueYearValidation()) {
        ReportYearBounds(FYear);
    } else if (Host().ValueBoundsEnabled()) {
        ReportBounds(FDate < FBoundLower, FDate > FBoundUpper, BoundDateText([&] { return Date2Str(FBoundLower); }),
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
    ChangeFormatType(Host(), FFormatType, FFormat, Value, ShortTimeFormat, LongTimeFormat);
}

String TMoxTimeValue::GetFormat() const { return ChosenFormat(FFormatType, FFormat, ShortTimeFormat, LongTimeFormat); }

void TMoxTimeValue::SetFormat(const String& Value)
{
    ChangeFormat(Host(), FFormatType, FFormat, Value, ShortTimeFormat, LongTimeFormat);
}

void TMoxTimeValue::SetBlankWhenZero(bool Value) { ChangeShown(FBlankWhenZero, Value); }

void TMoxTimeValue::SetNumericOnly(bool Value)
{
    if (FNumericOnly == Value || Host().ValueReadOnly())
        return;
    FNumericOnly = Value;
    Host().SetValueChars(Value ? TimeChars() : kPrintable);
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
    FTime = Value;
    Decode();
    Host().DisplayText();
}

void TMoxTimeValue::ShowTime()
{
    if (ShowsNull())
        return;
    TMoxValueEditHost& host = Host();
    const String text = Refocusing(host, [&] {
        SettingGuard blank(MoxBlankWhenZero, FBlankWhenZero);
        return Time2FormatStr(FTime, GetFormat());
    });
    host.SetStrValue(text);
}

void TMoxTimeValue::ReadTime()
{
    if (!TextHoldsValue())
        return;
    TMoxValueEditHost& host = Host();
    const String text = host.GetStrValue();
    if (text.empty() && FBlankWhenZero) {
        FTime = 0;
    } else {
        FTime = Refocusing(host, [&] {
            SettingGuard raise(MoxRaiseDateError, host.ValueExitValidating());
            return Str2Time(text);
        });
    }
    Decode();
}

void TMoxTimeValue::CheckTimeBounds()
{
    if (Host().ValueBoundsEnabled())
        ReportBounds(FTime < FBoundLower, FTime > FBoundUpper, BoundDateText([&] { return Time2Str(FBoundLower); }),
                     BoundDateText([&] { return Time2Str(FBoundUpper); }));
}

void TMoxTimeValue::LoadTime(TDateTime Value)
{
    FTime = TimeOfDay(Value);
    Decode();
}

}  // namespace moxlyr
