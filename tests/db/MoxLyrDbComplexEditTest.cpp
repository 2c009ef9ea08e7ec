// The data-aware complex edit: a panel of labels and two float edits bound
// to the real and imaginary fields of one record, driven as a user drives
// it. The fields hold the rectangular parts whatever the edits show.
#include "db/MoxLyrDbComplexEdit.h"

#include "vcl/controls/Dialogs.h"
#include "vcl/rtl/Streaming.h"
#include "vcl/testing/DbFixtures.h"
#include "vcl/testing/Snapshot.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vcl;
using namespace vcl::testing;

namespace moxlyr {
namespace {

class ComplexEditTest : public DbFormFixture {
protected:
    void SetUp() override
    {
        DbFormFixture::SetUp();
        FNumbers = &AddTable("Numbers", {{"Re", ftFloat}, {"Im", ftFloat}});
        TDataSet& data = *FNumbers->GetDataSet();
        for (auto [re, im] : {std::pair{3.0, 4.0}, std::pair{1.0, -1.0}}) {
            data.Append();
            data.FieldByName("Re")->SetAsFloat(re);
            data.FieldByName("Im")->SetAsFloat(im);
            data.Post();
        }
        data.Append();  // both parts null
        data.Post();
        data.First();
    }

    TDataSet& Numbers() { return *FNumbers->GetDataSet(); }
    double Field(const char* Name) { return Numbers().FieldByName(Name)->GetAsFloat(); }

