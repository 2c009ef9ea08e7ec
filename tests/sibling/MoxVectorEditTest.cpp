// The vector and matrix edits driven as a user does: typing in cells, the
// arrow keys, Tab and Enter moving between them, the value and the change
// event that follow, reshaping, the settings every cell takes, and the
// form file that keeps the value.
#include "sibling/MoxVectorEdit.h"

#include "vcl/controls/Dialogs.h"
#include "vcl/rtl/Streaming.h"
#include "vcl/testing/Fixtures.h"
#include "vcl/testing/Snapshot.h"

#include <gtest/gtest.h>

using namespace vcl;
using namespace vcl::testing;

namespace moxlyr {
namespace {

class MoxVectorEditTest : public FormFixture {
protected:
    template <class T>
    T& Make()
    {
        auto* grid = new T(&GetForm());
        grid->SetName("Grid1");
        grid->SetParent(&GetForm());
        grid->SetOnChange(TMoxChangeEvent([this](TObject*, Integer Index) { FChanges.push_back(Index); }));
        FAfter = new TEdit(&GetForm());
        FAfter->SetParent(&GetForm());
        FAfter->SetTop(200);
        return *grid;
    }

    // Replaces the focused cell's text as a user does.
    static void Overwrite(const String& Keys)
    {
        Press(VK_HOME);
        Press(VK_END, {ssShift});
        Type(Keys);
    }

    TWinControl* Focused() { return GetForm().GetActiveControl(); }

