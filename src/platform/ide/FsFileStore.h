// Component and project files through the file layer: the same cache the converters write
// through, flushed to the host (each file replaced in one step) when the project writes it.
#pragma once

#include "platform/fs/FileSystem.h"
#include "platform/ide/Vbe.h"

namespace platform::ide {

class FsFileStore : public FileStore {
public:
    explicit FsFileStore(fs::FileSystem& files) : fs_(files) {}
    vb::Result<std::string> readFile(const std::string& winPath) override { return fs_.readAll(winPath); }
    vb::Status writeFile(const std::string& winPath, const std::string& bytes) override {
        // A file this run has written already as it stands, and that reached the host, stays.
        if (fs_.writtenByRun(winPath))
            if (auto f = fs_.file(winPath, false); f && !(*f)->dirty() && (*f)->bytes() == bytes) return {};
        if (auto s = fs_.writeAll(winPath, bytes); !s) return s;
        return fs_.flush(winPath);
    }

private:
    fs::FileSystem& fs_;
};

}  // namespace platform::ide
