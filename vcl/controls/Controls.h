// The VCL's control classes: TControl (position, visibility, colour, font,
// mouse, the message dispatch every control shares), TWinControl (a control
// with a window of the window manager: lazy handle, creation parameters, tab
// order, focus, keys), TCustomControl (a windowed control that paints on a
// canvas) and TGraphicControl (a windowless control painted by its parent).
#pragma once

#include "vcl/rtl/Classes.h"
#include "vcl/controls/Graphics.h"
#include "vcl/controls/Menus.h"
#include "vcl/rtl/TypInfo.h"
#include "vcl/win32/WinApi.h"

#include <vector>

namespace vcl {

class TControl;
class TWinControl;

// ---------------------------------------------------------------- types

using TModalResult = int32_t;
constexpr TModalResult mrNone = 0;
constexpr TModalResult mrOk = IDOK;
constexpr TModalResult mrCancel = IDCANCEL;
constexpr TModalResult mrAbort = IDABORT;
constexpr TModalResult mrRetry = IDRETRY;
constexpr TModalResult mrIgnore = IDIGNORE;
constexpr TModalResult mrYes = IDYES;
constexpr TModalResult mrNo = IDNO;
constexpr TModalResult mrAll = mrNo + 1;
constexpr TModalResult mrNoToAll = mrAll + 1;
constexpr TModalResult mrYesToAll = mrNoToAll + 1;

enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
// The border of a control: the first two form border styles.
using TBorderStyle = TFormBorderStyle;
inline constexpr TypInfo::TypeAlias<TBorderStyle> BorderStyleType{"TBorderStyle"};
// The text of a caption or of an edit.
inline constexpr TypInfo::TypeAlias<String> CaptionType{"TCaption"};

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

enum TAnchorKind { akLeft, akTop, akRight, akBottom };
using TAnchors = Set<TAnchorKind>;

enum TShiftStateItem { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using TShiftState = Set<TShiftStateItem>;

enum TMouseButton { mbLeft, mbRight, mbMiddle };

enum TBiDiMode { bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly };
enum TDragMode { dmManual, dmAutomatic };
enum TDragKind { dkDrag, dkDock };
enum TDragState { dsDragEnter, dsDragLeave, dsDragMove };
enum TImeMode {
    imDisable,
    imClose,
    imOpen,
    imDontCare,
    imSAlpha,
    imAlpha,
    imHira,
    imSKata,
    imKata,
    imChinese,
    imSHanguel,
    imHanguel
};
using TImeName = String;
inline constexpr TypInfo::TypeAlias<TImeName> ImeNameType{"TImeName"};

using TCursor = int16_t;
inline constexpr TypInfo::TypeAlias<TCursor> CursorType{"TCursor"};
constexpr TCursor crDefault = 0;
constexpr TCursor crNone = -1;
constexpr TCursor crArrow = -2;
constexpr TCursor crCross = -3;
constexpr TCursor crIBeam = -4;
constexpr TCursor crSizeNESW = -6;
constexpr TCursor crSizeNS = -7;
constexpr TCursor crSizeNWSE = -8;
constexpr TCursor crSizeWE = -9;
constexpr TCursor crUpArrow = -10;
constexpr TCursor crHourGlass = -11;
constexpr TCursor crDrag = -12;
constexpr TCursor crNoDrop = -13;
constexpr TCursor crHSplit = -14;
constexpr TCursor crVSplit = -15;
constexpr TCursor crMultiDrag = -16;
constexpr TCursor crSQLWait = -17;
constexpr TCursor crNo = -18;
constexpr TCursor crAppStart = -19;
constexpr TCursor crHelp = -20;
constexpr TCursor crHandPoint = -21;
constexpr TCursor crSizeAll = -22;

enum TControlStyleItem {
    csAcceptsControls,
    csCaptureMouse,
    csDesignInteractive,
    csClickEvents,
    csFramed,
    csSetCaption,
    csOpaque,
    csDoubleClicks,
    csFixedWidth,
    csFixedHeight,
    csNoDesignVisible,
    csReplicatable,
    csNoStdEvents,
    csDisplayDragImage,
    csReflector,
    csActionClient,
    csMenuEvents
};
using TControlStyle = Set<TControlStyleItem>;

enum TControlStateItem {
    csLButtonDown,
    csClicked,
    csPalette,
    csReadingState,
    csAlignmentNeeded,
    csFocusing,
    csCreating,
    csPaintCopy,
    csCustomPaint,
    csDestroyingHandle,
    csDocking,
    csRecreating
};
using TControlState = Set<TControlStateItem>;

using TKeyEvent = Event<void(TObject* Sender, Word& Key, TShiftState Shift)>;
using TKeyPressEvent = Event<void(TObject* Sender, char& Key)>;
using TMouseEvent =
    Event<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y)>;
using TMouseMoveEvent = Event<void(TObject* Sender, TShiftState Shift, int32_t X, int32_t Y)>;
using TContextPopupEvent = Event<void(TObject* Sender, TPoint MousePos, bool& Handled)>;
using TCanResizeEvent = Event<void(TObject* Sender, int32_t& NewWidth, int32_t& NewHeight, bool& Resize)>;
using TConstrainedResizeEvent = Event<void(TObject* Sender, int32_t& MinWidth, int32_t& MinHeight,
                                           int32_t& MaxWidth, int32_t& MaxHeight)>;
using TDragDropEvent = Event<void(TObject* Sender, TObject* Source, int32_t X, int32_t Y)>;
using TDragOverEvent = Event<void(TObject* Sender, TObject* Source, int32_t X, int32_t Y,
                                  TDragState State, bool& Accept)>;
using TEndDragEvent = Event<void(TObject* Sender, TObject* Target, int32_t X, int32_t Y)>;
// These two have the same parameters, so their properties name them.
inline constexpr TypInfo::TypeAlias<TDragDropEvent> DragDropEventType{"TDragDropEvent"};
inline constexpr TypInfo::TypeAlias<TEndDragEvent> EndDragEventType{"TEndDragEvent"};

// What a drag carries: the control it started from. A start-drag handler may
// put an object of its own in its place.
class TDragObject : public TObject {
public:
    explicit TDragObject(TControl* Control) : FControl(Control) {}
    TControl* GetControl() const { return FControl; }

protected:
    ~TDragObject() override = default;

private:
    TControl* FControl;
};
using TStartDragEvent = Event<void(TObject* Sender, TDragObject*& DragObject)>;

// The size limits of a control; 0 means no limit.
class TSizeConstraints : public TPersistent {
public:
    using inherited = TPersistent;
    static void RegisterProperties(TypInfo::ClassBuilder<TSizeConstraints>& c);

