// Private to the native window classes (EditWindow.cpp, ButtonWindow.cpp,
// StaticWindow.cpp, ComboBoxWindow.cpp, ListBoxWindow.cpp): the state every
// class window keeps, the window procedure that routes to it, and the
// painting, text and list helpers the classes share.
#pragma once

#include "vcl/rtl/Classes.h"
#include "vcl/win32/NativeControls.h"
#include "vcl/win32/WinApi.h"
#include "vcl/win32/WinGdi.h"

namespace vcl::native {

// The state of one native control window. It hangs off a window property
// rather than the class's extra bytes, so that it survives the VCL's
// superclassing (a "TEdit" class whose default procedure is the EDIT one).
class NativeWindow {
public:
    virtual ~NativeWindow() = default;
    virtual LRESULT Handle(UINT msg, WPARAM wParam, LPARAM lParam) = 0;
    // WM_SETFONT stored a new font (before the optional repaint).
    virtual void FontChanged() {}

    WPARAM FFont = 0;  // the font of WM_SETFONT
    // Ends when the state is deleted (WM_NCDESTROY): a notification's
    // handler may destroy the window before it returns, so a class
    // procedure watches it across every notification it sends.
    Lifetime FLifetime;
};

constexpr const char* StateProperty = "vcl.NativeControl";

NativeWindow* StateOf(HWND hwnd);

// WM_NCCREATE/WM_NCDESTROY bracket the state's life; every other message
// reaches `State::Handle`. A window whose WM_NCCREATE went elsewhere gets its
// state from its current style and text on the first message.
template <class State>
LRESULT ClassProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    NativeWindow* state = StateOf(hwnd);
    if (msg == WM_NCDESTROY) {
        RemoveProp(hwnd, StateProperty);
        delete state;
        return DefWindowProc(hwnd, msg, wParam, lParam);
    }

    if (!state) {
        const LRESULT result = DefWindowProc(hwnd, msg, wParam, lParam);
        String text;
        DWORD style;
        if (msg == WM_NCCREATE) {
            const auto* cs = reinterpret_cast<const CREATESTRUCT*>(lParam);
            style = static_cast<DWORD>(cs->style);
            text = cs->lpszName ? String(cs->lpszName) : String();
        } else {
            style = static_cast<DWORD>(GetWindowLongPtr(hwnd, GWL_STYLE));
            text = GetWindowText(hwnd);
        }
        SetProp(hwnd, StateProperty, static_cast<NativeWindow*>(new State(hwnd, style, text)));
        if (msg == WM_NCCREATE)
            return result;
        state = StateOf(hwnd);
    }
    // Every class keeps its font the same way.
    if (msg == WM_SETFONT) {
        state->FFont = wParam;
        state->FontChanged();
        if (lParam)
            InvalidateRect(hwnd, nullptr, true);
        return 0;
    }
    if (msg == WM_GETFONT)
        return static_cast<LRESULT>(state->FFont);
    return state->Handle(msg, wParam, lParam);
}

// Focuses the window for a click; false when the focus change destroyed it.
bool TakeFocus(HWND hwnd, const NativeWindow* state);

// A notification to the parent: WM_COMMAND with the child's identifier and
// the code, which the VCL reflects to the control as CN_COMMAND.
void NotifyParent(HWND hwnd, WORD code);

// Marks the whole window for painting.
void Repaint(HWND hwnd);

// ---------------------------------------------------------------- painting

// The DC a WM_PAINT draws into: the one in wParam when the caller gives one
// (PaintTo, control grids), else BeginPaint's. The DC's state is saved and
// restored around the paint, so that nothing the paint selects outlives it,
// also when the paint throws.
class PaintDC {
public:
    PaintDC(HWND hwnd, WPARAM given)
        : FHwnd(hwnd), FOwn(given == 0)
    {
        FDC = FOwn ? BeginPaint(hwnd, &FPs) : reinterpret_cast<HDC>(given);
        FSaved = SaveDC(FDC);
    }
    ~PaintDC()
    {
        RestoreDC(FDC, FSaved);
        if (FOwn)
            EndPaint(FHwnd, &FPs);
    }
    PaintDC(const PaintDC&) = delete;
    PaintDC& operator=(const PaintDC&) = delete;
    HDC DC() const { return FDC; }

private:
    HWND FHwnd;
    bool FOwn;
    PAINTSTRUCT FPs;
    HDC FDC;
    int FSaved;
};

