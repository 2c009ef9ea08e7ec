// A dataset over a table or a query of an SQLite database.
#pragma once

#include "vcl/data/MemDS.h"

#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace vcl {

// Opens a table (TableName) or a query (SQL) of the database file
// DatabaseName (or ":memory:") and keeps its rows in memory. Each post or
// delete is written back at once, by rowid or primary key, with bound
// parameters, inside its own transaction: a failing write rolls back,
// raises EDatabaseError with SQLite's message, and leaves the stored record
// unchanged. A query can be modified only when all its columns come from
// one table and include that table's primary key.
//
// Field types follow the declared column types; text is UTF-8 in the
// database and Windows-1252 in the fields, and only the fields a user
// changed are written back.
class TSQLiteDataSet : public TCustomMemDataSet {
public:
    using inherited = TCustomMemDataSet;
    static void RegisterProperties(TypInfo::ClassBuilder<TSQLiteDataSet>& c);
    explicit TSQLiteDataSet(TComponent* AOwner);

    // Published. Changing the database closes its connection (the dataset
    // must be closed).
    const String& GetDatabaseName() const { return FDatabaseName; }
    void SetDatabaseName(const String& Value);
    const String& GetTableName() const { return FTableName; }
    void SetTableName(const String& Value);
    // A query's text; when not empty it is used instead of TableName.
    TStrings* GetSQL() const { return FSQL; }
    void SetSQL(TStrings* Value);

    bool GetCanModify() const override;
    // Runs statements on the dataset's connection (opened on demand) and
    // returns the number of rows the last one changed. Parameters ('?') are
    // bound to a single statement; they are never spliced into the text.
    int32_t ExecSQL(const String& SQL, const std::vector<Variant>& Params = {});

protected:
    ~TSQLiteDataSet() override;

    void InternalOpen() override;
    void InternalClose() override;
    // Runs the query again; the fields stay as they are.
    void InternalRefresh() override;
    void WriteRecord(const TRecordData* Stored, TRecordData& Values, int64_t& Id) override;
    void EraseRecord(const TRecordData& Stored, int64_t Id) override;

private:
    // Where a field's values live in the database, for writing back.
    struct TColumn {
        std::string Name;  // UTF-8 column name in the written table
        bool Key = false;  // part of the primary key used to find the row
    };

    // Reads the rows into the store; Define also builds the field
    // definitions and finds where rows are written back.
    void LoadRows(bool Define);
    sqlite3* Connection();
    void CloseConnection();
    [[noreturn]] void RaiseSQLite() const;
    std::string SelectText() const;
    // The WHERE clause that finds a stored row, and its values.
    std::string KeyCondition() const;
    void BindKey(sqlite3_stmt* Statement, int32_t FirstIndex, const TRecordData& Stored, int64_t Id) const;
    // Reads the row the key finds back into Values, so that defaults and
    // triggers of the database show.
    void ReloadRow(TRecordData& Values, int64_t Id) const;

    String FDatabaseName;
    String FTableName;
    TStrings* FSQL;
    sqlite3* FConnection = nullptr;

    // Set while open.
    std::string FWriteTable;  // UTF-8; empty when the rows cannot be written
    std::vector<TColumn> FColumns;
    bool FUseRowId = false;
};

}  // namespace vcl
