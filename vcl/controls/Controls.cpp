#include "vcl/controls/Controls.h"

#include "vcl/controls/Forms.h"
#include "vcl/rtl/Streaming.h"
#include "vcl/win32/NativeControls.h"
#include "vcl/win32/WinGdi.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

namespace vcl {

namespace {

// The window property that ties a window to its control, as the VCL's
// ControlAtom does.
constexpr const char* kControlProp = "VclControl";

// The control whose window is being created: the first message the new
// window receives binds the two (the VCL's CreationControl).
TWinControl* CreationControl = nullptr;

// The windowless control holding the mouse capture, whose parent's window
// holds the real one.
TControl* CaptureControl = nullptr;

// Child windows get distinct identifiers so that WM_MEASUREITEM, which names
// its control only by identifier, can be reflected.
int NextChildId = 1;

bool IsWindowed(const TControl* Control) { return dynamic_cast<const TWinControl*>(Control); }

String NoParentWindowText(const String& name)
{
    return "Control '" + name + "' has no parent window";
}

}  // namespace

// The message table: one entry per message number a handler slot serves.
struct ControlMessageTable {
    using Handler = void (TControl::*)(TMessage&);
    static const std::unordered_map<UINT, Handler>& Get();
};

const std::unordered_map<UINT, ControlMessageTable::Handler>& ControlMessageTable::Get()
{
    static const std::unordered_map<UINT, Handler> table = {
        {CM_ENTER, &TControl::CMEnter},
        {CM_EXIT, &TControl::CMExit},
        {CM_GETDATALINK, &TControl::CMGetDataLink},
        {CM_ENABLEDCHANGED, &TControl::CMEnabledChanged},
        {CM_VISIBLECHANGED, &TControl::CMVisibleChanged},
        {CM_FONTCHANGED, &TControl::CMFontChanged},
        {CM_COLORCHANGED, &TControl::CMColorChanged},
        {CM_PARENTFONTCHANGED, &TControl::CMParentFontChanged},
        {CM_PARENTCOLORCHANGED, &TControl::CMParentColorChanged},
        {CM_TEXTCHANGED, &TControl::CMTextChanged},
        {CM_MOUSEENTER, &TControl::CMMouseEnter},
        {CM_MOUSELEAVE, &TControl::CMMouseLeave},
        {CM_HITTEST, &TControl::CMHitTest},
        {CM_DIALOGKEY, &TControl::CMDialogKey},
        {CM_DIALOGCHAR, &TControl::CMDialogChar},
        {CM_WANTSPECIALKEY, &TControl::CMWantSpecialKey},
        {CM_FOCUSCHANGED, &TControl::CMFocusChanged},
        {CM_CHILDKEY, &TControl::CMChildKey},
        {CM_SHOWINGCHANGED, &TControl::CMShowingChanged},
        {CM_RECREATEWND, &TControl::CMRecreateWnd},
        {CM_TABSTOPCHANGED, &TControl::CMTabStopChanged},
        {CM_RELEASE, &TControl::CMRelease},
        {CM_SHOWHINTCHANGED, &TControl::CMShowHintChanged},
        {CM_PARENTSHOWHINTCHANGED, &TControl::CMParentShowHintChanged},
        {CM_BIDIMODECHANGED, &TControl::CMBiDiModeChanged},
        {CM_PARENTBIDIMODECHANGED, &TControl::CMParentBiDiModeChanged},
        {CM_CTL3DCHANGED, &TControl::CMCtl3DChanged},
        {CM_PARENTCTL3DCHANGED, &TControl::CMParentCtl3DChanged},
        {CM_CANCELMODE, &TControl::CMCancelMode},
        {WM_CONTEXTMENU, &TControl::WMContextMenu},
        {WM_NCPAINT, &TControl::WMNCPaint},
        {WM_PAINT, &TControl::WMPaint},
        {WM_ERASEBKGND, &TControl::WMEraseBkgnd},
        {WM_CUT, &TControl::WMCut},
        {WM_COPY, &TControl::WMCopy},
        {WM_PASTE, &TControl::WMPaste},
        {WM_CLEAR, &TControl::WMClear},
        {WM_UNDO, &TControl::WMUndo},
        {WM_LBUTTONDOWN, &TControl::WMLButtonDown},
        {WM_LBUTTONUP, &TControl::WMLButtonUp},
        {WM_LBUTTONDBLCLK, &TControl::WMLButtonDblClk},
        {WM_RBUTTONDOWN, &TControl::WMRButtonDown},
        {WM_RBUTTONUP, &TControl::WMRButtonUp},
        {WM_MBUTTONDOWN, &TControl::WMMButtonDown},
        {WM_MBUTTONUP, &TControl::WMMButtonUp},
        {WM_MOUSEMOVE, &TControl::WMMouseMove},
        {WM_SETFOCUS, &TControl::WMSetFocus},
        {WM_KILLFOCUS, &TControl::WMKillFocus},
        {WM_KEYDOWN, &TControl::WMKeyDown},
        {WM_KEYUP, &TControl::WMKeyUp},
        {WM_CHAR, &TControl::WMChar},
        {WM_SYSKEYDOWN, &TControl::WMSysKeyDown},
        {WM_SYSKEYUP, &TControl::WMSysKeyUp},
        {WM_SYSCHAR, &TControl::WMSysChar},
        {WM_GETDLGCODE, &TControl::WMGetDlgCode},
        {WM_SIZE, &TControl::WMSize},
        {WM_MOVE, &TControl::WMMove},
        {WM_COMMAND, &TControl::WMCommand},
        {WM_NOTIFY, &TControl::WMNotify},
        {WM_DRAWITEM, &TControl::WMDrawItem},
        {WM_MEASUREITEM, &TControl::WMMeasureItem},
        {WM_CTLCOLORMSGBOX, &TControl::WMCtlColor},
        {WM_CTLCOLOREDIT, &TControl::WMCtlColor},
        {WM_CTLCOLORLISTBOX, &TControl::WMCtlColor},
        {WM_CTLCOLORBTN, &TControl::WMCtlColor},
        {WM_CTLCOLORDLG, &TControl::WMCtlColor},
        {WM_CTLCOLORSCROLLBAR, &TControl::WMCtlColor},
        {WM_CTLCOLORSTATIC, &TControl::WMCtlColor},
        {WM_NCDESTROY, &TControl::WMNCDestroy},
        {WM_TIMER, &TControl::WMTimer},
        {WM_NEXTDLGCTL, &TControl::WMNextDlgCtl},
        {WM_ACTIVATE, &TControl::WMActivate},
        {WM_CLOSE, &TControl::WMClose},
        {WM_CANCELMODE, &TControl::WMCancelMode},
        {CN_KEYDOWN, &TControl::CNKeyDown},
        {CN_KEYUP, &TControl::CNKeyUp},
        {CN_CHAR, &TControl::CNChar},
        {CN_SYSKEYDOWN, &TControl::CNSysKeyDown},
        {CN_SYSCHAR, &TControl::CNSysChar},
        {CN_COMMAND, &TControl::CNCommand},
        {CN_NOTIFY, &TControl::CNNotify},
        {CN_DRAWITEM, &TControl::CNDrawItem},
        {CN_MEASUREITEM, &TControl::CNMeasureItem},
        {CN_CTLCOLORMSGBOX, &TControl::CNCtlColor},
        {CN_CTLCOLOREDIT, &TControl::CNCtlColor},
        {CN_CTLCOLORLISTBOX, &TControl::CNCtlColor},
        {CN_CTLCOLORBTN, &TControl::CNCtlColor},
        {CN_CTLCOLORDLG, &TControl::CNCtlColor},
        {CN_CTLCOLORSCROLLBAR, &TControl::CNCtlColor},
        {CN_CTLCOLORSTATIC, &TControl::CNCtlColor},
    };
    return table;
}

// The class window procedure of every VCL window: finds the control the
// window belongs to (binding a window being created to CreationControl on
// its first message) and runs the message through MainWndProc.
LRESULT ControlWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    TWinControl* control = FindControl(hwnd);
    if (!control) {
        control = CreationControl;
        if (!control)
            return DefWindowProc(hwnd, msg, wParam, lParam);
        CreationControl = nullptr;
        control->FHandle = hwnd;
        SetProp(hwnd, kControlProp, control);
    }
    TMessage message{msg, wParam, lParam, 0};
    control->MainWndProc(message);
    return message.Result;
}

TShiftState KeysToShiftState(WPARAM Keys)
{
    TShiftState s;
    if (Keys & MK_SHIFT)
        s.Include(ssShift);
    if (Keys & MK_CONTROL)
        s.Include(ssCtrl);
    if (Keys & MK_LBUTTON)
        s.Include(ssLeft);
    if (Keys & MK_RBUTTON)
        s.Include(ssRight);
    if (Keys & MK_MBUTTON)
        s.Include(ssMiddle);
    if (GetKeyState(VK_MENU) < 0)
        s.Include(ssAlt);
    return s;
}

TShiftState KeyDataToShiftState(LPARAM KeyData)
{
    constexpr LPARAM AltMask = LPARAM(1) << 29;
    TShiftState s;
    if (GetKeyState(VK_SHIFT) < 0)
        s.Include(ssShift);
    if (GetKeyState(VK_CONTROL) < 0)
        s.Include(ssCtrl);
    if (KeyData & AltMask)
        s.Include(ssAlt);
    return s;
}

TWinControl* FindControl(HWND Handle)
{
    return Handle ? static_cast<TWinControl*>(GetProp(Handle, kControlProp)) : nullptr;
}

// ---------------------------------------------------------------- published properties

