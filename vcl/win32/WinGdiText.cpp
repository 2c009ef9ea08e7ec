// Text through FreeType: font resolution from a LOGFONT to a TrueType file,
// Windows-style metrics, glyph rendering, and TextOut, ExtTextOut, DrawText
// and the measuring calls.
#include "vcl/rtl/SysUtils.h"
#include "vcl/win32/WinGdi.h"
#include "vcl/win32/WinGdiImpl.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <unordered_map>

namespace vcl {

namespace gdi {

struct Glyph {
    int32_t Advance = 0;
    int32_t Left = 0;  // bitmap offset from the pen position
    int32_t Top = 0;   // bitmap top above the baseline
    int32_t Width = 0;
    int32_t Height = 0;
    std::vector<uint8_t> Coverage;
};

// One TrueType file at one pixel size, with its glyphs rendered on demand.
struct FontFace {
    FT_Face Face = nullptr;
    TextMetrics Metrics;
    std::unordered_map<uint32_t, Glyph> Glyphs;
    FontFace() = default;
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;
    ~FontFace()
    {
        if (Face)
            FT_Done_Face(Face);
    }
};

namespace {

FT_Library Library()
{
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        if (FT_Init_FreeType(&l) != 0)
            throw EOutOfResources("The font engine could not be initialised");
        return l;
    }();
    return lib;
}

// The Unicode code point of each Windows-1252 byte.
const std::array<uint32_t, 256>& CodePoints()
{
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (int c = 0; c < 256; ++c) {
            const std::string u = AnsiToUtf8(String(1, char(c)));
            const auto* b = reinterpret_cast<const unsigned char*>(u.data());
            if (u.size() == 1)
                t[size_t(c)] = b[0];
            else if (u.size() == 2)
                t[size_t(c)] = uint32_t(b[0] & 0x1F) << 6 | (b[1] & 0x3F);
            else
                t[size_t(c)] = uint32_t(b[0] & 0x0F) << 12 | uint32_t(b[1] & 0x3F) << 6 | (b[2] & 0x3F);
        }
        return t;
    }();
    return table;
}

String Lower(const char* s)
{
    String out;
    for (; *s; ++s)
        out += char(std::tolower(static_cast<unsigned char>(*s)));
    return out;
}

bool Has(const String& s, const char* part) { return s.find(part) != String::npos; }

// Picks the DejaVu file that stands in for the face the LOGFONT names:
// fixed-pitch faces map to Sans Mono, serif faces to Serif, the rest to
// Sans; weight and italic pick the style file.
std::filesystem::path FontFile(const LOGFONT& lf)
{
    const String name = Lower(lf.lfFaceName);
    const bool mono = (lf.lfPitchAndFamily & 0x3) == FIXED_PITCH || (lf.lfPitchAndFamily & 0xF0) == FF_MODERN ||
                      Has(name, "courier") || Has(name, "mono") || Has(name, "fixedsys") || Has(name, "terminal") ||
                      Has(name, "consol") || Has(name, "lucida console");
    const bool serif = !mono && ((lf.lfPitchAndFamily & 0xF0) == FF_ROMAN || Has(name, "times") ||
                                 Has(name, "georgia") || Has(name, "roman") ||
                                 (Has(name, "serif") && !Has(name, "sans")));
    const bool bold = lf.lfWeight >= FW_SEMIBOLD;
    const bool italic = lf.lfItalic != 0;
    const String family = mono ? "DejaVuSansMono" : serif ? "DejaVuSerif" : "DejaVuSans";
    const String slant = serif ? "Italic" : "Oblique";
    String style;
    if (bold && italic)
        style = "-Bold" + slant;
    else if (bold)
        style = "-Bold";
    else if (italic)
        style = "-" + slant;
    const std::filesystem::path dir = GdiFontDirectory();
    // The answer is kept per folder and style, so the file system is asked
    // once; the folder is part of the key because tests may change it.
    static std::map<String, std::filesystem::path> resolved;
    const String key = dir.string() + "|" + family + style;
    if (auto it = resolved.find(key); it != resolved.end())
        return it->second;
    // A missing style falls back to the family's regular file, a missing
    // family to DejaVu Sans; no font file at all is an error worth reporting.
    for (const String& candidate : {family + style, family, String("DejaVuSans")}) {
        const auto path = dir / (candidate + ".ttf");
        if (std::filesystem::exists(path))
            return resolved[key] = path;
    }
    throw EOutOfResources("Font file not found: " + (dir / "DejaVuSans.ttf").string());
}

int32_t Scale(int32_t units, int32_t ppem, int32_t unitsPerEm)
{
    return int32_t(std::lround(double(units) * ppem / unitsPerEm));
}

FT_Face NewFace(const std::filesystem::path& path)
{
    FT_Face face = nullptr;
    if (FT_New_Face(Library(), path.c_str(), 0, &face) != 0)
        throw EOutOfResources("Font file cannot be read: " + path.string());
    return face;
}

// The design units of a file that the pixel size depends on.
struct FileMetrics {
    int32_t UnitsPerEm = 0;
    int32_t WinAscent = 0;
    int32_t WinDescent = 0;
};

const FileMetrics& MetricsOfFile(const std::filesystem::path& path)
{
    static std::map<String, FileMetrics> files;
    auto it = files.find(path.string());
    if (it != files.end())
        return it->second;
    FT_Face probe = NewFace(path);
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(probe, FT_SFNT_OS2));
    FileMetrics m;
    m.UnitsPerEm = probe->units_per_EM;
    m.WinAscent = os2 ? os2->usWinAscent : probe->ascender;
    m.WinDescent = os2 ? os2->usWinDescent : -probe->descender;
    FT_Done_Face(probe);
    return files.emplace(path.string(), m).first->second;
}

