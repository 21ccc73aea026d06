// Help > Check for Updates in the window: the check runs on a thread of its own, so the window
// answers while the list is fetched and the setup program downloaded. A progress dialog with a
// Cancel button shows it; Cancel ends the check within a tenth of a second and leaves nothing
// behind. Message boxes of the check are shown on the window's thread through its host UI.
//
//     UpdateCheckRunner runner(window, dialogUi);
//     runner.start(env);              // returns at once; runner.running() until it is done
//     ...                             // runner.progress() shows "Checking for updates..."
//     runner.result()->outcome;       // once done
#pragma once

#include <QObject>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "addin/UpdateCheck.h"
#include "platform/ui/HostUi.h"

class QProgressDialog;
class QWidget;

namespace addin::qt {

class UpdateCheckRunner : public QObject {
public:
    // `ui` shows the check's message boxes (on the window's thread).
    UpdateCheckRunner(QWidget* owner, platform::ui::HostUi& ui);
    // Cancels a check still running and waits for its thread.
    ~UpdateCheckRunner() override;

    // Starts a check; false when one is running. Without an address the message is shown at
    // once and no thread is started.
    bool start(UpdateEnv env);
    bool running() const { return running_; }
    void cancel();
    // The outcome of the last check, once it is done.
    const std::optional<UpdateResult>& result() const { return result_; }
    QProgressDialog* progress() const { return progress_.get(); }

private:
    // The check's host UI on the worker thread: each call is carried to the window's thread.
    class WorkerUi;
    void finished(UpdateResult r);

    QWidget* owner_;
    platform::ui::HostUi& ui_;
    std::unique_ptr<QProgressDialog> progress_;
    std::unique_ptr<WorkerUi> workerUi_;
    std::thread worker_;
    std::atomic<bool> cancel_{false};
    bool running_ = false;
    std::optional<UpdateResult> result_;
};

}  // namespace addin::qt
