// Paged details, Access tab controls and subforms (inlined, as data repeaters, as grids): small
// forms in the export's own text, read through the real reader, converted and compared with golden
// form files; their hint records and what the run is told.
#include <gtest/gtest.h>

#include <memory>
#include <string_view>
#include <utility>

#include "engine/TextHelpers.h"
#include "forms/FormFixtures.h"
#include "forms/layout/AccessDesign.h"
#include "forms/layout/FormFile.h"
#include "forms/layout/Subforms.h"
#include "platform/access/AccessApp.h"

using namespace forms::base;
using namespace forms::layout;
using forms::test::expectGolden;
namespace pa = platform::access;

namespace {

// One control block of the export: kind, then property lines ("Name =\"x\"", "Top =100").
std::string block(const std::string& kind, std::initializer_list<std::string> props,
                  const std::string& children = {}, int depth = 4) {
    const std::string pad(static_cast<std::size_t>(depth) * 4, ' ');
    std::string s = pad + "Begin " + kind + "\r\n";
    for (const auto& p : props) s += pad + "    " + p + "\r\n";
    if (!children.empty()) s += pad + "    Begin\r\n" + children + pad + "    End\r\n";
    return s + pad + "End\r\n";
}

// A form: its own property lines, then its sections (already built with block()).
std::string formText(std::initializer_list<std::string> props, const std::string& sections) {
    std::string s = "Version =20\r\nVersionRequired =20\r\nBegin Form\r\n";
    for (const auto& p : props) s += "    " + p + "\r\n";
    return s + "    Begin\r\n" + sections + "    End\r\nEnd\r\n";
}

// The block of the control `name` in a form file: from its Begin line to its own End line (its
// property groups and child controls inside), "" when the file has none.
std::string controlBlock(const std::string& frm, const std::string& name) {
    std::size_t start = std::string::npos;
    int depth = 0;
    for (std::size_t p = 0; p < frm.size();) {
        std::size_t nl = frm.find("\r\n", p);
        if (nl == std::string::npos) nl = frm.size();
        std::string_view line(frm.data() + p, nl - p);
        while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
        if (start == std::string::npos) {
            const std::string tail = " " + name;
            if (line.rfind("Begin ", 0) == 0 && line.size() > tail.size() &&
                line.substr(line.size() - tail.size()) == tail) {
                start = p;
                depth = 1;
            }
        } else if (line.rfind("Begin ", 0) == 0) {
            ++depth;
        } else if (line == "End" && --depth == 0) {
            return frm.substr(start, nl + 2 - start);
        }
        p = nl + 2;
    }
    return {};
}

std::string detail(int height, const std::string& controls) {
    return block("Section", {"Height =" + std::to_string(height), "Name =\"Detail\""}, controls, 2);
}

std::string textBox(const std::string& name, int left, int top, int tabIndex, int depth = 4,
                    std::initializer_list<std::string> more = {}) {
    std::vector<std::string> props{"Left =" + std::to_string(left),
                                   "Top =" + std::to_string(top),
                                   "Width =1000",
                                   "Height =300",
                                   "TabIndex =" + std::to_string(tabIndex),
                                   "Name =\"" + name + "\"",
                                   "ControlSource =\"" + name + "\""};
    props.insert(props.end(), more.begin(), more.end());
    const std::string pad(static_cast<std::size_t>(depth) * 4, ' ');
    std::string s = pad + "Begin TextBox\r\n";
    for (const auto& p : props) s += pad + "    " + p + "\r\n";
    return s + pad + "End\r\n";
}

struct FormRun {
    std::unique_ptr<pa::AccessApp> app = pa::AccessApp::empty();
    LayoutOptions options;
    forms::test::MemServices services;
    vb::CollectingSink diag;
    FormLayoutState state;

    FormRun() {
        options.OutputFolder = "C:\\Out\\";
        options.OptionCount = 11;
        options.UseADO = false;
        options.RelativePaths = options.IsMDI = options.UseDTPicker = false;
        options.AdoConnectString = "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=C:\\Out\\Sample.mdb";
    }
    void add(const std::string& name, const std::string& text) {
        vb::CollectingSink sink;
        ASSERT_TRUE(app->addObject(pa::obj::Form, name, text, name + ".txt", sink));
    }
    std::string convert(const std::string& name) {
        AccessFormSource source(*app);
        FormConversionEnv env{options, source, services, diag};
        state = ConvertForm(name, env);
        return services.files["C:\\Out\\" + engine::MakeIdentifier(name) + ".frm"];
    }
    std::string hints(const std::string& name) {
        return services.files["C:\\Out\\" + engine::MakeIdentifier(name) + ".hnt"];
    }
    bool logged(const std::string& part) const {
        for (const auto& d : diag.items())
            if (d.message.find(part) != std::string::npos) return true;
        return false;
    }
};

bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

}  // namespace

