// The subject of bench/stats-vs-numpy.py: MoxMean and SampleStdDev over a
// one-float-field in-memory dataset holding the values of a file of
// little-endian doubles, each run several times.
//
//     StatsWalk VALUES_FILE REPEATS
//
// Prints one line per routine: its name, the median seconds of a run and
// its result.
#include "db/MoxLyrDbStats.h"
#include "vcl/data/MemDS.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <vector>

namespace {

double MedianSeconds(int repeats, const std::function<double()>& run, double& result)
{
    std::vector<double> seconds;
    for (int i = 0; i < repeats; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        result = run();
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    std::sort(seconds.begin(), seconds.end());
    return seconds[seconds.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: StatsWalk VALUES_FILE REPEATS\n");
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

    double result = 0;
    const double mean = MedianSeconds(repeats, [&] { return moxlyr::MoxMean(source, "Amount", false); }, result);
    std::printf("MoxMean %.9f %.17g\n", mean, result);
    const double sd = MedianSeconds(repeats, [&] { return moxlyr::SampleStdDev(source, "Amount", false); }, result);
    std::printf("SampleStdDev %.9f %.17g\n", sd, result);
    return 0;
}
