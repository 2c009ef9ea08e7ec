#include "vcl/controls/StdCtrls.h"

#include "vcl/controls/Forms.h"
#include "vcl/controls/PublishedSets.h"
#include "vcl/rtl/TypInfo.h"
#include "vcl/win32/NativeControls.h"
#include "vcl/win32/WinGdi.h"

#include <cctype>
#include <cstring>
#include <string>
#include <vector>

namespace vcl {

namespace {

[[maybe_unused]] const auto& kCharCase = TypInfo::RegisterEnum<TEditCharCase>("TEditCharCase", {"ecNormal", "ecUpperCase", "ecLowerCase"});
[[maybe_unused]] const auto& kScrollStyle =
    TypInfo::RegisterEnum<TScrollStyle>("TScrollStyle", {"ssNone", "ssHorizontal", "ssVertical", "ssBoth"});
[[maybe_unused]] const auto& kTextLayout = TypInfo::RegisterEnum<TTextLayout>("TTextLayout", {"tlTop", "tlCenter", "tlBottom"});
[[maybe_unused]] const auto& kCheckBoxState =
    TypInfo::RegisterEnum<TCheckBoxState>("TCheckBoxState", {"cbUnchecked", "cbChecked", "cbGrayed"});
[[maybe_unused]] const auto& kComboBoxStyle = TypInfo::RegisterEnum<TComboBoxStyle>(
    "TComboBoxStyle", {"csDropDown", "csSimple", "csDropDownList", "csOwnerDrawFixed", "csOwnerDrawVariable"});
[[maybe_unused]] const auto& kListBoxStyle =
    TypInfo::RegisterEnum<TListBoxStyle>("TListBoxStyle", {"lbStandard", "lbOwnerDrawFixed", "lbOwnerDrawVariable"});
[[maybe_unused]] const auto& kDrawItemEvent = TypInfo::RegisterEventType<TDrawItemEvent>("TDrawItemEvent");
[[maybe_unused]] const auto& kMeasureItemEvent = TypInfo::RegisterEventType<TMeasureItemEvent>("TMeasureItemEvent");

const char* const InsertLineError = "Unable to insert a line";


LPARAM TextArg(const String& text) { return reinterpret_cast<LPARAM>(text.c_str()); }

// An EDIT-class window's selection as (start, end).
std::pair<DWORD, DWORD> EditSelection(HWND handle, UINT getSel)
{
    DWORD start = 0;
    DWORD end = 0;
    SendMessage(handle, getSel, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return {start, end};
}

// The text of item `index` of a list window, through the *_GETTEXTLEN and
// *_GETTEXT messages of its class.
String ItemText(HWND handle, UINT getLength, UINT getText, int32_t index)
{
    const LRESULT length = SendMessage(handle, getLength, static_cast<WPARAM>(index));
    if (length < 0)
        return String();
    String text(static_cast<size_t>(length) + 1, '\0');
    SendMessage(handle, getText, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<size_t>(length));
    return text;
}

// ---------------------------------------------------------------- Lines of a memo

// The lines of a text: CR LF separated, an empty last line not counted.
std::vector<String> SplitLines(const String& text)
{
    std::vector<String> lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t brk = text.find("\r\n", start);
        if (brk == String::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, brk - start));
        start = brk + 2;
    }
    return lines;
}

String JoinLines(const std::vector<String>& lines)
{
    String text;
    for (const String& line : lines)
        text += line + "\r\n";
    return text;
}

// A memo's lines. With a window they are read and written through its EM_
// messages, so the window text is the only copy; a memo without a window
// (not yet placed on a form, or being streamed) edits its saved text.
class TMemoStrings : public TStrings {
public:
    using inherited = TStrings;
    explicit TMemoStrings(TCustomMemo* Memo) : FMemo(Memo) {}
    static void RegisterProperties(TypInfo::ClassBuilder<TMemoStrings>&) {}

    int32_t GetCount() const override
    {
        if (!FMemo->HandleAllocated())
            return static_cast<int32_t>(SplitLines(FMemo->GetText()).size());
        const HWND h = FMemo->GetHandle();
        auto count = static_cast<int32_t>(SendMessage(h, EM_GETLINECOUNT));
        // An empty last line (the text ends with a line break) is no line.
        if (count > 0 && SendMessage(h, EM_LINELENGTH, SendMessage(h, EM_LINEINDEX, WPARAM(count - 1))) == 0)
            --count;
        return count;
    }
    void Insert(int32_t Index, const String& S) override
    {
        CheckIndex(Index, GetCount() + 1);
        if (!FMemo->HandleAllocated()) {
            std::vector<String> lines = SplitLines(FMemo->GetText());
            lines.insert(lines.begin() + Index, S);
            FMemo->SetText(JoinLines(lines));
            return;
        }
        const HWND h = FMemo->GetHandle();
        LRESULT start = SendMessage(h, EM_LINEINDEX, WPARAM(Index));
        String line = S + "\r\n";
        if (start < 0) {
            // Past the last line: append after it, starting a new line.
            start = SendMessage(h, EM_LINEINDEX, WPARAM(Index - 1));
            start += SendMessage(h, EM_LINELENGTH, WPARAM(start));
            line = "\r\n" + S;
        }
        SendMessage(h, EM_SETSEL, WPARAM(start), start);
        SendMessage(h, EM_REPLACESEL, 0, TextArg(line));
    }
    void Delete(int32_t Index) override
    {
        CheckIndex(Index, GetCount());
        if (!FMemo->HandleAllocated()) {
            std::vector<String> lines = SplitLines(FMemo->GetText());
            lines.erase(lines.begin() + Index);
            FMemo->SetText(JoinLines(lines));
            return;
        }
        const HWND h = FMemo->GetHandle();
        const LRESULT start = SendMessage(h, EM_LINEINDEX, WPARAM(Index));
        LRESULT end = SendMessage(h, EM_LINEINDEX, WPARAM(Index + 1));
        if (end < 0)
            end = start + SendMessage(h, EM_LINELENGTH, WPARAM(start));
        SendMessage(h, EM_SETSEL, WPARAM(start), end);
        SendMessage(h, EM_REPLACESEL, 0, TextArg(String()));
    }
    void Clear() override { FMemo->Clear(); }
    // The memo decides how its lines stream (a rich edit: as RTF).
    void LoadFromStream(TStream* Stream) override { FMemo->LoadLines(Stream); }
    void SaveToStream(TStream* Stream) const override { FMemo->SaveLines(Stream); }
    // The memo's text as it stands: no line break is added after the last
    // line, and a write is one change of the whole text.
    String GetText() const override { return FMemo->GetText(); }
    void SetText(const String& Value) override
    {
        // Lone CRs and LFs become the memo's CR LF.
        const String text = AdjustLineBreaks(Value);
        if (!FMemo->HandleAllocated() || text == FMemo->GetText()) {
            FMemo->SetText(text);
            return;
        }
        if (SendMessage(FMemo->GetHandle(), WM_SETTEXT, 0, TextArg(text)) == 0)
            throw EInvalidOperation("Text exceeds memo capacity");
        FMemo->Perform(CM_TEXTCHANGED);
    }

protected:
    ~TMemoStrings() override = default;

    String Get(int32_t Index) const override
    {
        CheckIndex(Index, GetCount());
        if (!FMemo->HandleAllocated())
            return SplitLines(FMemo->GetText())[size_t(Index)];
        const HWND h = FMemo->GetHandle();
        const LRESULT length = SendMessage(h, EM_LINELENGTH, SendMessage(h, EM_LINEINDEX, WPARAM(Index)));
        String line(static_cast<size_t>(std::max<LRESULT>(length, 0)) + sizeof(WORD), '\0');
        const auto size = static_cast<WORD>(line.size());
        std::memcpy(line.data(), &size, sizeof size);
        line.resize(static_cast<size_t>(SendMessage(h, EM_GETLINE, WPARAM(Index), reinterpret_cast<LPARAM>(line.data()))));
        return line;
    }
    void Put(int32_t Index, const String& S) override
    {
        CheckIndex(Index, GetCount());
        if (!FMemo->HandleAllocated()) {
            std::vector<String> lines = SplitLines(FMemo->GetText());
            lines[size_t(Index)] = S;
            FMemo->SetText(JoinLines(lines));
            return;
        }
        const HWND h = FMemo->GetHandle();
        const LRESULT start = SendMessage(h, EM_LINEINDEX, WPARAM(Index));
        SendMessage(h, EM_SETSEL, WPARAM(start), start + SendMessage(h, EM_LINELENGTH, WPARAM(start)));
        SendMessage(h, EM_REPLACESEL, 0, TextArg(S));
    }

private:
    static void CheckIndex(int32_t Index, int32_t Limit)
    {
        if (Index < 0 || Index >= Limit)
            IndexError(Index);
    }

