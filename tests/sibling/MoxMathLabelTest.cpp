// The number label: every format switch on the caption, the suite's
// switches left as they were, and the label in a form file.
#include "sibling/MoxMathLabel.h"

#include "sibling/MoxSettings.h"
#include "vcl/rtl/Streaming.h"
#include "vcl/testing/Fixtures.h"

#include <gtest/gtest.h>

#include <functional>

using namespace moxlyr;
using namespace vcl;

namespace {

class MoxMathLabelTest : public vcl::testing::FormFixture {
protected:
    TMoxMathLabel* MakeLabel()
    {
        auto* label = new TMoxMathLabel(&GetForm());
        label->SetParent(&GetForm());
        return label;
    }
};

TEST_F(MoxMathLabelTest, CaptionShowsTheValueInTheChosenFormat)
{
    struct Case {
        const char* Name;
        Extended Value;
        std::function<void(TMoxMathLabel&)> Set;
        const char* Caption;
    };
    const Case cases[] = {
        {"Default", 1234.5L, [](TMoxMathLabel&) {}, "1234.50"},
        {"Grouped", 1234567.5L, [](TMoxMathLabel& l) { l.SetShowThousandSeparators(true); }, "1,234,567.50"},
        {"Decimals", 2.675L, [](TMoxMathLabel& l) { l.SetDecimalPlaces(1); }, "2.7"},
        {"Trimmed", 1234.5L, [](TMoxMathLabel& l) { l.SetDecimalPlaces(4); l.SetTrimTrailingZeroes(true); },
         "1234.5"},
        {"GroupedTrimmed", 1234000, [](TMoxMathLabel& l) { l.SetShowThousandSeparators(true);
                                                           l.SetTrimTrailingZeroes(true); }, "1,234,000"},
        {"Scientific", 1234.5L, [](TMoxMathLabel& l) { l.SetScientific(true); }, "1.23E+03"},
        {"ScientificTrimmed", 1000, [](TMoxMathLabel& l) { l.SetScientific(true); l.SetTrimTrailingZeroes(true); },
         "1E+03"},
        {"ScientificIgnoresGrouping", 1234.5L, [](TMoxMathLabel& l) { l.SetScientific(true);
                                                                    l.SetShowThousandSeparators(true); },
         "1.23E+03"},
        {"PlusSign", 5, [](TMoxMathLabel& l) { l.SetShowPosSign(true); }, "+5.00"},
        {"NegativeThatShowsAsZero", -0.001L, [](TMoxMathLabel&) {}, "0.00"},
        {"BlankZero", 0.004L, [](TMoxMathLabel& l) { l.SetBlankWhenZero(true); }, ""},
        {"BlankZeroDropsTheAffixes", 0, [](TMoxMathLabel& l) { l.SetBlankWhenZero(true); l.SetPrefix("Total: "); },
         ""},
        {"Affixes", 5, [](TMoxMathLabel& l) { l.SetPrefix("Total: "); l.SetSuffix(" kg"); }, "Total: 5.00 kg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TMoxMathLabel* label = MakeLabel();
        c.Set(*label);
        label->SetValue(c.Value);
        EXPECT_EQ(label->GetCaption(), c.Caption);
        EXPECT_FALSE(MoxBlankWhenZero);  // the suite's switches are the label's only for the call
        EXPECT_FALSE(MoxNumPosSign);
    }
}

TEST_F(MoxMathLabelTest, EveryChangeRedrawsTheCaptionWhichIsNeverStored)
{
    TMoxMathLabel* label = MakeLabel();
    label->SetName("Total");
    EXPECT_EQ(label->GetCaption(), "0.00");
    label->SetDecimalPlaces(3);
    EXPECT_EQ(label->GetCaption(), "0.000");

    GetForm().SetName("Form1");
    label->SetValue(-1234.5L);
    label->SetShowThousandSeparators(true);
    label->SetSuffix(" EUR");
    const String text = WriteComponentText(&GetForm());
    EXPECT_NE(text.find("    Value = -1234.5\r\n    DecimalPlaces = 3\r\n    ShowThousandSeparators = True\r\n"
                        "    Suffix = ' EUR'\r\n"),
              String::npos)
        << text;
    EXPECT_EQ(text.find("Caption", text.find("object Total")), String::npos) << text;
    Owned<TForm> copy(new TForm(nullptr));
    ReadComponentTextInto(copy.get(), text);
    auto* read = dynamic_cast<TMoxMathLabel*>(copy->FindComponent("Total"));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetCaption(), "-1,234.500 EUR");
    EXPECT_EQ(WriteComponentText(copy.get()), text);
}

}  // namespace