namespace {

const auto& kAlign = TypInfo::RegisterEnum<TAlign>(
    "TAlign", {"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient"});
const auto& kAnchorKind =
    TypInfo::RegisterEnum<TAnchorKind>("TAnchorKind", {"akLeft", "akTop", "akRight", "akBottom"});
const auto& kAnchors = TypInfo::RegisterSet<TAnchorKind>("TAnchors");
const auto& kBorderStyle = TypInfo::RegisterEnum<TFormBorderStyle>(
    "TFormBorderStyle", {"bsNone", "bsSingle", "bsSizeable", "bsDialog", "bsToolWindow", "bsSizeToolWin"});
const auto& kShiftState = TypInfo::RegisterEnum<TShiftStateItem>(
    "TShiftStateItem", {"ssShift", "ssAlt", "ssCtrl", "ssLeft", "ssRight", "ssMiddle", "ssDouble"});
const auto& kShiftSet = TypInfo::RegisterSet<TShiftStateItem>("TShiftState");
const auto& kMouseButton =
    TypInfo::RegisterEnum<TMouseButton>("TMouseButton", {"mbLeft", "mbRight", "mbMiddle"});
const auto& kBiDiMode = TypInfo::RegisterEnum<TBiDiMode>(
    "TBiDiMode", {"bdLeftToRight", "bdRightToLeft", "bdRightToLeftNoAlign", "bdRightToLeftReadingOnly"});
const auto& kDragMode = TypInfo::RegisterEnum<TDragMode>("TDragMode", {"dmManual", "dmAutomatic"});
const auto& kDragKind = TypInfo::RegisterEnum<TDragKind>("TDragKind", {"dkDrag", "dkDock"});
const auto& kDragState =
    TypInfo::RegisterEnum<TDragState>("TDragState", {"dsDragEnter", "dsDragLeave", "dsDragMove"});
const auto& kImeMode = TypInfo::RegisterEnum<TImeMode>(
    "TImeMode", {"imDisable", "imClose", "imOpen", "imDontCare", "imSAlpha", "imAlpha", "imHira",
                 "imSKata", "imKata", "imChinese", "imSHanguel", "imHanguel"});

const auto& kKeyEvent = TypInfo::RegisterEventType<TKeyEvent>("TKeyEvent");
const auto& kKeyPressEvent = TypInfo::RegisterEventType<TKeyPressEvent>("TKeyPressEvent");
const auto& kMouseEvent = TypInfo::RegisterEventType<TMouseEvent>("TMouseEvent");
const auto& kMouseMoveEvent = TypInfo::RegisterEventType<TMouseMoveEvent>("TMouseMoveEvent");
const auto& kContextPopupEvent = TypInfo::RegisterEventType<TContextPopupEvent>("TContextPopupEvent");
const auto& kCanResizeEvent = TypInfo::RegisterEventType<TCanResizeEvent>("TCanResizeEvent");
const auto& kConstrainedResizeEvent =
    TypInfo::RegisterEventType<TConstrainedResizeEvent>("TConstrainedResizeEvent");
const auto& kDragOverEvent = TypInfo::RegisterEventType<TDragOverEvent>("TDragOverEvent");
const auto& kStartDragEvent = TypInfo::RegisterEventType<TStartDragEvent>("TStartDragEvent");

// Form files spell the standard cursors by name ("crHandPoint"), as the
// VCL's Controls unit registers them.
struct CursorName {
    TCursor Cursor;
    const char* Name;
};
constexpr CursorName kCursorNames[] = {
    {crDefault, "crDefault"},   {crNone, "crNone"},         {crArrow, "crArrow"},         {crCross, "crCross"},
    {crIBeam, "crIBeam"},       {crSizeNESW, "crSizeNESW"}, {crSizeNS, "crSizeNS"},       {crSizeNWSE, "crSizeNWSE"},
    {crSizeWE, "crSizeWE"},     {crUpArrow, "crUpArrow"},   {crHourGlass, "crHourGlass"}, {crDrag, "crDrag"},
    {crNoDrop, "crNoDrop"},     {crHSplit, "crHSplit"},     {crVSplit, "crVSplit"},       {crMultiDrag, "crMultiDrag"},
    {crSQLWait, "crSQLWait"},   {crNo, "crNo"},             {crAppStart, "crAppStart"},   {crHelp, "crHelp"},
    {crHandPoint, "crHandPoint"}, {crSizeAll, "crSizeAll"}};

const bool kCursorNamesRegistered = (RegisterIntegerConsts(
                                         CursorType.Name,
                                         [](const String& ident, int32_t& value) {
                                             for (const CursorName& c : kCursorNames)
                                                 if (SameText(ident, c.Name)) {
                                                     value = c.Cursor;
                                                     return true;
                                                 }
                                             return false;
                                         },
                                         [](int32_t value, String& ident) {
                                             for (const CursorName& c : kCursorNames)
                                                 if (value == c.Cursor) {
                                                     ident = c.Name;
                                                     return true;
                                                 }
                                             return false;
                                         }),
                                     true);

}  // namespace

void TControl::RegisterProperties(TypInfo::ClassBuilder<TControl>& c)
{
    c.Property("Left", &TControl::GetLeft, &TControl::SetLeft);
    c.Property("Top", &TControl::GetTop, &TControl::SetTop);
    c.Property("Width", &TControl::GetWidth, &TControl::SetWidth);
    c.Property("Height", &TControl::GetHeight, &TControl::SetHeight);
    c.Property("Hint", &TControl::GetHint, &TControl::SetHint, String());
}

void TSizeConstraints::RegisterProperties(TypInfo::ClassBuilder<TSizeConstraints>& c)
{
    c.Property("MaxHeight", &TSizeConstraints::GetMaxHeight, &TSizeConstraints::SetMaxHeight, 0);
    c.Property("MaxWidth", &TSizeConstraints::GetMaxWidth, &TSizeConstraints::SetMaxWidth, 0);
    c.Property("MinHeight", &TSizeConstraints::GetMinHeight, &TSizeConstraints::SetMinHeight, 0);
    c.Property("MinWidth", &TSizeConstraints::GetMinWidth, &TSizeConstraints::SetMinWidth, 0);
}

void TWinControl::RegisterProperties(TypInfo::ClassBuilder<TWinControl>&) {}
void TCustomControl::RegisterProperties(TypInfo::ClassBuilder<TCustomControl>&) {}
void TGraphicControl::RegisterProperties(TypInfo::ClassBuilder<TGraphicControl>&) {}

namespace {

// Built at load time, after the enumerations above.
const TypInfo::TClassInfo* const kControlClasses[] = {
    &TypInfo::ClassInfoOf<TSizeConstraints>(), &TypInfo::ClassInfoOf<TControl>(), &TypInfo::ClassInfoOf<TWinControl>(),
    &TypInfo::ClassInfoOf<TCustomControl>(), &TypInfo::ClassInfoOf<TGraphicControl>()};

}  // namespace

// ---------------------------------------------------------------- TSizeConstraints

void TSizeConstraints::Assign(TPersistent* Source)
{
    if (auto* other = dynamic_cast<TSizeConstraints*>(Source)) {
        FMaxHeight = other->FMaxHeight;
        FMaxWidth = other->FMaxWidth;
        FMinHeight = other->FMinHeight;
        FMinWidth = other->FMinWidth;
        if (FOnChange)
            FOnChange(this);
        return;
    }
    TPersistent::Assign(Source);
}

void TSizeConstraints::Store(int32_t& Field, int32_t Value)
{
    Value = std::max(Value, 0);
    if (Field == Value)
        return;
    Field = Value;
    if (FMaxHeight > 0 && FMaxHeight < FMinHeight)
        FMaxHeight = FMinHeight;
    if (FMaxWidth > 0 && FMaxWidth < FMinWidth)
        FMaxWidth = FMinWidth;
    if (FOnChange)
        FOnChange(this);
}

void TSizeConstraints::SetMaxHeight(int32_t Value) { Store(FMaxHeight, Value); }
void TSizeConstraints::SetMaxWidth(int32_t Value) { Store(FMaxWidth, Value); }
void TSizeConstraints::SetMinHeight(int32_t Value) { Store(FMinHeight, Value); }
void TSizeConstraints::SetMinWidth(int32_t Value) { Store(FMinWidth, Value); }

// ---------------------------------------------------------------- dragging

bool DragMouse(UINT Msg, TPoint Screen);
void FinishDrag(bool Drop);

namespace {

// The one drag in progress: started by BeginDrag, driven by the mouse
// messages of the window that holds the capture.
struct DragState {
    TControl* Source = nullptr;
    TDragObject* Object = nullptr;
    bool OwnObject = false;
    bool Started = false;
    TPoint StartPos;
    int32_t Threshold = 5;
    TControl* Target = nullptr;
    bool Accepted = false;
};
DragState gDrag;

TObject* DragSourceObject()
{
    return gDrag.OwnObject ? static_cast<TObject*>(gDrag.Source) : gDrag.Object;
}

void ClearDrag()
{
    if (gDrag.OwnObject && gDrag.Object)
        gDrag.Object->Free();
    gDrag = DragState{};
    ReleaseCapture();
}

// The control a drag at a screen point is over: the windowed control under
// the point, or its windowless child there.
TControl* DragTargetAt(TPoint screen)
{
    HWND wnd = WindowFromPoint(screen);
    while (wnd && !FindControl(wnd))
        wnd = GetParent(wnd);
    TWinControl* control = FindControl(wnd);
    if (!control)
        return nullptr;
    if (TControl* child = control->ControlAtPos(control->ScreenToClient(screen), false))
        return child;
    return control;
}

}  // namespace

// Drives the drag in progress from a mouse message at a screen point: past
// the threshold the drag starts (OnStartDrag), then each move tells the
// control under the mouse (dsDragEnter, dsDragMove, dsDragLeave to the one
// left), and the release drops on an accepting target. True when the
// message belonged to the drag.
bool DragMouse(UINT Msg, TPoint Screen)
{
    if (!gDrag.Source)
        return false;
    if (Msg == WM_LBUTTONUP || Msg == WM_RBUTTONUP) {
        if (!gDrag.Started) {
            ClearDrag();  // released before the threshold: a plain click
            return false;
        }
        FinishDrag(gDrag.Accepted);
        return true;
    }
    if (Msg != WM_MOUSEMOVE)
        return false;
    if (!gDrag.Started) {
        if (std::abs(Screen.X - gDrag.StartPos.X) < gDrag.Threshold
            && std::abs(Screen.Y - gDrag.StartPos.Y) < gDrag.Threshold)
            return true;
        gDrag.Started = true;
        TDragObject* object = nullptr;
        gDrag.Source->DoStartDrag(object);
        if (!gDrag.Source)
            return true;
        gDrag.OwnObject = object == nullptr;
        gDrag.Object = object ? object : new TDragObject(gDrag.Source);
    }
    TObject* source = DragSourceObject();
    TControl* target = DragTargetAt(Screen);
    if (target != gDrag.Target) {
        if (TControl* left = gDrag.Target) {
            const TPoint p = left->ScreenToClient(Screen);
            bool ignored = false;
            left->DragOver(source, p.X, p.Y, dsDragLeave, ignored);
        }
        gDrag.Target = target;
        gDrag.Accepted = false;
        if (target) {
            const TPoint p = target->ScreenToClient(Screen);
            target->DragOver(source, p.X, p.Y, dsDragEnter, gDrag.Accepted);
        }
    } else if (target) {
        const TPoint p = target->ScreenToClient(Screen);
        target->DragOver(source, p.X, p.Y, dsDragMove, gDrag.Accepted);
    }
    return true;
}

