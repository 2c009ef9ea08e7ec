#include "vcl/controls/ComCtrls.h"

#include "vcl/controls/ExtCtrls.h"
#include "vcl/controls/Forms.h"
#include "vcl/controls/PublishedSets.h"

#include "vcl/rtl/SysUtils.h"

#include <algorithm>
#include <cstring>

namespace vcl {

namespace {

[[maybe_unused]] const bool kRegistered = [] {
    RegisterClass<TRichEdit>();
    return true;
}();
[[maybe_unused]] const auto& kResizeEvent = TypInfo::RegisterEventType<TRichEditResizeEvent>("TRichEditResizeEvent");

constexpr int PixelsPerInch = 96;

DWORD CALLBACK_Read(uintptr_t cookie, uint8_t* buffer, int32_t count, int32_t* done)
{
    *done = reinterpret_cast<TStream*>(cookie)->Read(buffer, count);
    return 0;
}

DWORD CALLBACK_Write(uintptr_t cookie, uint8_t* buffer, int32_t count, int32_t* done)
{
    *done = reinterpret_cast<TStream*>(cookie)->Write(buffer, count);
    return 0;
}

// EM_STREAMOUT of the whole content into a string.
String StreamOut(HWND hwnd, UINT format)
{
    TStringStream* out = new TStringStream();
    EDITSTREAM es;
    es.dwCookie = reinterpret_cast<uintptr_t>(static_cast<TStream*>(out));
    es.pfnCallback = CALLBACK_Write;
    SendMessage(hwnd, EM_STREAMOUT, format, reinterpret_cast<LPARAM>(&es));
    String text = out->GetDataString();
    out->Free();
    return text;
}

}  // namespace

// ================================================================ TTextAttributes

TTextAttributes::TTextAttributes(TCustomRichEdit* AOwner, TAttributeType AType)
    : FRichEdit(AOwner), FType(AType)
{
}

void TTextAttributes::RegisterProperties(TypInfo::ClassBuilder<TTextAttributes>&) {}

CHARFORMAT TTextAttributes::Get() const
{
    // Attributes read from a control without a window make it.
    CHARFORMAT format;
    SendMessage(FRichEdit->GetHandle(), EM_GETCHARFORMAT, FType == atSelected ? SCF_SELECTION : SCF_DEFAULT,
                reinterpret_cast<LPARAM>(&format));
    return format;
}

void TTextAttributes::Set(CHARFORMAT& Format)
{
    SendMessage(FRichEdit->GetHandle(), EM_SETCHARFORMAT, FType == atSelected ? SCF_SELECTION : SCF_DEFAULT,
                reinterpret_cast<LPARAM>(&Format));
}

TFontCharset TTextAttributes::GetCharset() const { return Get().bCharSet; }

void TTextAttributes::SetCharset(TFontCharset Value)
{
    CHARFORMAT f;
    f.dwMask = CFM_CHARSET;
    f.bCharSet = Value;
    Set(f);
}

TColor TTextAttributes::GetColor() const
{
    const CHARFORMAT f = Get();
    return (f.dwEffects & CFE_AUTOCOLOR) ? clWindowText : TColor(f.crTextColor);
}

void TTextAttributes::SetColor(TColor Value)
{
    CHARFORMAT f;
    f.dwMask = CFM_COLOR;
    if (Value == clWindowText)
        f.dwEffects = CFE_AUTOCOLOR;
    else
        f.crTextColor = ColorToRGB(Value);
    Set(f);
}

TConsistentAttributes TTextAttributes::GetConsistentAttributes() const
{
    const DWORD mask = Get().dwMask;
    TConsistentAttributes result;
    const std::pair<DWORD, TConsistentAttribute> bits[] = {
        {CFM_BOLD, caBold},       {CFM_COLOR, caColor},         {CFM_FACE, caFace},
        {CFM_ITALIC, caItalic},   {CFM_SIZE, caSize},           {CFM_STRIKEOUT, caStrikeOut},
        {CFM_UNDERLINE, caUnderline}, {CFM_PROTECTED, caProtected},
    };
    for (const auto& [bit, attribute] : bits)
        if (mask & bit)
            result.Include(attribute);
    return result;
}

int32_t TTextAttributes::GetHeight() const { return MulDiv(GetSize(), PixelsPerInch, 72); }

void TTextAttributes::SetHeight(int32_t Value) { SetSize(MulDiv(Value, 72, PixelsPerInch)); }

String TTextAttributes::GetName() const
{
    const CHARFORMAT f = Get();
    return String(f.szFaceName, strnlen(f.szFaceName, sizeof f.szFaceName));
}

void TTextAttributes::SetName(const String& Value)
{
    CHARFORMAT f = Get();  // the face goes with its pitch and family
    f.dwMask = CFM_FACE;
    std::memset(f.szFaceName, 0, sizeof f.szFaceName);
    std::memcpy(f.szFaceName, Value.data(), std::min(Value.size(), sizeof f.szFaceName - 1));
    Set(f);
}

TFontPitch TTextAttributes::GetPitch() const
{
    switch (Get().bPitchAndFamily & 3) {
    case FIXED_PITCH: return fpFixed;
    case VARIABLE_PITCH: return fpVariable;
    default: return fpDefault;
    }
}

void TTextAttributes::SetPitch(TFontPitch Value)
{
    CHARFORMAT f = Get();
    f.dwMask = CFM_FACE;
    const uint8_t pitch = Value == fpFixed ? FIXED_PITCH : Value == fpVariable ? VARIABLE_PITCH : DEFAULT_PITCH;
    f.bPitchAndFamily = uint8_t((f.bPitchAndFamily & ~3) | pitch);
    Set(f);
}

bool TTextAttributes::GetProtected() const { return (Get().dwEffects & CFE_PROTECTED) != 0; }

void TTextAttributes::SetProtected(bool Value)
{
    CHARFORMAT f;
    f.dwMask = CFM_PROTECTED;
    f.dwEffects = Value ? CFE_PROTECTED : 0;
    Set(f);
}

int32_t TTextAttributes::GetSize() const { return Get().yHeight / 20; }

void TTextAttributes::SetSize(int32_t Value)
{
    CHARFORMAT f;
    f.dwMask = CFM_SIZE;
    f.yHeight = Value * 20;
    Set(f);
}

TFontStyles TTextAttributes::GetStyle() const
{
    const DWORD effects = Get().dwEffects;
    TFontStyles style;
    if (effects & CFE_BOLD)
        style.Include(fsBold);
    if (effects & CFE_ITALIC)
        style.Include(fsItalic);
    if (effects & CFE_UNDERLINE)
        style.Include(fsUnderline);
    if (effects & CFE_STRIKEOUT)
        style.Include(fsStrikeOut);
    return style;
}

void TTextAttributes::SetStyle(TFontStyles Value)
{
    // All four mask bits, so the whole selection takes the style.
    CHARFORMAT f;
    f.dwMask = CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT;
    f.dwEffects = (Value.Contains(fsBold) ? CFE_BOLD : 0) | (Value.Contains(fsItalic) ? CFE_ITALIC : 0)
                  | (Value.Contains(fsUnderline) ? CFE_UNDERLINE : 0) | (Value.Contains(fsStrikeOut) ? CFE_STRIKEOUT : 0);
    Set(f);
}

namespace {

// The attributes a font and a text format share, copied between any two of
// them (TFont and TTextAttributes have the same accessors).
template <class To, class From>
void CopyFontAttributes(To& Dest, const From& Source)
{
    Dest.SetColor(Source.GetColor());
    Dest.SetName(Source.GetName());
    Dest.SetCharset(Source.GetCharset());
    Dest.SetStyle(Source.GetStyle());
    Dest.SetSize(Source.GetSize());
    Dest.SetPitch(Source.GetPitch());
}

}  // namespace

void TTextAttributes::Assign(TPersistent* Source)
{
    if (auto* font = dynamic_cast<TFont*>(Source))
        CopyFontAttributes(*this, *font);
    else if (auto* other = dynamic_cast<TTextAttributes*>(Source))
        CopyFontAttributes(*this, *other);
    else
        inherited::Assign(Source);
}

void TTextAttributes::AssignTo(TPersistent* Dest)
{
    if (auto* font = dynamic_cast<TFont*>(Dest))
        CopyFontAttributes(*font, *this);
    else
        inherited::AssignTo(Dest);
}

// ================================================================ TParaAttributes

TParaAttributes::TParaAttributes(TCustomRichEdit* AOwner) : FRichEdit(AOwner) {}

void TParaAttributes::RegisterProperties(TypInfo::ClassBuilder<TParaAttributes>&) {}

PARAFORMAT TParaAttributes::Get() const
{
    PARAFORMAT format;
    SendMessage(FRichEdit->GetHandle(), EM_GETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&format));
    return format;
}

