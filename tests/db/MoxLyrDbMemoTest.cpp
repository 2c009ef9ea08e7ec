// The data-aware memo: lazy loading of memo fields, the keyboard null, the
// colours, replica painting and the write-back, on an in-memory table and
// on an SQLite file.
#include "db/MoxLyrDbMemo.h"

#include "sibling/MoxSettings.h"
#include "vcl/data/SQLiteDS.h"
#include "vcl/rtl/Streaming.h"
#include "vcl/rtl/TypInfo.h"
#include "vcl/testing/DbFixtures.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

using namespace vcl;
using namespace vcl::testing;
using moxlyr::TMoxDbMemo;

namespace {

// A table of one memo field "Notes" (labelled "Notes") and a string field
// "Title", two records.
class MoxDbMemoTest : public FormFixture {
protected:
    void SetUp() override
    {
        FormFixture::SetUp();
        FTable = new TMemDataSet(&GetForm());
        FTable->GetFieldDefs()->Add("Title", ftString, 20);
        FTable->GetFieldDefs()->Add("Notes", ftMemo);
        FTable->CreateDataSet();
        FTable->AppendRecord({Variant("first"), Variant("line one\r\nline two")});
        FTable->AppendRecord({Variant("second"), Variant("other notes")});
        FTable->First();
        FSource = new TDataSource(&GetForm());
        FSource->SetDataSet(FTable);
        FNext = new TEdit(&GetForm());
        FNext->SetParent(&GetForm());
        FNext->SetTop(150);
    }

    TMoxDbMemo& Make(const String& field = "Notes", bool autoDisplay = true)
    {
        auto* memo = new TMoxDbMemo(&GetForm());
        memo->SetName("Memo1");
        memo->SetParent(&GetForm());
        memo->SetBounds(8, 8, 200, 90);
        memo->SetAutoDisplay(autoDisplay);
        memo->SetDataSource(FSource);
        memo->SetDataField(field);
        return *memo;
    }
    TField& Notes() { return *FTable->FieldByName("Notes"); }

