#include "forms/layout/FormFile.h"

#include "forms/base/FormText.h"
#include "forms/layout/FormLayout.h"
#include "forms/layout/PagedDetail.h"
#include "forms/layout/Subforms.h"

namespace forms::layout {

using namespace forms::base;

void ResetFormState(FormLayoutState& st) {
    st = FormLayoutState{};
}

void CreateSection(LayoutContext& ctx, const FormDesign& form, const DesignObject& control, int n) {
    auto& st = ctx.state;
    if (st.NoSectionFrames) return;
    if (n < 1 || n > 4) {
        Report(ctx, vb::Severity::Warning, &form, "no section frame for section " + std::to_string(n));
        return;
    }
    auto& buffer = st.SectionFrameText[static_cast<std::size_t>(n)];
    if (!buffer.empty()) return;
    const DesignObject* section = form.section(n);
    if (!section)
        Report(ctx, vb::Severity::Warning, &control,
               "control in section " + std::to_string(n) + ", which the form does not have");
    std::string text = "Begin VB.Frame Section";
    AddLine(text, "Caption =  \"\"");
    if (auto c = LongProp(section, "BackColor"))
        AddLine(text, "BackColor= ", ColourText(*c, ColourRole::Back));
    if (auto h = LongProp(section, "Height")) AddLine(text, "Height = ", vb::numberText(std::int64_t{*h}));
    AddLine(text, "Left = 0");
    AddLine(text, "Index = ", std::to_string(n));
    if (auto tag = TextProp(section, "Tag"); tag && !tag->empty()) AddLine(text, "Tag =", Quoted(*tag));
    AddLine(text, "Top = ", vb::numberText(std::int64_t{st.SectionTop}));
    if (auto w = LongProp(&form, "Width")) AddLine(text, "Width = ", vb::numberText(std::int64_t{*w}));
    AddLine(text, "BorderStyle = 0");
    if (n >= 3) {
        AddLine(text, "Visible = 0");
    } else if (auto v = BoolProp(section, "Visible"); v && !*v) {
        AddLine(text, "Visible = 0");
    }
    text += "\r\n";
    buffer = std::move(text);
}

void WriteFrmHeader(LayoutContext& ctx, bool appendReferences) {
    auto& st = ctx.state;
    if (!appendReferences) {
        st.ObjectReferences.clear();
        st.UsedControlNames.clear();
        st.UsedControlKeys.clear();
        st.FallbackCursors.clear();
        st.FormHeaderText = "VERSION 5.00";
        return;
    }
    for (const auto& ref : st.ObjectReferences.items()) {
        st.FormHeaderText += "\r\nObject=\"" + ref.ClassRef + "\"; \"" + ref.FileName + "\"";
    }
}

std::vector<std::string_view> FormFileParts(const FormLayoutState& st) {
    std::vector<std::string_view> parts{st.FormHeaderText, st.FormBodyText};
    for (std::size_t n = 1; n <= 4; ++n)
        if (!st.SectionFrameText[n].empty()) parts.push_back(st.SectionFrameText[n]);
    parts.push_back(st.PageTabsText);
    parts.push_back(st.PageControlsText);
    return parts;
}

std::string ComposeFormFile(const FormLayoutState& st) {
    std::size_t size = st.FormHeaderText.size() + st.FormBodyText.size() + st.PageTabsText.size() +
                       st.PageControlsText.size() + 32;  // the line ends and "End" lines
    for (std::size_t n = 1; n <= 4; ++n) size += st.SectionFrameText[n].size() + 8;
    std::string text;
    text.reserve(size);
    text += st.FormHeaderText;
    text += "\r\n";
    text += st.FormBodyText;
    for (std::size_t n = 1; n <= 4; ++n) {
        if (st.SectionFrameText[n].empty()) continue;
        text += "\r\n";
        text += st.SectionFrameText[n];
        text += "\r\nEnd";
    }
    if (!st.PageTabsText.empty()) {
        text += "\r\n";
        text += st.PageTabsText;
    }
    if (!st.PageControlsText.empty()) {
        text += "\r\n";
        text += st.PageControlsText;
        text += "\r\nEnd";
    }
    text += "\r\nEnd\r\n";
    return text;
}

engine::SubformPlan PlanSubforms(const std::string& formName, FormConversionEnv& env) {
    LayoutContext ctx{env.options, env.services, env.diag, {}, &env.access};
    if (!env.options.convertersActive()) return {};
    ResetFormState(ctx.state);
    ctx.state.FormNames = env.options.FormNames;
    auto form = env.access.openForm(formName);
    if (!form || !*form) return {};
    return PlanFormSubforms(ctx, **form);
}

FormLayoutState ConvertForm(const std::string& formName, FormConversionEnv& env) {
    LayoutContext ctx{env.options, env.services, env.diag, {}, &env.access};
    if (!env.options.convertersActive()) return std::move(ctx.state);
    ResetFormState(ctx.state);
    // A control may not carry the name of a form of the project, its own form's included.
    auto upper = [](std::string k) {
        for (char& c : k)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        return k;
    };
    ctx.state.FormNames = env.options.FormNames;
    ctx.state.FormVbNameKey = upper(FormVbName(ctx, formName));
    env.services.clearFieldRows();
    auto form = env.access.openForm(formName);
    if (!form || !*form) {
        env.diag.leftOut(vb::Severity::Error, formName, 0,
                         "form \"" + formName + "\" cannot be opened" +
                             (form ? std::string() : ": " + form.error().description),
                         formName, "cannot be opened");
        return std::move(ctx.state);
    }
    ctx.state.CurrentForm = *form;
    ConvertFormLayout(ctx, formName, false, 1, false);

    const std::string base = env.options.OutputFolder + FormVbName(ctx, formName);
    if (auto s = env.services.writeFile(base + ".frm", ComposeFormFile(ctx.state)); !s) {
        env.diag.error(formName, 0, "cannot write " + base + ".frm: " + s.error().description);
    } else {
        ctx.state.FormFileWritten = true;
    }
    if (auto s = env.services.writeFile(base + ".hnt", ctx.state.HintBuffer + "\r\n"); !s) {
        env.diag.error(formName, 0, "cannot write " + base + ".hnt: " + s.error().description);
    }
    return std::move(ctx.state);
}

}  // namespace forms::layout
