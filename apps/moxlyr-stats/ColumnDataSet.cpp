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
    const size_t rows = FColumns.empty() ? 0 : FColumns.front().size();
    vcl::TRecordStore store = NewStore(false);
    store.Reserve(rows);
    for (size_t r = 0; r < rows; ++r) {
        const vcl::TRowCells cells = store.Append(static_cast<int64_t>(r) + 1);
        for (size_t c = 0; c < FColumns.size(); ++c)
            cells.Values[c] = vcl::TFieldData::OfFloat(FColumns[c][r]);
    }
    ReplaceStore(std::move(store));
}

void TColumnDataSet::InternalClose() { ClearStore(); }

}  // namespace moxlyr::stats
