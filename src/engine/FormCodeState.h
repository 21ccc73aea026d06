// What the form code generator leaves for the code translator, and the support routines both
// ask for: the per-object code state of the form or report being converted, the support-code
// flags, and the selection lists they are kept in.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/FormNames.h"

namespace engine {

// A list of chosen object names: entry 0 stays empty, names from entry 1 on, so the last index
// is the number of names (FormList, ModuleList, ReportList, DBGridList, ...).
using SelectionList = std::vector<std::string>;

inline SelectionList emptySelection() {
    return SelectionList{std::string()};
}
// Number of names in a selection list (its upper bound).
inline int upperBound(const SelectionList& list) {
    return list.empty() ? 0 : static_cast<int>(list.size()) - 1;
}

// Support routines of the support module "PortaConversionCode.bas": flag i selects code
// template 700 + i.
enum SupportRoutine : int {
    kAddItemsSS = 0,   // Sheridan Data Widgets list, add-item mode
    kAddItems = 1,     // Tessaloft Listora list
    kAddItemsGT = 2,   // GreenTree DataList
    kAddItemsLV = 3,   // Microsoft ListView
    kAddItemsMS = 4,   // standard list or combo box, keys in ItemData
    kAddItemsMSF = 5,  // Microsoft Forms 2.0 combo box
    kSysCmdVBMdi = 6,  // SysCmdVB with the MDI parent's status meter
    kSysCmdVB = 7,     // SysCmdVB without the meter
    kOptionGroupValue = 8,
    kDSum = 9,
    kDCount = 10,
    kDAvg = 11,
    kDFirst = 12,
    kDLast = 13,
    kDMin = 14,
    kDMax = 15,
    kDStDev = 16,
    kDStDevP = 17,
    kDVar = 18,
    kDVarP = 19,
    kDLookup = 20,
    kPortaAggregate = 21,     // Sum, Avg, Min, Max, Count over a form's records
    kPortaInList = 22,        // whether a standard or Forms 2.0 combo's text is one of its items
    kPortaDropTable = 23,     // drops the table a make-table query makes anew
    kPortaOpenQuery = 24,     // runs an action query named at run time
    kPortaRunSQL = 25,        // runs a statement known at run time, dropping a make-table's table
    kPortaFindFiltered = 26,  // a find of several conditions on an ADO recordset, through its filter
    kPortaFindValue = 27,     // a find's value written by its field's type, known at run time
};
inline constexpr int kSupportFlagCount = 28;
inline constexpr int kSupportTemplateBase = 700;

// 28 Booleans, index 0 to 27; set by the code translator and the form code generator, never
// cleared during a run, read when the support module is finished.
struct SupportCodeFlags {
    std::array<bool, kSupportFlagCount> flags{};