void FinishDrag(bool Drop)
{
    TControl* source = gDrag.Source;
    TControl* target = Drop ? gDrag.Target : nullptr;
    TObject* carried = DragSourceObject();
    POINT p;
    GetCursorPos(&p);
    const TPoint local = target ? target->ScreenToClient(p) : TPoint{0, 0};
    if (target)
        target->DragDrop(carried, local.X, local.Y);
    // A drop handler may have freed the source, which ended the drag.
    if (gDrag.Source == source)
        source->DoEndDrag(target, local.X, local.Y);
    ClearDrag();
}

// ---------------------------------------------------------------- TControl

TControl::TControl(TComponent* AOwner)
    : TComponent(AOwner)
{
    FControlStyle = {csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks};
    FWindowProc = TWndMethod(this, &TControl::WndProc);
    FFont = new TFont();
    FFont->SetOnChange(TNotifyEvent(this, &TControl::FontChanged));
    FConstraints = new TSizeConstraints();
    FConstraints->SetOnChange(TNotifyEvent(this, &TControl::ConstraintsChanged));
}

TControl::~TControl()
{
    if (CaptureControl == this)
        CaptureControl = nullptr;
    FConstraints->Free();
    FFont->Free();
}

void TControl::BeforeDestruction()
{
    TComponent::BeforeDestruction();
    if (Dragging())
        ClearDrag();
    if (gDrag.Target == this)
        gDrag.Target = nullptr;
    SetParent(nullptr);
    if (Application)
        Application->ControlDestroyed(this);
}

void TControl::SetParent(TWinControl* AParent)
{
    if (FParent == AParent)
        return;
    if (AParent == this)
        throw EInvalidOperation("A control cannot have itself as its parent");
    if (auto* self = dynamic_cast<TWinControl*>(this); self && AParent && self->ContainsControl(AParent))
        throw EInvalidOperation("A control cannot have itself as its parent");
    if (FParent)
        FParent->RemoveControl(this);
    if (AParent)
        AParent->InsertControl(this);
}

TComponent* TControl::GetParentComponent() const { return FParent; }

void TControl::SetParentComponent(TComponent* Value)
{
    if (auto* parent = dynamic_cast<TWinControl*>(Value))
        SetParent(parent);
}

void TControl::ReadState(const std::function<void()>& Read)
{
    FControlState.Include(csReadingState);
    try {
        Read();
    } catch (...) {
        FControlState.Exclude(csReadingState);
        throw;
    }
    FControlState.Exclude(csReadingState);
}

void TControl::SetAlign(TAlign Value)
{
    if (FAlign == Value)
        return;
    FAlign = Value;
    if (Value != alNone)
        FAnchors = {akLeft, akTop};
    RequestAlign();
}

void TControl::SetAnchors(TAnchors Value) { FAnchors = Value; }

void TControl::SetLeft(int32_t Value) { SetBounds(Value, FTop, FWidth, FHeight); }
void TControl::SetTop(int32_t Value) { SetBounds(FLeft, Value, FWidth, FHeight); }
void TControl::SetWidth(int32_t Value) { SetBounds(FLeft, FTop, Value, FHeight); }
void TControl::SetHeight(int32_t Value) { SetBounds(FLeft, FTop, FWidth, Value); }

void TControl::SetBoundsRect(const TRect& Value)
{
    SetBounds(Value.Left, Value.Top, Value.Width(), Value.Height());
}

void TControl::SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight)
{
    if (!CheckNewSize(AWidth, AHeight))
        return;
    if (ALeft == FLeft && ATop == FTop && AWidth == FWidth && AHeight == FHeight)
        return;
    const bool sized = AWidth != FWidth || AHeight != FHeight;
    Invalidate();  // the old place
    FLeft = ALeft;
    FTop = ATop;
    FWidth = AWidth;
    FHeight = AHeight;
    Invalidate();
    RequestAlign();
    if (sized && !GetComponentState().Contains(csLoading))
        Resize();
}

bool TControl::CanResize(int32_t& NewWidth, int32_t& NewHeight)
{
    bool resize = true;
    if (FOnCanResize)
        FOnCanResize(this, NewWidth, NewHeight, resize);
    return resize;
}

void TControl::ConstrainedResize(int32_t& MinWidth, int32_t& MinHeight, int32_t& MaxWidth,
                                 int32_t& MaxHeight)
{
    if (FOnConstrainedResize)
        FOnConstrainedResize(this, MinWidth, MinHeight, MaxWidth, MaxHeight);
}

bool TControl::CheckNewSize(int32_t& NewWidth, int32_t& NewHeight)
{
    int32_t w = NewWidth;
    int32_t h = NewHeight;
    // The resize events may free the control: no size is taken then.
    const LifetimeWatch alive(this);
    if (!CanResize(w, h) || !alive)
        return false;
    int32_t minW = FConstraints->GetMinWidth();
    int32_t minH = FConstraints->GetMinHeight();
    int32_t maxW = FConstraints->GetMaxWidth();
    int32_t maxH = FConstraints->GetMaxHeight();
    ConstrainedResize(minW, minH, maxW, maxH);
    if (!alive)
        return false;
    if (maxW > 0 && w > maxW)
        w = maxW;
    if (minW > 0 && w < minW)
        w = minW;
    if (maxH > 0 && h > maxH)
        h = maxH;
    if (minH > 0 && h < minH)
        h = minH;
    NewWidth = w;
    NewHeight = h;
    return true;
}

void TControl::Resize()
{
    if (FOnResize)
        FOnResize(this);
}

void TControl::ConstraintsChanged(TObject*) { SetBounds(FLeft, FTop, FWidth, FHeight); }

void TControl::SetShowHint(bool Value)
{
    if (FShowHint == Value)
        return;
    FShowHint = Value;
    FParentShowHint = false;
    Perform(CM_SHOWHINTCHANGED);
}

void TControl::SetParentShowHint(bool Value)
{
    if (FParentShowHint == Value)
        return;
    FParentShowHint = Value;
    if (FParent && !GetComponentState().Contains(csReading))
        Perform(CM_PARENTSHOWHINTCHANGED);
}

void TControl::SetBiDiMode(TBiDiMode Value)
{
    if (FBiDiMode == Value)
        return;
    FBiDiMode = Value;
    FParentBiDiMode = false;
    Perform(CM_BIDIMODECHANGED);
}

void TControl::SetParentBiDiMode(bool Value)
{
    if (FParentBiDiMode == Value)
        return;
    FParentBiDiMode = Value;
    if (FParent && !GetComponentState().Contains(csReading))
        Perform(CM_PARENTBIDIMODECHANGED);
}

void TControl::BeginDrag(bool Immediate, int32_t Threshold)
{
    if (gDrag.Source)
        return;
    if (dynamic_cast<TCustomForm*>(this))
        throw EInvalidOperation("Cannot drag a form");
    gDrag.Source = this;
    gDrag.Threshold = Threshold < 0 ? GetSystemMetrics(SM_CXDRAG) + 1 : Threshold;
    POINT p;
    GetCursorPos(&p);
    gDrag.StartPos = p;
    auto* self = dynamic_cast<TWinControl*>(this);
    HWND owner = self ? self->GetHandle() : (FParent ? FParent->GetHandle() : nullptr);
    SetCapture(owner);
    if (Immediate)
        DragMouse(WM_MOUSEMOVE, p);
}

void TControl::EndDrag(bool Drop)
{
    if (!Dragging())
        return;
    if (!gDrag.Started) {
        ClearDrag();
        return;
    }
    FinishDrag(Drop && gDrag.Accepted);
}

bool TControl::Dragging() const { return gDrag.Source == this; }

void TControl::DoStartDrag(TDragObject*& DragObject)
{
    if (FOnStartDrag)
        FOnStartDrag(this, DragObject);
}

void TControl::DragOver(TObject* Source, int32_t X, int32_t Y, TDragState State, bool& Accept)
{
    Accept = false;
    if (FOnDragOver) {
        Accept = true;
        FOnDragOver(this, Source, X, Y, State, Accept);
    }
}

void TControl::DragDrop(TObject* Source, int32_t X, int32_t Y)
{
    if (FOnDragDrop)
        FOnDragDrop(this, Source, X, Y);
}

void TControl::DoEndDrag(TObject* Target, int32_t X, int32_t Y)
{
    if (FOnEndDrag)
        FOnEndDrag(this, Target, X, Y);
}

TRect TControl::GetClientRect() { return Rect(0, 0, FWidth, FHeight); }

void TControl::SetClientWidth(int32_t Value)
{
    SetWidth(FWidth + Value - GetClientWidth());
}

void TControl::SetClientHeight(int32_t Value)
{
    SetHeight(FHeight + Value - GetClientHeight());
}

TPoint TControl::GetClientOrigin()
{
    if (auto* self = dynamic_cast<TWinControl*>(this); self && self->HandleAllocated()) {
        POINT p{0, 0};
        vcl::ClientToScreen(self->GetHandle(), &p);
        return p;
    }
    if (!FParent)
        return TPoint{FLeft, FTop};
    TPoint p = FParent->GetClientOrigin();
    return TPoint{p.X + FLeft, p.Y + FTop};
}

bool TControl::GetShowing() const { return FVisible && FParent && FParent->GetShowing(); }

TPoint TControl::ClientToScreen(const TPoint& Point)
{
    const TPoint o = GetClientOrigin();
    return TPoint{Point.X + o.X, Point.Y + o.Y};
}

TPoint TControl::ScreenToClient(const TPoint& Point)
{
    const TPoint o = GetClientOrigin();
    return TPoint{Point.X - o.X, Point.Y - o.Y};
}

