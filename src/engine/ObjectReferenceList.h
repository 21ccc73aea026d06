// The ActiveX reference list of the form being written: one "Object=" header line per control
// library that the form's controls use.
//
// Elements are unique by file name compared exactly (case counts), in the order of first
// registration; a second registration of the same file keeps the first class reference. The form
// converter clears the list before each form.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct ObjectReference {
    std::string ClassRef;  // "{type-library GUID}#version#0"
    std::string FileName;  // "MSCOMCTL.OCX"
};

class ObjectReferenceList {
public:
    void AddObjectReference(std::string_view ClassRef, std::string_view FileName);
    void clear() { items_.clear(); }
    bool empty() const { return items_.empty(); }
    std::size_t size() const { return items_.size(); }
    const std::vector<ObjectReference>& items() const { return items_; }
    // 1-based, as the form-file writer walks it.
    const ObjectReference& item(std::size_t index) const { return items_.at(index - 1); }

private:
    std::vector<ObjectReference> items_;
};

// A control library the writers register.
struct ObjectLibrary {
    std::string_view ClassRef;
    std::string_view FileName;
};

// The libraries the writers register (class reference and file, exactly as written).
namespace activex {
inline constexpr ObjectLibrary TabbedDialog{"{BDC217C8-ED16-11CD-956C-0000C04E4C0A}#1.1#0", "TABCTL32.OCX"};
inline constexpr ObjectLibrary TabbedDialogVB5{"{BDC217C8-ED16-11CD-956C-0000C04E4C0A}#1.0#0",
                                               "TABCTL32.OCX"};
inline constexpr ObjectLibrary DataRepeater{"{5C8CED40-8909-11D0-9483-00A0C91110ED}#1.0#0", "MSDATREP.OCX"};
inline constexpr ObjectLibrary SheridanDataWidgets2{"{BC496AED-9B4E-11CE-A6D5-0000C0BE9395}#2.0#0",
                                                    "SSDATB32.OCX"};
inline constexpr ObjectLibrary SheridanDataWidgets3{"{8D650141-6025-11D1-BC40-0000C042AEC0}#3.0#0",
                                                    "SSDW3B32.OCX"};
inline constexpr ObjectLibrary SheridanDataWidgets3OleDb{"{4A4AA691-3E6F-11D2-822F-00104B9E07A1}#3.0#0",
                                                         "ssdw3bo.ocx"};
inline constexpr ObjectLibrary DataGrid{"{CDE57A40-8B86-11D0-B3C6-00A0C90AEA82}#1.0#0", "MSDATGRD.OCX"};
inline constexpr ObjectLibrary DBGrid{"{00028C01-0000-0000-0000-000000000046}#1.0#0", "DBGRID32.OCX"};
inline constexpr ObjectLibrary AdoDataControl{"{67397AA1-7FB1-11D0-B148-00A0C922E820}#6.0#0", "MSADODC.OCX"};
inline constexpr ObjectLibrary ThreeDControls{"{0BA686C6-F7D3-101A-993E-0000C0EF6F5E}#1.0#0", "THREED32.OCX"};
inline constexpr ObjectLibrary SheridanOptionSet{"{D981334D-B212-11CE-AE8C-0000C0B99395}#2.0#0",
                                                 "SSDATA32.OCX"};
inline constexpr ObjectLibrary SheridanOptionSet3{"{8D650146-6025-11D1-BC40-0000C042AEC0}#3.0#0",
                                                  "ssdw3a32.ocx"};
inline constexpr ObjectLibrary DatePicker{"{86CF1D34-0C5F-11D2-A9FC-0000F8754DA1}#2.0#0", "MSCOMCT2.OCX"};
inline constexpr ObjectLibrary GreenTreeDataList{"{98460712-9149-11CF-BADB-00201802BB87}#1.1#0",
                                                 "GTLIST32.OCX"};
inline constexpr ObjectLibrary DataListAdo{"{F0D2F211-CCB0-11D0-A316-00AA00688B10}#1.0#0", "MSDATLST.OCX"};
inline constexpr ObjectLibrary DataListDao{"{FAEEE763-117E-101B-8933-08002B2F4F5A}#1.1#0", "DBLIST32.OCX"};
inline constexpr ObjectLibrary Forms20{"{0D452EE1-E08F-101A-852E-02608C4D0BB4}#2.0#0", "FM20.DLL"};
inline constexpr ObjectLibrary ListView{"{831FDD16-0C5C-11D2-A9FC-0000F8754DA1}#2.0#0", "MSCOMCTL.OCX"};
// The maker's list control "Tessaloft Listora"; its type library identifier is fixed here.
inline constexpr ObjectLibrary Listora{"{7C3E2A91-4B6D-4F08-9E51-A2D8C0F3B746}#1.0#0", "Listora.ocx"};
}  // namespace activex

inline void AddObjectReference(ObjectReferenceList& list, const ObjectLibrary& library) {
    list.AddObjectReference(library.ClassRef, library.FileName);
}

}  // namespace engine
