// The RICHEDIT class (Rich Edit 1.0): the edit model's text, selection,
// undo and keys, with a character format per character and a paragraph
// format per paragraph, laid out in several fonts, and streamed in and out
// as text or RTF.
#include "vcl/win32/RichText.h"
#include "vcl/win32/TextWindow.h"

#include "vcl/rtl/SysUtils.h"

#include <algorithm>
#include <cstring>
#include <map>

namespace vcl {
namespace native {

namespace {

// Screen pixels per inch: a twip is 1/1440 inch.
constexpr int PixelsPerInch = 96;
int TwipsToPixels(int32_t twips) { return int(int64_t(twips) * PixelsPerInch / 1440); }

// Rich Edit's default tab stops: every half inch.
constexpr int32_t DefaultTabTwips = 720;
// EM_EXLIMITTEXT(0) means 64K characters.
constexpr size_t DefaultExLimit = 65536;
// The chunk an EDITSTREAM callback is offered at a time.
constexpr int32_t StreamChunk = 4096;

size_t CountBreaks(const String& text, size_t from = 0, size_t to = String::npos)
{
    to = std::min(to, text.size());
    size_t n = 0;
    for (size_t pos = text.find("\r\n", from); pos != String::npos && pos < to; pos = text.find("\r\n", pos + 2))
        ++n;
    return n;
}

// A CHARFORMAT's fields taken into a format, as its mask says.
void ApplyCharFormat(TRichCharFormat& f, const CHARFORMAT& cf)
{
    const DWORD effects = CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT | CFM_PROTECTED;
    f.Effects = (f.Effects & ~(cf.dwMask & effects)) | (cf.dwEffects & cf.dwMask & effects);
    if (cf.dwMask & CFM_COLOR) {
        f.Effects = (f.Effects & ~CFE_AUTOCOLOR) | (cf.dwEffects & CFE_AUTOCOLOR);
        f.Color = (cf.dwEffects & CFE_AUTOCOLOR) ? 0 : cf.crTextColor;
    }
    if (cf.dwMask & CFM_SIZE)
        f.Height = std::clamp(cf.yHeight, int32_t(20), int32_t(20 * yHeightCharPtsMost));
    if (cf.dwMask & CFM_FACE) {
        f.Face = String(cf.szFaceName, strnlen(cf.szFaceName, LF_FACESIZE - 1));
        f.PitchAndFamily = cf.bPitchAndFamily;
    }
    if (cf.dwMask & CFM_CHARSET)
        f.Charset = cf.bCharSet;
}

void FillCharFormat(CHARFORMAT& cf, const TRichCharFormat& f, DWORD mask)
{
    cf.dwMask = mask;
    cf.dwEffects = f.Effects;
    cf.yHeight = f.Height;
    cf.yOffset = 0;
    cf.crTextColor = f.Color;
    cf.bCharSet = f.Charset;
    cf.bPitchAndFamily = f.PitchAndFamily;
    std::memset(cf.szFaceName, 0, sizeof cf.szFaceName);
    std::memcpy(cf.szFaceName, f.Face.data(), std::min(f.Face.size(), size_t(LF_FACESIZE - 1)));
}

// The mask bits of the properties two formats share.
DWORD SameCharFields(const TRichCharFormat& a, const TRichCharFormat& b)
{
    DWORD mask = CFM_ALL & ~CFM_OFFSET;
    for (DWORD bit : {CFM_BOLD, CFM_ITALIC, CFM_UNDERLINE, CFM_STRIKEOUT, CFM_PROTECTED})
        if ((a.Effects & bit) != (b.Effects & bit))
            mask &= ~bit;
    if ((a.Effects & CFE_AUTOCOLOR) != (b.Effects & CFE_AUTOCOLOR) || (!(a.Effects & CFE_AUTOCOLOR) && a.Color != b.Color))
        mask &= ~CFM_COLOR;
    if (a.Height != b.Height)
        mask &= ~CFM_SIZE;
    if (a.Face != b.Face)
        mask &= ~CFM_FACE;
    if (a.Charset != b.Charset)
        mask &= ~CFM_CHARSET;
    return mask;
}

void ApplyParaFormat(TRichParaFormat& p, const PARAFORMAT& pf)
{
    if (pf.dwMask & PFM_ALIGNMENT)
        p.Alignment = pf.wAlignment >= PFA_LEFT && pf.wAlignment <= PFA_JUSTIFY ? pf.wAlignment : PFA_LEFT;
    if (pf.dwMask & PFM_NUMBERING)
        p.Numbering = pf.wNumbering == PFN_BULLET ? PFN_BULLET : 0;
    if (pf.dwMask & PFM_STARTINDENT)
        p.StartIndent = pf.dxStartIndent;
    if (pf.dwMask & PFM_RIGHTINDENT)
        p.RightIndent = pf.dxRightIndent;
    if (pf.dwMask & PFM_OFFSET)
        p.Offset = pf.dxOffset;
    if (pf.dwMask & PFM_TABSTOPS)
        p.Tabs.assign(pf.rgxTabs, pf.rgxTabs + std::clamp<int>(pf.cTabCount, 0, MAX_TAB_STOPS));
}

void FillParaFormat(PARAFORMAT& pf, const TRichParaFormat& p, DWORD mask)
{
    pf.dwMask = mask;
    pf.wAlignment = p.Alignment;
    pf.wNumbering = p.Numbering;
    pf.dxStartIndent = p.StartIndent;
    pf.dxRightIndent = p.RightIndent;
    pf.dxOffset = p.Offset;
    pf.cTabCount = int16_t(std::min<size_t>(p.Tabs.size(), MAX_TAB_STOPS));
    std::copy_n(p.Tabs.begin(), pf.cTabCount, pf.rgxTabs);
}

DWORD SameParaFields(const TRichParaFormat& a, const TRichParaFormat& b)
{
    DWORD mask = PFM_ALL;
    if (a.Alignment != b.Alignment)
        mask &= ~PFM_ALIGNMENT;
    if (a.Numbering != b.Numbering)
        mask &= ~PFM_NUMBERING;
    if (a.StartIndent != b.StartIndent)
        mask &= ~PFM_STARTINDENT;
    if (a.RightIndent != b.RightIndent)
        mask &= ~PFM_RIGHTINDENT;
    if (a.Offset != b.Offset)
        mask &= ~PFM_OFFSET;
    if (a.Tabs != b.Tabs)
        mask &= ~PFM_TABSTOPS;
    return mask;
}

class RichEditWindow final : public TextWindow {
public:
    RichEditWindow(HWND hwnd, DWORD style, const String& text) : TextWindow(hwnd, style)
    {
        FDefault.Face = "MS Sans Serif";
        FDefault.Height = 160;
        FDefaultIndex = IndexOf(FDefault);
        FModel.SetLimit(TEditModel::DefaultLimit);
        ApplyStyle(style);
        const ScopedValue silent(FSilent, true);
        FModel.SetText(text);
    }
    ~RichEditWindow() override
    {
        for (auto& [index, font] : FFonts)
            DeleteObject(font);
    }