void TControl::BringToFront()
{
    if (!FParent)
        return;
    auto& list = FParent->FControls;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    list.push_back(this);
    if (auto* self = dynamic_cast<TWinControl*>(this); self && self->HandleAllocated())
        SetWindowPos(self->FHandle, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    Invalidate();
}

void TControl::SendToBack()
{
    if (!FParent)
        return;
    auto& list = FParent->FControls;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    list.insert(list.begin(), this);
    if (auto* self = dynamic_cast<TWinControl*>(this); self && self->HandleAllocated())
        SetWindowPos(self->FHandle, HWND_BOTTOM, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    Invalidate();
}

void TControl::Invalidate()
{
    if (FParent && FParent->HandleAllocated()) {
        const TRect bounds = GetBoundsRect();
        InvalidateRect(FParent->GetHandle(), &bounds, TRUE);
    }
}

void TControl::Repaint()
{
    Invalidate();
    Update();
}

void TControl::Update()
{
    if (FParent)
        FParent->Update();
}

String TControl::GetText() const
{
    // Reading the text is a message exchange, which handlers see as a call
    // on a non-const control.
    TControl* self = const_cast<TControl*>(this);
    const auto length = self->Perform(WM_GETTEXTLENGTH);
    String text(size_t(std::max<LRESULT>(length, 0)) + 1, '\0');
    const auto copied =
        self->Perform(WM_GETTEXT, WPARAM(text.size()), reinterpret_cast<LPARAM>(text.data()));
    text.resize(size_t(std::clamp<LRESULT>(copied, 0, length)));
    return text;
}

void TControl::ChangeName(const String& NewName)
{
    const auto loading = [](const TComponent* c) { return c->GetComponentState().Contains(csLoading); };
    const auto* ownerControl = dynamic_cast<const TControl*>(GetOwner());
    const bool followName = FControlStyle.Contains(csSetCaption) && !loading(this) &&
                            !(ownerControl && loading(ownerControl)) && GetName() == GetText();
    inherited::ChangeName(NewName);
    if (followName)
        SetText(NewName);
}

void TControl::SetText(const String& Value)
{
    if (GetText() == Value)
        return;
    // The window's change notice runs OnChange, which may free the control.
    const LifetimeWatch alive(this);
    Perform(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(Value.c_str()));
    if (alive)
        Perform(CM_TEXTCHANGED);
}

void TControl::SetColor(TColor Value)
{
    if (FColor == Value)
        return;
    FColor = Value;
    FParentColor = false;
    Perform(CM_COLORCHANGED);
}

void TControl::SetParentColor(bool Value)
{
    if (FParentColor == Value)
        return;
    FParentColor = Value;
    if (FParent && !GetComponentState().Contains(csReading))
        Perform(CM_PARENTCOLORCHANGED);
}

void TControl::SetFont(TFont* Value) { FFont->Assign(Value); }

void TControl::SetParentFont(bool Value)
{
    if (FParentFont == Value)
        return;
    FParentFont = Value;
    if (FParent && !GetComponentState().Contains(csReading))
        Perform(CM_PARENTFONTCHANGED);
}

void TControl::FontChanged(TObject*)
{
    FParentFont = false;
    Perform(CM_FONTCHANGED);
}

void TControl::SetVisible(bool Value)
{
    if (FVisible == Value)
        return;
    Invalidate();
    FVisible = Value;
    Perform(CM_VISIBLECHANGED, Value ? 1 : 0);
    RequestAlign();
}

void TControl::SetEnabled(bool Value)
{
    if (FEnabled == Value)
        return;
    FEnabled = Value;
    Perform(CM_ENABLEDCHANGED);
}

void TControl::RequestAlign()
{
    if (FParent)
        FParent->Realign();
}

bool TControl::GetMouseCapture()
{
    if (auto* self = dynamic_cast<TWinControl*>(this))
        return self->HandleAllocated() && GetCapture() == self->FHandle;
    // A windowless control holds the capture only while its parent's window
    // does, as the VCL's GetCaptureControl checks.
    return CaptureControl == this && FParent && FParent->HandleAllocated() && GetCapture() == FParent->FHandle;
}

void TControl::SetMouseCapture(bool Value)
{
    if (GetMouseCapture() == Value)
        return;
    auto* self = dynamic_cast<TWinControl*>(this);
    if (Value) {
        CaptureControl = self ? nullptr : this;
        HWND owner = self ? self->GetHandle() : (FParent ? FParent->GetHandle() : nullptr);
        SetCapture(owner);
    } else {
        CaptureControl = nullptr;
        ReleaseCapture();
    }
}

LRESULT TControl::Perform(UINT Msg, WPARAM WParam, LPARAM LParam)
{
    TMessage message{Msg, WParam, LParam, 0};
    FWindowProc(message);
    return message.Result;
}

void TControl::WndProc(TMessage& Message)
{
    if (Message.Msg >= WM_MOUSEFIRST && Message.Msg <= WM_MOUSELAST) {
        // Without csDoubleClicks a double click is a second click.
        if (!FControlStyle.Contains(csDoubleClicks)) {
            if (Message.Msg == WM_LBUTTONDBLCLK || Message.Msg == WM_RBUTTONDBLCLK
                || Message.Msg == WM_MBUTTONDBLCLK)
                Message.Msg -= WM_LBUTTONDBLCLK - WM_LBUTTONDOWN;
        }
        if ((Message.Msg == WM_LBUTTONDOWN || Message.Msg == WM_LBUTTONDBLCLK)
            && FDragMode == dmAutomatic && !gDrag.Source) {
            // The press starts a drag instead of reaching the control.
            BeginDrag(false);
            return;
        }
        if (Message.Msg == WM_LBUTTONDOWN || Message.Msg == WM_LBUTTONDBLCLK)
            FControlState.Include(csLButtonDown);
        else if (Message.Msg == WM_LBUTTONUP)
            FControlState.Exclude(csLButtonDown);
    }
    Dispatch(Message);
}

void TControl::Dispatch(TMessage& Message)
{
    const auto& table = ControlMessageTable::Get();
    auto it = table.find(Message.Msg);
    if (it == table.end())
        DefaultHandler(Message);
    else
        (this->*(it->second))(Message);
}

void TControl::DefaultHandler(TMessage& Message)
{
    switch (Message.Msg) {
    case WM_GETTEXT: {
        if (Message.WParam == 0 || !Message.LParam) {
            Message.Result = 0;
            break;
        }
        char* buffer = reinterpret_cast<char*>(Message.LParam);
        const size_t n = std::min(FText.size(), size_t(Message.WParam) - 1);
        std::memcpy(buffer, FText.data(), n);
        buffer[n] = '\0';
        Message.Result = LRESULT(n);
        break;
    }
    case WM_GETTEXTLENGTH:
        Message.Result = LRESULT(FText.size());
        break;
    case WM_SETTEXT:
        FText = Message.LParam ? reinterpret_cast<const char*>(Message.LParam) : "";
        Message.Result = TRUE;
        break;
    default:
        Message.Result = 0;
        break;
    }
}

void TControl::Click()
{
    if (FOnClick)
        FOnClick(this);
}

void TControl::DblClick()
{
    if (FOnDblClick)
        FOnDblClick(this);
}

void TControl::MouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y)
{
    if (FOnMouseDown)
        FOnMouseDown(this, Button, Shift, X, Y);
}

void TControl::MouseUp(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y)
{
    if (FOnMouseUp)
        FOnMouseUp(this, Button, Shift, X, Y);
}

void TControl::MouseMove(TShiftState Shift, int32_t X, int32_t Y)
{
    if (FOnMouseMove)
        FOnMouseMove(this, Shift, X, Y);
}

void TControl::DoMouseDown(TMessage& Message, TMouseButton Button, TShiftState Shift)
{
    if (FControlStyle.Contains(csNoStdEvents))
        return;
    const TPoint p = PointFromLParam(Message.LParam);
    MouseDown(Button, KeysToShiftState(Message.WParam) + Shift, p.X, p.Y);
}

void TControl::DoMouseUp(TMessage& Message, TMouseButton Button)
{
    if (FControlStyle.Contains(csNoStdEvents))
        return;
    const TPoint p = PointFromLParam(Message.LParam);
    MouseUp(Button, KeysToShiftState(Message.WParam), p.X, p.Y);
}

// The default slots: plain default processing.
void TControl::CMEnter(TMessage& Message) { DefaultHandler(Message); }
void TControl::CMExit(TMessage& Message) { DefaultHandler(Message); }
void TControl::CMGetDataLink(TMessage& Message) { DefaultHandler(Message); }
void TControl::CMTextChanged(TMessage& Message) { DefaultHandler(Message); }
void TControl::CMMouseEnter(TMessage& Message) { DefaultHandler(Message); }
void TControl::CMMouseLeave(TMessage& Message) { DefaultHandler(Message); }
void TControl::CMDialogKey(TMessage& Message) { DefaultHandler(Message); }
void TControl::CMDialogChar(TMessage& Message) { DefaultHandler(Message); }
void TControl::CMWantSpecialKey(TMessage& Message) { DefaultHandler(Message); }
void TControl::CMFocusChanged(TMessage& Message) { DefaultHandler(Message); }
void TControl::CMChildKey(TMessage& Message) { DefaultHandler(Message); }
void TControl::CMShowingChanged(TMessage& Message) { DefaultHandler(Message); }
void TControl::CMRecreateWnd(TMessage& Message) { DefaultHandler(Message); }
void TControl::CMTabStopChanged(TMessage& Message) { DefaultHandler(Message); }
void TControl::CMRelease(TMessage& Message) { DefaultHandler(Message); }
void TControl::CMShowHintChanged(TMessage& Message) { DefaultHandler(Message); }
void TControl::CMBiDiModeChanged(TMessage& Message) { DefaultHandler(Message); }
void TControl::CMCtl3DChanged(TMessage& Message) { DefaultHandler(Message); }
void TControl::CMParentCtl3DChanged(TMessage& Message) { DefaultHandler(Message); }
void TControl::CMCancelMode(TMessage& Message) { DefaultHandler(Message); }

void TControl::CMParentShowHintChanged(TMessage&)
{
    if (!FParentShowHint || !FParent)
        return;
    SetShowHint(FParent->GetShowHint());
    FParentShowHint = true;
}

void TControl::CMParentBiDiModeChanged(TMessage&)
{
    if (!FParentBiDiMode || !FParent)
        return;
    SetBiDiMode(FParent->GetBiDiMode());
    FParentBiDiMode = true;
}

// The right button's release makes a WM_CONTEXTMENU (at -1, -1 from the
// keyboard); OnContextPopup may handle it, else it goes on to the parent.
void TControl::WMContextMenu(TMessage& Message)
{
    const TPoint screen = PointFromLParam(Message.LParam);
    const TPoint at = screen.X == -1 && screen.Y == -1 ? screen : ScreenToClient(screen);
    bool handled = false;
    const LifetimeWatch alive(this);
    DoContextPopup(at, handled);
    Message.Result = handled ? 1 : 0;
    if (handled || !alive)
        return;
    // The VCL's order: OnContextPopup first, then the control's own popup
    // menu; a menu (or, without one, the parent) takes the click from the
    // keyboard (-1, -1) at the control's top-left corner.
    if (FPopupMenu && FPopupMenu->GetAutoPopup()) {
        FPopupMenu->SetPopupComponent(this);
        const TPoint shown = at.X == -1 && at.Y == -1 ? ClientToScreen(TPoint{0, 0}) : screen;
        FPopupMenu->Popup(shown.X, shown.Y);
        Message.Result = 1;
        return;
    }
    DefaultHandler(Message);
}

void TControl::SetPopupMenu(TPopupMenu* Value)
{
    if (FPopupMenu == Value)
        return;
    if (FPopupMenu)
        FPopupMenu->RemoveFreeNotification(this);
    FPopupMenu = Value;
    if (FPopupMenu)
        FPopupMenu->FreeNotification(this);
}

void TControl::Notification(TComponent* AComponent, TOperation Operation)
{
    inherited::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FPopupMenu)
        FPopupMenu = nullptr;
}

