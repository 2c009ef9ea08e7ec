#include "sibling/MoxDescStats.h"

#include "sibling/MoxMath.h"
#include "sibling/MoxStatsReport.h"
#include "sibling/Moxlyr_rs_descstats.h"
#include "sibling/Moxlyr_rs_math.h"

#include <cmath>

namespace moxlyr {

using vcl::Extended;

// ---------------------------------------------------------------- TMoxDescStatsEngine

void TMoxDescStatsEngine::SetPopulation(bool Value)
{
    if (FPopulation == Value)
        return;
    FPopulation = Value;
    UpdateStats();
}

void TMoxDescStatsEngine::EndUpdate()
{
    FUpdating = false;
    UpdateStats();
}

void TMoxDescStatsEngine::ClearResults()
{
    FSum = FSumSq = FMean = FMedian = FMode = FStdDev = FVariance = 0;
    FMinimum = FMaximum = FKurtosis = FSkew = FQuartile1 = FQuartile3 = FIQR = 0;
    FHasMode = false;
    FSortedValues.clear();
}

void TMoxDescStatsEngine::UpdateStats()
{
    if (FUpdating)
        return;
    const size_t n = FValues.size();
    if (n == 0) {
        ClearResults();
        return;
    }
    // Assigned rather than copied anew, so a refresh reuses the buffer.
    FSortedValues.assign(FValues.begin(), FValues.end());
    QSortVector(FSortedValues);
    FSum = SumVector(FValues);
    FSumSq = SumSqVector(FValues);
    FMean = FSum / n;
    // The squared deviations come from the shifted one-pass sum: about a
    // mean rounded at the values' magnitude they would lose the digits of a
    // small spread under a large offset.
    TMoxMoments moments;
    for (Extended v : FValues)
        moments.Add(v);
    const Extended squaredDeviations = moments.GetSumSqDev();
    if (FPopulation)
        FVariance = squaredDeviations / n;
    else
        FVariance = n > 1 ? squaredDeviations / (n - 1) : 0;
    FStdDev = std::sqrt(FVariance);
    const TMoxOrderStatistics order = SortedOrderStatistics(FSortedValues);
    FMedian = order.Median;
    FHasMode = order.HasMode;
    FMode = order.Mode;
    FMinimum = FSortedValues.front();
    FMaximum = FSortedValues.back();
    const bool spread = !FloatIsZero(FStdDev);
    if (n >= 4 && spread)
        FKurtosis = FPopulation ? GetPopulationKurtosis(FValues, FMean, FStdDev)
                                : GetSampleKurtosis(FValues, FMean, FStdDev);
    else
        FKurtosis = 0;
    if (n >= 3 && spread)
        FSkew = FPopulation ? GetPopulationSkew(FValues, FMean, FStdDev) : GetSampleSkew(FValues, FMean, FStdDev);
    else
        FSkew = 0;
    FQuartile1 = order.Quartile1;
    FQuartile3 = order.Quartile3;
    FIQR = FQuartile3 - FQuartile1;
}

vcl::TStringList* TMoxDescStatsEngine::DescStats()
{
    if (FUpdating)
        EndUpdate();
    TMoxStatsReport report(FDecimalPlaces);
    const size_t n = FValues.size();
    if (n == 0) {
        report.Add(rsVectorIsEmpty);
        return report.Release();
    }
    report.AddCount(rsDSNoOfValues, GetNoOfValues());
    report.AddFloat(rsDSMaximum, FMaximum);
    report.AddFloat(rsDSMinimum, FMinimum);
    report.AddFloat(rsDSRange, FMaximum - FMinimum);
    report.AddFloat(rsDSSum, FSum);
    report.AddFloat(rsDSSumSQ, FSumSq);
    report.AddFloat(rsDSMean, FMean);
    if (FHasMode)
        report.AddFloat(rsDSMode, FMode);
    else
        report.Add(rsDSNoMode);
    report.AddFloat(rsDSMedian, FMedian);
    if (FPopulation || n != 1) {
        report.AddFloat(rsDSVariance, FVariance);
        report.AddFloat(rsDSStdDev, FStdDev);
    } else {
        report.Add(rsDSNEVariance);
        report.Add(rsDSNEStdDev);
    }
    if (n < 4)
        report.Add(rsDSNEKurtosis);
    else if (FloatIsZero(FStdDev))
        report.Add(rsDSSDKurtosis);
    else
        report.AddFloat(rsDSKurtosis, FKurtosis);
    if (n < 3)
        report.Add(rsDSNESkew);
    else if (FloatIsZero(FStdDev))
        report.Add(rsDSSDSkew);
    else
        report.AddFloat(rsDSSkew, FSkew);
    report.AddFloat(rsDSQtr1, FQuartile1);
    report.AddFloat(rsDSQtr3, FQuartile3);
    report.AddFloat(rsDSIQR, FIQR);
    return report.Release();
}

// ---------------------------------------------------------------- TMoxDescStats

TMoxDescStats::TMoxDescStats(vcl::TComponent* AOwner) : TComponent(AOwner) {}

void TMoxDescStats::SetValues(std::span<const Extended> Value)
{
    Values().assign(Value.begin(), Value.end());
    UpdateStats();
}

void TMoxDescStats::SetValues(std::span<const double> Value)
{
    Values().assign(Value.begin(), Value.end());
    UpdateStats();
}

void TMoxDescStats::RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxDescStats>& c)
{
    PublishDescStatsSettings(c);
    c.Version(MoxVersion);
}

namespace {

[[maybe_unused]] const bool kClassesRegistered = (vcl::RegisterClass<TMoxDescStats>(), true);

}  // namespace

}  // namespace moxlyr
