// The subject of bench/descstats-vs-numpy.py: TMoxDBDescStats.RefreshStats
// over a one-float-field in-memory dataset holding the values of a file of
// little-endian doubles, run several times.
//
//     DescStatsRefresh VALUES_FILE REPEATS
//
// Prints the median seconds of a run on the first line ("seconds S"), then
// one line per figure of the last run (name and value), for the script to
// check against its own.
#include "db/MoxLyrDbDescStats.h"
#include "vcl/data/MemDS.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: DescStatsRefresh VALUES_FILE REPEATS\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::vector<double> values;
    for (double v; in.read(reinterpret_cast<char*>(&v), sizeof v);)
        values.push_back(v);
    const int repeats = std::max(1, std::atoi(argv[2]));

    vcl::Owned<vcl::TComponent> root(new vcl::TComponent(nullptr));
    auto* dataSet = new vcl::TMemDataSet(root.get());
    dataSet->GetFieldDefs()->Add("Amount", vcl::ftFloat);
    dataSet->CreateDataSet();
    for (double v : values)
        dataSet->AppendRecord({v});
    auto* source = new vcl::TDataSource(root.get());
    source->SetDataSet(dataSet);
    auto* stats = new moxlyr::TMoxDBDescStats(root.get());
    stats->SetDataSource(source);
    stats->SetDataField("Amount");

    std::vector<double> seconds;
    for (int i = 0; i < repeats; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        stats->RefreshStats();
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    std::sort(seconds.begin(), seconds.end());
    std::printf("seconds %.9f\n", seconds[seconds.size() / 2]);
    const struct {
        const char* Name;
        long double Value;
    } figures[] = {
        {"count", static_cast<long double>(stats->GetNoOfValues())},
        {"minimum", stats->GetMinimum()},
        {"maximum", stats->GetMaximum()},
        {"sum", stats->GetSum()},
        {"sumsq", stats->GetSumSq()},
        {"mean", stats->GetMean()},
        {"median", stats->GetMedian()},
        {"mode", stats->GetHasMode() ? stats->GetMode() : 0},
        {"variance", stats->GetVariance()},
        {"stddev", stats->GetStdDev()},
        {"skew", stats->GetSkew()},
        {"kurtosis", stats->GetKurtosis()},
        {"quartile1", stats->GetQuartile1()},
        {"quartile3", stats->GetQuartile3()},
    };
    for (const auto& f : figures)
        std::printf("%s %.17Lg\n", f.Name, f.Value);
    return 0;
}
