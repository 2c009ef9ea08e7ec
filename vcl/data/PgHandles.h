// Private to the PostgreSQL dataset: one thin owning type per libpq handle.
// Every call that can fail checks its result and raises EDatabaseError with
// the server's message (and the owning component's name in front), so no
// caller can forget a check.
#pragma once

#include "vcl/data/DB.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct pg_conn;
struct pg_result;

namespace vcl::pg {

using Oid = unsigned int;

// One bound parameter: null, text, or bytes sent as they are (bytea).
struct Param {
    bool IsNull = true;
    bool Binary = false;
    std::string Bytes;

    static Param Null() { return Param(); }
    static Param Text(std::string Utf8) { return Param{false, false, std::move(Utf8)}; }
    static Param Blob(std::string Bytes) { return Param{false, true, std::move(Bytes)}; }
};

// A result: its rows in text form, and what the server says about its
// columns.
class Result {
public:
    Result() = default;
    explicit Result(pg_result* Handle) : FHandle(Handle) {}
    ~Result();
    Result(Result&& Other) noexcept;
    Result& operator=(Result&& Other) noexcept;
    Result(const Result&) = delete;
    Result& operator=(const Result&) = delete;

    int32_t Rows() const;
    int32_t Columns() const;
    bool IsNull(int32_t Row, int32_t Column) const;
    // UTF-8 text; valid as long as the result.
    std::string_view Value(int32_t Row, int32_t Column) const;
    std::string ColumnName(int32_t Column) const;
    Oid ColumnType(int32_t Column) const;
    // The type modifier (a varchar's length + 4, a numeric's precision and
    // scale), -1 when none.
    int32_t ColumnModifier(int32_t Column) const;
    // The table a column comes from and its column number there; 0 for an
    // expression.
    Oid ColumnTable(int32_t Column) const;
    int32_t ColumnTableColumn(int32_t Column) const;
    // The rows an INSERT, UPDATE or DELETE touched.
    int32_t AffectedRows() const;
    // The command tag: "COMMIT", "INSERT 0 1", ...
    std::string CommandStatus() const;

private:
    pg_result* FHandle = nullptr;
};

class Connection;

// The rows of a query as the server sends them, one at a time, so that a
// large result never sits in memory twice. Leaving early (an exception
// while reading) cancels the query and drains what is left, so the
// connection can be used again.
class RowStream {
public:
    RowStream(Connection& Owner, const std::string& Sql);
    ~RowStream();
    RowStream(const RowStream&) = delete;
    RowStream& operator=(const RowStream&) = delete;

    // The next row (a one-row result), or false at the end.
    bool Next(Result& Row);

private:
    void Drain(bool Cancel) noexcept;

    Connection& FOwner;
    bool FDone = false;
};

class Connection {
public:
    // Owner names the errors (may be null).
    explicit Connection(const TComponent* Owner) : FOwner(Owner) {}
    ~Connection() { Close(); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Connects with a connection string or URI, in UTF-8, with the session
    // settings whose text forms the dataset reads: ISO dates, floats that
    // read back exactly, hex bytea.
    void Open(const std::string& ConnInfo);
    bool IsOpen() const { return FConn != nullptr; }
    // Whether the server dropped the connection.
    bool IsBroken() const;
    void Close() noexcept;
    // Makes a connection the server dropped again.
    void Revive();

    // Runs one statement (or, without parameters, several); raises unless
    // the server reports success. A statement that finds the connection
    // dropped while a transaction was open raises that the transaction's
    // work is gone, so that no later COMMIT is taken for a success.
    Result Exec(const std::string& Sql);
    Result Exec(const std::string& Sql, const std::vector<Param>& Params);
    // For undoing in cleanup paths: never raises; returns whether it ran.
    bool TryExec(const char* Sql) noexcept;
    // The description of the columns Sql returns (no rows; Sql is prepared
    // as the unnamed statement, which the next statement with parameters
    // replaces).
    Result Describe(const std::string& Sql);

    // Whether a transaction (or a failed one) is open.
    bool InTransaction() const;

    [[noreturn]] void Raise(const pg_result* Failed) const;

private:
    friend class RowStream;

    Result Check(pg_result* Handle, bool OpenBefore);
    void ApplySessionSettings();

    const TComponent* FOwner;
    pg_conn* FConn = nullptr;
};

// Decodes bytea's hex text form ("\x0a1b...").
bool DecodeByteaHex(std::string_view Text, std::string& Bytes);

}  // namespace vcl::pg