    TCustomMemo* FMemo;
};

// ---------------------------------------------------------------- Items of lists

// The messages of one list window class, so that the combo box's and the
// list box's Items share one implementation.
struct ListMessages {
    UINT GetCount, GetTextLen, GetText, AddString, InsertString, DeleteString, ResetContent, FindStringExact,
        GetItemData, SetItemData, GetCurSel, SetCurSel;
    bool KeepsText;  // a combo box's edit text outlives ResetContent
};

constexpr ListMessages ComboMessages{CB_GETCOUNT,     CB_GETLBTEXTLEN, CB_GETLBTEXT,       CB_ADDSTRING,
                                     CB_INSERTSTRING, CB_DELETESTRING, CB_RESETCONTENT,    CB_FINDSTRINGEXACT,
                                     CB_GETITEMDATA,  CB_SETITEMDATA,  CB_GETCURSEL,       CB_SETCURSEL,
                                     true};
constexpr ListMessages ListBoxMessages{LB_GETCOUNT,     LB_GETTEXTLEN,   LB_GETTEXT,      LB_ADDSTRING,
                                       LB_INSERTSTRING, LB_DELETESTRING, LB_RESETCONTENT, LB_FINDSTRINGEXACT,
                                       LB_GETITEMDATA,  LB_SETITEMDATA,  LB_GETCURSEL,    LB_SETCURSEL,
                                       false};

// A list control's Items. With a window the window keeps them; without one
// (not yet placed, being streamed, between DestroyWnd and CreateWnd) they
// wait in the control's store, which CreateWnd moves into the new window.
class TListStrings : public TStrings {
public:
    using inherited = TStrings;
    TListStrings(TWinControl* Control, const ListMessages& Messages, TStringList*& Store, const bool& Sorted)
        : FControl(Control), FMsg(Messages), FStore(Store), FSorted(Sorted)
    {
    }
    static void RegisterProperties(TypInfo::ClassBuilder<TListStrings>&) {}

    int32_t GetCount() const override
    {
        if (!FControl->HandleAllocated())
            return FStore ? FStore->GetCount() : 0;
        return static_cast<int32_t>(SendMessage(Handle(), FMsg.GetCount));
    }
    int32_t Add(const String& S) override
    {
        if (!FControl->HandleAllocated())
            return Store()->Add(S);
        const LRESULT index = SendMessage(Handle(), FMsg.AddString, 0, TextArg(S));
        if (index < 0)
            throw EOutOfResources(InsertLineError);
        return static_cast<int32_t>(index);
    }
    void Insert(int32_t Index, const String& S) override
    {
        if (!FControl->HandleAllocated()) {
            if (Index < 0 || Index > GetCount())
                IndexError(Index);
            // As the window does: an insert is never sorted.
            TStringList* store = Store();
            store->SetSorted(false);
            store->Insert(Index, S);
            return;
        }
        if (SendMessage(Handle(), FMsg.InsertString, static_cast<WPARAM>(Index), TextArg(S)) < 0)
            throw EOutOfResources(InsertLineError);
    }
    void Delete(int32_t Index) override
    {
        if (!FControl->HandleAllocated()) {
            if (Index < 0 || Index >= GetCount())
                IndexError(Index);
            FStore->Delete(Index);
            return;
        }
        if (SendMessage(Handle(), FMsg.DeleteString, static_cast<WPARAM>(Index)) < 0)
            IndexError(Index);
    }
    void Clear() override
    {
        if (!FControl->HandleAllocated()) {
            if (FStore)
                FStore->Clear();
            return;
        }
        // A combo box keeps its edit text across Clear.
        const String text = FControl->GetText();
        SendMessage(Handle(), FMsg.ResetContent);
        if (FMsg.KeepsText)
            SetWindowText(Handle(), text);
    }
    // Exact and case-insensitive, as the native search.
    int32_t IndexOf(const String& S) const override
    {
        if (!FControl->HandleAllocated())
            return FStore ? FStore->IndexOf(S) : -1;
        return static_cast<int32_t>(SendMessage(Handle(), FMsg.FindStringExact, static_cast<WPARAM>(-1), TextArg(S)));
    }

protected:
    ~TListStrings() override = default;

    String Get(int32_t Index) const override
    {
        if (Index < 0 || Index >= GetCount())
            IndexError(Index);
        if (!FControl->HandleAllocated())
            return FStore->GetStrings(Index);
        return ItemText(Handle(), FMsg.GetTextLen, FMsg.GetText, Index);
    }
    void Put(int32_t Index, const String& S) override
    {
        if (!FControl->HandleAllocated()) {
            if (Index < 0 || Index >= GetCount())
                IndexError(Index);
            FStore->SetStrings(Index, S);
            return;
        }
        // Replaces the item in place, keeping its object and the selection.
        TObject* object = GetObject(Index);
        const auto selected = static_cast<int32_t>(SendMessage(Handle(), FMsg.GetCurSel));
        Delete(Index);
        InsertObject(Index, S, object);
        if (selected == Index)
            SendMessage(Handle(), FMsg.SetCurSel, WPARAM(Index));
    }
    TObject* GetObject(int32_t Index) const override
    {
        if (Index < 0 || Index >= GetCount())
            IndexError(Index);
        if (!FControl->HandleAllocated())
            return FStore->GetObjects(Index);
        return reinterpret_cast<TObject*>(SendMessage(Handle(), FMsg.GetItemData, static_cast<WPARAM>(Index)));
    }
    void PutObject(int32_t Index, TObject* AObject) override
    {
        if (Index < 0 || Index >= GetCount())
            IndexError(Index);
        if (!FControl->HandleAllocated()) {
            FStore->SetObjects(Index, AObject);
            return;
        }
        SendMessage(Handle(), FMsg.SetItemData, static_cast<WPARAM>(Index), reinterpret_cast<LPARAM>(AObject));
    }

private:
    HWND Handle() const { return FControl->GetHandle(); }
    TStringList* Store()
    {
        if (!FStore) {
            FStore = new TStringList;
            FStore->SetDuplicates(dupAccept);
        }
        FStore->SetSorted(FSorted);
        return FStore;
    }

    TWinControl* FControl;
    ListMessages FMsg;
    TStringList*& FStore;
    const bool& FSorted;
};

// The owner-draw protocol the VCL wraps around DrawItem (CN_DRAWITEM): the
// canvas takes the control's font and brush, selected items the highlight
// colours; an empty selection field is only filled; a focused item gets its
// focus rectangle afterwards.
template <class Draw>
void OwnerDraw(TCanvas* canvas, TWinControl* control, const TMessage& message, Draw draw)
{
    const auto* dis = reinterpret_cast<const DRAWITEMSTRUCT*>(message.LParam);
    const TOwnerDrawState state = TOwnerDrawState::FromBits(dis->itemState & 0xFFFF);
    canvas->SetHandle(dis->hDC);
    canvas->SetFont(control->GetFont());
    canvas->SetBrush(control->GetBrush());
    const auto index = static_cast<int32_t>(dis->itemID);
    if (index >= 0 && state.Contains(odSelected)) {
        canvas->GetBrush()->SetColor(clHighlight);
        canvas->GetFont()->SetColor(clHighlightText);
    }
    if (index >= 0)
        draw(index, dis->rcItem, state);
    else
        canvas->FillRect(dis->rcItem);
    if (state.Contains(odFocused))
        DrawFocusRect(dis->hDC, &dis->rcItem);
    canvas->SetHandle(nullptr);
}

void MeasureOwnerItem(const TMessage& message, int32_t defaultHeight, bool variable,
                      const std::function<void(int32_t, int32_t&)>& measure)
{
    auto* mis = reinterpret_cast<MEASUREITEMSTRUCT*>(message.LParam);
    int32_t height = defaultHeight;
    if (variable)
        measure(static_cast<int32_t>(mis->itemID), height);
    mis->itemHeight = static_cast<UINT>(height);
}

// Before a list control's window goes, its items move to the store (with
// the selection); the next window takes them back.
void SaveItems(TStrings* items, TStringList*& store, int32_t& savedIndex, int32_t index)
{
    if (items->GetCount() == 0)
        return;
    auto* saved = new TStringList;
    saved->Assign(items);
    if (store)
        store->Free();
    store = saved;
    savedIndex = index;
}

void RestoreItems(TStrings* items, TStringList*& store)
{
    if (!store)
        return;
    TStringList* saved = store;
    store = nullptr;  // from here on the window keeps the items
    try {
        items->Assign(saved);
    } catch (...) {
        saved->Free();
        throw;
    }
    saved->Free();
}

}  // namespace

