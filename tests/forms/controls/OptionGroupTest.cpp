// Option groups as frames with button arrays or option sets, and option and toggle buttons.
#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

#include "forms/controls/Bench.h"
#include "forms/controls/Writers.h"

using namespace forms::base;
using namespace forms::test;

namespace {

// A group at (1000, 2000) with buttons whose option values are given, each with a label.
MemObject& addGroup(MemForm& form, std::initializer_list<int> values, int kind = 105) {
    auto& group = form.add(107, "Choice");
    group.set("Left", 1000).set("Top", 2000).set("Width", 2000).set("Height", 1200);
    group.set("ControlSource", "").set("DefaultValue", "");
    auto& groupLabel = form.add(100, "lblChoice", &group);
    groupLabel.set("Caption", "Pick \"one\"\r\nnow").set("BackColor", 12632256).set("ForeColor", 255);
    int i = 0;
    for (int v : values) {
        auto& b = form.add(kind, "opt" + std::to_string(i), &group);
        b.set("OptionValue", v).set("Left", 1100).set("Top", 2200 + 300 * i);
        auto& l = form.add(100, "lblOpt" + std::to_string(i), &b);
        l.set("Caption", "Option " + std::to_string(i))
            .set("Width", 1000)
            .set("BackColor", 0)
            .set("ForeColor", 0);
        ++i;
    }
    return group;
}

std::string writeGroup(Bench& b, MemObject& group) {
    return b.writeWith(group, [](LayoutContext& c, const ControlInput& in) {
        return forms::controls::WriteOptionGroup(c, in, "Orders");
    });
}

TEST(OptionGroupWriter, ThreeButtonsWithLabels) {
    Bench b;
    auto& group = addGroup(b.form, {1, 2, 3});
    expectGolden("option_group.txt", writeGroup(b, group));
    EXPECT_EQ(b.ctx.state.ControlCount, 2);
    EXPECT_EQ(b.hints(), "OptionGroupCode\r\nOrders\r\nChoice\r\nChoice\r\n\r\n");
}

TEST(OptionGroupWriter, NegativeAndDuplicateValues) {
    Bench b;
    auto& group = addGroup(b.form, {-1, 2, -2});
    const std::string block = writeGroup(b, group);
    EXPECT_TRUE(has(block, "Left = 150\r\nIndex = 1\r\n"));
    // -2 and 2 would share index 2: VB6 refuses that, so the later button takes the first free one.
    std::size_t two = block.find("Index = 2\r\n");
    ASSERT_NE(two, std::string::npos);
    EXPECT_EQ(block.find("Index = 2\r\n", two + 1), std::string::npos);
    EXPECT_TRUE(has(block, "Index = 0\r\n"));
    bool said = false;
    for (const auto& d : b.diag.items())
        said = said || d.message.find("has the option value of another button; written with index 0") !=
                           std::string::npos;
    EXPECT_TRUE(said);
}

TEST(OptionGroupWriter, BindingAndDefaultRecords) {
    Bench b;
    auto& group = addGroup(b.form, {1, 2});
    group.set("ControlSource", "Kind").set("DefaultValue", "=-2");
    writeGroup(b, group);
    // The field is shown and saved through the buttons' option values, by index (no longer
    // through Abs of the field, which selected no button for Null and the wrong one for -1).
    EXPECT_TRUE(has(b.hints(), "OptionGroupBinding\r\nChoice\r\ndatOrders\r\nKind\r\n1=1;2=2\r\n"));
    EXPECT_FALSE(has(b.hints(), "Abs("));
    // A bound group's default goes to new records: the field, then the button of that value
    // (-2: none here), never a button set when the form loads.
    EXPECT_TRUE(
        has(b.hints(), "NewRecordDefault\r\ndatOrders\r\ndatOrders.Recordset.Fields(\"Kind\") = -2\r\n"));
    EXPECT_FALSE(has(b.hints(), "Value = True"));
    Bench d;
    auto& bound = addGroup(d.form, {1, 2});
    bound.set("ControlSource", "Kind").set("DefaultValue", "2");
    writeGroup(d, bound);
    EXPECT_TRUE(has(d.hints(),
                    "NewRecordDefault\r\ndatOrders\r\ndatOrders.Recordset.Fields(\"Kind\") = 2\r\n"
                    "NewRecordDefault\r\ndatOrders\r\nChoice(2).Value = True\r\n"));
    EXPECT_FALSE(has(d.hints(), "FLS"));
    // Unbound, the group shows its default when the form loads.
    Bench u;
    auto& unbound = addGroup(u.form, {1, 2});
    unbound.set("DefaultValue", "=-2");
    writeGroup(u, unbound);
    EXPECT_TRUE(has(u.hints(), "FLS\r\nChoice(2).Value = True\r\n"));

    // A negative option value: the button's index is its absolute value; a value another button
    // has already taken moves to the first free index, and the binding follows it.
    Bench n;
    auto& negative = addGroup(n.form, {-1, 2, -2});
    negative.set("ControlSource", "Kind");
    writeGroup(n, negative);
    EXPECT_TRUE(has(n.hints(), "OptionGroupBinding\r\nChoice\r\ndatOrders\r\nKind\r\n1=-1;2=2;0=-2\r\n"));

    // A group without buttons has no array: no binding, no default.
    Bench none;
    auto& empty = addGroup(none.form, {});
    empty.set("ControlSource", "Kind").set("DefaultValue", "1");
    writeGroup(none, empty);
    EXPECT_EQ(none.hints(), "OptionGroupCode\r\nOrders\r\nChoice\r\nChoice\r\n\r\n");

    Bench e;
    auto& expr = addGroup(e.form, {1});
    expr.set("ControlSource", "=[Choice]");
    writeGroup(e, expr);
    EXPECT_TRUE(has(e.hints(), "AddDataCtlEntry\r\ndatOrders\r\nChoice([Choice]).value = true\r\n"));
}

TEST(OptionGroupWriter, OptionSetNeedsARecordSource) {
    Bench b;
    b.options.SSOption = true;
    auto& group = addGroup(b.form, {1, 2});
    group.set("ControlSource", "Kind");
    std::string block = writeGroup(b, group);
    EXPECT_TRUE(has(block, "Begin VB.OptionButton Choice"));
    EXPECT_TRUE(b.hints().rfind("OptionGroupCode", 0) == 0) << "no binding records with option sets on";

    Bench s;
    s.options.SSOption = true;
    s.form.props().set("RecordSource", "Orders");
    auto& set = addGroup(s.form, {1, 2, 3, 4});
    set.set("ControlSource", "Kind");
    // two rows of two
    for (std::size_t i = 0; i < s.form.controlCount(); ++i) {
        auto& c = const_cast<MemObject&>(static_cast<const MemObject&>(s.form.control(i)));
        auto name = c.property("Name")->str();
        if (name.rfind("opt", 0) == 0) {
            int n = name.back() - '0';
            c.set("Left", 1100 + 1000 * (n % 2)).set("Top", 2200 + 300 * (n / 2));
        }
    }
    expectGolden("option_set_2x2.txt", writeGroup(s, set));
    EXPECT_EQ(s.ctx.state.ObjectReferences.size(), 1u);
}

TEST(OptionGroupWriter, ToggleInsideOptionSet) {
    Bench s;
    s.options.SSOption = true;
    s.form.props().set("RecordSource", "Orders");
    auto& group = addGroup(s.form, {1});
    auto& toggle = s.form.add(122, "tglTwo", &group);
    toggle.set("OptionValue", 2).set("Caption", "Two").set("Left", 1500).set("Top", 2600);
    const std::string block = writeGroup(s, group);
    EXPECT_TRUE(has(block, "Begin SSDataWidgets_A.SSDBOptSet Choice\r\n"));
    // The toggle button is one more button of the set, never a control of another class.
    EXPECT_FALSE(has(block, "Begin VB.OptionButton"));
    EXPECT_TRUE(has(block,
                    "Buttons.Button(1).Caption =  \"Two\"\r\nButtons.Button(1).OptionValue=\"2\"\r\n"
                    "BackColor= &H0&\r\nForeColor= &H0&\r\nNumberOfButtons =2\r\n"));
}

// An option set is one control: no Index line makes it an array, and its colour lines, which set
// the colours of the whole set, stand once, with the values of the last member that has a label.
TEST(OptionGroupWriter, OptionSetIsOneControlWithItsColoursOnce) {
    struct Case {
        const char* what;
        std::vector<std::optional<std::pair<long, long>>> labels;  // per member: back, fore colour
        const char* colours;                                       // the set's colour lines
    } cases[] = {
        {"all labelled",
         {{{0, 0}}, {{255, 128}}, {{65280, 16711680}}},
         "BackColor= &HFF00&\r\nForeColor= &HFF0000&\r\nNumberOfButtons =3\r\n"},
        {"the last without a label",
         {{{0, 0}}, {{255, 128}}, std::nullopt},
         "BackColor= &HFF&\r\nForeColor= &H80&\r\nNumberOfButtons =3\r\n"},
        {"none labelled",
         {std::nullopt, std::nullopt},
         "Buttons.Button(1).OptionValue=\"2\"\r\nNumberOfButtons =2\r\n"},
    };
    for (const Case& c : cases) {
        Bench s;
        s.options.SSOption = true;
        s.form.props().set("RecordSource", "Orders");
        auto& group = s.form.add(107, "Choice");
        group.set("Left", 1000).set("Top", 2000).set("ControlSource", "Kind");
        int i = 0;
        for (const auto& colours : c.labels) {
            auto& b = s.form.add(105, "opt" + std::to_string(i), &group);
            b.set("OptionValue", i + 1).set("Left", 1100).set("Top", 2200 + 300 * i);
            if (colours)
                s.form.add(100, "lblOpt" + std::to_string(i), &b)
                    .set("Caption", "Option " + std::to_string(i))
                    .set("BackColor", static_cast<std::int32_t>(colours->first))
                    .set("ForeColor", static_cast<std::int32_t>(colours->second));
            ++i;
        }
        const std::string block = writeGroup(s, group);
        const std::string set = block.substr(block.find("Begin SSDataWidgets_A.SSDBOptSet Choice"));
        EXPECT_FALSE(has(set, "\nIndex =")) << c.what << "\n" << set;
        EXPECT_TRUE(has(set, c.colours)) << c.what << "\n" << set;
        for (const char* line : {"BackColor=", "ForeColor="}) {
            const std::size_t first = set.find(line);
            EXPECT_EQ(first, set.rfind(line)) << c.what << ": " << line << " twice\n" << set;
        }
    }
}

TEST(OptionGroupWriter, MembersStayRelativeToTheirFrame) {
    for (int where = 0; where < 2; ++where) {
        Bench b;
        if (where == 0) {  // on an inlined subform
            b.ctx.state.SubformOffsetX = 3000;
            b.ctx.state.SubformOffsetY = 4000;
            b.ctx.state.NoSectionFrames = true;
        } else {  // on a later page of a paged form
            b.ctx.state.DetailPaged = true;
            b.ctx.state.PageBreakTops = {0, 1500};
        }
        auto& group = addGroup(b.form, {1, 2});
        std::string block = writeGroup(b, group);
        if (where == 1) block = b.ctx.state.PageControlsText;  // the paged detail's controls
        EXPECT_TRUE(has(block,
                        "Begin VB.OptionButton Choice\r\nHeight = 210\r\nLeft = 150\r\nIndex = 1\r\nTabIndex "
                        "= 94\r\nTop = 350\r\n"))
            << where;
        EXPECT_TRUE(has(block, "Left = 150\r\nIndex = 2\r\nTabIndex = 94\r\nTop = 650\r\n")) << where;
    }
}

TEST(OptionGroupWriter, EmptyGroupAndStrayMember) {
    Bench b;
    auto& group = b.form.add(107, "Empty");
    EXPECT_EQ(writeGroup(b, group).substr(0, 20), "Begin VB.Frame grpEm");
    EXPECT_EQ(b.ctx.state.ControlCount, 2);
    auto& other = b.form.add(107, "Other");
    other.set("Left", 5000).set("Top", 5000);
    b.form.add(105, "optStray", &other).set("OptionValue", 1).set("Left", 100).set("Top", 100);
    EXPECT_TRUE(has(writeGroup(b, other), "Left = -4850\r\nIndex = 1\r\n"));
    EXPECT_GE(b.diag.size(), 2u);
}

TEST(OptionGroupWriter, GroupsOfOneFormFindTheirOwnMembersAndLabels) {
    // Members and labels of two groups interleaved on the form; the attached label is the first
    // label among a control's children, even when another child comes before it.
    Bench b;
    auto& first = b.form.add(107, "First");
    auto& second = b.form.add(107, "Second");
    first.set("Left", 1000).set("Top", 1000);
    second.set("Left", 4000).set("Top", 1000);
    b.form.add(105, "optS1", &second).set("OptionValue", 1).set("Left", 4100).set("Top", 1100);
    auto& f1 = b.form.add(105, "optF1", &first);
    f1.set("OptionValue", 1).set("Left", 1100).set("Top", 1100);
    b.form.add(100, "lblSecond", &second).set("Caption", "Second group");
    b.form.add(100, "lblF1", &f1).set("Caption", "First button");
    b.form.add(105, "optS2", &second).set("OptionValue", 2).set("Left", 4100).set("Top", 1400);
    b.form.add(100, "lblFirst", &first).set("Caption", "First group");
    b.form.add(100, "lblSecondAgain", &second).set("Caption", "Not attached");

    const std::string a = writeGroup(b, first);
    EXPECT_TRUE(has(a, "Caption =  \"First group\"\r\n")) << a;
    EXPECT_TRUE(has(a, "Caption =  \"First button\"\r\n")) << a;
    EXPECT_FALSE(has(a, "Index = 2\r\n")) << a;
    const std::string s2 = writeGroup(b, second);
    EXPECT_TRUE(has(s2, "Caption =  \"Second group\"\r\n")) << s2;
    EXPECT_FALSE(has(s2, "Not attached")) << s2;
    EXPECT_TRUE(has(s2, "Index = 1\r\n")) << s2;
    EXPECT_TRUE(has(s2, "Index = 2\r\n")) << s2;
    EXPECT_FALSE(has(s2, "First")) << s2;
}

TEST(OptionButtonWriter, LabelAndToggle) {
    Bench b;
    auto& opt = placed(b.form.add(105, "optAlone"));
    opt.set("DefaultValue", "True");
    b.form.add(100, "lblAlone", &opt)
        .set("Caption", "Alone")
        .set("Width", 1000)
        .set("BackColor", 0)
        .set("ForeColor", 255);
    auto write = [](LayoutContext& c, const ControlInput& in) {
        return forms::controls::WriteOptionButton(c, in, "Orders");
    };
    EXPECT_EQ(
        b.writeWith(opt, write),
        "Begin VB.OptionButton optAlone\r\nLeft = 100\r\nTabIndex = 0\r\nTop = 200\r\nHeight = 210\r\n"
        "Caption =  \"Alone\"\r\nWidth = 1270\r\nBackColor= &H0&\r\nForeColor= &HFF&\r\nValue = -1\r\nEnd");
    EXPECT_EQ(b.ctx.state.ControlCount, 2);
    auto& toggle = placed(b.form.add(122, "tgl"));
    toggle.set("Caption", "On\r\nOff").set("DefaultValue", "=[X]");
    const std::string toggleBlock = b.writeWith(toggle, write);
    EXPECT_TRUE(has(toggleBlock,
                    "Caption =  \"On Off\"\r\nForeColor= &H80000012&\r\nWidth = 1000\r\nHeight = "
                    "300\r\nStyle = 1\r\nEnd"))
        << toggleBlock;
    EXPECT_TRUE(has(b.hints(), "CalcExpr\r\nOrders\r\n\r\n\r\ntgl.Value\r\n[X]\r\n"));
}

}  // namespace
