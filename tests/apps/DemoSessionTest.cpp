// The demo's scripted visit run as `./dev demo` runs it, against a
// database in a scratch folder (or a schema of the PostgreSQL test server),
// and the database checked afterwards.
#include "ProgramRunner.h"

#include "tests/vcl/data/PgScratch.h"

#include <sqlite3.h>

namespace {

using moxlyr::apps_testing::ReadFile;
using moxlyr::apps_testing::RunProgram;
using moxlyr::apps_testing::TProgramResult;
using moxlyr::apps_testing::TScratchDir;

const std::filesystem::path DemoProgram = MOXLYR_BINARY_DIR "/apps/demo/moxlyr-demo";

// Runs statements or reads one row of text values.
class TDatabase {
public:
    explicit TDatabase(const std::filesystem::path& Path) { sqlite3_open(Path.c_str(), &FDb); }
    ~TDatabase() { sqlite3_close(FDb); }
    TDatabase(const TDatabase&) = delete;
    TDatabase& operator=(const TDatabase&) = delete;

    std::vector<std::string> Row(const std::string& Sql)
    {
        sqlite3_stmt* statement = nullptr;
        std::vector<std::string> values;
        if (sqlite3_prepare_v2(FDb, Sql.c_str(), -1, &statement, nullptr) == SQLITE_OK
            && sqlite3_step(statement) == SQLITE_ROW)
            for (int i = 0; i < sqlite3_column_count(statement); ++i) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, i));
                values.push_back(text ? text : "NULL");
            }
        sqlite3_finalize(statement);
        return values;
    }
    void Exec(const std::string& Sql) { ASSERT_EQ(sqlite3_exec(FDb, Sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK); }

private:
    sqlite3* FDb = nullptr;
};

class DemoSessionTest : public ::testing::Test {
protected:
    TProgramResult Demo(const std::filesystem::path& Database) { return Demo(Database, FSnapshot); }
    TProgramResult Demo(const std::filesystem::path& Database, const std::filesystem::path& Snapshot,
                        const moxlyr::apps_testing::TEnvironment& Environment = moxlyr::apps_testing::HeadlessRun)
    {
        return RunProgram(DemoProgram, {"--db", Database.string(), "--snapshot", Snapshot.string()},
                          FScratch.GetPath(), {}, Environment);
    }

    TScratchDir FScratch;
    std::filesystem::path FDatabase = FScratch.GetPath() / "shop" / "inventory.sqlite";
    std::filesystem::path FSnapshot = FScratch.GetPath() / "form.png";
};