// ================================================================ TCustomEdit

TCustomEdit::TCustomEdit(TComponent* AOwner)
    : TWinControl(AOwner)
{
    SetControlStyle(TControlStyle{csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks, csFixedHeight});
    SetBounds(GetLeft(), GetTop(), 121, 25);
    SetTabStop(true);
    SetParentColor(false);
    SetColor(clWindow);
    UpdateHeight();
}

void TCustomEdit::RegisterProperties(TypInfo::ClassBuilder<TCustomEdit>&) {}

void TCustomEdit::CreateParams(TCreateParams& Params)
{
    RegisterNativeClasses();
    inherited::CreateParams(Params);
    CreateSubClass(Params, "EDIT");
    Params.Style |= ES_AUTOHSCROLL | ES_AUTOVSCROLL;
    if (FPasswordChar != '\0')
        Params.Style |= ES_PASSWORD;
    if (FReadOnly)
        Params.Style |= ES_READONLY;
    if (FCharCase == ecUpperCase)
        Params.Style |= ES_UPPERCASE;
    else if (FCharCase == ecLowerCase)
        Params.Style |= ES_LOWERCASE;
    if (!FHideSelection)
        Params.Style |= ES_NOHIDESEL;
    if (FOEMConvert)
        Params.Style |= ES_OEMCONVERT;
    // A single border is the 3-D client edge.
    if (FBorderStyle == bsSingle)
        Params.ExStyle |= WS_EX_CLIENTEDGE;
}

void TCustomEdit::CreateWnd()
{
    // The window's creation may report EN_CHANGE; that is no user change.
    FCreating = true;
    try {
        inherited::CreateWnd();
    } catch (...) {
        FCreating = false;
        throw;
    }
    FCreating = false;
    DoSetMaxLength(FMaxLength);
    SetModified(FModified);
    if (FPasswordChar != '\0')
        SendMessage(GetHandle(), EM_SETPASSWORDCHAR, static_cast<unsigned char>(FPasswordChar));
    UpdateHeight();
}

void TCustomEdit::Loaded()
{
    inherited::Loaded();
    UpdateHeight();
}

void TCustomEdit::DestroyWnd()
{
    // The modify flag outlives the window (RecreateWnd keeps it).
    FModified = GetModified();
    inherited::DestroyWnd();
}

bool TCustomEdit::IsMultiLine()
{
    return HandleAllocated() && (GetWindowLongPtr(GetHandle(), GWL_STYLE) & ES_MULTILINE) != 0;
}

void TCustomEdit::CMEnter(TMessage& Message)
{
    // Before OnEnter: not for a focus gained by mouse, not for multi-line.
    if (FAutoSelect && !GetControlState().Contains(csLButtonDown) && !IsMultiLine())
        SelectAll();
    inherited::CMEnter(Message);
}

void TCustomEdit::CMFontChanged(TMessage& Message)
{
    inherited::CMFontChanged(Message);
    const auto state = GetComponentState();
    if (GetControlStyle().Contains(csFixedHeight) && !(state.Contains(csDesigning) && state.Contains(csLoading)))
        AdjustHeight();
}

void TCustomEdit::CMTextChanged(TMessage& Message)
{
    inherited::CMTextChanged(Message);
    // A single-line window reported the change as EN_CHANGE already; without
    // a window, or multi-line (no EN_CHANGE for WM_SETTEXT), it is done here,
    // so a program write fires OnChange exactly once.
    if (!HandleAllocated() || IsMultiLine())
        Change();
}

void TCustomEdit::CNCommand(TMessage& Message)
{
    if (HIWORD(Message.WParam) == EN_CHANGE && !FCreating)
        Change();
}

void TCustomEdit::Change()
{
    if (Assigned(FOnChange))
        FOnChange(this);
}

void TCustomEdit::DoSetMaxLength(int32_t Value)
{
    SendMessage(GetHandle(), EM_LIMITTEXT, static_cast<WPARAM>(Value));
}

void TCustomEdit::SetAutoSize(bool Value)
{
    if (FAutoSize == Value)
        return;
    FAutoSize = Value;
    UpdateHeight();
}

void TCustomEdit::UpdateHeight()
{
    TControlStyle style = GetControlStyle();
    if (FAutoSize && FBorderStyle == bsSingle) {
        SetControlStyle(style.Include(csFixedHeight));
        // While a form file is read, a window made early (its form is shown
        // already) must not take the font's height before the file's
        // AutoSize and Height are in; Loaded applies the rule then, as the
        // VCL's window, made only after loading, does.
        if (!GetComponentState().Contains(csLoading))
            AdjustHeight();
    } else {
        SetControlStyle(style.Exclude(csFixedHeight));
    }
}

void TCustomEdit::AdjustHeight()
{
    // The font's height plus the 3-D border: 8 x SM_CYBORDER.
    SetHeight(FontLineHeight(GetFont()) + 8 * GetSystemMetrics(SM_CYBORDER));
}

void TCustomEdit::SetBorderStyle(TBorderStyle Value)
{
    if (FBorderStyle == Value)
        return;
    FBorderStyle = Value;
    UpdateHeight();
    RecreateWnd();
}

void TCustomEdit::SetCharCase(TEditCharCase Value)
{
    if (FCharCase == Value)
        return;
    FCharCase = Value;
    // The new window converts the text it is created with.
    RecreateWnd();
}

void TCustomEdit::SetHideSelection(bool Value)
{
    if (FHideSelection == Value)
        return;
    FHideSelection = Value;
    RecreateWnd();
}

void TCustomEdit::SetMaxLength(int32_t Value)
{
    if (FMaxLength == Value)
        return;
    FMaxLength = Value;
    if (HandleAllocated())
        DoSetMaxLength(Value);
}

void TCustomEdit::SetOEMConvert(bool Value)
{
    if (FOEMConvert == Value)
        return;
    FOEMConvert = Value;
    RecreateWnd();
}

void TCustomEdit::SetPasswordChar(char Value)
{
    if (FPasswordChar == Value)
        return;
    const bool toggles = (FPasswordChar == '\0') != (Value == '\0');
    FPasswordChar = Value;
    if (!HandleAllocated())
        return;
    // Switching between plain and password changes ES_PASSWORD: a new window.
    if (toggles) {
        RecreateWnd();
    } else {
        SendMessage(GetHandle(), EM_SETPASSWORDCHAR, static_cast<unsigned char>(Value));
        Invalidate();
    }
}

void TCustomEdit::SetReadOnly(bool Value)
{
    if (FReadOnly == Value)
        return;
    FReadOnly = Value;
    if (HandleAllocated())
        SendMessage(GetHandle(), EM_SETREADONLY, Value);
}

bool TCustomEdit::GetCanUndo() { return SendMessage(GetHandle(), EM_CANUNDO) != 0; }

bool TCustomEdit::GetModified()
{
    return HandleAllocated() ? SendMessage(GetHandle(), EM_GETMODIFY) != 0 : FModified;
}

void TCustomEdit::SetModified(bool Value)
{
    if (HandleAllocated())
        SendMessage(GetHandle(), EM_SETMODIFY, Value);
    else
        FModified = Value;
}

int32_t TCustomEdit::GetSelStart() { return static_cast<int32_t>(EditSelection(GetHandle(), EM_GETSEL).first); }

void TCustomEdit::SetSelStart(int32_t Value)
{
    SendMessage(GetHandle(), EM_SETSEL, static_cast<WPARAM>(Value), Value);
}

int32_t TCustomEdit::GetSelLength()
{
    const auto [start, end] = EditSelection(GetHandle(), EM_GETSEL);
    return static_cast<int32_t>(end - start);
}

void TCustomEdit::SetSelLength(int32_t Value)
{
    const int32_t start = GetSelStart();
    SendMessage(GetHandle(), EM_SETSEL, static_cast<WPARAM>(start), start + Value);
}

String TCustomEdit::GetSelText()
{
    const auto [start, end] = EditSelection(GetHandle(), EM_GETSEL);
    return GetText().substr(start, end - start);
}

void TCustomEdit::SetSelText(const String& Value)
{
    SendMessage(GetHandle(), EM_REPLACESEL, 0, TextArg(Value));
}

int32_t TCustomEdit::GetSelTextBuf(char* Buffer, int32_t BufSize)
{
    if (!Buffer || BufSize <= 0)
        return 0;
    const String selected = GetSelText();
    const auto n = std::min<size_t>(selected.size(), static_cast<size_t>(BufSize) - 1);
    std::memcpy(Buffer, selected.data(), n);
    Buffer[n] = '\0';
    return static_cast<int32_t>(n);
}

