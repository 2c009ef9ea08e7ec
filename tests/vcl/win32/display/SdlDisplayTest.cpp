// The live display on the virtual X server: forms become real windows that
// show their surface, and what the desktop does (keys, clicks, moves, close
// requests) comes back through the platform's own messages.
#include "../../../LiveDisplay.h"

#include "vcl/controls/ExtCtrls.h"
#include "vcl/controls/Forms.h"
#include "vcl/controls/StdCtrls.h"
#include "vcl/testing/Input.h"
#include "vcl/win32/display/Display.h"

namespace {

using namespace vcl;
using namespace moxlyr::live_testing;

// The program's side of a wait: handle what has arrived, then give the
// desktop a moment.
void Pump()
{
    Application->ProcessMessages();
    display::Current().WaitForInput(10);
}

class SdlDisplayTest : public LiveDisplayTest {
protected:
    void SetUp() override
    {
        LiveDisplayTest::SetUp();
        if (IsSkipped())
            return;
        display::Use(display::Backend::Sdl);
        FForm.reset(new TForm(nullptr));
        FForm->SetName("LiveForm");
        FForm->SetCaption("Live test form");
        FForm->SetBounds(60, 50, 360, 240);
        FFirst = AddEdit(16);
        FSecond = AddEdit(48);
        FForm->Show();
        FFirst->SetFocus();
        ASSERT_TRUE(PollUntil([&] { return (FWindow = FindWindowNamed("Live test form")).has_value(); }, Pump))
            << "no window named \"Live test form\" on " << TestDisplay();
        ASSERT_EQ(RunToolWhile({"xdotool", "windowfocus", "--sync", std::to_string(FWindow->Id)}, Pump), 0);
        ASSERT_TRUE(PollUntil([&] { return GetActiveWindow() == FForm->GetHandle(); }, Pump));
    }

    void TearDown() override
    {
        FForm.reset();
        if (!IsSkipped())
            display::Use(display::Backend::Headless);
    }

    TEdit* AddEdit(int32_t Top)
    {
        auto* edit = new TEdit(FForm.get());
        edit->SetParent(FForm.get());
        edit->SetBounds(16, Top, 200, 23);
        return edit;
    }

    // The client area's position on the screen, where the desktop shows the
    // window (it draws the frame itself).
    TPoint ClientOrigin() { return FForm->ClientToScreen(TPoint{0, 0}); }

