#include "vcl/win32/NativeControls.h"

#include "vcl/rtl/SysUtils.h"

#include <utility>

namespace vcl {

namespace {

// The default word-break rule of the edit control: words are separated by
// blanks and line breaks.
bool IsWordDelimiter(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

const String LineBreak = "\r\n";

// Byte-wise comparison ignoring case in the 1252 code page (SysUtils'
// CompareText folds ASCII only), for sorting and searching lists.
int CompareFolded(const String& a, const String& b)
{
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const auto ca = static_cast<unsigned char>(AnsiUpperChar(a[i]));
        const auto cb = static_cast<unsigned char>(AnsiUpperChar(b[i]));
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool StartsWithText(const String& text, const String& prefix)
{
    return text.size() >= prefix.size() && CompareFolded(text.substr(0, prefix.size()), prefix) == 0;
}

}  // namespace

TEditModel::TEditModel(Host& host, bool multiLine)
    : FHost(host), FMultiLine(multiLine)
{
}

// ---------------------------------------------------------------- state

void TEditModel::SetText(const String& text)
{
    const String removed = std::exchange(FText, Convert(text));
    ++FRevision;
    FHost.TextReplaced(0, removed, FText);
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

void TEditModel::MoveTo(size_t pos, bool extend)
{
    pos = std::min(pos, FText.size());
    if (FMultiLine && pos > 0 && pos < FText.size() && FText[pos - 1] == '\r' && FText[pos] == '\n')
        --pos;
    MoveCaret(pos, extend);
}

std::pair<size_t, size_t> TEditModel::WordAt(size_t pos) const
{
    pos = std::min(pos, FText.size());
    size_t start = pos;
    size_t end = pos;
    while (start > 0 && !IsWordDelimiter(FText[start - 1]))
        --start;
    while (end < FText.size() && !IsWordDelimiter(FText[end]))
        ++end;
    return {start, end};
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
    ++FRevision;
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
            c = AnsiUpperChar(c);
    else if (FCase == TCase::Lower)
        for (char& c : text)
            c = AnsiLowerChar(c);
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
    if ((start == end && text.empty()) || !FHost.CanReplace(start, end))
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
    const String removed = FText.substr(start, end - start);
    FText.replace(start, end - start, text);
    ++FRevision;
    FHost.TextReplaced(start, removed, text);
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
    ++FRevision;
    FHost.TextReplaced(pos, inserted, FUndo.Removed);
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
        key = key == TKey::Up ? TKey::Left : TKey::Right;
        break;
    case TKey::Home:
        MoveCaret(0, shift);
        return;
    case TKey::End:
        MoveCaret(FText.size(), shift);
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

// ---------------------------------------------------------------- lists

int32_t TListModel::Add(const String& text)
{
    int32_t index = Count();
    if (FSorted) {
        // The sorted place is found with the locale's comparison, as Win32's
        // lstrcmpi does it: accented letters sort with their base letter.
        auto it = std::upper_bound(FItems.begin(), FItems.end(), text,
                                   [](const String& t, const Item& item) { return AnsiCompareText(t, item.Text) < 0; });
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
        if (exact ? CompareFolded(item, text) == 0 : StartsWithText(item, text))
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

}  // namespace vcl