void TParaAttributes::Set(PARAFORMAT& Format)
{
    SendMessage(FRichEdit->GetHandle(), EM_SETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&Format));
}

TAlignment TParaAttributes::GetAlignment() const
{
    // A justified paragraph has no TAlignment: it reads as left.
    switch (Get().wAlignment) {
    case PFA_RIGHT: return taRightJustify;
    case PFA_CENTER: return taCenter;
    default: return taLeftJustify;
    }
}

void TParaAttributes::SetAlignment(TAlignment Value)
{
    PARAFORMAT f;
    f.dwMask = PFM_ALIGNMENT;
    f.wAlignment = Value == taRightJustify ? PFA_RIGHT : Value == taCenter ? PFA_CENTER : PFA_LEFT;
    Set(f);
}

int32_t TParaAttributes::GetFirstIndent() const { return Get().dxStartIndent / 20; }

void TParaAttributes::SetFirstIndent(int32_t Value)
{
    PARAFORMAT f;
    f.dwMask = PFM_STARTINDENT;
    f.dxStartIndent = Value * 20;
    Set(f);
}

int32_t TParaAttributes::GetLeftIndent() const { return Get().dxOffset / 20; }

void TParaAttributes::SetLeftIndent(int32_t Value)
{
    PARAFORMAT f;
    f.dwMask = PFM_OFFSET;
    f.dxOffset = Value * 20;
    Set(f);
}