    LRESULT Handle(UINT msg, WPARAM wParam, LPARAM lParam) override
    {
        const LifetimeWatch alive(FLifetime);
        const LRESULT result = Dispatch(msg, wParam, lParam);
        // A handler of a notification may have destroyed the window.
        if (alive)
            ReportSelection();
        return result;
    }

    void FontChanged() override;

    // ---- the model's host
    void TextChanged() override
    {
        if (!FSilent && (FEventMask & ENM_CHANGE))
            NotifyParent(FHwnd, EN_CHANGE);
    }
    void MaxText() override { NotifyParent(FHwnd, EN_MAXTEXT); }
    bool CanReplace(size_t start, size_t end) override;
    void TextReplaced(size_t pos, const String& removed, const String& inserted) override;

protected:
    const std::vector<Row>& Rows() const override;
    int XOf(size_t row, size_t pos) const override;
    int Widest() const override
    {
        Rows();
        return FLayout.Widest;
    }
    bool Wraps() const override { return !(StyleOf(FHwnd) & ES_AUTOHSCROLL); }
    bool KeepsBars() const override { return (StyleOf(FHwnd) & ES_DISABLENOSCROLL) != 0; }

private:
    LRESULT Dispatch(UINT msg, WPARAM wParam, LPARAM lParam);
    void ApplyStyle(DWORD style)
    {
        FModel.SetReadOnly((style & ES_READONLY) != 0);
    }

    // ---- formats
    uint32_t IndexOf(const TRichCharFormat& f);
    const TRichCharFormat& FormatAt(size_t pos) const { return FFormats[FCharFormat[pos]]; }
    // The format text typed at `pos` takes: the one set for the insertion
    // point, else the character before (or, at a paragraph's start, after).
    const TRichCharFormat& InsertionFormat(size_t pos) const;
    // The format of the mark that ends the row or paragraph at `pos`.
    uint32_t MarkFormat(size_t pos) const;
    size_t ParagraphOf(size_t pos) const { return CountBreaks(FModel.GetText(), 0, pos); }
    // The paragraphs [first, last] the selection touches.
    std::pair<size_t, size_t> SelectedParagraphs() const;
    void FormatsChanged();
    LRESULT SetCharFormat(WPARAM scope, const CHARFORMAT& cf);
    LRESULT GetCharFormat(WPARAM scope, CHARFORMAT& cf) const;
    LRESULT SetParaFormat(const PARAFORMAT& pf);
    LRESULT GetParaFormat(PARAFORMAT& pf) const;

    // ---- streams
    TRichText Document(size_t from, size_t to) const;
    // Replaces everything, or the selection, with the document.
    void Load(const TRichText& doc, bool selection);
    LRESULT StreamIn(UINT format, EDITSTREAM& es);
    LRESULT StreamOut(UINT format, EDITSTREAM& es) const;

    // ---- notifications
    void ReportSelection();
    void RequestResize();

    // ---- layout and painting
    HFONT FontOf(uint32_t index) const;
    void Paint(HDC dc);

