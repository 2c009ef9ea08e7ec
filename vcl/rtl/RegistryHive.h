// Private to Registry.cpp and its tests: the current user's hive as a tree
// of keys and typed values, its text form (the layout of Wine's user.reg)
// and the store that keeps one file per user coherent across objects and
// processes.
#pragma once

#include "vcl/rtl/System.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vcl::registry {

struct Value {
    String Name;
    uint32_t Type = 0;
    // The raw bytes: the text of a string (Windows-1252, no terminator), four
    // little-endian bytes of a DWORD, the bytes of binary data.
    std::string Data;
};

// Names compare ignoring case and keep the spelling they were created with.
struct Key {
    String Name;
    std::vector<Key> Subkeys;
    std::vector<Value> Values;

    Key* FindSubkey(const String& Name);
    const Key* FindSubkey(const String& Name) const;
    // The subkey, created (in name order) when missing.
    Key& Subkey(const String& Name);
    bool EraseSubkey(const String& Name);
    Value* FindValue(const String& Name);
    const Value* FindValue(const String& Name) const;
    void SetValue(const String& Name, uint32_t Type, std::string Data);
    bool EraseValue(const String& Name);
};

// The hive's text form. Parse returns the tree, or nothing with Error set to
// "line <n>: <what>".
std::string FormatHive(const Key& Root);
std::optional<Key> ParseHive(const std::string& Text, String& Error);

// The hive file a store keeps: read again whenever the file changed (another
// object or process wrote it), changed under an advisory lock, and written
// by a temporary file renamed over it, so a reader never sees half a file.
class Store {
public:
    explicit Store(std::string Path) : FPath(std::move(Path)) {}

    const std::string& GetPath() const { return FPath; }

    // The stored tree as the file holds it now.
    const Key& Current();
    // Applies Change to a copy of the tree under the file's lock and writes
    // the file when Change returns true. When the file cannot be written,
    // raises ERegistryException with FailureMessage and keeps the tree.
    void Change(const std::function<bool(Key& Root)>& Change, const String& FailureMessage);

private:
    struct Stamp {
        bool Exists = false;
        uint64_t Device = 0, Inode = 0, Size = 0;
        int64_t Seconds = 0, Nanoseconds = 0;
        friend bool operator==(const Stamp&, const Stamp&) = default;
    };
    Stamp StatFile() const;
    void Refresh();
    void KeepDamagedFile(const String& FailureMessage);
    void WriteFile(const Key& Root, const String& FailureMessage);

    std::string FPath;
    std::optional<Stamp> FLoaded;
    Key FRoot;
    bool FDamaged = false;
};

// The store of a hive file, one per path in the process.
Store& StoreAt(const std::string& Path);

// The warning channel of Registry.h.
void Warn(const String& Message);

}  // namespace vcl::registry
