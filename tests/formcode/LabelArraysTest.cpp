// Label folding of a form over the control limit.
#include "ReplayFixture.h"

namespace formcode::test {
namespace {

using K = HintKeyword;

class LabelArrays : public ReplayFixture {
protected:
    // A form of `labels` labels (Label1 ...) and `others` text boxes; the form file holds a
    // VB.Label block per label, a page line for Label7 and caption code for Label3.
    void makeForm(int labels, int others, const std::vector<std::string>& code = {}) {
        std::vector<std::vector<std::string>> controls;
        std::string designer;
        for (int i = 1; i <= labels; ++i) {
            controls.push_back({"Label", "Name =\"Label" + std::to_string(i) + "\""});
            designer += "Begin VB.Label Label" + std::to_string(i) + "\r\nCaption = \"x\"\r\nEnd\r\n";
        }
        for (int i = 1; i <= others; ++i)
            controls.push_back({"TextBox", "Name =\"txt" + std::to_string(i) + "\""});
        addForm("Orders", exportForm({}, controls));
        openForm("Orders");
        std::string t = "VERSION 5.00\r\nBegin VB.Form Orders\r\n" + designer +
                        "Tab(0).Control(4)=\"Label7\"\r\nEnd\r\n"
                        "Attribute VB_Name = \"Orders\"\r\n'PORTA Form Code for Orders\r\n";
        for (const auto& l : code) t += l + "\r\n";
        t += "'PORTA End Form Code for Orders\r\n";
        ASSERT_TRUE(files_.writeAll("C:\\Out\\Orders.frm", t));
        formPath_ = "C:\\Out\\Orders.frm";
        state_.LabelCaptionCode = "\r\nMe.Label3.Caption = \"a\" & vbCrLf & \"b\"";
        hint(K::CtlCounts, {std::to_string(labels + others), "0"});
        hint(K::TooManyControls, {"Orders"});
    }
};

TEST_F(LabelArrays, ThreeHundredLabelsFoldUnderTheLimit) {
    makeForm(300, 0,
             {"Private Sub Label5_Click()", "End Sub", "Private Sub Form_Load()",
              "Label9.Caption = \"named\"", "End Sub"});
    replay("Orders");
    EXPECT_EQ(state_.FormRefused, 0);
    EXPECT_EQ(state_.FormCtlCount, 252);  // folding stops right below 253
    const std::string f = formFile();
    EXPECT_NE(f.find("Begin VB.Label Label1\r\nIndex = 0\r\n"), std::string::npos);
    EXPECT_NE(f.find("Tab(0).Control(4)=\"Label1(5)\""), std::string::npos);  // Label7, the 5th element
    EXPECT_EQ(state_.LabelCaptionCode, "\r\nMe.Label1(2).Caption = \"a\" & vbCrLf & \"b\"");
    // Labels the code names keep their own controls.
    EXPECT_NE(f.find("Begin VB.Label Label5\r\nCaption"), std::string::npos);
    EXPECT_NE(f.find("Begin VB.Label Label9\r\nCaption"), std::string::npos);
    EXPECT_NE(f.find("Begin VB.Label Label300\r\nCaption"), std::string::npos);  // not needed any more
}

TEST_F(LabelArrays, NoMeansTheFormIsRefusedAndNothingFolds) {
    makeForm(100, 200);
    writeHints("Orders");
    FormCodeEnv e = env();
    std::string asked;
    e.services.Message = [&](const platform::ui::MessageBox& box) {
        asked = box.text;
        return platform::ui::MsgAnswer::No;
    };
    replayInto(e, "Orders");
    EXPECT_NE(state_.FormRefused, 0);
    EXPECT_EQ(asked,
              "The form \"Orders\" has 300 controls.  Visual Basic has a limit of 254 controls.  Portavex "
              "can reduce "
              "the control count by converting some of the labels into Control Arrays.  Do you want Portavex "
              "to do this?");
    EXPECT_EQ(formFile().find("Index = "), std::string::npos);
}

}  // namespace
}  // namespace formcode::test
