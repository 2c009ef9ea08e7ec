#include "vcl/rtl/RegistryHive.h"

#include "vcl/rtl/SysUtils.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cctype>
#include <cstring>
#include <map>
#include <memory>
#include <string_view>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vcl::registry {

// ---------------------------------------------------------------- the tree

namespace {

template <class Item>
auto FindNamed(std::vector<Item>& Items, const String& Name)
{
    return std::find_if(Items.begin(), Items.end(), [&](const Item& i) { return AnsiSameText(i.Name, Name); });
}

// Keeps the items in name order (ignoring case), as the registry enumerates.
template <class Item>
Item& InsertNamed(std::vector<Item>& Items, Item NewItem)
{
    auto at = std::find_if(Items.begin(), Items.end(),
                           [&](const Item& i) { return AnsiCompareText(i.Name, NewItem.Name) > 0; });
    return *Items.insert(at, std::move(NewItem));
}

}  // namespace

Key* Key::FindSubkey(const String& Name)
{
    auto it = FindNamed(Subkeys, Name);
    return it == Subkeys.end() ? nullptr : &*it;
}

const Key* Key::FindSubkey(const String& Name) const { return const_cast<Key*>(this)->FindSubkey(Name); }

Key& Key::Subkey(const String& Name)
{
    if (Key* found = FindSubkey(Name))
        return *found;
    Key fresh;
    fresh.Name = Name;
    return InsertNamed(Subkeys, std::move(fresh));
}

bool Key::EraseSubkey(const String& Name)
{
    auto it = FindNamed(Subkeys, Name);
    if (it == Subkeys.end())
        return false;
    Subkeys.erase(it);
    return true;
}

Value* Key::FindValue(const String& Name)
{
    auto it = FindNamed(Values, Name);
    return it == Values.end() ? nullptr : &*it;
}

const Value* Key::FindValue(const String& Name) const { return const_cast<Key*>(this)->FindValue(Name); }

void Key::SetValue(const String& Name, uint32_t Type, std::string Data)
{
    if (Value* found = FindValue(Name)) {
        found->Type = Type;
        found->Data = std::move(Data);
        return;
    }
    InsertNamed(Values, Value{Name, Type, std::move(Data)});
}

bool Key::EraseValue(const String& Name)
{
    auto it = FindNamed(Values, Name);
    if (it == Values.end())
        return false;
    Values.erase(it);
    return true;
}

// ---------------------------------------------------------------- text form

namespace {

constexpr const char* HiveHeader = "WINE REGISTRY Version 2";
constexpr uint32_t RegSz = 1, RegExpandSz = 2, RegBinary = 3, RegDword = 4;

const char* HexDigits = "0123456789abcdef";

// Names and texts are Windows-1252 in memory and UTF-8 in the file;
// backslash, quote and control characters are escaped.
std::string EscapeText(const String& Text)
{
    std::string out;
    for (char c : AnsiToUtf8(Text)) {
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '"': out += "\\\""; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case ']': out += "\\x5d"; break;
        default:
            if (u < 0x20 || u == 0x7f) {
                out += "\\x";
                out += HexDigits[u >> 4];
                out += HexDigits[u & 15];
            } else {
                out += c;
            }
        }
    }
    return out;
}

void AppendHex(std::string& Out, const std::string& Bytes)
{
    for (size_t i = 0; i < Bytes.size(); ++i) {
        if (i > 0)
            Out += ',';
        const auto u = static_cast<unsigned char>(Bytes[i]);
        Out += HexDigits[u >> 4];
        Out += HexDigits[u & 15];
    }
}

uint32_t DwordOf(const std::string& Data)
{
    uint32_t v = 0;
    for (size_t i = 0; i < 4 && i < Data.size(); ++i)
        v |= uint32_t(static_cast<unsigned char>(Data[i])) << (8 * i);
    return v;
}

void FormatValue(std::string& Out, const Value& V)
{
    Out += V.Name.empty() ? "@" : "\"" + EscapeText(V.Name) + "\"";
    Out += '=';
    if (V.Type == RegSz) {
        Out += "\"" + EscapeText(V.Data) + "\"";
    } else if (V.Type == RegExpandSz) {
        Out += "str(2):\"" + EscapeText(V.Data) + "\"";
    } else if (V.Type == RegDword && V.Data.size() == 4) {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "dword:%08x", DwordOf(V.Data));
        Out += buffer;
    } else {
        Out += V.Type == RegBinary ? std::string("hex:") : "hex(" + std::to_string(V.Type) + "):";
        AppendHex(Out, V.Data);
    }
    Out += '\n';
}

