// Opening and walking a million-row SQLite table with TSQLiteDataSet,
// reading one float field per record, beside a raw sqlite3_prepare/
// sqlite3_step loop over the same table reading the same column. Both run in
// every iteration; the reported time is the dataset's (open, walk, close),
// and the "ratio" counter is dataset / raw loop.
//
// Before the benchmark, the program also times the process's first open
// against its second one, since a first open used to cost several times
// more than the later ones.
#include "vcl/data/SQLiteDS.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

constexpr int kRows = 1'000'000;

using Clock = std::chrono::steady_clock;

// A database file holding bench (id INTEGER PRIMARY KEY, x REAL), removed
// at the end.
class BenchFile {
public:
    BenchFile()
        : FPath((std::filesystem::temp_directory_path() / ("moxlyr-sqlite-bench-" + std::to_string(getpid()) + ".db"))
                    .string())
    {
        sqlite3* db = nullptr;
        sqlite3_open(FPath.c_str(), &db);
        sqlite3_exec(db,
                     "CREATE TABLE bench (id INTEGER PRIMARY KEY, x REAL NOT NULL);"
                     "WITH RECURSIVE g(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM g WHERE i < 1000000)"
                     " INSERT INTO bench SELECT i, (abs(random()) % 2000000000) / 1000.0 - 1e6 FROM g;",
                     nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    ~BenchFile() { std::filesystem::remove(FPath); }

    const std::string& Path() const { return FPath; }

private:
    std::string FPath;
};

BenchFile& TheFile()
{
    static BenchFile file;
    return file;
}

// The baseline: the table's rows stepped through once, the float column read.
double RawLoop(const std::string& path)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT rowid, * FROM bench", -1, &st, nullptr);
    double sum = 0;
    while (sqlite3_step(st) == SQLITE_ROW)
        sum += sqlite3_column_double(st, 2);
    sqlite3_finalize(st);
    sqlite3_close(db);
    return sum;
}

double OpenAndWalk(const std::string& path)
{
    vcl::Owned<vcl::TSQLiteDataSet> ds(new vcl::TSQLiteDataSet(nullptr));
    ds->SetDatabaseName(path);
    ds->SetTableName("bench");
    ds->Open();
    double walked = 0;
    for (ds->First(); !ds->GetEof(); ds->Next())
        walked += ds->FieldByName("x")->GetAsFloat();
    ds->Close();
    return walked;
}

double Seconds(Clock::time_point from, Clock::time_point to) { return std::chrono::duration<double>(to - from).count(); }

void BM_OpenAndWalkAgainstRawSqlite(benchmark::State& state)
{
    const std::string& path = TheFile().Path();
    double rawSeconds = 0, dataSetSeconds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        const double raw = RawLoop(path);
        const auto t1 = Clock::now();
        const double walked = OpenAndWalk(path);
        const auto t2 = Clock::now();
        // Comparing the sums also keeps both loops from being optimised away.
        if (walked != raw)
            state.SkipWithError("the dataset read other values than the raw loop");
        rawSeconds += Seconds(t0, t1);
        dataSetSeconds += Seconds(t1, t2);
        state.SetIterationTime(Seconds(t1, t2));
    }
    state.SetItemsProcessed(state.iterations() * kRows);
    state.counters["raw_ms"] = rawSeconds * 1e3 / static_cast<double>(state.iterations());
    state.counters["ratio"] = dataSetSeconds / rawSeconds;
}

BENCHMARK(BM_OpenAndWalkAgainstRawSqlite)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The process's first open against its second, after a raw loop has read
// the file once (so the operating system's cache holds it for both).
void ReportFirstOpen()
{
    const std::string& path = TheFile().Path();
    const auto t0 = Clock::now();
    OpenAndWalk(path);
    const auto t1 = Clock::now();
    OpenAndWalk(path);
    const auto t2 = Clock::now();
    std::printf("first open and walk %.1f ms, second %.1f ms: first / second %.2fx\n", Seconds(t0, t1) * 1e3,
                Seconds(t1, t2) * 1e3, Seconds(t0, t1) / Seconds(t1, t2));
}

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    ReportFirstOpen();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
