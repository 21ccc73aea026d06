#include "platform/access/PropertyTable.h"

#include <cmath>

#include "platform/access/ControlKinds.h"
#include "platform/access/ExportReader.h"
#include "platform/access/TextUtil.h"

namespace platform::access {

namespace {

using T = PropType;
using R = PropRule;

constexpr std::int32_t ButtonFace = -2147483633;  // system colour: button face
constexpr std::int32_t ButtonText = -2147483630;  // system colour: button text
constexpr std::int32_t White = 16777215;

vb::Variant b(bool v) {
    return vb::Variant(v);
}
vb::Variant by(int v) {
    return vb::Variant::byte(static_cast<std::uint8_t>(v));
}
vb::Variant i(int v) {
    return vb::Variant::integer(static_cast<std::int16_t>(v));
}
vb::Variant l(std::int32_t v) {
    return vb::Variant::lng(v);
}
vb::Variant s(const char* v) {
    return vb::Variant(std::string(v));
}

class Builder {
public:
    explicit Builder(std::string kind) { t_.kind = std::move(kind); }
    Builder& add(const char* name, T type, vb::Variant def, R rule = R::Stored) {
        auto it = t_.index.find(std::string_view(name));
        if (it != t_.index.end()) {  // a later, more specific entry replaces the general one
            t_.defs[it->second] = {name, type, std::move(def), rule};
            return *this;
        }
        t_.index.emplace(name, t_.defs.size());
        t_.defs.push_back({name, type, std::move(def), rule});
        return *this;
    }
    Builder& text(std::initializer_list<const char*> names) {
        for (const char* n : names) add(n, T::String, s(""));
        return *this;
    }
    PropertyTable done() {
        // The look-up slots: a power of two at least twice the entries, each entry at the first
        // free slot from its hash's top bits on.
        std::size_t bits = 1;
        while ((std::size_t{1} << bits) < 2 * t_.defs.size()) ++bits;
        t_.shift = 64 - bits;
        t_.slots.assign(std::size_t{1} << bits, 0);
        const std::size_t mask = t_.slots.size() - 1;
        for (std::size_t k = 0; k < t_.defs.size(); ++k) {
            std::size_t i = NoCaseHash{}(t_.defs[k].name) >> t_.shift;
            while (t_.slots[i]) i = (i + 1) & mask;
            t_.slots[i] = static_cast<std::uint16_t>(k + 1);
        }
        return std::move(t_);
    }

