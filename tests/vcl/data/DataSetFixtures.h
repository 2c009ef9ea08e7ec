// Small builders shared by the data-access tests: a table described by its
// columns and rows, and an event log to compare whole sequences.
#pragma once

#include "vcl/data/MemDS.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace datatest {

struct FieldSpec {
    const char* Name;
    vcl::TFieldType Type;
    int32_t Size = 0;
    bool Required = false;
};

using Row = std::vector<vcl::Variant>;
using Log = std::vector<std::string>;

// Appends the rows through the dataset's own insert path.
inline void AppendRows(vcl::TDataSet* ds, const std::vector<Row>& rows)
{
    for (const Row& row : rows) {
        ds->Append();
        for (size_t i = 0; i < row.size(); ++i)
            ds->GetFields()->GetFields(static_cast<int32_t>(i))->SetAsVariant(row[i]);
        ds->Post();
    }
    ds->First();
}

// An open in-memory table named `name`, owned by `owner`.
inline vcl::TMemDataSet* MakeMemTable(vcl::TComponent* owner, const std::vector<FieldSpec>& fields,
                                      const std::vector<Row>& rows = {}, const char* name = "Table1")
{
    auto* ds = new vcl::TMemDataSet(owner);
    ds->SetName(name);
    for (const FieldSpec& f : fields)
        ds->GetFieldDefs()->Add(f.Name, f.Type, f.Size, f.Required);
    ds->CreateDataSet();
    AppendRows(ds, rows);
    return ds;
}

}  // namespace datatest
