#include "vcl/testing/Fixtures.h"

#include "vcl/Dialogs.h"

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

void FormFixture::SetUp()
{
    ResetInputState();
    ResetBeepCount();
    ClearLastHandledException();
    ClearShownDialogs();
    Application->ClearModalHandlers();
    FForm = new TForm(nullptr);
    FForm->SetName("TestForm");
    FForm->SetBounds(100, 100, 400, 300);
    FForm->Show();
    Application->ProcessMessages();
}

void FormFixture::TearDown()
{
    if (Application->GetPendingModalHandlers() > 0)
        ADD_FAILURE() << "a modal handler was installed but no form was shown modally";
    Application->ClearModalHandlers();
    FreeAndNil(FForm);
    Application->ProcessMessages();
    ResetInputState();
}

}  // namespace vcl::testing
