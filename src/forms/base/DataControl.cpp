#include "forms/base/DataControl.h"

#include <cctype>
#include <optional>

#include "engine/BindingRecords.h"
#include "engine/DatabaseLocation.h"
#include "engine/TextHelpers.h"
#include "forms/base/FormBuffers.h"
#include "forms/base/FormText.h"
#include "platform/access/ControlKinds.h"
#include "platform/jet/Catalog.h"

namespace forms::base {

namespace {

// The record source as one line: each line break becomes a blank.
std::string oneLine(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            out += ' ';
        } else {
            out += text[i];
        }
    }
    return out;
}

bool isSelect(const std::string& source) {
    return vb::startsWith(source, "select ", vb::Compare::Text);
}

void dataCtlEntry(ControlOutput& out, const std::string& dataName) {
    engine::AddHint(out.Hints, engine::hint::AddDataCtlEntry{dataName, ""});
}

}  // namespace

namespace {

class FrxFiles : public engine::ContainerFiles {
public:
    explicit FrxFiles(LayoutServices& services) : services_(services) {}
    vb::Result<std::uint64_t> length(std::string_view path) override {
        return static_cast<std::uint64_t>(services_.fileLength(std::string(path)));
    }
    vb::Status append(std::string_view path, std::string_view bytes) override {
        auto r = services_.appendFile(std::string(path), vb::Bytes(bytes.begin(), bytes.end()));
        if (!r) return r.error();
        return {};
    }

private:
    LayoutServices& services_;
};

}  // namespace

namespace {

std::string appendFrxRecord(LayoutContext& ctx, const DesignObject* control, const std::string& bindingText,
                            const std::string& formName, bool keyedList, bool repeater, bool emptyPicture) {
    engine::BindingRecordOptions o;
    o.UseADO = ctx.options.UseADO;
    o.RepeaterActive = repeater;
    o.KeyedList = keyedList;
    o.CurrentListKeyed = ctx.state.CurrentListKeyed;
    o.ListTargetKind = ctx.options.ListTargetKind;
    FrxFiles files(ctx.services);
    const std::string path = ctx.options.OutputFolder + FormVbName(ctx, formName) + ".frx";
    const std::string what = emptyPicture ? std::string("tab picture") : "binding of " + bindingText;
    auto offset = engine::WriteFrxData(files, path, bindingText, emptyPicture, o);
    if (!offset) {
        Report(ctx, vb::Severity::Warning, control, what + " not written: " + offset.error().description);
        return {};
    }
    if (offset->size() > 4) {
        Report(ctx, vb::Severity::Warning, control, what + " starts past 64 KB of " + path);
        return {};
    }
    return *offset;
}

}  // namespace

std::string WriteFrxData(LayoutContext& ctx, const DesignObject* control, const std::string& bindingText,
                         const std::string& formName, bool keyedList, bool repeater) {
    return appendFrxRecord(ctx, control, bindingText, formName, keyedList, repeater, false);
}

// VB6 reads form-file lines of at most 1,023 characters: a record source too long for one
// line is set by a statement of Form_Load instead (laid out over continuation lines there).
void AddPropertyOrLoadLine(std::string& hints, std::string& block, const std::string& controlName,
                           const std::string& line) {
    if (line.size() <= 1000) {
        AddLine(block, line);
        return;
    }
    engine::AddHint(hints, engine::hint::FLS{controlName + "." + line});
}

namespace {

bool nameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || static_cast<unsigned char>(c) >= 128;
}

// One name of a reference at s[i]: "[name]" or a bare word; its length (0 when none) and text.
std::size_t referenceName(const std::string& s, std::size_t i, std::string& name) {
    if (i < s.size() && s[i] == '[') {
        const std::size_t close = s.find(']', i + 1);
        if (close == std::string::npos || close == i + 1) return 0;
        name = s.substr(i + 1, close - i - 1);
        return close + 1 - i;
    }
    std::size_t j = i;
    while (j < s.size() && nameChar(s[j])) ++j;
    name = s.substr(i, j - i);
    return j - i;
}

