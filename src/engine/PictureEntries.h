// Picture entries: the binary records in which a picture from an Access form, report or control
// is appended to the companion file of a generated file (a form's .frx, a user control's .ctx:
// the form family; a DataReport's .dsx: the report family), and the offset text by which the
// generated text refers to an entry.
//
// Entry layouts are pure functions from the picture data (the Access PictureData bytes) to the
// entry's bytes; AppendEntry adds an entry at the end of a container and returns its offset.
// All numbers in an entry are little-endian.
//
//   form prefix    n+8 (4) | "lt" 00 00 | n (4)
//   report prefix  n+8 (4) | the standard picture object's class id (16) | "lt" 00 00 | n (4)
//   bitmap         "BM" | n (4) | 0 (4) | n - S (4) | the data          n = L + 14
//   metafile       placeable header (22) | body (m) | 26 zero bytes      n = 22 + m + 12
// (L: data length; S: the image size at data offset 20; kind 2 body = data[24, L),
// kind 3 body = data[144, h) with h = L/2 rounded half to even.)
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "vb/Result.h"
#include "vb/Variant.h"

namespace platform::fs {
class FileSystem;
}

namespace engine {

// Picture kind by the data's first byte: 40 a device-independent bitmap (1), 3 a metafile (2),
// 14 a metafile with a longer header (3); anything else 0.
enum class PictureKind { Unknown = 0, Bitmap = 1, Metafile2 = 2, Metafile3 = 3 };
enum class ContainerFamily { Form, Report };

PictureKind PictureKindOf(const vb::Bytes& data);

// The whole entry for the data, or an error when the data cannot make one (too short for its
// kind, a bits offset below zero, an unknown kind): error 5.
vb::Result<vb::Bytes> PictureEntry(ContainerFamily family, PictureKind kind, const vb::Bytes& data);

// The 16 bytes of the standard picture object's class id {0BE35204-8F91-11CE-9DE3-00AA004BB851}.
const vb::Bytes& StdPictureClassId();

// An offset as the generated text writes it: upper-case hexadecimal, padded with "0" to four
// digits, more digits when needed (0 -> "0000", 300 -> "012C", 65536 -> "10000").
std::string OffsetText(std::uint64_t offset);

// What appending needs of the file layer. Paths are the engine's Windows paths.
class ContainerFiles {
public:
    virtual ~ContainerFiles() = default;
    // The file's length, 0 when it does not exist.
    virtual vb::Result<std::uint64_t> length(std::string_view path) = 0;
    // Appends bytes, creating the file when missing.
    virtual vb::Status append(std::string_view path, std::string_view bytes) = 0;
};

// Container files in the program's file layer (its file cache), by the engine's Windows paths.
class FsContainerFiles : public ContainerFiles {
public:
    explicit FsContainerFiles(platform::fs::FileSystem& fs) : fs_(fs) {}
    vb::Result<std::uint64_t> length(std::string_view path) override;
    vb::Status append(std::string_view path, std::string_view bytes) override;

private:
    platform::fs::FileSystem& fs_;
};

// Appends bytes at the end of the container and returns the offset at which they start.
vb::Result<std::uint64_t> AppendEntry(ContainerFiles& files, std::string_view path, const vb::Bytes& entry);

// Checks picture data before it is stored: the size limits (64,000 bytes; 128,000 for kind 3)
// and, for a bitmap, a device-independent bitmap header that fits the data. Empty text when the
// data is fit, else why not.
std::string CheckPictureData(const vb::Bytes& data);

// Checks the data, makes its entry for the family and appends it to the container: the entry's
// offset text. Fails (error 5) with why when the data is not a picture that can be stored, or
// with the file layer's error.
vb::Result<std::string> StorePicture(ContainerFiles& files, std::string_view container,
                                     ContainerFamily family, const vb::Bytes& data);

}  // namespace engine
