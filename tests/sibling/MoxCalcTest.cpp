#include "sibling/MoxButtons.h"
#include "sibling/MoxCalc.h"
#include "vcl/rtl/Streaming.h"
#include "vcl/rtl/SysUtils.h"
#include "vcl/testing/Fixtures.h"
#include "vcl/testing/Input.h"
#include "vcl/testing/Snapshot.h"

#include <gtest/gtest.h>

#include <functional>

using namespace moxlyr;
using namespace vcl;
using namespace vcl::testing;

namespace {

class MoxCalcTest : public FormFixture {
protected:
    static TMoxCalculatorForm& Calc(TCustomForm& Form) { return dynamic_cast<TMoxCalculatorForm&>(Form); }
    static TSpeedButton& Key(TCustomForm& Form, const char* Name)
    {
        auto* key = dynamic_cast<TSpeedButton*>(Form.FindComponent(Name));
        EXPECT_TRUE(key) << Name;
        return *key;
    }
};

// A panel that counts the glyph notices a pop-up component sends it.
class TGlyphPanel : public TMoxCustomBtnPanel {
public:
    explicit TGlyphPanel(TComponent* AOwner) : TMoxCustomBtnPanel(AOwner) {}
    void RedrawGlyph() override { ++Redraws; }
    int Redraws = 0;

protected:
    ~TGlyphPanel() override = default;
};

}  // namespace

// ---------------------------------------------------------------- the user stories

