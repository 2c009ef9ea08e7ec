// Fuzz targets for the number, currency and address parsers. Each takes
// arbitrary bytes, parses them, and checks what must hold for every input:
// only EConvertError escapes, a failure names the text, and whatever was
// read reads back to the same value from its own rendering. A broken rule
// aborts, which both libFuzzer and the test driver report.
#pragma once

#include "fuzz/FuzzRule.h"
#include "sibling/MoxCurrency.h"
#include "sibling/MoxNumStr.h"
#include "sibling/MoxSettings.h"
#include "vcl/rtl/SysUtils.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace moxlyr::fuzz {

// An error must name the text it refused (texts with a NUL byte are left
// out: a message is a C string for the user).
inline void CheckMessage(const vcl::EConvertError& e, const std::string& text)
{
    if (text.find('\0') == std::string::npos && e.Message().find(text) == std::string::npos)
        Fail("message names the text", text);
}

inline int FuzzStr2Float(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    long double value;
    try {
        value = Str2Float(text);
    } catch (const vcl::EConvertError& e) {
        CheckMessage(e, text);
        return 0;
    }
    if (!std::isfinite(value))
        Fail("a parsed float is finite", text);
    const vcl::String shown = SciFloat2EStr(value, 17);
    if (SciFloat2EStr(Str2Float(shown), 17) != shown)
        Fail("a float reads back from its rendering", text);
    return 0;
}

// The first byte picks the layouts and whether the symbol is used.
inline int FuzzStr2Currency(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const uint8_t choice = data[0];
    SettingGuard negative(MoxNegativeFormatType, static_cast<TNegativeFormatType>(choice % 17));
    SettingGuard positive(MoxCurrencyFormatType,
                          static_cast<TCurrencyFormatType>(choice / 17 % 5));
    SettingGuard symbol(MoxUseCurrencySymbol, (choice & 0x80) == 0);
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    vcl::Currency amount;
    try {
        amount = Str2Currency(text);
    } catch (const vcl::EConvertError& e) {
        CheckMessage(e, text);
        return 0;
    }
    if (Str2Currency(Currency2CEStr(amount)) != amount || Str2Currency(Currency2EStr(amount)) != amount)
        Fail("an amount reads back from its rendering", text);
    try {
        if (Str2MoxCurrency(text).Scaled() != amount.Scaled())
            Fail("the 32-bit amount equals the 64-bit one", text);
    } catch (const vcl::EConvertError& e) {
        if (amount.Scaled() >= INT32_MIN && amount.Scaled() <= INT32_MAX)
            Fail("a 32-bit amount in range is read", text);
        CheckMessage(e, text);
    }
    if (!std::isfinite(Str2CurrencyFloat(text)))
        Fail("a float amount is finite", text);
    return 0;
}

// The first byte's lowest bit picks whether a malformed address raises.
inline int FuzzIPStr2LWord(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    vcl::Cardinal quiet;
    {
        SettingGuard raise(MoxRaiseIPError, false);
        quiet = IPStr2LWord(text);  // must not raise
    }
    if ((data[0] & 1) == 0)
        return 0;
    SettingGuard raise(MoxRaiseIPError, true);
    vcl::Cardinal address;
    try {
        address = IPStr2LWord(text);
    } catch (const vcl::EConvertError& e) {
        if (quiet != 0)
            Fail("a malformed address reads as 0", text);
        CheckMessage(e, text);
        return 0;
    }
    if (address != quiet || IPStr2LWord(LWord2IPStr(address)) != address)
        Fail("an address reads back from its rendering", text);
    return 0;
}

}  // namespace moxlyr::fuzz
