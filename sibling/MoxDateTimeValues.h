// The value parts of the month, weekday, year, date and time edits: each
// holds its family's value and the properties around it, and implements
// everything the family does with them (key filter, formatting, parsing,
// two-digit years, weekday numbering, bounds, arithmetic). A plain edit and
// its data-aware twin both derive from the same part and differ only in the
// validated edit below them and in the binding the data-aware one adds.
// The parts work on the edit's own parts (sibling/MoxEditCore.h), which
// each edit class hands over through ValueEdit().
#pragma once

#include "sibling/MoxDateTime.h"
#include "sibling/MoxSettings.h"
#include "sibling/MoxTypes.h"
#include "sibling/MoxEditCore.h"
#include "vcl/rtl/SysUtils.h"
#include "vcl/rtl/TypInfo.h"

#include <functional>

namespace moxlyr {

// The validated edit a value part works on: the control, the calls into it
// and its two parts.
struct TMoxValueEdit {
    vcl::TCustomEdit& Control;
    TMoxEditHost& Host;
    TMoxEditCore& Core;
    TMoxTypedCore& Typed;
};

// What every value part shares: the way to its edit, the value setters'
// rule and the reports.
class TMoxValuePart {
protected:
    virtual TMoxValueEdit ValueEdit() = 0;
    TMoxValueEdit ValueEdit() const { return const_cast<TMoxValuePart*>(this)->ValueEdit(); }
    ~TMoxValuePart() = default;

    // The rule of every value setter: a value equal to the current one on a
    // control that is not null changes nothing; otherwise the change is
    // noted (a data-aware edit puts its record into edit mode and marks it
    // modified), Assign stores the value, the null state ends, the value is
    // shown and the edit's listeners hear of it.
    void StoreValue(bool Unchanged, const std::function<void()>& Assign);
    // A value taken from the text: stored, and the listeners told when it
    // differs; a date or a time decodes its parts first.
    template <class V>
    void TakeValue(V& Slot, V Value)
    {
        if (Slot == Value)
            return;
        Slot = Value;
        ValueEdit().Host.ValueChanged();
    }
    void TakeValue(vcl::TDateTime& Slot, vcl::TDateTime Value, const std::function<void()>& Decode);
    // The arithmetic's store: the value changes and is shown, without the
    // setters' rule (the display marks the change when the text changes).
    void ShiftValue(vcl::TDateTime& Slot, vcl::TDateTime Value, const std::function<void()>& Decode);
    // A setter of a property that changes how the value shows: a change is
    // stored and the value shown again.
    template <class V>
    void ChangeShown(V& Field, V Value)
    {
        if (Field == Value)
            return;
        Field = Value;
        ValueEdit().Host.DisplayText();
    }
    // Whether the text stands for a value to convert: not while the null
    // text is shown, nor while designing (an unbound edit shows its name).
    bool TextHoldsValue() const;
    // The end of the edit's constructor: its width and key filter, then the
    // value shown.
    void StartEdit(vcl::Integer Width, const vcl::TSysCharSet& Chars);
    // While the control is null, shows the null display and returns true.
    bool ShowsNull();
    // The bounds report of a number, whose bounds the message names as
    // numbers.
    void ReportNumberBounds(vcl::Integer Value, vcl::Integer Lower, vcl::Integer Upper);
};

// ---------------------------------------------------------------- month

// A month, 1..12, 0 for none.
class TMoxMonthValue : public TMoxValuePart {
public:
    static constexpr vcl::Integer DefaultWidth = 46;
    static constexpr bool DefaultBlankWhenZero = false;
    static constexpr TMoxMonthFormatType DefaultMonthFormat = mfNumber;

    // Published.
    bool GetBlankWhenZero() const { return FBlankWhenZero; }
    virtual void SetBlankWhenZero(bool Value);
    vcl::Word GetBoundLower() const { return FBoundLower; }
    void SetBoundLower(vcl::Word Value) { FBoundLower = Value; }
    vcl::Word GetBoundUpper() const { return FBoundUpper; }
    void SetBoundUpper(vcl::Word Value) { FBoundUpper = Value; }
    TMoxMonthFormatType GetMonthFormat() const { return FMonthFormat; }
    void SetMonthFormat(TMoxMonthFormatType Value);

