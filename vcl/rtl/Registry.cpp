#include "vcl/rtl/Registry.h"

#include "vcl/rtl/RegistryHive.h"
#include "vcl/rtl/SysUtils.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace vcl {

using registry::Key;
using registry::Store;

// ---------------------------------------------------------------- the hive file and warnings

namespace {

std::string HiveFilePath()
{
    if (const char* file = std::getenv("MOXLYR_REGISTRY_FILE"); file && *file)
        return file;
    std::string config;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/')
        config = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        config = std::string(home) + "/.config";
    else
        config = ".config";
    return config + "/moxlyr/user.reg";
}

TRegistryWarningHandler& WarningHandler()
{
    static TRegistryWarningHandler handler;
    return handler;
}

String InvalidType(const String& Name) { return "Invalid data type for '" + Name + "'"; }
String SetDataFailed(const String& Name) { return "Failed to set data for '" + Name + "'"; }
String CreateFailed(const String& Key) { return "Failed to create key " + Key; }

std::vector<String> SplitKeyPath(const String& Path)
{
    std::vector<String> parts;
    String part;
    for (char c : Path) {
        if (c == '\\') {
            if (!part.empty())
                parts.push_back(std::move(part));
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.empty())
        parts.push_back(std::move(part));
    return parts;
}

const Key* FindKey(const Key& Root, const std::vector<String>& Path)
{
    const Key* key = &Root;
    for (const String& name : Path)
        if (!(key = key->FindSubkey(name)))
            return nullptr;
    return key;
}

Key& MakeKey(Key& Root, const std::vector<String>& Path)
{
    Key* key = &Root;
    for (const String& name : Path)
        key = &key->Subkey(name);
    return *key;
}

// The path as the stored keys spell it.
std::vector<String> StoredSpelling(const Key& Root, std::vector<String> Path)
{
    const Key* key = &Root;
    for (String& name : Path) {
        key = key ? key->FindSubkey(name) : nullptr;
        if (key)
            name = key->Name;
    }
    return Path;
}

TRegDataType DataTypeOf(uint32_t Type)
{
    switch (Type) {
    case REG_SZ: return rdString;
    case REG_EXPAND_SZ: return rdExpandString;
    case REG_DWORD: return rdInteger;
    case REG_BINARY: return rdBinary;
    default: return rdUnknown;
    }
}

template <class T>
std::string BytesOf(const T& Value)
{
    std::string data(sizeof(T), '\0');
    std::memcpy(data.data(), &Value, sizeof(T));
    return data;
}

template <class T>
T ValueOf(const std::string& Data)
{
    T value{};
    std::memcpy(&value, Data.data(), sizeof(T));
    return value;
}

}  // namespace

String RegistryHiveFileName() { return Utf8ToAnsi(HiveFilePath()); }

TRegistryWarningHandler SetRegistryWarningHandler(TRegistryWarningHandler Handler)
{
    return std::exchange(WarningHandler(), std::move(Handler));
}

void registry::Warn(const String& Message)
{
    if (const TRegistryWarningHandler& handler = WarningHandler())
        handler(Message);
    else
        std::fprintf(stderr, "warning: %s\n", AnsiToUtf8(Message).c_str());
}

// ---------------------------------------------------------------- TRegistry

TRegistry::TRegistry() : FHiveFile(HiveFilePath()) {}

TRegistry::TRegistry(uint32_t AAccess) : FAccess(AAccess), FHiveFile(HiveFilePath()) {}

void TRegistry::SetRootKey(HKEY Value)
{
    CloseKey();
    FRootKey = Value;
}

// The handle only says whether a key is open; nothing reads through it.
HKEY TRegistry::GetCurrentKey() const { return FOpen ? reinterpret_cast<HKEY>(const_cast<TRegistry*>(this)) : nullptr; }

String TRegistry::GetCurrentPath() const
{
    String path;
    for (const String& name : FCurrent)
        path += (path.empty() ? "" : "\\") + name;
    return path;
}

std::vector<String> TRegistry::Resolve(const String& KeyPath) const
{
    std::vector<String> path;
    if ((KeyPath.empty() || KeyPath[0] != '\\') && FOpen)
        path = FCurrent;
    for (String& name : SplitKeyPath(KeyPath))
        path.push_back(std::move(name));
    return path;
}

bool TRegistry::CanRead() const { return FRootKey == HKEY_CURRENT_USER; }

bool TRegistry::CanWrite() const { return CanRead() && (FAccess & KEY_SET_VALUE) != 0; }

bool TRegistry::OpenKey(const String& KeyPath, bool CanCreate)
{
    if (!CanRead())
        return false;
    std::vector<String> path = Resolve(KeyPath);
    Store& store = registry::StoreAt(FHiveFile);
    if (!FindKey(store.Current(), path)) {
        if (!CanCreate || !(FAccess & KEY_CREATE_SUB_KEY))
            return false;
        try {
            store.Change([&](Key& root) { MakeKey(root, path); return true; }, CreateFailed(KeyPath));
        } catch (const ERegistryException&) {
            return false;
        }
    }
    FCurrent = StoredSpelling(store.Current(), std::move(path));
    FOpen = true;
    return true;
}

bool TRegistry::OpenKeyReadOnly(const String& KeyPath)
{
    const uint32_t saved = FAccess;
    FAccess = KEY_READ;
    const bool opened = OpenKey(KeyPath, false);
    if (!opened)
        FAccess = saved;
    return opened;
}

void TRegistry::CloseKey()
{
    FOpen = false;
    FCurrent.clear();
}

void TRegistry::RestoreCurrentKey(std::vector<String> Components, bool Open)
{
    FCurrent = std::move(Components);
    FOpen = Open;
}

bool TRegistry::CreateKey(const String& KeyPath)
{
    if (!CanRead() || !(FAccess & KEY_CREATE_SUB_KEY))
        throw ERegistryException(CreateFailed(KeyPath));
    const std::vector<String> path = Resolve(KeyPath);
    registry::StoreAt(FHiveFile).Change(
        [&](Key& root) {
            if (FindKey(root, path))
                return false;
            MakeKey(root, path);
            return true;
        },
        CreateFailed(KeyPath));
    return true;
}

bool TRegistry::DeleteKey(const String& KeyPath)
{
    std::vector<String> path = Resolve(KeyPath);
    if (!CanWrite() || path.empty())
        return false;
    const String last = path.back();
    path.pop_back();
    bool deleted = false;
    registry::StoreAt(FHiveFile).Change(
        [&](Key& root) {
            Key* parent = const_cast<Key*>(FindKey(root, path));
            deleted = parent && parent->EraseSubkey(last);
            return deleted;
        },
        "Failed to delete key " + KeyPath);
    return deleted;
}

bool TRegistry::KeyExists(const String& KeyPath)
{
    return CanRead() && FindKey(registry::StoreAt(FHiveFile).Current(), Resolve(KeyPath));
}

bool TRegistry::HasSubKeys()
{
    const Key* key = FOpen && CanRead() ? FindKey(registry::StoreAt(FHiveFile).Current(), FCurrent) : nullptr;
    return key && !key->Subkeys.empty();
}

void TRegistry::GetKeyNames(TStrings* Strings)
{
    Strings->Clear();
    if (const Key* key = FOpen && CanRead() ? FindKey(registry::StoreAt(FHiveFile).Current(), FCurrent) : nullptr)
        for (const Key& sub : key->Subkeys)
            Strings->Add(sub.Name);
}

void TRegistry::GetValueNames(TStrings* Strings)
{
    Strings->Clear();
    if (const Key* key = FOpen && CanRead() ? FindKey(registry::StoreAt(FHiveFile).Current(), FCurrent) : nullptr)
        for (const registry::Value& v : key->Values)
            Strings->Add(v.Name);
}

bool TRegistry::GetRaw(const String& Name, uint32_t& Type, std::string& Data)
{
    const Key* key = FOpen && CanRead() ? FindKey(registry::StoreAt(FHiveFile).Current(), FCurrent) : nullptr;
    const registry::Value* value = key ? key->FindValue(Name) : nullptr;
    if (!value)
        return false;
    Type = value->Type;
    Data = value->Data;
    return true;
}

void TRegistry::PutRaw(const String& Name, uint32_t Type, std::string Data)
{
    if (!FOpen || !CanWrite())
        throw ERegistryException(SetDataFailed(Name));
    registry::StoreAt(FHiveFile).Change(
        [&](Key& root) {
            Key& key = MakeKey(root, FCurrent);
            const registry::Value* old = key.FindValue(Name);
            if (old && old->Type == Type && old->Data == Data)
                return false;
            key.SetValue(Name, Type, std::move(Data));
            return true;
        },
        SetDataFailed(Name));
}

bool TRegistry::ValueExists(const String& Name)
{
    uint32_t type;
    std::string data;
    return GetRaw(Name, type, data);
}

bool TRegistry::DeleteValue(const String& Name)
{
    if (!FOpen || !CanWrite())
        return false;
    bool deleted = false;
    registry::StoreAt(FHiveFile).Change(
        [&](Key& root) {
            Key* key = const_cast<Key*>(FindKey(root, FCurrent));
            deleted = key && key->EraseValue(Name);
            return deleted;
        },
        "Failed to delete value " + Name);
    return deleted;
}

bool TRegistry::GetDataInfo(const String& Name, TRegDataInfo& Value)
{
    uint32_t type;
    std::string data;
    Value = TRegDataInfo();
    if (!GetRaw(Name, type, data))
        return false;
    Value.RegData = DataTypeOf(type);
    const bool text = type == REG_SZ || type == REG_EXPAND_SZ;
    Value.DataSize = static_cast<Integer>(data.size() + (text ? 1 : 0));
    return true;
}

TRegDataType TRegistry::GetDataType(const String& Name)
{
    TRegDataInfo info;
    GetDataInfo(Name, info);
    return info.RegData;
}

Integer TRegistry::GetDataSize(const String& Name)
{
    TRegDataInfo info;
    return GetDataInfo(Name, info) ? info.DataSize : -1;
}

String TRegistry::ReadString(const String& Name)
{
    uint32_t type;
    std::string data;
    if (!GetRaw(Name, type, data))
        return String();
    if (type != REG_SZ && type != REG_EXPAND_SZ)
        throw ERegistryException(InvalidType(Name));
    return data;
}

void TRegistry::WriteString(const String& Name, const String& Value) { PutRaw(Name, REG_SZ, Value); }

void TRegistry::WriteExpandString(const String& Name, const String& Value) { PutRaw(Name, REG_EXPAND_SZ, Value); }

Integer TRegistry::ReadInteger(const String& Name)
{
    uint32_t type;
    std::string data;
    if (!GetRaw(Name, type, data) || type != REG_DWORD || data.size() != 4)
        throw ERegistryException(InvalidType(Name));
    return ValueOf<Integer>(data);
}

void TRegistry::WriteInteger(const String& Name, Integer Value) { PutRaw(Name, REG_DWORD, BytesOf(Value)); }

bool TRegistry::ReadBool(const String& Name) { return ReadInteger(Name) != 0; }

void TRegistry::WriteBool(const String& Name, bool Value) { WriteInteger(Name, Value ? 1 : 0); }

std::string TRegistry::ReadBinaryOfSize(const String& Name, size_t Size)
{
    uint32_t type;
    std::string data;
    if (!GetRaw(Name, type, data) || type != REG_BINARY || data.size() != Size)
        throw ERegistryException(InvalidType(Name));
    return data;
}

Double TRegistry::ReadFloat(const String& Name) { return ValueOf<Double>(ReadBinaryOfSize(Name, sizeof(Double))); }

void TRegistry::WriteFloat(const String& Name, Double Value) { PutRaw(Name, REG_BINARY, BytesOf(Value)); }

TDateTime TRegistry::ReadDate(const String& Name) { return Int(ReadFloat(Name)); }

void TRegistry::WriteDate(const String& Name, TDateTime Value) { WriteFloat(Name, Value); }

TDateTime TRegistry::ReadTime(const String& Name) { return Frac(ReadFloat(Name)); }

void TRegistry::WriteTime(const String& Name, TDateTime Value) { WriteFloat(Name, Value); }

TDateTime TRegistry::ReadDateTime(const String& Name) { return ReadFloat(Name); }

void TRegistry::WriteDateTime(const String& Name, TDateTime Value) { WriteFloat(Name, Value); }

Currency TRegistry::ReadCurrency(const String& Name)
{
    return Currency::FromScaled(ValueOf<int64_t>(ReadBinaryOfSize(Name, sizeof(int64_t))));
}

void TRegistry::WriteCurrency(const String& Name, Currency Value) { PutRaw(Name, REG_BINARY, BytesOf(Value.Scaled())); }

Integer TRegistry::ReadBinaryData(const String& Name, void* Buffer, Integer BufSize)
{
    uint32_t type;
    std::string data;
    if (!GetRaw(Name, type, data))
        return 0;
    if (type != REG_BINARY || data.size() > static_cast<size_t>(std::max<Integer>(BufSize, 0)))
        throw ERegistryException(InvalidType(Name));
    std::memcpy(Buffer, data.data(), data.size());
    return static_cast<Integer>(data.size());
}

void TRegistry::WriteBinaryData(const String& Name, const void* Buffer, Integer BufSize)
{
    PutRaw(Name, REG_BINARY, std::string(static_cast<const char*>(Buffer), static_cast<size_t>(std::max<Integer>(BufSize, 0))));
}

// ---------------------------------------------------------------- TRegIniFile

TRegIniFile::TRegIniFile(const String& FileName) : FFileName(FileName) { OpenKey(FileName, true); }

TRegIniFile::TRegIniFile(const String& FileName, uint32_t AAccess) : TRegistry(AAccess), FFileName(FileName)
{
    OpenKey(FileName, (AAccess & KEY_CREATE_SUB_KEY) != 0);
}

bool TRegIniFile::InSection(const String& Section, bool Create, const std::function<void()>& Action)
{
    struct Restore {
        TRegIniFile& File;
        std::vector<String> Components;
        bool Open;
        ~Restore() { File.RestoreCurrentKey(std::move(Components), Open); }
    } restore{*this, GetCurrentComponents(), GetHasCurrentKey()};
    if (!OpenKey(Section, Create))
        return false;
    Action();
    return true;
}

String TRegIniFile::ReadString(const String& Section, const String& Ident, const String& Default)
{
    String result = Default;
    InSection(Section, false, [&] {
        if (ValueExists(Ident))
            result = TRegistry::ReadString(Ident);
    });
    return result;
}

void TRegIniFile::WriteString(const String& Section, const String& Ident, const String& Value)
{
    if (!InSection(Section, true, [&] { TRegistry::WriteString(Ident, Value); }))
        throw ERegistryException(CreateFailed(Section));
}

Integer TRegIniFile::ReadInteger(const String& Section, const String& Ident, Integer Default)
{
    const String text = ReadString(Section, Ident, String());
    return text.empty() ? Default : StrToInt(text);
}

void TRegIniFile::WriteInteger(const String& Section, const String& Ident, Integer Value)
{
    WriteString(Section, Ident, IntToStr(Value));
}

bool TRegIniFile::ReadBool(const String& Section, const String& Ident, bool Default)
{
    return ReadInteger(Section, Ident, Default ? 1 : 0) != 0;
}

void TRegIniFile::WriteBool(const String& Section, const String& Ident, bool Value)
{
    WriteString(Section, Ident, Value ? "1" : "0");
}

void TRegIniFile::ReadSection(const String& Section, TStrings* Strings)
{
    Strings->Clear();
    InSection(Section, false, [&] { GetValueNames(Strings); });
}

void TRegIniFile::ReadSections(TStrings* Strings) { GetKeyNames(Strings); }

void TRegIniFile::ReadSectionValues(const String& Section, TStrings* Strings)
{
    Strings->Clear();
    InSection(Section, false, [&] {
        Owned<TStringList> names(new TStringList);
        GetValueNames(names.get());
        for (int32_t i = 0; i < names->GetCount(); ++i)
            Strings->Add(names->GetStrings(i) + "=" + TRegistry::ReadString(names->GetStrings(i)));
    });
}

void TRegIniFile::EraseSection(const String& Section) { TRegistry::DeleteKey(Section); }

void TRegIniFile::DeleteKey(const String& Section, const String& Ident)
{
    InSection(Section, false, [&] { DeleteValue(Ident); });
}

// ---------------------------------------------------------------- TRegistryIniFile

TRegistryIniFile::TRegistryIniFile(const String& FileName)
    : TCustomIniFile(FileName), FRegIniFile(new TRegIniFile(FileName))
{
}

TRegistryIniFile::TRegistryIniFile(const String& FileName, uint32_t AAccess)
    : TCustomIniFile(FileName), FRegIniFile(new TRegIniFile(FileName, AAccess))
{
}

String TRegistryIniFile::ReadString(const String& Section, const String& Ident, const String& Default)
{
    return FRegIniFile->ReadString(Section, Ident, Default);
}

void TRegistryIniFile::WriteString(const String& Section, const String& Ident, const String& Value)
{
    FRegIniFile->WriteString(Section, Ident, Value);
}

// A value stored as text is parsed as text; otherwise it is read in its own
// type, which raises for a value of another type.
template <class T, class Read>
T TRegistryIniFile::ReadTyped(const String& Section, const String& Ident, T Default, Read read)
{
    T result = Default;
    FRegIniFile->InSection(Section, false, [&] {
        if (FRegIniFile->ValueExists(Ident))
            result = read(FRegIniFile->GetDataType(Ident) == rdString);
    });
    return result;
}

Integer TRegistryIniFile::ReadInteger(const String& Section, const String& Ident, Integer Default)
{
    return ReadTyped<Integer>(Section, Ident, Default, [&](bool text) {
        return text ? StrToIntDef(FRegIniFile->TRegistry::ReadString(Ident), Default)
                    : FRegIniFile->TRegistry::ReadInteger(Ident);
    });
}

Extended TRegistryIniFile::ReadFloat(const String& Section, const String& Ident, Extended Default)
{
    return ReadTyped<Extended>(Section, Ident, Default, [&](bool text) -> Extended {
        return text ? StrToFloat(FRegIniFile->TRegistry::ReadString(Ident)) : FRegIniFile->TRegistry::ReadFloat(Ident);
    });
}

TDateTime TRegistryIniFile::ReadDate(const String& Section, const String& Ident, TDateTime Default)
{
    return ReadTyped<TDateTime>(Section, Ident, Default, [&](bool text) {
        return text ? StrToDate(FRegIniFile->TRegistry::ReadString(Ident)) : FRegIniFile->TRegistry::ReadDate(Ident);
    });
}

TDateTime TRegistryIniFile::ReadTime(const String& Section, const String& Ident, TDateTime Default)
{
    return ReadTyped<TDateTime>(Section, Ident, Default, [&](bool text) {
        return text ? StrToTime(FRegIniFile->TRegistry::ReadString(Ident)) : FRegIniFile->TRegistry::ReadTime(Ident);
    });
}

TDateTime TRegistryIniFile::ReadDateTime(const String& Section, const String& Ident, TDateTime Default)
{
    return ReadTyped<TDateTime>(Section, Ident, Default, [&](bool text) {
        return text ? StrToDateTime(FRegIniFile->TRegistry::ReadString(Ident))
                    : FRegIniFile->TRegistry::ReadDateTime(Ident);
    });
}

namespace {

// Writes the text form when a text value of that name is there already, the
// typed form otherwise; the section is created first.
template <class Typed>
void WriteKeepingText(TRegIniFile& File, const String& Section, const String& Ident, const String& Text, Typed typed)
{
    if (!File.InSection(Section, true, [&] {
            if (File.GetDataType(Ident) == rdString)
                File.TRegistry::WriteString(Ident, Text);
            else
                typed();
        }))
        throw ERegistryException(CreateFailed(Section));
}

}  // namespace

void TRegistryIniFile::WriteInteger(const String& Section, const String& Ident, Integer Value)
{
    WriteKeepingText(*FRegIniFile, Section, Ident, IntToStr(Value),
                     [&] { FRegIniFile->TRegistry::WriteInteger(Ident, Value); });
}

void TRegistryIniFile::WriteFloat(const String& Section, const String& Ident, Extended Value)
{
    WriteKeepingText(*FRegIniFile, Section, Ident, FloatToStr(Value),
                     [&] { FRegIniFile->TRegistry::WriteFloat(Ident, static_cast<Double>(Value)); });
}

void TRegistryIniFile::WriteDate(const String& Section, const String& Ident, TDateTime Value)
{
    WriteKeepingText(*FRegIniFile, Section, Ident, DateToStr(Value),
                     [&] { FRegIniFile->TRegistry::WriteDate(Ident, Value); });
}

void TRegistryIniFile::WriteTime(const String& Section, const String& Ident, TDateTime Value)
{
    WriteKeepingText(*FRegIniFile, Section, Ident, TimeToStr(Value),
                     [&] { FRegIniFile->TRegistry::WriteTime(Ident, Value); });
}

void TRegistryIniFile::WriteDateTime(const String& Section, const String& Ident, TDateTime Value)
{
    WriteKeepingText(*FRegIniFile, Section, Ident, DateTimeToStr(Value),
                     [&] { FRegIniFile->TRegistry::WriteDateTime(Ident, Value); });
}

void TRegistryIniFile::ReadSection(const String& Section, TStrings* Strings)
{
    FRegIniFile->ReadSection(Section, Strings);
}

void TRegistryIniFile::ReadSections(TStrings* Strings) { FRegIniFile->ReadSections(Strings); }

void TRegistryIniFile::ReadSectionValues(const String& Section, TStrings* Strings)
{
    Strings->Clear();
    FRegIniFile->InSection(Section, false, [&] {
        Owned<TStringList> names(new TStringList);
        FRegIniFile->GetValueNames(names.get());
        for (int32_t i = 0; i < names->GetCount(); ++i) {
            const String name = names->GetStrings(i);
            const String text = FRegIniFile->GetDataType(name) == rdInteger
                ? IntToStr(FRegIniFile->TRegistry::ReadInteger(name))
                : FRegIniFile->TRegistry::ReadString(name);
            Strings->Add(name + "=" + text);
        }
    });
}

void TRegistryIniFile::EraseSection(const String& Section) { FRegIniFile->EraseSection(Section); }

void TRegistryIniFile::DeleteKey(const String& Section, const String& Ident) { FRegIniFile->DeleteKey(Section, Ident); }

}  // namespace vcl
