#include "run/AddinInstallation.h"

#include "platform/fs/HostIo.h"
#include "resources/Resources.h"
#include "run/CompanionDatabases.h"

namespace run {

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
        // Text templates are written with CR LF line ends, as the generated files are.
        bool text = std::string_view(name).find(".dsx") == std::string_view::npos;
        std::string out;
        out.reserve(bytes->size() + bytes->size() / 16);
        for (std::size_t i = 0; i < bytes->size(); ++i) {
            char c = (*bytes)[i];
            if (text && c == '\n' && (i == 0 || (*bytes)[i - 1] != '\r')) out += '\r';
            out += c;
        }
        // A template is the program's own: one that is missing, cannot be read, is not a plain
        // file or differs from the program's (cut short, damaged, replaced) is installed again,
        // renamed over what stands there. What cannot be replaced (a folder of that name) ends
        // the run, naming the file.
        auto present = platform::fs::readRegularFile(target, {}, out.size());
        if (present && *present == out) continue;
        if (int err = platform::fs::writeHostFileAtomically(target, out); err != 0)
            return vb::makeError(vb::err::PermissionDenied, platform::fs::describeHostFailure({target, err}));
    }
    return InstallCompanionDatabases(hostFolder.string(), logDbConnect);
}

}  // namespace run
