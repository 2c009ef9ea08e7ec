// The SQLite dataset: type mapping, write-back checked against the sqlite3
// command-line tool's view of the file, failing writes, locks held by other
// connections, a writer killed mid-post, text conversion at the edge, and
// queries. What it shares with the PostgreSQL dataset is tested in
// DataSetTest.cpp.
#include "vcl/data/SQLiteDS.h"

#include "DataSetFixtures.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

using namespace vcl;
using datatest::ExpectError;

namespace {

// A connection of another program to the same file, held open across steps
// (the command-line tool lets its locks go when it ends).
class OtherConnection {
public:
    explicit OtherConnection(const std::string& file, int busyTimeout = 0)
    {
        if (sqlite3_open_v2(file.c_str(), &FDb, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            ADD_FAILURE() << "cannot open " << file;
        sqlite3_busy_timeout(FDb, busyTimeout);
    }
    ~OtherConnection() { sqlite3_close_v2(FDb); }
    OtherConnection(const OtherConnection&) = delete;
    OtherConnection& operator=(const OtherConnection&) = delete;

    // Runs the statements; returns SQLite's message when one fails.
    std::string Exec(const std::string& sql)
    {
        char* error = nullptr;
        if (sqlite3_exec(FDb, sql.c_str(), nullptr, nullptr, &error) == SQLITE_OK)
            return "";
        std::string message = error ? error : "?";
        sqlite3_free(error);
        return message;
    }

private:
    sqlite3* FDb = nullptr;
};

class SQLiteDSTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char dirTemplate[] = "/tmp/sqliteds-XXXXXX";
        ASSERT_NE(mkdtemp(dirTemplate), nullptr);
        dir = dirTemplate;
        file = dir + "/test.db";
        ds = new TSQLiteDataSet(root.get());
        ds->SetName("Table1");
        ds->SetDatabaseName(file);
    }

    void TearDown() override
    {
        root.reset();
        std::filesystem::remove_all(dir);
    }

    // What the sqlite3 command-line tool prints for `sql` on the file.
    std::string Cli(const std::string& sql) const
    {
        auto quote = [](const std::string& s) {
            std::string q = "'";
            for (char c : s)
                q += c == '\'' ? std::string("'\\''") : std::string(1, c);
            return q + "'";
        };
        const std::string command = "sqlite3 -batch " + quote(file) + " " + quote(sql) + " 2>&1";
        std::string out;
        if (FILE* pipe = popen(command.c_str(), "r")) {
            char buf[512];
            size_t n;
            while ((n = fread(buf, 1, sizeof buf, pipe)) > 0)
                out.append(buf, n);
            pclose(pipe);
        }
        return out;
    }

    std::string FileBytes() const
    {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

    void OpenTable(const char* table)
    {
        ds->SetTableName(table);
        ds->Open();
    }

    TField* F(const char* name) { return ds->FieldByName(name); }

    Owned<TComponent> root{new TComponent(nullptr)};
    TSQLiteDataSet* ds = nullptr;
    std::string dir, file;
    LocaleGuard locale{"en-US"};
};

TEST_F(SQLiteDSTest, DeclaredColumnTypesMapToFieldTypes)
{
    ds->ExecSQL("CREATE TABLE t (id INTEGER PRIMARY KEY, name VARCHAR(30) NOT NULL, code CHAR(3), notes TEXT,"
                " qty INTEGER, small SMALLINT, big BIGINT, ratio REAL, amount DOUBLE, price MONEY,"
                " exact DECIMAL(12,2), plain NUMERIC, flag BOOLEAN, born DATE, at TIME, stamp DATETIME,"
                " data BLOB)");
    OpenTable("t");
    const struct {
        const char* Field;
        TFieldType Type;
        int32_t Size;
        bool Required;
    } cases[] = {
        {"id", ftAutoInc, 0, false},  {"name", ftString, 30, true}, {"code", ftString, 3, false},
        {"notes", ftMemo, 0, false},  {"qty", ftInteger, 0, false}, {"small", ftSmallint, 0, false},
        {"big", ftLargeint, 0, false}, {"ratio", ftFloat, 0, false}, {"amount", ftFloat, 0, false},
        {"price", ftCurrency, 0, false}, {"exact", ftBCD, 2, false}, {"plain", ftBCD, 4, false},
        {"flag", ftBoolean, 0, false}, {"born", ftDate, 0, false},  {"at", ftTime, 0, false},
        {"stamp", ftDateTime, 0, false}, {"data", ftBlob, 0, false},
    };
    ASSERT_EQ(ds->GetFieldCount(), static_cast<int32_t>(std::size(cases)));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Field);
        EXPECT_EQ(F(c.Field)->GetDataType(), c.Type);
        if (c.Size) {
            EXPECT_EQ(F(c.Field)->GetSize(), c.Size);
        }
        EXPECT_EQ(F(c.Field)->GetRequired(), c.Required);
    }
    // An INTEGER column holding a value past 32 bits reads as a large integer.
    ds->Close();
    ds->ExecSQL("INSERT INTO t (name, qty) VALUES ('x', 5000000000)");
    ds->Open();
    EXPECT_EQ(F("qty")->GetDataType(), ftLargeint);
    EXPECT_EQ(dynamic_cast<TLargeintField*>(F("qty"))->GetAsLargeInt(), 5000000000);
}