TEST(PagedDetail, ControlsGoToThePageTheirTopIsOn) {
    FormRun run;
    run.add("Paged",
            formText({"Width =6000", "RecordSource =\"Customers\""},
                     detail(6000, block("PageBreak", {"Top =3000", "Name =\"pb1\""}) +
                                      textBox("txtAbove", 100, 2999, 0) + textBox("txtAt", 200, 3000, 1) +
                                      textBox("txtBelow", 300, 3001, 2) + textBox("txtTop", 400, 0, 3))));
    const std::string frm = run.convert("Paged");
    expectGolden("paged.frm", frm);
    EXPECT_TRUE(has(frm, "Tabs = 2\r\n"));
    EXPECT_TRUE(has(frm, "Height = 3520\r\n"));
    EXPECT_TRUE(has(frm,
                    "Tab(0).Control(0)=\"txtAbove\"\r\nTab(0).Control(1)=\"txtTop\"\r\n"
                    "Tab(1).Control(0)=\"txtAt\"\r\nTab(1).Control(1)=\"txtBelow\"\r\n"
                    "Tab(0).ControlCount= 2\r\nTab(1).ControlCount= 2\r\n"));
    // 2999 stays on the first page (2999 + 520); 3000 starts the second (at 520), 3001 below it.
    EXPECT_TRUE(has(frm, "Left = 100\r\nTop = 3519\r\n"));
    EXPECT_TRUE(has(frm, "Left = -74800\r\nTop = 520\r\n"));
    EXPECT_TRUE(has(frm, "Left = -74700\r\nTop = 521\r\n"));
    // One empty tab picture per tab in the .frx.
    EXPECT_EQ(run.services.files["C:\\Out\\Paged.frx"].size(), 56u);
}

TEST(PagedDetail, BreaksOutOfOrderAndOutsideTheDetail) {
    FormRun run;
    run.options.IsVB5 = true;
    run.add("Breaks", formText({"Width =4000"},
                               block("FormHeader", {"Height =500", "Name =\"FormHeader\""},
                                     block("PageBreak", {"Top =100", "Name =\"pbHead\""}), 2) +
                                   detail(9000, block("PageBreak", {"Top =6000", "Name =\"pb2\""}) +
                                                    block("PageBreak", {"Top =2000", "Name =\"pb1\""}) +
                                                    textBox("txtLast", 0, 7000, 0))));
    const std::string frm = run.convert("Breaks");
    // The header's break pages nothing; the detail's are sorted: three pages, the first 2000 high.
    EXPECT_TRUE(has(frm, "Tabs = 3\r\n"));
    EXPECT_TRUE(has(frm, "Height = 2520\r\nLeft = 0\r\nTabIndex = 0\r\nTop = 500\r\n"));
    EXPECT_TRUE(has(frm, " _Version = 327681\r\n"));
    EXPECT_TRUE(has(frm, "Tab(2).Control(0)=\"txtLast\"\r\n"));
    EXPECT_TRUE(has(frm, "Top = 1520\r\n"));  // 7000 + 520 - 6000
    // Client height: header + first page + tab strip.
    EXPECT_TRUE(has(frm, "ClientHeight = 3020\r\n"));
}