void TCustomEdit::SetSelTextBuf(const char* Buffer) { SetSelText(Buffer ? String(Buffer) : String()); }

void TCustomEdit::Clear() { SetText(String()); }

void TCustomEdit::ClearSelection() { SendMessage(GetHandle(), WM_CLEAR); }

void TCustomEdit::CopyToClipboard() { SendMessage(GetHandle(), WM_COPY); }

void TCustomEdit::CutToClipboard() { SendMessage(GetHandle(), WM_CUT); }

void TCustomEdit::PasteFromClipboard() { SendMessage(GetHandle(), WM_PASTE); }

void TCustomEdit::Undo() { SendMessage(GetHandle(), WM_UNDO); }

void TCustomEdit::ClearUndo() { SendMessage(GetHandle(), EM_EMPTYUNDOBUFFER); }

void TCustomEdit::SelectAll() { SendMessage(GetHandle(), EM_SETSEL, 0, -1); }

// ================================================================ TCustomMemo

TCustomMemo::TCustomMemo(TComponent* AOwner)
    : TCustomEdit(AOwner)
{
    SetBounds(GetLeft(), GetTop(), 185, 89);
    SetAutoSize(false);
    FLines = new TMemoStrings(this);
}

TCustomMemo::~TCustomMemo() { FLines->Free(); }

void TCustomMemo::LoadLines(TStream* Stream) { FLines->TStrings::LoadFromStream(Stream); }

void TCustomMemo::SaveLines(TStream* Stream) { FLines->TStrings::SaveToStream(Stream); }

void TCustomMemo::RegisterProperties(TypInfo::ClassBuilder<TCustomMemo>&) {}

void TCustomMemo::CreateParams(TCreateParams& Params)
{
    inherited::CreateParams(Params);
    Params.Style |= ES_MULTILINE;
    if (FAlignment == taRightJustify)
        Params.Style |= ES_RIGHT;
    else if (FAlignment == taCenter)
        Params.Style |= ES_CENTER;
    if (FScrollBars == ssHorizontal || FScrollBars == ssBoth)
        Params.Style |= WS_HSCROLL;
    if (FScrollBars == ssVertical || FScrollBars == ssBoth)
        Params.Style |= WS_VSCROLL;
    // Word wrap means no horizontal scrolling of the text.
    if (FWordWrap)
        Params.Style &= ~ES_AUTOHSCROLL;
}

void TCustomMemo::WMGetDlgCode(TMessage& Message)
{
    inherited::WMGetDlgCode(Message);
    if (FWantTabs)
        Message.Result |= DLGC_WANTTAB;
    else
        Message.Result &= ~DLGC_WANTTAB;
    if (!FWantReturns)
        Message.Result &= ~DLGC_WANTALLKEYS;
}

void TCustomMemo::KeyPress(char& Key)
{
    inherited::KeyPress(Key);
    if (Key == '\r' && !FWantReturns)
        Key = '\0';
}

void TCustomMemo::SetAlignment(TAlignment Value)
{
    if (FAlignment == Value)
        return;
    FAlignment = Value;
    RecreateWnd();
}

void TCustomMemo::SetLines(TStrings* Value) { FLines->Assign(Value); }

void TCustomMemo::SetScrollBars(TScrollStyle Value)
{
    if (FScrollBars == Value)
        return;
    FScrollBars = Value;
    RecreateWnd();
}

void TCustomMemo::SetWordWrap(bool Value)
{
    if (FWordWrap == Value)
        return;
    FWordWrap = Value;
    RecreateWnd();
}

void TCustomMemo::SetCaretPos(TPoint Value)
{
    const HWND h = GetHandle();
    const LRESULT start = SendMessage(h, EM_LINEINDEX, WPARAM(Value.Y));
    if (start < 0)
        return;
    const LRESULT pos = start + std::min<LRESULT>(Value.X, SendMessage(h, EM_LINELENGTH, WPARAM(start)));
    SendMessage(h, EM_SETSEL, WPARAM(pos), pos);
}

TPoint TCustomMemo::GetCaretPos()
{
    const HWND h = GetHandle();
    const auto caret = static_cast<int32_t>(EditSelection(h, EM_GETSEL).second);
    const auto line = static_cast<int32_t>(SendMessage(h, EM_LINEFROMCHAR, WPARAM(caret)));
    const auto start = static_cast<int32_t>(SendMessage(h, EM_LINEINDEX, WPARAM(line)));
    return TPoint{caret - start, line};
}

// ================================================================ TCustomLabel

TCustomLabel::TCustomLabel(TComponent* AOwner)
    : TGraphicControl(AOwner)
{
    SetControlStyle(GetControlStyle() + TControlStyle{csReplicatable, csOpaque});
    SetBounds(GetLeft(), GetTop(), 65, 17);
}

void TCustomLabel::RegisterProperties(TypInfo::ClassBuilder<TCustomLabel>&) {}

UINT TCustomLabel::TextFlags() const
{
    static constexpr UINT alignments[] = {DT_LEFT, DT_RIGHT, DT_CENTER};
    return DT_EXPANDTABS | (FWordWrap ? DT_WORDBREAK : 0) | alignments[FAlignment];
}

void TCustomLabel::DoDrawText(TRect& Rect, UINT Flags)
{
    String text = GetText();
    // An empty caption still measures one line high.
    if ((Flags & DT_CALCRECT) && (text.empty() || (FShowAccelChar && text == "&")))
        text += ' ';
    if (!FShowAccelChar)
        Flags |= DT_NOPREFIX;
    TCanvas* canvas = GetCanvas();
    canvas->SetFont(GetFont());
    const HDC dc = canvas->GetHandle();
    if (GetEnabled() || (Flags & DT_CALCRECT)) {
        DrawText(dc, text.c_str(), static_cast<int>(text.size()), &Rect, Flags);
        return;
    }
    // Disabled: an embossed caption, highlight below right, shadow on top.
    OffsetRect(&Rect, 1, 1);
    canvas->GetFont()->SetColor(clBtnHighlight);
    DrawText(canvas->GetHandle(), text.c_str(), static_cast<int>(text.size()), &Rect, Flags);
    OffsetRect(&Rect, -1, -1);
    canvas->GetFont()->SetColor(clBtnShadow);
    DrawText(canvas->GetHandle(), text.c_str(), static_cast<int>(text.size()), &Rect, Flags);
}

void TCustomLabel::Paint()
{
    TCanvas* canvas = GetCanvas();
    TRect client = GetClientRect();
    if (!FTransparent) {
        canvas->GetBrush()->SetColor(GetColor());
        canvas->GetBrush()->SetStyle(bsSolid);
        canvas->FillRect(client);
    }
    canvas->GetBrush()->SetStyle(bsClear);
    TRect rect = client;
    if (FLayout != tlTop) {
        TRect measured = rect;
        DoDrawText(measured, TextFlags() | DT_CALCRECT);
        const int32_t free = client.Height() - measured.Height();
        OffsetRect(&rect, 0, FLayout == tlBottom ? free : free / 2);
    }
    DoDrawText(rect, TextFlags());
}

void TCustomLabel::AdjustBounds()
{
    const auto state = GetComponentState();
    if (!FAutoSize || state.Contains(csReading) || state.Contains(csLoading))
        return;
    TRect rect = GetClientRect();
    const MemoryDC measure;
    GetCanvas()->SetHandle(measure.Get());
    DoDrawText(rect, DT_EXPANDTABS | DT_CALCRECT | (FWordWrap ? DT_WORDBREAK : 0));
    GetCanvas()->SetHandle(nullptr);
    // A right-aligned label keeps its right edge.
    int32_t left = GetLeft();
    if (FAlignment == taRightJustify)
        left += GetWidth() - rect.Right;
    SetBounds(left, GetTop(), rect.Right, rect.Bottom);
}

void TCustomLabel::Notification(TComponent* AComponent, TOperation Operation)
{
    inherited::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FFocusControl)
        FFocusControl = nullptr;
}

void TCustomLabel::CMTextChanged(TMessage& Message)
{
    inherited::CMTextChanged(Message);
    Invalidate();
    AdjustBounds();
}

void TCustomLabel::CMFontChanged(TMessage& Message)
{
    inherited::CMFontChanged(Message);
    AdjustBounds();
}

void TCustomLabel::CMDialogChar(TMessage& Message)
{
    if (FFocusControl && GetEnabled() && FShowAccelChar && IsAccel(Message.WParam, GetText())
        && FFocusControl->CanFocus()) {
        FFocusControl->SetFocus();
        Message.Result = 1;
    }
}

