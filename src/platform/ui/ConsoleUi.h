// The command line's host UI: message boxes are printed and answered without asking (the answer
// that loses no data, or what --yes/--no says), progress is a bar with the object being converted
// and the elapsed time on a terminal and plain lines otherwise.
#pragma once

#include <chrono>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/ui/HostUi.h"

namespace platform::ui {

// The words of the elapsed-time line ("Time Elapsed:", "minute", "minutes", "seconds").
struct ElapsedWords {
    std::string prefix = "Time Elapsed:";
    std::string minute = "minute";
    std::string minutes = "minutes";
    std::string seconds = "seconds";
};

// "Time Elapsed: 1 minute 0 seconds" for 60 seconds (the seconds word has no singular).
std::string elapsedText(long seconds, const ElapsedWords& words = {});

enum class AnswerPolicy { Default, Yes, No };

class ConsoleUi : public HostUi {
public:
    struct Options {
        AnswerPolicy answers = AnswerPolicy::Default;
        bool quiet = false;     // no progress, messages only when they are errors
        bool terminal = false;  // draw a bar that rewrites one line
        ElapsedWords words;
        // The counter counts objects: every progress update is one object done, out of
        // `objectTotal` (the run's progress units are not shown). 0: the units as given.
        int objectTotal = 0;
        // The clock of the elapsed time and of the plain lines (tests give their own).
        std::function<std::chrono::steady_clock::time_point()> clock;
    };

    ConsoleUi(std::ostream& out, Options options);

    MsgAnswer message(const MessageBox& box) override;
    void progressStart(int maximum, const std::string& caption) override;
    void progressUpdate(int value, const std::string& objectName) override;
    void progressEnd() override;
    std::vector<std::string> chooseReports(const std::vector<std::string>& names) override;
    void busy(bool) override {}

    // Converts the engine's code-page text for the terminal (identity by default).
    void setTextDecoder(std::function<std::string(const std::string&)> decode) {
        decode_ = std::move(decode);
    }
    // Reports to print at the end (all when empty and chooseAll).
    void setReportChoice(std::vector<std::string> names, bool all) {
        reportChoice_ = std::move(names);
        chooseAllReports_ = all;
    }
    // The number of objects the counter counts up to (see Options::objectTotal).
    void setObjectTotal(int total) { opt_.objectTotal = total; }
    // Every message shown, for the summary and the log.
    const std::vector<std::string>& transcript() const { return transcript_; }

private:
    MsgAnswer answerFor(const MessageBox& box) const;
    void drawBar(const std::string& objectName);
    std::string text(const std::string& s) const { return decode_ ? decode_(s) : s; }

    std::ostream& out_;
    Options opt_;
    std::function<std::string(const std::string&)> decode_;
    std::vector<std::string> reportChoice_;
    bool chooseAllReports_ = true;
    std::vector<std::string> transcript_;
    int max_ = 0;
    int value_ = 0;
    bool barDrawn_ = false;
    std::chrono::steady_clock::time_point now() const {
        return opt_.clock ? opt_.clock() : std::chrono::steady_clock::now();
    }

    std::chrono::steady_clock::time_point start_;
    std::chrono::steady_clock::time_point lastLine_;
    bool lineShown_ = false;
};

}  // namespace platform::ui
