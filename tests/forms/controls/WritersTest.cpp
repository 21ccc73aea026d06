// Control blocks of the first writers, from single controls on small forms.
#include <gtest/gtest.h>

#include "forms/FormFixtures.h"
#include "forms/base/FormBuffers.h"
#include "forms/base/FormText.h"
#include "forms/controls/Bench.h"
#include "forms/controls/ControlFrame.h"
#include "forms/controls/Writers.h"

using namespace forms::base;
using namespace forms::test;
using forms::controls::WriteCheckBox;
using forms::controls::WriteCommandButton;
using forms::controls::WriteLabel;
using forms::controls::WriteLine;
using forms::controls::WriteTextBox;

namespace {

TEST(LabelWriter, Golden) {
    Bench b;
    auto& l = b.form.add(100, "lblName");
    l.set("Caption", "Name:").set("BackStyle", 0).set("TextAlign", 3).set("ForeColor", 255);
    l.set("ControlTipText", "Say \"x\"\r\nnow").set("Tag", "t\"g");
    expectGolden("label.txt", b.write(l, WriteLabel));
    EXPECT_EQ(b.hints(), "ImageCode\r\nOrders\r\nlblName\r\nlblName\r\n\r\n");
    EXPECT_EQ(b.ctx.state.ControlCount, 1);
}

TEST(LabelWriter, CaptionsAndParents) {
    Bench b;
    auto& twoLines = b.form.add(100, "lblTwo");
    twoLines.set("Caption", "First line\r\nSay \"hi\"");
    std::string block = b.write(twoLines, WriteLabel);
    EXPECT_TRUE(has(block, "\r\nCaption=\"Caption set in Form_Load event\"\r\n"));
    EXPECT_TRUE(
        has(b.hints(),
            "LabelCaptionFromCode\r\nlblTwo\r\nFirst line\" & vbCrLf & \"Say \"\"hi\"\"\r\nImageCode"));

    auto& lf = b.form.add(100, "lblLf");
    lf.set("Caption", "a\nb\rc");
    EXPECT_TRUE(has(b.write(lf, WriteLabel), "\r\nCaption=\"a b c\"\r\n"));

    auto& text = b.form.add(109, "txtCity");
    auto& attached = b.form.add(100, "lblCity", &text);
    b.ctx.state.HintBuffer.clear();
    EXPECT_FALSE(b.write(attached, WriteLabel).empty());
    EXPECT_TRUE(b.hints().empty()) << "attached labels get no event record";

    auto& group = b.form.add(107, "grpKind");
    auto& groupLabel = b.form.add(100, "lblKind", &group);
    const int before = b.ctx.state.ControlCount;
    EXPECT_TRUE(b.write(groupLabel, WriteLabel).empty());
    EXPECT_EQ(b.ctx.state.ControlCount, before);
}

TEST(LineWriter, EndPointsAndSlant) {
    Bench b;
    auto& line = placed(b.form.add(102, "Line1"));
    line.set("Height", 0).set("BorderColor", 0).set("BorderWidth", 0).set("LineSlant", false);
    EXPECT_EQ(
        b.write(line, WriteLine),
        "Begin VB.Line Line1\r\nBorderColor =  &H0&\r\nX1 =100\r\nX2 =1100\r\nY1 =200\r\nY2 =200\r\nEnd");
    line.set("LineSlant", true).set("BorderWidth", 3).set("Visible", false);
    b.ctx.state.SectionTop = 1000;
    EXPECT_EQ(b.write(line, WriteLine),
              "Begin VB.Line Line1A\r\nBorderColor =  &H0&\r\nBorderWidth = 3\r\nX2 =100\r\nX1 =1100\r\nY1 "
              "=1200\r\nY2 =1200\r\nVisible = 0\r\nEnd");
}

TEST(CommandButtonWriter, ClassesAndPictures) {
    Bench b;
    auto& red = b.form.add(104, "cmdRed");
    red.set("Caption", "Go\r\n\"now\"").set("ForeColor", 255).set("Default", true).set("Cancel", true);
    red.set("Width", 1440).set("Height", 4000);
    expectGolden("button_threed.txt", b.write(red, WriteCommandButton));
    EXPECT_EQ(b.ctx.state.ObjectReferences.size(), 1u);

    auto& plain = b.form.add(104, "cmdPlain");
    plain.set("Caption", "&OK").set("ForeColor", -2147483630).set("Enabled", false).set("TabStop", false);
    expectGolden("button_plain.txt", b.write(plain, WriteCommandButton));

    vb::Bytes dib(44, 0);
    dib[0] = 40;
    dib[20] = 4;
    auto& pic = b.form.add(104, "cmdPic");
    pic.set("Caption", "&OK").set("ForeColor", 255).set("PictureData", dib);
    std::string block = b.write(pic, WriteCommandButton);
    EXPECT_TRUE(has(block, "Begin VB.CommandButton cmdPic\r\n"));
    EXPECT_TRUE(has(block, "\r\nPicture = \"Orders.frx\":0000\r\nTag =\"&OK\"\r\nStyle = 1\r\n"));
    EXPECT_FALSE(has(block, "Caption"));
    EXPECT_EQ(b.services.files["C:\\Out\\Orders.frx"].size(), 12u + 14 + 44);

    pic.set("Tag", "keep me");
    block = b.write(pic, WriteCommandButton);
    EXPECT_TRUE(has(block, "\r\nPicture = \"Orders.frx\":0046\r\nTag =\"keep me\"\r\nStyle = 1\r\n"));
}

TEST(CheckBoxWriter, Golden) {
    Bench b;
    auto& chk = b.form.add(106, "chkPaid");
    chk.set("Caption", "Paid \"yes\"")
        .set("DefaultValue", "")
        .set("TripleState", true)
        .set("ControlSource", "Paid");
    expectGolden("checkbox.txt", b.write(chk, WriteCheckBox));
    EXPECT_EQ(b.hints(), "CheckBoxCode\r\nOrders\r\nchkPaid\r\nchkPaid\r\n\r\n");
}

TEST(CheckBoxWriter, DefaultValuesAndBinding) {
    struct Case {
        const char* defaultValue;
        const char* valueLine;  // "" for none
    } cases[] = {{"True", "Value = 1"}, {"-1", "Value = 1"}, {"False", "Value = 0"},
                 {"0", "Value = 0"},    {"Maybe", ""},       {"=Date()>#1/1/2000#", ""}};
    for (const auto& c : cases) {
        Bench b;
        auto& chk = b.form.add(106, "chk");
        chk.set("DefaultValue", c.defaultValue).set("ControlSource", "=[Total]>0");
        std::string block = b.write(chk, WriteCheckBox);
        EXPECT_EQ(has(block, "\r\nValue = "), *c.valueLine != '\0') << c.defaultValue;
        if (*c.valueLine) {
            EXPECT_TRUE(has(block, c.valueLine)) << c.defaultValue;
        }
        EXPECT_FALSE(has(block, "DataSource"));
        EXPECT_TRUE(has(b.hints(), "CalcExpr\r\nOrders\r\n\r\ndatOrders\r\nchk.value\r\n[Total]>0\r\n"));
    }
    Bench b;
    auto& group = b.form.add(107, "grp");
    auto& inGroup = b.form.add(106, "chkIn", &group);
    EXPECT_TRUE(b.write(inGroup, WriteCheckBox).empty());
    EXPECT_EQ(b.ctx.state.ControlCount, 0);
    b.write(b.form.add(106, "chkFls").set("DefaultValue", "=Date()>#1/1/2000#"), WriteCheckBox);
    EXPECT_TRUE(has(b.hints(), "CalcExpr\r\nOrders\r\n\r\n\r\nchkFls.Value\r\nDate()>#1/1/2000#\r\n"));
}

TEST(TextBoxWriter, Golden) {
    Bench b;
    auto& t = b.form.add(109, "txtPrice");
    t.set("ControlSource", "=[Price]*[Qty]").set("DefaultValue", "\"abc\"").set("TextAlign", 3);
    t.set("Height", 600).set("Locked", true).set("ScrollBars", 2).set("BackStyle", 0).set("SpecialEffect", 2);
    t.set("BorderStyle", 0).set("Format", "Currency");
    expectGolden("textbox.txt", b.write(t, WriteTextBox));
    EXPECT_EQ(b.hints(),
              "CalcExpr\r\nOrders\r\n\r\ndatOrders\r\ntxtPrice.text\r\n[Price]*[Qty]\r\n"
              "TextBoxCode\r\nOrders\r\ntxtPrice\r\ntxtPrice\r\n\r\n");
}

TEST(TextBoxWriter, DatePickerChoice) {
    struct Case {
        const char* format;
        bool useDTPicker;
        bool isVB5;
        const char* formatLine;  // "" when a text box is written
    } cases[] = {{"Short Date", true, false, "Format = 22937601"},
                 {"Long Time", true, false, "Format = 22872066"},
                 {"Long Date", true, false, "Format = 22937600"},
                 {"short date", true, false, ""},
                 {"Short Date", false, false, ""},
                 {"Short Date", true, true, ""}};
    for (const auto& c : cases) {
        Bench b;
        b.options.UseDTPicker = c.useDTPicker;
        b.options.IsVB5 = c.isVB5;
        auto& t = placed(b.form.add(109, "txtWhen"));
        t.set("Format", c.format).set("DefaultValue", "=Date()").set("ControlSource", "OrderDate");
        std::string block = b.write(t, WriteTextBox);
        if (*c.formatLine) {
            EXPECT_TRUE(
                has(block,
                    "Begin MSComCtl2.DTPicker txtWhen\r\nLeft = 100\r\nTop = 200\r\n_Version = 393216\r\n"
                    "Width = 1000\r\n_ExtentX = 1764\r\nHeight = 300\r\n_ExtentY = 529\r\n"
                    "DataSource =\"datOrders\"\r\nDataField =\"OrderDate\"\r\n"))
                << c.format;
            EXPECT_TRUE(has(block, c.formatLine)) << c.format;
            // Bound: the default goes to new records.
            EXPECT_TRUE(
                has(b.hints(), "NewRecordExpr\r\nOrders\r\n\r\ndatOrders\r\ntxtWhen.Value\r\nDate()\r\n"));
            EXPECT_EQ(b.ctx.state.ObjectReferences.size(), 1u);
        } else {
            EXPECT_TRUE(has(block, "Begin VB.TextBox txtWhen\r\n")) << c.format;
            EXPECT_TRUE(
                has(b.hints(), "NewRecordExpr\r\nOrders\r\n\r\ndatOrders\r\ntxtWhen.Text\r\nDate()\r\n"));
        }
    }
}

TEST(ControlFrame, PlacementAndAbsentProperties) {
    Bench b;
    auto& t = placed(b.form.add(109, "txt"));
    b.ctx.state.SubformOffsetX = 1000;
    b.ctx.state.SubformOffsetY = 500;
    b.ctx.state.SectionTop = 300;
    std::string block = b.write(t, WriteTextBox);
    EXPECT_TRUE(has(block, "\r\nLeft = 1100\r\nTop = 1000\r\n"));

    // A kind without Enabled, TabStop and FontName (a rectangle): no lines, no font block.
    auto& bare = b.form.add(101, "txtBare");
    block = b.write(bare, WriteTextBox);
    EXPECT_FALSE(has(block, "Enabled"));
    EXPECT_FALSE(has(block, "TabStop"));
    EXPECT_FALSE(has(block, "BeginProperty"));

    // Positions are Longs: a tall form keeps its Top lines; a value past a Long drops the line.
    auto& tall = b.form.add(109, "txtTall");
    tall.set("Top", 30000);
    b.ctx.state.SectionTop = 30000;
    b.ctx.state.SubformOffsetY = 0;
    EXPECT_TRUE(has(b.write(tall, WriteTextBox), "\r\nTop = 60000\r\n"));
    auto& huge = b.form.add(109, "txtHuge");
    huge.set("Top", 2147483000).set("Left", -5);
    block = b.write(huge, WriteTextBox);
    EXPECT_FALSE(has(block, "\r\nTop = "));
    EXPECT_TRUE(has(block, "\r\nLeft = 995\r\n"));
    EXPECT_GE(b.diag.size(), 1u);
}

// A writer leaves the form's buffers alone: it gives back its block, placed as its input says,
// its records and its libraries, and the layout files them.
TEST(ControlWriters, GiveBackWhatTheLayoutFiles) {
    Bench b;
    b.options.UseDTPicker = true;
    auto& t = placed(b.form.add(109, "txtWhen"));
    t.set("Format", "Short Date").set("DefaultValue", "=Date()");
    ControlInput in = forms::controls::MakeControlInput(b.ctx, t);
    in.Place.PageLeftOffset = HiddenTabLeftOffset;  // on a hidden page
    in.Place.OffsetY = 500;                         // in an inlined subform
    ControlOutput out = WriteTextBox(b.ctx, in);
    EXPECT_TRUE(b.ctx.state.FormBodyText.empty());
    EXPECT_TRUE(b.hints().empty());
    EXPECT_TRUE(b.ctx.state.ObjectReferences.empty());
    EXPECT_TRUE(has(out.Block, "Begin MSComCtl2.DTPicker txtWhen\r\nLeft = -74900\r\nTop = 700\r\n"));
    EXPECT_TRUE(has(out.Hints, "CalcExpr\r\nOrders\r\n\r\n\r\ntxtWhen.Value\r\nDate()\r\n"));
    ASSERT_EQ(out.References.size(), 1u);
    EXPECT_EQ(out.References.item(1).FileName, "MSCOMCT2.OCX");

    const std::string block = out.Block, hints = out.Hints;
    FileControl(b.ctx, in, std::move(out));
    EXPECT_EQ(b.ctx.state.FormBodyText, "\r\n" + block);
    EXPECT_EQ(b.hints(), hints);
    EXPECT_EQ(b.ctx.state.ObjectReferences.size(), 1u);
}

}  // namespace
