// The field statistics over a million-record in-memory dataset, each beside
// a baseline over a std::vector<long double> of the same values in the same
// iteration: MoxMean and SampleStdDevAndMean against a raw loop over the sums
// they need, and TMoxDBDescStats.RefreshStats against std::sort of a
// copy. The reported time is the statistic's; the "ratio" counter is
// statistic / baseline.
#include "db/MoxLyrDbDescStats.h"
#include "db/MoxLyrDbStats.h"
#include "vcl/data/MemDS.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

namespace {

constexpr int kRecords = 1'000'000;

struct Table {
    vcl::Owned<vcl::TComponent> Root{new vcl::TComponent(nullptr)};
    vcl::TMemDataSet* DataSet = nullptr;
    vcl::TDataSource* Source = nullptr;
    moxlyr::TMoxDBDescStats* Stats = nullptr;
    std::vector<long double> Values;

    Table()
    {
        std::mt19937_64 rng(11);
        std::uniform_real_distribution<double> dist(-1e6, 1e6);
        DataSet = new vcl::TMemDataSet(Root.get());
        DataSet->GetFieldDefs()->Add("Amount", vcl::ftFloat);
        DataSet->CreateDataSet();
        Values.reserve(kRecords);
        for (int i = 0; i < kRecords; ++i) {
            const double v = dist(rng);
            Values.push_back(v);
            DataSet->AppendRecord({v});
        }
        Source = new vcl::TDataSource(Root.get());
        Source->SetDataSet(DataSet);
        Stats = new moxlyr::TMoxDBDescStats(Root.get());
        Stats->SetDataSource(Source);
        Stats->SetDataField("Amount");
    }
};

Table& TheTable()
{
    static Table table;
    return table;
}

// Runs Baseline and Subject once per iteration, times the subject as the
// benchmark's own time and reports the ratio of the two.
template <class Baseline, class Subject>
void Compare(benchmark::State& state, Baseline&& RunBaseline, Subject&& RunSubject)
{
    using Clock = std::chrono::steady_clock;
    double baselineSeconds = 0, subjectSeconds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        RunBaseline();
        const auto t1 = Clock::now();
        RunSubject();
        const auto t2 = Clock::now();
        const double subject = std::chrono::duration<double>(t2 - t1).count();
        baselineSeconds += std::chrono::duration<double>(t1 - t0).count();
        subjectSeconds += subject;
        state.SetIterationTime(subject);
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
    state.counters["baseline_ms"] = baselineSeconds * 1e3 / static_cast<double>(state.iterations());
    state.counters["ratio"] = subjectSeconds / baselineSeconds;
}

void BM_MoxMean(benchmark::State& state)
{
    Table& t = TheTable();
    Compare(
        state,
        [&] {
            long double sum = 0;
            for (long double v : t.Values)
                sum += v;
            benchmark::DoNotOptimize(sum / kRecords);
        },
        [&] { benchmark::DoNotOptimize(moxlyr::MoxMean(t.Source, "Amount", false)); });
}

void BM_SampleStdDevAndMean(benchmark::State& state)
{
    Table& t = TheTable();
    Compare(
        state,
        [&] {
            // The plain one-pass sums, without shift or compensation.
            long double sum = 0, squares = 0;
            for (long double v : t.Values) {
                sum += v;
                squares += v * v;
            }
            benchmark::DoNotOptimize(sum);
            benchmark::DoNotOptimize(squares);
        },
        [&] {
            double sd = 0, mean = 0;
            moxlyr::SampleStdDevAndMean(t.Source, "Amount", sd, mean, false);
            benchmark::DoNotOptimize(sd);
            benchmark::DoNotOptimize(mean);
        });
}

void BM_RefreshStats(benchmark::State& state)
{
    Table& t = TheTable();
    Compare(
        state,
        [&] {
            std::vector<long double> copy = t.Values;
            std::sort(copy.begin(), copy.end());
            benchmark::DoNotOptimize(copy.data());
        },
        [&] {
            t.Stats->RefreshStats();
            benchmark::DoNotOptimize(t.Stats->GetMedian());
        });
}

BENCHMARK(BM_MoxMean)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SampleStdDevAndMean)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RefreshStats)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
