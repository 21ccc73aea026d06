// Files of an earlier conversion are replaced only with the user's consent, in the window as on
// the command line: what the dialog's choice would write is compared with what the output folder
// holds, and the question names how many files would be replaced.
//
//     auto files = addin::FilesToReplace(dlg, app, outHost);
//     if (!files.empty() && ui.message(addin::ReplaceQuestion(files.size(), outHost)) != MsgAnswer::Yes) ...
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/ui/HostUi.h"

namespace platform::access {
class AccessApp;
}

namespace addin {

class MainDialog;

// The files of `outputHost` (host names, sorted) that converting the dialog's selected forms and
// modules of `app` would replace.
std::vector<std::string> FilesToReplace(const MainDialog& dialog, const platform::access::AccessApp& app,
                                        const std::filesystem::path& outputHost);

// Why the dialog's choice cannot be converted into `outputHost` ("" when it can): the folder
// holds another application's project (not this run's own, nor `ownProject`, the project the run
// converts into) whose files the run would replace. Refused whatever the answers.
std::string ForeignProjectRefusal(const MainDialog& dialog, const platform::access::AccessApp& app,
                                  const std::filesystem::path& outputHost,
                                  const std::filesystem::path& ownProject = {});

// "3 files of an earlier conversion in /out would be replaced. Replace them?": Yes and No, No
// the default.
platform::ui::MessageBox ReplaceQuestion(std::size_t files, const std::filesystem::path& outputHost);

}  // namespace addin