    TSizeConstraints() = default;
    void Assign(TPersistent* Source) override;

    int32_t GetMaxHeight() const { return FMaxHeight; }
    void SetMaxHeight(int32_t Value);
    int32_t GetMaxWidth() const { return FMaxWidth; }
    void SetMaxWidth(int32_t Value);
    int32_t GetMinHeight() const { return FMinHeight; }
    void SetMinHeight(int32_t Value);
    int32_t GetMinWidth() const { return FMinWidth; }
    void SetMinWidth(int32_t Value);
    const TNotifyEvent& GetOnChange() const { return FOnChange; }
    void SetOnChange(const TNotifyEvent& Value) { FOnChange = Value; }

protected:
    ~TSizeConstraints() override = default;

private:
    // A maximum below the minimum is raised to it, as the VCL does.
    void Store(int32_t& Field, int32_t Value);

    int32_t FMaxHeight = 0;
    int32_t FMaxWidth = 0;
    int32_t FMinHeight = 0;
    int32_t FMinWidth = 0;
    TNotifyEvent FOnChange;
};
// The VCL's WindowProc property: the entry that Perform and the window
// procedure call, which a user may replace to subclass a control.
using TWndMethod = Event<void(TMessage& Message)>;

// The window-creation record that CreateParams fills and CreateWnd uses.
struct TCreateParams {
    String Caption;
    DWORD Style = 0;
    DWORD ExStyle = 0;
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    HWND WndParent = nullptr;
    void* Param = nullptr;
    WNDCLASS WindowClass;
    String WinClassName;
};

// Shift state from a mouse message's key flags and from a key message's
// key data (Alt is bit 29; Shift and Ctrl come from the keyboard state).
TShiftState KeysToShiftState(WPARAM Keys);
TShiftState KeyDataToShiftState(LPARAM KeyData);

// The control whose window this is, or nullptr for a window no control owns.
TWinControl* FindControl(HWND Handle);

// ---------------------------------------------------------------- TControl

class TControl : public TComponent {
public:
    using inherited = TComponent;

    explicit TControl(TComponent* AOwner);
    // Publishes Left, Top, Width, Height and Hint, as the VCL's TControl
    // does; descendants publish the others (Color with IsColorStored, Font
    // with IsFontStored ...) as they choose.
    static void RegisterProperties(TypInfo::ClassBuilder<TControl>& c);