    TRichCharFormat FDefault;
    uint32_t FDefaultIndex = 0;
    std::vector<TRichCharFormat> FFormats;
    std::vector<uint32_t> FCharFormat;  // one per character
    std::vector<TRichParaFormat> FParas{TRichParaFormat{}};
    std::optional<TRichCharFormat> FInsertFormat;  // for the insertion point at FInsertAt
    size_t FInsertAt = 0;
    uint64_t FFormatRevision = 0;
    DWORD FEventMask = ENM_NONE;
    bool FSystemBackground = true;
    COLORREF FBackground = 0;
    bool FHideSelection = true;
    CHARRANGE FReported;
    mutable std::map<uint32_t, HFONT> FFonts;

    struct RowInfo {
        int Left = 0;    // where the text starts, before scrolling
        int Width = 0;
        int Ascent = 0;
        int Bullet = -1; // where the paragraph's bullet goes, or -1
    };
    struct Layout {
        uint64_t Revision = ~uint64_t(0);
        uint64_t FormatRevision = ~uint64_t(0);
        int Width = -1;
        DWORD Style = 0;
        int Widest = 0;
        std::vector<Row> Rows;
        std::vector<RowInfo> Info;
        std::vector<int> X;  // per character: its x in its row
    };
    mutable Layout FLayout;
};

// ---------------------------------------------------------------- formats

uint32_t RichEditWindow::IndexOf(const TRichCharFormat& f)
{
    const auto it = std::find(FFormats.begin(), FFormats.end(), f);
    if (it != FFormats.end())
        return uint32_t(it - FFormats.begin());
    FFormats.push_back(f);
    return uint32_t(FFormats.size() - 1);
}

const TRichCharFormat& RichEditWindow::InsertionFormat(size_t pos) const
{
    if (FInsertFormat && FInsertAt == pos)
        return *FInsertFormat;
    const String& text = FModel.GetText();
    if (pos > 0 && pos <= FCharFormat.size() && pos <= text.size() && text[pos - 1] != '\n')
        return FormatAt(pos - 1);
    if (pos < FCharFormat.size())
        return FormatAt(pos);
    return FFormats[MarkFormat(pos)];
}

uint32_t RichEditWindow::MarkFormat(size_t pos) const
{
    if (pos < FCharFormat.size())
        return FCharFormat[pos];
    return FCharFormat.empty() ? FDefaultIndex : FCharFormat.back();
}

void RichEditWindow::TextReplaced(size_t pos, const String& removed, const String& inserted)
{
    // Formats: the removed characters' go, the inserted ones take the
    // insertion format.
    pos = std::min(pos, FCharFormat.size());
    const size_t removedEnd = std::min(FCharFormat.size(), pos + removed.size());
    FCharFormat.erase(FCharFormat.begin() + long(pos), FCharFormat.begin() + long(removedEnd));
    const uint32_t format = IndexOf(InsertionFormat(pos));
    FCharFormat.insert(FCharFormat.begin() + long(pos), inserted.size(), format);
    // Paragraphs: the one holding `pos` absorbs those whose breaks went, and
    // lends its format to those the inserted breaks start.
    const size_t para = std::min(ParagraphOf(pos), FParas.size() - 1);
    const size_t gone = std::min(CountBreaks(removed), FParas.size() - 1 - para);
    FParas.erase(FParas.begin() + long(para + 1), FParas.begin() + long(para + 1 + gone));
    FParas.insert(FParas.begin() + long(para + 1), CountBreaks(inserted), FParas[para]);
    FInsertFormat.reset();
    ++FFormatRevision;
}

bool RichEditWindow::CanReplace(size_t start, size_t end)
{
    // Protected text (and the point between two protected characters)
    // changes only when the parent allows it through EN_PROTECTED.
    bool touches = false;
    if (start < end) {
        for (size_t i = start; i < end && i < FCharFormat.size() && !touches; ++i)
            touches = (FormatAt(i).Effects & CFE_PROTECTED) != 0;
    } else if (start > 0 && start < FCharFormat.size()) {
        touches = (FormatAt(start - 1).Effects & CFE_PROTECTED) && (FormatAt(start).Effects & CFE_PROTECTED);
    }
    if (!touches)
        return true;
    if (!(FEventMask & ENM_PROTECTED))
        return false;
    ENPROTECTED note;
    note.nmhdr.hwndFrom = FHwnd;
    note.nmhdr.idFrom = UINT_PTR(GetWindowLongPtr(FHwnd, GWLP_ID));
    note.nmhdr.code = EN_PROTECTED;
    note.chrg = CHARRANGE{int32_t(start), int32_t(end)};
    const HWND parent = GetParent(FHwnd);
    return parent && SendMessage(parent, WM_NOTIFY, note.nmhdr.idFrom, reinterpret_cast<LPARAM>(&note)) == 0;
}

std::pair<size_t, size_t> RichEditWindow::SelectedParagraphs() const
{
    return {ParagraphOf(FModel.GetSelStart()), ParagraphOf(FModel.GetSelEnd())};
}

void RichEditWindow::FormatsChanged()
{
    ++FFormatRevision;
    Invalidate();
}

LRESULT RichEditWindow::SetCharFormat(WPARAM scope, const CHARFORMAT& cf)
{
    if (scope == SCF_DEFAULT) {
        // Text in the default format follows it.
        const uint32_t from = FDefaultIndex;
        ApplyCharFormat(FDefault, cf);
        FDefaultIndex = IndexOf(FDefault);
        std::replace(FCharFormat.begin(), FCharFormat.end(), from, FDefaultIndex);
        FormatsChanged();
        return TRUE;
    }
    const size_t start = FModel.GetSelStart();
    const size_t end = FModel.GetSelEnd();
    if (start == end) {
        // The insertion point: the next typed text takes it.
        TRichCharFormat f = InsertionFormat(start);
        ApplyCharFormat(f, cf);
        FInsertFormat = f;
        FInsertAt = start;
        return TRUE;
    }
    for (size_t i = start; i < end; ++i) {
        TRichCharFormat f = FormatAt(i);
        ApplyCharFormat(f, cf);
        FCharFormat[i] = IndexOf(f);
    }
    // A format is content: the change is reported as one.
    FModel.SetModified(true);
    FormatsChanged();
    TextChanged();
    return TRUE;
}

LRESULT RichEditWindow::GetCharFormat(WPARAM scope, CHARFORMAT& cf) const
{
    if (scope == SCF_DEFAULT) {
        FillCharFormat(cf, FDefault, CFM_ALL & ~CFM_OFFSET);
        return LRESULT(cf.dwMask);
    }
    const size_t start = FModel.GetSelStart();
    const size_t end = FModel.GetSelEnd();
    const TRichCharFormat& first = start == end ? InsertionFormat(start) : FormatAt(start);
    DWORD mask = CFM_ALL & ~CFM_OFFSET;
    for (size_t i = start + 1; i < end; ++i)
        mask &= SameCharFields(first, FormatAt(i));
    FillCharFormat(cf, first, mask);
    return LRESULT(mask);
}

LRESULT RichEditWindow::SetParaFormat(const PARAFORMAT& pf)
{
    const auto [first, last] = SelectedParagraphs();
    for (size_t p = first; p <= last && p < FParas.size(); ++p)
        ApplyParaFormat(FParas[p], pf);
    FModel.SetModified(true);
    FormatsChanged();
    TextChanged();
    return TRUE;
}

LRESULT RichEditWindow::GetParaFormat(PARAFORMAT& pf) const
{
    const auto [first, last] = SelectedParagraphs();
    DWORD mask = PFM_ALL;
    for (size_t p = first + 1; p <= last && p < FParas.size(); ++p)
        mask &= SameParaFields(FParas[first], FParas[p]);
    FillParaFormat(pf, FParas[std::min(first, FParas.size() - 1)], mask);
    return LRESULT(mask);
}

void RichEditWindow::FontChanged()
{
    TextWindow::FontChanged();
    // WM_SETFONT sets the default character format.
    LOGFONT lf;
    if (!GetObject(FontOrDefault(FFont), sizeof lf, &lf))
        return;
    CHARFORMAT cf;
    cf.dwMask = CFM_ALL & ~CFM_OFFSET;
    cf.dwEffects = CFE_AUTOCOLOR | (lf.lfWeight >= FW_BOLD ? CFE_BOLD : 0) | (lf.lfItalic ? CFE_ITALIC : 0)
                   | (lf.lfUnderline ? CFE_UNDERLINE : 0) | (lf.lfStrikeOut ? CFE_STRIKEOUT : 0);
    // A negative height is the em in pixels: twips = pixels * 1440 / 96.
    cf.yHeight = std::abs(lf.lfHeight) * 1440 / PixelsPerInch;
    cf.bCharSet = lf.lfCharSet;
    cf.bPitchAndFamily = lf.lfPitchAndFamily;
    std::memcpy(cf.szFaceName, lf.lfFaceName, sizeof cf.szFaceName);
    SetCharFormat(SCF_DEFAULT, cf);
}

// ---------------------------------------------------------------- streams

TRichText RichEditWindow::Document(size_t from, size_t to) const
{
    const String& text = FModel.GetText();
    TRichText doc;
    doc.Paragraphs.clear();
    for (size_t i = from; i < to;) {
        size_t j = i + 1;
        while (j < to && FCharFormat[j] == FCharFormat[i])
            ++j;
        doc.Append(text.substr(i, j - i), FormatAt(i));
        i = j;
    }
    const size_t first = ParagraphOf(from);
    const size_t last = first + CountBreaks(text, from, to);
    for (size_t p = first; p <= last && p < FParas.size(); ++p)
        doc.Paragraphs.push_back(FParas[p]);
    return doc;
}

void RichEditWindow::Load(const TRichText& doc, bool selection)
{
    size_t start = 0;
    if (selection) {
        start = FModel.GetSelStart();
        FModel.ReplaceSel(doc.Text, true);
    } else {
        const ScopedValue silent(FSilent, true);
        FModel.SetText(doc.Text);
    }
    // The inserted characters and paragraphs take the document's formats
    // (a selection's last paragraph keeps the one it joins).
    size_t pos = start;
    for (const TRichRun& run : doc.Runs) {
        const uint32_t index = IndexOf(run.Format);
        for (size_t i = 0; i < run.Length && pos < FCharFormat.size(); ++i)
            FCharFormat[pos++] = index;
    }
    const size_t para = ParagraphOf(start);
    const size_t count = selection ? doc.Paragraphs.size() - 1 : doc.Paragraphs.size();
    for (size_t p = 0; p < count && para + p < FParas.size(); ++p)
        FParas[para + p] = doc.Paragraphs[p];
    FormatsChanged();
    if (!selection && (FEventMask & ENM_CHANGE))
        NotifyParent(FHwnd, EN_CHANGE);
}

LRESULT RichEditWindow::StreamIn(UINT format, EDITSTREAM& es)
{
    es.dwError = 0;
    String bytes;
    uint8_t buffer[StreamChunk];
    for (;;) {
        int32_t got = 0;
        es.dwError = es.pfnCallback ? es.pfnCallback(es.dwCookie, buffer, StreamChunk, &got) : 1;
        if (es.dwError != 0 || got <= 0)
            break;
        bytes.append(reinterpret_cast<const char*>(buffer), size_t(std::min(got, StreamChunk)));
    }
    if (es.dwError != 0)
        return 0;
    const bool selection = (format & SFF_SELECTION) != 0;
    TRichText doc;
    if ((format & 0xFF) == SF_RTF || (format & 0xFF) == SF_RTFNOOBJS) {
        // Only RTF reads as RTF; the text limit also cuts it.
        TRtfLimits limits;
        limits.MaxText = FModel.GetLimit();
        bool cut = false;
        if (!ReadRtf(bytes, FDefault, limits, doc, &cut)) {
            es.dwError = DWORD(-16);  // not RTF: the caller may try text
            return 0;
        }
        // What was cut is reported as typing over the limit is.
        if (cut)
            MaxText();
    } else {
        // Plain text keeps no limit, and takes the format of where it goes.
        const TRichCharFormat f = selection ? InsertionFormat(FModel.GetSelStart()) : FDefault;
        doc.Append(AdjustLineBreaks(bytes), f);
        doc.Paragraphs.assign(CountBreaks(doc.Text) + 1, selection ? FParas[ParagraphOf(FModel.GetSelStart())]
                                                                   : TRichParaFormat{});
    }
    Load(doc, selection);
    return LRESULT(doc.Text.size());
}

LRESULT RichEditWindow::StreamOut(UINT format, EDITSTREAM& es) const
{
    const bool selection = (format & SFF_SELECTION) != 0;
    const size_t from = selection ? FModel.GetSelStart() : 0;
    const size_t to = selection ? FModel.GetSelEnd() : FModel.GetText().size();
    const String out = (format & 0xFF) == SF_TEXT || (format & 0xFF) == SF_TEXTIZED
                           ? FModel.GetText().substr(from, to - from)
                           : WriteRtf(Document(from, to));
    es.dwError = 0;
    size_t done = 0;
    while (done < out.size() && es.pfnCallback) {
        auto chunk = int32_t(std::min<size_t>(out.size() - done, StreamChunk));
        int32_t taken = 0;
        String piece = out.substr(done, size_t(chunk));
        es.dwError = es.pfnCallback(es.dwCookie, reinterpret_cast<uint8_t*>(piece.data()), chunk, &taken);
        if (es.dwError != 0 || taken <= 0)
            break;
        done += size_t(std::min(taken, chunk));
    }
    return LRESULT(done);
}

// ---------------------------------------------------------------- notifications

void RichEditWindow::ReportSelection()
{
    const CHARRANGE now{int32_t(FModel.GetSelStart()), int32_t(FModel.GetSelEnd())};
    if (now.cpMin == FReported.cpMin && now.cpMax == FReported.cpMax)
        return;
    FReported = now;
    if (!(FEventMask & ENM_SELCHANGE))
        return;
    SELCHANGE note;
    note.nmhdr.hwndFrom = FHwnd;
    note.nmhdr.idFrom = UINT_PTR(GetWindowLongPtr(FHwnd, GWLP_ID));
    note.nmhdr.code = EN_SELCHANGE;
    note.chrg = now;
    note.seltyp = now.cpMin == now.cpMax ? SEL_EMPTY : SEL_TEXT;
    if (const HWND parent = GetParent(FHwnd))
        SendMessage(parent, WM_NOTIFY, note.nmhdr.idFrom, reinterpret_cast<LPARAM>(&note));
}

void RichEditWindow::RequestResize()
{
    // The rectangle the whole content needs at the current width.
    REQRESIZE note;
    note.nmhdr.hwndFrom = FHwnd;
    note.nmhdr.idFrom = UINT_PTR(GetWindowLongPtr(FHwnd, GWLP_ID));
    note.nmhdr.code = EN_REQUESTRESIZE;
    GetClientRect(FHwnd, &note.rc);
    const Row& last = Rows().back();
    note.rc.Bottom = note.rc.Top + last.Top + last.Height + 1;
    if (const HWND parent = GetParent(FHwnd))
        SendMessage(parent, WM_NOTIFY, note.nmhdr.idFrom, reinterpret_cast<LPARAM>(&note));
}

// ---------------------------------------------------------------- layout

HFONT RichEditWindow::FontOf(uint32_t index) const
{
    const auto found = FFonts.find(index);
    if (found != FFonts.end())
        return found->second;
    const TRichCharFormat& f = FFormats[index];
    LOGFONT lf;
    lf.lfHeight = -std::max(1, TwipsToPixels(f.Height));
    lf.lfWeight = (f.Effects & CFE_BOLD) ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = (f.Effects & CFE_ITALIC) ? 1 : 0;
    lf.lfUnderline = (f.Effects & CFE_UNDERLINE) ? 1 : 0;
    lf.lfStrikeOut = (f.Effects & CFE_STRIKEOUT) ? 1 : 0;
    lf.lfCharSet = f.Charset;
    lf.lfPitchAndFamily = f.PitchAndFamily;
    std::memcpy(lf.lfFaceName, f.Face.data(), std::min(f.Face.size(), size_t(LF_FACESIZE - 1)));
    const HFONT font = CreateFontIndirect(&lf);
    FFonts[index] = font;
    return font;
}

const std::vector<RichEditWindow::Row>& RichEditWindow::Rows() const
{
    const int width = ClientWidth();
    const DWORD style = StyleOf(FHwnd) & ES_AUTOHSCROLL;
    Layout& L = FLayout;
    if (L.Revision == FModel.GetRevision() && L.FormatRevision == FFormatRevision && L.Width == width
        && L.Style == style)
        return L.Rows;
    L = Layout{};
    L.Revision = FModel.GetRevision();
    L.FormatRevision = FFormatRevision;
    L.Width = width;
    L.Style = style;
    const String& text = FModel.GetText();
    L.X.assign(text.size() + 1, 0);
    MeasureDC measure(FontOrDefault(FFont));
    const HDC dc = measure.DC();
    // Advances are whole pixels and never kerned, so a row's width is the
    // sum of its characters'.
    // Each format's metrics and each character's advance in it are
    // measured once per layout.
    struct Measures {
        int Height = 0;
        int Ascent = 0;
        int Advance[256];
    };
    std::map<uint32_t, Measures> measured;
    auto metrics = [&](size_t pos, int& advance, int& height, int& ascent) {
        const uint32_t index = MarkFormat(pos);
        auto [it, fresh] = measured.try_emplace(index);
        Measures& m = it->second;
        if (fresh) {
            SelectObject(dc, FontOf(index));
            TEXTMETRIC tm;
            GetTextMetrics(dc, &tm);
            m.Height = tm.tmHeight;
            m.Ascent = tm.tmAscent;
            std::fill(std::begin(m.Advance), std::end(m.Advance), -1);
        }
        height = m.Height;
        ascent = m.Ascent;
        advance = 0;
        if (pos < text.size() && text[pos] != '\t' && text[pos] != '\r') {
            const auto ch = static_cast<unsigned char>(text[pos]);
            if (m.Advance[ch] < 0) {
                SelectObject(dc, FontOf(index));
                m.Advance[ch] = TextWidth(dc, text.data() + pos, 1);
            }
            advance = m.Advance[ch];
        }
    };
    std::vector<int> advances(text.size() + 1, 0);
    int top = 1;
    size_t start = 0;
    for (size_t para = 0; para < FParas.size(); ++para) {
        const TRichParaFormat& pf = FParas[para];
        const size_t brk = text.find("\r\n", start);
        const size_t end = brk == String::npos ? text.size() : brk;
        const int firstIndent = TwipsToPixels(pf.StartIndent);
        const int laterIndent = TwipsToPixels(pf.StartIndent + pf.Offset);
        const int right = TwipsToPixels(pf.RightIndent);
        size_t from = start;
        bool firstRow = true;
        do {
            const int indent = firstRow ? firstIndent : laterIndent;
            RowInfo info;
            int x = 0;
            if (firstRow && pf.Numbering == PFN_BULLET) {
                // The bullet hangs at the first line's indent; the text starts
                // where the later lines do, or after the bullet.
                info.Bullet = Margin + firstIndent;
                x = std::max(laterIndent - firstIndent, TwipsToPixels(DefaultTabTwips) / 2);
            }
            const int room = std::max(1, width - 2 * Margin - indent - right);
            int height = 0, ascent = 0;
            size_t pos = from;
            size_t lastBreak = String::npos;  // after the last blank of the row
            while (pos < end) {
                int advance, h, a;
                metrics(pos, advance, h, a);
                if (text[pos] == '\t') {
                    // To the next tab stop of the paragraph, else the defaults.
                    int stop = 0;
                    for (int32_t tab : pf.Tabs)
                        if (TwipsToPixels(tab) - indent > x) {
                            stop = TwipsToPixels(tab) - indent;
                            break;
                        }
                    if (stop == 0) {
                        const int every = TwipsToPixels(DefaultTabTwips);
                        stop = (x / every + 1) * every;
                    }
                    advance = stop - x;
                }
                if (Wraps() && x + advance > room && pos > from && text[pos] != ' ') {
                    if (lastBreak != String::npos && lastBreak > from)
                        pos = lastBreak;
                    break;
                }
                L.X[pos] = x;
                advances[pos] = advance;
                x += advance;
                height = std::max(height, h);
                ascent = std::max(ascent, a);
                if (text[pos] == ' ' || text[pos] == '\t')
                    lastBreak = pos + 1;
                ++pos;
            }
            if (height == 0) {
                // An empty row is as high as its paragraph mark's font.
                int advance;
                metrics(std::min(pos, text.size()), advance, height, ascent);
            }
            const size_t rowEnd = pos;
            const int rowWidth = rowEnd > from ? L.X[rowEnd - 1] + advances[rowEnd - 1] : x;
            int left = Margin + indent;
            if (pf.Alignment == PFA_CENTER)
                left += std::max(0, (room - rowWidth) / 2);
            else if (pf.Alignment == PFA_RIGHT)
                left += std::max(0, room - rowWidth);
            info.Left = left;
            info.Width = rowWidth;
            info.Ascent = ascent;
            L.Rows.push_back(Row{from, rowEnd, top, height});
            L.Info.push_back(info);
            L.Widest = std::max(L.Widest, left + rowWidth);
            top += height;
            from = rowEnd;
            firstRow = false;
        } while (from < end);
        if (brk == String::npos)
            break;
        start = brk + 2;
    }
    if (L.Rows.empty()) {
        int advance, height, ascent;
        metrics(0, advance, height, ascent);
        L.Rows.push_back(Row{0, 0, 1, height});
        L.Info.push_back(RowInfo{Margin, 0, ascent, -1});
    }
    return L.Rows;
}

int RichEditWindow::XOf(size_t row, size_t pos) const
{
    Rows();
    const Row& r = FLayout.Rows[row];
    const RowInfo& info = FLayout.Info[row];
    const int inRow = pos >= r.End ? info.Width : FLayout.X[pos];
    return info.Left + inRow - FScrollX;
}

// ---------------------------------------------------------------- painting

void RichEditWindow::Paint(HDC dc)
{
    RECT client;
    GetClientRect(FHwnd, &client);
    const COLORREF background = FSystemBackground ? GetSysColor(COLOR_WINDOW) : FBackground;
    const HBRUSH brush = CreateSolidBrush(background);
    FillRect(dc, &client, brush);
    DeleteObject(brush);
    UpdateView();
    const std::vector<Row>& rows = Rows();
    const String& text = FModel.GetText();
    const bool showSelection = FFocused || !FHideSelection || (StyleOf(FHwnd) & ES_NOHIDESEL);
    const size_t selStart = showSelection ? FModel.GetSelStart() : 0;
    const size_t selEnd = showSelection ? FModel.GetSelEnd() : 0;
    SetBkMode(dc, TRANSPARENT);
    const int origin = rows[FTopRow].Top - 1;
    for (size_t r = FTopRow; r < rows.size(); ++r) {
        const Row& row = rows[r];
        const RowInfo& info = FLayout.Info[r];
        const int top = row.Top - origin;
        if (top >= client.Bottom)
            break;
        const int baseline = top + info.Ascent;
        auto draw = [&](size_t from, size_t to, int x, bool selected) {
            const uint32_t index = MarkFormat(from);
            const TRichCharFormat& f = FFormats[index];
            SelectObject(dc, FontOf(index));
            TEXTMETRIC tm;
            GetTextMetrics(dc, &tm);
            const COLORREF color = (f.Effects & CFE_AUTOCOLOR) ? GetSysColor(COLOR_WINDOWTEXT) : f.Color;
            SetTextColor(dc, selected ? GetSysColor(COLOR_HIGHLIGHTTEXT) : color);
            if (selected) {
                const int w = (to >= row.End ? info.Width : FLayout.X[to]) - FLayout.X[from];
                const RECT band{x, top, x + std::max(w, 1), top + row.Height};
                FillRect(dc, &band, GetSysColorBrush(COLOR_HIGHLIGHT));
            }
            TextOut(dc, x, baseline - tm.tmAscent, text.data() + from, int(to - from));
        };
        if (info.Bullet >= 0) {
            SelectObject(dc, FontOf(MarkFormat(row.Start)));
            SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
            TEXTMETRIC tm;
            GetTextMetrics(dc, &tm);
            TextOut(dc, info.Bullet - FScrollX, baseline - tm.tmAscent, "\x95", 1);
        }
        // Pieces of one format and one selection state, split at tabs.
        size_t from = row.Start;
        while (from < row.End) {
            const bool selected = from >= selStart && from < selEnd;
            size_t to = from + 1;
            while (to < row.End && FCharFormat[to] == FCharFormat[from] && (to >= selStart && to < selEnd) == selected
                   && text[to] != '\t' && text[from] != '\t')
                ++to;
            if (text[from] != '\t' && text[from] != '\r' && text[from] != '\n')
                draw(from, to, info.Left + FLayout.X[from] - FScrollX, selected);
            else if (selected) {
                const int w = (to >= row.End ? info.Width : FLayout.X[to]) - FLayout.X[from];
                const RECT band{info.Left + FLayout.X[from] - FScrollX, top, info.Left + FLayout.X[from] - FScrollX + w,
                                top + row.Height};
                FillRect(dc, &band, GetSysColorBrush(COLOR_HIGHLIGHT));
            }
            from = to;
        }
    }
}

// ---------------------------------------------------------------- messages

LRESULT RichEditWindow::Dispatch(UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_SETTEXT: {
        // Program text is plain text in the default format (Rich Edit 1.0
        // does not read RTF here).
        FModel.SetText(TextParam(lParam));
        std::fill(FCharFormat.begin(), FCharFormat.end(), IndexOf(FDefault));
        std::fill(FParas.begin(), FParas.end(), TRichParaFormat{});
        FormatsChanged();
        return TRUE;
    }
    case WM_GETDLGCODE:
        return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS
               | ((StyleOf(FHwnd) & ES_MULTILINE) ? DLGC_WANTALLKEYS : 0);
    case WM_PAINT: {
        PaintDC paint(FHwnd, wParam);
        Paint(paint.DC());
        return 0;
    }
    case WM_STYLECHANGED:
        if (static_cast<int>(wParam) == GWL_STYLE)
            ApplyStyle(reinterpret_cast<const STYLESTRUCT*>(lParam)->styleNew);
        return 0;
    case EM_LIMITTEXT:
        FModel.SetLimit(wParam ? size_t(wParam) : DefaultExLimit);
        return 0;
    case EM_EXLIMITTEXT:
        FModel.SetLimit(lParam ? size_t(lParam) : DefaultExLimit);
        return 0;
    case EM_EXGETSEL: {
        if (auto* range = reinterpret_cast<CHARRANGE*>(lParam))
            *range = CHARRANGE{int32_t(FModel.GetSelStart()), int32_t(FModel.GetSelEnd())};
        return 0;
    }
    case EM_EXSETSEL: {
        const auto* range = reinterpret_cast<const CHARRANGE*>(lParam);
        if (range)
            FModel.SetSel(range->cpMin, range->cpMax);
        return LRESULT(FModel.GetSelEnd());
    }
    case EM_EXLINEFROMCHAR:
        return LRESULT(RowOf(size_t(std::max<LPARAM>(lParam, 0))));
    case EM_GETSELTEXT: {
        const String text = FModel.GetSelText();
        if (lParam)
            std::memcpy(reinterpret_cast<char*>(lParam), text.c_str(), text.size() + 1);
        return LRESULT(text.size());
    }
    case EM_GETTEXTRANGE: {
        auto* range = reinterpret_cast<TEXTRANGE*>(lParam);
        if (!range || !range->lpstrText)
            return 0;
        const auto length = int32_t(FModel.GetText().size());
        const int32_t from = std::clamp(range->chrg.cpMin, 0, length);
        const int32_t to = range->chrg.cpMax < 0 ? length : std::clamp(range->chrg.cpMax, from, length);
        const String part = FModel.GetText().substr(size_t(from), size_t(to - from));
        std::memcpy(range->lpstrText, part.c_str(), part.size() + 1);
        return LRESULT(part.size());
    }
    case EM_HIDESELECTION:
        FHideSelection = wParam != 0;
        Repaint(FHwnd);
        return 0;
    case EM_SETEVENTMASK: return LRESULT(std::exchange(FEventMask, DWORD(lParam)));
    case EM_GETEVENTMASK: return LRESULT(FEventMask);
    case EM_SETBKGNDCOLOR: {
        const COLORREF old = FSystemBackground ? GetSysColor(COLOR_WINDOW) : FBackground;
        FSystemBackground = wParam != 0;
        FBackground = COLORREF(lParam);
        Repaint(FHwnd);
        return LRESULT(old);
    }
    case EM_SETCHARFORMAT:
        return lParam ? SetCharFormat(wParam, *reinterpret_cast<const CHARFORMAT*>(lParam)) : FALSE;
    case EM_GETCHARFORMAT:
        return lParam ? GetCharFormat(wParam, *reinterpret_cast<CHARFORMAT*>(lParam)) : 0;
    case EM_SETPARAFORMAT:
        return lParam ? SetParaFormat(*reinterpret_cast<const PARAFORMAT*>(lParam)) : FALSE;
    case EM_GETPARAFORMAT:
        return lParam ? GetParaFormat(*reinterpret_cast<PARAFORMAT*>(lParam)) : 0;
    case EM_STREAMIN:
        return lParam ? StreamIn(UINT(wParam), *reinterpret_cast<EDITSTREAM*>(lParam)) : 0;
    case EM_STREAMOUT:
        return lParam ? StreamOut(UINT(wParam), *reinterpret_cast<EDITSTREAM*>(lParam)) : 0;
    case EM_REQUESTRESIZE:
        RequestResize();
        return 0;
    case EM_CANPASTE:
        return IsClipboardFormatAvailable(CF_TEXT);
    default:
        if (const std::optional<LRESULT> result = HandleCommon(msg, wParam, lParam))
            return *result;
        return DefWindowProc(FHwnd, msg, wParam, lParam);
    }
}

}  // namespace

void RegisterRichEditWindowClass()
{
    RegisterClassProc(RICHEDIT_CLASS10A, &ClassProc<RichEditWindow>);
}

}  // namespace native

void RegisterRichEditClass() { native::RegisterRichEditWindowClass(); }

}  // namespace vcl