void TControl::DoContextPopup(TPoint MousePos, bool& Handled)
{
    if (FOnContextPopup)
        FOnContextPopup(this, MousePos, Handled);
}
void TControl::WMNCPaint(TMessage& Message) { DefaultHandler(Message); }
void TControl::WMPaint(TMessage& Message) { DefaultHandler(Message); }
void TControl::WMEraseBkgnd(TMessage& Message) { DefaultHandler(Message); }
void TControl::WMCut(TMessage& Message) { DefaultHandler(Message); }
void TControl::WMCopy(TMessage& Message) { DefaultHandler(Message); }
void TControl::WMPaste(TMessage& Message) { DefaultHandler(Message); }
void TControl::WMClear(TMessage& Message) { DefaultHandler(Message); }
void TControl::WMUndo(TMessage& Message) { DefaultHandler(Message); }
void TControl::WMSetFocus(TMessage& Message) { DefaultHandler(Message); }
void TControl::WMKillFocus(TMessage& Message) { DefaultHandler(Message); }
void TControl::WMKeyDown(TMessage& Message) { DefaultHandler(Message); }
void TControl::WMKeyUp(TMessage& Message) { DefaultHandler(Message); }
void TControl::WMChar(TMessage& Message) { DefaultHandler(Message); }
void TControl::WMSysKeyDown(TMessage& Message) { DefaultHandler(Message); }
void TControl::WMSysKeyUp(TMessage& Message) { DefaultHandler(Message); }
void TControl::WMSysChar(TMessage& Message) { DefaultHandler(Message); }
void TControl::WMGetDlgCode(TMessage& Message) { DefaultHandler(Message); }
void TControl::WMSize(TMessage& Message) { DefaultHandler(Message); }
void TControl::WMMove(TMessage& Message) { DefaultHandler(Message); }
void TControl::WMCommand(TMessage& Message) { DefaultHandler(Message); }
void TControl::WMNotify(TMessage& Message) { DefaultHandler(Message); }
void TControl::WMDrawItem(TMessage& Message) { DefaultHandler(Message); }
void TControl::WMMeasureItem(TMessage& Message) { DefaultHandler(Message); }
void TControl::WMCtlColor(TMessage& Message) { DefaultHandler(Message); }
void TControl::WMNCDestroy(TMessage& Message) { DefaultHandler(Message); }
void TControl::WMTimer(TMessage& Message) { DefaultHandler(Message); }
void TControl::WMNextDlgCtl(TMessage& Message) { DefaultHandler(Message); }
void TControl::WMActivate(TMessage& Message) { DefaultHandler(Message); }
void TControl::WMClose(TMessage& Message) { DefaultHandler(Message); }
void TControl::WMCancelMode(TMessage& Message) { DefaultHandler(Message); }
void TControl::CNKeyDown(TMessage& Message) { DefaultHandler(Message); }
void TControl::CNKeyUp(TMessage& Message) { DefaultHandler(Message); }
void TControl::CNChar(TMessage& Message) { DefaultHandler(Message); }
void TControl::CNSysKeyDown(TMessage& Message) { DefaultHandler(Message); }
void TControl::CNSysChar(TMessage& Message) { DefaultHandler(Message); }
void TControl::CNCommand(TMessage& Message) { DefaultHandler(Message); }
void TControl::CNNotify(TMessage& Message) { DefaultHandler(Message); }
void TControl::CNDrawItem(TMessage& Message) { DefaultHandler(Message); }
void TControl::CNMeasureItem(TMessage& Message) { DefaultHandler(Message); }
void TControl::CNCtlColor(TMessage& Message) { DefaultHandler(Message); }

void TControl::CMEnabledChanged(TMessage&) { Invalidate(); }
void TControl::CMVisibleChanged(TMessage&) { Invalidate(); }
void TControl::CMFontChanged(TMessage&) { Invalidate(); }
void TControl::CMColorChanged(TMessage&) { Invalidate(); }

void TControl::CMParentFontChanged(TMessage&)
{
    if (!FParentFont || !FParent)
        return;
    FFont->Assign(FParent->GetFont());
    FParentFont = true;  // the Assign's change hook cleared it
}

void TControl::CMParentColorChanged(TMessage&)
{
    if (!FParentColor || !FParent)
        return;
    SetColor(FParent->GetColor());
    FParentColor = true;
}

void TControl::CMHitTest(TMessage& Message) { Message.Result = HTCLIENT; }

// The mouse handlers run user code at every step (the default procedure
// takes the focus, which runs OnEnter and OnExit; the events); a handler
// that freed the control ends the message.
void TControl::WMLButtonDown(TMessage& Message)
{
    const LifetimeWatch alive(this);
    DefaultHandler(Message);
    if (!alive)
        return;
    if (FControlStyle.Contains(csCaptureMouse))
        SetMouseCapture(true);
    if (FControlStyle.Contains(csClickEvents))
        FControlState.Include(csClicked);
    DoMouseDown(Message, mbLeft, {});
}

void TControl::WMLButtonDblClk(TMessage& Message)
{
    const LifetimeWatch alive(this);
    DefaultHandler(Message);
    if (!alive)
        return;
    if (FControlStyle.Contains(csCaptureMouse))
        SetMouseCapture(true);
    if (FControlStyle.Contains(csClickEvents))
        DblClick();
    if (alive)
        DoMouseDown(Message, mbLeft, {ssDouble});
}

void TControl::WMLButtonUp(TMessage& Message)
{
    const LifetimeWatch alive(this);
    DefaultHandler(Message);
    if (!alive)
        return;
    if (FControlStyle.Contains(csCaptureMouse))
        SetMouseCapture(false);
    if (FControlState.Contains(csClicked)) {
        FControlState.Exclude(csClicked);
        const TRect client = GetClientRect();
        if (PtInRect(&client, PointFromLParam(Message.LParam)))
            Click();
    }
    if (alive)
        DoMouseUp(Message, mbLeft);
}

void TControl::WMRButtonDown(TMessage& Message)
{
    const LifetimeWatch alive(this);
    DefaultHandler(Message);
    if (alive)
        DoMouseDown(Message, mbRight, {});
}

void TControl::WMRButtonUp(TMessage& Message)
{
    const LifetimeWatch alive(this);
    DefaultHandler(Message);
    if (alive)
        DoMouseUp(Message, mbRight);
}

void TControl::WMMButtonDown(TMessage& Message)
{
    const LifetimeWatch alive(this);
    DefaultHandler(Message);
    if (alive)
        DoMouseDown(Message, mbMiddle, {});
}

void TControl::WMMButtonUp(TMessage& Message)
{
    const LifetimeWatch alive(this);
    DefaultHandler(Message);
    if (alive)
        DoMouseUp(Message, mbMiddle);
}

void TControl::WMMouseMove(TMessage& Message)
{
    DefaultHandler(Message);
    if (!FControlStyle.Contains(csNoStdEvents)) {
        const TPoint p = PointFromLParam(Message.LParam);
        MouseMove(KeysToShiftState(Message.WParam), p.X, p.Y);
    }
}

// ---------------------------------------------------------------- TWinControl

TWinControl::TWinControl(TComponent* AOwner)
    : TControl(AOwner)
{
    FBrush = new TBrush();
    FBrush->SetColor(FColor);
}

TWinControl::~TWinControl() { FBrush->Free(); }

void TWinControl::BeforeDestruction()
{
    // Everything here runs while the whole object still exists, so that the
    // handlers a descendant overrides (CMExit, DestroyWnd) still run.
    TComponent::BeforeDestruction();
    if (Dragging())
        ClearDrag();
    if (gDrag.Target == this)
        gDrag.Target = nullptr;
    if (FParent)
        RemoveFocus(true);
    DestroyHandle();
    while (!FControls.empty()) {
        TControl* child = FControls.back();
        Remove(child);
        child->Free();
    }
    SetParent(nullptr);
    if (Application)
        Application->ControlDestroyed(this);
}

HWND TWinControl::GetHandle()
{
    HandleNeeded();
    return FHandle;
}

void TWinControl::HandleNeeded()
{
    if (FHandle)
        return;
    if (FParent)
        FParent->HandleNeeded();
    CreateHandle();
}

void TWinControl::SetParentWindow(HWND Value)
{
    if (FParent || FParentWindow == Value)
        return;
    if (FHandle && Value)
        vcl::SetParent(FHandle, Value);
    else
        DestroyHandle();
    FParentWindow = Value;
    UpdateControlState();
}

TControl* TWinControl::GetControls(int32_t Index) const
{
    if (Index < 0 || Index >= GetControlCount())
        throw EListError("List index out of bounds (" + std::to_string(Index) + ")");
    return FControls[size_t(Index)];
}

TRect TWinControl::GetClientRect()
{
    if (!FHandle)
        return TControl::GetClientRect();
    RECT r;
    vcl::GetClientRect(FHandle, &r);
    return r;
}

void TWinControl::SetTabStop(bool Value)
{
    if (FTabStop == Value)
        return;
    FTabStop = Value;
    if (FHandle) {
        DWORD style = DWORD(GetWindowLong(FHandle, GWL_STYLE));
        style = Value ? (style | WS_TABSTOP) : (style & ~WS_TABSTOP);
        SetWindowLong(FHandle, GWL_STYLE, LONG(style));
    }
    Perform(CM_TABSTOPCHANGED);
}

int32_t TWinControl::GetTabOrder() const
{
    if (!FParent)
        return FPendingTabOrder < 0 ? -1 : FPendingTabOrder;
    const auto& list = FParent->FTabList;
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : int32_t(it - list.begin());
}

void TWinControl::SetTabOrder(int32_t Value)
{
    // A form file lists the orders in reading order, not tab order: placing
    // each at once would let a later one push an earlier one aside.
    if (!FParent || GetComponentState().Contains(csReading)) {
        FPendingTabOrder = Value;
        return;
    }
    auto& list = FParent->FTabList;
    auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end())
        return;
    list.erase(it);
    const int32_t last = int32_t(list.size());
    list.insert(list.begin() + std::clamp(Value, 0, last), this);
}

void TWinControl::ReadState(const std::function<void()>& Read)
{
    TControl::ReadState(Read);
    if (FParent)
        UpdateControlState();
}

void TWinControl::Loaded()
{
    TControl::Loaded();
    // The VCL's FixupTabList: each child that read a tab order takes that
    // place (of two naming one place, the later wins); the others keep
    // their places around them.
    std::vector<TWinControl*> places(FTabList.size(), nullptr);
    for (TWinControl* child : FTabList) {
        const int32_t order = std::exchange(child->FPendingTabOrder, -1);
        if (order >= 0 && size_t(order) < places.size())
            places[size_t(order)] = child;
    }
    for (size_t i = 0; i < places.size(); ++i)
        if (places[i])
            places[i]->SetTabOrder(int32_t(i));
}

