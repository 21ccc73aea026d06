#include <gtest/gtest.h>

#include "engine/ObjectReferenceList.h"

using namespace engine;

TEST(ObjectReferenceList, UniqueByExactFileNameInFirstRegistrationOrder) {
    ObjectReferenceList list;
    EXPECT_TRUE(list.empty());
    AddObjectReference(list, activex::TabbedDialog);
    EXPECT_EQ(list.item(1).FileName, "TABCTL32.OCX");
    AddObjectReference(list, activex::ListView);
    AddObjectReference(list, activex::TabbedDialogVB5);    // same file, other version: kept as first
    list.AddObjectReference("{X}#1.0#0", "mscomctl.ocx");  // case counts: a new element
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list.item(1).ClassRef, "{BDC217C8-ED16-11CD-956C-0000C04E4C0A}#1.1#0");
    EXPECT_EQ(list.item(2).ClassRef, "{831FDD16-0C5C-11D2-A9FC-0000F8754DA1}#2.0#0");
    EXPECT_EQ(list.item(3).FileName, "mscomctl.ocx");
    list.clear();
    AddObjectReference(list, activex::AdoDataControl);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.item(1).FileName, "MSADODC.OCX");
}

TEST(ObjectReferenceList, LibraryTableHasOneClassReferencePerFile) {
    const ObjectLibrary all[] = {
        activex::TabbedDialog,
        activex::DataRepeater,
        activex::SheridanDataWidgets2,
        activex::SheridanDataWidgets3,
        activex::SheridanDataWidgets3OleDb,
        activex::DataGrid,
        activex::DBGrid,
        activex::AdoDataControl,
        activex::ThreeDControls,
        activex::SheridanOptionSet,
        activex::SheridanOptionSet3,
        activex::DatePicker,
        activex::GreenTreeDataList,
        activex::DataListAdo,
        activex::DataListDao,
        activex::Forms20,
        activex::ListView,
        activex::Listora,
    };
    ObjectReferenceList list;
    for (const auto& l : all) {
        AddObjectReference(list, l);
        // "{" 36 characters "}#" version "#0"
        ASSERT_GE(l.ClassRef.size(), 38u + 5u) << l.FileName;
        EXPECT_EQ(l.ClassRef.front(), '{');
        EXPECT_EQ(l.ClassRef[37], '}');
        EXPECT_EQ(l.ClassRef.substr(l.ClassRef.size() - 2), "#0");
    }
    EXPECT_EQ(list.size(), std::size(all));
}