    // A panel bound to Re and Im, configured before it is bound, and an
    // edit after it to tab to.
    TMoxDbComplexEdit& MakePanel(const std::function<void(TMoxDbComplexEdit&)>& Configure = {})
    {
        auto& panel = *new TMoxDbComplexEdit(&GetForm());
        panel.SetName("Complex");
        panel.SetParent(&GetForm());
        panel.SetLeft(8);
        panel.SetTop(8);
        if (Configure)
            Configure(panel);
        panel.SetDataSource(FNumbers);
        panel.SetDataFieldReal("Re");
        panel.SetDataFieldImaginary("Im");
        if (!GetForm().FindComponent("Other"))
            AddEdit("Other");
        return panel;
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
    TDataSource* FNumbers = nullptr;
};

const auto Polar = [](TMoxDbComplexEdit& p) { p.SetComplexDisplay(cxPolar); };

TEST_F(ComplexEditTest, ShowsTheRecordRectangularOrPolar)
{
    auto& panel = MakePanel();
    EXPECT_EQ(panel.GetFirstEdit()->GetText(), "3.0000");
    EXPECT_EQ(panel.GetSecondEdit()->GetText(), "4.0000");
    panel.SetComplexDisplay(cxPolar);
    EXPECT_EQ(panel.GetFirstEdit()->GetText(), "5.0000");
    EXPECT_EQ(panel.GetSecondEdit()->GetText(), "0.9273");
    // Switching the display writes nothing.
    EXPECT_EQ(Numbers().GetState(), dsBrowse);
    // Scrolling shows each record in the display form; a record without a
    // number shows the null text twice.
    Numbers().Next();
    EXPECT_EQ(panel.GetFirstEdit()->GetText(), "1.4142");
    EXPECT_EQ(panel.GetSecondEdit()->GetText(), "-0.7854");
    Numbers().Next();
    EXPECT_TRUE(panel.GetFirstEdit()->GetIsNull());
    EXPECT_TRUE(panel.GetSecondEdit()->GetIsNull());
    panel.SetComplexDisplay(cxRectangular);
    Numbers().First();
    EXPECT_EQ(panel.GetFirstEdit()->GetText(), "3.0000");
}

TEST_F(ComplexEditTest, ProgramValuesShowInEitherFormAndStoreTheParts)
{
    for (TMoxComplexType display : {cxRectangular, cxPolar}) {
        SCOPED_TRACE(display == cxPolar ? "polar" : "rectangular");
        auto& panel = MakePanel([&](auto& p) { p.SetComplexDisplay(display); });
        Numbers().Next();  // 1 - i
        panel.SetComplex({3, 4});
        EXPECT_EQ(panel.GetFirstEdit()->GetText(), display == cxPolar ? "5.0000" : "3.0000");
        EXPECT_EQ(panel.GetSecondEdit()->GetText(), display == cxPolar ? "0.9273" : "4.0000");
        Numbers().Post();
        // The parts, exactly: the polar display is no reason to round.
        EXPECT_EQ(Field("Re"), 3.0);
        EXPECT_EQ(Field("Im"), 4.0);
        // AbsValue scales the number and keeps its amplitude.
        panel.SetAbsValue(10);
        EXPECT_NEAR(panel.GetRealPortion(), 6, 1e-15);
        EXPECT_NEAR(panel.GetImaginaryPortion(), 8, 1e-15);
        Numbers().Post();
        EXPECT_NEAR(Field("Re"), 6, 1e-14);
        EXPECT_NEAR(Field("Im"), 8, 1e-14);
        panel.Free();
    }
}

TEST_F(ComplexEditTest, PolarComponentsTypedAreStoredAsTheirParts)
{
    struct Case {
        const char* Name;
        bool First;  // the modulus edit, else the amplitude edit
        const char* Typed;
        double Re, Im;
    };
    const Case cases[] = {
        {"ModulusScalesTheNumber", true, "10", 6, 8},
        // The edit takes the amplitude as it shows it, to four decimals.
        {"AmplitudeTurnsIt", false, "1.570796", 5 * std::cos(1.5708), 5 * std::sin(1.5708)},
        {"ZeroAmplitudeIsReal", false, "0", 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto& panel = MakePanel(Polar);
        Retype(c.First ? *panel.GetFirstEdit() : *panel.GetSecondEdit(), c.Typed);
        EXPECT_EQ(LastHandledException(), nullptr) << LastHandledMessage();
        Numbers().Post();
        EXPECT_NEAR(Field("Re"), c.Re, 1e-12);
        EXPECT_NEAR(Field("Im"), c.Im, 1e-12);
        // The value is the number typed, and the edits show the record.
        EXPECT_NEAR(panel.GetRealPortion(), c.Re, 1e-12);
        EXPECT_NEAR(panel.GetImaginaryPortion(), c.Im, 1e-12);
        EXPECT_EQ(panel.GetFirstEdit()->GetText(), c.First ? "10.0000" : "5.0000");
        panel.Free();
        Numbers().First();
        Numbers().Edit();
        Numbers().FieldByName("Re")->SetAsFloat(3);
        Numbers().FieldByName("Im")->SetAsFloat(4);
        Numbers().Post();
    }
}

TEST_F(ComplexEditTest, TypedPartsReachTheValueOnLeaving)
{
    auto& panel = MakePanel();
    std::vector<Integer> changes;
    panel.SetOnChange([&](TObject* Sender, Integer Index) {
        EXPECT_EQ(Sender, &panel);
        changes.push_back(Index);
    });
    panel.SetComplex({3, 4});
    changes.clear();
    Focus(*panel.GetSecondEdit());
    Press(VK_HOME);
    Press(VK_END, {ssShift});
    Type("7");
    // Typing is not leaving: the value keeps the old part.
    EXPECT_EQ(panel.GetImaginaryPortion(), 4);
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes.back(), 1);
    Tab();
    EXPECT_EQ(panel.GetImaginaryPortion(), 7);
    EXPECT_EQ(Field("Im"), 7);
    Retype(*panel.GetFirstEdit(), "2");
    EXPECT_EQ(changes.back(), 0);
    EXPECT_EQ(panel.GetRealPortion(), 2);
    EXPECT_EQ(panel.XYStr(), "2.0000 + 7.0000i");
}

TEST_F(ComplexEditTest, TextThatIsNoNumberIsReportedOnLeavingOnly)
{
    auto& panel = MakePanel(Polar);
    panel.SetComplex({3, 4});
    Numbers().Post();
    const int32_t handled = Application->GetHandledExceptionCount();
    SetClipboardText("12abc");
    Focus(*panel.GetFirstEdit());
    Press(VK_HOME);
    Press(VK_END, {ssShift});
    Press('V', {ssCtrl});
    EXPECT_EQ(Application->GetHandledExceptionCount(), handled);
    Tab();
    EXPECT_EQ(Application->GetHandledExceptionCount(), handled + 1);
    EXPECT_EQ(LastHandledMessage(), "'12abc' is not a valid floating point value");
    EXPECT_EQ(GetForm().GetActiveControl(), panel.GetFirstEdit());
    EXPECT_EQ(Field("Re"), 3.0);
    EXPECT_EQ(Field("Im"), 4.0);
    EXPECT_EQ(panel.GetAbsValue(), 5);
}

TEST_F(ComplexEditTest, EventsArePassedToTheChildren)
{
    auto& panel = MakePanel();
    const TMouseEvent up = [](TObject*, TMouseButton, TShiftState, Integer, Integer) {};
    const TMouseEvent down = [](TObject*, TMouseButton, TShiftState, Integer, Integer) {};
    const TNotifyEvent click = [](TObject*) {};
    const TKeyEvent key = [](TObject*, Word&, TShiftState) {};
    panel.GetFirstEdit()->SetOnMouseDown(down);
    panel.SetOnMouseUp(up);
    panel.SetOnClick(click);
    panel.SetOnKeyDown(key);
    int labels = 0;
    for (Integer i = 0; i < panel.GetControlCount(); ++i) {
        TControl* child = panel.GetControls(i);
        const bool isLabel = dynamic_cast<TLabel*>(child) != nullptr;
        labels += isLabel;
        SCOPED_TRACE(child->GetName() + (isLabel ? " label" : " edit"));
        EXPECT_TRUE(child->GetOnMouseUp() == up);
        EXPECT_TRUE(child->GetOnClick() == click);
        if (!isLabel) {
            EXPECT_TRUE(static_cast<TWinControl*>(child)->GetOnKeyDown() == key);
        }
    }
    EXPECT_EQ(labels, 3);
    EXPECT_EQ(panel.GetControlCount(), 5);
    // Writing OnMouseUp left OnMouseDown alone, and the panel reads the first edit's.
    EXPECT_TRUE(panel.GetFirstEdit()->GetOnMouseDown() == down);
    EXPECT_FALSE(panel.GetSecondEdit()->GetOnMouseDown().Assigned());
    EXPECT_TRUE(panel.GetOnMouseDown() == down);
}

TEST_F(ComplexEditTest, KeyboardNullInEitherEditFiresThePanelsOnNull)
{
    auto& panel = MakePanel();
    std::vector<TObject*> senders;
    panel.SetOnNull([&](TObject* Sender) { senders.push_back(Sender); });
    Focus(*panel.GetSecondEdit());
    Press('N', {ssCtrl});
    EXPECT_TRUE(Numbers().FieldByName("Im")->GetIsNull());
    EXPECT_EQ(senders, std::vector<TObject*>{&panel});
    // Refused (no keyboard nulls), nothing becomes null and nothing fires.
    panel.SetAllowKbdNull(false);
    Focus(*panel.GetFirstEdit());
    Press('N', {ssCtrl});
    EXPECT_FALSE(Numbers().FieldByName("Re")->GetIsNull());
    EXPECT_EQ(senders.size(), 1u);
}

TEST_F(ComplexEditTest, LayoutWithAndWithoutBrackets)
{
    auto& panel = MakePanel();
    TMoxDbFloatEdit& first = *panel.GetFirstEdit();
    TMoxDbFloatEdit& second = *panel.GetSecondEdit();
    EXPECT_EQ(panel.GetWidth(), 121);
    EXPECT_EQ(first.GetLeft(), 7);
    EXPECT_EQ(first.GetWidth(), 51);
    EXPECT_EQ(second.GetLeft(), 63);
    EXPECT_EQ(second.GetWidth(), 51);
    EXPECT_EQ(first.GetAlignment(), taRightJustify);
    Snapshot(&GetForm(), String(MOXLYR_BINARY_DIR) + "/MoxDbComplexEdit_Brackets.png");
    panel.SetShowBrackets(false);
    EXPECT_EQ(first.GetLeft(), 0);
    EXPECT_EQ(first.GetWidth(), 58);
    EXPECT_EQ(second.GetLeft(), 63);
    EXPECT_EQ(second.GetWidth(), 58);
    Snapshot(&GetForm(), String(MOXLYR_BINARY_DIR) + "/MoxDbComplexEdit_NoBrackets.png");
    // A wider panel shares the width out again.
    panel.SetWidth(201);
    EXPECT_EQ(first.GetWidth(), 98);
    EXPECT_EQ(second.GetLeft(), 103);
}

TEST_F(ComplexEditTest, LineEditMakesThePanelFlatAndEnabledIsTheEdits)
{
    auto& panel = MakePanel();
    panel.SetLineEdit(true);
    EXPECT_TRUE(panel.GetFlat());
    EXPECT_TRUE(panel.GetLineEdit());
    EXPECT_TRUE(panel.GetSecondEdit()->GetLineEdit());
    panel.SetEnabled(false);
    EXPECT_FALSE(panel.GetFirstEdit()->GetEnabled());
    EXPECT_FALSE(panel.GetSecondEdit()->GetEnabled());
    EXPECT_FALSE(panel.GetEnabled());
}

TEST_F(ComplexEditTest, FormFileRoundTripsTheChangedProperties)
{
    auto& panel = MakePanel([](auto& p) {
        p.SetComplexDisplay(cxPolar);
        p.SetDecimalPlaces(2);
        p.SetShowBrackets(false);
        p.SetReadOnly(true);
        p.SetTabStop(false);
        p.SetAlignment(taCenter);
        p.SetBlankWhenZero(true);
        p.SetFullAccuracy(true);
        p.SetNullStr("-");
        p.SetColorFocus(clYellow);
    });
    // The data source is the form's, which a panel written alone cannot name.
    panel.SetDataSource(nullptr);
    const String text = WriteComponentText(&panel);
    EXPECT_EQ(text.find("TMoxDbFloatEdit"), String::npos) << text;  // the parts are the panel's own
    EXPECT_NE(text.find("DataFieldReal = 'Re'"), String::npos) << text;
    panel.Free();
    auto* read = dynamic_cast<TMoxDbComplexEdit*>(ReadComponentText(text, &GetForm()));
    ASSERT_NE(read, nullptr) << text;
    EXPECT_EQ(read->GetDataFieldReal(), "Re");
    EXPECT_EQ(read->GetDataFieldImaginary(), "Im");
    EXPECT_EQ(read->GetComplexDisplay(), cxPolar);
    EXPECT_EQ(read->GetDecimalPlaces(), 2);
    EXPECT_FALSE(read->GetShowBrackets());
    EXPECT_TRUE(read->GetReadOnly());
    EXPECT_FALSE(read->GetTabStop());
    EXPECT_FALSE(read->GetSecondEdit()->GetTabStop());
    EXPECT_EQ(read->GetAlignment(), taCenter);
    EXPECT_TRUE(read->GetBlankWhenZero());
    EXPECT_TRUE(read->GetFullAccuracy());
    EXPECT_EQ(read->GetNullStr(), "-");
    EXPECT_EQ(read->GetColorFocus(), clYellow);
    EXPECT_EQ(WriteComponentText(read), text);
}

}  // namespace
}  // namespace moxlyr