    // Public. The names are the loaded locale's; month 0 has none.
    vcl::Word GetMonth() const { return FMonth; }
    // A month above 12 is ignored.
    void SetMonth(vcl::Word Value);
    vcl::String GetMonthShort() const;
    vcl::String GetMonthLong() const;
    // A name of the locale (short or long); another text sets month 0.
    void SetMonthShort(const vcl::String& Value) { SetMonth(MonthName2Month(Value)); }
    void SetMonthLong(const vcl::String& Value) { SetMonth(MonthName2Month(Value)); }
    void Today() { SetMonth(OptThisMonth()); }

    template <class T>
    static void Publish(vcl::TypInfo::ClassBuilder<T>& c);

protected:
    TMoxMonthValue();
    ~TMoxMonthValue() = default;

    // The edit's constructor ends with these: width, key filter, display.
    void StartMonth();
    // DisplayText: the number (blank for 0 with BlankWhenZero) or a name.
    void ShowMonth();
    // Convert2Value: a number (above 12 counts as 12) or else a name; any
    // other text is month 0. Never raises.
    void ReadMonth();
    void CheckMonthBounds();
    // A month read from a field; a number outside 0..12 is no month.
    void LoadMonth(vcl::Integer Value);

private:
    vcl::Word FMonth;
    bool FBlankWhenZero = DefaultBlankWhenZero;
    vcl::Word FBoundLower;
    vcl::Word FBoundUpper;
    TMoxMonthFormatType FMonthFormat = DefaultMonthFormat;
};

// ---------------------------------------------------------------- weekday

// A weekday, 1..7, 0 for none: the VCL's numbering (Sunday 1) or, with
// ISO8601, the ISO one (Monday 1).
class TMoxDOWValue : public TMoxValuePart {
public:
    static constexpr vcl::Integer DefaultWidth = 46;
    static constexpr bool DefaultISO8601 = false;
    static constexpr TMoxDOWFormatType DefaultDOWFormat = dowNumber;
    static constexpr bool DefaultBlankWhenZero = false;

    // Published.
    bool GetISO8601() const { return FISO8601; }
    // Renumbers the day for the other numbering: the day stays the same.
    void SetISO8601(bool Value);
    TMoxDOWFormatType GetDOWFormat() const { return FDOWFormat; }
    void SetDOWFormat(TMoxDOWFormatType Value);
    bool GetBlankWhenZero() const { return FBlankWhenZero; }
    virtual void SetBlankWhenZero(bool Value);
    vcl::Byte GetBoundLower() const { return FBoundLower; }
    void SetBoundLower(vcl::Byte Value) { FBoundLower = Value; }
    vcl::Byte GetBoundUpper() const { return FBoundUpper; }
    void SetBoundUpper(vcl::Byte Value) { FBoundUpper = Value; }

    // Public.
    vcl::Byte GetDOW() const { return FDOW; }
    // A number above 7 is ignored.
    void SetDOW(vcl::Byte Value);
    vcl::String GetDOWShort() const;
    vcl::String GetDOWLong() const;
    // A day name of the locale, numbered as the edit counts.
    void SetDOWShort(const vcl::String& Value) { SetDOW(NameToDOW(Value)); }
    void SetDOWLong(const vcl::String& Value) { SetDOW(NameToDOW(Value)); }
    void Today() { SetDOW(FISO8601 ? ThisISODOW() : ThisDOW()); }

    template <class T>
    static void Publish(vcl::TypInfo::ClassBuilder<T>& c);

protected:
    TMoxDOWValue();
    ~TMoxDOWValue() = default;

    void StartDOW();
    void ShowDOW();
    // A number (above 7 counts as 7) or else a day name; any other text is
    // day 0. Never raises.
    void ReadDOW();
    void CheckDOWBounds();
    // A weekday read from a field; a number outside 0..7 is no day.
    void LoadDOW(vcl::Integer Value);

private:
    vcl::Byte NameToDOW(const vcl::String& Name) const;
    // The VCL number of the day, which indexes the name tables.
    vcl::Byte VclDOW() const { return FISO8601 ? ISODOW2DOW(FDOW) : FDOW; }

