#include "formcode/DBGridColumns.h"

#include <algorithm>
#include <optional>

#include "platform/access/AccessObjects.h"
#include "vb/Conversions.h"

namespace formcode {

namespace acc = platform::access;

namespace {

std::optional<std::int32_t> longProp(const acc::AccessObject& o, std::string_view name) {
    auto v = o.prop(name);
    if (!v) return std::nullopt;
    auto n = vb::CLng(*v);
    if (!n) return std::nullopt;
    return *n;
}

std::string textProp(const acc::AccessObject& o, std::string_view name) {
    auto v = o.prop(name);
    if (!v) return {};
    auto t = vb::CStr(*v);
    return t ? *t : std::string();
}

std::string quoted(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        out += c;
        if (c == '"') out += '"';
    }
    return out + "\"";
}

// The detail-section controls that take part in the tab order, in the source form's order.
std::vector<const acc::Control*> listedControls(const acc::Form& source) {
    std::vector<const acc::Control*> listed;
    for (const acc::Control* x : source.controls()) {
        if (!longProp(*x, "TabIndex")) continue;
        auto section = longProp(*x, "Section");
        if (section && *section == 0) listed.push_back(x);
    }
    return listed;
}

void addColumns(platform::ide::DesignerControl& grid, const std::vector<const acc::Control*>& listed) {
    // A source form without listed controls still hides the grid's first column.
    const std::size_t count = std::max<std::size_t>(listed.size(), 1);
    for (std::size_t j = 0; j < count; ++j) {
        const std::string col = "Columns(" + std::to_string(j) + ").";
        const acc::Control* x = nullptr;
        for (const acc::Control* c : listed) {
            auto index = longProp(*c, "TabIndex");
            if (index && *index == static_cast<std::int32_t>(j)) {
                x = c;
                break;
            }
        }
        if (!x) {
            grid.set(col + "Visible", "0");
            continue;
        }
        auto width = longProp(*x, "Width");
        if (width && *width == 0) grid.set(col + "Visible", "0");
        if (width) grid.set(col + "Width", vb::numberText(*width));
        const std::string source = textProp(*x, "ControlSource");
        grid.set(col + "Caption", quoted(source));
        grid.set(col + "DataField", quoted(source));
        const std::string format = textProp(*x, "Format");
        if (!format.empty()) grid.set(col + "NumberFormat", quoted(format));
    }
}

}  // namespace

vb::Status ConfigureDBGridColumns(acc::AccessApp& access, platform::ide::VBComponent& form,
                                  const std::vector<engine::DBGridPlace>& grids,
                                  const std::string& formName) {
    auto host = access.forms(formName);
    if (!host) return host.error();
    std::vector<std::string> opened;
    vb::Status result;
    for (const engine::DBGridPlace& place : grids) {
        auto s = (*host)->control(place.Control);
        if (!s) {
            result = s.error();
            break;
        }
        auto& grid = form.addDesignerControl("MSDBGrid.DBGrid", place.Name);
        if (!place.DataSource.empty()) grid.set("DataSource", quoted(place.DataSource));
        grid.set("Left", vb::numberText(place.Left));
        if (auto v = longProp(**s, "Height")) grid.set("Height", vb::numberText(*v));
        if (auto v = longProp(**s, "Width")) grid.set("Width", vb::numberText(*v));
        grid.set("Top", vb::numberText(place.Top));

        const std::string sourceName = textProp(**s, "SourceObject");
        const bool wasOpen = static_cast<bool>(access.forms(sourceName));
        if (!access.doCmd().openForm(sourceName, acc::view::Design, "", "", -1, acc::window::Hidden))
            continue;
        if (!wasOpen) opened.push_back(sourceName);
        auto source = access.forms(sourceName);
        if (source) addColumns(grid, listedControls(**source));
    }
    for (const auto& name : opened) (void)access.doCmd().close(acc::obj::Form, name, acc::save::No);
    return result;
}

}  // namespace formcode
