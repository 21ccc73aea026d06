// The form file and the hint file of one Access form: the entry point of the form converter and
// the buffers the layout fills.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/SubformPlan.h"
#include "forms/base/DesignModel.h"
#include "forms/base/FormBuffers.h"
#include "forms/base/LayoutContext.h"

namespace forms::layout {

using forms::base::DesignObject;
using forms::base::FormDesign;
using forms::base::FormLayoutState;
using forms::base::FormSource;
using forms::base::LayoutContext;
using forms::base::LayoutOptions;
using forms::base::LayoutServices;

// What the conversion run hands to the form converter for one form.
struct FormConversionEnv {
    const LayoutOptions& options;
    FormSource& access;
    LayoutServices& services;
    vb::DiagnosticSink& diag;
};

// Converts the Access form `formName` into OutputFolder & MakeIdentifier(formName) & ".frm" and
// its hint file ".hnt" (and pictures in ".frx"). Does nothing unless OptionCount is 11. Never
// throws; a form that cannot be opened is reported to the sink and gets no files. Returns the
// layout state of the finished form: whether the form file was written, the control counts of its
// "CtlCounts" record, the hint records.
FormLayoutState ConvertForm(const std::string& formName, FormConversionEnv& env);

// What each subform control of the main form `formName` becomes (read ahead of its layout); empty
// when the form cannot be opened.
engine::SubformPlan PlanSubforms(const std::string& formName, FormConversionEnv& env);

// Opens the frame "Section" of section n (1 to 4) unless it is already open; `control`, the
// control that stands in it, is named when the form has no such section.
void CreateSection(LayoutContext& ctx, const FormDesign& form, const DesignObject& control, int n);

// False: starts the header ("VERSION 5.00") and forgets the references and control names.
// True: appends one "Object=" line per registered ActiveX reference.
void WriteFrmHeader(LayoutContext& ctx, bool appendReferences);

// The buffers joined into the form file's text (ending in CR LF).
std::string ComposeFormFile(const FormLayoutState& st);
// The same buffers, in that order, unjoined.
std::vector<std::string_view> FormFileParts(const FormLayoutState& st);

// Resets the per-form part of the layout state.
void ResetFormState(FormLayoutState& st);

}  // namespace forms::layout
