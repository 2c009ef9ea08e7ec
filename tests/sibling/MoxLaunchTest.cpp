#include "sibling/MoxLaunch.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

using namespace moxlyr;
namespace fs = std::filesystem;

namespace {

// Points the launchers at a script that records how it was called.
class MoxLaunchTest : public testing::Test {
protected:
    void SetUp() override
    {
        FDir = fs::temp_directory_path() / ("moxlaunch-" + std::to_string(::getpid()));
        fs::create_directories(FDir);
        FRecord = FDir / "calls.txt";
        WriteScript("record.sh", "printf '%s|%s\\n' \"$#\" \"$1\" >> '" + FRecord.string() + "'\n");
        WriteScript("fail.sh", "exit 3\n");
        UseHandler("record.sh");
    }

    void TearDown() override
    {
        ::unsetenv("MOXLYR_URL_HANDLER");
        fs::remove_all(FDir);
    }

    void WriteScript(const std::string& name, const std::string& body)
    {
        const fs::path p = FDir / name;
        std::ofstream(p) << "#!/bin/sh\n" << body;
        fs::permissions(p, fs::perms::owner_all);
    }

    void UseHandler(const std::string& name)
    {
        ::setenv("MOXLYR_URL_HANDLER", (FDir / name).c_str(), 1);
    }

    // The calls recorded so far, one "argument count|first argument" each.
    std::string Calls()
    {
        std::ifstream in(FRecord);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    fs::path FDir, FRecord;
};

using Launcher = bool (*)(const vcl::String&);

}  // namespace

TEST_F(MoxLaunchTest, EachLauncherAddsOrKeepsItsOwnScheme)
{
    struct Case { const char* Name; Launcher Launch; const char* Address; const char* Url; };
    const Case cases[] = {
        {"HttpBare", ExeHTTP, "www.example.com", "http://www.example.com"},
        {"HttpKept", ExeHTTP, "HTTP://Example.com/a?b=1", "HTTP://Example.com/a?b=1"},
        {"HttpHostPort", ExeHTTP, "localhost:8080/x", "http://localhost:8080/x"},
        {"Https", ExeHTTPS, "secure.example.com", "https://secure.example.com"},
        {"MailTo", ExeMailTo, " someone@example.com ", "mailto:someone@example.com"},
        {"MailToKept", ExeMailTo, "mailto:a@b.c?subject=Hi", "mailto:a@b.c?subject=Hi"},
        {"Ftp", ExeFTP, "ftp.example.com/pub", "ftp://ftp.example.com/pub"},
        {"News", ExeNews, "comp.lang.pascal", "news:comp.lang.pascal"},
        {"NewsMessageId", ExeNews, "news:123@host", "news:123@host"},
        {"Nntp", ExeNNTP, "news.example.com/comp.lang", "nntp://news.example.com/comp.lang"},
        {"Telnet", ExeTelnet, "bbs.example.com", "telnet://bbs.example.com"},
        {"Gopher", ExeGopher, "gopher.example.com", "gopher://gopher.example.com"},
        {"Wais", ExeWAIS, "wais.example.com/db", "wais://wais.example.com/db"},
        {"FilePath", ExeFileURL, "/tmp/a b%#?.txt", "file:///tmp/a%20b%25%23%3F.txt"},
        {"FileLatin1", ExeFileURL, "/tmp/caf\xE9", "file:///tmp/caf%C3%A9"},
        {"FileUrlKept", ExeFileURL, "file:///etc/hosts", "file:///etc/hosts"},
        {"Prospero", ExeProspero, "host/path", "prospero://host/path"},
        {"NoShell", ExeHTTP, "example.com/$(id);`id`|'\"", "http://example.com/$(id);`id`|'\""},
        {"Latin1AsUtf8", ExeHTTP, "example.com/caf\xE9", "http://example.com/caf\xC3\xA9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        fs::remove(FRecord);
        EXPECT_TRUE(c.Launch(c.Address));
        EXPECT_EQ(Calls(), std::string("1|") + c.Url + "\n");
    }
}

TEST_F(MoxLaunchTest, RelativePathsBecomeAbsoluteFileUrls)
{
    EXPECT_TRUE(ExeFileURL("docs/a.txt"));
    EXPECT_EQ(Calls(), "1|file://" + (fs::current_path() / "docs/a.txt").string() + "\n");
}

TEST_F(MoxLaunchTest, RefusesAddressesOfOtherSchemes)
{
    struct Case { const char* Name; Launcher Launch; const char* Address; };
    const Case cases[] = {
        {"FtpToHttp", ExeHTTP, "ftp://example.com"},
        {"HttpToHttps", ExeHTTPS, "http://example.com"},
        {"Script", ExeHTTP, "javascript:alert(1)"},
        {"MailToHttp", ExeMailTo, "http://example.com"},
        {"Empty", ExeHTTP, "   "},
        {"LineBreak", ExeHTTP, "example.com\n--help"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_FALSE(c.Launch(c.Address));
    }
    EXPECT_EQ(Calls(), "");
}

TEST_F(MoxLaunchTest, HandlerFailureIsReported)
{
    UseHandler("fail.sh");
    EXPECT_FALSE(ExeHTTP("example.com"));
    UseHandler("does-not-exist");
    EXPECT_FALSE(ExeHTTP("example.com"));
}
