#include "sibling/MoxLaunch.h"

#include "UrlHandlerRecorder.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace moxlyr;
namespace fs = std::filesystem;

namespace {

class MoxLaunchTest : public testing::Test {
protected:
    std::string Calls() const { return FHandler.Calls(); }
    void UseHandler(const std::string& Name) { FHandler.UseHandler(Name); }

    UrlHandlerRecorder FHandler;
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
        FHandler.Clear();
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

TEST_F(MoxLaunchTest, UrlTypeChoosesTheLauncherOfItsScheme)
{
    const char* expected[] = {"http://h", "mailto:h", "ftp://h", "https://h", "news:h", "nntp://h",
                              "telnet://h", "gopher://h", "wais://h", "", "prospero://h"};
    for (int type = utHTTP; type <= utProspero; ++type) {
        SCOPED_TRACE(type);
        if (type == utFileURL)
            continue;  // a path, made absolute: above
        FHandler.Clear();
        EXPECT_TRUE(ExeUrl(TMoxUrlType(type), "h"));
        EXPECT_EQ(Calls(), std::string("1|") + expected[type] + "\n");
    }
    EXPECT_FALSE(ExeUrl(TMoxUrlType(utProspero + 1), "h"));
}
