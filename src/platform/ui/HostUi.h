// Host user interface: every message box, progress display and pointer change of the engine goes
// through this interface, so the command line, the Qt window and tests share the engine code.
#pragma once

#include <string>
#include <vector>

namespace platform::ui {

// Message box kinds as VB's MsgBox flags combine them.
enum class MsgKind { Information, Critical, Exclamation, Question };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgAnswer { Ok, Cancel, Yes, No };

struct MessageBox {
    std::string text;  // code-page bytes, as the engine built it
    std::string title;
    MsgKind kind = MsgKind::Information;
    MsgButtons buttons = MsgButtons::Ok;
    bool helpButton = false;
    int helpContext = 0;
    MsgAnswer defaultAnswer = MsgAnswer::Ok;  // the answer that loses no data
};

class HostUi {
public:
    virtual ~HostUi() = default;

    virtual MsgAnswer message(const MessageBox& box) = 0;

    // Progress of a run: maximum, current value and the object being converted.
    virtual void progressStart(int maximum, const std::string& caption) = 0;
    virtual void progressUpdate(int value, const std::string& objectName) = 0;
    virtual void progressEnd() = 0;
    // The title of the next progress display (the update check's "Download Progress").
    virtual void progressTitle(const std::string&) {}

    // Report selection: the names offered, returns those chosen.
    virtual std::vector<std::string> chooseReports(const std::vector<std::string>& names) = 0;

    virtual void busy(bool on) = 0;
};

// Records every call and answers each question with its default answer; for tests and for
// headless library use.
class RecordingUi : public HostUi {
public:
    std::vector<MessageBox> messages;
    std::vector<std::string> progressLog;
    bool chooseAll = true;

    MsgAnswer message(const MessageBox& box) override {
        messages.push_back(box);
        return box.defaultAnswer;
    }
    void progressStart(int maximum, const std::string& caption) override {
        progressLog.push_back("start " + std::to_string(maximum) + " " + caption);
    }
    void progressUpdate(int value, const std::string& objectName) override {
        progressLog.push_back("update " + std::to_string(value) + " " + objectName);
    }
    void progressEnd() override { progressLog.push_back("end"); }
    std::vector<std::string> chooseReports(const std::vector<std::string>& names) override {
        return chooseAll ? names : std::vector<std::string>{};
    }
    void busy(bool) override {}
};

}  // namespace platform::ui