// A key is written when it holds values or nothing at all (an empty key is
// kept); a key with subkeys only is implied by them.
void FormatKey(std::string& Out, const Key& K, const std::string& Path)
{
    if (!K.Values.empty() || K.Subkeys.empty()) {
        Out += "\n[" + Path + "]\n";
        for (const Value& v : K.Values)
            FormatValue(Out, v);
    }
    for (const Key& sub : K.Subkeys)
        FormatKey(Out, sub, Path.empty() ? EscapeText(sub.Name) : Path + "\\\\" + EscapeText(sub.Name));
}

class HiveParser {
public:
    explicit HiveParser(const std::string& Text) : FText(Text) {}

    std::optional<Key> Parse(String& Error)
    {
        try {
            ParseAll();
            return std::move(FRoot);
        } catch (const EConvertError& e) {
            Error = "line " + std::to_string(FLine) + ": " + e.Message();
            return std::nullopt;
        }
    }

private:
    [[noreturn]] void Fail(const String& What) { throw EConvertError(What); }

    // The next line without its line break; false at the end. A hex value
    // whose line ends in a backslash goes on on the next line, as Wine wraps
    // long binary data.
    bool NextLine(std::string& Line)
    {
        Line.clear();
        if (FPos >= FText.size())
            return false;
        for (;;) {
            ++FLine;
            size_t end = FText.find('\n', FPos);
            if (end == std::string::npos)
                end = FText.size();
            Line.append(FText, FPos, end - FPos);
            FPos = end + 1;
            if (!Line.empty() && Line.back() == '\r')
                Line.pop_back();
            if (!Line.empty() && Line.back() == '\\' && IsHexContinuation(Line) && FPos < FText.size()) {
                Line.pop_back();
                continue;
            }
            return true;
        }
    }

    // Only hex data is wrapped; a text value that ends in an escaped
    // backslash is not a continuation.
    static bool IsHexContinuation(const std::string& Line)
    {
        const size_t eq = Line.find("=hex");
        return eq != std::string::npos && Line.find('"', eq) == std::string::npos;
    }

    void ParseAll()
    {
        std::string line;
        bool sawHeader = false;
        Key* current = nullptr;
        while (NextLine(line)) {
            const size_t start = line.find_first_not_of(" \t");
            if (start == std::string::npos || line[start] == ';' || line[start] == '#')
                continue;
            std::string_view text(line);
            text.remove_prefix(start);
            if (!sawHeader) {
                if (text != HiveHeader)
                    Fail("not a registry file (no \"" + String(HiveHeader) + "\" header)");
                sawHeader = true;
                continue;
            }
            if (text.front() == '[') {
                current = &KeyLine(text);
            } else {
                if (!current)
                    Fail("a value before the first key");
                ValueLine(text, *current);
            }
        }
        if (!sawHeader)
            Fail("not a registry file (no \"" + String(HiveHeader) + "\" header)");
    }

    Key& KeyLine(std::string_view Text)
    {
        Text.remove_prefix(1);
        Key* key = &FRoot;
        std::string component;
        bool any = false;
        for (size_t i = 0;; ++i) {
            if (i >= Text.size())
                Fail("a key without its closing ']'");
            const char c = Text[i];
            if (c == ']' || (c == '\\' && i + 1 < Text.size() && Text[i + 1] == '\\')) {
                if (component.empty() && (c != ']' || any))
                    Fail("an empty key name");
                if (!component.empty()) {
                    key = &key->Subkey(Utf8ToAnsi(component));
                    any = true;
                }
                component.clear();
                if (c == ']')
                    return *key;
                ++i;
                continue;
            }
            if (c == '\\')
                component += Escape(Text, i);
            else
                component += c;
        }
    }

    // The escape at Text[i] (a backslash); leaves i on its last character.
    char Escape(std::string_view Text, size_t& i)
    {
        if (i + 1 >= Text.size())
            Fail("a backslash at the end of a text");
        const char c = Text[++i];
        switch (c) {
        case '\\': return '\\';
        case '"': return '"';
        case 'n': return '\n';
        case 'r': return '\r';
        case 't': return '\t';
        case '0': return '\0';
        case 'x': {
            int value = 0, digits = 0;
            while (digits < 2 && i + 1 < Text.size() && std::isxdigit(static_cast<unsigned char>(Text[i + 1]))) {
                value = value * 16 + HexValue(Text[++i]);
                ++digits;
            }
            if (digits == 0)
                Fail("'\\x' without hexadecimal digits");
            return static_cast<char>(value);
        }
        default:
            Fail(String("an unknown escape '\\") + c + "'");
        }
    }

