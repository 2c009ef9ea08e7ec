// The Win32 controls the VCL wraps: the models behind the "EDIT", "BUTTON",
// "STATIC", "COMBOBOX" and "LISTBOX" window classes, and the class window
// procedures that drive them through messages.
#pragma once

#include "vcl/System.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace vcl {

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
    // WM_KEYDOWN for the keys the edit handles.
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
    size_t LineStart(size_t pos) const;
    size_t VerticalMove(size_t pos, bool down) const;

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
};

}  // namespace vcl