    Owned<TForm> FForm;
    TEdit* FFirst = nullptr;
    TEdit* FSecond = nullptr;
    std::optional<XWindowInfo> FWindow;
};

TEST_F(SdlDisplayTest, ShownFormIsAWindowShowingWhatAFullRepaintDraws)
{
    EXPECT_EQ(FWindow->Left, ClientOrigin().X);
    EXPECT_EQ(FWindow->Top, ClientOrigin().Y);
    EXPECT_EQ(FWindow->Width, FForm->GetClientWidth());
    EXPECT_EQ(FWindow->Height, FForm->GetClientHeight());

    // Type so that only parts of the window are sent again, then compare
    // the screen with the headless snapshot's picture: the whole tree
    // painted afresh.
    RunToolWhile({"xdotool", "type", "--delay", "5", "abc"}, Pump);
    ASSERT_TRUE(PollUntil([&] { return FFirst->GetText() == "abc"; }, Pump));
    Application->ProcessMessages();
    const std::optional<Screenshot> shot = TakeScreenshot(FWindow->Id);
    ASSERT_TRUE(shot.has_value());
    PaintWindowTree(FForm->GetHandle());
    const TSurfaceView surface = GdiWindowSurface(FForm->GetHandle());
    TRect window;
    GetWindowRect(FForm->GetHandle(), &window);
    const TPoint offset{ClientOrigin().X - window.Left, ClientOrigin().Y - window.Top};
    ASSERT_EQ(shot->Width, FForm->GetClientWidth());
    int differing = 0;
    for (int y = 0; y < shot->Height; ++y)
        for (int x = 0; x < shot->Width; ++x)
            differing += shot->At(x, y)
                         != (surface.Pixels[size_t(y + offset.Y) * size_t(surface.Width) + size_t(x + offset.X)]
                             & 0xFFFFFF);
    EXPECT_EQ(differing, 0) << "pixels that differ between the screen and the snapshot";
}

TEST_F(SdlDisplayTest, MovesGoBothWays)
{
    FForm->SetBounds(120, 90, 400, 260);
    ASSERT_TRUE(PollUntil(
        [&] {
            const auto w = FindWindowById(FWindow->Id);
            return w && w->Left == ClientOrigin().X && w->Top == ClientOrigin().Y
                   && w->Width == FForm->GetClientWidth();
        },
        Pump));

    // The desktop moves it: the form's bounds follow, frame included.
    RunToolWhile({"xdotool", "windowmove", "--sync", std::to_string(FWindow->Id), "300", "200"}, Pump);
    ASSERT_TRUE(PollUntil([&] { return ClientOrigin().X == 300 && ClientOrigin().Y == 200; }, Pump));
    EXPECT_EQ(FForm->GetWidth(), 400);
}

TEST_F(SdlDisplayTest, KeysFromTheDesktopTakeThePlatformsKeyPath)
{
    vcl::testing::EventLog log;
    FFirst->SetOnKeyDown([&](TObject*, Word& Key, TShiftState) {
        if (Key == VK_PACKET || Key == VK_SHIFT || Key == VK_BACK)
            log.Add(Key == VK_PACKET ? "packet" : Key == VK_SHIFT ? "shift" : "back");
    });
    // Shifted letters, a Windows-1252 letter the United States layout has no
    // key for, a digit and Backspace; then Tab moves the focus. (xdotool
    // types a letter without a key by mapping a spare key to it until the
    // next keystroke; the delay leaves the program time to read the key
    // under that mapping, as it would have under a person's hands.)
    RunToolWhile({"xdotool", "type", "--delay", "100", "Größe 12x"}, Pump);
    RunToolWhile({"xdotool", "key", "--delay", "10", "BackSpace", "Tab"}, Pump);
    ASSERT_TRUE(PollUntil([&] { return GetFocus() == FSecond->GetHandle(); }, Pump)) << FFirst->GetText();
    EXPECT_EQ(FFirst->GetText(), "Gr\xF6\xDF" "e 12");
    EXPECT_EQ(log.GetEntries(), (std::vector<String>{"shift", "packet", "packet", "back"}));
}

TEST_F(SdlDisplayTest, CloseRequestAsksOnCloseQuery)
{
    int asked = 0;
    bool allow = false;
    FForm->SetOnCloseQuery([&](TObject*, bool& CanClose) {
        ++asked;
        CanClose = allow;
    });
    ASSERT_TRUE(SendCloseRequest(FWindow->Id));
    ASSERT_TRUE(PollUntil([&] { return asked == 1; }, Pump));
    EXPECT_TRUE(FForm->GetVisible());

    allow = true;
    ASSERT_TRUE(SendCloseRequest(FWindow->Id));
    ASSERT_TRUE(PollUntil([&] { return !FForm->GetVisible(); }, Pump));
    EXPECT_EQ(asked, 2);
}

TEST_F(SdlDisplayTest, ModalFormRunsARealLoopOverDisabledOwners)
{
    Owned<TForm> dialog(new TForm(nullptr));
    dialog->SetCaption("Live modal form");
    dialog->SetBorderStyle(bsDialog);
    dialog->SetBounds(100, 100, 200, 120);
    auto* ok = new TButton(dialog.get());
    ok->SetParent(dialog.get());
    ok->SetCaption("OK");
    ok->SetModalResult(mrOk);
    ok->SetDefault(true);
    ok->SetBounds(60, 40, 75, 25);
    bool ownerEnabled = true;
    dialog->SetOnShow([&](TObject*) { ownerEnabled = IsWindowEnabled(FForm->GetHandle()) != FALSE; });
    // A guard for a run where the key never comes: real time, so the loop
    // cannot hang the test.
    auto* guard = new TTimer(dialog.get());
    guard->SetInterval(20000);
    guard->SetOnTimer([&](TObject*) { dialog->SetModalResult(mrAbort); });

    // A person presses Enter once the window is there.
    const pid_t person = StartTool({"timeout", "20", "xdotool", "search", "--sync", "--name", "^Live modal form$",
                                    "windowfocus", "--sync", "key", "Return"});
    const TModalResult result = dialog->ShowModal();
    WaitTool(person);
    EXPECT_EQ(result, mrOk);
    EXPECT_FALSE(ownerEnabled);
    EXPECT_TRUE(IsWindowEnabled(FForm->GetHandle()));
    EXPECT_FALSE(FindWindowNamed("Live modal form").has_value());
}

TEST_F(SdlDisplayTest, DropDownListIsAPopupWhereThePlatformPutsIt)
{
    auto* combo = new TComboBox(FForm.get());
    combo->SetParent(FForm.get());
    combo->SetBounds(16, 90, 150, 23);
    for (const char* item : {"hammer", "saw", "drill"})
        combo->GetItems()->Add(item);
    combo->SetDroppedDown(true);
    std::optional<XWindowInfo> list;
    ASSERT_TRUE(PollUntil([&] { return (list = FindWindowNamed("ComboLBox")).has_value(); }, Pump));
    TRect box;
    GetWindowRect(combo->GetHandle(), &box);
    EXPECT_EQ(list->Left, box.Left);
    EXPECT_EQ(list->Top, box.Bottom);

    // A click on the second item picks it and closes the list.
    const int itemHeight = list->Height / 3;
    RunToolWhile({"xdotool", "mousemove", "--sync", std::to_string(list->Left + 20),
                  std::to_string(list->Top + itemHeight + itemHeight / 2), "click", "1"},
                 Pump);
    ASSERT_TRUE(PollUntil([&] { return !combo->GetDroppedDown(); }, Pump));
    EXPECT_EQ(combo->GetItemIndex(), 1);
    EXPECT_TRUE(PollUntil([&] { return !FindWindowNamed("ComboLBox"); }, Pump));
}

TEST_F(SdlDisplayTest, TimersRunOnRealTime)
{
    auto* timer = new TTimer(FForm.get());
    timer->SetInterval(60);
    const auto start = std::chrono::steady_clock::now();
    std::chrono::steady_clock::duration fired{};
    timer->SetOnTimer([&](TObject*) {
        fired = std::chrono::steady_clock::now() - start;
        timer->SetEnabled(false);
    });
    // The loop sleeps in WaitMessage until the timer is due.
    ASSERT_TRUE(PollUntil([&] { return fired.count() > 0; }, [] { Application->HandleMessage(); }));
    EXPECT_GE(fired, std::chrono::milliseconds(50));
}

}  // namespace