TEST(AccessTabControl, ThreePagesWithControlsOnEach) {
    FormRun run;
    auto page = [](const std::string& name, const std::string& caption, int index,
                   const std::string& controls) {
        std::vector<std::string> props{"Left =200",
                                       "Top =700",
                                       "Width =4000",
                                       "Height =2000",
                                       "PageIndex =" + std::to_string(index),
                                       "Name =\"" + name + "\""};
        if (!caption.empty()) props.push_back("Caption =\"" + caption + "\"");
        const std::string pad(24, ' ');
        std::string s = pad + "Begin Page\r\n";
        for (const auto& p : props) s += pad + "    " + p + "\r\n";
        return s + pad + "    Begin\r\n" + controls + pad + "    End\r\n" + pad + "End\r\n";
    };
    const std::string pages =
        page("pgOne", "First \"one\"", 0, textBox("txtOne", 400, 900, 0, 8)) +
        page("pgTwo", "", 1,
             textBox("txtTwo", 400, 1000, 0, 8) +
                 block("Rectangle",
                       {"Left =300", "Top =800", "Width =3000", "Height =1500", "Name =\"boxTwo\""}, {}, 8)) +
        page("pgThree", "Third", 2,
             textBox("txtThree", 500, 1100, 0, 8) + textBox("txtFour", 500, 1500, 1, 8));
    run.add("Tabbed",
            formText({"Width =6000"}, detail(4000, block("Tab",
                                                         {"Left =100", "Top =500", "Width =4500",
                                                          "Height =2500", "TabIndex =0", "Name =\"tabMain\""},
                                                         pages) +
                                                       textBox("txtAfter", 100, 3200, 1))));
    const std::string frm = run.convert("Tabbed");
    expectGolden("tab_control.frm", frm);
    EXPECT_TRUE(has(frm, "Tabs = 3\r\nTabsPerRow  = 3\r\n"));
    EXPECT_TRUE(has(frm, "TabCaption(1) = \"pgTwo\"\r\n"));
    // The rectangle goes with its page, once.
    EXPECT_EQ(frm.find("Begin VB.Shape boxTwo"), frm.rfind("Begin VB.Shape boxTwo"));
    EXPECT_TRUE(has(frm, "Tab(1).Control(1)=\"boxTwo\"\r\n"));
    // The control after the tab control has no page offset.
    EXPECT_TRUE(has(frm, "Left = 100\r\nTop = 3200\r\n"));
}

TEST(InlinedSubform, ShiftedByItsControlWithItsOwnDataControl) {
    FormRun run;
    run.add(
        "Orders",
        formText({"DefaultView =0", "Width =7000", "RecordSource =\"Orders\""},
                 detail(5000, textBox("OrderID", 100, 100, 0) +
                                  block("Subform",
                                        {"Left =1000", "Top =500", "Width =5000", "Height =2000",
                                         "TabIndex =1", "Name =\"sfrLines\"", "SourceObject =\"Form.Lines\"",
                                         "LinkChildFields =\"OrderID\"", "LinkMasterFields =\"OrderID\""}))));
    run.add("Lines",
            formText({"DefaultView =0", "Width =5000", "RecordSource =\"Order Lines\""},
                     detail(1500, textBox("Quantity", 100, 200, 0) + textBox("OrderID", 1200, 200, 1))));
    const std::string frm = run.convert("Orders");
    expectGolden("inlined_subform.frm", frm);
    // The subform's controls are 1000 to the right and 500 down; its OrderID is made unique.
    EXPECT_TRUE(has(frm, "Begin VB.TextBox Quantity\r\n"));
    EXPECT_TRUE(has(frm, "Left = 1100\r\nTop = 700\r\n"));
    EXPECT_TRUE(has(frm, "Begin VB.TextBox OrderIDA\r\n"));
    EXPECT_TRUE(has(frm, "DataSource =\"datLines\""));
    const std::string hints = run.hints("Orders");
    EXPECT_TRUE(has(hints, "OutputCode\r\nLines\r\nTrue\r\nFormCode\r\nLines\r\nsfrLines\r\n"));
    EXPECT_TRUE(
        has(hints,
            "AddDataCtlEntry\r\ndatOrders\r\ndatLines.Recordset.MoveFirst\r\n"
            "AddDataCtlEntry\r\ndatOrders\r\ndatLines.Recordset.Movelast\r\n"
            "AddDataCtlEntry\r\ndatOrders\r\ndatLines.refresh\r\n"
            "AddDataCtlEntry\r\ndatOrders\r\ndatLines.RecordSource=\"SQL(Order Lines|OrderID|OrderID)\r\n"));
    ASSERT_EQ(run.services.links.size(), 1u);
    EXPECT_EQ(run.services.links[0].FormName, "Orders");
    EXPECT_EQ(run.services.links[0].ParentRecordSource, "Orders");
    // The subform's code follows the rename of its OrderID; its Parent is Orders.
    ASSERT_EQ(run.state.LaidOutForms.size(), 2u);
    EXPECT_EQ(run.state.LaidOutForms[0].Form, "Orders");
    EXPECT_EQ(run.state.LaidOutForms[0].Parent, "");
    EXPECT_EQ(run.state.LaidOutForms[0].DataControl, "datOrders");
    EXPECT_TRUE(run.state.LaidOutForms[0].Renames.empty());
    EXPECT_EQ(run.state.LaidOutForms[1].Form, "Lines");
    EXPECT_EQ(run.state.LaidOutForms[1].Parent, "Orders");
    EXPECT_EQ(run.state.LaidOutForms[1].DataControl, "datLines");
    EXPECT_EQ(run.state.LaidOutForms[1].Renames,
              (std::vector<std::pair<std::string, std::string>>{{"OrderID", "OrderIDA"}}));
    // The fields the controls show, under the controls' names.
    EXPECT_EQ(run.state.LaidOutForms[0].Bound,
              (std::vector<std::pair<std::string, std::string>>{{"OrderID", "OrderID"}}));
    EXPECT_EQ(run.state.LaidOutForms[1].Bound, (std::vector<std::pair<std::string, std::string>>{
                                                   {"Quantity", "Quantity"}, {"OrderID", "OrderIDA"}}));
}

