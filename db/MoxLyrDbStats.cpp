#include "db/MoxLyrDbStats.h"

#include "sibling/MoxMath.h"
#include "sibling/MoxStats.h"
#include "sibling/Moxlyr_rs_math.h"

#include <cmath>
#include <cstdint>

namespace moxlyr {

using vcl::Extended;
using vcl::String;
using vcl::TDataSet;
using vcl::TDataSource;

TDataSet* StatsDataSet(TDataSource* DataSource, const vcl::TComponent* Component)
{
    if (!DataSource)
        vcl::DatabaseErrorFmt(rsStatsNotAssigned, {"DataSource"}, Component);
    TDataSet* dataSet = DataSource->GetDataSet();
    if (!dataSet)
        vcl::DatabaseErrorFmt(rsStatsNotAssigned, {"DataSet"}, Component ? Component : DataSource);
    if (!dataSet->GetActive())
        vcl::DatabaseError(vcl::SDataSetClosed, dataSet);
    return dataSet;
}

namespace {

// Bookmarks the current record when asked to, and makes it current again.
class TPositionKeeper {
public:
    TPositionKeeper(TDataSet* DataSet, bool KeepPosition)
        : FDataSet(DataSet), FBookmark(KeepPosition ? DataSet->GetBookmark() : nullptr)
    {
    }
    ~TPositionKeeper() { FDataSet->FreeBookmark(FBookmark); }
    TPositionKeeper(const TPositionKeeper&) = delete;
    TPositionKeeper& operator=(const TPositionKeeper&) = delete;

    // A nil bookmark (none asked for, or the dataset had no current record)
    // leaves the cursor where it is.
    void Restore() { FDataSet->GotoBookmark(FBookmark); }
    // On the way out of a failed walk the walk's error is the one to report,
    // so a restore that fails as well is not allowed to replace it.
    void RestoreAfterError() noexcept
    {
        try {
            Restore();
        } catch (...) {
        }
    }

private:
    TDataSet* FDataSet;
    vcl::TBookmark FBookmark;
};

// Hands Step the field's value on every record that FindFirst/FindNext reach
// and returns how many there were. The field is looked up by name on every
// record, as the walk is specified; with KeepPosition the position is
// restored whether the walk ends normally or by an exception.
template <class Step>
int32_t WalkField(TDataSet* DataSet, const String& FieldName, bool KeepPosition, Step&& Apply)
{
    TPositionKeeper keeper(DataSet, KeepPosition);
    int32_t n = 0;
    try {
        if (DataSet->FindFirst()) {
            do {
                ++n;
                Apply(static_cast<Extended>(DataSet->FieldByName(FieldName)->GetAsFloat()));
            } while (DataSet->FindNext());
        }
    } catch (...) {
        keeper.RestoreAfterError();
        throw;
    }
    keeper.Restore();
    return n;
}

void RequireValues(int32_t n, int32_t Minimum)
{
    if (n >= Minimum)
        return;
    switch (Minimum) {
    case 1: throw vcl::EMathError(rsAtLeastOne);
    case 2: throw vcl::EMathError(rsAtLeastTwo);
    case 3: throw vcl::EMathError(rsAtLeastThree);
    default: throw vcl::EMathError(rsAtLeastFour);
    }
}

void RequirePositive(Extended x)
{
    if (!FloatIsPositive(x))
        throw vcl::EMathError(rsVectorNotPos);
}

void RequireStdDev(double StdDev)
{
    if (FloatIsZero(StdDev))
        throw vcl::EMathError(rsStdDev);
}

enum class TDivisor { Sample, Population };

struct TVarianceResult {
    Extended Variance;
    Extended Mean;
};

TVarianceResult WalkVariance(TDataSource* DataSource, const String& FieldName, TDivisor Divisor,
                             bool KeepPosition)
{
    TDataSet* dataSet = StatsDataSet(DataSource);
    TMoxMoments moments;
    const int32_t n = WalkField(dataSet, FieldName, KeepPosition, [&](Extended x) { moments.Add(x); });
    RequireValues(n, Divisor == TDivisor::Sample ? 2 : 1);
    const Extended divisor = Divisor == TDivisor::Sample ? n - 1 : n;
    return {moments.GetSumSqDev() / divisor, moments.GetMean()};
}

// A product kept as a mantissa in [0.5, 1) and a separate power of two, so
// that it cannot overflow or underflow however many factors it takes.
struct TSplitProduct {
    Extended Mantissa = 1;
    int64_t Exponent = 0;

