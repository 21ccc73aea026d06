#include "addin/qt/Dialogs.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <cmath>

#include "Version.h"
#include "addin/HelpTopics.h"
#include "platform/fs/CodePage.h"
#include "platform/ui/ConsoleUi.h"
#include "resources/Resources.h"
#include "run/ConversionRun.h"

namespace addin::qt {
namespace {

QString str(int id) {
    return fromCodePage(std::string(resources::string(id)));
}

void centre(QWidget* w) {
    w->adjustSize();
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        QRect r = s->availableGeometry();
        w->move(r.x() + (r.width() - w->width()) / 2, r.y() + (r.height() - w->height()) / 2);
    }
}

}  // namespace

namespace {
platform::fs::CodePage& codePage() {
    static platform::fs::CodePage cp;
    return cp;
}
}  // namespace

void setTextCodePage(const std::string& iconvName) {
    codePage() = platform::fs::CodePage(iconvName);
}

QString fromCodePage(const std::string& bytes) {
    auto u = codePage().toUtf8(bytes);
    return QString::fromStdString(u ? *u : bytes);
}

std::string toCodePage(const QString& text) {
    std::string u = text.toStdString();
    auto b = codePage().fromUtf8(u);
    return b ? *b : u;
}

// ---------------------------------------------------------------------------- Progress

ProgressDialog::ProgressDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("Progress");
    auto* v = new QVBoxLayout(this);
    lblConvert = new QLabel(this);
    lblConvert->setObjectName("lblConvert");
    prog1 = new QProgressBar(this);
    prog1->setObjectName("prog1");
    prog1->setMinimum(0);
    lblTime = new QLabel(" ", this);
    lblTime->setObjectName("lblTime");
    v->addWidget(lblConvert);
    v->addWidget(prog1);
    v->addWidget(lblTime);
    setMinimumWidth(420);
    setModal(false);
}

void ProgressDialog::load(const QString& title, const QString& activity, int maximum) {
    setWindowTitle(title);
    lblConvert->setText(activity);
    prog1->setMaximum(maximum < 1 ? 1 : maximum);
    prog1->setValue(0);
    lblTime->setText(" ");
    start_ = std::chrono::steady_clock::now();
    centre(this);
}

void ProgressDialog::setValue(int value) {
    prog1->setValue(value < prog1->maximum() ? value : prog1->maximum());
}

QString ProgressDialog::elapsedLine(std::chrono::milliseconds elapsed) {
    long seconds = std::lround(static_cast<double>(elapsed.count()) / 1000.0);
    platform::ui::ElapsedWords words{std::string(resources::string(228)), std::string(resources::string(234)),
                                     std::string(resources::string(235)),
                                     std::string(resources::string(236))};
    return fromCodePage(platform::ui::elapsedText(seconds, words));
}

void ProgressDialog::UpdateTime() {
    // One reading of a monotonic clock gives minutes and seconds alike.
    lblTime->setText(elapsedLine(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start_)));
    QApplication::processEvents();
}

void ProgressDialog::reject() {
    // Escape or the close box: the run stops after the object it is converting.
    if (cancel_) cancel_->store(true);
    lblConvert->setText(lblConvert->text() + " (stopping)");
}

void ProgressDialog::closeEvent(QCloseEvent* e) {
    e->ignore();
    reject();
}

// ---------------------------------------------------------------------------- frmReports

