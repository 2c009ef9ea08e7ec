#include "db/MoxLyrDbLinReg.h"

#include "db/MoxLyrDbEdit.h"
#include "sibling/Moxlyr_rs_descstats.h"
#include "sibling/Moxlyr_rs_math.h"

#include <cmath>

namespace moxlyr {

using vcl::Extended;
using vcl::String;
using vcl::TComponent;

TMoxDbLinReg::TMoxDbLinReg(TComponent* AOwner) : TComponent(AOwner) { UpdateStats(); }

void TMoxDbLinReg::SetXDataField(const String& Value) { FDataFieldX = Value; }

void TMoxDbLinReg::SetYDataField(const String& Value) { FDataFieldY = Value; }

void TMoxDbLinReg::Notification(TComponent* AComponent, vcl::TOperation Operation)
{
    inherited::Notification(AComponent, Operation);
    FLink.Notification(AComponent, Operation);
}

void TMoxDbLinReg::ConvertItems() { FLink.Collect(FDataFieldX, FDataFieldY, FXValues, FYValues); }

void TMoxDbLinReg::RefreshStats()
{
    ConvertItems();
    UpdateStats();
}

void TMoxDbLinReg::EndUpdate()
{
    FUpdating = false;
    UpdateStats();
}

void TMoxDbLinReg::ClearResults()
{
    FIntercept = FSlope = FSSE = FCoeffDet = FCoeffCor = 0;
    FMeanX = FStdDevX = FMeanY = FStdDevY = FCovariance = 0;
    FXConstant = FYConstant = false;
}

void TMoxDbLinReg::UpdateStats()
{
    if (FUpdating)
        return;
    ClearResults();
    const size_t n = FXValues.size();
    if (n <= 1)
        return;
    const Extended sx = SumVector(FXValues);
    const Extended sy = SumVector(FYValues);
    FMeanX = sx / n;
    FMeanY = sy / n;
    // Sxx, Syy and Sxy from the shifted one-pass sums rather than as
    // Σx² − (Σx)²/n, which cancels away the digits of data with a large
    // offset, or about means rounded at that offset, which keep about 14.
    // Equal values deviate by exactly 0 from the first, so their sums are 0.
    TMoxCoMoments moments;
    for (size_t i = 0; i < n; ++i)
        moments.Add(FXValues[i], FYValues[i]);
    const Extended sxx = moments.GetX().GetSumSqDev();
    const Extended syy = moments.GetY().GetSumSqDev();
    const Extended sxy = moments.GetSumCrossDev();
    FXConstant = AllValuesEqual(FXValues);
    FYConstant = AllValuesEqual(FYValues);
    FStdDevX = std::sqrt(sxx / (n - 1));
    FStdDevY = std::sqrt(syy / (n - 1));
    FCovariance = sxy / (n - 1);
    // Without spread in X there is no line; the figures that need one stay 0.
    if (FXConstant)
        return;
    FSlope = sxy / sxx;
    FIntercept = (sy - FSlope * sx) / n;
    FSSE = moxlyr::GetSSE(FXValues, FYValues, FIntercept, FSlope);
    if (FYConstant)
        return;
    FCoeffCor = FCovariance / (FStdDevX * FStdDevY);
    FCoeffDet = FCoeffCor * FCoeffCor;
}

void TMoxDbLinReg::ReportFigure(TMoxStatsReport& Report, const String& Caption, Extended Value,
                                bool NeedsYSpread) const
{
    if (FXConstant)
        Report.AddUndefined(Caption, rsDSAllXEqual);
    else if (NeedsYSpread && FYConstant)
        Report.AddUndefined(Caption, rsDSAllYEqual);
    else
        Report.AddFloat(Caption, Value);
}

vcl::TStringList* TMoxDbLinReg::AnalysisDetails()
{
    if (FUpdating)
        EndUpdate();
    TMoxStatsReport report(FDecimalPlaces);
    if (FXValues.empty()) {
        report.Add(rsVectorIsEmpty);
        return report.Release();
    }
    report.AddCount(rsDSNoOfValues, GetNoOfValues());
    report.AddFloat(rsDSMeanX, FMeanX);
    report.AddFloat(rsDSStdDevX, FStdDevX);
    report.AddFloat(rsDSMeanY, FMeanY);
    report.AddFloat(rsDSStdDevY, FStdDevY);
    report.AddFloat(rsDSCovar, FCovariance);
    if (FXConstant)
        report.AddUndefined(rsDSRegressionLine, rsDSAllXEqual);
    else
        report.Add(rsDSRegressionLine, "Y = " + report.Num(FIntercept) + " + " + report.Num(FSlope) + " * X");
    ReportFigure(report, rsDSSSE, FSSE, false);
    ReportFigure(report, rsDSCoeffDet, FCoeffDet, true);
    ReportFigure(report, rsDSCoeffCor, FCoeffCor, true);
    return report.Release();
}

void TMoxDbLinReg::RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxDbLinReg>& c)
{
    c.Property("DataFieldX", &TMoxDbLinReg::GetDataFieldX, &TMoxDbLinReg::SetXDataField);
    c.Property("DataFieldY", &TMoxDbLinReg::GetDataFieldY, &TMoxDbLinReg::SetYDataField);
    c.Property("DataSource", &TMoxDbLinReg::GetDataSource, &TMoxDbLinReg::SetDataSource);
    c.Property("DecimalPlaces", &TMoxDbLinReg::GetDecimalPlaces, &TMoxDbLinReg::SetDecimalPlaces,
               DefaultDecimalPlaces);
    c.Version(MoxVersion);
}

namespace {

// Known to the form reader from the start.
const bool kLinRegRegistered = [] {
    vcl::RegisterClass<TMoxDbLinReg>();
    return true;
}();

}  // namespace

}  // namespace moxlyr
