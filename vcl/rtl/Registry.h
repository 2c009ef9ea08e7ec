// The registry, as the VCL's Registry unit offers it: TRegistry (keys and
// typed values), TRegIniFile (a key read as an INI file, everything stored
// as text) and TRegistryIniFile (the TCustomIniFile face of TRegIniFile,
// which keeps the value types).
//
// The current user's hive is emulated on one text file per user (see
// RegistryHiveFileName), in the layout of Wine's user.reg: keys are
// case-insensitive and keep the spelling they were created with, keys exist
// without values, reads never create anything, and every change rewrites the
// file atomically, so two objects or two processes see each other's writes
// at once. A damaged file reads as an empty hive with a warning and is kept
// aside, never overwritten, when the next change writes a fresh one. Other
// roots than HKEY_CURRENT_USER have no storage: keys there cannot be opened.
#pragma once

#include "vcl/rtl/Classes.h"
#include "vcl/rtl/IniFiles.h"
#include "vcl/rtl/System.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace vcl {

struct HKEY__;
using HKEY = HKEY__*;

inline HKEY const HKEY_CLASSES_ROOT = reinterpret_cast<HKEY>(uintptr_t(0x80000000));
inline HKEY const HKEY_CURRENT_USER = reinterpret_cast<HKEY>(uintptr_t(0x80000001));
inline HKEY const HKEY_LOCAL_MACHINE = reinterpret_cast<HKEY>(uintptr_t(0x80000002));
inline HKEY const HKEY_USERS = reinterpret_cast<HKEY>(uintptr_t(0x80000003));

// Access rights, with Win32's values.
constexpr uint32_t KEY_QUERY_VALUE = 0x0001;
constexpr uint32_t KEY_SET_VALUE = 0x0002;
constexpr uint32_t KEY_CREATE_SUB_KEY = 0x0004;
constexpr uint32_t KEY_ENUMERATE_SUB_KEYS = 0x0008;
constexpr uint32_t KEY_NOTIFY = 0x0010;
constexpr uint32_t KEY_READ = 0x20019;
constexpr uint32_t KEY_WRITE = 0x20006;
constexpr uint32_t KEY_ALL_ACCESS = 0xF003F;

// Value types, with Win32's values.
constexpr uint32_t REG_NONE = 0;
constexpr uint32_t REG_SZ = 1;
constexpr uint32_t REG_EXPAND_SZ = 2;
constexpr uint32_t REG_BINARY = 3;
constexpr uint32_t REG_DWORD = 4;

enum TRegDataType { rdUnknown, rdString, rdExpandString, rdInteger, rdBinary };

struct TRegDataInfo {
    TRegDataType RegData = rdUnknown;
    Integer DataSize = 0;
};

// The file that holds the current user's hive: $MOXLYR_REGISTRY_FILE when
// set, else $XDG_CONFIG_HOME/moxlyr/user.reg ($XDG_CONFIG_HOME defaulting to
// ~/.config, as the XDG rules say).
String RegistryHiveFileName();

// Where the emulation reports a damaged hive file and where it kept it. The
// default handler writes one line to standard error. Returns the previous
// handler; an empty handler restores the default.
using TRegistryWarningHandler = std::function<void(const String& Message)>;
TRegistryWarningHandler SetRegistryWarningHandler(TRegistryWarningHandler Handler);

class TRegistry : public TObject {
public:
    // RootKey HKEY_CURRENT_USER, LazyWrite True, Access KEY_ALL_ACCESS.
    TRegistry();
    explicit TRegistry(uint32_t AAccess);

    HKEY GetRootKey() const { return FRootKey; }
    // Closes the current key.
    void SetRootKey(HKEY Value);
    // nullptr when no key is open.
    HKEY GetCurrentKey() const;
    // The open key's path from the root, without a leading '\'.
    String GetCurrentPath() const;
    bool GetLazyWrite() const { return FLazyWrite; }
    void SetLazyWrite(bool Value) { FLazyWrite = Value; }
    uint32_t GetAccess() const { return FAccess; }
    void SetAccess(uint32_t Value) { FAccess = Value; }

    // Key paths use '\'. A leading '\' starts from the root; otherwise the
    // path is relative to the open key (the root when none is open).
    // OpenKey creates the key when it is missing and CanCreate is true (and
    // the access allows it); false when the key cannot be opened.
    bool OpenKey(const String& Key, bool CanCreate);
    bool OpenKeyReadOnly(const String& Key);
    void CloseKey();
    // Raises ERegistryException "Failed to create key %s" when it cannot.
    bool CreateKey(const String& Key);
    // Deletes the key with its values and subkeys; false when it is absent.
    bool DeleteKey(const String& Key);
    bool KeyExists(const String& Key);
    bool HasSubKeys();
    void GetKeyNames(TStrings* Strings);
    void GetValueNames(TStrings* Strings);

    // Values of the open key. The empty name is the key's default value.
    bool ValueExists(const String& Name);
    bool DeleteValue(const String& Name);
    bool GetDataInfo(const String& Name, TRegDataInfo& Value);
    TRegDataType GetDataType(const String& Name);
    // In bytes, a string's terminator counted as Win32 counts it; -1 when
    // the value is absent.
    Integer GetDataSize(const String& Name);