ReportsDialog::ReportsDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("frmReports");
    setModal(true);
    auto* v = new QVBoxLayout(this);
    auto* label0 = new QLabel(str(232), this);
    label0->setObjectName("label1_0");
    label0->setWordWrap(true);
    auto* label1 = new QLabel(str(231), this);
    label1->setObjectName("label1_1");
    lstReports = new QListWidget(this);
    lstReports->setObjectName("lstReports");
    lstReports->setSelectionMode(QAbstractItemView::MultiSelection);
    label1->setBuddy(lstReports);
    cmdSelForms = new QPushButton(str(224), this);
    cmdSelForms->setObjectName("cmdSelForms");
    // Enter is OK, also once Select All has the focus.
    cmdSelForms->setAutoDefault(false);
    cmdOK = new QPushButton(str(229), this);
    cmdOK->setObjectName("cmdOK");
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(str(230), this);
    cmdCancel->setObjectName("cmdCancel");
    v->addWidget(label0);
    v->addWidget(label1);
    v->addWidget(lstReports);
    auto* h = new QHBoxLayout();
    h->addWidget(cmdSelForms);
    h->addStretch();
    h->addWidget(cmdOK);
    h->addWidget(cmdCancel);
    v->addLayout(h);
    setWindowTitle(str(233));
    setMinimumWidth(440);
    connect(cmdSelForms, &QPushButton::clicked, this, [this] { lstReports->selectAll(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { accept(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        bCancel = true;
        reject();
    });
    // Escape is Cancel.
    connect(this, &QDialog::rejected, this, [this] { bCancel = true; });
}

void ReportsDialog::fill(const std::vector<std::string>& names) {
    lstReports->clear();
    // Each report shows its title; its name is what the run is given back.
    for (const auto& n : names) {
        std::string caption = run::AnalysisReportCaption(n);
        auto* item = new QListWidgetItem(caption.empty() ? fromCodePage(n) : QString::fromStdString(caption));
        item->setData(Qt::UserRole, QByteArray::fromStdString(n));
        lstReports->addItem(item);
    }
    lstReports->clearSelection();
    bCancel = false;
    centre(this);
}

std::vector<std::string> ReportsDialog::selectedNames() const {
    std::vector<std::string> out;
    for (int i = 0; i < lstReports->count(); ++i)
        if (lstReports->item(i)->isSelected())
            out.push_back(lstReports->item(i)->data(Qt::UserRole).toByteArray().toStdString());
    return out;
}

// ---------------------------------------------------------------------------- frmAbout

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("frmAbout");
    setModal(true);
    auto* h = new QHBoxLayout(this);
    auto* image = new QLabel(this);
    image->setObjectName("Image1");
    QPixmap logo(72, 72);
    logo.fill(Qt::transparent);
    {
        QPainter p(&logo);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor(0x2b, 0x57, 0x9a));
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(4, 4, 64, 64, 10, 10);
        p.setPen(Qt::white);
        QFont f("Times New Roman", 30, QFont::Bold);
        p.setFont(f);
        p.drawText(QRect(4, 4, 64, 64), Qt::AlignCenter, "P");
    }
    image->setPixmap(logo);
    h->addWidget(image, 0, Qt::AlignTop);
    auto* v = new QVBoxLayout();
    auto* label0 = new QLabel("Portavex", this);
    label0->setObjectName("Label0");
    label0->setFont(QFont("Times New Roman", 20, QFont::Bold));
    // The version --version and the log's header give.
    auto* label2 = new QLabel("Version: " PV_VERSION " (Microsoft Access 2000 and Access XP)", this);
    label2->setObjectName("Label2");
    auto* notice = new QLabel("Converts Microsoft Access applications into Visual Basic 6 projects.", this);
    lblTranslation = new QLabel(this);
    lblTranslation->setObjectName("lblTranslation");
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("cmdOK");
    ok->setDefault(true);
    v->addWidget(label0);
    v->addWidget(label2);
    v->addWidget(notice);
    v->addWidget(lblTranslation);
    v->addStretch();
    v->addWidget(ok, 0, Qt::AlignRight);
    h->addLayout(v);
    // A window title has no access key: the menu entry's "&About" reads "About Portavex" here.
    setWindowTitle("About Portavex");
    QString credit = str(201);
    lblTranslation->setText(credit.startsWith('[') ? QString() : credit);
    connect(ok, &QPushButton::clicked, this, [this] { accept(); });
    centre(this);
}

// ---------------------------------------------------------------------------- help

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent) {
    setObjectName("HelpWindow");
    setWindowTitle("Portavex Help");
    auto* v = new QVBoxLayout(this);
    browser = new QTextBrowser(this);
    browser->setObjectName("helpBrowser");
    browser->setOpenLinks(false);
    v->addWidget(browser);
    resize(480, 360);
    connect(browser, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        if (url.scheme() == "help") showTopic(url.path().toInt());
    });
}

void HelpWindow::showTopic(int context) {
    context_ = context;
    browser->setHtml(QString::fromStdString(HelpPage(context)));
    show();
    raise();
}

}  // namespace addin::qt
