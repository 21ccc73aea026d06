#include <gtest/gtest.h>

#include <sstream>

#include "platform/ui/ConsoleUi.h"

using namespace platform::ui;

TEST(ConsoleUi, ElapsedText) {
    EXPECT_EQ(elapsedText(7), "Time Elapsed: 0 minutes 7 seconds");
    EXPECT_EQ(elapsedText(60), "Time Elapsed: 1 minute 0 seconds");
    EXPECT_EQ(elapsedText(119), "Time Elapsed: 1 minute 59 seconds");
    EXPECT_EQ(elapsedText(721), "Time Elapsed: 12 minutes 1 seconds");
}

TEST(ConsoleUi, AnswersThatLoseNoDataUnlessTold) {
    MessageBox save{
        "Save session settings?", "Portavex", MsgKind::Question, MsgButtons::YesNo, false, 0, MsgAnswer::No};
    MessageBox info{"Nothing to convert!", "Portavex", MsgKind::Information, MsgButtons::Ok, false, 0,
                    MsgAnswer::Ok};
    struct Case {
        AnswerPolicy policy;
        MsgAnswer expected;
    };
    for (auto c : {Case{AnswerPolicy::Default, MsgAnswer::No}, Case{AnswerPolicy::Yes, MsgAnswer::Yes},
                   Case{AnswerPolicy::No, MsgAnswer::No}}) {
        std::ostringstream out;
        ConsoleUi ui(out, {c.policy, false, false, {}});
        EXPECT_EQ(ui.message(save), c.expected);
        EXPECT_EQ(ui.message(info), MsgAnswer::Ok);
    }
    std::ostringstream out;
    ConsoleUi ui(out, {});
    (void)ui.message(save);
    EXPECT_EQ(out.str(), "question: Save session settings? [No]\n");
}

TEST(ConsoleUi, PlainProgressLinesWhenNotATerminal) {
    std::ostringstream out;
    ConsoleUi ui(out, {});
    ui.progressStart(4, "Converting...");
    ui.progressUpdate(3, "frmOrders");
    ui.progressEnd();
    EXPECT_EQ(out.str(), "Converting... (4)\n[3/4] frmOrders\nTime Elapsed: 0 minutes 0 seconds\n");
}
