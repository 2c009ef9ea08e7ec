// Where the rows come from: one table of a database, or a CSV file, behind
// one small interface, so that another kind of source (a database server)
// is one more implementation and one more case in OpenRowSource.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace moxlyr::stats {

struct TStatsOptions;

// A value as the source stores it: by its own storage class, not by a type
// declared for its column.
struct TCell {
    enum class TKind { Null, Integer, Real, Text, Blob };
    TKind Kind = TKind::Null;
    int64_t Integer = 0;
    double Real = 0;
    std::string_view Bytes;  // Text and Blob; valid only during the visit
};

class TRowSource {
public:
    // The cells of the columns asked for, in their order, and the row's
    // identity for DescribeRow.
    using TVisitor = std::function<void(std::span<const TCell> Cells, int64_t RowId)>;

    virtual ~TRowSource() = default;

    // What headings call the rows ("products", "prices.csv").
    virtual const std::string& GetName() const = 0;
    // What messages call them ("table products", "prices.csv").
    virtual std::string Describe() const = 0;
    // The column names, spelt as the source spells them.
    virtual const std::vector<std::string>& GetColumnNames() const = 0;
    // Keeps only the rows for which Condition, in the source's query
    // language, holds. Raises EStatsInput for a malformed condition.
    virtual void SetCondition(const std::string& Condition) = 0;
    // Visits every row (that the condition keeps) once, in the source's order.
    virtual void ReadRows(const std::vector<size_t>& Columns, const TVisitor& Visit) = 0;
    // Where a row is, for a message: "rowid 17", "line 5".
    virtual std::string DescribeRow(int64_t RowId) const = 0;
};

// The source the options name: an SQLite file with its table, a CSV file,
// or CSV on standard input.
std::unique_ptr<TRowSource> OpenRowSource(const TStatsOptions& Options);

// The index of Name among Columns: the exact spelling first, else the one
// column that matches it with ASCII letters compared without case (as SQL
// identifiers match). Raises EStatsInput naming Source and Name otherwise.
size_t FindColumn(const TRowSource& Source, const std::string& Name);

}  // namespace moxlyr::stats
