#include "sibling/MoxButtons.h"
#include "sibling/MoxPanels.h"
#include "sibling/MoxSettings.h"
#include "vcl/rtl/Streaming.h"
#include "vcl/testing/Fixtures.h"
#include "vcl/testing/Input.h"
#include "vcl/testing/Snapshot.h"

#include <gtest/gtest.h>

using namespace moxlyr;
using namespace vcl;
using namespace vcl::testing;

namespace {

// Records the parts that die, in order.
class DeathLog : public TComponent {
public:
    DeathLog() : TComponent(nullptr) {}
    void Watch(TComponent* c) { c->FreeNotification(this); }
    std::vector<String> Names;

protected:
    ~DeathLog() override = default;
    void Notification(TComponent* AComponent, TOperation Operation) override
    {
        TComponent::Notification(AComponent, Operation);
        if (Operation == opRemove)
            Names.push_back(AComponent->GetName());
    }
};

// A composite built the way the suite's spin and pop-up edits are: an edit
// and buttons made in AutoInitialize, handed to the panel base.
class TTestBtnPanel : public TMoxCustomBtnPanel {
public:
    explicit TTestBtnPanel(TComponent* AOwner) : TMoxCustomBtnPanel(AOwner) { AutoInitialize(); }

    TEdit* Edit = nullptr;
    TMoxSpeedBtn* Up = nullptr;
    TSpeedButton* Pop = nullptr;
    EventLog* Log = nullptr;

protected:
    ~TTestBtnPanel() override = default;

    void AutoInitialize()
    {
        Edit = new TEdit(this);
        Edit->SetName("Edit");
        Edit->SetParent(this);
        Edit->SetOnExit(TNotifyEvent(this, &TTestBtnPanel::EditExit));
        AdoptEdit(Edit);
        Up = new TMoxSpeedBtn(this);
        Up->SetName("Up");
        Up->SetParent(this);
        Up->SetWidth(16);
        LoadUpBtn(Up->GetGlyph());
        AdoptButton(Up);
        Pop = new TSpeedButton(this);
        Pop->SetName("Pop");
        Pop->SetParent(this);
        Pop->SetWidth(21);
        LoadCalc1Btn(Pop->GetGlyph());
        AdoptButton(Pop);
        FinishAutoInitialize();
    }

    void AutoDestroy() override
    {
        if (Log)
            Log->Add("AutoDestroy");
        TMoxCustomBtnPanel::AutoDestroy();
    }

private:
    void EditExit(TObject*)
    {
        if (Log)
            Log->Add("EditExit");
    }
};

class MoxPanelsTest : public FormFixture {
protected:
    TTestBtnPanel* MakePanel()
    {
        auto* p = new TTestBtnPanel(&GetForm());
        p->SetParent(&GetForm());
        p->SetBounds(10, 10, 120, 24);
        return p;
    }
};

}  // namespace

TEST_F(MoxPanelsTest, PartsLieEditLeftButtonsRightAtFullHeight)
{
    TTestBtnPanel* p = MakePanel();
    EXPECT_EQ(p->GetCaption(), " ");
    EXPECT_EQ(p->GetBevelOuter(), bvNone);
    EXPECT_FALSE(p->GetTabStop());
    struct Case {
        const char* Name;
        int Width, Height;
    };
    for (const Case& c : {Case{"Wide", 150, 30}, Case{"Narrow", 60, 21}}) {
        SCOPED_TRACE(c.Name);
        p->SetBounds(10, 10, c.Width, c.Height);
        EXPECT_EQ(p->Edit->GetBoundsRect(), Rect(0, 0, c.Width - 37, c.Height));
        EXPECT_EQ(p->Up->GetBoundsRect(), Rect(c.Width - 37, 0, c.Width - 21, c.Height));
        EXPECT_EQ(p->Pop->GetBoundsRect(), Rect(c.Width - 21, 0, c.Width, c.Height));
    }
}

TEST_F(MoxPanelsTest, FocusOnThePanelGoesToItsEdit)
{
    TTestBtnPanel* p = MakePanel();
    EventLog log;
    p->SetOnEnter(log.Notify("OnEnter"));
    Focus(*p);
    EXPECT_EQ(GetForm().GetActiveControl(), p->Edit);
    EXPECT_EQ(log, (std::vector<String>{"OnEnter"}));
}

TEST_F(MoxPanelsTest, EditingMembersActOnTheEdit)
{
    TTestBtnPanel* p = MakePanel();
    Type(*p->Edit, "hello world");
    EXPECT_EQ(p->GetText(), "hello world");
    EXPECT_TRUE(p->GetModified());
    p->SetSelStart(6);
    p->SetSelLength(5);
    EXPECT_EQ(p->GetSelText(), "world");
    char buffer[4];
    EXPECT_EQ(p->GetSelTextBuf(buffer, sizeof buffer), 3);
    EXPECT_STREQ(buffer, "wor");
    p->CutToClipboard();
    EXPECT_EQ(p->GetText(), "hello ");
    p->PasteFromClipboard();
    p->PasteFromClipboard();
    EXPECT_EQ(p->GetText(), "hello worldworld");
    p->SelectAll();
    p->SetSelTextBuf("bye");
    EXPECT_EQ(p->Edit->GetText(), "bye");
    p->Clear();
    EXPECT_EQ(p->GetText(), "");
    p->SetText("typed");
    EXPECT_EQ(p->Edit->GetText(), "typed");
    EXPECT_EQ(p->GetCaption(), " ");  // the panel's own caption is not the text
}

