// Opening and walking a million-row table of a PostgreSQL server with
// TPgDataSet, reading one float field per record, beside a raw libpq loop
// over the same query in single-row mode that reads the same field. Both run
// in every iteration; the reported time is the dataset's, and the "ratio"
// counter is dataset / raw loop. The server is the one MOXLYR_PG_CONNINFO
// names (./dev bench starts a throwaway one); without it nothing runs.
#include "vcl/data/PgDS.h"

#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr int kRows = 1'000'000;

// A schema of its own holding the table bench (id, x), dropped at the end.
class BenchTable {
public:
    BenchTable()
    {
        FConnInfo = std::getenv("MOXLYR_PG_CONNINFO");
        FConn = PQconnectdb(FConnInfo.c_str());
        FSchema = "moxlyr_bench_" + std::to_string(getpid());
        Exec("SET client_min_messages = warning; CREATE SCHEMA " + FSchema + "; CREATE TABLE " + FSchema
             + ".bench (id integer PRIMARY KEY, x double precision NOT NULL); INSERT INTO " + FSchema
             + ".bench SELECT g, random() * 2e6 - 1e6 FROM generate_series(1, " + std::to_string(kRows)
             + ") g; ANALYZE " + FSchema + ".bench");
    }
    ~BenchTable()
    {
        Exec("DROP SCHEMA " + FSchema + " CASCADE");
        PQfinish(FConn);
    }

    std::string ConnInfo() const { return FConnInfo + " options=-csearch_path=" + FSchema; }
    PGconn* Connection() const { return FConn; }
    std::string Query() const { return "SELECT * FROM " + FSchema + ".bench"; }

private:
    void Exec(const std::string& sql) const
    {
        PGresult* result = PQexec(FConn, sql.c_str());
        if (PQresultStatus(result) != PGRES_COMMAND_OK)
            std::fprintf(stderr, "PgDSBench: %s", PQresultErrorMessage(result));
        PQclear(result);
    }

    std::string FConnInfo, FSchema;
    PGconn* FConn = nullptr;
};

BenchTable& TheTable()
{
    static BenchTable table;
    return table;
}

// The baseline: the rows as the server sends them, one result per row, the
// float read from its text.
double RawLoop(const BenchTable& table)
{
    PGconn* conn = table.Connection();
    PQsendQuery(conn, table.Query().c_str());
    PQsetSingleRowMode(conn);
    double sum = 0;
    while (PGresult* row = PQgetResult(conn)) {
        if (PQresultStatus(row) == PGRES_SINGLE_TUPLE) {
            const char* text = PQgetvalue(row, 0, 1);
            double x = 0;
            std::from_chars(text, text + PQgetlength(row, 0, 1), x);
            sum += x;
        }
        PQclear(row);
    }
    return sum;
}

void BM_OpenAndWalkAgainstRawLibpq(benchmark::State& state)
{
    BenchTable& table = TheTable();
    vcl::Owned<vcl::TPgDataSet> ds(new vcl::TPgDataSet(nullptr));
    ds->SetDatabaseName(table.ConnInfo());
    ds->SetTableName("bench");
    using Clock = std::chrono::steady_clock;
    double rawSeconds = 0, dataSetSeconds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        const double raw = RawLoop(table);
        const auto t1 = Clock::now();
        ds->Open();
        double walked = 0;
        for (ds->First(); !ds->GetEof(); ds->Next())
            walked += ds->FieldByName("x")->GetAsFloat();
        ds->Close();
        const auto t2 = Clock::now();
        // Comparing the sums also keeps both loops from being optimised away.
        if (walked != raw)
            state.SkipWithError("the dataset read other values than the raw loop");
        const double dataSet = std::chrono::duration<double>(t2 - t1).count();
        rawSeconds += std::chrono::duration<double>(t1 - t0).count();
        dataSetSeconds += dataSet;
        state.SetIterationTime(dataSet);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
    state.counters["raw_ms"] = rawSeconds * 1e3 / static_cast<double>(state.iterations());
    state.counters["ratio"] = dataSetSeconds / rawSeconds;
}

BENCHMARK(BM_OpenAndWalkAgainstRawLibpq)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv)
{
    const char* info = std::getenv("MOXLYR_PG_CONNINFO");
    PGconn* probe = info && *info ? PQconnectdb(info) : nullptr;
    const bool reachable = probe && PQstatus(probe) == CONNECTION_OK;
    PQfinish(probe);
    if (!reachable) {
        std::printf("PgDSBench: skipped, no PostgreSQL server (MOXLYR_PG_CONNINFO; ./dev bench starts one)\n");
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
