#include <gtest/gtest.h>

#include <map>

#include "engine/BindingRecords.h"
#include "engine/PictureEntries.h"
#include "platform/fs/FileSystem.h"

using namespace engine;

namespace {

// Container files held in memory.
class MemoryContainers : public ContainerFiles {
public:
    std::map<std::string, std::string, std::less<>> files;
    bool failAppend = false;

    vb::Result<std::uint64_t> length(std::string_view path) override {
        auto it = files.find(path);
        return it == files.end() ? std::uint64_t{0} : std::uint64_t{it->second.size()};
    }
    vb::Status append(std::string_view path, std::string_view bytes) override {
        if (failAppend) return vb::makeError(vb::err::PermissionDenied, "Permission denied");
        files[std::string(path)].append(bytes);
        return {};
    }
};

std::uint32_t u32(const vb::Bytes& b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

// Picture data of the given length and first byte; for a bitmap the image size S at offset 20.
vb::Bytes pictureData(std::size_t length, std::uint8_t first, std::uint32_t imageSize = 0) {
    vb::Bytes d(length);
    for (std::size_t i = 0; i < length; ++i) d[i] = static_cast<std::uint8_t>(i * 7 + 1);
    d[0] = first;
    if (length >= 24)
        for (int i = 0; i < 4; ++i) d[20 + i] = static_cast<std::uint8_t>(imageSize >> (8 * i));
    return d;
}

}  // namespace

TEST(PictureEntries, KindByFirstByte) {
    EXPECT_EQ(PictureKindOf(pictureData(10, 40)), PictureKind::Bitmap);
    EXPECT_EQ(PictureKindOf(pictureData(10, 3)), PictureKind::Metafile2);
    EXPECT_EQ(PictureKindOf(pictureData(10, 14)), PictureKind::Metafile3);
    EXPECT_EQ(PictureKindOf(pictureData(10, 7)), PictureKind::Unknown);
    EXPECT_EQ(PictureKindOf({}), PictureKind::Unknown);
}

TEST(PictureEntries, BitmapEntriesOfBothFamilies) {
    const vb::Bytes data = pictureData(1000, 40, 960);
    auto frx = PictureEntry(ContainerFamily::Form, PictureKind::Bitmap, data);
    ASSERT_TRUE(frx);
    ASSERT_EQ(frx->size(), 1026u);
    EXPECT_EQ(u32(*frx, 0), 1022u);  // n + 8, n = L + 14 = 1014
    EXPECT_EQ(vb::Bytes(frx->begin() + 4, frx->begin() + 8), (vb::Bytes{0x6C, 0x74, 0, 0}));
    EXPECT_EQ(u32(*frx, 8), 1014u);
    EXPECT_EQ((*frx)[12], 'B');
    EXPECT_EQ((*frx)[13], 'M');
    EXPECT_EQ(u32(*frx, 14), 1014u);
    EXPECT_EQ(u32(*frx, 18), 0u);
    EXPECT_EQ(u32(*frx, 22), 1014u - 960u);
    EXPECT_TRUE(std::equal(data.begin(), data.end(), frx->begin() + 26));

    auto dsx = PictureEntry(ContainerFamily::Report, PictureKind::Bitmap, data);
    ASSERT_TRUE(dsx);
    ASSERT_EQ(dsx->size(), 1042u);
    EXPECT_EQ(u32(*dsx, 0), 1022u);  // the same n + 8: the class id is not counted
    EXPECT_EQ(vb::Bytes(dsx->begin() + 4, dsx->begin() + 20), StdPictureClassId());
    EXPECT_EQ(vb::Bytes(dsx->begin() + 20, dsx->begin() + 24), (vb::Bytes{0x6C, 0x74, 0, 0}));
    EXPECT_EQ(u32(*dsx, 24), 1014u);
    EXPECT_TRUE(std::equal(frx->begin() + 12, frx->end(), dsx->begin() + 28));

    // A bits offset below zero, data too short to hold the image size: no entry.
    EXPECT_FALSE(PictureEntry(ContainerFamily::Form, PictureKind::Bitmap, pictureData(100, 40, 200)));
    EXPECT_FALSE(PictureEntry(ContainerFamily::Form, PictureKind::Bitmap, pictureData(20, 40)));
    EXPECT_TRUE(PictureEntry(ContainerFamily::Form, PictureKind::Bitmap, pictureData(100, 40, 114)));
}

TEST(PictureEntries, BitmapWithoutImageSizeGetsTheBitsOffsetFromItsHeader) {
    struct Case {
        std::uint16_t bitCount;
        std::uint32_t compression;
        std::uint32_t coloursUsed;
        std::uint32_t bitsOffset;  // 14 + 40 + masks + palette
    };
    const Case cases[] = {
        {24, 0, 0, 54},           // true colour: no palette
        {8, 0, 0, 54 + 256 * 4},  // full 8-bit palette
        {4, 0, 3, 54 + 3 * 4},    // palette as long as the colours used
        {16, 3, 0, 54 + 12},      // colour masks after the header
    };
    for (const Case& c : cases) {
        vb::Bytes data = pictureData(2000, 40, 0);
        for (int i = 1; i < 4; ++i) data[i] = 0;
        data[14] = static_cast<std::uint8_t>(c.bitCount);
        data[15] = 0;
        for (int i = 0; i < 4; ++i) data[16 + i] = static_cast<std::uint8_t>(c.compression >> (8 * i));
        for (int i = 0; i < 4; ++i) data[32 + i] = static_cast<std::uint8_t>(c.coloursUsed >> (8 * i));
        auto frx = PictureEntry(ContainerFamily::Form, PictureKind::Bitmap, data);
        ASSERT_TRUE(frx) << c.bitCount;
        EXPECT_EQ(u32(*frx, 22), c.bitsOffset) << c.bitCount;
    }
}

TEST(PictureEntries, MetafileEntries) {
    const vb::Bytes header{0xD7, 0xCD, 0xC6, 0x9A, 0x00, 0x00, 0xF8, 0xFF, 0xF8, 0xFF, 0x78,
                           0x08, 0xE8, 0x07, 0x3F, 0x02, 0x00, 0x00, 0x00, 0x00, 0xBE, 0x5A};
    // The header's checksum is the exclusive-or of its first ten words.
    std::uint16_t x = 0;
    for (int i = 0; i < 10; ++i) x ^= static_cast<std::uint16_t>(header[2 * i] | (header[2 * i + 1] << 8));
    EXPECT_EQ(x, 0x5ABE);

    const vb::Bytes data2 = pictureData(1000, 3);
    auto e2 = PictureEntry(ContainerFamily::Form, PictureKind::Metafile2, data2);
    ASSERT_TRUE(e2);
    EXPECT_EQ(e2->size(), 1036u);  // m = 976, n = 1010
    EXPECT_EQ(u32(*e2, 0), 1018u);
    EXPECT_EQ(u32(*e2, 8), 1010u);
    EXPECT_EQ(vb::Bytes(e2->begin() + 12, e2->begin() + 34), header);
    EXPECT_TRUE(std::equal(data2.begin() + 24, data2.end(), e2->begin() + 34));
    EXPECT_EQ(vb::Bytes(e2->end() - 26, e2->end()), vb::Bytes(26, 0));
    auto d2 = PictureEntry(ContainerFamily::Report, PictureKind::Metafile2, data2);
    ASSERT_TRUE(d2);
    EXPECT_EQ(d2->size(), 1036u + 16u);
    EXPECT_EQ(u32(*d2, 0), 1018u);

    struct Case {
        std::size_t L;
        std::uint32_t h, m, n;
    };
    for (const Case& c : {Case{1001, 500, 356, 390}, Case{1003, 502, 358, 392}, Case{1000, 500, 356, 390}}) {
        const vb::Bytes data3 = pictureData(c.L, 14);
        auto e3 = PictureEntry(ContainerFamily::Form, PictureKind::Metafile3, data3);
        ASSERT_TRUE(e3) << c.L;
        EXPECT_EQ(u32(*e3, 8), c.n) << c.L;
        EXPECT_EQ(e3->size(), 12u + 22u + c.m + 26u) << c.L;
        EXPECT_TRUE(std::equal(data3.begin() + 144, data3.begin() + c.h, e3->begin() + 34)) << c.L;
        auto d3 = PictureEntry(ContainerFamily::Report, PictureKind::Metafile3, data3);
        ASSERT_TRUE(d3);
        EXPECT_EQ(d3->size(), 28u + 22u + c.m + 26u);
    }
    EXPECT_FALSE(
        PictureEntry(ContainerFamily::Form, PictureKind::Metafile3, pictureData(280, 14)));  // h = 140 < 144
    EXPECT_FALSE(PictureEntry(ContainerFamily::Form, PictureKind::Metafile2, pictureData(10, 3)));
    EXPECT_FALSE(PictureEntry(ContainerFamily::Form, PictureKind::Unknown, pictureData(100, 7)));
}

TEST(PictureEntries, OffsetTextHasAtLeastFourUpperCaseDigits) {
    EXPECT_EQ(OffsetText(0), "0000");
    EXPECT_EQ(OffsetText(300), "012C");
    EXPECT_EQ(OffsetText(1026), "0402");
    EXPECT_EQ(OffsetText(65535), "FFFF");
    EXPECT_EQ(OffsetText(65536), "10000");
    EXPECT_EQ(OffsetText(0xABCDEF), "ABCDEF");
}

TEST(PictureEntries, AppendedEntriesFollowEachOther) {
    MemoryContainers files;
    const std::string frx = "C:\\Out\\Orders.frx";
    auto bmp = PictureEntry(ContainerFamily::Form, PictureKind::Bitmap, pictureData(1000, 40, 960));
    ASSERT_TRUE(bmp);
    EXPECT_EQ(OffsetText(*AppendEntry(files, frx, *bmp)), "0000");
    auto wmf = PictureEntry(ContainerFamily::Form, PictureKind::Metafile2, pictureData(1000, 3));
    ASSERT_TRUE(wmf);
    EXPECT_EQ(OffsetText(*AppendEntry(files, frx, *wmf)), "0402");
    EXPECT_EQ(*AppendEntry(files, frx, *bmp), 1026u + 1036u);
    files.failAppend = true;
    EXPECT_EQ(AppendEntry(files, frx, *bmp).errorNumber(), vb::err::PermissionDenied);
}

TEST(BindingRecords, RecordBytesForEachVariant) {
    BindingRecordOptions dao;
    dao.UseADO = false;
    const vb::Bytes expected{0xCE, 0xFA, 0x01, 0x00, 0x01, 0x00, 0x00, 0x00, 0x09,
                             'd',  'a',  't',  'O',  'r',  'd',  'e',  'r',  's'};
    EXPECT_EQ(*BindingRecord("datOrders", dao), expected);

    struct Case {
        bool useAdo, repeater, keyed, listKeyed;
        int listKind;
        std::uint8_t b4, b5;
    };
    const Case cases[] = {
        {false, false, true, true, 1, 0x10, 0x00},  {false, false, true, false, 1, 0x2B, 0x00},
        {true, false, true, true, 1, 0x68, 0x00},   {true, false, true, false, 1, 0xF1, 0x03},
        {true, true, false, false, 4, 0x03, 0x00},  {false, true, false, false, 1, 0x03, 0x00},
        {true, false, false, false, 4, 0x2A, 0x00}, {true, false, false, false, 5, 0x2A, 0x00},
        {true, false, false, false, 1, 0x4E, 0x04}, {true, true, true, true, 1, 0x68, 0x00},
    };
    for (const auto& c : cases) {
        BindingRecordOptions o{c.useAdo, c.repeater, c.keyed, c.listKeyed, c.listKind};
        auto r = BindingRecord("datX", o);
        ASSERT_TRUE(r);
        ASSERT_EQ(r->size(), 13u);
        const bool daoVariant = !c.useAdo && !c.repeater;
        EXPECT_EQ((*r)[0], daoVariant ? 0xCE : 0xC6);
        EXPECT_EQ((*r)[4], c.b4);
        if (!daoVariant) {
            EXPECT_EQ((*r)[5], c.b5);
        }
        EXPECT_EQ((*r)[8], 4);
    }

    const vb::Bytes empty = EmptyPictureRecord();
    ASSERT_EQ(empty.size(), 28u);
    EXPECT_EQ(vb::Bytes(empty.begin(), empty.begin() + 4), (vb::Bytes{0x18, 0, 0, 0}));
    EXPECT_EQ(vb::Bytes(empty.begin() + 4, empty.begin() + 20), StdPictureClassId());
    EXPECT_EQ(vb::Bytes(empty.begin() + 20, empty.end()), (vb::Bytes{0x6C, 0x74, 0, 0, 0, 0, 0, 0}));

    EXPECT_EQ(BindingRecord(std::string(256, 'x'), dao).errorNumber(), vb::err::Overflow);
    EXPECT_TRUE(BindingRecord(std::string(255, 'x'), dao));
}

TEST(BindingRecords, WriteFrxDataReturnsTheOffset) {
    MemoryContainers files;
    const std::string frx = "C:\\Out\\Orders.frx";
    BindingRecordOptions o;
    EXPECT_EQ(*WriteFrxData(files, frx, "datOrders", false, o), "0000");
    files.files[frx].resize(300);
    EXPECT_EQ(*WriteFrxData(files, frx, "", true, o), "012C");
    EXPECT_EQ(files.files[frx].size(), 328u);
    files.files[frx].resize(65536);
    EXPECT_EQ(*WriteFrxData(files, frx, "datOrders", false, o), "10000");
    EXPECT_EQ(files.files[frx].size(), 65536u + 18u);
    EXPECT_EQ(WriteFrxData(files, frx, std::string(300, 'x'), false, o).errorNumber(), vb::err::Overflow);
    EXPECT_EQ(files.files[frx].size(), 65536u + 18u);  // nothing appended
}

TEST(PictureEntries, AppendThroughTheFileLayer) {
    platform::fs::FileSystem fs;
    ASSERT_TRUE(fs.addTempMount());
    FsContainerFiles files(fs);
    const std::string frx = std::string(platform::fs::TempFolder) + "Orders.frx";
    EXPECT_EQ(*files.length(frx), 0u);
    BindingRecordOptions o;
    EXPECT_EQ(*WriteFrxData(files, frx, "datOrders", false, o), "0000");
    EXPECT_EQ(*WriteFrxData(files, "C:\\TEMP\\orders.FRX", "", true, o), "0012");
    auto bytes = fs.readAll(frx);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->size(), 18u + 28u);
    EXPECT_EQ(WriteFrxData(files, "Q:\\Nowhere\\x.frx", "dat", false, o).errorNumber(),
              vb::err::PathNotFound);
}
