#include "vcl/controls/ComCtrls.h"

#include "vcl/controls/ExtCtrls.h"

#include "vcl/rtl/Streaming.h"
#include "vcl/testing/Fixtures.h"
#include "vcl/testing/Input.h"
#include "vcl/testing/Snapshot.h"
#include "vcl/win32/RichText.h"

#include <gtest/gtest.h>

using namespace vcl;
using namespace vcl::testing;

namespace {

class RichEditTest : public FormFixture {
protected:
    TCustomRichEdit& Make(int32_t top = 10)
    {
        auto* edit = new TCustomRichEdit(&GetForm());
        edit->SetParent(&GetForm());
        edit->SetBounds(10, top, 240, 90);
        return *edit;
    }
    static String Rtf(TCustomRichEdit& edit)
    {
        TStringStream* out = new TStringStream();
        edit.GetLines()->SaveToStream(out);
        String rtf = out->GetDataString();
        out->Free();
        return rtf;
    }
    static void Load(TCustomRichEdit& edit, const String& bytes)
    {
        TStringStream* in = new TStringStream(bytes);
        edit.GetLines()->LoadFromStream(in);
        in->Free();
    }
    static void Select(TCustomRichEdit& edit, int32_t start, int32_t length)
    {
        edit.SetSelStart(start);
        edit.SetSelLength(length);
    }
    EventLog Log;
};

TEST_F(RichEditTest, SelAttributesFormatTheSelectionAndStreamAsRtf)
{
    TCustomRichEdit& edit = Make();
    Type(edit, "one two three");
    Select(edit, 4, 3);
    edit.GetSelAttributes()->SetStyle(TFontStyles{fsBold});
    edit.GetSelAttributes()->SetColor(clRed);
    // A mixed selection reports what it has throughout.
    Select(edit, 2, 4);
    EXPECT_FALSE(edit.GetSelAttributes()->GetConsistentAttributes().Contains(caBold));
    EXPECT_TRUE(edit.GetSelAttributes()->GetConsistentAttributes().Contains(caFace));

    const String rtf = Rtf(edit);
    EXPECT_NE(rtf.find("\\b two"), String::npos) << rtf;
    EXPECT_NE(rtf.find("\\red255\\green0\\blue0"), String::npos) << rtf;

    // Another rich edit reads the same runs back.
    TCustomRichEdit& other = Make(110);
    Load(other, rtf);
    EXPECT_EQ(other.GetText(), "one two three");
    Select(other, 4, 3);
    EXPECT_EQ(other.GetSelAttributes()->GetStyle(), TFontStyles{fsBold});
    EXPECT_EQ(other.GetSelAttributes()->GetColor(), TColor(ColorToRGB(clRed)));
    Select(other, 8, 5);
    EXPECT_EQ(other.GetSelAttributes()->GetStyle(), TFontStyles{});
    EXPECT_EQ(other.GetSelAttributes()->GetColor(), clWindowText);
}

TEST_F(RichEditTest, TypedTextTakesTheInsertionPointsFormat)
{
    TCustomRichEdit& edit = Make();
    Type(edit, "plain ");
    edit.GetSelAttributes()->SetStyle(TFontStyles{fsItalic});
    edit.GetSelAttributes()->SetSize(14);
    Type("slanted");
    Select(edit, 6, 7);
    EXPECT_EQ(edit.GetSelAttributes()->GetStyle(), TFontStyles{fsItalic});
    EXPECT_EQ(edit.GetSelAttributes()->GetSize(), 14);
    Select(edit, 0, 5);
    EXPECT_EQ(edit.GetSelAttributes()->GetStyle(), TFontStyles{});
}

TEST_F(RichEditTest, DefAttributesFollowTheFont)
{
    TCustomRichEdit& edit = Make();
    edit.GetFont()->SetName("Courier New");
    edit.GetFont()->SetSize(12);
    EXPECT_EQ(edit.GetDefAttributes()->GetName(), "Courier New");
    EXPECT_EQ(edit.GetDefAttributes()->GetSize(), 12);
    Type(edit, "x");
    Select(edit, 0, 1);
    EXPECT_EQ(edit.GetSelAttributes()->GetName(), "Courier New");
}

TEST_F(RichEditTest, ParagraphAttributesApplyToTheTouchedParagraphs)
{
    TCustomRichEdit& edit = Make();
    edit.SetText("first\r\nsecond\r\nthird");
    Select(edit, 9, 8);  // from "second" into "third"
    TParaAttributes* p = edit.GetParagraph();
    p->SetAlignment(taCenter);
    p->SetFirstIndent(20);
    p->SetNumbering(nsBullet);
    EXPECT_EQ(p->GetLeftIndent(), 10);  // bullets need room
    p->SetTab(0, 36);
    EXPECT_EQ(p->GetTabCount(), 1);
    EXPECT_EQ(p->GetTab(0), 36);
    edit.SetSelStart(0);
    EXPECT_EQ(p->GetAlignment(), taLeftJustify);
    EXPECT_EQ(p->GetNumbering(), nsNone);

    TRichText doc;
    ASSERT_TRUE(ReadRtf(Rtf(edit), TRichCharFormat{}, {}, doc));
    ASSERT_EQ(doc.Paragraphs.size(), 3u);
    EXPECT_EQ(doc.Paragraphs[0].Alignment, PFA_LEFT);
    for (size_t i : {1u, 2u}) {
        EXPECT_EQ(doc.Paragraphs[i].Alignment, PFA_CENTER);
        EXPECT_EQ(doc.Paragraphs[i].Numbering, PFN_BULLET);
        EXPECT_EQ(doc.Paragraphs[i].StartIndent, 400);
        EXPECT_EQ(doc.Paragraphs[i].Offset, 200);
        EXPECT_EQ(doc.Paragraphs[i].Tabs, std::vector<int32_t>{720});
    }
}

TEST_F(RichEditTest, LinesLoadTextThatIsNotRtfAsPlainTextAndPlainTextSavesText)
{
    TCustomRichEdit& edit = Make();
    Load(edit, "just text\nover two lines");
    EXPECT_EQ(edit.GetText(), "just text\r\nover two lines");
    edit.SetPlainText(true);
    EXPECT_EQ(Rtf(edit), "just text\r\nover two lines");
    Load(edit, "{\\rtf1 {\\b bold}}");
    // PlainText reads the bytes as they are.
    EXPECT_EQ(edit.GetText(), "{\\rtf1 {\\b bold}}");
}

TEST_F(RichEditTest, FormattingSurvivesRecreatingTheWindow)
{
    TCustomRichEdit& edit = Make();
    Load(edit, "{\\rtf1 a{\\b b}c}");
    edit.SetModified(true);
    edit.SetHideScrollBars(false);  // recreates the window
    EXPECT_EQ(edit.GetText(), "abc");
    EXPECT_TRUE(edit.GetModified());
    Select(edit, 1, 1);
    EXPECT_EQ(edit.GetSelAttributes()->GetStyle(), TFontStyles{fsBold});
}

TEST_F(RichEditTest, SelectionChangesAndProtectedTextReachTheEvents)
{
    TCustomRichEdit& edit = Make();
    edit.SetText("open shut");
    Select(edit, 5, 4);
    edit.GetSelAttributes()->SetProtected(true);
    edit.SetOnSelectionChange(Log.Notify("OnSelectionChange"));
    Focus(edit);
    Log.Clear();
    Press(VK_HOME, {ssCtrl});
    EXPECT_EQ(Log, (std::vector<String>{"OnSelectionChange"}));

    // Protected text refuses edits unless OnProtectChange allows them.
    bool allow = false;
    std::vector<std::pair<int32_t, int32_t>> asked;
    edit.SetOnProtectChange([&](TObject*, int32_t start, int32_t end, bool& allowChange) {
        asked.emplace_back(start, end);
        allowChange = allow;
    });
    Select(edit, 6, 1);
    Type("X");
    EXPECT_EQ(edit.GetText(), "open shut");
    allow = true;
    Type("X");
    EXPECT_EQ(edit.GetText(), "open sXut");
    EXPECT_EQ(asked, (std::vector<std::pair<int32_t, int32_t>>{{6, 7}, {6, 7}}));
    Select(edit, 0, 1);
    Type("O");  // not protected: nobody is asked
    EXPECT_EQ(edit.GetText(), "Open sXut");
    EXPECT_EQ(asked.size(), 2u);
}

TEST_F(RichEditTest, FormattedTextPaintsInItsFontsAndColours)
{
    TCustomRichEdit& edit = Make();
    edit.SetColor(clInfoBk);
    Load(edit, "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\fmodern Courier New;}}"
               "{\\colortbl ;\\red200\\green0\\blue0;\\red0\\green0\\blue160;}"
               "\\pard\\qc\\f0\\fs28\\b Centred title\\b0\\par"
               "\\pard\\fs18 Plain, \\i italic\\i0 , \\ul underlined\\ulnone , \\cf1 red\\cf0  and \\f1 mono\\f0 .\\par"
               "\\pard{\\*\\pn\\pnlvlblt{\\pntxtb\\'b7}}\\fi-200\\li400 \\cf2 A bulleted item\\cf0\\par"
               "\\pard\\qr right aligned}");
    const String file = String(MOXLYR_BINARY_DIR) + "/rich-edit-formatted.png";
    Snapshot(&GetForm(), file);
    // The red run and the info background are on screen.
    PaintWindowTree(GetForm().GetHandle());
    const TSurfaceView view = GdiWindowSurface(GetForm().GetHandle());
    int red = 0, background = 0;
    for (int i = 0; i < view.Width * view.Height; ++i) {
        const uint32_t p = view.Pixels[i] & 0xFFFFFF;
        red += (p >> 16) > 150 && ((p >> 8) & 0xFF) < 90 && (p & 0xFF) < 90;  // anti-aliased red
        background += RGB(uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p)) == ColorToRGB(clInfoBk);
    }
    EXPECT_GT(red, 10);
    EXPECT_GT(background, 1000);
}

}  // namespace