    // Published.
    TAlign GetAlign() const { return FAlign; }
    void SetAlign(TAlign Value);
    TAnchors GetAnchors() const { return FAnchors; }
    void SetAnchors(TAnchors Value);
    int32_t GetLeft() const { return FLeft; }
    void SetLeft(int32_t Value);
    int32_t GetTop() const { return FTop; }
    void SetTop(int32_t Value);
    int32_t GetWidth() const { return FWidth; }
    void SetWidth(int32_t Value);
    int32_t GetHeight() const { return FHeight; }
    void SetHeight(int32_t Value);
    TColor GetColor() const { return FColor; }
    void SetColor(TColor Value);
    bool GetParentColor() const { return FParentColor; }
    void SetParentColor(bool Value);
    // The stored rules of Color and Font: not while the parent's are followed.
    bool IsColorStored() const { return !FParentColor; }
    bool IsFontStored() const { return !FParentFont; }
    TFont* GetFont() const { return FFont; }
    void SetFont(TFont* Value);
    bool GetParentFont() const { return FParentFont; }
    void SetParentFont(bool Value);
    bool GetVisible() const { return FVisible; }
    void SetVisible(bool Value);
    virtual bool GetEnabled() const { return FEnabled; }
    virtual void SetEnabled(bool Value);
    String GetHint() const { return FHint; }
    void SetHint(const String& Value) { FHint = Value; }
    bool GetShowHint() const { return FShowHint; }
    void SetShowHint(bool Value);
    bool GetParentShowHint() const { return FParentShowHint; }
    void SetParentShowHint(bool Value);
    bool IsShowHintStored() const { return !FParentShowHint; }
    TBiDiMode GetBiDiMode() const { return FBiDiMode; }
    void SetBiDiMode(TBiDiMode Value);
    bool GetParentBiDiMode() const { return FParentBiDiMode; }
    void SetParentBiDiMode(bool Value);
    bool IsBiDiModeStored() const { return !FParentBiDiMode; }
    TSizeConstraints* GetConstraints() const { return FConstraints; }
    void SetConstraints(TSizeConstraints* Value) { FConstraints->Assign(Value); }
    TCursor GetCursor() const { return FCursor; }
    void SetCursor(TCursor Value) { FCursor = Value; }
    TCursor GetDragCursor() const { return FDragCursor; }
    void SetDragCursor(TCursor Value) { FDragCursor = Value; }
    TDragKind GetDragKind() const { return FDragKind; }
    void SetDragKind(TDragKind Value) { FDragKind = Value; }
    TDragMode GetDragMode() const { return FDragMode; }
    void SetDragMode(TDragMode Value) { FDragMode = Value; }
    const TNotifyEvent& GetOnResize() const { return FOnResize; }
    void SetOnResize(const TNotifyEvent& Value) { FOnResize = Value; }
    const TCanResizeEvent& GetOnCanResize() const { return FOnCanResize; }
    void SetOnCanResize(const TCanResizeEvent& Value) { FOnCanResize = Value; }
    const TConstrainedResizeEvent& GetOnConstrainedResize() const { return FOnConstrainedResize; }
    void SetOnConstrainedResize(const TConstrainedResizeEvent& Value) { FOnConstrainedResize = Value; }
    // The menu a right click pops up when its AutoPopup is on and
    // OnContextPopup left the click unhandled; cleared when the menu dies.
    TPopupMenu* GetPopupMenu() const { return FPopupMenu; }
    void SetPopupMenu(TPopupMenu* Value);
    const TContextPopupEvent& GetOnContextPopup() const { return FOnContextPopup; }
    void SetOnContextPopup(const TContextPopupEvent& Value) { FOnContextPopup = Value; }
    const TDragDropEvent& GetOnDragDrop() const { return FOnDragDrop; }
    void SetOnDragDrop(const TDragDropEvent& Value) { FOnDragDrop = Value; }
    const TDragOverEvent& GetOnDragOver() const { return FOnDragOver; }
    void SetOnDragOver(const TDragOverEvent& Value) { FOnDragOver = Value; }
    const TStartDragEvent& GetOnStartDrag() const { return FOnStartDrag; }
    void SetOnStartDrag(const TStartDragEvent& Value) { FOnStartDrag = Value; }
    const TEndDragEvent& GetOnEndDrag() const { return FOnEndDrag; }
    void SetOnEndDrag(const TEndDragEvent& Value) { FOnEndDrag = Value; }
    const TNotifyEvent& GetOnClick() const { return FOnClick; }
    void SetOnClick(const TNotifyEvent& Value) { FOnClick = Value; }
    const TNotifyEvent& GetOnDblClick() const { return FOnDblClick; }
    void SetOnDblClick(const TNotifyEvent& Value) { FOnDblClick = Value; }
    const TMouseEvent& GetOnMouseDown() const { return FOnMouseDown; }
    void SetOnMouseDown(const TMouseEvent& Value) { FOnMouseDown = Value; }
    const TMouseEvent& GetOnMouseUp() const { return FOnMouseUp; }
    void SetOnMouseUp(const TMouseEvent& Value) { FOnMouseUp = Value; }
    const TMouseMoveEvent& GetOnMouseMove() const { return FOnMouseMove; }
    void SetOnMouseMove(const TMouseMoveEvent& Value) { FOnMouseMove = Value; }