TEST_F(SQLiteDSTest, EditedFieldsReachTheFileAsTheCommandLineToolSeesIt)
{
    ds->ExecSQL("CREATE TABLE people (id INTEGER PRIMARY KEY, name VARCHAR(20), city VARCHAR(20), born DATE,"
                " last_seen DATETIME, balance DECIMAL(10,2), active BOOLEAN);"
                "INSERT INTO people (name, city) VALUES ('Ann', 'Oslo'), ('Bob', 'Rome')");
    OpenTable("people");
    ds->Next();
    ds->Edit();
    F("name")->SetAsString("Robert");
    F("city")->SetAsString("Paris");
    F("born")->SetAsDateTime(EncodeDate(1970, 1, 2));
    F("last_seen")->SetAsDateTime(EncodeDate(2002, 3, 5) + EncodeTime(14, 7, 9, 45));
    F("balance")->SetAsString("12.5");
    F("active")->SetAsBoolean(true);
    ds->Post();
    ds->Close();

    EXPECT_EQ(Cli("SELECT id, name, city, born, last_seen, balance, active FROM people ORDER BY id"),
              "1|Ann|Oslo||||\n2|Robert|Paris|1970-01-02|2002-03-05 14:07:09.045|12.5|1\n");
    ds->Open();
    ds->Last();
    EXPECT_EQ(F("name")->GetAsString(), "Robert");
    EXPECT_EQ(F("born")->GetAsDateTime(), EncodeDate(1970, 1, 2));
    EXPECT_EQ(F("balance")->GetAsString(), "12.5");
    EXPECT_TRUE(F("active")->GetAsBoolean());

    // Appends and deletes reach the file too; the rowid alias is numbered
    // by SQLite.
    ds->AppendRecord({Variant::Null(), "Cy", "Bonn"});
    EXPECT_EQ(F("id")->GetAsInteger(), 3);
    ds->First();
    ds->Delete();
    ds->Close();
    EXPECT_EQ(Cli("SELECT id, name FROM people ORDER BY id"), "2|Robert\n3|Cy\n");
}

TEST_F(SQLiteDSTest, AConstraintViolationLeavesTheFileAndTheEditingState)
{
    ds->ExecSQL("CREATE TABLE stock (item VARCHAR(10) UNIQUE, qty INTEGER CHECK (qty >= 0));"
                "INSERT INTO stock VALUES ('nut', 5), ('bolt', 7)");
    OpenTable("stock");
    const std::string before = FileBytes();
    ds->Edit();
    F("qty")->SetAsInteger(-1);
    F("item")->SetAsString("screw");
    ExpectError<EDatabaseError>([&] { ds->Post(); }, "Table1: CHECK constraint failed: qty >= 0");
    EXPECT_EQ(ds->GetState(), dsEdit);
    EXPECT_EQ(F("qty")->GetAsInteger(), -1);  // the typed values are still there to fix
    EXPECT_EQ(FileBytes(), before);
    EXPECT_EQ(Cli("SELECT item, qty FROM stock"), "nut|5\nbolt|7\n");
    ds->Cancel();
    EXPECT_EQ(F("qty")->GetAsInteger(), 5);  // the stored record is unchanged

    ds->Append();
    F("item")->SetAsString("bolt");
    ExpectError<EDatabaseError>([&] { ds->Post(); }, "Table1: UNIQUE constraint failed: stock.item");
    EXPECT_EQ(ds->GetState(), dsInsert);
    ds->Cancel();
    EXPECT_EQ(ds->GetRecordCount(), 2);
    EXPECT_EQ(Cli("SELECT count(*) FROM stock"), "2\n");
}

