// Forms, the screen and the application: TCustomForm/TForm (the focus
// manager of its controls, dialog keys, modal showing), TScreen (`Screen`)
// and TApplication (`Application`: the message loop, exception reporting
// and, headless, the handlers that answer modal forms).
#pragma once

#include "vcl/controls/Controls.h"

#include <deque>
#include <exception>
#include <functional>

namespace vcl {

class TCustomForm;

enum TPosition {
    poDesigned,
    poDefault,
    poDefaultPosOnly,
    poDefaultSizeOnly,
    poScreenCenter,
    poDesktopCenter,
    poMainFormCenter,
    poOwnerFormCenter
};

enum TCloseAction { caNone, caHide, caFree, caMinimize };

using TCloseEvent = Event<void(TObject* Sender, TCloseAction& Action)>;
using TCloseQueryEvent = Event<void(TObject* Sender, bool& CanClose)>;
using TExceptionEvent = Event<void(TObject* Sender, const Exception& E)>;
// Sees every message the loop takes, before anything else; Handled = true
// drops it.
using TMessageEvent = Event<void(MSG& Msg, bool& Handled)>;

// The form a control sits on: the top of its parent chain when that is a
// form, else nullptr.
TCustomForm* GetParentForm(TControl* Control);

// Whether the caption marks Key as its accelerator ("&Save" for 's'; "&&"
// is a plain ampersand), ignoring case.
bool IsAccel(WPARAM Key, const String& Caption);

// ---------------------------------------------------------------- TCustomForm

class TCustomForm : public TWinControl {
public:
    using inherited = TWinControl;

    explicit TCustomForm(TComponent* AOwner);
    static void RegisterProperties(TypInfo::ClassBuilder<TCustomForm>& c);

    // Published.
    TWinControl* GetActiveControl() const { return FActiveControl; }
    // Raises EInvalidOperation "Cannot focus a disabled or invisible window"
    // for a control that is not on this form or cannot take the focus.
    void SetActiveControl(TWinControl* Control);
    TFormBorderStyle GetBorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TFormBorderStyle Value);
    bool GetKeyPreview() const { return FKeyPreview; }
    void SetKeyPreview(bool Value) { FKeyPreview = Value; }
    TPosition GetPosition() const { return FPosition; }
    void SetPosition(TPosition Value) { FPosition = Value; }
    const TNotifyEvent& GetOnActivate() const { return FOnActivate; }
    void SetOnActivate(const TNotifyEvent& Value) { FOnActivate = Value; }
    const TNotifyEvent& GetOnDeactivate() const { return FOnDeactivate; }
    void SetOnDeactivate(const TNotifyEvent& Value) { FOnDeactivate = Value; }
    // Fired once the form is made: a form class that reads its form file
    // in its constructor calls DoCreate at the end of it, where the VCL's
    // AfterConstruction does.
    const TNotifyEvent& GetOnCreate() const { return FOnCreate; }
    void SetOnCreate(const TNotifyEvent& Value) { FOnCreate = Value; }
    const TNotifyEvent& GetOnShow() const { return FOnShow; }
    void SetOnShow(const TNotifyEvent& Value) { FOnShow = Value; }
    const TNotifyEvent& GetOnHide() const { return FOnHide; }
    void SetOnHide(const TNotifyEvent& Value) { FOnHide = Value; }
    const TCloseEvent& GetOnClose() const { return FOnClose; }
    void SetOnClose(const TCloseEvent& Value) { FOnClose = Value; }
    const TCloseQueryEvent& GetOnCloseQuery() const { return FOnCloseQuery; }
    void SetOnCloseQuery(const TCloseQueryEvent& Value) { FOnCloseQuery = Value; }

    // The client size, published as the VCL's forms publish it (a form file
    // of a designed dialog gives it rather than the outer size).
    int32_t GetClientWidth() const { return const_cast<TCustomForm*>(this)->TControl::GetClientWidth(); }
    int32_t GetClientHeight() const { return const_cast<TCustomForm*>(this)->TControl::GetClientHeight(); }

    // Public.
    TModalResult GetModalResult() const { return FModalResult; }
    void SetModalResult(TModalResult Value) { FModalResult = Value; }
    bool GetActive() const { return FActive; }
    bool GetModal() const { return FModal; }

