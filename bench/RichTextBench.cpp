// Reading and writing a rich edit's RTF (a 60,000-character document of
// short formatted runs, the size of a full Rich Edit 1.0 control) beside a
// bare pass over the same bytes that only counts the group braces. The
// counters "read_ratio" and "write_ratio" give the reader's and the
// writer's cost in bare passes.
#include "vcl/win32/RichText.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

vcl::TRichText Document()
{
    vcl::TRichText doc;
    vcl::TRichCharFormat plain;
    plain.Face = "Arial";
    vcl::TRichCharFormat bold = plain;
    bold.Effects |= vcl::CFE_BOLD;
    vcl::TRichCharFormat red = plain;
    red.Effects &= ~vcl::CFE_AUTOCOLOR;
    red.Color = vcl::RGB(200, 0, 0);
    doc.Paragraphs.clear();
    while (doc.Text.size() < 60000) {
        doc.Append("Plain words and ", plain);
        doc.Append("bold ones", bold);
        doc.Append(", then caf\xe9 in red", red);
        doc.Append(".\r\n", plain);
        doc.Paragraphs.emplace_back();
    }
    doc.Paragraphs.emplace_back();
    return doc;
}

size_t CountBraces(const vcl::String& bytes)
{
    size_t n = 0;
    for (char c : bytes)
        n += c == '{' || c == '}';
    return n;
}

void BM_RtfReadWrite(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    const vcl::TRichText doc = Document();
    const vcl::String rtf = vcl::WriteRtf(doc);
    vcl::TRichCharFormat defaults;
    vcl::TRtfLimits limits;
    limits.MaxText = 1 << 20;
    double bare = 0, read = 0, write = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(CountBraces(rtf));
        const auto t1 = Clock::now();
        vcl::TRichText back;
        vcl::ReadRtf(rtf, defaults, limits, back);
        benchmark::DoNotOptimize(back.Text.data());
        const auto t2 = Clock::now();
        benchmark::DoNotOptimize(vcl::WriteRtf(doc).data());
        const auto t3 = Clock::now();
        bare += std::chrono::duration<double, std::nano>(t1 - t0).count();
        read += std::chrono::duration<double, std::nano>(t2 - t1).count();
        write += std::chrono::duration<double, std::nano>(t3 - t2).count();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["rtf_bytes"] = static_cast<double>(rtf.size());
    state.counters["read_us"] = read / n / 1000;
    state.counters["write_us"] = write / n / 1000;
    state.counters["read_ratio"] = read / bare;
    state.counters["write_ratio"] = write / bare;
}
BENCHMARK(BM_RtfReadWrite);

}  // namespace

BENCHMARK_MAIN();