void TCustomLabel::SetAlignment(TAlignment Value)
{
    if (FAlignment == Value)
        return;
    FAlignment = Value;
    Invalidate();
}

void TCustomLabel::SetAutoSize(bool Value)
{
    if (FAutoSize == Value)
        return;
    FAutoSize = Value;
    AdjustBounds();
}

void TCustomLabel::SetFocusControl(TWinControl* Value)
{
    FFocusControl = Value;
    if (Value)
        Value->FreeNotification(this);
}

void TCustomLabel::SetLayout(TTextLayout Value)
{
    if (FLayout == Value)
        return;
    FLayout = Value;
    Invalidate();
}

void TCustomLabel::SetShowAccelChar(bool Value)
{
    if (FShowAccelChar == Value)
        return;
    FShowAccelChar = Value;
    Invalidate();
}

void TCustomLabel::SetTransparent(bool Value)
{
    if (FTransparent == Value)
        return;
    FTransparent = Value;
    TControlStyle style = GetControlStyle();
    SetControlStyle(Value ? style.Exclude(csOpaque) : style.Include(csOpaque));
    Invalidate();
}

void TCustomLabel::SetWordWrap(bool Value)
{
    if (FWordWrap == Value)
        return;
    FWordWrap = Value;
    AdjustBounds();
    Invalidate();
}

// ================================================================ TCustomGroupBox

TCustomGroupBox::TCustomGroupBox(TComponent* AOwner)
    : TCustomControl(AOwner)
{
    SetControlStyle(TControlStyle{csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks,
                                  csReplicatable});
    SetBounds(GetLeft(), GetTop(), 185, 105);
}

void TCustomGroupBox::RegisterProperties(TypInfo::ClassBuilder<TCustomGroupBox>&) {}

void TCustomGroupBox::AdjustClientRect(TRect& Rect)
{
    // Measured off screen: the box may have no window yet.
    const int32_t caption = FontLineHeight(GetFont());
    const int32_t inset = GetCtl3D() ? 2 : 1;
    Rect = {Rect.Left + inset, Rect.Top + caption + inset, Rect.Right - inset, Rect.Bottom - inset};
}

void TCustomGroupBox::AlignControls(TControl* AControl, TRect& Rect)
{
    AdjustClientRect(Rect);
    inherited::AlignControls(AControl, Rect);
}

void TCustomGroupBox::ArrangeInColumns(const std::vector<TWinControl*>& Buttons, int32_t Columns)
{
    if (Buttons.empty())
        return;
    Columns = std::max(Columns, 1);
    TRect area = GetClientRect();
    AdjustClientRect(area);
    const int32_t count = int32_t(Buttons.size());
    const int32_t rows = (count + Columns - 1) / Columns;
    const int32_t width = (GetWidth() - 10) / Columns;
    const int32_t height = std::max(area.Height(), 0) / rows;
    const int32_t top = area.Top + (std::max(area.Height(), 0) % rows) / 2;
    for (int32_t i = 0; i < count; ++i)
        Buttons[size_t(i)]->SetBounds(8 + (i / rows) * width, top + (i % rows) * height, width, height);
}

void TCustomGroupBox::Paint()
{
    TCanvas* canvas = GetCanvas();
    canvas->SetFont(GetFont());
    const int32_t height = canvas->TextHeight("0");
    TRect frame = Rect(0, height / 2 - 1, GetWidth(), GetHeight());
    DrawEdge(canvas->GetHandle(), &frame, EDGE_ETCHED, BF_RECT);
    const String caption = GetText();
    if (caption.empty())
        return;
    // The caption sits on the frame's top line, on the box's colour.
    TRect text = Rect(8, 0, 0, height);
    DrawText(canvas->GetHandle(), caption.c_str(), static_cast<int>(caption.size()), &text, DT_LEFT | DT_SINGLELINE | DT_CALCRECT);
    canvas->GetBrush()->SetColor(GetColor());
    canvas->GetBrush()->SetStyle(bsSolid);
    canvas->FillRect(text);
    canvas->GetBrush()->SetStyle(bsClear);
    DrawText(canvas->GetHandle(), caption.c_str(), static_cast<int>(caption.size()), &text, DT_LEFT | DT_SINGLELINE);
}

void TCustomGroupBox::CMTextChanged(TMessage& Message)
{
    inherited::CMTextChanged(Message);
    Invalidate();
}

void TCustomGroupBox::CMDialogChar(TMessage& Message)
{
    if (!IsAccel(Message.WParam, GetText()) || !CanFocus())
        return;
    // The accelerator focuses the first control inside the box.
    std::vector<TWinControl*> order;
    GetTabOrderList(order);
    for (TWinControl* control : order) {
        if (control->CanFocus() && control->GetTabStop()) {
            control->SetFocus();
            Message.Result = 1;
            return;
        }
    }
}

// ================================================================ TButtonControl

TButtonControl::TButtonControl(TComponent* AOwner)
    : TWinControl(AOwner)
{
}

void TButtonControl::RegisterProperties(TypInfo::ClassBuilder<TButtonControl>&) {}

void TButtonControl::WndProc(TMessage& Message)
{
    switch (Message.Msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        // A click on an unfocused button focuses it first; the BN_CLICKED a
        // radio button sends on gaining the focus is not a click.
        if (!GetComponentState().Contains(csDesigning) && !Focused()) {
            // The focus change runs OnExit and OnEnter, which may free the
            // button.
            const LifetimeWatch alive(this);
            const ScopedValue noClicks(FClicksDisabled, true, alive);
            ::vcl::SetFocus(GetHandle());
            if (!alive || !Focused())
                return;
        }
        break;
    case CN_COMMAND:
        if (FClicksDisabled)
            return;
        break;
    default:
        break;
    }
    inherited::WndProc(Message);
}

// ================================================================ TButton

TButton::TButton(TComponent* AOwner)
    : TButtonControl(AOwner)
{
    SetControlStyle(TControlStyle{csSetCaption, csDoubleClicks});
    SetBounds(GetLeft(), GetTop(), 75, 25);
    SetTabStop(true);
}

void TButton::CreateParams(TCreateParams& Params)
{
    RegisterNativeClasses();
    inherited::CreateParams(Params);
    CreateSubClass(Params, "BUTTON");
    Params.Style |= FDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
}

void TButton::CreateWnd()
{
    inherited::CreateWnd();
    FActive = FDefault;
}

void TButton::Click()
{
    // Any click closes a modal form with the button's result (mrNone too,
    // which leaves it open).
    if (TCustomForm* form = GetParentForm(this))
        form->SetModalResult(FModalResult);
    inherited::Click();
}

void TButton::CMDialogKey(TMessage& Message)
{
    const auto key = static_cast<Word>(Message.WParam);
    if (((key == VK_RETURN && FActive) || (key == VK_ESCAPE && FCancel))
        && KeyDataToShiftState(Message.LParam).Empty() && CanFocus()) {
        Click();
        Message.Result = 1;
        return;
    }
    inherited::CMDialogKey(Message);
}

void TButton::CMFocusChanged(TMessage& Message)
{
    // The focused button takes Enter; when the focus is elsewhere, the
    // default button does.
    auto* sender = reinterpret_cast<TWinControl*>(Message.LParam);
    if (dynamic_cast<TButton*>(sender))
        FActive = sender == this;
    else
        FActive = FDefault;
    SetButtonStyle(FActive);
    inherited::CMFocusChanged(Message);
}

void TButton::CNCommand(TMessage& Message)
{
    if (HIWORD(Message.WParam) == BN_CLICKED)
        Click();
}

void TButton::SetButtonStyle(bool ADefault)
{
    if (!HandleAllocated())
        return;
    const DWORD style = ADefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
    if ((GetWindowLongPtr(GetHandle(), GWL_STYLE) & BS_TYPEMASK) != style)
        SendMessage(GetHandle(), BM_SETSTYLE, style, 1);
}

void TButton::SetDefault(bool Value)
{
    if (FDefault == Value)
        return;
    FDefault = Value;
    if (!HandleAllocated())
        return;
    if (TCustomForm* form = GetParentForm(this))
        form->Perform(CM_FOCUSCHANGED, 0, reinterpret_cast<LPARAM>(form->GetActiveControl()));
}

// ================================================================ TCustomCheckBox

TCustomCheckBox::TCustomCheckBox(TComponent* AOwner)
    : TButtonControl(AOwner)
{
    SetControlStyle(TControlStyle{csSetCaption, csDoubleClicks});
    SetBounds(GetLeft(), GetTop(), 97, 17);
    SetTabStop(true);
}