// Whether "Forms" (bare or in brackets) followed by "!" starts at s[i], and its length.
std::size_t formsWord(const std::string& s, std::size_t i) {
    if (i > 0 && (nameChar(s[i - 1]) || s[i - 1] == '.' || s[i - 1] == '!' || s[i - 1] == ']')) return 0;
    for (std::string_view w : {std::string_view("[Forms]!"), std::string_view("Forms!")})
        if (s.size() - i >= w.size() && vb::equalsNoCase(std::string_view(s).substr(i, w.size()), w))
            return w.size();
    return 0;
}

// A record source that names controls of open forms ("[Forms]![frmMain]![lstPick]"), which only
// Access resolves: the statement as VB code that joins its text with the controls' values, so the
// form sets it when it loads. `reason` says why a reference cannot be read that way.
struct FormReferenceSource {
    bool found = false;
    std::string code;
    std::string reason;
};

// The field a value is compared with when the statement text before it ends "field =", "field <>",
// "field Like" (with or without its table before a "."): the field and that table; empty when not so.
std::pair<std::string, std::string> comparedField(const std::string& before) {
    std::size_t e = before.size();
    auto skipSpaces = [&] {
        while (e > 0 && before[e - 1] == ' ') --e;
    };
    skipSpaces();
    if (e >= 4 && vb::equalsNoCase(std::string_view(before).substr(e - 4, 4), "Like") &&
        (e == 4 || !nameChar(before[e - 5])))
        e -= 4;
    else if (e > 0 && (before[e - 1] == '=' || before[e - 1] == '<' || before[e - 1] == '>'))
        while (e > 0 && (before[e - 1] == '=' || before[e - 1] == '<' || before[e - 1] == '>')) --e;
    else
        return {};
    skipSpaces();
    auto nameBefore = [&]() -> std::string {
        if (e > 0 && before[e - 1] == ']') {
            const std::size_t open = before.rfind('[', e - 1);
            if (open == std::string::npos) return {};
            std::string name = before.substr(open + 1, e - 2 - open);
            e = open;
            return name;
        }
        std::size_t b = e;
        while (b > 0 && nameChar(before[b - 1])) --b;
        std::string name = before.substr(b, e - b);
        e = b;
        return name;
    };
    std::string field = nameBefore(), table;
    if (field.empty()) return {};
    if (e > 0 && before[e - 1] == '.') {
        --e;
        table = nameBefore();
    }
    return {field, table};
}

// The one table or query a statement reads ("FROM name" with no join and no second source); "" else.
std::string singleSource(const std::string& sql) {
    const std::string upper = vb::UCase(sql);
    if (upper.find(" JOIN ") != std::string::npos) return {};
    const std::size_t from = upper.find("FROM ");
    if (from == std::string::npos || (from > 0 && nameChar(sql[from - 1]))) return {};
    std::size_t i = from + 5;
    while (i < sql.size() && sql[i] == ' ') ++i;
    std::string name;
    const std::size_t n = referenceName(sql, i, name);
    if (n == 0) return {};
    i += n;
    while (i < sql.size() && sql[i] == ' ') ++i;
    if (i < sql.size() && sql[i] == ',') return {};
    return name;
}

