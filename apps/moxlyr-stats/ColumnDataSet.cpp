#include "ColumnDataSet.h"

namespace moxlyr::stats {

const char* TColumnDataSet::FieldName(size_t Column)
{
    static const char* const kNames[] = {"X", "Y"};
    return kNames[Column];
}

TColumnDataSet::TColumnDataSet(vcl::TComponent* AOwner, std::vector<std::vector<double>> Columns)
    : TCustomMemDataSet(AOwner), FColumns(std::move(Columns))
{
    SetReadOnly(true);
    for (size_t c = 0; c < FColumns.size(); ++c)
        GetFieldDefs()->Add(FieldName(c), vcl::ftFloat);
}

void TColumnDataSet::InternalOpen()
{
    ClearStore();
    const size_t rows = FColumns.empty() ? 0 : FColumns.front().size();
    for (size_t r = 0; r < rows; ++r) {
        vcl::TRecordData record;
        record.reserve(FColumns.size());
        for (const std::vector<double>& column : FColumns)
            record.push_back(vcl::TFieldData::OfFloat(column[r]));
        AddStoredRecord(std::move(record), static_cast<int64_t>(r) + 1);
    }
}

void TColumnDataSet::InternalClose() { ClearStore(); }

}  // namespace moxlyr::stats