TEST_F(SQLiteDSTest, NotNullColumnsAreRequiredFields)
{
    ds->ExecSQL("CREATE TABLE t (name TEXT NOT NULL)");
    OpenTable("t");
    ds->Append();
    ExpectError<EDatabaseError>([&] { ds->Post(); }, "Field 'name' must have a value");
    ds->Cancel();
    EXPECT_EQ(Cli("SELECT count(*) FROM t"), "0\n");
}

TEST_F(SQLiteDSTest, TextIsConvertedAtTheEdgeAndUnrepresentableTextIsNotWrittenBack)
{
    // U+20AC is 0x80 in Windows-1252; U+0416 has no place there. The
    // platform's own SQL text is Windows-1252, so the UTF-8 row comes from
    // the command-line tool.
    Cli("CREATE TABLE t (a VARCHAR(20), b VARCHAR(20));"
        "INSERT INTO t VALUES ('\xE2\x82\xAC 5', '\xD0\x96uk')");
    OpenTable("t");
    EXPECT_EQ(F("a")->GetAsString(), "\x80 5");
    EXPECT_EQ(F("b")->GetAsString(), "?uk");
    ds->Edit();
    F("a")->SetAsString("\x80 6 \xE9");
    ds->Post();
    EXPECT_EQ(Cli("SELECT a, b FROM t"), "\xE2\x82\xAC 6 \xC3\xA9|\xD0\x96uk\n");
    ds->Edit();
    F("b")->SetAsString("new");
    ds->Post();
    EXPECT_EQ(Cli("SELECT b FROM t"), "new\n");
}

TEST_F(SQLiteDSTest, AQueryOfOneTableWithItsKeyCanBeEdited)
{
    ds->ExecSQL("CREATE TABLE a (id INTEGER PRIMARY KEY, name VARCHAR(10), n INTEGER);"
                "CREATE TABLE b (id INTEGER PRIMARY KEY, a_id INTEGER, label VARCHAR(10));"
                "CREATE TABLE nokey (x INTEGER);"
                "INSERT INTO a VALUES (1, 'one', 10), (2, 'two', 20);"
                "INSERT INTO b VALUES (1, 2, 'b-two')");
    ds->GetSQL()->SetText("SELECT id, name AS title FROM a WHERE n > 5 ORDER BY id DESC");
    ds->Open();
    EXPECT_TRUE(ds->GetCanModify());
    EXPECT_EQ(ds->FieldByName("title")->GetAsString(), "two");
    ds->Edit();
    ds->FieldByName("title")->SetAsString("TWO");
    ds->Post();
    ds->Close();
    EXPECT_EQ(Cli("SELECT name FROM a WHERE id = 2"), "TWO\n");

    const char* readOnly[] = {
        "SELECT name FROM a",                                  // no key
        "SELECT a.id, a.name, b.label FROM a JOIN b ON b.a_id = a.id",  // two tables
        "SELECT id, n * 2 AS twice FROM a",                   // an expression
        "SELECT x FROM nokey",                                 // a table without a key
    };
    for (const char* sql : readOnly) {
        SCOPED_TRACE(sql);
        ds->GetSQL()->SetText(sql);
        ds->Open();
        EXPECT_FALSE(ds->GetCanModify());
        ExpectError<EDatabaseError>([&] { ds->Edit(); }, "Table1: Cannot modify a read-only dataset");
        ds->Close();
    }
    ds->GetSQL()->SetText("SELECT count(*) AS n, 'x' || name AS tag FROM a");
    ds->Open();
    EXPECT_EQ(ds->FieldByName("n")->GetDataType(), ftLargeint);
    EXPECT_EQ(ds->FieldByName("n")->GetAsInteger(), 2);
    EXPECT_EQ(ds->FieldByName("tag")->GetDataType(), ftString);
}

TEST_F(SQLiteDSTest, AViewIsReadOnly)
{
    ds->ExecSQL("CREATE TABLE t (x INTEGER); CREATE VIEW v AS SELECT x FROM t; INSERT INTO t VALUES (1)");
    OpenTable("v");
    EXPECT_FALSE(ds->GetCanModify());
    EXPECT_EQ(ds->FieldByName("x")->GetAsInteger(), 1);
}