namespace {

TEST_F(RichEditTest, PublishedRichEditStreamsItsProperties)
{
    auto* edit = new TRichEdit(&GetForm());
    edit->SetName("RichEdit1");
    edit->SetParent(&GetForm());
    edit->SetPlainText(true);
    edit->SetHideScrollBars(false);
    edit->GetLines()->SetText("one\r\ntwo");
    const String text = WriteComponentText(&GetForm());
    EXPECT_NE(text.find("PlainText = True"), String::npos) << text;
    EXPECT_NE(text.find("HideScrollBars = False"), String::npos) << text;
    EXPECT_EQ(text.find("OEMConvert"), String::npos) << text;
    EXPECT_NE(text.find("'two'"), String::npos) << text;
}

}  // namespace

namespace {

TEST_F(RichEditTest, ScrollBarsHideWhileEverythingFitsUnlessHideScrollBarsIsOff)
{
    TCustomRichEdit& edit = Make();
    edit.SetScrollBars(ssVertical);
    auto hasBar = [&] { return (GetWindowLongPtr(edit.GetHandle(), GWL_STYLE) & WS_VSCROLL) != 0; };
    edit.SetText("short");
    EXPECT_FALSE(hasBar());
    String text;
    for (int i = 0; i < 30; ++i)
        text += "line\r\n";
    edit.SetText(text);
    EXPECT_TRUE(hasBar());
    edit.SetText("short again");
    EXPECT_FALSE(hasBar());
    edit.SetHideScrollBars(false);
    EXPECT_TRUE(hasBar());
}

// ---------------------------------------------------------------- page control

class PageControlTest : public FormFixture {
protected:
    // Reads a panel holding a page control from a form text and shows it on
    // the test form, which frees it.
    TPageControl& Read(const String& Pages, const String& ActivePage)
    {
        const String text = "object Holder: TPanel\n  Left = 0\n  Top = 0\n  Width = 300\n  Height = 200\n"
                            "  object PC: TPageControl\n    Left = 0\n    Top = 0\n    Width = 300\n"
                            "    Height = 200\n    ActivePage = " + ActivePage + "\n" + Pages + "  end\nend\n";
        FHolder = static_cast<TPanel*>(ReadComponentText(text, nullptr));
        FHolder->SetParent(&GetForm());
        return *static_cast<TPageControl*>(FHolder->FindComponent("PC"));
    }
    static String Sheet(const String& Name, const String& Caption, bool TabVisible = true)
    {
        return "    object " + Name + ": TTabSheet\n      Caption = '" + Caption + "'\n"
            + (TabVisible ? "" : "      TabVisible = False\n") + "    end\n";
    }
    void ClickTab(TPageControl& Pages, int32_t Tab)
    {
        const TRect r = Pages.TabRect(Tab);
        Click(Pages, Point((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    }
    TPanel* FHolder = nullptr;
    EventLog Log;
};

TEST_F(PageControlTest, FormFileGivesThePagesInOrderWithTheActivePageShown)
{
    TPageControl& pages = Read(Sheet("A", "One") + Sheet("B", "Two"), "B");
    ASSERT_EQ(pages.GetPageCount(), 2);
    EXPECT_EQ(pages.GetPages(0)->GetName(), "A");
    EXPECT_EQ(pages.GetActivePage()->GetName(), "B");
    EXPECT_EQ(pages.GetActivePageIndex(), 1);
    EXPECT_FALSE(pages.GetPages(0)->GetVisible());
    EXPECT_TRUE(pages.GetPages(1)->GetVisible());
    EXPECT_EQ(pages.GetPages(1)->GetBoundsRect(), pages.GetDisplayRect());
    // Written back: the reference, the pages in order, no page bounds.
    const String written = WriteComponentText(FHolder);
    EXPECT_NE(written.find("ActivePage = B"), String::npos) << written;
    EXPECT_LT(written.find("object A: TTabSheet"), written.find("object B: TTabSheet")) << written;
    EXPECT_EQ(written.find("Width", written.find("object A")), written.find("Width", written.find("object B")))
        << written;
}

TEST_F(PageControlTest, AClickedTabAsksFirstAndThenChangesThePage)
{
    TPageControl& pages = Read(Sheet("A", "One") + Sheet("B", "Two"), "A");
    bool allow = false;
    pages.SetOnChanging(TTabChangingEvent([&](TObject*, bool& AllowChange) {
        Log.Add("OnChanging");
        AllowChange = allow;
    }));
    pages.SetOnChange(Log.Notify("OnChange"));
    ClickTab(pages, 1);
    EXPECT_EQ(pages.GetActivePage()->GetName(), "A");
    allow = true;
    ClickTab(pages, 1);
    EXPECT_EQ(pages.GetActivePage()->GetName(), "B");
    EXPECT_EQ(Log, (std::vector<String>{"OnChanging", "OnChanging", "OnChange"}));
    EXPECT_TRUE(pages.Focused());
    // A page set from code fires neither event.
    Log.Clear();
    pages.SetActivePageIndex(0);
    EXPECT_TRUE(Log.Empty());
    EXPECT_TRUE(pages.GetPages(0)->GetVisible());
}

TEST_F(PageControlTest, CtrlTabStepsThroughTheVisibleTabsAndTakesTheFocusAlong)
{
    TPageControl& pages = Read(Sheet("A", "One") + Sheet("B", "Hidden", false) + Sheet("C", "Three"), "A");
    auto* edit = new TEdit(&GetForm());
    edit->SetParent(pages.GetPages(0));
    Focus(*edit);
    Press(VK_TAB, {ssCtrl});
    EXPECT_EQ(pages.GetActivePage()->GetName(), "C");
    EXPECT_TRUE(pages.Focused());  // the focus left the page that went
    Press(VK_TAB, {ssCtrl, ssShift});
    EXPECT_EQ(pages.GetActivePage()->GetName(), "A");
    EXPECT_EQ(pages.GetPages(1)->GetTabIndex(), -1);
    EXPECT_EQ(pages.GetPages(2)->GetTabIndex(), 1);
}

TEST_F(PageControlTest, FreedPagesLeaveThePageControl)
{
    TPageControl& pages = Read(Sheet("A", "One") + Sheet("B", "Two"), "A");
    pages.GetPages(0)->Free();
    ASSERT_EQ(pages.GetPageCount(), 1);
    EXPECT_EQ(pages.GetActivePage(), pages.GetPages(0));
    EXPECT_TRUE(pages.GetActivePage()->GetVisible());
    // Painting again gives back everything it takes (fonts and brushes the
    // controls keep are made by the first painting).
    const String picture = (std::filesystem::temp_directory_path() / "moxlyr-pages.png").string();
    Snapshot(&GetForm(), picture);
    const int before = LiveGdiObjects();
    pages.Invalidate();
    Snapshot(&GetForm(), picture);
    EXPECT_EQ(LiveGdiObjects(), before);
    std::filesystem::remove(std::filesystem::temp_directory_path() / "moxlyr-pages.png");
}

}  // namespace
