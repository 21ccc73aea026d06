// What the add-in folder must hold before the dialog model loads: the template files compiled
// into the program and the two companion databases, each created only when missing.
#pragma once

#include <filesystem>

#include "vb/Result.h"

namespace run {

// Installs into `hostFolder` (the add-in folder on the host); `logDbConnect` is the connect text
// the work database's links use to find the log database.
vb::Status InstallAddinFiles(const std::filesystem::path& hostFolder, const std::string& logDbConnect);

}  // namespace run