TEST_F(SQLiteDSTest, ATableWithoutRowidIsWrittenByItsKey)
{
    ds->ExecSQL("CREATE TABLE k (code VARCHAR(5) PRIMARY KEY, qty INTEGER) WITHOUT ROWID;"
                "INSERT INTO k VALUES ('a', 1), ('b', 2)");
    OpenTable("k");
    ds->Next();
    ds->Edit();
    F("code")->SetAsString("c");
    F("qty")->SetAsInteger(3);
    ds->Post();
    ds->First();
    ds->Delete();
    ds->Close();
    EXPECT_EQ(Cli("SELECT code, qty FROM k"), "c|3\n");
}

TEST_F(SQLiteDSTest, APostMeetingAReadLockRaisesAndLeavesNoTransactionBehind)
{
    ds->ExecSQL("CREATE TABLE t (id INTEGER PRIMARY KEY, qty INTEGER); INSERT INTO t (qty) VALUES (1)");
    OpenTable("t");
    OtherConnection reader(file);
    ASSERT_EQ(reader.Exec("BEGIN; SELECT * FROM t"), "");  // a shared lock until COMMIT
    ds->Edit();
    F("qty")->SetAsInteger(2);
    ExpectError<EDatabaseError>([&] { ds->Post(); }, "Table1: database is locked");
    EXPECT_EQ(ds->GetState(), dsEdit);
    EXPECT_EQ(F("qty")->GetAsInteger(), 2);
    ASSERT_EQ(reader.Exec("COMMIT"), "");

    // The dataset holds no lock any more: another program writes, and the
    // retried post reaches the file.
    EXPECT_EQ(Cli("INSERT INTO t (qty) VALUES (10)"), "");
    ds->Post();
    EXPECT_EQ(Cli("SELECT qty FROM t ORDER BY id"), "2\n10\n");
}

TEST_F(SQLiteDSTest, AConstraintRefusedPostWhileAReaderIsActiveLeavesNoTransactionBehind)
{
    ds->ExecSQL("CREATE TABLE t (id INTEGER PRIMARY KEY, qty INTEGER CHECK (qty >= 0)); INSERT INTO t (qty) VALUES (1)");
    OpenTable("t");
    OtherConnection reader(file);
    ASSERT_EQ(reader.Exec("BEGIN; SELECT * FROM t"), "");
    ds->Edit();
    F("qty")->SetAsInteger(-1);
    ExpectError<EDatabaseError>([&] { ds->Post(); }, "Table1: CHECK constraint failed: qty >= 0");
    ASSERT_EQ(reader.Exec("COMMIT"), "");

    EXPECT_EQ(Cli("INSERT INTO t (qty) VALUES (10)"), "");
    F("qty")->SetAsInteger(3);
    ds->Post();
    EXPECT_EQ(Cli("SELECT qty FROM t ORDER BY id"), "3\n10\n");
}

TEST_F(SQLiteDSTest, APostWaitsForABriefLockWithinTheBusyTimeout)
{
    EXPECT_EQ(ds->GetBusyTimeout(), TSQLiteDataSet::DefaultBusyTimeout);
    TypInfo::PPropInfo published = TypInfo::GetPropInfo(ds, "BusyTimeout");
    ASSERT_NE(published, nullptr);
    EXPECT_EQ(published->GetDefault(), TSQLiteDataSet::DefaultBusyTimeout);
    ds->ExecSQL("CREATE TABLE t (qty INTEGER); INSERT INTO t VALUES (1)");
    ds->SetBusyTimeout(60000);
    OpenTable("t");
    OtherConnection reader(file);
    ASSERT_EQ(reader.Exec("BEGIN; SELECT * FROM t"), "");
    // The reader lets go while the post waits for it.
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        reader.Exec("COMMIT");
    });
    ds->Edit();
    F("qty")->SetAsInteger(2);
    EXPECT_NO_THROW(ds->Post());
    release.join();
    EXPECT_EQ(Cli("SELECT qty FROM t"), "2\n");
}

