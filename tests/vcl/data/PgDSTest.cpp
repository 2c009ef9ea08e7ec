// The PostgreSQL dataset: the server's types, values as another connection
// reads them, the server's refusals (constraints, permissions), connections
// the server drops, queries and tables without keys, and connection strings.
// What it shares with the SQLite dataset is tested in DataSetTest.cpp.
#include "vcl/data/PgDS.h"

#include "DataSetFixtures.h"
#include "PgScratch.h"

#include <gtest/gtest.h>

using namespace vcl;
using datatest::ExpectError;

namespace {

class PgDSTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (const std::string why = datatest::PgScratch::Unavailable(); !why.empty())
            GTEST_SKIP() << why;
        scratch = std::make_unique<datatest::PgScratch>();
        ds = MakeDataSet("Table1");
    }
    void TearDown() override
    {
        root.reset();
        scratch.reset();
    }

    TPgDataSet* MakeDataSet(const char* name, const std::string& extra = "")
    {
        auto* made = new TPgDataSet(root.get());
        made->SetName(name);
        made->SetDatabaseName(scratch->ConnInfo(extra));
        return made;
    }
    void OpenTable(const char* table)
    {
        ds->SetTableName(table);
        ds->Open();
    }
    std::string Query(const std::string& sql) const { return scratch->Exec(sql); }
    // Ends the server process behind the connections with this name, as an
    // administrator (or a server restart) would.
    void DropConnections(const std::string& application)
    {
        ASSERT_EQ(Query("SELECT count(pg_terminate_backend(pid)) > 0 FROM pg_stat_activity WHERE application_name = '"
                        + application + "'"),
                  "t\n");
    }
    TField* F(const char* name) { return ds->FieldByName(name); }

    std::unique_ptr<datatest::PgScratch> scratch;
    Owned<TComponent> root{new TComponent(nullptr)};
    TPgDataSet* ds = nullptr;
    LocaleGuard locale{"en-US"};
};

TEST_F(PgDSTest, ServerColumnTypesMapToFieldTypes)
{
    ASSERT_EQ(Query("CREATE TABLE t (id serial PRIMARY KEY, name varchar(30) NOT NULL, code char(3), notes text,"
                    " qty integer, small smallint, big bigint, ratio real, amount double precision,"
                    " exact numeric(12,2), wide numeric(30,10), plain numeric, flag boolean, born date, at time,"
                    " stamp timestamp, zoned timestamptz, data bytea, tag uuid, counter bigserial,"
                    " filled integer NOT NULL DEFAULT 0, kept integer GENERATED ALWAYS AS IDENTITY)"),
              "");
    OpenTable("t");
    const struct {
        const char* Field;
        TFieldType Type;
        int32_t Size;
        bool Required;
    } cases[] = {
        {"id", ftAutoInc, 0, false},     {"name", ftString, 30, true},   {"code", ftFixedChar, 3, false},
        {"notes", ftMemo, 0, false},     {"qty", ftInteger, 0, false},   {"small", ftSmallint, 0, false},
        {"big", ftLargeint, 0, false},   {"ratio", ftFloat, 0, false},   {"amount", ftFloat, 0, false},
        {"exact", ftBCD, 2, false},      {"wide", ftFloat, 0, false},    {"plain", ftFloat, 0, false},
        {"flag", ftBoolean, 0, false},   {"born", ftDate, 0, false},     {"at", ftTime, 0, false},
        {"stamp", ftDateTime, 0, false}, {"zoned", ftDateTime, 0, false}, {"data", ftBlob, 0, false},
        {"tag", ftMemo, 0, false},       {"counter", ftLargeint, 0, false}, {"filled", ftInteger, 0, false},
        {"kept", ftAutoInc, 0, false},
    };
    ASSERT_EQ(ds->GetFieldCount(), static_cast<int32_t>(std::size(cases)));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Field);
        EXPECT_EQ(F(c.Field)->GetDataType(), c.Type);
        EXPECT_EQ(F(c.Field)->GetSize(), c.Size);
        EXPECT_EQ(F(c.Field)->GetRequired(), c.Required);
    }
    EXPECT_TRUE(ds->GetCanModify());
}

