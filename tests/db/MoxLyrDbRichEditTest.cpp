// The data-aware rich edit: formatted text from and to an RTF blob, the
// keys that start an edit, and what it publishes beyond the memo.
#include "db/MoxLyrDbRichEdit.h"

#include "vcl/controls/Forms.h"
#include "vcl/data/SQLiteDS.h"
#include "vcl/rtl/Streaming.h"
#include "vcl/rtl/TypInfo.h"
#include "vcl/testing/Fixtures.h"
#include "vcl/testing/Input.h"
#include "vcl/testing/Snapshot.h"
#include "vcl/win32/RichText.h"

#include "db/MoxLyrDbMemo.h"
#include "vcl/data/MemDS.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

using namespace vcl;
using namespace vcl::testing;
using moxlyr::TMoxDbMemo;
using moxlyr::TMoxDbRichEdit;

namespace {

const String kFormatted =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}{\\colortbl ;\\red0\\green0\\blue200;}"
    "\\f0\\fs20 plain {\\i slanted} words\\par\\pard\\qc\\cf1 centred line}";

// The runs of an RTF text as "text|style" pieces, the style as letters.
std::vector<std::string> Runs(const String& rtf)
{
    TRichText doc;
    EXPECT_TRUE(ReadRtf(rtf, TRichCharFormat{}, {}, doc)) << rtf;
    std::vector<std::string> out;
    size_t pos = 0;
    for (const TRichRun& run : doc.Runs) {
        std::string style;
        if (run.Format.Effects & CFE_BOLD)
            style += 'b';
        if (run.Format.Effects & CFE_ITALIC)
            style += 'i';
        if (!(run.Format.Effects & CFE_AUTOCOLOR))
            style += 'c';
        out.push_back(doc.Text.substr(pos, run.Length) + "|" + style);
        pos += run.Length;
    }
    return out;
}

class MoxDbRichEditSQLiteTest : public FormFixture {
protected:
    void SetUp() override
    {
        FormFixture::SetUp();
        const char* test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        FPath = (std::filesystem::path(::testing::TempDir())
                 / (std::string("richedit_") + test + "_" + std::to_string(getpid()) + ".db"))
                    .string();
        std::filesystem::remove(FPath);
        FTable = OpenTable(&GetForm());
        FTable->ExecSQL("CREATE TABLE letters (id INTEGER PRIMARY KEY, title VARCHAR(20), body BLOB)");
        FTable->ExecSQL("INSERT INTO letters (title, body) VALUES (?, ?)", {Variant("first"), Variant(kFormatted)});
        FTable->Open();
        FSource = new TDataSource(&GetForm());
        FSource->SetDataSet(FTable);
        FEdit = new TMoxDbRichEdit(&GetForm());
        FEdit->SetParent(&GetForm());
        FEdit->SetBounds(8, 8, 260, 90);
        FEdit->SetDataSource(FSource);
        FEdit->SetDataField("body");
        FNext = new TEdit(&GetForm());
        FNext->SetParent(&GetForm());
        FNext->SetTop(200);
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
        table->SetTableName("letters");
        return table;
    }
    String Stored()
    {
        Owned<TSQLiteDataSet> reader(OpenTable(nullptr));
        reader->Open();
        return reader->FieldByName("body")->GetAsString();
    }
    void Select(int32_t start, int32_t length)
    {
        FEdit->SetSelStart(start);
        FEdit->SetSelLength(length);
    }

    std::string FPath;
    TSQLiteDataSet* FTable = nullptr;
    TDataSource* FSource = nullptr;
    TMoxDbRichEdit* FEdit = nullptr;
    TEdit* FNext = nullptr;
};

TEST_F(MoxDbRichEditSQLiteTest, BoldingAWordThroughSelAttributesReachesTheStoredRtf)
{
    EXPECT_EQ(FEdit->GetText(), "plain slanted words\r\ncentred line");
    Focus(*FEdit);
    Select(6, 7);
    EXPECT_EQ(FEdit->GetSelAttributes()->GetStyle(), TFontStyles{fsItalic});
    // A Bold button's handler: the record goes into edit mode, the word
    // takes the style.
    FTable->Edit();
    Select(14, 5);
    FEdit->GetSelAttributes()->SetStyle(TFontStyles{fsBold});
    Tab();
    FTable->Post();
    const std::vector<std::string> expected = {"plain |", "slanted|i", " |", "words|b", "\r\n|", "centred line|c"};
    EXPECT_EQ(Runs(Stored()), expected);
    // And it comes back from the file formatted.
    FTable->Close();
    FTable->Open();
    Select(14, 5);
    EXPECT_EQ(FEdit->GetSelAttributes()->GetStyle(), TFontStyles{fsBold});
    EXPECT_EQ(FEdit->GetParagraph()->GetAlignment(), taLeftJustify);
    FEdit->SetSelStart(22);
    EXPECT_EQ(FEdit->GetParagraph()->GetAlignment(), taCenter);
}