void TCustomCheckBox::CreateParams(TCreateParams& Params)
{
    RegisterNativeClasses();
    inherited::CreateParams(Params);
    CreateSubClass(Params, "BUTTON");
    // Not the auto style: Windows never changes the check by itself.
    Params.Style |= BS_3STATE;
    if (FAlignment == taLeftJustify)
        Params.Style |= BS_LEFTTEXT;
}

void TCustomCheckBox::CreateWnd()
{
    inherited::CreateWnd();
    SendMessage(GetHandle(), BM_SETCHECK, static_cast<WPARAM>(FState));
}

void TCustomCheckBox::CNCommand(TMessage& Message)
{
    if (HIWORD(Message.WParam) == BN_CLICKED)
        Toggle();
}

void TCustomCheckBox::CMDialogChar(TMessage& Message)
{
    if (IsAccel(Message.WParam, GetText()) && CanFocus()) {
        const LifetimeWatch alive(this);
        SetFocus();
        if (alive && Focused())
            Toggle();
        Message.Result = 1;
        return;
    }
    inherited::CMDialogChar(Message);
}

void TCustomCheckBox::SetState(TCheckBoxState Value)
{
    if (FState == Value)
        return;
    FState = Value;
    if (HandleAllocated())
        SendMessage(GetHandle(), BM_SETCHECK, static_cast<WPARAM>(FState));
    if (!GetClicksDisabled())
        Click();
}

void TCustomCheckBox::Toggle()
{
    switch (FState) {
    case cbUnchecked: SetState(FAllowGrayed ? cbGrayed : cbChecked); break;
    case cbChecked: SetState(cbUnchecked); break;
    case cbGrayed: SetState(cbChecked); break;
    }
}

void TCustomCheckBox::SetAlignment(TLeftRight Value)
{
    if (FAlignment == Value)
        return;
    FAlignment = Value;
    RecreateWnd();
}

// ================================================================ TRadioButton

TRadioButton::TRadioButton(TComponent* AOwner)
    : TButtonControl(AOwner)
{
    SetControlStyle(TControlStyle{csSetCaption, csDoubleClicks});
    SetBounds(GetLeft(), GetTop(), 113, 17);
}

void TRadioButton::CreateParams(TCreateParams& Params)
{
    RegisterNativeClasses();
    inherited::CreateParams(Params);
    CreateSubClass(Params, "BUTTON");
    Params.Style |= BS_RADIOBUTTON;
    if (FAlignment == taLeftJustify)
        Params.Style |= BS_LEFTTEXT;
}

void TRadioButton::CreateWnd()
{
    inherited::CreateWnd();
    SendMessage(GetHandle(), BM_SETCHECK, FChecked ? BST_CHECKED : BST_UNCHECKED);
}

void TRadioButton::CNCommand(TMessage& Message)
{
    switch (HIWORD(Message.WParam)) {
    case BN_CLICKED: SetChecked(true); break;
    case BN_DOUBLECLICKED: DblClick(); break;
    default: break;
    }
}

void TRadioButton::CMDialogChar(TMessage& Message)
{
    if (IsAccel(Message.WParam, GetText()) && CanFocus()) {
        SetFocus();
        Message.Result = 1;
        return;
    }
    inherited::CMDialogChar(Message);
}

void TRadioButton::SetChecked(bool Value)
{
    if (FChecked == Value)
        return;
    FChecked = Value;
    SetTabStop(Value);
    if (HandleAllocated())
        SendMessage(GetHandle(), BM_SETCHECK, Value ? BST_CHECKED : BST_UNCHECKED);
    if (!Value)
        return;
    // The radio buttons of one parent form a group: only one is checked.
    if (TWinControl* parent = GetParent()) {
        for (int32_t i = 0; i < parent->GetControlCount(); ++i) {
            auto* sibling = dynamic_cast<TRadioButton*>(parent->GetControls(i));
            if (sibling && sibling != this)
                sibling->SetChecked(false);
        }
    }
    if (!GetClicksDisabled())
        Click();
}

void TRadioButton::SetAlignment(TLeftRight Value)
{
    if (FAlignment == Value)
        return;
    FAlignment = Value;
    RecreateWnd();
}

// ================================================================ TCustomComboBox

TCustomComboBox::TCustomComboBox(TComponent* AOwner)
    : TWinControl(AOwner)
{
    // No csCaptureMouse: the native combo holds the capture while its list
    // is open, and the VCL's own capture would close it.
    SetControlStyle(TControlStyle{csSetCaption, csDoubleClicks, csFixedHeight, csReflector});
    SetBounds(GetLeft(), GetTop(), 145, 25);
    SetTabStop(true);
    SetParentColor(false);
    SetColor(clWindow);
    FItems = new TListStrings(this, ComboMessages, FSaveItems, FSorted);
    FCanvas = new TCanvas;
}

TCustomComboBox::~TCustomComboBox()
{
    FItems->Free();
    FCanvas->Free();
    if (FSaveItems)
        FSaveItems->Free();
}

void TCustomComboBox::RegisterProperties(TypInfo::ClassBuilder<TCustomComboBox>&) {}

void TCustomComboBox::CreateParams(TCreateParams& Params)
{
    RegisterNativeClasses();
    inherited::CreateParams(Params);
    CreateSubClass(Params, "COMBOBOX");
    static constexpr DWORD styles[] = {CBS_DROPDOWN, CBS_SIMPLE, CBS_DROPDOWNLIST,
                                       CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED, CBS_DROPDOWNLIST | CBS_OWNERDRAWVARIABLE};
    Params.Style |= WS_VSCROLL | CBS_HASSTRINGS | CBS_AUTOHSCROLL | styles[FStyle];
    if (FSorted)
        Params.Style |= CBS_SORT;
}

void TCustomComboBox::CreateWnd()
{
    inherited::CreateWnd();
    const HWND h = GetHandle();
    SendMessage(h, CB_LIMITTEXT, static_cast<WPARAM>(FMaxLength));
    // A fixed owner-draw list took its item height from CN_MEASUREITEM
    // while the window was made.
    SendMessage(h, CB_SETMINVISIBLE, static_cast<WPARAM>(FDropDownCount));
    if (!FSaveItems)
        return;
    // The items and the selection come back; the edit text (restored as the
    // caption) stays what it was, even when it is not the item's.
    const String text = GetText();
    RestoreItems(FItems, FSaveItems);
    if (FSaveIndex >= 0)
        SendMessage(h, CB_SETCURSEL, static_cast<WPARAM>(std::min(FSaveIndex, FItems->GetCount() - 1)));
    FSaveIndex = -1;
    if (HasEditPart())
        SetWindowText(h, text);
}

void TCustomComboBox::DestroyWnd()
{
    if (!GetComponentState().Contains(csDestroying))
        SaveItems(FItems, FSaveItems, FSaveIndex, GetItemIndex());
    inherited::DestroyWnd();
}

void TCustomComboBox::CNCommand(TMessage& Message)
{
    switch (HIWORD(Message.WParam)) {
    case CBN_DBLCLK: DblClick(); break;
    case CBN_EDITCHANGE: Change(); break;
    case CBN_DROPDOWN: DropDown(); break;
    case CBN_CLOSEUP: CloseUp(); break;
    case CBN_SELCHANGE: {
        // The text follows the pick before any handler runs; then OnClick,
        // then OnSelect (or, without one, OnChange).
        const int32_t index = GetItemIndex();
        if (index >= 0)
            SetText(FItems->GetStrings(index));
        const LifetimeWatch alive(this);
        Click();
        // An OnClick that freed the box ends the notification here.
        if (!alive)
            return;
        Select();
        break;
    }
    default: break;
    }
}

void TCustomComboBox::CNDrawItem(TMessage& Message)
{
    OwnerDraw(FCanvas, this, Message,
              [this](int32_t index, const TRect& rect, TOwnerDrawState state) { DrawItem(index, rect, state); });
}

void TCustomComboBox::CNMeasureItem(TMessage& Message)
{
    MeasureOwnerItem(Message, FItemHeight, FStyle == csOwnerDrawVariable,
                     [this](int32_t index, int32_t& height) { MeasureItem(index, height); });
}

void TCustomComboBox::Change()
{
    if (Assigned(FOnChange))
        FOnChange(this);
}

void TCustomComboBox::Select()
{
    if (Assigned(FOnSelect))
        FOnSelect(this);
    else
        Change();
}

void TCustomComboBox::DropDown()
{
    if (Assigned(FOnDropDown))
        FOnDropDown(this);
}

