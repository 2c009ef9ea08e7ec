// Runs the parsers' fuzz targets (fuzz/NumberFuzzTargets.h) over a fixed,
// seeded stream of mutated inputs in each built-in locale, so every test run
// repeats the same few seconds of fuzzing under the sanitizers.
#include "fuzz/NumberFuzzTargets.h"

#include "sibling/MoxCurrency.h"
#include "sibling/MoxNumStr.h"
#include "vcl/SysUtils.h"

#include <gtest/gtest.h>

#include <random>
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

std::string Mutate(std::string s, const std::vector<std::string>& seeds, std::mt19937& rng)
{
    auto pick = [&](size_t n) { return n == 0 ? size_t(0) : size_t(rng() % n); };
    auto anyChar = [&] {
        return rng() % 4 ? kInteresting[pick(kInteresting.size())] : static_cast<char>(rng());
    };
    for (int steps = 1 + static_cast<int>(rng() % 4); steps > 0; --steps) {
        switch (rng() % 5) {
        case 0:
            s.insert(s.begin() + static_cast<long>(pick(s.size() + 1)), anyChar());
            break;
        case 1:
            if (!s.empty())
                s.erase(pick(s.size()), 1);
            break;
        case 2:
            if (!s.empty())
                s[pick(s.size())] = anyChar();
            break;
        case 3:
            s += seeds[pick(seeds.size())].substr(0, pick(12));
            break;
        default:
            if (!s.empty())
                s.insert(pick(s.size()), s.substr(pick(s.size()), pick(6)));
            break;
        }
    }
    return s;
}

void FuzzEachLocale(Target target, uint32_t seed)
{
    std::mt19937 rng(seed);
    for (const char* name : kLocales) {
        vcl::LocaleGuard locale(name);
        const std::vector<std::string> seeds = Seeds();
        for (int i = 0; i < kInputsPerLocale; ++i) {
            // The first byte selects the target's settings.
            std::string input(1, static_cast<char>(rng()));
            input += Mutate(seeds[rng() % seeds.size()], seeds, rng);
            target(reinterpret_cast<const uint8_t*>(input.data()), input.size());
        }
    }
}

}  // namespace

TEST(FuzzSmokeTest, Str2FloatKeepsItsRulesOnMutatedInput)
{
    FuzzEachLocale([](const uint8_t* data, size_t size) { return fuzz::FuzzStr2Float(data + 1, size - 1); },
        1);
}

TEST(FuzzSmokeTest, Str2CurrencyKeepsItsRulesOnMutatedInput) { FuzzEachLocale(fuzz::FuzzStr2Currency, 2); }

TEST(FuzzSmokeTest, IPStr2LWordKeepsItsRulesOnMutatedInput) { FuzzEachLocale(fuzz::FuzzIPStr2LWord, 3); }
