// The run's layout services keep tblFields to the rows of the form being converted, across the
// services of one form after another.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "forms/layout/AccessDesign.h"
#include "platform/dao/Dao.h"
#include "platform/dao/SqliteDatabase.h"
#include "platform/fs/FileSystem.h"

namespace {

namespace dao = platform::dao;
namespace fs = std::filesystem;
using forms::layout::RunLayoutServices;

class FieldRowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("pv_fieldrows_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        ASSERT_TRUE(dao::createSqliteDatabase(path("work.mdb"),
                                              "CREATE TABLE tblOrders (ID INTEGER, Item "
                                              "VARCHAR(20), Qty SMALLINT);\n")
                        .ok());
        ASSERT_TRUE(dao::createSqliteDatabase(path("companion.mdb"),
                                              "CREATE TABLE tblFields (FieldName VARCHAR(64), Type SMALLINT, "
                                              "Form VARCHAR(64));\n"
                                              "INSERT INTO tblFields VALUES ('Left', 4, 'frmEarlierRun');\n")
                        .ok());
        auto work = engine_.OpenDatabase(path("work.mdb"));
        auto companion = engine_.OpenDatabase(path("companion.mdb"));
        ASSERT_TRUE(work.ok() && companion.ok());
        work_ = *work;
        companion_ = *companion;
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    // The forms named by the table's rows, in order.
    std::vector<std::string> rows() {
        std::vector<std::string> forms;
        auto rs = companion_->OpenRecordset("tblFields", dao::dbOpenDynaset, dao::dbReadOnly);
        EXPECT_TRUE(rs.ok());
        if (!rs) return forms;
        for (; !(*rs)->IsEOF(); (void)(*rs)->MoveNext()) forms.push_back((*rs)->Value("Form")->str());
        (*rs)->Close();
        return forms;
    }

    fs::path dir_;
    dao::DBEngine engine_;
    platform::fs::FileSystem files_;
    std::shared_ptr<dao::Database> work_, companion_;
};

// Each form's services empty the table, add that form's rows and go; a form without data controls
// leaves the table empty, whether the form before it added rows or not.
TEST_F(FieldRowsTest, EachFormSeesOnlyItsOwnRows) {
    bool fieldRowsEmpty = false;  // kept by the run
    struct Form {
        std::string name;
        bool dataControl;
        std::vector<std::string> rows;
    };
    const std::vector<Form> forms{
        {"frmPlain", false, {}},
        {"frmAlsoPlain", false, {}},
        {"frmOrders", true, {"frmOrders", "frmOrders", "frmOrders"}},
        {"frmAfterOrders", false, {}},
        {"frmOrders2", true, {"frmOrders2", "frmOrders2", "frmOrders2"}},
        {"frmOrders3", true, {"frmOrders3", "frmOrders3", "frmOrders3"}},
        {"frmLast", false, {}},
    };
    for (const Form& f : forms) {
        {
            RunLayoutServices services(files_, work_.get(), companion_.get(), nullptr, &fieldRowsEmpty);
            services.clearFieldRows();
            if (f.dataControl) services.addFieldRows("tblOrders", f.name);
        }
        EXPECT_EQ(rows(), f.rows) << f.name;
    }
    // Without the run's knowledge each form's services empty the table themselves.
    {
        RunLayoutServices services(files_, work_.get(), companion_.get());
        services.addFieldRows("tblOrders", "frmAlone");
    }
    RunLayoutServices services(files_, work_.get(), companion_.get());
    services.clearFieldRows();
    EXPECT_TRUE(rows().empty());
}

}  // namespace
