// The window's host UI: message boxes as Qt message boxes (a Help button opens the help page of
// the box's context), the run's progress in the progress dialog, the analysis reports chosen in
// the report-selection dialog. While a run is active the busy handler guards the main dialog.
#pragma once

#include <QObject>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

#include "platform/ui/HostUi.h"

class QWidget;

namespace addin::qt {

class ProgressDialog;
class ReportsDialog;
class HelpWindow;

class QtHostUi : public platform::ui::HostUi {
public:
    explicit QtHostUi(QWidget* owner);
    ~QtHostUi() override;

    platform::ui::MsgAnswer message(const platform::ui::MessageBox& box) override;
    void progressStart(int maximum, const std::string& caption) override;
    void progressUpdate(int value, const std::string& objectName) override;
    void progressEnd() override;
    void progressTitle(const std::string& title) override { title_ = title; }
    std::vector<std::string> chooseReports(const std::vector<std::string>& names) override;
    void busy(bool on) override;

    // Answers message boxes without showing them when it returns a value (tests, scripts).
    std::function<std::optional<platform::ui::MsgAnswer>(const platform::ui::MessageBox&)> answerer;
    // Called after each converted object (the environment shows the components added so far).
    std::function<void()> onProgress;
    // Called when the busy state changes (the main dialog's guard).
    std::function<void(bool)> onBusy;
    // Every message shown, as its text.
    std::vector<platform::ui::MessageBox> messages;

    std::atomic<bool>& cancelFlag() { return cancel_; }
    ProgressDialog* progress() const { return progress_.get(); }
    ReportsDialog* reports();
    HelpWindow* help();
    void setOwner(QWidget* owner) { owner_ = owner; }

private:
    QWidget* owner_;
    std::unique_ptr<ProgressDialog> progress_;
    std::unique_ptr<ReportsDialog> reports_;
    std::unique_ptr<HelpWindow> help_;
    std::atomic<bool> cancel_{false};
    int busyDepth_ = 0;
    std::string title_;
};

}  // namespace addin::qt
