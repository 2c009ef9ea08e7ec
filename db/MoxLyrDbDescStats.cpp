#include "db/MoxLyrDbDescStats.h"

#include "db/MoxLyrDbStats.h"
#include "sibling/Moxlyr_rs_math.h"
#include "vcl/rtl/SysUtils.h"

namespace moxlyr {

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

// ---------------------------------------------------------------- TMoxDBDescStats

TMoxDBDescStats::TMoxDBDescStats(TComponent* AOwner) : TComponent(AOwner) {}

void TMoxDBDescStats::SetDataField(const String& Value) { FLink.SetDataField(Value); }

void TMoxDBDescStats::Notification(TComponent* AComponent, vcl::TOperation Operation)
{
    inherited::Notification(AComponent, Operation);
    FLink.Notification(AComponent, Operation);
}

void TMoxDBDescStats::ConvertItems() { FLink.Collect(Values()); }

void TMoxDBDescStats::RefreshStats()
{
    ConvertItems();
    UpdateStats();
}

void TMoxDBDescStats::RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxDBDescStats>& c)
{
    c.Property("DataField", &TMoxDBDescStats::GetDataField, &TMoxDBDescStats::SetDataField);
    c.Property("DataSource", &TMoxDBDescStats::GetDataSource, &TMoxDBDescStats::SetDataSource);
    PublishDescStatsSettings(c);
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
