#include "vcl/controls/ComCtrls.h"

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
        .TypeName("TRichEditProtectChange");
    c.Property("OnResizeRequest", &TRichEdit::GetOnResizeRequest, &TRichEdit::SetOnResizeRequest)
        .TypeName("TRichEditResizeEvent");
    c.Property("OnSaveClipboard", &TRichEdit::GetOnSaveClipboard, &TRichEdit::SetOnSaveClipboard)
        .TypeName("TRichEditSaveClipboard");
    c.Property("OnSelectionChange", &TRichEdit::GetOnSelectionChange, &TRichEdit::SetOnSelectionChange);
}

}  // namespace vcl