// The value of control `control` of form `form`, read from what the layout writes it as: a
// list box written as a list view gives its selected row's text, an option group written as an
// array of buttons the index (the option value) of its chosen button; `value` as it stands for
// every other control, and when the form cannot be opened. Nothing when the form holds no such
// control: the form file has none to read.
std::optional<std::string> controlValue(const LayoutContext& ctx, const std::string& form,
                                        const std::string& control, const std::string& value) {
    if (!ctx.forms) return value;
    auto design = ctx.forms->openForm(form);
    if (!design || !*design) return value;
    const FormDesign& f = **design;
    for (std::size_t i = 0; i < f.controlCount(); ++i) {
        const DesignObject& c = f.control(i);
        auto name = TextProp(&c, "Name");
        if (!name || !vb::equalsNoCase(*name, control)) continue;
        auto kind = LongProp(&c, "ControlType");
        if (!kind) return value;
        if (*kind == platform::access::ctl::ListBox) {
            if (ctx.options.ListTargetKind != engine::list_kind::ListView) return value;
            if (ctx.options.UseStandardVB)
                if (auto keyed = IsKeyedListDesign(c, false); !keyed || *keyed) return value;
            return value + ".SelectedItem.Text";
        }
        if (*kind == platform::access::ctl::OptionGroup) {
            // With option sets a bound form's group is one control whose value is the group's.
            auto recordSource = TextProp(&f, "RecordSource");
            if (ctx.options.SSOption && recordSource && !recordSource->empty()) return value;
            return "OptionGroupValue(" + value + ")";
        }
        return value;
    }
    return std::nullopt;
}

FormReferenceSource formReferenceSource(const LayoutContext& ctx, const std::string& sql) {
    FormReferenceSource r;
    std::string code, piece;
    auto flush = [&] {
        if (piece.empty()) return;
        code += (code.empty() ? "" : " & ") + Quoted(piece);
        piece.clear();
    };
    for (std::size_t i = 0; i < sql.size();) {
        const char c = sql[i];
        if (c == '\'' || c == '"') {  // a literal of the statement: copied as it stands
            std::size_t end = sql.find(c, i + 1);
            end = end == std::string::npos ? sql.size() : end + 1;
            piece += sql.substr(i, end - i);
            i = end;
            continue;
        }
        const std::size_t word = formsWord(sql, i);
        if (word == 0) {
            piece += c;
            ++i;
            continue;
        }
        r.found = true;
        std::string form, control, more;
        std::size_t j = i + word;
        const std::size_t formLength = referenceName(sql, j, form);
        j += formLength;
        const bool separated = formLength > 0 && j < sql.size() && (sql[j] == '!' || sql[j] == '.');
        const std::size_t controlLength = separated ? referenceName(sql, j + 1, control) : 0;
        j += 1 + controlLength;
        const std::string ref = sql.substr(i, controlLength ? j - i : word + formLength);
        if (controlLength == 0) {
            r.reason = ref + " names no control";
            return r;
        }
        // Forms!frm!sub.Form!x: the field of the data control that carries the subform's records
        // on frm.
        std::string subformValue;
        if (std::size_t n = 0;
            j < sql.size() && (sql[j] == '!' || sql[j] == '.') && (n = referenceName(sql, j + 1, more)) > 0) {
            std::string member;
            const std::size_t past = j + 1 + n;
            const std::size_t m =
                vb::equalsNoCase(more, "Form") && past < sql.size() && (sql[past] == '!' || sql[past] == '.')
                    ? referenceName(sql, past + 1, member)
                    : 0;
            const engine::PlannedSubform* p =
                m > 0 && ctx.options.SubformPlan
                    ? engine::FindPlannedSubform(*ctx.options.SubformPlan, form, control)
                    : nullptr;
            const auto field = p ? engine::PlannedSubformField(*p, member) : std::nullopt;
            const bool carried = p && field && !p->DataControl.empty() &&
                                 p->kind != engine::PlannedSubform::Kind::Button &&
                                 p->kind != engine::PlannedSubform::Kind::NotWritten;
            if (!carried || !ctx.options.FormNames || !ctx.options.FormNames->contains(form)) {
                r.reason =
                    p ? sql.substr(i, past + 1 + m - i) + " reaches a subform whose records are not read"
                      : sql.substr(i, j + 1 + n - i) + " reaches past a control of the form";
                return r;
            }
            subformValue = ctx.options.FormNames->vbName(form) + "." + p->DataControl + ".Recordset.Fields(" +
                           Quoted(*field) + ")";
            j = past + 1 + m;
        }
        if (!ctx.options.FormNames || !ctx.options.FormNames->contains(form)) {
            r.reason = ref + " names the form \"" + form + "\", which this run does not convert";
            return r;
        }
        // A value compared with a text field goes in as a text literal, its quotes doubled (an
        // empty value as an empty text, as Replace refuses Null); one compared with a date field
        // as a date literal, written the way Jet reads it whatever the machine's settings.
        const std::optional<std::string> read =
            !subformValue.empty()
                ? subformValue
                : controlValue(ctx, form, control,
                               ctx.options.FormNames->vbName(form) + "." + engine::MakeIdentifier(control));
        if (!read) {
            r.reason = ref + " names no control of the form \"" + form + "\"";
            return r;
        }
        const std::string& value = *read;
        const auto [field, table] = comparedField(piece);
        const std::string source = table.empty() ? singleSource(sql) : table;
        const int type = field.empty() || source.empty() ? 0 : ctx.services.fieldType(source, field);
        if (type == platform::jet::dao_type::Text || type == platform::jet::dao_type::Memo) {
            piece += '\'';
            flush();
            code += " & Replace(" + value + " & \"\", \"'\", \"''\")";
            piece = "'";
        } else if (type == platform::jet::dao_type::Date) {
            piece += '#';
            flush();
            code += " & Format$(" + value + " & \"\", \"mm\\/dd\\/yyyy hh:nn:ss\")";
            piece = "#";
        } else {
            flush();
            code += (code.empty() ? "" : " & ") + value;
        }
        i = j;
    }
    flush();
    r.code = code;
    return r;
}

}  // namespace

