// The Win32 controls the VCL wraps: the models behind the "EDIT", "BUTTON",
// "STATIC", "COMBOBOX" and "LISTBOX" window classes, and the class window
// procedures that drive them through messages.
#pragma once

#include "vcl/rtl/System.h"
#include "vcl/win32/WinTypes.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vcl {

// ---------------------------------------------------------------- owner draw

// What an owner-drawn list box or combo box asks its parent through
// WM_MEASUREITEM and WM_DRAWITEM (the VCL reflects both to the control as
// CN_MEASUREITEM and CN_DRAWITEM). Values are Win32's.
constexpr UINT ODT_LISTBOX = 2;
constexpr UINT ODT_COMBOBOX = 3;
constexpr UINT ODT_BUTTON = 4;
constexpr UINT ODT_STATIC = 5;

constexpr UINT ODA_DRAWENTIRE = 0x0001;
constexpr UINT ODA_SELECT = 0x0002;
constexpr UINT ODA_FOCUS = 0x0004;

constexpr UINT ODS_SELECTED = 0x0001;
constexpr UINT ODS_GRAYED = 0x0002;
constexpr UINT ODS_DISABLED = 0x0004;
constexpr UINT ODS_CHECKED = 0x0008;
constexpr UINT ODS_FOCUS = 0x0010;
constexpr UINT ODS_DEFAULT = 0x0020;
constexpr UINT ODS_HOTLIGHT = 0x0040;
constexpr UINT ODS_INACTIVE = 0x0080;
constexpr UINT ODS_NOACCEL = 0x0100;
constexpr UINT ODS_NOFOCUSRECT = 0x0200;
constexpr UINT ODS_COMBOBOXEDIT = 0x1000;

struct MEASUREITEMSTRUCT {
    UINT CtlType = 0;
    UINT CtlID = 0;
    UINT itemID = 0;
    UINT itemWidth = 0;
    UINT itemHeight = 0;
    uintptr_t itemData = 0;
};

struct DRAWITEMSTRUCT {
    UINT CtlType = 0;
    UINT CtlID = 0;
    UINT itemID = 0;  // (UINT)-1 for an empty selection field
    UINT itemAction = 0;
    UINT itemState = 0;
    HWND hwndItem = nullptr;
    HDC hDC = nullptr;
    TRect rcItem;
    uintptr_t itemData = 0;
};

// How many items the dropped list of a combo box shows (the XP message; the
// default is 30).
constexpr UINT CB_SETMINVISIBLE = 0x1701;
constexpr UINT CB_GETMINVISIBLE = 0x1702;

// Notifications of the STATIC class (with SS_NOTIFY).
constexpr uint16_t STN_CLICKED = 0;
constexpr uint16_t STN_DBLCLK = 1;

// ---------------------------------------------------------------- classes

// Registers the window classes "EDIT", "BUTTON", "STATIC", "COMBOBOX" and
// "LISTBOX" with the window manager. Idempotent; the StdCtrls controls call
// it before they create their windows.
void RegisterNativeClasses();

// The text, selection, undo record and input rules of a Win32 edit control,
// without any window: the "EDIT" class procedure owns one per window and
// turns messages into calls on it. Positions are 0-based byte offsets; a
// multi-line edit separates its lines with CR LF and never places the caret
// between the two.
class TEditModel {
public:
    enum class TCase { Normal, Upper, Lower };
    // The keys the edit handles on WM_KEYDOWN.
    enum class TKey { Left, Right, Up, Down, Home, End, Delete, Insert };
    // The clipboard and undo chords, which the edit sends to itself as
    // WM_CUT, WM_COPY, WM_PASTE and WM_UNDO so that a subclass sees them.
    enum class TCommand { Cut, Copy, Paste, Undo };

    // What the edit needs from its window.
    class Host {
    public:
        // The text changed (EN_UPDATE, then EN_CHANGE to the parent).
        virtual void TextChanged() = 0;
        // Input was cut or refused at the text limit (EN_MAXTEXT).
        virtual void MaxText() = 0;
        // Sends the command's message to the edit's own window.
        virtual void Route(TCommand command) = 0;
        virtual String ReadClipboard() = 0;
        virtual void WriteClipboard(const String& text) = 0;
        virtual void Beep() = 0;
        // Text or selection changed, so the window needs painting.
        virtual void Invalidate() {}
        // Whether an edit may replace [start, end) (a rich edit's protected
        // text); refused edits change nothing.
        virtual bool CanReplace(size_t /*start*/, size_t /*end*/) { return true; }
        // The text at `pos` changed from `removed` to `inserted` (after the
        // change), so that a window keeping data per character follows.
        virtual void TextReplaced(size_t /*pos*/, const String& /*removed*/, const String& /*inserted*/) {}

