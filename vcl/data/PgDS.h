// A dataset over a table or a query of a PostgreSQL server.
#pragma once

#include "vcl/data/SQLDS.h"

#include <memory>

namespace vcl {

namespace pg {
class Connection;
class Result;
}  // namespace pg

// A table or a query of the PostgreSQL database DatabaseName names (a
// connection string, "host=... dbname=...", or a URI,
// "postgresql://user@host/db"), written back as TCustomSQLDataSet
// describes: each post in a transaction of its own, errors raised with the
// server's message. Rows are found by primary key; a table without one by
// its row address (ctid), so that any change to such a row since it was read
// counts as a conflict. A query can be modified only when all its columns
// come from one table and include that table's primary key.
//
// Field types follow the server's column types: integer, smallint, bigint,
// numeric (BCD up to four decimals and fourteen whole digits, float beyond),
// real and double precision, boolean, varchar(n) and char(n) as strings of
// that size, text and unbounded varchar as memos, date, time, timestamp (with
// or without time zone, read as the session shows it), bytea as a blob, and
// anything else as its text. A serial or identity integer is numbered by the
// server; a NOT NULL column without a default is Required.
//
// A connection the server dropped is made again on the next use; a
// statement that finds it dropped inside a transaction (a post's own, or one
// the caller opened with ExecSQL("BEGIN")) raises that the transaction's
// work was rolled back.
class TPgDataSet : public TCustomSQLDataSet {
public:
    using inherited = TCustomSQLDataSet;
    static void RegisterProperties(TypInfo::ClassBuilder<TPgDataSet>& c);
    explicit TPgDataSet(TComponent* AOwner);

    // Placeholders are $1, $2, ..., or '?' as for SQLite (each '?' outside
    // literals and quoted names, when there are as many as parameters).
    // Without parameters the text may hold several statements.
    int32_t ExecSQL(const String& SQL, const std::vector<Variant>& Params = {}) override;

    // Whether Name is a PostgreSQL URI or connection string rather than a
    // file name.
    static bool IsConnectionString(const String& Name);
    // The connection string without its password, for showing to people.
    static String DisplayName(const String& ConnInfo);

protected:
    ~TPgDataSet() override;

    void LoadRows(bool Define) override;
    void CloseConnection() noexcept override;
    std::string Placeholder(int32_t Index) const override;
    std::string RowLockClause() const override { return " FOR UPDATE"; }
    void BeginWrite() override;
    void CommitWrite() override;
    void RollbackWrite() noexcept override;
    std::optional<TRowImage> RunCommand(const TCommand& Command) override;

private:
    // How a column's text reads.
    struct TColumnForm {
        TFieldType Type = ftUnknown;
        int32_t Size = 0;
        bool Bytea = false;     // hex text to bytes
        bool WithZone = false;  // a time-zone suffix to ignore
    };
    struct TSource;

    pg::Connection& Connection();
    // Runs Step on the connection. When it failed because the server had
    // dropped the idle connection, nothing of it ran, so it runs once more
    // on a new connection. (A drop inside a transaction is raised: its work
    // is gone.)
    template <class F>
    void OnLiveConnection(F&& Step);
    TSource SourceToSelect(pg::Connection& Db);
    void DefineFields(pg::Connection& Db, const pg::Result& Description, const TSource& Source);
    // The row address of a row read with its ctid first (0 without one).
    int64_t LocatorOf(const pg::Result& Row, int32_t Index, bool WithLocator) const;
    // Converts and digests the row's columns into Cells.
    void ReadRow(const pg::Result& Row, int32_t Index, bool WithLocator, TRowCells Cells) const;

    std::unique_ptr<pg::Connection> FConnection;
    std::vector<TColumnForm> FForms;  // per column, while open
    bool FOwnTransaction = false;     // the running write began the transaction
};

}  // namespace vcl