    // Public.
    TWinControl* GetParent() const { return FParent; }
    virtual void SetParent(TWinControl* AParent);
    // Text and Caption are one property under two names: WM_GETTEXT and
    // WM_SETTEXT through the control's own dispatch. A write of a different
    // value sends CM_TEXTCHANGED afterwards.
    String GetText() const;
    void SetText(const String& Value);
    String GetCaption() const { return GetText(); }
    void SetCaption(const String& Value) { SetText(Value); }
    TControlStyle GetControlStyle() const { return FControlStyle; }
    void SetControlStyle(TControlStyle Value) { FControlStyle = Value; }
    TControlState GetControlState() const { return FControlState; }
    void SetControlState(TControlState Value) { FControlState = Value; }
    const TWndMethod& GetWindowProc() const { return FWindowProc; }
    void SetWindowProc(const TWndMethod& Value) { FWindowProc = Value; }
    TRect GetBoundsRect() const { return Rect(FLeft, FTop, FLeft + FWidth, FTop + FHeight); }
    void SetBoundsRect(const TRect& Value);
    // The area children and painting use, in the control's own coordinates.
    virtual TRect GetClientRect();
    int32_t GetClientWidth() { return GetClientRect().Width(); }
    int32_t GetClientHeight() { return GetClientRect().Height(); }
    void SetClientWidth(int32_t Value);
    void SetClientHeight(int32_t Value);
    TPoint GetClientOrigin();
    // The parent chain is visible, up to a window on screen.
    virtual bool GetShowing() const;

    virtual void SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight);
    TPoint ClientToScreen(const TPoint& Point);
    TPoint ScreenToClient(const TPoint& Point);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    void BringToFront();
    void SendToBack();
    // Invalidate marks the control for repainting; Repaint and Refresh also
    // paint it now; Update paints what is pending.
    virtual void Invalidate();
    virtual void Repaint();
    void Refresh() { Repaint(); }
    virtual void Update();
    // Calls WindowProc directly: no exception wrapper, so an exception thrown
    // by a handler reaches the caller.
    LRESULT Perform(UINT Msg, WPARAM WParam = 0, LPARAM LParam = 0);
    // Starts dragging this control: at once, or (Immediate false) once the
    // mouse has moved Threshold pixels with the button down. The mouse then
    // drives the drag: DragOver to the control under it, DragDrop where the
    // button is released over a control that accepts, EndDrag always.
    void BeginDrag(bool Immediate, int32_t Threshold = -1);
    void EndDrag(bool Drop);
    bool Dragging() const;
    // Runs OnDragDrop; the drag manager calls it on the accepting target.
    virtual void DragDrop(TObject* Source, int32_t X, int32_t Y);
    // Delivers a message through the message table of this control: the
    // handler registered for its number, or DefaultHandler.
    void Dispatch(TMessage& Message);
    virtual void DefaultHandler(TMessage& Message);
    bool HasParent() const override { return true; }
    TComponent* GetParentComponent() const override;
    void SetParentComponent(TComponent* Value) override;
    // csReadingState while it is placed and read.
    void ReadState(const std::function<void()>& Read) override;
    void BeforeDestruction() override;

protected:
    ~TControl() override;

    // The one entry of every message; the default keeps the mouse state and
    // dispatches through the message table.
    virtual void WndProc(TMessage& Message);