TNumberingStyle TParaAttributes::GetNumbering() const
{
    return Get().wNumbering == PFN_BULLET ? nsBullet : nsNone;
}

void TParaAttributes::SetNumbering(TNumberingStyle Value)
{
    // Bullets need room on the left.
    if (Value == nsBullet) {
        if (GetLeftIndent() < 10)
            SetLeftIndent(10);
    } else {
        SetLeftIndent(0);
    }
    PARAFORMAT f;
    f.dwMask = PFM_NUMBERING;
    f.wNumbering = Value == nsBullet ? PFN_BULLET : 0;
    Set(f);
}

int32_t TParaAttributes::GetRightIndent() const { return Get().dxRightIndent / 20; }

void TParaAttributes::SetRightIndent(int32_t Value)
{
    PARAFORMAT f;
    f.dwMask = PFM_RIGHTINDENT;
    f.dxRightIndent = Value * 20;
    Set(f);
}

int32_t TParaAttributes::GetTab(uint8_t Index) const
{
    const PARAFORMAT f = Get();
    return Index < f.cTabCount && Index < MAX_TAB_STOPS ? f.rgxTabs[Index] / 20 : 0;
}

void TParaAttributes::SetTab(uint8_t Index, int32_t Value)
{
    PARAFORMAT f = Get();
    if (Index >= MAX_TAB_STOPS)
        return;
    f.dwMask = PFM_TABSTOPS;
    f.rgxTabs[Index] = Value * 20;
    f.cTabCount = int16_t(std::max<int>(f.cTabCount, Index + 1));
    Set(f);
}

int32_t TParaAttributes::GetTabCount() const { return Get().cTabCount; }

void TParaAttributes::SetTabCount(int32_t Value)
{
    PARAFORMAT f = Get();
    f.dwMask = PFM_TABSTOPS;
    f.cTabCount = int16_t(std::clamp(Value, 0, MAX_TAB_STOPS));
    Set(f);
}

void TParaAttributes::Assign(TPersistent* Source)
{
    if (auto* other = dynamic_cast<TParaAttributes*>(Source)) {
        PARAFORMAT f = other->Get();
        f.dwMask = PFM_ALL;
        Set(f);
        return;
    }
    inherited::Assign(Source);
}

// ================================================================ TCustomRichEdit

TCustomRichEdit::TCustomRichEdit(TComponent* AOwner)
    : TCustomMemo(AOwner),
      FDefAttributes(new TTextAttributes(this, atDefaultText)),
      FSelAttributes(new TTextAttributes(this, atSelected)),
      FParagraph(new TParaAttributes(this))
{
}

