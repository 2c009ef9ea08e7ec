#include "vcl/testing/Fixtures.h"

#include "vcl/controls/Dialogs.h"

namespace vcl::testing {

namespace {

void ResetInputState()
{
    const BYTE released[256] = {};
    SetKeyboardState(released);
    ReleaseCapture();
    SetCursorPos(0, 0);
}

}  // namespace

TForm* CreateTestForm()
{
    ResetInputState();
    headless::SetScreenSize(1024, 768);
    ResetBeepCount();
    ClearLastHandledException();
    ClearShownDialogs();
    Application->ClearModalHandlers();
    TForm* form = new TForm(nullptr);
    form->SetName("TestForm");
    form->SetBounds(100, 100, 400, 300);
    form->Show();
    Application->ProcessMessages();
    return form;
}

int32_t FinishTestForm(TForm*& Form)
{
    const int32_t unused = Application->GetPendingModalHandlers();
    Application->ClearModalHandlers();
    FreeAndNil(Form);
    Application->ProcessMessages();
    ResetInputState();
    return unused;
}

}  // namespace vcl::testing