// The record source line of the block; a statement naming controls of open forms is set when the
// form loads, from their values (or left out, logged, when a reference cannot be read so).
static void addRecordSource(LayoutContext& ctx, ControlOutput& out, const DesignObject* control,
                            std::string& block, const std::string& dataName, const std::string& value,
                            bool formsRows) {
    const FormReferenceSource ref = formReferenceSource(ctx, value);
    if (!ref.found) {
        AddPropertyOrLoadLine(out.Hints, block, dataName, "RecordSource = " + Quoted(value));
        return;
    }
    auto& st = ctx.state;
    const DesignObject* where = formsRows ? st.CurrentForm : control;
    const std::string what = formsRows ? "record source" : "row source";
    if (!ref.reason.empty()) {
        ++st.SourcesNotTranslated;
        Report(ctx, vb::Severity::Warning, where,
               what + " of " + dataName + " left out: " + ref.reason + " (Jet cannot resolve it): " + value);
        return;
    }
    engine::AddHint(out.Hints, engine::hint::FLS{dataName + ".RecordSource = " + ref.code});
    engine::AddHint(out.Hints, engine::hint::FLS{dataName + ".Refresh"});
    Report(ctx, vb::Severity::Note, where,
           what + " of " + dataName +
               " names controls of open forms: set when the form loads, from their values");
}

std::optional<std::string> FormReferenceRowText(LayoutContext& ctx, const DesignObject* control,
                                                const std::string& dataName, const std::string& rowSource) {
    const FormReferenceSource ref = formReferenceSource(ctx, rowSource);
    if (!ref.found) return std::nullopt;
    if (!ref.reason.empty()) {
        ++ctx.state.SourcesNotTranslated;
        Report(ctx, vb::Severity::Warning, control,
               "row source of " + dataName + " left out: " + ref.reason +
                   " (Jet cannot resolve it): " + rowSource);
        return std::string();
    }
    Report(ctx, vb::Severity::Note, control,
           "row source of " + dataName +
               " names controls of open forms: filled when the form loads, from their values");
    // The code is literals and values joined by " & " (a value never starts or ends with a
    // quote): between the fill call's own quotes it starts and ends inside a literal.
    std::string text = ref.code;
    if (!text.empty() && text.front() == '"')
        text.erase(0, 1);
    else
        text.insert(0, "\" & ");
    if (!text.empty() && text.back() == '"')
        text.pop_back();
    else
        text += " & \"";
    return text;
}

