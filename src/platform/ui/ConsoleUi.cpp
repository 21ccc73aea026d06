#include "platform/ui/ConsoleUi.h"

#include <algorithm>

namespace platform::ui {
namespace {

const char* answerName(MsgAnswer a) {
    switch (a) {
        case MsgAnswer::Ok:
            return "OK";
        case MsgAnswer::Cancel:
            return "Cancel";
        case MsgAnswer::Yes:
            return "Yes";
        case MsgAnswer::No:
            return "No";
    }
    return "OK";
}

const char* kindName(MsgKind k) {
    switch (k) {
        case MsgKind::Information:
            return "information";
        case MsgKind::Critical:
            return "error";
        case MsgKind::Exclamation:
            return "warning";
        case MsgKind::Question:
            return "question";
    }
    return "information";
}

}  // namespace

std::string elapsedText(long seconds, const ElapsedWords& words) {
    if (seconds < 0) seconds = 0;
    long minutes = seconds / 60;
    long secs = seconds % 60;
    return words.prefix + " " + std::to_string(minutes) + " " +
           (minutes == 1 ? words.minute : words.minutes) + " " + std::to_string(secs) + " " + words.seconds;
}

ConsoleUi::ConsoleUi(std::ostream& out, Options options) : out_(out), opt_(std::move(options)) {
    start_ = now();
}

MsgAnswer ConsoleUi::answerFor(const MessageBox& box) const {
    bool question = box.buttons == MsgButtons::YesNo || box.buttons == MsgButtons::YesNoCancel;
    if (question && opt_.answers == AnswerPolicy::Yes) return MsgAnswer::Yes;
    if (question && opt_.answers == AnswerPolicy::No) return MsgAnswer::No;
    if (box.buttons == MsgButtons::Ok) return MsgAnswer::Ok;
    return box.defaultAnswer;
}

MsgAnswer ConsoleUi::message(const MessageBox& box) {
    MsgAnswer a = answerFor(box);
    std::string line = std::string(kindName(box.kind)) + ": " + text(box.text);
    bool question = box.buttons != MsgButtons::Ok;
    if (question) line += " [" + std::string(answerName(a)) + "]";
    transcript_.push_back(line);
    if (!opt_.quiet || box.kind == MsgKind::Critical) {
        if (barDrawn_) {
            out_ << "\n";
            barDrawn_ = false;
        }
        out_ << line << "\n";
        out_.flush();
    }
    return a;
}

void ConsoleUi::progressStart(int maximum, const std::string& caption) {
    max_ = opt_.objectTotal > 0 ? opt_.objectTotal : maximum;
    value_ = 0;
    start_ = now();
    lineShown_ = false;
    if (opt_.quiet) return;
    if (!opt_.terminal) out_ << text(caption) << " (" << max_ << ")\n";
}

void ConsoleUi::drawBar(const std::string& objectName) {
    constexpr int width = 30;
    int filled = max_ > 0 ? std::clamp(value_ * width / max_, 0, width) : width;
    long secs = static_cast<long>(std::chrono::duration_cast<std::chrono::seconds>(now() - start_).count());
    std::string name = text(objectName);
    if (name.size() > 30) name = name.substr(0, 27) + "...";
    out_ << "\r[" << std::string(static_cast<std::size_t>(filled), '#')
         << std::string(static_cast<std::size_t>(width - filled), '.') << "] " << value_ << "/" << max_ << " "
         << elapsedText(secs, opt_.words) << "  " << name << "\x1b[K";
    out_.flush();
    barDrawn_ = true;
}

void ConsoleUi::progressUpdate(int value, const std::string& objectName) {
    value_ = opt_.objectTotal > 0 ? value_ + 1 : value;
    if (opt_.quiet) return;
    if (opt_.terminal) {
        drawBar(objectName);
        return;
    }
    // A log or a pipe gets a line at most once a second, and the last object's always.
    auto t = now();
    bool last = max_ > 0 && value_ >= max_;
    if (objectName.empty() || (lineShown_ && !last && t - lastLine_ < std::chrono::seconds(1))) return;
    out_ << "[" << value_ << "/" << max_ << "] " << text(objectName) << "\n";
    lastLine_ = t;
    lineShown_ = true;
}

void ConsoleUi::progressEnd() {
    if (opt_.quiet) return;
    if (barDrawn_) {
        out_ << "\n";
        barDrawn_ = false;
    }
    long secs = static_cast<long>(std::chrono::duration_cast<std::chrono::seconds>(now() - start_).count());
    out_ << elapsedText(secs, opt_.words) << "\n";
}

std::vector<std::string> ConsoleUi::chooseReports(const std::vector<std::string>& names) {
    if (chooseAllReports_ && reportChoice_.empty()) return names;
    std::vector<std::string> chosen;
    for (const auto& n : names)
        if (std::find(reportChoice_.begin(), reportChoice_.end(), n) != reportChoice_.end())
            chosen.push_back(n);
    return chosen;
}

}  // namespace platform::ui
