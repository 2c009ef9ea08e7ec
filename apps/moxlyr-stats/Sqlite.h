// Thin owners of an SQLite connection and statement that check every result
// and raise EStatsInput with SQLite's own message.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace moxlyr::stats {

class TSqliteStatement;

class TSqliteDatabase {
public:
    enum class TMode { ReadOnly, Memory };

    // ReadOnly opens an existing file without ever writing to it: no
    // journal rollback, no WAL checkpoint, nothing created. Memory opens a
    // private in-memory database.
    TSqliteDatabase(const std::string& Path, TMode Mode);
    TSqliteDatabase(TSqliteDatabase&& Other) noexcept;
    TSqliteDatabase& operator=(TSqliteDatabase&&) = delete;
    ~TSqliteDatabase();

    // One statement; text after it other than blanks or comments is
    // refused, so that SQL given by a user can never run a second one.
    // Context prefixes SQLite's message when the text does not compile.
    TSqliteStatement Prepare(const std::string& SQL, const std::string& Context = "") const;
    void Execute(const std::string& SQL) const;
    // From here on only reading statements compile: SELECT, reads of
    // tables, functions and recursive common table expressions.
    void AllowOnlyReads();

    sqlite3* Handle() const { return FHandle; }

private:
    sqlite3* FHandle = nullptr;
};

class TSqliteStatement {
public:
    TSqliteStatement(const TSqliteDatabase& Database, sqlite3_stmt* Handle);
    TSqliteStatement(TSqliteStatement&& Other) noexcept;
    TSqliteStatement& operator=(TSqliteStatement&&) = delete;
    ~TSqliteStatement();

    // Advances to the next row; false at the end.
    bool Step();
    void BindText(int Index, std::string_view Text);
    void BindNull(int Index);
    void Reset();
    int ColumnCount() const;
    std::string ColumnName(int Column) const;

    sqlite3_stmt* Handle() const { return FHandle; }

private:
    const TSqliteDatabase* FDatabase;
    sqlite3_stmt* FHandle;
};

// Double-quotes an identifier, doubling the quotes inside it.
std::string QuoteIdent(std::string_view Name);

}  // namespace moxlyr::stats
