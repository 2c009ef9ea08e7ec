// Runs the parsers' fuzz targets (fuzz/NumberFuzzTargets.h) over a fixed,
// seeded stream of mutated inputs in each built-in locale, so every test run
// repeats the same few seconds of fuzzing under the sanitizers.
#include "fuzz/NumberFuzzTargets.h"
#include "fuzz/SeededMutator.h"

#include "sibling/MoxCurrency.h"
#include "sibling/MoxNumStr.h"
#include "vcl/rtl/SysUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace moxlyr;

namespace {

using Target = int (*)(const uint8_t*, size_t);

constexpr int kInputsPerLocale = 25000;
const char* const kLocales[] = {"en-US", "en-GB", "de-DE", "fr-FR"};
// Characters the parsers treat specially, drawn more often than random bytes.
const std::string kInteresting = "0123456789.,-+()$%eE \t\xA0\x80\xA3";

// Texts the formatters write under the current locale, plus edge cases.
std::vector<std::string> Seeds()
{
    std::vector<std::string> seeds = {"", "-", "0", "1e5000", "255.255.255.255", "1.2.3.4",
                                      "(1)", "$-1", "999999999999999999999"};
    for (long double v : {0.0L, -1234567.125L, 2.675L, 1e-7L, 123456789012345678.0L}) {
        seeds.push_back(Float2CEStr(v, 4));
        seeds.push_back(SciFloat2EStr(v, 6));
        seeds.push_back(Currency2CEStr(v, 2));
    }
    seeds.push_back(LWord2IPStr(0xC0A80101u));
    return seeds;
}

void FuzzEachLocale(Target target, uint32_t seed)
{
    for (const char* name : kLocales) {
        vcl::LocaleGuard locale(name);
        fuzz::SeededMutator inputs(seed++, kInteresting, Seeds());
        for (int i = 0; i < kInputsPerLocale; ++i) {
            // The first byte selects the target's settings.
            std::string input(1, static_cast<char>(inputs.Byte()));
            input += inputs.Next();
            target(reinterpret_cast<const uint8_t*>(input.data()), input.size());
        }
    }
}

}  // namespace

TEST(FuzzSmokeTest, Str2FloatKeepsItsRulesOnMutatedInput)
{
    // Str2Float has no settings byte: drop it.
    FuzzEachLocale(
        [](const uint8_t* data, size_t size) { return fuzz::FuzzStr2Float(data + 1, size - 1); }, 10);
}

TEST(FuzzSmokeTest, Str2CurrencyKeepsItsRulesOnMutatedInput) { FuzzEachLocale(fuzz::FuzzStr2Currency, 20); }

TEST(FuzzSmokeTest, IPStr2LWordKeepsItsRulesOnMutatedInput) { FuzzEachLocale(fuzz::FuzzIPStr2LWord, 30); }
