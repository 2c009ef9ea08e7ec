// The run-time library's utilities: the exception hierarchy, the locale's
// format settings, string, number and date routines, and the code-page
// conversions used at the edges.
#pragma once

#include "vcl/rtl/System.h"
#include "vcl/rtl/Variants.h"

#include <exception>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string_view>

namespace vcl {

// ---------------------------------------------------------------- exceptions

// The root of the platform's exceptions. Message() is the Windows-1252 text a
// user sees; what() is the same text in UTF-8.
class Exception : public std::exception {
public:
    explicit Exception(String message);
    const String& Message() const { return FMessage; }
    void SetMessage(String message);
    const char* what() const noexcept override { return FUtf8.c_str(); }

private:
    String FMessage;
    std::string FUtf8;
};

#define VCL_DECLARE_EXCEPTION(Name, Base)              \
    class Name : public Base {                         \
    public:                                            \
        explicit Name(String message) : Base(std::move(message)) {} \
    }

// Raised by Abort; the application's exception handler ignores it.
class EAbort : public Exception {
public:
    EAbort() : Exception("Operation aborted") {}
    explicit EAbort(String message) : Exception(std::move(message)) {}
};

VCL_DECLARE_EXCEPTION(EConvertError, Exception);
VCL_DECLARE_EXCEPTION(EMathError, Exception);
VCL_DECLARE_EXCEPTION(EInvalidOp, EMathError);
VCL_DECLARE_EXCEPTION(EZeroDivide, EMathError);
VCL_DECLARE_EXCEPTION(EOverflow, EMathError);
VCL_DECLARE_EXCEPTION(EUnderflow, EMathError);
VCL_DECLARE_EXCEPTION(EIntError, Exception);
VCL_DECLARE_EXCEPTION(EDivByZero, EIntError);
VCL_DECLARE_EXCEPTION(ERangeError, EIntError);
VCL_DECLARE_EXCEPTION(EIntOverflow, EIntError);
VCL_DECLARE_EXCEPTION(EInvalidCast, Exception);
VCL_DECLARE_EXCEPTION(EInvalidPointer, Exception);
VCL_DECLARE_EXCEPTION(EInvalidOperation, Exception);
VCL_DECLARE_EXCEPTION(EOutOfResources, Exception);
VCL_DECLARE_EXCEPTION(EVariantError, Exception);
VCL_DECLARE_EXCEPTION(EDatabaseError, Exception);
VCL_DECLARE_EXCEPTION(EListError, Exception);
VCL_DECLARE_EXCEPTION(EStringListError, EListError);
VCL_DECLARE_EXCEPTION(EComponentError, Exception);
VCL_DECLARE_EXCEPTION(EFilerError, Exception);
VCL_DECLARE_EXCEPTION(EReadError, EFilerError);
VCL_DECLARE_EXCEPTION(EWriteError, EFilerError);
VCL_DECLARE_EXCEPTION(EClassNotFound, EFilerError);
VCL_DECLARE_EXCEPTION(EStreamError, Exception);
VCL_DECLARE_EXCEPTION(EFCreateError, EStreamError);
VCL_DECLARE_EXCEPTION(EFOpenError, EStreamError);
VCL_DECLARE_EXCEPTION(EPropertyError, Exception);
VCL_DECLARE_EXCEPTION(ERegistryException, Exception);
VCL_DECLARE_EXCEPTION(EPackageError, Exception);

#undef VCL_DECLARE_EXCEPTION

// Raises the silent EAbort.
[[noreturn]] void Abort();


// ---------------------------------------------------------------- format settings

// The locale's format settings, plain globals as in Delphi 5/6: a change is
// seen everywhere at once. They start as United States English. Month and day
// name arrays are 0-based here: ShortMonthNames[0] is January and
// ShortDayNames[0] is Sunday.
extern char DecimalSeparator;
extern char ThousandSeparator;
extern String CurrencyString;
extern Byte CurrencyFormat;   // 0..3, positive layout
extern Byte NegCurrFormat;    // 0..15, negative layout
extern Byte CurrencyDecimals;
extern char DateSeparator;
extern char TimeSeparator;
extern String ShortDateFormat;
extern String LongDateFormat;
extern String ShortTimeFormat;
extern String LongTimeFormat;
extern String TimeAMString;
extern String TimePMString;
extern String ShortMonthNames[12];
extern String LongMonthNames[12];
extern String ShortDayNames[7];
extern String LongDayNames[7];
extern Word TwoDigitYearCenturyWindow;
extern char ListSeparator;
// The first day of a calendar week as Win32's LOCALE_IFIRSTDAYOFWEEK gives
// it: 0 Monday .. 6 Sunday.
extern Byte FirstDayOfWeek;

struct TSysLocale {
    bool FarEast = false;
    bool MiddleEast = false;
};
extern TSysLocale SysLocale;

// Loads one of the built-in locale tables ("en-US", "en-GB", "de-DE",
// "fr-FR") into the format settings; an unknown name raises EConvertError.
void LoadLocale(const String& name);

// Saves every format setting, optionally loads a locale, and restores the
// saved settings on destruction, also while an exception passes.
class LocaleGuard {
public:
    LocaleGuard();
    explicit LocaleGuard(const String& localeName);
    ~LocaleGuard();
    LocaleGuard(const LocaleGuard&) = delete;
    LocaleGuard& operator=(const LocaleGuard&) = delete;

private:
    struct Saved;
    std::unique_ptr<Saved> FSaved;
};

// ---------------------------------------------------------------- clock

// The clock Date, Time and Now read, and with them the "current year" of
// two-digit year parsing. By default it reads the system's local time.
using TClockFunction = std::function<TDateTime()>;
void SetClock(TClockFunction clock);  // an empty function restores the system clock

// Pins the clock to one moment for its lifetime, then restores the previous
// clock.
class FixedClock {
public:
    explicit FixedClock(TDateTime moment);
    ~FixedClock();
    FixedClock(const FixedClock&) = delete;
    FixedClock& operator=(const FixedClock&) = delete;

private:
    TClockFunction FPrevious;
};

TDateTime Date();
TDateTime Time();
TDateTime Now();
Word CurrentYear();

// ---------------------------------------------------------------- strings

// Pascal's 1-based substring search: 0 when absent.
Integer Pos(const String& substr, const String& s);
// Pascal's Copy: count characters from the 1-based index, clipped to the string.
String Copy(const String& s, Integer index, Integer count);
String StringOfChar(char c, Integer count);

// Remove characters <= #32 (space and control characters); #160 stays.
String Trim(const String& s);
String TrimLeft(const String& s);
String TrimRight(const String& s);

// ASCII letters only.
String UpperCase(const String& s);
String LowerCase(const String& s);
Integer CompareStr(const String& a, const String& b);
Integer CompareText(const String& a, const String& b);
bool SameText(const String& a, const String& b);

// Windows-1252 letters included ('\xE4' <-> '\xC4', '\x9A' <-> '\x8A', ...).
char AnsiUpperChar(char c);
char AnsiLowerChar(char c);
String AnsiUpperCase(const String& s);
String AnsiLowerCase(const String& s);
Integer AnsiCompareStr(const String& a, const String& b);
Integer AnsiCompareText(const String& a, const String& b);
bool AnsiSameStr(const String& a, const String& b);
bool AnsiSameText(const String& a, const String& b);
Integer AnsiPos(const String& substr, const String& s);

String QuotedStr(const String& s);
String AnsiQuotedStr(const String& s, char quote);
// Reads a quoted string from the front of s (doubled quotes stand for one);
// s keeps what follows. Returns '' when s does not start with the quote.
String AnsiExtractQuotedStr(String& s, char quote);
String AnsiDequotedStr(const String& s, char quote);

enum TReplaceFlag { rfReplaceAll, rfIgnoreCase };
using TReplaceFlags = Set<TReplaceFlag>;
String StringReplace(const String& s, const String& oldPattern, const String& newPattern,
                     TReplaceFlags flags);

// Turns every CR, LF and LF CR into CR LF.
String AdjustLineBreaks(const String& s);

Integer LastDelimiter(const String& delimiters, const String& s);
bool IsDelimiter(const String& delimiters, const String& s, Integer index);

// ---------------------------------------------------------------- integers

String IntToStr(Integer value);
String IntToStr(Int64 value);
// Any other integer type (size_t, unsigned, long long ...) without ambiguity.
template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>)
String IntToStr(T value)
{
    return std::to_string(value);
}
// Upper-case hex with at least `digits` digits.
String IntToHex(Int64 value, Integer digits);

