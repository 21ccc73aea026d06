// A fresh add-in folder with the two companion databases, for the engine's database tests.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/CompanionDatabases.h"
#include "engine/Session.h"
#include "platform/ui/HostUi.h"
#include "vb/Diagnostics.h"

namespace pvtest {

class CompanionFixture : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("pv_companion_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        ASSERT_TRUE(engine::InstallCompanionDatabases(folder_.string(), engine::LogDbConnect(folder_.string())).ok());
        session_.AddinFolder = folder_.string();
        session_.ui = &ui_;
        session_.diagnostics = &sink_;
    }
    void TearDown() override {
        session_.LogDb.reset();
        session_.CompanionDb.reset();
        session_.WorkDb.reset();
        std::filesystem::remove_all(folder_);
    }
    std::string hostFile(const char* name) const { return (folder_ / name).string(); }

    std::filesystem::path folder_;
    engine::ConversionSession session_;
    platform::ui::RecordingUi ui_;
    vb::CollectingSink sink_;
};

}  // namespace pvtest