    vcl::Byte FDOW;
    bool FISO8601 = DefaultISO8601;
    TMoxDOWFormatType FDOWFormat = DefaultDOWFormat;
    bool FBlankWhenZero = DefaultBlankWhenZero;
    vcl::Byte FBoundLower;
    vcl::Byte FBoundUpper;
};

// ---------------------------------------------------------------- year

// A year, with the expansion of years typed with two digits.
class TMoxYearValue : public TMoxValuePart {
public:
    static constexpr vcl::Integer DefaultWidth = 46;
    static constexpr bool DefaultBlankWhenZero = false;

    // Published.
    bool GetBlankWhenZero() const { return FBlankWhenZero; }
    virtual void SetBlankWhenZero(bool Value);
    vcl::Word GetBoundLowerYear() const { return FBoundLowerYear; }
    void SetBoundLowerYear(vcl::Word Value) { FBoundLowerYear = Value; }
    vcl::Word GetBoundUpperYear() const { return FBoundUpperYear; }
    void SetBoundUpperYear(vcl::Word Value) { FBoundUpperYear = Value; }
    // Both start from the suite settings (Mox2DigitCutOff, Mox2DigitYr) and
    // are stored when they differ from them.
    vcl::Word GetYearCutoff() const { return FYearCutoff; }
    void SetYearCutoff(vcl::Word Value);
    TMox2DigitYr GetYearDigitType() const { return FYearDigitType; }
    void SetYearDigitType(TMox2DigitYr Value);

    // Public. GetYear is the value for a property table, which reads
    // through const getters.
    virtual vcl::Word GetYearValue() { return FYear; }
    vcl::Word GetYear() const { return FYear; }
    virtual void SetYearValue(vcl::Word Value);
    void Today() { SetYearValue(OptThisYear()); }
    bool IsLeapYear() { return moxlyr::IsLeapYear(GetYearValue()); }

    template <class T>
    static void Publish(vcl::TypInfo::ClassBuilder<T>& c);

protected:
    TMoxYearValue();
    ~TMoxYearValue() = default;

    void StartYear();
    // Expands a year below 100 (kept as the value) and shows the number. A
    // year 0 with BlankWhenZero stays 0 and shows blank: it is no year.
    void ShowYear();
    // The number; unreadable text is year 0 while typing and raises in the
    // exit validation.
    void ReadYear();
    void CheckYearBounds();
    // A year read from a field; a number outside a word is no year.
    void LoadYear(vcl::Integer Value);
    // The year's bound report (year validation of the date edit too).
    void ReportYearBounds(vcl::Word Year);
    bool IsYearCutoffStored() const { return FYearCutoff != Mox2DigitCutOff; }
    // A plain year edit stores its year; a date edit stores its date.
    virtual bool IsYearStored() const { return true; }
    bool IsYearDigitTypeStored() const { return FYearDigitType != Mox2DigitYr; }

    vcl::Word FYear;
    bool FBlankWhenZero = DefaultBlankWhenZero;

private:
    vcl::Word FBoundLowerYear;
    vcl::Word FBoundUpperYear;
    vcl::Word FYearCutoff;
    TMox2DigitYr FYearDigitType;
};

// ---------------------------------------------------------------- date

// A date (whole days) with its year, month and day; the year properties of
// the year part apply to it. A virtual base: the date edit derives from the
// year edit and from this part, which both hold the same year part.
class TMoxDateValue : public virtual TMoxYearValue {
public:
    static constexpr vcl::Integer DefaultWidth = 100;
    static constexpr TMoxDateFormatType DefaultFormatType = dfShortDate;
    static constexpr bool DefaultBlankWhenFileTimeIsZero = false;
    static constexpr bool DefaultBoundsYearEnable = false;
    // 1 January 1601, the zero of a Windows file time.
    static constexpr vcl::TDateTime FileTimeZero = -109205;