TCustomRichEdit::~TCustomRichEdit()
{
    FDefAttributes->Free();
    FSelAttributes->Free();
    FParagraph->Free();
}

void TCustomRichEdit::RegisterProperties(TypInfo::ClassBuilder<TCustomRichEdit>&) {}

void TCustomRichEdit::CreateParams(TCreateParams& Params)
{
    RegisterRichEditClass();
    inherited::CreateParams(Params);
    CreateSubClass(Params, RICHEDIT_CLASS10A);
    if (!FHideScrollBars)
        Params.Style |= ES_DISABLENOSCROLL;
}

void TCustomRichEdit::CreateWnd()
{
    inherited::CreateWnd();
    const HWND h = GetHandle();
    SendMessage(h, EM_SETEVENTMASK, 0, LPARAM(ENM_CHANGE | ENM_SELCHANGE | ENM_REQUESTRESIZE | ENM_PROTECTED));
    SendMessage(h, EM_SETBKGNDCOLOR, 0, LPARAM(ColorToRGB(GetColor())));
    // The content DestroyWnd saved, with its formats and the modify flag.
    if (FSaved) {
        const bool modified = GetModified();
        TStringStream* saved = new TStringStream(FSavedRtf);
        StreamIn(saved, SF_RTF);
        saved->Free();
        SetModified(modified);
        FSaved = false;
        FSavedRtf.clear();
    }
}

void TCustomRichEdit::DestroyWnd()
{
    FSavedRtf = StreamOut(GetHandle(), SF_RTF);
    FSaved = true;
    inherited::DestroyWnd();
}

void TCustomRichEdit::SetHideScrollBars(bool Value)
{
    if (FHideScrollBars == Value)
        return;
    FHideScrollBars = Value;
    RecreateWnd();
}

void TCustomRichEdit::DoSetMaxLength(int32_t Value)
{
    // 0 means 64K characters, which also bounds RTF read in.
    SendMessage(GetHandle(), EM_EXLIMITTEXT, 0, LPARAM(Value));
}

void TCustomRichEdit::CMColorChanged(TMessage& Message)
{
    inherited::CMColorChanged(Message);
    if (HandleAllocated())
        SendMessage(GetHandle(), EM_SETBKGNDCOLOR, 0, LPARAM(ColorToRGB(GetColor())));
}

void TCustomRichEdit::CMFontChanged(TMessage& Message)
{
    inherited::CMFontChanged(Message);
    // Without a window the font reaches the default format when the window
    // is made (WM_SETFONT).
    if (HandleAllocated())
        FDefAttributes->Assign(GetFont());
}

void TCustomRichEdit::CNNotify(TMessage& Message)
{
    const auto* header = reinterpret_cast<const NMHDR*>(Message.LParam);
    switch (header->code) {
    case EN_SELCHANGE:
        SelectionChange();
        break;
    case EN_REQUESTRESIZE:
        RequestSize(reinterpret_cast<const REQRESIZE*>(Message.LParam)->rc);
        break;
    case EN_PROTECTED: {
        const auto* note = reinterpret_cast<const ENPROTECTED*>(Message.LParam);
        // A non-zero answer refuses the change.
        Message.Result = ProtectChange(note->chrg.cpMin, note->chrg.cpMax) ? 0 : 1;
        break;
    }
    case EN_SAVECLIPBOARD:
        Message.Result = SaveClipboard(0, 0) ? 0 : 1;
        break;
    default:
        inherited::CNNotify(Message);
    }
}

void TCustomRichEdit::SelectionChange()
{
    if (Assigned(FOnSelectionChange))
        FOnSelectionChange(this);
}

void TCustomRichEdit::RequestSize(const TRect& Rect)
{
    if (Assigned(FOnResizeRequest))
        FOnResizeRequest(this, Rect);
}

bool TCustomRichEdit::ProtectChange(int32_t StartPos, int32_t EndPos)
{
    bool allow = false;
    if (Assigned(FOnProtectChange))
        FOnProtectChange(this, StartPos, EndPos, allow);
    return allow;
}

bool TCustomRichEdit::SaveClipboard(int32_t NumObj, int32_t NumChars)
{
    bool save = true;
    if (Assigned(FOnSaveClipboard))
        FOnSaveClipboard(this, NumObj, NumChars, save);
    return save;
}

