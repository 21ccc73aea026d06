// The registry as a file store: keys under each root with text and number values, kept in a
// regedit-like text file ($PORTAVEX_HOME/registry.ini). Keys created volatile live in memory only.
// Key paths and value names are compared without regard to case, as Windows does.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "vb/Result.h"

namespace platform::registry {

using HKey = std::uint32_t;
inline constexpr HKey kClassesRoot = 0x80000000u;   // HKEY_CLASSES_ROOT
inline constexpr HKey kCurrentUser = 0x80000001u;   // HKEY_CURRENT_USER
inline constexpr HKey kLocalMachine = 0x80000002u;  // HKEY_LOCAL_MACHINE

enum class ValueType { String = 1, ExpandString = 2, Binary = 3, Dword = 4 };

struct RegValue {
    ValueType type = ValueType::String;
    std::string data;  // text bytes, or the raw bytes of a binary value
    std::uint32_t number = 0;
};

class Registry {
public:
    // An empty path keeps everything in memory (tests).
    explicit Registry(std::string filePath = "");

    // Reads one value as text: a string value as it is stored (a trailing zero byte dropped), a
    // number as its decimal text; other types leave `value` unchanged and still succeed. A missing
    // key or value, or one longer than 1024 bytes, gives "" and false. The key is always opened
    // for reading: asking for read-write access must not make a read fail for a user who may not
    // write the key, so `readOnly` only documents the caller's intent.
    bool GetRegValue(HKey root, const std::string& key, const std::string& name, std::string& value,
                     bool readOnly);
    // Writes a text value, creating the key; an empty text is stored as " " (and `value` becomes
    // " "). Fails when the store cannot be written.
    bool SetRegValue(HKey root, const std::string& key, const std::string& name, std::string& value,
                     bool isVolatile);
    // Deletes a key that has no subkeys.
    bool DeleteRegKey(HKey root, const std::string& key);

    // Values other software writes on Windows (workgroup file, Access paths, class registrations).
    void setValue(HKey root, const std::string& key, const std::string& name, RegValue value);
    bool keyExists(HKey root, const std::string& key) const;

    // False when the backing file cannot be written (then every write fails).
    bool writable() const { return writable_; }
    void setWritable(bool w) { writable_ = w; }

    // The store's text as it is written to the file (volatile keys left out).
    std::string fileText() const;

    static std::string rootName(HKey root);

private:
    struct Key {
        std::string path;  // as first created: "HKEY_LOCAL_MACHINE\SOFTWARE\..."
        bool isVolatile = false;
        std::vector<std::pair<std::string, RegValue>> values;
    };
    static std::string fold(const std::string& s);
    std::string fullPath(HKey root, const std::string& key) const;
    Key* find(HKey root, const std::string& key);
    const Key* find(HKey root, const std::string& key) const;
    Key& create(HKey root, const std::string& key, bool isVolatile);
    void load();
    bool persist();

    std::string filePath_;
    bool writable_ = true;
    std::map<std::string, Key> keys_;  // by folded full path
};

}  // namespace platform::registry