    // Published.
    TMoxDateFormatType GetFormatType() const { return FFormatType; }
    // For the locale's formats, Format follows the locale.
    void SetFormatType(TMoxDateFormatType Value);
    // Clears BlankWhenFileTimeIsZero when set.
    void SetBlankWhenZero(bool Value) override;
    bool GetBlankWhenFileTimeIsZero() const { return FBlankWhenFileTimeIsZero; }
    // Dates at or before 1 January 1601 show blank; clears BlankWhenZero.
    void SetBlankWhenFileTimeIsZero(bool Value);
    vcl::TDateTime GetBoundLower() const { return FBoundLower; }
    void SetBoundLower(vcl::TDateTime Value) { FBoundLower = Value; }
    vcl::TDateTime GetBoundUpper() const { return FBoundUpper; }
    void SetBoundUpper(vcl::TDateTime Value) { FBoundUpper = Value; }
    // Year validation: the year is checked against the year bounds instead
    // of the date against the date bounds; setting it clears BoundsEnabled.
    bool GetBoundsYearEnable() const { return ValueEdit().Typed.GetYearValidation(); }
    void SetBoundsYearEnable(bool Value);
    // The locale's short or long date format for FormatType 0 and 1, the
    // control's own for 2. Set only with FormatType 2 (empty: the short
    // format); otherwise refused, with a warning while designing.
    vcl::String GetFormat() const;
    void SetFormat(const vcl::String& Value);
    const TMoxConvertEvent& GetOnBeforeConvert() const { return FOnBeforeConvert; }
    void SetOnBeforeConvert(const TMoxConvertEvent& Value) { FOnBeforeConvert = Value; }

    // Public. Part setters encode the date again (an impossible date raises
    // EConvertError).
    vcl::TDateTime GetDateValue() const { return FDate; }
    void SetDateValue(vcl::TDateTime Value);
    void SetYearValue(vcl::Word Value) override { SetDateValue(OptEncodeDateW(Value, FMonth, FDay)); }
    vcl::Word GetMonthValue() const { return FMonth; }
    void SetMonthValue(vcl::Word Value) { SetDateValue(OptEncodeDateW(FYear, Value, FDay)); }
    vcl::Word GetDayValue() const { return FDay; }
    void SetDayValue(vcl::Word Value) { SetDateValue(OptEncodeDateW(FYear, FMonth, Value)); }
    // The setters keep the whole days only.
    vcl::TDateTime GetDTValue() const { return FDate; }
    void SetDTValue(vcl::TDateTime Value);
    vcl::TDateTime GetFloat() const { return FDate; }
    void SetFloat(vcl::TDateTime Value) { SetDTValue(Value); }
    // Whole days; a date before 1601 has no file time (EConvertError).
    FILETIME GetFileTime() const { return DateTime2FileTime(FDate); }
    void SetFileTime(const FILETIME& Value) { SetDTValue(FileTime2DateTime(Value)); }
    // Calendar arithmetic; the result is shown.
    void AddDays(vcl::Integer Count) { Shift(moxlyr::AddDays(FDate, Count)); }
    void SubtractDays(vcl::Integer Count) { Shift(moxlyr::SubtractDays(FDate, Count)); }
    void AddWeeks(vcl::Integer Count) { Shift(moxlyr::AddWeeks(FDate, Count)); }
    void SubtractWeeks(vcl::Integer Count) { Shift(moxlyr::SubtractWeeks(FDate, Count)); }
    void AddMonths(vcl::Integer Count) { Shift(moxlyr::AddMonths(FDate, Count)); }
    void SubtractMonths(vcl::Integer Count) { Shift(moxlyr::SubtractMonths(FDate, Count)); }
    void AddQuarters(vcl::Integer Count) { Shift(moxlyr::AddQuarters(FDate, Count)); }
    void SubtractQuarters(vcl::Integer Count) { Shift(moxlyr::SubtractQuarters(FDate, Count)); }
    void AddSemesters(vcl::Integer Count) { Shift(moxlyr::AddSemesters(FDate, Count)); }
    void SubtractSemesters(vcl::Integer Count) { Shift(moxlyr::SubtractSemesters(FDate, Count)); }
    void AddYears(vcl::Integer Count) { Shift(AddYrs(FDate, Count)); }
    void SubtractYears(vcl::Integer Count) { Shift(SubtractYrs(FDate, Count)); }
    // The VCL's weekday (Sunday 1) and the ISO one (Monday 1).
    vcl::Byte GetDOW() const { return vcl::Byte(vcl::DayOfWeek(FDate)); }
    vcl::Byte GetISO_DOW() const { return ISODayOfWeek(FDate); }
    vcl::String GetShortMonth() const;
    vcl::String GetLongMonth() const;
    vcl::String GetShortDOW() const;
    vcl::String GetLongDOW() const;
    void Today() { SetDateValue(OptDate()); }

