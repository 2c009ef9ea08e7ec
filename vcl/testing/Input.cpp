#include "vcl/testing/Input.h"

#include <ostream>

namespace vcl::testing {

namespace {

bool IsDown(Word key) { return GetKeyState(key) < 0; }

// One key transition as the keyboard driver delivers it, then the loop runs it.
void Transition(Word key, bool down, BYTE packetChar = 0)
{
    SendKeyInput(key, down, packetChar);
    Application->ProcessMessages();
}

struct Modifier {
    TShiftStateItem Item;
    Word Key;
};
constexpr Modifier kModifiers[] = {{ssShift, VK_SHIFT}, {ssCtrl, VK_CONTROL}, {ssAlt, VK_MENU}};

void HoldModifiers(TShiftState shift)
{
    for (const Modifier& m : kModifiers)
        if (shift.Contains(m.Item) && !IsDown(m.Key))
            Transition(m.Key, true);
}

void ReleaseModifiers(TShiftState shift)
{
    for (auto it = std::rbegin(kModifiers); it != std::rend(kModifiers); ++it)
        if (shift.Contains(it->Item) && IsDown(it->Key))
            Transition(it->Key, false);
}

// A mouse message at the cursor, to the capture or the window under it.
void MouseMessage(UINT msg)
{
    POINT p;
    GetCursorPos(&p);
    if (!SendMouseInput(msg, p))
        return;
    // The loop runs dry, and its idle step tells the controls the mouse
    // entered or left.
    Application->ProcessMessages();
    Application->HandleMessage();
}

void MoveCursorTo(TControl& control, TPoint clientPoint)
{
    const TPoint screen = control.ClientToScreen(clientPoint);
    SetCursorPos(screen.X, screen.Y);
    MouseMessage(WM_MOUSEMOVE);
}

TPoint Centre(TControl& control)
{
    const TRect r = control.GetClientRect();
    return TPoint{r.Width() / 2, r.Height() / 2};
}

void Button(bool down, Word key = VK_LBUTTON)
{
    if (key == VK_RBUTTON)
        MouseMessage(down ? WM_RBUTTONDOWN : WM_RBUTTONUP);
    else
        MouseMessage(down ? WM_LBUTTONDOWN : WM_LBUTTONUP);
}

}  // namespace

void Type(TWinControl& Control, const String& Text)
{
    Focus(Control);
    Type(Text);
}

void Type(const String& Text)
{
    for (char c : Text) {
        const SHORT scan = VkKeyScan(c);
        if (scan == -1) {
            // No key types it: it arrives as VK_PACKET with the character in
            // the scan-code slot, and TranslateMessage makes the WM_CHAR.
            const auto packet = static_cast<BYTE>(c);
            Transition(VK_PACKET, true, packet);
            Transition(VK_PACKET, false, packet);
            continue;
        }
        TShiftState shift;
        if (scan & 0x100)
            shift.Include(ssShift);
        if (scan & 0x200)
            shift.Include(ssCtrl);
        Press(Word(scan & 0xFF), shift);
    }
}

void Press(Word Key, TShiftState Shift)
{
    KeyDown(Key, Shift);
    KeyUp(Key, Shift);
}

void KeyDown(Word Key, TShiftState Shift)
{
    HoldModifiers(Shift);
    Transition(Key, true);
}

void KeyUp(Word Key, TShiftState Shift)
{
    Transition(Key, false);
    ReleaseModifiers(Shift);
}

void Tab(bool Backward)
{
    Press(VK_TAB, Backward ? TShiftState{ssShift} : TShiftState{});
}

void Click(TControl& Control) { Click(Control, Centre(Control)); }

void Click(TControl& Control, TPoint ClientPoint)
{
    MoveCursorTo(Control, ClientPoint);
    Button(true);
    Button(false);
}

void MouseDown(TControl& Control) { MouseDown(Control, Centre(Control)); }

void MouseDown(TControl& Control, TPoint ClientPoint)
{
    MoveCursorTo(Control, ClientPoint);
    Button(true);
}

void MouseUp() { Button(false); }

void DblClick(TControl& Control) { DblClick(Control, Centre(Control)); }

void DblClick(TControl& Control, TPoint ClientPoint)
{
    MoveCursorTo(Control, ClientPoint);
    Button(true);
    Button(false);
    // The second press is a WM_LBUTTONDBLCLK only for classes that ask for it.
    MouseMessage(WM_LBUTTONDBLCLK);
    Button(false);
}

void RightClick(TControl& Control)
{
    MoveCursorTo(Control, Centre(Control));
    Button(true, VK_RBUTTON);
    Button(false, VK_RBUTTON);
}

namespace {

TMenuItem* FindVisibleItem(const TMenuItem& Parent, const String& Caption)
{
    for (int32_t i = 0; i < Parent.GetCount(); ++i) {
        TMenuItem* item = Parent.GetItems(i);
        if (!item->GetVisible())
            continue;
        if (StripHotkey(item->GetCaption()) == Caption)
            return item;
        if (TMenuItem* found = FindVisibleItem(*item, Caption))
            return found;
    }
    return nullptr;
}

}  // namespace

void ChooseMenuItem(const String& Caption)
{
    TPopupMenu* menu = ShowingPopupMenu();
    if (!menu)
        throw EInvalidOperation("No popup menu is showing");
    TMenuItem* item = FindVisibleItem(*menu->GetItems(), StripHotkey(Caption));
    if (!item)
        throw EInvalidOperation("The popup menu has no item " + Caption);
    ClosePopupMenu();
    item->Click();
}

void DragAndDrop(TControl& From, TControl& To)
{
    MoveCursorTo(From, Centre(From));
    Button(true);
    const TPoint start = From.ClientToScreen(Centre(From));
    const TPoint end = To.ClientToScreen(Centre(To));
    constexpr int steps = 4;
    for (int i = 1; i <= steps; ++i) {
        SetCursorPos(start.X + (end.X - start.X) * i / steps, start.Y + (end.Y - start.Y) * i / steps);
        MouseMessage(WM_MOUSEMOVE);
    }
    Button(false);
}

void MouseMove(TControl& Control, TPoint ClientPoint) { MoveCursorTo(Control, ClientPoint); }

void Hover(TControl& Control) { MoveCursorTo(Control, Centre(Control)); }

void Focus(TWinControl& Control)
{
    Control.SetFocus();
    Application->ProcessMessages();
}

int BeepCount() { return headless::BeepCount(); }
void ResetBeepCount() { headless::ResetBeepCount(); }

std::exception_ptr LastHandledException() { return Application->GetLastException(); }
String LastHandledMessage() { return Application->GetLastExceptionMessage(); }
void ClearLastHandledException() { Application->ClearLastException(); }

int LiveGdiObjects() { return GdiLiveObjectCount(); }

void AdvanceClock(DWORD Milliseconds)
{
    const DWORD target = GetTickCount() + Milliseconds;
    DWORD due = 0;
    while (headless::NextTimerDue(&due) && due <= target) {
        headless::SetClock(std::max(due, GetTickCount()));
        Application->ProcessMessages();
    }
    headless::SetClock(target);
    Application->ProcessMessages();
}

void OnNextModal(TModalHandler Handler) { Application->AddModalHandler(std::move(Handler)); }

TNotifyEvent EventLog::Notify(const String& Name)
{
    return TNotifyEvent([this, Name](TObject*) { Add(Name); });
}

void PrintTo(const EventLog& Log, std::ostream* Out)
{
    *Out << '{';
    for (size_t i = 0; i < Log.GetEntries().size(); ++i)
        *Out << (i ? ", " : "") << '"' << Log.GetEntries()[i] << '"';
    *Out << '}';
}

}  // namespace vcl::testing