bool TCustomRichEdit::StreamIn(TStream* Stream, UINT Format)
{
    EDITSTREAM es;
    es.dwCookie = reinterpret_cast<uintptr_t>(Stream);
    es.pfnCallback = CALLBACK_Read;
    SendMessage(GetHandle(), EM_STREAMIN, Format, reinterpret_cast<LPARAM>(&es));
    return es.dwError == 0;
}

void TCustomRichEdit::LoadLines(TStream* Stream)
{
    const int64_t start = Stream->GetPosition();
    const UINT first = FPlainText ? SF_TEXT : SF_RTF;
    if (StreamIn(Stream, first))
        return;
    // What does not read as RTF reads as text (and the other way round).
    Stream->SetPosition(start);
    if (!StreamIn(Stream, first == SF_RTF ? SF_TEXT : SF_RTF))
        throw EOutOfResources("Failed to Load Stream");
}

void TCustomRichEdit::SaveLines(TStream* Stream)
{
    EDITSTREAM es;
    es.dwCookie = reinterpret_cast<uintptr_t>(Stream);
    es.pfnCallback = CALLBACK_Write;
    SendMessage(GetHandle(), EM_STREAMOUT, FPlainText ? SF_TEXT : SF_RTF, reinterpret_cast<LPARAM>(&es));
    if (es.dwError != 0)
        throw EOutOfResources("Failed to Save Stream");
}

// ================================================================ TRichEdit

void TRichEdit::RegisterProperties(TypInfo::ClassBuilder<TRichEdit>& c)
{
    // TMemo's set but OEMConvert, and what the rich edit adds.
    published::CustomMemo(c, {"OEMConvert"});
    c.Property("HideScrollBars", &TRichEdit::GetHideScrollBars, &TRichEdit::SetHideScrollBars, DefaultHideScrollBars);
    c.Property("PlainText", &TRichEdit::GetPlainText, &TRichEdit::SetPlainText, DefaultPlainText);
    c.Property("OnProtectChange", &TRichEdit::GetOnProtectChange, &TRichEdit::SetOnProtectChange)
        .TypeName(RichEditProtectChangeType);
    c.Property("OnResizeRequest", &TRichEdit::GetOnResizeRequest, &TRichEdit::SetOnResizeRequest);
    c.Property("OnSaveClipboard", &TRichEdit::GetOnSaveClipboard, &TRichEdit::SetOnSaveClipboard)
        .TypeName(RichEditSaveClipboardType);
    c.Property("OnSelectionChange", &TRichEdit::GetOnSelectionChange, &TRichEdit::SetOnSelectionChange);
}

}  // namespace vcl