    template <class T>
    static void Publish(vcl::TypInfo::ClassBuilder<T>& c);

protected:
    TMoxDateValue();
    ~TMoxDateValue() = default;

    void StartDate();
    void ShowDate();
    // OnBeforeConvert, then the blank rules, then the parse by FormatType
    // under the year part's two-digit rule; unreadable text raises only in
    // the exit validation (the focus is taken back first) and gives 0
    // while typing. FormatType 1 parses nothing.
    void ReadDate();
    // With year validation the date's year against the year bounds, else,
    // with BoundsEnabled, the date against the date bounds.
    void CheckDateBounds();
    // The edit's BoundsEnabled was set: year validation ends.
    void BoundsValidationSet(bool Value);
    // A date read from a field: its whole days.
    void LoadDate(vcl::TDateTime Value);
    bool IsFormatStored() const { return FFormatType == dfCustomDate; }
    bool IsYearStored() const override { return false; }

private:
    void Decode();
    void Shift(vcl::TDateTime Value);

    vcl::TDateTime FDate;
    // The text last shown for the date, which reads back as the date itself.
    vcl::String FShownText;
    vcl::Word FMonth = 0;
    vcl::Word FDay = 0;
    TMoxDateFormatType FFormatType = DefaultFormatType;
    vcl::String FFormat;
    bool FBlankWhenFileTimeIsZero = DefaultBlankWhenFileTimeIsZero;
    vcl::TDateTime FBoundLower;
    vcl::TDateTime FBoundUpper;
    TMoxConvertEvent FOnBeforeConvert;
};

// ---------------------------------------------------------------- time

// A time of day with its hour, minute, second and millisecond.
class TMoxTimeValue : public TMoxValuePart {
public:
    static constexpr vcl::Integer DefaultWidth = 70;
    static constexpr TMoxTimeFormatType DefaultFormatType = tfShortTime;
    static constexpr bool DefaultBlankWhenZero = false;
    static constexpr bool DefaultNumericOnly = true;

    // Published.
    TMoxTimeFormatType GetFormatType() const { return FFormatType; }
    void SetFormatType(TMoxTimeFormatType Value);
    bool GetBlankWhenZero() const { return FBlankWhenZero; }
    void SetBlankWhenZero(bool Value);
    vcl::TDateTime GetBoundLower() const { return FBoundLower; }
    void SetBoundLower(vcl::TDateTime Value) { FBoundLower = Value; }
    vcl::TDateTime GetBoundUpper() const { return FBoundUpper; }
    void SetBoundUpper(vcl::TDateTime Value) { FBoundUpper = Value; }
    // As the date's Format, with the locale's short and long time formats.
    vcl::String GetFormat() const;
    void SetFormat(const vcl::String& Value);
    // True: typing is limited to the digits, ":" and the locale's time and
    // decimal separators (those of the moment it is set). Ignored while
    // read-only. A new edit starts numeric.
    bool GetNumericOnly() const { return FNumericOnly; }
    void SetNumericOnly(bool Value);