TEST_F(SQLiteDSTest, APostWaitsForAnotherWritersTransactionToEnd)
{
    ds->ExecSQL("CREATE TABLE t (id INTEGER PRIMARY KEY, qty INTEGER); INSERT INTO t (qty) VALUES (1), (2)");
    ds->SetBusyTimeout(60000);
    OpenTable("t");
    OtherConnection writer(file, 5000);
    ASSERT_EQ(writer.Exec("BEGIN IMMEDIATE; UPDATE t SET qty = 20 WHERE id = 2"), "");
    std::string committed = "not yet";
    std::thread commit([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        committed = writer.Exec("COMMIT");
    });
    // The post takes the write lock before it reads the row to check it, so
    // it waits for the writer rather than deadlocking with its commit.
    ds->Edit();
    F("qty")->SetAsInteger(10);
    EXPECT_NO_THROW(ds->Post());
    commit.join();
    EXPECT_EQ(committed, "");
    EXPECT_EQ(Cli("SELECT qty FROM t ORDER BY id"), "10\n20\n");
}

TEST_F(SQLiteDSTest, AProgramKilledWhilePostingLeavesEachPostWholeOrAbsent)
{
    // Each post writes three fields that must agree, and appends a row.
    ds->ExecSQL("CREATE TABLE t (id INTEGER PRIMARY KEY, a INTEGER, b INTEGER, c VARCHAR(20));"
                "INSERT INTO t (a, b, c) VALUES (0, 0, 'n0')");
    int progress[2];
    ASSERT_EQ(pipe(progress), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child posts until it is killed, reporting each post.
        close(progress[0]);
        TSQLiteDataSet* poster = new TSQLiteDataSet(nullptr);
        poster->SetDatabaseName(file);
        poster->SetTableName("t");
        poster->Open();
        for (int32_t n = 1;; ++n) {
            poster->First();
            poster->Edit();
            poster->FieldByName("a")->SetAsInteger(n);
            poster->FieldByName("b")->SetAsInteger(n);
            poster->FieldByName("c")->SetAsString("n" + IntToStr(n));
            poster->Post();
            poster->AppendRecord({Variant::Null(), n, n, "n" + IntToStr(n)});
            if (write(progress[1], "x", 1) != 1)
                _exit(1);
        }
    }
    close(progress[1]);
    char mark;
    for (int i = 0; i < 40; ++i)
        ASSERT_EQ(read(progress[0], &mark, 1), 1);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(progress[0]);
    ASSERT_TRUE(WIFSIGNALED(status));

    EXPECT_EQ(Cli("PRAGMA integrity_check"), "ok\n");
    // Every row is one whole post; the first row holds the last update, and
    // the rows appended after it are the updates that completed.
    EXPECT_EQ(Cli("SELECT count(*) FROM t WHERE a IS NOT b OR c IS NOT 'n' || a"), "0\n");
    EXPECT_EQ(Cli("SELECT (SELECT a FROM t WHERE id = 1) - (SELECT max(a) FROM t WHERE id > 1) IN (0, 1)"), "1\n");
    EXPECT_EQ(Cli("SELECT count(*) = max(a) FROM t WHERE id > 1"), "1\n");
}

TEST_F(SQLiteDSTest, RefreshOfATableFindsTheCurrentRecordByRowid)
{
    // A table without a key: only its rowid tells the rows apart.
    ds->ExecSQL("CREATE TABLE t (name VARCHAR(10)); INSERT INTO t VALUES ('a'), ('b'), ('c')");
    OpenTable("t");
    ds->Next();
    Cli("UPDATE t SET name = 'B' WHERE name = 'b'; DELETE FROM t WHERE name = 'a'");
    ds->Refresh();
    EXPECT_EQ(F("name")->GetAsString(), "B");
    EXPECT_EQ(ds->GetRecNo(), 1);
}

TEST_F(SQLiteDSTest, OpeningReportsMissingNamesAndUnreadableValues)
{
    ExpectError<EDatabaseError>([&] { ds->Open(); }, "Table1: Missing TableName property");
    ExpectError<EDatabaseError>([&] { OpenTable("nope"); }, "Table1: no such table: nope");
    EXPECT_FALSE(ds->GetActive());
    ds->ExecSQL("CREATE TABLE d (day DATE); INSERT INTO d VALUES ('tomorrow')");
    ExpectError<EDatabaseError>([&] { OpenTable("d"); },
                                "Table1: Value 'tomorrow' of column 'day' cannot be read as Date");
    auto* unnamed = new TSQLiteDataSet(root.get());
    unnamed->SetTableName("t");
    ExpectError<EDatabaseError>([&] { unnamed->Open(); }, "Database name missing");
    ExpectError<EDatabaseError>([&] { ds->ExecSQL("INSERT INTO d VALUES (?); SELECT 1", {Variant(1)}); },
                                "Table1: Parameters can be bound to a single statement only");
}

}  // namespace
