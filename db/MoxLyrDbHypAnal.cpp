#include "db/MoxLyrDbHypAnal.h"

#include "db/MoxLyrDbEdit.h"
#include "sibling/Moxlyr_rs_descstats.h"
#include "sibling/Moxlyr_rs_math.h"
#include "vcl/rtl/SysUtils.h"

#include <cmath>

namespace moxlyr {

using vcl::Extended;
using vcl::String;
using vcl::TComponent;

namespace {

// The alternative's operator, and the mean test's rejection region, by
// TMoxAltHypType ordinal.
const char* const kOperatorText[] = {"< ", "> ", "<> "};
const char* const kTRejectionText[] = {"t < ", "t > ", "abs (t) > "};

// The significance of a confidence level in percent. Only a level strictly
// between 0 and 100 gives one strictly between 0 and 1, for which the
// distributions have quantiles.
bool Significance(Extended Confidence, Extended& Alpha)
{
    Alpha = 1 - Confidence / 100;
    return Alpha > 0 && Alpha < 1;
}

// The report's first lines: the count, or why nothing follows it. Returns
// whether the figures follow.
bool ReportCount(TMoxStatsReport& Report, size_t n)
{
    if (n == 0) {
        Report.Add(rsVectorIsEmpty);
        return false;
    }
    Report.AddCount(rsDSNoOfValues, static_cast<vcl::Integer>(n));
    if (n == 1) {
        Report.Add(rsDSNEStdDev);
        return false;
    }
    return true;
}

void ReportLevels(TMoxStatsReport& Report, Extended Confidence)
{
    Report.Add(rsDSConfidence, Report.Num(Confidence) + "%");
    Report.Add(rsDSSignificance, Report.Num(100 - Confidence) + "%");
}

void ReportInterval(TMoxStatsReport& Report, const String& Caption, const String& Undefined, Extended Low,
                    Extended High)
{
    if (!Undefined.empty())
        Report.AddUndefined(Caption, Undefined);
    else
        Report.Add(Caption, "[" + Report.Num(Low) + ", " + Report.Num(High) + "]");
}

// The null and the alternative hypothesis about the parameter Symbol.
void ReportHypotheses(TMoxStatsReport& Report, const String& Symbol, TMoxAltHypType AltHypType,
                      Extended Hypothesised)
{
    Report.Add(rsNullHypothesis, Symbol + " = " + Report.Num(Hypothesised));
    Report.Add(rsAlternateHypothesis, Symbol + " " + kOperatorText[AltHypType] + Report.Num(Hypothesised));
}

void ReportStatistic(TMoxStatsReport& Report, const String& Undefined, Extended Statistic, Extended PValue)
{
    if (!Undefined.empty()) {
        Report.AddUndefined(rsTestStatistic, Undefined);
        Report.AddUndefined(rsPValue, Undefined);
    } else {
        Report.AddFloat(rsTestStatistic, Statistic);
        Report.AddFloat(rsPValue, PValue);
    }
}

void ReportRegion(TMoxStatsReport& Report, const String& Undefined, const String& Region)
{
    if (!Undefined.empty())
        Report.AddUndefined(rsRejectionRegion, Undefined);
    else
        Report.Add(rsRejectionRegion, Region);
}

void ReportDecision(TMoxStatsReport& Report, const String& StatisticUndefined, const String& RegionUndefined,
                    bool Rejected)
{
    if (!StatisticUndefined.empty() || !RegionUndefined.empty()) {
        Report.Add(vcl::Format(rsDSNoDecision, {StatisticUndefined.empty() ? RegionUndefined : StatisticUndefined}));
    } else if (Rejected) {
        Report.Add(rsRejected);
        Report.Add(rsRejectReason);
    } else {
        Report.Add(rsNotRejected);
        Report.Add(rsNotRejectReason);
    }
}

}  // namespace

// ---------------------------------------------------------------- TMoxDBHypMean

TMoxDBHypMean::TMoxDBHypMean(TComponent* AOwner) : TComponent(AOwner) { UpdateStats(); }

void TMoxDBHypMean::SetDataField(const String& Value) { FLink.SetDataField(Value); }

void TMoxDBHypMean::Notification(TComponent* AComponent, vcl::TOperation Operation)
{
    inherited::Notification(AComponent, Operation);
    FLink.Notification(AComponent, Operation);
}

void TMoxDBHypMean::ConvertItems() { FLink.Collect(FValues); }

void TMoxDBHypMean::RefreshStats()
{
    ConvertItems();
    UpdateStats();
}

void TMoxDBHypMean::EndUpdate()
{
    FUpdating = false;
    UpdateStats();
}

void TMoxDBHypMean::UpdateStats()
{
    if (FUpdating)
        return;
    FMean = FStdDev = FTestStatistic = FPValue = FCriticalValue = FConfIntervalLow = FConfIntervalHigh = 0;
    FRejected = false;
    FStatisticUndefined.clear();
    FRegionUndefined.clear();
    const size_t n = FValues.size();
    if (n <= 1)
        return;
    Extended variance = 0;
    SampleVarianceAndMean(FValues, variance, FMean);
    const Extended df = static_cast<Extended>(n - 1);
    const bool spread = !AllValuesEqual(FValues);
    FStdDev = spread ? std::sqrt(variance) : 0;
    const Extended standardError = FStdDev / std::sqrt(static_cast<Extended>(n));
    if (spread) {
        const Extended t = (FMean - FMeanPop) / standardError;
        FTestStatistic = t;
        // 1 − P(T < −t) is P(T < t) by the symmetry of t, and so on: the tail
        // is taken directly, so that a small P value keeps its digits.
        switch (FAltHypType) {
        case ahtLess: FPValue = StudentTLess(t, df); break;
        case ahtGreater: FPValue = StudentTLess(-t, df); break;
        case ahtNotEqual: FPValue = 2 * StudentTLess(-std::fabs(t), df); break;
        }
    } else {
        FStatisticUndefined = rsDSZeroStdDev;
    }
    Extended alpha = 0;
    if (!Significance(FConfidence, alpha)) {
        FRegionUndefined = rsDSConfidenceOutOfRange;
        return;
    }
    const Extended t1 = InvStudentTGreater(alpha, df);
    const Extended t2 = InvStudentTGreater(alpha / 2, df);
    FConfIntervalLow = FMean - t2 * standardError;
    FConfIntervalHigh = FMean + t2 * standardError;
    // The comparisons are strict: a statistic on the bound does not reject.
    switch (FAltHypType) {
    case ahtLess:
        FCriticalValue = -t1;
        FRejected = spread && FTestStatistic < -t1;
        break;
    case ahtGreater:
        FCriticalValue = t1;
        FRejected = spread && FTestStatistic > t1;
        break;
    case ahtNotEqual:
        FCriticalValue = t2;
        FRejected = spread && std::fabs(FTestStatistic) > t2;
        break;
    }
}

vcl::TStringList* TMoxDBHypMean::AnalysisDetails()
{
    if (FUpdating)
        EndUpdate();
    TMoxStatsReport report(FDecimalPlaces);
    if (!ReportCount(report, FValues.size()))
        return report.Release();
    report.AddFloat(rsDSMean, FMean);
    report.AddFloat(rsDSStdDev, FStdDev);
    ReportLevels(report, FConfidence);
    ReportInterval(report, rsDSConfidenceIntervalM, FRegionUndefined, FConfIntervalLow, FConfIntervalHigh);
    ReportHypotheses(report, "X", FAltHypType, FMeanPop);
    ReportStatistic(report, FStatisticUndefined, FTestStatistic, FPValue);
    ReportRegion(report, FRegionUndefined, kTRejectionText[FAltHypType] + report.Num(FCriticalValue));
    ReportDecision(report, FStatisticUndefined, FRegionUndefined, FRejected);
    return report.Release();
}

void TMoxDBHypMean::RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxDBHypMean>& c)
{
    c.Property("DataField", &TMoxDBHypMean::GetDataField, &TMoxDBHypMean::SetDataField);
    c.Property("DataSource", &TMoxDBHypMean::GetDataSource, &TMoxDBHypMean::SetDataSource);
    c.Property("DecimalPlaces", &TMoxDBHypMean::GetDecimalPlaces, &TMoxDBHypMean::SetDecimalPlaces,
               DefaultDecimalPlaces);
    c.Property("AltHypType", &TMoxDBHypMean::GetAltHypType, &TMoxDBHypMean::SetAltHypType, DefaultAltHypType);
    c.Property("MeanPop", &TMoxDBHypMean::GetMeanPop, &TMoxDBHypMean::SetMeanPop, DefaultMeanPop).AlwaysStored();
    c.Property("Confidence", &TMoxDBHypMean::GetConfidence, &TMoxDBHypMean::SetConfidence, DefaultConfidence)
        .AlwaysStored();
    c.Version(MoxVersion);
}

