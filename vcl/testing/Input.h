// Driving forms from tests as a user does. Every helper posts the messages
// the real input would produce and pumps them through the application's
// message loop, so keys pass the form's dialog-key handling (CN_KEYDOWN,
// CM_DIALOGKEY, WM_GETDLGCODE), then KeyDown/KeyPress/KeyUp, then the default
// procedure; clicks go to the window under the point; timers fire on the
// platform clock.
#pragma once

#include "vcl/controls/Forms.h"

#include <exception>
#include <initializer_list>
#include <vector>

namespace vcl::testing {

// Types each character with the key (and Shift/Ctrl) that gives it on the
// United States layout; characters without a key arrive as VK_PACKET, as
// from an input method. The first form focuses the control first.
void Type(TWinControl& Control, const String& Text);
void Type(const String& Text);
// Presses and releases a key with modifiers held around it; the modifier
// keys themselves go down and up as real ones do.
void Press(Word Key, TShiftState Shift = {});
void KeyDown(Word Key, TShiftState Shift = {});
void KeyUp(Word Key, TShiftState Shift = {});
// Tab, or Shift+Tab when Backward.
void Tab(bool Backward = false);

// Moves the mouse to the centre of the control (or a point of its client
// area) and presses the left button there. After each mouse message the
// loop's idle step runs, which sends CM_MOUSELEAVE/CM_MOUSEENTER.
void Click(TControl& Control);
void Click(TControl& Control, TPoint ClientPoint);
void DblClick(TControl& Control);
void DblClick(TControl& Control, TPoint ClientPoint);
// The two halves of a click, for holding the button: MouseDown moves to the
// centre of the control (or a point of its client area) and presses the
// left button; MouseUp releases it where the cursor is.
void MouseDown(TControl& Control);
void MouseDown(TControl& Control, TPoint ClientPoint);
void MouseUp();
// Presses and releases the right button (which asks for a context menu).
void RightClick(TControl& Control);
// Chooses the visible item of the showing popup menu (submenus included)
// whose caption without accelerator marks is Caption: the menu goes down
// and the item is clicked, which does nothing when it is disabled. Raises
// EInvalidOperation when no popup menu shows or it has no such item.
void ChooseMenuItem(const String& Caption);
// Presses the left button on From, moves in steps to the centre of To and
// releases there.
void DragAndDrop(TControl& From, TControl& To);
void MouseMove(TControl& Control, TPoint ClientPoint);
void Hover(TControl& Control);

// Focuses the control through its form, as SetFocus does, and pumps.
void Focus(TWinControl& Control);

int BeepCount();
void ResetBeepCount();
// What Application->HandleException reported last (nullptr when nothing).
std::exception_ptr LastHandledException();
String LastHandledMessage();
void ClearLastHandledException();
int LiveGdiObjects();

// Moves the platform clock forward, firing every timer that falls due on
// the way, in order.
void AdvanceClock(DWORD Milliseconds);

// The handler that acts on the next form shown modally.
void OnNextModal(TModalHandler Handler);

// Records event names in order; compares with a list of names.
class EventLog {
public:
    void Add(const String& Name) { FEntries.push_back(Name); }
    void Clear() { FEntries.clear(); }
    const std::vector<String>& GetEntries() const { return FEntries; }
    bool Empty() const { return FEntries.empty(); }
    // A notify event that adds Name when it fires.
    TNotifyEvent Notify(const String& Name);

    friend bool operator==(const EventLog& Log, const std::vector<String>& Names)
    {
        return Log.FEntries == Names;
    }

private:
    std::vector<String> FEntries;
};

// For gtest's failure output.
void PrintTo(const EventLog& Log, std::ostream* Out);

}  // namespace vcl::testing
