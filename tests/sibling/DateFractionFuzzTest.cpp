// Runs the date and fraction parsers' fuzz targets
// (fuzz/DateFractionFuzzTargets.h) over a fixed, seeded stream of mutated
// inputs in each built-in locale, with the clock pinned, so every run
// repeats the same fuzzing under the sanitizers.
#include "fuzz/DateFractionFuzzTargets.h"
#include "fuzz/SeededMutator.h"

#include "sibling/MoxDateTime.h"
#include "sibling/MoxFraction.h"
#include "vcl/rtl/SysUtils.h"

#include <gtest/gtest.h>

using namespace moxlyr;

namespace {

constexpr int kInputsPerLocale = 20000;
const char* const kLocales[] = {"en-US", "en-GB", "de-DE", "fr-FR"};

std::vector<std::string> DateSeeds()
{
    std::vector<std::string> seeds = {"", "3/5/30", "05 Mar 2002", "2002-03-05", "20020305",
                                      "29.2.2024", "Tuesday, March 05, 2002", "12/31/9999",
                                      "1/1/1", "March 5, 2002 14:07", "day 5/3/2002",
                                      "d mmm yyyy|5 Mar 2002", "'x|x", "ddddd c t|3/5/2002",
                                      "yyyymmddhhnnsszzz|20020305140709045", "mmmm|June"};
    for (vcl::TDateTime d : {36526.0, 37320.0, -109205.0, 2958465.0})
        for (const char* format : fuzz::kDateFormats)
            seeds.push_back(Date2FormatStr(d, *format ? vcl::String(format) : vcl::ShortDateFormat));
    return seeds;
}

std::vector<std::string> FractionSeeds()
{
    return {"1 3/4", "-2/3", "5", "7/4", "1.75", "-0.5", ".25", "1,234 1/2", "0", "",
            "999999999999999999 1/999999999999999999", "0.000000000000000001", "9210000000000000000",
            "-9223372036854775807 3/4"};
}

template <class Target>
void FuzzEachLocale(uint32_t seed, const char* interesting, std::vector<std::string> (*seeds)(),
                    bool choiceByte, Target target)
{
    const vcl::FixedClock clock(46188.4375);  // 15 June 2026, 10:30
    for (const char* name : kLocales) {
        const vcl::LocaleGuard locale(name);
        fuzz::SeededMutator mutator(seed, interesting, seeds());
        for (int i = 0; i < kInputsPerLocale; ++i) {
            std::string input = choiceByte ? std::string(1, char(mutator.Byte())) : std::string();
            input += mutator.Next();
            target(reinterpret_cast<const uint8_t*>(input.data()), input.size());
        }
    }
}

}  // namespace

TEST(DateFractionFuzzTest, Str2DateKeepsItsRulesOnMutatedInput)
{
    FuzzEachLocale(21, "0123456789/.-,: 'aAmMyYdJjunFebrMaTuesday\t\xE4\xE9", DateSeeds, true,
                   fuzz::FuzzStr2Date);
}

TEST(DateFractionFuzzTest, Str2MixedFractionKeepsItsRulesOnMutatedInput)
{
    FuzzEachLocale(22, "0123456789/ .,-+\t\xA0", FractionSeeds, false, fuzz::FuzzStr2MixedFraction);
}
