#include "forms/layout/PictureExtraction.h"

#include "forms/layout/FormText.h"

#include "engine/PictureEntries.h"

namespace forms::layout {

namespace {

std::uint32_t u32(const vb::Bytes& d, std::size_t at) {
    return static_cast<std::uint32_t>(d[at]) | static_cast<std::uint32_t>(d[at + 1]) << 8 |
           static_cast<std::uint32_t>(d[at + 2]) << 16 | static_cast<std::uint32_t>(d[at + 3]) << 24;
}

}  // namespace

std::string CheckPictureData(const vb::Bytes& data) {
    if (data.empty()) return "no picture data";
    const engine::PictureKind kind = engine::PictureKindOf(data);
    const std::size_t limit = kind == engine::PictureKind::Metafile3 ? 128000 : 64000;
    if (data.size() > limit) return "picture data of " + std::to_string(data.size()) + " bytes is too large";
    switch (kind) {
        case engine::PictureKind::Unknown:
            return "picture data is neither a bitmap nor a metafile (first byte " + std::to_string(data[0]) + ")";
        case engine::PictureKind::Bitmap:
            if (data.size() < 40 || u32(data, 0) != 40) return "bitmap header is cut short";
            return {};
        case engine::PictureKind::Metafile2:
            if (data.size() <= 24) return "metafile is cut short";
            return {};
        case engine::PictureKind::Metafile3:
            if (data.size() / 2 <= 144) return "metafile is cut short";
            return {};
    }
    return {};
}

std::string AddPicture(LayoutContext& ctx, const DesignObject* source, const std::string& objectName,
                       const std::string& ctlName) {
    if (ctx.options.OptionCount != 11 || !source) return {};
    auto value = source->property("PictureData");
    if (!value || !value->isBytes() || value->bytes().empty()) return {};
    const vb::Bytes& data = value->bytes();
    const std::string where = ctlName.empty() ? objectName : objectName + "." + ctlName;
    if (std::string why = CheckPictureData(data); !why.empty()) {
        Report(ctx, vb::Severity::Warning, source, "picture of " + where + " left out: " + why);
        return {};
    }
    const std::string container = ctx.options.OutputFolder + FrxFileName(ctx);
    auto entry = engine::PictureEntry(engine::ContainerFamily::Form, engine::PictureKindOf(data), data);
    if (!entry) {
        Report(ctx, vb::Severity::Warning, source,
                         "picture of " + where + " left out: it cannot be stored (" + entry.error().description + ")");
        return {};
    }
    auto offset = ctx.services.appendFile(container, *entry);
    if (!offset) {
        Report(ctx, vb::Severity::Error, source, "cannot append to " + container + ": " + offset.error().description);
        return {};
    }
    return engine::OffsetText(static_cast<std::uint64_t>(*offset));
}

}  // namespace forms::layout
