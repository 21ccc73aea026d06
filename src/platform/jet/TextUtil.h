// Small text helpers of the catalog readers: case-insensitive compares on code-page bytes, and
// decoding input (UTF-8, UTF-16 with BOM, or code-page bytes) into the application's code page.
#pragma once

#include <string>
#include <string_view>

namespace platform::jet {

bool equalsNoCase(std::string_view a, std::string_view b);
bool lessNoCase(std::string_view a, std::string_view b);

// The iconv name of a code page: "1251" becomes "CP1251", names pass unchanged.
std::string iconvName(const std::string& codePage);
// Whether iconv can convert into the code page.
bool knownCodePage(const std::string& codePage);

// Converts text between iconv encodings (or code page numbers); characters the target lacks become "?" and
// set *lossy. Returns false when the conversion cannot be opened (unknown code page).
bool convertText(const std::string& in, const char* from, const std::string& to, std::string& out,
                 bool* lossy);

// File contents to code-page bytes: a UTF-16 BOM or UTF-8 BOM decides; otherwise text that is valid
// UTF-8 with characters >= 128 is taken as UTF-8, and anything else as code-page bytes already.
std::string decodeFileText(const std::string& bytes, const std::string& codePage, bool* lossy = nullptr);

// UTF-8 text (host file names, mdbtools output) to code-page bytes.
std::string utf8ToCodePage(const std::string& utf8, const std::string& codePage, bool* lossy = nullptr);

// Reads a whole regular file; false when it cannot be opened or is not a regular file (a FIFO
// or a device is never read).
bool readWholeFile(const std::string& path, std::string& out);

}  // namespace platform::jet