TEST_F(MoxCalcTest, TypedCalculationIsAcceptedWithEqualsOrEnter)
{
    struct Case {
        const char* Name;
        std::function<void()> Finish;
    };
    const Case cases[] = {
        {"EqualsKey", [] { Type("="); }},
        {"EnterKey", [] { Press(VK_RETURN); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        String shown;
        OnNextModal([&](TCustomForm& f) {
            Type("12.5*4");
            shown = Calc(f).GetDisplayText();
            c.Finish();
        });
        Extended value = 3;
        EXPECT_TRUE(DisplayCalc("Calculator", value, 4, false));
        EXPECT_EQ(shown, "4");
        EXPECT_EQ(value, 50);
    }
}

TEST_F(MoxCalcTest, EscapeCancelsAndLeavesTheValue)
{
    OnNextModal([](TCustomForm&) {
        Type("99*2");
        Press(VK_ESCAPE);
    });
    Extended value = 3;
    EXPECT_FALSE(DisplayCalc("Calculator", value, 4, false));
    EXPECT_EQ(value, 3);
}

TEST_F(MoxCalcTest, DivisionByZeroCannotBeAccepted)
{
    OnNextModal([](TCustomForm& f) {
        Type("12/0=");
        EXPECT_EQ(Calc(f).GetDisplayText(), rsCalcDivideByZero);
        ResetBeepCount();
        Press(VK_RETURN);
        Click(Key(f, "KeyEquals"));
        EXPECT_EQ(f.GetModalResult(), mrNone);
        EXPECT_EQ(BeepCount(), 2);
        Press(VK_ESCAPE);
    });
    Extended value = 3;
    EXPECT_FALSE(DisplayCalc("Calculator", value, 4, false));
    EXPECT_EQ(value, 3);

    // Clearing the error gives a calculator that works again.
    OnNextModal([](TCustomForm&) { Type("1/0=c7="); });
    EXPECT_TRUE(DisplayCalc("Calculator", value, 4, false));
    EXPECT_EQ(value, 7);
}

TEST_F(MoxCalcTest, KeysWorkByMouse)
{
    OnNextModal([](TCustomForm& f) {
        for (const char* name : {"Key1", "Key2", "KeyAdd", "Key3", "KeySign", "KeyEquals"})
            Click(Key(f, name));
    });
    Extended value = 0;
    EXPECT_TRUE(DisplayCalc("Calculator", value, 4, false));
    EXPECT_EQ(value, 9);
}

TEST_F(MoxCalcTest, CalculationsGiveTheShownResult)
{
    struct Case {
        const char* Name;
        bool Scientific;
        const char* Typed;
        Extended Result;
    };
    const Case cases[] = {
        {"StandardWorksLeftToRight", false, "2+3*4=", 20},
        {"ScientificKnowsPrecedence", true, "2+3*4=", 14},
        {"PowersGroupFromTheRight", true, "2^3^2=", 512},
        {"PercentAfterPlusIsOfTheFirstNumber", false, "200+10%=", 220},
        {"PercentAfterTimesIsHundredths", false, "200*10%=", 20},
        {"ASecondOperatorReplacesTheFirst", false, "6*-2=", 4},
        {"RepeatedDecimalSeparatorIsRefused", false, "1.5.5=", 1.55L},
        {"ResultIsRoundedToTheDecimals", false, "1/3=", 0.3333L},
        {"SineInDegrees", true, "30s=", 0.5L},
        {"InverseSquareIsTheRoot", true, "16i@=", 4},
        {"CommonLogarithm", true, "1000l=", 3},
        {"ExponentEntry", true, "1.5x3=", 1500},
        {"Factorial", true, "5!=", 120},
        {"PiWithTheDecimals", true, "p=", 3.1416L},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        OnNextModal([&](TCustomForm&) { Type(c.Typed); });
        Extended value = 0;
        const bool accepted = c.Scientific ? DisplaySciCalc("Calculator", value, 4, false)
                                           : DisplayCalc("Calculator", value, 4, false);
        EXPECT_TRUE(accepted);
        EXPECT_EQ(value, c.Result);
    }
}

TEST_F(MoxCalcTest, KeysWithoutACharacter)
{
    struct Case {
        const char* Name;
        bool Scientific;
        std::function<void()> Keys;
        Extended Result;
    };
    const Case cases[] = {
        {"BackspaceDropsTheLastDigit", false, [] { Type("123"); Press(VK_BACK); Type("="); }, 12},
        {"DeleteClearsTheEntry", false, [] { Type("5+7"); Press(VK_DELETE); Type("2="); }, 7},
        {"F9ChangesTheSign", false, [] { Type("5"); Press(VK_F9); Type("+1="); }, -4},
        {"F9InAnExponentMakesItNegative", true, [] { Type("2x2"); Press(VK_F9); Type("="); }, 0.02L},
        {"OddRootOfANegativeNumber", true, [] { Type("8"); Press(VK_F9); Type("i^3="); }, -2},
        {"MemoryStoreAndRecall", false,
         [] {
             Type("5");
             Press('M', {ssCtrl});
             Type("c2+");
             Press('R', {ssCtrl});
             Type("=");
         },
         7},
        {"MemoryAdd", false,
         [] {
             Type("5");
             Press('M', {ssCtrl});
             Type("3");
             Press('P', {ssCtrl});
             Type("c");
             Press('R', {ssCtrl});
             Type("=");
         },
         8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        OnNextModal([&](TCustomForm&) { c.Keys(); });
        Extended value = 0;
        const bool accepted = c.Scientific ? DisplaySciCalc("Calculator", value, 4, false)
                                           : DisplayCalc("Calculator", value, 4, false);
        EXPECT_TRUE(accepted);
        EXPECT_EQ(value, c.Result);
    }
}

TEST_F(MoxCalcTest, ScientificAngleUnitAndInvalidResults)
{
    OnNextModal([](TCustomForm& f) {
        Type("90t");
        EXPECT_EQ(Calc(f).GetDisplayText(), rsCalcInvalidInput);
        Type("c");
        Click(Key(f, "KeyAngle"));
        EXPECT_EQ(Key(f, "KeyAngle").GetCaption(), "Rad");
        Click(Key(f, "KeyPi"));
        Type("s=");  // sin(pi) in radians
    });
    Extended value = 1;
    EXPECT_TRUE(DisplaySciCalc("Calculator", value, 4, false));
    EXPECT_EQ(value, 0);
}

TEST_F(MoxCalcTest, DecimalSeparatorFollowsTheLocale)
{
    LocaleGuard locale("de-DE");
    String shown;
    OnNextModal([&](TCustomForm& f) {
        Type("1,5*2");
        shown = Calc(f).GetDisplayText();
        Type("+0.5=");
    });
    Extended value = 0;
    EXPECT_TRUE(DisplayCalc("Rechner", value, 2, false));
    EXPECT_EQ(shown, "2");
    EXPECT_EQ(value, 3.5L);
}

TEST_F(MoxCalcTest, ValueInIsShownWithTheDecimalsAndComesBackUntouched)
{
    const Extended third = 1.0 / 3;
    String shown;
    OnNextModal([&](TCustomForm& f) {
        shown = Calc(f).GetDisplayText();
        EXPECT_EQ(f.GetCaption(), "Amount");
        Press(VK_RETURN);
    });
    Extended value = third;
    EXPECT_TRUE(DisplayCalc("Amount", value, 2, false));
    EXPECT_EQ(shown, "0.33");
    EXPECT_EQ(value, third);  // nothing typed: not even rounded
}

TEST_F(MoxCalcTest, PopUpIsPlacedAtThePointAndKeptOnTheScreen)
{
    struct Case {
        const char* Name;
        bool Scientific;
        bool Centred;
        Integer X, Y;
        TPoint TopLeft;
    };
    const Case cases[] = {
        {"AtThePoint", false, false, 100, 200, {100, 200}},
        {"OffTheRightAndBottom", false, false, 900, 700, {1024 - 210, 768 - 280}},
        {"ScientificIsWider", true, false, 900, 10, {1024 - 235, 10}},
        {"OffTheTopLeft", false, false, -50, -20, {0, 0}},
        {"Centred", false, true, 0, 0, {(1024 - 210) / 2, (768 - 280) / 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TPoint topLeft{-1, -1};
        OnNextModal([&](TCustomForm& f) {
            topLeft = {f.GetLeft(), f.GetTop()};
            Press(VK_ESCAPE);
        });
        Extended value = 0;
        if (c.Centred)
            DisplayCalc("Calculator", value, 4, false);
        else if (c.Scientific)
            DisplaySciCalcPos("Calculator", value, c.X, c.Y, 4, false);
        else
            DisplayCalcPos("Calculator", value, c.X, c.Y, 4, false);
        EXPECT_EQ(topLeft, c.TopLeft);
    }
}

TEST_F(MoxCalcTest, ClickOutsideCancelsAndReachesNothingElse)
{
    auto* edit = new TEdit(&GetForm());
    edit->SetParent(&GetForm());
    edit->SetBounds(10, 10, 100, 21);
    auto* other = new TEdit(&GetForm());
    other->SetParent(&GetForm());
    other->SetBounds(10, 40, 100, 21);
    Focus(*edit);
    OnNextModal([&](TCustomForm& f) {
        Type("5");
        Click(Key(f, "Key2"));  // a click inside works the calculator
        Click(*other);
    });
    Extended value = 0;
    EXPECT_FALSE(DisplayCalcPos("Calculator", value, 500, 300, 4, false));
    EXPECT_EQ(value, 0);
    EXPECT_EQ(GetForm().GetActiveControl(), edit);
}

TEST_F(MoxCalcTest, FlatSwitchGivesFlatKeys)
{
    OnNextModal([this](TCustomForm& f) {
        EXPECT_TRUE(Key(f, "Key7").GetFlat());
        EXPECT_TRUE(Key(f, "KeySin").GetFlat());
        Press(VK_ESCAPE);
    });
    Extended value = 0;
    DisplaySciCalc("Calculator", value, 4, true);
}

TEST_F(MoxCalcTest, Snapshots)
{
    struct Case {
        const char* Name;
        bool Scientific;
        const char* Typed;
    };
    for (const Case& c : {Case{"Standard", false, "1234.5+"}, Case{"Scientific", true, "2i@"}}) {
        SCOPED_TRACE(c.Name);
        OnNextModal([&](TCustomForm& f) {
            Type(c.Typed);
            Snapshot(&f, String(MOXLYR_BINARY_DIR) + "/MoxCalcTest_" + c.Name + ".png");
            Press(VK_ESCAPE);
        });
        Extended value = 0;
        if (c.Scientific)
            DisplaySciCalc("Scientific", value, 4, false);
        else
            DisplayCalc("Calculator", value, 4, false);
    }
}

// ---------------------------------------------------------------- components

TEST_F(MoxCalcTest, ComponentShowsItsValueAndTakesTheResult)
{
    Owned<TMoxCalculator> calc(new TMoxCalculator(nullptr));
    calc->SetValue(1.25);
    calc->SetDecimalPlaces(2);
    calc->SetTitle("Price");
    String shown, caption;
    OnNextModal([&](TCustomForm& f) {
        shown = Calc(f).GetDisplayText();
        caption = f.GetCaption();
        Type("*4=");
    });
    EXPECT_TRUE(calc->Execute());
    EXPECT_EQ(shown, "1.25");
    EXPECT_EQ(caption, "Price");
    EXPECT_EQ(calc->GetValue(), 5);
    OnNextModal([](TCustomForm&) {
        Type("8");
        Press(VK_ESCAPE);
    });
    EXPECT_FALSE(calc->ExecutePos(10, 10));
    EXPECT_EQ(calc->GetValue(), 5);
}

TEST_F(MoxCalcTest, ScientificComponentShowsFixedNotationInsideItsRange)
{
    Owned<TMoxSciCalculator> calc(new TMoxSciCalculator(nullptr));
    calc->SetValue(1234.5);
    calc->SetDecimalPlaces(2);
    struct Case {
        const char* Name;
        bool SciRange;
        const char* Shown;
    };
    for (const Case& c : {Case{"Scientific", false, "1.23E+03"}, Case{"InRange", true, "1234.5"}}) {
        SCOPED_TRACE(c.Name);
        calc->SetSciRange(c.SciRange);
        String shown;
        OnNextModal([&](TCustomForm& f) {
            EXPECT_TRUE(Calc(f).GetScientific());
            shown = Calc(f).GetDisplayText();
            Press(VK_ESCAPE);
        });
        calc->Execute();
        EXPECT_EQ(shown, c.Shown);
    }
}

TEST_F(MoxCalcTest, GlyphChangesReachTheRegisteredPanels)
{
    Owned<TMoxCalculator> calc(new TMoxCalculator(nullptr));
    auto* a = new TGlyphPanel(&GetForm());
    auto* b = new TGlyphPanel(&GetForm());
    EXPECT_FALSE(calc->UseGlyph());
    calc->AddToNotifyGlyphChanges(a);
    calc->AddToNotifyGlyphChanges(b);
    calc->AddToNotifyGlyphChanges(b);  // once is enough
    LoadCalc2Btn(calc->GetGlyph());
    EXPECT_TRUE(calc->UseGlyph());
    EXPECT_EQ(a->Redraws, 1);
    EXPECT_EQ(b->Redraws, 1);
    calc->RemoveFromNotifyGlyphChanges(a);
    b->Free();  // a dying panel is forgotten
    LoadCalc1Btn(calc->GetGlyph());
    EXPECT_EQ(a->Redraws, 1);
    calc->GetGlyph()->SetSize(0, 16);
    EXPECT_FALSE(calc->UseGlyph());  // no width: nothing to count images by
}

TEST(MoxCalcFormFile, ComponentsRoundTripWithNonDefaults)
{
    Owned<TForm> form(new TForm(nullptr));
    form->SetName("Form1");
    auto* calc = new TMoxCalculator(form.get());
    calc->SetName("Calc1");
    calc->SetValue(12.5);
    calc->SetDecimalPlaces(2);
    calc->SetKeepDecimalPlaces(true);
    calc->SetTitle("Price");
    calc->SetFlat(true);
    auto* sci = new TMoxSciCalculator(form.get());
    sci->SetName("Sci1");
    sci->SetSciRange(true);
    sci->SetSciMax(1e9);
    sci->SetSciMin(0.001);
    sci->SetKeepSciRange(true);
    auto* plain = new TMoxCalculator(form.get());
    plain->SetName("Plain1");

    const String text = WriteComponentText(form.get());
    for (const char* absent : {"Version", "Title = 'Calculator'", "DecimalPlaces = 4"})
        EXPECT_EQ(text.find(absent), String::npos) << absent << "\n" << text;
    Owned<TComponent> copy(ReadComponentText(text, nullptr));
    auto* calc2 = dynamic_cast<TMoxCalculator*>(copy->FindComponent("Calc1"));
    auto* sci2 = dynamic_cast<TMoxSciCalculator*>(copy->FindComponent("Sci1"));
    ASSERT_TRUE(calc2 && sci2) << text;
    EXPECT_EQ(calc2->GetValue(), 12.5);
    EXPECT_EQ(calc2->GetDecimalPlaces(), 2);
    EXPECT_TRUE(calc2->GetKeepDecimalPlaces());
    EXPECT_EQ(calc2->GetTitle(), "Price");
    EXPECT_TRUE(calc2->GetFlat());
    EXPECT_TRUE(sci2->GetSciRange());
    EXPECT_EQ(sci2->GetSciMax(), 1e9L);
    EXPECT_EQ(sci2->GetSciMin(), Extended(0.001));
    EXPECT_TRUE(sci2->GetKeepSciRange());
    EXPECT_EQ(sci2->GetTitle(), rsCalculator);
    EXPECT_EQ(WriteComponentText(copy.get()), text);
}
