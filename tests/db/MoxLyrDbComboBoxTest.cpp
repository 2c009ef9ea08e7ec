// The data-aware combo box driven as a user drives it: items chosen with the
// mouse and the keys, text typed into the box, the record posted; read-only
// boxes, program writes, colours, the flat border and form files.
#include "db/MoxLyrDbComboBox.h"

#include "sibling/MoxSettings.h"
#include "vcl/rtl/Streaming.h"
#include "vcl/testing/DbFixtures.h"
#include "vcl/testing/Snapshot.h"
#include "vcl/win32/WinGdi.h"

#include <gtest/gtest.h>

using namespace vcl;
using namespace vcl::testing;
using moxlyr::SettingGuard;
using moxlyr::TMoxDBComboBox;
using moxlyr::TMoxDbCustomComboBox;

namespace {

using Names = std::vector<String>;

class MoxDBComboBoxTest : public DbFormFixture {
protected:
    // A combo on City with three cities to choose from.
    TMoxDBComboBox& MakeCombo(const String& Field = "City")
    {
        TMoxDBComboBox& combo = AddControl<TMoxDBComboBox>("Combo1");
        for (const char* city : {"Oslo", "Paris", "Rome"})
            combo.GetItems()->Add(city);
        combo.SetDataField(Field);
        return combo;
    }
    // Opens the list with its button and clicks the item.
    static void PickWithMouse(TCustomComboBox& combo, int32_t item)
    {
        Click(combo, TPoint{combo.GetWidth() - 8, combo.GetHeight() / 2});
        ASSERT_TRUE(combo.GetDroppedDown());
        const int32_t height = combo.GetItemHeight();
        Click(combo, TPoint{5, combo.GetHeight() + item * height + height / 2});
    }
    String City() { return GetField("City").GetAsString(); }