namespace vcl {

// ================================================================ TTabSheet

namespace {

// The border of the display area, and the room a tab gives its caption.
constexpr int32_t DisplayMargin = 4;
constexpr int32_t TabPadding = 6;
constexpr int32_t TabLift = 2;

}  // namespace

TTabSheet::TTabSheet(TComponent* AOwner) : TWinControl(AOwner)
{
    FControlStyle = {csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks};
    // A page fills its page control's display area.
    SetAlign(alClient);
    FVisible = false;
}

void TTabSheet::SetPageControl(TPageControl* Value) { SetParent(Value); }

void TTabSheet::SetParent(TWinControl* AParent)
{
    auto* pages = dynamic_cast<TPageControl*>(AParent);
    if (FPageControl && FPageControl != pages) {
        TPageControl* old = std::exchange(FPageControl, nullptr);
        old->RemovePage(this);
    }
    TWinControl::SetParent(AParent);
    if (pages && FPageControl != pages) {
        FPageControl = pages;
        pages->InsertPage(this);
    }
}

int32_t TTabSheet::GetPageIndex() const
{
    if (!FPageControl)
        return -1;
    const auto& pages = FPageControl->FPages;
    return static_cast<int32_t>(std::find(pages.begin(), pages.end(), this) - pages.begin());
}

void TTabSheet::SetPageIndex(int32_t Value)
{
    if (FPageControl)
        FPageControl->MovePage(this, Value);
}

int32_t TTabSheet::GetTabIndex() const
{
    if (!FPageControl || !FTabVisible)
        return -1;
    const auto tabs = FPageControl->VisibleTabs();
    return static_cast<int32_t>(std::find(tabs.begin(), tabs.end(), this) - tabs.begin());
}

void TTabSheet::SetTabVisible(bool Value)
{
    if (FTabVisible == Value)
        return;
    FTabVisible = Value;
    if (!FPageControl)
        return;
    // A page whose tab goes cannot stay in front.
    if (!Value && FPageControl->FActivePage == this)
        FPageControl->ChangeActivePage(FPageControl->FindNextPage(this, true, true));
    FPageControl->Invalidate();
}

void TTabSheet::CMTextChanged(TMessage& Message)
{
    TWinControl::CMTextChanged(Message);
    if (FPageControl)
        FPageControl->Invalidate();
}

void TTabSheet::RegisterProperties(TypInfo::ClassBuilder<TTabSheet>& c)
{
    using T = TTabSheet;
    // The page control places its pages; their bounds are not written.
    c.Property("Left", &T::GetLeft, &T::SetLeft).NotStored();
    c.Property("Top", &T::GetTop, &T::SetTop).NotStored();
    c.Property("Width", &T::GetWidth, &T::SetWidth).NotStored();
    c.Property("Height", &T::GetHeight, &T::SetHeight).NotStored();
    published::Caption(c, "Caption");
    c.Property("Enabled", &T::GetEnabled, &T::SetEnabled, true);
    c.Property("Font", &T::GetFont, &T::SetFont).Stored(&T::IsFontStored);
    c.Property("PageIndex", &T::GetPageIndex, &T::SetPageIndex).NotStored();
    c.Property("ParentFont", &T::GetParentFont, &T::SetParentFont, true);
    c.Property("ParentShowHint", &T::GetParentShowHint, &T::SetParentShowHint, true);
    c.Property("ShowHint", &T::GetShowHint, &T::SetShowHint, false).Stored(&T::IsShowHintStored);
    c.Property("TabVisible", &T::GetTabVisible, &T::SetTabVisible, DefaultTabVisible);
    c.Property("OnEnter", &T::GetOnEnter, &T::SetOnEnter);
    c.Property("OnExit", &T::GetOnExit, &T::SetOnExit);
}

// ================================================================ TPageControl

TPageControl::TPageControl(TComponent* AOwner) : TCustomControl(AOwner)
{
    FControlStyle = {csDoubleClicks, csCaptureMouse, csClickEvents};
    SetBounds(GetLeft(), GetTop(), DefaultWidth, DefaultHeight);
    SetTabStop(true);
}

TTabSheet* TPageControl::GetPages(int32_t Index) const
{
    if (Index < 0 || Index >= GetPageCount())
        throw EListError("List index out of bounds (" + IntToStr(Index) + ")");
    return FPages[static_cast<size_t>(Index)];
}

void TPageControl::SetActivePage(TTabSheet* Page)
{
    if (Page && Page->GetPageControl() != this)
        throw EInvalidOperation("The page " + Page->GetName() + " is not in " + GetName());
    ChangeActivePage(Page);
}

int32_t TPageControl::GetActivePageIndex() const { return FActivePage ? FActivePage->GetPageIndex() : -1; }

void TPageControl::SetActivePageIndex(int32_t Value)
{
    ChangeActivePage(Value >= 0 && Value < GetPageCount() ? FPages[static_cast<size_t>(Value)] : nullptr);
}

TTabSheet* TPageControl::FindNextPage(TTabSheet* CurPage, bool GoForward, bool CheckTabVisible) const
{
    if (FPages.empty())
        return nullptr;
    const auto n = static_cast<int32_t>(FPages.size());
    // The place in this control's own list: a page on its way out may have
    // left its page control already.
    const auto at = std::find(FPages.begin(), FPages.end(), CurPage);
    int32_t start = at == FPages.end() ? -1 : static_cast<int32_t>(at - FPages.begin());
    if (start < 0)
        start = GoForward ? n - 1 : 0;
    for (int32_t step = 1; step <= n; ++step) {
        const int32_t i = ((start + (GoForward ? step : -step)) % n + n) % n;
        TTabSheet* page = FPages[static_cast<size_t>(i)];
        if (!CheckTabVisible || page->GetTabVisible())
            return page;
    }
    return nullptr;
}

void TPageControl::SelectNextPage(bool GoForward) { UserSelects(FindNextPage(FActivePage, GoForward, true)); }

bool TPageControl::CanChange()
{
    bool allow = true;
    if (Assigned(FOnChanging))
        FOnChanging(this, allow);
    return allow;
}

void TPageControl::Change()
{
    if (Assigned(FOnChange))
        FOnChange(this);
}

void TPageControl::UserSelects(TTabSheet* Page)
{
    if (!Page || Page == FActivePage)
        return;
    const LifetimeWatch alive(this);
    if (!CanChange() || !alive)
        return;
    ChangeActivePage(Page);
    Change();
}

void TPageControl::ChangeActivePage(TTabSheet* Page)
{
    if (Page == FActivePage)
        return;
    TTabSheet* old = FActivePage;
    // The focus inside the page that goes moves to the page control.
    TCustomForm* form = GetParentForm(this);
    const bool focusInside = old && form && form->GetActiveControl()
        && (form->GetActiveControl() == old || old->ContainsControl(form->GetActiveControl()));
    FActivePage = Page;
    if (Page) {
        Page->BringToFront();
        Page->SetVisible(true);
    }
    if (old)
        old->SetVisible(false);
    if (focusInside && CanFocus())
        SetFocus();
    Invalidate();
}

void TPageControl::InsertPage(TTabSheet* Page)
{
    if (std::find(FPages.begin(), FPages.end(), Page) == FPages.end())
        FPages.push_back(Page);
    Page->SetVisible(Page == FActivePage);
    Invalidate();
}

void TPageControl::RemovePage(TTabSheet* Page)
{
    if (Page == FActivePage) {
        TTabSheet* next = GetComponentState().Contains(csDestroying) ? nullptr : FindNextPage(Page, true, true);
        ChangeActivePage(next == Page ? nullptr : next);
    }
    std::erase(FPages, Page);
    Invalidate();
}

void TPageControl::MovePage(TTabSheet* Page, int32_t Index)
{
    std::erase(FPages, Page);
    Index = std::clamp<int32_t>(Index, 0, GetPageCount());
    FPages.insert(FPages.begin() + Index, Page);
    Invalidate();
}

std::vector<TTabSheet*> TPageControl::VisibleTabs() const
{
    std::vector<TTabSheet*> tabs;
    for (TTabSheet* page : FPages)
        if (page->GetTabVisible())
            tabs.push_back(page);
    return tabs;
}

int32_t TPageControl::TabHeight() { return FontLineHeight(GetFont()) + TabPadding; }

TRect TPageControl::GetDisplayRect()
{
    const TRect client = GetClientRect();
    return Rect(DisplayMargin, TabHeight() + DisplayMargin, std::max(DisplayMargin, client.Right - DisplayMargin),
                std::max(TabHeight() + DisplayMargin, client.Bottom - DisplayMargin));
}

TRect TPageControl::TabRect(int32_t TabIndex)
{
    const auto tabs = VisibleTabs();
    if (TabIndex < 0 || TabIndex >= static_cast<int32_t>(tabs.size()))
        return TRect();
    // Measured on a screen DC, so that hit tests work outside painting too.
    const WindowDC screen(nullptr, WindowDC::ClientArea);
    const SelectedObject font(screen.Get(), GetFont()->GetHandle());
    int32_t left = TabLift;
    for (int32_t i = 0;; ++i) {
        const String caption = tabs[static_cast<size_t>(i)]->GetCaption();
        TSize extent{};
        GetTextExtentPoint32(screen.Get(), caption.c_str(), static_cast<int>(caption.size()), &extent);
        const int32_t width = extent.cx + 2 * TabPadding;
        if (i == TabIndex)
            return Rect(left, TabLift, left + width, TabHeight());
        left += width;
    }
}

int32_t TPageControl::IndexOfTabAt(int32_t X, int32_t Y)
{
    const auto count = static_cast<int32_t>(VisibleTabs().size());
    for (int32_t i = 0; i < count; ++i) {
        const TRect r = TabRect(i);
        if (X >= r.Left && X < r.Right && Y >= r.Top && Y < r.Bottom)
            return i;
    }
    return -1;
}

void TPageControl::GetChildren(const std::function<void(TComponent*)>& Proc, TComponent* Root)
{
    // The pages in page order, so that reading gives the same order back.
    for (TTabSheet* page : FPages)
        if (page->GetOwner() == Root)
            Proc(page);
    TCustomControl::GetChildren([&](TComponent* c) {
        if (!dynamic_cast<TTabSheet*>(c))
            Proc(c);
    }, Root);
}

void TPageControl::AlignControls(TControl* AControl, TRect& Rect)
{
    Rect = GetDisplayRect();
    TCustomControl::AlignControls(AControl, Rect);
}

void TPageControl::MouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y)
{
    const LifetimeWatch alive(this);
    if (Button == mbLeft) {
        const int32_t tab = IndexOfTabAt(X, Y);
        if (tab >= 0) {
            if (CanFocus() && !Focused())
                SetFocus();
            if (!alive)
                return;
            UserSelects(VisibleTabs()[static_cast<size_t>(tab)]);
            if (!alive)
                return;
        }
    }
    TCustomControl::MouseDown(Button, Shift, X, Y);
}

