// The progress, report-selection and about dialogs and the help window. Their captions come from
// the string table when they load; controls carry the names of the dialog design as object names.
#pragma once

#include <QDialog>
#include <atomic>
#include <chrono>
#include <string>
#include <vector>

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTextBrowser;

namespace addin::qt {

// Code-page text from the engine to a QString, and back (Windows-1252 unless set).
void setTextCodePage(const std::string& iconvName);
QString fromCodePage(const std::string& bytes);
std::string toCodePage(const QString& text);

// "Progress": activity line, bar and elapsed time. Closing it (close box or Escape) sets the
// cancel flag, which the run reads between objects.
class ProgressDialog : public QDialog {
public:
    explicit ProgressDialog(QWidget* parent = nullptr);
    // The load: centred, captions, clock started.
    void load(const QString& title, const QString& activity, int maximum);
    void setValue(int value);
    // Elapsed time from one reading of a monotonic clock, rounded to whole seconds, then pending
    // events are processed.
    void UpdateTime();
    // The elapsed-time line for a time span, rounded to whole seconds (59.6 s is 1 minute 0 seconds).
    static QString elapsedLine(std::chrono::milliseconds elapsed);
    void setCancelFlag(std::atomic<bool>* flag) { cancel_ = flag; }
    bool cancelRequested() const { return cancel_ && cancel_->load(); }
    QLabel* lblConvert;
    QProgressBar* prog1;
    QLabel* lblTime;

protected:
    void reject() override;
    void closeEvent(QCloseEvent* e) override;

private:
    std::chrono::steady_clock::time_point start_;
    std::atomic<bool>* cancel_ = nullptr;
};

// "frmReports": refilled and reset on every show; bCancel tells Cancel from OK.
class ReportsDialog : public QDialog {
public:
    explicit ReportsDialog(QWidget* parent = nullptr);
    void fill(const std::vector<std::string>& names);
    std::vector<std::string> selectedNames() const;
    bool bCancel = false;
    QListWidget* lstReports;
    QPushButton* cmdSelForms;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
};

class AboutDialog : public QDialog {
public:
    explicit AboutDialog(QWidget* parent = nullptr);
    QLabel* lblTranslation;
};

// Help pages by context number, in a window of their own.
class HelpWindow : public QDialog {
public:
    explicit HelpWindow(QWidget* parent = nullptr);
    void showTopic(int context);
    int shownContext() const { return context_; }
    QTextBrowser* browser;

private:
    int context_ = -1;
};

}  // namespace addin::qt