// A DC for measuring text in a font. Text metrics depend on the font
// alone, so a memory DC serves: a window's DC would work out the window's
// visible region first, on every layout of a control's text.
class MeasureDC {
public:
    explicit MeasureDC(HFONT font) : FDC(CreateCompatibleDC(nullptr)) { SelectObject(FDC, font); }
    ~MeasureDC() { DeleteDC(FDC); }
    MeasureDC(const MeasureDC&) = delete;
    MeasureDC& operator=(const MeasureDC&) = delete;
    HDC DC() const { return FDC; }

private:
    HDC FDC;
};

// The font of WM_SETFONT; the default GUI font when none was set or the one
// set has been deleted since (its owner freed it without telling us).
HFONT FontOrDefault(WPARAM font);

// Asks the parent for the control's colours with a WM_CTLCOLOR* message (the
// VCL reflects it to the control, which answers with its Color and Font);
// the system colours stand when the parent gives no brush.
HBRUSH ControlColors(HWND hwnd, HDC dc, UINT msg, int background, int text);

int TextWidth(HDC dc, const char* text, size_t length);

int LineHeight(HDC dc);

// The height of a text line in the window's font: the item height of lists
// that are not owner-drawn.
int32_t FontLineHeight(WPARAM font);

// Draws a run of text, highlighted when selected.
int DrawRun(HDC dc, int x, int y, const String& text, size_t from, size_t to, bool selected);

// Sends WM_DRAWITEM for an owner-drawn item.
void DrawOwnerItem(HWND hwnd, HDC dc, UINT ctlType, int32_t item, uintptr_t data, UINT state, const RECT& rect);

DWORD StyleOf(HWND hwnd);

bool KeyIsDown(int vk);

// WM_GETTEXT's contract: at most size - 1 bytes and a terminating NUL;
// returns the bytes copied.
LRESULT CopyText(const String& text, WPARAM size, LPARAM buffer);

String TextParam(LPARAM lParam);

// ---------------------------------------------------------------- EDIT

bool EditKey(WPARAM vk, TEditModel::TKey& key);

TEditModel::TCase CaseOfStyle(DWORD style);

// What an edit model needs from the window it lives in, but the change
// notifications: its clipboard commands go to that window as messages.
class EditHost : public TEditModel::Host {
public:
    explicit EditHost(HWND hwnd) : FHostWindow(hwnd) {}
    void Route(TEditModel::TCommand command) override
    {
        static constexpr UINT messages[] = {WM_CUT, WM_COPY, WM_PASTE, WM_UNDO};
        SendMessage(FHostWindow, messages[static_cast<int>(command)], 0, 0);
    }
    String ReadClipboard() override { return GetClipboardText(); }
    void WriteClipboard(const String& text) override { SetClipboardText(text); }
    void Beep() override { MessageBeep(0); }
    void Invalidate() override { Repaint(FHostWindow); }

protected:
    ~EditHost() = default;

private:
    HWND FHostWindow;
};

// EM_GETSEL's and CB_GETEDITSEL's answer: both ends through the pointers
// given, and packed into the result as 16-bit halves.
LRESULT ReportSelection(const TEditModel& model, WPARAM startOut, LPARAM endOut);

// ---------------------------------------------------------------- lists in windows

LRESULT ListResult(int32_t index, LRESULT error);

// CB_GETLBTEXT's and LB_GETTEXT's contract: the item's text and a NUL into
// a buffer the caller sized with *_GETTEXTLEN; returns the length.
LRESULT CopyItem(const TListModel& list, int32_t index, LPARAM buffer, LRESULT error);

// Asks the parent for an owner-drawn item's height (WM_MEASUREITEM).
int32_t MeasureItem(HWND hwnd, UINT ctlType, const TListModel& list, int32_t index, int32_t height);

// The item a navigation key moves to from `current` in a list of `count`
// with `page` items visible; -1 when the key does not navigate.
int32_t NavigateList(WPARAM vk, int32_t current, int32_t count, int32_t page);

// Paints one list item: owner-drawn through WM_DRAWITEM, else its text, on
// the highlight colours when selected, with the focus rectangle.
void PaintListItem(HWND hwnd, HDC dc, UINT ctlType, bool ownerDraw, const TListModel& list, int32_t index,
                   const RECT& rect, UINT state, HBRUSH background);

// Registers a class of the native windows once (CS_DBLCLKS, room for a
// pointer in the extra bytes).
void RegisterClassProc(const char* name, WNDPROC proc);

void RegisterEditWindowClass();
void RegisterButtonWindowClass();
void RegisterStaticWindowClass();
void RegisterComboBoxWindowClasses();
void RegisterListBoxWindowClass();
void RegisterRichEditWindowClass();

}  // namespace vcl::native