TEST_F(PgDSTest, ValuesOfEveryKindReachTheServerAsAnotherConnectionReadsThem)
{
    ASSERT_EQ(Query("CREATE TABLE t (id serial PRIMARY KEY, name varchar(20), code char(3), notes text, big bigint,"
                    " amount double precision, exact numeric(12,2), flag boolean, born date, at time, stamp timestamp,"
                    " data bytea, tag uuid)"),
              "");
    OpenTable("t");
    ds->Append();
    F("name")->SetAsString("Caf\xE9 \x80 5");
    F("code")->SetAsString("AB");
    F("notes")->SetAsString("two\r\nlines");
    dynamic_cast<TLargeintField*>(F("big"))->SetAsLargeInt(5000000000);
    F("amount")->SetAsFloat(0.1);
    F("exact")->SetAsString("12.5");
    F("flag")->SetAsBoolean(true);
    F("born")->SetAsDateTime(EncodeDate(1970, 1, 2));
    F("at")->SetAsDateTime(EncodeTime(14, 7, 9, 45));
    F("stamp")->SetAsDateTime(EncodeDate(2002, 3, 5) + EncodeTime(14, 7, 9, 45));
    F("data")->SetAsString(std::string("\0\xFF\x01", 3));
    F("tag")->SetAsString("a0eebc99-9c0b-4ef8-bb6d-6bb9bd380a11");
    ds->Post();
    EXPECT_EQ(F("id")->GetAsInteger(), 1);  // numbered by the server, read back
    EXPECT_EQ(Query("SELECT name, code, notes, big, amount, exact, flag, born, at, stamp, data, tag FROM t"),
              "Caf\xC3\xA9 \xE2\x82\xAC 5|AB |two\r\nlines|5000000000|0.1|12.50|t|1970-01-02|14:07:09.045"
              "|2002-03-05 14:07:09.045|\\x00ff01|a0eebc99-9c0b-4ef8-bb6d-6bb9bd380a11\n");

    // A second row, all nulls; then everything read back from the server.
    ds->AppendRecord({});
    ds->Close();
    ds->Open();
    EXPECT_EQ(ds->GetRecordCount(), 2);
    EXPECT_EQ(F("name")->GetAsString(), "Caf\xE9 \x80 5");
    EXPECT_EQ(F("code")->GetAsString(), "AB ");
    EXPECT_EQ(dynamic_cast<TLargeintField*>(F("big"))->GetAsLargeInt(), 5000000000);
    EXPECT_EQ(F("amount")->GetAsFloat(), 0.1);
    EXPECT_EQ(F("exact")->GetAsString(), "12.5");
    EXPECT_TRUE(F("flag")->GetAsBoolean());
    EXPECT_EQ(F("stamp")->GetAsDateTime(), EncodeDate(2002, 3, 5) + EncodeTime(14, 7, 9, 45));
    EXPECT_EQ(F("data")->GetAsString(), std::string("\0\xFF\x01", 3));
    ds->Next();
    for (int32_t i = 1; i < ds->GetFieldCount(); ++i)
        EXPECT_TRUE(ds->GetFields()->GetFields(i)->GetIsNull()) << ds->GetFields()->GetFields(i)->GetFieldName();

    // Clearing a field writes a null.
    ds->First();
    ds->Edit();
    F("name")->Clear();
    ds->Post();
    EXPECT_EQ(Query("SELECT name IS NULL FROM t WHERE id = 1"), "t\n");
}

