// DirectoryIndex: the names in host directories, listed once and then looked up without regard
// to case, so that finding one name costs the same in a folder of ten files or of ten thousand.
//
// A listing stays in use while the directory's change times on the host are the ones seen when it
// was made; any change from outside makes the next look-up list the directory afresh. Changes this
// process makes itself are applied to the listing instead: call prepare(dir) before changing the
// directory on the host, then added() or removed() after it.
#pragma once

#include <cstddef>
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
    // The host name in `dir` that equals the code-page name `cpName` without regard to case (the
    // first one the host listed when several do), or nothing.
    std::optional<std::string> find(const CodePage& cp, const std::filesystem::path& dir,
                                    std::string_view cpName);
    // Before this process creates, removes or renames a name in `dir`.
    void prepare(const std::filesystem::path& dir);
    // After this process created / removed the host name `hostName` in `dir`.
    void added(const CodePage& cp, const std::filesystem::path& dir, const std::string& hostName);
    void removed(const CodePage& cp, const std::filesystem::path& dir, const std::string& hostName);
    void forget(const std::filesystem::path& dir);  // the directory changed from outside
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
        std::unordered_map<std::string, std::vector<std::string>> names;  // folded name -> host names
    };
    static std::string keyOf(const std::filesystem::path& dir);
    static std::optional<Stamp> stampOf(const std::string& key);
    Listing* current(const std::string& key);  // the listing when it is still valid, else nullptr

    std::unordered_map<std::string, Listing> dirs_;  // key: normalised host directory
    std::size_t listings_ = 0;
};

}  // namespace platform::fs
