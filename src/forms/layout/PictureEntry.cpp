#include "forms/layout/PictureEntry.h"

#include <cmath>

namespace forms::layout {

namespace {

void put32(vb::Bytes& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

std::uint32_t get32(const vb::Bytes& d, std::size_t at) {
    return static_cast<std::uint32_t>(d[at]) | static_cast<std::uint32_t>(d[at + 1]) << 8 |
           static_cast<std::uint32_t>(d[at + 2]) << 16 | static_cast<std::uint32_t>(d[at + 3]) << 24;
}

constexpr std::uint8_t StdPictureClass[16] = {0x04, 0x52, 0xE3, 0x0B, 0x91, 0x8F, 0xCE, 0x11,
                                              0x9D, 0xE3, 0x00, 0xAA, 0x00, 0x4B, 0xB8, 0x51};
constexpr std::uint8_t PlaceableHeader[22] = {0xD7, 0xCD, 0xC6, 0x9A, 0x00, 0x00, 0xF8, 0xFF, 0xF8, 0xFF, 0x78,
                                              0x08, 0xE8, 0x07, 0x3F, 0x02, 0x00, 0x00, 0x00, 0x00, 0xBE, 0x5A};

void prefix(vb::Bytes& b, std::uint32_t n, bool reportFamily) {
    put32(b, n + 8);
    if (reportFamily) b.insert(b.end(), std::begin(StdPictureClass), std::end(StdPictureClass));
    b.insert(b.end(), {0x6C, 0x74, 0x00, 0x00});
    put32(b, n);
}

// Offset of the pixel bits in a bitmap file made of a 14-byte file header and the DIB. The DIB's
// image size gives it when it is set and fits the data; a DIB may leave it 0 (uncompressed), and
// then the offset follows from the header and the colour table.
std::int64_t bitsOffset(const vb::Bytes& dib, std::uint32_t fileSize) {
    const std::uint32_t imageSize = get32(dib, 20);
    if (imageSize > 0 && imageSize <= dib.size() - 40) return std::int64_t{fileSize} - imageSize;
    const std::uint32_t bitCount = static_cast<std::uint32_t>(dib[14]) | static_cast<std::uint32_t>(dib[15]) << 8;
    const std::uint32_t compression = get32(dib, 16);
    std::uint64_t colours = get32(dib, 32);
    if (colours == 0 && bitCount <= 8) colours = std::uint64_t{1} << bitCount;
    std::uint64_t table = colours * 4 + (compression == 3 ? 12 : 0);
    std::uint64_t offset = 14 + 40 + table;
    return offset <= fileSize ? static_cast<std::int64_t>(offset) : -1;
}

}  // namespace

vb::Bytes PictureEntryBytes(const vb::Bytes& data, PictureKind kind, bool reportFamily) {
    vb::Bytes b;
    const std::size_t L = data.size();
    switch (kind) {
        case PictureKind::Bitmap: {
            if (L < 40) return {};
            const auto n = static_cast<std::uint32_t>(L + 14);
            const std::int64_t bits = bitsOffset(data, n);
            if (bits < 0) return {};
            prefix(b, n, reportFamily);
            b.insert(b.end(), {'B', 'M'});
            put32(b, n);
            put32(b, 0);
            put32(b, static_cast<std::uint32_t>(bits));
            b.insert(b.end(), data.begin(), data.end());
            return b;
        }
        case PictureKind::Metafile:
        case PictureKind::EnhancedMetafile: {
            std::size_t from = 24, to = L;
            if (kind == PictureKind::EnhancedMetafile) {
                from = 144;
                to = static_cast<std::size_t>(std::nearbyint(static_cast<double>(L) / 2.0));
            }
            if (to <= from || to > L) return {};
            const auto m = static_cast<std::uint32_t>(to - from);
            prefix(b, 22 + m + 12, reportFamily);
            b.insert(b.end(), std::begin(PlaceableHeader), std::end(PlaceableHeader));
            b.insert(b.end(), data.begin() + static_cast<std::ptrdiff_t>(from), data.begin() + static_cast<std::ptrdiff_t>(to));
            b.insert(b.end(), 26, 0);
            return b;
        }
        case PictureKind::Unknown:
            break;
    }
    return {};
}

}  // namespace forms::layout
