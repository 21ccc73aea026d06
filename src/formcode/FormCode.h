// The form code generator's entry: the replay of a form's hint file into the form's text.
//
// The run holds the form's text (the designer part the layout made, the form's own Access code
// appended) and its hint file (OutputFolder & MakeIdentifier(form) & ".hnt") is in the file cache;
// it hands the text to ProcessFormHints with the form's code state (the environment's FormFile
// names the file the text becomes) while the form is open in design view, and takes it back. The replay
// carries out each record in file order: event procedures of the form, its inlined subforms and its controls;
// fill functions of lists and combo boxes; data-control statements and captions; log rows; the form-load
// statements, label captions, picture flags, control counts and grids it leaves in the state it hands back;
// the continuous subforms (each with a nested replay of its own hint file on the same lines). Then it
// deletes the hint file, turns every "ADODB.Recordset20" of the form file into "ADODB.Recordset" and
// closes the other forms it opened.
//
// A form without a hint file has its text handed back untouched. A record whose control cannot be found, or
// of another kind than its keyword names, is skipped with a diagnostic; a record cut short by the end of the
// file is dropped with a diagnostic.
#pragma once

#include <string>

#include "formcode/FormCodeEnv.h"
#include "platform/fs/MemFile.h"

namespace formcode {

// What the replay hands back.
struct FormCodeResult {
    engine::FormCodeState code;             // the state passed in, with what the replay left in it
    engine::SupportCodeFlags supportFlags;  // those passed in and those the generated code needs
    platform::fs::MemFile text;             // the form's text, with the generated code
};

[[nodiscard]] FormCodeResult ProcessFormHints(FormCodeEnv& env, platform::fs::MemFile text,
                                              engine::FormCodeState code,
                                              const engine::SupportCodeFlags& supportFlags,
                                              const std::string& FormName);

}  // namespace formcode
