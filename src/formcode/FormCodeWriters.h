// The writers the hint replay hands its records to: one event writer per Access object kind,
// the fill functions of list and combo boxes and the data controls' caption function.
#pragma once

#include <string>

#include "formcode/EventFramework.h"

namespace platform::access {
class Control;
class Form;
}  // namespace platform::access

namespace formcode {

// A control record of the hint file with its control fetched.
struct ControlRecord {
    std::string formName;   // the record's form line (the form being converted for a subform's control)
    std::string vbName;     // the control's name in the form file
    std::string blockForm;  // the form whose code block holds the control's own procedures
    const platform::access::Control& control;
};

// The form that the subform control `name` shows: a control of `form` itself, else of a subform
// nested inside it, at any depth. nullptr when there is none.
platform::access::Form* SubformForm(platform::access::Form& form, const std::string& name);

void WriteButtonEvents(WriterContext& ctx, const ControlRecord& rec);
void WriteTextBoxEvents(WriterContext& ctx, const ControlRecord& rec);
void WriteImageEvents(WriterContext& ctx, const ControlRecord& rec);
void WriteCheckBoxEvents(WriterContext& ctx, const ControlRecord& rec);
void WriteObjectFrameEvents(WriterContext& ctx, const ControlRecord& rec);
void WriteOptionGroupEvents(WriterContext& ctx, const ControlRecord& rec);
void WriteListBoxEvents(WriterContext& ctx, const ControlRecord& rec);
// kind: the control the combo box became (the record's combo kind, 1 to 5).
void WriteComboBoxEvents(WriterContext& ctx, const ControlRecord& rec, int kind);

// The events of a whole form (the form being converted, or an inlined subform shown through
// SubformControlName of HostFormName): the form's own events, then its data control's.
void WriteFormEvents(WriterContext& ctx, const std::string& FormName, const std::string& HostFormName,
                     const std::string& SubformControlName);

// Folds the labels of a form over the control limit into control arrays, after asking; lowers
// state.FormCtlCount by each label folded. True when the form must be refused.
bool MakeLabelControlArrays(WriterContext& ctx, const std::string& formName);

// Fill functions: one statement per list or combo box filled by code, one pair of moves per data
// control; each function is created by its first record.
void WriteInitializeListBoxes(WriterContext& ctx, const std::string& listText, const std::string& vbName,
                              bool valueList);
void WriteInitializeComboBoxes(WriterContext& ctx, const std::string& listText, const std::string& vbName,
                               bool valueList);
void WriteInitialDataCtlCaptions(WriterContext& ctx, const std::string& dataControlName);

}  // namespace formcode
