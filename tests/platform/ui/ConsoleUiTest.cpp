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
        ConsoleUi::Options o;
        o.answers = c.policy;
        ConsoleUi ui(out, o);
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

// Without a terminal an object's line is printed at most once a second (the last object's
// always), and the counter counts objects, not the run's progress units.
TEST(ConsoleUi, PlainLinesAtMostOnceASecondCountingObjects) {
    using namespace std::chrono;
    steady_clock::time_point t{};
    std::ostringstream out;
    ConsoleUi::Options o;
    o.objectTotal = 4;
    o.clock = [&t] { return t; };
    ConsoleUi ui(out, o);
    ui.progressStart(8, "Converting...");
    ui.progressUpdate(3, "frmOrders");  // a form: three units, one object
    t += milliseconds(400);
    ui.progressUpdate(4, "basMain");  // within the second: no line
    t += milliseconds(700);
    ui.progressUpdate(5, "rptSales");  // past the second
    t += milliseconds(10);
    ui.progressUpdate(8, "frmCustomers");  // the last object
    t += seconds(61);
    ui.progressEnd();
    EXPECT_EQ(out.str(),
              "Converting... (4)\n[1/4] frmOrders\n[3/4] rptSales\n[4/4] frmCustomers\n"
              "Time Elapsed: 1 minute 2 seconds\n");
}
