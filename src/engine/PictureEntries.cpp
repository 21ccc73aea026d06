/*
 * Wraps raw picture data in a binary record, appends the record to a container file and gives back
 * its start offset as hexadecimal text. StorePicture drives the whole path: check the data, find
 * its kind, build the entry, append it, format the offset. The entry is complete in memory before
 * the container is touched, so a rejected picture adds nothing to the file. The entry builders
 * depend only on their arguments and repeat the bounds checks they need, because PictureEntry can
 * also be called directly.
 */
#include "engine/PictureEntries.h"

#include <cmath>
#include <cstdio>

#include "platform/fs/FileSystem.h"

namespace engine {

namespace {

vb::Error cannotMakeEntry() {
    return vb::makeError(vb::err::InvalidProcedureCall, "Invalid procedure call or argument");
}

// Lowest byte first: 300 is written as 2C 01 00 00.
void put32(vb::Bytes& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// Does no bounds check: the caller must know that at + 4 does not pass the end of b.
std::uint32_t read32(const vb::Bytes& b, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | b[at + static_cast<std::size_t>(i)];
    return v;
}

// The 22-byte placeable-metafile header every metafile entry carries; fixed, not derived from
// the picture.
constexpr std::uint8_t kPlaceableHeader[22] = {0xD7, 0xCD, 0xC6, 0x9A, 0x00, 0x00, 0xF8, 0xFF,
                                               0xF8, 0xFF, 0x78, 0x08, 0xE8, 0x07, 0x3F, 0x02,
                                               0x00, 0x00, 0x00, 0x00, 0xBE, 0x5A};
constexpr std::size_t kMetafileTrailer = 26;

// Writes 12 bytes for a form and 28 for a report. The first number is n plus the 8 bytes of the
// tag and of n itself; the class id is not counted in it. The caller must make sure that n + 8
// fits in 32 bits.
void putPrefix(vb::Bytes& out, ContainerFamily family, std::uint32_t n) {
    put32(out, n + 8);
    // Both calls return the same static vector, so begin and end belong to one range.
    if (family == ContainerFamily::Report)
        out.insert(out.end(), StdPictureClassId().begin(), StdPictureClassId().end());
    out.insert(out.end(), {0x6C, 0x74, 0x00, 0x00});
    put32(out, n);
}

vb::Result<vb::Bytes> bitmapEntry(ContainerFamily family, const vb::Bytes& data) {
    const std::size_t L = data.size();
    // The lower limit covers the read of the image size in bytes 20 to 23. The upper one keeps n +
    // 8, which is L + 14 + 8, within 32 bits.
    if (L < 24 || L > 0xFFFFFFFFull - 14 - 8) return cannotMakeEntry();
    const std::uint64_t n = L + 14;
    std::uint64_t S = read32(data, 20);
    if (S == 0) {
        // An uncompressed bitmap may leave its image size 0; the pixels then start after the
        // header, the colour masks and the palette, so the bits offset is taken from those.
        const std::uint64_t headerSize = read32(data, 0);
        const unsigned bitCount = data[14] | (data[15] << 8);
        const std::uint32_t compression = read32(data, 16);
        // The colour count occupies bytes 32 to 35, so shorter data is treated as giving none.
        std::uint64_t colours = L >= 36 ? read32(data, 32) : 0;
        // A count of 0 stands for the full palette at 8 bits or less: 8 bits give 256 colours,
        // while 24 bits give none.
        if (colours == 0 && bitCount >= 1 && bitCount <= 8) colours = std::uint64_t{1} << bitCount;
        // Measured from the "BM" that the entry puts before the data. A 40-byte header with 256
        // colours puts the pixels at 14 + 40 + 1024 = 1078.
        std::uint64_t pixelsAt = 14 + headerSize + colours * 4;
        if (compression == 3 && headerSize == 40) pixelsAt += 12;  // BI_BITFIELDS masks
        if (pixelsAt > n) return cannotMakeEntry();
        // Chosen so that n - S, written below as the bits offset, gives pixelsAt again.
        S = n - pixelsAt;
    }
    if (S > n) return cannotMakeEntry();  // the bits offset would be below zero
    vb::Bytes out;
    out.reserve(28 + 14 + L);
    putPrefix(out, family, static_cast<std::uint32_t>(n));
    out.push_back('B');
    out.push_back('M');
    put32(out, static_cast<std::uint32_t>(n));
    put32(out, 0);
    // Takes the pixels to be the last S bytes. With a 40-byte header and S = 768, L is 808, n is
    // 822 and the offset is 54.
    put32(out, static_cast<std::uint32_t>(n - S));
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

// The body is the half-open range from bodyStart to bodyEnd. For a form, 100 bytes of kind 2 data
// give m = 76 and n = 110, and the entry takes 12 + 22 + 76 + 26 = 136 bytes.
vb::Result<vb::Bytes> metafileEntry(ContainerFamily family, const vb::Bytes& data, std::size_t bodyStart,
                                    std::size_t bodyEnd) {
    // Also catches data shorter than the fixed start of its body; otherwise the unsigned
    // subtraction below would wrap around.
    if (bodyEnd < bodyStart || bodyEnd > data.size()) return cannotMakeEntry();
    const std::size_t m = bodyEnd - bodyStart;
    const std::uint64_t n = 22 + m + 12;
    if (n > 0xFFFFFFFFull - 8) return cannotMakeEntry();
    vb::Bytes out;
    out.reserve(28 + 22 + m + kMetafileTrailer);
    putPrefix(out, family, static_cast<std::uint32_t>(n));
    out.insert(out.end(), std::begin(kPlaceableHeader), std::end(kPlaceableHeader));
    out.insert(out.end(), data.begin() + static_cast<std::ptrdiff_t>(bodyStart),
               data.begin() + static_cast<std::ptrdiff_t>(bodyEnd));
    out.insert(out.end(), kMetafileTrailer, 0);
    return out;
}

vb::Result<vb::Bytes> metafile2Entry(ContainerFamily family, const vb::Bytes& data) {
    return metafileEntry(family, data, 24, data.size());
}

vb::Result<vb::Bytes> metafile3Entry(ContainerFamily family, const vb::Bytes& data) {
    // h is half the length, rounded half to even.
    const auto h = static_cast<std::size_t>(std::nearbyint(static_cast<double>(data.size()) / 2.0));
    return metafileEntry(family, data, 144, h);
}

}  // namespace

PictureKind PictureKindOf(const vb::Bytes& data) {
    if (data.empty()) return PictureKind::Unknown;
    switch (data[0]) {
        case 40:
            return PictureKind::Bitmap;
        case 3:
            return PictureKind::Metafile2;
        case 14:
            return PictureKind::Metafile3;
        default:
            return PictureKind::Unknown;
    }
}

const vb::Bytes& StdPictureClassId() {
    static const vb::Bytes id{0x04, 0x52, 0xE3, 0x0B, 0x91, 0x8F, 0xCE, 0x11,
                              0x9D, 0xE3, 0x00, 0xAA, 0x00, 0x4B, 0xB8, 0x51};
    return id;
}

// Does not compare kind with the data's first byte; StorePicture passes the kind found from the
// same data.
vb::Result<vb::Bytes> PictureEntry(ContainerFamily family, PictureKind kind, const vb::Bytes& data) {
    switch (kind) {
        case PictureKind::Bitmap:
            return bitmapEntry(family, data);
        case PictureKind::Metafile2:
            return metafile2Entry(family, data);
        case PictureKind::Metafile3:
            return metafile3Entry(family, data);
        default:
            return cannotMakeEntry();
    }
}

std::string OffsetText(std::uint64_t offset) {
    char buf[32];
    // A 64-bit value needs at most 16 hexadecimal digits, so the buffer cannot overflow.
    std::snprintf(buf, sizeof buf, "%04llX", static_cast<unsigned long long>(offset));
    return buf;
}

vb::Result<std::uint64_t> FsContainerFiles::length(std::string_view path) {
    // A missing container counts as empty, so its first entry gets offset 0.
    if (!fs_.exists(path)) return std::uint64_t{0};
    auto n = fs_.fileLen(path);
    if (!n) return n.error();
    return static_cast<std::uint64_t>(*n);
}

vb::Status FsContainerFiles::append(std::string_view path, std::string_view bytes) {
    return fs_.append(path, bytes);
}

vb::Result<std::uint64_t> AppendEntry(ContainerFiles& files, std::string_view path, const vb::Bytes& entry) {
    // The length must be read before the append, as the old end is where the entry starts. Nothing
    // else may append to this container between the two calls, or the offset would point at other
    // bytes.
    auto start = files.length(path);
    if (!start) return start.error();
    const std::string_view bytes(reinterpret_cast<const char*>(entry.data()), entry.size());
    if (auto st = files.append(path, bytes); !st) return st.error();
    return *start;
}

// The size limit comes before the kind, so oversized data of an unknown kind is reported as too
// large.
std::string CheckPictureData(const vb::Bytes& data) {
    if (data.empty()) return "no picture data";
    const PictureKind kind = PictureKindOf(data);
    // Kind 3 takes its body from the first half of the data only, and its limit is twice as high.
    const std::size_t limit = kind == PictureKind::Metafile3 ? 128000 : 64000;
    if (data.size() > limit) return "picture data of " + std::to_string(data.size()) + " bytes is too large";
    switch (kind) {
        case PictureKind::Unknown:
            return "picture data is neither a bitmap nor a metafile (first byte " + std::to_string(data[0]) +
                   ")";
        case PictureKind::Bitmap:
            // The size test comes first because it guards the read of the header size.
            if (data.size() < 40 || read32(data, 0) != 40) return "bitmap header is cut short";
            return {};
        case PictureKind::Metafile2:
            if (data.size() <= 24) return "metafile is cut short";
            return {};
        case PictureKind::Metafile3:
            // 290 bytes is the least that passes: half is 145, which leaves a body of one byte.
            // With 289 the half rounds to 144 and the body would be empty.
            if (data.size() / 2 <= 144) return "metafile is cut short";
            return {};
    }
    return {};
}

vb::Result<std::string> StorePicture(ContainerFiles& files, std::string_view container,
                                     ContainerFamily family, const vb::Bytes& data) {
    if (std::string why = CheckPictureData(data); !why.empty())
        return vb::makeError(vb::err::InvalidProcedureCall, why);
    auto entry = PictureEntry(family, PictureKindOf(data), data);
    // Data that passed the check can still fail here, for example a bitmap of 1000 bytes whose
    // header gives an image size of 5000.
    if (!entry)
        return vb::makeError(entry.error().number, "it cannot be stored (" + entry.error().description + ")");
    auto offset = AppendEntry(files, container, *entry);
    if (!offset) return offset.error();
    return OffsetText(*offset);
}

}  // namespace engine
