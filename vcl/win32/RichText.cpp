#include "vcl/win32/RichText.h"

#include "vcl/rtl/SysUtils.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <optional>

namespace vcl {

void TRichText::Append(const String& text, const TRichCharFormat& format)
{
    if (text.empty())
        return;
    Text += text;
    if (!Runs.empty() && Runs.back().Format == format)
        Runs.back().Length += text.size();
    else
        Runs.push_back(TRichRun{text.size(), format});
}

namespace {

// ================================================================ reading

constexpr size_t MaxWordLetters = 32;
constexpr int MaxParamDigits = 10;
constexpr int MaxFaceLength = LF_FACESIZE - 1;
constexpr int32_t MaxIndent = 31680;  // 22 inches
constexpr int MaxUnicodeSkip = 10;

// The words that open a destination the reader does not model: its whole
// group is skipped, with or without \*. \pntext holds the bullet as text.
constexpr std::array SkippedDestinations = {
    "info",    "stylesheet", "pict",    "object",  "header",   "headerl",  "headerr",   "headerf",
    "footer",  "footerl",    "footerr", "footerf", "footnote", "listtable", "listoverridetable",
    "revtbl",  "fldinst",    "pntext",  "xe",      "tc",       "bkmkstart", "bkmkend",
};

bool IsSkippedDestination(std::string_view word)
{
    return std::find(SkippedDestinations.begin(), SkippedDestinations.end(), word) != SkippedDestinations.end();
}

enum class TDest { Body, FontTable, ColorTable, Numbering, Skip };

// Character properties as RTF states them; fonts and colours are table
// indexes resolved when text is appended.
struct TCharState {
    int32_t Font = -1;  // -1: \deff
    int32_t HalfPoints = 24;
    int32_t ColorIndex = 0;
    DWORD Effects = 0;  // CFE_ bits but CFE_AUTOCOLOR
};

// Paragraph properties as RTF states them (\li is the left edge of the
// later lines, \fi the first line's offset from it).
struct TParaState {
    uint16_t Alignment = PFA_LEFT;
    uint16_t Numbering = 0;
    int32_t Left = 0;
    int32_t First = 0;
    int32_t Right = 0;
    std::vector<int32_t> Tabs;
};

struct TGroup {
    TCharState Char;
    TParaState Para;
    int Uc = 1;
    TDest Dest = TDest::Body;
};

struct TFontEntry {
    String Face;
    uint8_t Charset = ANSI_CHARSET;
    uint8_t Pitch = 0;
};

class RtfReader {
public:
    RtfReader(std::string_view in, const TRichCharFormat& defaults, const TRtfLimits& limits)
        : FIn(in), FDefaults(defaults), FLimits(limits)
    {
    }

    TRichText Read();
    bool Cut() const { return FCut; }

private:
    // ---- lexing
    bool AtEnd() const { return FPos >= FIn.size(); }
    char Peek() const { return FIn[FPos]; }
    void ControlWord();
    void ControlSymbol(char c);

    // ---- groups
    void Open();
    void Close();
    TGroup& Top() { return FStack.back(); }

    // ---- meaning
    void Word(std::string_view word, std::optional<int32_t> param);
    bool Destination(std::string_view word);
    void CharacterWord(std::string_view word, std::optional<int32_t> param);
    void ParagraphWord(std::string_view word, std::optional<int32_t> param);
    void TableWord(std::string_view word, std::optional<int32_t> param);
    void Byte(uint8_t b);
    void Unicode(int32_t param);
    void Text(const String& text);
    void FlushSurrogate();
    void EndParagraph();
    TRichCharFormat Format() const;
    TRichParaFormat Paragraph() const;
    void CommitFont();
    void CommitColor();

