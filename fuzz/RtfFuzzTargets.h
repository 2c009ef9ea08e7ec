// The fuzz target of the rich edit's RTF reader: arbitrary bytes are read
// with small limits, and what must hold for every input is checked: the
// reader returns (no crash, no throw), the result keeps the document's
// invariants and the limits, and writing it and reading that back gives the
// same document. A broken rule aborts, which both libFuzzer and the test
// driver report.
#pragma once

#include "fuzz/FuzzRule.h"
#include "vcl/win32/RichText.h"

#include <cstdint>
#include <string>

namespace moxlyr::fuzz {

inline void CheckRichText(const vcl::TRichText& doc, size_t maxText, const std::string& input)
{
    if (doc.Text.size() > maxText)
        Fail("the text stays within the limit", input);
    size_t covered = 0;
    for (size_t i = 0; i < doc.Runs.size(); ++i) {
        if (doc.Runs[i].Length == 0 || (i > 0 && doc.Runs[i].Format == doc.Runs[i - 1].Format))
            Fail("runs are non-empty and differ from their neighbours", input);
        covered += doc.Runs[i].Length;
    }
    if (covered != doc.Text.size())
        Fail("runs cover the text", input);
    size_t breaks = 0;
    for (size_t pos = doc.Text.find("\r\n"); pos != std::string::npos; pos = doc.Text.find("\r\n", pos + 2))
        ++breaks;
    if (doc.Paragraphs.size() != breaks + 1)
        Fail("one paragraph format per paragraph", input);
    for (const vcl::TRichParaFormat& p : doc.Paragraphs)
        if (p.Tabs.size() > size_t(vcl::MAX_TAB_STOPS))
            Fail("at most 32 tab stops", input);
    for (const vcl::TRichRun& run : doc.Runs)
        if (run.Format.Face.size() >= size_t(vcl::LF_FACESIZE) || run.Format.Height < 10
            || run.Format.Height > 20 * vcl::yHeightCharPtsMost)
            Fail("faces and sizes within Rich Edit's bounds", input);
}

inline int FuzzReadRtf(const uint8_t* data, size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    vcl::TRichCharFormat defaults;
    defaults.Face = "MS Sans Serif";
    vcl::TRtfLimits limits;
    limits.MaxText = 4096;
    limits.MaxDepth = 64;
    limits.MaxTableEntries = 64;
    vcl::TRichText doc;
    if (!vcl::ReadRtf(input, defaults, limits, doc))
        return 0;
    CheckRichText(doc, limits.MaxText, input);
    vcl::TRichText again;
    if (!vcl::ReadRtf(vcl::WriteRtf(doc), defaults, limits, again) || !(again == doc))
        Fail("the written document reads back the same", input);
    return 0;
}

}  // namespace moxlyr::fuzz