    void Show();
    // Shows the form and runs until ModalResult is set. When the
    // application has a modal handler queued, the oldest one acts on the
    // form instead of a user; otherwise, on a live display, the VCL's modal
    // loop runs (the other windows disabled) until the user closes it.
    // Headless without a handler, or when the handler leaves the form
    // open, ShowModal raises EInvalidOperation instead of waiting for ever.
    TModalResult ShowModal();
    void Close();
    bool CloseQuery();
    // Frees the form once the messages already queued are handled.
    void Release();

    // Called by a control's WM_SETFOCUS: updates ActiveControl, then sends
    // CM_EXIT from the old focused control up to the common container and
    // CM_ENTER down to the new one; stops (false) when a handler moves the
    // focus itself.
    bool SetFocusedControl(TWinControl* Control);
    void FocusControl(TWinControl* Control);
    // Takes the focus away from Control (and what it holds), as when it is
    // disabled, hidden or (Removing) taken off the form.
    void DefocusControl(TWinControl* Control, bool Removing);
    void SetFocus() override;
    void BeforeDestruction() override;

protected:
    ~TCustomForm() override;

    void CreateParams(TCreateParams& Params) override;
    void CMDialogKey(TMessage& Message) override;
    void CMShowingChanged(TMessage& Message) override;
    void CMRelease(TMessage& Message) override;
    void WMNextDlgCtl(TMessage& Message) override;
    void WMActivate(TMessage& Message) override;
    void WMClose(TMessage& Message) override;

    virtual void Activate();
    virtual void Deactivate();
    virtual void DoCreate();
    virtual void DoShow();
    virtual void DoHide();
    virtual void DoClose(TCloseAction& Action);

private:
    friend class TApplication;

    void SetActive(bool Value);
    void SetWindowFocus();
    TModalResult RunModalLoop();
    void CloseModal();
    void ApplyPosition();
    void ForgetControl(TControl* Control);

    TWinControl* FActiveControl = nullptr;
    TWinControl* FFocusedControl = nullptr;
    int32_t FFocusCount = 0;
    bool FActive = false;
    bool FKeyPreview = false;
    bool FModal = false;
    bool FPositioned = false;
    TFormBorderStyle FBorderStyle = bsSizeable;
    TPosition FPosition = poDesigned;
    TModalResult FModalResult = mrNone;
    TNotifyEvent FOnActivate;
    TNotifyEvent FOnDeactivate;
    TNotifyEvent FOnCreate;
    TNotifyEvent FOnShow;
    TNotifyEvent FOnHide;
    TCloseEvent FOnClose;
    TCloseQueryEvent FOnCloseQuery;
};

class TForm : public TCustomForm {
public:
    using inherited = TCustomForm;
    using TCustomForm::TCustomForm;
    // Publishes what TCustomForm keeps public: caption, colour, font,
    // border, position, key preview, visibility and the form events.
    static void RegisterProperties(TypInfo::ClassBuilder<TForm>& c);

protected:
    ~TForm() override = default;
};

// A form that drops down from a control, as the VCL's custom pop-ups do:
// placed at a screen point and kept on the work area, and closed with
// mrCancel (Close when it is not modal) by a mouse press outside it or by
// losing the activation, so that a click elsewhere never reaches the
// application while it is open.
class TPopupForm : public TForm {
public:
    using inherited = TForm;
    explicit TPopupForm(TComponent* AOwner);

    // Puts the top-left corner at the screen point, moved as little as
    // needed to keep the whole form on the screen's work area.
    void PlaceAt(int32_t X, int32_t Y);
    // Closes the pop-up as a press outside it does.
    void CancelPopup();

    // The pop-up shown last that is still showing, or nullptr.
    static TPopupForm* TopPopup();

protected:
    ~TPopupForm() override;
    void BeforeDestruction() override;
    void CMShowingChanged(TMessage& Message) override;
    void Deactivate() override;
};

// ---------------------------------------------------------------- TScreen

class TScreen : public TComponent {
public:
    using inherited = TComponent;

    explicit TScreen(TComponent* AOwner);