    TMemDataSet* FTable = nullptr;
    TDataSource* FSource = nullptr;
    TEdit* FNext = nullptr;
    EventLog Log;
};

TEST_F(MoxDbMemoTest, AutoDisplayShowsTheMemoAndFollowsTheRecord)
{
    TMoxDbMemo& memo = Make();
    EXPECT_EQ(memo.GetText(), "line one\r\nline two");
    FTable->Next();
    EXPECT_EQ(memo.GetText(), "other notes");
}

TEST_F(MoxDbMemoTest, WithoutAutoDisplayThePlaceholderShowsUntilEnterOrADoubleClick)
{
    TMoxDbMemo& memo = Make("Notes", false);
    EXPECT_EQ(memo.GetText(), "(Notes)");
    // Every key but Enter is dropped while the placeholder shows.
    Type(memo, "xy\b");
    EXPECT_EQ(memo.GetText(), "(Notes)");
    EXPECT_EQ(FTable->GetState(), dsBrowse);
    Press(VK_RETURN);
    EXPECT_EQ(memo.GetText(), "line one\r\nline two");
    EXPECT_EQ(FTable->GetState(), dsBrowse);  // loading is no edit

    FTable->Next();
    EXPECT_EQ(memo.GetText(), "(Notes)");
    Notes().SetDisplayLabel("Remarks");
    EXPECT_EQ(memo.GetText(), "(Remarks)");
    DblClick(memo);
    EXPECT_EQ(memo.GetText(), "other notes");
    // Switching AutoDisplay on loads at once.
    FTable->First();
    memo.SetAutoDisplay(true);
    EXPECT_EQ(memo.GetText(), "line one\r\nline two");
}

TEST_F(MoxDbMemoTest, TheEnterThatLoadsIsNoLineBreakEvenWhileTheRecordIsEdited)
{
    TMoxDbMemo& memo = Make("Notes", false);
    FTable->Edit();
    Focus(memo);
    Press(VK_RETURN);
    EXPECT_EQ(memo.GetText(), "line one\r\nline two");
    Type("!");
    EXPECT_EQ(memo.GetText(), "!line one\r\nline two");
}

TEST_F(MoxDbMemoTest, TypingEditsTheRecordAndPostWritesTheText)
{
    TMoxDbMemo& memo = Make();
    Focus(memo);
    Press(VK_END, {ssCtrl});
    Type("\rline three");
    EXPECT_EQ(FTable->GetState(), dsEdit);
    Tab();
    FTable->Post();
    EXPECT_EQ(Notes().GetAsString(), "line one\r\nline two\r\nline three");
    // Esc gives the field's text back.
    Focus(memo);
    Type("zz");
    Press(VK_ESCAPE);
    EXPECT_EQ(memo.GetText(), "line one\r\nline two\r\nline three");
}

TEST_F(MoxDbMemoTest, CtrlNClearsToNullAndTypingLeavesTheNullState)
{
    TMoxDbMemo& memo = Make();
    memo.SetOnNull(Log.Notify("OnNull"));
    Focus(memo);
    Press('N', {ssCtrl});
    EXPECT_EQ(memo.GetText(), "");
    EXPECT_TRUE(memo.IsClear());
    EXPECT_EQ(Log, (std::vector<String>{"OnNull"}));
    Tab();
    FTable->Post();
    EXPECT_TRUE(Notes().GetIsNull());

    Focus(memo);
    Type("a");
    EXPECT_EQ(FTable->GetState(), dsEdit);
    Tab();
    FTable->Post();
    EXPECT_EQ(Notes().GetAsString(), "a");
}

TEST_F(MoxDbMemoTest, CtrlNOnARequiredFieldChangesNothingButStillFiresOnNull)
{
    Notes().SetRequired(true);
    TMoxDbMemo& memo = Make();
    memo.SetOnNull(Log.Notify("OnNull"));
    Focus(memo);
    Press('N', {ssCtrl});
    EXPECT_EQ(memo.GetText(), "line one\r\nline two");
    EXPECT_FALSE(memo.IsClear());
    EXPECT_EQ(Log, (std::vector<String>{"OnNull"}));
    EXPECT_EQ(FTable->GetState(), dsBrowse);
}

TEST_F(MoxDbMemoTest, AStringFieldShowsDisplayTextUnfocusedAndTextWhenEditable)
{
    FTable->FieldByName("Title")->SetOnGetText(
        [](TField* Sender, String& Text, bool DisplayText) {
            Text = DisplayText ? "<" + Sender->GetAsString() + ">" : Sender->GetAsString();
        });
    TMoxDbMemo& memo = Make("Title");
    EXPECT_EQ(memo.GetText(), "<first>");
    Focus(memo);
    EXPECT_EQ(memo.GetText(), "first");
    Tab();
    EXPECT_EQ(memo.GetText(), "<first>");
}

TEST_F(MoxDbMemoTest, ReadOnlyMemoBeepsAndKeepsTheField)
{
    TMoxDbMemo& memo = Make();
    memo.SetReadOnly(true);
    Focus(memo);
    ResetBeepCount();
    Type("x");
    EXPECT_EQ(BeepCount(), 1);
    EXPECT_EQ(memo.GetText(), "line one\r\nline two");
    EXPECT_EQ(FTable->GetState(), dsBrowse);
    EXPECT_EQ(memo.GetColor(), memo.GetColorRO());
}

TEST_F(MoxDbMemoTest, ColoursFollowTheStateAndClNoneFallsBack)
{
    TMoxDbMemo& memo = Make();
    memo.SetColorFocus(clYellow);
    EXPECT_FALSE(memo.GetColor_Defaults());
    EXPECT_EQ(memo.GetColor(), memo.GetColorRW());
    Focus(memo);
    EXPECT_EQ(memo.GetColor(), clYellow);
    memo.SetColorFocus(clNone);
    EXPECT_EQ(memo.GetColor(), memo.GetColorRW());
    Tab();
    GetForm().SetColor(clTeal);
    memo.SetColorRW(clNone);
    EXPECT_EQ(memo.GetColor(), clTeal);
    memo.SetEnabled(false);
    EXPECT_EQ(memo.GetColor(), memo.GetColorDisabled());
    memo.SetColor_Defaults(true);
    EXPECT_EQ(memo.GetColorRW(), moxlyr::MoxRWColor);
}

TEST_F(MoxDbMemoTest, FlatBorderIsClampedAndPaintsTheBorderColours)
{
    TMoxDbMemo& memo = Make();
    memo.SetFlatBorder(0);
    EXPECT_EQ(memo.GetFlatBorder(), 1);
    memo.SetFlatBorder(7);
    EXPECT_EQ(memo.GetFlatBorder(), 2);
    memo.SetColorBorderUnfocus(clRed);
    memo.SetColorBorderFocus(clBlue);
    memo.SetFlat(true);
    auto count = [&](TColor color) {
        PaintWindowTree(GetForm().GetHandle());
        const TSurfaceView view = GdiWindowSurface(GetForm().GetHandle());
        int n = 0;
        for (int i = 0; i < view.Width * view.Height; ++i)
            n += RGB(uint8_t(view.Pixels[i] >> 16), uint8_t(view.Pixels[i] >> 8), uint8_t(view.Pixels[i]))
                 == ColorToRGB(color);
        return n;
    };
    EXPECT_GT(count(clRed), 100);
    Focus(memo);
    EXPECT_GT(count(clBlue), 100);
}

TEST_F(MoxDbMemoTest, MouseEnterAndExitFire)
{
    TMoxDbMemo& memo = Make();
    memo.SetOnMouseEnter(Log.Notify("OnMouseEnter"));
    memo.SetOnMouseExit(Log.Notify("OnMouseExit"));
    Hover(memo);
    Hover(*FNext);
    EXPECT_EQ(Log, (std::vector<String>{"OnMouseEnter", "OnMouseExit"}));
}

TEST_F(MoxDbMemoTest, ReplicaPaintsTheFieldOfTheRecordItIsAskedFor)
{
    TMoxDbMemo& memo = Make("Notes", false);
    // A grid paints a copy of the control into its own DC.
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, 200, 90);
    HGDIOBJ old = SelectObject(dc, bitmap);
    memo.SetControlState(memo.GetControlState() + TControlState{csPaintCopy});
    memo.Perform(WM_PAINT, reinterpret_cast<WPARAM>(dc), 0);
    memo.SetControlState(memo.GetControlState() - TControlState{csPaintCopy});
    int dark = 0;
    for (int y = 0; y < 90; ++y)
        for (int x = 0; x < 200; ++x)
            dark += GetPixel(dc, x, y) == RGB(0, 0, 0);
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    EXPECT_GT(dark, 20);
    EXPECT_EQ(memo.GetText(), "(Notes)");  // the control itself is untouched
}

