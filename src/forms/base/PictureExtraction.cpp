#include "forms/base/PictureExtraction.h"

#include "engine/PictureEntries.h"
#include "forms/base/FormText.h"

namespace forms::base {

std::string CheckPictureData(const vb::Bytes& data) {
    return engine::CheckPictureData(data);
}

std::string ImageFileFormat(const vb::Bytes& data) {
    auto starts = [&](std::initializer_list<unsigned char> sig) {
        if (data.size() < sig.size()) return false;
        std::size_t i = 0;
        for (unsigned char b : sig)
            if (static_cast<unsigned char>(data[i++]) != b) return false;
        return true;
    };
    if (starts({0x89, 'P', 'N', 'G'})) return "PNG";
    if (starts({0xFF, 0xD8, 0xFF})) return "JPEG";
    if (starts({'G', 'I', 'F', '8'})) return "GIF";
    if (starts({'I', 'I', 0x2A, 0x00}) || starts({'M', 'M', 0x00, 0x2A})) return "TIFF";
    return {};
}

bool ReportPictureNotConverted(LayoutContext& ctx, const DesignObject* source, const std::string& objectName,
                               const std::string& ctlName) {
    if (!source) return false;
    const std::string where = ctlName.empty() ? objectName : objectName + "." + ctlName;
    auto image = source->property("ImageData");
    if (image && image->isBytes() && !image->bytes().empty()) {
        const std::string format = ImageFileFormat(image->bytes());
        Report(ctx, vb::Severity::Warning, source,
               "picture of " + where + ": " + (format.empty() ? std::string("embedded image") : format) +
                   " not converted");
        return true;
    }
    auto type = LongProp(source, "PictureType");
    auto name = TextProp(source, "Picture");
    if (type && *type == 2 && name && !name->empty() && *name != "(none)") {
        Report(ctx, vb::Severity::Warning, source,
               "picture of " + where + ": shared image \"" + *name + "\" not converted");
        return true;
    }
    if (type && *type == 1 && name && !name->empty() && *name != "(none)") {
        Report(ctx, vb::Severity::Warning, source,
               "picture of " + where + ": linked file \"" + *name + "\" not converted");
        return true;
    }
    return false;
}

std::string AddPicture(LayoutContext& ctx, const DesignObject* source, const std::string& objectName,
                       const std::string& ctlName) {
    if (!ctx.options.convertersActive() || !source) return {};
    auto value = source->property("PictureData");
    if (!value || !value->isBytes() || value->bytes().empty()) return {};
    const vb::Bytes& data = value->bytes();
    const std::string where = ctlName.empty() ? objectName : objectName + "." + ctlName;
    if (const std::string format = ImageFileFormat(data); !format.empty()) {
        Report(ctx, vb::Severity::Warning, source, "picture of " + where + ": " + format + " not converted");
        return {};
    }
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
        Report(ctx, vb::Severity::Error, source,
               "cannot append to " + container + ": " + offset.error().description);
        return {};
    }
    return engine::OffsetText(static_cast<std::uint64_t>(*offset));
}

}  // namespace forms::base
