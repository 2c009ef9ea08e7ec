#include "vcl/win32/WinApi.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vcl;

namespace {

struct Logged {
    HWND Wnd;
    UINT Msg;
    WPARAM WParam;
    friend bool operator==(const Logged&, const Logged&) = default;
};

std::vector<Logged> gLog;
std::vector<UINT> gLoggedMessages;  // which messages the recorder keeps

LRESULT RecordingProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (std::find(gLoggedMessages.begin(), gLoggedMessages.end(), msg) != gLoggedMessages.end())
        gLog.push_back(Logged{hwnd, msg, wParam});
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

constexpr const char* kClass = "WinApiTestWindow";

class WinApiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        WNDCLASS wc;
        wc.lpfnWndProc = RecordingProc;
        wc.cbWndExtra = 2 * sizeof(LONG_PTR);
        wc.lpszClassName = kClass;
        RegisterClass(&wc);
        gLog.clear();
        gLoggedMessages.clear();
    }
    void TearDown() override
    {
        for (HWND h : FWindows)
            DestroyWindow(h);
        MSG msg;
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
            ;
        UnregisterClass(kClass);
    }

    HWND Top(int x = 100, int y = 50, int w = 300, int h = 200, DWORD style = WS_OVERLAPPED)
    {
        HWND hwnd = CreateWindowEx(0, kClass, "top", style | WS_VISIBLE, x, y, w, h, nullptr, 0);
        FWindows.push_back(hwnd);
        return hwnd;
    }
    static HWND Child(HWND parent, int x, int y, int w, int h, DWORD style = 0, DWORD ex = 0)
    {
        return CreateWindowEx(ex, kClass, "", WS_CHILD | WS_VISIBLE | style, x, y, w, h, parent, 0);
    }
    static void Track(std::initializer_list<UINT> msgs)
    {
        gLoggedMessages = msgs;
        gLog.clear();
    }

    std::vector<HWND> FWindows;
};

}  // namespace

TEST_F(WinApiTest, CreationSendsTheWin32SequenceAndStoresTheCaption)
{
    Track({WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE, WM_MOVE});
    HWND top = Top();
    ASSERT_TRUE(IsWindow(top));
    const std::vector<UINT> expected{WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE, WM_MOVE};
    std::vector<UINT> seen;
    for (const Logged& l : gLog)
        seen.push_back(l.Msg);
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(GetWindowText(top), "top");
    EXPECT_TRUE(SetWindowText(top, "renamed"));
    EXPECT_EQ(GetWindowTextLength(top), 7);
    EXPECT_EQ(GetWindowText(top), "renamed");
    EXPECT_EQ(GetClassName(top), kClass);
}

TEST_F(WinApiTest, CreationFailsForUnknownClassOrChildWithoutParent)
{
    EXPECT_EQ(CreateWindowEx(0, "NoSuchClass", "", 0, 0, 0, 10, 10, nullptr, 0), nullptr);
    EXPECT_EQ(CreateWindowEx(0, kClass, "", WS_CHILD, 0, 0, 10, 10, nullptr, 0), nullptr);
    WNDCLASS dup;
    dup.lpfnWndProc = RecordingProc;
    dup.lpszClassName = "winapitestwindow";  // class names ignore case
    EXPECT_EQ(RegisterClass(&dup), 0);
}

