#include "db/MoxLyrDbDescStats.h"

#include "db/MoxLyrDbEdit.h"
#include "db/MoxLyrDbStats.h"
#include "sibling/MoxMath.h"
#include "sibling/MoxNumStr.h"
#include "sibling/Moxlyr_rs_descstats.h"
#include "sibling/Moxlyr_rs_math.h"
#include "vcl/rtl/SysUtils.h"

#include <algorithm>
#include <cmath>

namespace moxlyr {

using vcl::Extended;
using vcl::String;
using vcl::TComponent;
using vcl::TDataSet;
using vcl::TField;

// ---------------------------------------------------------------- TMoxStatsLink

TField* TMoxStatsLink::ResolvedField(TDataSet* DataSet) const
{
    if (TField* field = GetField())
        return field;
    if (GetDataField().empty())
        vcl::DatabaseErrorFmt(rsStatsNotAssigned, {"DataField"}, FComponent);
    // The link could not bind the name when it turned active; look it up
    // again so that the error names the missing field.
    return vcl::GetFieldProperty(DataSet, FComponent, GetDataField());
}

namespace {

// First, then Count times Read(i) and Next: the collection loop trusts
// RecordCount to be the number of records First and Next visit.
template <class Read>
void ReadRecords(TDataSet* DataSet, size_t Count, Read&& ReadRecord)
{
    if (Count == 0)
        return;
    DataSet->First();
    for (size_t i = 0; i < Count; ++i) {
        ReadRecord(i);
        DataSet->Next();
    }
}

size_t RecordCountOf(const TDataSet* DataSet) { return static_cast<size_t>(DataSet->GetRecordCount()); }

}  // namespace

void TMoxStatsLink::Collect(TMoxFloatVector& Values) const
{
    TDataSet* dataSet = StatsDataSet(GetDataSource(), FComponent);
    TField* field = ResolvedField(dataSet);
    const size_t count = RecordCountOf(dataSet);
    Values.resize(count);
    ReadRecords(dataSet, count, [&](size_t i) { Values[i] = field->GetAsFloat(); });
}

void TMoxStatsLink::Collect(const String& FieldX, const String& FieldY, TMoxFloatVector& X,
                            TMoxFloatVector& Y) const
{
    TDataSet* dataSet = StatsDataSet(GetDataSource(), FComponent);
    if (FieldX.empty())
        vcl::DatabaseErrorFmt(rsStatsNotAssigned, {"DataFieldX"}, FComponent);
    if (FieldY.empty())
        vcl::DatabaseErrorFmt(rsStatsNotAssigned, {"DataFieldY"}, FComponent);
    // Unknown names are refused before the vectors change.
    dataSet->FieldByName(FieldX);
    dataSet->FieldByName(FieldY);
    const size_t count = RecordCountOf(dataSet);
    X.resize(count);
    Y.resize(count);
    ReadRecords(dataSet, count, [&](size_t i) {
        X[i] = dataSet->FieldByName(FieldX)->GetAsFloat();
        Y[i] = dataSet->FieldByName(FieldY)->GetAsFloat();
    });
}

// ---------------------------------------------------------------- TMoxStatsReport

TMoxStatsReport::TMoxStatsReport(uint8_t DecimalPlaces)
    : FLines(new vcl::TStringList), FDecimalPlaces(DecimalPlaces)
{
}

void TMoxStatsReport::Add(const String& Caption) { FLines->Add(Caption); }

void TMoxStatsReport::Add(const String& Caption, const String& Value) { FLines->Add(Caption + "\t" + Value); }

void TMoxStatsReport::AddFloat(const String& Caption, Extended Value) { Add(Caption, Num(Value)); }

void TMoxStatsReport::AddCount(const String& Caption, vcl::Integer Value) { Add(Caption, Int2EStr(Value)); }

void TMoxStatsReport::AddUndefined(const String& Caption, const String& Reason)
{
    Add(vcl::Format(rsDSUndefined, {Caption, Reason}));
}

String TMoxStatsReport::Num(Extended Value) const { return Float2EStr(Value, FDecimalPlaces); }

bool AllValuesEqual(const TMoxFloatVector& Values)
{
    return !Values.empty()
        && std::all_of(Values.begin(), Values.end(), [&](Extended v) { return v == Values.front(); });
}

// ---------------------------------------------------------------- TMoxDBDescStats

TMoxDBDescStats::TMoxDBDescStats(TComponent* AOwner) : TComponent(AOwner) { UpdateStats(); }

void TMoxDBDescStats::SetDataField(const String& Value) { FLink.SetDataField(Value); }

void TMoxDBDescStats::SetPopulation(bool Value)
{
    if (FPopulation == Value)
        return;
    FPopulation = Value;
    UpdateStats();
}

void TMoxDBDescStats::Notification(TComponent* AComponent, vcl::TOperation Operation)
{
    inherited::Notification(AComponent, Operation);
    FLink.Notification(AComponent, Operation);
}

void TMoxDBDescStats::ConvertItems() { FLink.Collect(FValues); }

void TMoxDBDescStats::RefreshStats()
{
    ConvertItems();
    UpdateStats();
}

void TMoxDBDescStats::EndUpdate()
{
    FUpdating = false;
    UpdateStats();
}

void TMoxDBDescStats::ClearResults()
{
    FSum = FSumSq = FMean = FMedian = FMode = FStdDev = FVariance = 0;
    FMinimum = FMaximum = FKurtosis = FSkew = FQuartile1 = FQuartile3 = FIQR = 0;
    FHasMode = false;
    FSortedValues.clear();
}

void TMoxDBDescStats::UpdateStats()
{
    if (FUpdating)
        return;
    const size_t n = FValues.size();
    if (n == 0) {
        ClearResults();
        return;
    }
    FSortedValues = Vector2FloatVector(FValues);
    QSortVector(FSortedValues);
    FSum = SumVector(FValues);
    FSumSq = SumSqVector(FValues);
    FMean = FSum / n;
    // The squared deviations are summed about the mean in a second pass, so
    // that values with a large common offset keep their digits.
    const Extended squaredDeviations = SumSqDiffVector(FValues, FMean);
    if (FPopulation)
        FVariance = squaredDeviations / n;
    else
        FVariance = n > 1 ? squaredDeviations / (n - 1) : 0;
    FStdDev = std::sqrt(FVariance);
    FMedian = moxlyr::GetMedian(FSortedValues);
    FHasMode = moxlyr::GetMode(FSortedValues, FMode);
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
    GetQuartiles(FSortedValues, FQuartile1, FQuartile3);
    FIQR = FQuartile3 - FQuartile1;
}

vcl::TStringList* TMoxDBDescStats::DescStats()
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

void TMoxDBDescStats::RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxDBDescStats>& c)
{
    c.Property("DataField", &TMoxDBDescStats::GetDataField, &TMoxDBDescStats::SetDataField);
    c.Property("DataSource", &TMoxDBDescStats::GetDataSource, &TMoxDBDescStats::SetDataSource);
    c.Property("DecimalPlaces", &TMoxDBDescStats::GetDecimalPlaces, &TMoxDBDescStats::SetDecimalPlaces,
               DefaultDecimalPlaces);
    c.Property("Population", &TMoxDBDescStats::GetPopulation, &TMoxDBDescStats::SetPopulation,
               DefaultPopulation)
        .AlwaysStored();
    c.Version(MoxVersion);
}

namespace {

// Known to the form reader from the start.
const bool kDescStatsRegistered = [] {
    vcl::RegisterClass<TMoxDBDescStats>();
    return true;
}();

}  // namespace

}  // namespace moxlyr
