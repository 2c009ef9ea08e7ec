// The suite's lookup combo: the platform's lookup behaviour with the suite's
// colours, flat border, mouse events and Enter as Tab.
#include "db/MoxLyrDbLUCombo.h"

#include "sibling/MoxSettings.h"
#include "vcl/rtl/Streaming.h"
#include "vcl/testing/DbFixtures.h"
#include "vcl/testing/Snapshot.h"

#include <gtest/gtest.h>

using namespace vcl;
using namespace vcl::testing;
using moxlyr::SettingGuard;
using moxlyr::TMoxDBLookupComboBox;

namespace {

// The fixture's Qty chooses a unit from a list of units (Id, Unit).
class MoxDBLookupComboBoxTest : public DbFormFixture {
protected:
    TMoxDBLookupComboBox& MakeCombo()
    {
        auto* units = new TMemDataSet(&GetForm());
        units->GetFieldDefs()->Add("Id", ftInteger);
        units->GetFieldDefs()->Add("Unit", ftString, 10);
        units->CreateDataSet();
        for (const auto& [id, unit] : {std::pair{1, "box"}, {2, "crate"}, {3, "pallet"}})
            units->AppendRecord({id, unit});
        auto* source = new TDataSource(&GetForm());
        source->SetDataSet(units);
        TMoxDBLookupComboBox& combo = AddControl<TMoxDBLookupComboBox>("Units");
        combo.SetBounds(8, 8, 150, combo.GetHeight());
        combo.SetListSource(source);
        combo.SetKeyField("Id");
        combo.SetListField("Unit");
        combo.SetDataField("Qty");
        return combo;
    }
    static COLORREF WindowPixel(TWinControl& Control, int X, int Y)
    {
        const HDC dc = GetWindowDC(Control.GetHandle());
        const COLORREF color = GetPixel(dc, X, Y);
        ReleaseDC(Control.GetHandle(), dc);
        return color;
    }
};

TEST_F(MoxDBLookupComboBoxTest, WritesTheChosenKeyAndShowsTheListField)
{
    TMoxDBLookupComboBox& combo = MakeCombo();
    EXPECT_EQ(combo.GetText(), "pallet");
    Focus(combo);
    Press(VK_UP);
    EXPECT_EQ(GetField("Qty").GetAsInteger(), 2);
    EXPECT_EQ(combo.GetText(), "crate");
    GetDataSet().Post();
    GetDataSet().Next();
    EXPECT_EQ(combo.GetText(), "");
    GetDataSet().First();
    EXPECT_EQ(combo.GetText(), "crate");
}

TEST_F(MoxDBLookupComboBoxTest, AReadOnlyComboLeavesTheTabOrderAndShowsColorRO)
{
    TMoxDBLookupComboBox& combo = MakeCombo();
    combo.SetReadOnly(true);
    EXPECT_FALSE(combo.GetTabStop());
    EXPECT_EQ(combo.GetColor(), combo.GetColorRO());
    Focus(combo);
    Press(VK_DOWN);
    EXPECT_EQ(GetDataSet().GetState(), dsBrowse);
    combo.SetReadOnly(false);
    EXPECT_TRUE(combo.GetTabStop());
}

TEST_F(MoxDBLookupComboBoxTest, FocusColoursFallBackToColorRW)
{
    TMoxDBLookupComboBox& combo = MakeCombo();
    TEdit& next = AddEdit("Next");
    combo.SetColorRW(clYellow);
    combo.SetColorFocus(clAqua);
    EXPECT_FALSE(combo.GetColor_Defaults());
    Focus(combo);
    EXPECT_EQ(combo.GetColor(), clAqua);
    combo.SetColorFocus(clNone);
    EXPECT_EQ(combo.GetColor(), clYellow);
    Focus(next);
    EXPECT_EQ(combo.GetColor(), clYellow);
    combo.SetColor_Defaults(true);
    EXPECT_EQ(combo.GetColorFocus(), moxlyr::MoxFocusColor);
}

TEST_F(MoxDBLookupComboBoxTest, AFlatBorderLightsUpUnderTheMouse)
{
    TMoxDBLookupComboBox& combo = MakeCombo();
    combo.SetColorBorderUnfocus(clRed);
    combo.SetColorBorderFocus(clLime);
    combo.SetFlat(true);
    PaintWindowTree(GetForm().GetHandle());
    EXPECT_EQ(WindowPixel(combo, 0, 5), ColorToRGB(clRed));
    Hover(combo);
    EXPECT_EQ(WindowPixel(combo, 0, 5), ColorToRGB(clLime));
    Snapshot(&GetForm(), String(MOXLYR_BINARY_DIR) + "/MoxDBLookupComboBox_FlatHot.png");
    MouseMove(GetForm(), TPoint{300, 200});
    EXPECT_EQ(WindowPixel(combo, 0, 5), ColorToRGB(clRed));
}

TEST_F(MoxDBLookupComboBoxTest, EnterMovesOnOnlyAsTab)
{
    TMoxDBLookupComboBox& combo = MakeCombo();
    TEdit& next = AddEdit("Next");
    EventLog log;
    combo.SetOnEnter(log.Notify("OnEnter"));
    combo.SetOnExit(log.Notify("OnExit"));
    Focus(combo);
    Press(VK_RETURN);
    EXPECT_TRUE(combo.Focused());
    const SettingGuard enterAsTab(moxlyr::MoxEnterAsTab, true);
    Press(VK_RETURN);
    EXPECT_TRUE(next.Focused());
    EXPECT_EQ(log, (std::vector<String>{"OnEnter", "OnExit"}));
}

TEST_F(MoxDBLookupComboBoxTest, FormFilesStoreColoursOnlyOnceTheyLeftTheSuite)
{
    TMoxDBLookupComboBox& combo = MakeCombo();
    GetForm().SetName("Form1");
    String text = WriteComponentText(&GetForm());
    for (const char* absent : {"ColorRO", "Color_Defaults", "Version", "Flat ="}) {
        SCOPED_TRACE(absent);
        EXPECT_EQ(text.find(absent), String::npos) << text;
    }
    combo.SetColorRO(clRed);
    text = WriteComponentText(&GetForm());
    EXPECT_NE(text.find("ColorRO = clRed"), String::npos) << text;
    EXPECT_NE(text.find("KeyField = 'Id'"), String::npos) << text;
}

}  // namespace