    // Message handlers: the table in Controls.cpp routes each message number
    // to its slot; descendants override the slot and call the base to get
    // the default processing.
    virtual void CMEnter(TMessage& Message);
    virtual void CMExit(TMessage& Message);
    virtual void CMGetDataLink(TMessage& Message);
    virtual void CMEnabledChanged(TMessage& Message);
    virtual void CMVisibleChanged(TMessage& Message);
    virtual void CMFontChanged(TMessage& Message);
    virtual void CMColorChanged(TMessage& Message);
    virtual void CMParentFontChanged(TMessage& Message);
    virtual void CMParentColorChanged(TMessage& Message);
    virtual void CMTextChanged(TMessage& Message);
    virtual void CMMouseEnter(TMessage& Message);
    virtual void CMMouseLeave(TMessage& Message);
    virtual void CMHitTest(TMessage& Message);
    virtual void CMDialogKey(TMessage& Message);
    virtual void CMDialogChar(TMessage& Message);
    virtual void CMWantSpecialKey(TMessage& Message);
    virtual void CMFocusChanged(TMessage& Message);
    virtual void CMChildKey(TMessage& Message);
    virtual void CMShowingChanged(TMessage& Message);
    virtual void CMRecreateWnd(TMessage& Message);
    virtual void CMTabStopChanged(TMessage& Message);
    virtual void CMRelease(TMessage& Message);
    virtual void CMShowHintChanged(TMessage& Message);
    virtual void CMParentShowHintChanged(TMessage& Message);
    virtual void CMBiDiModeChanged(TMessage& Message);
    virtual void CMParentBiDiModeChanged(TMessage& Message);
    virtual void CMCtl3DChanged(TMessage& Message);
    virtual void CMParentCtl3DChanged(TMessage& Message);
    // The mouse mode ends (a press elsewhere, a dialog opening): a control
    // that tracks a press forgets it.
    virtual void CMCancelMode(TMessage& Message);
    virtual void WMContextMenu(TMessage& Message);
    virtual void WMNCPaint(TMessage& Message);
    virtual void WMPaint(TMessage& Message);
    virtual void WMEraseBkgnd(TMessage& Message);
    virtual void WMCut(TMessage& Message);
    virtual void WMCopy(TMessage& Message);
    virtual void WMPaste(TMessage& Message);
    virtual void WMClear(TMessage& Message);
    virtual void WMUndo(TMessage& Message);
    virtual void WMLButtonDown(TMessage& Message);
    virtual void WMLButtonUp(TMessage& Message);
    virtual void WMLButtonDblClk(TMessage& Message);
    virtual void WMRButtonDown(TMessage& Message);
    virtual void WMRButtonUp(TMessage& Message);
    virtual void WMMButtonDown(TMessage& Message);
    virtual void WMMButtonUp(TMessage& Message);
    virtual void WMMouseMove(TMessage& Message);
    virtual void WMSetFocus(TMessage& Message);
    virtual void WMKillFocus(TMessage& Message);
    virtual void WMKeyDown(TMessage& Message);
    virtual void WMKeyUp(TMessage& Message);
    virtual void WMChar(TMessage& Message);
    virtual void WMSysKeyDown(TMessage& Message);
    virtual void WMSysKeyUp(TMessage& Message);
    virtual void WMSysChar(TMessage& Message);
    virtual void WMGetDlgCode(TMessage& Message);
    virtual void WMSize(TMessage& Message);
    virtual void WMMove(TMessage& Message);
    virtual void WMCommand(TMessage& Message);
    virtual void WMNotify(TMessage& Message);
    virtual void WMDrawItem(TMessage& Message);
    virtual void WMMeasureItem(TMessage& Message);
    virtual void WMCtlColor(TMessage& Message);
    virtual void WMNCDestroy(TMessage& Message);
    virtual void WMTimer(TMessage& Message);
    virtual void WMNextDlgCtl(TMessage& Message);
    virtual void WMActivate(TMessage& Message);
    virtual void WMClose(TMessage& Message);
    virtual void WMCancelMode(TMessage& Message);
    virtual void CNKeyDown(TMessage& Message);
    virtual void CNKeyUp(TMessage& Message);
    virtual void CNChar(TMessage& Message);
    virtual void CNSysKeyDown(TMessage& Message);
    virtual void CNSysChar(TMessage& Message);
    virtual void CNCommand(TMessage& Message);
    virtual void CNNotify(TMessage& Message);
    virtual void CNDrawItem(TMessage& Message);
    virtual void CNMeasureItem(TMessage& Message);
    virtual void CNCtlColor(TMessage& Message);

