/*
 * Shows a run's questions, progress and report choice as Qt dialogs and hands the answers back in
 * the host interface's own types. Message and progress texts pass through fromCodePage before a
 * widget gets them. The progress, report and help dialogs are built on first use and then kept, so
 * a later run meets the same objects. Progress goes from an optional progressTitle through
 * progressStart and progressUpdate to progressEnd, with cancel_ shared with the progress dialog.
 */
#include "addin/qt/QtHostUi.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include "addin/qt/Dialogs.h"
#include "resources/Resources.h"

namespace addin::qt {

using platform::ui::MsgAnswer;
using platform::ui::MsgButtons;
using platform::ui::MsgKind;

QtHostUi::QtHostUi(QWidget* owner) : owner_(owner) {}
QtHostUi::~QtHostUi() = default;

MsgAnswer QtHostUi::message(const platform::ui::MessageBox& box) {
    // Recorded before answerer is asked, so a box answered without being shown is in the list too.
    messages.push_back(box);
    if (answerer)
        if (auto a = answerer(box)) return *a;
    QMessageBox mb(owner_);
    if (owner_) mb.setFont(owner_->font());  // the dialog's font size
    mb.setWindowTitle(fromCodePage(box.title.empty() ? "Portavex" : box.title));
    mb.setText(fromCodePage(box.text));
    switch (box.kind) {
        case MsgKind::Critical:
            mb.setIcon(QMessageBox::Critical);
            break;
        case MsgKind::Exclamation:
            mb.setIcon(QMessageBox::Warning);
            break;
        case MsgKind::Question:
            mb.setIcon(QMessageBox::Question);
            break;
        default:
            mb.setIcon(QMessageBox::Information);
    }
    QMessageBox::StandardButtons buttons;
    switch (box.buttons) {
        case MsgButtons::Ok:
            buttons = QMessageBox::Ok;
            break;
        case MsgButtons::OkCancel:
            buttons = QMessageBox::Ok | QMessageBox::Cancel;
            break;
        case MsgButtons::YesNo:
            buttons = QMessageBox::Yes | QMessageBox::No;
            break;
        case MsgButtons::YesNoCancel:
            buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
            break;
    }
    if (box.helpButton) buttons |= QMessageBox::Help;
    mb.setStandardButtons(buttons);
    switch (box.defaultAnswer) {
        case MsgAnswer::Ok:
            mb.setDefaultButton(QMessageBox::Ok);
            break;
        case MsgAnswer::Cancel:
            mb.setDefaultButton(QMessageBox::Cancel);
            break;
        case MsgAnswer::Yes:
            mb.setDefaultButton(QMessageBox::Yes);
            break;
        case MsgAnswer::No:
            mb.setDefaultButton(QMessageBox::No);
            break;
    }
    // Help does not answer the question: its continue restarts this loop, so the same box is run
    // again after the topic is shown. The Ok button has no case of its own and comes through the
    // default, where a Yes/No box gives No instead.
    for (;;) {
        int r = mb.exec();
        switch (r) {
            case QMessageBox::Help:
                help()->showTopic(box.helpContext);
                continue;
            case QMessageBox::Yes:
                return MsgAnswer::Yes;
            case QMessageBox::No:
                return MsgAnswer::No;
            case QMessageBox::Cancel:
                return MsgAnswer::Cancel;
            default:
                return box.buttons == MsgButtons::YesNo ? MsgAnswer::No : MsgAnswer::Ok;
        }
    }
}

void QtHostUi::progressStart(int maximum, const std::string& caption) {
    // Cleared before the dialog gets the flag; otherwise a cancel left from an earlier run would
    // still be set when this one starts.
    cancel_.store(false);
    if (!progress_) progress_ = std::make_unique<ProgressDialog>(owner_);
    progress_->setCancelFlag(&cancel_);
    // A title serves one start only: it is cleared after use, and a later start without
    // progressTitle falls back to the resource text.
    std::string title = title_.empty() ? std::string(resources::string(226)) : title_;
    title_.clear();
    progress_->load(fromCodePage(title), fromCodePage(caption), maximum);
    progress_->show();
    QApplication::processEvents();
}

void QtHostUi::progressUpdate(int value, const std::string& objectName) {
    // An update before the first progressStart does nothing, and onProgress is not called either.
    if (!progress_) return;
    progress_->setValue(value);
    // Once a cancel is requested the label is left alone, so object names no longer overwrite it.
    if (!objectName.empty() && !progress_->cancelRequested())
        progress_->lblConvert->setText(fromCodePage(std::string(resources::string(227))) + " " +
                                       fromCodePage(objectName));
    if (onProgress) onProgress();
    progress_->UpdateTime();
}

void QtHostUi::progressEnd() {
    if (progress_) progress_->hide();
}

ReportsDialog* QtHostUi::reports() {
    if (!reports_) reports_ = std::make_unique<ReportsDialog>(owner_);
    return reports_.get();
}

HelpWindow* QtHostUi::help() {
    if (!help_) help_ = std::make_unique<HelpWindow>(owner_);
    return help_.get();
}

std::vector<std::string> QtHostUi::chooseReports(const std::vector<std::string>& names) {
    ReportsDialog* d = reports();
    d->fill(names);
    d->exec();
    if (d->bCancel) return {};
    return d->selectedNames();
}

void QtHostUi::busy(bool on) {
    // Calls nest, and only the steps between zero and nonzero act: on, on, off, off gives depths
    // 1, 2, 1, 0, so the cursor is set at the first call and restored at the last. A surplus off
    // is clamped to 0 and restores nothing, which keeps Qt's stack of override cursors balanced.
    int before = busyDepth_;
    busyDepth_ += on ? 1 : -1;
    if (busyDepth_ < 0) busyDepth_ = 0;
    if ((before == 0) != (busyDepth_ == 0)) {
        if (busyDepth_ > 0)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
        if (onBusy) onBusy(busyDepth_ > 0);
    }
}

}  // namespace addin::qt
