#include "vcl/data/SQLiteHandles.h"

#include <sqlite3.h>

#include <utility>

namespace vcl::sqlite {

// ---------------------------------------------------------------- Connection

void Connection::Open(const std::string& Path)
{
    Close();
    sqlite3* db = nullptr;
    // A dataset, like every component, is used from one thread at a time, so
    // SQLite need not lock the connection around every call of a load.
    const int rc =
        sqlite3_open_v2(Path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        const String message = Utf8ToAnsi(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
        sqlite3_close_v2(db);
        DatabaseError(message, FOwner);
    }
    FDb = db;
}

void Connection::Close() noexcept
{
    sqlite3_close_v2(FDb);
    FDb = nullptr;
}

void Connection::SetBusyTimeout(int32_t Milliseconds)
{
    if (sqlite3_busy_timeout(FDb, Milliseconds) != SQLITE_OK)
        Raise();
}

void Connection::Exec(const char* Sql)
{
    if (sqlite3_exec(FDb, Sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        Raise();
}

bool Connection::TryExec(const char* Sql) noexcept { return sqlite3_exec(FDb, Sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

Statement Connection::Prepare(std::string_view Sql, const char** Tail) const
{
    sqlite3_stmt* handle = nullptr;
    if (sqlite3_prepare_v2(FDb, Sql.data(), static_cast<int>(Sql.size()), &handle, Tail) != SQLITE_OK)
        Raise();
    return Statement(*this, handle);
}

bool Connection::Compiles(std::string_view Sql) const noexcept
{
    sqlite3_stmt* handle = nullptr;
    const bool ok = sqlite3_prepare_v2(FDb, Sql.data(), static_cast<int>(Sql.size()), &handle, nullptr) == SQLITE_OK;
    sqlite3_finalize(handle);
    return ok;
}

bool Connection::ColumnConstraints(const char* Database, const char* Table, const char* Column, bool& NotNull,
                                   bool& PrimaryKey) const
{
    int notNull = 0, primaryKey = 0;
    const bool found = sqlite3_table_column_metadata(FDb, Database, Table, Column, nullptr, nullptr, &notNull,
                                                     &primaryKey, nullptr)
                       == SQLITE_OK;
    NotNull = found && notNull;
    PrimaryKey = found && primaryKey;
    return found;
}

bool Connection::InTransaction() const { return FDb && sqlite3_get_autocommit(FDb) == 0; }

int32_t Connection::Changes() const { return sqlite3_changes(FDb); }

void Connection::Raise() const { DatabaseError(Utf8ToAnsi(sqlite3_errmsg(FDb)), FOwner); }

// ---------------------------------------------------------------- Statement

Statement::~Statement() { sqlite3_finalize(FHandle); }

Statement::Statement(Statement&& Other) noexcept
    : FConnection(Other.FConnection), FHandle(std::exchange(Other.FHandle, nullptr))
{
}

Statement& Statement::operator=(Statement&& Other) noexcept
{
    if (this != &Other) {
        sqlite3_finalize(FHandle);
        FConnection = Other.FConnection;
        FHandle = std::exchange(Other.FHandle, nullptr);
    }
    return *this;
}

int32_t Statement::ParameterCount() const { return sqlite3_bind_parameter_count(FHandle); }

void Statement::CheckBind(int Result) const
{
    if (Result != SQLITE_OK)
        FConnection->Raise();
}

void Statement::BindNull(int32_t Index) { CheckBind(sqlite3_bind_null(FHandle, Index)); }

void Statement::BindInt(int32_t Index, int64_t Value) { CheckBind(sqlite3_bind_int64(FHandle, Index, Value)); }

void Statement::BindFloat(int32_t Index, double Value) { CheckBind(sqlite3_bind_double(FHandle, Index, Value)); }

void Statement::BindText(int32_t Index, std::string_view Utf8)
{
    CheckBind(sqlite3_bind_text64(FHandle, Index, Utf8.data(), Utf8.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

void Statement::BindBlob(int32_t Index, std::string_view Bytes)
{
    CheckBind(sqlite3_bind_blob64(FHandle, Index, Bytes.data(), Bytes.size(), SQLITE_TRANSIENT));
}

bool Statement::Step()
{
    const int rc = sqlite3_step(FHandle);
    if (rc == SQLITE_ROW)
        return true;
    if (rc != SQLITE_DONE)
        FConnection->Raise();
    return false;
}

int32_t Statement::ColumnCount() const { return sqlite3_column_count(FHandle); }

std::string Statement::ColumnName(int32_t Column) const
{
    const char* name = sqlite3_column_name(FHandle, Column);
    return name ? name : "";
}

const char* Statement::DeclaredType(int32_t Column) const { return sqlite3_column_decltype(FHandle, Column); }

const char* Statement::OriginDatabase(int32_t Column) const { return sqlite3_column_database_name(FHandle, Column); }

const char* Statement::OriginTable(int32_t Column) const { return sqlite3_column_table_name(FHandle, Column); }

const char* Statement::OriginColumn(int32_t Column) const { return sqlite3_column_origin_name(FHandle, Column); }

int32_t Statement::Type(int32_t Column) const { return sqlite3_column_type(FHandle, Column); }

int64_t Statement::Int(int32_t Column) const { return sqlite3_column_int64(FHandle, Column); }

double Statement::Float(int32_t Column) const { return sqlite3_column_double(FHandle, Column); }

std::string_view Statement::Bytes(int32_t Column) const
{
    // Text first, then its length, as SQLite asks.
    const void* data = Type(Column) == SQLITE_BLOB ? sqlite3_column_blob(FHandle, Column)
                                                   : static_cast<const void*>(sqlite3_column_text(FHandle, Column));
    const int size = sqlite3_column_bytes(FHandle, Column);
    return data ? std::string_view(static_cast<const char*>(data), static_cast<size_t>(size)) : std::string_view();
}

RawValue Statement::Value(int32_t Column) const
{
    RawValue v;
    v.Type = Type(Column);
    switch (v.Type) {
    case SQLITE_INTEGER:
        v.Int = Int(Column);
        break;
    case SQLITE_FLOAT:
        v.Float = Float(Column);
        break;
    case SQLITE_TEXT:
    case SQLITE_BLOB:
        v.Bytes = Bytes(Column);
        break;
    default:
        break;
    }
    return v;
}

}  // namespace vcl::sqlite