TEST_F(PgDSTest, ValuesTheFieldsShowRoundedAreNeitherRewrittenNorTakenForOthers)
{
    // Microseconds and characters Windows-1252 lacks do not survive the
    // fields; they stay in the table, and a change to them is still seen.
    ASSERT_EQ(Query("CREATE TABLE t (id integer PRIMARY KEY, stamp timestamp, word text, qty integer);"
                    "INSERT INTO t VALUES (1, '2024-05-06 07:08:09.123456', '\xD0\x96uk', 1)"),
              "");
    OpenTable("t");
    EXPECT_EQ(F("stamp")->GetAsDateTime(), EncodeDate(2024, 5, 6) + EncodeTime(7, 8, 9, 123));
    EXPECT_EQ(F("word")->GetAsString(), "?uk");
    ds->Edit();
    F("qty")->SetAsInteger(2);
    ds->Post();
    EXPECT_EQ(Query("SELECT stamp, word, qty FROM t"), "2024-05-06 07:08:09.123456|\xD0\x96uk|2\n");

    Query("UPDATE t SET stamp = '2024-05-06 07:08:09.123999', word = '\xD0\xA9uk'");
    ds->Edit();
    F("word")->SetAsString("new");
    ExpectError<EDatabaseError>([&] { ds->Post(); }, "Table1: The record was changed or deleted by another user");
    EXPECT_EQ(Query("SELECT word FROM t"), "\xD0\xA9uk\n");
}

TEST_F(PgDSTest, ConstraintFailuresRaiseTheServersMessageAndKeepTheEdit)
{
    ASSERT_EQ(Query("CREATE TABLE stock (item varchar(10) PRIMARY KEY, qty integer CHECK (qty >= 0));"
                    "INSERT INTO stock VALUES ('nut', 5), ('bolt', 7)"),
              "");
    ds->GetSQL()->SetText("SELECT item, qty FROM stock ORDER BY item DESC");
    ds->Open();
    ds->Edit();
    F("qty")->SetAsInteger(-1);
    F("item")->SetAsString("screw");
    ExpectError<EDatabaseError>([&] { ds->Post(); },
                                "Table1: new row for relation \"stock\" violates check constraint \"stock_qty_check\"");
    EXPECT_EQ(ds->GetState(), dsEdit);
    EXPECT_EQ(F("qty")->GetAsInteger(), -1);
    EXPECT_EQ(F("item")->GetAsString(), "screw");
    EXPECT_EQ(Query("SELECT item, qty FROM stock ORDER BY item"), "bolt|7\nnut|5\n");
    F("qty")->SetAsInteger(4);
    ds->Post();
    EXPECT_EQ(Query("SELECT item, qty FROM stock ORDER BY item"), "bolt|7\nscrew|4\n");

    ds->Append();
    F("item")->SetAsString("bolt");
    ExpectError<EDatabaseError>([&] { ds->Post(); },
                                "Table1: duplicate key value violates unique constraint \"stock_pkey\"");
    EXPECT_EQ(ds->GetState(), dsInsert);
    ds->Cancel();
    EXPECT_EQ(ds->GetRecordCount(), 2);
    EXPECT_EQ(Query("SELECT count(*) FROM stock"), "2\n");
}

TEST_F(PgDSTest, ARoleThatMayOnlyReadIsRefusedByTheServerAndLosesNothing)
{
    ASSERT_EQ(Query("CREATE TABLE stock (id integer PRIMARY KEY, qty integer); INSERT INTO stock VALUES (1, 5)"), "");
    const std::string reader = scratch->CreateRole("reader");
    ASSERT_EQ(Query("GRANT SELECT ON stock TO " + reader), "");
    TPgDataSet* limited = MakeDataSet("Limited", "user=" + reader);
    limited->SetTableName("stock");
    limited->Open();
    limited->Edit();
    limited->FieldByName("qty")->SetAsInteger(6);
    ExpectError<EDatabaseError>([&] { limited->Post(); }, "Limited: permission denied for table stock");
    EXPECT_EQ(limited->GetState(), dsEdit);
    EXPECT_EQ(limited->FieldByName("qty")->GetAsInteger(), 6);
    limited->Cancel();
    ExpectError<EDatabaseError>([&] { limited->Delete(); }, "Limited: permission denied for table stock");
    ExpectError<EDatabaseError>([&] { limited->AppendRecord({2, 1}); }, "Limited: permission denied for table stock");
    limited->Cancel();
    EXPECT_EQ(limited->GetRecordCount(), 1);
    EXPECT_EQ(Query("SELECT id, qty FROM stock"), "1|5\n");
    // The refusals left no transaction open: granted the right, it writes.
    ASSERT_EQ(Query("GRANT UPDATE ON stock TO " + reader), "");
    limited->Edit();
    limited->FieldByName("qty")->SetAsInteger(6);
    limited->Post();
    EXPECT_EQ(Query("SELECT qty FROM stock"), "6\n");
}