    // The screen size; settable so that tests can pin the layout.
    int32_t GetWidth() const;
    void SetWidth(int32_t Value);
    int32_t GetHeight() const;
    void SetHeight(int32_t Value);
    // The part of the screen that windows may use; headless there is no
    // task bar, so it is the whole screen.
    TRect GetWorkAreaRect() const { return Rect(0, 0, GetWidth(), GetHeight()); }
    TCustomForm* GetActiveForm() const { return FActiveForm; }
    TWinControl* GetActiveControl() const { return FActiveControl; }
    int32_t GetFormCount() const { return int32_t(FForms.size()); }
    TCustomForm* GetForms(int32_t Index) const;

protected:
    ~TScreen() override = default;

private:
    friend class TCustomForm;
    friend class TApplication;

    std::vector<TCustomForm*> FForms;
    TCustomForm* FActiveForm = nullptr;
    TWinControl* FActiveControl = nullptr;
};

// ---------------------------------------------------------------- TApplication

using TModalHandler = std::function<void(TCustomForm& Form)>;

class TApplication : public TComponent {
public:
    using inherited = TComponent;

    explicit TApplication(TComponent* AOwner);

    String GetTitle() const { return FTitle; }
    void SetTitle(const String& Value) { FTitle = Value; }
    TCustomForm* GetMainForm() const { return FMainForm; }
    const TExceptionEvent& GetOnException() const { return FOnException; }
    void SetOnException(const TExceptionEvent& Value) { FOnException = Value; }
    const TMessageEvent& GetOnMessage() const { return FOnMessage; }
    void SetOnMessage(const TMessageEvent& Value) { FOnMessage = Value; }
    bool GetTerminated() const { return FTerminated; }

    // Creates a form owned by the application; the first one becomes the
    // main form.
    template <class T>
    T* CreateForm()
    {
        T* form = new T(this);
        if (!FMainForm)
            FMainForm = form;
        return form;
    }

    // Handles every queued message; keys go through the VCL's key-message
    // test first, as in TApplication.ProcessMessage.
    void ProcessMessages();
    bool ProcessMessage();
    // One step of the message loop: a message, or the idle work when none
    // is waiting.
    void HandleMessage();
    // Chooses the display from the environment (display::UseFromEnvironment):
    // call first, before any form shows.
    void Initialize();
    // Shows the main form and handles messages until Terminate (closing the
    // main form terminates). Needs a live display: headless it raises
    // EInvalidOperation, since no input would ever come.
    void Run();
    // The idle work: CM_MOUSELEAVE/CM_MOUSEENTER for the control under the
    // mouse, then WaitMessage (which returns at once headless).
    void Idle();
    void Terminate();

    // Reports the exception being handled (call inside a catch): EAbort is
    // silent; any other one is recorded, then given to OnException, or shown
    // in a message box when OnException is unassigned.
    void HandleException(TObject* Sender);
    void ShowException(const Exception& E);
    // The last exception HandleException reported (nullptr when none).
    std::exception_ptr GetLastException() const { return FLastException; }
    String GetLastExceptionMessage() const { return FLastExceptionMessage; }
    int32_t GetHandledExceptionCount() const { return FHandledExceptions; }
    void ClearLastException();

    // Headless modal forms: each ShowModal takes the oldest handler.
    void AddModalHandler(TModalHandler Handler);
    void ClearModalHandlers() { FModalHandlers.clear(); }
    int32_t GetPendingModalHandlers() const { return int32_t(FModalHandlers.size()); }

    // Every control tells the application when it dies, so that nothing here
    // keeps a pointer to it.
    void ControlDestroyed(TControl* Control);

protected:
    ~TApplication() override = default;

private:
    friend class TCustomForm;

    bool IsKeyMsg(MSG& Msg);
    // A press outside the open pop-up closes it and goes no further; input
    // for a modal pop-up that is closing is dropped.
    bool IsPopupMsg(const MSG& Msg);
    void Report(std::exception_ptr Current, const Exception& E);
    TControl* ControlAtCursor();
    TModalHandler TakeModalHandler();

    String FTitle = "Application";
    TCustomForm* FMainForm = nullptr;
    TControl* FMouseControl = nullptr;
    bool FTerminated = false;
    TExceptionEvent FOnException;
    TMessageEvent FOnMessage;
    std::exception_ptr FLastException;
    String FLastExceptionMessage;
    int32_t FHandledExceptions = 0;
    std::deque<TModalHandler> FModalHandlers;
};

extern TApplication* Application;
extern TScreen* Screen;

}  // namespace vcl
