#include "vcl/controls/Dialogs.h"

#include "vcl/controls/Forms.h"
#include "vcl/controls/StdCtrls.h"
#include "vcl/win32/display/Display.h"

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

// The VCL's captions of the dialog buttons.
const char* ButtonCaption(TMsgDlgBtn button)
{
    switch (button) {
    case mbYes: return "&Yes";
    case mbNo: return "&No";
    case mbOK: return "OK";
    case mbCancel: return "Cancel";
    case mbAbort: return "&Abort";
    case mbRetry: return "&Retry";
    case mbIgnore: return "&Ignore";
    case mbAll: return "&All";
    case mbNoToAll: return "N&o to All";
    case mbYesToAll: return "Yes to &All";
    default: return "&Help";
    }
}

// A person answers: the dialog is a modal form of its own, laid out as the
// VCL's CreateMessageDialog lays it out (the text above a centred row of
// buttons; OK, else Yes, else Retry is the default button, and Cancel,
// else No, else OK answers Esc).
TModalResult AskPerson(const TShownDialog& dialog)
{
    constexpr int32_t Margin = 16, ButtonWidth = 75, ButtonHeight = 25, Gap = 8;
    Owned<TForm> form(new TForm(nullptr));
    form->SetBorderStyle(bsDialog);
    form->SetPosition(poScreenCenter);
    form->SetCaption(dialog.Caption);
    auto* text = new TLabel(form.get());
    text->SetParent(form.get());
    text->SetShowAccelChar(false);
    text->SetCaption(dialog.Text);
    text->SetLeft(Margin);
    text->SetTop(Margin);

    std::vector<const ButtonResult*> shown;
    for (const ButtonResult& b : kButtonResults)
        if (dialog.Buttons.Contains(b.Button))
            shown.push_back(&b);
    const TMsgDlgBtn defaultButton = dialog.Buttons.Contains(mbOK) ? mbOK : dialog.Buttons.Contains(mbYes) ? mbYes : mbRetry;
    const TMsgDlgBtn cancelButton = dialog.Buttons.Contains(mbCancel) ? mbCancel
                                    : dialog.Buttons.Contains(mbNo)   ? mbNo
                                                                      : mbOK;
    const int32_t row = int32_t(shown.size()) * ButtonWidth + (int32_t(shown.size()) - 1) * Gap;
    const int32_t width = std::max(text->GetWidth(), row) + 2 * Margin;
    const int32_t top = text->GetTop() + text->GetHeight() + Margin;
    int32_t left = (width - row) / 2;
    for (const ButtonResult* b : shown) {
        auto* button = new TButton(form.get());
        button->SetParent(form.get());
        button->SetCaption(ButtonCaption(b->Button));
        button->SetModalResult(b->Result);
        button->SetDefault(b->Button == defaultButton);
        button->SetCancel(b->Button == cancelButton);
        button->SetBounds(left, top, ButtonWidth, ButtonHeight);
        if (b->Button == defaultButton)
            form->SetActiveControl(button);
        left += ButtonWidth + Gap;
    }
    // The frame's thickness is known once the window exists.
    form->HandleNeeded();
    form->SetClientWidth(width);
    form->SetClientHeight(top + ButtonHeight + Margin - 4);
    return form->ShowModal();
}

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
    if (state.Handler)
        dialog.Result = state.Handler(dialog);
    else if (display::IsLive())
        dialog.Result = AskPerson(dialog);
    else
        dialog.Result = defaultAnswer;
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