TEST_F(MoxDbMemoTest, PublishedPropertiesKeepTheirOrderDefaultsAndStoredRules)
{
    TMoxDbMemo& memo = Make();
    const TypInfo::TClassInfo& info = TypInfo::ClassInfoOf<TMoxDbMemo>();
    std::vector<String> names;
    for (TypInfo::PPropInfo p : info.GetProperties())
        names.push_back(p->GetName());
    const std::vector<String> own = {
        "Flat",       "FlatBorder", "AllowKbdNull",  "Color_Defaults", "ColorBorderFocus", "ColorBorderUnfocus",
        "ColorDisabled", "ColorFocus", "ColorRO",    "ColorRW",        "DataField",        "DataSource",
        "ReadOnly",   "Version",    "AutoDisplay",   "OnEnter",        "OnExit",           "OnNull",
        "OnMouseEnter", "OnMouseExit"};
    auto at = [&](const String& n) { return std::find(names.begin(), names.end(), n) - names.begin(); };
    for (size_t i = 0; i + 1 < own.size(); ++i) {
        SCOPED_TRACE(own[i]);
        EXPECT_LT(at(own[i]), at(own[i + 1]));
    }
    for (const char* republished : {"Align", "ScrollBars", "WantTabs", "WantReturns", "WordWrap", "OnChange"})
        EXPECT_LT(at(republished), ptrdiff_t(names.size())) << republished;
    for (const char* hidden : {"Lines", "Color", "ParentColor", "OEMConvert"})
        EXPECT_EQ(at(hidden), ptrdiff_t(names.size())) << hidden;
    TypInfo::SetStrProp(&memo, "Version", "9.9");
    EXPECT_EQ(TypInfo::GetStrProp(&memo, "Version"), "2.2");
    // A fresh memo writes only what differs from the defaults.
    auto* fresh = new TMoxDbMemo(&GetForm());
    fresh->SetName("Fresh");
    const String text = WriteComponentText(fresh);
    for (const char* p : {"Flat ", "FlatBorder", "AllowKbdNull", "Color_Defaults", "AutoDisplay", "Version", "ReadOnly"})
        EXPECT_EQ(text.find(p), String::npos) << p << "\n" << text;
}