    virtual void Click();
    virtual void DblClick();
    virtual void MouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y);
    virtual void MouseUp(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y);
    virtual void MouseMove(TShiftState Shift, int32_t X, int32_t Y);
    // The resize hooks: CanResize (OnCanResize) may refuse or change a new
    // size, ConstrainedResize (OnConstrainedResize) may change the limits
    // taken from Constraints; Resize (OnResize) runs after a size change.
    virtual bool CanResize(int32_t& NewWidth, int32_t& NewHeight);
    virtual void ConstrainedResize(int32_t& MinWidth, int32_t& MinHeight, int32_t& MaxWidth,
                                   int32_t& MaxHeight);
    virtual void Resize();
    // Applies CanResize and the constraints; false when the size is refused.
    bool CheckNewSize(int32_t& NewWidth, int32_t& NewHeight);
    virtual void DoContextPopup(TPoint MousePos, bool& Handled);
    void Notification(TComponent* AComponent, TOperation Operation) override;
    // With csSetCaption in ControlStyle, a control whose text equals its
    // name takes a new name as its text too (a new Button1 reads
    // "Button1"), except while it or its owning control is loading.
    void ChangeName(const String& NewName) override;
    virtual void DoStartDrag(TDragObject*& DragObject);
    virtual void DragOver(TObject* Source, int32_t X, int32_t Y, TDragState State, bool& Accept);
    virtual void DoEndDrag(TObject* Target, int32_t X, int32_t Y);
    // Runs when the Font object changes: the control stops following its
    // parent's font and is told with CM_FONTCHANGED.
    virtual void FontChanged(TObject* Sender);
    // Asks the parent to lay out its aligned children again.
    void RequestAlign();
    bool GetMouseCapture();
    void SetMouseCapture(bool Value);

    TWinControl* FParent = nullptr;
    int32_t FLeft = 0;
    int32_t FTop = 0;
    int32_t FWidth = 0;
    int32_t FHeight = 0;
    TControlStyle FControlStyle;
    TControlState FControlState;
    // The saved text of a control without a window (the window holds it otherwise).
    String FText;
    TColor FColor = clWindow;
    bool FParentColor = true;
    bool FParentFont = true;
    bool FVisible = true;
    bool FEnabled = true;

private:
    friend class TWinControl;
    friend struct ControlMessageTable;
    friend bool DragMouse(UINT Msg, TPoint Screen);
    friend void FinishDrag(bool Drop);

    void DoMouseDown(TMessage& Message, TMouseButton Button, TShiftState Shift);
    void DoMouseUp(TMessage& Message, TMouseButton Button);

    void ConstraintsChanged(TObject* Sender);

    TAlign FAlign = alNone;
    TAnchors FAnchors{akLeft, akTop};
    TFont* FFont = nullptr;
    TSizeConstraints* FConstraints = nullptr;
    String FHint;
    bool FShowHint = false;
    bool FParentShowHint = true;
    TBiDiMode FBiDiMode = bdLeftToRight;
    bool FParentBiDiMode = true;
    TCursor FCursor = crDefault;
    TCursor FDragCursor = crDrag;
    TDragKind FDragKind = dkDrag;
    TDragMode FDragMode = dmManual;
    TNotifyEvent FOnResize;
    TCanResizeEvent FOnCanResize;
    TConstrainedResizeEvent FOnConstrainedResize;
    TPopupMenu* FPopupMenu = nullptr;
    TContextPopupEvent FOnContextPopup;
    TDragDropEvent FOnDragDrop;
    TDragOverEvent FOnDragOver;
    TStartDragEvent FOnStartDrag;
    TEndDragEvent FOnEndDrag;
    TWndMethod FWindowProc;
    TNotifyEvent FOnClick;
    TNotifyEvent FOnDblClick;
    TMouseEvent FOnMouseDown;
    TMouseEvent FOnMouseUp;
    TMouseMoveEvent FOnMouseMove;
};

// ---------------------------------------------------------------- TWinControl

class TWinControl : public TControl {
public:
    using inherited = TControl;

    explicit TWinControl(TComponent* AOwner);
    static void RegisterProperties(TypInfo::ClassBuilder<TWinControl>& c);

    // Published.
    bool GetTabStop() const { return FTabStop; }
    void SetTabStop(bool Value);
    // The position in the parent's tab list, -1 without a parent. Set while
    // the control is read from a form file (or has no parent), the order
    // waits until the parent's Loaded (or the parent) places it.
    int32_t GetTabOrder() const;
    void SetTabOrder(int32_t Value);
    bool GetCtl3D() const { return FCtl3D; }
    void SetCtl3D(bool Value);
    bool GetParentCtl3D() const { return FParentCtl3D; }
    void SetParentCtl3D(bool Value);
    bool IsCtl3DStored() const { return !FParentCtl3D; }
    TImeMode GetImeMode() const { return FImeMode; }
    void SetImeMode(TImeMode Value) { FImeMode = Value; }
    TImeName GetImeName() const { return FImeName; }
    void SetImeName(const TImeName& Value) { FImeName = Value; }
    const TNotifyEvent& GetOnEnter() const { return FOnEnter; }
    void SetOnEnter(const TNotifyEvent& Value) { FOnEnter = Value; }
    const TNotifyEvent& GetOnExit() const { return FOnExit; }
    void SetOnExit(const TNotifyEvent& Value) { FOnExit = Value; }
    const TKeyEvent& GetOnKeyDown() const { return FOnKeyDown; }
    void SetOnKeyDown(const TKeyEvent& Value) { FOnKeyDown = Value; }
    const TKeyPressEvent& GetOnKeyPress() const { return FOnKeyPress; }
    void SetOnKeyPress(const TKeyPressEvent& Value) { FOnKeyPress = Value; }
    const TKeyEvent& GetOnKeyUp() const { return FOnKeyUp; }
    void SetOnKeyUp(const TKeyEvent& Value) { FOnKeyUp = Value; }