TEST_F(WinApiTest, ClientAreaExcludesTheFrameOfEachStyle)
{
    struct Case { const char* Name; DWORD Style; DWORD ExStyle; RECT Client; };
    const Case cases[] = {
        {"NoFrame", 0, 0, Rect(0, 0, 100, 40)},
        {"Border", WS_BORDER, 0, Rect(0, 0, 98, 38)},
        {"ClientEdge", 0, WS_EX_CLIENTEDGE, Rect(0, 0, 96, 36)},
        {"BorderAndClientEdge", WS_BORDER, WS_EX_CLIENTEDGE, Rect(0, 0, 94, 34)},
        {"VerticalScrollBar", WS_VSCROLL, 0, Rect(0, 0, 83, 40)},
        {"DialogFrame", WS_DLGFRAME, 0, Rect(0, 0, 94, 34)},
    };
    HWND top = Top();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        HWND child = Child(top, 10, 10, 100, 40, c.Style, c.ExStyle);
        RECT client;
        ASSERT_TRUE(GetClientRect(child, &client));
        EXPECT_EQ(client, c.Client);
        DestroyWindow(child);
    }
    // A captioned sizeable window: 4-pixel frame and a 19-pixel caption.
    HWND framed = Top(0, 0, 200, 100, WS_OVERLAPPEDWINDOW);
    POINT origin{0, 0};
    ClientToScreen(framed, &origin);
    EXPECT_EQ(origin, (POINT{4, 23}));
}

TEST_F(WinApiTest, CoordinatesMapThroughNestedClientAreas)
{
    HWND top = Top(100, 50, 300, 200);
    HWND panel = Child(top, 10, 20, 150, 100, WS_BORDER);
    HWND inner = Child(panel, 5, 5, 50, 20);
    RECT r;
    GetWindowRect(inner, &r);
    EXPECT_EQ(r, Rect(116, 76, 166, 96));
    POINT p{0, 0};
    ClientToScreen(inner, &p);
    EXPECT_EQ(p, (POINT{116, 76}));
    ScreenToClient(top, &p);
    EXPECT_EQ(p, (POINT{16, 26}));
    POINT q{1, 2};
    MapWindowPoints(inner, top, &q, 1);
    EXPECT_EQ(q, (POINT{17, 28}));
    EXPECT_EQ(WindowFromPoint(POINT{120, 80}), inner);
    EXPECT_EQ(WindowFromPoint(POINT{112, 72}), panel);
    EnableWindow(inner, FALSE);
    EXPECT_EQ(WindowFromPoint(POINT{120, 80}), panel);
}

