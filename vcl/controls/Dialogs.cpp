#include "vcl/controls/Dialogs.h"

#include "vcl/controls/Forms.h"

namespace vcl {

namespace {

struct DialogState {
    std::vector<TShownDialog> Shown;
    TDialogHandler Handler;
};

DialogState& State()
{
    static DialogState state;
    return state;
}

// The buttons in the order the VCL lays them out, with their results.
struct ButtonResult {
    TMsgDlgBtn Button;
    TModalResult Result;
};
constexpr ButtonResult kButtonResults[] = {
    {mbYes, mrYes},       {mbNo, mrNo},       {mbOK, mrOk},
    {mbCancel, mrCancel}, {mbAbort, mrAbort}, {mbRetry, mrRetry},
    {mbIgnore, mrIgnore}, {mbAll, mrAll},     {mbNoToAll, mrNoToAll},
    {mbYesToAll, mrYesToAll},
};

TModalResult FirstButtonResult(TMsgDlgButtons buttons)
{
    for (const ButtonResult& b : kButtonResults)
        if (buttons.Contains(b.Button))
            return b.Result;
    return mrOk;
}

String CaptionOf(TMsgDlgType type)
{
    switch (type) {
    case mtWarning: return "Warning";
    case mtError: return "Error";
    case mtInformation: return "Information";
    case mtConfirmation: return "Confirm";
    default: return Application->GetTitle();
    }
}

TModalResult Present(TShownDialog dialog, TModalResult defaultAnswer)
{
    DialogState& state = State();
    dialog.Result = state.Handler ? state.Handler(dialog) : defaultAnswer;
    state.Shown.push_back(dialog);
    return dialog.Result;
}

// MessageBox calls are recorded as dialogs too: the icon gives the type and
// the box kind the buttons; IDOK... equal the modal results.
int RecordMessageBox(HWND, const String& text, const String& caption, UINT type)
{
    TShownDialog dialog;
    // A box lays its buttons out in its own order: the first is the answer
    // without a handler.
    TModalResult first = mrOk;
    switch (type & MB_ICONMASK) {
    case MB_ICONHAND: dialog.Type = mtError; break;
    case MB_ICONQUESTION: dialog.Type = mtConfirmation; break;
    case MB_ICONEXCLAMATION: dialog.Type = mtWarning; break;
    case MB_ICONASTERISK: dialog.Type = mtInformation; break;
    default: dialog.Type = mtCustom; break;
    }
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: dialog.Buttons = mbOKCancel; break;
    case MB_ABORTRETRYIGNORE: dialog.Buttons = mbAbortRetryIgnore; first = mrAbort; break;
    case MB_YESNOCANCEL: dialog.Buttons = mbYesNoCancel; first = mrYes; break;
    case MB_YESNO: dialog.Buttons = {mbYes, mbNo}; first = mrYes; break;
    case MB_RETRYCANCEL: dialog.Buttons = {mbRetry, mbCancel}; first = mrRetry; break;
    default: dialog.Buttons = {mbOK}; break;
    }
    dialog.Caption = caption;
    dialog.Text = text;
    return int(Present(dialog, first));
}

const bool kBoxesRecorded = (headless::SetMessageBoxHandler(RecordMessageBox), true);

}  // namespace

void ShowMessage(const String& Msg)
{
    TShownDialog dialog;
    dialog.Type = mtCustom;
    dialog.Caption = Application->GetTitle();
    dialog.Text = Msg;
    dialog.Buttons = {mbOK};
    Present(dialog, mrOk);
}

TModalResult MessageDlg(const String& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons,
                        int32_t HelpCtx)
{
    return MessageDlgPos(Msg, DlgType, Buttons, HelpCtx, -1, -1);
}

TModalResult MessageDlgPos(const String& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons,
                           int32_t HelpCtx, int32_t, int32_t)
{
    TShownDialog dialog;
    dialog.Type = DlgType;
    dialog.Caption = CaptionOf(DlgType);
    dialog.Text = Msg;
    dialog.Buttons = Buttons;
    dialog.HelpCtx = HelpCtx;
    return Present(dialog, FirstButtonResult(Buttons));
}

const std::vector<TShownDialog>& ShownDialogs() { return State().Shown; }

void ClearShownDialogs() { State().Shown.clear(); }

TDialogHandler SetDialogHandler(TDialogHandler Handler)
{
    return std::exchange(State().Handler, std::move(Handler));
}

}  // namespace vcl