    bool& operator[](int i) { return flags.at(static_cast<std::size_t>(i)); }
    bool operator[](int i) const { return flags.at(static_cast<std::size_t>(i)); }
    void clear() { flags.fill(false); }
    bool any() const {
        for (bool f : flags)
            if (f) return true;
        return false;
    }
};

// Elements of HelperWritten (1-based as the converters name them; element 0 is unused).
enum HelperFunction : int {
    kHelperListBoxes = 1,        // InitializeListBoxes stands in the form file
    kHelperComboBoxes = 2,       // InitializeComboBoxes
    kHelperButtons = 3,          // never set
    kHelperDataCtlCaptions = 4,  // InitialDataCtlCaptions
    kHelperCentring = 5,         // never set
};

// Where the form layout placed a datasheet grid left for the designer ("DBGrid" record): the
// subform control's Access name, the grid's name on the form, its place with the section, subform
// and tab-page offsets, and the data control it shows.
struct DBGridPlace {
    std::string Control;
    std::string Name;
    std::int64_t Left = 0;
    std::int64_t Top = 0;
    std::string DataSource;
};

// Per-object code state: reset by the forms pass before each form, given what the layout found,
// handed to the hint replay and taken back from it, read by the code translator and by the run's
// project steps.
struct FormCodeState {
    SelectionList DBGridList = emptySelection();  // subform controls shown as grids
    std::vector<DBGridPlace> DBGridPlaces;        // one per "DBGrid" record, in replay order
    std::array<bool, 6> HelperWritten{};          // index 1 to 5, see HelperFunction
    bool FormPictureTile = false;
    bool FormPictureStretch = false;
    int FormRefused = 0;             // non-zero keeps the form out of the project
    std::string FormLoadStatements;  // each statement preceded by CR LF
    std::string LabelCaptionCode;
    // Module-level declarations the generated code needs (WithEvents variables), added to the
    // declarations section of the form's module once its code is in the project.
    std::vector<std::string> ModuleDeclarations;
    int FormCtlCount = 0;           // the form's "CtlCounts" record, as replayed
    int FormCtlsPartial = 0;        // of those, the controls converted in part
    bool CurrentListKeyed = false;  // the list being filled keeps a hidden key per row
    std::string ReportInitCode;     // run-time code of the report being finished
    // The report's boxes written as labels (a DataReport takes no text box in its report and
    // page headers and footers): the report's code reaches each through its section.
    struct ReportLabelBox {
        std::string control;  // the Access name
        std::string section;  // the designer section's name
        std::string item;     // the label's name
    };
    std::vector<ReportLabelBox> ReportLabelBoxes;
    // Calls of the report's event macros, by the DataReport procedure that makes them (its
    // header, e.g. "Private Sub DataReport_Activate()"), and the call lines: written into the
    // report's procedure of that name, or as that procedure when its code has none.
    std::vector<std::pair<std::string, std::string>> ReportEventCalls;
    // Controls of the form renamed on the generated form: Access name, VB name.
    std::vector<std::pair<std::string, std::string>> ControlRenames;
    // The Access form's controls and named sections, as its code can name them (Me.X): kind
    // ("TextBox", "Chart", "Subform", "Section", ...), for a subform control the form shown,
    // the name of the label attached to the control (its Controls(0)), if any, a list's
    // design-time row source and its type, and the control's own source (a field, or an expression after
    // "=").
    struct AccessControl {
        std::string name;
        std::string kind;
        std::string sourceObject;
        std::string attachedLabel;
        std::string rowSource;
        std::string controlSource;
        std::string rowSourceType;
    };
    std::vector<AccessControl> AccessControls;
    // The forms whose code the form file holds, outermost first: each one's code block follows
    // its own renames, and an inlined form's Parent is the form holding it.
    std::vector<LaidOutForm> LaidOutForms;
    // The bound option groups written as button arrays, from their "OptionGroupBinding" records:
    // their Click writes the chosen button's option value into the field.
    struct OptionGroupBinding {
        std::string vbName;
        std::string dataControl;
        std::string field;
        std::vector<std::pair<std::string, std::string>> buttons;  // index, option value
    };
    std::vector<OptionGroupBinding> OptionGroupBindings;
    // The default values of the form's bound controls, from their "NewRecordDefault" records:
    // written into each new record right after its AddNew (data control, statement).
    std::vector<std::pair<std::string, std::string>> NewRecordDefaults;
    // What other code hands the form when it opens it, read ahead by the run before the form is
    // written: a filter (the form has the Filter property), a data mode (acFormAdd opens it on a
    // new record), through its OpenHandOver procedure; and whether its DataEntry is Yes (it opens
    // on a new record unless handed another mode). Its Form_Load applies them before its own code.
    bool OpenHandOver = false;
    bool OpenHandOverFilter = false;
    bool DataEntry = false;
    // The controls whose value the generated handlers compare with the one kept when the control
    // got the focus (control, what its value is read as): the code translator declares each one's
    // store and fills it in the control's GotFocus.
    std::vector<std::pair<std::string, std::string>> FocusValueStores;

    void clearHelperWritten() { HelperWritten.fill(false); }

    // The reset at the top of every form iteration.
    void resetForForm() {
        DBGridList = emptySelection();
        DBGridPlaces.clear();
        clearHelperWritten();
        FormPictureTile = FormPictureStretch = false;
        FormRefused = 0;
        FormLoadStatements.clear();
        LabelCaptionCode.clear();
        ModuleDeclarations.clear();
        FormCtlCount = FormCtlsPartial = 0;
        ControlRenames.clear();
        AccessControls.clear();
        LaidOutForms.clear();
        OptionGroupBindings.clear();
        NewRecordDefaults.clear();
        OpenHandOver = OpenHandOverFilter = DataEntry = false;
        FocusValueStores.clear();
    }
};

}  // namespace engine