bool TWinControl::CanFocus()
{
    TCustomForm* form = GetParentForm(this);
    if (!form)
        return false;
    for (TControl* c = this; c && c != form; c = c->FParent)
        if (!c->FVisible || !c->GetEnabled())
            return false;
    return true;
}

bool TWinControl::Focused() const { return FHandle && GetFocus() == FHandle; }

void TWinControl::SetFocus()
{
    if (TCustomForm* form = GetParentForm(this))
        form->FocusControl(this);
    else if (FParentWindow)
        vcl::SetFocus(GetHandle());
    else
        throw EInvalidOperation(NoParentWindowText(GetName()));
}

bool TWinControl::ContainsControl(TControl* Control) const
{
    for (; Control; Control = Control->FParent)
        if (Control == this)
            return true;
    return false;
}

TControl* TWinControl::ControlAtPos(const TPoint& Pos, bool AllowDisabled, bool AllowWinControls)
{
    for (auto it = FControls.rbegin(); it != FControls.rend(); ++it) {
        TControl* c = *it;
        if (!AllowWinControls && IsWindowed(c))
            continue;
        if (!c->FVisible || (!AllowDisabled && !c->GetEnabled()))
            continue;
        const TRect r = c->GetBoundsRect();
        if (PtInRect(&r, Pos))
            return c;
    }
    return nullptr;
}

void TWinControl::GetTabOrderList(std::vector<TWinControl*>& List)
{
    for (TWinControl* c : FTabList) {
        List.push_back(c);
        c->GetTabOrderList(List);
    }
}

TWinControl* TWinControl::FindNextControl(TWinControl* CurControl, bool GoForward,
                                          bool CheckTabStop, bool CheckParent)
{
    std::vector<TWinControl*> list;
    GetTabOrderList(list);
    const int count = int(list.size());
    if (count == 0)
        return nullptr;
    auto found = std::find(list.begin(), list.end(), CurControl);
    int start = found == list.end() ? (GoForward ? count - 1 : 0) : int(found - list.begin());
    // The start element is tested last, so the current control comes back
    // when it is the only candidate.
    int i = start;
    do {
        i = GoForward ? (i + 1) % count : (i + count - 1) % count;
        TWinControl* c = list[size_t(i)];
        if (c->CanFocus() && (!CheckTabStop || c->FTabStop) && (!CheckParent || c->FParent == this))
            return c;
    } while (i != start);
    return nullptr;
}

void TWinControl::SelectNext(TWinControl* CurControl, bool GoForward, bool CheckTabStop)
{
    if (TWinControl* next = FindNextControl(CurControl, GoForward, CheckTabStop, !CheckTabStop))
        next->SetFocus();
}

void TWinControl::Broadcast(TMessage& Message)
{
    // A handler may free controls; walk a copy and skip the ones gone.
    const std::vector<TControl*> controls = FControls;
    for (TControl* c : controls) {
        if (std::find(FControls.begin(), FControls.end(), c) == FControls.end())
            continue;
        c->FWindowProc(Message);
        if (Message.Result != 0)
            return;
    }
}

void TWinControl::NotifyControls(UINT Msg)
{
    TMessage message{Msg, 0, 0, 0};
    Broadcast(message);
}

void TWinControl::Insert(TControl* AControl)
{
    AControl->FParent = this;
    FControls.push_back(AControl);
    if (auto* w = dynamic_cast<TWinControl*>(AControl)) {
        FTabList.push_back(w);
        if (w->FPendingTabOrder >= 0) {
            const int32_t order = w->FPendingTabOrder;
            w->FPendingTabOrder = -1;
            w->SetTabOrder(order);
        }
    }
}

void TWinControl::Remove(TControl* AControl)
{
    FControls.erase(std::remove(FControls.begin(), FControls.end(), AControl), FControls.end());
    FTabList.erase(std::remove(FTabList.begin(), FTabList.end(), AControl), FTabList.end());
    AControl->FParent = nullptr;
}

void TWinControl::InsertControl(TControl* AControl)
{
    Insert(AControl);
    if (!AControl->GetComponentState().Contains(csReading)) {
        AControl->Perform(CM_PARENTCOLORCHANGED);
        AControl->Perform(CM_PARENTFONTCHANGED);
        AControl->Perform(CM_PARENTSHOWHINTCHANGED);
        AControl->Perform(CM_PARENTBIDIMODECHANGED);
        if (auto* w = dynamic_cast<TWinControl*>(AControl)) {
            w->Perform(CM_PARENTCTL3DCHANGED);
            w->UpdateControlState();
        }
        else
            AControl->Invalidate();
        Realign();
    }
}

void TWinControl::RemoveControl(TControl* AControl)
{
    if (auto* w = dynamic_cast<TWinControl*>(AControl)) {
        w->RemoveFocus(true);
        w->DestroyHandle();
    } else {
        AControl->Invalidate();
    }
    Remove(AControl);
    Realign();
}

void TWinControl::RemoveFocus(bool Removing)
{
    if (TCustomForm* form = GetParentForm(this))
        form->DefocusControl(this, Removing);
}

void TWinControl::RecreateWnd()
{
    if (FHandle)
        Perform(CM_RECREATEWND);
}

void TWinControl::CMRecreateWnd(TMessage&)
{
    const bool wasFocused = Focused();
    FControlState.Include(csRecreating);
    try {
        DestroyHandle();
        UpdateControlState();
    } catch (...) {
        FControlState.Exclude(csRecreating);
        throw;
    }
    FControlState.Exclude(csRecreating);
    // A bare window focus: the form's focused control is unchanged, so no
    // CM_EXIT or CM_ENTER is sent.
    if (wasFocused && FHandle)
        vcl::SetFocus(FHandle);
}

void TWinControl::Realign()
{
    if (FAlignLevel > 0) {
        FControlState.Include(csAlignmentNeeded);
        return;
    }
    TRect client = GetClientRect();
    AlignControls(nullptr, client);
}

void TWinControl::EnableAlign()
{
    if (--FAlignLevel == 0 && FControlState.Contains(csAlignmentNeeded)) {
        FControlState.Exclude(csAlignmentNeeded);
        Realign();
    }
}

void TWinControl::AlignControls(TControl*, TRect& R)
{
    ++FAlignLevel;
    struct Guard {
        int32_t& Level;
        ~Guard() { --Level; }
    } guard{FAlignLevel};
    // The VCL's order: top, bottom, left, right, then the client control;
    // within a kind, by position.
    for (TAlign align : {alTop, alBottom, alLeft, alRight, alClient}) {
        std::vector<TControl*> list;
        for (TControl* c : FControls)
            if (c->FAlign == align && c->FVisible)
                list.push_back(c);
        std::stable_sort(list.begin(), list.end(), [align](TControl* a, TControl* b) {
            switch (align) {
            case alTop: return a->FTop < b->FTop;
            case alBottom: return a->FTop + a->FHeight > b->FTop + b->FHeight;
            case alLeft: return a->FLeft < b->FLeft;
            case alRight: return a->FLeft + a->FWidth > b->FLeft + b->FWidth;
            default: return false;
            }
        });
        for (TControl* c : list) {
            switch (align) {
            case alTop:
                c->SetBounds(R.Left, R.Top, R.Width(), c->FHeight);
                R.Top += c->FHeight;
                break;
            case alBottom:
                c->SetBounds(R.Left, R.Bottom - c->FHeight, R.Width(), c->FHeight);
                R.Bottom -= c->FHeight;
                break;
            case alLeft:
                c->SetBounds(R.Left, R.Top, c->FWidth, R.Height());
                R.Left += c->FWidth;
                break;
            case alRight:
                c->SetBounds(R.Right - c->FWidth, R.Top, c->FWidth, R.Height());
                R.Right -= c->FWidth;
                break;
            default:
                c->SetBounds(R.Left, R.Top, R.Width(), R.Height());
                break;
            }
        }
    }
}

void TWinControl::ClientSizeChanged()
{
    const TRect client = GetClientRect();
    const int32_t dx = client.Width() - FLastClientWidth;
    const int32_t dy = client.Height() - FLastClientHeight;
    if (dx == 0 && dy == 0)
        return;
    FLastClientWidth = client.Width();
    FLastClientHeight = client.Height();
    // Anchors keep a child's distance to the anchored edges: anchored to
    // both sides it stretches, to the far side only it moves.
    for (TControl* c : std::vector<TControl*>(FControls)) {
        if (c->FAlign != alNone)
            continue;
        TRect b = c->GetBoundsRect();
        const TAnchors a = c->FAnchors;
        if (a.Contains(akRight)) {
            if (!a.Contains(akLeft))
                b.Left += dx;
            b.Right += dx;
        }
        if (a.Contains(akBottom)) {
            if (!a.Contains(akTop))
                b.Top += dy;
            b.Bottom += dy;
        }
        c->SetBoundsRect(b);
    }
    Realign();
}

void TWinControl::SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight)
{
    if (!CheckNewSize(AWidth, AHeight))
        return;
    if (ALeft == FLeft && ATop == FTop && AWidth == FWidth && AHeight == FHeight)
        return;
    if (FHandle) {
        SetWindowPos(FHandle, nullptr, ALeft, ATop, AWidth, AHeight, SWP_NOZORDER | SWP_NOACTIVATE);
        UpdateBounds();
    } else {
        FLeft = ALeft;
        FTop = ATop;
        FWidth = AWidth;
        FHeight = AHeight;
    }
    ClientSizeChanged();
    RequestAlign();
}

void TWinControl::UpdateBounds()
{
    if (!FHandle)
        return;
    RECT r;
    GetWindowRect(FHandle, &r);
    if (GetWindowLong(FHandle, GWL_STYLE) & LONG(WS_CHILD)) {
        POINT corners[2] = {{r.Left, r.Top}, {r.Right, r.Bottom}};
        MapWindowPoints(nullptr, GetAncestor(FHandle, GA_PARENT), corners, 2);
        r = Rect(corners[0].X, corners[0].Y, corners[1].X, corners[1].Y);
    }
    FLeft = r.Left;
    FTop = r.Top;
    FWidth = r.Width();
    FHeight = r.Height();
}

void TWinControl::Invalidate()
{
    if (FHandle)
        InvalidateRect(FHandle, nullptr, TRUE);
}

void TWinControl::Update()
{
    if (FHandle)
        UpdateWindow(FHandle);
}

void TWinControl::Repaint()
{
    Invalidate();
    Update();
}

// ---------------------------------------------------------------- window creation

