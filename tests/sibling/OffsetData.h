// Values that share a large offset with a spread below 1, and their sample
// variance worked out exactly: the shape on which a running mean kept at the
// offset's magnitude loses half the digits of a double.
#pragma once

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace statstest {

struct TOffsetData {
    std::vector<double> Values;
    long double Mean = 0;
    long double SampleVariance = 0;
};

// Count doubles Offset + k·u, with u the spacing of doubles at Offset and k
// drawn from [0, 1/u); with OutlyingFirst the first value lies a thousand
// spreads below the rest. Every value is exact, so the integers k give the
// exact figures: Σk and Σk² fit a 128-bit integer, and only the last
// division rounds (in extended precision).
inline TOffsetData MakeOffsetData(double Offset, int Count, uint64_t Seed, bool OutlyingFirst = false)
{
    int exponent = 0;
    std::frexp(Offset, &exponent);
    const double spacing = std::ldexp(1.0, exponent - 53);
    const int64_t steps = static_cast<int64_t>(1 / spacing);
    std::mt19937_64 random(Seed);
    std::uniform_int_distribution<int64_t> draw(0, steps - 1);
    TOffsetData data;
    __int128 sum = 0, sumSq = 0;
    for (int i = 0; i < Count; ++i) {
        const int64_t k = OutlyingFirst && i == 0 ? -1000 * steps : draw(random);
        data.Values.push_back(Offset + static_cast<double>(k) * spacing);
        sum += k;
        sumSq += static_cast<__int128>(k) * k;
    }
    const __int128 n = Count;
    const long double u = spacing;
    data.Mean = Offset + static_cast<long double>(sum) / Count * u;
    data.SampleVariance = static_cast<long double>(n * sumSq - sum * sum) / (static_cast<long double>(n) * (n - 1)) * u * u;
    return data;
}

// |X − Exact| / |Exact| in extended precision (EXPECT_NEAR compares doubles).
inline long double RelativeError(long double X, long double Exact) { return std::fabs(X - Exact) / std::fabs(Exact); }

}  // namespace statstest