// Pascal Val rules: optional leading blanks, optional sign, decimal digits or
// '$'/'0x' and hex digits, nothing after. Failure raises EConvertError
// "'S' is not a valid integer value".
Integer StrToInt(const String& s);
Int64 StrToInt64(const String& s);
Integer StrToIntDef(const String& s, Integer defaultValue);
Int64 StrToInt64Def(const String& s, Int64 defaultValue);
bool TryStrToInt(const String& s, Integer& value);
bool TryStrToInt64(const String& s, Int64& value);

String BoolToStr(bool value, bool useBoolStrs = false);  // "-1"/"0" or "True"/"False"
bool StrToBool(const String& s);
bool StrToBoolDef(const String& s, bool defaultValue);
bool TryStrToBool(const String& s, bool& value);

// ---------------------------------------------------------------- floats

enum TFloatFormat { ffGeneral, ffExponent, ffFixed, ffNumber, ffCurrency };

// A number as decimal digits: value = 0.Digits * 10^Exponent. Digits holds
// no trailing zeros and is empty for zero. Infinity and NaN have Exponent
// 0x7FFF and Digits "INF" or "NAN".
struct TFloatRec {
    SmallInt Exponent = 0;
    bool Negative = false;
    String Digits;
};

// Rounds to at most `precision` (1..18) significant digits and at most
// `decimals` digits after the decimal point, half away from zero on the
// value's decimal form: the shortest one for a value that is exactly a
// double, 18 digits otherwise.
TFloatRec FloatToDecimal(Extended value, Integer precision, Integer decimals);
TFloatRec CurrToDecimal(Currency value, Integer decimals);