TEST_F(DemoSessionTest, SessionPostsTheCorrectedRecordAndKeepsTheRest)
{
    const TProgramResult result = Demo(FDatabase);
    ASSERT_EQ(result.ExitStatus, 0) << result.Out << result.Err;
    EXPECT_NE(result.Out.find("Created the inventory database"), std::string::npos);
    EXPECT_NE(result.Out.find("Every step did what it should."), std::string::npos) << result.Out;
    // What the user was told on the way.
    EXPECT_NE(result.Out.find("\"The value must not be greater than 50.0\""), std::string::npos) << result.Out;
    EXPECT_NE(result.Out.find("CHECK constraint failed: quantity >= 0"), std::string::npos) << result.Out;

    TDatabase db(FDatabase);
    EXPECT_EQ(db.Row("SELECT name, category, quantity, unit_price, weight_g, discount FROM products WHERE id = 3"),
              (std::vector<std::string>{"Cordless drill 18 V", "Power tools", "40", "119.9", "1450.0", "0.125"}));
    EXPECT_EQ(db.Row("SELECT count(*), sum(quantity < 0), sum(discount > 0.5) FROM products"),
              (std::vector<std::string>{"36", "0", "0"}));
    EXPECT_EQ(db.Row("SELECT name, quantity FROM products WHERE id = 1"),
              (std::vector<std::string>{"Claw hammer 16 oz", "42"}));

    const std::string png = ReadFile(FSnapshot);
    ASSERT_GE(png.size(), 8u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
}

TEST_F(DemoSessionTest, SecondRunUsesTheExistingDatabase)
{
    ASSERT_EQ(Demo(FDatabase).ExitStatus, 0);
    TDatabase(FDatabase).Exec("UPDATE products SET name = 'Bench vice 100 mm' WHERE id = 1;"
                              "DELETE FROM products WHERE id = 36;");

    const TProgramResult again = Demo(FDatabase);
    ASSERT_EQ(again.ExitStatus, 0) << again.Out << again.Err;
    EXPECT_NE(again.Out.find("Using the inventory database"), std::string::npos);
    TDatabase db(FDatabase);
    EXPECT_EQ(db.Row("SELECT name FROM products WHERE id = 1"), std::vector<std::string>{"Bench vice 100 mm"});
    EXPECT_EQ(db.Row("SELECT count(*) FROM products"), std::vector<std::string>{"35"});
}

TEST_F(DemoSessionTest, UnusableDatabaseIsRefusedAndLeftAlone)
{
    const std::filesystem::path other = FScratch.GetPath() / "other.sqlite";
    TDatabase(other).Exec("CREATE TABLE customers (name TEXT);");
    const std::filesystem::path notes = FScratch.GetPath() / "notes.txt";
    std::ofstream(notes) << "not a database\n";
    for (const std::filesystem::path& path : {other, notes}) {
        SCOPED_TRACE(path.string());
        const std::string before = ReadFile(path);
        const TProgramResult result = Demo(path);
        EXPECT_EQ(result.ExitStatus, 2);
        EXPECT_EQ(result.Err.find("moxlyr-demo: "), 0u) << result.Err;
        EXPECT_EQ(ReadFile(path), before);
    }
}

TEST_F(DemoSessionTest, SnapshotNeverOverwritesTheDatabaseOrAForeignFile)
{
    ASSERT_EQ(Demo(FDatabase).ExitStatus, 0);
    const std::filesystem::path dir = FScratch.GetPath();
    std::filesystem::create_symlink(FDatabase, dir / "symlink.png");
    std::filesystem::create_hard_link(FDatabase, dir / "hardlink.png");
    std::ofstream(dir / "notes.txt") << "my notes\n";
    std::ofstream(dir / "other.png") << "\x89PNG\r\n\x1a\n not one of ours";
    const std::string database = ReadFile(FDatabase);
    for (const std::filesystem::path& snapshot :
         {FDatabase, dir / "shop" / ".." / "shop" / "inventory.sqlite", dir / "symlink.png", dir / "hardlink.png",
          dir / "notes.txt", dir / "other.png"}) {
        SCOPED_TRACE(snapshot.string());
        const std::string before = ReadFile(snapshot);
        const TProgramResult result = Demo(FDatabase, snapshot);
        EXPECT_EQ(result.ExitStatus, 2) << result.Out;
        EXPECT_EQ(result.Err.find("moxlyr-demo: the snapshot "), 0u) << result.Err;
        EXPECT_EQ(ReadFile(snapshot), before);
        EXPECT_EQ(ReadFile(FDatabase), database);
    }

    // A database that does not exist yet is not made when the picture
    // would take its place.
    const std::filesystem::path fresh = dir / "fresh.sqlite";
    EXPECT_EQ(Demo(fresh, fresh).ExitStatus, 2);
    EXPECT_FALSE(std::filesystem::exists(fresh));
}

TEST_F(DemoSessionTest, TableThatIsNotTheInventoryIsLeftUntouched)
{
    ASSERT_EQ(Demo(FDatabase).ExitStatus, 0);
    const std::filesystem::path original = FScratch.GetPath() / "original.sqlite";
    std::filesystem::copy_file(FDatabase, original);
    struct Case {
        const char* Name;
        const char* Sql;
        const char* Message;
    };
    const Case cases[] = {
        {"two products", "DELETE FROM products WHERE id > 2;", "holds 2 product(s)"},
        {"no products", "DELETE FROM products;", "holds 0 product(s)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        std::filesystem::copy_file(original, FDatabase, std::filesystem::copy_options::overwrite_existing);
        TDatabase(FDatabase).Exec(c.Sql);
        const std::string before = ReadFile(FDatabase);
        const TProgramResult result = Demo(FDatabase);
        EXPECT_EQ(result.ExitStatus, 2) << result.Out;
        EXPECT_EQ(result.Err.find("moxlyr-demo: the products table "), 0u) << result.Err;
        EXPECT_NE(result.Err.find(c.Message), std::string::npos) << result.Err;
        EXPECT_EQ(ReadFile(FDatabase), before);
    }
}

TEST_F(DemoSessionTest, WithoutAReachableDisplayTheVisitRuns)
{
    // A DISPLAY that names no server (a stale one over ssh, a stopped
    // server) leaves the demo headless, as no DISPLAY at all does.
    for (const char* display : {"DISPLAY=:4242", "DISPLAY"}) {
        SCOPED_TRACE(display);
        std::filesystem::remove_all(FDatabase.parent_path());
        const TProgramResult result = Demo(FDatabase, FSnapshot, {"MOXLYR_DISPLAY", "WAYLAND_DISPLAY", display});
        EXPECT_EQ(result.ExitStatus, 0) << result.Out << result.Err;
        EXPECT_NE(result.Out.find("Every step did what it should."), std::string::npos) << result.Out;
    }
}

TEST_F(DemoSessionTest, UnknownDisplayChoiceIsRefused)
{
    const TProgramResult result = Demo(FDatabase, FSnapshot, {"MOXLYR_DISPLAY=x11"});
    EXPECT_EQ(result.ExitStatus, 2);
    EXPECT_EQ(result.Err, "moxlyr-demo: MOXLYR_DISPLAY must be headless or sdl, not \"x11\"\n");
    EXPECT_FALSE(std::filesystem::exists(FDatabase));
}

TEST(DemoOnServerTest, TheVisitRunsOnAServerAsOnAFile)
{
    if (const std::string why = datatest::PgScratch::Unavailable(); !why.empty())
        GTEST_SKIP() << why;
    datatest::PgScratch server;
    TScratchDir scratch;
    // A password in the URI is never shown.
    const std::vector<std::string> args = {"--db", server.Uri("s3cret"), "--snapshot",
                                           (scratch.GetPath() / "form.png").string()};
    const TProgramResult first = RunProgram(DemoProgram, args, scratch.GetPath());
    ASSERT_EQ(first.ExitStatus, 0) << first.Out << first.Err;
    EXPECT_EQ(first.Out.find("Created the inventory database user=postgres dbname=postgres host=/"), 0u) << first.Out;
    EXPECT_NE(first.Out.find("Every step did what it should."), std::string::npos) << first.Out;
    EXPECT_NE(first.Out.find("violates check constraint \"products_quantity_check\""), std::string::npos);
    EXPECT_EQ((first.Out + first.Err).find("s3cret"), std::string::npos);
    EXPECT_EQ(server.Exec("SELECT name, category, quantity, unit_price, weight_g, discount FROM products WHERE id = 3"),
              "Cordless drill 18 V|Power tools|40|119.9|1450|0.125\n");
    EXPECT_EQ(server.Exec("SELECT count(*), sum((quantity < 0)::int), sum((discount > 0.5)::int) FROM products"),
              "36|0|0\n");

    const TProgramResult again = RunProgram(DemoProgram, args, scratch.GetPath());
    ASSERT_EQ(again.ExitStatus, 0) << again.Out << again.Err;
    EXPECT_EQ(again.Out.find("Using the inventory database"), 0u) << again.Out;
    EXPECT_EQ(server.Exec("SELECT count(*) FROM products"), "36\n");
}

}  // namespace
