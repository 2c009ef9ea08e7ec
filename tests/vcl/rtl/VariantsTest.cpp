#include "vcl/rtl/Variants.h"

#include "vcl/rtl/SysUtils.h"
#include "vcl/testing/Assertions.h"

#include <gtest/gtest.h>

using namespace vcl;
using vcl::testing::ThrowsWithMessage;

namespace {

}  // namespace

TEST(Variants, TypeCodesOfConstructedValues)
{
    struct Case { Variant Value; TVarType Type; const char* Name; };
    const Case cases[] = {
        {Variant(), varEmpty, "Empty"},
        {Variant::Null(), varNull, "Null"},
        {Variant(SmallInt(3)), varSmallint, "Smallint"},
        {Variant(3), varInteger, "Integer"},
        {Variant(Int64(3)), varInt64, "Int64"},
        {Variant(1.5), varDouble, "Double"},
        {Variant(Currency(1.5)), varCurrency, "Currency"},
        {VarFromDateTime(2.5), varDate, "Date"},
        {Variant(true), varBoolean, "Boolean"},
        {Variant("x"), varString, "String"},
        {Variant('c'), varString, "String"},
        {Variant(Word(7)), varInteger, "Integer"},
        {Variant(Cardinal(7)), varInt64, "Int64"},
        {Variant(size_t(7)), varInt64, "Int64"},
        {Variant(7LL), varInt64, "Int64"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(VarType(c.Value), c.Type);
        EXPECT_EQ(VarTypeAsText(c.Type), c.Name);
    }
    EXPECT_EQ(varString, 0x100);
    EXPECT_EQ(varInt64, 0x14);
    EXPECT_TRUE(VarIsNull(Variant::Null()));
    EXPECT_TRUE(VarIsEmpty(Variant()));
    EXPECT_FALSE(VarIsNull(Variant()));
}

TEST(Variants, ConversionsFollowTheVclRules)
{
    EXPECT_EQ(Variant("12").AsInteger(), 12);
    EXPECT_EQ(Variant(" 2.5").AsInteger(), 2);  // numeric text rounds to even
    EXPECT_EQ(Variant(3.5).AsInteger(), 4);
    EXPECT_EQ(Variant(true).AsInteger(), -1);
    EXPECT_EQ(Variant("true").AsInteger(), -1);
    EXPECT_EQ(Variant().AsInteger(), 0);
    EXPECT_EQ(Variant().AsString(), "");
    EXPECT_FALSE(Variant().AsBoolean());
    EXPECT_EQ(Variant(1.5).AsString(), "1.5");
    EXPECT_EQ(Variant(Currency(2.25)).AsString(), "2.25");
    EXPECT_EQ(Variant(false).AsString(), "False");
    EXPECT_EQ(VarFromDateTime(EncodeDate(2002, 3, 5)).AsString(), "3/5/2002");
    EXPECT_EQ(Variant("3/5/2002").AsDateTime(), EncodeDate(2002, 3, 5));
    EXPECT_EQ(Variant("1.23456").AsCurrency().Scaled(), 12346);
    EXPECT_EQ(Variant(7).AsCurrency().Scaled(), 70000);
    EXPECT_DOUBLE_EQ(Variant("1e3").AsDouble(), 1000);
    EXPECT_TRUE(Variant("-1").AsBoolean());
    EXPECT_TRUE(Variant(0.5).AsBoolean());
    EXPECT_EQ(Variant(Int64(1) << 40).AsInt64(), Int64(1) << 40);
    EXPECT_EQ(VarToStr(Variant::Null()), "");
    EXPECT_EQ(VarToStrDef(Variant::Null(), "n/a"), "n/a");
    {
        LocaleGuard guard("de-DE");
        EXPECT_DOUBLE_EQ(Variant("2,5").AsDouble(), 2.5);
        EXPECT_EQ(Variant(2.5).AsString(), "2,5");
    }
}

TEST(Variants, ImpossibleConversionsRaise)
{
    EXPECT_TRUE(ThrowsWithMessage<EVariantError>([] { Variant("abc").AsInteger(); },
                                                 "Could not convert variant of type (String) into type (Integer)"));
    EXPECT_TRUE(ThrowsWithMessage<EVariantError>([] { Variant("abc").AsDouble(); },
                                                 "Could not convert variant of type (String) into type (Double)"));
    EXPECT_TRUE(ThrowsWithMessage<EVariantError>([] { Variant("abc").AsBoolean(); },
                                                 "Could not convert variant of type (String) into type (Boolean)"));
    EXPECT_TRUE(ThrowsWithMessage<EVariantError>([] { Variant("abc").AsDateTime(); },
                                                 "Could not convert variant of type (String) into type (Date)"));
    EXPECT_TRUE(ThrowsWithMessage<EVariantError>([] { Variant::Null().AsInteger(); },
                                                 "Could not convert variant of type (Null) into type (Integer)"));
    EXPECT_TRUE(ThrowsWithMessage<EVariantError>([] { Variant("x").AsInt64(); },
                                                 "Could not convert variant of type (String) into type (Int64)"));
    EXPECT_TRUE(ThrowsWithMessage<EVariantError>([] { Variant("1e30").AsInteger(); }, "Variant overflow"));
    EXPECT_TRUE(ThrowsWithMessage<EVariantError>([] { Variant::Null().AsDouble(); },
                                                 "Could not convert variant of type (Null) into type (Double)"));
    EXPECT_TRUE(ThrowsWithMessage<EVariantError>([] { Variant::Null().AsCurrency(); },
                                                 "Could not convert variant of type (Null) into type (Currency)"));
    EXPECT_TRUE(ThrowsWithMessage<EVariantError>([] { Variant::Null().AsBoolean(); },
                                                 "Could not convert variant of type (Null) into type (Boolean)"));
    EXPECT_TRUE(ThrowsWithMessage<EVariantError>([] { Variant(Int64(1) << 40).AsInteger(); }, "Variant overflow"));
    EXPECT_TRUE(ThrowsWithMessage<EVariantError>([] { Variant(1e300).AsCurrency(); }, "Variant overflow"));
    EXPECT_TRUE(ThrowsWithMessage<EVariantError>([] { VarAsType(Variant(100000), varSmallint); }, "Variant overflow"));
}

TEST(Variants, Equality)
{
    EXPECT_TRUE(Variant::Null() == Variant::Null());
    EXPECT_FALSE(Variant::Null() == Variant());
    EXPECT_FALSE(Variant::Null() == Variant(0));
    EXPECT_TRUE(Variant() == Variant(0));
    EXPECT_TRUE(Variant() == Variant(""));
    EXPECT_TRUE(Variant(2) == Variant(2.0));
    EXPECT_TRUE(Variant(SmallInt(2)) == Variant(Int64(2)));
    EXPECT_TRUE(Variant("2.5") == Variant(2.5));
    EXPECT_FALSE(Variant("abc") == Variant(0));
    EXPECT_FALSE(Variant("abc") == Variant("ABC"));
    EXPECT_TRUE(Variant(Currency(1.5)) == Variant(1.5));
    EXPECT_TRUE(Variant(true) == Variant(-1));
}

TEST(Variants, VarAsTypeConverts)
{
    EXPECT_EQ(VarType(VarAsType(Variant("12"), varInteger)), varInteger);
    EXPECT_EQ(VarAsType(Variant("12"), varInteger).AsInteger(), 12);
    EXPECT_EQ(VarAsType(Variant(12), varString).AsString(), "12");
    EXPECT_EQ(VarType(VarAsType(Variant(1.0), varDate)), varDate);
    EXPECT_TRUE(ThrowsWithMessage<EVariantError>([] { VarAsType(Variant::Null(), varString); },
                                                 "Could not convert variant of type (Null) into type (String)"));
}
