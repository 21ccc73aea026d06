/*
 * Looks up control classes in the companion database and checks what each lookup adds to a
 * reference list. The fixture adds two rows of its own, then opens the session, and the tests
 * query through the session's handle. Returned names, library entries and their order in the list
 * are compared.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "CompanionTestSupport.h"
#include "engine/CustomControlMapping.h"
#include "run/InitGlobals.h"

namespace {

class CustomControlMappingTest : public pvtest::CompanionFixture {
protected:
    void SetUp() override {
        CompanionFixture::SetUp();
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(hostFile("porta.mdb").c_str(), &db), SQLITE_OK);
        // The doubled quote stores the class O'Neil.Grid.1, which the lookup must later find by
        // that plain spelling; the NULL library columns give a mapping with nothing to register.
        ASSERT_EQ(
            sqlite3_exec(
                db,
                "INSERT INTO CustomControlMapping VALUES ('Vendor.NoLib.1', 'VB.PictureBox', NULL, NULL);"
                "INSERT INTO CustomControlMapping VALUES ('O''Neil.Grid.1', 'ONeil.Grid', '{0}#1.0#0', "
                "'ONEIL.OCX');",
                nullptr, nullptr, nullptr),
            SQLITE_OK);
        sqlite3_close(db);
        ASSERT_FALSE(run::InitGlobals(session_, "15141110101", "C:\\Out\\"));
    }
    engine::ObjectReferenceList refs_;
};

TEST_F(CustomControlMappingTest, ShippedRowsMapAndRegisterTheirLibrary) {
    EXPECT_EQ(engine::GetCustomControlMapping(session_.CompanionDb.get(), refs_, "MSComCtl2.DTPicker.2"),
              "MSComCtl2.DTPicker");
    EXPECT_EQ(engine::GetCustomControlMapping(session_.CompanionDb.get(), refs_, "mscal.calendar.7"),
              "MSACAL.Calendar");
    EXPECT_EQ(engine::GetCustomControlMapping(session_.CompanionDb.get(), refs_, "MSComCtl2.MonthView.2"),
              "MSComCtl2.MonthView");
    ASSERT_EQ(refs_.size(), 2u);  // MonthView shares the date picker's library
    EXPECT_EQ(refs_.item(1).ClassRef, "{86CF1D34-0C5F-11D2-A9FC-0000F8754DA1}#2.0#0");
    EXPECT_EQ(refs_.item(1).FileName, "MSCOMCT2.OCX");
    EXPECT_EQ(refs_.item(2).FileName, "MSCAL.OCX");
}

TEST_F(CustomControlMappingTest, UnmappedNullClassAndQuotedNames) {
    EXPECT_EQ(engine::GetCustomControlMapping(session_.CompanionDb.get(), refs_, "Unknown.Control.1"), "");
    EXPECT_EQ(engine::GetCustomControlMapping(session_.CompanionDb.get(), refs_, "Vendor.NoLib.1"),
              "VB.PictureBox");
    // Neither the unknown class nor the row with NULL library columns may add a reference.
    EXPECT_TRUE(refs_.empty());
    EXPECT_EQ(engine::GetCustomControlMapping(session_.CompanionDb.get(), refs_, "O'Neil.Grid.1"),
              "ONeil.Grid");
    EXPECT_EQ(refs_.size(), 1u);
    // After the reset the lookup gets a null handle and must answer with an empty name.
    session_.CompanionDb.reset();
    EXPECT_EQ(engine::GetCustomControlMapping(session_.CompanionDb.get(), refs_, "MSComCtl2.DTPicker.2"), "");
}

}  // namespace
