// The values the reports read, loaded once from a row source: the numeric
// columns they need, row by row, and the groups of --group-by.
#pragma once

#include "Progress.h"
#include "RowSource.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace moxlyr::stats {

// The value of a --group-by column that a group stands for. Groups are in
// SQL's ascending order: null first, then numbers by value, then text and
// blobs by their bytes.
struct TGroupKey {
    enum class TClass { Null, Number, Text, Blob };
    TClass Class = TClass::Null;
    double Number = 0;
    std::string Bytes;
    std::string Label;  // the value as a heading shows it: 3, 2.5, Tools, NULL

    bool operator<(const TGroupKey& Other) const;
};

struct TGroup {
    std::optional<TGroupKey> Key;  // none when the rows are not grouped
    std::vector<uint32_t> Rows;    // indexes of the table's rows, in source order
};

// The numbers of one report's fields over one group: rows with a null in
// one of the fields are left out and counted, and so are rows with a value
// that is not a number (there are such rows only with SkipBad).
struct TReportRows {
    std::vector<std::vector<double>> Columns;
    int64_t NullRows = 0;
    int64_t BadRows = 0;
};

class TStatsTable {
public:
    // Reads every row of Source: the numbers of Columns (indexes of the
    // source's columns) and the group value of GroupColumn. A value that is
    // not a finite number (text that is no numeric literal, a blob,
    // infinity) raises EStatsInput naming its row and column, unless
    // SkipBad.
    TStatsTable(TRowSource& Source, const std::vector<size_t>& Columns, std::optional<size_t> GroupColumn,
                bool SkipBad, TProgressLine& Progress);

    int64_t GetRowCount() const { return FRowCount; }
    const std::vector<TGroup>& GetGroups() const { return FGroups; }
    // The rows of Group for the fields at Slots (positions in the Columns
    // the table was read with).
    TReportRows Select(const TGroup& Group, const std::vector<size_t>& Slots) const;

private:
    enum class TState : uint8_t { Number, Null, Bad };
    struct TColumn {
        std::vector<double> Values;
        std::vector<TState> States;
    };

    std::vector<TColumn> FColumns;
    std::vector<TGroup> FGroups;
    int64_t FRowCount = 0;
};

}  // namespace moxlyr::stats