    static int HexValue(char c)
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        return std::tolower(static_cast<unsigned char>(c)) - 'a' + 10;
    }

    // A quoted text starting at Text[i]; leaves i after the closing quote.
    std::string Quoted(std::string_view Text, size_t& i)
    {
        if (i >= Text.size() || Text[i] != '"')
            Fail("a quoted text was expected");
        std::string out;
        for (++i; i < Text.size(); ++i) {
            const char c = Text[i];
            if (c == '"') {
                ++i;
                return out;
            }
            out += c == '\\' ? Escape(Text, i) : c;
        }
        Fail("a text without its closing quote");
    }

    void ValueLine(std::string_view Text, Key& Owner)
    {
        size_t i = 0;
        String name;
        if (Text[0] == '@')
            i = 1;
        else
            name = Utf8ToAnsi(Quoted(Text, i));
        if (i >= Text.size() || Text[i] != '=')
            Fail("'=' was expected after the value name");
        std::string_view data = Text.substr(i + 1);
        const auto startsWith = [&](std::string_view prefix) { return data.substr(0, prefix.size()) == prefix; };
        if (startsWith("\"")) {
            size_t j = 0;
            Owner.SetValue(name, RegSz, Utf8ToAnsi(Quoted(data, j)));
            CheckRest(data.substr(j));
        } else if (startsWith("str(2):")) {
            size_t j = 7;
            Owner.SetValue(name, RegExpandSz, Utf8ToAnsi(Quoted(data, j)));
            CheckRest(data.substr(j));
        } else if (startsWith("dword:")) {
            Owner.SetValue(name, RegDword, Dword(data.substr(6)));
        } else if (startsWith("hex:")) {
            Owner.SetValue(name, RegBinary, HexBytes(data.substr(4)));
        } else if (startsWith("hex(")) {
            const size_t close = data.find("):");
            if (close == std::string_view::npos)
                Fail("a malformed value type");
            const uint32_t type = static_cast<uint32_t>(HexNumber(data.substr(4, close - 4), 8));
            Owner.SetValue(name, type, HexBytes(data.substr(close + 2)));
        } else {
            Fail("an unknown kind of value");
        }
    }

    void CheckRest(std::string_view Rest)
    {
        if (Rest.find_first_not_of(" \t") != std::string_view::npos)
            Fail("text after the value");
    }

    uint64_t HexNumber(std::string_view Digits, size_t MaxDigits)
    {
        if (Digits.empty() || Digits.size() > MaxDigits)
            Fail("a malformed hexadecimal number");
        uint64_t v = 0;
        for (char c : Digits) {
            if (!std::isxdigit(static_cast<unsigned char>(c)))
                Fail("a malformed hexadecimal number");
            v = v * 16 + HexValue(c);
        }
        return v;
    }

    std::string Dword(std::string_view Digits)
    {
        const auto v = static_cast<uint32_t>(HexNumber(Digits, 8));
        std::string data(4, '\0');
        for (int i = 0; i < 4; ++i)
            data[i] = static_cast<char>((v >> (8 * i)) & 0xff);
        return data;
    }

    std::string HexBytes(std::string_view Text)
    {
        std::string out;
        size_t i = 0;
        while (i < Text.size()) {
            while (i < Text.size() && (Text[i] == ' ' || Text[i] == '\t'))
                ++i;
            if (i >= Text.size())
                break;
            const size_t comma = std::min(Text.find(',', i), Text.size());
            std::string_view byte = Text.substr(i, comma - i);
            while (!byte.empty() && (byte.back() == ' ' || byte.back() == '\t'))
                byte.remove_suffix(1);
            out += static_cast<char>(HexNumber(byte, 2));
            i = comma + 1;
            if (comma < Text.size() && i >= Text.size())
                Fail("a comma after the last byte");
        }
        return out;
    }

    const std::string& FText;
    size_t FPos = 0;
    int FLine = 0;
    Key FRoot;
};

}  // namespace

std::string FormatHive(const Key& Root)
{
    std::string out = HiveHeader;
    out += "\n;; The current user's registry hive of the Moxlyr platform.\n";
    FormatKey(out, Root, std::string());
    return out;
}

std::optional<Key> ParseHive(const std::string& Text, String& Error) { return HiveParser(Text).Parse(Error); }

// ---------------------------------------------------------------- the store