void TWinControl::CreateParams(TCreateParams& Params)
{
    Params = TCreateParams{};
    Params.Caption = FText;
    Params.Style = WS_CHILD | WS_CLIPSIBLINGS;
    if (FControlStyle.Contains(csAcceptsControls)) {
        Params.Style |= WS_CLIPCHILDREN;
        Params.ExStyle |= WS_EX_CONTROLPARENT;
    }
    if (!FEnabled)
        Params.Style |= WS_DISABLED;
    if (FTabStop)
        Params.Style |= WS_TABSTOP;
    Params.X = FLeft;
    Params.Y = FTop;
    Params.Width = FWidth;
    Params.Height = FHeight;
    Params.WndParent = FParent ? FParent->GetHandle() : FParentWindow;
    Params.WindowClass.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;
    Params.WindowClass.lpfnWndProc = DefWindowProc;
    Params.WinClassName = ClassName();
}

void TWinControl::CreateSubClass(TCreateParams& Params, const char* ControlClassName)
{
    WNDCLASS info;
    if (!GetClassInfo(nullptr, ControlClassName, &info))
        throw EOutOfResources(String("Window class \"") + ControlClassName + "\" is not registered");
    // The VCL keeps its own class style bits apart from the DC-sharing ones.
    const UINT keep = CS_OWNDC | CS_CLASSDC | CS_PARENTDC;
    info.style = (info.style & ~keep) | (Params.WindowClass.style & keep);
    Params.WindowClass = info;
}

void TWinControl::CreateWnd()
{
    TCreateParams params;
    CreateParams(params);
    if (!params.WndParent && (params.Style & WS_CHILD))
        throw EInvalidOperation(NoParentWindowText(GetName()));
    FDefWndProc = params.WindowClass.lpfnWndProc;

    // Each control class has a window class of its own name whose procedure
    // is ControlWindowProc; it inherits the extra bytes of the class it wraps.
    WNDCLASS registered;
    const char* name = params.WinClassName.c_str();
    const bool have = GetClassInfo(nullptr, name, &registered);
    if (!have || registered.lpfnWndProc != ControlWindowProc
        || registered.cbWndExtra != params.WindowClass.cbWndExtra) {
        if (have)
            UnregisterClass(name);
        WNDCLASS wc = params.WindowClass;
        wc.lpfnWndProc = ControlWindowProc;
        wc.lpszClassName = name;
        if (!RegisterClass(&wc))
            throw EOutOfResources("Error creating window class");
    }

    CreationControl = this;
    try {
        CreateWindowHandle(params);
    } catch (...) {
        CreationControl = nullptr;
        throw;
    }
    CreationControl = nullptr;
    if (!FHandle)
        throw EOutOfResources("Error creating window");
    UpdateBounds();
    if (HFONT font = FFont->GetHandle())
        Perform(WM_SETFONT, reinterpret_cast<WPARAM>(font), 0);
}

void TWinControl::CreateWindowHandle(const TCreateParams& Params)
{
    const HMENU id = (Params.Style & WS_CHILD) ? HMENU(NextChildId++) : HMENU(0);
    CreateWindowEx(Params.ExStyle, Params.WinClassName.c_str(), Params.Caption.c_str(), Params.Style,
                   Params.X, Params.Y, Params.Width, Params.Height, Params.WndParent, id, nullptr,
                   Params.Param);
}

