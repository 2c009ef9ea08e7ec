// Message dialogs. Every dialog (and every MessageBox) is recorded with its
// type, caption and text, and answered by the installed handler; without
// one, on a live display a person answers it in a modal dialog window, and
// headless, where nothing is drawn, its first button answers.
#pragma once

#include "vcl/controls/Controls.h"

#include <functional>
#include <vector>

namespace vcl {

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

enum TMsgDlgBtn {
    mbYes,
    mbNo,
    mbOK,
    mbCancel,
    mbAbort,
    mbRetry,
    mbIgnore,
    mbAll,
    mbNoToAll,
    mbYesToAll,
    mbHelp
};
using TMsgDlgButtons = Set<TMsgDlgBtn>;

inline const TMsgDlgButtons mbYesNoCancel{mbYes, mbNo, mbCancel};
inline const TMsgDlgButtons mbOKCancel{mbOK, mbCancel};
inline const TMsgDlgButtons mbAbortRetryIgnore{mbAbort, mbRetry, mbIgnore};

// One dialog as it was shown.
struct TShownDialog {
    TMsgDlgType Type = mtCustom;
    String Caption;
    String Text;
    TMsgDlgButtons Buttons;
    int32_t HelpCtx = 0;
    TModalResult Result = mrNone;
};

// Returns the answer (the modal result of the button "pressed").
using TDialogHandler = std::function<TModalResult(const TShownDialog& Dialog)>;

// Shows the text with an OK button, captioned with the application title.
void ShowMessage(const String& Msg);
// Captioned "Warning", "Error", "Information" or "Confirm" by type (the
// application title for mtCustom); returns the modal result of the answer.
TModalResult MessageDlg(const String& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons,
                        int32_t HelpCtx);
TModalResult MessageDlgPos(const String& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons,
                           int32_t HelpCtx, int32_t X, int32_t Y);

// The headless side: the dialogs shown so far, and who answers them.
const std::vector<TShownDialog>& ShownDialogs();
void ClearShownDialogs();
// Returns the previous handler; an empty handler restores the default answer.
TDialogHandler SetDialogHandler(TDialogHandler Handler);

}  // namespace vcl