    protected:
        ~Host() = default;
    };

    // The limit a new edit starts with, and the ones EM_LIMITTEXT(0) sets.
    static constexpr size_t DefaultLimit = 32767;
    static constexpr size_t MaxSingleLineLimit = 0x7FFFFFFE;
    static constexpr size_t MaxMultiLineLimit = 0xFFFFFFFF;

    TEditModel(Host& host, bool multiLine);

    // ---- state
    const String& GetText() const { return FText; }
    // Counts every change of the text (or of how it shows), so that a
    // window can tell when its layout of the text is stale.
    uint64_t GetRevision() const { return FRevision; }
    // WM_SETTEXT: replaces everything regardless of the limit, empties the
    // undo record, clears the modify flag, puts the caret at 0. Single-line
    // edits report the change; multi-line ones do not (as Win32).
    void SetText(const String& text);
    bool GetMultiLine() const { return FMultiLine; }

    size_t GetSelStart() const { return std::min(FAnchor, FCaret); }
    size_t GetSelEnd() const { return std::max(FAnchor, FCaret); }
    size_t GetCaret() const { return FCaret; }
    size_t GetAnchor() const { return FAnchor; }
    String GetSelText() const;
    // EM_SETSEL: (0, -1) selects all, a negative start removes the selection
    // and keeps the caret, other values are clamped to the text. The caret
    // goes to `end`; single-line edits order the pair.
    void SetSel(int64_t start, int64_t end);

    // Moves the caret as a mouse click does; with `extend` the anchor stays
    // (Shift+click, dragging).
    void MoveTo(size_t pos, bool extend);
    // The word around `pos`, as a double click selects it.
    std::pair<size_t, size_t> WordAt(size_t pos) const;

    bool GetModified() const { return FModified; }
    void SetModified(bool value) { FModified = value; }

    size_t GetLimit() const { return FLimit; }
    // EM_LIMITTEXT: 0 means the largest limit. Text already present stays.
    void SetLimit(size_t limit);

    bool GetReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool value) { FReadOnly = value; }

    // A multi-line edit ignores the password character.
    char GetPasswordChar() const { return FPasswordChar; }
    void SetPasswordChar(char c);
    bool IsPassword() const { return FPasswordChar != '\0' && !FMultiLine; }

    TCase GetCase() const { return FCase; }
    void SetCase(TCase value) { FCase = value; }

    // The text as painted: the password character in place of each byte.
    String DisplayText() const;

    // ---- lines (CR LF separated; a single-line edit has one)
    size_t LineCount() const;
    size_t LineIndex(size_t line) const;
    size_t LineLength(size_t line) const;
    size_t LineFromChar(size_t pos) const;

    // ---- editing operations (each is one undo step)
    // EM_REPLACESEL. Cut to the limit like user input.
    void ReplaceSel(const String& text, bool canUndo);
    bool CanUndo() const { return FUndo.Valid; }
    void EmptyUndo() { FUndo = {}; }
    // Swaps the last change with its inverse, so a second undo redoes.
    // Returns false when there was nothing to undo.
    bool Undo();
    void Copy();
    void Cut();
    void Paste();
    void Clear();

    // ---- keyboard
    // WM_CHAR after the VCL had its turn: inserts printable characters,
    // acts on Backspace and the control chords, ignores the rest.
    void KeyChar(char c);
    // WM_KEYDOWN for the keys the edit handles. Up and Down act as Left
    // and Right, Home and End go to the ends of the text: a multi-line
    // window moves over its displayed rows itself and hands the model only
    // Ctrl+Home and Ctrl+End.
    void KeyDown(TKey key, bool shift, bool ctrl);

