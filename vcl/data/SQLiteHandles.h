// Private to the SQLite dataset: one thin owning type per SQLite handle.
// Every call that can fail checks its result and raises EDatabaseError with
// SQLite's message (and the owning component's name in front), so no caller
// can forget a check.
#pragma once

#include "vcl/data/DB.h"

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace vcl::sqlite {

class Statement;

// A column value as SQLite returned it: its storage class (SQLITE_NULL,
// SQLITE_INTEGER, ...) and the value of that class. The bytes are SQLite's
// (or a copy's) and live only as long as the row they were read from.
struct RawValue {
    int Type = 0;
    int64_t Int = 0;
    double Float = 0;
    std::string_view Bytes;  // text (UTF-8) or blob
};

class Connection {
public:
    // Owner names the errors (may be null).
    explicit Connection(const TComponent* Owner) : FOwner(Owner) {}
    ~Connection() { Close(); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Opens (creating a missing file) the database at the UTF-8 path.
    void Open(const std::string& Path);
    bool IsOpen() const { return FDb != nullptr; }
    void Close() noexcept;

    // How long a statement waits for another connection's lock before it
    // raises "database is locked".
    void SetBusyTimeout(int32_t Milliseconds);
    // Runs statements without parameters.
    void Exec(const char* Sql);
    // For undoing in cleanup paths: never raises; returns whether it ran.
    bool TryExec(const char* Sql) noexcept;
    // Prepares the first statement of Sql; Tail receives where the next
    // one starts. The statement is empty when Sql holds only blanks or a
    // comment.
    Statement Prepare(std::string_view Sql, const char** Tail = nullptr) const;
    // Whether Sql prepares: for probing what the database has.
    bool Compiles(std::string_view Sql) const noexcept;
    // The declared constraints of a table's column; false when there is no
    // such column.
    bool ColumnConstraints(const char* Database, const char* Table, const char* Column, bool& NotNull,
                           bool& PrimaryKey) const;

    // Whether a transaction is open on the connection.
    bool InTransaction() const;
    int32_t Changes() const;
    [[noreturn]] void Raise() const;

private:
    const TComponent* FOwner;
    sqlite3* FDb = nullptr;
};

class Statement {
public:
    Statement() = default;
    Statement(const Connection& Owner, sqlite3_stmt* Handle) : FConnection(&Owner), FHandle(Handle) {}
    ~Statement();
    Statement(Statement&& Other) noexcept;
    Statement& operator=(Statement&& Other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool IsEmpty() const { return FHandle == nullptr; }
    int32_t ParameterCount() const;
    // 1-based, as SQLite counts parameters.
    void BindNull(int32_t Index);
    void BindInt(int32_t Index, int64_t Value);
    void BindFloat(int32_t Index, double Value);
    void BindText(int32_t Index, std::string_view Utf8);
    void BindBlob(int32_t Index, std::string_view Bytes);

    // Runs to the next row: true on a row, false when done.
    bool Step();

    // The result's columns, 0-based.
    int32_t ColumnCount() const;
    std::string ColumnName(int32_t Column) const;
    // Null where SQLite knows none (an expression).
    const char* DeclaredType(int32_t Column) const;
    const char* OriginDatabase(int32_t Column) const;
    const char* OriginTable(int32_t Column) const;
    const char* OriginColumn(int32_t Column) const;
    // The current row's values.
    int32_t Type(int32_t Column) const;  // SQLITE_INTEGER, ...
    int64_t Int(int32_t Column) const;
    double Float(int32_t Column) const;
    // Text (UTF-8) or blob bytes; valid until the next Step.
    std::string_view Bytes(int32_t Column) const;
    // The value and its storage class; its bytes are valid until the next Step.
    RawValue Value(int32_t Column) const;

private:
    void CheckBind(int Result) const;

    const Connection* FConnection = nullptr;
    sqlite3_stmt* FHandle = nullptr;
};

}  // namespace vcl::sqlite
