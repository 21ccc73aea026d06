// Forms as real applications export them, read through the real reader: sizes left out of the
// export, blocks of newer Access versions, pictures that are not converted, lines in footers and
// the writers whose output VB6 would refuse on load. One small export per behaviour.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/FormNames.h"
#include "forms/FormFixtures.h"
#include "forms/layout/AccessDesign.h"
#include "forms/layout/FormFile.h"
#include "platform/access/AccessApp.h"

using namespace forms::base;
using namespace forms::layout;
namespace pa = platform::access;

namespace {

std::string indent(const std::string& lines, int levels) {
    std::string out, pad(static_cast<std::size_t>(levels) * 4, ' ');
    std::size_t start = 0;
    while (start < lines.size()) {
        std::size_t end = lines.find('\n', start);
        if (end == std::string::npos) end = lines.size();
        out += pad + lines.substr(start, end - start) + "\r\n";
        start = end + 1;
    }
    return out;
}

// A form export: form lines, then sections; `detail` holds the detail's controls and `footer`,
// when given, the form footer's.
std::string formExport(const std::string& formLines, const std::string& detail,
                       const std::string& footer = "") {
    std::string s =
        "Version =21\r\nVersionRequired =20\r\nBegin Form\r\n" + indent(formLines, 1) + "    Begin\r\n";
    s += "        Begin Section\r\n            Height =2000\r\n            Name =\"Detail\"\r\n            "
         "Begin\r\n";
    s += indent(detail, 4) + "            End\r\n        End\r\n";
    if (!footer.empty()) {
        s += "        Begin FormFooter\r\n            Height =1000\r\n            Name =\"FormFooter\"\r\n";
        s += "            Begin\r\n" + indent(footer, 4) + "            End\r\n        End\r\n";
    }
    s += "    End\r\nEnd\r\n";
    return s;
}

struct Converted {
    std::string frm, hints;
    vb::CollectingSink diag;
    bool read = false;

    bool has(const std::string& line) const { return frm.find("\r\n" + line + "\r\n") != std::string::npos; }
    bool said(const std::string& text) const {
        for (const auto& d : diag.items())
            if (d.message.find(text) != std::string::npos) return true;
        return false;
    }
};

struct ConvertOptions {
    bool ado = false;
    bool datePicker = false;
    std::map<std::string, forms::test::MemServices::Mapping> customControls;
};

void convert(Converted& out, const std::string& name, const std::string& exportText, ConvertOptions o = {}) {
    vb::CollectingSink readSink;
    auto app = pa::AccessApp::empty();
    if (!app->addObject(pa::obj::Form, name, exportText, name + ".bas", readSink)) {
        for (const auto& d : readSink.items()) out.diag.report(d);
        return;
    }
    out.read = true;
    for (const auto& d : readSink.items()) out.diag.report(d);
    LayoutOptions options;
    options.OptionCount = 11;
    options.OutputFolder = "C:\\Out\\";
    options.UseADO = o.ado;
    options.UseDTPicker = o.datePicker;
    AccessFormSource source(*app);
    forms::test::MemServices services;
    services.customControls = o.customControls;
    FormConversionEnv env{options, source, services, out.diag};
    ConvertForm(name, env);
    out.frm = services.files["C:\\Out\\" + engine::FormVbNameBase(name) + ".frm"];
    out.hints = services.files["C:\\Out\\" + engine::FormVbNameBase(name) + ".hnt"];
}

}  // namespace

TEST(RealApplications, SizesLeftOutOfTheExportAreNeverZero) {
    Converted c;
    convert(c, "Sizes",
            formExport("Width =6000\nBegin\n    Begin TextBox\n        Width =1701\n    End\nEnd",
                       "Begin TextBox\n    Left =100\n    Top =100\n    Name =\"txtA\"\nEnd\n"
                       "Begin CommandButton\n    Left =100\n    Top =500\n    Name =\"cmdB\"\n"
                       "    LayoutCachedLeft =100\n    LayoutCachedTop =500\n    LayoutCachedWidth =1300\n"
                       "    LayoutCachedHeight =900\nEnd\n"
                       "Begin OptionGroup\n    Left =3000\n    Top =60\n    Name =\"grpC\"\nEnd"));
    ASSERT_TRUE(c.read);
    EXPECT_NE(c.frm.find("Begin VB.TextBox txtA\r\n"), std::string::npos) << c.frm;
    EXPECT_TRUE(c.has("Width = 1701"));  // the form's TextBox block
    EXPECT_TRUE(c.has("Height = 240"));  // a text box's own size
    EXPECT_TRUE(c.has("Width = 1200"));  // laid-out extent minus Left
    EXPECT_TRUE(c.has("Height = 400"));
    EXPECT_TRUE(c.has("Top = 0"));  // the group's frame, 150 above a group at 60
    EXPECT_EQ(c.frm.find("Width = 0\r\n"), std::string::npos);
    EXPECT_EQ(c.frm.find("Height = 0\r\n"), std::string::npos);
}

