// The calculator edits driven as a user drives them: the calculator opened
// from the button or with Alt+Down, a sum typed and accepted or cancelled,
// and what the field holds once the record is posted; where the calculator
// drops down; a linked calculator's glyph and lifetime; the plain twins
// through the same keys.
#include "db/MoxLyrDbCalcEdit.h"
#include "db/MoxLyrDbCurrCalcEdit.h"
#include "db/MoxLyrDbSciCalcEdit.h"

#include "sibling/MoxButtons.h"
#include "vcl/rtl/Streaming.h"
#include "vcl/testing/DbFixtures.h"
#include "vcl/testing/Snapshot.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace vcl;
using namespace vcl::testing;

namespace moxlyr {
namespace {

class CalcEditTest : public DbFormFixture {
protected:
    // The table "Money", one record: Price ftFloat 2.5, Cents ftInteger
    // 15000 (1.5 as TMoxCurrency), Amount ftCurrency 1.5, Big ftFloat 2.5.
    void SetUp() override
    {
        DbFormFixture::SetUp();
        FMoney = &AddTable("Money", {{"Price", ftFloat}, {"Cents", ftInteger}, {"Amount", ftCurrency}, {"Big", ftFloat}});
        TDataSet& t = Money();
        t.Append();
        t.FieldByName("Price")->SetAsFloat(2.5);
        t.FieldByName("Cents")->SetAsInteger(15000);
        t.FieldByName("Amount")->SetAsCurrency(Currency(1.5));
        t.FieldByName("Big")->SetAsFloat(2.5);
        t.Post();
    }
    TDataSet& Money() { return *FMoney->GetDataSet(); }
    TField& MoneyField(const String& Name) { return *Money().FieldByName(Name); }

    template <class T>
    T& Make(const String& Field)
    {
        return AddControl<T>("Calc1", *FMoney, Field);
    }

    // One calculator edit class and the field it edits, with what the field
    // holds as the exact amount of 59.97.
    struct Kind {
        const char* Name;
        const char* Field;
        std::function<TMoxCalcEditBase&(CalcEditTest&)> Make;
        std::function<bool(TField&)> Holds5997;
    };
    static std::vector<Kind> Kinds()
    {
        const auto asFloat = [](TField& f) { return f.GetAsFloat() == 59.97; };
        return {
            {"Float", "Price", [](CalcEditTest& t) -> TMoxCalcEditBase& { return t.Make<TMoxDBCalcEdit>("Price"); }, asFloat},
            {"Curr32", "Cents", [](CalcEditTest& t) -> TMoxCalcEditBase& { return t.Make<TMoxDbCurrCalcEdit>("Cents"); },
             [](TField& f) { return f.GetAsInteger() == 599700; }},
            {"Currency", "Amount", [](CalcEditTest& t) -> TMoxCalcEditBase& { return t.Make<TMoxDbCurrencyCalcEdit>("Amount"); },
             [](TField& f) { return f.GetAsCurrency() == Currency::FromScaled(599700); }},
            {"Scientific", "Big", [](CalcEditTest& t) -> TMoxCalcEditBase& { return t.Make<TMoxDBSciCalcEdit>("Big"); }, asFloat},
        };
    }

