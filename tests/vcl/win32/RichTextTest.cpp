#include "vcl/win32/RichText.h"

#include "fuzz/RtfFuzzTargets.h"
#include "fuzz/SeededMutator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vcl;

namespace {

TRichCharFormat Defaults()
{
    TRichCharFormat f;
    f.Face = "MS Sans Serif";
    f.Height = 160;
    return f;
}

TRichText Read(const std::string& rtf, TRtfLimits limits = {})
{
    TRichText doc;
    EXPECT_TRUE(ReadRtf(rtf, Defaults(), limits, doc)) << rtf;
    return doc;
}

// The runs as "text|face|points|effects" lines, the effects as letters.
std::vector<std::string> Runs(const TRichText& doc)
{
    std::vector<std::string> out;
    size_t pos = 0;
    for (const TRichRun& run : doc.Runs) {
        std::string effects;
        if (run.Format.Effects & CFE_BOLD)
            effects += 'b';
        if (run.Format.Effects & CFE_ITALIC)
            effects += 'i';
        if (run.Format.Effects & CFE_UNDERLINE)
            effects += 'u';
        if (run.Format.Effects & CFE_STRIKEOUT)
            effects += 's';
        if (!(run.Format.Effects & CFE_AUTOCOLOR))
            effects += "#" + std::to_string(run.Format.Color);
        out.push_back(doc.Text.substr(pos, run.Length) + "|" + run.Format.Face + "|"
                      + std::to_string(run.Format.Height / 20) + "|" + effects);
        pos += run.Length;
    }
    return out;
}

TEST(RtfReaderTest, ReadsFontsSizesStylesColoursAndParagraphs)
{
    const TRichText doc = Read(
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
        "{\\f1\\froman\\fprq2{\\*\\panose 02020603050405020304}Times New Roman;}}\r\n"
        "{\\colortbl ;\\red255\\green0\\blue0;}\r\n"
        "{\\*\\generator Riched20 5.50;}\\viewkind4\\uc1\\pard\\f0\\fs20 plain \\b bold\\b0  \\cf1 red\\cf0 \\par\r\n"
        "\\pard\\qc\\li720\\fi-360\\ri144\\tx1440\\f1\\i\\fs28 Caf\\'e9\\tab x\\i0\\par\r\n"
        "\\pard{\\*\\pn\\pnlvlblt\\pnindent0{\\pntxtb\\'b7}}{\\pntext\\f0\\'b7\\tab}\\ul item\\ulnone}");
    EXPECT_EQ(doc.Text, "plain bold red\r\nCaf\xe9\tx\r\nitem");
    const std::vector<std::string> expected = {
        "plain |Arial|10|", "bold|Arial|10|b", " |Arial|10|", "red|Arial|10|#255", "\r\n|Arial|10|",
        "Caf\xe9\tx|Times New Roman|14|i", "\r\n|Times New Roman|14|", "item|Times New Roman|14|u",
    };
    EXPECT_EQ(Runs(doc), expected);
    ASSERT_EQ(doc.Paragraphs.size(), 3u);
    EXPECT_EQ(doc.Paragraphs[0], TRichParaFormat{});
    const TRichParaFormat& p = doc.Paragraphs[1];
    EXPECT_EQ(p.Alignment, PFA_CENTER);
    // \li is the later lines' edge and \fi the first line's offset from it.
    EXPECT_EQ(p.StartIndent, 360);
    EXPECT_EQ(p.Offset, 360);
    EXPECT_EQ(p.RightIndent, 144);
    EXPECT_EQ(p.Tabs, std::vector<int32_t>{1440});
    EXPECT_EQ(doc.Paragraphs[2].Numbering, PFN_BULLET);
    EXPECT_EQ(doc.Paragraphs[2].Alignment, PFA_LEFT);
}

TEST(RtfReaderTest, TextThatIsNotRtfIsLeftToThePlainTextPath)
{
    TRichText doc;
    doc.Text = "kept";
    EXPECT_FALSE(ReadRtf("plain {\\rtf1 words}", Defaults(), {}, doc));
    EXPECT_FALSE(ReadRtf("", Defaults(), {}, doc));
    EXPECT_EQ(doc.Text, "kept");
    EXPECT_TRUE(ReadRtf("  \r\n{\\rtf1 x}", Defaults(), {}, doc));
    EXPECT_EQ(doc.Text, "x");
}

// Malformed and hostile input: what is read, never a failure.
TEST(RtfReaderTest, MalformedInputKeepsWhatCanBeRead)
{
    struct Case {
        const char* Name;
        std::string Rtf;
        std::string Text;
    };
    const std::string deep = "{\\rtf1 a" + std::string(1000, '{') + "b" + std::string(1000, '}') + "}";
    const std::string longWord = "{\\rtf1 \\" + std::string(40, 'b') + " x}";
    const Case cases[] = {
        {"UnknownWordsAreSkipped", "{\\rtf1 \\foo123 \\bar-7 text\\baz}", "text"},
        {"UnknownDestinationAfterStarIsSkipped", "{\\rtf1 a{\\*\\unknown b{c}d}e}", "ae"},
        {"ModelledNoneDestinationsAreSkipped", "{\\rtf1 {\\info{\\title t}}{\\stylesheet{s;}}x}", "x"},
        {"FieldKeepsItsResult", "{\\rtf1 {\\field{\\*\\fldinst HYPERLINK x}{\\fldrslt shown}}}", "shown"},
        {"EndOfInputClosesOpenGroups", "{\\rtf1 abc{\\b def", "abcdef"},
        {"TextAfterTheRootIsIgnored", "{\\rtf1 a}}} b{c}", "a"},
        {"DepthCapStopsTheParse", deep, "a"},
        {"LongWordIsUnknown", longWord, "x"},
        {"NegativeBinStops", "{\\rtf1 a\\bin-5 bc}", "a"},
        {"BinPastTheEndStops", "{\\rtf1 a\\bin999999 bc}", "a"},
        {"BinBytesAreSkipped", "{\\rtf1 a\\bin3 }}}b}", "ab"},
        {"BadHexIsDropped", "{\\rtf1 a\\'zzb\\'4}", "azzb4"},
        {"HexByteIsCp1252", "{\\rtf1 \\'80\\'e4}", "\x80\xe4"},
        {"UnicodeSkipsItsFallback", "{\\rtf1 \\u228?\\uc2\\u8364 xyz}", "\xe4\x80z"},
        {"ControlWordEndsTheSkip", "{\\rtf1 \\uc3\\u228 a\\par b}", "\xe4\r\nb"},
        {"LoneHighSurrogateIsReplaced", "{\\rtf1 \\u-10000?x}", "?x"},
        {"LoneLowSurrogateIsReplaced", "{\\rtf1 \\u-9000?x}", "?x"},
        {"SurrogatePairOutside1252", "{\\rtf1 \\u-10179?\\u-8704?x}", "?x"},
        {"NulAndRawBreaksAreIgnored", std::string("{\\rtf1 a\0b\r\nc}", 14), "abc"},
        {"EscapedSymbols", "{\\rtf1 \\\\\\{\\}\\~\\_\\-x}", "\\{}\xa0-x"},
        {"BackslashBreakIsPar", "{\\rtf1 a\\\nb}", "a\r\nb"},
        {"HugeNumbersAreClamped", "{\\rtf1 \\fs99999999999999999 \\cf-99999999999 \\f2147483648 x}", "x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const TRichText doc = Read(c.Rtf);
        EXPECT_EQ(doc.Text, c.Text);
        moxlyr::fuzz::CheckRichText(doc, TRtfLimits{}.MaxText, c.Rtf);
    }
}

TEST(RtfReaderTest, TablesAndPropertiesAreBounded)
{
    std::string rtf = "{\\rtf1{\\fonttbl{\\f5000 " + std::string(80, 'N') + ";}";
    for (int i = 0; i < 3000; ++i)
        rtf += "{\\f" + std::to_string(i) + " F" + std::to_string(i) + ";}";
    rtf += "}\\pard";
    for (int i = 0; i < 40; ++i)
        rtf += "\\tx" + std::to_string(100 * (i + 1));
    rtf += "\\li99999999\\fs0\\f5000 x\\f2999 y}";
    const TRichText doc = Read(rtf);
    EXPECT_EQ(doc.Paragraphs[0].Tabs.size(), 32u);
    EXPECT_EQ(doc.Paragraphs[0].StartIndent, 31680);
    ASSERT_EQ(doc.Runs.size(), 2u);
    // The cut face name; the 3000th font is past the table's cap, so the
    // default face stands in.
    EXPECT_EQ(doc.Runs[0].Format.Face, std::string(31, 'N'));
    EXPECT_EQ(doc.Runs[0].Format.Height, 10);  // \fs is at least one half-point
    EXPECT_EQ(doc.Runs[1].Format.Face, "MS Sans Serif");
}

TEST(RtfReaderTest, TextLimitCutsTheDocument)
{
    TRtfLimits limits;
    limits.MaxText = 5;
    TRichText doc;
    bool cut = false;
    ASSERT_TRUE(ReadRtf("{\\rtf1 abc\\par def}", Defaults(), limits, doc, &cut));
    EXPECT_TRUE(cut);
    EXPECT_EQ(doc.Text, "abc\r\n");
    EXPECT_EQ(doc.Paragraphs.size(), 2u);
}

TEST(RtfWriterTest, WritesTheHeaderTablesAndOnlyChangedProperties)
{
    TRichText doc;
    TRichCharFormat plain = Defaults();
    TRichCharFormat bold = plain;
    bold.Effects |= CFE_BOLD;
    TRichCharFormat red = plain;
    red.Effects &= ~CFE_AUTOCOLOR;
    red.Color = RGB(255, 0, 0);
    doc.Append("a {b}\\ \xe9", plain);
    doc.Append("bold", bold);
    doc.Append("\r\n", plain);
    doc.Append("red\t", red);
    doc.Paragraphs.resize(2);
    doc.Paragraphs[1].Alignment = PFA_RIGHT;
    EXPECT_EQ(WriteRtf(doc),
              "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\fnil MS Sans Serif;}}\r\n"
              "{\\colortbl ;\\red255\\green0\\blue0;}\r\n"
              "\\viewkind4\\uc1\\pard\\f0\\fs16 a \\{b\\}\\\\ \\'e9\\b bold\\b0\\par\r\n"
              "\\pard\\qr\\cf1 red\\tab}\r\n");
}

TEST(RtfWriterTest, EveryPropertyReadsBackUnchanged)
{
    TRichText doc;
    TRichCharFormat f = Defaults();
    doc.Append("plain ", f);
    f.Face = "Courier New";
    f.Charset = 238;
    f.PitchAndFamily = 1;
    f.Height = 280;
    f.Effects = CFE_BOLD | CFE_ITALIC | CFE_UNDERLINE | CFE_STRIKEOUT | CFE_PROTECTED;
    f.Color = RGB(1, 2, 3);
    doc.Append("all\r\n", f);
    f.Effects = CFE_AUTOCOLOR;
    doc.Append("", f);
    doc.Append("\r\n", f);
    doc.Append("last", Defaults());
    doc.Paragraphs.resize(3);
    doc.Paragraphs[0].Alignment = PFA_JUSTIFY;
    doc.Paragraphs[1].Numbering = PFN_BULLET;
    doc.Paragraphs[1].StartIndent = 200;
    doc.Paragraphs[1].Offset = -100;
    doc.Paragraphs[1].RightIndent = 50;
    doc.Paragraphs[2].Tabs = {720, 1440};
    TRichText back;
    ASSERT_TRUE(ReadRtf(WriteRtf(doc), Defaults(), {}, back));
    EXPECT_EQ(back, doc);
}

// The reader over a fixed, seeded stream of mutated documents: the fuzz
// target's rules hold for every one (run fuzz/run-libfuzzer.sh for more).
TEST(RtfFuzzTest, ReaderKeepsItsRulesOnMutatedInput)
{
    const std::vector<std::string> seeds = {
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1 Courier;}}{\\colortbl ;\\red1\\green2\\blue3;}"
        "\\pard\\qc\\li100\\fi-50\\tx720\\f0\\fs20 a\\b b\\i c\\cf1 d\\par\\pard e}",
        "{\\rtf1 {\\*\\pn\\pnlvlblt{\\pntxtb\\'b7}}\\u8364?\\uc2\\u-10179ab\\u-8704cd\\'e9\\bin2 {}x}",
        "{\\rtf1 {\\info{\\title t}}{\\field{\\*\\fldinst x}{\\fldrslt y}}\\~\\_\\-\\\\\\{\\}\\tab\\line z",
        "{\\rtf1 {{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{deep}}}}}}",
        "{\\rtf1\\fs99999999999\\li-99999999999\\cf999\\f-1 \\abcdefghijklmnopqrstuvwxyzabcdefghij q}",
    };
    moxlyr::fuzz::SeededMutator inputs(23, "{}\\;'*-0123456789abfiluqrtx \r\n", seeds);
    for (int i = 0; i < 60000; ++i) {
        const std::string input = inputs.Next();
        moxlyr::fuzz::FuzzReadRtf(reinterpret_cast<const uint8_t*>(input.data()), input.size());
    }
}

}  // namespace
namespace vcl {
void PrintTo(const TRichText& doc, std::ostream* os)
{
    *os << "\n  text: \"" << doc.Text << "\"\n";
    for (const std::string& r : Runs(doc))
        *os << "  run: " << r << "\n";
    for (const TRichParaFormat& p : doc.Paragraphs)
        *os << "  para: align " << p.Alignment << " bullet " << p.Numbering << " start " << p.StartIndent
            << " offset " << p.Offset << " right " << p.RightIndent << " tabs " << p.Tabs.size() << "\n";
}
}  // namespace vcl