TEST_F(MoxPanelsTest, FreeingThePanelUnbindsThePartsThenFreesThemInOrder)
{
    TTestBtnPanel* p = MakePanel();
    Owned<DeathLog> deaths(new DeathLog);
    for (TComponent* part : {static_cast<TComponent*>(p->Edit), static_cast<TComponent*>(p->Up),
                             static_cast<TComponent*>(p->Pop)})
        deaths->Watch(part);
    EventLog log;
    p->Log = &log;
    // The edit has the focus as it goes: its exit must not reach the
    // composite's handler, which AutoDestroy unbinds first.
    Focus(*p->Edit);
    p->Free();
    EXPECT_EQ(log, (std::vector<String>{"AutoDestroy"}));
    EXPECT_EQ(deaths->Names, (std::vector<String>{"Edit", "Up", "Pop"}));
    EXPECT_FALSE(LastHandledException());
}

TEST_F(MoxPanelsTest, AutoSizedEditGivesThePanelItsHeightOnAFontChange)
{
    TTestBtnPanel* p = MakePanel();
    p->GetFont()->SetSize(16);
    EXPECT_GT(p->Edit->GetHeight(), 24);
    EXPECT_EQ(p->GetClientHeight(), p->Edit->GetHeight());
}

TEST_F(MoxPanelsTest, OwnValuesStandInForAnEditWithoutThem)
{
    TTestBtnPanel* p = MakePanel();
    EXPECT_TRUE(p->GetColor_Defaults());
    EXPECT_EQ(p->GetColorRO(), MoxROColor);  // the suite's colours, as an edit starts with
    EXPECT_EQ(p->GetFlatBorder(), MoxBorderSize);
    p->SetColorRO(clYellow);
    EXPECT_FALSE(p->GetColor_Defaults());
    p->SetColor_Defaults(true);
    EXPECT_EQ(p->GetColorRO(), MoxROColor);
    p->SetColorFontNeg(clRed);
    p->SetLineEdit(true);
    p->SetFlatBorder(7);
    EXPECT_EQ(p->GetColorFontNeg(), clRed);
    EXPECT_TRUE(p->GetLineEdit());
    EXPECT_EQ(p->GetFlatBorder(), 2);
}

TEST_F(MoxPanelsTest, SnapshotOfAButtonPanelWithItsGlyphs)
{
    TTestBtnPanel* p = MakePanel();
    p->SetBounds(10, 10, 140, 22);
    p->Edit->SetText("42");
    auto* calendar = new TSpeedButton(&GetForm());
    calendar->SetParent(&GetForm());
    calendar->SetBounds(152, 10, 21, 22);
    LoadCalendarBtn(calendar->GetGlyph());
    auto* down = new TMoxSpeedBtn(&GetForm());
    down->SetParent(&GetForm());
    down->SetBounds(176, 10, 16, 22);
    LoadDownBtn(down->GetGlyph());
    auto* calc2 = new TSpeedButton(&GetForm());
    calc2->SetParent(&GetForm());
    calc2->SetBounds(195, 10, 21, 22);
    LoadCalc2Btn(calc2->GetGlyph());
    GetForm().SetBounds(0, 0, 240, 80);
    Snapshot(&GetForm(), String(MOXLYR_BINARY_DIR) + "/MoxPanelsTest_ButtonPanel.png");
    // The up arrow's tip sits in the middle of its button.
    TRect up = p->Up->GetBoundsRect();
    const TPoint tip = p->ClientToScreen({up.Left + 8, up.Top + 9});
    RECT form;
    GetWindowRect(GetForm().GetHandle(), &form);
    const TSurfaceView v = GdiWindowSurface(GetForm().GetHandle());
    const uint32_t px = v.Pixels[size_t(tip.Y - form.Top) * size_t(v.Width) + size_t(tip.X - form.Left)];
    EXPECT_EQ(px & 0xFFFFFF, 0u);
}

TEST(MoxPanelsFormFile, PanelsRoundTrip)
{
    Owned<TForm> form(new TForm(nullptr));
    form->SetName("Form1");
    auto* panel = new TMoxCustomPanel(form.get());
    panel->SetName("Panel1");
    panel->SetParent(form.get());
    panel->SetBounds(5, 6, 70, 30);
    panel->SetHint("a panel");
    auto* btnPanel = new TMoxCustomBtnPanel(form.get());
    btnPanel->SetName("BtnPanel1");
    btnPanel->SetParent(form.get());
    btnPanel->SetBounds(5, 40, 90, 21);
    const String text = WriteComponentText(form.get());
    EXPECT_EQ(text.find("Version"), String::npos) << text;
    Owned<TComponent> copy(ReadComponentText(text, nullptr));
    auto* panel2 = dynamic_cast<TMoxCustomPanel*>(copy->FindComponent("Panel1"));
    auto* btnPanel2 = dynamic_cast<TMoxCustomBtnPanel*>(copy->FindComponent("BtnPanel1"));
    ASSERT_TRUE(panel2 && btnPanel2);
    EXPECT_EQ(panel2->GetBoundsRect(), Rect(5, 6, 75, 36));
    EXPECT_EQ(panel2->GetHint(), "a panel");
    EXPECT_EQ(btnPanel2->GetBoundsRect(), Rect(5, 40, 95, 61));
    EXPECT_EQ(TypInfo::GetStrProp(btnPanel2, "Version"), "2.2");
    EXPECT_EQ(WriteComponentText(copy.get()), text);
}