String FloatToStr(Extended value);
String FloatToStrF(Extended value, TFloatFormat format, Integer precision, Integer digits);
String FormatFloat(const String& format, Extended value);

// Leading and trailing blanks, a sign, digits with at most one
// DecimalSeparator, an optional exponent. Failure raises EConvertError
// "'S' is not a valid floating point value".
Extended StrToFloat(const String& s);
Extended StrToFloatDef(const String& s, Extended defaultValue);
bool TryStrToFloat(const String& s, Extended& value);
bool TryStrToFloat(const String& s, Double& value);

String CurrToStr(Currency value);
String CurrToStrF(Currency value, TFloatFormat format, Integer digits);
String FormatCurr(const String& format, Currency value);
Currency StrToCurr(const String& s);
Currency StrToCurrDef(const String& s, Currency defaultValue);
bool TryStrToCurr(const String& s, Currency& value);

// ---------------------------------------------------------------- Format

// One argument of Format, as an element of Delphi's `array of const`.
class TVarRec {
public:
    enum class Kind { Integer, Int64, Extended, Currency, Char, String, Boolean, Pointer, Variant };

    template <class T>
        requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>)
    TVarRec(T value)
    {
        if constexpr (sizeof(T) < sizeof(Int64) && (std::is_signed_v<T> || sizeof(T) < sizeof(Integer))) {
            FKind = Kind::Integer;
            FInt = static_cast<Int64>(value);
        } else {
            FKind = Kind::Int64;
            FInt = static_cast<Int64>(value);
        }
    }
    TVarRec(float value) : FKind(Kind::Extended), FFloat(value) {}
    TVarRec(double value) : FKind(Kind::Extended), FFloat(value) {}
    TVarRec(long double value) : FKind(Kind::Extended), FFloat(value) {}
    TVarRec(Currency value) : FKind(Kind::Currency), FCurr(value) {}
    TVarRec(char value) : FKind(Kind::Char), FChar(value) {}
    TVarRec(bool value) : FKind(Kind::Boolean), FInt(value ? 1 : 0) {}
    TVarRec(const char* value) : FKind(Kind::String), FStr(value ? value : "") {}
    TVarRec(const String& value) : FKind(Kind::String), FStr(value) {}
    TVarRec(const void* value) : FKind(Kind::Pointer), FPtr(value) {}
    // A variant formats by its value's conversions (%s its text, %d its
    // integer, %f its float), as Delphi's vtVariant does.
    TVarRec(const Variant& value) : FKind(Kind::Variant), FPtr(&value) {}

    Kind GetKind() const { return FKind; }
    Int64 AsInt64() const { return FInt; }
    Extended AsExtended() const { return FFloat; }
    Currency AsCurrency() const { return FCurr; }
    char AsChar() const { return FChar; }
    std::string_view AsString() const { return FStr; }
    bool AsBoolean() const { return FInt != 0; }
    const void* AsPointer() const { return FPtr; }
    const Variant& AsVariant() const { return *static_cast<const Variant*>(FPtr); }

private:
    Kind FKind;
    Int64 FInt = 0;
    Extended FFloat = 0;
    Currency FCurr;
    char FChar = 0;
    std::string_view FStr;  // the argument outlives the Format call
    const void* FPtr = nullptr;
};

// Delphi's Format: "%" ["index:"] ["-"] [width] ["." precision] type, with
// '*' taking width or precision from the arguments, and the types d u x e f
// g n m p s. A mismatch raises EConvertError "Format 'F' invalid or
// incompatible with argument"; a missing argument "No argument for format 'F'".
String Format(const String& format, std::initializer_list<TVarRec> args);

// ---------------------------------------------------------------- dates

constexpr Integer HoursPerDay = 24;
constexpr Integer MinsPerDay = HoursPerDay * 60;
constexpr Integer SecsPerDay = MinsPerDay * 60;
constexpr Integer MSecsPerDay = SecsPerDay * 1000;
// Days between 0001-01-01 (day 1) and 1899-12-30.
constexpr Integer DateDelta = 693594;