TEST_F(PgDSTest, AConnectionTheServerDroppedIsMadeAgainForTheNextPost)
{
    ASSERT_EQ(Query("CREATE TABLE t (id integer PRIMARY KEY, qty integer); INSERT INTO t VALUES (1, 1)"), "");
    ds->SetDatabaseName(scratch->ConnInfo("application_name=dropped"));
    OpenTable("t");
    ds->Edit();
    F("qty")->SetAsInteger(2);
    DropConnections("dropped");
    ds->Post();
    EXPECT_EQ(Query("SELECT qty FROM t"), "2\n");
}

TEST_F(PgDSTest, WhileTheServerRefusesConnectionsPostsRaiseAndTheEditWaits)
{
    ASSERT_EQ(Query("CREATE TABLE t (id integer PRIMARY KEY, qty integer); INSERT INTO t VALUES (1, 1)"), "");
    const std::string clerk = scratch->CreateRole("clerk");
    ASSERT_EQ(Query("GRANT SELECT, UPDATE ON t TO " + clerk), "");
    ds->SetDatabaseName(scratch->ConnInfo("user=" + clerk + " application_name=refused"));
    OpenTable("t");
    ds->Edit();
    F("qty")->SetAsInteger(2);
    // Gone, and not let back in.
    ASSERT_EQ(Query("ALTER ROLE " + clerk + " NOLOGIN"), "");
    DropConnections("refused");
    try {
        ds->Post();
        ADD_FAILURE() << "the post went through";
    } catch (const EDatabaseError& e) {
        EXPECT_NE(e.Message().find("is not permitted to log in"), String::npos) << e.Message();
    }
    EXPECT_EQ(ds->GetState(), dsEdit);
    EXPECT_EQ(F("qty")->GetAsInteger(), 2);
    EXPECT_EQ(Query("SELECT qty FROM t"), "1\n");
    // Back: the same edit is posted.
    ASSERT_EQ(Query("ALTER ROLE " + clerk + " LOGIN"), "");
    ds->Post();
    EXPECT_EQ(Query("SELECT qty FROM t"), "2\n");
}

TEST_F(PgDSTest, ACallersTransactionLostWithTheConnectionIsReportedNotTakenForCommitted)
{
    ASSERT_EQ(Query("CREATE TABLE t (id serial PRIMARY KEY, qty integer); INSERT INTO t (qty) VALUES (1)"), "");
    ds->SetDatabaseName(scratch->ConnInfo("application_name=lost"));
    OpenTable("t");
    const String lost = "Table1: The connection to the server was lost inside a transaction; its work was rolled back";

    // The next post says so (it is not quietly written on its own).
    ds->ExecSQL("BEGIN");
    ds->AppendRecord({Variant::Null(), 2});
    DropConnections("lost");
    ds->First();
    ds->Edit();
    F("qty")->SetAsInteger(3);
    ExpectError<EDatabaseError>([&] { ds->Post(); }, lost);
    EXPECT_EQ(ds->GetState(), dsEdit);
    EXPECT_EQ(Query("SELECT qty FROM t"), "1\n");
    ds->Post();  // on a connection of its own now
    EXPECT_EQ(Query("SELECT qty FROM t"), "3\n");

    // So does the COMMIT.
    ds->ExecSQL("BEGIN");
    ds->AppendRecord({Variant::Null(), 4});
    DropConnections("lost");
    ExpectError<EDatabaseError>([&] { ds->ExecSQL("COMMIT"); }, lost);
    EXPECT_EQ(Query("SELECT qty FROM t"), "3\n");
}

