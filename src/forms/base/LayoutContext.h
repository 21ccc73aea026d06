// The state of one form's layout and the services it writes through.
//
// `FormLayoutState` holds the per-form buffers, counters and placement state that the layout
// and the control writers share; `LayoutContext` bundles it with the run's options, the output
// services and the diagnostics sink, and is what every layout step and control writer receives.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/FormNames.h"
#include "engine/ObjectReferenceList.h"
#include "engine/Options.h"
#include "engine/SubformPlan.h"
#include "forms/base/DesignModel.h"
#include "vb/Diagnostics.h"
#include "vb/Result.h"
#include "vb/Variant.h"

namespace engine {
struct SubformLink;
}

namespace forms::base {

// The conversion options of the run and the ADO connect text the data controls carry.
struct LayoutOptions : engine::ConversionOptions {
    std::string AdoConnectString;
    // The VB names of the run's forms; without it a form gets its base name.
    const engine::FormNames* FormNames = nullptr;
    // What each subform control of the run's forms becomes, read ahead of the forms pass.
    const engine::SubformPlan* SubformPlan = nullptr;
};

// What the form converter needs of the rest of the system: the output folder's files, the work
// database's field table and the working copy. Paths are Windows paths as the converter builds
// them; the implementation maps them to host files.
class LayoutServices {
public:
    virtual ~LayoutServices() = default;
    // Replaces the file with `bytes` (handed over: an implementation may keep them).
    virtual vb::Status writeFile(const std::string& path, std::string bytes) = 0;
    // Current length of the file, 0 when it does not exist.
    virtual std::int64_t fileLength(const std::string& path) = 0;
    // Appends to the file (created when missing); returns the offset the bytes start at.
    virtual vb::Result<std::int64_t> appendFile(const std::string& path, const vb::Bytes& bytes) = 0;
    // "Delete * From tblFields" on the work database.
    virtual void clearFieldRows() = 0;
    // One tblFields row per field of the query or table `recordSource` (an SQL statement names
    // none), with Form = `formName`. Failures are ignored.
    virtual void addFieldRows(const std::string& recordSource, const std::string& formName) = 0;
    // The working copy's file name (the text after the last "\" of its Name).
    virtual std::string workingCopyFileName() = 0;
    // The name of field `index` (from 0) of a row source (SQL, saved query or table); "" when
    // the source cannot be opened or has no such field. `form` and `list` name the list whose
    // row source it is, for the warning when the source cannot be read.
    virtual std::string sourceFieldName(const std::string& source, int index, const std::string& form,
                                        const std::string& list) = 0;
    // The names of the fields of table or saved query `source`; none when not known.
    virtual std::vector<std::string> recordSourceFields(const std::string& source) {
        (void)source;
        return {};
    }
    // The DAO type code of field `field` of table or saved query `source`; 0 when not known.
    virtual int fieldType(const std::string& source, const std::string& field) {
        (void)source;
        (void)field;
        return 0;
    }
    // The VB control class (library.class) that the custom-control mapping gives an Access
    // ActiveX class, registering its library in `references`; "" when the class is not mapped.
    virtual std::string customControlType(const std::string& accessClass,
                                          engine::ObjectReferenceList& references) {
        (void)accessClass;
        (void)references;
        return {};
    }
    // The re-query text of a subform's data control (what follows `datSub.RecordSource="`),
    // storing the "qrydat..." query definitions in the working copy; "" without a working copy.
    virtual std::string buildSubformSQL(const engine::SubformLink& link) = 0;
    // The SQL of the saved query `name` when it is a pass-through query; nothing otherwise.
    virtual std::optional<std::string> passThroughSQL(const std::string& name) = 0;
    // Whether the working copy holds a saved query named `name` (of any type).
    virtual bool isSavedQuery(const std::string& name) { return passThroughSQL(name).has_value(); }
};

inline constexpr int MaxControlNames = 254;

// Controls whose VB name is not their cleaned Access name (a keyword, a form's name, a name taken
// on the form): Access name, VB name.
using ControlRenameList = std::vector<std::pair<std::string, std::string>>;

// A form's controls grouped by the Name of their Parent (collection order kept), and per Parent
// name its first label (the label attached to that control): made once per form, so that an
// option group or button finds its members and its label without reading the whole form again.
struct ControlParentIndex {
    std::unordered_map<std::string, std::vector<const DesignObject*>> Children;
    std::unordered_map<std::string, const DesignObject*> AttachedLabels;
    std::size_t IndexedControls = 0;  // the controls indexed, from the first
};

struct FormLayoutState {
    // The form file's buffers, joined by ConvertForm.
    std::string FormHeaderText;
    std::string FormBodyText;
    std::array<std::string, 5> SectionFrameText;  // 1 form header, 2 form footer, 3/4 page header/footer
    std::string PageTabsText;
    std::string PageControlsText;
    std::string HintBuffer;

    // ActiveX references of the form ("Object=" lines): class reference and file, in order.
    engine::ObjectReferenceList ObjectReferences;

