#include "sibling/MoxStats.h"

#include "sibling/MoxMath.h"
#include "sibling/Moxlyr_rs_math.h"
#include "vcl/rtl/SysUtils.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/students_t.hpp>

namespace moxlyr {

using vcl::Extended;
using Values = std::span<const Extended>;

namespace {

const vcl::String kVectorsDiffer = "The vectors must have the same number of values";
const vcl::String kBadProbability = "The probability must lie strictly between 0 and 1";
const vcl::String kBadDegrees = "The degrees of freedom must be positive";

template <class Term>
Extended SumOf(size_t n, Term term)
{
    TMoxCompensatedSum sum;
    for (size_t i = 0; i < n; ++i)
        sum.Add(term(i));
    return sum.GetValue();
}

bool NaNLast(Extended a, Extended b)
{
    if (std::isnan(a))
        return false;
    return std::isnan(b) || a < b;
}

// Extended values compare and move slowly (x87 loads and stores of ten
// bytes); values that are all doubles at heart, as those read from a float
// field are, sort by their doubles' bit patterns instead, with an LSD radix
// sort: after flipping the sign bit of positives and every bit of
// negatives, the unsigned order of the patterns is the numeric order
// (-inf < negatives < -0 < +0 < positives < inf). NaNs must be gone.
// Returns false, leaving V as it was, when some value is not a double or
// there are too many to count in 32 bits.
bool SortAsDoubles(std::span<Extended> V)
{
    if (V.size() > std::numeric_limits<uint32_t>::max())
        return false;
    constexpr uint64_t kSign = uint64_t(1) << 63;
    std::vector<uint64_t> keys(V.size());
    for (size_t i = 0; i < V.size(); ++i) {
        const double d = static_cast<double>(V[i]);
        if (d != V[i])
            return false;
        const uint64_t bits = std::bit_cast<uint64_t>(d);
        keys[i] = bits & kSign ? ~bits : bits | kSign;
    }
    // Six passes of eleven bits, their histograms counted in one read; a
    // pass whose digit every key shares moves nothing and is skipped.
    constexpr int kBits = 11;
    constexpr int kPasses = 6;
    constexpr size_t kRadix = size_t(1) << kBits;
    auto digit = [](uint64_t key, int pass) { return size_t(key >> (pass * kBits)) & (kRadix - 1); };
    std::vector<uint32_t> counts(kPasses * kRadix);
    for (uint64_t key : keys)
        for (int pass = 0; pass < kPasses; ++pass)
            ++counts[size_t(pass) * kRadix + digit(key, pass)];
    std::vector<uint64_t> spare(keys.size());
    for (int pass = 0; pass < kPasses && !keys.empty(); ++pass) {
        uint32_t* start = &counts[size_t(pass) * kRadix];
        if (start[digit(keys[0], pass)] == keys.size())
            continue;
        uint32_t offset = 0;
        for (size_t d = 0; d < kRadix; ++d)
            offset += std::exchange(start[d], offset);
        for (uint64_t key : keys)
            spare[start[digit(key, pass)]++] = key;
        keys.swap(spare);
    }
    for (size_t i = 0; i < V.size(); ++i) {
        const uint64_t key = keys[i];
        V[i] = std::bit_cast<double>(key & kSign ? key & ~kSign : ~key);
    }
    return true;
}

// The values in ascending order: the caller's own when already sorted,
// else a sorted copy held in Storage.
Values Ascending(Values v, TMoxFloatVector& storage)
{
    if (std::is_sorted(v.begin(), v.end(), NaNLast))
        return v;
    storage.assign(v.begin(), v.end());
    QSortVector(storage);
    return storage;
}

// R's type 7 quantile of sorted, non-empty values.
Extended Quantile7(Values sorted, Extended p)
{
    const Extended h = (sorted.size() - 1) * p;
    const size_t lo = size_t(std::floor(h));
    if (lo + 1 >= sorted.size())
        return sorted[lo];
    return sorted[lo] + (h - lo) * (sorted[lo + 1] - sorted[lo]);
}

// The most frequent of sorted values, the smallest on a tie; false, with
// Mode 0, when every value occurs once.
bool ModeOfSorted(Values v, Extended& Mode)
{
    Mode = 0;
    size_t bestCount = 1;
    for (size_t i = 0; i < v.size();) {
        size_t j = i + 1;
        while (j < v.size() && v[j] == v[i])
            ++j;
        // Strictly more: on a tie the earlier, smaller value stays.
        if (j - i > bestCount) {
            bestCount = j - i;
            Mode = v[i];
        }
        i = j;
    }
    return bestCount > 1;
}

void RequireValues(Values v, size_t fewest, const vcl::String& message)
{
    if (v.size() < fewest)
        throw vcl::EMathError(message);
}

void RequireSameLength(Values x, Values y)
{
    if (x.size() != y.size())
        throw vcl::EMathError(kVectorsDiffer);
}

void RequireDeviation(Extended stdDev)
{
    if (FloatIsZero(stdDev))
        throw vcl::EMathError(rsStdDev);
}

void RequireDegrees(Extended df)
{
    if (!(df > 0) || std::isinf(df))
        throw vcl::EMathError(kBadDegrees);
}

void RequireProbability(Extended p)
{
    if (!(p > 0 && p < 1))
        throw vcl::EMathError(kBadProbability);
}

Extended CentralMoment(Values v, Extended mean, int power)
{
    return SumOf(v.size(), [&](size_t i) {
        const Extended d = v[i] - mean;
        return power == 3 ? d * d * d : (d * d) * (d * d);
    });
}

using Policy = boost::math::policies::policy<>;
using StudentT = boost::math::students_t_distribution<Extended, Policy>;
using ChiSquared = boost::math::chi_squared_distribution<Extended, Policy>;

}  // namespace

TMoxFloatVector Vector2FloatVector(std::span<const Extended> V)
{
    return TMoxFloatVector(V.begin(), V.end());
}

TMoxFloatVector Vector2FloatVector(std::span<const double> V)
{
    return TMoxFloatVector(V.begin(), V.end());
}

void QSortVector(TMoxFloatVector& V)
{
    // NaNs have no order: they are moved to the end first, so that the
    // numbers sort with the plain comparison, which the sort inlines.
    const auto numbers = std::partition(V.begin(), V.end(), [](Extended x) { return !std::isnan(x); });
    const std::span<Extended> ordered(V.begin(), numbers);
    // Below a few thousand values the radix sort's tables cost more than
    // the comparisons they save.
    constexpr size_t kRadixWorthIt = 4096;
    if (ordered.size() < kRadixWorthIt || !SortAsDoubles(ordered))
        std::sort(ordered.begin(), ordered.end());
}

Extended SumVector(Values V)
{
    return SumOf(V.size(), [&](size_t i) { return V[i]; });
}

Extended SumSqVector(Values V)
{
    return SumOf(V.size(), [&](size_t i) { return V[i] * V[i]; });
}

Extended SumSqDiffVector(Values V, Extended Mean)
{
    return SumOf(V.size(), [&](size_t i) {
        const Extended d = V[i] - Mean;
        return d * d;
    });
}

bool AllValuesEqual(Values V)
{
    return !V.empty() && std::all_of(V.begin(), V.end(), [&](Extended v) { return v == V.front(); });
}

Extended DotProdVectors(Values X, Values Y)
{
    RequireSameLength(X, Y);
    return SumOf(X.size(), [&](size_t i) { return X[i] * Y[i]; });
}

Extended GetMedian(Values Sorted)
{
    RequireValues(Sorted, 1, rsVectorIsEmpty);
    TMoxFloatVector storage;
    return Quantile7(Ascending(Sorted, storage), 0.5L);
}

void GetQuartiles(Values Sorted, Extended& Quartile1, Extended& Quartile3)
{
    RequireValues(Sorted, 1, rsVectorIsEmpty);
    TMoxFloatVector storage;
    const Values v = Ascending(Sorted, storage);
    Quartile1 = Quantile7(v, 0.25L);
    Quartile3 = Quantile7(v, 0.75L);
}

bool GetMode(Values Sorted, Extended& Mode)
{
    TMoxFloatVector storage;
    return ModeOfSorted(Ascending(Sorted, storage), Mode);
}

TMoxOrderStatistics SortedOrderStatistics(Values Sorted)
{
    RequireValues(Sorted, 1, rsVectorIsEmpty);
    TMoxOrderStatistics result;
    result.Median = Quantile7(Sorted, 0.5L);
    result.Quartile1 = Quantile7(Sorted, 0.25L);
    result.Quartile3 = Quantile7(Sorted, 0.75L);
    result.HasMode = ModeOfSorted(Sorted, result.Mode);
    return result;
}

Extended GetSampleSkew(Values V, Extended Mean, Extended StdDev)
{
    RequireDeviation(StdDev);
    RequireValues(V, 3, rsAtLeastThree);
    const Extended n = V.size();
    return n * CentralMoment(V, Mean, 3) / (StdDev * StdDev * StdDev * (n - 1) * (n - 2));
}

Extended GetPopulationSkew(Values V, Extended Mean, Extended StdDev)
{
    RequireDeviation(StdDev);
    RequireValues(V, 3, rsAtLeastThree);
    const Extended n = V.size();
    return CentralMoment(V, Mean, 3) / (n * StdDev * StdDev * StdDev);
}

Extended GetSampleKurtosis(Values V, Extended Mean, Extended StdDev)
{
    RequireDeviation(StdDev);
    RequireValues(V, 4, rsAtLeastFour);
    const Extended n = V.size();
    const Extended s4 = (StdDev * StdDev) * (StdDev * StdDev);
    return n * CentralMoment(V, Mean, 4) * (n + 1) / (s4 * (n - 1) * (n - 2) * (n - 3))
           - 3 * (n - 1) * (n - 1) / ((n - 2) * (n - 3));
}

Extended GetPopulationKurtosis(Values V, Extended Mean, Extended StdDev)
{
    RequireDeviation(StdDev);
    RequireValues(V, 4, rsAtLeastFour);
    const Extended n = V.size();
    const Extended s4 = (StdDev * StdDev) * (StdDev * StdDev);
    return CentralMoment(V, Mean, 4) / (n * s4) - 3;
}

Extended GetSSE(Values X, Values Y, Extended Intercept, Extended Slope)
{
    RequireSameLength(X, Y);
    return SumOf(X.size(), [&](size_t i) {
        const Extended e = Y[i] - (Intercept + Slope * X[i]);
        return e * e;
    });
}

void SampleVarianceAndMean(Values V, Extended& Variance, Extended& Mean)
{
    RequireValues(V, 2, rsAtLeastTwo);
    TMoxMoments moments;
    for (Extended x : V)
        moments.Add(x);
    Variance = moments.GetSumSqDev() / static_cast<Extended>(V.size() - 1);
    Mean = moments.GetMean();
}

Extended SampleVariance(Values V)
{
    Extended variance, mean;
    SampleVarianceAndMean(V, variance, mean);
    return variance;
}

Extended StudentTLess(Extended T, Extended DF)
{
    RequireDegrees(DF);
    if (std::isnan(T))
        throw vcl::EInvalidOp("Invalid floating point operation");
    if (std::isinf(T))
        return T > 0 ? 1 : 0;
    return boost::math::cdf(StudentT(DF), T);
}

Extended InvStudentTGreater(Extended P, Extended DF)
{
    RequireDegrees(DF);
    RequireProbability(P);
    return boost::math::quantile(boost::math::complement(StudentT(DF), P));
}

Extended ChiSquareGreater(Extended X, Extended DF)
{
    RequireDegrees(DF);
    if (std::isnan(X))
        throw vcl::EInvalidOp("Invalid floating point operation");
    // Chi-square values are never negative, so all the mass lies above X.
    if (X <= 0)
        return 1;
    if (std::isinf(X))
        return 0;
    return boost::math::cdf(boost::math::complement(ChiSquared(DF), X));
}

Extended InvChiSquareGreater(Extended P, Extended DF)
{
    RequireDegrees(DF);
    RequireProbability(P);
    return boost::math::quantile(boost::math::complement(ChiSquared(DF), P));
}

}  // namespace moxlyr