    // A missing value reads as ''; a value of another type raises
    // ERegistryException "Invalid data type for '%s'".
    String ReadString(const String& Name);
    void WriteString(const String& Name, const String& Value);
    void WriteExpandString(const String& Name, const String& Value);
    // REG_DWORD; a missing value or another type raises "Invalid data type
    // for '%s'". Bool is an Integer 0 or 1.
    Integer ReadInteger(const String& Name);
    void WriteInteger(const String& Name, Integer Value);
    bool ReadBool(const String& Name);
    void WriteBool(const String& Name, bool Value);
    // Eight bytes of binary data holding a Double (a Currency's scaled
    // integer for ReadCurrency).
    Double ReadFloat(const String& Name);
    void WriteFloat(const String& Name, Double Value);
    TDateTime ReadDate(const String& Name);
    void WriteDate(const String& Name, TDateTime Value);
    TDateTime ReadTime(const String& Name);
    void WriteTime(const String& Name, TDateTime Value);
    TDateTime ReadDateTime(const String& Name);
    void WriteDateTime(const String& Name, TDateTime Value);
    Currency ReadCurrency(const String& Name);
    void WriteCurrency(const String& Name, Currency Value);
    // Copies at most BufSize bytes and returns how many the value holds;
    // a value that is not binary raises "Invalid data type for '%s'".
    Integer ReadBinaryData(const String& Name, void* Buffer, Integer BufSize);
    void WriteBinaryData(const String& Name, const void* Buffer, Integer BufSize);

protected:
    ~TRegistry() override = default;

    // The open key's path as components; used by the INI forms to visit a
    // section and come back.
    const std::vector<String>& GetCurrentComponents() const { return FCurrent; }
    bool GetHasCurrentKey() const { return FOpen; }
    void RestoreCurrentKey(std::vector<String> Components, bool Open);

private:
    std::vector<String> Resolve(const String& Key) const;
    bool CanRead() const;
    bool CanWrite() const;
    bool GetRaw(const String& Name, uint32_t& Type, std::string& Data);
    void PutRaw(const String& Name, uint32_t Type, std::string Data);
    std::string ReadBinaryOfSize(const String& Name, size_t Size);

    HKEY FRootKey = HKEY_CURRENT_USER;
    uint32_t FAccess = KEY_ALL_ACCESS;
    bool FLazyWrite = true;
    bool FOpen = false;
    std::vector<String> FCurrent;
    std::string FHiveFile;
};

// A key read as an INI file: sections are its subkeys, idents their values.
// Everything is written as text (integers as IntToStr, Booleans '1'/'0');
// integers are read from text only, as in Delphi 5 and 6.
class TRegIniFile : public TRegistry {
public:
    // Opens FileName, creating the key when it is missing; a key that cannot
    // be opened is not reported (later writes fail).
    explicit TRegIniFile(const String& FileName);
    TRegIniFile(const String& FileName, uint32_t AAccess);

    const String& GetFileName() const { return FFileName; }

    String ReadString(const String& Section, const String& Ident, const String& Default);
    void WriteString(const String& Section, const String& Ident, const String& Value);
    // '' reads as Default; other text that is no integer raises
    // EConvertError; a DWORD value raises "Invalid data type for '%s'".
    Integer ReadInteger(const String& Section, const String& Ident, Integer Default);
    void WriteInteger(const String& Section, const String& Ident, Integer Value);
    bool ReadBool(const String& Section, const String& Ident, bool Default);
    void WriteBool(const String& Section, const String& Ident, bool Value);
    void ReadSection(const String& Section, TStrings* Strings);
    void ReadSections(TStrings* Strings);
    void ReadSectionValues(const String& Section, TStrings* Strings);
    void EraseSection(const String& Section);
    using TRegistry::DeleteKey;
    void DeleteKey(const String& Section, const String& Ident);

    // Runs Action with the section's key open (created first when Create),
    // then puts the file key back, also when Action throws. Without the
    // section (and not Create) Action does not run and the result is false.
    bool InSection(const String& Section, bool Create, const std::function<void()>& Action);

protected:
    ~TRegIniFile() override = default;

private:
    String FFileName;
};

// The TCustomIniFile face of the registry. Unlike TRegIniFile it keeps value
// types: integers are REG_DWORD (or text when a text value of that name is
// there already), floats and dates eight binary bytes, and integer reads
// take a DWORD or text. Booleans are written as the text '1' or '0', as the
// VCL's inherited WriteBool does.
class TRegistryIniFile : public TCustomIniFile {
public:
    explicit TRegistryIniFile(const String& FileName);
    TRegistryIniFile(const String& FileName, uint32_t AAccess);

    TRegIniFile* GetRegIniFile() const { return FRegIniFile.get(); }

    String ReadString(const String& Section, const String& Ident, const String& Default) override;
    void WriteString(const String& Section, const String& Ident, const String& Value) override;
    Integer ReadInteger(const String& Section, const String& Ident, Integer Default) override;
    void WriteInteger(const String& Section, const String& Ident, Integer Value) override;
    Extended ReadFloat(const String& Section, const String& Ident, Extended Default) override;
    void WriteFloat(const String& Section, const String& Ident, Extended Value) override;
    TDateTime ReadDate(const String& Section, const String& Ident, TDateTime Default) override;
    void WriteDate(const String& Section, const String& Ident, TDateTime Value) override;
    TDateTime ReadTime(const String& Section, const String& Ident, TDateTime Default) override;
    void WriteTime(const String& Section, const String& Ident, TDateTime Value) override;
    TDateTime ReadDateTime(const String& Section, const String& Ident, TDateTime Default) override;
    void WriteDateTime(const String& Section, const String& Ident, TDateTime Value) override;
    void ReadSection(const String& Section, TStrings* Strings) override;
    void ReadSections(TStrings* Strings) override;
    void ReadSectionValues(const String& Section, TStrings* Strings) override;
    void EraseSection(const String& Section) override;
    void DeleteKey(const String& Section, const String& Ident) override;
    void UpdateFile() override {}

protected:
    ~TRegistryIniFile() override = default;

private:
    template <class T, class Read>
    T ReadTyped(const String& Section, const String& Ident, T Default, Read read);

    Owned<TRegIniFile> FRegIniFile;
};

}  // namespace vcl
