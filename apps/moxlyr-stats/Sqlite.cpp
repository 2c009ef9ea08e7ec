#include "Sqlite.h"

#include "StatsError.h"

#include <sqlite3.h>

#include <limits>

namespace moxlyr::stats {

namespace {

// How long a reader waits for a writer of a database in rollback-journal
// mode to finish its commit before it reports the database as locked.
constexpr int kBusyTimeoutMs = 5000;

int AuthorizeReads(void*, int Action, const char*, const char*, const char*, const char*)
{
    switch (Action) {
    case SQLITE_SELECT:
    case SQLITE_READ:
    case SQLITE_FUNCTION:
    case SQLITE_RECURSIVE:
        return SQLITE_OK;
    default:
        return SQLITE_DENY;
    }
}

[[noreturn]] void Raise(sqlite3* Handle, const std::string& Context)
{
    const std::string message = Handle ? sqlite3_errmsg(Handle) : "out of memory";
    throw EStatsInput(Context.empty() ? message : Context + ": " + message);
}

// Whether Rest holds another statement: it compiles to one (or fails to
// compile, which is refused just the same). Blanks, comments and empty
// statements compile to none.
bool HoldsAnotherStatement(sqlite3* Handle, const char* Rest)
{
    while (*Rest) {
        sqlite3_stmt* next = nullptr;
        const char* after = nullptr;
        const int rc = sqlite3_prepare_v2(Handle, Rest, -1, &next, &after);
        sqlite3_finalize(next);
        if (rc != SQLITE_OK || next)
            return true;
        if (!after || after == Rest)
            return false;
        Rest = after;
    }
    return false;
}

}  // namespace

TSqliteDatabase::TSqliteDatabase(const std::string& Path, TMode Mode)
{
    // One thread uses the connection, so SQLite need not lock it around
    // every call (a quarter of the reading time of a large table).
    const int flags = SQLITE_OPEN_NOMUTEX
                      | (Mode == TMode::ReadOnly ? SQLITE_OPEN_READONLY
                                                 : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_MEMORY);
    const int rc = sqlite3_open_v2(Mode == TMode::ReadOnly ? Path.c_str() : ":memory:", &FHandle, flags, nullptr);
    if (rc != SQLITE_OK) {
        const std::string message = FHandle ? sqlite3_errmsg(FHandle) : "out of memory";
        sqlite3_close(FHandle);
        FHandle = nullptr;
        throw EStatsInput(Path + ": " + message);
    }
    sqlite3_busy_timeout(FHandle, kBusyTimeoutMs);
}

TSqliteDatabase::TSqliteDatabase(TSqliteDatabase&& Other) noexcept : FHandle(Other.FHandle)
{
    Other.FHandle = nullptr;
}

TSqliteDatabase::~TSqliteDatabase() { sqlite3_close(FHandle); }

TSqliteStatement TSqliteDatabase::Prepare(const std::string& SQL, const std::string& Context) const
{
    sqlite3_stmt* handle = nullptr;
    const char* rest = nullptr;
    if (sqlite3_prepare_v2(FHandle, SQL.c_str(), static_cast<int>(SQL.size()), &handle, &rest) != SQLITE_OK)
        Raise(FHandle, Context);
    TSqliteStatement statement(*this, handle);
    const std::string prefix = Context.empty() ? "" : Context + ": ";
    if (!handle)
        throw EStatsInput(prefix + "no statement to run");
    if (rest && HoldsAnotherStatement(FHandle, rest))
        throw EStatsInput(prefix + "only one statement is allowed");
    return statement;
}

void TSqliteDatabase::Execute(const std::string& SQL) const
{
    TSqliteStatement statement = Prepare(SQL);
    while (statement.Step()) {
    }
}

void TSqliteDatabase::AllowOnlyReads() { sqlite3_set_authorizer(FHandle, AuthorizeReads, nullptr); }

TSqliteStatement::TSqliteStatement(const TSqliteDatabase& Database, sqlite3_stmt* Handle)
    : FDatabase(&Database), FHandle(Handle)
{
}

TSqliteStatement::TSqliteStatement(TSqliteStatement&& Other) noexcept
    : FDatabase(Other.FDatabase), FHandle(Other.FHandle)
{
    Other.FHandle = nullptr;
}

TSqliteStatement::~TSqliteStatement() { sqlite3_finalize(FHandle); }

bool TSqliteStatement::Step()
{
    const int rc = sqlite3_step(FHandle);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    Raise(FDatabase->Handle(), "");
}

void TSqliteStatement::BindText(int Index, std::string_view Text)
{
    // A length that does not fit an int would wrap to "up to the first NUL".
    if (Text.size() > static_cast<size_t>(std::numeric_limits<int>::max()))
        throw EStatsInput("a value of " + std::to_string(Text.size()) + " bytes is too long");
    if (sqlite3_bind_text(FHandle, Index, Text.data(), static_cast<int>(Text.size()), SQLITE_TRANSIENT) != SQLITE_OK)
        Raise(FDatabase->Handle(), "");
}

void TSqliteStatement::BindNull(int Index)
{
    if (sqlite3_bind_null(FHandle, Index) != SQLITE_OK)
        Raise(FDatabase->Handle(), "");
}

void TSqliteStatement::Reset()
{
    sqlite3_reset(FHandle);
    sqlite3_clear_bindings(FHandle);
}

int TSqliteStatement::ColumnCount() const { return sqlite3_column_count(FHandle); }

std::string TSqliteStatement::ColumnName(int Column) const
{
    const char* name = sqlite3_column_name(FHandle, Column);
    return name ? name : "";
}

std::string QuoteIdent(std::string_view Name)
{
    std::string quoted = "\"";
    for (char c : Name) {
        quoted += c;
        if (c == '"')
            quoted += '"';
    }
    return quoted + "\"";
}

}  // namespace moxlyr::stats