// Win32's metrics come from the OS/2 table: the cell is winAscent +
// winDescent, a negative lfHeight asks for the em size, a positive one for
// the cell height. Faces stay open once made: a program uses a handful of
// sizes, and reopening them would throw the rendered glyphs away.
std::shared_ptr<FontFace> OpenFace(const LOGFONT& lf)
{
    const std::filesystem::path path = FontFile(lf);
    const FileMetrics& fm = MetricsOfFile(path);
    const int32_t upem = fm.UnitsPerEm;
    int32_t ppem = 11;  // the default: 8 points at 96 pixels per inch
    if (lf.lfHeight < 0)
        ppem = -lf.lfHeight;
    else if (lf.lfHeight > 0)
        ppem = std::max(1, Scale(lf.lfHeight, upem, fm.WinAscent + fm.WinDescent));

    static std::map<std::pair<String, int32_t>, std::shared_ptr<FontFace>> cache;
    auto& slot = cache[std::make_pair(path.string(), ppem)];
    if (slot)
        return slot;
    auto face = std::make_shared<FontFace>();
    face->Face = NewFace(path);
    FT_Face ft = face->Face;
    FT_Set_Pixel_Sizes(ft, 0, FT_UInt(ppem));
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(ft, FT_SFNT_OS2));
    TextMetrics& m = face->Metrics;
    m.Ascent = Scale(fm.WinAscent, ppem, upem);
    m.Descent = Scale(fm.WinDescent, ppem, upem);
    m.Height = m.Ascent + m.Descent;
    m.InternalLeading = std::max(0, m.Height - ppem);
    m.AveCharWidth = os2 ? std::max(1, Scale(os2->xAvgCharWidth, ppem, upem)) : ppem / 2;
    m.MaxCharWidth = Scale(ft->max_advance_width, ppem, upem);
    m.UnderlinePos = std::max(1, Scale(-ft->underline_position, ppem, upem));
    m.UnderlineThickness = std::max(1, Scale(ft->underline_thickness, ppem, upem));
    m.StrikeOutPos = os2 ? Scale(os2->yStrikeoutPosition, ppem, upem) : m.Ascent / 3;
    slot = face;
    return face;
}