void TCustomComboBox::CloseUp()
{
    if (Assigned(FOnCloseUp))
        FOnCloseUp(this);
}

void TCustomComboBox::DrawItem(int32_t Index, TRect Rect, TOwnerDrawState State)
{
    if (Assigned(FOnDrawItem)) {
        FOnDrawItem(this, Index, Rect, State);
        return;
    }
    FCanvas->FillRect(Rect);
    FCanvas->TextOut(Rect.Left + 2, Rect.Top, FItems->GetStrings(Index));
}

void TCustomComboBox::MeasureItem(int32_t Index, int32_t& Height)
{
    if (Assigned(FOnMeasureItem))
        FOnMeasureItem(this, Index, Height);
}

void TCustomComboBox::SetStyle(TComboBoxStyle Value)
{
    if (FStyle == Value)
        return;
    FStyle = Value;
    // A simple combo's list shows below its edit, so its height is free.
    RecreateWnd();
}

int32_t TCustomComboBox::GetItemHeight() const
{
    if (FStyle == csOwnerDrawFixed || FStyle == csOwnerDrawVariable || !HandleAllocated())
        return FItemHeight;
    return static_cast<int32_t>(SendMessage(FHandle, CB_GETITEMHEIGHT));
}

void TCustomComboBox::SetItemHeight(int32_t Value)
{
    if (Value <= 0 || FItemHeight == Value)
        return;
    FItemHeight = Value;
    RecreateWnd();
}

void TCustomComboBox::SetDropDownCount(int32_t Value)
{
    if (Value <= 0 || FDropDownCount == Value)
        return;
    FDropDownCount = Value;
    if (HandleAllocated())
        SendMessage(GetHandle(), CB_SETMINVISIBLE, static_cast<WPARAM>(Value));
}

void TCustomComboBox::SetItems(TStrings* Value) { FItems->Assign(Value); }

void TCustomComboBox::SetMaxLength(int32_t Value)
{
    if (Value < 0)
        Value = 0;
    if (FMaxLength == Value)
        return;
    FMaxLength = Value;
    if (HandleAllocated())
        SendMessage(GetHandle(), CB_LIMITTEXT, static_cast<WPARAM>(Value));
}

void TCustomComboBox::SetSorted(bool Value)
{
    if (FSorted == Value)
        return;
    FSorted = Value;
    // The new window sorts the items as they are added back.
    RecreateWnd();
}

bool TCustomComboBox::CanHaveWindow() const { return HandleAllocated() || GetParent() || GetParentWindow(); }

// While its form is read, the VCL answers ItemIndex from a field and selects
// the item once loaded: touching the selection then must not make the window
// (one made before Style and Height are read would be a drop-down's, whose
// fixed height would replace the one read).
bool TCustomComboBox::HoldsSelection() const
{
    return !HandleAllocated() && (GetComponentState().Contains(csLoading) || !CanHaveWindow());
}

int32_t TCustomComboBox::GetItemIndex()
{
    // Without a window, the selection waits with the items for one.
    if (HoldsSelection())
        return FSaveIndex < FItems->GetCount() ? FSaveIndex : -1;
    return static_cast<int32_t>(SendMessage(GetHandle(), CB_GETCURSEL));
}

void TCustomComboBox::SetItemIndex(int32_t Value)
{
    if (GetItemIndex() == Value)
        return;
    if (HoldsSelection()) {
        // As CB_SETCURSEL would: the text becomes the item's (empty for
        // none), which the window takes as its caption when it is made.
        FSaveIndex = Value >= 0 && Value < FItems->GetCount() ? Value : -1;
        SetText(FSaveIndex >= 0 ? FItems->GetStrings(FSaveIndex) : String());
    } else {
        SendMessage(GetHandle(), CB_SETCURSEL, static_cast<WPARAM>(Value));
    }
}

bool TCustomComboBox::GetDroppedDown() { return SendMessage(GetHandle(), CB_GETDROPPEDSTATE) != 0; }

void TCustomComboBox::SetDroppedDown(bool Value) { SendMessage(GetHandle(), CB_SHOWDROPDOWN, Value); }

int32_t TCustomComboBox::GetSelStart() { return static_cast<int32_t>(EditSelection(GetHandle(), CB_GETEDITSEL).first); }

void TCustomComboBox::SetSelStart(int32_t Value)
{
    SendMessage(GetHandle(), CB_SETEDITSEL, 0, MAKELPARAM(WORD(Value), WORD(Value)));
}

int32_t TCustomComboBox::GetSelLength()
{
    const auto [start, end] = EditSelection(GetHandle(), CB_GETEDITSEL);
    return static_cast<int32_t>(end - start);
}

void TCustomComboBox::SetSelLength(int32_t Value)
{
    const int32_t start = GetSelStart();
    SendMessage(GetHandle(), CB_SETEDITSEL, 0, MAKELPARAM(WORD(start), WORD(start + Value)));
}

String TCustomComboBox::GetSelText()
{
    if (!HasEditPart())
        return String();
    const auto [start, end] = EditSelection(GetHandle(), CB_GETEDITSEL);
    return GetText().substr(start, end - start);
}

void TCustomComboBox::SetSelText(const String& Value)
{
    // The edit part takes it as it takes a paste (CBN_EDITCHANGE follows).
    if (HasEditPart())
        SendMessage(GetHandle(), EM_REPLACESEL, 0, TextArg(Value));
}

void TCustomComboBox::SelectAll() { SendMessage(GetHandle(), CB_SETEDITSEL, 0, MAKELPARAM(0, 0xFFFF)); }

void TCustomComboBox::Clear()
{
    SetText(String());
    FItems->Clear();
    FSaveIndex = -1;
}

// ================================================================ TCustomListBox

TCustomListBox::TCustomListBox(TComponent* AOwner)
    : TWinControl(AOwner)
{
    SetControlStyle(TControlStyle{csSetCaption, csDoubleClicks});
    SetBounds(GetLeft(), GetTop(), 121, 97);
    SetTabStop(true);
    SetParentColor(false);
    SetColor(clWindow);
    FItems = new TListStrings(this, ListBoxMessages, FSaveItems, FSorted);
    FCanvas = new TCanvas;
}

TCustomListBox::~TCustomListBox()
{
    FItems->Free();
    FCanvas->Free();
    if (FSaveItems)
        FSaveItems->Free();
}

void TCustomListBox::RegisterProperties(TypInfo::ClassBuilder<TCustomListBox>&) {}

void TCustomListBox::CreateParams(TCreateParams& Params)
{
    RegisterNativeClasses();
    inherited::CreateParams(Params);
    CreateSubClass(Params, "LISTBOX");
    static constexpr DWORD styles[] = {0, LBS_OWNERDRAWFIXED, LBS_OWNERDRAWVARIABLE};
    Params.Style |= WS_HSCROLL | WS_VSCROLL | LBS_HASSTRINGS | LBS_NOTIFY | styles[FStyle];
    if (FSorted)
        Params.Style |= LBS_SORT;
    if (FMultiSelect)
        Params.Style |= FExtendedSelect ? LBS_EXTENDEDSEL : LBS_MULTIPLESEL;
    Params.ExStyle |= WS_EX_CLIENTEDGE;
}

void TCustomListBox::CreateWnd()
{
    inherited::CreateWnd();
    if (FStyle == lbOwnerDrawFixed)
        SendMessage(GetHandle(), LB_SETITEMHEIGHT, 0, FItemHeight);
    if (!FSaveItems)
        return;
    RestoreItems(FItems, FSaveItems);
    if (FSaveIndex >= 0)
        SetItemIndex(std::min(FSaveIndex, FItems->GetCount() - 1));
    FSaveIndex = -1;
}

void TCustomListBox::DestroyWnd()
{
    if (!GetComponentState().Contains(csDestroying))
        SaveItems(FItems, FSaveItems, FSaveIndex, GetItemIndex());
    inherited::DestroyWnd();
}

void TCustomListBox::CNCommand(TMessage& Message)
{
    switch (HIWORD(Message.WParam)) {
    case LBN_SELCHANGE: Click(); break;
    case LBN_DBLCLK: DblClick(); break;
    default: break;
    }
}

void TCustomListBox::CNDrawItem(TMessage& Message)
{
    OwnerDraw(FCanvas, this, Message,
              [this](int32_t index, const TRect& rect, TOwnerDrawState state) { DrawItem(index, rect, state); });
}

void TCustomListBox::CNMeasureItem(TMessage& Message)
{
    MeasureOwnerItem(Message, FItemHeight, FStyle == lbOwnerDrawVariable,
                     [this](int32_t index, int32_t& height) { MeasureItem(index, height); });
}