TEST(InlinedSubform, SameFormTwiceWithoutLinksAndShowingItself) {
    FormRun run;
    auto sub = [](const std::string& name, int top, const std::string& source) {
        return block("Subform", {"Left =0", "Top =" + std::to_string(top), "Width =3000", "Height =1000",
                                 "Name =\"" + name + "\"", "SourceObject =\"" + source + "\""});
    };
    run.add("Host", formText({"DefaultView =0", "Width =4000", "RecordSource =\"T\""},
                             detail(5000, sub("sfA", 0, "Note") + sub("sfB", 1500, "Note") +
                                              sub("sfSelf", 3000, "Host"))));
    run.add("Note",
            formText({"DefaultView =0", "RecordSource =\"Notes\""}, detail(900, textBox("Body", 0, 0, 0))));
    const std::string frm = run.convert("Host");
    // The second data control takes a name of its own; its controls are bound to it.
    EXPECT_TRUE(has(frm, "Begin VB.Data datNote\r\n"));
    EXPECT_TRUE(has(frm, "Begin VB.Data datNoteA\r\n"));
    EXPECT_TRUE(has(frm, "Begin VB.TextBox BodyA\r\n"));
    EXPECT_TRUE(has(frm, "DataSource =\"datNoteA\""));
    const std::string hints = run.hints("Host");
    EXPECT_EQ(hints.find("OutputCode"), hints.rfind("OutputCode"));
    // Without link fields nothing re-queries them.
    EXPECT_FALSE(has(hints, ".RecordSource="));
    EXPECT_TRUE(run.services.links.empty());
    EXPECT_TRUE(run.logged("subform \"sfA\" has no link fields"));
    EXPECT_TRUE(run.logged("subform \"sfSelf\" not converted: form \"Host\" shows itself"));
    EXPECT_EQ(run.state.ControlsNotWritten, 1);
    // The form file holds Note's code once, for its first place: the second place's BodyA is
    // not Note's Body there.
    ASSERT_EQ(run.state.LaidOutForms.size(), 2u);
    EXPECT_EQ(run.state.LaidOutForms[1].Form, "Note");
    EXPECT_EQ(run.state.LaidOutForms[1].DataControl, "datNote");
    EXPECT_TRUE(run.state.LaidOutForms[1].Renames.empty());
}

TEST(InlinedSubform, NestingIsBounded) {
    FormRun run;
    // F0 shows F1, ... F9 shows F10; F10 shows F9 again.
    for (int i = 0; i <= 10; ++i) {
        const std::string shows = "F" + std::to_string(i < 10 ? i + 1 : 9);
        run.add("F" + std::to_string(i),
                formText(
                    {"DefaultView =0"},
                    detail(1000, textBox("t" + std::to_string(i), 0, 0, 0) +
                                     block("Subform", {"Left =10", "Top =10", "Width =100", "Height =100",
                                                       "Name =\"sf\"", "SourceObject =\"" + shows + "\""}))));
    }
    const std::string frm = run.convert("F0");
    EXPECT_TRUE(has(frm, "Begin VB.TextBox t7\r\n"));
    EXPECT_FALSE(has(frm, "Begin VB.TextBox t8\r\n"));
    EXPECT_TRUE(run.logged("subforms nest deeper than 7 levels"));
    EXPECT_EQ(run.state.ControlsNotWritten, 1);

    FormRun loop;
    loop.add("A", formText({"DefaultView =0"},
                           detail(500, block("Subform", {"Name =\"sfB\"", "SourceObject =\"B\""}))));
    loop.add("B", formText({"DefaultView =0"},
                           detail(500, block("Subform", {"Name =\"sfA\"", "SourceObject =\"A\""}))));
    loop.convert("A");
    EXPECT_TRUE(loop.logged("subform \"sfA\" not converted: form \"A\" shows itself"));
}

