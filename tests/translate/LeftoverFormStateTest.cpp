// The run keeps the last form's code state (label captions, start-up statements, helper flags)
// while it goes on with reports and modules: none of it reaches a module's or a report's code.
#include <gtest/gtest.h>

#include <string>

#include "translate/StandardPipeline.h"
#include "translate/TranslationDriver.h"

namespace translate {
namespace {

std::string Translate(CodeKind kind, const std::string& code, engine::FormCodeState form,
                      ModuleStats* stats = nullptr) {
    static const RulePipeline pipeline = MakeStandardPipeline();
    RecordingTranslationLog log;
    TranslationContext ctx;
    ctx.log = &log;
    ctx.form = &form;
    std::string in = kind == CodeKind::Module ? "" : "VERSION 5.00\r\nBegin VB.Form X\r\nEnd\r\n";
    const std::string out = TranslateText(in + code, kind, "X", pipeline, ctx);
    if (stats) *stats = log.statsRows().at(0);
    return out;
}

TEST(LeftoverFormState, StaysOutOfModulesAndReports) {
    engine::FormCodeState last;
    last.LabelCaptionCode = "lblNote.Caption = \"a\" & vbCrLf & \"b\"";
    last.FormLoadStatements = "txtA.Text = \"\"";
    last.HelperWritten[1] = last.HelperWritten[2] = last.HelperWritten[4] = true;
    last.FormPictureStretch = true;

    ModuleStats module;
    const std::string bas =
        Translate(CodeKind::Module, "Sub Form_Load()\r\nEnd Sub\r\nSub A()\r\nEnd Sub\r\n", last, &module);
    EXPECT_EQ(bas, "Sub Form_Load()\r\nEnd Sub\r\nSub A()\r\nEnd Sub\r\n");
    EXPECT_EQ(module.SubCount, 2);
    EXPECT_EQ(module.TotalLines, 4);

    const std::string dsr = Translate(CodeKind::Report, "Sub A()\r\nEnd Sub\r\n", last);
    EXPECT_EQ(dsr.find("Form_Load"), std::string::npos) << dsr;
    EXPECT_EQ(dsr.find("Form_Activate"), std::string::npos) << dsr;
    EXPECT_EQ(dsr.find("lblNote"), std::string::npos) << dsr;

    // The form itself still gets its start-up work.
    const std::string frm = Translate(CodeKind::Form, "Sub A()\r\nEnd Sub\r\n", last);
    EXPECT_NE(frm.find("Private Sub Form_Load()\r\nCall InitializeListBoxes()"), std::string::npos) << frm;
    EXPECT_NE(frm.find("lblNote.Caption"), std::string::npos) << frm;
    EXPECT_NE(frm.find("Private Sub Form_Activate()"), std::string::npos) << frm;
}

}  // namespace
}  // namespace translate
