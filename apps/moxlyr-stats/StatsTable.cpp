#include "StatsTable.h"

#include "NumericText.h"
#include "StatsError.h"
#include "Formatting.h"

#include <cmath>
#include <limits>
#include <map>

namespace moxlyr::stats {

bool TGroupKey::operator<(const TGroupKey& Other) const
{
    if (Class != Other.Class)
        return Class < Other.Class;
    if (Class == TClass::Number)
        return Number < Other.Number;
    return Bytes < Other.Bytes;
}

namespace {

using TKind = TCell::TKind;

// The number in a cell, if it holds one (finite or not).
std::optional<double> NumberOf(const TCell& Cell)
{
    switch (Cell.Kind) {
    case TKind::Integer: return static_cast<double>(Cell.Integer);
    case TKind::Real: return Cell.Real;
    case TKind::Text: return ReadNumericText(Cell.Bytes);
    default: return std::nullopt;
    }
}

// A value that is not a finite number, as a message names it.
std::string DescribeBadValue(const TCell& Cell)
{
    switch (Cell.Kind) {
    case TKind::Real: return std::isnan(Cell.Real) ? "NaN" : Cell.Real > 0 ? "Inf" : "-Inf";
    case TKind::Blob: return "a BLOB of " + std::to_string(Cell.Bytes.size()) + " bytes";
    default: break;
    }
    constexpr size_t kShown = 40;
    const std::string_view text = Cell.Bytes;
    return "'" + EscapeForTerminal(text.substr(0, kShown)) + (text.size() > kShown ? "...'" : "'");
}

TGroupKey GroupKeyOf(const TCell& Cell)
{
    TGroupKey key;
    switch (Cell.Kind) {
    case TKind::Null:
        key.Label = "NULL";
        break;
    case TKind::Integer:
        key.Class = TGroupKey::TClass::Number;
        key.Number = static_cast<double>(Cell.Integer);
        key.Label = std::to_string(Cell.Integer);
        break;
    case TKind::Real:
        key.Class = TGroupKey::TClass::Number;
        key.Number = Cell.Real;
        key.Label = ShortestText(Cell.Real);
        break;
    case TKind::Text:
    case TKind::Blob:
        key.Class = Cell.Kind == TKind::Text ? TGroupKey::TClass::Text : TGroupKey::TClass::Blob;
        key.Bytes = Cell.Bytes;
        key.Label = key.Bytes;
        break;
    }
    return key;
}

}  // namespace

TStatsTable::TStatsTable(TRowSource& Source, const std::vector<size_t>& Columns, std::optional<size_t> GroupColumn,
                         bool SkipBad, TProgressLine& Progress)
    : FColumns(Columns.size())
{
    std::vector<size_t> read = Columns;
    if (GroupColumn)
        read.push_back(*GroupColumn);
    std::map<TGroupKey, std::vector<uint32_t>> groups;
    std::vector<uint32_t> allRows;
    const std::string label = "reading " + Source.GetName();
    Source.ReadRows(read, [&](std::span<const TCell> Cells, int64_t RowId) {
        if (FRowCount == std::numeric_limits<uint32_t>::max())
            throw EStatsInput(Source.GetName() + " has more rows than one run can read");
        const auto row = static_cast<uint32_t>(FRowCount++);
        for (size_t c = 0; c < Columns.size(); ++c) {
            const TCell& cell = Cells[c];
            TColumn& column = FColumns[c];
            const std::optional<double> number = NumberOf(cell);
            TState state = TState::Number;
            if (cell.Kind == TKind::Null)
                state = TState::Null;
            else if (!number || !std::isfinite(*number))
                state = TState::Bad;
            if (state == TState::Bad && !SkipBad)
                throw EStatsInput(Source.GetName() + "." + Source.GetColumnNames()[Columns[c]] + " at "
                                  + Source.DescribeRow(RowId) + " holds " + DescribeBadValue(cell) + ", which is not "
                                  + (number ? "a finite number" : "a number")
                                  + " (--skip-bad leaves such rows out)");
            column.Values.push_back(state == TState::Number ? *number : 0);
            column.States.push_back(state);
        }
        if (GroupColumn)
            groups[GroupKeyOf(Cells.back())].push_back(row);
        else
            allRows.push_back(row);
        Progress.Count(label, FRowCount);
    });
    Progress.Finish();
    if (GroupColumn) {
        for (auto& [key, rows] : groups)
            FGroups.push_back(TGroup{key, std::move(rows)});
    } else {
        FGroups.push_back(TGroup{std::nullopt, std::move(allRows)});
    }
}

TReportRows TStatsTable::Select(const TGroup& Group, const std::vector<size_t>& Slots) const
{
    TReportRows selected;
    selected.Columns.resize(Slots.size());
    for (std::vector<double>& column : selected.Columns)
        column.reserve(Group.Rows.size());
    for (uint32_t row : Group.Rows) {
        bool null = false, bad = false;
        for (size_t slot : Slots) {
            null = null || FColumns[slot].States[row] == TState::Null;
            bad = bad || FColumns[slot].States[row] == TState::Bad;
        }
        // A null leaves a row out before a bad value could count it.
        if (null) {
            ++selected.NullRows;
            continue;
        }
        if (bad) {
            ++selected.BadRows;
            continue;
        }
        for (size_t i = 0; i < Slots.size(); ++i)
            selected.Columns[i].push_back(FColumns[Slots[i]].Values[row]);
    }
    return selected;
}

}  // namespace moxlyr::stats