const Glyph& GlyphOf(FontFace& face, unsigned char c)
{
    const uint32_t cp = CodePoints()[c];
    auto it = face.Glyphs.find(cp);
    if (it != face.Glyphs.end())
        return it->second;
    Glyph g;
    if (FT_Load_Char(face.Face, cp, FT_LOAD_DEFAULT | FT_LOAD_RENDER) == 0) {
        const FT_GlyphSlot slot = face.Face->glyph;
        g.Advance = int32_t((slot->advance.x + 32) >> 6);
        g.Left = slot->bitmap_left;
        g.Top = slot->bitmap_top;
        g.Width = int32_t(slot->bitmap.width);
        g.Height = int32_t(slot->bitmap.rows);
        g.Coverage.resize(size_t(g.Width) * size_t(g.Height));
        for (int32_t y = 0; y < g.Height; ++y)
            std::memcpy(g.Coverage.data() + size_t(y) * size_t(g.Width),
                        slot->bitmap.buffer + ptrdiff_t(y) * slot->bitmap.pitch, size_t(g.Width));
    }
    return face.Glyphs.emplace(cp, std::move(g)).first->second;
}

FontFace& FaceOf(Font& font)
{
    if (!font.Face)
        font.Face = OpenFace(font.Log);
    return *font.Face;
}

}  // namespace

Font* DcFont(Dc& dc)
{
    return dc.S.SelFont ? dc.S.SelFont : LookupAs<Font>(GetStockObject(SYSTEM_FONT), OBJ_FONT);
}

const TextMetrics& MetricsOf(Font& font)
{
    return FaceOf(font).Metrics;
}

std::vector<int32_t> Advances(Font& font, const char* text, int length)
{
    FontFace& face = FaceOf(font);
    std::vector<int32_t> out;
    out.reserve(size_t(std::max(length, 0)));
    for (int i = 0; i < length; ++i)
        out.push_back(GlyphOf(face, static_cast<unsigned char>(text[i])).Advance);
    return out;
}

void DrawGlyphs(Dc& dc, Font& font, int32_t x, int32_t y, const char* text, int length,
                const int32_t* advances, uint32_t color, const TRect* clip)
{
    FontFace& face = FaceOf(font);
    const TextMetrics& m = face.Metrics;
    const int32_t baseline = y + m.Ascent;
    auto visible = [clip](int32_t px, int32_t py) {
        return !clip || (px >= clip->Left && px < clip->Right && py >= clip->Top && py < clip->Bottom);
    };
    int32_t pen = x;
    for (int i = 0; i < length; ++i) {
        const Glyph& g = GlyphOf(face, static_cast<unsigned char>(text[i]));
        if (!g.Coverage.empty()) {
            const int32_t left = pen + g.Left, top = baseline - g.Top;
            BlendCoverage(dc, {left, top, left + g.Width, top + g.Height}, g.Coverage.data(), color, clip);
        }
        pen += advances[i];
    }
    auto rule = [&](int32_t top, int32_t thickness) {
        for (int32_t ry = top; ry < top + thickness; ++ry)
            for (int32_t rx = x; rx < pen; ++rx)
                if (visible(rx, ry))
                    PlotPixel(dc, rx, ry, color, R2_COPYPEN);
    };
    if (font.Log.lfUnderline)
        rule(baseline + m.UnderlinePos - 1, m.UnderlineThickness);
    if (font.Log.lfStrikeOut)
        rule(baseline - m.StrikeOutPos, m.UnderlineThickness);
}

}  // namespace gdi

using namespace gdi;

String GdiFontDirectory()
{
    if (const char* dir = std::getenv("MOXLYR_FONT_DIR"); dir && *dir)
        return dir;
    return "/usr/share/fonts/truetype/dejavu";
}

// ---------------------------------------------------------------- measuring

BOOL GetTextExtentPoint32(HDC handle, const char* text, int length, TSize* size)
{
    Dc* dc = LookupDc(handle);
    if (!dc || !size || length < 0 || (!text && length > 0))
        return 0;
    Font& font = *DcFont(*dc);
    // Summed in place: a control's layout measures its text a character
    // at a time, and a list of advances would cost an allocation each.
    FontFace& face = FaceOf(font);
    int32_t w = 0;
    for (int i = 0; i < length; ++i)
        w += GlyphOf(face, static_cast<unsigned char>(text[i])).Advance;
    *size = {w, face.Metrics.Height};
    return 1;
}