private:
    struct UndoRecord {
        bool Valid = false;
        size_t Pos = 0;
        String Removed;
        size_t InsertedLength = 0;
        bool Typing = false;  // later typed characters may extend it
    };
    enum class TUndo { No, Yes, Typing };

    // Replaces the selection with `text` (already converted and limited),
    // records it for undo as asked, sets the modify flag and reports.
    void ReplaceSelection(const String& text, TUndo undo);
    // Cuts `text` to what fits the limit in place of the selection; reports
    // EN_MAXTEXT when anything was cut.
    String FitLimit(const String& text);
    String Convert(String text) const;
    bool CanEdit() const { return !FReadOnly; }
    void DeleteSelectionOr(bool forward);
    void MoveCaret(size_t pos, bool extend);
    size_t PrevPos(size_t pos) const;
    size_t NextPos(size_t pos) const;
    size_t PrevWord(size_t pos) const;
    size_t NextWord(size_t pos) const;
    size_t LineEnd(size_t pos) const;

    Host& FHost;
    const bool FMultiLine;
    String FText;
    size_t FAnchor = 0;
    size_t FCaret = 0;
    bool FModified = false;
    size_t FLimit = DefaultLimit;
    bool FReadOnly = false;
    char FPasswordChar = '\0';
    TCase FCase = TCase::Normal;
    UndoRecord FUndo;
    uint64_t FRevision = 0;
};

// The items of a list box or of a combo box's list: strings with their item
// data and heights, the current selection, the per-item selection of a
// multiple-selection list box, and the type-ahead search. Indexes are
// 0-based; -1 stands for "none" as in the LB_/CB_ messages.
class TListModel {
public:
    static constexpr int32_t DefaultItemHeight = 16;

    explicit TListModel(bool sorted = false) : FSorted(sorted) {}

    bool GetSorted() const { return FSorted; }
    int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
    bool Valid(int32_t index) const { return index >= 0 && index < Count(); }
    const String& GetString(int32_t index) const { return FItems.at(size_t(index)).Text; }
    intptr_t GetData(int32_t index) const { return FItems.at(size_t(index)).Data; }
    void SetData(int32_t index, intptr_t data) { FItems.at(size_t(index)).Data = data; }
    int32_t GetItemHeight(int32_t index) const { return FItems.at(size_t(index)).Height; }
    void SetItemHeight(int32_t index, int32_t height) { FItems.at(size_t(index)).Height = height; }

    // LB_ADDSTRING/CB_ADDSTRING: the sorted place (after equal items) when
    // sorted, else the end. Returns the new index.
    int32_t Add(const String& text);
    // LB_INSERTSTRING/CB_INSERTSTRING: at `index` (-1 = the end), never
    // sorted. Returns the new index, or -1 when `index` is past the end.
    int32_t Insert(int32_t index, const String& text);
    // Returns false when the index does not exist.
    bool Delete(int32_t index);
    void Clear();

    // Case-insensitive searches that start after `start` (-1 = from the top)
    // and wrap around; -1 when nothing matches.
    int32_t FindString(int32_t start, const String& prefix) const;
    int32_t FindStringExact(int32_t start, const String& text) const;

    int32_t GetCurSel() const { return FCurSel; }
    // -1 removes the selection; an index that does not exist removes it too
    // and returns false.
    bool SetCurSel(int32_t index);

    bool GetSelected(int32_t index) const { return Valid(index) && FItems[size_t(index)].Selected; }
    void SetSelected(int32_t index, bool value) { FItems.at(size_t(index)).Selected = value; }
    int32_t SelectedCount() const;

    int32_t GetTopIndex() const { return FTopIndex; }
    void SetTopIndex(int32_t index) { FTopIndex = std::clamp(index, 0, std::max(Count() - 1, 0)); }

    // Type-ahead: the typed characters so far plus `c` form a prefix looked
    // up from the current item on; when nothing starts with it, `c` alone is
    // looked up after the current item, so repeating a letter cycles through
    // the items starting with it. Returns the item to select, or -1.
    int32_t TypeAhead(char c);
    void ResetTypeAhead() { FTyped.clear(); }

private:
    struct Item {
        String Text;
        intptr_t Data = 0;
        int32_t Height = DefaultItemHeight;
        bool Selected = false;
    };
    // The one search loop behind FindString, FindStringExact and TypeAhead.
    int32_t Find(int32_t start, const String& text, bool exact) const;
    void Inserted(int32_t index);

    const bool FSorted;
    std::vector<Item> FItems;
    int32_t FCurSel = -1;
    int32_t FTopIndex = 0;
    String FTyped;
};

}  // namespace vcl
