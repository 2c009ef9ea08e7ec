// Fuzz targets for the date and fraction parsers. Each takes arbitrary
// bytes, parses them, and checks what must hold for every input: with
// errors switched off nothing escapes, otherwise only EConvertError, naming
// the text; a date read is a whole day in years 1 to 9999; and whatever was
// read reads back to the same value from its own rendering. A broken rule
// aborts, which both libFuzzer and the test driver report.
#pragma once

#include "fuzz/NumberFuzzTargets.h"
#include "sibling/MoxDateTime.h"
#include "sibling/MoxFraction.h"
#include "sibling/MoxSettings.h"
#include "vcl/rtl/SysUtils.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace moxlyr::fuzz {

// The formats StrFormat2Date is driven with; "" stands for Str2Date.
inline const char* const kDateFormats[8] = {"",         "dd mmm yyyy", "yyyy-mm-dd",
                                           "yyyymmdd", "dddddd",      "mmmm d, yyyy hh:nn",
                                           "d.m.yy",   "'day' d/m/yyyy"};

inline vcl::TDateTime ParseDate(const std::string& text, const char* format)
{
    return *format ? StrFormat2Date(text, format) : Str2Date(text);
}

// The first byte picks the format, the two-digit-year rule and whether
// unreadable text raises. The ninth format choice takes the format from the
// input itself, up to its first "|", since formats are user settings too.
inline int FuzzStr2Date(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const uint8_t choice = data[0];
    SettingGuard digits(Mox2DigitYr, static_cast<TMox2DigitYr>(choice / 9 % 3));
    SettingGuard raise(MoxRaiseDateError, (choice & 0x80) != 0);
    std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::string ownFormat;
    const char* format;
    if (choice % 9 == std::size(kDateFormats)) {
        const size_t bar = text.find('|');
        ownFormat = text.substr(0, bar);
        text = bar == std::string::npos ? std::string() : text.substr(bar + 1);
        if (ownFormat.empty() || ownFormat.find('\0') != std::string::npos)
            return 0;
        format = ownFormat.c_str();
    } else {
        format = kDateFormats[choice % 9];
    }
    vcl::TDateTime date;
    try {
        date = ParseDate(text, format);
    } catch (const vcl::EConvertError& e) {
        if (!MoxRaiseDateError)
            Fail("no error escapes while errors are off", text);
        CheckMessage(e, text);
        return 0;
    }
    if (date == 0 && !MoxRaiseDateError)
        return 0;  // unreadable, or 30 December 1899 itself
    if (!(date >= -693593 && date <= 2958465) || std::trunc(date) != date)
        Fail("a date read is a whole day in years 1 to 9999", text);
    // The fixed formats with four-digit years render every date they read.
    const vcl::String layout = *format ? vcl::String(format) : vcl::ShortDateFormat;
    const bool fullYear = layout.find("yyyy") != vcl::String::npos
                          || (layout == "dddddd" && vcl::LongDateFormat.find("yyyy") != vcl::String::npos);
    if (ownFormat.empty() && fullYear) {
        SettingGuard raiseAgain(MoxRaiseDateError, true);
        SettingGuard noBlank(MoxBlankWhenZero, false);
        if (ParseDate(Date2FormatStr(date, layout), format) != date)
            Fail("a date reads back from its rendering", text);
    }
    return 0;
}

inline int FuzzStr2MixedFraction(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    TMoxMixedFraction f;
    try {
        f = Str2MixedFraction(text);
    } catch (const vcl::EConvertError& e) {
        CheckMessage(e, text);
        return 0;
    }
    if (f.Denominator <= 0 || f.Numerator < 0 || f.Numerator >= f.Denominator || f.WholePart < 0
        || (f.Negative && ZeroFraction(f)))
        Fail("a fraction read is a proper mixed fraction", text);
    if (!SameFraction(Str2MixedFraction(Fraction2Str(f)), f))
        Fail("a fraction reads back from its rendering", text);
    // The float of a fraction near the Int64 limit may round to 2^63, which
    // no mixed fraction holds; anything below it must convert.
    const vcl::Extended x = Fraction2Float(f);
    try {
        if (std::fabs(Fraction2Float(Float2MixedFraction(x, 6)) - x) > 0.5e-6L * (1 + std::fabs(x) * 1e-12L))
            Fail("a float becomes a fraction within its decimals", text);
    } catch (const vcl::EIntOverflow&) {
        if (std::fabs(x) < 0x1p63L)
            Fail("a float below 2^63 becomes a fraction", text);
    }
    try {
        if (!SameFraction(FractionSubtract(FractionAdd(f, f), f), f))
            Fail("adding and subtracting restore the fraction", text);
    } catch (const vcl::EIntOverflow&) {
        // Terms too large for 64 bits: refused, never wrapped.
    }
    return 0;
}

}  // namespace moxlyr::fuzz