void TCustomListBox::DrawItem(int32_t Index, TRect Rect, TOwnerDrawState State)
{
    if (Assigned(FOnDrawItem)) {
        FOnDrawItem(this, Index, Rect, State);
        return;
    }
    FCanvas->FillRect(Rect);
    FCanvas->TextOut(Rect.Left + 2, Rect.Top, FItems->GetStrings(Index));
}

void TCustomListBox::MeasureItem(int32_t Index, int32_t& Height)
{
    if (Assigned(FOnMeasureItem))
        FOnMeasureItem(this, Index, Height);
}

void TCustomListBox::SetExtendedSelect(bool Value)
{
    if (FExtendedSelect == Value)
        return;
    FExtendedSelect = Value;
    RecreateWnd();
}

int32_t TCustomListBox::GetItemHeight()
{
    if (FStyle != lbStandard || !HandleAllocated())
        return FItemHeight;
    return static_cast<int32_t>(SendMessage(GetHandle(), LB_GETITEMHEIGHT));
}

void TCustomListBox::SetItemHeight(int32_t Value)
{
    if (Value <= 0 || FItemHeight == Value)
        return;
    FItemHeight = Value;
    RecreateWnd();
}

void TCustomListBox::SetItems(TStrings* Value) { FItems->Assign(Value); }

void TCustomListBox::SetMultiSelect(bool Value)
{
    if (FMultiSelect == Value)
        return;
    FMultiSelect = Value;
    RecreateWnd();
}

void TCustomListBox::SetSorted(bool Value)
{
    if (FSorted == Value)
        return;
    FSorted = Value;
    RecreateWnd();
}

void TCustomListBox::SetStyle(TListBoxStyle Value)
{
    if (FStyle == Value)
        return;
    FStyle = Value;
    RecreateWnd();
}

int32_t TCustomListBox::GetItemIndex()
{
    return static_cast<int32_t>(SendMessage(GetHandle(), FMultiSelect ? LB_GETCARETINDEX : LB_GETCURSEL));
}

void TCustomListBox::SetItemIndex(int32_t Value)
{
    if (GetItemIndex() == Value)
        return;
    SendMessage(GetHandle(), FMultiSelect ? LB_SETCARETINDEX : LB_SETCURSEL, static_cast<WPARAM>(Value));
}

bool TCustomListBox::GetSelected(int32_t Index)
{
    const LRESULT result = SendMessage(GetHandle(), LB_GETSEL, static_cast<WPARAM>(Index));
    if (result < 0)
        throw EListError("List index out of bounds (" + std::to_string(Index) + ")");
    return result != 0;
}

void TCustomListBox::SetSelected(int32_t Index, bool Value)
{
    if (Index < 0 || Index >= FItems->GetCount())
        throw EListError("List index out of bounds (" + std::to_string(Index) + ")");
    if (FMultiSelect)
        SendMessage(GetHandle(), LB_SETSEL, Value, Index);
    else if (Value)
        SetItemIndex(Index);
    else if (GetItemIndex() == Index)
        SetItemIndex(-1);
}

int32_t TCustomListBox::GetSelCount() { return static_cast<int32_t>(SendMessage(GetHandle(), LB_GETSELCOUNT)); }

int32_t TCustomListBox::GetTopIndex() { return static_cast<int32_t>(SendMessage(GetHandle(), LB_GETTOPINDEX)); }

void TCustomListBox::SetTopIndex(int32_t Value)
{
    if (GetTopIndex() != Value)
        SendMessage(GetHandle(), LB_SETTOPINDEX, static_cast<WPARAM>(Value));
}

int32_t TCustomListBox::ItemAtPos(TPoint Pos, bool Existing)
{
    const LRESULT result = SendMessage(GetHandle(), LB_ITEMFROMPOINT, 0, PointToLParam(Pos));
    const bool outside = HIWORD(uintptr_t(result)) != 0;
    if (FItems->GetCount() == 0 || (Existing && outside))
        return Existing ? -1 : FItems->GetCount();
    return LOWORD(uintptr_t(result));
}

TRect TCustomListBox::ItemRect(int32_t Index)
{
    TRect rect;
    SendMessage(GetHandle(), LB_GETITEMRECT, static_cast<WPARAM>(Index), reinterpret_cast<LPARAM>(&rect));
    return rect;
}

void TCustomListBox::Clear() { FItems->Clear(); }

// ================================================================ published classes

void TEdit::RegisterProperties(TypInfo::ClassBuilder<TEdit>& c) { published::CustomEdit(c); }

void TMemo::RegisterProperties(TypInfo::ClassBuilder<TMemo>& c) { published::CustomMemo(c); }

void TLabel::RegisterProperties(TypInfo::ClassBuilder<TLabel>& c)
{
    published::Control(c, false);
    published::Caption(c, "Caption");
    c.Property("Alignment", &TLabel::GetAlignment, &TLabel::SetAlignment, DefaultAlignment);
    c.Property("AutoSize", &TLabel::GetAutoSize, &TLabel::SetAutoSize, DefaultAutoSize);
    c.Property("FocusControl", &TLabel::GetFocusControl, &TLabel::SetFocusControl);
    c.Property("Layout", &TLabel::GetLayout, &TLabel::SetLayout, DefaultLayout);
    c.Property("ShowAccelChar", &TLabel::GetShowAccelChar, &TLabel::SetShowAccelChar, DefaultShowAccelChar);
    c.Property("Transparent", &TLabel::GetTransparent, &TLabel::SetTransparent, DefaultTransparent);
    c.Property("WordWrap", &TLabel::GetWordWrap, &TLabel::SetWordWrap, DefaultWordWrap);
}

void TGroupBox::RegisterProperties(TypInfo::ClassBuilder<TGroupBox>& c)
{
    published::WinControl(c, false, false);
    published::Caption(c, "Caption");
}

void TButton::RegisterProperties(TypInfo::ClassBuilder<TButton>& c)
{
    published::WinControl(c, false, true);
    published::Caption(c, "Caption");
    c.Property("Cancel", &TButton::GetCancel, &TButton::SetCancel, DefaultCancel);
    c.Property("Default", &TButton::GetDefault, &TButton::SetDefault, DefaultDefault);
    c.Property("ModalResult", &TButton::GetModalResult, &TButton::SetModalResult, DefaultModalResult);
}

void TCustomCheckBox::RegisterProperties(TypInfo::ClassBuilder<TCustomCheckBox>&) {}

void TCheckBox::RegisterProperties(TypInfo::ClassBuilder<TCheckBox>& c) { published::CustomCheckBox(c); }

void TRadioButton::RegisterProperties(TypInfo::ClassBuilder<TRadioButton>& c)
{
    published::WinControl(c, false, false);
    published::Caption(c, "Caption");
    c.Property("Alignment", &TRadioButton::GetAlignment, &TRadioButton::SetAlignment, DefaultAlignment)
        .TypeName(LeftRightType);
    c.Property("Checked", &TRadioButton::GetChecked, &TRadioButton::SetChecked, false);
}

void TComboBox::RegisterProperties(TypInfo::ClassBuilder<TComboBox>& c) { published::CustomComboBox(c); }

void TListBox::RegisterProperties(TypInfo::ClassBuilder<TListBox>& c)
{
    published::WinControl(c, true, true);
    c.Property("ExtendedSelect", &TListBox::GetExtendedSelect, &TListBox::SetExtendedSelect, DefaultExtendedSelect);
    c.Property("Items", &TListBox::GetItems, &TListBox::SetItems);
    c.Property("MultiSelect", &TListBox::GetMultiSelect, &TListBox::SetMultiSelect, DefaultMultiSelect);
    c.Property("Sorted", &TListBox::GetSorted, &TListBox::SetSorted, DefaultSorted);
    c.Property("Style", &TListBox::GetStyle, &TListBox::SetStyle, DefaultStyle);
    c.Property("OnDrawItem", &TListBox::GetOnDrawItem, &TListBox::SetOnDrawItem);
    c.Property("OnMeasureItem", &TListBox::GetOnMeasureItem, &TListBox::SetOnMeasureItem);
}

namespace {

// The form reader creates these classes by name.
[[maybe_unused]] const bool kClassesRegistered = [] {
    RegisterClass<TEdit>();
    RegisterClass<TMemo>();
    RegisterClass<TLabel>();
    RegisterClass<TGroupBox>();
    RegisterClass<TButton>();
    RegisterClass<TCheckBox>();
    RegisterClass<TRadioButton>();
    RegisterClass<TComboBox>();
    RegisterClass<TListBox>();
    return true;
}();

}  // namespace

}  // namespace vcl
