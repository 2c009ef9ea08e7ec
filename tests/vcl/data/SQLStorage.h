// Where a test's table lives, for the suites that run against every
// dataset: in memory, in an SQLite file, or on the PostgreSQL test server.
// Each kind makes the dataset a test drives; the SQL kinds also open more
// datasets on the same table through connections of their own, and read
// what the database holds through one that bypasses the datasets.
#pragma once

#include "DataSetFixtures.h"
#include "PgScratch.h"

#include "vcl/data/PgDS.h"
#include "vcl/data/SQLiteDS.h"

#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <memory>

namespace datatest {

class Storage {
public:
    virtual ~Storage() = default;
    // An open dataset named Name on a new table with these columns, filled
    // with the rows through the dataset's own insert path.
    virtual vcl::TCustomMemDataSet* Make(vcl::TComponent* Owner, const std::vector<FieldSpec>& Fields,
                                         const std::vector<Row>& Rows, const char* Name = "Table1") = 0;
};

class SQLStorage : public Storage {
public:
    // A closed dataset named Name on the table, with a connection of its own.
    virtual vcl::TCustomSQLDataSet* DataSet(vcl::TComponent* Owner, const vcl::String& Table,
                                            const char* Name = "Table1") const = 0;
    // Runs SQL on a connection of the test's own; returns the rows as the
    // command-line tools print them ('|' between columns, one line each),
    // or the database's message when it fails.
    virtual std::string Query(const std::string& Sql) const = 0;
    // A column type that numbers new rows itself and is the primary key.
    virtual std::string NumberedKey() const = 0;

    vcl::TCustomMemDataSet* Make(vcl::TComponent* Owner, const std::vector<FieldSpec>& Fields,
                                 const std::vector<Row>& Rows, const char* Name = "Table1") override
    {
        const std::string table = "items" + (++FTables > 1 ? std::to_string(FTables) : std::string());
        std::string ddl;
        for (const FieldSpec& f : Fields)
            ddl += (ddl.empty() ? "" : ", ") + std::string(f.Name) + " " + ColumnType(f) + (f.Required ? " NOT NULL" : "");
        const std::string failed = Query("CREATE TABLE " + table + " (" + ddl + ")");
        EXPECT_EQ(failed, "");
        vcl::TCustomSQLDataSet* ds = DataSet(Owner, table, Name);
        ds->Open();
        AppendRows(ds, Rows);
        return ds;
    }

private:
    // The declared type that maps back to the field type on both databases.
    static std::string ColumnType(const FieldSpec& f)
    {
        switch (f.Type) {
        case vcl::ftString:
            return "VARCHAR(" + std::to_string(f.Size) + ")";
        case vcl::ftInteger:
            return "INTEGER";
        case vcl::ftFloat:
            return "DOUBLE PRECISION";
        case vcl::ftBoolean:
            return "BOOLEAN";
        case vcl::ftDate:
            return "DATE";
        case vcl::ftMemo:
            return "TEXT";
        default:
            ADD_FAILURE() << "no SQL type for " << vcl::FieldTypeName(f.Type);
            return "BLOB";
        }
    }

    int FTables = 0;
};

class MemoryStorage : public Storage {
public:
    vcl::TCustomMemDataSet* Make(vcl::TComponent* Owner, const std::vector<FieldSpec>& Fields,
                                 const std::vector<Row>& Rows, const char* Name = "Table1") override
    {
        return MakeMemTable(Owner, Fields, Rows, Name);
    }
};

// A database file in a folder of its own, removed at the end.
class SQLiteStorage : public SQLStorage {
public:
    SQLiteStorage()
    {
        char folder[] = "/tmp/sqlstorage-XXXXXX";
        if (!mkdtemp(folder))
            ADD_FAILURE() << "no temporary folder";
        FFolder = folder;
        FFile = FFolder + "/test.db";
    }
    ~SQLiteStorage() override { std::filesystem::remove_all(FFolder); }

    const std::string& File() const { return FFile; }

    vcl::TCustomSQLDataSet* DataSet(vcl::TComponent* Owner, const vcl::String& Table,
                                    const char* Name = "Table1") const override
    {
        auto* ds = new vcl::TSQLiteDataSet(Owner);
        ds->SetName(Name);
        ds->SetDatabaseName(FFile);
        ds->SetTableName(Table);
        return ds;
    }

    std::string Query(const std::string& Sql) const override
    {
        sqlite3* db = nullptr;
        sqlite3_open_v2(FFile.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        std::string out;
        char* error = nullptr;
        auto row = [](void* text, int columns, char** values, char**) {
            auto& s = *static_cast<std::string*>(text);
            for (int c = 0; c < columns; ++c)
                s += (c ? "|" : "") + std::string(values[c] ? values[c] : "");
            s += "\n";
            return 0;
        };
        if (sqlite3_exec(db, Sql.c_str(), row, &out, &error) != SQLITE_OK)
            out = error ? error : "?";
        sqlite3_free(error);
        sqlite3_close_v2(db);
        return out;
    }

    std::string NumberedKey() const override { return "INTEGER PRIMARY KEY"; }

private:
    std::string FFolder, FFile;
};

// A schema of its own on the test server.
class PgStorage : public SQLStorage {
public:
    const PgScratch& Scratch() const { return FScratch; }
    PgScratch& Scratch() { return FScratch; }

    vcl::TCustomSQLDataSet* DataSet(vcl::TComponent* Owner, const vcl::String& Table,
                                    const char* Name = "Table1") const override
    {
        auto* ds = new vcl::TPgDataSet(Owner);
        ds->SetName(Name);
        ds->SetDatabaseName(FScratch.ConnInfo());
        ds->SetTableName(Table);
        return ds;
    }

    std::string Query(const std::string& Sql) const override { return FScratch.Exec(Sql); }

    std::string NumberedKey() const override { return "SERIAL PRIMARY KEY"; }

private:
    PgScratch FScratch;
};

// A kind of storage as a test parameter: its name, why it cannot run here
// (empty when it can), and a fresh storage per test.
struct StorageKind {
    const char* Name;
    std::string (*Unavailable)();
    std::function<std::unique_ptr<Storage>()> Start;
};

inline void PrintTo(const StorageKind& kind, std::ostream* os) { *os << kind.Name; }

inline std::string AlwaysAvailable() { return ""; }

inline const StorageKind kMemoryStorage{"Memory", &AlwaysAvailable, [] { return std::make_unique<MemoryStorage>(); }};
inline const StorageKind kSQLiteStorage{"SQLite", &AlwaysAvailable, [] { return std::make_unique<SQLiteStorage>(); }};
inline const StorageKind kPgStorage{"PostgreSQL", &PgScratch::Unavailable, [] { return std::make_unique<PgStorage>(); }};

inline std::string StorageName(const ::testing::TestParamInfo<StorageKind>& info) { return info.param.Name; }

}  // namespace datatest