TEST(RealApplications, ControlsNamedLikeKeywordsOrFormsAreRenamed) {
    Converted c;
    convert(c, "Events",
            formExport("Width =6000",
                       "Begin TextBox\n    Left =100\n    Top =100\n    Width =900\n    Height =300\n"
                       "    Name =\"Date\"\nEnd\n"
                       "Begin CommandButton\n    Left =100\n    Top =500\n    Width =900\n    Height =300\n"
                       "    Name =\"New\"\nEnd\n"
                       "Begin CommandButton\n    Left =100\n    Top =900\n    Width =900\n    Height =300\n"
                       "    Name =\"Events\"\nEnd"));
    ASSERT_TRUE(c.read);
    EXPECT_NE(c.frm.find("Begin VB.TextBox DateA\r\n"), std::string::npos) << c.frm;
    EXPECT_NE(c.frm.find("Begin VB.CommandButton NewA\r\n"), std::string::npos);
    EXPECT_NE(c.frm.find("Begin VB.CommandButton EventsA\r\n"), std::string::npos);  // the form's own name
}

TEST(RealApplications, DatePickerHasHimetricExtentsAClassedFontAndItsDefaultInCode) {
    Converted c;
    convert(c, "Dates",
            formExport("Width =6000",
                       "Begin TextBox\n    Left =100\n    Top =100\n    Width =1440\n    Height =288\n"
                       "    Name =\"txtWhen\"\n    Format =\"Short Date\"\n    DefaultValue =\"Now()\"\n"
                       "    ForeColor =-2147483617\n    BackColor =-2147483613\nEnd"),
            {.ado = false, .datePicker = true, .customControls = {}});
    ASSERT_TRUE(c.read);
    EXPECT_TRUE(c.has("_ExtentX = 2539")) << c.frm;
    EXPECT_TRUE(c.has("_ExtentY = 508"));
    EXPECT_TRUE(c.has("BeginProperty Font {0BE35203-8F91-11CE-9DE3-00AA004BB851}"));
    EXPECT_EQ(c.frm.find("Value = Now()"), std::string::npos);
    EXPECT_NE(c.hints.find("CalcExpr\r\nDates\r\n\r\n\r\ntxtWhen.Value\r\nNow()\r\n"), std::string::npos)
        << c.hints;
    // Access's own system colours past the last Windows one become VB6 system colours.
    EXPECT_TRUE(c.has("ForeColor= &H80000008&"));
    EXPECT_TRUE(c.has("BackColor= &H8000000F&"));
}

TEST(RealApplications, TimerIntervalStaysWithinWhatVbTakes) {
    Converted c;
    convert(c, "Slow", formExport("Width =6000\nTimerInterval =120000\nOnTimer =\"[Event Procedure]\"", ""));
    ASSERT_TRUE(c.read);
    EXPECT_TRUE(c.has("Interval = 65535")) << c.frm;
    EXPECT_TRUE(c.said("timer interval of 120000 ms written as 65535 ms"));
}

TEST(RealApplications, EmbeddedMacrosAndBrokenPiecesLeaveTheRestOfTheForm) {
    Converted c;
    convert(
        c, "Newer",
        formExport("Width =6000\nOnLoadEmMacro = Begin\n    Version =196611\n    ColumnsShown =8\n    Begin\n"
                   "        Action =\"Beep\"\n    End\nEnd",
                   "Begin CommandButton\n    Left =100\n    Top =100\n    Width =900\n    Height =300\n"
                   "    OnClickEmMacro = Begin\n        Version =196611\n        Begin\n"
                   "            Action =\"CloseWindow\"\n        End\n    End\n    Name =\"cmdClose\"\nEnd\n"
                   "Begin Image\n    Left =100\n    Top =500\n    Width =900\n    Height =300\n    Name "
                   "=\"imgLogo\"\n"
                   "    PictureData = Begin\n        0x2800000010\n        not hex at all\n    End\nEnd\n"
                   "Begin Label\n    Left =100\n    Top =900\n    Width =900\n    Height =300\n    Name "
                   "=\"lblAfter\"\n"
                   "    Caption =\"after\"\n    %%% garbage\nEnd"));
    ASSERT_TRUE(c.read);
    EXPECT_NE(c.frm.find("Begin VB.CommandButton cmdClose\r\n"), std::string::npos) << c.frm;
    EXPECT_NE(c.frm.find("lblAfter"), std::string::npos);
    EXPECT_TRUE(c.said("embedded macro of cmdClose.OnClick not converted"));
    EXPECT_TRUE(c.said("embedded macro of Form.OnLoad not converted"));
    EXPECT_TRUE(c.said("hex data of imgLogo (line"));
    EXPECT_TRUE(c.said("line of lblAfter not understood, left out: %%% garbage"));
}

