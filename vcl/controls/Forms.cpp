#include "vcl/controls/Forms.h"

#include "vcl/win32/display/Display.h"

#include <algorithm>
#include <cctype>

namespace vcl {

namespace {

constexpr const char* kCannotFocus = "Cannot focus a disabled or invisible window";

// Sets csFocusing on a control for the length of a focus change.
class FocusingGuard {
public:
    explicit FocusingGuard(TWinControl* control) : FControl(control), FAlive(control) { Set(true); }
    ~FocusingGuard()
    {
        if (FAlive)
            Set(false);
    }
    FocusingGuard(const FocusingGuard&) = delete;
    FocusingGuard& operator=(const FocusingGuard&) = delete;
    bool Alive() const { return FAlive.Alive(); }

private:
    void Set(bool on)
    {
        TControlState state = FControl->GetControlState();
        on ? state.Include(csFocusing) : state.Exclude(csFocusing);
        FControl->SetControlState(state);
    }
    TWinControl* FControl;
    LifetimeWatch FAlive;
};

const auto& kPosition = TypInfo::RegisterEnum<TPosition>(
    "TPosition", {"poDesigned", "poDefault", "poDefaultPosOnly", "poDefaultSizeOnly", "poScreenCenter",
                  "poDesktopCenter", "poMainFormCenter", "poOwnerFormCenter"});
const auto& kCloseAction =
    TypInfo::RegisterEnum<TCloseAction>("TCloseAction", {"caNone", "caHide", "caFree", "caMinimize"});
const auto& kCloseEvent = TypInfo::RegisterEventType<TCloseEvent>("TCloseEvent");
const auto& kCloseQueryEvent = TypInfo::RegisterEventType<TCloseQueryEvent>("TCloseQueryEvent");

}  // namespace

TApplication* Application = new TApplication(nullptr);
TScreen* Screen = new TScreen(nullptr);

TCustomForm* GetParentForm(TControl* Control)
{
    if (!Control)
        return nullptr;
    while (Control->GetParent())
        Control = Control->GetParent();
    return dynamic_cast<TCustomForm*>(Control);
}

bool IsAccel(WPARAM Key, const String& Caption)
{
    for (size_t i = 0; i + 1 < Caption.size(); ++i) {
        if (Caption[i] != '&')
            continue;
        if (Caption[i + 1] == '&') {
            ++i;
            continue;
        }
        const auto a = static_cast<unsigned char>(Caption[i + 1]);
        const auto b = static_cast<unsigned char>(Key);
        return std::toupper(a) == std::toupper(b);
    }
    return false;
}

// ---------------------------------------------------------------- TCustomForm

void TCustomForm::RegisterProperties(TypInfo::ClassBuilder<TCustomForm>&) {}

void TForm::RegisterProperties(TypInfo::ClassBuilder<TForm>& c)
{
    c.Property("BorderStyle", &TForm::GetBorderStyle, &TForm::SetBorderStyle, bsSizeable);
    c.Property("Caption", &TForm::GetCaption, &TForm::SetCaption).TypeName(CaptionType);
    c.Property("ClientHeight", &TForm::GetClientHeight, &TForm::SetClientHeight).NotStored();
    c.Property("ClientWidth", &TForm::GetClientWidth, &TForm::SetClientWidth).NotStored();
    c.Property("Color", &TForm::GetColor, &TForm::SetColor, clBtnFace).Stored(&TForm::IsColorStored);
    c.Property("Enabled", &TForm::GetEnabled, &TForm::SetEnabled, true);
    c.Property("Font", &TForm::GetFont).Stored(&TForm::IsFontStored);
    c.Property("KeyPreview", &TForm::GetKeyPreview, &TForm::SetKeyPreview, false);
    c.Property("Position", &TForm::GetPosition, &TForm::SetPosition, poDesigned);
    c.Property("ShowHint", &TForm::GetShowHint, &TForm::SetShowHint, false).Stored(&TForm::IsShowHintStored);
    c.Property("Visible", &TForm::GetVisible, &TForm::SetVisible, false);
    c.Property("OnActivate", &TForm::GetOnActivate, &TForm::SetOnActivate);
    c.Property("OnClick", &TForm::GetOnClick, &TForm::SetOnClick);
    c.Property("OnClose", &TForm::GetOnClose, &TForm::SetOnClose);
    c.Property("OnCloseQuery", &TForm::GetOnCloseQuery, &TForm::SetOnCloseQuery);
    c.Property("OnCreate", &TForm::GetOnCreate, &TForm::SetOnCreate);
    c.Property("OnDeactivate", &TForm::GetOnDeactivate, &TForm::SetOnDeactivate);
    c.Property("OnHide", &TForm::GetOnHide, &TForm::SetOnHide);
    c.Property("OnKeyDown", &TForm::GetOnKeyDown, &TForm::SetOnKeyDown);
    c.Property("OnKeyPress", &TForm::GetOnKeyPress, &TForm::SetOnKeyPress);
    c.Property("OnKeyUp", &TForm::GetOnKeyUp, &TForm::SetOnKeyUp);
    c.Property("OnShow", &TForm::GetOnShow, &TForm::SetOnShow);
}

namespace {

// Built at load time, after the enumerations above; TForm is also known by
// name to the form reader.
const bool kFormClassesRegistered = (RegisterClass(TypInfo::ClassInfoOf<TForm>()), true);

}  // namespace

TCustomForm::TCustomForm(TComponent* AOwner)
    : TWinControl(AOwner)
{
    FControlStyle = {csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption,
                     csDoubleClicks};
    FVisible = false;
    FParentColor = false;
    FParentFont = false;
    SetColor(clBtnFace);
    FLeft = 0;
    FTop = 0;
    FWidth = 320;
    FHeight = 240;
    Screen->FForms.push_back(this);
}

TCustomForm::~TCustomForm() = default;

void TCustomForm::BeforeDestruction()
{
    TWinControl::BeforeDestruction();
    std::erase(Screen->FForms, this);
    if (Screen->FActiveForm == this) {
        Screen->FActiveForm = nullptr;
        Screen->FActiveControl = nullptr;
    }
    if (Application->FMainForm == this)
        Application->FMainForm = nullptr;
}

void TCustomForm::SetBorderStyle(TFormBorderStyle Value)
{
    if (FBorderStyle == Value)
        return;
    FBorderStyle = Value;
    RecreateWnd();
}

void TCustomForm::CreateParams(TCreateParams& Params)
{
    TWinControl::CreateParams(Params);
    Params.Style &= ~(WS_CHILD | WS_TABSTOP | WS_CLIPSIBLINGS);
    Params.Style |= WS_CLIPCHILDREN;
    Params.WndParent = nullptr;
    switch (FBorderStyle) {
    case bsNone:
        Params.Style |= WS_POPUP;
        break;
    case bsSingle:
        Params.Style |= WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
        break;
    case bsSizeable:
        Params.Style |= WS_CAPTION | WS_THICKFRAME | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
        break;
    case bsDialog:
        Params.Style |= WS_POPUP | WS_CAPTION | WS_SYSMENU;
        Params.ExStyle |= WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE;
        break;
    case bsToolWindow:
        Params.Style |= WS_CAPTION | WS_SYSMENU;
        Params.ExStyle |= WS_EX_TOOLWINDOW;
        break;
    case bsSizeToolWin:
        Params.Style |= WS_CAPTION | WS_THICKFRAME | WS_SYSMENU;
        Params.ExStyle |= WS_EX_TOOLWINDOW;
        break;
    }
    Params.ExStyle &= ~WS_EX_CONTROLPARENT;
}

void TCustomForm::SetActiveControl(TWinControl* Control)
{
    if (FActiveControl == Control)
        return;
    const bool loading = GetComponentState().Contains(csLoading);
    if (Control && (Control == this || GetParentForm(Control) != this || (!loading && !Control->CanFocus())))
        throw EInvalidOperation(kCannotFocus);
    FActiveControl = Control;
    if (!loading && FActive)
        SetWindowFocus();
}

void TCustomForm::SetWindowFocus()
{
    // A dying form must not make its window again to focus it.
    if (GetComponentState().Contains(csDestroying))
        return;
    HWND target = FActiveControl ? FActiveControl->GetHandle() : GetHandle();
    if (target && GetFocus() != target)
        vcl::SetFocus(target);
}

void TCustomForm::FocusControl(TWinControl* Control)
{
    const bool wasActive = FActive;
    SetActiveControl(Control);
    if (!wasActive)
        SetFocus();
}

void TCustomForm::SetFocus()
{
    if (FActive)
        return;
    if (!FVisible || !FEnabled)
        throw EInvalidOperation(kCannotFocus);
    SetWindowFocus();
}

void TCustomForm::DefocusControl(TWinControl* Control, bool Removing)
{
    if (Removing && Control->ContainsControl(FFocusedControl))
        FFocusedControl = Control->GetParent();
    if (Control->ContainsControl(FActiveControl))
        SetActiveControl(nullptr);
}

// The VCL's SetFocusedControl. ActiveControl changes before any CM_EXIT, so
// an OnExit handler already sees the new control. Each message goes through
// the target's window procedure (SendMessage), whose wrapper reports an
// exception; a handler that moves the focus bumps FFocusCount, and the
// sequence stops there.
bool TCustomForm::SetFocusedControl(TWinControl* Control)
{
    ++FFocusCount;
    FActiveControl = Control != this ? Control : nullptr;
    Screen->FActiveControl = Control;
    Screen->FActiveForm = this;
    if (Control->GetControlState().Contains(csFocusing))
        return false;

    FocusingGuard focusing(Control);
    // A handler may free the form itself: then nothing here may be touched.
    const LifetimeWatch self(this);
    const int32_t count = FFocusCount;
    const auto stopped = [&] { return !self.Alive() || count != FFocusCount || !focusing.Alive(); };
    if (!FFocusedControl)
        FFocusedControl = this;
    // Exit phase: innermost first, up to the container holding both.
    while (FFocusedControl && !FFocusedControl->ContainsControl(Control)) {
        TWinControl* leaving = FFocusedControl;
        FFocusedControl = leaving->GetParent();
        SendMessage(leaving->GetHandle(), CM_EXIT);
        if (stopped())
            return false;
    }
    if (!FFocusedControl)
        FFocusedControl = this;
    // Enter phase: outermost first, ending with the control itself.
    while (FFocusedControl != Control) {
        TWinControl* entering = Control;
        while (entering->GetParent() != FFocusedControl)
            entering = entering->GetParent();
        FFocusedControl = entering;
        SendMessage(entering->GetHandle(), CM_ENTER);
        if (stopped())
            return false;
    }
    Perform(CM_FOCUSCHANGED, 0, reinterpret_cast<LPARAM>(Control));
    return true;
}

void TCustomForm::ForgetControl(TControl* Control)
{
    if (FActiveControl == Control)
        FActiveControl = nullptr;
    if (FFocusedControl == Control)
        FFocusedControl = nullptr;
}

void TCustomForm::SetActive(bool Value)
{
    FActive = Value;
    if (Value) {
        Screen->FActiveForm = this;
        // The first focus on show: the first tab stop that can take it.
        if (!FActiveControl && FindNextControl(nullptr, true, true, false))
            SetActiveControl(FindNextControl(nullptr, true, true, false));
        SetWindowFocus();
        Activate();
    } else {
        Deactivate();
    }
}

void TCustomForm::Activate()
{
    if (FOnActivate)
        FOnActivate(this);
}

void TCustomForm::Deactivate()
{
    if (FOnDeactivate)
        FOnDeactivate(this);
}

void TCustomForm::DoCreate()
{
    if (FOnCreate)
        FOnCreate(this);
}

void TCustomForm::DoShow()
{
    if (FOnShow)
        FOnShow(this);
}

void TCustomForm::DoHide()
{
    if (FOnHide)
        FOnHide(this);
}

void TCustomForm::DoClose(TCloseAction& Action)
{
    if (FOnClose)
        FOnClose(this, Action);
}

void TCustomForm::WMActivate(TMessage& Message)
{
    // Not passed on: DefWindowProc would focus the form window itself.
    SetActive(LOWORD(Message.WParam) != WA_INACTIVE);
}

void TCustomForm::ApplyPosition()
{
    if (FPositioned)
        return;
    FPositioned = true;
    TRect area = Rect(0, 0, Screen->GetWidth(), Screen->GetHeight());
    switch (FPosition) {
    case poMainFormCenter:
    case poOwnerFormCenter: {
        TCustomForm* host = FPosition == poMainFormCenter ? Application->GetMainForm()
                                                           : dynamic_cast<TCustomForm*>(GetOwner());
        if (host && host != this)
            area = host->GetBoundsRect();
        break;
    }
    case poScreenCenter:
    case poDesktopCenter:
        break;
    default:
        return;
    }
    SetBounds(area.Left + (area.Width() - FWidth) / 2, area.Top + (area.Height() - FHeight) / 2,
              FWidth, FHeight);
}

void TCustomForm::CMShowingChanged(TMessage&)
{
    if (GetShowing()) {
        try {
            DoShow();
        } catch (...) {
            Application->HandleException(this);
        }
        ApplyPosition();
        ShowWindow(FHandle, SW_SHOWNORMAL);
    } else {
        try {
            DoHide();
        } catch (...) {
            Application->HandleException(this);
        }
        ShowWindow(FHandle, SW_HIDE);
    }
}

void TCustomForm::Show()
{
    SetVisible(true);
    BringToFront();
}

namespace {

// The other top-level windows of the program, disabled while a modal form
// runs and enabled again after it, also when it throws.
class DisabledWindows {
public:
    explicit DisabledWindows(HWND modal)
    {
        for (HWND h = GetWindow(GetDesktopWindow(), GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT))
            if (h != modal && IsWindowVisible(h) && IsWindowEnabled(h))
                FWindows.push_back(h);
        for (HWND h : FWindows)
            EnableWindow(h, FALSE);
    }
    ~DisabledWindows()
    {
        for (HWND h : FWindows)
            if (IsWindow(h))
                EnableWindow(h, TRUE);
    }
    DisabledWindows(const DisabledWindows&) = delete;
    DisabledWindows& operator=(const DisabledWindows&) = delete;

private:
    std::vector<HWND> FWindows;
};

}  // namespace

TModalResult TCustomForm::ShowModal()
{
    if (FVisible || !FEnabled || FModal)
        throw EInvalidOperation("Cannot make a visible window modal");
    TModalHandler handler = Application->TakeModalHandler();
    if (!handler && !display::IsLive())
        throw EInvalidOperation("No modal handler for form '" + GetName()
                                + "': a headless ShowModal needs one to act on the form");
    // Whatever tracks the mouse stops before the modal form takes over.
    if (HWND capture = GetCapture()) {
        SendMessage(capture, WM_CANCELMODE);
        ReleaseCapture();
    }
    const HWND previous = GetActiveWindow();
    FModal = true;
    FModalResult = mrNone;
    struct Restore {
        TCustomForm* Form;
        HWND Previous;
        ~Restore()
        {
            Form->FModal = false;
            Form->SetVisible(false);
            if (Previous && IsWindow(Previous))
                SetActiveWindow(Previous);
        }
    } restore{this, previous};
    if (handler) {
        Show();
        handler(*this);
        Application->ProcessMessages();
        if (FModalResult != mrNone)
            CloseModal();
        if (FModalResult == mrNone)
            throw EInvalidOperation("The modal form '" + GetName() + "' was left open by its handler");
        return FModalResult;
    }
    return RunModalLoop();
}

// The VCL's modal loop, for a person at a live display: the capture is
// cancelled, the other windows are disabled, and messages are handled
// until ModalResult is set and the form agrees to close.
TModalResult TCustomForm::RunModalLoop()
{
    if (HWND capture = GetCapture()) {
        SendMessage(capture, WM_CANCELMODE);
        ReleaseCapture();
    }
    const DisabledWindows others(GetHandle());
    Show();
    do {
        Application->HandleMessage();
        if (Application->GetTerminated())
            FModalResult = mrCancel;
        if (FModalResult != mrNone) {
            try {
                CloseModal();
            } catch (...) {
                FModalResult = mrNone;
                Application->HandleException(this);
            }
        }
    } while (FModalResult == mrNone);
    return FModalResult;
}

// A set ModalResult closes the form unless OnCloseQuery refuses, which
// clears it again.
void TCustomForm::CloseModal()
{
    TCloseAction action = caHide;
    if (CloseQuery())
        DoClose(action);
    else
        action = caNone;
    if (action == caNone)
        FModalResult = mrNone;
}

bool TCustomForm::CloseQuery()
{
    bool canClose = true;
    if (FOnCloseQuery)
        FOnCloseQuery(this, canClose);
    return canClose;
}

void TCustomForm::Close()
{
    if (FModal) {
        FModalResult = mrCancel;
        return;
    }
    if (!CloseQuery())
        return;
    TCloseAction action = caHide;
    DoClose(action);
    // Closing the main form ends the program, whatever else OnClose chose.
    if (action != caNone && Application->GetMainForm() == this)
        Application->Terminate();
    else if (action == caHide)
        Hide();
    else if (action == caFree)
        Release();
}

void TCustomForm::Release()
{
    PostMessage(GetHandle(), CM_RELEASE);
}

void TCustomForm::CMRelease(TMessage&) { Free(); }

void TCustomForm::WMClose(TMessage&) { Close(); }

void TCustomForm::WMNextDlgCtl(TMessage& Message)
{
    // lParam non-zero: wParam is the window to focus; otherwise wParam 0
    // moves to the next tab stop and non-zero to the previous one.
    if (LOWORD(uintptr_t(Message.LParam)))
        vcl::SetFocus(reinterpret_cast<HWND>(Message.WParam));
    else
        SelectNext(FActiveControl, Message.WParam == 0, true);
}

void TCustomForm::CMDialogKey(TMessage& Message)
{
    if (GetKeyState(VK_MENU) >= 0) {
        switch (Message.WParam) {
        case VK_TAB:
            if (GetKeyState(VK_CONTROL) >= 0) {
                SelectNext(FActiveControl, GetKeyState(VK_SHIFT) >= 0, true);
                Message.Result = 1;
                return;
            }
            break;
        case VK_LEFT:
        case VK_RIGHT:
        case VK_UP:
        case VK_DOWN:
            // Arrows move among the siblings of the active control, tab stop or not.
            if (FActiveControl && FActiveControl->GetParent()) {
                FActiveControl->GetParent()->SelectNext(
                    FActiveControl, Message.WParam == VK_RIGHT || Message.WParam == VK_DOWN, false);
                Message.Result = 1;
            }
            return;
        default:
            break;
        }
    }
    TWinControl::CMDialogKey(Message);
}

// ---------------------------------------------------------------- TScreen

TScreen::TScreen(TComponent* AOwner)
    : TComponent(AOwner)
{
}

int32_t TScreen::GetWidth() const { return GetSystemMetrics(SM_CXSCREEN); }
int32_t TScreen::GetHeight() const { return GetSystemMetrics(SM_CYSCREEN); }
void TScreen::SetWidth(int32_t Value) { headless::SetScreenSize(Value, GetHeight()); }
void TScreen::SetHeight(int32_t Value) { headless::SetScreenSize(GetWidth(), Value); }

TCustomForm* TScreen::GetForms(int32_t Index) const
{
    if (Index < 0 || Index >= GetFormCount())
        throw EListError("List index out of bounds (" + std::to_string(Index) + ")");
    return FForms[size_t(Index)];
}

// ---------------------------------------------------------------- TPopupForm

namespace {

// The pop-ups showing now, the last shown last.
std::vector<TPopupForm*>& OpenPopups()
{
    static std::vector<TPopupForm*> popups;
    return popups;
}

}  // namespace

TPopupForm::TPopupForm(TComponent* AOwner)
    : TForm(AOwner)
{
}

TPopupForm::~TPopupForm() = default;

void TPopupForm::BeforeDestruction()
{
    std::erase(OpenPopups(), this);
    TForm::BeforeDestruction();
}

TPopupForm* TPopupForm::TopPopup() { return OpenPopups().empty() ? nullptr : OpenPopups().back(); }

void TPopupForm::PlaceAt(int32_t X, int32_t Y)
{
    // Kept on the work area, as the native drop-down list is (notes R.4.4).
    const TRect work = Screen->GetWorkAreaRect();
    X = std::max(work.Left, std::min(X, work.Right - FWidth));
    Y = std::max(work.Top, std::min(Y, work.Bottom - FHeight));
    SetBounds(X, Y, FWidth, FHeight);
}

void TPopupForm::CancelPopup()
{
    // A result already given (the user accepted) stands.
    if (!GetModal())
        Close();
    else if (GetModalResult() == mrNone)
        SetModalResult(mrCancel);
}

void TPopupForm::CMShowingChanged(TMessage& Message)
{
    std::erase(OpenPopups(), this);
    if (GetShowing())
        OpenPopups().push_back(this);
    TForm::CMShowingChanged(Message);
}

void TPopupForm::Deactivate()
{
    TForm::Deactivate();
    // Activating another window closes the pop-up (notes R.6.2, S.13).
    if (GetShowing() && !GetComponentState().Contains(csDestroying))
        CancelPopup();
}

// ---------------------------------------------------------------- TApplication

TApplication::TApplication(TComponent* AOwner)
    : TComponent(AOwner)
{
}

void TApplication::ProcessMessages()
{
    while (ProcessMessage()) {
    }
}

void TApplication::HandleMessage()
{
    if (!ProcessMessage())
        Idle();
}

bool TApplication::ProcessMessage()
{
    MSG msg;
    if (!PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
        return false;
    if (msg.message == WM_QUIT) {
        FTerminated = true;
        return true;
    }
    try {
        bool handled = false;
        if (FOnMessage)
            FOnMessage(msg, handled);
        if (!handled && !IsPopupMsg(msg) && !IsKeyMsg(msg)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    } catch (...) {
        // Window procedures report their own exceptions; this catches what a
        // timer procedure or a window without a control lets through.
        HandleException(this);
    }
    return true;
}

// Keys go to the VCL control that owns the focused window (or the nearest
// window above it that has one) as CN_KEYDOWN, CN_CHAR ...; a non-zero
// answer means the control consumed the key (a dialog key), and it is not
// translated or dispatched.
bool TApplication::IsKeyMsg(MSG& Msg)
{
    if (Msg.message < WM_KEYFIRST || Msg.message > WM_KEYLAST)
        return false;
    HWND wnd = GetCapture();
    if (!wnd)
        wnd = Msg.hwnd;
    while (wnd && !FindControl(wnd))
        wnd = GetParent(wnd);
    return wnd && SendMessage(wnd, CN_BASE + Msg.message, Msg.wParam, Msg.lParam) != 0;
}

bool TApplication::IsPopupMsg(const MSG& Msg)
{
    const bool key = Msg.message >= WM_KEYFIRST && Msg.message <= WM_KEYLAST;
    bool press = false;
    switch (Msg.message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
        press = true;
        break;
    default:
        break;
    }
    if (!key && !press)
        return false;
    TPopupForm* popup = TPopupForm::TopPopup();
    if (!popup || !popup->HandleAllocated())
        return false;
    const HWND own = popup->GetHandle();
    const bool onPopup = Msg.hwnd == own || IsChild(own, Msg.hwnd);
    // A modal pop-up whose result is set is closing: a real modal loop would
    // have hidden it before the next input arrived.
    if (popup->GetModal() && popup->GetModalResult() != mrNone)
        return onPopup;
    if (!press)
        return false;
    if (onPopup) {
        // The window holding the capture gets presses from anywhere: only a
        // point on the pop-up itself counts as inside.
        POINT p = PointFromLParam(Msg.lParam);
        vcl::ClientToScreen(Msg.hwnd, &p);
        RECT bounds;
        GetWindowRect(own, &bounds);
        if (PtInRect(&bounds, p))
            return false;
    }
    popup->CancelPopup();
    return true;
}

TControl* TApplication::ControlAtCursor()
{
    POINT p;
    GetCursorPos(&p);
    HWND wnd = WindowFromPoint(p);
    while (wnd && !FindControl(wnd))
        wnd = GetParent(wnd);
    TWinControl* control = FindControl(wnd);
    if (!control)
        return nullptr;
    if (TControl* child = control->ControlAtPos(control->ScreenToClient(p), false))
        return child;
    return control;
}

void TApplication::Idle()
{
    TControl* target = ControlAtCursor();
    if (target != FMouseControl) {
        try {
            if (TControl* leaving = FMouseControl) {
                FMouseControl = nullptr;
                leaving->Perform(CM_MOUSELEAVE);
            }
            FMouseControl = target;
            if (target)
                target->Perform(CM_MOUSEENTER);
        } catch (...) {
            HandleException(this);
        }
    }
    WaitMessage();
}

void TApplication::Initialize() { display::UseFromEnvironment(); }

void TApplication::Run()
{
    if (!display::IsLive())
        throw EInvalidOperation("Application->Run needs a live display: headless nothing would ever arrive");
    if (FMainForm)
        FMainForm->Show();
    while (!FTerminated)
        HandleMessage();
}

void TApplication::Terminate() { PostQuitMessage(0); }

void TApplication::HandleException(TObject*)
{
    std::exception_ptr current = std::current_exception();
    if (!current)
        return;
    try {
        std::rethrow_exception(current);
    } catch (const EAbort&) {
        return;
    } catch (const Exception& e) {
        Report(current, e);
    } catch (const std::exception& e) {
        // Not one of ours: reported with its text, like the VCL's wrapper for
        // an OS exception.
        Report(current, Exception(Utf8ToAnsi(e.what())));
    } catch (...) {
        Report(current, Exception("Unknown exception"));
    }
}

void TApplication::Report(std::exception_ptr Current, const Exception& E)
{
    FLastException = Current;
    FLastExceptionMessage = E.Message();
    ++FHandledExceptions;
    if (FOnException)
        FOnException(this, E);
    else
        ShowException(E);
}

void TApplication::ShowException(const Exception& E)
{
    String text = E.Message();
    if (!text.empty() && text.back() > '.')
        text += '.';
    MessageBox(nullptr, text, FTitle, MB_OK | MB_ICONSTOP);
}

void TApplication::ClearLastException()
{
    FLastException = nullptr;
    FLastExceptionMessage.clear();
    FHandledExceptions = 0;
}

void TApplication::AddModalHandler(TModalHandler Handler)
{
    FModalHandlers.push_back(std::move(Handler));
}

TModalHandler TApplication::TakeModalHandler()
{
    if (FModalHandlers.empty())
        return nullptr;
    TModalHandler handler = std::move(FModalHandlers.front());
    FModalHandlers.pop_front();
    return handler;
}

void TApplication::ControlDestroyed(TControl* Control)
{
    if (FMouseControl == Control)
        FMouseControl = nullptr;
    if (Screen->FActiveControl == Control)
        Screen->FActiveControl = nullptr;
    for (TCustomForm* form : Screen->FForms)
        form->ForgetControl(Control);
}

}  // namespace vcl