std::string WriteEmptyPicture(LayoutContext& ctx, const DesignObject* control, const std::string& formName) {
    return appendFrxRecord(ctx, control, std::string(), formName, false, false, true);
}

std::string DataControlBlock(LayoutContext& ctx, const DataControlArgs& args, ControlOutput& out) {
    return ctx.options.UseADO ? WriteAdodc(ctx, args, out) : WriteDataControl(ctx, args, out);
}

std::string WriteDataControl(LayoutContext& ctx, const DataControlArgs& a, ControlOutput& out) {
    const std::string dataName = a.ControlName.empty() ? engine::DataControlNameOf(a.Name) : a.ControlName;
    const std::string source = oneLine(a.RecordSource);
    std::string b = BeginBlock("VB.Data", dataName);
    AddLine(b, "Caption = ", Quoted(dataName));
    AddLine(b, "Connect = \"Access\"");
    const std::string folder = ctx.options.RelativePaths ? std::string() : ctx.options.OutputFolder;
    AddLine(b, "DatabaseName = " + Quoted(folder + ctx.services.workingCopyFileName()));
    // The design value names the file in the current folder: at load the path beside the
    // project replaces it, before anything reads the control.
    if (ctx.options.RelativePaths && !ctx.services.workingCopyFileName().empty())
        engine::AddHint(
            out.Hints, engine::hint::FLS{dataName + ".DatabaseName = " +
                                         engine::DatabasePathExpression(true, std::string(),
                                                                        ctx.services.workingCopyFileName())});
    AddLine(b, "Exclusive = 0");
    AddLine(b, "Height = 300");
    AddLine(b, "Left = " + vb::numberText(a.Left + a.PageLeftOffset));
    AddLine(b, "Options = 0");
    AddLine(b, "ReadOnly = ", std::to_string(a.RecordsetType - 1));
    AddLine(b, "RecordsetType = ", std::to_string(a.RecordsetType));
    if (!source.empty()) addRecordSource(ctx, out, a.Control, b, dataName, source, a.Caption.has_value());
    AddLine(b, "Top = ", vb::numberText(a.Top));
    if (a.Caption) {
        dataCtlEntry(out, dataName);
        if (!source.empty()) ctx.services.addFieldRows(source, a.Name);
    }
    if (a.Visible) {
        AddLine(b, "Width = 2700");
        engine::AddHint(out.Hints, engine::hint::AddDataMove{a.Caption.value_or(std::string()), dataName});
    } else {
        AddLine(b, "Width = 1215");
    }
    AddLine(b, a.Visible ? "Visible = -1" : "Visible = 0");
    AddLine(b, "End");
    return b;
}