    // Public.
    // Creates the window (and its parents' windows) on first use.
    HWND GetHandle();
    bool HandleAllocated() const { return FHandle != nullptr; }
    void HandleNeeded();
    HWND GetParentWindow() const { return FParentWindow; }
    void SetParentWindow(HWND Value);
    TBrush* GetBrush() const { return FBrush; }
    bool GetShowing() const override { return FShowing; }
    int32_t GetControlCount() const { return int32_t(FControls.size()); }
    TControl* GetControls(int32_t Index) const;
    TRect GetClientRect() override;

    bool CanFocus();
    bool Focused() const;
    virtual void SetFocus();
    bool ContainsControl(TControl* Control) const;
    // The topmost child at a point of the client area; windowed children
    // only when AllowWinControls.
    TControl* ControlAtPos(const TPoint& Pos, bool AllowDisabled, bool AllowWinControls = false);
    // The controls in tab order, each container before what it holds.
    void GetTabOrderList(std::vector<TWinControl*>& List);
    TWinControl* FindNextControl(TWinControl* CurControl, bool GoForward, bool CheckTabStop,
                                 bool CheckParent);
    void SelectNext(TWinControl* CurControl, bool GoForward, bool CheckTabStop);
    // Sends the message to every child control until one answers non-zero.
    void Broadcast(TMessage& Message);
    void NotifyControls(UINT Msg);
    void InsertControl(TControl* AControl);
    void RemoveControl(TControl* AControl);
    // Destroys and creates the window again (CM_RECREATEWND): text and the
    // state kept in VCL fields survive; the focus comes back without
    // CM_EXIT/CM_ENTER.
    void RecreateWnd();
    void Realign();
    void DisableAlign() { ++FAlignLevel; }
    void EnableAlign();
    void SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight) override;
    void Invalidate() override;
    void Repaint() override;
    void Update() override;
    void BeforeDestruction() override;
    void DefaultHandler(TMessage& Message) override;
    // Places the children at the tab orders a form file gave them.
    void Loaded() override;
    // The window waits for the control to be read: then it shows as its
    // parent does, made with the style and bounds the file gave it.
    void ReadState(const std::function<void()>& Read) override;

    // The window procedure's outer wrapper: delivers through WindowProc and
    // hands any exception to ApplicationHandleException.
    void MainWndProc(TMessage& Message);

