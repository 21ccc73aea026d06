// DirectoryIndex: the names in host directories, listed once and then looked up without regard
// to case, so that finding one name costs the same in a folder of ten files or of ten thousand.
//
// A listing stays in use while the directory's change times on the host are the ones seen when it
// was made; any change from outside makes the next look-up list the directory afresh. The times
// are read once per operation of the caller (nextOperation()). The listing also keeps the kind of
// each name as the host reported it, so a name known to be a plain file or folder, or known to be
// missing, needs no look of its own. Changes this
// process makes itself are applied to the listing instead: call prepare(dir) before changing the
// directory on the host, then added() or removed() after it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/fs/CodePage.h"

namespace platform::fs {

class DirectoryIndex {
public:
    // What a listing knows of one name: no such name, a plain file, a folder, a symbolic link,
    // or unknown (something else, or the host did not say: ask the host itself).
    enum class Kind { Absent, File, Folder, Link, Unknown };
    struct Found {
        bool listed = false;              // false: the directory could not be listed, nothing is known
        std::optional<std::string> name;  // the host name; nothing when no name matches
        Kind kind = Kind::Unknown;
    };
    // The host name in `dir` that equals the code-page name `cpName` without regard to case:
    // `exact` when the host holds that very name, else the first one the host listed.
    Found lookup(const CodePage& cp, const std::string& dir, std::string_view cpName,
                 std::string_view exact = {});
    // The same, the host name only.
    std::optional<std::string> find(const CodePage& cp, const std::filesystem::path& dir,
                                    std::string_view cpName) {
        return lookup(cp, dir.native(), cpName).name;
    }
    // The kind of the host name `hostName` in `dir` as the listing made before knows it, without
    // a look at the host (call it right after lookup or prepare); nothing without a listing.
    std::optional<Kind> known(const std::filesystem::path& dir, const std::string& hostName);
    // Before this process creates, removes or renames a name in `dir`.
    void prepare(const std::filesystem::path& dir);
    // After this process created / removed the host name `hostName` in `dir`. A name added as a
    // plain file is one this process wrote itself; any other is looked at on the host again.
    void added(const CodePage& cp, const std::filesystem::path& dir, const std::string& hostName,
               Kind kind = Kind::Unknown);
    void removed(const CodePage& cp, const std::filesystem::path& dir, const std::string& hostName);
    void forget(const std::filesystem::path& dir);  // the directory changed from outside
    // Starts one operation of the caller (a look-up, a write, a rename): within it, a folder whose
    // change times were checked once is not checked again.
    void nextOperation() { ++operation_; }
    void clear() { dirs_.clear(); }
    // Directory listings made so far.
    std::size_t listings() const { return listings_; }

private:
    struct Stamp {
        std::timespec mtime{};
        std::timespec ctime{};
        bool operator==(const Stamp& o) const;
    };
    struct Listing {
        Stamp stamp;
        std::uint64_t checkedIn = 0;  // the operation that last found the stamp current
        std::unordered_map<std::string, std::vector<std::string>> names;  // folded name -> host names
        std::unordered_map<std::string, Kind> kinds;                      // host name -> kind
    };
    const std::string& keyOf(const std::string& dir);
    const std::string& keyOf(const std::filesystem::path& dir) { return keyOf(dir.native()); }
    static std::optional<Stamp> stampOf(const std::string& key);
    Listing* current(const std::string& key);  // the listing when it is still valid, else nullptr

    std::unordered_map<std::string, Listing> dirs_;  // key: normalised host directory
    // Normalised keys by the directory paths as given (the same few folders are asked for again
    // and again).
    std::unordered_map<std::string, std::string> keys_;
    std::size_t listings_ = 0;
    std::uint64_t operation_ = 1;
};

}  // namespace platform::fs
