#include "engine/AddinInstallation.h"

#include <fstream>

#include "engine/CompanionDatabases.h"
#include "resources/Resources.h"

namespace engine {

vb::Status InstallAddinFiles(const std::filesystem::path& hostFolder, const std::string& logDbConnect) {
    std::error_code ec;
    std::filesystem::create_directories(hostFolder, ec);
    if (ec)
        return vb::makeError(vb::err::PathNotFound,
                             "cannot create " + hostFolder.string() + ": " + ec.message());
    for (const char* name : {"PortaConversionCode.bas", "MDIParent.frm", "rptEnvironment.dsx"}) {
        auto bytes = resources::file(name);
        if (!bytes) continue;  // a template another part of the program has not added yet
        std::filesystem::path target = hostFolder / name;
        if (std::filesystem::exists(target, ec)) continue;
        std::filesystem::path tmp = target;
        tmp += ".tmp";
        {
            std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
            // Text templates are written with CR LF line ends, as the generated files are.
            bool text = std::string_view(name).find(".dsx") == std::string_view::npos;
            for (std::size_t i = 0; i < bytes->size(); ++i) {
                char c = (*bytes)[i];
                if (text && c == '\n' && (i == 0 || (*bytes)[i - 1] != '\r')) out.put('\r');
                out.put(c);
            }
            if (!out.flush())
                return vb::makeError(vb::err::PermissionDenied, "cannot write " + target.string());
        }
        std::filesystem::rename(tmp, target, ec);
        if (ec) return vb::makeError(vb::err::PermissionDenied, "cannot write " + target.string());
    }
    return InstallCompanionDatabases(hostFolder.string(), logDbConnect);
}

}  // namespace engine