TEST(Repeater, ReadOnlyContinuousSubform) {
    FormRun run;
    run.options.UseADO = true;
    run.add(
        "Orders",
        formText({"DefaultView =0", "Width =7000", "RecordSource =\"Orders\""},
                 detail(4000, block("Subform",
                                    {"Left =500", "Top =300", "Width =6000", "Height =3000", "TabIndex =0",
                                     "Name =\"sfrHistory\"", "SourceObject =\"Form.History\"",
                                     "LinkChildFields =\"OrderID\"", "LinkMasterFields =\"OrderID\""}))));
    run.add(
        "History",
        formText({"DefaultView =1", "AllowAdditions = NotDefault", "AllowDeletions = NotDefault",
                  "AllowEdits = NotDefault", "RecordSelectors = NotDefault", "RecordSource =\"History\""},
                 block("FormHeader", {"Height =400", "Name =\"FormHeader\""},
                       block("Label",
                             {"Left =0", "Top =0", "Width =1000", "Height =300", "Name =\"lblDate\"",
                              "Caption =\"Date\""},
                             {}, 4),
                       2) +
                     detail(400, textBox("Amount", 2400, 0, 2, 4, {"Format =\"Fixed\"", "DecimalPlaces =2"}) +
                                     textBox("Stamp", 0, 0, 0, 4, {"Format =\"Short Date\""}) +
                                     block("Label", {"Left =0", "Top =0", "Width =100", "Height =100",
                                                     "Name =\"lblNote\""}) +
                                     textBox("Note", 1200, 0, 1))));
    const std::string frm = run.convert("Orders");
    expectGolden("repeater.frm", frm);
    EXPECT_TRUE(has(frm, "Name = \"Sample_CF.cfHistory\"\r\n"));
    EXPECT_TRUE(has(frm, "RepeaterBindings = 3\r\n"));
    EXPECT_TRUE(has(frm,
                    "BeginProperty RepeaterBinding(0) {7D21A594-FC9B-11D0-A320-00AA00688B10}\r\n"
                    "_StreamID = -1412567295\r\n_Version = 65536\r\nPropertyName = \"Stamp\"\r\n"));
    EXPECT_TRUE(has(frm, "Object=\"{5C8CED40-8909-11D0-9483-00A0C91110ED}#1.0#0\"; \"MSDATREP.OCX\""));
    // Height less the header (400); the top below it.
    EXPECT_TRUE(has(frm, "Top = 700\r\nHeight = 2600\r\n"));
    const std::string hints = run.hints("Orders");
    EXPECT_TRUE(has(hints, "CForm\r\nOrders\r\nsfrHistory\r\n"));
    EXPECT_FALSE(has(hints, "OutputCode"));
    // The re-query statements once.
    EXPECT_EQ(hints.find(".Recordset.MoveFirst"), hints.rfind(".Recordset.MoveFirst"));
    // The repeater binding record: C6 FA 01 00 03 00 00 00, the length, the data control's name.
    const std::string frx = run.services.files["C:\\Out\\Orders.frx"];
    EXPECT_EQ(frx, std::string("\xC6\xFA\x01\x00\x03\x00\x00\x00\x0A", 9) + "datHistory");
}