TEST_F(PgDSTest, QueriesOfOneTableWithItsKeyAndTablesWithoutOneCanBeEdited)
{
    ASSERT_EQ(Query("CREATE TABLE a (id integer PRIMARY KEY, name varchar(10), n integer);"
                    "CREATE TABLE b (id integer PRIMARY KEY, a_id integer, label varchar(10));"
                    "CREATE TABLE nokey (x integer, y integer); CREATE VIEW v AS SELECT id, name FROM a;"
                    "CREATE TABLE parent (id integer PRIMARY KEY); CREATE TABLE child () INHERITS (parent);"
                    "INSERT INTO a VALUES (1, 'one', 10), (2, 'two', 20); INSERT INTO b VALUES (1, 2, 'b-two');"
                    "INSERT INTO nokey VALUES (1, 1), (1, 1)"),
              "");
    ds->GetSQL()->SetText("SELECT id, name AS title FROM a WHERE n > 5 ORDER BY id DESC");
    ds->Open();
    EXPECT_TRUE(ds->GetCanModify());
    ds->Edit();
    F("title")->SetAsString("TWO");
    ds->Post();
    EXPECT_EQ(Query("SELECT name FROM a WHERE id = 2"), "TWO\n");
    ds->Close();

    const char* readOnly[] = {
        "SELECT name FROM a",                                            // no key
        "SELECT a.id, a.name, b.label FROM a JOIN b ON b.a_id = a.id",  // two tables
        "SELECT id, n * 2 AS twice FROM a",                             // an expression
        "SELECT x FROM nokey",                                          // a query of a table without a key
    };
    for (const char* sql : readOnly) {
        SCOPED_TRACE(sql);
        ds->GetSQL()->SetText(sql);
        ds->Open();
        EXPECT_FALSE(ds->GetCanModify());
        ExpectError<EDatabaseError>([&] { ds->Edit(); }, "Table1: Cannot modify a read-only dataset");
        ds->Close();
    }
    ds->GetSQL()->Clear();
    for (const char* table : {"v", "parent"}) {
        SCOPED_TRACE(table);
        OpenTable(table);
        EXPECT_FALSE(ds->GetCanModify());
        ds->Close();
    }

    // A table without a key is written by row address: of two equal rows,
    // only the one edited changes.
    OpenTable("nokey");
    EXPECT_EQ(ds->GetFieldCount(), 2);  // the address is no field
    ds->Next();
    ds->Edit();
    F("y")->SetAsInteger(2);
    ds->Post();
    ds->Edit();
    F("y")->SetAsInteger(3);
    ds->Post();
    EXPECT_EQ(Query("SELECT x, y FROM nokey ORDER BY y"), "1|1\n1|3\n");
    // Any change to such a row since it was read moves it: a conflict.
    Query("UPDATE nokey SET x = 5 WHERE y = 3");
    ds->Edit();
    F("y")->SetAsInteger(4);
    ExpectError<EDatabaseError>([&] { ds->Post(); }, "Table1: The record was changed or deleted by another user");
    ds->Cancel();
    ExpectError<EDatabaseError>([&] { ds->Delete(); }, "Table1: The record was changed or deleted by another user");
    EXPECT_EQ(Query("SELECT count(*) FROM nokey"), "2\n");
    ds->Refresh();
    ds->Last();
    ds->Delete();
    EXPECT_EQ(Query("SELECT count(*) FROM nokey"), "1\n");
}

