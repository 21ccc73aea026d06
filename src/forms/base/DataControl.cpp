#include "forms/base/DataControl.h"

#include "engine/BindingRecords.h"
#include "forms/base/FormBuffers.h"
#include "forms/base/FormText.h"

namespace forms::layout {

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

void dataCtlEntry(LayoutContext& ctx, const std::string& dataName) {
    engine::AddHint(ctx.state.HintBuffer, engine::HintKeyword::AddDataCtlEntry, {dataName, ""});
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

std::string appendFrxRecord(LayoutContext& ctx, const std::string& bindingText, const std::string& formName,
                            bool keyedList, bool emptyPicture) {
    engine::BindingRecordOptions o;
    o.UseADO = ctx.options.UseADO;
    o.RepeaterActive = ctx.state.RepeaterActive;
    o.KeyedList = keyedList;
    o.CurrentListKeyed = ctx.state.CurrentListKeyed;
    o.ListTargetKind = ctx.options.ListTargetKind;
    FrxFiles files(ctx.services);
    const std::string path = ctx.options.OutputFolder + FormVbName(ctx, formName) + ".frx";
    const std::string what = emptyPicture ? std::string("tab picture") : "binding of " + bindingText;
    auto offset = engine::WriteFrxData(files, path, bindingText, emptyPicture, o);
    if (!offset) {
        Report(ctx, vb::Severity::Warning, ctx.state.CurrentControl,
               what + " not written: " + offset.error().description);
        return {};
    }
    if (offset->size() > 4) {
        Report(ctx, vb::Severity::Warning, ctx.state.CurrentControl, what + " starts past 64 KB of " + path);
        return {};
    }
    return *offset;
}

}  // namespace

std::string WriteFrxData(LayoutContext& ctx, const std::string& bindingText, const std::string& formName,
                         bool keyedList) {
    return appendFrxRecord(ctx, bindingText, formName, keyedList, false);
}

// VB6 reads form-file lines of at most 1,023 characters: a record source too long for one
// line is set by a statement of Form_Load instead (laid out over continuation lines there).
void AddPropertyOrLoadLine(LayoutContext& ctx, std::string& block, const std::string& controlName,
                           const std::string& line) {
    if (line.size() <= 1000) {
        AddLine(block, line);
        return;
    }
    engine::AddHint(ctx.state.HintBuffer, engine::HintKeyword::FLS, {controlName + "." + line});
}

static void addRecordSource(LayoutContext& ctx, std::string& block, const std::string& dataName,
                            const std::string& value) {
    AddPropertyOrLoadLine(ctx, block, dataName, "RecordSource = " + Quoted(value));
}

std::string WriteEmptyPicture(LayoutContext& ctx, const std::string& formName) {
    return appendFrxRecord(ctx, std::string(), formName, false, true);
}

std::string WriteDataControl(LayoutContext& ctx, const DataControlArgs& a) {
    SetTabPageOffset(ctx);
    const std::string dataName = a.ControlName.empty() ? engine::DataControlNameOf(a.Name) : a.ControlName;
    const std::string source = oneLine(a.RecordSource);
    std::string b = BeginBlock("VB.Data", dataName);
    AddLine(b, "Caption = ", Quoted(dataName));
    AddLine(b, "Connect = \"Access\"");
    const std::string folder = ctx.options.RelativePaths ? std::string() : ctx.options.OutputFolder;
    AddLine(b, "DatabaseName = " + Quoted(folder + ctx.services.workingCopyFileName()));
    AddLine(b, "Exclusive = 0");
    AddLine(b, "Height = 300");
    AddLine(b, "Left = " + vb::numberText(a.Left + ctx.state.PageLeftOffset));
    AddLine(b, "Options = 0");
    AddLine(b, "ReadOnly = ", std::to_string(a.RecordsetType - 1));
    AddLine(b, "RecordsetType = ", std::to_string(a.RecordsetType));
    if (!source.empty()) addRecordSource(ctx, b, dataName, source);
    AddLine(b, "Top = ", vb::numberText(a.Top));
    if (a.Caption) {
        dataCtlEntry(ctx, dataName);
        if (!source.empty()) ctx.services.addFieldRows(source, a.Name);
    }
    if (a.Visible) {
        AddLine(b, "Width = 2700");
        engine::AddHint(ctx.state.HintBuffer, engine::HintKeyword::AddDataMove,
                        {a.Caption.value_or(std::string()), dataName});
    } else {
        AddLine(b, "Width = 1215");
    }
    AddLine(b, a.Visible ? "Visible = -1" : "Visible = 0");
    AddLine(b, "End");
    return b;
}

std::string WriteAdodc(LayoutContext& ctx, const DataControlArgs& a) {
    SetTabPageOffset(ctx);
    engine::AddObjectReference(ctx.state.ObjectReferences, engine::activex::AdoDataControl);
    const std::string dataName = a.ControlName.empty() ? engine::DataControlNameOf(a.Name) : a.ControlName;
    const std::string source = oneLine(a.RecordSource);
    const bool other = a.Caption.value_or(std::string()) != ctx.state.CurrentFormName;
    std::string b = BeginBlock("MSAdodcLib.Adodc", dataName);
    AddLine(b, "Height = 300");
    AddLine(b, "Left = " + vb::numberText(a.Left + ctx.state.PageLeftOffset));
    AddLine(b, "Top = ", vb::numberText(a.Top));
    if (a.Visible) {
        AddLine(b, "Width = 2700");
        engine::AddHint(ctx.state.HintBuffer, engine::HintKeyword::AddDataMove,
                        {a.Caption.value_or(std::string()), dataName});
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
        dataCtlEntry(ctx, dataName);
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
        addRecordSource(ctx, b, dataName, value);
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

void AddBindingsLine(LayoutContext& ctx, std::string& block, const std::string& dataName,
                     const std::string& formName, bool keyedList) {
    const std::string offset = WriteFrxData(ctx, dataName, formName, keyedList);
    if (!offset.empty()) AddLine(block, "Bindings = \"" + FormVbName(ctx, formName) + ".frx\":" + offset);
}

}  // namespace forms::layout
