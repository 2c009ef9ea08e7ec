// Driving forms from tests as a user does: the platform's input script
// (vcl/controls/UserInput.h) under the names tests use, and what a test
// checks around it (beeps, handled exceptions, GDI objects, timers, modal
// forms, event order).
#pragma once

#include "vcl/controls/Forms.h"
#include "vcl/controls/UserInput.h"

#include <exception>
#include <iosfwd>
#include <vector>

namespace vcl::testing {

using input::ChooseMenuItem;
using input::Click;
using input::DblClick;
using input::DragAndDrop;
using input::Focus;
using input::Hover;
using input::KeyDown;
using input::KeyUp;
using input::MouseDown;
using input::MouseMove;
using input::MouseUp;
using input::Press;
using input::RightClick;
using input::Tab;
using input::Type;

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
