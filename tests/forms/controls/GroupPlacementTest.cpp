// Option groups where the form places them: on an inlined subform, on a later page of a paged
// form, on an Access tab page; as button arrays when option sets are asked for on a form without
// rows; toggles inside an option set. Bound object frames on forms with and without rows.
#include <gtest/gtest.h>

#include "forms/controls/Bench.h"
#include "forms/controls/Writers.h"

using namespace forms::base;
using namespace forms::test;

namespace {

// A group at (2000, 3000), 2000 x 1000, labelled, with two labelled option buttons.
MemObject& twoButtonGroup(MemForm& form) {
    auto& group = form.add(107, "Shipping");
    group.set("Left", 2000).set("Top", 3000).set("Width", 2000).set("Height", 1000).set("TabIndex", 4);
    group.set("ControlSource", "").set("DefaultValue", "");
    form.add(100, "lblShipping", &group)
        .set("Caption", "Ship by")
        .set("BackColor", 16777215)
        .set("ForeColor", 0);
    const char* captions[] = {"Air", "Sea"};
    for (int i = 0; i < 2; ++i) {
        auto& b = form.add(105, std::string("opt") + captions[i], &group);
        b.set("OptionValue", i + 1).set("Left", 2200).set("Top", 3300 + 400 * i);
        form.add(100, std::string("lbl") + captions[i], &b).set("Caption", captions[i]).set("Width", 600);
    }
    return group;
}

void writeGroup(Bench& b, MemObject& group) {
    b.write(group, [](LayoutContext& c, const ControlInput& in) {
        return forms::controls::WriteOptionGroup(c, in, "Orders");
    });
}

TEST(GroupPlacement, InlinedSubformKeepsButtonsInTheirFrame) {
    Bench b;
    b.ctx.state.SubformCtlName = "sfrShip";
    b.ctx.state.SubformOffsetX = 500;
    b.ctx.state.SubformOffsetY = 4000;
    b.ctx.state.NoSectionFrames = true;
    b.ctx.state.SectionTop = 300;
    auto& group = twoButtonGroup(b.form);
    writeGroup(b, group);
    // The frame moves with the subform; its buttons stay at 200 + 50 and 300 + 150, 700 + 150.
    expectGolden("group_on_subform.txt", b.ctx.state.FormBodyText.substr(2));
    EXPECT_TRUE(has(b.hints(), "OptionGroupCode\r\nOrders\r\nShipping\r\nShipping\r\nsfrShip\r\n"));
}

TEST(GroupPlacement, SecondPageOfAPagedForm) {
    Bench b;
    b.ctx.state.DetailPaged = true;
    b.ctx.state.PageBreakTops = {0, 2500};
    b.ctx.state.SectionTop = 520;
    auto& group = twoButtonGroup(b.form);
    writeGroup(b, group);
    // On the second page: Left - 75000 and Top less the page's break for the frame only.
    expectGolden("group_on_second_page.txt", b.ctx.state.PageControlsText);
    EXPECT_TRUE(b.ctx.state.FormBodyText.empty());
}

TEST(GroupPlacement, AccessTabPage) {
    Bench b;
    b.ctx.state.InTabPage = true;
    b.ctx.state.TabPageNames.assign(1, {});
    b.ctx.state.SectionTop = 400;
    auto& group = twoButtonGroup(b.form);
    writeGroup(b, group);
    // Collected with the tab control's page controls and listed on its page by its frame's name.
    const std::string& body = b.ctx.state.TabPageText;
    EXPECT_EQ(b.ctx.state.TabPageNames[0], std::vector<std::string>{"grpShipping"});
    EXPECT_TRUE(has(body, "\r\nTop = 3250\r\nWidth = 2000\r\n")) << body;
    EXPECT_TRUE(has(body, "Left = 250\r\nIndex = 1\r\nTabIndex = 94\r\nTop = 450\r\n")) << body;
    EXPECT_TRUE(has(body, "Left = 250\r\nIndex = 2\r\nTabIndex = 94\r\nTop = 850\r\n")) << body;
}

TEST(GroupPlacement, OptionSetsWantRowsOnTheForm) {
    Bench b;
    b.options.SSOption = true;
    auto& group = twoButtonGroup(b.form);
    group.set("ControlSource", "ShipVia").set("DefaultValue", "1");
    writeGroup(b, group);
    expectGolden("group_option_set_without_rows.txt", b.ctx.state.FormBodyText.substr(2));
    EXPECT_EQ(b.hints(), "OptionGroupCode\r\nOrders\r\nShipping\r\nShipping\r\n\r\n");
    EXPECT_EQ(b.ctx.state.ObjectReferences.size(), 0u);

    Bench s;
    s.options.SSOption = true;
    s.options.ListTargetKind = 3;
    s.form.props().set("RecordSource", "Orders");
    auto& set = twoButtonGroup(s.form);
    set.set("ControlSource", "ShipVia");
    auto& toggle = s.form.add(122, "tglRoad", &set);
    toggle.set("OptionValue", -3).set("Caption", "Road").set("Left", 3200).set("Top", 3300).set("Tag", "r");
    writeGroup(s, set);
    expectGolden("group_option_set_with_toggle.txt", s.ctx.state.FormBodyText.substr(2));
    ASSERT_EQ(s.ctx.state.ObjectReferences.size(), 1u);
    EXPECT_EQ(s.ctx.state.ObjectReferences.item(1).FileName, "ssdw3a32.ocx");
    EXPECT_EQ(s.ctx.state.ControlCount, 2);
}

TEST(BoundObjectFrame, BoundOnlyToAFieldOfAFormWithRows) {
    struct Case {
        const char* recordSource;
        const char* controlSource;
        bool bound;
    } cases[] = {
        {"Employees", "Photo", true},
        {"", "Photo", false},          // no data control on the form to bind to
        {"Employees", "", false},      // unbound frame
        {"Employees", "=[A]", false},  // an expression names no field
    };
    for (const auto& c : cases) {
        Bench b;
        b.form.props().set("RecordSource", c.recordSource);
        auto& frame = b.form.add(108, "olePhoto");
        frame.set("ControlSource", c.controlSource);
        const std::string block = b.write(frame, forms::controls::WriteBoundObjectFrame);
        EXPECT_EQ(has(block, "\r\nDataSource =\"datOrders\"\r\nDataField =\"Photo\"\r\nTabIndex = 0\r\n"),
                  c.bound)
            << c.recordSource << " / " << c.controlSource;
        EXPECT_EQ(has(block, "DataField"), c.bound) << c.controlSource;
        EXPECT_TRUE(has(b.hints(), "BoundObjectFrameCode\r\nOrders\r\nolePhoto\r\n"));
    }
}

}  // namespace
