// Walking a million-record in-memory dataset, reading one float field per
// record through FieldByName(...)->GetAsFloat(), beside a raw loop over a
// std::vector<double> of the same values. Both loops run in every iteration;
// the reported time is the walk's, and the "ratio" counter is walk / vector.
// Also the memory a record of a one-float-field table takes: the heap in
// use (malloc's own count, mapped blocks included) after appending a
// million records, less what was in use before, per record.
#include "vcl/data/MemDS.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <random>
#include <vector>

namespace {

constexpr int kRecords = 1'000'000;

struct Table {
    vcl::Owned<vcl::TComponent> Root{new vcl::TComponent(nullptr)};
    vcl::TMemDataSet* DataSet = nullptr;
    std::vector<double> Values;

    Table()
    {
        std::mt19937_64 rng(7);
        std::uniform_real_distribution<double> dist(-1e6, 1e6);
        Values.resize(kRecords);
        for (double& v : Values)
            v = dist(rng);
        DataSet = new vcl::TMemDataSet(Root.get());
        DataSet->GetFieldDefs()->Add("Id", vcl::ftInteger);
        DataSet->GetFieldDefs()->Add("Name", vcl::ftString, 20);
        DataSet->GetFieldDefs()->Add("Amount", vcl::ftFloat);
        DataSet->CreateDataSet();
        for (int i = 0; i < kRecords; ++i)
            DataSet->AppendRecord({i, "item", Values[static_cast<size_t>(i)]});
    }
};

Table& TheTable()
{
    static Table table;
    return table;
}

void BM_WalkAgainstVector(benchmark::State& state)
{
    Table& t = TheTable();
    using Clock = std::chrono::steady_clock;
    double vectorSeconds = 0, walkSeconds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        double raw = 0;
        for (double v : t.Values)
            raw += v;
        const auto t1 = Clock::now();
        double walked = 0;
        for (t.DataSet->First(); !t.DataSet->GetEof(); t.DataSet->Next())
            walked += t.DataSet->FieldByName("Amount")->GetAsFloat();
        const auto t2 = Clock::now();
        // Comparing the sums also keeps both loops from being optimised away.
        if (walked != raw)
            state.SkipWithError("the walk read other values than the vector holds");
        const double walk = std::chrono::duration<double>(t2 - t1).count();
        vectorSeconds += std::chrono::duration<double>(t1 - t0).count();
        walkSeconds += walk;
        state.SetIterationTime(walk);
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
    state.counters["vector_ms"] = vectorSeconds * 1e3 / static_cast<double>(state.iterations());
    state.counters["ratio"] = walkSeconds / vectorSeconds;
}

void BM_MemoryPerRecord(benchmark::State& state)
{
    auto heapInUse = [] {
        const struct mallinfo2 info = mallinfo2();
        return static_cast<double>(info.uordblks + info.hblkhd);
    };
    double bytesPerRecord = 0;
    for (auto _ : state) {
        const double before = heapInUse();
        vcl::Owned<vcl::TMemDataSet> ds(new vcl::TMemDataSet(nullptr));
        ds->GetFieldDefs()->Add("Amount", vcl::ftFloat);
        ds->CreateDataSet();
        for (int i = 0; i < kRecords; ++i)
            ds->AppendRecord({i * 0.25});
        bytesPerRecord = (heapInUse() - before) / kRecords;
    }
    state.counters["bytes_per_record"] = bytesPerRecord;
}

BENCHMARK(BM_WalkAgainstVector)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemoryPerRecord)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
