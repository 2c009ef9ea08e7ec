#include "vcl/testing/Input.h"

#include <algorithm>
#include <ostream>

namespace vcl::testing {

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