// ---------------------------------------------------------------- SQLite

class MoxDbMemoSQLiteTest : public FormFixture {
protected:
    void SetUp() override
    {
        FormFixture::SetUp();
        const char* test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        FPath = (std::filesystem::path(::testing::TempDir())
                 / (std::string("memo_") + test + "_" + std::to_string(getpid()) + ".db"))
                    .string();
        std::filesystem::remove(FPath);
        FTable = OpenTable(&GetForm());
        FTable->ExecSQL("CREATE TABLE notes (id INTEGER PRIMARY KEY, notes TEXT)");
        FTable->ExecSQL("INSERT INTO notes (notes) VALUES (?)", {Variant("old text")});
        FTable->Open();
        FTable->FieldByName("notes")->SetDisplayLabel("Notes");
        FSource = new TDataSource(&GetForm());
        FSource->SetDataSet(FTable);
    }
    void TearDown() override
    {
        FormFixture::TearDown();
        std::filesystem::remove(FPath);
    }
    TSQLiteDataSet* OpenTable(TComponent* Owner)
    {
        auto* table = new TSQLiteDataSet(Owner);
        table->SetDatabaseName(FPath);
        table->SetTableName("notes");
        return table;
    }
    String Stored()
    {
        Owned<TSQLiteDataSet> reader(OpenTable(nullptr));
        reader->Open();
        return reader->FieldByName("notes")->GetAsString();
    }

    std::string FPath;
    TSQLiteDataSet* FTable = nullptr;
    TDataSource* FSource = nullptr;
};

TEST_F(MoxDbMemoSQLiteTest, PlaceholderEnterThreeEditedLinesAndPostReachTheFile)
{
    auto* memo = new TMoxDbMemo(&GetForm());
    memo->SetParent(&GetForm());
    memo->SetBounds(8, 8, 200, 90);
    memo->SetAutoDisplay(false);
    memo->SetDataSource(FSource);
    memo->SetDataField("notes");
    auto* next = new TEdit(&GetForm());
    next->SetParent(&GetForm());
    next->SetTop(120);

    EXPECT_EQ(memo->GetText(), "(Notes)");
    Focus(*memo);
    Press(VK_RETURN);
    EXPECT_EQ(memo->GetText(), "old text");
    memo->SelectAll();
    Type("first line\rsecond line\rthird line");
    EXPECT_EQ(memo->GetLines()->GetCount(), 3);
    Tab();
    FTable->Post();
    EXPECT_EQ(Stored(), "first line\r\nsecond line\r\nthird line");
}

}  // namespace