namespace {

// A hive file beyond this is taken for damage rather than read into memory.
constexpr uint64_t MaxHiveFileSize = 64u << 20;

String FileText(const std::string& Path) { return Utf8ToAnsi(Path); }

class FileDescriptor {
public:
    explicit FileDescriptor(int Fd) : FFd(Fd) {}
    ~FileDescriptor()
    {
        if (FFd >= 0)
            ::close(FFd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return FFd; }
    int Release() { return std::exchange(FFd, -1); }

private:
    int FFd;
};

bool MakeDirectories(const std::string& Directory)
{
    if (Directory.empty())
        return true;
    struct stat st {};
    if (::stat(Directory.c_str(), &st) == 0)
        return S_ISDIR(st.st_mode);
    const size_t slash = Directory.find_last_of('/');
    if (slash != std::string::npos && slash > 0 && !MakeDirectories(Directory.substr(0, slash)))
        return false;
    return ::mkdir(Directory.c_str(), 0700) == 0 || errno == EEXIST;
}

std::string DirectoryOf(const std::string& Path)
{
    const size_t slash = Path.find_last_of('/');
    return slash == std::string::npos ? std::string(".") : Path.substr(0, std::max<size_t>(slash, 1));
}

bool WriteAll(int Fd, const std::string& Bytes)
{
    size_t done = 0;
    while (done < Bytes.size()) {
        const ssize_t n = ::write(Fd, Bytes.data() + done, Bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

bool ReadAll(const std::string& Path, std::string& Bytes)
{
    FileDescriptor fd(::open(Path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0)
        return false;
    Bytes.clear();
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd.Get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        Bytes.append(buffer, static_cast<size_t>(n));
        if (Bytes.size() > MaxHiveFileSize)
            return true;
    }
}

}  // namespace

Store::Stamp Store::StatFile() const
{
    struct stat st {};
    Stamp s;
    if (::stat(FPath.c_str(), &st) != 0)
        return s;
    s.Exists = true;
    s.Device = st.st_dev;
    s.Inode = st.st_ino;
    s.Size = static_cast<uint64_t>(st.st_size);
    s.Seconds = st.st_mtim.tv_sec;
    s.Nanoseconds = st.st_mtim.tv_nsec;
    return s;
}

void Store::Refresh()
{
    const Stamp now = StatFile();
    if (FLoaded && *FLoaded == now)
        return;
    FLoaded = now;
    FRoot = Key();
    FDamaged = false;
    if (!now.Exists)
        return;
    std::string text;
    String error;
    std::optional<Key> parsed;
    if (!ReadAll(FPath, text))
        error = "it cannot be read: " + String(std::strerror(errno));
    else if (text.size() > MaxHiveFileSize)
        error = "it is larger than " + std::to_string(MaxHiveFileSize >> 20) + " MB";
    else
        parsed = ParseHive(text, error);
    if (parsed) {
        FRoot = std::move(*parsed);
        return;
    }
    FDamaged = true;
    Warn("the registry file '" + FileText(FPath) + "' is damaged (" + error
         + "); its settings read as defaults until it is replaced");
}

const Key& Store::Current()
{
    Refresh();
    return FRoot;
}

void Store::KeepDamagedFile(const String& FailureMessage)
{
    std::string backup = FPath + ".damaged";
    struct stat st {};
    for (int n = 1; ::stat(backup.c_str(), &st) == 0; ++n)
        backup = FPath + ".damaged." + std::to_string(n);
    if (::rename(FPath.c_str(), backup.c_str()) != 0)
        throw ERegistryException(FailureMessage);
    Warn("the damaged registry file was kept as '" + FileText(backup) + "'; a new one replaces it");
}

void Store::WriteFile(const Key& Root, const String& FailureMessage)
{
    std::string temp = FPath + ".XXXXXX";
    FileDescriptor fd(::mkstemp(temp.data()));
    if (fd.Get() < 0)
        throw ERegistryException(FailureMessage);
    const bool written = WriteAll(fd.Get(), FormatHive(Root)) && ::fsync(fd.Get()) == 0;
    const bool closed = ::close(fd.Release()) == 0;
    if (!written || !closed || ::rename(temp.c_str(), FPath.c_str()) != 0) {
        ::unlink(temp.c_str());
        throw ERegistryException(FailureMessage);
    }
    FileDescriptor dir(::open(DirectoryOf(FPath).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() >= 0)
        ::fsync(dir.Get());
}

void Store::Change(const std::function<bool(Key& Root)>& Change, const String& FailureMessage)
{
    if (!MakeDirectories(DirectoryOf(FPath)))
        throw ERegistryException(FailureMessage);
    const std::string lockPath = FPath + ".lock";
    FileDescriptor lock(::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
    if (lock.Get() < 0 || ::flock(lock.Get(), LOCK_EX) != 0)
        throw ERegistryException(FailureMessage);
    // The lock ends with the descriptor, also when an exception leaves.
    FLoaded.reset();
    Refresh();
    Key changed = FRoot;
    if (!Change(changed))
        return;
    if (FDamaged)
        KeepDamagedFile(FailureMessage);
    WriteFile(changed, FailureMessage);
    FRoot = std::move(changed);
    FDamaged = false;
    FLoaded = StatFile();
}

Store& StoreAt(const std::string& Path)
{
    static std::map<std::string, std::unique_ptr<Store>> stores;
    auto& store = stores[Path];
    if (!store)
        store = std::make_unique<Store>(Path);
    return *store;
}

}  // namespace vcl::registry