struct TTimeStamp {
    Integer Time = 0;  // milliseconds since midnight
    Integer Date = 0;  // days since 0001-01-01, plus one
};

// Month lengths: MonthDays[IsLeapYear(y)][m - 1].
extern const Word MonthDays[2][12];

bool IsLeapYear(Word year);
TDateTime EncodeDate(Word year, Word month, Word day);
bool TryEncodeDate(Word year, Word month, Word day, TDateTime& date);
TDateTime EncodeTime(Word hour, Word min, Word sec, Word msec);
bool TryEncodeTime(Word hour, Word min, Word sec, Word msec, TDateTime& time);
// Negative values count days backward while the fraction still runs forward
// from midnight: -1.25 is 1899-12-29 06:00.
void DecodeDate(TDateTime date, Word& year, Word& month, Word& day);
void DecodeTime(TDateTime time, Word& hour, Word& min, Word& sec, Word& msec);
TTimeStamp DateTimeToTimeStamp(TDateTime value);
TDateTime TimeStampToDateTime(const TTimeStamp& stamp);
Integer DayOfWeek(TDateTime date);  // 1 = Sunday .. 7 = Saturday
TDateTime IncMonth(TDateTime date, Integer months = 1);
void ReplaceTime(TDateTime& value, TDateTime newTime);
void ReplaceDate(TDateTime& value, TDateTime newDate);

String FormatDateTime(const String& format, TDateTime value);
String DateToStr(TDateTime date);
String TimeToStr(TDateTime time);
String DateTimeToStr(TDateTime value);

// Numbers separated by DateSeparator in ShortDateFormat's order; see
// docs/platform.md for the two-digit year rule.
TDateTime StrToDate(const String& s);
TDateTime StrToTime(const String& s);
TDateTime StrToDateTime(const String& s);
bool TryStrToDate(const String& s, TDateTime& value);
bool TryStrToTime(const String& s, TDateTime& value);
bool TryStrToDateTime(const String& s, TDateTime& value);
TDateTime StrToDateDef(const String& s, TDateTime defaultValue);
TDateTime StrToTimeDef(const String& s, TDateTime defaultValue);
TDateTime StrToDateTimeDef(const String& s, TDateTime defaultValue);

// ---------------------------------------------------------------- files

constexpr char PathDelim = '/';
String ExtractFilePath(const String& fileName);
String ExtractFileName(const String& fileName);
String ExtractFileExt(const String& fileName);
String ChangeFileExt(const String& fileName, const String& extension);
String IncludeTrailingPathDelimiter(const String& path);
String ExcludeTrailingPathDelimiter(const String& path);
bool FileExists(const String& fileName);
bool DirectoryExists(const String& directory);
bool ForceDirectories(const String& directory);
bool DeleteFile(const String& fileName);
String GetEnvironmentVariable(const String& name);

// ---------------------------------------------------------------- packages

// Package flags, as the VCL's GetPackageInfo reports them.
constexpr uint32_t pfRunOnly = 0x1;
constexpr uint32_t pfDesignOnly = 0x2;

// One unit of a package, in the package's order: its initialization and
// finalization sections and, for a design unit, its Register procedure.
// Any of them may be null.
struct PackageUnit {
    const char* Name = nullptr;
    void (*Initialization)() = nullptr;
    void (*Finalization)() = nullptr;
    void (*Register)() = nullptr;
};

// A resource the package carries ("BITMAP", "RCDATA", "ICON", "VERSION"),
// found by type and name ignoring case, as FindResource does.
struct PackageResource {
    const char* Type = nullptr;
    const char* Name = nullptr;
    std::span<const unsigned char> Data;
};

// What a package says about itself. Every package exports
//     extern "C" const vcl::PackageInfo* MoxPackageInfo();
// and a loader checks the flags and the required packages before it runs
// the units' initialization.
struct PackageInfo {
    const char* Name = nullptr;
    // Names the suite, the package's role and the IDE version.
    const char* Description = nullptr;
    uint32_t Flags = 0;
    // The IDE designer interfaces a design package was built for (5 or 6);
    // 0 for a run-time package.
    int32_t DesignerVersion = 0;
    std::span<const char* const> Requires;
    std::span<const PackageUnit> Units;
    std::span<const PackageResource> Resources;
};

const PackageResource* FindPackageResource(const PackageInfo& Package, const String& Type, const String& Name);

// ---------------------------------------------------------------- code pages

// Windows-1252 <-> UTF-8. Characters 1252 cannot hold become '?'.
std::string AnsiToUtf8(const String& text);
String Utf8ToAnsi(const std::string& utf8);


}  // namespace vcl
