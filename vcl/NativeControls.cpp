#include "vcl/NativeControls.h"

#include "vcl/WinApi.h"

#include <cstring>

namespace vcl {

namespace {

// Windows-1252 case mapping of one byte: ASCII, the Latin-1 letters (except
// the multiplication and division signs) and the four pairs 1252 adds in
// 0x80-0x9F (S/Z with caron, OE, Y with diaeresis).
char UpperChar(char c)
{
    const auto u = static_cast<unsigned char>(c);
    if ((u >= 'a' && u <= 'z') || (u >= 0xE0 && u <= 0xFE && u != 0xF7))
        return static_cast<char>(u - 0x20);
    switch (u) {
    case 0x9A: return static_cast<char>(0x8A);
    case 0x9C: return static_cast<char>(0x8C);
    case 0x9E: return static_cast<char>(0x8E);
    case 0xFF: return static_cast<char>(0x9F);
    default: return c;
    }
}

char LowerChar(char c)
{
    const auto u = static_cast<unsigned char>(c);
    if ((u >= 'A' && u <= 'Z') || (u >= 0xC0 && u <= 0xDE && u != 0xD7))
        return static_cast<char>(u + 0x20);
    switch (u) {
    case 0x8A: return static_cast<char>(0x9A);
    case 0x8C: return static_cast<char>(0x9C);
    case 0x8E: return static_cast<char>(0x9E);
    case 0x9F: return static_cast<char>(0xFF);
    default: return c;
    }
}

// The default word-break rule of the edit control: words are separated by
// blanks and line breaks.
bool IsWordDelimiter(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

const String LineBreak = "\r\n";

// Case-insensitive comparison in the 1252 code page, for sorting and
// searching lists.
int CompareText(const String& a, const String& b)
{
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const auto ca = static_cast<unsigned char>(UpperChar(a[i]));
        const auto cb = static_cast<unsigned char>(UpperChar(b[i]));
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool StartsWithText(const String& text, const String& prefix)
{
    return text.size() >= prefix.size() && CompareText(text.substr(0, prefix.size()), prefix) == 0;
}

}  // namespace

TEditModel::TEditModel(Host& host, bool multiLine)
    : FHost(host), FMultiLine(multiLine)
{
}

// ---------------------------------------------------------------- state

void TEditModel::SetText(const String& text)
{
    FText = Convert(text);
    FAnchor = FCaret = 0;
    FModified = false;
    EmptyUndo();
    FHost.Invalidate();
    // Win32 sends no EN_CHANGE for WM_SETTEXT on a multi-line edit.
    if (!FMultiLine)
        FHost.TextChanged();
}

String TEditModel::GetSelText() const
{
    return FText.substr(GetSelStart(), GetSelEnd() - GetSelStart());
}

void TEditModel::SetSel(int64_t start, int64_t end)
{
    const auto length = static_cast<int64_t>(FText.size());
    auto clamp = [&](int64_t v) {
        size_t pos = static_cast<size_t>(std::clamp<int64_t>(v, 0, length));
        // Never between the CR and the LF of a line break.
        if (FMultiLine && pos > 0 && pos < FText.size() && FText[pos - 1] == '\r' && FText[pos] == '\n')
            --pos;
        return pos;
    };
    if (start < 0) {
        FAnchor = FCaret;
    } else {
        if (end < 0)
            end = length;
        // Single-line edits of the era order the pair; multi-line ones keep
        // the caret where `end` says.
        if (!FMultiLine && start > end)
            std::swap(start, end);
        FAnchor = clamp(start);
        FCaret = clamp(end);
    }
    FUndo.Typing = false;
    FHost.Invalidate();
}

void TEditModel::SetLimit(size_t limit)
{
    if (limit == 0)
        limit = FMultiLine ? MaxMultiLineLimit : MaxSingleLineLimit;
    FLimit = limit;
}

void TEditModel::SetPasswordChar(char c)
{
    if (FPasswordChar == c)
        return;
    FPasswordChar = c;
    FHost.Invalidate();
}

String TEditModel::DisplayText() const
{
    return IsPassword() ? String(FText.size(), FPasswordChar) : FText;
}

// ---------------------------------------------------------------- lines

size_t TEditModel::LineCount() const
{
    if (!FMultiLine)
        return 1;
    size_t count = 1;
    for (size_t pos = FText.find(LineBreak); pos != String::npos; pos = FText.find(LineBreak, pos + 2))
        ++count;
    return count;
}

size_t TEditModel::LineIndex(size_t line) const
{
    size_t start = 0;
    for (size_t i = 0; i < line; ++i) {
        if (!FMultiLine)
            return String::npos;
        const size_t brk = FText.find(LineBreak, start);
        if (brk == String::npos)
            return String::npos;
        start = brk + 2;
    }
    return start;
}

size_t TEditModel::LineLength(size_t line) const
{
    const size_t start = LineIndex(line);
    if (start == String::npos)
        return 0;
    return LineEnd(start) - start;
}

size_t TEditModel::LineFromChar(size_t pos) const
{
    if (!FMultiLine)
        return 0;
    pos = std::min(pos, FText.size());
    size_t line = 0;
    for (size_t brk = FText.find(LineBreak); brk != String::npos && brk < pos; brk = FText.find(LineBreak, brk + 2))
        ++line;
    return line;
}

size_t TEditModel::LineStart(size_t pos) const
{
    // The last line break that ends at or before `pos`.
    if (!FMultiLine || pos < 2)
        return 0;
    const size_t brk = FText.rfind(LineBreak, pos - 2);
    return brk == String::npos ? 0 : brk + 2;
}

size_t TEditModel::LineEnd(size_t pos) const
{
    if (!FMultiLine)
        return FText.size();
    const size_t brk = FText.find(LineBreak, pos);
    return brk == String::npos ? FText.size() : brk;
}

// ---------------------------------------------------------------- editing

String TEditModel::Convert(String text) const
{
    if (FCase == TCase::Upper)
        for (char& c : text)
            c = UpperChar(c);
    else if (FCase == TCase::Lower)
        for (char& c : text)
            c = LowerChar(c);
    return text;
}

String TEditModel::FitLimit(const String& text)
{
    const size_t kept = FText.size() - (GetSelEnd() - GetSelStart());
    const size_t room = FLimit > kept ? FLimit - kept : 0;
    if (text.size() <= room)
        return text;
    FHost.MaxText();
    String fitted = text.substr(0, room);
    // Half a line break would leave a stray CR in the text.
    if (!fitted.empty() && fitted.back() == '\r' && text[room] == '\n')
        fitted.pop_back();
    return fitted;
}

void TEditModel::ReplaceSelection(const String& text, TUndo undo)
{
    const size_t start = GetSelStart();
    const size_t end = GetSelEnd();
    if (start == end && text.empty())
        return;
    const bool extends = undo == TUndo::Typing && start == end && FUndo.Valid && FUndo.Typing
                         && FUndo.Pos + FUndo.InsertedLength == start;
    if (extends) {
        FUndo.InsertedLength += text.size();
    } else if (undo == TUndo::No) {
        // The old record's positions no longer match the text.
        EmptyUndo();
    } else {
        FUndo = UndoRecord{true, start, FText.substr(start, end - start), text.size(), undo == TUndo::Typing};
    }
    FText.replace(start, end - start, text);
    FAnchor = FCaret = start + text.size();
    FModified = true;
    FHost.Invalidate();
    FHost.TextChanged();
}

void TEditModel::ReplaceSel(const String& text, bool canUndo)
{
    ReplaceSelection(FitLimit(Convert(text)), canUndo ? TUndo::Yes : TUndo::No);
}

bool TEditModel::Undo()
{
    if (!FUndo.Valid)
        return false;
    const size_t pos = FUndo.Pos;
    String inserted = FText.substr(pos, FUndo.InsertedLength);
    FText.replace(pos, FUndo.InsertedLength, FUndo.Removed);
    const size_t restored = FUndo.Removed.size();
    FUndo = UndoRecord{true, pos, std::move(inserted), restored, false};
    FAnchor = pos;
    FCaret = pos + restored;
    FModified = true;
    FHost.Invalidate();
    FHost.TextChanged();
    return true;
}

void TEditModel::Copy()
{
    // A password edit never gives its text away.
    if (IsPassword() || GetSelStart() == GetSelEnd())
        return;
    FHost.WriteClipboard(GetSelText());
}

void TEditModel::Cut()
{
    if (!CanEdit() || IsPassword() || GetSelStart() == GetSelEnd())
        return;
    Copy();
    ReplaceSelection(String(), TUndo::Yes);
}

void TEditModel::Paste()
{
    if (!CanEdit())
        return;
    String text = FHost.ReadClipboard();
    // A single-line edit takes the clipboard text up to its first line break.
    if (!FMultiLine)
        text = text.substr(0, text.find_first_of("\r\n"));
    if (text.empty())
        return;
    ReplaceSelection(FitLimit(Convert(text)), TUndo::Yes);
}

void TEditModel::Clear()
{
    if (!CanEdit())
        return;
    ReplaceSelection(String(), TUndo::Yes);
}

void TEditModel::DeleteSelectionOr(bool forward)
{
    if (GetSelStart() == GetSelEnd()) {
        FAnchor = FCaret;
        FCaret = forward ? NextPos(FCaret) : PrevPos(FCaret);
    }
    ReplaceSelection(String(), TUndo::Yes);
}

// ---------------------------------------------------------------- keyboard

void TEditModel::KeyChar(char c)
{
    const auto code = static_cast<unsigned char>(c);
    // The control chords act through the edit's own messages, so a subclass
    // handling WM_PASTE (say) sees the key form too. A read-only edit still
    // copies; its other chords do nothing.
    switch (code) {
    case 3: FHost.Route(TCommand::Copy); return;
    case 22: if (CanEdit()) FHost.Route(TCommand::Paste); return;
    case 24: if (CanEdit()) FHost.Route(TCommand::Cut); return;
    case 26: if (CanEdit()) FHost.Route(TCommand::Undo); return;
    default: break;
    }
    if (!CanEdit())
        return;
    String typed;
    if (code == 8) {
        DeleteSelectionOr(false);
        return;
    } else if (code == 13 || code == 10) {
        // Single-line edits refuse Enter with a beep (the one every Delphi
        // programmer silences in OnKeyPress); Ctrl+Enter is simply ignored.
        if (!FMultiLine) {
            if (code == 13)
                FHost.Beep();
            return;
        }
        typed = LineBreak;
    } else if (code == 9) {
        if (!FMultiLine)
            return;
        typed = "\t";
    } else if (code < 32) {
        return;
    } else {
        typed = Convert(String(1, c));
    }
    const size_t kept = FText.size() - (GetSelEnd() - GetSelStart());
    if (kept + typed.size() > FLimit) {
        FHost.MaxText();
        FHost.Beep();
        return;
    }
    ReplaceSelection(typed, TUndo::Typing);
}

void TEditModel::KeyDown(TKey key, bool shift, bool ctrl)
{
    const bool selection = GetSelStart() != GetSelEnd();
    switch (key) {
    case TKey::Delete:
        if (!CanEdit())
            return;
        if (shift)
            FHost.Route(TCommand::Cut);
        else
            DeleteSelectionOr(true);
        return;
    case TKey::Insert:
        if (ctrl)
            FHost.Route(TCommand::Copy);
        else if (shift && CanEdit())
            FHost.Route(TCommand::Paste);
        return;
    case TKey::Up:
    case TKey::Down:
        if (FMultiLine) {
            MoveCaret(VerticalMove(FCaret, key == TKey::Down), shift);
            return;
        }
        // A single-line edit takes Up and Down as Left and Right.
        key = key == TKey::Up ? TKey::Left : TKey::Right;
        break;
    case TKey::Home:
        MoveCaret(ctrl ? 0 : LineStart(FCaret), shift);
        return;
    case TKey::End:
        MoveCaret(ctrl ? FText.size() : LineEnd(FCaret), shift);
        return;
    default:
        break;
    }
    const bool left = key == TKey::Left;
    size_t target;
    if (ctrl)
        target = left ? PrevWord(FCaret) : NextWord(FCaret);
    else if (selection && !shift)
        target = left ? GetSelStart() : GetSelEnd();  // collapse to that side
    else
        target = left ? PrevPos(FCaret) : NextPos(FCaret);
    MoveCaret(target, shift);
}

void TEditModel::MoveCaret(size_t pos, bool extend)
{
    FCaret = pos;
    if (!extend)
        FAnchor = pos;
    FUndo.Typing = false;
    FHost.Invalidate();
}

size_t TEditModel::PrevPos(size_t pos) const
{
    if (pos == 0)
        return 0;
    if (FMultiLine && pos >= 2 && FText.compare(pos - 2, 2, LineBreak) == 0)
        return pos - 2;
    return pos - 1;
}

size_t TEditModel::NextPos(size_t pos) const
{
    if (pos >= FText.size())
        return FText.size();
    if (FMultiLine && FText.compare(pos, 2, LineBreak) == 0)
        return pos + 2;
    return pos + 1;
}

size_t TEditModel::PrevWord(size_t pos) const
{
    while (pos > 0 && IsWordDelimiter(FText[pos - 1]))
        --pos;
    while (pos > 0 && !IsWordDelimiter(FText[pos - 1]))
        --pos;
    return pos;
}

size_t TEditModel::NextWord(size_t pos) const
{
    while (pos < FText.size() && !IsWordDelimiter(FText[pos]))
        ++pos;
    while (pos < FText.size() && IsWordDelimiter(FText[pos]))
        ++pos;
    return pos;
}

size_t TEditModel::VerticalMove(size_t pos, bool down) const
{
    const size_t line = LineFromChar(pos);
    const size_t column = pos - LineIndex(line);
    if (!down && line == 0)
        return pos;
    const size_t target = down ? line + 1 : line - 1;
    const size_t start = LineIndex(target);
    if (start == String::npos)
        return pos;
    return start + std::min(column, LineLength(target));
}

// ---------------------------------------------------------------- lists

int32_t TListModel::Add(const String& text)
{
    int32_t index = Count();
    if (FSorted) {
        auto it = std::upper_bound(FItems.begin(), FItems.end(), text,
                                   [](const String& t, const Item& item) { return CompareText(t, item.Text) < 0; });
        index = static_cast<int32_t>(it - FItems.begin());
    }
    return Insert(index, text);
}

int32_t TListModel::Insert(int32_t index, const String& text)
{
    if (index < 0)
        index = Count();
    if (index > Count())
        return -1;
    FItems.insert(FItems.begin() + index, Item{text});
    Inserted(index);
    return index;
}

void TListModel::Inserted(int32_t index)
{
    // The selection stays on the same item.
    if (FCurSel >= index)
        ++FCurSel;
}

bool TListModel::Delete(int32_t index)
{
    if (!Valid(index))
        return false;
    FItems.erase(FItems.begin() + index);
    if (FCurSel == index)
        FCurSel = -1;
    else if (FCurSel > index)
        --FCurSel;
    SetTopIndex(FTopIndex);
    return true;
}

void TListModel::Clear()
{
    FItems.clear();
    FCurSel = -1;
    FTopIndex = 0;
    FTyped.clear();
}

int32_t TListModel::Find(int32_t start, const String& text, bool exact) const
{
    const int32_t count = Count();
    if (count == 0)
        return -1;
    if (!Valid(start))
        start = count - 1;  // so the search begins with item 0
    for (int32_t step = 1; step <= count; ++step) {
        const int32_t i = (start + step) % count;
        const String& item = FItems[size_t(i)].Text;
        if (exact ? CompareText(item, text) == 0 : StartsWithText(item, text))
            return i;
    }
    return -1;
}

int32_t TListModel::FindString(int32_t start, const String& prefix) const { return Find(start, prefix, false); }

int32_t TListModel::FindStringExact(int32_t start, const String& text) const { return Find(start, text, true); }

bool TListModel::SetCurSel(int32_t index)
{
    FCurSel = Valid(index) ? index : -1;
    return FCurSel == index;
}

int32_t TListModel::SelectedCount() const
{
    return static_cast<int32_t>(std::count_if(FItems.begin(), FItems.end(), [](const Item& i) { return i.Selected; }));
}

int32_t TListModel::TypeAhead(char c)
{
    // Searching from the item before the current one includes the current
    // item, which still matches while the prefix grows.
    const int32_t current = FCurSel;
    int32_t found = FTyped.empty() ? -1 : Find(current - 1, FTyped + c, false);
    if (found >= 0) {
        FTyped += c;
        return found;
    }
    FTyped = String(1, c);
    found = Find(current, FTyped, false);
    if (found < 0)
        FTyped.clear();
    return found;
}

// ---------------------------------------------------------------- window plumbing

namespace {

// The state of one native control window. It hangs off a window property
// rather than the class's extra bytes, so that it survives the VCL's
// superclassing (a "TEdit" class whose default procedure is the EDIT one).
class NativeWindow {
public:
    virtual ~NativeWindow() = default;
    virtual LRESULT Handle(UINT msg, WPARAM wParam, LPARAM lParam) = 0;
};

constexpr const char* StateProperty = "vcl.NativeControl";

NativeWindow* StateOf(HWND hwnd) { return static_cast<NativeWindow*>(GetProp(hwnd, StateProperty)); }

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
    return state->Handle(msg, wParam, lParam);
}

// A notification to the parent: WM_COMMAND with the child's identifier and
// the code, which the VCL reflects to the control as CN_COMMAND.
void NotifyParent(HWND hwnd, WORD code)
{
    const HWND parent = GetParent(hwnd);
    if (!parent)
        return;
    const auto id = static_cast<WORD>(GetWindowLongPtr(hwnd, GWLP_ID));
    SendMessage(parent, WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(hwnd));
}

// Raises a flag for one scope and restores it, also when the scope throws.
class FlagScope {
public:
    explicit FlagScope(bool& flag) : FFlag(flag), FOld(flag) { FFlag = true; }
    ~FlagScope() { FFlag = FOld; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& FFlag;
    bool FOld;
};

// Marks the whole window for painting.
void Repaint(HWND hwnd)
{
    // FIXME: InvalidateRect once the GDI half of the platform is in.
    (void)hwnd;
}

bool KeyIsDown(int vk) { return GetKeyState(vk) < 0; }

// WM_GETTEXT's contract: at most size - 1 bytes and a terminating NUL;
// returns the bytes copied.
LRESULT CopyText(const String& text, WPARAM size, LPARAM buffer)
{
    if (size == 0 || buffer == 0)
        return 0;
    const size_t n = std::min(text.size(), static_cast<size_t>(size) - 1);
    char* out = reinterpret_cast<char*>(buffer);
    std::memcpy(out, text.data(), n);
    out[n] = '\0';
    return static_cast<LRESULT>(n);
}

String TextParam(LPARAM lParam)
{
    const char* text = reinterpret_cast<const char*>(lParam);
    return text ? String(text) : String();
}

// ---------------------------------------------------------------- EDIT

bool EditKey(WPARAM vk, TEditModel::TKey& key)
{
    switch (vk) {
    case VK_LEFT: key = TEditModel::TKey::Left; return true;
    case VK_RIGHT: key = TEditModel::TKey::Right; return true;
    case VK_UP: key = TEditModel::TKey::Up; return true;
    case VK_DOWN: key = TEditModel::TKey::Down; return true;
    case VK_HOME: key = TEditModel::TKey::Home; return true;
    case VK_END: key = TEditModel::TKey::End; return true;
    case VK_DELETE: key = TEditModel::TKey::Delete; return true;
    case VK_INSERT: key = TEditModel::TKey::Insert; return true;
    default: return false;
    }
}

TEditModel::TCase CaseOfStyle(DWORD style)
{
    if (style & ES_UPPERCASE)
        return TEditModel::TCase::Upper;
    if (style & ES_LOWERCASE)
        return TEditModel::TCase::Lower;
    return TEditModel::TCase::Normal;
}

// The window side of an edit control: messages in, notifications out.
class EditWindow final : public NativeWindow, public TEditModel::Host {
public:
    EditWindow(HWND hwnd, DWORD style, const String& text)
        : FHwnd(hwnd), FModel(*this, (style & ES_MULTILINE) != 0)
    {
        ApplyStyle(style);
        if (style & ES_PASSWORD)
            FModel.SetPasswordChar('*');
        // The creation text arrives without a change notification.
        FlagScope silent(FSilent);
        FModel.SetText(text);
    }

    LRESULT Handle(UINT msg, WPARAM wParam, LPARAM lParam) override;

    void TextChanged() override
    {
        if (FSilent)
            return;
        NotifyParent(FHwnd, EN_UPDATE);
        NotifyParent(FHwnd, EN_CHANGE);
    }
    void MaxText() override { NotifyParent(FHwnd, EN_MAXTEXT); }
    void Route(TEditModel::TCommand command) override
    {
        static constexpr UINT messages[] = {WM_CUT, WM_COPY, WM_PASTE, WM_UNDO};
        SendMessage(FHwnd, messages[static_cast<int>(command)], 0, 0);
    }
    String ReadClipboard() override { return GetClipboardText(); }
    void WriteClipboard(const String& text) override { SetClipboardText(text); }
    void Beep() override { MessageBeep(0); }
    void Invalidate() override { Repaint(FHwnd); }

private:
    void ApplyStyle(DWORD style)
    {
        FModel.SetReadOnly((style & ES_READONLY) != 0);
        FModel.SetCase(CaseOfStyle(style));
    }
    // The line a wParam of -1 means: the one holding the caret.
    size_t LineParam(WPARAM wParam) const
    {
        const auto line = static_cast<int32_t>(wParam);
        return line < 0 ? FModel.LineFromChar(FModel.GetCaret()) : static_cast<size_t>(line);
    }

    HWND FHwnd;
    TEditModel FModel;
    bool FSilent = false;
    WPARAM FFont = 0;
};

LRESULT EditWindow::Handle(UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_SETTEXT:
        FModel.SetText(TextParam(lParam));
        return true;
    case WM_GETTEXT:
        return CopyText(FModel.GetText(), wParam, lParam);
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(FModel.GetText().size());
    case WM_CHAR:
        FModel.KeyChar(static_cast<char>(wParam));
        return 0;
    case WM_KEYDOWN: {
        TEditModel::TKey key;
        if (EditKey(wParam, key))
            FModel.KeyDown(key, KeyIsDown(VK_SHIFT), KeyIsDown(VK_CONTROL));
        return 0;
    }
    case WM_GETDLGCODE:
        // A multi-line edit takes Enter and Esc itself (trap: aligned edits
        // are multi-line, so the default button no longer fires).
        return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS
               | (FModel.GetMultiLine() ? DLGC_WANTALLKEYS : 0);
    case WM_SETFOCUS:
        NotifyParent(FHwnd, EN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        NotifyParent(FHwnd, EN_KILLFOCUS);
        return 0;
    case WM_LBUTTONDOWN:
        if (GetFocus() != FHwnd)
            SetFocus(FHwnd);
        return 0;
    case WM_CUT: FModel.Cut(); return 0;
    case WM_COPY: FModel.Copy(); return 0;
    case WM_PASTE: FModel.Paste(); return 0;
    case WM_CLEAR: FModel.Clear(); return 0;
    case WM_UNDO:
    case EM_UNDO: {
        const bool undone = FModel.Undo();
        return FModel.GetMultiLine() ? undone : true;
    }
    case EM_CANUNDO: return FModel.CanUndo();
    case EM_EMPTYUNDOBUFFER: FModel.EmptyUndo(); return 0;
    case EM_GETSEL: {
        const auto start = static_cast<DWORD>(FModel.GetSelStart());
        const auto end = static_cast<DWORD>(FModel.GetSelEnd());
        if (wParam)
            *reinterpret_cast<DWORD*>(wParam) = start;
        if (lParam)
            *reinterpret_cast<DWORD*>(lParam) = end;
        return static_cast<LRESULT>(MAKELPARAM(WORD(std::min<DWORD>(start, 0xFFFF)), WORD(std::min<DWORD>(end, 0xFFFF))));
    }
    case EM_SETSEL:
        // Win32 reads both as ints, so (WPARAM)-1 in any width means -1.
        FModel.SetSel(static_cast<int32_t>(wParam), static_cast<int32_t>(lParam));
        return 0;
    case EM_REPLACESEL:
        FModel.ReplaceSel(TextParam(lParam), wParam != 0);
        return 0;
    case EM_LIMITTEXT:
        FModel.SetLimit(static_cast<size_t>(wParam));
        return 0;
    case EM_GETLIMITTEXT: return static_cast<LRESULT>(FModel.GetLimit());
    case EM_GETMODIFY: return FModel.GetModified();
    case EM_SETMODIFY: FModel.SetModified(wParam != 0); return 0;
    case EM_SETREADONLY: {
        const auto style = static_cast<DWORD>(GetWindowLongPtr(FHwnd, GWL_STYLE));
        SetWindowLongPtr(FHwnd, GWL_STYLE, wParam ? (style | ES_READONLY) : (style & ~ES_READONLY));
        FModel.SetReadOnly(wParam != 0);
        return true;
    }
    case EM_SETPASSWORDCHAR: FModel.SetPasswordChar(static_cast<char>(wParam)); return 0;
    case EM_GETPASSWORDCHAR: return static_cast<unsigned char>(FModel.GetPasswordChar());
    case EM_GETLINECOUNT: return static_cast<LRESULT>(FModel.LineCount());
    case EM_LINEINDEX: {
        const size_t index = FModel.LineIndex(LineParam(wParam));
        return index == String::npos ? -1 : static_cast<LRESULT>(index);
    }
    case EM_LINELENGTH: {
        // wParam is a character index here, not a line.
        const auto pos = static_cast<int32_t>(wParam);
        const size_t line = pos < 0 ? FModel.LineFromChar(FModel.GetCaret()) : FModel.LineFromChar(size_t(pos));
        return static_cast<LRESULT>(FModel.LineLength(line));
    }
    case EM_LINEFROMCHAR: {
        const auto pos = static_cast<int32_t>(wParam);
        return static_cast<LRESULT>(FModel.LineFromChar(pos < 0 ? FModel.GetSelStart() : size_t(pos)));
    }
    case EM_GETLINE: {
        // The buffer's first WORD holds its size; the line is not terminated.
        const size_t start = FModel.LineIndex(static_cast<size_t>(wParam));
        if (start == String::npos || lParam == 0)
            return 0;
        char* buffer = reinterpret_cast<char*>(lParam);
        WORD size;
        std::memcpy(&size, buffer, sizeof size);
        const size_t n = std::min<size_t>(size, FModel.LineLength(static_cast<size_t>(wParam)));
        std::memcpy(buffer, FModel.GetText().data() + start, n);
        return static_cast<LRESULT>(n);
    }
    case EM_SCROLLCARET: return true;
    case EM_GETFIRSTVISIBLELINE: return 0;
    case WM_SETFONT: FFont = wParam; return 0;
    case WM_GETFONT: return static_cast<LRESULT>(FFont);
    case WM_STYLECHANGED:
        if (static_cast<int>(wParam) == GWL_STYLE)
            ApplyStyle(reinterpret_cast<const STYLESTRUCT*>(lParam)->styleNew);
        return 0;
    default:
        return DefWindowProc(FHwnd, msg, wParam, lParam);
    }
}

// ---------------------------------------------------------------- BUTTON

DWORD StyleOf(HWND hwnd) { return static_cast<DWORD>(GetWindowLongPtr(hwnd, GWL_STYLE)); }

// Push buttons, check boxes, radio buttons and group boxes. The auto styles
// change their own check before BN_CLICKED; the plain ones (which the VCL
// uses) leave that to the parent.
class ButtonWindow final : public NativeWindow {
public:
    ButtonWindow(HWND hwnd, DWORD, const String&) : FHwnd(hwnd) {}
    LRESULT Handle(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    DWORD Type() const { return StyleOf(FHwnd) & BS_TYPEMASK; }
    bool IsCheckable() const
    {
        switch (Type()) {
        case BS_CHECKBOX: case BS_AUTOCHECKBOX: case BS_3STATE: case BS_AUTO3STATE:
        case BS_RADIOBUTTON: case BS_AUTORADIOBUTTON:
            return true;
        default:
            return false;
        }
    }
    bool IsThreeState() const { return Type() == BS_3STATE || Type() == BS_AUTO3STATE; }
    void SetPushed(bool value)
    {
        if (FPushed == value)
            return;
        FPushed = value;
        Repaint(FHwnd);
    }
    void SetCheck(WPARAM check)
    {
        if (!IsCheckable())
            return;
        if (check == BST_INDETERMINATE && !IsThreeState())
            check = BST_CHECKED;
        if (check > BST_INDETERMINATE)
            check = BST_CHECKED;
        if (FCheck == check)
            return;
        FCheck = check;
        Repaint(FHwnd);
    }
    void Clicked();
    void UncheckGroupSiblings();

    HWND FHwnd;
    WPARAM FCheck = BST_UNCHECKED;
    bool FPushed = false;
    bool FFocused = false;
    bool FTracking = false;  // the mouse went down on the button
    bool FSpaceDown = false;
};

void ButtonWindow::Clicked()
{
    switch (Type()) {
    case BS_AUTOCHECKBOX:
        SetCheck(FCheck == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
        break;
    case BS_AUTO3STATE:
        SetCheck((FCheck + 1) % 3);
        break;
    case BS_AUTORADIOBUTTON:
        SetCheck(BST_CHECKED);
        UncheckGroupSiblings();
        break;
    default:
        break;
    }
    NotifyParent(FHwnd, BN_CLICKED);
}

// An auto radio button clears the other auto radio buttons of its group:
// the siblings from the nearest WS_GROUP window at or before it up to the
// next WS_GROUP window.
void ButtonWindow::UncheckGroupSiblings()
{
    std::vector<HWND> siblings;
    for (HWND w = GetWindow(GetParent(FHwnd), GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT))
        siblings.push_back(w);
    const auto self = std::find(siblings.begin(), siblings.end(), FHwnd);
    if (self == siblings.end())
        return;
    auto first = self;
    while (first != siblings.begin() && !(StyleOf(*first) & WS_GROUP))
        --first;
    for (auto it = first; it != siblings.end(); ++it) {
        if (it != first && (StyleOf(*it) & WS_GROUP))
            break;
        auto* other = dynamic_cast<ButtonWindow*>(StateOf(*it));
        if (other && other != this && other->Type() == BS_AUTORADIOBUTTON)
            other->SetCheck(BST_UNCHECKED);
    }
}

LRESULT ButtonWindow::Handle(UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case BM_GETCHECK: return static_cast<LRESULT>(FCheck);
    case BM_SETCHECK: SetCheck(wParam); return 0;
    case BM_GETSTATE:
        return static_cast<LRESULT>(FCheck | (FPushed ? BST_PUSHED : 0) | (FFocused ? BST_FOCUS : 0));
    case BM_SETSTATE: SetPushed(wParam != 0); return 0;
    case BM_SETSTYLE: {
        const DWORD style = (StyleOf(FHwnd) & ~DWORD(0xFFFF)) | (static_cast<DWORD>(wParam) & 0xFFFF);
        SetWindowLongPtr(FHwnd, GWL_STYLE, static_cast<LONG_PTR>(style));
        if (lParam)
            Repaint(FHwnd);
        return 0;
    }
    case BM_CLICK:
        // As Win32: a press and a release of the left button on the button.
        SendMessage(FHwnd, WM_LBUTTONDOWN, MK_LBUTTON, 0);
        SendMessage(FHwnd, WM_LBUTTONUP, 0, 0);
        return 0;
    case WM_NCHITTEST:
        if (Type() == BS_GROUPBOX)
            return HTTRANSPARENT;
        return DefWindowProc(FHwnd, msg, wParam, lParam);
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        if (Type() == BS_GROUPBOX)
            return 0;
        SetCapture(FHwnd);
        FTracking = true;
        if (GetFocus() != FHwnd)
            SetFocus(FHwnd);
        SetPushed(true);
        return 0;
    case WM_MOUSEMOVE:
        if (FTracking) {
            RECT client;
            GetClientRect(FHwnd, &client);
            SetPushed(PtInRect(&client, POINT{int16_t(LOWORD(uintptr_t(lParam))), int16_t(HIWORD(uintptr_t(lParam)))}));
        }
        return 0;
    case WM_LBUTTONUP: {
        if (!FTracking)
            return 0;
        FTracking = false;
        if (GetCapture() == FHwnd)
            ReleaseCapture();
        const bool click = FPushed;
        SetPushed(false);
        if (click)
            Clicked();
        return 0;
    }
    case WM_KEYDOWN:
        if (wParam == VK_SPACE && Type() != BS_GROUPBOX) {
            FSpaceDown = true;
            SetPushed(true);
        }
        return 0;
    case WM_KEYUP:
        if (wParam == VK_SPACE && FSpaceDown) {
            FSpaceDown = false;
            const bool click = FPushed;
            SetPushed(false);
            if (click)
                Clicked();
        }
        return 0;
    case WM_CHAR:
        return 0;
    case WM_GETDLGCODE:
        switch (Type()) {
        case BS_PUSHBUTTON: return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
        case BS_DEFPUSHBUTTON: return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
        case BS_RADIOBUTTON: case BS_AUTORADIOBUTTON: return DLGC_BUTTON | DLGC_RADIOBUTTON;
        case BS_GROUPBOX: return DLGC_STATIC;
        default: return DLGC_BUTTON;
        }
    case WM_SETFOCUS:
        FFocused = true;
        Repaint(FHwnd);
        return 0;
    case WM_KILLFOCUS:
        FFocused = false;
        FSpaceDown = false;
        SetPushed(false);
        Repaint(FHwnd);
        return 0;
    case WM_CAPTURECHANGED:
        FTracking = false;
        return 0;
    case WM_SETTEXT:
    case WM_ENABLE: {
        const LRESULT result = DefWindowProc(FHwnd, msg, wParam, lParam);
        Repaint(FHwnd);
        return result;
    }
    default:
        return DefWindowProc(FHwnd, msg, wParam, lParam);
    }
}

// ---------------------------------------------------------------- STATIC

// Text and frames that take no input; with SS_NOTIFY they report clicks.
class StaticWindow final : public NativeWindow {
public:
    StaticWindow(HWND hwnd, DWORD, const String&) : FHwnd(hwnd) {}
    LRESULT Handle(UINT msg, WPARAM wParam, LPARAM lParam) override
    {
        const bool notify = (StyleOf(FHwnd) & SS_NOTIFY) != 0;
        switch (msg) {
        case WM_NCHITTEST:
            return notify ? DefWindowProc(FHwnd, msg, wParam, lParam) : HTTRANSPARENT;
        case WM_LBUTTONDOWN:
            if (notify)
                NotifyParent(FHwnd, STN_CLICKED);
            return 0;
        case WM_LBUTTONDBLCLK:
            if (notify)
                NotifyParent(FHwnd, STN_DBLCLK);
            return 0;
        case WM_GETDLGCODE:
            return DLGC_STATIC;
        case WM_SETTEXT:
        case WM_ENABLE: {
            const LRESULT result = DefWindowProc(FHwnd, msg, wParam, lParam);
            Repaint(FHwnd);
            return result;
        }
        default:
            return DefWindowProc(FHwnd, msg, wParam, lParam);
        }
    }

private:
    HWND FHwnd;
};

// ---------------------------------------------------------------- lists in windows

LRESULT ListResult(int32_t index, LRESULT error) { return index < 0 ? error : static_cast<LRESULT>(index); }

// Asks the parent for an owner-drawn item's height (WM_MEASUREITEM).
int32_t MeasureItem(HWND hwnd, UINT ctlType, const TListModel& list, int32_t index, int32_t height)
{
    MEASUREITEMSTRUCT mis;
    mis.CtlType = ctlType;
    mis.CtlID = static_cast<UINT>(GetWindowLongPtr(hwnd, GWLP_ID));
    mis.itemID = static_cast<UINT>(index);
    mis.itemHeight = static_cast<UINT>(height);
    mis.itemData = static_cast<uintptr_t>(list.GetData(index));
    if (const HWND parent = GetParent(hwnd))
        SendMessage(parent, WM_MEASUREITEM, mis.CtlID, reinterpret_cast<LPARAM>(&mis));
    return static_cast<int32_t>(mis.itemHeight);
}

// The item a navigation key moves to from `current` in a list of `count`
// with `page` items visible; -1 when the key does not navigate.
int32_t NavigateList(WPARAM vk, int32_t current, int32_t count, int32_t page)
{
    if (count == 0)
        return -1;
    int32_t target;
    switch (vk) {
    case VK_UP: target = current - 1; break;
    case VK_DOWN: target = current + 1; break;
    case VK_PRIOR: target = current - std::max(page - 1, 1); break;
    case VK_NEXT: target = current + std::max(page - 1, 1); break;
    case VK_HOME: target = 0; break;
    case VK_END: target = count - 1; break;
    default: return -1;
    }
    if (current < 0 && (vk == VK_UP || vk == VK_PRIOR))
        target = 0;
    return std::clamp(target, 0, count - 1);
}

// ---------------------------------------------------------------- COMBOBOX

// A list with a selection field that is either an edit (CBS_SIMPLE,
// CBS_DROPDOWN) or shows the selected item (CBS_DROPDOWNLIST and the
// owner-draw styles). The edit part is an edit model inside the combo rather
// than a child window, so the combo's window procedure (and with it the
// VCL's KeyDown/KeyPress of the combo) sees every key.
class ComboWindow final : public NativeWindow, public TEditModel::Host {
public:
    ComboWindow(HWND hwnd, DWORD style, const String& text)
        : FHwnd(hwnd),
          FList((style & CBS_SORT) != 0),
          FHasEdit((style & 0x3) != CBS_DROPDOWNLIST),
          FDropDown((style & 0x3) != CBS_SIMPLE),
          FVariable((style & CBS_OWNERDRAWVARIABLE) != 0),
          FEdit(*this, false)
    {
        FlagScope silent(FSilent);
        if (style & CBS_UPPERCASE)
            FEdit.SetCase(TEditModel::TCase::Upper);
        else if (style & CBS_LOWERCASE)
            FEdit.SetCase(TEditModel::TCase::Lower);
        if (FHasEdit)
            FEdit.SetText(text);
    }
    LRESULT Handle(UINT msg, WPARAM wParam, LPARAM lParam) override;

    // The edit part's notifications become the combo's.
    void TextChanged() override
    {
        if (FSilent)
            return;
        NotifyParent(FHwnd, CBN_EDITUPDATE);
        NotifyParent(FHwnd, CBN_EDITCHANGE);
    }
    void MaxText() override {}
    void Route(TEditModel::TCommand command) override
    {
        static constexpr UINT messages[] = {WM_CUT, WM_COPY, WM_PASTE, WM_UNDO};
        SendMessage(FHwnd, messages[static_cast<int>(command)], 0, 0);
    }
    String ReadClipboard() override { return GetClipboardText(); }
    void WriteClipboard(const String& text) override { SetClipboardText(text); }
    void Beep() override { MessageBeep(0); }
    void Invalidate() override { Repaint(FHwnd); }

private:
    String Text() const
    {
        if (FHasEdit)
            return FEdit.GetText();
        const int32_t sel = FList.GetCurSel();
        return sel >= 0 ? FList.GetString(sel) : String();
    }
    // Selects an item by program or by the user; the edit part shows it.
    void Select(int32_t index)
    {
        FList.SetCurSel(index);
        if (FHasEdit) {
            FlagScope silent(FSilent);
            FEdit.SetText(index >= 0 ? FList.GetString(index) : String());
            FEdit.SetSel(0, -1);
        }
        Repaint(FHwnd);
    }
    void UserSelect(int32_t index)
    {
        if (index < 0 || index == FList.GetCurSel())
            return;
        Select(index);
        NotifyParent(FHwnd, CBN_SELCHANGE);
    }
    void SetDropped(bool show, WORD endCode = CBN_SELENDOK);
    int32_t Added(int32_t index)
    {
        if (index >= 0 && FVariable)
            FList.SetItemHeight(index, MeasureItem(FHwnd, ODT_COMBOBOX, FList, index, FItemHeight));
        else if (index >= 0)
            FList.SetItemHeight(index, FItemHeight);
        return index;
    }
    LRESULT KeyDown(WPARAM vk);

    HWND FHwnd;
    TListModel FList;
    const bool FHasEdit;
    const bool FDropDown;  // the list shows only when dropped
    const bool FVariable;
    TEditModel FEdit;
    bool FSilent = false;
    bool FDropped = false;
    bool FExtendedUI = false;
    int32_t FItemHeight = TListModel::DefaultItemHeight;
    int32_t FFieldHeight = TListModel::DefaultItemHeight + 2;
    int32_t FDroppedWidth = 0;
    WPARAM FFont = 0;
};

void ComboWindow::SetDropped(bool show, WORD endCode)
{
    if (!FDropDown || show == FDropped)
        return;
    if (show) {
        // Sent before the list appears, so the handler can fill it.
        NotifyParent(FHwnd, CBN_DROPDOWN);
        FDropped = true;
    } else {
        FDropped = false;
        NotifyParent(FHwnd, endCode);
        NotifyParent(FHwnd, CBN_CLOSEUP);
    }
    Repaint(FHwnd);
}

LRESULT ComboWindow::KeyDown(WPARAM vk)
{
    FList.ResetTypeAhead();
    if (vk == VK_F4) {
        SetDropped(!FDropped);
        return 0;
    }
    if (FDropped && (vk == VK_RETURN || vk == VK_ESCAPE)) {
        SetDropped(false, vk == VK_RETURN ? CBN_SELENDOK : CBN_SELENDCANCEL);
        return 0;
    }
    // An edit part keeps the caret keys; the list takes the vertical ones.
    const bool vertical = vk == VK_UP || vk == VK_DOWN || vk == VK_PRIOR || vk == VK_NEXT;
    if (FHasEdit && !vertical) {
        TEditModel::TKey key;
        if (EditKey(vk, key))
            FEdit.KeyDown(key, KeyIsDown(VK_SHIFT), KeyIsDown(VK_CONTROL));
        return 0;
    }
    int32_t target = NavigateList(vk, FList.GetCurSel(), FList.Count(), 8);
    if (target < 0 && !FHasEdit && (vk == VK_LEFT || vk == VK_RIGHT))
        target = NavigateList(vk == VK_LEFT ? VK_UP : VK_DOWN, FList.GetCurSel(), FList.Count(), 8);
    UserSelect(target);
    return 0;
}

LRESULT ComboWindow::Handle(UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case CB_ADDSTRING: return ListResult(Added(FList.Add(TextParam(lParam))), CB_ERR);
    case CB_INSERTSTRING:
        return ListResult(Added(FList.Insert(static_cast<int32_t>(wParam), TextParam(lParam))), CB_ERR);
    case CB_DELETESTRING:
        if (!FList.Delete(static_cast<int32_t>(wParam)))
            return CB_ERR;
        Repaint(FHwnd);
        return FList.Count();
    case CB_RESETCONTENT: {
        // Win32 empties the edit part too.
        FList.Clear();
        FlagScope silent(FSilent);
        FEdit.SetText(String());
        Repaint(FHwnd);
        return 0;
    }
    case CB_GETCOUNT: return FList.Count();
    case CB_GETCURSEL: return ListResult(FList.GetCurSel(), CB_ERR);
    case CB_SETCURSEL: {
        // No notification: a program selection is not the user's.
        const auto index = static_cast<int32_t>(wParam);
        Select(FList.Valid(index) ? index : -1);
        return FList.Valid(index) ? index : CB_ERR;
    }
    case CB_FINDSTRING: return ListResult(FList.FindString(static_cast<int32_t>(wParam), TextParam(lParam)), CB_ERR);
    case CB_FINDSTRINGEXACT:
        return ListResult(FList.FindStringExact(static_cast<int32_t>(wParam), TextParam(lParam)), CB_ERR);
    case CB_SELECTSTRING: {
        const int32_t found = FList.FindString(static_cast<int32_t>(wParam), TextParam(lParam));
        if (found >= 0)
            Select(found);
        return ListResult(found, CB_ERR);
    }
    case CB_GETLBTEXT: {
        const auto index = static_cast<int32_t>(wParam);
        if (!FList.Valid(index) || lParam == 0)
            return CB_ERR;
        const String& text = FList.GetString(index);
        std::memcpy(reinterpret_cast<char*>(lParam), text.c_str(), text.size() + 1);
        return static_cast<LRESULT>(text.size());
    }
    case CB_GETLBTEXTLEN: {
        const auto index = static_cast<int32_t>(wParam);
        return FList.Valid(index) ? static_cast<LRESULT>(FList.GetString(index).size()) : CB_ERR;
    }
    case CB_GETITEMDATA: {
        const auto index = static_cast<int32_t>(wParam);
        return FList.Valid(index) ? FList.GetData(index) : CB_ERR;
    }
    case CB_SETITEMDATA: {
        const auto index = static_cast<int32_t>(wParam);
        if (!FList.Valid(index))
            return CB_ERR;
        FList.SetData(index, lParam);
        return 0;
    }
    case CB_SHOWDROPDOWN: SetDropped(wParam != 0); return true;
    case CB_GETDROPPEDSTATE: return FDropped;
    case CB_SETITEMHEIGHT: {
        const auto index = static_cast<int32_t>(wParam);
        const auto height = static_cast<int32_t>(lParam);
        if (height <= 0 || height > 255)
            return CB_ERR;
        if (index == -1) {
            FFieldHeight = height;
        } else if (FVariable) {
            if (!FList.Valid(index))
                return CB_ERR;
            FList.SetItemHeight(index, height);
        } else {
            FItemHeight = height;
            for (int32_t i = 0; i < FList.Count(); ++i)
                FList.SetItemHeight(i, height);
        }
        Repaint(FHwnd);
        return 0;
    }
    case CB_GETITEMHEIGHT: {
        const auto index = static_cast<int32_t>(wParam);
        if (index == -1)
            return FFieldHeight;
        if (FVariable)
            return FList.Valid(index) ? FList.GetItemHeight(index) : CB_ERR;
        return FItemHeight;
    }
    case CB_LIMITTEXT:
        if (!FHasEdit)
            return CB_ERR;
        FEdit.SetLimit(static_cast<size_t>(wParam));
        return true;
    case CB_GETEDITSEL: {
        if (!FHasEdit)
            return CB_ERR;
        const auto start = static_cast<DWORD>(FEdit.GetSelStart());
        const auto end = static_cast<DWORD>(FEdit.GetSelEnd());
        if (wParam)
            *reinterpret_cast<DWORD*>(wParam) = start;
        if (lParam)
            *reinterpret_cast<DWORD*>(lParam) = end;
        return static_cast<LRESULT>(MAKELPARAM(WORD(std::min<DWORD>(start, 0xFFFF)), WORD(std::min<DWORD>(end, 0xFFFF))));
    }
    case CB_SETEDITSEL:
        if (!FHasEdit)
            return CB_ERR;
        // Two 16-bit halves of lParam; -1 travels as 0xFFFF.
        FEdit.SetSel(int16_t(LOWORD(uintptr_t(lParam))), int16_t(HIWORD(uintptr_t(lParam))));
        return true;
    case CB_SETEXTENDEDUI: FExtendedUI = wParam != 0; return 0;
    case CB_GETEXTENDEDUI: return FExtendedUI;
    case CB_GETTOPINDEX: return FList.GetTopIndex();
    case CB_SETTOPINDEX:
        if (!FList.Valid(static_cast<int32_t>(wParam)))
            return CB_ERR;
        FList.SetTopIndex(static_cast<int32_t>(wParam));
        return 0;
    case CB_SETDROPPEDWIDTH: FDroppedWidth = static_cast<int32_t>(wParam); return FDroppedWidth;
    case CB_GETDROPPEDWIDTH: {
        RECT r;
        GetWindowRect(FHwnd, &r);
        return std::max(FDroppedWidth, r.Right - r.Left);
    }
    case CB_GETDROPPEDCONTROLRECT: {
        // The list hangs below the selection field.
        auto* rect = reinterpret_cast<RECT*>(lParam);
        if (!rect)
            return CB_ERR;
        GetWindowRect(FHwnd, rect);
        rect->Top += FFieldHeight;
        rect->Bottom = rect->Top + FItemHeight * std::clamp(FList.Count(), 1, 8) + 2;
        return true;
    }
    case WM_SETTEXT:
        // Without an edit part there is nothing to set (Win32 answers CB_ERR).
        if (!FHasEdit)
            return CB_ERR;
        {
            FlagScope silent(FSilent);
            FEdit.SetText(TextParam(lParam));
        }
        return true;
    case WM_GETTEXT: return CopyText(Text(), wParam, lParam);
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(Text().size());
    case WM_CHAR: {
        const char c = static_cast<char>(wParam);
        if (c == '\r' || c == '\x1b' || c == '\t')
            return 0;  // the combo acts on these in WM_KEYDOWN
        if (FHasEdit) {
            FEdit.KeyChar(c);
        } else if (static_cast<unsigned char>(c) >= 32) {
            UserSelect(FList.TypeAhead(c));
        }
        return 0;
    }
    case WM_KEYDOWN: return KeyDown(wParam);
    case WM_SYSKEYDOWN:
        // Alt+Down and Alt+Up open and close the list.
        if (wParam == VK_DOWN || wParam == VK_UP) {
            SetDropped(!FDropped);
            return 0;
        }
        return DefWindowProc(FHwnd, msg, wParam, lParam);
    case WM_LBUTTONDOWN: {
        if (GetFocus() != FHwnd)
            SetFocus(FHwnd);
        RECT client;
        GetClientRect(FHwnd, &client);
        const int x = int16_t(LOWORD(uintptr_t(lParam)));
        // A list style opens anywhere; an edit style only on its button.
        if (FDropDown && (!FHasEdit || x >= client.Right - GetSystemMetrics(SM_CXVSCROLL)))
            SetDropped(!FDropped);
        return 0;
    }
    case WM_LBUTTONDBLCLK:
        if (!FDropDown)
            NotifyParent(FHwnd, CBN_DBLCLK);
        return 0;
    case WM_GETDLGCODE:
        // While the list is open, Enter and Esc belong to the combo.
        return DLGC_WANTCHARS | DLGC_WANTARROWS | (FHasEdit ? DLGC_HASSETSEL : 0)
               | (FDropped ? DLGC_WANTALLKEYS : 0);
    case WM_SETFOCUS:
        if (FHasEdit)
            FEdit.SetSel(0, -1);
        FList.ResetTypeAhead();
        Repaint(FHwnd);
        NotifyParent(FHwnd, CBN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        SetDropped(false, CBN_SELENDCANCEL);
        Repaint(FHwnd);
        NotifyParent(FHwnd, CBN_KILLFOCUS);
        return 0;
    case WM_CUT: if (FHasEdit) FEdit.Cut(); return 0;
    case WM_COPY: if (FHasEdit) FEdit.Copy(); return 0;
    case WM_PASTE: if (FHasEdit) FEdit.Paste(); return 0;
    case WM_CLEAR: if (FHasEdit) FEdit.Clear(); return 0;
    case WM_UNDO: return FHasEdit && FEdit.Undo();
    case WM_SETFONT: FFont = wParam; return 0;
    case WM_GETFONT: return static_cast<LRESULT>(FFont);
    default:
        return DefWindowProc(FHwnd, msg, wParam, lParam);
    }
}

// ---------------------------------------------------------------- LISTBOX

// A scrolling list of items with single, multiple (LBS_MULTIPLESEL: each
// click toggles) or extended (LBS_EXTENDEDSEL: Shift and Ctrl) selection.
class ListBoxWindow final : public NativeWindow {
public:
    ListBoxWindow(HWND hwnd, DWORD style, const String&)
        : FHwnd(hwnd),
          FList((style & LBS_SORT) != 0),
          FMultiple((style & LBS_MULTIPLESEL) != 0),
          FExtended((style & LBS_EXTENDEDSEL) != 0),
          FVariable((style & LBS_OWNERDRAWVARIABLE) != 0)
    {
    }
    LRESULT Handle(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    bool MultiSel() const { return FMultiple || FExtended; }
    void Changed()
    {
        Repaint(FHwnd);
        if (StyleOf(FHwnd) & LBS_NOTIFY)
            NotifyParent(FHwnd, LBN_SELCHANGE);
    }
    int32_t Added(int32_t index)
    {
        if (index < 0)
            return index;
        FList.SetItemHeight(index, FVariable ? MeasureItem(FHwnd, ODT_LISTBOX, FList, index, FItemHeight) : FItemHeight);
        if (FCaret >= index)
            ++FCaret;
        Repaint(FHwnd);
        return index;
    }
    int32_t VisibleCount() const
    {
        RECT client;
        GetClientRect(FHwnd, &client);
        return std::max(1, client.Height() / std::max(FItemHeight, 1));
    }
    // The item rectangle relative to the client area, counted from the top
    // index; false when the index does not exist.
    bool ItemRect(int32_t index, RECT& rect) const
    {
        if (!FList.Valid(index))
            return false;
        RECT client;
        GetClientRect(FHwnd, &client);
        int32_t y = 0;
        for (int32_t i = FList.GetTopIndex(); i < index; ++i)
            y += FList.GetItemHeight(i);
        for (int32_t i = index; i < FList.GetTopIndex(); ++i)
            y -= FList.GetItemHeight(i);
        rect = RECT{0, y, client.Right, y + FList.GetItemHeight(index)};
        return true;
    }
    int32_t ItemAt(int y) const
    {
        int32_t top = 0;
        for (int32_t i = FList.GetTopIndex(); i < FList.Count(); ++i) {
            top += FList.GetItemHeight(i);
            if (y < top)
                return i;
        }
        return -1;
    }
    void ScrollIntoView(int32_t index)
    {
        if (index < FList.GetTopIndex())
            FList.SetTopIndex(index);
        else if (index >= FList.GetTopIndex() + VisibleCount())
            FList.SetTopIndex(index - VisibleCount() + 1);
    }
    void SelectRange(int32_t from, int32_t to, bool value)
    {
        for (int32_t i = std::min(from, to); i <= std::max(from, to); ++i)
            if (FList.Valid(i))
                FList.SetSelected(i, value);
    }
    // The user moved to `index` by key or click.
    void UserMoveTo(int32_t index, bool shift, bool ctrl, bool click);

    HWND FHwnd;
    TListModel FList;
    const bool FMultiple;
    const bool FExtended;
    const bool FVariable;
    int32_t FItemHeight = TListModel::DefaultItemHeight;
    int32_t FCaret = -1;   // the item with the focus rectangle
    int32_t FAnchor = -1;  // where a Shift range starts
    bool FFocused = false;
    WPARAM FFont = 0;
};

void ListBoxWindow::UserMoveTo(int32_t index, bool shift, bool ctrl, bool click)
{
    if (!FList.Valid(index))
        return;
    FCaret = index;
    ScrollIntoView(index);
    if (!MultiSel()) {
        if (FList.GetCurSel() != index) {
            FList.SetCurSel(index);
            Changed();
        } else {
            Repaint(FHwnd);
        }
        return;
    }
    if (FMultiple) {
        // Keys only move the focus rectangle; a click (or Space) toggles.
        if (click) {
            FList.SetSelected(index, !FList.GetSelected(index));
            Changed();
        } else {
            Repaint(FHwnd);
        }
        return;
    }
    if (shift && FAnchor >= 0) {
        if (!ctrl)
            SelectRange(0, FList.Count() - 1, false);
        SelectRange(FAnchor, index, true);
    } else if (ctrl && click) {
        FList.SetSelected(index, !FList.GetSelected(index));
        FAnchor = index;
    } else if (!ctrl) {
        SelectRange(0, FList.Count() - 1, false);
        FList.SetSelected(index, true);
        FAnchor = index;
    }
    Changed();
}

LRESULT ListBoxWindow::Handle(UINT msg, WPARAM wParam, LPARAM lParam)
{
    const auto index = static_cast<int32_t>(wParam);
    switch (msg) {
    case LB_ADDSTRING: return ListResult(Added(FList.Add(TextParam(lParam))), LB_ERR);
    case LB_INSERTSTRING: return ListResult(Added(FList.Insert(index, TextParam(lParam))), LB_ERR);
    case LB_DELETESTRING:
        if (!FList.Delete(index))
            return LB_ERR;
        if (FCaret >= FList.Count() || FCaret > index)
            --FCaret;
        Repaint(FHwnd);
        return FList.Count();
    case LB_RESETCONTENT:
        FList.Clear();
        FCaret = FAnchor = -1;
        Repaint(FHwnd);
        return 0;
    case LB_GETCOUNT: return FList.Count();
    case LB_GETCURSEL:
        return ListResult(MultiSel() ? FCaret : FList.GetCurSel(), LB_ERR);
    case LB_SETCURSEL:
        if (MultiSel())
            return LB_ERR;
        FList.SetCurSel(index);
        if (FList.Valid(index)) {
            FCaret = index;
            ScrollIntoView(index);
        }
        Repaint(FHwnd);
        return FList.Valid(index) ? index : LB_ERR;
    case LB_GETTEXT: {
        if (!FList.Valid(index) || lParam == 0)
            return LB_ERR;
        const String& text = FList.GetString(index);
        std::memcpy(reinterpret_cast<char*>(lParam), text.c_str(), text.size() + 1);
        return static_cast<LRESULT>(text.size());
    }
    case LB_GETTEXTLEN: return FList.Valid(index) ? static_cast<LRESULT>(FList.GetString(index).size()) : LB_ERR;
    case LB_FINDSTRING: return ListResult(FList.FindString(index, TextParam(lParam)), LB_ERR);
    case LB_FINDSTRINGEXACT: return ListResult(FList.FindStringExact(index, TextParam(lParam)), LB_ERR);
    case LB_SELECTSTRING: {
        if (MultiSel())
            return LB_ERR;
        const int32_t found = FList.FindString(index, TextParam(lParam));
        if (found >= 0) {
            FList.SetCurSel(found);
            FCaret = found;
            Repaint(FHwnd);
        }
        return ListResult(found, LB_ERR);
    }
    case LB_GETITEMDATA: return FList.Valid(index) ? FList.GetData(index) : LB_ERR;
    case LB_SETITEMDATA:
        if (!FList.Valid(index))
            return LB_ERR;
        FList.SetData(index, lParam);
        return 0;
    case LB_GETSEL:
        if (!FList.Valid(index))
            return LB_ERR;
        return MultiSel() ? FList.GetSelected(index) : FList.GetCurSel() == index;
    case LB_SETSEL: {
        // lParam is the item, -1 for all of them.
        if (!MultiSel())
            return LB_ERR;
        const auto item = static_cast<int32_t>(lParam);
        if (item == -1)
            SelectRange(0, FList.Count() - 1, wParam != 0);
        else if (FList.Valid(item))
            FList.SetSelected(item, wParam != 0);
        else
            return LB_ERR;
        Repaint(FHwnd);
        return 0;
    }
    case LB_SELITEMRANGE:
        if (!MultiSel())
            return LB_ERR;
        SelectRange(int16_t(LOWORD(uintptr_t(lParam))), int16_t(HIWORD(uintptr_t(lParam))), wParam != 0);
        Repaint(FHwnd);
        return 0;
    case LB_GETSELCOUNT: return MultiSel() ? FList.SelectedCount() : LB_ERR;
    case LB_GETSELITEMS: {
        if (!MultiSel())
            return LB_ERR;
        auto* out = reinterpret_cast<int*>(lParam);
        int32_t n = 0;
        for (int32_t i = 0; i < FList.Count() && n < index; ++i)
            if (FList.GetSelected(i))
                out[n++] = i;
        return n;
    }
    case LB_GETTOPINDEX: return FList.GetTopIndex();
    case LB_SETTOPINDEX:
        if (!FList.Valid(index) && index != 0)
            return LB_ERR;
        FList.SetTopIndex(index);
        Repaint(FHwnd);
        return 0;
    case LB_GETCARETINDEX: return FCaret;
    case LB_SETCARETINDEX:
        if (!FList.Valid(index))
            return LB_ERR;
        FCaret = index;
        ScrollIntoView(index);
        Repaint(FHwnd);
        return 0;
    case LB_GETANCHORINDEX: return FAnchor;
    case LB_SETANCHORINDEX:
        if (!FList.Valid(index))
            return LB_ERR;
        FAnchor = index;
        return 0;
    case LB_GETITEMHEIGHT:
        if (FVariable)
            return FList.Valid(index) ? FList.GetItemHeight(index) : LB_ERR;
        return FItemHeight;
    case LB_SETITEMHEIGHT: {
        const auto height = static_cast<int32_t>(LOWORD(uintptr_t(lParam)));
        if (height <= 0 || height > 255)
            return LB_ERR;
        if (FVariable) {
            if (!FList.Valid(index))
                return LB_ERR;
            FList.SetItemHeight(index, height);
        } else {
            FItemHeight = height;
            for (int32_t i = 0; i < FList.Count(); ++i)
                FList.SetItemHeight(i, height);
        }
        Repaint(FHwnd);
        return 0;
    }
    case LB_GETITEMRECT: {
        auto* rect = reinterpret_cast<RECT*>(lParam);
        return rect && ItemRect(index, *rect) ? 1 : LB_ERR;
    }
    case LB_ITEMFROMPOINT: {
        // Low word the nearest item, high word 1 when the point is outside.
        const int y = int16_t(HIWORD(uintptr_t(lParam)));
        int32_t item = y < 0 ? FList.GetTopIndex() : ItemAt(y);
        const bool outside = item < 0 || y < 0;
        if (item < 0)
            item = std::max(FList.Count() - 1, 0);
        return static_cast<LRESULT>(MAKELPARAM(WORD(item), WORD(outside ? 1 : 0)));
    }
    case WM_KEYDOWN: {
        const bool shift = KeyIsDown(VK_SHIFT);
        const bool ctrl = KeyIsDown(VK_CONTROL);
        FList.ResetTypeAhead();
        if (wParam == VK_SPACE && MultiSel() && FList.Valid(FCaret)) {
            FList.SetSelected(FCaret, !FList.GetSelected(FCaret));
            FAnchor = FCaret;
            Changed();
            return 0;
        }
        const int32_t current = MultiSel() ? FCaret : FList.GetCurSel();
        UserMoveTo(NavigateList(wParam, current, FList.Count(), VisibleCount()), shift, ctrl, false);
        return 0;
    }
    case WM_CHAR: {
        const char c = static_cast<char>(wParam);
        if (static_cast<unsigned char>(c) > 32)
            UserMoveTo(FList.TypeAhead(c), false, false, false);
        return 0;
    }
    case WM_LBUTTONDOWN: {
        if (GetFocus() != FHwnd)
            SetFocus(FHwnd);
        FList.ResetTypeAhead();
        UserMoveTo(ItemAt(int16_t(HIWORD(uintptr_t(lParam)))), (wParam & MK_SHIFT) != 0, (wParam & MK_CONTROL) != 0, true);
        return 0;
    }
    case WM_LBUTTONDBLCLK:
        if (StyleOf(FHwnd) & LBS_NOTIFY)
            NotifyParent(FHwnd, LBN_DBLCLK);
        return 0;
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        FFocused = msg == WM_SETFOCUS;
        Repaint(FHwnd);
        if (StyleOf(FHwnd) & LBS_NOTIFY)
            NotifyParent(FHwnd, FFocused ? LBN_SETFOCUS : LBN_KILLFOCUS);
        return 0;
    case WM_SETFONT: FFont = wParam; return 0;
    case WM_GETFONT: return static_cast<LRESULT>(FFont);
    default:
        return DefWindowProc(FHwnd, msg, wParam, lParam);
    }
}

void RegisterClassProc(const char* name, WNDPROC proc)
{
    WNDCLASS existing;
    if (GetClassInfo(nullptr, name, &existing))
        return;
    WNDCLASS wc;
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = proc;
    wc.cbWndExtra = sizeof(void*);
    wc.lpszClassName = name;
    RegisterClass(&wc);
}

}  // namespace

void RegisterNativeClasses()
{
    RegisterClassProc("EDIT", &ClassProc<EditWindow>);
    RegisterClassProc("BUTTON", &ClassProc<ButtonWindow>);
    RegisterClassProc("STATIC", &ClassProc<StaticWindow>);
    RegisterClassProc("COMBOBOX", &ClassProc<ComboWindow>);
    RegisterClassProc("LISTBOX", &ClassProc<ListBoxWindow>);
}

}  // namespace vcl