// ---------------------------------------------------------------- TMoxDBHypVar

TMoxDBHypVar::TMoxDBHypVar(TComponent* AOwner) : TComponent(AOwner) { UpdateStats(); }

void TMoxDBHypVar::SetDataField(const String& Value) { FLink.SetDataField(Value); }

void TMoxDBHypVar::Notification(TComponent* AComponent, vcl::TOperation Operation)
{
    inherited::Notification(AComponent, Operation);
    FLink.Notification(AComponent, Operation);
}

void TMoxDBHypVar::ConvertItems() { FLink.Collect(FValues); }

void TMoxDBHypVar::RefreshStats()
{
    ConvertItems();
    UpdateStats();
}

void TMoxDBHypVar::EndUpdate()
{
    FUpdating = false;
    UpdateStats();
}

void TMoxDBHypVar::UpdateStats()
{
    if (FUpdating)
        return;
    FVariance = FTestStatistic = FPValue = FCriticalValue = FCriticalValue2 = 0;
    FConfIntervalLow = FConfIntervalHigh = 0;
    FRejected = false;
    FStatisticUndefined.clear();
    FRegionUndefined.clear();
    const size_t n = FValues.size();
    if (n <= 1)
        return;
    // Equal values have no spread at all, whatever the rounding of their mean.
    FVariance = AllValuesEqual(FValues) ? 0 : SampleVariance(FValues);
    const Extended df = static_cast<Extended>(n - 1);
    const bool defined = FVarPop > 0;
    if (defined) {
        const Extended chi2 = df * FVariance / FVarPop;
        FTestStatistic = chi2;
        const Extended p = ChiSquareGreater(chi2, df);
        switch (FAltHypType) {
        case ahtLess: FPValue = 1 - p; break;
        case ahtGreater: FPValue = p; break;
        case ahtNotEqual: FPValue = p >= 0.5L ? 2 * (1 - p) : 2 * p; break;
        }
    } else {
        FStatisticUndefined = rsDSVarPopNotPositive;
    }
    Extended alpha = 0;
    if (!Significance(FConfidence, alpha)) {
        FRegionUndefined = rsDSConfidenceOutOfRange;
        return;
    }
    const Extended c1 = InvChiSquareGreater(alpha, df);
    const Extended c2 = InvChiSquareGreater(1 - alpha, df);
    const Extended c3 = InvChiSquareGreater(alpha / 2, df);
    const Extended c4 = InvChiSquareGreater(1 - alpha / 2, df);
    FConfIntervalLow = df * FVariance / c3;
    FConfIntervalHigh = df * FVariance / c4;
    const Extended chi2 = FTestStatistic;
    switch (FAltHypType) {
    case ahtLess:
        FCriticalValue = c2;
        FRejected = defined && chi2 < c2;
        break;
    case ahtGreater:
        FCriticalValue = c1;
        FRejected = defined && chi2 > c1;
        break;
    case ahtNotEqual:
        FCriticalValue = c3;
        FCriticalValue2 = c4;
        FRejected = defined && (chi2 > c3 || chi2 < c4);
        break;
    }
}