BOOL GetTextMetrics(HDC handle, TEXTMETRIC* tm)
{
    Dc* dc = LookupDc(handle);
    if (!dc || !tm)
        return 0;
    Font& font = *DcFont(*dc);
    const TextMetrics& m = MetricsOf(font);
    *tm = {};
    tm->tmHeight = m.Height;
    tm->tmAscent = m.Ascent;
    tm->tmDescent = m.Descent;
    tm->tmInternalLeading = m.InternalLeading;
    tm->tmAveCharWidth = m.AveCharWidth;
    tm->tmMaxCharWidth = m.MaxCharWidth;
    tm->tmWeight = font.Log.lfWeight ? font.Log.lfWeight : FW_NORMAL;
    tm->tmFirstChar = 0x20;
    tm->tmLastChar = 0xFF;
    tm->tmDefaultChar = 0x1F;
    tm->tmBreakChar = 0x20;
    tm->tmItalic = font.Log.lfItalic;
    tm->tmUnderlined = font.Log.lfUnderline;
    tm->tmStruckOut = font.Log.lfStrikeOut;
    // Win32's pitch bit is set for variable-pitch fonts; TrueType is flagged.
    tm->tmPitchAndFamily = uint8_t((FT_IS_FIXED_WIDTH(FaceOf(font).Face) ? 0 : 1) | 0x04);
    tm->tmCharSet = font.Log.lfCharSet == DEFAULT_CHARSET ? ANSI_CHARSET : font.Log.lfCharSet;
    return 1;
}

int GetTextFace(HDC handle, int size, char* name)
{
    Dc* dc = LookupDc(handle);
    if (!dc)
        return 0;
    const char* face = DcFont(*dc)->Log.lfFaceName;
    const int len = int(std::strlen(face));
    if (!name)
        return len + 1;
    if (size <= 0)
        return 0;
    const int n = std::min(len, size - 1);
    std::memcpy(name, face, size_t(n));
    name[n] = 0;
    return n;
}

// ---------------------------------------------------------------- TextOut and ExtTextOut

namespace {

// Draws a run at a logical point with the DC's alignment, background mode
// and colours; returns the run's width.
int32_t DrawRun(Dc& dc, int32_t x, int32_t y, const char* text, int length, const int* dx,
                const TRect* clipLogical, bool updateCp)
{
    Font& font = *DcFont(dc);
    const TextMetrics& m = MetricsOf(font);
    std::vector<int32_t> adv = Advances(font, text, length);
    if (dx)
        for (int i = 0; i < length; ++i)
            adv[size_t(i)] = dx[i];
    int32_t width = 0;
    for (int32_t a : adv)
        width += a;
    const UINT align = dc.S.TextAlign;
    if (updateCp) {
        x = dc.S.Pos.X;
        y = dc.S.Pos.Y;
    }
    int32_t left = x;
    if ((align & TA_CENTER) == TA_CENTER)
        left = x - width / 2;
    else if (align & TA_RIGHT)
        left = x - width;
    int32_t top = y;
    if ((align & TA_BASELINE) == TA_BASELINE)
        top = y - m.Ascent;
    else if (align & TA_BOTTOM)
        top = y - m.Height;
    if (updateCp) {
        if ((align & TA_CENTER) == TA_CENTER)
            ;
        else if (align & TA_RIGHT)
            dc.S.Pos.X = x - width;
        else
            dc.S.Pos.X = x + width;
    }
    std::optional<TRect> clip;
    if (clipLogical)
        clip = dc.ToDevice(*clipLogical);
    const TRect cell = dc.ToDevice(TRect{left, top, left + width, top + m.Height});
    if (dc.S.BkMode == OPAQUE) {
        Brush bk;
        bk.Log.lbColor = dc.S.BkColor;
        TRect area = cell;
        if (!clip || IntersectRects(area, cell, *clip))
            FillDeviceRect(dc, area, &bk, R2_COPYPEN);
    }
    const TPoint origin = dc.ToDevice(left, top);
    DrawGlyphs(dc, font, origin.X, origin.Y, text, length, adv.data(), PixelFromColor(dc.S.TextColor),
               clip ? &*clip : nullptr);
    return width;
}

}  // namespace