// The repeated subform's footer stands at the bottom of the subform control's area, below the
// repeater, not at the top of the shown form's own footer (which lies on the repeated rows).
TEST(Repeater, FooterAtTheBottomOfTheSubformArea) {
    FormRun run;
    run.add("Orders",
            formText({"DefaultView =0", "Width =7000", "RecordSource =\"Orders\""},
                     block("FormHeader", {"Height =1000", "Name =\"FormHeader\""}, {}, 2) +
                         detail(5000, block("Subform", {"Left =500", "Top =300", "Width =6000",
                                                        "Height =3000", "TabIndex =0", "Name =\"sfrHistory\"",
                                                        "SourceObject =\"Form.History\""}))));
    const std::string box =
        "Left =0\r\n                    Top =100\r\n                    Width =900\r\n"
        "                    Height =300\r\n                    Name =";
    run.add(
        "History",
        formText({"DefaultView =1", "AllowAdditions = NotDefault", "AllowDeletions = NotDefault",
                  "AllowEdits = NotDefault", "RecordSource =\"History\""},
                 block("FormHeader", {"Height =400", "Name =\"FormHeader\""},
                       block("Label", {box + "\"lblTop\"", "Caption =\"Top\""}, {}, 4), 2) +
                     detail(400, textBox("Amount", 0, 0, 0)) +
                     block("FormFooter", {"Height =500", "Name =\"FormFooter\""},
                           textBox("Total", 2000, 100, 1) + block("Rectangle", {box + "\"boxTotal\""}, {}, 4),
                           2)));
    const std::string frm = run.convert("Orders");
    // The control stands 300 into the detail (1000 down): its area runs from 1300 to 4300.
    EXPECT_TRUE(has(frm, "Top = 1700\r\nHeight = 2100\r\n")) << frm;  // the repeater
    // Each control's own block holds its Top: the header's label at 1300 + 100, the footer's
    // controls at 4300 - 500 + 100, its rectangle too.
    const std::pair<const char*, const char*> tops[] = {
        {"lblTop", "Top = 1400\r\n"}, {"Total", "Top = 3900\r\n"}, {"boxTotal", "Top = 3900\r\n"}};
    for (const auto& [name, top] : tops) {
        const std::string own = controlBlock(frm, name);
        ASSERT_FALSE(own.empty()) << name << "\n" << frm;
        EXPECT_TRUE(has(own, top)) << name << "\n" << own;
    }
}

TEST(Repeater, BindsOnlyThePropertiesOfTheUserControl) {
    FormRun run;
    run.options.UseADO = true;
    run.add("Orders",
            formText({"DefaultView =0", "Width =7000", "RecordSource =\"Orders\""},
                     detail(4000, block("Subform", {"Left =500", "Top =300", "Width =6000", "Height =3000",
                                                    "TabIndex =0", "Name =\"sfrHistory\"",
                                                    "SourceObject =\"Form.History\""}))));
    run.add("History",
            formText({"DefaultView =1", "AllowAdditions = NotDefault", "AllowDeletions = NotDefault",
                      "AllowEdits = NotDefault", "RecordSource =\"History\""},
                     detail(400, textBox("Name", 0, 0, 0, 4) +
                                     textBox("Total", 1200, 0, 1, 4, {"ControlSource =\"=[Qty]*2\""}))));
    const std::string frm = run.convert("Orders");
    // "Name" belongs to the control's extender: the user control calls the property NameA.
    EXPECT_TRUE(has(frm, "RepeaterBindings = 1\r\n"));
    EXPECT_TRUE(has(frm, "PropertyName = \"NameA\"\r\nDataField = \"Name\"\r\n"));
    EXPECT_FALSE(has(frm, "RepeaterBinding(1)"));
    EXPECT_TRUE(has(run.hints("Orders"), "AddToReport\r\nHistory\r\n13\r\nTotal\r\n0\r\n"));
}

namespace {

void addGridForms(FormRun& run) {
    run.add("Orders",
            formText({"DefaultView =0", "Width =7000", "RecordSource =\"Orders\""},
                     detail(4000, block("Subform",
                                        {"Left =500", "Top =300", "Width =1440", "Height =2000",
                                         "TabIndex =0", "Name =\"Lines\"", "SourceObject =\"Form.Lines\"",
                                         "LinkChildFields =\"OrderID\"", "LinkMasterFields =\"OrderID\""}))));
    run.add("Lines",
            formText({"DefaultView =2", "AllowEdits = NotDefault", "RecordSource =\"qryPass\""},
                     detail(400, textBox("Qty", 0, 0, 1, 4, {"TextAlign =3", "Format =\"Standard\""}) +
                                     textBox("Item", 0, 0, 0, 4, {"Width =0"}) + textBox("Spare", 0, 0, 7))));
    run.services.passThrough["qryPass"] = "SELECT \"x\"\r\nFROM Lines";
}

}  // namespace

