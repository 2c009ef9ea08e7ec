// The plain complex edit where it has no data-aware twin to follow: the
// value it holds itself in polar display, its arithmetic and text forms,
// and its form file. What it shares with TMoxDbComplexEdit is proved in
// tests/db/EditTwinsTest.cpp and tests/db/MoxLyrDbComplexEditTest.cpp.
#include "sibling/MoxComplexEdit.h"
#include "vcl/rtl/Streaming.h"
#include "vcl/testing/Fixtures.h"

#include <gtest/gtest.h>

using namespace vcl;
using namespace vcl::testing;

namespace moxlyr {
namespace {

class MoxComplexEditTest : public FormFixture {
protected:
    TMoxComplexEdit& MakePanel()
    {
        auto* panel = new TMoxComplexEdit(&GetForm());
        panel->SetName("Complex1");
        panel->SetParent(&GetForm());
        auto* other = new TEdit(&GetForm());
        other->SetParent(&GetForm());
        other->SetTop(40);
        return *panel;
    }
};

TEST_F(MoxComplexEditTest, PolarDisplayKeepsTheComponentTheUserLeftAlone)
{
    auto& panel = MakePanel();
    panel.SetComplexDisplay(cxPolar);
    panel.SetComplex({1, 1});  // shown as 1.4142 and 0.7854
    EXPECT_EQ(panel.GetFirstEdit()->GetText(), "1.4142");
    Focus(*panel.GetSecondEdit());
    Press(VK_HOME);
    Press(VK_END, {ssShift});
    Type("0");
    Tab();
    // The modulus is still the full square root of two, not 1.4142.
    EXPECT_NEAR(static_cast<double>(panel.GetRealPortion()), 1.4142135623730951, 1e-15);
    EXPECT_EQ(panel.GetImaginaryPortion(), 0);
    EXPECT_EQ(panel.PairStr(), "(1.4142, 0.0000)");
    panel.Multiply({0, 1});
    EXPECT_EQ(panel.GetFirstEdit()->GetText(), "1.4142");
    EXPECT_EQ(panel.GetSecondEdit()->GetText(), "1.5708");
    panel.Conjugate();
    EXPECT_EQ(panel.PolarPairStr(), "(1.4142, -1.5708)");
}

TEST_F(MoxComplexEditTest, FormFileRoundTripsTheChangedProperties)
{
    Owned<TMoxComplexEdit> panel(new TMoxComplexEdit(nullptr));
    panel->SetName("Complex1");
    panel->SetComplexDisplay(cxPolar);
    panel->SetShowBrackets(false);
    panel->SetDecimalPlaces(3);
    panel->SetFlat(true);
    panel->SetBlankWhenNull(true);
    panel->SetColorRW(clAqua);
    panel->SetWidth(200);
    panel->SetComplex({-2.5, 0.125});
    const String text = WriteComponentText(panel.get());
    EXPECT_EQ(text.find("TMoxFloatEdit"), String::npos) << text;
    auto* read = dynamic_cast<TMoxComplexEdit*>(ReadComponentText(text, &GetForm()));
    ASSERT_NE(read, nullptr) << text;
    EXPECT_EQ(read->GetComplexDisplay(), cxPolar);
    EXPECT_FALSE(read->GetShowBrackets());
    EXPECT_EQ(read->GetDecimalPlaces(), 3);
    EXPECT_TRUE(read->GetFlat());
    EXPECT_TRUE(read->GetFirstEdit()->GetFlat());
    EXPECT_TRUE(read->GetBlankWhenNull());
    EXPECT_EQ(read->GetColorRW(), clAqua);
    EXPECT_EQ(read->GetSecondEdit()->GetColorRW(), clAqua);
    EXPECT_EQ(read->GetWidth(), 200);
    EXPECT_EQ(read->GetRealPortion(), -2.5L);
    EXPECT_EQ(read->GetImaginaryPortion(), 0.125L);
    EXPECT_EQ(read->GetFirstEdit()->GetText(), "2.503");  // the modulus, |-2.5 + 0.125i|
    // Laid out for the width read: no brackets, two halves of 195.
    EXPECT_EQ(read->GetSecondEdit()->GetLeft(), 97 + 5);
    EXPECT_EQ(WriteComponentText(read), text);
}

}  // namespace
}  // namespace moxlyr
