// The data control that opens a form's rows: the DAO "VB.Data" and the ADO "MSAdodcLib.Adodc"
// blocks, their field rows in tblFields and their hint records.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "forms/base/FormBuffers.h"
#include "forms/base/LayoutContext.h"

namespace forms::base {

struct DataControlArgs {
    std::string Name;                       // the form's VB name; the control is "dat" & it (40 characters)
    std::string ControlName;                // the control's own name when it was made unique beforehand
    std::int64_t Left = 0;                  // twips, before the page offset
    std::int32_t PageLeftOffset = 0;        // the page offset (-75000 on a hidden page)
    const DesignObject* Control = nullptr;  // the control whose rows it opens, for diagnostics
    int RecordsetType = 1;                  // 1 dynaset, 2 snapshot
    std::string RecordSource;               // the Access record source as read (line breaks and quotes are
                                            // taken care of when it is written)
    std::int64_t Top = 0;
    bool Visible = false;
    std::optional<std::string> Caption;  // the Access form whose rows the control carries
};

// A property line of the control `controlName`: in the block when it fits a form-file line, else
// set when the form loads (an "FLS" record), where the code's long-line layout splits it.
void AddPropertyOrLoadLine(std::string& hints, std::string& block, const std::string& controlName,
                           const std::string& line);

// The DAO data control block (ending in "End", no trailing CR LF); its records go to `out`.
std::string WriteDataControl(LayoutContext& ctx, const DataControlArgs& args, ControlOutput& out);
// The ADO data control block; registers MSADODC.OCX.
std::string WriteAdodc(LayoutContext& ctx, const DataControlArgs& args, ControlOutput& out);
// The data control of the run's kind: ADO or DAO.
std::string DataControlBlock(LayoutContext& ctx, const DataControlArgs& args, ControlOutput& out);

// The row source of the list or combo `dataName` when it names controls of open forms: the text
// between the quotes of its fill call, which joins the statement's text with the controls' values
// when the form loads (`"SELECT ... = '" & Replace(frmA.txtFind & "", "'", "''") & "'"`).
// Nothing when it names none; an empty text, logged, when a reference cannot be read so.
std::optional<std::string> FormReferenceRowText(LayoutContext& ctx, const DesignObject* control,
                                                const std::string& dataName, const std::string& rowSource);

// Appends the binding record that names the data control `bindingText` to the .frx of the form
// `formName` and returns its offset (four hexadecimal digits); empty when no reference can reach
// it (the record starts past 65,535, the name is too long, the file cannot be written; said of
// `control`). `repeater`: the record binds the data repeater of a continuous subform.
std::string WriteFrxData(LayoutContext& ctx, const DesignObject* control, const std::string& bindingText,
                         const std::string& formName, bool keyedList, bool repeater = false);
// The "Bindings" line of an ActiveX control bound to the data control `dataName`: the binding
// record is appended to the .frx of the form `formName` (WriteFrxData) and the line names its
// offset; no line when no reference can reach the record.
void AddBindingsLine(LayoutContext& ctx, const DesignObject* control, std::string& block,
                     const std::string& dataName, const std::string& formName, bool keyedList);

// Appends the empty-picture record of a tab to the .frx of the form `formName` and returns its
// offset; empty when no reference can reach it.
std::string WriteEmptyPicture(LayoutContext& ctx, const DesignObject* control, const std::string& formName);

}  // namespace forms::base
