// Columns of numbers as a read-only dataset, for the statistics components
// to walk as they walk any other.
#pragma once

#include "vcl/data/MemDS.h"

#include <vector>

namespace moxlyr::stats {

// Float fields named "X", "Y" (as many as there are columns) holding the
// columns' values, one record per row; all columns have the same length.
class TColumnDataSet : public vcl::TCustomMemDataSet {
public:
    using inherited = vcl::TCustomMemDataSet;
    static const char* FieldName(size_t Column);

    TColumnDataSet(vcl::TComponent* AOwner, std::vector<std::vector<double>> Columns);

protected:
    ~TColumnDataSet() override = default;

    void InternalOpen() override;
    void InternalClose() override;

private:
    std::vector<std::vector<double>> FColumns;
};

}  // namespace moxlyr::stats
