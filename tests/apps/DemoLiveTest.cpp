// The demo as a person uses it on a display: its window on the virtual X
// server, typed into and clicked with xdotool, closed as a window manager
// closes it, and the database file checked afterwards.
#include "../LiveDisplay.h"
#include "ProgramRunner.h"

#include <sqlite3.h>
#include <signal.h>

namespace {

using namespace moxlyr::live_testing;
using moxlyr::apps_testing::TScratchDir;

const std::filesystem::path DemoProgram = MOXLYR_BINARY_DIR "/apps/demo/moxlyr-demo";

// Where the demo's form has its controls, in its client area.
constexpr int NameX = 200, NameY = 82;
constexpr int CategoryX = 180, CategoryY = 114;
constexpr int PostX = 261, PostY = 288;

std::string StoredText(const std::filesystem::path& Database, const std::string& Sql)
{
    sqlite3* db = nullptr;
    std::string value;
    if (sqlite3_open_v2(Database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, Sql.c_str(), -1, &statement, nullptr) == SQLITE_OK
            && sqlite3_step(statement) == SQLITE_ROW)
            if (const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)))
                value = text;
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return value;
}

class DemoLiveTest : public LiveDisplayTest {
protected:
    void SetUp() override
    {
        LiveDisplayTest::SetUp();
        if (IsSkipped())
            return;
        // The demo chooses the live display itself: nothing but DISPLAY
        // tells it one is there.
        unsetenv("MOXLYR_DISPLAY");
        FDemo = StartTool({DemoProgram.string(), "--db", FDatabase.string()}, nullptr, ErrorOutput::Shown);
        ASSERT_GT(FDemo, 0);
        ASSERT_TRUE(PollUntil([&] { return (FWindow = FindWindowNamed("Moxlyr inventory")).has_value(); },
                              BrieflyWait))
            << "the demo opened no window on " << TestDisplay();
        Xdotool({"windowfocus", "--sync", Id()});
    }

    void TearDown() override
    {
        if (FDemo > 0 && waitpid(FDemo, nullptr, WNOHANG) == 0) {
            kill(FDemo, SIGTERM);
            WaitTool(FDemo);
        }
    }

    std::string Id() const { return std::to_string(FWindow->Id); }

    void Xdotool(std::vector<std::string> Args)
    {
        Args.insert(Args.begin(), "xdotool");
        ASSERT_EQ(RunTool(Args).ExitStatus, 0) << Args[1];
    }

    void ClickAt(int X, int Y) { Xdotool({"mousemove", "--window", Id(), std::to_string(X), std::to_string(Y), "click", "1"}); }

    // Clicks into an edit, selects what it holds and types over it.
    void TypeInto(int X, int Y, const std::string& Text)
    {
        ClickAt(X, Y);
        Xdotool({"key", "--delay", "20", "End", "shift+Home"});
        Xdotool({"type", "--delay", "40", Text});
    }

    // Asks the demo to close as the window manager's close box does, and
    // answers its question with a key once the dialog shows.
    void CloseAndAnswer(const std::string& Key)
    {
        ASSERT_TRUE(SendCloseRequest(FWindow->Id));
        std::optional<XWindowInfo> question;
        ASSERT_TRUE(PollUntil([&] { return (question = FindWindowNamed("Confirm")).has_value(); }, BrieflyWait))
            << "no question when closing with an unsaved edit";
        Xdotool({"windowfocus", "--sync", std::to_string(question->Id), "key", Key});
        ASSERT_TRUE(PollUntil([&] { return !FindWindowNamed("Confirm"); }, BrieflyWait));
    }

    bool DemoEnded(int& Status)
    {
        int raw = 0;
        if (waitpid(FDemo, &raw, WNOHANG) != FDemo)
            return false;
        FDemo = -1;
        Status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        return true;
    }

    TScratchDir FScratch;
    std::filesystem::path FDatabase = FScratch.GetPath() / "inventory.sqlite";
    pid_t FDemo = -1;
    std::optional<XWindowInfo> FWindow;
};

TEST_F(DemoLiveTest, TypedNameReachesTheFileAfterAClickOnPost)
{
    TypeInto(NameX, NameY, "Claw hammer 20 oz");
    ClickAt(PostX, PostY);
    EXPECT_TRUE(PollUntil(
        [&] { return StoredText(FDatabase, "SELECT name FROM products WHERE id = 1") == "Claw hammer 20 oz"; },
        BrieflyWait))
        << StoredText(FDatabase, "SELECT name FROM products WHERE id = 1");
}

TEST_F(DemoLiveTest, ClosingWithAnUnsavedEditAsksAndLosesNothingTyped)
{
    const std::string before = StoredText(FDatabase, "SELECT category FROM products WHERE id = 1");
    TypeInto(CategoryX, CategoryY, "Garden");

    // Cancel: the window stays, and the file is as it was.
    CloseAndAnswer("Escape");
    EXPECT_TRUE(FindWindowNamed("Moxlyr inventory").has_value());
    EXPECT_EQ(StoredText(FDatabase, "SELECT category FROM products WHERE id = 1"), before);

    // Yes: what was typed before the first question is posted, then the
    // program ends.
    CloseAndAnswer("Return");
    int status = -1;
    ASSERT_TRUE(PollUntil([&] { return DemoEnded(status); }, BrieflyWait));
    EXPECT_EQ(status, 0);
    EXPECT_EQ(StoredText(FDatabase, "SELECT category FROM products WHERE id = 1"), "Garden");
}

}  // namespace
