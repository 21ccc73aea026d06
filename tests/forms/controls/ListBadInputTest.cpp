// Lists, combos and option groups from odd designs: each still gives a well-formed block, and
// the oddity is reported.
#include <gtest/gtest.h>

#include "forms/controls/Bench.h"
#include "forms/controls/Writers.h"

using namespace forms::base;
using namespace forms::test;

namespace {

// Begin/End and BeginProperty/EndProperty lines pair up, and the block is one control.
void expectWellFormed(const std::string& block) {
    ASSERT_EQ(block.rfind("Begin ", 0), 0u) << block;
    ASSERT_GE(block.size(), 5u);
    EXPECT_EQ(block.substr(block.size() - 5), "\r\nEnd") << block;
    int depth = 0, properties = 0;
    std::size_t at = 0;
    while (at <= block.size()) {
        std::size_t end = block.find("\r\n", at);
        if (end == std::string::npos) end = block.size();
        const std::string line = block.substr(at, end - at);
        if (line.rfind("BeginProperty ", 0) == 0)
            ++properties;
        else if (line == "EndProperty")
            --properties;
        else if (line.rfind("Begin ", 0) == 0)
            ++depth;
        else if (line == "End")
            --depth;
        EXPECT_GE(depth, 0) << block;
        EXPECT_GE(properties, 0) << block;
        EXPECT_EQ(line.find('\n'), std::string::npos);
        at = end + 2;
    }
    EXPECT_EQ(depth, 0) << block;
    EXPECT_EQ(properties, 0) << block;
}

bool reported(const vb::CollectingSink& sink, const std::string& part) {
    for (const auto& d : sink.items())
        if (d.message.find(part) != std::string::npos) return true;
    return false;
}

MemObject& listBox(Bench& b, int columns, const char* rowSourceType, const char* rowSource) {
    auto& list = b.form.add(110, "lstOdd");
    list.set("ColumnCount", columns).set("ColumnWidths", "").set("RowSourceType", rowSourceType);
    list.set("RowSource", rowSource).set("MultiSelect", 0).set("BorderColor", 0).set("ControlSource", "");
    list.set("BoundColumn", 1).set("LimitToList", false).set("AutoExpand", true).set("DefaultValue", "");
    return list;
}

TEST(ListBadInput, OddListsGiveWellFormedBlocks) {
    struct Case {
        const char* what;
        int columns;
        const char* rowSourceType;
        const char* rowSource;
        const char* reportedPart;  // "" when nothing is reported
        unsigned reporters;        // bit w: writer w reports it
    } cases[] = {
        {"unbalanced quotes", 2, "Value List", "\"a;\"b\";c", "do not pair up", 0x1F},
        {"no columns", 0, "Value List", "a;b", "column count 0",
         0x13},  // the standard controls take no columns
        {"widest list", 255, "Value List", "a", "", 0},
        {"too many columns", 300, "Value List", "a", "column count 300", 0x13},
        {"missing query", 2, "Table/Query", "qryGone", "\"qryGone\" has no field 0",
         0x1},  // only headers name fields
    };
    using Writer = ControlOutput (*)(LayoutContext&, const ControlInput&);
    const Writer writers[] = {
        forms::controls::WriteListView,
        forms::controls::WriteFormsComboBox,
        [](LayoutContext& c, const ControlInput& in) {
            return forms::controls::WriteStdListCombo(c, in, true);
        },
        [](LayoutContext& c, const ControlInput& in) {
            return forms::controls::WriteStdListCombo(c, in, false);
        },
        forms::controls::WriteListoraList,
    };
    for (const auto& c : cases) {
        for (std::size_t w = 0; w < std::size(writers); ++w) {
            SCOPED_TRACE(std::string(c.what) + ", writer " + std::to_string(w));
            Bench b;
            auto& list = listBox(b, c.columns, c.rowSourceType, c.rowSource);
            if (w == 1 || w == 3) list.set("ControlType", 111);
            const std::string block = b.write(list, writers[w]);
            expectWellFormed(block);
            if (c.reporters & (1u << w)) {
                EXPECT_TRUE(reported(b.diag, c.reportedPart)) << block;
            } else {
                EXPECT_EQ(b.diag.size(), 0u) << (b.diag.size() ? b.diag.items()[0].message : "");
            }
        }
    }
}

TEST(ListBadInput, ColumnCountsAtTheEdges) {
    Bench b;
    std::string block = b.write(listBox(b, 0, "Value List", "a"), forms::controls::WriteListView);
    EXPECT_TRUE(has(block, "\r\nNumItems = 0\r\nEnd"));

    Bench wide;
    block = wide.write(listBox(wide, 255, "Value List", "a"), forms::controls::WriteListView);
    EXPECT_TRUE(has(block, "\r\nNumItems = 255\r\n"));
    EXPECT_TRUE(
        has(block,
            "BeginProperty ColumnHeader(255) {BDD1F052-858B-11D1-B16A-00C0F0283628}\r\nSubItemIndex = 254\r\n"
            "Key = \"Column 255\"\r\nText = \"Column 255\"\r\nObject.Width = 2539.44\r\nEndProperty\r\nEnd"));

    Bench combo;
    auto& none = listBox(combo, 0, "Value List", "a");
    none.set("ControlType", 111);
    block = combo.write(none, forms::controls::WriteFormsComboBox);
    EXPECT_TRUE(has(block, "\r\nColumnCount = 0\r\n"));
    EXPECT_FALSE(has(block, "TextColumn"));
    EXPECT_TRUE(has(block, "\r\nObject.Width = \"\"\r\nEnd"));
}

TEST(ListBadInput, MissingQueryLeavesHeadersWithoutNames) {
    Bench b;
    auto& list = listBox(b, 2, "Table/Query", "qryGone");
    list.set("ColumnWidths", "720;1440");
    const std::string block = b.write(list, forms::controls::WriteListView);
    EXPECT_TRUE(has(block,
                    "BeginProperty ColumnHeader(1) {BDD1F052-858B-11D1-B16A-00C0F0283628}\r\nKey = \"\"\r\n"
                    "Text = \"\"\r\nObject.Width = 1269.72\r\nEndProperty\r\n"));
    // One warning for the list, not one per column: the cause is the same.
    EXPECT_TRUE(reported(b.diag, "\"qryGone\" has no field 0 (the first column without one)"));
    EXPECT_EQ(b.diag.size(), 1u) << b.diag.items().back().message;
}

TEST(ListBadInput, ExpressionSourcesAreNotBound) {
    Bench b;
    auto& combo = listBox(b, 2, "Table/Query", "Customers");
    combo.set("ControlType", 111).set("ControlSource", "=[First] & [Last]");
    const std::string block = b.write(combo, forms::controls::WriteFormsComboBox);
    EXPECT_FALSE(has(block, "DataField") || has(block, "DataSource"));
    EXPECT_TRUE(has(b.hints(), "CalcExpr\r\nOrders\r\n\r\ndatOrders\r\nlstOdd.Text\r\n[First] & [Last]\r\n"));
}

TEST(GroupBadInput, MembersOutsideTheGroupAreReported) {
    struct Case {
        int left, top;
        bool outside;
    } cases[] = {
        {1100, 2100, false}, {900, 2100, true}, {3500, 2100, true}, {1100, 3500, true}, {1100, 1900, true}};
    for (const auto& c : cases) {
        Bench b;
        auto& group = b.form.add(107, "grpOdd");
        group.set("Left", 1000).set("Top", 2000).set("Width", 2000).set("Height", 1000);
        group.set("ControlSource", "").set("DefaultValue", "");
        b.form.add(105, "optOdd", &group).set("OptionValue", 1).set("Left", c.left).set("Top", c.top);
        b.write(group, [](LayoutContext& c, const ControlInput& in) {
            return forms::controls::WriteOptionGroup(c, in, "Orders");
        });
        expectWellFormed(b.ctx.state.FormBodyText.substr(2));
        EXPECT_EQ(reported(b.diag, "lies outside the group"), c.outside) << c.left << "," << c.top;
    }

    Bench twice;
    auto& pair = twice.form.add(107, "grpPair");
    twice.form.add(105, "optPlus", &pair).set("OptionValue", 1);
    twice.form.add(122, "tglMinus", &pair).set("OptionValue", -1).set("Caption", "Minus");
    twice.write(pair, [](LayoutContext& c, const ControlInput& in) {
        return forms::controls::WriteOptionGroup(c, in, "Orders");
    });
    expectWellFormed(twice.ctx.state.FormBodyText.substr(2));
    EXPECT_TRUE(reported(twice.diag,
                         "\"tglMinus\" of option group \"grpPair\" has the option value of another button; "
                         "written with index 0"));

    Bench empty;
    auto& none = empty.form.add(107, "grpNone");
    empty.write(none, [](LayoutContext& c, const ControlInput& in) {
        return forms::controls::WriteOptionGroup(c, in, "Orders");
    });
    expectWellFormed(empty.ctx.state.FormBodyText.substr(2));
    EXPECT_TRUE(reported(empty.diag, "has no buttons"));
    EXPECT_TRUE(has(empty.hints(), "OptionGroupCode\r\nOrders\r\ngrpNone\r\n"));
}

}  // namespace