TEST_F(WinApiTest, MovingAndResizingReportOnlyRealChanges)
{
    HWND top = Top();
    HWND child = Child(top, 0, 0, 50, 20);
    Track({WM_SIZE, WM_MOVE});
    MoveWindow(child, 5, 0, 50, 20, TRUE);
    EXPECT_EQ(gLog, (std::vector<Logged>{{child, WM_MOVE, 0}}));
    gLog.clear();
    SetWindowPos(child, nullptr, 0, 0, 60, 30, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(gLog, (std::vector<Logged>{{child, WM_SIZE, SIZE_RESTORED}}));
    RECT client;
    GetClientRect(child, &client);
    EXPECT_EQ(client, Rect(0, 0, 60, 30));
}

TEST_F(WinApiTest, DestroyNotifiesParentFirstAndReleasesChildrenFirst)
{
    HWND top = Top();
    HWND a = Child(top, 0, 0, 10, 10);
    HWND b = Child(a, 0, 0, 5, 5);
    const int live = headless::LiveWindowCount();
    Track({WM_DESTROY, WM_NCDESTROY});
    ASSERT_TRUE(DestroyWindow(a));
    EXPECT_EQ(gLog, (std::vector<Logged>{
                        {a, WM_DESTROY, 0}, {b, WM_DESTROY, 0}, {b, WM_NCDESTROY, 0},
                        {a, WM_NCDESTROY, 0}}));
    EXPECT_FALSE(IsWindow(a));
    EXPECT_FALSE(IsWindow(b));
    EXPECT_EQ(headless::LiveWindowCount(), live - 2);
    EXPECT_EQ(GetWindow(top, GW_CHILD), nullptr);
    EXPECT_FALSE(DestroyWindow(a));
    // Handles are not reused, so a stale handle never names a new window.
    HWND c = Child(top, 0, 0, 10, 10);
    EXPECT_NE(c, a);
    EXPECT_NE(c, b);
}

TEST_F(WinApiTest, ZOrderPutsNewWindowsOnTopAndFollowsSetWindowPos)
{
    HWND top = Top();
    HWND first = Child(top, 0, 0, 10, 10);
    HWND second = Child(top, 0, 0, 10, 10);
    HWND third = Child(top, 0, 0, 10, 10);
    const auto order = [&] {
        std::vector<HWND> list;
        for (HWND h = GetWindow(top, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT))
            list.push_back(h);
        return list;
    };
    EXPECT_EQ(order(), (std::vector<HWND>{third, second, first}));
    SetWindowPos(third, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(order(), (std::vector<HWND>{second, first, third}));
    SetWindowPos(third, second, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(order(), (std::vector<HWND>{second, third, first}));
    BringWindowToTop(first);
    EXPECT_EQ(order(), (std::vector<HWND>{first, second, third}));
    EXPECT_EQ(GetWindow(first, GW_HWNDPREV), nullptr);
    EXPECT_EQ(GetWindow(second, GW_HWNDLAST), third);
    EXPECT_TRUE(IsChild(top, first));
    EXPECT_FALSE(IsChild(first, top));
    EXPECT_EQ(GetParent(first), top);
    EXPECT_EQ(GetAncestor(first, GA_ROOT), top);
}

TEST_F(WinApiTest, SetParentMovesTheWindowUnderItsNewParent)
{
    HWND top = Top();
    HWND a = Child(top, 0, 0, 50, 50);
    HWND b = Child(top, 60, 0, 50, 50);
    HWND moved = Child(a, 1, 1, 5, 5);
    EXPECT_EQ(SetParent(moved, b), a);
    EXPECT_EQ(GetParent(moved), b);
    EXPECT_EQ(GetWindow(a, GW_CHILD), nullptr);
    RECT r;
    GetWindowRect(moved, &r);
    EXPECT_EQ(r.Left, 100 + 60 + 1);
    EXPECT_EQ(SetParent(b, moved), nullptr);  // a window cannot go under its own descendant
}

TEST_F(WinApiTest, FocusChangeSendsKillFocusThenSetFocus)
{
    HWND top = Top();
    HWND a = Child(top, 0, 0, 10, 10);
    HWND b = Child(top, 20, 0, 10, 10);
    SetFocus(a);
    Track({WM_KILLFOCUS, WM_SETFOCUS});
    EXPECT_EQ(SetFocus(b), a);
    EXPECT_EQ(gLog, (std::vector<Logged>{{a, WM_KILLFOCUS, WPARAM(b)}, {b, WM_SETFOCUS, WPARAM(a)}}));
    EXPECT_EQ(GetFocus(), b);
    EXPECT_EQ(GetActiveWindow(), top);
    gLog.clear();
    SetFocus(b);
    EXPECT_TRUE(gLog.empty());
}

TEST_F(WinApiTest, HidingDisablingOrDestroyingTheFocusMovesIt)
{
    HWND top = Top();
    HWND panel = Child(top, 0, 0, 100, 100);
    HWND edit = Child(panel, 0, 0, 10, 10);

    SetFocus(edit);
    ShowWindow(panel, SW_HIDE);
    EXPECT_FALSE(IsWindowVisible(edit));
    EXPECT_EQ(GetFocus(), top);  // the hidden window's parent takes the focus

    ShowWindow(panel, SW_SHOW);
    SetFocus(edit);
    EnableWindow(edit, FALSE);
    EXPECT_FALSE(IsWindowEnabled(edit));
    EXPECT_EQ(GetFocus(), nullptr);

    EnableWindow(edit, TRUE);
    SetFocus(edit);
    DestroyWindow(panel);
    EXPECT_EQ(GetFocus(), nullptr);
    EXPECT_EQ(GetActiveWindow(), top);
}

TEST_F(WinApiTest, ActivationMovesBetweenTopLevelWindows)
{
    HWND first = Top();
    HWND second = Top();
    EXPECT_EQ(GetActiveWindow(), second);
    Track({WM_ACTIVATE});
    SetActiveWindow(first);
    EXPECT_EQ(gLog, (std::vector<Logged>{{second, WM_ACTIVATE, WA_INACTIVE},
                                         {first, WM_ACTIVATE, WA_ACTIVE}}));
    EXPECT_EQ(GetFocus(), first);  // DefWindowProc focuses the activated window
    ShowWindow(first, SW_HIDE);
    EXPECT_EQ(GetActiveWindow(), second);
}

TEST_F(WinApiTest, PostedMessagesComeInOrderAndHonourTheFilter)
{
    HWND a = Top();
    HWND b = Top();
    PostMessage(a, WM_USER + 1);
    PostMessage(b, WM_USER + 2);
    PostMessage(a, WM_USER + 3);
    EXPECT_FALSE(PostMessage(reinterpret_cast<HWND>(0x7), WM_USER));
    MSG msg;
    ASSERT_TRUE(PeekMessage(&msg, b, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(msg.message, WM_USER + 2u);
    ASSERT_TRUE(PeekMessage(&msg, nullptr, WM_USER + 3, WM_USER + 3, PM_REMOVE));
    EXPECT_EQ(msg.hwnd, a);
    std::vector<UINT> rest;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
        rest.push_back(msg.message);
    EXPECT_EQ(rest, (std::vector<UINT>{WM_USER + 1, WM_USER + 2}));
}

TEST_F(WinApiTest, MessagesForADestroyedWindowAreDropped)
{
    HWND a = Top();
    PostMessage(a, WM_USER);
    DestroyWindow(a);
    MSG msg;
    EXPECT_FALSE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(WinApiTest, TimersFireOnTheTestClockAndStopWhenKilled)
{
    HWND a = Top();
    const DWORD start = GetTickCount();
    SetTimer(a, 7, 100);
    Track({WM_TIMER});
    const auto pump = [] {
        MSG msg;
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessage(&msg);
    };
    pump();
    EXPECT_TRUE(gLog.empty());
    DWORD due = 0;
    ASSERT_TRUE(headless::NextTimerDue(&due));
    EXPECT_EQ(due, start + 100);
    headless::SetClock(start + 100);
    pump();
    EXPECT_EQ(gLog, (std::vector<Logged>{{a, WM_TIMER, 7}}));
    // Periods missed without pumping coalesce into one WM_TIMER.
    headless::SetClock(start + 450);
    pump();
    EXPECT_EQ(gLog.size(), 2u);
    KillTimer(a, 7);
    headless::SetClock(start + 1000);
    pump();
    EXPECT_EQ(gLog.size(), 2u);
    EXPECT_FALSE(KillTimer(a, 7));
}

TEST_F(WinApiTest, TranslateMessagePostsTheCharacterOfTheKey)
{
    struct Case { const char* Name; WORD Vk; bool Shift; bool Ctrl; int Char; };
    const Case cases[] = {
        {"Letter", 'A', false, false, 'a'},
        {"ShiftedLetter", 'A', true, false, 'A'},
        {"CtrlLetter", 'C', false, true, 3},
        {"Digit", '5', false, false, '5'},
        {"ShiftedDigit", '5', true, false, '%'},
        {"Period", VK_OEM_PERIOD, false, false, '.'},
        {"NumpadDecimal", VK_DECIMAL, false, false, '.'},
        {"Enter", VK_RETURN, false, false, 13},
        {"CtrlEnter", VK_RETURN, false, true, 10},
        {"Backspace", VK_BACK, false, false, 8},
        {"CtrlBackspace", VK_BACK, false, true, 127},
        {"Escape", VK_ESCAPE, false, false, 27},
        {"Delete", VK_DELETE, false, false, -1},
        {"Arrow", VK_LEFT, false, false, -1},
    };
    HWND a = Top();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        BYTE keys[256] = {};
        keys[VK_SHIFT] = c.Shift ? 0x80 : 0;
        keys[VK_CONTROL] = c.Ctrl ? 0x80 : 0;
        SetKeyboardState(keys);
        EXPECT_EQ(GetKeyState(VK_SHIFT) < 0, c.Shift);
        MSG down;
        down.hwnd = a;
        down.message = WM_KEYDOWN;
        down.wParam = c.Vk;
        EXPECT_EQ(TranslateMessage(&down) != 0, c.Char >= 0);
        MSG msg;
        const BOOL posted = PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE);
        EXPECT_EQ(posted != 0, c.Char >= 0);
        if (posted) {
            EXPECT_EQ(msg.message, WM_CHAR);
            EXPECT_EQ(msg.hwnd, a);
            EXPECT_EQ(int(msg.wParam), c.Char);
        }
    }
    const BYTE none[256] = {};
    SetKeyboardState(none);
}

TEST_F(WinApiTest, VkKeyScanFindsTheKeyThatTypesACharacter)
{
    EXPECT_EQ(VkKeyScan('a'), SHORT('A'));
    EXPECT_EQ(VkKeyScan('A'), SHORT(0x100 | 'A'));
    EXPECT_EQ(VkKeyScan('.'), SHORT(VK_OEM_PERIOD));
    EXPECT_EQ(VkKeyScan(':'), SHORT(0x100 | VK_OEM_1));
    EXPECT_EQ(VkKeyScan('\r'), SHORT(VK_RETURN));
    EXPECT_EQ(VkKeyScan('\x01'), SHORT(0x200 | 'A'));
    EXPECT_EQ(VkKeyScan('\xE9'), -1);  // e acute has no key on the US layout
}

TEST_F(WinApiTest, WindowLongsHoldStylesIdsExtraBytesAndTheProcedure)
{
    HWND top = Top();
    HWND child = CreateWindowEx(0, kClass, "", WS_CHILD, 0, 0, 5, 5, top, 42);
    EXPECT_EQ(GetWindowLongPtr(child, GWLP_ID), 42);
    SetWindowLongPtr(child, 0, 1234);
    SetWindowLongPtr(child, sizeof(LONG_PTR), -5);
    EXPECT_EQ(GetWindowLongPtr(child, 0), 1234);
    EXPECT_EQ(GetWindowLongPtr(child, sizeof(LONG_PTR)), -5);
    EXPECT_EQ(GetWindowLongPtr(child, 2 * sizeof(LONG_PTR)), 0);  // beyond cbWndExtra

    Track({WM_STYLECHANGING, WM_STYLECHANGED});
    SetWindowLong(child, GWL_STYLE, LONG(WS_CHILD | WS_BORDER));
    EXPECT_EQ(gLog.size(), 2u);
    EXPECT_EQ(DWORD(GetWindowLong(child, GWL_STYLE)), WS_CHILD | WS_BORDER);

    // Subclassing: the new procedure sees the message and can pass it on.
    static int seen = 0;
    static WNDPROC original = nullptr;
    seen = 0;
    original = reinterpret_cast<WNDPROC>(GetWindowLongPtr(child, GWLP_WNDPROC));
    SetWindowLongPtr(child, GWLP_WNDPROC,
                     reinterpret_cast<LONG_PTR>(+[](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
                         if (m == WM_USER)
                             ++seen;
                         return CallWindowProc(original, h, m, w, l);
                     }));
    SendMessage(child, WM_USER);
    SetWindowText(child, "kept");
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(GetWindowText(child), "kept");
}

TEST_F(WinApiTest, PropertiesAreNamedPointersPerWindow)
{
    HWND a = Top();
    int value = 0;
    EXPECT_EQ(GetProp(a, "X"), nullptr);
    SetProp(a, "X", &value);
    EXPECT_EQ(GetProp(a, "X"), &value);
    EXPECT_EQ(RemoveProp(a, "X"), &value);
    EXPECT_EQ(GetProp(a, "X"), nullptr);
}

TEST_F(WinApiTest, CaptureGoesToOneWindowAndIsTakenBackOnRelease)
{
    HWND a = Top();
    HWND b = Top();
    Track({WM_CAPTURECHANGED});
    SetCapture(a);
    EXPECT_EQ(GetCapture(), a);
    SetCapture(b);
    EXPECT_EQ(gLog, (std::vector<Logged>{{a, WM_CAPTURECHANGED, 0}}));
    ReleaseCapture();
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(gLog.size(), 2u);
}

TEST_F(WinApiTest, ClipboardBeepsAndMessageBoxes)
{
    EmptyClipboard();
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
    SetClipboardText("copied");
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
    EXPECT_EQ(GetClipboardText(), "copied");

    const int beeps = headless::BeepCount();
    MessageBeep(0);
    EXPECT_EQ(headless::BeepCount(), beeps + 1);

    EXPECT_EQ(MessageBox(nullptr, "t", "c", MB_YESNO), IDYES);
    EXPECT_EQ(MessageBox(nullptr, "t", "c", MB_RETRYCANCEL), IDRETRY);
    auto previous = headless::SetMessageBoxHandler(
        [](HWND, const String& text, const String&, UINT) { return text == "no?" ? IDNO : IDOK; });
    EXPECT_EQ(MessageBox(nullptr, "no?", "c", MB_YESNO), IDNO);
    headless::SetMessageBoxHandler(previous);
}

TEST_F(WinApiTest, ScrollInfoClampsLikeWin32AndHidesABarThatCannotScroll)
{
    HWND top = Top();
    HWND w = Child(top, 0, 0, 100, 100, WS_VSCROLL);
    SCROLLINFO info;
    info.fMask = SIF_ALL;
    ASSERT_TRUE(GetScrollInfo(w, SB_VERT, &info));
    EXPECT_EQ(info.nMax, 100);  // the default range
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = 0;
    info.nMax = 19;
    info.nPage = 50;  // more than the range holds
    info.nPos = 7;
    EXPECT_EQ(SetScrollInfo(w, SB_VERT, &info, FALSE), 0);
    info.fMask = SIF_PAGE;
    GetScrollInfo(w, SB_VERT, &info);
    EXPECT_EQ(info.nPage, 20u);
    // Nothing scrolls: without SIF_DISABLENOSCROLL the bar goes, and the
    // client area grows into its place.
    EXPECT_EQ(GetWindowLongPtr(w, GWL_STYLE) & WS_VSCROLL, 0);
    RECT client;
    GetClientRect(w, &client);
    EXPECT_EQ(client.Width(), 100);

    info.fMask = SIF_PAGE | SIF_POS;
    info.nPage = 5;
    info.nPos = 99;
    EXPECT_EQ(SetScrollInfo(w, SB_VERT, &info, FALSE), 15);  // nMax - (nPage - 1)
    EXPECT_NE(GetWindowLongPtr(w, GWL_STYLE) & WS_VSCROLL, 0);
    GetClientRect(w, &client);
    EXPECT_EQ(client.Width(), 100 - GetSystemMetrics(SM_CXVSCROLL));
    EXPECT_EQ(SetScrollPos(w, SB_VERT, -3, FALSE), 15);
    EXPECT_EQ(GetScrollPos(w, SB_VERT), 0);

    info.fMask = SIF_PAGE | SIF_DISABLENOSCROLL;
    info.nPage = 20;
    SetScrollInfo(w, SB_VERT, &info, FALSE);
    EXPECT_NE(GetWindowLongPtr(w, GWL_STYLE) & WS_VSCROLL, 0);
}

TEST_F(WinApiTest, PressOnAScrollBarStepsALineOrAPage)
{
    HWND top = Top();
    HWND w = Child(top, 10, 10, 100, 200, WS_VSCROLL);
    SCROLLINFO info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMax = 99;
    info.nPage = 10;
    info.nPos = 0;
    SetScrollInfo(w, SB_VERT, &info, FALSE);
    gLoggedMessages = {WM_VSCROLL};
    RECT window;
    GetWindowRect(w, &window);
    const int x = window.Right - GetSystemMetrics(SM_CXVSCROLL) / 2;
    auto press = [&](int y) {
        const LPARAM at = MAKELPARAM(WORD(x), WORD(y));
        ASSERT_EQ(SendMessage(w, WM_NCHITTEST, 0, at), HTVSCROLL);
        SendMessage(w, WM_NCLBUTTONDOWN, HTVSCROLL, at);
    };
    press(window.Bottom - 3);  // the down arrow
    press(window.Top + 3);     // the up arrow
    press(window.Bottom - 30); // the track below the thumb
    const std::vector<Logged> expected = {
        {w, WM_VSCROLL, SB_LINEDOWN}, {w, WM_VSCROLL, SB_ENDSCROLL},
        {w, WM_VSCROLL, SB_LINEUP},   {w, WM_VSCROLL, SB_ENDSCROLL},
        {w, WM_VSCROLL, SB_PAGEDOWN}, {w, WM_VSCROLL, SB_ENDSCROLL},
    };
    EXPECT_EQ(gLog, expected);
}

TEST(Rectangles, HelpersFollowWin32)
{
    RECT r;
    SetRect(&r, 10, 10, 20, 30);
    OffsetRect(&r, 5, -5);
    EXPECT_EQ(r, Rect(15, 5, 25, 25));
    InflateRect(&r, 1, 2);
    EXPECT_EQ(r, Rect(14, 3, 26, 27));
    EXPECT_TRUE(PtInRect(&r, POINT{14, 3}));
    EXPECT_FALSE(PtInRect(&r, POINT{26, 3}));  // right and bottom are exclusive

    struct Case { const char* Name; RECT A, B, Intersect, Union; BOOL Overlap; };
    const Case cases[] = {
        {"Overlapping", Rect(0, 0, 10, 10), Rect(5, 5, 15, 15), Rect(5, 5, 10, 10),
         Rect(0, 0, 15, 15), TRUE},
        {"Touching", Rect(0, 0, 10, 10), Rect(10, 0, 20, 10), RECT{}, Rect(0, 0, 20, 10), FALSE},
        {"Disjoint", Rect(0, 0, 5, 5), Rect(8, 8, 9, 9), RECT{}, Rect(0, 0, 9, 9), FALSE},
        {"EmptyIgnoredInUnion", Rect(3, 3, 3, 9), Rect(1, 1, 2, 2), RECT{}, Rect(1, 1, 2, 2), FALSE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        RECT i, u;
        EXPECT_EQ(IntersectRect(&i, &c.A, &c.B), c.Overlap);
        EXPECT_EQ(i, c.Intersect);
        UnionRect(&u, &c.A, &c.B);
        EXPECT_EQ(u, c.Union);
    }
    RECT empty = Rect(5, 5, 5, 10);
    EXPECT_TRUE(IsRectEmpty(&empty));
    RECT a = Rect(0, 0, 10, 10), b = Rect(0, 0, 4, 10), rest;
    SubtractRect(&rest, &a, &b);
    EXPECT_EQ(rest, Rect(4, 0, 10, 10));
    EXPECT_TRUE(EqualRect(&rest, &rest));
}

TEST(SystemMetrics, ClassicValuesAndTheSettableScreen)
{
    EXPECT_EQ(GetSystemMetrics(SM_CXVSCROLL), 17);
    EXPECT_EQ(GetSystemMetrics(SM_CXBORDER), 1);
    EXPECT_EQ(GetSystemMetrics(SM_CXEDGE), 2);
    EXPECT_EQ(GetSystemMetrics(SM_CYCAPTION), 19);
    headless::SetScreenSize(800, 600);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 800);
    RECT desk;
    GetWindowRect(GetDesktopWindow(), &desk);
    EXPECT_EQ(desk, Rect(0, 0, 800, 600));
    headless::SetScreenSize(1024, 768);
}