TEST(DatasheetGrid, EveryGridFamily) {
    struct Case {
        const char* golden;
        int family;
        bool ado;
    };
    for (const Case c : {Case{"grid_gtlist_dao.frm", 1, false}, Case{"grid_sheridan2_dao.frm", 2, false},
                         Case{"grid_sheridan3_ado.frm", 3, true}, Case{"grid_datagrid_ado.frm", 5, true},
                         Case{"grid_dbgrid_dao.frm", 4, false}}) {
        SCOPED_TRACE(c.golden);
        FormRun run;
        run.options.ListTargetKind = c.family;
        run.options.UseADO = c.ado;
        addGridForms(run);
        const std::string frm = run.convert("Orders");
        expectGolden(c.golden, frm);
        const std::string hints = run.hints("Orders");
        EXPECT_TRUE(has(hints, "AddDataCtlEntry\r\ndatOrders\r\ndatLines.Recordset.MoveFirst\r\n"));
        // The grid is named after its subform control, which has the form's name.
        if (c.family == 4) {
            EXPECT_TRUE(has(hints, "DBGrid\r\nLines\r\n"));
            EXPECT_TRUE(
                has(frm, "Object=\"{00028C01-0000-0000-0000-000000000046}#1.0#0\"; \"DBGRID32.OCX\""));
            EXPECT_FALSE(has(frm, "grdLines"));
        } else {
            EXPECT_TRUE(has(frm, " grdLines\r\n"));
            // Pass-through SQL on one line, quotes doubled; only the computed AllowUpdate.
            EXPECT_TRUE(has(frm, "Tag=\"~SQLPassthrough  qryPass ~ SELECT \"\"x\"\" FROM Lines\"\r\n"));
            EXPECT_EQ(frm.find("AllowUpdate"), frm.rfind("AllowUpdate"));
            EXPECT_TRUE(has(frm, "_ExtentX = 2539.44\r\n"));
        }
    }
}

TEST(DatasheetGrid, SheridanClassFollowsTheLibrary) {
    FormRun run;
    run.options.ListTargetKind = 2;
    run.options.UseADO = true;
    addGridForms(run);
    const std::string frm = run.convert("Orders");
    EXPECT_TRUE(has(frm, "Begin SSDataWidgets_B_OLEDB.SSOleDBGrid grdLines"));
    EXPECT_TRUE(has(frm, "\"ssdw3bo.ocx\""));
    EXPECT_FALSE(has(frm, "SSDATB32.OCX"));
}