TEST_F(MoxDbRichEditSQLiteTest, TypingStartsTheEditAndPostWritesRtf)
{
    Focus(*FEdit);
    Press(VK_END, {ssCtrl});
    Type("!");
    EXPECT_EQ(FTable->GetState(), dsEdit);
    Tab();
    FTable->Post();
    const std::vector<std::string> runs = Runs(Stored());
    ASSERT_FALSE(runs.empty());
    EXPECT_EQ(runs.back(), "centred line!|c");
}

TEST_F(MoxDbRichEditSQLiteTest, DeleteBackspaceAndTheClipboardChordsStartTheEdit)
{
    struct Case {
        const char* Name;
        Word Key;
        TShiftState Shift;
    };
    const Case cases[] = {
        {"Delete", VK_DELETE, {}},
        {"Backspace", VK_BACK, {}},
        {"ShiftInsert", VK_INSERT, {ssShift}},
        {"CtrlV", 'V', {ssCtrl}},
        {"CtrlX", 'X', {ssCtrl}},
    };
    SetClipboardText("pasted");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        FTable->Cancel();
        ASSERT_EQ(FTable->GetState(), dsBrowse);
        Focus(*FEdit);
        Select(0, 1);
        Press(c.Key, c.Shift);
        EXPECT_EQ(FTable->GetState(), dsEdit);
    }
}

TEST_F(MoxDbRichEditSQLiteTest, WithoutAutoDisplayThePlaceholderShowsAndPlainTextStoresText)
{
    FEdit->SetAutoDisplay(false);
    FTable->Close();
    FTable->Open();
    FTable->FieldByName("body")->SetDisplayLabel("Letter");
    EXPECT_EQ(FEdit->GetText(), "(Letter)");
    DblClick(*FEdit);
    EXPECT_EQ(FEdit->GetText(), "plain slanted words\r\ncentred line");
    // PlainText streams the lines as text both ways: the blob's RTF shows
    // as its codes, and what is typed is stored as it stands.
    FEdit->SetPlainText(true);
    FTable->Close();
    FTable->Open();
    EXPECT_EQ(FEdit->GetText(), "(body)");  // a new field, with its own label
    Focus(*FEdit);
    Press(VK_RETURN);
    EXPECT_EQ(FEdit->GetText(), kFormatted);
    FEdit->SelectAll();
    Type("just text");
    Tab();
    FTable->Post();
    EXPECT_EQ(Stored(), "just text");
}

TEST_F(MoxDbRichEditSQLiteTest, ABlobLongerThanTheControlHoldsIsNeitherShownCutNorStoredCut)
{
    FEdit->SetMaxLength(10);
    FTable->Close();
    FTable->Open();
    EXPECT_EQ(FEdit->GetText(), "(Text exceeds memo capacity)");
    Focus(*FEdit);
    Type("x");
    EXPECT_EQ(FEdit->GetText(), "(Text exceeds memo capacity)");
    FTable->Edit();
    FTable->Post();
    EXPECT_EQ(Stored(), kFormatted);
}

TEST_F(MoxDbRichEditSQLiteTest, AStringFieldTakesTheTextAsItIs)
{
    FEdit->SetDataField("title");
    EXPECT_EQ(FEdit->GetText(), "first");
    Focus(*FEdit);
    Press(VK_END);
    Type("!");
    Tab();
    FTable->Post();
    Owned<TSQLiteDataSet> reader(OpenTable(nullptr));
    reader->Open();
    EXPECT_EQ(reader->FieldByName("title")->GetAsString(), "first!");
}

TEST(MoxDbRichEditTest, PublishesTheMemosPropertiesAndItsOwnAndNoReplica)
{
    Owned<TMoxDbRichEdit> edit(new TMoxDbRichEdit(nullptr));
    const TypInfo::TClassInfo& info = TypInfo::ClassInfoOf<TMoxDbRichEdit>();
    for (const char* name : {"AutoDisplay", "AllowKbdNull", "Color_Defaults", "FlatBorder", "WordWrap", "HideScrollBars",
                             "PlainText", "OnResizeRequest", "OnSelectionChange", "OnProtectChange", "OnSaveClipboard"})
        EXPECT_NE(info.FindProperty(name), nullptr) << name;
    for (const char* name : {"Lines", "Color"})
        EXPECT_EQ(info.FindProperty(name), nullptr) << name;
    EXPECT_FALSE(edit->GetControlStyle().Contains(csReplicatable));
    // A font set before there is a window (as a form file does) waits for it.
    EXPECT_NO_THROW(edit->GetFont()->SetSize(14));
    EXPECT_TRUE(edit->GetHideScrollBars());
    EXPECT_FALSE(edit->GetPlainText());
}

