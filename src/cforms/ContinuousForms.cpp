// The user-control project of a database and the user-control file of each continuous subform.
#include "cforms/ContinuousForms.h"

#include <set>

#include "cforms/CFormWriters.h"
#include "engine/CFormNames.h"
#include "engine/FileResults.h"
#include "engine/HintFile.h"
#include "engine/TextHelpers.h"
#include "platform/access/AccessApp.h"
#include "platform/access/AccessObjects.h"
#include "platform/fs/FileSystem.h"
#include "platform/ide/Vbe.h"
#include "vb/Conversions.h"
#include "vb/Diagnostics.h"
#include "vb/Text.h"

namespace cforms {

namespace {

constexpr std::size_t kMaxProgId = 39;
constexpr int kCheckBox = 106, kTextBox = 109, kOptionGroup = 107;
constexpr std::string_view kDatePickerLine =
    "Object=\"{86CF1D34-0C5F-11D2-A9FC-0000F8754DA1}#2.0#0\"; \"MSCOMCT2.OCX\"";

// The holder form, opened in design view when the replay has not opened it.
acc::Form* holderForm(CFormEnv& env, const std::string& name) {
    if (auto f = env.access.forms(name)) return *f;
    if (!env.access.doCmd().openForm(name, acc::view::Design, "", "", -1, acc::window::Hidden))
        return nullptr;
    auto f = env.access.forms(name);
    return f ? *f : nullptr;
}

acc::Form* shownForm(acc::Form& holder, const std::string& subformCtl) {
    auto c = holder.control(subformCtl);
    if (!c || (*c)->controlType() != 112) return nullptr;
    auto f = (*c)->form();
    return f ? *f : nullptr;
}

void add(std::string& b, const std::string& line) {
    b += "\r\n";
    b += line;
}

bool inOptionGroup(const acc::Control& c) {
    return c.parentControl() && c.parentControl()->controlType() == kOptionGroup;
}

// The bound controls' property names, worked out before any control is named, as the host's
// data repeater works them out.
void nameProperties(CFormState& st) {
    std::vector<const acc::Control*> bound;
    std::vector<std::string> sources;
    for (const acc::Control* c : st.subform->controls()) {
        auto source = Text(c, "ControlSource");
        if (!source ||
            !engine::CFormCarriesProperty(c->controlType(), c->sectionNumber(), inOptionGroup(*c), *source))
            continue;
        bound.push_back(c);
        sources.push_back(*source);
    }
    const auto names = engine::CFormPropertyNames(sources);
    for (std::size_t i = 0; i < bound.size(); ++i) {
        st.properties[bound[i]] = names[i];
        st.propertyFolded.insert(vb::UCase(names[i]));
        st.usedFolded.insert(vb::UCase(names[i]));
    }
}

void addProcedures(CFormState& st, std::string& code, const acc::Control& c) {
    auto it = st.properties.find(&c);
    if (it == st.properties.end()) return;
    const std::string& prop = it->second;
    const std::string& ctl = st.gdefControlName;
    if (Text(&c, "ControlSource").value_or("") != prop)
        engine::AddHint(st.HintBuffer, engine::hint::AddToReport{st.formIdent, 13, ctl, 0, "", ""});
    const std::string changed = "    'PropertyChanged \"" + prop + "\"";
    const bool check = c.controlType() == kCheckBox;
    add(code, "Private Sub " + ctl + (check ? "_Click()" : "_Change()"));
    add(code, changed);
    add(code, "End Sub");
    code += "\r\n";
    if (check) {
        add(code, "Public Property Get " + prop + "() As Boolean");
        add(code, "Attribute " + prop + ".VB_MemberFlags = \"14\"");
        add(code, "    " + prop + " = " + ctl + ".Value = vbChecked");
        add(code, "End Property");
        code += "\r\n";
        add(code, "Public Property Let " + prop + "(ByVal bNewValue As Boolean)");
        add(code, "    " + ctl + ".Value = IIf(bNewValue, vbChecked, vbUnchecked)");
        add(code, changed);
        add(code, "End Property");
        code += "\r\n";
    } else {
        const std::string member = IsDateTextBox(st, c) ? ".Value" : ".Text";
        add(code, "Public Property Get " + prop + "() As Variant");
        add(code, "Attribute " + prop + ".VB_MemberFlags = \"14\"");
        add(code, "    " + prop + " = " + ctl + member);
        add(code, "End Property");
        code += "\r\n";
        add(code, "Public Property Let " + prop + "(ByVal vNewValue As Variant)");
        add(code, "    " + ctl + member + " = vNewValue");
        add(code, changed);
        add(code, "End Property");
    }
}

bool sameFile(const std::string& a, const std::string& b) {
    return vb::equalsNoCase(engine::FileNameFromPath(a), engine::FileNameFromPath(b));
}

void dropDefaultControl(platform::ide::VBProject& project) {
    for (;;) {
        std::shared_ptr<platform::ide::VBComponent> byDefault;
        for (const auto& c : project.components())
            if (c->Name() == "UserControl1") byDefault = c;
        if (!byDefault || !project.Remove(byDefault)) break;
    }
}

}  // namespace

std::string MakeCFormClassName(std::string& Name, const std::string& ProjectName,
                               std::string& UsedCFormProgIDs) {
    Name = engine::MakeIdentifier(Name);
    if (!engine::StartsWithLetter(Name)) Name = "a" + Name;
    std::set<std::string> used;  // ProgIDs compare without regard to case
    for (std::size_t at = 0; at < UsedCFormProgIDs.size();) {
        std::size_t end = UsedCFormProgIDs.find(' ', at);
        if (end == std::string::npos) end = UsedCFormProgIDs.size();
        if (end > at) used.insert(vb::UCase(UsedCFormProgIDs.substr(at, end - at)));
        at = end + 1;
    }
    std::string candidate = vb::Left(ProjectName + "." + Name, kMaxProgId);
    int counter = 0;
    while (used.count(vb::UCase(candidate))) {
        if (counter > 25) {
            candidate = vb::Left(candidate, kMaxProgId - 2) + "A";
            counter = 0;
        }
        candidate = vb::Left(candidate, kMaxProgId - 1) + static_cast<char>('A' + counter);
        ++counter;
    }
    UsedCFormProgIDs += candidate + " ";
    return candidate.substr(ProjectName.size() + 1);
}

CFormResult ConvertContinuousForm(CFormEnv& env, const std::string& HolderFormName,
                                  const std::string& SubformControlName, const std::string& ProjectName) {
    CFormResult result;
    if (!env.options.convertersActive()) return result;
    CFormState st{env};
    st.UsedControlNames.assign(1, "");
    st.holder = holderForm(env, HolderFormName);
    st.subform = st.holder ? shownForm(*st.holder, SubformControlName) : nullptr;
    if (!st.subform) return result;
    st.formIdent = engine::MakeIdentifier(st.subform->name());
    st.baseName = engine::CFormBaseName(st.subform->name());
    const std::string out = env.options.OutputFolder;

    std::string progIds;
    std::string defaultName = st.baseName;
    result.ClassName =
        MakeCFormClassName(defaultName, ProjectName, env.UsedCFormProgIDs ? *env.UsedCFormProgIDs : progIds);
    if (result.ClassName != defaultName)
        engine::AddHint(st.HintBuffer, engine::hint::RenameCFormProgID{defaultName, result.ClassName});

    // The pictures of this user control start a fresh .ctx of its own.
    const std::string ctxPath = out + st.baseName + ".ctx";
    if (env.files.exists(ctxPath))
        engine::CheckFileResult(&env.sink, env.files.kill(ctxPath), "cannot delete", ctxPath);

    auto detail = st.subform->section(0);
    const auto detailHeight = detail ? (*detail)->prop("Height") : vb::Result<vb::Variant>(vb::Variant());
    auto height =
        detail ? vb::CLng(detailHeight ? *detailHeight : vb::Variant()) : vb::Result<std::int32_t>(0);
    auto widthValue = st.subform->prop("Width");
    auto width = widthValue ? vb::CLng(*widthValue) : vb::Result<std::int32_t>(0);

    std::string text = "Version 5.00";
    add(text, "Begin VB.UserControl " + result.ClassName);
    if (height) add(text, "ClientHeight = " + std::to_string(*height));
    add(text, "ClientLeft = 0");
    add(text, "ClientTop = 0");
    if (width) add(text, "ClientWidth = " + std::to_string(*width));
    if (height) add(text, "ScaleHeight = " + std::to_string(*height));
    if (width) add(text, "ScaleWidth = " + std::to_string(*width));
    std::string code = "Option Explicit\r\n";

    nameProperties(st);
    for (const acc::Control* c : st.subform->controls()) {
        st.CFormControl = c;
        st.CFormBoundControl = false;
        if (c->sectionNumber() != 0) continue;
        std::string block;
        switch (c->controlType()) {
            case 100:
                block = WriteCtlLabel(st);
                break;
            case 102:
                block = WriteCtlLine(st);
                break;
            case 104:
                block = WriteCtlCommandButton(st);
                break;
            case 105:
            case 122:
                if (!c->parentControl()) block = WriteCtlOptionButton(st);
                break;
            case kCheckBox:
                block = WriteCtlCheckBox(st);
                break;
            case kOptionGroup:
                block = WriteCtlOptionGroup(st);
                break;
            case kTextBox:
                block = WriteCtlTextBox(st);
                break;
            default:
                break;
        }
        if (!block.empty()) add(text, block);
        if ((c->controlType() == kCheckBox || c->controlType() == kTextBox) && st.CFormBoundControl)
            addProcedures(st, code, *c);
    }
    add(text, "End");
    add(text, "Attribute VB_Name = \"" + result.ClassName + "\"");
    add(text, "Attribute VB_GlobalNameSpace = False");
    add(text, "Attribute VB_Creatable = True");
    add(text, "Attribute VB_PredeclaredId = False");
    add(text, "Attribute VB_Exposed = True");
    if (st.CFormUsesDatePicker) {
        const std::size_t at = text.find("Begin VB.UserControl");
        text.insert(at, std::string(kDatePickerLine) + "\r\n");
    }

    result.FileName = out + st.baseName + ".ctl";
    if (auto s = env.files.writeAll(result.FileName, text + "\r\n" + code + "\r\n"); !s) {
        env.sink.warning(result.FileName, 0, "user control not written: " + s.error().description);
        return result;
    }
    result.written = true;
    if (!st.HintBuffer.empty()) {
        const std::string hintBase = env.hintBaseName ? env.hintBaseName(st.subform->name()) : st.formIdent;
        engine::CheckFileResult(&env.sink, env.files.writeAll(out + hintBase + ".hnt", st.HintBuffer),
                                "cannot write", out + hintBase + ".hnt");
    }
    return result;
}

void ConvertContinuousSubform(CFormEnv& env, const std::string& HolderFormName,
                              const std::string& SubformControlName) {
    if (!env.options.convertersActive()) return;
    acc::Form* holder = holderForm(env, HolderFormName);
    acc::Form* shown = holder ? shownForm(*holder, SubformControlName) : nullptr;
    if (!shown) {
        env.sink.warning(HolderFormName, 0,
                         "continuous subform " + SubformControlName + " of " + HolderFormName +
                             " cannot be read: not converted");
        return;
    }
    const std::string baseName = engine::CFormBaseName(shown->name());
    const std::string projectName = engine::CFormProjectName(env.DbBaseName);
    const std::string controlFile = env.options.OutputFolder + baseName + ".ctl";
    auto fail = [&](const std::string& message) {
        if (env.showMessage) env.showMessage(message);
        env.sink.warning(controlFile, 0, message);
    };

    std::shared_ptr<platform::ide::VBProject> project;
    if (env.vbe) {
        for (const auto& p : env.vbe->projects())
            if (p->Name() == projectName) {
                project = p;
                break;
            }
        if (project) {
            // Converted before in this project (looked up by the file's base name, which the
            // class name may differ from).
            for (const auto& c : project->components())
                if (vb::equalsNoCase(c->Name(), baseName) ||
                    (!c->FileName().empty() && sameFile(c->FileName(), controlFile)))
                    return;
        } else {
            auto active = env.vbe->ActiveVBProject();
            project = env.vbe->addProject(platform::ide::ProjectType::ActiveXControl);
            env.vbe->setActiveProject(active);  // the run goes on in its own project
            project->setName(projectName);
            // The default "UserControl1" goes before the first save, so no file of that name
            // is written into the output folder.
            dropDefaultControl(*project);
            // Named now, written with the run's other projects at its end: a run that stops
            // never leaves a project file without its controls.
            const std::string projectFile = env.options.OutputFolder + projectName + ".vbp";
            project->setFileName(projectFile);
            if (env.projectsCreated) env.projectsCreated->push_back(projectFile);
        }
    }

    const CFormResult written = ConvertContinuousForm(env, HolderFormName, SubformControlName, projectName);
    if (!written.written || !project) return;
    if (auto s = env.files.flush(written.FileName); !s) return fail(s.error().description);
    const std::string ctx = env.options.OutputFolder + baseName + ".ctx";
    if (env.files.exists(ctx)) engine::CheckFileResult(&env.sink, env.files.flush(ctx), "cannot write", ctx);
    if (auto added = project->AddFile(written.FileName); !added) return fail(added.error().description);
    dropDefaultControl(*project);
    // The project is compiled in VB6; it is saved with the run's other projects.
    project->markChanged();
}

}  // namespace cforms
