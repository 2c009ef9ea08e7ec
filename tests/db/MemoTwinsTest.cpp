// The memo and the rich edit twice: the plain editor of the sibling package
// and its data-aware twin get the same keys (typing, Ctrl+N, Esc, a paste,
// a read-only editor), and both must show the same text once the focus has
// left and hold the same value (the data-aware one in its field).
#include "db/MoxLyrDbMemo.h"
#include "db/MoxLyrDbRichEdit.h"
#include "sibling/MoxMemo.h"
#include "vcl/data/MemDS.h"
#include "vcl/testing/Fixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace vcl;
using namespace vcl::testing;

namespace moxlyr {
namespace {

const String kText = "one\r\ntwo";
const String kRtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\f0\\fs20 one {\\b bold} two}";

// What the editor shows afterwards: the text it started with, that text
// with something typed after it, a text of its own, or nothing for a null.
enum class TOutcome { Start, Appended, Replaced, Null };

struct Case {
    const char* Name;
    std::function<void()> Keys;
    TOutcome Outcome;
    const char* Text = "";
    bool ReadOnly = false;
};

void TypeAtTheEnd(const String& Text)
{
    Press(VK_END, {ssCtrl});
    Type(Text);
}

// What every editor does alike with the keys.
const Case kCases[] = {
    {"TypingAddsToTheText", [] { TypeAtTheEnd("!"); }, TOutcome::Appended, "!"},
    {"CtrlNEmptiesTheTextAsANull", [] { Press('N', {ssCtrl}); }, TOutcome::Null},
    {"TypingOverANullStartsAfresh",
     [] {
         Press('N', {ssCtrl});
         Type("new");
     },
     TOutcome::Replaced, "new"},
    {"APasteEndsTheNull",
     [] {
         Press('N', {ssCtrl});
         SetClipboardText("pasted");
         Press('V', {ssCtrl});
     },
     TOutcome::Replaced, "pasted"},
    {"EscapeBringsTheTextBack",
     [] {
         TypeAtTheEnd("zz");
         Press(VK_ESCAPE);
     },
     TOutcome::Start},
    {"ReadOnlyRefusesTyping", [] { TypeAtTheEnd("x"); }, TOutcome::Start, "", true},
    {"ReadOnlyKeepsItsValueOnCtrlN", [] { Press('N', {ssCtrl}); }, TOutcome::Start, "", true},
};

String Expected(const Case& C, const String& Start)
{
    switch (C.Outcome) {
    case TOutcome::Start: return Start;
    case TOutcome::Appended: return Start + C.Text;
    case TOutcome::Replaced: return C.Text;
    case TOutcome::Null: break;
    }
    return String();
}

class MemoTwinsTest : public FormFixture {
protected:
    void SetUp() override
    {
        FormFixture::SetUp();
        FTable = new TMemDataSet(&GetForm());
        FTable->GetFieldDefs()->Add("Notes", ftMemo);
        FTable->GetFieldDefs()->Add("Letter", ftBlob);
        FTable->CreateDataSet();
        FTable->AppendRecord({Variant(kText), Variant(kRtf)});
        FSource = new TDataSource(&GetForm());
        FSource->SetDataSet(FTable);
        FNext = new TEdit(&GetForm());
        FNext->SetParent(&GetForm());
        FNext->SetTop(200);
    }
    template <class T>
    T& Add()
    {
        auto* editor = new T(&GetForm());
        editor->SetParent(&GetForm());
        editor->SetBounds(8, 8, 200, 90);
        return *editor;
    }
    // Focuses the editor, runs the keys, leaves; the text it shows then.
    String Drive(TCustomMemo& Editor, const Case& C)
    {
        Focus(Editor);
        C.Keys();
        Focus(*FNext);
        EXPECT_FALSE(LastHandledException()) << LastHandledMessage();
        return Editor.GetText();
    }
    // The field's value once the record is written (nullopt for null), and
    // the table back as it was.
    std::optional<String> Stored(const String& Field)
    {
        if (FTable->GetState() == dsEdit)
            FTable->Post();
        const TField* field = FTable->FieldByName(Field);
        std::optional<String> value;
        if (!field->GetIsNull())
            value = field->GetAsString();
        FTable->Edit();
        FTable->FieldByName("Notes")->SetAsString(kText);
        FTable->FieldByName("Letter")->SetAsString(kRtf);
        FTable->Post();
        return value;
    }

    // An RTF text as a rich edit writes it back, for comparing documents.
    String AsWritten(const String& Rtf)
    {
        auto& scratch = Add<TMoxRichEdit>();
        scratch.SetRTF(Rtf);
        const String written = scratch.GetRTF();
        scratch.Free();
        return written;
    }

    TMemDataSet* FTable = nullptr;
    TDataSource* FSource = nullptr;
    TEdit* FNext = nullptr;
};

TEST_F(MemoTwinsTest, MemosShowAndHoldTheSameText)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.Name);
        auto& plain = Add<TMoxMemo>();
        plain.GetLines()->SetText(kText);
        plain.SetReadOnly(c.ReadOnly);
        auto& db = Add<TMoxDbMemo>();
        db.SetDataSource(FSource);
        db.SetDataField("Notes");
        db.SetReadOnly(c.ReadOnly);
        const String expected = Expected(c, kText);
        EXPECT_EQ(Drive(plain, c), expected);
        EXPECT_EQ(Drive(db, c), expected);
        EXPECT_EQ(plain.GetIsNull(), c.Outcome == TOutcome::Null);
        const std::optional<String> stored = Stored("Notes");
        EXPECT_EQ(stored.has_value(), c.Outcome != TOutcome::Null);
        if (stored)
            EXPECT_EQ(*stored, expected);
        plain.Free();
        db.Free();
    }
}

TEST_F(MemoTwinsTest, RichEditsShowAndHoldTheSameDocument)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.Name);
        auto& plain = Add<TMoxRichEdit>();
        plain.SetRTF(kRtf);
        plain.SetReadOnly(c.ReadOnly);
        auto& db = Add<TMoxDbRichEdit>();
        db.SetDataSource(FSource);
        db.SetDataField("Letter");
        db.SetReadOnly(c.ReadOnly);
        const String expected = Expected(c, "one bold two");
        EXPECT_EQ(Drive(plain, c), expected);
        EXPECT_EQ(Drive(db, c), expected);
        EXPECT_EQ(plain.GetIsNull(), c.Outcome == TOutcome::Null);
        // The field holds the document the plain twin holds.
        const std::optional<String> stored = Stored("Letter");
        EXPECT_EQ(stored.has_value(), c.Outcome != TOutcome::Null);
        if (stored)
            EXPECT_EQ(AsWritten(*stored), plain.GetRTF());
        plain.Free();
        db.Free();
    }
}

}  // namespace
}  // namespace moxlyr
