/*
 * Runs the update check on a worker thread while widgets, running_ and result_ are handled on the
 * window's thread. start prepares the environment and launches the worker, whose UI calls WorkerUi
 * queues to the runner; the worker's last act is to queue finished, which stores the result. The
 * two threads share cancel_, which the check, a waiting message box and the destructor rely on to
 * end early. Queued calls need the window's event loop to be running.
 */
#include "addin/qt/UpdateCheckRunner.h"

#include <QProgressDialog>
#include <QWidget>

#include "addin/qt/Dialogs.h"

namespace addin::qt {

using platform::ui::MsgAnswer;

class UpdateCheckRunner::WorkerUi : public platform::ui::HostUi {
public:
    explicit WorkerUi(UpdateCheckRunner& runner) : runner_(runner) {}

    // Shown by the window's thread; the worker waits for the answer, or for a cancel (which
    // takes the box's default answer).
    MsgAnswer message(const platform::ui::MessageBox& box) override {
        // Shared ownership, because the worker may stop waiting after a cancel while the box is
        // still open; the late answer then still has a place to go.
        auto state = std::make_shared<Answer>();
        if (runner_.cancel_.load()) return box.defaultAnswer;
        QMetaObject::invokeMethod(
            &runner_,
            [this, state, box] {
                // The box runs before the lock is taken. Holding the mutex while it is open would
                // keep the worker from waking to look at cancel_.
                MsgAnswer a = runner_.ui_.message(box);
                std::lock_guard<std::mutex> lock(state->mutex);
                state->answer = a;
                state->done.notify_all();
            },
            Qt::QueuedConnection);
        std::unique_lock<std::mutex> lock(state->mutex);
        // A cancel does not notify the condition variable, so the wait wakes every 50 ms to look
        // at the flag.
        while (!state->answer && !runner_.cancel_.load())
            state->done.wait_for(lock, std::chrono::milliseconds(50));
        return state->answer ? *state->answer : box.defaultAnswer;
    }
    void progressTitle(const std::string& title) override { title_ = title; }
    void progressStart(int maximum, const std::string& caption) override {
        // The title is copied into the call, since the worker may change title_ before the
        // window's thread gets to it.
        post([this, maximum, title = title_, caption] {
            if (!runner_.progress_) return;
            if (!title.empty()) runner_.progress_->setWindowTitle(fromCodePage(title));
            runner_.progress_->setLabelText(fromCodePage(caption));
            runner_.progress_->setRange(0, maximum);
            runner_.progress_->setValue(0);
        });
    }
    void progressUpdate(int value, const std::string&) override {
        post([this, value] {
            if (runner_.progress_) runner_.progress_->setValue(value);
        });
    }
    void progressEnd() override {}
    std::vector<std::string> chooseReports(const std::vector<std::string>&) override { return {}; }
    void busy(bool) override {}  // the window stays usable: no busy pointer

private:
    struct Answer {
        std::mutex mutex;
        std::condition_variable done;
        std::optional<MsgAnswer> answer;
    };
    template <class F>
    void post(F f) {
        QMetaObject::invokeMethod(&runner_, std::move(f), Qt::QueuedConnection);
    }
    UpdateCheckRunner& runner_;
    std::string title_;
};

UpdateCheckRunner::UpdateCheckRunner(QWidget* owner, platform::ui::HostUi& ui) : owner_(owner), ui_(ui) {}

UpdateCheckRunner::~UpdateCheckRunner() {
    // The flag must be set before the join: a worker waiting for a message box answer would
    // otherwise never return, as this thread is blocked here and cannot show the box.
    cancel_.store(true);
    if (worker_.joinable()) worker_.join();
}

void UpdateCheckRunner::cancel() {
    cancel_.store(true);
    if (progress_) progress_->setLabelText("Cancelling...");
}

bool UpdateCheckRunner::start(UpdateEnv env) {
    if (running_) return false;
    if (worker_.joinable()) worker_.join();
    result_.reset();
    cancel_.store(false);
    env.cancel = &cancel_;
    // An address already given in env wins; the registry is asked only when there is none.
    if (env.address.empty() && env.registry) env.address = UpdateListAddress(*env.registry);
    if (env.address.empty()) {
        // Nothing to fetch: the message at once, on this thread.
        env.ui = &ui_;
        // running_ stays false on this path, and result_ is filled before start returns.
        result_ = CheckForUpdates(env);
        return true;
    }
    progress_ = std::make_unique<QProgressDialog>(owner_);
    progress_->setObjectName("updateProgress");
    progress_->setWindowTitle("Portavex");
    progress_->setLabelText("Checking for updates...");
    progress_->setCancelButtonText("Cancel");
    progress_->setRange(0, 0);  // busy until the download's size is known
    progress_->setMinimumDuration(0);
    progress_->setAutoClose(false);
    // Without this, reaching the maximum would reset the dialog while the check may still be at
    // work.
    progress_->setAutoReset(false);
    progress_->setWindowModality(Qt::NonModal);
    QObject::connect(progress_.get(), &QProgressDialog::canceled, this, [this] { cancel(); });
    progress_->show();
    workerUi_ = std::make_unique<WorkerUi>(*this);
    env.ui = workerUi_.get();
    // The registry is read here, on the window's thread; the worker leaves it alone.
    if (env.registry && !env.installedProductDate)
        env.installedProductDate = InstalledProductDate(*env.registry);
    env.registry = nullptr;
    // Set before the thread starts and cleared in finished, so a second start is refused even
    // after a cancel until the worker has reported back.
    running_ = true;
    worker_ = std::thread([this, env] {
        UpdateResult r = CheckForUpdates(env);
        QMetaObject::invokeMethod(
            this, [this, r] { finished(r); }, Qt::QueuedConnection);
    });
    return true;
}

void UpdateCheckRunner::finished(UpdateResult r) {
    // The worker queued this call as its last step, so the join is short; it also leaves worker_
    // free for the next start.
    if (worker_.joinable()) worker_.join();
    running_ = false;
    result_ = std::move(r);
    if (progress_) progress_->hide();
}

}  // namespace addin::qt
