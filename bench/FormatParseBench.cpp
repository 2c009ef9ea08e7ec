// Formatting and parsing a million floats with the suite's routines, beside
// the standard library's to_chars/from_chars on the same values, and the
// ratio of each pair.
#include "sibling/MoxNumStr.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kCount = 1'000'000;
constexpr int kDecimals = 4;

// Amounts as a form shows them: up to nine integer digits, either sign.
const std::vector<double>& Values()
{
    static const std::vector<double> values = [] {
        std::mt19937_64 rng(42);
        std::uniform_real_distribution<double> dist(-1e9, 1e9);
        std::vector<double> v(kCount);
        for (double& x : v)
            x = dist(rng) / static_cast<double>(1 << (rng() % 20));
        return v;
    }();
    return values;
}

const std::vector<std::string>& Texts()
{
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> t;
        t.reserve(kCount);
        char buf[64];
        for (double x : Values()) {
            const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, kDecimals);
            t.emplace_back(buf, r.ptr);
        }
        return t;
    }();
    return texts;
}

void BM_ToChars(benchmark::State& state)
{
    char buf[64];
    for (auto _ : state)
        for (double x : Values()) {
            const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, kDecimals);
            benchmark::DoNotOptimize(r.ptr);
        }
    state.SetItemsProcessed(state.iterations() * kCount);
}

void BM_Float2EStr(benchmark::State& state)
{
    for (auto _ : state)
        for (double x : Values())
            benchmark::DoNotOptimize(moxlyr::Float2EStr(x, kDecimals));
    state.SetItemsProcessed(state.iterations() * kCount);
}

void BM_FromChars(benchmark::State& state)
{
    for (auto _ : state)
        for (const std::string& s : Texts()) {
            double x;
            std::from_chars(s.data(), s.data() + s.size(), x);
            benchmark::DoNotOptimize(x);
        }
    state.SetItemsProcessed(state.iterations() * kCount);
}

void BM_Str2Float(benchmark::State& state)
{
    for (auto _ : state)
        for (const std::string& s : Texts())
            benchmark::DoNotOptimize(moxlyr::Str2Float(s));
    state.SetItemsProcessed(state.iterations() * kCount);
}

BENCHMARK(BM_ToChars)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Float2EStr)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FromChars)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Str2Float)->Unit(benchmark::kMillisecond);

// Keeps each benchmark's time per iteration to print the ratios at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration)
                FTimes[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
    void PrintRatio(const char* what, const char* ours, const char* baseline) const
    {
        const auto a = FTimes.find(ours), b = FTimes.find(baseline);
        if (a != FTimes.end() && b != FTimes.end() && b->second > 0)
            std::printf("%-40s %6.2fx\n", what, a->second / b->second);
    }

private:
    std::map<std::string, double> FTimes;
};

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nratio to the standard library (lower is better):\n");
    reporter.PrintRatio("Float2EStr(x, 4) / to_chars(fixed, 4)", "BM_Float2EStr", "BM_ToChars");
    reporter.PrintRatio("Str2Float / from_chars(double)", "BM_Str2Float", "BM_FromChars");
    benchmark::Shutdown();
}
