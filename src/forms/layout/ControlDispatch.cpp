#include "engine/RowSourceLookup.h"
#include "forms/base/ControlNaming.h"
#include "forms/base/DataControl.h"
#include "forms/base/FormBuffers.h"
#include "forms/base/FormText.h"
#include "forms/controls/ControlFrame.h"
#include "forms/controls/ListChecks.h"
#include "forms/controls/Writers.h"
#include "forms/layout/FormFile.h"
#include "forms/layout/FormLayout.h"
#include "forms/layout/Subforms.h"
#include "platform/access/ControlKinds.h"

namespace forms::layout {

using namespace forms::base;

namespace {

namespace ctl = platform::access::ctl;
using namespace platform::access::ctl;
constexpr int UnboundObjectFrame = ObjectFrame;
constexpr int TabControl = TabCtl;
constexpr int TabPage = Page;

const char* kindName(int kind) {
    switch (kind) {
        case ctl::Image:
            return "image";
        case ctl::OptionButton:
            return "option button";
        case ctl::OptionGroup:
            return "option group";
        case ctl::BoundObjectFrame:
            return "bound object frame";
        case ctl::ListBox:
            return "list box";
        case ctl::ComboBox:
            return "combo box";
        case ctl::Subform:
            return "subform";
        case ctl::CustomControl:
            return "custom control";
        case ctl::ToggleButton:
            return "toggle button";
        case ctl::TabCtl:
            return "tab control";
        case ctl::Rectangle:
            return "rectangle";
        default:
            return "control";
    }
}

bool isTab(const DesignObject* o) {
    auto t = LongProp(o, "ControlType");
    return t && (*t == ctl::Page || *t == ctl::TabCtl);
}

// Controls on an Access tab page (and the labels and buttons attached to them) belong to the tab
// control's own pass.
bool onTabPage(const DesignObject& ctl, const std::string& formObjectName) {
    for (const DesignObject* p = ctl.parent(); p; p = p->parent()) {
        auto name = TextProp(p, "Name");
        if (!name || *name == formObjectName) return false;
        if (isTab(p)) return true;
    }
    return false;
}

std::int32_t clampTop(std::int64_t v) {
    if (v > INT32_MAX) return INT32_MAX;
    if (v < INT32_MIN) return INT32_MIN;
    return static_cast<std::int32_t>(v);
}

void notConverted(LayoutContext& ctx, const DesignObject& control, int kind) {
    ++ctx.state.ControlsNotWritten;
    auto name = TextProp(&control, "Name");
    Report(ctx, vb::Severity::Warning, &control,
           std::string(kindName(kind)) + " \"" + (name ? *name : std::string()) + "\" not converted",
           vb::LeftOut{name ? *name : std::string(), std::string(kindName(kind)) + " not converted"});
}

// A list or combo box: the standard control when the options ask for standard controls and the
// list fits one (at most one column, or a keyed two-column combo), else the family the options
// choose; then the records that have its rows filled and its events written.
void listOrCombo(LayoutContext& ctx, const ControlInput& in, bool isList) {
    auto& st = ctx.state;
    const DesignObject* c = &in.Control;
    if (ctx.options.UseStandardVB) {
        // A ColumnCount that cannot be read keeps the previous list's answer.
        if (auto keyed = IsKeyedListDesign(*c, !isList)) st.CurrentListKeyed = *keyed;
    } else {
        st.CurrentListKeyed = false;
    }
    const int family = isList ? ctx.options.ListTargetKind : ctx.options.ComboTargetKind;
    // The name the writer gave the control, for the records below.
    std::string controlName;
    auto file = [&](ControlOutput&& out) {
        controlName = out.Name;
        FileControl(ctx, in, std::move(out));
    };
    if (st.CurrentListKeyed) {
        file(controls::WriteStdListCombo(ctx, in, isList));
    } else if (isList && family == engine::list_kind::GreenTree) {
        file(controls::WriteGTListBox(ctx, in, TextProp(c, "RowSource").value_or(std::string())));
    } else if (!isList && family == engine::combo_kind::GreenTree) {
        file(controls::WriteGTCombo(ctx, in, TextProp(c, "RowSource").value_or(std::string())));
    } else if (isList && family == engine::list_kind::ListView) {
        file(controls::WriteListView(ctx, in));
    } else if (isList && family == engine::list_kind::Listora) {
        file(controls::WriteListoraList(ctx, in));
    } else if (!isList && family == engine::combo_kind::Forms20) {
        file(controls::WriteFormsComboBox(ctx, in));
    } else if (isList && (family == engine::list_kind::Sheridan2 || family == engine::list_kind::Sheridan3)) {
        file(controls::WriteSSDBGridList(ctx, in, st.CurrentFormName,
                                         TextProp(c, "RowSource").value_or(std::string())));
    } else if (!isList &&
               (family == engine::combo_kind::Sheridan2 || family == engine::combo_kind::Sheridan3)) {
        file(controls::WriteSSDBCombo(ctx, in, st.CurrentFormName,
                                      TextProp(c, "RowSource").value_or(std::string())));
    } else {
        // A family number no writer knows (an option digit out of range): the control is kept as
        // the standard VB control, and its records are written as for one, so the code that fills
        // it and its events agree.
        auto name = TextProp(c, "Name");
        Report(ctx, vb::Severity::Note, c,
               std::string(isList ? "list box \"" : "combo box \"") + (name ? *name : std::string()) +
                   "\" written as a standard control: list family " + std::to_string(family) +
                   " is not available");
        st.CurrentListKeyed = true;
        file(controls::WriteStdListCombo(ctx, in, isList));
    }

    auto rowSource = TextProp(c, "RowSource");
    std::string listCode;
    if (rowSource) {
        for (std::size_t i = 0; i < rowSource->size(); ++i) {
            char ch = (*rowSource)[i];
            if (ch == '\r' || ch == '\n') {
                if (ch == '\r' && i + 1 < rowSource->size() && (*rowSource)[i + 1] == '\n') ++i;
                listCode += ' ';
            } else if (ch == '"') {
                listCode += "\"\"";
            } else {
                listCode += ch;
            }
        }
    }
    auto rowSourceType = TextProp(c, "RowSourceType");
    const bool tableOrQuery = rowSourceType && *rowSourceType == "Table/Query";
    const bool keyed = st.CurrentListKeyed;
    // The data combo fills itself from its own data control, and its events take its signatures.
    const bool dataCombo = controls::IsDataCombo(ctx, in, isList);
    const engine::HintKeyword entry =
        isList ? engine::HintKeyword::AddListboxEntry : engine::HintKeyword::AddComboboxEntry;
    // A statement filled by code: one that names controls of open forms joins their values in
    // when the form loads (a reference that cannot be read leaves the list unfilled, logged).
    auto addStatementRows = [&] {
        std::string flat = rowSource ? *rowSource : std::string();
        for (char& ch : flat)
            if (ch == '\r' || ch == '\n') ch = ' ';
        std::string text = listCode;
        if (auto joined = FormReferenceRowText(ctx, c, controlName, flat)) {
            if (joined->empty()) return;
            text = std::move(*joined);
        }
        engine::AddHint(st.HintBuffer,
                        engine::hint::ListEntry{entry, st.CurrentFormName, text, controlName, false, keyed});
    };
    if (!tableOrQuery) {
        engine::AddHint(st.HintBuffer, engine::hint::ListEntry{entry, st.CurrentFormName, listCode,
                                                               controlName, true, keyed});
    } else if (isList) {
        if (!ctx.options.ListBoxBound || st.CurrentListKeyed) addStatementRows();
    } else if (!listCode.empty() && !dataCombo &&
               !(ctx.options.ComboBound && !st.CurrentListKeyed &&
                 (family == engine::combo_kind::GreenTree || family == engine::combo_kind::Sheridan2 ||
                  family == engine::combo_kind::Sheridan3))) {
        // Only the data combo and the query-bound GreenTree and Sheridan combos have a data
        // control of their own that fills the list; every other combo is filled by code, bound
        // to a field or not. A row source left empty at design time has nothing to fill.
        addStatementRows();
    }
    auto name = TextProp(c, "Name").value_or(std::string());
    if (isList) {
        engine::AddHint(st.HintBuffer,
                        engine::hint::ControlCode{engine::HintKeyword::ListBoxCode, st.CurrentFormName, name,
                                                  controlName, st.SubformCtlName});
    } else {
        int kind = 2;
        if (dataCombo) {
            kind = 4;
        } else if (st.CurrentListKeyed) {
            kind = 3;
        } else if (ctx.options.ComboTargetKind == engine::combo_kind::Forms20) {
            kind = 5;
        } else if (ctx.options.ComboTargetKind == engine::combo_kind::GreenTree) {
            kind = 1;
        }
        engine::AddHint(st.HintBuffer, engine::hint::ComboBoxCode{st.CurrentFormName, name, controlName, kind,
                                                                  st.SubformCtlName});
    }
}

}  // namespace

void DispatchControl(LayoutContext& ctx, const std::string& formName, const DesignObject& ctl, int kind,
                     bool tabPass) {
    auto& st = ctx.state;
    const ControlInput in = controls::MakeControlInput(ctx, ctl);
    switch (kind) {
        case Label:
            FileControl(ctx, in, controls::WriteLabel(ctx, in));
            break;
        case Line:
            FileControl(ctx, in, controls::WriteLine(ctx, in));
            break;
        case CommandButton:
            FileControl(ctx, in, controls::WriteCommandButton(ctx, in));
            break;
        case CheckBox:
            FileControl(ctx, in, controls::WriteCheckBox(ctx, in));
            break;
        case TextBox:
            FileControl(ctx, in, controls::WriteTextBox(ctx, in));
            break;
        case OptionButton:
        case ToggleButton: {
            // Buttons of an option group are written by the group.
            if (tabPass) {
                auto parentKind = LongProp(ctl.parent(), "ControlType");
                if (parentKind && *parentKind == TabPage)
                    FileControl(ctx, in, controls::WriteOptionButton(ctx, in, formName));
            } else {
                auto formObjectName = TextProp(st.CurrentForm, "Name");
                const std::string formObject = formObjectName ? *formObjectName : std::string();
                auto parentName = TextProp(ctl.parent(), "Name");
                if (parentName && *parentName == formObject)
                    FileControl(ctx, in, controls::WriteOptionButton(ctx, in, formName));
            }
            break;
        }
        case Image:
            FileControl(ctx, in, controls::WriteImage(ctx, in));
            break;
        case OptionGroup:
            FileControl(ctx, in, controls::WriteOptionGroup(ctx, in, formName));
            break;
        case BoundObjectFrame:
            FileControl(ctx, in, controls::WriteBoundObjectFrame(ctx, in));
            break;
        case ListBox:
            listOrCombo(ctx, in, true);
            break;
        case ComboBox:
            listOrCombo(ctx, in, false);
            break;
        case UnboundObjectFrame: {
            const std::string name = MakeCtlName(ctx, ctl);
            engine::AddHintLines(st.HintBuffer, {"AddToReport", st.CurrentFormName, "10", name, "0", "", ""});
            break;
        }
        case Subform:
            ConvertSubform(ctx, in, formName);
            break;
        case Rectangle:
            // On a tab page the rectangle goes with the page's other controls.
            if (tabPass) FileControl(ctx, in, controls::WriteShape(ctx, in));
            break;
        case CustomControl:
            FileControl(ctx, in, controls::WriteCustomControl(ctx, in));
            break;
        case TabControl:
            if (tabPass) notConverted(ctx, ctl, kind);
            break;
        case PageBreak:
        case TabPage:
            break;
        default: {
            auto name = TextProp(&ctl, "Name");
            ++st.ControlsNotWritten;
            Report(ctx, vb::Severity::Warning, &ctl,
                   "control \"" + (name ? *name : std::string()) + "\" of unknown kind " +
                       std::to_string(kind) + " not converted");
            break;
        }
    }
}

void DispatchControls(LayoutContext& ctx, const std::string& formName, const SectionTops& tops,
                      bool headerFooterOnly) {
    auto& st = ctx.state;
    const FormDesign& form = *st.CurrentForm;
    auto formObjectName = TextProp(&form, "Name");
    const std::string formObject = formObjectName ? *formObjectName : std::string();

    for (std::size_t i = 0; i < form.controlCount(); ++i) {
        const DesignObject& ctl = form.control(i);
        if (onTabPage(ctl, formObject)) continue;
        const auto kind = LongProp(&ctl, "ControlType");
        if (kind && *kind == TabControl) continue;

        auto section = LongProp(&ctl, "Section");
        if (section) {
            if (st.DetailPaged && *section == 0) {
                st.SectionTop = 520;
            } else {
                switch (*section) {
                    case 1:
                        st.SectionTop = 0;
                        CreateSection(ctx, form, ctl, 1);
                        break;
                    case 3:
                        if (headerFooterOnly) continue;
                        st.SectionTop = clampTop(tops.PageHeaderTop);
                        CreateSection(ctx, form, ctl, 3);
                        break;
                    case 0:
                        if (headerFooterOnly) continue;
                        st.SectionTop = clampTop(tops.DetailTop);
                        break;
                    case 4:
                    case 2: {
                        if (headerFooterOnly && *section == 4) continue;
                        std::int64_t top = *section == 4 ? tops.PageFooterTop : tops.FormFooterTop;
                        if (st.PageBreakTops.size() > 1)
                            top = top - (tops.DetailHeight - st.PageBreakTops[1]) + 520;
                        st.SectionTop = clampTop(top);
                        CreateSection(ctx, form, ctl, *section);
                        break;
                    }
                    default:
                        break;
                }
            }
        }

        if (!kind) continue;
        DispatchControl(ctx, formName, ctl, *kind, false);
    }

    // Rectangles go last, so that they lie behind nothing that was drawn over them in Access.
    for (std::size_t i = 0; i < form.controlCount(); ++i) {
        const DesignObject& ctl = form.control(i);
        auto kind = LongProp(&ctl, "ControlType");
        if (!kind || *kind != Rectangle || onTabPage(ctl, formObject)) continue;
        auto section = LongProp(&ctl, "Section");
        if (section) {
            switch (*section) {
                case 1:
                    st.SectionTop = 0;
                    break;
                case 3:
                    st.SectionTop = clampTop(tops.PageHeaderTop);
                    break;
                case 0:
                    st.SectionTop = clampTop(tops.DetailTop);
                    break;
                case 4:
                    st.SectionTop = clampTop(tops.PageFooterTop);
                    break;
                case 2:
                    st.SectionTop = clampTop(tops.FormFooterTop);
                    break;
                default:
                    break;
            }
        }
        const ControlInput in{ctl, PlaceControl(st, &ctl, st.SectionTop)};
        FileControl(ctx, in, controls::WriteShape(ctx, in));
    }
}

}  // namespace forms::layout