TEST(InlinedSubform, AHostStaysWithinVb6sNamesAndSubformsThatDoNotFitBecomeButtons) {
    // Each case: the host's own unbound text boxes, and its subforms' bound text boxes (each
    // subform has a data control of its own when inlined).
    struct Case {
        const char* what;
        int hostBoxes;
        std::vector<int> subformBoxes;
        std::vector<bool> inlined;  // per subform: inlined, or a button
        int names;                  // of the written form
    };
    const Case cases[] = {
        {"a large subform beside a small host", 60, {200}, {false}, 61},
        {"two small subforms that just fit", 250, {1, 1}, {true, true}, 254},
        {"the second of two does not fit", 250, {1, 2}, {true, false}, 253},
        {"a host with room for a button only", 253, {1}, {false}, 254},
        {"a subform that fits with room to spare", 10, {20}, {true}, 31},
        // Inlining the first would leave no name for the later ones' buttons.
        {"every subform keeps room for its button", 250, {2, 2, 2}, {false, false, false}, 253},
        {"an early small subform is inlined, the rest are buttons",
         250,
         {1, 2, 2},
         {true, false, false},
         254},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FormRun run;
        std::string controls;
        for (int i = 0; i < c.hostBoxes; ++i)
            controls += block("TextBox", {"Left =100", "Top =" + std::to_string(100 + i * 10), "Width =500",
                                          "Height =255", "Name =\"txt" + std::to_string(i) + "\""});
        for (std::size_t s = 0; s < c.subformBoxes.size(); ++s) {
            const std::string form = "sfrm" + std::to_string(s);
            controls +=
                block("Subform",
                      {"Left =200", "Top =" + std::to_string(3000 + 2000 * s), "Width =4000", "Height =1500",
                       "Name =\"ctl" + std::to_string(s) + "\"", "SourceObject =\"Form." + form + "\""});
            std::string boxes;
            for (int i = 0; i < c.subformBoxes[s]; ++i)
                boxes += textBox(form + "f" + std::to_string(i), 100, 100 + i * 10, i);
            run.add(form, formText({"DefaultView =0", "Width =4000", "RecordSource =\"Orders\""},
                                   detail(1500, boxes)));
        }
        run.add("Host", formText({"DefaultView =0", "Width =7000"}, detail(9000, controls)));
        const std::string frm = run.convert("Host");
        EXPECT_EQ(CountControlNames(frm), c.names);
        EXPECT_EQ(run.state.ControlCount, c.names);
        const std::string hints = run.hints("Host");
        std::vector<std::string> shown;
        for (std::size_t s = 0; s < c.subformBoxes.size(); ++s) {
            const std::string ctl = "ctl" + std::to_string(s), form = "sfrm" + std::to_string(s);
            EXPECT_EQ(has(frm, "Begin VB.TextBox " + form + "f0\r\n"), c.inlined[s]) << ctl;
            EXPECT_EQ(has(frm, "Begin VB.CommandButton " + ctl + "\r\nCaption = \"" + ctl + "\"\r\n"),
                      !c.inlined[s])
                << ctl;
            EXPECT_EQ(has(hints, "SubformButton\r\n" + ctl + "\r\n" + form + "\r\n"), !c.inlined[s]) << ctl;
            EXPECT_EQ(run.logged("subform \"" + ctl + "\" would take the form past 254 control names: " +
                                 form + " is its own form, shown by the button " + ctl),
                      !c.inlined[s]);
            if (!c.inlined[s]) shown.push_back(form);
        }
        EXPECT_EQ(run.state.FormsShownByButtons, shown);
        EXPECT_FALSE(has(hints, "TooManyControls\r\n"));
    }
    // No room for a button either: the subform is left out, never the host.
    FormRun run;
    std::string controls;
    for (int i = 0; i < 254; ++i)
        controls += block("TextBox", {"Left =100", "Top =" + std::to_string(100 + i * 10), "Width =500",
                                      "Height =255", "Name =\"txt" + std::to_string(i) + "\""});
    controls += block("Subform", {"Left =200", "Top =3000", "Width =4000", "Height =1500",
                                  "Name =\"ctlFull\"", "SourceObject =\"Form.sfrmFull\""});
    run.add("sfrmFull",
            formText({"DefaultView =0", "RecordSource =\"Orders\""}, detail(1500, textBox("a", 0, 0, 0))));
    run.add("Host", formText({"DefaultView =0", "Width =7000"}, detail(9000, controls)));
    const std::string frm = run.convert("Host");
    EXPECT_EQ(CountControlNames(frm), 254);
    EXPECT_FALSE(has(run.hints("Host"), "TooManyControls\r\n"));
    EXPECT_TRUE(
        run.logged("subform \"ctlFull\" not converted: the form's own controls leave no room for it"));
    EXPECT_EQ(run.state.ControlsNotWritten, 1);
}

TEST(FormFile, NamesAreCountedAsVb6CountsThem) {
    struct Case {
        const char* what;
        const char* text;
        int names;
    };
    const Case cases[] = {
        {"the form itself is no control", "Begin VB.Form F\r\nEnd\r\n", 0},
        {"nested controls and properties",
         "Begin VB.Form F\r\n   Begin VB.Frame Section\r\n      Index = 1\r\n      Begin VB.Label a\r\n      "
         "End\r\n"
         "   End\r\n   Begin MSAdodcLib.Adodc datF\r\n      BeginProperty Font "
         "{0BE35203-8F91-11CE-9DE3-00AA004BB851}\r\n"
         "      EndProperty\r\n   End\r\nEnd\r\n",
         3},
        {"a control array counts once, without regard to case",
         "Begin VB.Form F\r\nBegin VB.Label lbl\r\nIndex = 0\r\nEnd\r\nBegin VB.Label LBL\r\nIndex = "
         "1\r\nEnd\r\nEnd\r\n",
         1},
        {"a class given by its GUID",
         "Begin VB.Form F\r\nBegin {C932BA88-4374-101B-A56C-00AA003668DC} mskA\r\nEnd\r\nEnd\r\n", 1},
        {"a Begin line with no class before its name",
         "Begin VB.Form F\r\nBegin  lblA\r\nEnd\r\nBegin VB.Label lblB\r\nEnd\r\nEnd\r\n", 1},
    };
    for (const Case& c : cases) EXPECT_EQ(CountControlNames(c.text), c.names) << c.what;
}
