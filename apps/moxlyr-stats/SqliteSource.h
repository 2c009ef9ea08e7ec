// A table (or view) of an SQLite database as a row source.
#pragma once

#include "RowSource.h"
#include "Sqlite.h"

namespace moxlyr::stats {

class TSqliteSource : public TRowSource {
public:
    // Describes a row by its rowid, for sources that know better ("line 5").
    using TRowDescriber = std::function<std::string(int64_t RowId)>;

    // Opens the database file read-only and finds Table in its schema: the
    // exact spelling first, else ASCII letters compared without case (as
    // SQLite matches names). Names are UTF-8 and never converted. Raises
    // EStatsInput for a missing file, a file that is not a database, or a
    // table it does not hold. The file is never created or written.
    static std::unique_ptr<TSqliteSource> OpenFile(const std::string& Path, const std::string& Table);

    // Over Table of a database open already. Headings call it Name and
    // messages Description; a row is described by DescribeRow when given
    // (else by its rowid).
    TSqliteSource(TSqliteDatabase Database, std::string Name, std::string Description, const std::string& Table,
                  TRowDescriber DescribeRow = {});

    const std::string& GetName() const override { return FName; }
    std::string Describe() const override { return FDescription; }
    const std::vector<std::string>& GetColumnNames() const override { return FColumns; }
    // Condition is SQL, handed to SQLite as the WHERE clause: one
    // expression, compiled on a connection that can only read.
    void SetCondition(const std::string& Condition) override;
    void ReadRows(const std::vector<size_t>& Columns, const TVisitor& Visit) override;
    std::string DescribeRow(int64_t RowId) const override;

private:
    void FindRowIdColumn();

    TSqliteDatabase FDatabase;
    std::string FName;
    std::string FDescription;
    std::string FTableSQL;         // the quoted table name
    std::vector<std::string> FColumns;
    std::string FCondition;
    std::string FRowIdColumn;      // the rowid's alias; empty when rows have none
    TRowDescriber FDescribeRow;
};

}  // namespace moxlyr::stats