BOOL TextOut(HDC handle, int x, int y, const char* text, int length)
{
    Dc* dc = LookupDc(handle);
    if (!dc || length < 0 || (!text && length > 0))
        return 0;
    DrawRun(*dc, x, y, text, length, nullptr, nullptr, (dc->S.TextAlign & TA_UPDATECP) != 0);
    return 1;
}

BOOL ExtTextOut(HDC handle, int x, int y, UINT options, const TRect* rect, const char* text, int length,
                const int* dx)
{
    Dc* dc = LookupDc(handle);
    if (!dc || length < 0 || (!text && length > 0))
        return 0;
    if (rect && (options & ETO_OPAQUE)) {
        Brush bk;
        bk.Log.lbColor = dc->S.BkColor;
        FillDeviceRect(*dc, dc->ToDevice(*rect), &bk, R2_COPYPEN);
    }
    DrawRun(*dc, x, y, text, length, dx, rect && (options & ETO_CLIPPED) ? rect : nullptr,
            (dc->S.TextAlign & TA_UPDATECP) != 0);
    return 1;
}

// ---------------------------------------------------------------- DrawText

namespace {

struct Line {
    String Text;
    int Underline = -1;  // index of the prefixed character, or -1
};

// Removes the '&' prefixes: "&&" is a literal ampersand, "&x" underlines x.
Line StripPrefix(const String& s, UINT format)
{
    Line out;
    if (format & DT_NOPREFIX) {
        out.Text = s;
        return out;
    }
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '&') {
            out.Text += s[i];
            continue;
        }
        if (i + 1 >= s.size())
            break;
        ++i;
        if (s[i] != '&' && out.Underline < 0 && !(format & DT_HIDEPREFIX))
            out.Underline = int(out.Text.size());
        out.Text += s[i];
    }
    return out;
}

struct Layout {
    Font* F;
    const TextMetrics* M;
    UINT Format;
    int32_t TabWidth;

    std::vector<int32_t> Widths(const String& s, int32_t startX) const
    {
        std::vector<int32_t> adv = Advances(*F, s.data(), int(s.size()));
        if (Format & DT_EXPANDTABS) {
            int32_t x = startX;
            for (size_t i = 0; i < s.size(); ++i) {
                if (s[i] == '\t')
                    adv[i] = TabWidth - (x - startX) % TabWidth;
                x += adv[i];
            }
        }
        return adv;
    }
    int32_t Width(const String& s) const
    {
        int32_t w = 0;
        for (int32_t a : Widths(s, 0))
            w += a;
        return w;
    }
};

// Splits into lines at CR LF, CR or LF (unless single-line), then wraps at
// spaces when word breaking; a word wider than the line stays whole.
std::vector<String> BreakLines(const String& text, const Layout& lay, int32_t width)
{
    std::vector<String> paragraphs;
    if (lay.Format & DT_SINGLELINE) {
        String one;
        for (char c : text)
            if (c != '\r' && c != '\n')
                one += c;
        paragraphs.push_back(one);
    } else {
        String cur;
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\r' || text[i] == '\n') {
                paragraphs.push_back(cur);
                cur.clear();
                if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                    ++i;
            } else {
                cur += text[i];
            }
        }
        paragraphs.push_back(cur);
    }
    if (!(lay.Format & DT_WORDBREAK) || (lay.Format & DT_SINGLELINE))
        return paragraphs;
    std::vector<String> lines;
    for (const String& p : paragraphs) {
        String line;
        size_t i = 0;
        if (p.empty())
            lines.push_back(p);
        while (i < p.size()) {
            size_t j = i;
            while (j < p.size() && p[j] != ' ')
                ++j;
            const String word = p.substr(i, j - i);
            const String candidate = line.empty() ? word : line + " " + word;
            if (!line.empty() && lay.Width(candidate) > width) {
                lines.push_back(line);
                line = word;
            } else {
                line = candidate;
            }
            i = j;
            while (i < p.size() && p[i] == ' ')
                ++i;
        }
        if (!line.empty() || (p.size() && lines.empty()))
            lines.push_back(line);
    }
    return lines;
}

// Cuts the line so that it and "..." fit the width.
String Ellipsize(const String& s, const Layout& lay, int32_t width)
{
    if (lay.Width(s) <= width)
        return s;
    String cut = s;
    while (!cut.empty() && lay.Width(cut + "...") > width)
        cut.pop_back();
    return cut + "...";
}

}  // namespace

