// A dataset over a table or a query of an SQLite database.
#pragma once

#include "vcl/data/SQLDS.h"

#include <memory>

namespace vcl {

namespace sqlite {
class Connection;
class Statement;
struct RawValue;
}  // namespace sqlite

// A table or a query of the database file DatabaseName (or ":memory:"),
// written back as TCustomSQLDataSet describes. Rows are found by rowid, or
// by primary key for tables WITHOUT ROWID and for queries; a query can be
// modified only when all its columns come from one table and include that
// table's primary key.
//
// A write of its own is a BEGIN IMMEDIATE transaction, so it holds the
// write lock from its first read of the row to its commit; a commit that
// fails (another connection still reads) is rolled back, and the connection
// is left outside any transaction. A statement that meets another
// connection's lock retries for BusyTimeout milliseconds before it raises
// "database is locked".
//
// Field types follow the declared column types; text is UTF-8 in the
// database and Windows-1252 in the fields.
class TSQLiteDataSet : public TCustomSQLDataSet {
public:
    using inherited = TCustomSQLDataSet;
    static void RegisterProperties(TypInfo::ClassBuilder<TSQLiteDataSet>& c);
    explicit TSQLiteDataSet(TComponent* AOwner);

    static constexpr int32_t DefaultBusyTimeout = 1000;

    // Published. Milliseconds; 0 (and anything below) does not wait.
    int32_t GetBusyTimeout() const { return FBusyTimeout; }
    void SetBusyTimeout(int32_t Value);

    // Placeholders are '?' (or '?NNN').
    int32_t ExecSQL(const String& SQL, const std::vector<Variant>& Params = {}) override;

protected:
    ~TSQLiteDataSet() override;

    void LoadRows(bool Define) override;
    void CloseConnection() noexcept override;
    std::string Placeholder(int32_t Index) const override;
    void BeginWrite() override;
    void CommitWrite() override;
    void RollbackWrite() noexcept override;
    std::optional<TRowImage> RunCommand(const TCommand& Command) override;

private:
    // What opening selects: the query, or the table with its rowid first.
    struct TSource {
        std::string Sql;
        bool IsTable = false;  // TableName names a table (not a view)
        bool HasRowId = false;
    };
    // The raw rows of a result, read before the fields are defined.
    class TRawRows;

    sqlite::Connection& Connection();
    TSource SourceToSelect();
    void DefineFields(const sqlite::Statement& Result, const TRawRows& Rows, const TSource& Source);
    // The type and size of each field, as a row is converted.
    struct TColumnType {
        TFieldType Type;
        int32_t Size;
    };
    std::vector<TColumnType> ColumnTypes() const;
    // Converts and digests a row's values into Cells.
    void ReadRow(const std::vector<sqlite::RawValue>& Row, const std::vector<TColumnType>& Types,
                 TRowCells Cells) const;

    std::unique_ptr<sqlite::Connection> FConnection;
    int32_t FBusyTimeout = DefaultBusyTimeout;
    bool FOwnTransaction = false;  // the running write began the transaction
};

}  // namespace vcl