void TWinControl::CreateHandle()
{
    if (FHandle)
        return;
    CreateWnd();
    if (!FParent)
        return;
    // Later controls in the parent's list lie above earlier ones.
    HWND below = HWND_BOTTOM;
    auto& list = FParent->FControls;
    for (auto it = std::find(list.begin(), list.end(), this) + 1; it < list.end(); ++it) {
        auto* w = dynamic_cast<TWinControl*>(*it);
        if (w && w->FHandle) {
            below = w->FHandle;
            break;
        }
    }
    SetWindowPos(FHandle, below, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    TRect client = GetClientRect();
    FLastClientWidth = client.Width();
    FLastClientHeight = client.Height();
}

void TWinControl::DestroyWnd()
{
    FText = GetText();
    DestroyWindowHandle();
}

void TWinControl::DestroyWindowHandle()
{
    FControlState.Include(csDestroyingHandle);
    const HWND handle = FHandle;
    vcl::DestroyWindow(handle);
    FControlState.Exclude(csDestroyingHandle);
    FHandle = nullptr;
    FShowing = false;
}

void TWinControl::DestroyHandle()
{
    if (!FHandle)
        return;
    for (TWinControl* child : std::vector<TWinControl*>(FTabList))
        child->DestroyHandle();
    DestroyWnd();
}

void TWinControl::WMNCDestroy(TMessage& Message)
{
    DefaultHandler(Message);
    RemoveProp(FHandle, kControlProp);
    FHandle = nullptr;
    FShowing = false;
}

void TWinControl::WMCancelMode(TMessage& Message)
{
    // A windowless child tracking a press through this window's capture
    // loses it with the capture (the VCL leaves a speed button pressed here;
    // the stand-in releases it, notes S.11).
    if (CaptureControl && CaptureControl->FParent == this) {
        TControl* tracking = CaptureControl;
        CaptureControl = nullptr;
        tracking->Perform(CM_CANCELMODE);
    }
    DefaultHandler(Message);
}

void TWinControl::UpdateShowing()
{
    const bool show = FVisible && !FControlState.Contains(csReadingState);
    if (show) {
        if (!FHandle)
            CreateHandle();
        for (TWinControl* child : std::vector<TWinControl*>(FTabList))
            child->UpdateShowing();
    }
    if (FHandle && FShowing != show) {
        FShowing = show;
        try {
            Perform(CM_SHOWINGCHANGED);
        } catch (...) {
            FShowing = !show;
            throw;
        }
    }
}

void TWinControl::UpdateControlState()
{
    TWinControl* top = this;
    while (top->FParent) {
        top = top->FParent;
        if (!top->FShowing)
            return;
    }
    if (dynamic_cast<TCustomForm*>(top) || top->FParentWindow)
        UpdateShowing();
}

void TWinControl::CMShowingChanged(TMessage&)
{
    SetWindowPos(FHandle, nullptr, 0, 0, 0, 0,
                 SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE
                     | (FShowing ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
}

// ---------------------------------------------------------------- messages

void TWinControl::MainWndProc(TMessage& Message)
{
    try {
        FWindowProc(Message);
    } catch (...) {
        Application->HandleException(this);
    }
}

void TWinControl::WndProc(TMessage& Message)
{
    switch (Message.Msg) {
    case WM_SETFOCUS:
        // The form learns of the focus first; the default procedure runs only
        // when the form accepts the change.
        if (TCustomForm* form = GetParentForm(this); form && !form->SetFocusedControl(this))
            return;
        break;
    case WM_KILLFOCUS:
        if (FControlState.Contains(csFocusing))
            return;
        break;
    default:
        if (Message.Msg < WM_MOUSEFIRST || Message.Msg > WM_MOUSELAST)
            break;
        if (gDrag.Source && FHandle) {
            POINT p = PointFromLParam(Message.LParam);
            vcl::ClientToScreen(FHandle, &p);
            if (DragMouse(Message.Msg, p))
                return;
        }
        if (IsControlMouseMsg(Message))
            return;
        break;
    }
    TControl::WndProc(Message);
}

bool TWinControl::IsControlMouseMsg(TMessage& Message)
{
    TControl* target = nullptr;
    if (CaptureControl && CaptureControl->FParent == this)
        target = CaptureControl;
    else if (!CaptureControl)
        target = ControlAtPos(PointFromLParam(Message.LParam), false);
    if (!target)
        return false;
    const TPoint p = PointFromLParam(Message.LParam);
    const LPARAM local = PointToLParam(POINT{p.X - target->FLeft, p.Y - target->FTop});
    Message.Result = target->Perform(Message.Msg, Message.WParam, local);
    return true;
}

void TWinControl::DefaultHandler(TMessage& Message)
{
    if (FHandle)
        Message.Result = CallWindowProc(FDefWndProc, FHandle, Message.Msg, Message.WParam,
                                        Message.LParam);
    else
        TControl::DefaultHandler(Message);
}

void TWinControl::DoEnter()
{
    if (FOnEnter)
        FOnEnter(this);
}

void TWinControl::DoExit()
{
    if (FOnExit)
        FOnExit(this);
}

void TWinControl::KeyDown(Word& Key, TShiftState Shift)
{
    if (FOnKeyDown)
        FOnKeyDown(this, Key, Shift);
}

void TWinControl::KeyPress(char& Key)
{
    if (FOnKeyPress)
        FOnKeyPress(this, Key);
}

void TWinControl::KeyUp(Word& Key, TShiftState Shift)
{
    if (FOnKeyUp)
        FOnKeyUp(this, Key, Shift);
}

namespace {

// The VCL's key dispatch: the form's key preview first, then the control's
// own handler (which takes the key and returns what is left of it). True
// when the key was consumed, also when a handler freed the control: nothing
// of the control may run after that.
template <class Handler>
bool DispatchKey(TWinControl* Control, TMessage& Message, bool (TWinControl::*Preview)(TMessage&), Handler&& Handle)
{
    const LifetimeWatch alive(Control);
    TCustomForm* form = GetParentForm(Control);
    if (form && form != Control && form->GetKeyPreview()
        && ((static_cast<TWinControl*>(form)->*Preview)(Message) || !alive))
        return true;
    if (Control->GetControlStyle().Contains(csNoStdEvents))
        return false;
    const WPARAM key = Handle(Message.WParam);
    if (!alive)
        return true;
    Message.WParam = key;
    return key == 0;
}

}  // namespace

bool TWinControl::DoKeyDown(TMessage& Message)
{
    return DispatchKey(this, Message, &TWinControl::DoKeyDown, [&](WPARAM Key) {
        Word key = Word(Key);
        KeyDown(key, KeyDataToShiftState(Message.LParam));
        return WPARAM(key);
    });
}

bool TWinControl::DoKeyPress(TMessage& Message)
{
    return DispatchKey(this, Message, &TWinControl::DoKeyPress, [&](WPARAM Key) {
        char key = char(Key);
        KeyPress(key);
        return WPARAM(static_cast<unsigned char>(key));
    });
}

bool TWinControl::DoKeyUp(TMessage& Message)
{
    return DispatchKey(this, Message, &TWinControl::DoKeyUp, [&](WPARAM Key) {
        Word key = Word(Key);
        KeyUp(key, KeyDataToShiftState(Message.LParam));
        return WPARAM(key);
    });
}

void TWinControl::WMKeyDown(TMessage& Message)
{
    if (!DoKeyDown(Message))
        DefaultHandler(Message);
}

void TWinControl::WMSysKeyDown(TMessage& Message)
{
    if (!DoKeyDown(Message))
        DefaultHandler(Message);
}

void TWinControl::WMKeyUp(TMessage& Message)
{
    if (!DoKeyUp(Message))
        DefaultHandler(Message);
}

void TWinControl::WMSysKeyUp(TMessage& Message)
{
    if (!DoKeyUp(Message))
        DefaultHandler(Message);
}

void TWinControl::WMChar(TMessage& Message)
{
    if (!DoKeyPress(Message))
        DefaultHandler(Message);
}

// The VCL's dialog-key test, made before the key is dispatched: Tab, the
// arrows, Enter and Esc go to the form's CM_DIALOGKEY unless the control
// asks for them (CM_WANTSPECIALKEY or its WM_GETDLGCODE bits); a key the
// form takes is consumed (Result 1).
void TWinControl::CNKeyDown(TMessage& Message)
{
    Message.Result = 1;
    if (Perform(CM_CHILDKEY, Message.WParam, reinterpret_cast<LPARAM>(this)) != 0)
        return;
    LRESULT mask = 0;
    switch (Message.WParam) {
    case VK_TAB:
        mask = DLGC_WANTTAB;
        break;
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
        mask = DLGC_WANTARROWS;
        break;
    case VK_RETURN:
    case VK_EXECUTE:
    case VK_ESCAPE:
    case VK_CANCEL:
        mask = DLGC_WANTALLKEYS;
        break;
    default:
        break;
    }
    if (mask && Perform(CM_WANTSPECIALKEY, Message.WParam, Message.LParam) == 0
        && (Perform(WM_GETDLGCODE) & mask) == 0) {
        TCustomForm* form = GetParentForm(this);
        if (form && form->Perform(CM_DIALOGKEY, Message.WParam, Message.LParam) != 0)
            return;
    }
    Message.Result = 0;
}

void TWinControl::CNSysKeyDown(TMessage& Message) { Message.Result = 0; }

void TWinControl::CNChar(TMessage& Message)
{
    Message.Result = 1;
    if ((Perform(WM_GETDLGCODE) & DLGC_WANTCHARS) == 0) {
        TCustomForm* form = GetParentForm(this);
        if (form && form->Perform(CM_DIALOGCHAR, Message.WParam, Message.LParam) != 0)
            return;
    }
    Message.Result = 0;
}

void TWinControl::CMEnter(TMessage&) { DoEnter(); }
void TWinControl::CMExit(TMessage&) { DoExit(); }
void TWinControl::CMDialogKey(TMessage& Message) { Broadcast(Message); }
void TWinControl::CMDialogChar(TMessage& Message) { Broadcast(Message); }
void TWinControl::CMFocusChanged(TMessage& Message) { Broadcast(Message); }

void TWinControl::CMChildKey(TMessage& Message)
{
    if (FParent)
        FParent->FWindowProc(Message);
}

void TWinControl::CMTabStopChanged(TMessage&) {}

void TWinControl::SetCtl3D(bool Value)
{
    if (FCtl3D == Value)
        return;
    FCtl3D = Value;
    FParentCtl3D = false;
    Perform(CM_CTL3DCHANGED);
}

void TWinControl::SetParentCtl3D(bool Value)
{
    if (FParentCtl3D == Value)
        return;
    FParentCtl3D = Value;
    if (FParent && !GetComponentState().Contains(csReading))
        Perform(CM_PARENTCTL3DCHANGED);
}

void TWinControl::CMCtl3DChanged(TMessage&) { NotifyControls(CM_PARENTCTL3DCHANGED); }

void TWinControl::CMParentCtl3DChanged(TMessage&)
{
    if (!FParentCtl3D || !FParent)
        return;
    SetCtl3D(FParent->GetCtl3D());
    FParentCtl3D = true;
}

void TWinControl::CMShowHintChanged(TMessage&) { NotifyControls(CM_PARENTSHOWHINTCHANGED); }
void TWinControl::CMBiDiModeChanged(TMessage&) { NotifyControls(CM_PARENTBIDIMODECHANGED); }

void TWinControl::CMEnabledChanged(TMessage& Message)
{
    if (!FEnabled && FParent)
        RemoveFocus(false);
    if (FHandle)
        EnableWindow(FHandle, FEnabled ? TRUE : FALSE);
    TControl::CMEnabledChanged(Message);
}

void TWinControl::CMVisibleChanged(TMessage&)
{
    if (!FVisible && FParent)
        RemoveFocus(false);
    UpdateControlState();
}

void TWinControl::CMFontChanged(TMessage& Message)
{
    TControl::CMFontChanged(Message);
    if (FHandle)
        Perform(WM_SETFONT, reinterpret_cast<WPARAM>(GetFont()->GetHandle()), 0);
    NotifyControls(CM_PARENTFONTCHANGED);
}

void TWinControl::CMColorChanged(TMessage& Message)
{
    FBrush->SetColor(FColor);
    TControl::CMColorChanged(Message);
    NotifyControls(CM_PARENTCOLORCHANGED);
}

void TWinControl::WMSize(TMessage& Message)
{
    UpdateBounds();
    DefaultHandler(Message);
    ClientSizeChanged();
    if (!GetComponentState().Contains(csLoading))
        Resize();
}

void TWinControl::WMMove(TMessage& Message)
{
    UpdateBounds();
    DefaultHandler(Message);
}

bool TWinControl::DoControlMsg(HWND ControlHandle, TMessage& Message)
{
    TWinControl* control = FindControl(ControlHandle);
    if (!control)
        return false;
    Message.Result = control->Perform(Message.Msg + CN_BASE, Message.WParam, Message.LParam);
    return true;
}

void TWinControl::WMCommand(TMessage& Message)
{
    if (!DoControlMsg(reinterpret_cast<HWND>(Message.LParam), Message))
        DefaultHandler(Message);
}

void TWinControl::WMNotify(TMessage& Message)
{
    const auto* header = reinterpret_cast<const NMHDR*>(Message.LParam);
    if (!header || !DoControlMsg(header->hwndFrom, Message))
        DefaultHandler(Message);
}

void TWinControl::WMDrawItem(TMessage& Message)
{
    const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(Message.LParam);
    if (!item || !DoControlMsg(item->hwndItem, Message))
        DefaultHandler(Message);
}

void TWinControl::WMMeasureItem(TMessage& Message)
{
    const auto* item = reinterpret_cast<const MEASUREITEMSTRUCT*>(Message.LParam);
    if (!item || !FHandle || !DoControlMsg(GetDlgItem(FHandle, int(item->CtlID)), Message))
        DefaultHandler(Message);
}

void TWinControl::WMCtlColor(TMessage& Message)
{
    if (!DoControlMsg(reinterpret_cast<HWND>(Message.LParam), Message))
        DefaultHandler(Message);
}

// A child window asks for its colours: the control's font colour and brush.
void TWinControl::CNCtlColor(TMessage& Message)
{
    HDC dc = reinterpret_cast<HDC>(Message.WParam);
    SetTextColor(dc, ColorToRGB(GetFont()->GetColor()));
    SetBkColor(dc, ColorToRGB(FBrush->GetColor()));
    Message.Result = reinterpret_cast<LRESULT>(FBrush->GetHandle());
}

void TWinControl::WMEraseBkgnd(TMessage& Message)
{
    HDC dc = reinterpret_cast<HDC>(Message.WParam);
    const TRect client = GetClientRect();
    FillRect(dc, &client, FBrush->GetHandle());
    Message.Result = 1;
}

void TWinControl::WMPaint(TMessage& Message)
{
    if (!FControlState.Contains(csCustomPaint) && FControls.empty())
        DefaultHandler(Message);
    else
        PaintHandler(Message);
}

void TWinControl::PaintWindow(HDC DC)
{
    TMessage message{WM_PAINT, reinterpret_cast<WPARAM>(DC), 0, 0};
    DefaultHandler(message);
}

void TWinControl::PaintHandler(TMessage& Message)
{
    PAINTSTRUCT ps;
    HDC dc = reinterpret_cast<HDC>(Message.WParam);
    const bool own = dc == nullptr;
    if (own)
        dc = BeginPaint(FHandle, &ps);
    struct EndGuard {
        HWND Wnd;
        PAINTSTRUCT* Ps;
        bool Own;
        ~EndGuard()
        {
            if (Own)
                EndPaint(Wnd, Ps);
        }
    } guard{FHandle, &ps, own};
    {
        const SavedDC saved(dc);
        for (TControl* c : FControls)
            if (!IsWindowed(c) && c->FVisible && c->FControlStyle.Contains(csOpaque))
                ExcludeClipRect(dc, c->FLeft, c->FTop, c->FLeft + c->FWidth, c->FTop + c->FHeight);
        PaintWindow(dc);
    }
    PaintControls(dc);
}

void TWinControl::PaintControls(HDC DC)
{
    for (TControl* c : std::vector<TControl*>(FControls)) {
        if (IsWindowed(c) || !c->FVisible)
            continue;
        const SavedDC saved(DC);
        POINT origin;
        GetWindowOrgEx(DC, &origin);
        SetWindowOrgEx(DC, origin.X - c->FLeft, origin.Y - c->FTop, nullptr);
        IntersectClipRect(DC, 0, 0, c->FWidth, c->FHeight);
        c->Perform(WM_PAINT, reinterpret_cast<WPARAM>(DC), 0);
    }
}

// ---------------------------------------------------------------- painted controls

TCustomControl::TCustomControl(TComponent* AOwner)
    : TWinControl(AOwner)
{
    FCanvas = new TCanvas();
}

TCustomControl::~TCustomControl() { FCanvas->Free(); }

void TCustomControl::WMPaint(TMessage& Message)
{
    FControlState.Include(csCustomPaint);
    try {
        TWinControl::WMPaint(Message);
    } catch (...) {
        FControlState.Exclude(csCustomPaint);
        throw;
    }
    FControlState.Exclude(csCustomPaint);
}

void TCustomControl::PaintWindow(HDC DC)
{
    FCanvas->SetHandle(DC);
    try {
        Paint();
    } catch (...) {
        FCanvas->SetHandle(nullptr);
        throw;
    }
    FCanvas->SetHandle(nullptr);
}

TGraphicControl::TGraphicControl(TComponent* AOwner)
    : TControl(AOwner)
{
    FCanvas = new TCanvas();
}

TGraphicControl::~TGraphicControl() { FCanvas->Free(); }

void TGraphicControl::WMPaint(TMessage& Message)
{
    HDC dc = reinterpret_cast<HDC>(Message.WParam);
    if (!dc || GetComponentState().Contains(csDestroying))
        return;
    FCanvas->SetHandle(dc);
    try {
        Paint();
    } catch (...) {
        FCanvas->SetHandle(nullptr);
        throw;
    }
    FCanvas->SetHandle(nullptr);
}

}  // namespace vcl