    // Public. Part setters encode the time again (an impossible time raises
    // EConvertError).
    vcl::TDateTime GetTimeValue() const { return FTime; }
    void SetTimeValue(vcl::TDateTime Value);
    vcl::Word GetHourValue() const { return FHour; }
    void SetHourValue(vcl::Word Value) { SetTimeValue(MoxEncodeTime(Value, FMinute, FSecond, FMSec)); }
    vcl::Word GetMinuteValue() const { return FMinute; }
    void SetMinuteValue(vcl::Word Value) { SetTimeValue(MoxEncodeTime(FHour, Value, FSecond, FMSec)); }
    vcl::Word GetSecondValue() const { return FSecond; }
    void SetSecondValue(vcl::Word Value) { SetTimeValue(MoxEncodeTime(FHour, FMinute, Value, FMSec)); }
    vcl::Word GetMillisecondValue() const { return FMSec; }
    void SetMillisecondValue(vcl::Word Value) { SetTimeValue(MoxEncodeTime(FHour, FMinute, FSecond, Value)); }
    // The setters keep the time of day only.
    vcl::TDateTime GetDTValue() const { return FTime; }
    void SetDTValue(vcl::TDateTime Value);
    vcl::TDateTime GetFloat() const { return FTime; }
    void SetFloat(vcl::TDateTime Value) { SetDTValue(Value); }
    // Time arithmetic around the clock: 22:00 and 5 hours is 03:00, 00:10
    // less 30 minutes is 23:40. The result is shown.
    void AddHours(vcl::Extended Count) { Shift(AddHrs(FTime, Count)); }
    void SubtractHours(vcl::Extended Count) { Shift(SubtractHrs(FTime, Count)); }
    void AddMinutes(vcl::Extended Count) { Shift(AddMins(FTime, Count)); }
    void SubtractMinutes(vcl::Extended Count) { Shift(SubtractMins(FTime, Count)); }
    void AddSeconds(vcl::Extended Count) { Shift(AddSecs(FTime, Count)); }
    void SubtractSeconds(vcl::Extended Count) { Shift(SubtractSecs(FTime, Count)); }
    // The current time of day.
    void Now() { SetTimeValue(vcl::Time()); }

    template <class T>
    static void Publish(vcl::TypInfo::ClassBuilder<T>& c);

protected:
    TMoxTimeValue();
    ~TMoxTimeValue() = default;

    void StartTime();
    void ShowTime();
    // The blank rule, then the platform's time syntax whatever the format;
    // unreadable text raises only in the exit validation (the focus is
    // taken back first) and gives midnight while typing.
    void ReadTime();
    void CheckTimeBounds();
    // A time read from a field: its time of day.
    void LoadTime(vcl::TDateTime Value);
    bool IsFormatStored() const { return FFormatType == tfCustomTime; }

private:
    void Decode();
    void Shift(vcl::TDateTime Value);