TEST_F(PgDSTest, OpeningReportsTheServersErrorsAndUnreadableValues)
{
    ExpectError<EDatabaseError>([&] { ds->Open(); }, "Table1: Missing TableName property");
    ExpectError<EDatabaseError>([&] { OpenTable("nope"); }, "Table1: relation \"nope\" does not exist");
    EXPECT_FALSE(ds->GetActive());
    ds->SetTableName("");
    ds->GetSQL()->SetText("SELECT 1; SELECT 2");
    ExpectError<EDatabaseError>([&] { ds->Open(); },
                                "Table1: cannot insert multiple commands into a prepared statement");
    ds->GetSQL()->SetText("SELEC 1");
    ExpectError<EDatabaseError>([&] { ds->Open(); }, "Table1: syntax error at or near \"SELEC\"");
    ds->GetSQL()->Clear();
    ASSERT_EQ(Query("CREATE TABLE d (day date); INSERT INTO d VALUES ('infinity')"), "");
    ExpectError<EDatabaseError>([&] { OpenTable("d"); }, "Table1: Value 'infinity' of column 'day' cannot be read as Date");

    auto* unnamed = new TPgDataSet(root.get());
    unnamed->SetTableName("d");
    ExpectError<EDatabaseError>([&] { unnamed->Open(); }, "Database name missing");
    unnamed->SetDatabaseName("host=/nonexistent/folder dbname=x");
    try {
        unnamed->Open();
        ADD_FAILURE() << "opened";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message().rfind("connection to server on socket \"/nonexistent/folder/", 0), 0u) << e.Message();
    }
}

TEST_F(PgDSTest, ExecSQLBindsParametersAndCountsTheRows)
{
    EXPECT_EQ(ds->ExecSQL("CREATE TABLE t (name text, qty integer, at date); INSERT INTO t VALUES ('a', 1, NULL)"), 1);
    EXPECT_EQ(ds->ExecSQL("INSERT INTO t VALUES ($1, $2, $3), ($4, NULL, NULL)",
                          {Variant("it's; DROP TABLE t"), Variant(2), VarFromDateTime(EncodeDate(2024, 2, 29)),
                           Variant::Null()}),
              2);
    EXPECT_EQ(ds->ExecSQL("UPDATE t SET qty = qty + $1 WHERE qty IS NOT NULL", {Variant(10)}), 2);
    EXPECT_EQ(Query("SELECT name, qty, at FROM t ORDER BY name NULLS LAST"),
              "a|11|\nit's; DROP TABLE t|12|2024-02-29\n||\n");
    ExpectError<EDatabaseError>([&] { ds->ExecSQL("INSERT INTO t (qty) VALUES ($1)", {}); },
                                "Table1: there is no parameter $1");

    // The client side of COPY is refused, and the connection stays usable.
    for (const char* copy : {"COPY t FROM STDIN", "COPY t TO STDOUT"}) {
        SCOPED_TRACE(copy);
        ExpectError<EDatabaseError>([&] { ds->ExecSQL(copy); }, "Table1: COPY to or from the client is not supported");
        EXPECT_EQ(ds->ExecSQL("UPDATE t SET qty = qty"), 3);
    }

    // SQLite's '?' serve too; one inside a literal, a quoted name or a
    // comment is no placeholder.
    ASSERT_EQ(Query("CREATE TABLE \"q?\" (name text, note text)"), "");
    EXPECT_EQ(ds->ExecSQL("INSERT INTO \"q?\" VALUES (?, 'why?'), /* ? */ (E'it\\'s?', ?) -- ?\n",
                          {Variant("first"), Variant("second")}),
              2);
    EXPECT_EQ(Query("SELECT name, note FROM \"q?\" ORDER BY name"), "first|why?\nit's?|second\n");
}

TEST(PgDSNames, ConnectionStringsAreRecognisedAndShownWithoutPasswords)
{
    const struct {
        const char* Name;
        bool IsServer;
        const char* Shown;
    } cases[] = {
        {"postgresql://clerk:s3cret@db.example/inventory", true, "user=clerk dbname=inventory host=db.example"},
        {"postgres://db.example:5433/inventory?password=s3cret&sslmode=require", true,
         "dbname=inventory host=db.example port=5433 sslmode=require"},
        {"host=/run/pg dbname=inv password='a b'", true, "dbname=inv host=/run/pg"},
        {"/home/me/inventory.sqlite", false, ""},
        {"inventory=2.db", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(TPgDataSet::IsConnectionString(c.Name), c.IsServer);
        if (c.IsServer) {
            EXPECT_EQ(TPgDataSet::DisplayName(c.Name), c.Shown);
        }
    }
}

}  // namespace