    std::vector<std::string> UsedControlNames;
    std::unordered_set<std::string> UsedControlKeys;  // upper-cased UsedControlNames
    // Per base name, where the search for a free name with a longer suffix stopped: names are
    // only added, so the next search of that base resumes there (naming stays linear).
    std::unordered_map<std::string, std::pair<std::size_t, std::string>> FallbackCursors;
    // Names a control may not take: the VB names of the run's forms, and the upper-cased VB name
    // of the form being converted.
    const engine::FormNames* FormNames = nullptr;
    std::string FormVbNameKey;
    ControlRenameList ControlRenames;
    // The form and the subforms inlined into it whose code the form file holds, each with its
    // renamed controls; the entry the controls being named belong to (-1: none, e.g. a subform
    // inlined a second time, whose code stands once, for its first place).
    std::vector<engine::LaidOutForm> LaidOutForms;
    int NamingForm = -1;
    std::vector<std::string> TabControlNames;

    // The paged detail ("SSTab1"): the number of controls listed on each page so far.
    std::vector<int> PageControlCounts;
    std::vector<std::vector<std::string>> PageControlNames;
    // While the controls of an inlined subform that stands on a page of the paged detail are
    // written: that page (they all go with their subform control); -1 otherwise.
    std::int32_t ForcedPage = -1;

    // The Access tab control being written: the blocks of its pages' controls, collected until
    // its pages are done, and the names listed on each page (as the blocks were written).
    std::string TabPageText;
    std::vector<std::vector<std::string>> TabPageNames;
    std::size_t TabPage = 0;

    // Inlined subforms: the subform control's parent form and the forms being inlined, outermost
    // first (a form that shows itself, directly or through another, is not inlined again).
    std::string SubformParentName;
    // The data control of the form being laid out, as written ("" while it has none), and that
    // of the form holding the subform control being inlined.
    std::string FormDataControl;
    std::string ParentDataControl;
    const FormDesign* SubformParentForm = nullptr;
    std::vector<std::string> SubformChain;
    // Source forms whose code was already asked for ("OutputCode"), without regard to case.
    std::set<std::string> OutputCodeForms;
    // Subform controls of the form whose controls would take it past 254 names if inlined: each
    // becomes a command button that shows its form, converted on its own.
    std::set<const DesignObject*> SubformsAsButtons;
    // Those for which not even a button is left room: they are not written (and said so).
    std::set<const DesignObject*> SubformsLeftOut;
    // The source forms those buttons show, in order.
    std::vector<std::string> FormsShownByButtons;
    // The names of the subform controls shown by buttons and of those left out, in order (many
    // subforms of a form may show one form: the controls tell them apart).
    std::vector<std::string> SubformButtonControls;
    std::vector<std::string> SubformsLeftOutControls;

    const FormDesign* CurrentForm = nullptr;
    // Per form, the upper-cased names its controls would take by their own names (the naming
    // checks candidates against them), made on the first look.
    mutable std::unordered_map<const FormDesign*, std::unordered_set<std::string>> OwnControlNameKeys;
    // Per form, its controls by Parent name, made on the first look.
    mutable std::unordered_map<const FormDesign*, ControlParentIndex> ParentIndexes;
    // The subform control whose form is being inlined (nullptr while a main form is laid out).
    const DesignObject* SubformControl = nullptr;
    std::string CurrentFormName;
    std::string SubformCtlName;

    // Where the controls being laid out stand, in twips (each control's own placement is worked
    // out from these, see PlaceControl). Sums are computed in 64 bits and written when they fit a
    // Long.
    std::int32_t SubformOffsetX = 0;  // origin of the inlined subform: added to Left
    std::int32_t SubformOffsetY = 0;  // and to Top
    std::int32_t SectionTop = 0;      // top of the section whose controls are being dispatched
    // While the pages of an Access tab control are written: the dialog's top, the page of the
    // paged detail it stands on and the left offset of the page being written.
    std::int32_t PageTopOffset = 0;
    std::int32_t TabDialogPage = 0;
    std::int32_t TabPageLeftOffset = 0;
    std::vector<std::int32_t> PageBreakTops{0};
    bool NoSectionFrames = false;
    bool DetailPaged = false;
    bool InTabPage = false;
    bool CurrentListKeyed = false;
    // The list (form and control) whose row source was last said to lack a column's field: the
    // log says so once per list, naming the first column.
    std::string ListWithoutFieldWarned;
    std::array<int, 4> AlignmentMap{3, 0, 2, 1};

    int ControlCount = 0;
    int PartialControlCount = 0;
    // Controls that could not be written (each reported with its form and name).
    int ControlsNotWritten = 0;
    // Record and row sources of data controls left out because they could not be translated
    // (each reported with its form and line).
    int SourcesNotTranslated = 0;
    bool FormFileWritten = false;  // ConvertForm wrote the form file
};

struct LayoutContext {
    const LayoutOptions& options;
    LayoutServices& services;
    vb::DiagnosticSink& diag;
    FormLayoutState state;
    // The run's forms in design view, for what another form's controls were written as; null
    // where the layout has no other forms to look at.
    FormSource* forms = nullptr;
};

// The VB name of a form: its file name without extension, its "Begin VB.Form" name.
std::string FormVbName(const LayoutContext& ctx, std::string_view accessName);
// The data control of a form: "dat" & its VB name, within 40 characters.
std::string FormDataControl(const LayoutContext& ctx, std::string_view accessName);
// The .frx file of the form being laid out, as its property lines name it ("frmA.frx").
std::string FrxFileName(const LayoutContext& ctx);

}  // namespace forms::base