void TPageControl::CMDialogKey(TMessage& Message)
{
    const bool focusInside = Focused() || (GetFocus() && IsChild(GetHandle(), GetFocus()));
    if (focusInside && Message.WParam == VK_TAB && GetKeyState(VK_CONTROL) < 0) {
        SelectNextPage(GetKeyState(VK_SHIFT) >= 0);
        Message.Result = 1;
        return;
    }
    TCustomControl::CMDialogKey(Message);
}

void TPageControl::CMFontChanged(TMessage& Message)
{
    TCustomControl::CMFontChanged(Message);
    Realign();
    Invalidate();
}

void TPageControl::Paint()
{
    TCanvas* canvas = GetCanvas();
    const TRect client = GetClientRect();
    canvas->GetBrush()->SetColor(GetColor());
    canvas->FillRect(client);
    // The raised frame of the display area.
    TRect frame = Rect(0, TabHeight(), client.Right, client.Bottom);
    Frame3D(canvas, frame, clBtnHighlight, clBtnShadow, 1);
    Frame3D(canvas, frame, clBtnFace, cl3DDkShadow, 1);
    canvas->SetFont(GetFont());
    canvas->GetBrush()->SetStyle(bsClear);
    const auto tabs = VisibleTabs();
    for (int32_t i = 0; i < static_cast<int32_t>(tabs.size()); ++i) {
        TRect r = TabRect(i);
        const bool active = tabs[static_cast<size_t>(i)] == FActivePage;
        // The active tab stands out and joins the display area below it.
        if (active)
            r = Rect(r.Left - TabLift, r.Top - TabLift, r.Right + TabLift, r.Bottom + 1);
        canvas->GetBrush()->SetStyle(bsSolid);
        canvas->GetBrush()->SetColor(GetColor());
        canvas->FillRect(r);
        canvas->GetPen()->SetColor(clBtnHighlight);
        canvas->MoveTo(r.Left, r.Bottom - 1);
        canvas->LineTo(r.Left, r.Top);
        canvas->LineTo(r.Right - 1, r.Top);
        canvas->GetPen()->SetColor(clBtnShadow);
        canvas->LineTo(r.Right - 1, r.Bottom);
        canvas->GetBrush()->SetStyle(bsClear);
        TRect text = r;
        const String caption = tabs[static_cast<size_t>(i)]->GetCaption();
        DrawText(canvas->GetHandle(), caption.c_str(), -1, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
}

void TPageControl::RegisterProperties(TypInfo::ClassBuilder<TPageControl>& c)
{
    using T = TPageControl;
    c.Property("ActivePage", &T::GetActivePage, &T::SetActivePage);
    c.Property("Align", &T::GetAlign, &T::SetAlign, alNone);
    published::WinControl(c, false, true);
    c.Property("OnChange", &T::GetOnChange, &T::SetOnChange);
    c.Property("OnChanging", &T::GetOnChanging, &T::SetOnChanging).TypeName(TabChangingEventType);
}

namespace {

const bool kPageClassesRegistered =
    (RegisterClass(TypInfo::ClassInfoOf<TTabSheet>()), RegisterClass(TypInfo::ClassInfoOf<TPageControl>()), true);

}  // namespace

}  // namespace vcl
