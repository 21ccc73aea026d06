#include "forms/layout/PictureExtraction.h"

#include "forms/layout/FormText.h"

#include "engine/PictureEntries.h"

namespace forms::layout {

std::string CheckPictureData(const vb::Bytes& data) { return engine::CheckPictureData(data); }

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
