// The export of code modules into the translator's input, and the declarations blocks.
#include <gtest/gtest.h>

#include "platform/ide/CodeModule.h"
#include "translate/DeclarationsSection.h"
#include "translate/ModuleExport.h"

namespace translate {
namespace {

// A code module given by its lines, as Access's module view shows them.
class FakeModule : public ModuleSource {
public:
    FakeModule(std::vector<std::string> lines, int declarations, int type = 0)
        : lines_(std::move(lines)), declarations_(declarations), type_(type) {}
    vb::Result<int> CountOfLines() const override { return static_cast<int>(lines_.size()); }
    vb::Result<int> CountOfDeclarationLines() const override { return declarations_; }
    vb::Result<std::string> Lines(int start, int count) const override {
        if (start < 1 || count < 0 || start - 1 + count > static_cast<int>(lines_.size()))
            return vb::Error{9, "Subscript out of range"};
        std::string s;
        for (int i = 0; i < count; ++i)
            s += (i ? "\r\n" : "") + lines_[static_cast<std::size_t>(start - 1 + i)];
        return s;
    }
    vb::Result<int> Type() const override {
        if (type_ < 0) return vb::Error{438, "Object doesn't support this property or method"};
        return type_;
    }

private:
    std::vector<std::string> lines_;
    int declarations_;
    int type_;
};

std::string Lines(std::initializer_list<std::string_view> lines) {
    std::string s;
    for (auto l : lines) (s += l) += "\r\n";
    return s;
}

TEST(ModuleExport, ComponentNamesAreDistinctWithoutRegardToCase) {
    std::vector<std::string> names;
    EXPECT_EQ(ChooseComponentName("My Module", names), "My_Module");
    EXPECT_EQ(ChooseComponentName("My-Module", names), "My_ModuleA");
    std::vector<std::string> more{"Utils", "UtilsA"};
    EXPECT_EQ(ChooseComponentName("Utils", more), "UtilsAA");
    EXPECT_EQ(ChooseComponentName("UTILSAA", more), "UTILSAAA");
    EXPECT_EQ(more.size(), 4u);
    // A device name is passed over first, then the names taken.
    std::vector<std::string> devices{"nulA", "MacroCodeA"};
    EXPECT_EQ(ChooseComponentName("nul", devices), "nulAA");
    EXPECT_EQ(ChooseComponentName("MACROCODE", devices), "MACROCODEAA");
    EXPECT_EQ(ModuleIntermediateFileName("My Module"), "MODU_My Module.txt");
    EXPECT_EQ(ModuleIntermediateFileName("a/b"), "MODU_a_b.txt");
}

TEST(ModuleExport, StandardAndClassModules) {
    FakeModule std({"Option Explicit", "Dim x", "Sub A()", "End Sub"}, 2);
    std::vector<std::string> names;
    EXPECT_EQ(*BuildModuleExport({2, "Utils", &std}, names),
              Lines({"Attribute VB_Name = \"Utils\"", "Option Explicit", "Dim x", "Sub A()", "End Sub"}));

    FakeModule cls({"Private m As Long"}, 1, 1);
    EXPECT_EQ(*BuildModuleExport({2, "clsThing", &cls, true}, names),
              Lines({"VERSION 1.0 CLASS", "BEGIN", "MultiUse = -1  'True", "End",
                     "Attribute VB_Name = \"clsThing\"", "Attribute VB_GlobalNameSpace = False",
                     "Attribute VB_Creatable = True", "Attribute VB_PredeclaredId = False",
                     "Attribute VB_Exposed = False", "Private m As Long"}));
    const std::string full = *BuildModuleExport({2, "clsOther", &cls, false}, names);
    EXPECT_NE(full.find("Persistable = 0\r\nDataBindingBehavior = 0\r\nDataSourceBehavior = "
                        "0\r\nMTSTransactionMode = 0\r\nEnd\r\n"),
              std::string::npos);

    // A module Access cannot supply: the header only; an unreadable type: a standard module.
    EXPECT_EQ(*BuildModuleExport({2, "Gone", nullptr}, names), Lines({"Attribute VB_Name = \"Gone\""}));
    FakeModule odd({"Sub A()", "End Sub"}, 0, -1);
    EXPECT_EQ(*BuildModuleExport({2, "Odd", &odd}, names),
              Lines({"Attribute VB_Name = \"Odd\"", "", "Sub A()", "End Sub"}));
    EXPECT_EQ(names, (std::vector<std::string>{"Utils", "clsThing", "clsOther", "Gone", "Odd"}));
    EXPECT_FALSE(BuildModuleExport({4, "X", &std}, names));
    EXPECT_FALSE(BuildModuleExport({0, "X", &std}, names));
}

TEST(ModuleExport, FormCodeIsFramedAndSubformDeclarationsMarked) {
    std::vector<std::string> names{"Orders"};
    FakeModule main({"Option Explicit", "Private Sub Form_Load()", "End Sub"}, 1);
    EXPECT_EQ(*BuildModuleExport({1, "Orders", &main}, names),
              Lines({"Attribute VB_Name = \"Orders\"", "'PORTA Form Code for Orders", "Option Explicit", "",
                     "Private Sub Form_Load()", "End Sub", "'PORTA End Form Code for Orders"}));
    // A subform's Option statements stay out of the host's declarations.
    FakeModule sub({"Option Explicit", "Dim n As Long", "Private Sub Form_Current()", "End Sub"}, 2);
    EXPECT_EQ(*BuildModuleExport({1, "Order Lines", &sub}, names),
              Lines({"'PORTA Form Code for Order Lines", "'PORTA Declarations Code for Order Lines",
                     "Dim n As Long", "'PORTA End Declarations Code for Order Lines", "",
                     "Private Sub Form_Current()", "End Sub", "'PORTA End Form Code for Order Lines"}));
    // A report: the name line, declarations and procedures, without markers or the empty line.
    EXPECT_EQ(*BuildModuleExport({3, "Sales Report", &main}, names),
              Lines({"Attribute VB_Name = \"Sales_Report\"", "Option Explicit", "Private Sub Form_Load()",
                     "End Sub"}));
    EXPECT_EQ(names.size(), 1u);
}

std::vector<std::string> ModuleLines(const platform::ide::CodeModule& m) {
    return m.lines();
}

TEST(DeclarationsSection, BlocksMoveAheadOfTheProcedures) {
    platform::ide::CodeModule m({"Option Explicit",
                                 "Dim rs As Recordset",
                                 "Sub A()",
                                 "End Sub",
                                 "'PORTA Declarations Code for S1",
                                 "Dim rs As Recordset",
                                 "Dim t As Long",
                                 "'PORTA End Declarations Code for S1",
                                 "Sub B()",
                                 "End Sub",
                                 "'porta declarations code for S2",
                                 "DIM RS AS RECORDSET",
                                 "Type P",
                                 "x As Long",
                                 "End Type",
                                 "Type Q",
                                 "x As Long",
                                 "End Type",
                                 "' note",
                                 "' note",
                                 "#If VBA7 Then",
                                 "Dim t As Long",
                                 "#End If",
                                 "'PORTA End Declarations Code for S2",
                                 "",
                                 "Sub C()",
                                 "End Sub"});
    ProcessDeclarationsBlocks(m);
    EXPECT_EQ(ModuleLines(m), (std::vector<std::string>{"Option Explicit",
                                                        "Dim rs As Recordset",
                                                        "'PORTA Declarations Code for S1",
                                                        "Dim t As Long",
                                                        "'PORTA End Declarations Code for S1",
                                                        "'porta declarations code for S2",
                                                        "Type P",
                                                        "x As Long",
                                                        "End Type",
                                                        "Type Q",
                                                        "x As Long",
                                                        "End Type",
                                                        "' note",
                                                        "' note",
                                                        "#If VBA7 Then",
                                                        "Dim t As Long",
                                                        "#End If",
                                                        "'PORTA End Declarations Code for S2",
                                                        "Sub A()",
                                                        "End Sub",
                                                        "Sub B()",
                                                        "End Sub",
                                                        "",
                                                        "Sub C()",
                                                        "End Sub"}));
}

TEST(DeclarationsSection, StartWithoutEndLeavesTheModule) {
    const std::vector<std::string> lines{"Dim a", "Sub A()", "End Sub", "'PORTA Declarations Code for S",
                                         "Dim b", "Sub B()", "End Sub"};
    platform::ide::CodeModule m(lines);
    ProcessDeclarationsBlocks(m);
    EXPECT_EQ(ModuleLines(m), lines);
    // A block already among the declarations is not moved.
    const std::vector<std::string> head{"'PORTA Declarations Code for S",
                                        "Dim b",
                                        "'PORTA End Declarations Code for S",
                                        "Dim c",
                                        "Sub A()",
                                        "End Sub"};
    platform::ide::CodeModule h(head);
    ProcessDeclarationsBlocks(h);
    EXPECT_EQ(ModuleLines(h), head);
}

}  // namespace
}  // namespace translate
