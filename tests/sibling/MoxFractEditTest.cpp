// The plain fraction edits where they have no data-aware twin to follow: the
// exact fraction edit's own value (its terms kept, decimals taken exactly),
// the change event, and the form files of both. What TMoxFractEdit shares
// with TMoxDbFractEdit is proved in tests/db/EditTwinsTest.cpp.
#include "sibling/MoxFractEdit.h"
#include "vcl/rtl/Streaming.h"
#include "vcl/testing/Fixtures.h"

#include <gtest/gtest.h>

using namespace vcl;
using namespace vcl::testing;

namespace moxlyr {
namespace {

class MoxFractEditTest : public FormFixture {
protected:
    template <class T>
    T& Add(const String& Name)
    {
        auto* control = new T(&GetForm());
        control->SetName(Name);
        control->SetParent(&GetForm());
        control->SetBounds(8, FTop, 121, 21);
        FTop += 28;
        return *control;
    }

    static void Retype(TWinControl& Edit, const String& Keys)
    {
        Focus(Edit);
        Press(VK_HOME);
        Press(VK_END, {ssShift});
        Type(Keys);
        Tab();
    }

private:
    int32_t FTop = 8;
};

TEST_F(MoxFractEditTest, FractionEditKeepsTheFractionAsTypedOrSet)
{
    auto& edit = Add<TMoxFractionEdit>("Fraction1");
    Add<TEdit>("Other");
    int changes = 0;
    edit.SetOnValueChange([&](TObject*) { ++changes; });
    struct Case {
        const char* Name;
        const char* Typed;
        const char* Shown;
        Int64 Whole, Numerator, Denominator;
    };
    const Case cases[] = {
        {"TermsAsTyped", "2/4", "2/4", 0, 2, 4},
        {"ImproperAsTyped", "9/4", "9/4", 2, 1, 4},
        {"DecimalTakenExactly", "0.3333", "3333/10000", 0, 3333, 10000},
        {"DecimalAsItsFraction", "1.75", "1 3/4", 1, 3, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        changes = 0;
        Retype(edit, c.Typed);
        EXPECT_EQ(edit.GetText(), c.Shown);
        const TMoxMixedFraction f = edit.GetValue();
        EXPECT_EQ(f.WholePart, c.Whole);
        EXPECT_EQ(f.Numerator, c.Numerator);
        EXPECT_EQ(f.Denominator, c.Denominator);
        EXPECT_GT(changes, 0);
    }
    edit.SetExpression("6/8");
    changes = 0;
    edit.Reduce();
    EXPECT_EQ(edit.GetText(), "3/4");
    EXPECT_EQ(changes, 1);
    edit.SetValue(MakeMixedFraction(-7, 2));
    EXPECT_EQ(edit.GetText(), "-3 1/2");
    EXPECT_EQ(edit.GetFloatValue(), -3.5L);
}

TEST_F(MoxFractEditTest, FormFilesKeepTheValueAndTheChangedProperties)
{
    Owned<TMoxFractionEdit> fraction(new TMoxFractionEdit(nullptr));
    fraction->SetName("Fraction1");
    fraction->SetExpression("2 2/6");
    fraction->SetBlankWhenZero(true);
    fraction->SetBoundLower(-1);
    fraction->SetBoundUpper(12.5);
    fraction->SetColorFontNeg(clRed);
    const String fractionText = WriteComponentText(fraction.get());
    auto* readFraction = dynamic_cast<TMoxFractionEdit*>(ReadComponentText(fractionText, &GetForm()));
    ASSERT_NE(readFraction, nullptr) << fractionText;
    EXPECT_EQ(readFraction->GetExpression(), "2 2/6");
    EXPECT_EQ(readFraction->GetValue().Denominator, 6);
    EXPECT_TRUE(readFraction->GetBlankWhenZero());
    EXPECT_EQ(readFraction->GetBoundLower(), -1.0L);
    EXPECT_EQ(readFraction->GetBoundUpper(), 12.5L);
    EXPECT_EQ(readFraction->GetColorFontNeg(), clRed);
    EXPECT_EQ(WriteComponentText(readFraction), fractionText);

    Owned<TMoxFractEdit> fract(new TMoxFractEdit(nullptr));
    fract->SetName("Fract1");
    fract->SetFractionDisplay(fdDecimal);
    fract->SetDecimals(2);
    fract->SetDecimalsFract(3);
    fract->SetFullAccuracy(false);
    fract->SetValue(2.25);
    const String fractText = WriteComponentText(fract.get());
    auto* readFract = dynamic_cast<TMoxFractEdit*>(ReadComponentText(fractText, &GetForm()));
    ASSERT_NE(readFract, nullptr) << fractText;
    EXPECT_EQ(readFract->GetValue(), 2.25L);
    EXPECT_EQ(readFract->GetFractionDisplay(), fdDecimal);
    EXPECT_EQ(readFract->GetDecimalsFract(), 3);
    EXPECT_FALSE(readFract->GetFullAccuracy());
    EXPECT_EQ(readFract->GetText(), "2.25");
    EXPECT_EQ(readFract->GetExpression(), "2 1/4");
    EXPECT_EQ(WriteComponentText(readFract), fractText);
}

}  // namespace
}  // namespace moxlyr
