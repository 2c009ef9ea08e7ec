#include "sibling/MoxLaunch.h"

#include "vcl/rtl/SysUtils.h"

#include <array>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <spawn.h>
#include <string_view>
#include <sys/wait.h>

extern char** environ;

namespace moxlyr {

namespace {

struct Scheme {
    std::string_view Name;    // lower case, as compared
    std::string_view Prefix;  // what an address without a scheme gets
};

constexpr Scheme kHTTP{"http", "http://"}, kHTTPS{"https", "https://"},
    kMailTo{"mailto", "mailto:"}, kFTP{"ftp", "ftp://"}, kNews{"news", "news:"},
    kNNTP{"nntp", "nntp://"}, kTelnet{"telnet", "telnet://"}, kGopher{"gopher", "gopher://"},
    kWAIS{"wais", "wais://"}, kFile{"file", "file://"}, kProspero{"prospero", "prospero://"};

constexpr std::array kKnownSchemes{kHTTP,   kHTTPS,  kMailTo, kFTP,  kNews,    kNNTP,
                                   kTelnet, kGopher, kWAIS,   kFile, kProspero};

std::string Lower(std::string_view s)
{
    std::string r(s);
    for (char& c : r)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return r;
}

bool IsKnownScheme(const std::string& name)
{
    for (const Scheme& s : kKnownSchemes)
        if (s.Name == name)
            return true;
    return false;
}

// The scheme an address starts with (RFC 3986: a letter, then letters,
// digits, "+", "-" or "."; then ":"), lower-cased; empty when it has none.
// "localhost:8080" names a host and port, not a scheme.
std::string SchemeOf(const vcl::String& address)
{
    if (address.empty() || !std::isalpha(static_cast<unsigned char>(address[0])))
        return {};
    size_t i = 1;
    while (i < address.size()) {
        const unsigned char c = address[i];
        if (!(std::isalnum(c) || c == '+' || c == '-' || c == '.'))
            break;
        ++i;
    }
    if (i >= address.size() || address[i] != ':')
        return {};
    std::string name = Lower(std::string_view(address).substr(0, i));
    const bool portFollows =
        i + 1 < address.size() && std::isdigit(static_cast<unsigned char>(address[i + 1]));
    if (portFollows && !IsKnownScheme(name))
        return {};
    return name;
}

bool HasControlCharacters(const vcl::String& s)
{
    for (unsigned char c : s)
        if (c < 0x20 || c == 0x7F)
            return true;
    return false;
}

// Starts the handler with the address as its one argument and waits for it.
bool RunHandler(const std::string& url)
{
    const char* configured = std::getenv("MOXLYR_URL_HANDLER");
    std::string handler = configured && *configured ? configured : "xdg-open";
    char* argv[] = {handler.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid;
    if (posix_spawnp(&pid, handler.c_str(), nullptr, nullptr, argv, environ) != 0)
        return false;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR)
            return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A local path as a file URL: made absolute, and every byte that a URL
// path cannot hold as it stands (blanks, "%", "#", "?", non-ASCII ...)
// percent-encoded, so that the handler decodes exactly the path.
std::string FileUrl(const vcl::String& path)
{
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(vcl::AnsiToUtf8(path), error);
    const std::string utf8 = error ? vcl::AnsiToUtf8(path) : absolute.string();
    std::string url = "file://";
    for (unsigned char c : utf8) {
        if (std::isalnum(c) || std::string_view("/-._~!$&'()*+,;=:@").find(char(c)) != std::string_view::npos) {
            url += char(c);
        } else {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            url += escaped;
        }
    }
    return url;
}

bool Launch(const Scheme& scheme, const vcl::String& address)
{
    const vcl::String a = vcl::Trim(address);
    if (a.empty() || HasControlCharacters(a))
        return false;
    const std::string found = SchemeOf(a);
    if (!found.empty() && found != scheme.Name)
        return false;
    if (!found.empty())
        return RunHandler(vcl::AnsiToUtf8(a));
    if (scheme.Name == kFile.Name)
        return RunHandler(FileUrl(a));
    return RunHandler(vcl::AnsiToUtf8(vcl::String(scheme.Prefix) + a));
}

}  // namespace

bool ExeHTTP(const vcl::String& Address) { return Launch(kHTTP, Address); }
bool ExeHTTPS(const vcl::String& Address) { return Launch(kHTTPS, Address); }
bool ExeMailTo(const vcl::String& Address) { return Launch(kMailTo, Address); }
bool ExeFTP(const vcl::String& Address) { return Launch(kFTP, Address); }
bool ExeNews(const vcl::String& Address) { return Launch(kNews, Address); }
bool ExeNNTP(const vcl::String& Address) { return Launch(kNNTP, Address); }
bool ExeTelnet(const vcl::String& Address) { return Launch(kTelnet, Address); }
bool ExeGopher(const vcl::String& Address) { return Launch(kGopher, Address); }
bool ExeWAIS(const vcl::String& Address) { return Launch(kWAIS, Address); }
bool ExeFileURL(const vcl::String& Address) { return Launch(kFile, Address); }
bool ExeProspero(const vcl::String& Address) { return Launch(kProspero, Address); }

bool ExeUrl(TMoxUrlType Type, const vcl::String& Address)
{
    // In the enumeration's order.
    static constexpr std::array kByType{kHTTP,   kMailTo, kFTP,  kHTTPS,    kNews,    kNNTP,
                                        kTelnet, kGopher, kWAIS, kFile, kProspero};
    static_assert(kByType.size() == size_t(utProspero) + 1);
    return size_t(Type) < kByType.size() && Launch(kByType[size_t(Type)], Address);
}

}  // namespace moxlyr