int DrawText(HDC handle, const char* text, int length, TRect* rect, UINT format)
{
    Dc* dc = LookupDc(handle);
    if (!dc || !rect || (!text && length != 0))
        return 0;
    const String raw = length < 0 ? String(text) : String(text, size_t(length));
    Font& font = *DcFont(*dc);
    const TextMetrics& m = MetricsOf(font);
    const int tabChars = (format & DT_TABSTOP) ? int((format >> 8) & 0xFF) : 8;
    // DT_TABSTOP reuses the high byte, which then carries no other flags.
    if (format & DT_TABSTOP)
        format &= ~UINT(0xFF00);
    const Layout lay{&font, &m, format, std::max(1, tabChars) * m.AveCharWidth};
    const int32_t lineHeight = m.Height;
    const int32_t width = rect->Width();

    std::vector<Line> lines;
    for (const String& l : BreakLines(raw, lay, width)) {
        Line line = StripPrefix(l, format);
        if (format & (DT_END_ELLIPSIS | DT_PATH_ELLIPSIS | DT_WORD_ELLIPSIS)) {
            const String cut = Ellipsize(line.Text, lay, width);
            if (cut != line.Text && line.Underline >= int(cut.size()) - 3)
                line.Underline = -1;
            line.Text = cut;
        }
        lines.push_back(std::move(line));
    }
    if (raw.empty())
        lines.clear();
    const int32_t textHeight = int32_t(lines.size()) * lineHeight;

    if (format & DT_CALCRECT) {
        int32_t widest = 0;
        for (const Line& l : lines)
            widest = std::max(widest, lay.Width(l.Text));
        rect->Right = rect->Left + widest;
        rect->Bottom = rect->Top + textHeight;
        return textHeight;
    }

    int32_t top = rect->Top;
    const bool single = format & DT_SINGLELINE;
    if (single && (format & DT_VCENTER))
        top = rect->Top + (rect->Height() - lineHeight) / 2;
    else if (single && (format & DT_BOTTOM))
        top = rect->Bottom - lineHeight;

    const UINT savedAlign = dc->S.TextAlign;
    dc->S.TextAlign = TA_LEFT | TA_TOP;
    const TRect* clip = (format & DT_NOCLIP) ? nullptr : rect;
    int32_t y = top;
    for (const Line& l : lines) {
        const int32_t lw = lay.Width(l.Text);
        int32_t x = rect->Left;
        if (format & DT_CENTER)
            x = rect->Left + (width - lw) / 2;
        else if (format & DT_RIGHT)
            x = rect->Right - lw;
        const std::vector<int32_t> adv = lay.Widths(l.Text, 0);
        std::vector<int> dx(adv.begin(), adv.end());
        // Tabs are spacing only.
        String shown = l.Text;
        for (char& c : shown)
            if (c == '\t' && (format & DT_EXPANDTABS))
                c = ' ';
        DrawRun(*dc, x, y, shown.data(), int(shown.size()), dx.data(), clip, false);
        if (l.Underline >= 0) {
            int32_t ux = x;
            for (int i = 0; i < l.Underline; ++i)
                ux += adv[size_t(i)];
            const TPoint a = dc->ToDevice(ux, y + m.Ascent + m.UnderlinePos - 1);
            const uint32_t color = PixelFromColor(dc->S.TextColor);
            const std::optional<TRect> dclip = clip ? std::optional<TRect>(dc->ToDevice(*clip)) : std::nullopt;
            for (int32_t t = 0; t < m.UnderlineThickness; ++t)
                for (int32_t px = a.X; px < a.X + adv[size_t(l.Underline)]; ++px)
                    if (!dclip || (px >= dclip->Left && px < dclip->Right && a.Y + t >= dclip->Top &&
                                   a.Y + t < dclip->Bottom))
                        PlotPixel(*dc, px, a.Y + t, color, R2_COPYPEN);
        }
        y += lineHeight;
    }
    dc->S.TextAlign = savedAlign;
    if (single && (format & (DT_VCENTER | DT_BOTTOM)))
        return top - rect->Top + textHeight;
    return textHeight;
}

}  // namespace vcl