vcl::TStringList* TMoxDBHypVar::AnalysisDetails()
{
    if (FUpdating)
        EndUpdate();
    TMoxStatsReport report(FDecimalPlaces);
    if (!ReportCount(report, FValues.size()))
        return report.Release();
    report.AddFloat(rsDSVariance, FVariance);
    ReportLevels(report, FConfidence);
    ReportInterval(report, rsDSConfidenceIntervalV, FRegionUndefined, FConfIntervalLow, FConfIntervalHigh);
    ReportHypotheses(report, "S^2", FAltHypType, FVarPop);
    ReportStatistic(report, FStatisticUndefined, FTestStatistic, FPValue);
    String region;
    switch (FAltHypType) {
    case ahtLess: region = "Chi^2 < " + report.Num(FCriticalValue); break;
    case ahtGreater: region = "Chi^2 > " + report.Num(FCriticalValue); break;
    case ahtNotEqual:
        // Either tail rejects, so the region is their union.
        region = "Chi^2 > " + report.Num(FCriticalValue) + " or Chi^2 < " + report.Num(FCriticalValue2);
        break;
    }
    ReportRegion(report, FRegionUndefined, region);
    ReportDecision(report, FStatisticUndefined, FRegionUndefined, FRejected);
    return report.Release();
}

void TMoxDBHypVar::RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxDBHypVar>& c)
{
    c.Property("DataField", &TMoxDBHypVar::GetDataField, &TMoxDBHypVar::SetDataField);
    c.Property("DataSource", &TMoxDBHypVar::GetDataSource, &TMoxDBHypVar::SetDataSource);
    c.Property("DecimalPlaces", &TMoxDBHypVar::GetDecimalPlaces, &TMoxDBHypVar::SetDecimalPlaces,
               DefaultDecimalPlaces);
    c.Property("AltHypType", &TMoxDBHypVar::GetAltHypType, &TMoxDBHypVar::SetAltHypType, DefaultAltHypType);
    c.Property("VarPop", &TMoxDBHypVar::GetVarPop, &TMoxDBHypVar::SetVarPop, DefaultVarPop).AlwaysStored();
    c.Property("Confidence", &TMoxDBHypVar::GetConfidence, &TMoxDBHypVar::SetConfidence, DefaultConfidence)
        .AlwaysStored();
    c.Version(MoxVersion);
}

namespace {

// Known to the form reader from the start.
const bool kHypAnalRegistered = [] {
    vcl::RegisterClass<TMoxDBHypMean>();
    vcl::RegisterClass<TMoxDBHypVar>();
    return true;
}();

}  // namespace

}  // namespace moxlyr