    EventLog Log;
};

// ---------------------------------------------------------------- choosing and typing

TEST_F(MoxDBComboBoxTest, ShowsTheFieldsTextAndItsItem)
{
    TMoxDBComboBox& combo = MakeCombo();
    EXPECT_EQ(combo.GetText(), "Paris");
    EXPECT_EQ(combo.GetItemIndex(), 1);
    // Null: nothing selected, no text.
    GetDataSet().Next();
    EXPECT_EQ(combo.GetItemIndex(), -1);
    EXPECT_EQ(combo.GetText(), "");
    // A value that is no item shows as text, and posting keeps it.
    GetDataSet().Edit();
    GetField("City").SetAsString("Lima");
    EXPECT_EQ(combo.GetText(), "Lima");
    EXPECT_EQ(combo.GetItemIndex(), -1);
    GetDataSet().Post();
    EXPECT_EQ(City(), "Lima");
}

TEST_F(MoxDBComboBoxTest, AnItemChosenWithTheMouseIsPosted)
{
    TMoxDBComboBox& combo = MakeCombo();
    combo.SetOnClick(Log.Notify("OnClick"));
    combo.SetOnChange(Log.Notify("OnChange"));
    PickWithMouse(combo, 2);
    EXPECT_EQ(combo.GetText(), "Rome");
    EXPECT_EQ(GetDataSet().GetState(), dsEdit);
    EXPECT_EQ(Log, (Names{"OnClick", "OnChange"}));
    GetDataSet().Post();
    EXPECT_EQ(City(), "Rome");
}

TEST_F(MoxDBComboBoxTest, ArrowsChooseAndTypedTextIsPostedOnExit)
{
    TMoxDBComboBox& combo = MakeCombo();
    TEdit& next = AddEdit("Next");
    Focus(combo);
    Press(VK_DOWN);
    EXPECT_EQ(combo.GetText(), "Rome");
    Tab();
    EXPECT_EQ(City(), "Rome");
    Focus(combo);
    Type("Bergen");
    EXPECT_EQ(combo.GetText(), "Bergen");
    Focus(next);
    GetDataSet().Post();
    EXPECT_EQ(City(), "Bergen");
}

TEST_F(MoxDBComboBoxTest, EscapeShowsTheFieldAgain)
{
    TMoxDBComboBox& combo = MakeCombo();
    Focus(combo);
    Type("Ber");
    Press(VK_ESCAPE);
    EXPECT_EQ(combo.GetText(), "Paris");
    AddEdit("Next");
    Tab();
    EXPECT_EQ(City(), "Paris");
}

TEST_F(MoxDBComboBoxTest, KeysAreFilteredByTheFieldsValidCharacters)
{
    TMoxDBComboBox& combo = MakeCombo("Qty");
    Focus(combo);
    Type("4x2");
    EXPECT_EQ(combo.GetText(), "42");
    EXPECT_EQ(BeepCount(), 1);
}

TEST_F(MoxDBComboBoxTest, EnterMovesOnOnlyAsTab)
{
    TMoxDBComboBox& combo = MakeCombo();
    TEdit& next = AddEdit("Next");
    Focus(combo);
    Press(VK_RETURN);
    EXPECT_TRUE(combo.Focused());
    const SettingGuard enterAsTab(moxlyr::MoxEnterAsTab, true);
    Press(VK_RETURN);
    EXPECT_TRUE(next.Focused());
}

// ---------------------------------------------------------------- read-only

TEST_F(MoxDBComboBoxTest, AReadOnlyComboOpensItsListButChangesNothing)
{
    TMoxDBComboBox& combo = MakeCombo();
    AddEdit("Next");
    combo.SetReadOnly(true);
    EXPECT_FALSE(combo.GetTabStop());
    Focus(combo);
    // Every key is refused, control characters too.
    Type("x\b");
    Press(VK_ESCAPE);
    EXPECT_EQ(BeepCount(), 3);
    EXPECT_EQ(combo.GetText(), "Paris");
    // A choice from the list is undone, and nothing is left to write.
    PickWithMouse(combo, 0);
    EXPECT_EQ(combo.GetText(), "Paris");
    Tab();
    EXPECT_FALSE(LastHandledException());
    EXPECT_EQ(GetDataSet().GetState(), dsBrowse);
    EXPECT_EQ(City(), "Paris");
    EXPECT_EQ(combo.GetColor(), combo.GetColorRO());
}

// ---------------------------------------------------------------- program writes

TEST_F(MoxDBComboBoxTest, TextWrittenByTheProgramIsTheRecordsToPost)
{
    TMoxDBComboBox& combo = MakeCombo();
    combo.SetText("Rome");
    // Entering edit mode read the field again; the write came after it.
    EXPECT_EQ(GetDataSet().GetState(), dsEdit);
    EXPECT_EQ(combo.GetText(), "Rome");
    GetDataSet().Post();
    EXPECT_EQ(City(), "Rome");
    // A text that is no item selects nothing, which empties the box.
    combo.SetText("Lima");
    EXPECT_EQ(combo.GetItemIndex(), -1);
    EXPECT_EQ(combo.GetText(), "");
}

TEST_F(MoxDBComboBoxTest, AnItemIndexWriteCountsAsAChangeOnlyWithItemIndexChange)
{
    TMoxDBComboBox& combo = MakeCombo();
    combo.SetOnChange(Log.Notify("OnChange"));
    combo.SetItemIndex(0);
    EXPECT_TRUE(Log.Empty());
    EXPECT_EQ(GetDataSet().GetState(), dsBrowse);
    combo.SetItemIndexChange(true);
    combo.SetItemIndex(2);
    EXPECT_EQ(Log, (Names{"OnChange"}));
    EXPECT_EQ(combo.GetText(), "Rome");
    GetDataSet().Post();
    EXPECT_EQ(City(), "Rome");
}

// ---------------------------------------------------------------- colours and border

TEST_F(MoxDBComboBoxTest, LeavingTheComboShowsTheListColour)
{
    TMoxDBComboBox& combo = MakeCombo();
    AddEdit("Next");
    combo.SetColorList(clYellow);
    Focus(combo);
    Tab();
    EXPECT_EQ(combo.GetColor(), clYellow);
}

TEST_F(MoxDBComboBoxTest, ColoursFollowTheSuiteUntilReloadedAndFlatBorderIsClamped)
{
    TMoxDBComboBox& combo = MakeCombo();
    EXPECT_EQ(combo.GetColorList(), moxlyr::MoxCBListColor);
    EXPECT_EQ(combo.GetColorHighlight(), moxlyr::MoxCBHighColor);
    // Setting a colour keeps Color_Defaults; setting it True reloads all.
    combo.SetColorList(clLime);
    combo.SetColorRO(clRed);
    EXPECT_TRUE(combo.GetColor_Defaults());
    combo.SetColor_Defaults(true);
    EXPECT_EQ(combo.GetColorList(), moxlyr::MoxCBListColor);
    EXPECT_EQ(combo.GetColorRO(), moxlyr::MoxROColor);
    const std::pair<Integer, Integer> clamps[] = {{0, 1}, {1, 1}, {2, 2}, {5, 2}};
    for (const auto& [set, stored] : clamps) {
        combo.SetFlatBorder(set);
        EXPECT_EQ(combo.GetFlatBorder(), stored) << set;
    }
}

TEST_F(MoxDBComboBoxTest, AFlatComboPaintsItsBorderAndGivesEveryGdiObjectBack)
{
    TMoxDBComboBox& combo = MakeCombo();
    combo.SetColorBorderUnfocus(clRed);
    combo.SetFlat(true);
    // The first paint makes the fonts' handles, which the fonts keep.
    PaintWindowTree(GetForm().GetHandle());
    const int objects = LiveGdiObjects();
    PaintWindowTree(GetForm().GetHandle());
    EXPECT_EQ(LiveGdiObjects(), objects);
    const HDC dc = GetWindowDC(combo.GetHandle());
    EXPECT_EQ(GetPixel(dc, 0, 5), ColorToRGB(clRed));
    ReleaseDC(combo.GetHandle(), dc);
    Snapshot(&GetForm(), String(MOXLYR_BINARY_DIR) + "/MoxDBComboBox_Flat.png");
}

// ---------------------------------------------------------------- owner draw

// A combo that draws its list, as the month and country combos do.
class DrawnCombo : public TMoxDbCustomComboBox {
public:
    using inherited = TMoxDbCustomComboBox;
    explicit DrawnCombo(TComponent* AOwner) : TMoxDbCustomComboBox(AOwner) {}
    static void RegisterProperties(TypInfo::ClassBuilder<DrawnCombo>&) {}

protected:
    ~DrawnCombo() override = default;
};

TEST_F(MoxDBComboBoxTest, AnOwnerDrawnListShowsTheListAndHighlightColours)
{
    auto& combo = AddControl<DrawnCombo>("Drawn");
    combo.SetBounds(8, 8, 160, combo.GetHeight());
    for (const char* city : {"Oslo", "Paris", "Rome"})
        combo.GetItems()->Add(city);
    combo.SetDataField("City");
    combo.SetColorList(clAqua);
    combo.SetColorHighlight(clRed);
    combo.SetColorFontHighlight(clYellow);
    combo.SetDroppedDown(true);
    const String file = String(MOXLYR_BINARY_DIR) + "/MoxDbCustomComboBox_Dropped.png";
    Snapshot(&GetForm(), file);
    HWND list = GetTopWindow(nullptr);
    ASSERT_EQ(GetClassName(list), "ComboLBox");
    PaintWindowTree(list);
    const TSurfaceView view = GdiWindowSurface(list);
    auto pixel = [&](int32_t row) {
        const int32_t y = 1 + row * combo.GetItemHeight() + 2;
        const uint32_t p = view.Pixels[size_t(y) * size_t(view.Width) + size_t(view.Width - 4)] & 0xFFFFFF;
        return RGB(p >> 16, (p >> 8) & 0xFF, p & 0xFF);
    };
    EXPECT_EQ(pixel(0), ColorToRGB(clAqua));
    EXPECT_EQ(pixel(1), ColorToRGB(clRed));  // Paris, the field's, is the hot item
    EXPECT_EQ(pixel(2), ColorToRGB(clAqua));
}

// ---------------------------------------------------------------- form files

TEST_F(MoxDBComboBoxTest, FormFilesKeepWhatDiffersFromTheDefaults)
{
    TMoxDBComboBox& combo = MakeCombo();
    combo.SetFlat(true);
    combo.SetStyle(csDropDownList);
    GetForm().SetName("Form1");
    const String text = WriteComponentText(&GetForm());
    for (const char* expected : {"object Combo1: TMoxDBComboBox", "Flat = True", "DataField = 'City'",
                                 "DataSource = DataSource1", "ItemIndexChange = False", "Style = csDropDownList",
                                 "'Rome'"}) {
        SCOPED_TRACE(expected);
        EXPECT_NE(text.find(expected), String::npos) << text;
    }
    for (const char* absent : {"Version", "Color_Defaults", "ReadOnly", "FlatBorder", "DropDownCount"}) {
        SCOPED_TRACE(absent);
        EXPECT_EQ(text.find(absent), String::npos) << text;
    }
}

}  // namespace
