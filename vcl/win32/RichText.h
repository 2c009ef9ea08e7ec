// The content of a rich edit as runs of formatted text in paragraphs, and
// its Rich Text Format: a hardened reader of the subset a Rich Edit 1.0
// control holds (fonts, sizes, styles, colours, alignment, indents, tabs,
// bullets) and the writer of the same subset.
#pragma once

#include "vcl/rtl/System.h"
#include "vcl/win32/RichEdit.h"

#include <string_view>
#include <vector>

namespace vcl {

// A character format in CHARFORMAT's terms.
struct TRichCharFormat {
    String Face;              // at most LF_FACESIZE - 1 characters
    int32_t Height = 200;     // twips
    DWORD Effects = CFE_AUTOCOLOR;  // CFE_ bits; CFE_AUTOCOLOR: the window text colour
    COLORREF Color = 0;       // when not CFE_AUTOCOLOR
    uint8_t Charset = ANSI_CHARSET;
    uint8_t PitchAndFamily = 0;
    // The colour counts only when it is not the automatic one.
    friend bool operator==(const TRichCharFormat& a, const TRichCharFormat& b)
    {
        return a.Face == b.Face && a.Height == b.Height && a.Effects == b.Effects
               && ((a.Effects & CFE_AUTOCOLOR) || a.Color == b.Color) && a.Charset == b.Charset
               && a.PitchAndFamily == b.PitchAndFamily;
    }
};

// A paragraph format in PARAFORMAT's terms (indents in twips).
struct TRichParaFormat {
    uint16_t Alignment = PFA_LEFT;
    uint16_t Numbering = 0;
    int32_t StartIndent = 0;
    int32_t RightIndent = 0;
    int32_t Offset = 0;
    std::vector<int32_t> Tabs;
    friend bool operator==(const TRichParaFormat&, const TRichParaFormat&) = default;
};

struct TRichRun {
    size_t Length = 0;
    TRichCharFormat Format;
    friend bool operator==(const TRichRun&, const TRichRun&) = default;
};

// Paragraphs are separated by CR LF in Text; Runs cover Text exactly (the
// breaks included) and neighbours differ; Paragraphs has one format per
// paragraph, so one more than Text has breaks.
struct TRichText {
    String Text;
    std::vector<TRichRun> Runs;
    std::vector<TRichParaFormat> Paragraphs{TRichParaFormat{}};

    // Appends text in one format, merging with the last run when equal.
    void Append(const String& text, const TRichCharFormat& format);
    friend bool operator==(const TRichText&, const TRichText&) = default;
};

// The reader's limits (the hardened subset's, see docs/platform.md).
struct TRtfLimits {
    size_t MaxText = 65536;     // the control's text limit
    size_t MaxDepth = 256;      // groups open at once
    size_t MaxTableEntries = 1024;
};

// Reads RTF. Returns false, leaving `out` alone, when the bytes do not start
// with "{\rtf" (after blanks): they are plain text then. Malformed input
// never fails: unknown words are skipped, the parse stops at the depth cap,
// at a bad \bin or at the text limit, and keeps what it read. Text before
// any \f uses \deff's font, or `defaults` when the font table lacks it.
// `cut`, when given, tells whether the text stopped at the limit.
bool ReadRtf(std::string_view rtf, const TRichCharFormat& defaults, const TRtfLimits& limits, TRichText& out,
             bool* cut = nullptr);

// Writes the subset: the header Rich Edit 2.0 writes, a font table of the
// faces used, a colour table when a colour other than automatic is used,
// then each paragraph's \pard with its non-default properties, its runs with
// only the changed character properties, and \par between paragraphs.
String WriteRtf(const TRichText& text);

}  // namespace vcl