    std::vector<Integer> FChanges;
    TEdit* FAfter = nullptr;
};

TEST_F(MoxVectorEditTest, TypingMovesAlongTheVectorWithRightLeftAndEnter)
{
    auto& vec = Make<TMoxVectorEdit>();
    Focus(*vec.GetCell(0, 0));
    Overwrite("1.5");
    Press(VK_RIGHT);  // the caret is at the end: on to the next cell
    EXPECT_EQ(Focused(), vec.GetCell(0, 1));
    Overwrite("-2");
    Press(VK_RETURN);
    EXPECT_EQ(Focused(), vec.GetCell(0, 2));
    Overwrite("4");
    Press(VK_HOME);
    Press(VK_LEFT);  // from the start of the text: back one cell
    EXPECT_EQ(Focused(), vec.GetCell(0, 1));
    Press(VK_LEFT);  // inside a text Left moves the caret
    EXPECT_EQ(Focused(), vec.GetCell(0, 1));
    EXPECT_EQ(vec.GetValue(), (TMoxFloatVector{1.5L, -2, 4}));
    EXPECT_EQ(vec.GetCell(0, 0)->GetText(), "1.5000");  // reformatted on leaving
    // Each typed change names its cell; none names another.
    ASSERT_FALSE(FChanges.empty());
    EXPECT_EQ(FChanges.front(), 0);
    EXPECT_EQ(FChanges.back(), 2);
    EXPECT_TRUE(std::is_sorted(FChanges.begin(), FChanges.end()));
}

TEST_F(MoxVectorEditTest, ArrowsMoveThroughTheMatrixAndStopAtItsEdges)
{
    auto& m = Make<TMoxMatrixEdit>();
    m.SetRows(2);
    m.SetColumns(2);
    Focus(*m.GetCell(0, 0));
    Overwrite("1");
    Press(VK_DOWN);
    EXPECT_EQ(Focused(), m.GetCell(1, 0));
    Overwrite("3");
    Press(VK_DOWN);  // the bottom row: nowhere further down
    EXPECT_EQ(Focused(), m.GetCell(1, 0));
    Press(VK_RIGHT);
    EXPECT_EQ(Focused(), m.GetCell(1, 1));
    Overwrite("4");
    Press(VK_UP);
    EXPECT_EQ(Focused(), m.GetCell(0, 1));
    Overwrite("2");
    Press(VK_RETURN);  // the last cell in the order was (1, 1); this is (0, 1)
    EXPECT_EQ(Focused(), m.GetCell(1, 0));
    EXPECT_EQ(m.GetValue(), (TMoxFloatMatrix{{1, 2}, {3, 4}}));
}

TEST_F(MoxVectorEditTest, TabWalksTheCellsRowByRowAndThenLeavesTheGrid)
{
    auto& m = Make<TMoxMatrixEdit>();
    m.SetRows(2);
    m.SetColumns(2);
    Focus(*m.GetCell(0, 0));
    std::vector<TWinControl*> visited;
    for (int i = 0; i < 4; ++i) {
        Tab();
        visited.push_back(Focused());
    }
    EXPECT_EQ(visited, (std::vector<TWinControl*>{m.GetCell(0, 1), m.GetCell(1, 0), m.GetCell(1, 1), FAfter}));
    Tab(true);
    EXPECT_EQ(Focused(), m.GetCell(1, 1));
    // Named, the panel still shows no caption between its cells.
    EXPECT_EQ(m.GetCaption(), "");
}

TEST_F(MoxVectorEditTest, ReshapingKeepsTheValuesThatStillFitAndRefusesAnEmptyGrid)
{
    auto& m = Make<TMoxMatrixEdit>();
    m.SetDecimalPlaces(1);
    m.SetReadOnly(true);
    m.SetColorRW(clAqua);
    m.SetValue({{1, 2}, {3, 4}});
    FChanges.clear();
    m.SetColumns(3);
    EXPECT_EQ(m.GetValue(), (TMoxFloatMatrix{{1, 2, 0}, {3, 4, 0}}));
    // A new cell takes the settings the others have.
    TMoxFloatEdit* added = m.GetCell(1, 2);
    EXPECT_EQ(added->GetText(), "0.0");
    EXPECT_TRUE(added->GetReadOnly());
    EXPECT_EQ(added->GetAlignment(), taRightJustify);
    EXPECT_EQ(added->GetColorRW(), clAqua);
    m.SetRows(1);
    EXPECT_EQ(m.GetValue(), (TMoxFloatMatrix{{1, 2, 0}}));
    EXPECT_EQ(FChanges, (std::vector<Integer>{-1, -1}));
    EXPECT_TRUE((ThrowsWithMessage<ERangeError>(
        [&] { m.SetColumns(0); }, "A vector or matrix edit has 1 to 100 rows and columns, not 0")));
    EXPECT_TRUE((ThrowsWithMessage<EConvertError>(
        [&] { m.SetValue({{1, 2}, {3}}); }, "The rows of a matrix must have the same number of elements")));
    EXPECT_EQ(m.GetValue(), (TMoxFloatMatrix{{1, 2, 0}}));
    EXPECT_THROW(m.GetCell(1, 0), EListError);
    // Setting the value it already has is no change.
    FChanges.clear();
    m.SetValue({{1, 2, 0}});
    EXPECT_TRUE(FChanges.empty());
}

TEST_F(MoxVectorEditTest, AValueOutsideTheBoundsIsReportedAndKeepsTheFocusInItsCell)
{
    auto& vec = Make<TMoxVectorEdit>();
    vec.SetBoundsEnabled(true);
    vec.SetBoundUpper(10);
    Focus(*vec.GetCell(0, 0));
    Overwrite("20");
    Press(VK_RIGHT);
    ASSERT_EQ(ShownDialogs().size(), 1u);
    EXPECT_EQ(ShownDialogs()[0].Type, mtError);
    EXPECT_EQ(Focused(), vec.GetCell(0, 0));
    // Reported, not refused: the typed value stays for the user to mend.
    EXPECT_EQ(vec.GetElement(0), 20);
}

TEST_F(MoxVectorEditTest, ReadOnlyCellsRefuseTypingButStillMoveTheFocus)
{
    auto& vec = Make<TMoxVectorEdit>();
    vec.SetValue({7, 8});
    vec.SetReadOnly(true);
    Focus(*vec.GetCell(0, 0));
    Overwrite("5");
    Press(VK_END);
    Press(VK_RIGHT);
    EXPECT_EQ(Focused(), vec.GetCell(0, 1));
    EXPECT_EQ(vec.GetValue(), (TMoxFloatVector{7, 8}));
    EXPECT_EQ(vec.GetCell(0, 0)->GetColor(), vec.GetColorRO());
}

TEST_F(MoxVectorEditTest, LabelledCellsStandInAColumnWithTheirCaptions)
{
    auto& lab = Make<TMoxLabelledVectorEdit>();
    lab.GetCaptions()->Add("Width");
    lab.GetCaptions()->Add("Height");
    lab.SetCount(3);
    EXPECT_EQ(lab.GetCaptionLabel(0)->GetCaption(), "Width");
    EXPECT_EQ(lab.GetCaptionLabel(2)->GetCaption(), "");
    EXPECT_EQ(lab.GetCaptionLabel(1)->GetTop(), lab.GetCell(1, 0)->GetTop());
    EXPECT_EQ(lab.GetCell(0, 0)->GetLeft(), lab.GetLabelWidth());
    Focus(*lab.GetCell(0, 0));
    Overwrite("2.5");
    Press(VK_DOWN);
    Overwrite("1.25");
    EXPECT_EQ(lab.GetValue(), (TMoxFloatVector{2.5L, 1.25L, 0}));
    lab.GetCaptions()->SetStrings(1, "Depth");
    EXPECT_EQ(lab.GetCaptionLabel(1)->GetCaption(), "Depth");
}

TEST_F(MoxVectorEditTest, FormFileKeepsShapeValuesAndCaptions)
{
    GetForm().SetName("Form1");
    auto& vec = Make<TMoxVectorEdit>();
    vec.SetValue({0.1L, -2.5L, 1e-30L, 4});
    vec.SetDecimalPlaces(2);
    auto* lab = new TMoxLabelledVectorEdit(&GetForm());
    lab->SetName("Lab1");
    lab->SetParent(&GetForm());
    lab->GetCaptions()->Add("x");
    lab->SetValue({3, 0});
    auto* m = new TMoxMatrixEdit(&GetForm());
    m->SetName("Matrix1");
    m->SetParent(&GetForm());
    m->SetValue({{1, 2, 3}, {4, 5, 6}});
    m->SetColumns(4);  // a column added after the others
    lab->SetTop(40);
    m->SetTop(120);
    const String text = WriteComponentText(&GetForm());
    EXPECT_NE(text.find("Value = '1 2 3 0; 4 5 6 0'"), String::npos) << text;
    EXPECT_EQ(text.find("TMoxFloatEdit"), String::npos) << text;
    Owned<TForm> copy(new TForm(nullptr));
    ReadComponentTextInto(copy.get(), text);
    auto* readVec = dynamic_cast<TMoxVectorEdit*>(copy->FindComponent("Grid1"));
    auto* readLab = dynamic_cast<TMoxLabelledVectorEdit*>(copy->FindComponent("Lab1"));
    auto* readM = dynamic_cast<TMoxMatrixEdit*>(copy->FindComponent("Matrix1"));
    ASSERT_TRUE(readVec && readLab && readM) << text;
    // Every digit of every element comes back, not the two shown.
    EXPECT_EQ(readVec->GetValue(), vec.GetValue());
    EXPECT_EQ(readVec->GetCell(0, 0)->GetText(), "0.10");
    EXPECT_EQ(readLab->GetValue(), (TMoxFloatVector{3, 0}));
    EXPECT_EQ(readLab->GetCaptionLabel(0)->GetCaption(), "x");
    EXPECT_EQ(readM->GetValue(), m->GetValue());
    EXPECT_EQ(WriteComponentText(copy.get()), text);
    copy->Show();
    vcl::testing::Snapshot(copy.get(), String(MOXLYR_BINARY_DIR) + "/MoxVectorEdit_ReadBack.png");
}

TEST_F(MoxVectorEditTest, AFormFileValueThatIsNoNumberIsNamedInTheError)
{
    const String text = "object Grid1: TMoxVectorEdit\r\n  Value = '1 x2 3'\r\nend\r\n";
    EXPECT_TRUE((ThrowsWithMessage<EConvertError>(
        [&] { ReadComponentText(text, &GetForm()); },
        "Error reading Grid1.Value: 'x2' is not a valid vector element")));
}

TEST(MoxVectorText, TextFormsIgnoreTheLocaleAndReadBackEveryDigit)
{
    LocaleGuard german("de-DE");
    const TMoxFloatVector v{0.1L, -1.0L / 3, 12345678.25L, 0};
    const String text = FloatVector2Str(v);
    EXPECT_EQ(text.find(','), String::npos) << text;
    EXPECT_EQ(Str2FloatVector(text), v);
    EXPECT_EQ(Str2FloatMatrix(" 1 2 ;3  4 "), (TMoxFloatMatrix{{1, 2}, {3, 4}}));
    EXPECT_TRUE(Str2FloatMatrix("").empty());
    EXPECT_THROW(Str2FloatVector("1,5"), EConvertError);
    EXPECT_THROW(Str2FloatVector("1; 2"), EConvertError);
    EXPECT_THROW(Str2FloatMatrix("1 2;"), EConvertError);
    EXPECT_THROW(FloatVector2Str({std::numeric_limits<Extended>::infinity()}), EConvertError);
}

}  // namespace
}  // namespace moxlyr