protected:
    ~TWinControl() override;

    void WndProc(TMessage& Message) override;
    virtual void CreateParams(TCreateParams& Params);
    // Makes Params create a window of a registered class ("EDIT" ...), whose
    // procedure becomes this control's default procedure.
    void CreateSubClass(TCreateParams& Params, const char* ControlClassName);
    virtual void CreateWnd();
    virtual void CreateWindowHandle(const TCreateParams& Params);
    virtual void DestroyWnd();
    virtual void DestroyWindowHandle();
    void CreateHandle();
    void DestroyHandle();
    void UpdateShowing();
    void UpdateControlState();
    virtual void AlignControls(TControl* AControl, TRect& Rect);
    virtual void DoEnter();
    virtual void DoExit();
    virtual void KeyDown(Word& Key, TShiftState Shift);
    virtual void KeyPress(char& Key);
    virtual void KeyUp(Word& Key, TShiftState Shift);
    // Run the form's KeyPreview hook and then the control's; true when the
    // key was swallowed (cleared to 0), so default processing is skipped.
    bool DoKeyDown(TMessage& Message);
    bool DoKeyPress(TMessage& Message);
    bool DoKeyUp(TMessage& Message);
    // The form takes the focus away from this control and what it holds.
    void RemoveFocus(bool Removing);
    // Paints the windowless children onto the DC of a WM_PAINT, each moved
    // to its position and clipped to its bounds.
    void PaintControls(HDC DC);
    void PaintHandler(TMessage& Message);
    // Paints the window itself: the default procedure draws into DC.
    virtual void PaintWindow(HDC DC);
    // Passes a notification from a child window to the control that owns it
    // (CN_BASE + Msg); false when no control owns the window.
    bool DoControlMsg(HWND ControlHandle, TMessage& Message);

    void CMEnter(TMessage& Message) override;
    void CMExit(TMessage& Message) override;
    void CMEnabledChanged(TMessage& Message) override;
    void CMVisibleChanged(TMessage& Message) override;
    void CMFontChanged(TMessage& Message) override;
    void CMColorChanged(TMessage& Message) override;
    void CMDialogKey(TMessage& Message) override;
    void CMDialogChar(TMessage& Message) override;
    void CMFocusChanged(TMessage& Message) override;
    void CMChildKey(TMessage& Message) override;
    void CMShowingChanged(TMessage& Message) override;
    void CMRecreateWnd(TMessage& Message) override;
    void CMTabStopChanged(TMessage& Message) override;
    void CMCtl3DChanged(TMessage& Message) override;
    void CMParentCtl3DChanged(TMessage& Message) override;
    void CMShowHintChanged(TMessage& Message) override;
    void CMBiDiModeChanged(TMessage& Message) override;
    void WMPaint(TMessage& Message) override;
    void WMEraseBkgnd(TMessage& Message) override;
    void WMKeyDown(TMessage& Message) override;
    void WMKeyUp(TMessage& Message) override;
    void WMChar(TMessage& Message) override;
    void WMSysKeyDown(TMessage& Message) override;
    void WMSysKeyUp(TMessage& Message) override;
    void WMSize(TMessage& Message) override;
    void WMMove(TMessage& Message) override;
    void WMCommand(TMessage& Message) override;
    void WMNotify(TMessage& Message) override;
    void WMDrawItem(TMessage& Message) override;
    void WMMeasureItem(TMessage& Message) override;
    void WMCtlColor(TMessage& Message) override;
    void WMNCDestroy(TMessage& Message) override;
    // Also ends the tracking of a windowless child that holds the capture
    // through this window.
    void WMCancelMode(TMessage& Message) override;
    void CNKeyDown(TMessage& Message) override;
    void CNChar(TMessage& Message) override;
    void CNSysKeyDown(TMessage& Message) override;
    void CNCtlColor(TMessage& Message) override;

    HWND FHandle = nullptr;
    WNDPROC FDefWndProc = nullptr;

private:
    friend class TControl;
    friend LRESULT ControlWindowProc(HWND, UINT, WPARAM, LPARAM);

    void Insert(TControl* AControl);
    void Remove(TControl* AControl);
    void UpdateBounds();
    // Moves anchored children and realigns when the client size differs
    // from the one they were laid out for.
    void ClientSizeChanged();
    // Sends a mouse message on to the windowless child under the point (or
    // holding the capture); true when one took it.
    bool IsControlMouseMsg(TMessage& Message);

    HWND FParentWindow = nullptr;
    TBrush* FBrush = nullptr;
    bool FCtl3D = true;
    bool FParentCtl3D = true;
    TImeMode FImeMode = imDontCare;
    TImeName FImeName;
    // All child controls in z-order (the last painted on top), and the
    // windowed ones in tab order.
    std::vector<TControl*> FControls;
    std::vector<TWinControl*> FTabList;
    bool FTabStop = false;
    bool FShowing = false;
    int32_t FPendingTabOrder = -1;
    int32_t FAlignLevel = 0;
    int32_t FLastClientWidth = 0;
    int32_t FLastClientHeight = 0;
    TNotifyEvent FOnEnter;
    TNotifyEvent FOnExit;
    TKeyEvent FOnKeyDown;
    TKeyPressEvent FOnKeyPress;
    TKeyEvent FOnKeyUp;
};

// ---------------------------------------------------------------- painted controls

// A windowed control that paints itself on its Canvas in Paint.
class TCustomControl : public TWinControl {
public:
    using inherited = TWinControl;

    explicit TCustomControl(TComponent* AOwner);
    static void RegisterProperties(TypInfo::ClassBuilder<TCustomControl>& c);
    TCanvas* GetCanvas() const { return FCanvas; }

protected:
    ~TCustomControl() override;
    virtual void Paint() {}
    void WMPaint(TMessage& Message) override;
    void PaintWindow(HDC DC) override;

private:
    TCanvas* FCanvas = nullptr;
};

// A control without a window: its parent paints it with the parent's DC,
// moved to the control's position and clipped to it.
class TGraphicControl : public TControl {
public:
    using inherited = TControl;

    explicit TGraphicControl(TComponent* AOwner);
    static void RegisterProperties(TypInfo::ClassBuilder<TGraphicControl>& c);
    TCanvas* GetCanvas() const { return FCanvas; }

protected:
    ~TGraphicControl() override;
    virtual void Paint() {}
    void WMPaint(TMessage& Message) override;

private:
    TCanvas* FCanvas = nullptr;
};

}  // namespace vcl