std::string WriteAdodc(LayoutContext& ctx, const DataControlArgs& a, ControlOutput& out) {
    engine::AddObjectReference(out.References, engine::activex::AdoDataControl);
    const std::string dataName = a.ControlName.empty() ? engine::DataControlNameOf(a.Name) : a.ControlName;
    const std::string source = oneLine(a.RecordSource);
    const bool other = a.Caption.value_or(std::string()) != ctx.state.CurrentFormName;
    std::string b = BeginBlock("MSAdodcLib.Adodc", dataName);
    AddLine(b, "Height = 300");
    AddLine(b, "Left = " + vb::numberText(a.Left + a.PageLeftOffset));
    AddLine(b, "Top = ", vb::numberText(a.Top));
    if (a.Visible) {
        AddLine(b, "Width = 2700");
        engine::AddHint(out.Hints, engine::hint::AddDataMove{a.Caption.value_or(std::string()), dataName});
    } else {
        AddLine(b, "Width = 1215");
    }
    for (const char* line : {"_ExtentX = 5212", "_ExtentY = 767", "ConnectMode = 0", "CursorLocation = 3",
                             "IsolationLevel = -1", "ConnectionTimeout = 15", "CommandTimeout = 30"}) {
        AddLine(b, line);
    }
    AddLine(b, "CursorType = " + std::to_string(a.RecordsetType + 1));
    AddLine(b, "LockType = 3");
    if (a.Caption) {
        dataCtlEntry(out, dataName);
        const FormDesign* form = ctx.state.CurrentForm;
        auto filter = TextProp(form, "Filter");
        auto filterOn = BoolProp(form, "FilterOn");
        auto orderBy = TextProp(form, "OrderBy");
        auto orderByOn = BoolProp(form, "OrderByOn");
        const bool sorted = (filter && !filter->empty()) || (filterOn && *filterOn) ||
                            (orderBy && !orderBy->empty()) || (orderByOn && *orderByOn);
        // Without a source of its own the form's code gives it one, a table or a statement:
        // the provider tells which.
        AddLine(b, source.empty()                          ? "CommandType = 8"
                   : (sorted || isSelect(source) || other) ? "CommandType = 1"
                                                           : "CommandType = 2");
        if (!source.empty()) ctx.services.addFieldRows(source, a.Name);
    }
    for (const char* line :
         {"CursorOptions = 0", "CacheSize = 50", "MaxRecords = 0", "BOFAction = 0", "EOFAction = 0",
          "ConnectStringType = 1", "Appearance = 1", "BackColor = -2147483643", "ForeColor = -2147483640",
          "Orientation = 0", "Enabled = -1"}) {
        AddLine(b, line);
    }
    AddLine(b, "Connect = ", Quoted(ctx.options.AdoConnectString));
    AddLine(b, "OLEDBString = ", Quoted(ctx.options.AdoConnectString));
    if (ctx.options.RelativePaths)
        if (auto beside =
                engine::ConnectAtAppPath(ctx.options.AdoConnectString, ctx.services.workingCopyFileName()))
            engine::AddHint(out.Hints, engine::hint::FLS{dataName + ".ConnectionString = " + *beside});
    for (const char* line : {"OLEDBFile = \"\"", "DataSourceName = \"\"", "OtherAttributes = \"\"",
                             "UserName = \"\"", "Password = \"\""}) {
        AddLine(b, line);
    }
    AddLine(b, a.Visible ? "Visible = -1" : "Visible = 0");
    if (!source.empty()) {
        std::string value;
        if (isSelect(source)) {
            value = source;
        } else if (source.find(' ') != std::string::npos) {
            value = other ? "Select * From [" + source + "]" : "[" + source + "]";
        } else {
            value = other ? "Select * From " + source : source;
        }
        addRecordSource(ctx, out, a.Control, b, dataName, value, a.Caption.has_value());
    }
    AddLine(b, "Caption = ", Quoted(dataName));
    AddLine(b, "BeginProperty Font {0BE35203-8F91-11CE-9DE3-00AA004BB851}");
    for (const char* line :
         {"Name = \"MS Sans Serif\"", "charset = 0", "weight = 400", "Size = 8.25", "underline = 0",
          "italic = 0", "strikethrough = 0", "EndProperty", "_Version = 393216", "End"}) {
        AddLine(b, line);
    }
    return b;
}

void AddBindingsLine(LayoutContext& ctx, const DesignObject* control, std::string& block,
                     const std::string& dataName, const std::string& formName, bool keyedList) {
    const std::string offset = WriteFrxData(ctx, control, dataName, formName, keyedList);
    if (!offset.empty()) AddLine(block, "Bindings = \"" + FormVbName(ctx, formName) + ".frx\":" + offset);
}

}  // namespace forms::base