    void Multiply(Extended x)
    {
        int e = 0;
        Mantissa = std::frexp(Mantissa * x, &e);
        Exponent += e;
    }

    // The n-th root: (M·2^E)^(1/n) = M^(1/n) · 2^(r/n) · 2^q with E = q·n + r
    // and 0 ≤ r < n, so that only a power of two below 2 is left inexact.
    Extended Root(int32_t n) const
    {
        int64_t q = Exponent / n;
        int64_t r = Exponent % n;
        if (r < 0) {
            r += n;
            --q;
        }
        const Extended root = XtoY(Mantissa, 1.0L / n) * std::exp2(static_cast<Extended>(r) / n);
        return std::ldexp(root, static_cast<int>(q));
    }
};

template <class Accumulate>
Extended SumOfMoment(TDataSource* DataSource, const String& FieldName, double Mean, double StdDev,
                     int32_t Minimum, bool KeepPosition, int32_t& n, Accumulate&& Power)
{
    // The deviation is refused before the dataset is looked at at all.
    RequireStdDev(StdDev);
    TDataSet* dataSet = StatsDataSet(DataSource);
    Extended sum = 0;
    n = WalkField(dataSet, FieldName, KeepPosition, [&](Extended x) { sum += Power(x - Mean); });
    RequireValues(n, Minimum);
    return sum;
}

Extended Cube(Extended d) { return d * d * d; }
Extended Fourth(Extended d)
{
    const Extended sq = d * d;
    return sq * sq;
}

}  // namespace

double MoxMean(TDataSource* DataSource, const String& FieldName, bool KeepPosition)
{
    TDataSet* dataSet = StatsDataSet(DataSource);
    Extended sum = 0;
    const int32_t n = WalkField(dataSet, FieldName, KeepPosition, [&](Extended x) { sum += x; });
    RequireValues(n, 1);
    return static_cast<double>(sum / n);
}

double GeometricMean(TDataSource* DataSource, const String& FieldName, bool KeepPosition)
{
    TDataSet* dataSet = StatsDataSet(DataSource);
    TSplitProduct product;
    const int32_t n = WalkField(dataSet, FieldName, KeepPosition, [&](Extended x) {
        RequirePositive(x);
        product.Multiply(x);
    });
    RequireValues(n, 1);
    return static_cast<double>(product.Root(n));
}

double HarmonicMean(TDataSource* DataSource, const String& FieldName, bool KeepPosition)
{
    TDataSet* dataSet = StatsDataSet(DataSource);
    Extended sumInv = 0;
    const int32_t n = WalkField(dataSet, FieldName, KeepPosition, [&](Extended x) {
        RequirePositive(x);
        sumInv += 1 / x;
    });
    RequireValues(n, 1);
    return static_cast<double>(n / sumInv);
}

double RootMeanSquare(TDataSource* DataSource, const String& FieldName, bool KeepPosition)
{
    TDataSet* dataSet = StatsDataSet(DataSource);
    Extended sumSq = 0;
    const int32_t n = WalkField(dataSet, FieldName, KeepPosition, [&](Extended x) { sumSq += x * x; });
    RequireValues(n, 1);
    return static_cast<double>(std::sqrt(sumSq));
}

double MeanDeviation(TDataSource* DataSource, const String& FieldName, double Mean, bool KeepPosition)
{
    TDataSet* dataSet = StatsDataSet(DataSource);
    Extended sumAbs = 0;
    const int32_t n =
        WalkField(dataSet, FieldName, KeepPosition, [&](Extended x) { sumAbs += std::fabs(x - Mean); });
    RequireValues(n, 1);
    return static_cast<double>(sumAbs / n);
}

double SampleVariance(TDataSource* DataSource, const String& FieldName, bool KeepPosition)
{
    return static_cast<double>(WalkVariance(DataSource, FieldName, TDivisor::Sample, KeepPosition).Variance);
}

double PopulationVariance(TDataSource* DataSource, const String& FieldName, bool KeepPosition)
{
    return static_cast<double>(
        WalkVariance(DataSource, FieldName, TDivisor::Population, KeepPosition).Variance);
}

double SampleStdDev(TDataSource* DataSource, const String& FieldName, bool KeepPosition)
{
    return static_cast<double>(
        std::sqrt(WalkVariance(DataSource, FieldName, TDivisor::Sample, KeepPosition).Variance));
}

double PopulationStdDev(TDataSource* DataSource, const String& FieldName, bool KeepPosition)
{
    return static_cast<double>(
        std::sqrt(WalkVariance(DataSource, FieldName, TDivisor::Population, KeepPosition).Variance));
}

void SampleVarianceAndMean(TDataSource* DataSource, const String& FieldName, double& Variance, double& Mean,
                           bool KeepPosition)
{
    const TVarianceResult r = WalkVariance(DataSource, FieldName, TDivisor::Sample, KeepPosition);
    Variance = static_cast<double>(r.Variance);
    Mean = static_cast<double>(r.Mean);
}

void PopulationVarianceAndMean(TDataSource* DataSource, const String& FieldName, double& Variance,
                               double& Mean, bool KeepPosition)
{
    const TVarianceResult r = WalkVariance(DataSource, FieldName, TDivisor::Population, KeepPosition);
    Variance = static_cast<double>(r.Variance);
    Mean = static_cast<double>(r.Mean);
}

void SampleStdDevAndMean(TDataSource* DataSource, const String& FieldName, double& StdDev, double& Mean,
                         bool KeepPosition)
{
    const TVarianceResult r = WalkVariance(DataSource, FieldName, TDivisor::Sample, KeepPosition);
    StdDev = static_cast<double>(std::sqrt(r.Variance));
    Mean = static_cast<double>(r.Mean);
}

void PopulationStdDevAndMean(TDataSource* DataSource, const String& FieldName, double& StdDev, double& Mean,
                             bool KeepPosition)
{
    const TVarianceResult r = WalkVariance(DataSource, FieldName, TDivisor::Population, KeepPosition);
    StdDev = static_cast<double>(std::sqrt(r.Variance));
    Mean = static_cast<double>(r.Mean);
}

double GetSampleSkew(TDataSource* DataSource, const String& FieldName, double Mean, double StdDev,
                     bool KeepPosition)
{
    int32_t n = 0;
    const Extended s3 = SumOfMoment(DataSource, FieldName, Mean, StdDev, 3, KeepPosition, n, Cube);
    const Extended s = StdDev;
    const Extended nn = n;
    return static_cast<double>(nn * s3 / (s * s * s * (nn - 1) * (nn - 2)));
}

double GetPopulationSkew(TDataSource* DataSource, const String& FieldName, double Mean, double StdDev,
                         bool KeepPosition)
{
    int32_t n = 0;
    const Extended s3 = SumOfMoment(DataSource, FieldName, Mean, StdDev, 3, KeepPosition, n, Cube);
    const Extended s = StdDev;
    return static_cast<double>(s3 / (n * s * s * s));
}

double GetSampleKurtosis(TDataSource* DataSource, const String& FieldName, double Mean, double StdDev,
                         bool KeepPosition)
{
    int32_t n = 0;
    const Extended s4 = SumOfMoment(DataSource, FieldName, Mean, StdDev, 4, KeepPosition, n, Fourth);
    const Extended s2 = static_cast<Extended>(StdDev) * StdDev;
    const Extended nn = n;
    const Extended first = nn * s4 * (nn + 1) / (s2 * s2 * (nn - 1) * (nn - 2) * (nn - 3));
    return static_cast<double>(first - 3 * (nn - 1) * (nn - 1) / ((nn - 2) * (nn - 3)));
}

double GetPopulationKurtosis(TDataSource* DataSource, const String& FieldName, double Mean, double StdDev,
                             bool KeepPosition)
{
    int32_t n = 0;
    const Extended s4 = SumOfMoment(DataSource, FieldName, Mean, StdDev, 4, KeepPosition, n, Fourth);
    const Extended s2 = static_cast<Extended>(StdDev) * StdDev;
    return static_cast<double>(s4 / (n * s2 * s2) - 3);
}

}  // namespace moxlyr