    std::string_view FIn;
    size_t FPos = 0;
    const TRichCharFormat& FDefaults;
    const TRtfLimits& FLimits;
    bool FStop = false;
    bool FCut = false;
    std::vector<TGroup> FStack;
    bool FIgnorableNext = false;  // the word after \* opens an unknown destination
    int FSkipChars = 0;           // fallback characters still to skip after \u
    uint16_t FHighSurrogate = 0;
    int32_t FDefaultFont = 0;
    std::map<int32_t, TFontEntry> FFonts;
    int32_t FFontNumber = 0;  // the entry being read in the font table
    TFontEntry FFont;
    bool FFontOpen = false;
    std::vector<std::optional<COLORREF>> FColors;
    std::array<int32_t, 3> FRgb{};
    bool FRgbSet = false;
    TRichText FOut;
};

TRichText RtfReader::Read()
{
    // The leading blanks and the root brace.
    while (!AtEnd() && std::isspace(static_cast<unsigned char>(Peek())))
        ++FPos;
    while (!AtEnd() && !FStop) {
        const char c = FIn[FPos++];
        switch (c) {
        case '{':
            FSkipChars = 0;
            Open();
            break;
        case '}':
            FSkipChars = 0;
            Close();
            // Text after the brace that closes the root is no part of it.
            if (FStack.empty())
                FStop = true;
            break;
        case '\\':
            if (AtEnd())
                break;
            if (std::isalpha(static_cast<unsigned char>(Peek())))
                ControlWord();
            else
                ControlSymbol(FIn[FPos++]);
            break;
        case '\r':
        case '\n':
        case '\0':
            break;
        default:
            if (!FStack.empty())
                Byte(static_cast<uint8_t>(c));
            break;
        }
    }
    // End of input inside open groups closes them; the last paragraph takes
    // the properties in effect.
    FOut.Paragraphs.back() = FStack.empty() ? FOut.Paragraphs.back() : Paragraph();
    return std::move(FOut);
}

void RtfReader::Open()
{
    if (FStack.size() >= FLimits.MaxDepth) {
        FStop = true;
        return;
    }
    FStack.push_back(FStack.empty() ? TGroup{} : Top());
}

void RtfReader::Close()
{
    if (FStack.empty())
        return;
    const TDest dest = Top().Dest;
    if (dest == TDest::FontTable && FFontOpen)
        CommitFont();
    if (FStack.size() == 1)
        FOut.Paragraphs.back() = Paragraph();
    FStack.pop_back();
}

void RtfReader::ControlWord()
{
    // Letters (at most 32 count; more are read and make the word unknown),
    // an optional signed parameter (at most 10 digits, clamped to 32 bits),
    // and a space that belongs to the word.
    const size_t start = FPos;
    while (!AtEnd() && std::isalpha(static_cast<unsigned char>(Peek())))
        ++FPos;
    const size_t letters = FPos - start;
    const std::string_view word = FIn.substr(start, std::min(letters, MaxWordLetters));
    std::optional<int32_t> param;
    bool negative = false;
    if (!AtEnd() && Peek() == '-') {
        negative = true;
        ++FPos;
    }
    int64_t value = 0;
    int digits = 0;
    while (!AtEnd() && std::isdigit(static_cast<unsigned char>(Peek()))) {
        if (digits++ < MaxParamDigits)
            value = value * 10 + (Peek() - '0');
        ++FPos;
    }
    if (digits > 0) {
        value = negative ? -value : value;
        param = int32_t(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
    }
    if (!AtEnd() && Peek() == ' ')
        ++FPos;
    if (FStack.empty())
        return;
    if (word == "bin") {
        // Raw bytes, skipped uninterpreted; a count the input cannot hold
        // ends the parse.
        const int64_t n = param.value_or(0);
        if (n < 0 || uint64_t(n) > FIn.size() - FPos) {
            FStop = true;
            return;
        }
        FPos += size_t(n);
        return;
    }
    if (letters > MaxWordLetters)
        return;  // unknown
    FSkipChars = 0;
    Word(word, param);
}

void RtfReader::ControlSymbol(char c)
{
    if (FStack.empty())
        return;
    switch (c) {
    case '\'': {
        // \'hh: two hex digits, else the escape is dropped.
        auto hex = [](char h) { return std::isxdigit(static_cast<unsigned char>(h)) != 0; };
        if (FPos + 2 <= FIn.size() && hex(FIn[FPos]) && hex(FIn[FPos + 1])) {
            const auto b = uint8_t(std::stoi(String(FIn.substr(FPos, 2)), nullptr, 16));
            FPos += 2;
            Byte(b);
        }
        return;
    }
    case '*':
        FIgnorableNext = true;
        return;
    case '\\':
    case '{':
    case '}':
        Byte(static_cast<uint8_t>(c));
        return;
    case '~':
        Byte(0xA0);
        return;
    case '_':
        Byte('-');
        return;
    case '\r':
    case '\n':
        FSkipChars = 0;
        Word("par", std::nullopt);
        return;
    default:
        return;  // \- (optional hyphen) and unknown symbols
    }
}

void RtfReader::Word(std::string_view word, std::optional<int32_t> param)
{
    const bool ignorable = std::exchange(FIgnorableNext, false);
    TGroup& g = Top();
    if (g.Dest == TDest::Skip)
        return;
    if (Destination(word))
        return;
    if (ignorable) {
        // \* before a destination the reader does not know: skip its group.
        g.Dest = TDest::Skip;
        return;
    }
    switch (g.Dest) {
    case TDest::FontTable:
    case TDest::ColorTable:
        TableWord(word, param);
        return;
    case TDest::Numbering:
        // Bullets: the paragraph that holds the numbering group gets them.
        if (word == "pnlvlblt")
            for (auto it = FStack.rbegin(); it != FStack.rend(); ++it)
                if (it->Dest != TDest::Numbering) {
                    it->Para.Numbering = PFN_BULLET;
                    break;
                }
        return;
    default:
        break;
    }
    if (word == "rtf" || word == "ansi")
        return;
    if (word == "deff") {
        FDefaultFont = param.value_or(0);
        return;
    }
    if (word == "uc") {
        g.Uc = std::clamp(param.value_or(1), 0, MaxUnicodeSkip);
        return;
    }
    if (word == "u") {
        Unicode(param.value_or(0));
        return;
    }
    if (word == "par") {
        EndParagraph();
        return;
    }
    if (word == "line") {
        // Rich Edit 1.0 has no line break inside a paragraph: a new one
        // with the same properties looks the same.
        EndParagraph();
        return;
    }
    if (word == "tab") {
        Text("\t");
        return;
    }
    if (word == "emdash" || word == "endash") {
        Byte(word == "emdash" ? 0x97 : 0x96);
        return;
    }
    if (word == "bullet") {
        Byte(0x95);
        return;
    }
    CharacterWord(word, param);
    ParagraphWord(word, param);
}

bool RtfReader::Destination(std::string_view word)
{
    TGroup& g = Top();
    if (word == "fonttbl") {
        g.Dest = TDest::FontTable;
        FFontOpen = false;
        return true;
    }
    if (word == "colortbl") {
        g.Dest = TDest::ColorTable;
        FRgbSet = false;
        return true;
    }
    if (word == "pn") {
        g.Dest = TDest::Numbering;
        return true;
    }
    if (word == "fldrslt")
        return true;  // the field's shown text is body text
    if (IsSkippedDestination(word)) {
        g.Dest = TDest::Skip;
        return true;
    }
    return false;
}

void RtfReader::CharacterWord(std::string_view word, std::optional<int32_t> param)
{
    TCharState& c = Top().Char;
    // Toggles: no parameter or a non-zero one switches on.
    auto toggle = [&](DWORD bit) {
        const bool on = !param || *param != 0;
        c.Effects = on ? (c.Effects | bit) : (c.Effects & ~bit);
    };
    if (word == "plain")
        c = TCharState{};
    else if (word == "b")
        toggle(CFE_BOLD);
    else if (word == "i")
        toggle(CFE_ITALIC);
    else if (word == "ul")
        toggle(CFE_UNDERLINE);
    else if (word == "ulnone")
        c.Effects &= ~CFE_UNDERLINE;
    else if (word == "strike")
        toggle(CFE_STRIKEOUT);
    else if (word == "protect")
        toggle(CFE_PROTECTED);
    else if (word == "fs")
        c.HalfPoints = std::clamp(param.value_or(24), 1, 2 * yHeightCharPtsMost);
    else if (word == "f")
        c.Font = param.value_or(0);
    else if (word == "cf")
        c.ColorIndex = param.value_or(0);
}

void RtfReader::ParagraphWord(std::string_view word, std::optional<int32_t> param)
{
    TParaState& p = Top().Para;
    auto indent = [&] { return std::clamp(param.value_or(0), -MaxIndent, MaxIndent); };
    if (word == "pard")
        p = TParaState{};
    else if (word == "ql")
        p.Alignment = PFA_LEFT;
    else if (word == "qc")
        p.Alignment = PFA_CENTER;
    else if (word == "qr")
        p.Alignment = PFA_RIGHT;
    else if (word == "qj")
        p.Alignment = PFA_JUSTIFY;
    else if (word == "li")
        p.Left = indent();
    else if (word == "ri")
        p.Right = indent();
    else if (word == "fi")
        p.First = indent();
    else if (word == "tx" && p.Tabs.size() < size_t(MAX_TAB_STOPS))
        p.Tabs.push_back(std::clamp(param.value_or(0), 0, MaxIndent));
}

void RtfReader::TableWord(std::string_view word, std::optional<int32_t> param)
{
    if (Top().Dest == TDest::ColorTable) {
        const int index = word == "red" ? 0 : word == "green" ? 1 : word == "blue" ? 2 : -1;
        if (index >= 0) {
            FRgb[size_t(index)] = std::clamp(param.value_or(0), 0, 255);
            FRgbSet = true;
        }
        return;
    }
    if (word == "f") {
        if (FFontOpen)
            CommitFont();
        FFontNumber = param.value_or(0);
        FFont = TFontEntry{};
        FFontOpen = true;
    } else if (word == "fcharset") {
        FFont.Charset = uint8_t(std::clamp(param.value_or(0), 0, 255));
    } else if (word == "fprq") {
        FFont.Pitch = uint8_t(std::clamp(param.value_or(0), 0, 2));
    }
}

void RtfReader::CommitFont()
{
    FFontOpen = false;
    if (FFonts.size() < FLimits.MaxTableEntries || FFonts.count(FFontNumber))
        FFonts[FFontNumber] = FFont;
}

void RtfReader::CommitColor()
{
    if (FColors.size() < FLimits.MaxTableEntries)
        FColors.push_back(FRgbSet ? std::optional<COLORREF>(RGB(uint8_t(FRgb[0]), uint8_t(FRgb[1]), uint8_t(FRgb[2])))
                                  : std::nullopt);
    FRgb = {};
    FRgbSet = false;
}

void RtfReader::Byte(uint8_t b)
{
    TGroup& g = Top();
    if (FSkipChars > 0) {
        --FSkipChars;
        return;
    }
    switch (g.Dest) {
    case TDest::Body:
        if (b == '\t' || b >= 32)
            Text(String(1, char(b)));
        return;
    case TDest::FontTable:
        if (b == ';') {
            if (FFontOpen)
                CommitFont();
        } else if (FFontOpen && b >= 32 && FFont.Face.size() < size_t(MaxFaceLength)) {
            FFont.Face += char(b);
        }
        return;
    case TDest::ColorTable:
        if (b == ';')
            CommitColor();
        return;
    default:
        return;
    }
}

void RtfReader::Unicode(int32_t param)
{
    // A signed 16-bit code unit; surrogate pairs make one character, which
    // (like every character outside 1252) arrives as '?'.
    const auto unit = uint16_t(int16_t(param));
    uint32_t code = unit;
    if (unit >= 0xD800 && unit <= 0xDBFF) {
        FlushSurrogate();
        FHighSurrogate = unit;
        FSkipChars = Top().Uc;
        return;
    }
    if (unit >= 0xDC00 && unit <= 0xDFFF) {
        code = FHighSurrogate ? 0x10000 + ((uint32_t(FHighSurrogate) - 0xD800) << 10) + (unit - 0xDC00) : 0xFFFD;
        FHighSurrogate = 0;
    }
    std::string utf8;
    if (code < 0x80) {
        utf8 += char(code);
    } else if (code < 0x800) {
        utf8 += char(0xC0 | (code >> 6));
        utf8 += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        utf8 += char(0xE0 | (code >> 12));
        utf8 += char(0x80 | ((code >> 6) & 0x3F));
        utf8 += char(0x80 | (code & 0x3F));
    } else {
        utf8 += char(0xF0 | (code >> 18));
        utf8 += char(0x80 | ((code >> 12) & 0x3F));
        utf8 += char(0x80 | ((code >> 6) & 0x3F));
        utf8 += char(0x80 | (code & 0x3F));
    }
    if (Top().Dest == TDest::Body && code >= 32)
        Text(Utf8ToAnsi(utf8));
    FSkipChars = Top().Uc;
}

void RtfReader::FlushSurrogate()
{
    // A high surrogate without its partner is one unknown character.
    if (std::exchange(FHighSurrogate, uint16_t(0)))
        Text("?");
}

void RtfReader::Text(const String& text)
{
    if (Top().Dest != TDest::Body)
        return;
    FlushSurrogate();
    if (FOut.Text.size() + text.size() > FLimits.MaxText) {
        FStop = FCut = true;
        return;
    }
    FOut.Append(text, Format());
}

void RtfReader::EndParagraph()
{
    if (Top().Dest != TDest::Body)
        return;
    FlushSurrogate();
    if (FOut.Text.size() + 2 > FLimits.MaxText) {
        FStop = FCut = true;
        return;
    }
    FOut.Append("\r\n", Format());
    // Rich Edit takes the properties in effect at \par.
    FOut.Paragraphs.back() = Paragraph();
    FOut.Paragraphs.emplace_back();
}

TRichCharFormat RtfReader::Format() const
{
    const TCharState& c = FStack.back().Char;
    TRichCharFormat f = FDefaults;
    const auto font = FFonts.find(c.Font < 0 ? FDefaultFont : c.Font);
    if (font != FFonts.end() && !font->second.Face.empty()) {
        f.Face = font->second.Face;
        f.Charset = font->second.Charset;
        f.PitchAndFamily = font->second.Pitch;
    }
    f.Height = c.HalfPoints * 10;
    f.Effects = c.Effects;
    // \cf0 and unknown indexes are the automatic colour.
    const auto index = size_t(c.ColorIndex);
    if (c.ColorIndex > 0 && index < FColors.size() && FColors[index]) {
        f.Color = *FColors[index];
    } else {
        f.Effects |= CFE_AUTOCOLOR;
        f.Color = 0;
    }
    return f;
}

TRichParaFormat RtfReader::Paragraph() const
{
    const TParaState& p = FStack.back().Para;
    TRichParaFormat f;
    f.Alignment = p.Alignment;
    f.Numbering = p.Numbering;
    // \li is where the later lines start, \fi the first line's offset.
    f.Offset = -p.First;
    f.StartIndent = p.Left + p.First;
    f.RightIndent = p.Right;
    f.Tabs = p.Tabs;
    return f;
}

// ================================================================ writing

class RtfWriter {
public:
    explicit RtfWriter(const TRichText& text) : FText(text) {}
    String Write();

private:
    int FontIndex(const TRichCharFormat& f) const;
    int ColorIndex(const TRichCharFormat& f) const;
    void Header();
    void ParagraphStart(const TRichParaFormat& p);
    void CharacterChanges(const TRichCharFormat& f);
    void Chars(size_t from, size_t to);
    void Word(const char* word, std::optional<int32_t> param = std::nullopt);

    const TRichText& FText;
    String FOut;
    std::vector<TFontEntry> FFonts;
    std::vector<COLORREF> FColors;  // index 0 is the automatic colour
    std::optional<TRichCharFormat> FWritten;
    bool FNeedsDelimiter = false;
};

int RtfWriter::FontIndex(const TRichCharFormat& f) const
{
    for (size_t i = 0; i < FFonts.size(); ++i)
        if (FFonts[i].Face == f.Face && FFonts[i].Charset == f.Charset && FFonts[i].Pitch == (f.PitchAndFamily & 3))
            return int(i);
    return 0;
}

int RtfWriter::ColorIndex(const TRichCharFormat& f) const
{
    if (f.Effects & CFE_AUTOCOLOR)
        return 0;
    const auto it = std::find(FColors.begin() + 1, FColors.end(), f.Color);
    return int(it - FColors.begin());
}

void RtfWriter::Word(const char* word, std::optional<int32_t> param)
{
    FOut += '\\';
    FOut += word;
    if (param)
        FOut += std::to_string(*param);
    FNeedsDelimiter = true;
}

String RtfWriter::Write()
{
    FColors.push_back(0);
    for (const TRichRun& run : FText.Runs) {
        const TFontEntry font{run.Format.Face, run.Format.Charset, uint8_t(run.Format.PitchAndFamily & 3)};
        if (std::none_of(FFonts.begin(), FFonts.end(), [&](const TFontEntry& e) {
                return e.Face == font.Face && e.Charset == font.Charset && e.Pitch == font.Pitch;
            }))
            FFonts.push_back(font);
        if (!(run.Format.Effects & CFE_AUTOCOLOR)
            && std::find(FColors.begin() + 1, FColors.end(), run.Format.Color) == FColors.end())
            FColors.push_back(run.Format.Color);
    }
    if (FFonts.empty())
        FFonts.push_back(TFontEntry{"MS Sans Serif", ANSI_CHARSET, 0});
    Header();

    size_t runIndex = 0;
    size_t runEnd = FText.Runs.empty() ? 0 : FText.Runs[0].Length;
    size_t pos = 0;
    for (size_t para = 0; para < FText.Paragraphs.size(); ++para) {
        ParagraphStart(FText.Paragraphs[para]);
        const size_t brk = FText.Text.find("\r\n", pos);
        const size_t end = brk == String::npos ? FText.Text.size() : brk;
        while (pos < end) {
            while (runIndex + 1 < FText.Runs.size() && pos >= runEnd)
                runEnd += FText.Runs[++runIndex].Length;
            CharacterChanges(FText.Runs[runIndex].Format);
            const size_t to = std::min(end, runEnd);
            Chars(pos, to);
            pos = to;
        }
        if (brk == String::npos)
            break;
        // The paragraph mark has a format of its own.
        while (runIndex + 1 < FText.Runs.size() && brk >= runEnd)
            runEnd += FText.Runs[++runIndex].Length;
        CharacterChanges(FText.Runs[runIndex].Format);
        Word("par");
        FOut += "\r\n";
        FNeedsDelimiter = false;
        pos = brk + 2;
    }
    FOut += "}\r\n";
    return FOut;
}

void RtfWriter::Header()
{
    FOut = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl";
    for (size_t i = 0; i < FFonts.size(); ++i) {
        FOut += "{\\f" + std::to_string(i) + "\\fnil";
        if (FFonts[i].Charset != ANSI_CHARSET)
            FOut += "\\fcharset" + std::to_string(FFonts[i].Charset);
        if (FFonts[i].Pitch)
            FOut += "\\fprq" + std::to_string(FFonts[i].Pitch);
        FOut += ' ';
        for (char c : FFonts[i].Face) {
            if (c == '{' || c == '}' || c == '\\')
                FOut += '\\';
            if (c != ';')
                FOut += c;
        }
        FOut += ";}";
    }
    FOut += "}\r\n";
    if (FColors.size() > 1) {
        FOut += "{\\colortbl ;";
        for (size_t i = 1; i < FColors.size(); ++i)
            FOut += "\\red" + std::to_string(GetRValue(FColors[i])) + "\\green" + std::to_string(GetGValue(FColors[i]))
                    + "\\blue" + std::to_string(GetBValue(FColors[i])) + ";";
        FOut += "}\r\n";
    }
    FOut += "\\viewkind4\\uc1";
    FNeedsDelimiter = true;
}

void RtfWriter::ParagraphStart(const TRichParaFormat& p)
{
    Word("pard");
    if (p.Numbering == PFN_BULLET) {
        FOut += "{\\*\\pn\\pnlvlblt\\pnindent0{\\pntxtb\\'b7}}";
        FNeedsDelimiter = false;
    }
    if (p.Alignment == PFA_CENTER)
        Word("qc");
    else if (p.Alignment == PFA_RIGHT)
        Word("qr");
    else if (p.Alignment == PFA_JUSTIFY)
        Word("qj");
    if (p.Offset != 0)
        Word("fi", -p.Offset);
    if (p.StartIndent + p.Offset != 0)
        Word("li", p.StartIndent + p.Offset);
    if (p.RightIndent != 0)
        Word("ri", p.RightIndent);
    for (int32_t tab : p.Tabs)
        Word("tx", tab);
}

void RtfWriter::CharacterChanges(const TRichCharFormat& f)
{
    const TRichCharFormat& was = FWritten ? *FWritten : TRichCharFormat{};
    const bool first = !FWritten;
    if (first || FontIndex(was) != FontIndex(f))
        Word("f", FontIndex(f));
    if (first || was.Height != f.Height)
        Word("fs", f.Height / 10);
    if (first ? ColorIndex(f) != 0 : ColorIndex(was) != ColorIndex(f))
        Word("cf", ColorIndex(f));
    auto toggle = [&](DWORD bit, const char* on, const char* off) {
        if ((was.Effects & bit) != (f.Effects & bit) || (first && (f.Effects & bit)))
            Word((f.Effects & bit) ? on : off);
    };
    toggle(CFE_BOLD, "b", "b0");
    toggle(CFE_ITALIC, "i", "i0");
    toggle(CFE_UNDERLINE, "ul", "ulnone");
    toggle(CFE_STRIKEOUT, "strike", "strike0");
    toggle(CFE_PROTECTED, "protect", "protect0");
    FWritten = f;
}

void RtfWriter::Chars(size_t from, size_t to)
{
    for (size_t i = from; i < to; ++i) {
        const auto c = static_cast<unsigned char>(FText.Text[i]);
        if (c == '\t') {
            Word("tab");
            continue;
        }
        if (c < 32)
            continue;  // lone CR, LF and other controls have no RTF form here
        if (FNeedsDelimiter) {
            FOut += ' ';
            FNeedsDelimiter = false;
        }
        if (c == '\\' || c == '{' || c == '}') {
            FOut += '\\';
            FOut += char(c);
        } else if (c >= 0x80) {
            static constexpr char digits[] = "0123456789abcdef";
            FOut += "\\'";
            FOut += digits[c >> 4];
            FOut += digits[c & 15];
        } else {
            FOut += char(c);
        }
    }
}

}  // namespace

bool ReadRtf(std::string_view rtf, const TRichCharFormat& defaults, const TRtfLimits& limits, TRichText& out,
             bool* cut)
{
    size_t start = 0;
    while (start < rtf.size() && std::isspace(static_cast<unsigned char>(rtf[start])))
        ++start;
    if (rtf.substr(start, 5) != "{\\rtf")
        return false;
    RtfReader reader(rtf, defaults, limits);
    out = reader.Read();
    if (cut)
        *cut = reader.Cut();
    return true;
}

String WriteRtf(const TRichText& text) { return RtfWriter(text).Write(); }

}  // namespace vcl