    // The user lets go of Alt+Down before typing into the calculator.
    static void ReleaseAltDown()
    {
        KeyUp(VK_DOWN, {ssAlt});
        KeyUp(VK_MENU);
    }
    static TSpeedButton& Button(TMoxCustomBtnPanel& Edit) { return dynamic_cast<TSpeedButton&>(*Edit.GetButtons(0)); }
    static TWinControl& Inner(TMoxCustomBtnPanel& Edit) { return *Edit.GetInnerEdit(); }

private:
    TDataSource* FMoney = nullptr;
};

// ---------------------------------------------------------------- the user stories

TEST_F(CalcEditTest, SumTypedIntoTheCalculatorReachesTheFieldWhenPosted)
{
    struct Opener {
        const char* Name;
        std::function<void(TMoxCalcEditBase&)> Open;
        bool HoldsAlt;  // the calculator opens while Alt+Down is held
    };
    const Opener openers[] = {
        {"Button", [](TMoxCalcEditBase& e) { Click(Button(e)); }, false},
        {"AltDown",
         [](TMoxCalcEditBase& e) {
             Click(Inner(e));
             Press(VK_DOWN, {ssAlt});
         },
         true},
    };
    for (const Kind& k : Kinds())
        for (const Opener& o : openers) {
            SCOPED_TRACE(String(k.Name) + " " + o.Name);
            TMoxCalcEditBase& edit = k.Make(*this);
            bool partsDisabled = false;
            OnNextModal([&](TCustomForm&) {
                partsDisabled = !Button(edit).GetEnabled() && !Inner(edit).GetEnabled();
                if (o.HoldsAlt)
                    ReleaseAltDown();
                Type("19.99*3=");
            });
            o.Open(edit);
            EXPECT_TRUE(partsDisabled);
            EXPECT_TRUE(Button(edit).GetEnabled());
            EXPECT_TRUE(Inner(edit).GetEnabled());
            EXPECT_EQ(Money().GetState(), dsEdit);
            Money().Post();
            EXPECT_TRUE(k.Holds5997(MoneyField(k.Field)));
            EXPECT_DOUBLE_EQ(double(edit.GetValue()), 59.97);
            Money().Edit();
            MoneyField(k.Field).SetAsString(k.Field == String("Cents") ? "15000" : "2.5");
            Money().Post();
            edit.Free();
        }
}

TEST_F(CalcEditTest, CancelledCalculatorLeavesValueFieldAndRecordAlone)
{
    for (const Kind& k : Kinds()) {
        SCOPED_TRACE(k.Name);
        TMoxCalcEditBase& edit = k.Make(*this);
        const String shown = Inner(edit).GetText();
        const String stored = MoneyField(k.Field).GetAsString();
        OnNextModal([](TCustomForm&) {
            Type("5*5");
            Press(VK_ESCAPE);
        });
        Click(Button(edit));
        EXPECT_EQ(Money().GetState(), dsBrowse);
        EXPECT_EQ(Inner(edit).GetText(), shown);
        EXPECT_EQ(MoneyField(k.Field).GetAsString(), stored);
        edit.Free();
    }
}

TEST_F(CalcEditTest, ResultTheFieldCannotHoldIsRefusedAndLosesNothing)
{
    // 9999999 is beyond the 32-bit currency's 214748.3647.
    auto& edit = Make<TMoxDbCurrCalcEdit>("Cents");
    const String shown = Inner(edit).GetText();
    OnNextModal([](TCustomForm&) { Type("9999*1000="); });
    Click(Button(edit));
    EXPECT_EQ(LastHandledMessage(), "'9999000' is outside the range of the currency type");
    EXPECT_EQ(Inner(edit).GetText(), shown);
    EXPECT_EQ(MoneyField("Cents").GetAsInteger(), 15000);
    EXPECT_TRUE(Button(edit).GetEnabled());
    EXPECT_TRUE(Inner(edit).GetEnabled());
}

TEST_F(CalcEditTest, CalculatorOpensOnTheValueAndWithTheEditsDecimals)
{
    auto& edit = Make<TMoxDbCurrencyCalcEdit>("Amount");
    edit.SetDecimalPlaces(3);
    String shown;
    OnNextModal([&](TCustomForm& f) {
        shown = dynamic_cast<TMoxCalculatorForm&>(f).GetDisplayText();
        Type("/7=");
    });
    Click(Button(edit));
    EXPECT_EQ(shown, "1.5");
    EXPECT_EQ(edit.GetCurrency(), Currency::FromScaled(2140));
}

TEST_F(CalcEditTest, CalculatorDropsBelowOrAboveAndEndsAtTheRightEdge)
{
    struct Case {
        const char* Name;
        bool Scientific;
        int ScreenWidth, ScreenHeight, Left, Bottom;  // the edit, in screen pixels
        int PopupX, PopupY;
    };
    const Case cases[] = {
        {"Below", false, 1024, 768, 100, 200, 100, 200},
        {"NearTheBottom", false, 1280, 1024, 100, 900, 100, 599},
        {"NearTheRightEdge", false, 1024, 768, 900, 200, 1024 - 210, 200},
        {"ScientificNearTheRightEdge", true, 1024, 768, 900, 200, 1024 - 235, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Screen->SetWidth(c.ScreenWidth);
        Screen->SetHeight(c.ScreenHeight);
        GetForm().SetBounds(0, 0, c.ScreenWidth, c.ScreenHeight);
        TMoxCalcEditBase& edit = c.Scientific ? static_cast<TMoxCalcEditBase&>(Make<TMoxDBSciCalcEdit>("Big"))
                                              : Make<TMoxDBCalcEdit>("Price");
        const TPoint origin = GetForm().ClientToScreen(TPoint{0, 0});
        edit.SetBounds(c.Left - origin.X, c.Bottom - 21 - origin.Y, 92, 21);
        TPoint at;
        OnNextModal([&](TCustomForm& f) {
            at = TPoint{f.GetLeft(), f.GetTop()};
            Press(VK_ESCAPE);
        });
        Click(Button(edit));
        EXPECT_EQ(at, (TPoint{c.PopupX, c.PopupY}));
        edit.Free();
    }
}

TEST_F(CalcEditTest, CentredCalculatorIsCentredOnTheScreen)
{
    auto& edit = Make<TMoxDBCalcEdit>("Price");
    edit.SetCalcCenter(true);
    TPoint at;
    OnNextModal([&](TCustomForm& f) {
        at = TPoint{f.GetLeft(), f.GetTop()};
        Press(VK_ESCAPE);
    });
    Click(Button(edit));
    EXPECT_EQ(at, (TPoint{(1024 - 210) / 2, (768 - 280) / 2}));
}

// ---------------------------------------------------------------- events and read-only

TEST_F(CalcEditTest, PopupEventReplacesTheCalculatorAndItsValueIsAlwaysWrittenBack)
{
    auto& edit = Make<TMoxDBCalcEdit>("Price");
    EventLog log;
    TObject* sender = nullptr;
    edit.SetOnCalcClick(log.Notify("OnCalcClick"));
    edit.SetOnPopupCalc(TMoxCalcEvent([&](TObject* Sender, Extended& Value) {
        log.Add("OnPopupCalc");
        sender = Sender;
        Value *= 4;
    }));
    Click(Button(edit));
    EXPECT_EQ(log, (std::vector<String>{"OnCalcClick", "OnPopupCalc"}));
    EXPECT_EQ(sender, &Button(edit));
    EXPECT_EQ(edit.GetValue(), 10);

    Click(Inner(edit));
    Press(VK_DOWN, {ssAlt});
    EXPECT_EQ(sender, &Inner(edit));
    EXPECT_EQ(edit.GetValue(), 40);
    Tab();
    Money().Post();
    EXPECT_EQ(MoneyField("Price").GetAsFloat(), 40);
}

TEST_F(CalcEditTest, ReadOnlyEditNeitherOpensNorFires)
{
    auto& edit = Make<TMoxDBCalcEdit>("Price");
    EventLog log;
    edit.SetOnCalcClick(log.Notify("OnCalcClick"));
    edit.SetReadOnly(true);
    EXPECT_FALSE(Button(edit).GetEnabled());
    edit.SetEnabled(false);
    edit.SetEnabled(true);
    EXPECT_FALSE(Button(edit).GetEnabled());
    edit.CalcClick(&Button(edit));
    Click(Inner(edit));
    Press(VK_DOWN, {ssAlt});
    EXPECT_TRUE(log.Empty());
    edit.SetReadOnly(false);
    EXPECT_TRUE(Button(edit).GetEnabled());
}

// ---------------------------------------------------------------- a linked calculator

TEST_F(CalcEditTest, LinkedCalculatorIsLoadedWithTheValueAndDecimals)
{
    auto& edit = Make<TMoxDBCalcEdit>("Price");
    auto* calc = new TMoxCalculator(&GetForm());
    edit.SetCalculatorControl(calc);
    edit.SetDecimalPlaces(2);
    String shown;
    OnNextModal([&](TCustomForm& f) {
        shown = dynamic_cast<TMoxCalculatorForm&>(f).GetDisplayText();
        Type("/3=");
    });
    Click(Button(edit));
    EXPECT_EQ(shown, "2.5");
    EXPECT_EQ(calc->GetDecimalPlaces(), 2);
    EXPECT_DOUBLE_EQ(double(edit.GetValue()), 0.83);

    // A calculator that keeps its decimals keeps them.
    calc->SetKeepDecimalPlaces(true);
    calc->SetDecimalPlaces(1);
    OnNextModal([](TCustomForm&) { Press(VK_ESCAPE); });
    Click(Button(edit));
    EXPECT_EQ(calc->GetDecimalPlaces(), 1);
    EXPECT_DOUBLE_EQ(double(edit.GetValue()), 0.83);
}

TEST_F(CalcEditTest, CancelledLinkedCalculatorLeavesANullFieldNull)
{
    Money().Edit();
    MoneyField("Price").Clear();
    Money().Post();
    auto& edit = Make<TMoxDBCalcEdit>("Price");
    edit.SetCalculatorControl(new TMoxCalculator(&GetForm()));
    OnNextModal([](TCustomForm&) {
        Type("7");
        Press(VK_ESCAPE);
    });
    Click(Button(edit));
    EXPECT_EQ(Money().GetState(), dsBrowse);
    EXPECT_TRUE(MoneyField("Price").GetIsNull());
    EXPECT_TRUE(Inner(edit).GetText().empty() || Inner(edit).GetText() == MoxNullStr);
}

TEST_F(CalcEditTest, LinkedScientificCalculatorGetsTheRangeUnlessItKeepsItsOwn)
{
    auto& edit = Make<TMoxDBSciCalcEdit>("Big");
    edit.SetSciRange(true);
    edit.SetSciMax(500);
    edit.SetSciMin(0.5);
    auto* calc = new TMoxSciCalculator(&GetForm());
    edit.SetCalculatorControl(calc);
    OnNextModal([](TCustomForm&) { Press(VK_ESCAPE); });
    Click(Button(edit));
    EXPECT_TRUE(calc->GetSciRange());
    EXPECT_EQ(calc->GetSciMax(), 500);
    EXPECT_EQ(calc->GetSciMin(), 0.5L);

    calc->SetKeepSciRange(true);
    edit.SetSciMax(900);
    OnNextModal([](TCustomForm&) { Press(VK_ESCAPE); });
    Click(Button(edit));
    EXPECT_EQ(calc->GetSciMax(), 500);
}

TEST_F(CalcEditTest, LinkedGlyphFollowsTheCalculatorUntilItIsFreed)
{
    auto& edit = Make<TMoxDbCurrCalcEdit>("Cents");
    Owned<TBitmap> builtIn(new TBitmap);
    LoadCalc1Btn(builtIn.get());
    auto* calc = new TMoxCalculator(&GetForm());
    edit.SetCalculatorControl(calc);
    EXPECT_EQ(Button(edit).GetGlyph()->GetWidth(), builtIn->GetWidth());

    // A glyph given to the linked calculator shows on the button at once.
    calc->GetGlyph()->SetSize(40, 20);
    EXPECT_EQ(Button(edit).GetGlyph()->GetWidth(), 40);
    EXPECT_EQ(Button(edit).GetNumGlyphs(), 2);

    calc->Free();
    EXPECT_EQ(edit.GetCalculatorControl(), nullptr);
    EXPECT_EQ(Button(edit).GetGlyph()->GetWidth(), builtIn->GetWidth());
    EXPECT_EQ(Button(edit).GetNumGlyphs(), 1);
    OnNextModal([](TCustomForm&) { Press(VK_ESCAPE); });
    Click(Button(edit));  // the package's own calculator again
}

TEST_F(CalcEditTest, GlyphTypePicksTheBuiltInPicture)
{
    auto& edit = Make<TMoxDBCalcEdit>("Price");
    Owned<TBitmap> second(new TBitmap);
    LoadCalc2Btn(second.get());
    edit.SetCalcGlyphType(cgtCalc2);
    TBitmap* glyph = Button(edit).GetGlyph();
    ASSERT_EQ(glyph->GetWidth(), second->GetWidth());
    bool same = true;
    for (int y = 0; y < glyph->GetHeight(); ++y)
        for (int x = 0; x < glyph->GetWidth(); ++x)
            same = same && glyph->GetCanvas()->GetPixels(x, y) == second->GetCanvas()->GetPixels(x, y);
    EXPECT_TRUE(same);
}

// ---------------------------------------------------------------- form files

TEST_F(CalcEditTest, FormFileKeepsTheLinkAndLeavesTheStandardTitleOut)
{
    auto& edit = Make<TMoxDBCalcEdit>("Price");
    auto* calc = new TMoxCalculator(&GetForm());
    calc->SetName("Calculator1");
    edit.SetCalculatorControl(calc);
    String text = WriteComponentText(&edit);
    EXPECT_EQ(text.find("CalcTitle"), String::npos) << text;
    EXPECT_NE(text.find("CalculatorControl = TestForm.Calculator1"), String::npos) << text;
    edit.SetCalcTitle("Sum");
    text = WriteComponentText(&edit);
    EXPECT_NE(text.find("CalcTitle = 'Sum'"), String::npos) << text;
}

// ---------------------------------------------------------------- the plain twins

TEST_F(CalcEditTest, PlainTwinsTakeTheSameSumAsTheirDataAwareOnes)
{
    struct Twin {
        const char* Name;
        std::function<TMoxCalcEditBase&()> Plain;
        std::function<TMoxCalcEditBase&()> Bound;
    };
    const Twin twins[] = {
        {"Float", [this]() -> TMoxCalcEditBase& { return AddControl<TMoxCalcEdit>("Plain"); },
         [this]() -> TMoxCalcEditBase& { return Make<TMoxDBCalcEdit>("Price"); }},
        {"Curr32", [this]() -> TMoxCalcEditBase& { return AddControl<TMoxCurrCalcEdit>("Plain"); },
         [this]() -> TMoxCalcEditBase& { return Make<TMoxDbCurrCalcEdit>("Cents"); }},
        {"Currency", [this]() -> TMoxCalcEditBase& { return AddControl<TMoxCurrencyCalcEdit>("Plain"); },
         [this]() -> TMoxCalcEditBase& { return Make<TMoxDbCurrencyCalcEdit>("Amount"); }},
        {"LongCurr", [this]() -> TMoxCalcEditBase& { return AddControl<TMoxLongCurrCalcEdit>("Plain"); },
         [this]() -> TMoxCalcEditBase& { return Make<TMoxDbCurrencyCalcEdit>("Amount"); }},
        {"Scientific", [this]() -> TMoxCalcEditBase& { return AddControl<TMoxSciCalcEdit>("Plain"); },
         [this]() -> TMoxCalcEditBase& { return Make<TMoxDBSciCalcEdit>("Big"); }},
    };
    for (const Twin& t : twins) {
        SCOPED_TRACE(t.Name);
        TMoxCalcEditBase* edits[] = {&t.Plain(), &t.Bound()};
        for (TMoxCalcEditBase* edit : edits) {
            OnNextModal([](TCustomForm&) { Type("19.99*3="); });
            Click(Button(*edit));
        }
        EXPECT_EQ(edits[0]->GetValue(), edits[1]->GetValue());
        EXPECT_EQ(Inner(*edits[0]).GetText(), Inner(*edits[1]).GetText());
        Money().Cancel();
        for (TMoxCalcEditBase* edit : edits)
            edit->Free();
    }
}

TEST_F(CalcEditTest, PlainCurrencyTwinHoldsTheExactAmount)
{
    auto& edit = AddControl<TMoxCurrCalcEdit>("Plain");
    EventLog log;
    edit.SetOnValueChange(log.Notify("OnValueChange"));
    OnNextModal([](TCustomForm&) { Type("19.99*3="); });
    Click(Button(edit));
    EXPECT_EQ(edit.GetCurrency(), TMoxCurrency::FromScaled(599700));
    EXPECT_EQ(log, (std::vector<String>{"OnValueChange"}));
}

// ---------------------------------------------------------------- pictures

TEST_F(CalcEditTest, SnapshotsWithTheCalculatorOpen)
{
    struct Case {
        const char* Name;
        std::function<TMoxCalcEditBase&()> Make;
    };
    const Case cases[] = {
        {"Float", [this]() -> TMoxCalcEditBase& { return Make<TMoxDBCalcEdit>("Price"); }},
        {"Currency", [this]() -> TMoxCalcEditBase& { return Make<TMoxDbCurrencyCalcEdit>("Amount"); }},
        {"Scientific", [this]() -> TMoxCalcEditBase& { return Make<TMoxDBSciCalcEdit>("Big"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TMoxCalcEditBase& edit = c.Make();
        const String base = String(MOXLYR_BINARY_DIR) + "/CalcEdit_" + c.Name;
        OnNextModal([&](TCustomForm& f) {
            Type("19.99*3");
            Snapshot(&GetForm(), base + "_form.png");
            Snapshot(&f, base + "_popup.png");
            Press(VK_ESCAPE);
        });
        Click(Button(edit));
        EXPECT_TRUE(IsSnapshotFile(base + "_form.png"));
        EXPECT_TRUE(IsSnapshotFile(base + "_popup.png"));
        edit.Free();
    }
}

}  // namespace
}  // namespace moxlyr
