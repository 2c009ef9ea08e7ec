// The plain memo and rich edit as a dialog uses them: their text as the
// value with OnChange, the null state, read-only, the rich edit's RTF and
// form files (the behaviour they share with the data-aware twins is in
// tests/db/MemoTwinsTest.cpp).
#include "sibling/MoxMemo.h"

#include "vcl/rtl/Streaming.h"
#include "vcl/testing/Fixtures.h"

#include <gtest/gtest.h>

using namespace vcl;
using namespace vcl::testing;

namespace moxlyr {
namespace {

using Names = std::vector<String>;

const String kRtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\f0\\fs20 one {\\b bold} two}";

class MoxMemoTest : public FormFixture {
protected:
    template <class T>
    T& Add(const String& Name)
    {
        auto* editor = new T(&GetForm());
        editor->SetName(Name);
        editor->SetParent(&GetForm());
        editor->SetBounds(8, FNextTop, 200, 80);
        FNextTop += 90;
        return *editor;
    }

    EventLog Log;
    int32_t FNextTop = 8;
};

TEST_F(MoxMemoTest, OnChangeReportsEveryChangeOfTheTextAndOfTheNullState)
{
    TMoxMemo& memo = Add<TMoxMemo>("Memo1");
    memo.SetOnChange(Log.Notify("Change"));
    memo.GetLines()->SetText("first");
    Focus(memo);
    Press(VK_END);
    Type("!");
    EXPECT_EQ(memo.GetText(), "first!");
    EXPECT_EQ(Log, (Names{"Change", "Change"}));
    Log.Clear();
    memo.SetOnNull(Log.Notify("Null"));
    Press('N', {ssCtrl});
    EXPECT_TRUE(memo.GetIsNull());
    EXPECT_TRUE(memo.IsClear());
    EXPECT_EQ(memo.GetText(), "");
    EXPECT_EQ(Log, (Names{"Change", "Null"}));
    // Typing ends the null state.
    Type("a");
    EXPECT_FALSE(memo.GetIsNull());
    EXPECT_EQ(memo.GetText(), "a");
}

TEST_F(MoxMemoTest, AReadOnlyEditorTakesNoTypingPasteOrCut)
{
    TMoxMemo& memo = Add<TMoxMemo>("Memo1");
    memo.GetLines()->SetText("kept");
    memo.SetReadOnly(true);
    EXPECT_EQ(memo.GetColor(), memo.GetColorRO());
    Focus(memo);
    Type("x");
    EXPECT_EQ(BeepCount(), 1);
    SetClipboardText("pasted");
    memo.SelectAll();
    Press('V', {ssCtrl});
    Press('X', {ssCtrl});
    Press(VK_DELETE);
    EXPECT_EQ(memo.GetText(), "kept");
    memo.SetReadOnly(false);
    memo.SelectAll();
    Type("new");
    EXPECT_EQ(memo.GetText(), "new");
    EXPECT_EQ(memo.GetColor(), memo.GetColorFocus());
}

TEST_F(MoxMemoTest, TheRichEditsDocumentIsItsRtfWhateverPlainTextSays)
{
    TMoxRichEdit& rich = Add<TMoxRichEdit>("Rich1");
    rich.SetRTF(kRtf);
    EXPECT_EQ(rich.GetText(), "one bold two");
    rich.SetPlainText(true);
    const String rtf = rich.GetRTF();
    EXPECT_NE(rtf.find("\\b bold\\b0"), String::npos) << rtf;
    EXPECT_TRUE(rich.GetPlainText());
    // Lines streams what PlainText says.
    Owned<TStringStream> lines(new TStringStream());
    rich.GetLines()->SaveToStream(lines.get());
    EXPECT_EQ(lines->GetDataString(), "one bold two");
    // A text that is no RTF is taken as it stands.
    rich.SetRTF("just text");
    EXPECT_EQ(rich.GetText(), "just text");
}

TEST_F(MoxMemoTest, EscapeGivesTheRichEditItsDocumentBack)
{
    TMoxRichEdit& rich = Add<TMoxRichEdit>("Rich1");
    rich.SetRTF(kRtf);
    const String before = rich.GetRTF();
    Focus(rich);
    rich.SelectAll();
    Type("gone");
    Press(VK_ESCAPE);
    EXPECT_EQ(rich.GetRTF(), before);
}

TEST_F(MoxMemoTest, FormFilesKeepTheTextAndTheSettings)
{
    TMoxMemo& memo = Add<TMoxMemo>("Memo1");
    memo.GetLines()->SetText("line one\r\nline two");
    memo.SetReadOnly(true);
    memo.SetFlat(true);
    memo.SetColorFocus(clYellow);
    memo.SetAllowKbdNull(false);
    TMoxRichEdit& rich = Add<TMoxRichEdit>("Rich1");
    rich.GetLines()->SetText("rich text");
    rich.SetPlainText(true);
    const String text = WriteComponentText(&GetForm());
    memo.Free();
    rich.Free();
    Owned<TComponent> copy(ReadComponentText(text, nullptr));
    auto* memo2 = dynamic_cast<TMoxMemo*>(copy->FindComponent("Memo1"));
    auto* rich2 = dynamic_cast<TMoxRichEdit*>(copy->FindComponent("Rich1"));
    ASSERT_TRUE(memo2 && rich2) << text;
    // Read line by line, as the VCL does: each line ends with its break.
    EXPECT_EQ(memo2->GetText(), "line one\r\nline two\r\n");
    EXPECT_TRUE(memo2->GetReadOnly());
    EXPECT_FALSE(memo2->GetColor_Defaults());
    EXPECT_EQ(memo2->GetColorFocus(), clYellow);
    EXPECT_FALSE(memo2->GetAllowKbdNull());
    EXPECT_EQ(rich2->GetText(), "rich text\r\n");
    EXPECT_TRUE(rich2->GetPlainText());
    EXPECT_EQ(WriteComponentText(copy.get()), text);
}

}  // namespace
}  // namespace moxlyr