    // ---- groups shared by several kinds ----
    Builder& common() {
        add("Name", T::String, s(""));
        add("ControlType", T::Byte, by(0), R::Derived);
        add("Section", T::Integer, i(0), R::Derived);
        add("Left", T::Integer, i(0));
        add("Top", T::Integer, i(0));
        // Width and Height fall back to the laid-out extent before the kind's built-in size.
        add("Width", T::Integer, i(0), R::Derived);
        add("Height", T::Integer, i(0), R::Derived);
        add("LayoutCachedLeft", T::Integer, i(0));
        add("LayoutCachedTop", T::Integer, i(0));
        add("LayoutCachedWidth", T::Integer, i(0));
        add("LayoutCachedHeight", T::Integer, i(0));
        add("Visible", T::Boolean, b(true));
        add("DisplayWhen", T::Byte, by(0));
        add("Tag", T::String, s(""));
        add("InSelection", T::Boolean, b(false), R::RunTime);
        add("IsVisible", T::Boolean, b(true), R::RunTime);
        return *this;
    }
    Builder& border(int oldBorderStyle, int specialEffect) {
        add("BorderStyle", T::Byte, by(oldBorderStyle), R::Derived);
        add("OldBorderStyle", T::Byte, by(oldBorderStyle));
        add("BorderLineStyle", T::Byte, by(0));
        add("BorderWidth", T::Byte, by(0));
        add("BorderColor", T::Long, l(0));
        add("SpecialEffect", T::Byte, by(specialEffect));
        return *this;
    }
    Builder& colours(int backStyle, std::int32_t backColor, std::int32_t foreColor) {
        add("BackStyle", T::Byte, by(backStyle));
        add("BackColor", T::Long, l(backColor));
        add("ForeColor", T::Long, l(foreColor));
        return *this;
    }
    Builder& font() {
        add("FontName", T::String, s("MS Sans Serif"));
        add("FontSize", T::Integer, i(8));
        add("FontWeight", T::Integer, i(400));
        add("FontItalic", T::Boolean, b(false));
        add("FontUnderline", T::Boolean, b(false));
        add("FontBold", T::Boolean, b(false), R::Derived);
        add("TextAlign", T::Byte, by(0));
        add("TextFontCharSet", T::Byte, by(0));
        add("FontCharSet", T::Byte, by(0));
        return *this;
    }
    Builder& focus() {
        add("Enabled", T::Boolean, b(true));
        add("TabStop", T::Boolean, b(true));
        add("TabIndex", T::Integer, i(0));
        add("ControlTipText", T::String, s(""));
        add("HelpContextId", T::Long, l(0));
        add("StatusBarText", T::String, s(""));
        add("ShortcutMenuBar", T::String, s(""));
        text({"OnEnter", "OnExit", "OnGotFocus", "OnLostFocus", "OnKeyDown", "OnKeyUp", "OnKeyPress"});
        return *this;
    }
    Builder& mouse() {
        text({"OnClick", "OnDblClick", "OnMouseDown", "OnMouseMove", "OnMouseUp"});
        return *this;
    }
    Builder& data() {
        add("ControlSource", T::String, s(""));
        add("DefaultValue", T::String, s(""));
        add("ValidationRule", T::String, s(""));
        add("ValidationText", T::String, s(""));
        add("Locked", T::Boolean, b(false));
        add("Value", T::Variant, vb::Variant::null(), R::RunTime);
        add("OldValue", T::Variant, vb::Variant::null(), R::RunTime);
        add("ColumnWidth", T::Integer, i(-1));
        add("ColumnHidden", T::Boolean, b(false));
        add("ColumnOrder", T::Integer, i(0));
        text({"BeforeUpdate", "AfterUpdate"});
        return *this;
    }
    Builder& label() {  // controls that may have an attached label
        add("AutoLabel", T::Boolean, b(true));
        add("AddColon", T::Boolean, b(true));
        add("LabelX", T::Integer, i(-1701));
        add("LabelY", T::Integer, i(0));
        add("LabelAlign", T::Byte, by(0));
        return *this;
    }
    Builder& list() {
        add("RowSourceType", T::String, s("Table/Query"));
        add("RowSource", T::String, s(""));
        add("ColumnCount", T::Integer, i(1));
        add("ColumnHeads", T::Boolean, b(false));
        add("ColumnWidths", T::String, s(""));
        add("BoundColumn", T::Integer, i(1));
        add("ListCount", T::Long, l(0), R::RunTime);
        add("ListIndex", T::Long, l(-1), R::RunTime);
        add("ItemData", T::Variant, vb::Variant::null(), R::RunTime);
        add("Column", T::Variant, vb::Variant::null(), R::RunTime);
        add("Format", T::String, s(""));
        add("DecimalPlaces", T::Byte, by(255));
        add("InputMask", T::String, s(""));
        return *this;
    }
    Builder& picture() {
        add("Picture", T::String, s(""));
        add("PictureData", T::Bytes, vb::Variant(vb::Bytes{}));
        add("PictureType", T::Byte, by(0));
        add("ImageData", T::Bytes, vb::Variant(vb::Bytes{}));  // embedded picture of newer Access
        return *this;
    }
    Builder& hyperlink() {
        text({"HyperlinkAddress", "HyperlinkSubAddress"});
        return *this;
    }
    Builder& objectFrame() {
        add("OLEClass", T::String, s(""));
        add("Class", T::String, s(""));
        add("OLEType", T::Byte, by(1));
        add("OLETypeAllowed", T::Byte, by(2));
        add("SizeMode", T::Byte, by(0));
        add("Verb", T::Long, l(0));
        add("UpdateOptions", T::Byte, by(1));
        add("Enabled", T::Boolean, b(true));
        add("Locked", T::Boolean, b(false));
        add("SourceDoc", T::String, s(""));
        add("SourceItem", T::String, s(""));
        add("OleData", T::Bytes, vb::Variant(vb::Bytes{}));
        add("Object", T::Variant, vb::Variant(), R::RunTime);
        add("ObjectVerbs", T::String, s(""), R::RunTime);
        text({"OnUpdated"});
        return *this;
    }

private:
    PropertyTable t_;
};

void addFormCommon(Builder& t, bool report) {
    t.add("Name", T::String, s(""), R::Derived);
    t.add("Caption", T::String, s(""));
    t.add("RecordSource", T::String, s(""));
    t.add("Filter", T::String, s(""));
    t.add("FilterOn", T::Boolean, b(false));
    t.add("OrderBy", T::String, s(""));
    t.add("OrderByOn", T::Boolean, b(false));
    t.add("Width", T::Integer, i(0));
    t.add("GridX", T::Integer, i(24));
    t.add("GridY", T::Integer, i(24));
    t.add("LayoutForPrint", T::Boolean, b(report));
    t.add("FastLaserPrinting", T::Boolean, b(true));
    t.add("HelpFile", T::String, s(""));
    t.add("HelpContextId", T::Long, l(0));
    t.add("Picture", T::String, s(""));
    t.add("PictureData", T::Bytes, vb::Variant(vb::Bytes{}));
    t.add("PictureType", T::Byte, by(0));
    t.add("PictureSizeMode", T::Byte, by(0));
    t.add("PictureAlignment", T::Byte, by(2));
    t.add("PictureTiling", T::Boolean, b(false));
    t.add("PicturePages", T::Byte, by(0));
    t.add("MenuBar", T::String, s(""));
    t.add("Toolbar", T::String, s(""));
    t.add("ShortcutMenuBar", T::String, s(""));
    t.add("Tag", T::String, s(""));
    t.add("PaletteSource", T::String, s("(Default)"));
    t.add("PrtMip", T::Bytes, vb::Variant(vb::Bytes{}));
    t.add("ObjectPalette", T::Bytes, vb::Variant(vb::Bytes{}));
    t.add("PrtDevMode", T::Bytes, vb::Variant(vb::Bytes{}));
    t.add("PrtDevNames", T::Bytes, vb::Variant(vb::Bytes{}));
    t.add("HasModule", T::Boolean, b(false), R::Derived);
    t.add("Count", T::Integer, i(0), R::Derived);
    t.add("Visible", T::Boolean, b(true), R::Derived);
    t.add("Painting", T::Boolean, b(true), R::RunTime);
    t.add("Dirty", T::Boolean, b(false), R::RunTime);
    t.add("CurrentView", T::Integer, i(0), R::Derived);
    t.add("RecordSourceQualifier", T::String, s("dbo"));
    t.add("InputParameters", T::String, s(""));
    t.text({"OnOpen", "OnClose", "OnActivate", "OnDeactivate", "OnError"});
}

PropertyTable buildForm() {
    Builder t("Form");
    addFormCommon(t, false);
    t.add("DefaultView", T::Byte, by(1));
    t.add("ViewsAllowed", T::Byte, by(0));
    t.add("AllowFormView", T::Boolean, b(true));
    t.add("AllowDatasheetView", T::Boolean, b(true));
    t.add("AllowPivotTableView", T::Boolean, b(true));
    t.add("AllowPivotChartView", T::Boolean, b(true));
    t.add("AllowFilters", T::Boolean, b(true));
    t.add("AllowEdits", T::Boolean, b(true));
    t.add("AllowDeletions", T::Boolean, b(true));
    t.add("AllowAdditions", T::Boolean, b(true));
    t.add("DataEntry", T::Boolean, b(false));
    t.add("RecordsetType", T::Byte, by(0));
    t.add("RecordLocks", T::Byte, by(0));
    t.add("ScrollBars", T::Byte, by(3));
    t.add("RecordSelectors", T::Boolean, b(true));
    t.add("NavigationButtons", T::Boolean, b(true));
    t.add("DividingLines", T::Boolean, b(true));
    t.add("AutoResize", T::Boolean, b(true));
    t.add("AutoCenter", T::Boolean, b(false));
    t.add("PopUp", T::Boolean, b(false));
    t.add("Modal", T::Boolean, b(false));
    t.add("BorderStyle", T::Byte, by(2));
    t.add("ControlBox", T::Boolean, b(true));
    t.add("MinButton", T::Boolean, b(true));
    t.add("MaxButton", T::Boolean, b(true));
    t.add("MinMaxButtons", T::Byte, by(3), R::Derived);
    t.add("CloseButton", T::Boolean, b(true));
    t.add("WhatsThisButton", T::Boolean, b(false));
    t.add("Cycle", T::Byte, by(0));
    t.add("ShortcutMenu", T::Boolean, b(true));
    t.add("KeyPreview", T::Boolean, b(false));
    t.add("TimerInterval", T::Long, l(0));
    t.add("SubdatasheetHeight", T::Integer, i(0));
    t.add("SubdatasheetExpanded", T::Boolean, b(false));
    t.add("DatasheetFontName", T::String, s("Arial"));
    t.add("DatasheetFontHeight", T::Integer, i(10));
    t.add("DatasheetBackColor", T::Long, l(White));
    t.add("DatasheetForeColor", T::Long, l(0));
    t.add("OpenArgs", T::Variant, vb::Variant::null(), R::Derived);
    t.add("NewRecord", T::Boolean, b(false), R::RunTime);
    t.add("CurrentRecord", T::Long, l(0), R::RunTime);
    t.add("AllowDesignChanges", T::Boolean, b(true));
    t.text({"OnCurrent",  "BeforeInsert",     "AfterInsert",     "BeforeUpdate",  "AfterUpdate",
            "OnDelete",   "BeforeDelConfirm", "AfterDelConfirm", "OnDirty",       "OnLoad",
            "OnResize",   "OnUnload",         "OnGotFocus",      "OnLostFocus",   "OnClick",
            "OnDblClick", "OnMouseDown",      "OnMouseMove",     "OnMouseUp",     "OnKeyDown",
            "OnKeyUp",    "OnKeyPress",       "OnFilter",        "OnApplyFilter", "OnTimer"});
    return t.done();
}

PropertyTable buildReport() {
    Builder t("Report");
    addFormCommon(t, true);
    t.add("PageHeader", T::Byte, by(0));
    t.add("PageFooter", T::Byte, by(0));
    t.add("DateGrouping", T::Byte, by(0));
    t.add("GrpKeepTogether", T::Byte, by(1));
    t.add("OpenArgs", T::Variant, vb::Variant::null(), R::Derived);
    t.add("Page", T::Long, l(1), R::RunTime);
    t.add("Pages", T::Long, l(0), R::RunTime);
    t.text({"OnNoData", "OnPage"});
    return t.done();
}

PropertyTable buildSection(bool report) {
    Builder t(report ? "ReportSection" : "FormSection");
    t.add("Name", T::String, s(""));
    t.add("Height", T::Integer, i(0));
    t.add("Visible", T::Boolean, b(true));
    t.add("BackColor", T::Long, l(report ? White : ButtonFace));
    t.add("SpecialEffect", T::Byte, by(0));
    t.add("DisplayWhen", T::Byte, by(0));
    t.add("CanGrow", T::Boolean, b(false));
    t.add("CanShrink", T::Boolean, b(false));
    t.add("ForceNewPage", T::Byte, by(0));
    t.add("NewRowOrCol", T::Byte, by(0));
    t.add("KeepTogether", T::Boolean, b(true));
    t.add("RepeatSection", T::Boolean, b(false));
    t.add("Tag", T::String, s(""));
    t.add("HasContinued", T::Boolean, b(false), R::RunTime);
    t.add("WillContinue", T::Boolean, b(false), R::RunTime);
    t.text({"OnFormat", "OnPrint", "OnRetreat", "OnClick", "OnDblClick", "OnMouseDown", "OnMouseMove",
            "OnMouseUp"});
    return t.done();
}

PropertyTable buildGroupLevel() {
    Builder t("GroupLevel");
    t.add("ControlSource", T::String, s(""));
    t.add("SortOrder", T::Boolean, b(false));
    t.add("GroupHeader", T::Boolean, b(false));
    t.add("GroupFooter", T::Boolean, b(false));
    t.add("GroupOn", T::Integer, i(0));
    t.add("GroupInterval", T::Long, l(1));
    t.add("KeepTogether", T::Byte, by(0));
    return t.done();
}

// The size Access gives a control of each kind that the export leaves out (twips): one inch wide,
// a line of text high, buttons a quarter inch, boxes that hold other things an inch square.
struct BuiltInSize {
    int type, width, height;
};
constexpr BuiltInSize kBuiltInSizes[] = {
    {ctl::Label, 1440, 240},          {ctl::Rectangle, 1440, 1440},    {ctl::Line, 1440, 0},
    {ctl::Image, 1440, 1440},         {ctl::CommandButton, 1440, 360}, {ctl::OptionButton, 260, 240},
    {ctl::CheckBox, 260, 240},        {ctl::OptionGroup, 1440, 1440},  {ctl::BoundObjectFrame, 1440, 1440},
    {ctl::TextBox, 1440, 240},        {ctl::ListBox, 1440, 1440},      {ctl::ComboBox, 1440, 240},
    {ctl::Subform, 1440, 1440},       {ctl::ObjectFrame, 1440, 1440},  {ctl::PageBreak, 0, 0},
    {ctl::CustomControl, 1440, 1440}, {ctl::ToggleButton, 1440, 360},  {ctl::TabCtl, 1440, 1440},
    {ctl::Page, 1440, 1440},
};

PropertyTable buildControl(int type) {
    Builder t(std::string(kindNameOfControlType(type).empty() ? "Control" : kindNameOfControlType(type)));
    t.common();
    {
        BuiltInSize size{type, 1440, 240};  // kinds of later Access versions
        for (const auto& k : kBuiltInSizes)
            if (k.type == type) size = k;
        t.add("Width", T::Integer, i(size.width), R::Derived);
        t.add("Height", T::Integer, i(size.height), R::Derived);
    }
    switch (type) {
        case ctl::Label:
            t.border(0, 0).colours(0, White, ButtonText).font().mouse().hyperlink();
            t.add("Caption", T::String, s(""));
            t.add("ControlTipText", T::String, s(""));
            t.add("HelpContextId", T::Long, l(0));
            t.add("ShortcutMenuBar", T::String, s(""));
            t.add("LeftMargin", T::Integer, i(0));
            t.add("TopMargin", T::Integer, i(0));
            t.add("RightMargin", T::Integer, i(0));
            t.add("BottomMargin", T::Integer, i(0));
            t.add("LineSpacing", T::Integer, i(0));
            break;
        case ctl::Rectangle:
            t.border(1, 0).colours(0, White, 0).mouse();
            break;
        case ctl::Line:
            t.border(1, 0).mouse();
            t.add("LineSlant", T::Boolean, b(false));
            break;
        case ctl::Image:
            t.border(0, 0).colours(0, White, 0).mouse().picture().hyperlink();
            t.add("SizeMode", T::Byte, by(0));
            t.add("PictureAlignment", T::Byte, by(2));
            t.add("PictureTiling", T::Boolean, b(false));
            // Newer Access binds an image to a field that names its picture file.
            t.add("ControlSource", T::String, s(""));
            t.add("ControlTipText", T::String, s(""));
            t.add("HelpContextId", T::Long, l(0));
            t.add("ShortcutMenuBar", T::String, s(""));
            break;
        case ctl::CommandButton:
        case ctl::ToggleButton:
            t.border(1, 0).font().focus().mouse().picture().hyperlink();
            t.add("ForeColor", T::Long, l(ButtonText));
            t.add("Caption", T::String, s(""));
            t.add("Transparent", T::Boolean, b(false));
            t.add("AutoRepeat", T::Boolean, b(false));
            if (type == ctl::CommandButton) {
                t.add("Default", T::Boolean, b(false));
                t.add("Cancel", T::Boolean, b(false));
            } else {
                t.data().label();
                t.add("OptionValue", T::Long, l(0));
                t.add("TripleState", T::Boolean, b(false));
            }
            break;
        case ctl::OptionButton:
        case ctl::CheckBox:
            t.border(1, 2).focus().mouse().data().label();
            t.add("OptionValue", T::Long, l(0));
            t.add("TripleState", T::Boolean, b(false));
            t.add("HideDuplicates", T::Boolean, b(false));
            break;
        case ctl::OptionGroup:
            t.border(1, 3).colours(0, White, 0).focus().mouse().data().label();
            t.add("HideDuplicates", T::Boolean, b(false));
            t.add("TabStop", T::Boolean, b(true));
            break;
        case ctl::BoundObjectFrame:
            t.border(1, 2).colours(1, White, 0).focus().mouse().objectFrame().label();
            t.add("ControlSource", T::String, s(""));
            t.add("Value", T::Variant, vb::Variant::null(), R::RunTime);
            t.add("CanGrow", T::Boolean, b(false));
            t.add("CanShrink", T::Boolean, b(false));
            t.text({"BeforeUpdate", "AfterUpdate"});
            break;
        case ctl::ObjectFrame:
            t.border(1, 0).colours(1, White, 0).focus().mouse().objectFrame();
            break;
        case ctl::TextBox:
            t.border(1, 2).colours(1, White, 0).font().focus().mouse().data().label().hyperlink();
            t.add("Format", T::String, s(""));
            t.add("DecimalPlaces", T::Byte, by(255));
            t.add("InputMask", T::String, s(""));
            t.add("CanGrow", T::Boolean, b(false));
            t.add("CanShrink", T::Boolean, b(false));
            t.add("HideDuplicates", T::Boolean, b(false));
            t.add("RunningSum", T::Byte, by(0));
            t.add("EnterKeyBehavior", T::Boolean, b(false));
            t.add("ScrollBars", T::Byte, by(0));
            t.add("AutoTab", T::Boolean, b(false));
            t.add("IsHyperlink", T::Boolean, b(false));
            t.add("FilterLookup", T::Byte, by(1));
            t.add("LeftMargin", T::Integer, i(0));
            t.add("TopMargin", T::Integer, i(0));
            t.add("RightMargin", T::Integer, i(0));
            t.add("BottomMargin", T::Integer, i(0));
            t.add("LineSpacing", T::Integer, i(0));
            t.add("Text", T::String, s(""), R::RunTime);
            t.add("SelStart", T::Integer, i(0), R::RunTime);
            t.add("SelLength", T::Integer, i(0), R::RunTime);
            t.add("SelText", T::String, s(""), R::RunTime);
            t.text({"OnChange", "OnDirty", "OnUndo"});
            break;
        case ctl::ListBox:
        case ctl::ComboBox:
            t.border(1, 2).colours(1, White, 0).font().focus().mouse().data().label().list();
            t.add("HideDuplicates", T::Boolean, b(false));
            t.add("MultiSelect", T::Byte, by(0));
            t.add("Selected", T::Variant, b(false), R::RunTime);
            t.add("ItemsSelected", T::Variant, vb::Variant(), R::RunTime);
            t.text({"OnNotInList"});
            if (type == ctl::ComboBox) {
                t.add("ListRows", T::Integer, i(8));
                t.add("ListWidth", T::Integer, i(0));
                t.add("LimitToList", T::Boolean, b(false));
                t.add("AutoExpand", T::Boolean, b(true));
                t.add("Text", T::String, s(""), R::RunTime);
                t.add("SelStart", T::Integer, i(0), R::RunTime);
                t.add("SelLength", T::Integer, i(0), R::RunTime);
                t.add("SelText", T::String, s(""), R::RunTime);
                t.text({"OnChange", "OnDirty", "OnUndo"});
            }
            break;
        case ctl::Subform:
            t.border(1, 0).focus();
            t.add("SourceObject", T::String, s(""), R::Derived);
            t.add("LinkChildFields", T::String, s(""));
            t.add("LinkMasterFields", T::String, s(""));
            t.add("CanGrow", T::Boolean, b(false));
            t.add("CanShrink", T::Boolean, b(false));
            t.add("Locked", T::Boolean, b(false));
            t.add("AutoLabel", T::Boolean, b(true));
            t.add("AddColon", T::Boolean, b(true));
            t.add("LabelX", T::Integer, i(-1701));
            t.add("LabelY", T::Integer, i(0));
            t.add("LabelAlign", T::Byte, by(0));
            break;
        case ctl::PageBreak:
            break;
        case ctl::CustomControl:
            t.border(1, 0).focus().objectFrame();
            t.add("OLEClass", T::String, s(""));
            t.add("Class", T::String, s(""));
            t.add("ControlSource", T::String, s(""));
            t.add("Value", T::Variant, vb::Variant::null(), R::RunTime);
            t.add("OcxState", T::Bytes, vb::Variant(vb::Bytes{}));
            t.text({"OnUpdated"});
            break;
        case ctl::TabCtl:
            t.colours(1, ButtonFace, 0).font().focus().mouse();
            t.add("Style", T::Byte, by(0));
            t.add("MultiRow", T::Boolean, b(false));
            t.add("TabFixedHeight", T::Integer, i(0));
            t.add("TabFixedWidth", T::Integer, i(0));
            t.add("Value", T::Integer, i(0), R::RunTime);
            t.add("Pages", T::Variant, vb::Variant(), R::RunTime);
            t.text({"OnChange"});
            break;
        case ctl::Page:
            t.mouse().picture();
            t.add("Caption", T::String, s(""));
            t.add("PageIndex", T::Integer, i(0), R::Derived);
            t.add("Enabled", T::Boolean, b(true));
            t.add("ControlTipText", T::String, s(""));
            t.add("StatusBarText", T::String, s(""));
            t.add("HelpContextId", T::Long, l(0));
            t.add("ShortcutMenuBar", T::String, s(""));
            t.add("PictureAlignment", T::Byte, by(2));
            t.add("PictureTiling", T::Boolean, b(false));
            t.add("PictureSizeMode", T::Byte, by(0));
            break;
        default:  // kinds of later Access versions: the properties every control has
            break;
    }
    return t.done();
}

}  // namespace

const PropertyDef* PropertyTable::find(std::string_view name) const {
    const std::size_t mask = slots.size() - 1;
    for (std::size_t i = NoCaseHash{}(name) >> shift;; i = (i + 1) & mask) {
        const std::uint16_t slot = slots[i];
        if (!slot) return nullptr;
        const PropertyDef& def = defs[slot - 1];
        if (NoCaseEqual{}(def.name, name)) return &def;
    }
}

const PropertyTable& formTable() {
    static const PropertyTable t = buildForm();
    return t;
}
const PropertyTable& reportTable() {
    static const PropertyTable t = buildReport();
    return t;
}
const PropertyTable& formSectionTable() {
    static const PropertyTable t = buildSection(false);
    return t;
}
const PropertyTable& reportSectionTable() {
    static const PropertyTable t = buildSection(true);
    return t;
}
const PropertyTable& groupLevelTable() {
    static const PropertyTable t = buildGroupLevel();
    return t;
}

const PropertyTable& controlTable(int controlType) {
    static const PropertyTable other = buildControl(0);
    // One table per Access 2000 kind; the numbers between the kinds have the common table.
    static const std::vector<PropertyTable> tables = [] {
        std::vector<PropertyTable> v;
        for (int type = ctl::Label; type <= ctl::Page; ++type)
            v.push_back(kindNameOfControlType(type).empty() ? PropertyTable{} : buildControl(type));
        return v;
    }();
    if (controlType >= ctl::Label && controlType <= ctl::Page) {
        const PropertyTable& t = tables[static_cast<std::size_t>(controlType - ctl::Label)];
        if (!t.kind.empty()) return t;
    }
    return other;
}

vb::Variant convertStored(const PropertyDef& def, const ExportValue& value, bool& ok) {
    ok = true;
    using K = ExportValue::Kind;
    auto number = [&]() -> std::optional<double> {
        // A number as written, or a quoted one; the text is read in place unless it holds escapes.
        if (value.kind == K::Number) return parseExportNumber(value.text);
        if (value.kind != K::Text) return std::nullopt;
        if (value.text.find('\\') == std::string::npos) return parseExportNumber(value.text);
        return parseExportNumber(value.decoded());
    };
    switch (def.type) {
        case T::Boolean: {
            if (value.kind == K::NotDefault) {
                bool d = def.defaultValue.type() == vb::VarType::Boolean && def.defaultValue.boolValue();
                return vb::Variant(!d);
            }
            if (auto n = number()) return vb::Variant(*n != 0);
            std::string t = value.decoded();
            if (equalNoCase(t, "True") || equalNoCase(t, "Yes")) return vb::Variant(true);
            if (equalNoCase(t, "False") || equalNoCase(t, "No")) return vb::Variant(false);
            break;
        }
        case T::Byte:
        case T::Integer:
        case T::Long:
        case T::Single: {
            if (value.kind == K::NotDefault) return vb::Variant::integer(-1);
            auto n = number();
            if (!n) break;
            double v = *n;
            if (def.type == T::Byte && v >= 0 && v <= 255)
                return vb::Variant::byte(static_cast<std::uint8_t>(std::lround(v)));
            if (def.type != T::Long && def.type != T::Single && v >= -32768 && v <= 32767)
                return vb::Variant::integer(static_cast<std::int16_t>(std::lround(v)));
            if (def.type == T::Single) return vb::Variant::sng(static_cast<float>(v));
            if (v >= -2147483648.0 && v <= 2147483647.0)
                return vb::Variant::lng(static_cast<std::int32_t>(std::llround(v)));
            if (v >= 2147483648.0 && v <= 4294967295.0)  // colours written unsigned
                return vb::Variant::lng(
                    static_cast<std::int32_t>(static_cast<std::uint32_t>(std::llround(v))));
            break;
        }
        case T::String:
            if (value.kind == K::Blob) break;
            if (value.kind == K::NotDefault) return vb::Variant(std::string("-1"));
            return vb::Variant(value.decoded());
        case T::Bytes:
            if (value.kind == K::Blob) return vb::Variant(value.blob());
            if (value.kind == K::Text) {
                std::string t = value.decoded();
                return vb::Variant(vb::Bytes(t.begin(), t.end()));
            }
            break;
        case T::Variant:
            if (value.kind == K::Text) return vb::Variant(value.decoded());
            if (value.kind == K::Blob) return vb::Variant(value.blob());
            if (value.kind == K::NotDefault) return vb::Variant(true);
            if (auto n = number()) {
                if (*n == std::floor(*n) && *n >= -2147483648.0 && *n <= 2147483647.0)
                    return vb::Variant::lng(static_cast<std::int32_t>(*n));
                return vb::Variant::dbl(*n);
            }
            return vb::Variant(value.text);
    }
    ok = false;
    return {};
}

}  // namespace platform::access
