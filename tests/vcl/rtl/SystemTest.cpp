#include "vcl/rtl/System.h"
#include "vcl/rtl/SysUtils.h"

#include <gtest/gtest.h>

using namespace vcl;

namespace {

struct Probe : TObject {
    int Calls = 0;
    void Handle(TObject*) { ++Calls; }
    void Other(TObject*) {}
};

}  // namespace

TEST(Currency, FloatConversionRoundsHalfToEven)
{
    struct Case { const char* Name; double Value; int64_t Scaled; };
    const Case cases[] = {
        {"HalfDownToEven", 0.00005, 0},
        {"HalfUpToEven", 0.00015, 2},
        {"NegativeHalf", -0.00025, -2},
        {"Plain", 12.3456, 123456},
        {"BelowHalf", 0.000049, 0},
        {"Large", 922337203685477.0, 9223372036854770000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Currency(c.Value).Scaled(), c.Scaled);
    }
}

TEST(Currency, OutOfRangeAndOverflowRaise)
{
    EXPECT_THROW(Currency(1e19), EInvalidOp);
    EXPECT_EQ(Currency(Int64(922337203685477)).Scaled(), 9223372036854770000);
    EXPECT_EQ(Currency(Word(7)).Scaled(), 70000);
    EXPECT_THROW(Currency(Int64(922337203685478)), EInvalidOp);
    EXPECT_THROW(Currency(uint64_t(1) << 63), EInvalidOp);
    const Currency max = Currency::FromScaled(INT64_MAX);
    EXPECT_THROW(max + Currency(1), EOverflow);
    EXPECT_THROW(max * Currency(2), EOverflow);
    EXPECT_THROW(Currency(1) / Currency(0), EZeroDivide);
    EXPECT_EQ((Currency(1.5) * Currency(2.25)).Scaled(), 33750);
    EXPECT_EQ((Currency(1) / Currency(3)).Scaled(), 3333);
}

TEST(Event, ComparesByBoundMethodIdentity)
{
    Probe a, b;
    TNotifyEvent e1(&a, &Probe::Handle), e2(&a, &Probe::Handle);
    EXPECT_TRUE(e1 == e2);
    EXPECT_FALSE(e1 == TNotifyEvent(&b, &Probe::Handle));
    EXPECT_FALSE(e1 == TNotifyEvent(&a, &Probe::Other));
    e1(nullptr);
    EXPECT_EQ(a.Calls, 1);

    TNotifyEvent lambda([](TObject*) {});
    TNotifyEvent copy = lambda;
    EXPECT_TRUE(copy == lambda);
    EXPECT_FALSE(lambda == TNotifyEvent([](TObject*) {}));
    EXPECT_FALSE(Assigned(TNotifyEvent()));
    EXPECT_TRUE(Assigned(lambda));
}

TEST(CharSet, RangesAndMembers)
{
    const TSysCharSet digits{{'0', '9'}, '-'};
    EXPECT_TRUE(digits.Contains('5'));
    EXPECT_TRUE(digits.Contains('-'));
    EXPECT_FALSE(digits.Contains('a'));
    EXPECT_TRUE(TSysCharSet{'\xE9'}.Contains('\xE9'));
    EXPECT_EQ(digits.Count(), 11u);
}

TEST(CodePage, Windows1252RoundTripsThroughUtf8)
{
    const String ansi = "caf\xE9 \x80 \x93";
    EXPECT_EQ(AnsiToUtf8(ansi), "caf\xC3\xA9 \xE2\x82\xAC \xE2\x80\x9C");
    EXPECT_EQ(Utf8ToAnsi(AnsiToUtf8(ansi)), ansi);
    EXPECT_EQ(Utf8ToAnsi("\xE4\xB8\xAD"), "?");  // CJK has no 1252 form
    EXPECT_EQ(Utf8ToAnsi("\xC3"), "?");         // truncated sequence
}

TEST(TObjectNames, ClassNameDropsNamespace)
{
    Owned<TObject> probe(new Probe);
    EXPECT_EQ(probe->ClassName(), "Probe");
}