TEST(RealApplications, ALineInTheFooterStandsInTheFootersFrame) {
    Converted c;
    convert(
        c, "Footer",
        formExport("Width =6000",
                   "Begin Line\n    Left =100\n    Top =300\n    Width =2000\n    Name =\"lnDetail\"\nEnd",
                   "Begin Line\n    Left =100\n    Top =200\n    Width =2000\n    Name =\"lnFooter\"\nEnd\n"
                   "Begin Label\n    Left =100\n    Top =200\n    Width =900\n    Height =300\n"
                   "    Name =\"lblFooter\"\n    Caption =\"total\"\nEnd"));
    ASSERT_TRUE(c.read);
    const std::size_t footer = c.frm.find("Begin VB.Line lnFooter\r\n");
    ASSERT_NE(footer, std::string::npos) << c.frm;
    const std::string block = c.frm.substr(footer, c.frm.find("End", footer) - footer);
    EXPECT_NE(block.find("Y1 =200\r\n"), std::string::npos) << block;  // as the label beside it: Top = 200
    EXPECT_NE(c.frm.find("Begin VB.Label lblFooter"), std::string::npos);
}

TEST(RealApplications, PicturesOfNewerAccessAreNamedNotDropped) {
    Converted c;
    convert(c, "Pictures",
            formExport("Width =6000",
                       "Begin Image\n    Left =100\n    Top =100\n    Width =900\n    Height =900\n    Name "
                       "=\"imgPng\"\n"
                       "    PictureData = Begin\n        0x89504e470d0a1a0a0000000d49484452\n    End\nEnd\n"
                       "Begin Image\n    Left =1100\n    Top =100\n    Width =900\n    Height =900\n    Name "
                       "=\"imgEmbedded\"\n"
                       "    ImageData = Begin\n        0xffd8ffe000104a464946\n    End\nEnd\n"
                       "Begin CommandButton\n    Left =2100\n    Top =100\n    Width =900\n    Height =300\n"
                       "    Name =\"cmdLogo\"\n    PictureType =2\n    Picture =\"logo\"\nEnd\n"
                       "Begin Image\n    Left =3100\n    Top =100\n    Width =900\n    Height =900\n    Name "
                       "=\"imgEmpty\"\nEnd"));
    ASSERT_TRUE(c.read);
    EXPECT_TRUE(c.said("picture of Pictures.imgPng: PNG not converted"));
    EXPECT_TRUE(c.said("picture of Pictures.imgEmbedded: JPEG not converted"));
    EXPECT_TRUE(c.said("picture of Pictures.cmdLogo: shared image \"logo\" not converted"));
    EXPECT_TRUE(c.said("image Pictures.imgEmpty has no picture"));
    // The controls themselves are written.
    EXPECT_NE(c.frm.find("Begin VB.PictureBox imgPng\r\n"), std::string::npos);
    EXPECT_NE(c.frm.find("Begin VB.CommandButton cmdLogo\r\n"), std::string::npos);
}

TEST(RealApplications, CustomControlsAreMappedOrReported) {
    Converted c;
    ConvertOptions o;
    o.customControls["MSCAL.Calendar.7"] = {"MSACAL.Calendar", "{8E27C92E-1264-101C-8A2F-040224009C02}#7.0#0",
                                            "MSCAL.OCX"};
    const std::string calendar =
        "Begin CustomControl\n    Left =100\n    Top =100\n    Width =2000\n    Height =1500\n"
        "    OLEClass =\"Calendar Control 8.0\"\n    Class =\"MSCAL.Calendar.7\"\n";
    convert(
        c, "Custom",
        formExport("Width =6000",
                   calendar + "    Name =\"calFrom\"\nEnd\n" + calendar + "    Name =\"calTo\"\nEnd\n" +
                       "Begin CustomControl\n    Left =100\n    Top =2000\n    Width =900\n    Height =300\n"
                       "    Class =\"Odd.Gadget.1\"\n    Name =\"ocxOdd\"\nEnd"),
        o);
    ASSERT_TRUE(c.read);
    EXPECT_NE(c.frm.find("Begin MSACAL.Calendar calFrom\r\nHeight = 1500\r\nLeft = 100\r\n"),
              std::string::npos)
        << c.frm;
    EXPECT_NE(c.frm.find("Begin MSACAL.Calendar calTo\r\n"), std::string::npos);
    EXPECT_TRUE(c.has("Visible = -1"));
    // One object line for the two calendars.
    const std::string object = "Object=\"{8E27C92E-1264-101C-8A2F-040224009C02}#7.0#0\"; \"MSCAL.OCX\"";
    const std::size_t first = c.frm.find(object);
    ASSERT_NE(first, std::string::npos) << c.frm;
    EXPECT_EQ(c.frm.find(object, first + 1), std::string::npos);
    // The unmapped control: no block, a warning and a report row of reason 10.
    EXPECT_EQ(c.frm.find("ocxOdd"), std::string::npos);
    EXPECT_TRUE(c.said(
        "custom control \"ocxOdd\" not converted: no VB control is mapped to its class \"Odd.Gadget.1\""));
    EXPECT_NE(c.hints.find("AddToReport\r\nCustom\r\n10\r\nocxOdd\r\n"), std::string::npos) << c.hints;
    EXPECT_NE(c.hints.find("AddToReport\r\nCustom\r\n4\r\ncalFrom\r\n"), std::string::npos);
    EXPECT_NE(c.hints.find("CtlCounts\r\n2\r\n2\r\n"), std::string::npos);
}