    vcl::TDateTime FTime;
    // The text last shown for the time, which reads back as the time itself.
    vcl::String FShownText;
    vcl::Word FHour = 0;
    vcl::Word FMinute = 0;
    vcl::Word FSecond = 0;
    vcl::Word FMSec = 0;
    TMoxTimeFormatType FFormatType = DefaultFormatType;
    vcl::String FFormat;
    bool FBlankWhenZero = DefaultBlankWhenZero;
    vcl::TDateTime FBoundLower;
    vcl::TDateTime FBoundUpper;
    bool FNumericOnly = DefaultNumericOnly;
};

// The time of day of a date-time (for a negative one, the magnitude of its
// fraction), and the date-time of a day and a time of day.
vcl::TDateTime TimeOfDay(vcl::TDateTime Value);
vcl::TDateTime WholeDays(vcl::TDateTime Value);
vcl::TDateTime CombineDateTime(vcl::TDateTime Day, vcl::TDateTime Time);

// ---------------------------------------------------------------- publishing

template <class T>
void TMoxMonthValue::Publish(vcl::TypInfo::ClassBuilder<T>& c)
{
    c.Property("BlankWhenZero", &T::GetBlankWhenZero, &T::SetBlankWhenZero, DefaultBlankWhenZero);
    c.Property("BoundLower", &T::GetBoundLower, &T::SetBoundLower);
    c.Property("BoundUpper", &T::GetBoundUpper, &T::SetBoundUpper);
    c.Property("MonthFormat", &T::GetMonthFormat, &T::SetMonthFormat, DefaultMonthFormat);
}

template <class T>
void TMoxDOWValue::Publish(vcl::TypInfo::ClassBuilder<T>& c)
{
    c.Property("ISO8601", &T::GetISO8601, &T::SetISO8601, DefaultISO8601);
    c.Property("DOWFormat", &T::GetDOWFormat, &T::SetDOWFormat, DefaultDOWFormat);
    c.Property("BlankWhenZero", &T::GetBlankWhenZero, &T::SetBlankWhenZero, DefaultBlankWhenZero);
    c.Property("BoundLower", &T::GetBoundLower, &T::SetBoundLower);
    c.Property("BoundUpper", &T::GetBoundUpper, &T::SetBoundUpper);
}

template <class T>
void TMoxYearValue::Publish(vcl::TypInfo::ClassBuilder<T>& c)
{
    c.Property("BlankWhenZero", &T::GetBlankWhenZero, &T::SetBlankWhenZero, DefaultBlankWhenZero);
    c.Property("BoundLowerYear", &T::GetBoundLowerYear, &T::SetBoundLowerYear);
    c.Property("BoundUpperYear", &T::GetBoundUpperYear, &T::SetBoundUpperYear);
    c.Property("YearCutoff", &T::GetYearCutoff, &T::SetYearCutoff).Stored(&T::IsYearCutoffStored);
    c.Property("YearDigitType", &T::GetYearDigitType, &T::SetYearDigitType).Stored(&T::IsYearDigitTypeStored);
}

// FormatType comes before Format, so that a form's custom format is applied
// once the type allows it.
template <class T>
void TMoxDateValue::Publish(vcl::TypInfo::ClassBuilder<T>& c)
{
    c.Property("FormatType", &T::GetFormatType, &T::SetFormatType, DefaultFormatType);
    c.Property("BlankWhenFileTimeIsZero", &T::GetBlankWhenFileTimeIsZero, &T::SetBlankWhenFileTimeIsZero,
               DefaultBlankWhenFileTimeIsZero);
    c.Property("BoundLower", &T::GetBoundLower, &T::SetBoundLower).TypeName(vcl::TypInfo::DateType);
    c.Property("BoundUpper", &T::GetBoundUpper, &T::SetBoundUpper).TypeName(vcl::TypInfo::DateType);
    c.Property("BoundsYearEnable", &T::GetBoundsYearEnable, &T::SetBoundsYearEnable, DefaultBoundsYearEnable);
    c.Property("Format", &T::GetFormat, &T::SetFormat).Stored(&T::IsFormatStored);
    c.Property("OnBeforeConvert", &T::GetOnBeforeConvert, &T::SetOnBeforeConvert);
    c.Property("IgnoreConvertError", &T::GetIgnoreConvertError, &T::SetIgnoreConvertError, false);
    c.Property("OnConvertError", &T::GetOnConvertError, &T::SetOnConvertError);
}

template <class T>
void TMoxTimeValue::Publish(vcl::TypInfo::ClassBuilder<T>& c)
{
    c.Property("FormatType", &T::GetFormatType, &T::SetFormatType, DefaultFormatType);
    c.Property("BlankWhenZero", &T::GetBlankWhenZero, &T::SetBlankWhenZero, DefaultBlankWhenZero);
    c.Property("BoundLower", &T::GetBoundLower, &T::SetBoundLower).TypeName(vcl::TypInfo::TimeType);
    c.Property("BoundUpper", &T::GetBoundUpper, &T::SetBoundUpper).TypeName(vcl::TypInfo::TimeType);
    c.Property("Format", &T::GetFormat, &T::SetFormat).Stored(&T::IsFormatStored);
    c.Property("NumericOnly", &T::GetNumericOnly, &T::SetNumericOnly, DefaultNumericOnly);
    c.Property("IgnoreConvertError", &T::GetIgnoreConvertError, &T::SetIgnoreConvertError, false);
    c.Property("OnConvertError", &T::GetOnConvertError, &T::SetOnConvertError);
}

}  // namespace moxlyr