TEST(MemoFamilyFormFile, BothRoundTripWithTheirOwnPropertiesAndAFont)
{
    Owned<TForm> form(new TForm(nullptr));
    form->SetName("Form1");
    auto* source = new TDataSource(form.get());
    source->SetName("DataSource1");
    auto* memo = new TMoxDbMemo(form.get());
    memo->SetName("Memo1");
    memo->SetParent(form.get());
    memo->SetAutoDisplay(false);
    memo->SetFlat(true);
    memo->SetWordWrap(false);
    memo->SetDataSource(source);
    memo->SetDataField("Notes");
    auto* rich = new TMoxDbRichEdit(form.get());
    rich->SetName("Rich1");
    rich->SetParent(form.get());
    rich->SetPlainText(true);
    rich->SetHideScrollBars(false);
    rich->SetColorRW(clYellow);
    rich->GetFont()->SetName("Courier New");

    const String text = WriteComponentText(form.get());
    for (const char* line : {"AutoDisplay = False", "Flat = True", "WordWrap = False", "DataField = 'Notes'",
                             "PlainText = True", "HideScrollBars = False", "ColorRW = clYellow", "'Courier New'"})
        EXPECT_NE(text.find(line), String::npos) << line << "\n" << text;
    for (const char* absent : {"Version", "Color_Defaults", "AllowKbdNull", "Lines"})
        EXPECT_EQ(text.find(absent), String::npos) << absent << "\n" << text;
    // Read back: the font arrives before the control has a window.
    Owned<TComponent> copy(ReadComponentText(text, nullptr));
    auto* memo2 = dynamic_cast<TMoxDbMemo*>(copy->FindComponent("Memo1"));
    auto* rich2 = dynamic_cast<TMoxDbRichEdit*>(copy->FindComponent("Rich1"));
    ASSERT_TRUE(memo2 && rich2);
    EXPECT_FALSE(memo2->GetAutoDisplay());
    EXPECT_TRUE(rich2->GetPlainText());
    EXPECT_EQ(WriteComponentText(copy.get()), text);
}

// The memo and the rich edit side by side with formatted text, as a user
// sees them (the snapshot is written for a look).
class MemoAndRichEditSnapshotTest : public FormFixture {};

TEST_F(MemoAndRichEditSnapshotTest, FormattedTextShowsInBoth)
{
    auto* table = new TMemDataSet(&GetForm());
    table->GetFieldDefs()->Add("Notes", ftMemo);
    table->GetFieldDefs()->Add("Letter", ftBlob);
    table->CreateDataSet();
    table->AppendRecord({Variant("A memo keeps plain text\r\nover several lines,\r\nwrapped at its width when a line "
                                 "is longer than the memo is wide."),
                         Variant("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\fmodern Courier New;}}"
                                 "{\\colortbl ;\\red180\\green0\\blue0;}"
                                 "\\pard\\qc\\f0\\fs28\\b Letter\\b0\\par"
                                 "\\pard\\fs18 A rich edit shows \\b bold\\b0 , \\i italic\\i0 , \\ul underlined\\ulnone "
                                 ", \\cf1 red\\cf0  and \\f1 fixed\\f0  text.\\par"
                                 "\\pard{\\*\\pn\\pnlvlblt{\\pntxtb\\'b7}}\\fi-200\\li400 a bullet\\par"
                                 "\\pard\\qr signed}")});
    auto* source = new TDataSource(&GetForm());
    source->SetDataSet(table);
    auto* memo = new TMoxDbMemo(&GetForm());
    memo->SetParent(&GetForm());
    memo->SetBounds(8, 8, 180, 110);
    memo->SetScrollBars(ssVertical);
    memo->SetDataSource(source);
    memo->SetDataField("Notes");
    auto* rich = new TMoxDbRichEdit(&GetForm());
    rich->SetParent(&GetForm());
    rich->SetBounds(196, 8, 190, 110);
    rich->SetFlat(true);
    rich->SetDataSource(source);
    rich->SetDataField("Letter");
    EXPECT_EQ(rich->GetText(), "Letter\r\nA rich edit shows bold, italic, underlined, red and fixed text.\r\na bullet\r\nsigned");
    // The rich edit keeps a font per format it painted; painting again
    // makes no more.
    Snapshot(&GetForm(), String(MOXLYR_BINARY_DIR) + "/memo-and-rich-edit.png");
    const int after = LiveGdiObjects();
    PaintWindowTree(GetForm().GetHandle());
    EXPECT_EQ(LiveGdiObjects(), after);
}

}  // namespace
