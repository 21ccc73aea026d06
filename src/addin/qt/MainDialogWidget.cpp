#include "addin/qt/MainDialogWidget.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <QWhatsThis>
#include <algorithm>
#include <fstream>

#include "addin/HelpTopics.h"
#include "addin/ReplaceConsent.h"
#include "addin/RunSummary.h"
#include "addin/qt/Dialogs.h"
#include "addin/qt/QtHostUi.h"
#include "engine/DatabaseLocation.h"
#include "engine/FileResults.h"
#include "engine/TextHelpers.h"
#include "platform/access/AccessApp.h"
#include "platform/fs/CodePage.h"
#include "platform/fs/FileSystem.h"
#include "platform/ide/Vbe.h"
#include "resources/Resources.h"
#include "run/ConversionRun.h"
#include "run/RunAssembly.h"

namespace addin::qt {
namespace {

namespace stdfs = std::filesystem;

QString str(int id) {
    return fromCodePage(std::string(resources::string(id)));
}

// Design positions are twips, scaled a little larger than 15 twips a pixel for the wider
// fonts of the platform.
void place(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(left / 13, top / 13, width / 13, height / 13);
}

void helpFor(QWidget* w, int context) {
    if (const HelpTopic* t = FindHelpTopic(context)) {
        w->setWhatsThis(QString::fromUtf8(t->text));
        w->setProperty("helpContext", context);
    }
}

template <class W>
W* named(W* w, const char* name) {
    w->setObjectName(name);
    return w;
}

// A host folder given with or without a final separator (the model appends "\").
stdfs::path hostFolder(std::string folder) {
    while (folder.size() > 1 && (folder.back() == '\\' || folder.back() == '/')) folder.pop_back();
    return stdfs::path(folder);
}

}  // namespace

MainDialogWidget::MainDialogWidget(Env env, QWidget* parent)
    : QWidget(parent, Qt::Window), env_(std::move(env)) {
    setObjectName("frmPorta1");
    codePage_ = env_.codePage;
    codePageChosen_ = env_.codePageGiven;
    QFont f = font();
    f.setPointSize(8);
    setFont(f);
    ui_ = std::make_unique<QtHostUi>(this);
    ui_->onBusy = [this](bool on) { setBusy(on); };
    ui_->onProgress = [this] {
        if (env_.ranInto && assembly_) env_.ranInto(assembly_->vbe());
    };
    model_ = std::make_unique<MainDialog>(*env_.registry, *ui_);
    model_->setSourceOpener([this](const std::string& p, const SecurityInfo&) { return openCatalog(p); });
    // A folder holds another application's project when it lists one under another name than
    // this source's (the user-control project "<db>_CF.vbp" is its own).
    model_->setOtherProjectCheck([](const std::string& folder, const std::string& projectFile) {
        const std::string own = fromCodePage(projectFile).toLower().toStdString();
        const std::string ownControls = own.substr(0, own.size() - 4) + "_cf.vbp";
        std::error_code ec;
        for (stdfs::directory_iterator it(hostFolder(fromCodePage(folder).toStdString()), ec), end;
             !ec && it != end; it.increment(ec)) {
            const std::string name =
                QString::fromStdString(it->path().filename().string()).toLower().toStdString();
            if (name.size() > 4 && name.compare(name.size() - 4, 4, ".vbp") == 0 && name != own &&
                name != ownControls)
                return true;
        }
        return false;
    });
    model_->setLogDatabaseCheck([this] {
        std::error_code ec;
        return stdfs::is_regular_file(env_.addinHome / "porta.mdb", ec);
    });

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    menuBar = new QMenuBar(this);
    v->setMenuBar(menuBar);
    tsMain = named(new QTabWidget(this), "tsMain");
    v->addWidget(tsMain);
    auto* p1 = named(new QWidget(), "grpPage1");
    auto* p2 = named(new QWidget(), "grpPage2");
    auto* p3 = named(new QWidget(), "grpPage3");
    p1->setMinimumSize(7200 / 13, 4200 / 13);
    buildPage1(p1);
    buildPage2(p2);
    buildPage3(p3);
    tsMain->addTab(p1, "Project");
    tsMain->addTab(p2, "List Controls");
    tsMain->addTab(p3, "Security Information");
    buildMenus();
    buildResultPage();
    loadCaptions();
    pickSource = [this](bool folder) {
        if (folder)
            return QFileDialog::getExistingDirectory(this, "Locate the Access Export Folder to Convert");
        return QFileDialog::getOpenFileName(this, "Locate Access Database to Convert", QString(),
                                            "Access Databases (*.mdb *.adp)");
    };
    openPath = [](const QString& path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); };
    // The design size is the smallest; page 1's widgets grow from their design places.
    page1_ = p1;
    page1Base_ = p1->minimumSize();
    for (QWidget* w : p1->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        base_[w] = w->geometry();
    for (QWidget* w :
         {static_cast<QWidget*>(txtMDB), static_cast<QWidget*>(txtPath), static_cast<QWidget*>(cmdOpen)})
        base_[w] = w->geometry();
    p1->installEventFilter(this);
    setMinimumSize(sizeHint());
    // The design size is the least that shows every control; the dialog opens at the size its
    // object lists are laid out for, a dozen rows and 30 characters each, within the screen.
    const QFontMetrics fm = lstForms->fontMetrics();
    const int frame = 2 * lstForms->frameWidth();
    const int growDown = std::max(0, 12 * (fm.lineSpacing() + 2) + frame - lstForms->height());
    const int growRight = 3 * std::max(0, 30 * fm.averageCharWidth() + frame + 16 - lstForms->width());
    QSize open = minimumSize() + QSize(growRight, growDown);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        open = open.boundedTo(screen->availableGeometry().size()).expandedTo(minimumSize());
    resize(open);
}

bool MainDialogWidget::eventFilter(QObject* watched, QEvent* event) {
    if (watched == page1_ && event->type() == QEvent::Resize) layoutPage1();
    return QWidget::eventFilter(watched, event);
}

void MainDialogWidget::layoutPage1() {
    const int dw = std::max(0, page1_->width() - page1Base_.width());
    const int dh = std::max(0, page1_->height() - page1Base_.height());
    auto at = [&](QWidget* w, int dx, int dy, int grow, int growDown) {
        auto it = base_.find(w);
        if (it == base_.end()) return;
        const QRect& r = it->second;
        w->setGeometry(r.x() + dx, r.y() + dy, r.width() + grow, r.height() + growDown);
    };
    QWidget* frame = findChild<QWidget*>("Frame3");
    at(frame, 0, 0, dw, 0);
    at(txtMDB, 0, 0, dw, 0);
    at(txtPath, 0, 0, dw, 0);
    at(cmdOpen, dw, 0, 0, 0);
    at(cmdTranslate, dw, 0, 0, 0);
    // The three lists share the extra width and take all the extra height.
    const int third = dw / 3;
    struct Column {
        QListWidget* list;
        const char* label;
        QPushButton* button;
    };
    const Column columns[] = {{lstForms, "label2_2", cmdSelForms},
                              {lstModules, "label2_3", cmdSelMods},
                              {lstReports, "label2_4", cmdSelRpts}};
    for (int i = 0; i < 3; ++i) {
        at(columns[i].list, i * third, 0, third, dh);
        at(findChild<QWidget*>(columns[i].label), i * third, 0, 0, 0);
        at(columns[i].button, i * third + third / 2, dh, 0, 0);
    }
    // The code page stays under the Translate button, right of the frame however wide it grows.
    at(cboCodePage, dw, 0, 0, 0);
    at(findChild<QWidget*>("lblCodePage"), dw, 0, 0, 0);
}

void MainDialogWidget::buildResultPage() {
    grpResult = named(new QWidget(), "grpResult");
    auto* v = new QVBoxLayout(grpResult);
    txtResult = named(new QPlainTextEdit(grpResult), "txtResult");
    txtResult->setReadOnly(true);
    // Long lines (a path, the procedures not found) wrap at the page's width.
    txtResult->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    txtResult->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    v->addWidget(txtResult);
    auto* h = new QHBoxLayout();
    cmdOpenOutput = named(new QPushButton("Open &Output Folder", grpResult), "cmdOpenOutput");
    cmdOpenAnalysis = named(new QPushButton("Open &Analysis Pages", grpResult), "cmdOpenAnalysis");
    h->addWidget(cmdOpenOutput);
    h->addWidget(cmdOpenAnalysis);
    h->addStretch();
    v->addLayout(h);
    connect(cmdOpenOutput, &QPushButton::clicked, this, [this] {
        if (!resultFolder_.empty()) openResultPath(QString::fromStdString(resultFolder_.string()));
    });
    connect(cmdOpenAnalysis, &QPushButton::clicked, this, [this] {
        if (resultPages_.empty()) return;
        // The index page links the others; without one, the first page.
        std::error_code ec;
        stdfs::path index = resultPages_.front().parent_path() / "index.html";
        openResultPath(
            QString::fromStdString((stdfs::exists(index, ec) ? index : resultPages_.front()).string()));
    });
}

void MainDialogWidget::openResultPath(const QString& path) {
    if (openPath && openPath(path)) return;
    // No program to open it with (or none that would): the path, to open by hand.
    platform::ui::MessageBox b;
    b.text = toCodePage("Cannot open " + path + ": no program to open it with was found. Open it by hand.");
    b.title = "Portavex";
    b.kind = platform::ui::MsgKind::Exclamation;
    ui_->message(b);
}

void MainDialogWidget::showResult() {
    QStringList text;
    for (const auto& l : resultLines_) text << QString::fromStdString(l);
    txtResult->setPlainText(text.join('\n'));
    cmdOpenOutput->setEnabled(!resultFolder_.empty());
    cmdOpenAnalysis->setEnabled(!resultPages_.empty());
    if (tsMain->indexOf(grpResult) < 0) tsMain->addTab(grpResult, "R&esult");
    tsMain->setCurrentWidget(grpResult);
}

void MainDialogWidget::pickAndOpen(bool folder) {
    if (busy_ || !pickSource) return;
    QString path = pickSource(folder);
    if (path.isEmpty()) return;  // cancelled: nothing changes
    model_->chooseSource(toCodePage(path));
    refresh();
}

MainDialogWidget::~MainDialogWidget() = default;

void MainDialogWidget::buildPage1(QWidget* page) {
    auto* frame3 = named(new QGroupBox(page), "Frame3");
    place(frame3, 180, 180, 4470, 1230);
    txtMDB = named(new QLineEdit(frame3), "txtMDB");
    place(txtMDB, 1425, 360, 2610, 300);
    helpFor(txtMDB, 20);
    txtPath = named(new QLineEdit(frame3), "txtPath");
    place(txtPath, 1425, 780, 2610, 300);
    helpFor(txtPath, 22);
    cmdOpen = named(new QPushButton("...", frame3), "cmdOpen");
    place(cmdOpen, 4080, 375, 285, 285);
    cmdOpen->setToolTip("Browse Folders for Access Database");
    helpFor(cmdOpen, 15);
    auto* l0 = named(new QLabel(frame3), "label2_0");
    place(l0, 120, 270, 1275, 465);
    l0->setWordWrap(true);
    l0->setBuddy(txtMDB);
    auto* l1 = named(new QLabel(frame3), "label2_1");
    place(l1, 120, 810, 1080, 300);
    l1->setBuddy(txtPath);

    cmdTranslate = named(new QPushButton(page), "cmdTranslate");
    place(cmdTranslate, 5355, 300, 1635, 360);
    cmdTranslate->setToolTip("Start Conversion");
    helpFor(cmdTranslate, 31);
    // Below the Translate button, above the reports: the code page the application's text is
    // written in.
    auto* lblCodePage = named(new QLabel("Code &page:", page), "lblCodePage");
    place(lblCodePage, 4800, 780, 2190, 240);
    cboCodePage = named(new QComboBox(page), "cboCodePage");
    place(cboCodePage, 4800, 1020, 2190, 330);
    cboCodePage->setToolTip("The Code Page of the Access Application's Text");
    lblCodePage->setBuddy(cboCodePage);
    fillCodePages();
    connect(cboCodePage, &QComboBox::activated, this, [this](int i) {
        if (refreshing_ || busy_ || i < 0) return;
        // Chosen here, the page is the user's: even one that lacks some of the text is used.
        codePageChosen_ = true;
        const std::string chosen = cboCodePage->itemData(i).toString().toStdString();
        if (chosen == codePage_) return;
        model_->setCodePage(chosen);
        applyCodePage(chosen);
    });

    struct L {
        QListWidget** list;
        const char* name;
        int left, top, help;
        QPushButton** button;
        const char* buttonName;
        int bl, bt;
        const char* label;
        int ll, lt, lw;
        const char* tip;
    };
    for (const L& l : {L{&lstForms, "lstForms", 180, 1845, 26, &cmdSelForms, "cmdSelForms", 555, 3600,
                         "label2_2", 180, 1575, 900, "Select All Forms"},
                       L{&lstModules, "lstModules", 2490, 1815, 27, &cmdSelMods, "cmdSelMods", 2940, 3585,
                         "label2_3", 2490, 1560, 840, "Select All Modules"},
                       L{&lstReports, "lstReports", 4800, 1830, 304, &cmdSelRpts, "cmdSelRpts", 5250, 3585,
                         "label2_4", 4785, 1560, 840, "Select All Reports"}}) {
        *l.list = named(new QListWidget(page), l.name);
        place(*l.list, l.left, l.top, 2190, 1620);
        (*l.list)->setSelectionMode(QAbstractItemView::MultiSelection);
        helpFor(*l.list, l.help);
        *l.button = named(new QPushButton(page), l.buttonName);
        place(*l.button, l.bl, l.bt, 1320, 360);
        (*l.button)->setToolTip(l.tip);
        auto* label = named(new QLabel(page), l.label);
        place(label, l.ll, l.lt, l.lw + 300, 240);
        label->setBuddy(*l.list);
    }

    connect(txtMDB, &QLineEdit::editingFinished, this, [this] {
        if (!refreshing_) openTyped();
    });
    // The model holds the box's text as typed: a run started before the box is left opens it.
    connect(txtMDB, &QLineEdit::textEdited, this,
            [this](const QString& t) { model_->txtMDB = toCodePage(t); });
    connect(txtPath, &QLineEdit::textEdited, this,
            [this](const QString& t) { model_->txtPath = toCodePage(t); });
    // "..." offers both kinds of source: the export folder (the usual one) and the database file.
    auto* openMenu = new QMenu(this);
    actOpenFolder = openMenu->addAction("Export &Folder...");
    actOpenFolder->setObjectName("actOpenFolder");
    actOpenDatabase = openMenu->addAction("Access &Database (.mdb, .adp)...");
    actOpenDatabase->setObjectName("actOpenDatabase");
    connect(actOpenFolder, &QAction::triggered, this, [this] { pickAndOpen(true); });
    connect(actOpenDatabase, &QAction::triggered, this, [this] { pickAndOpen(false); });
    connect(cmdOpen, &QPushButton::clicked, this, [this, openMenu] {
        if (!busy_) openMenu->popup(cmdOpen->mapToGlobal(QPoint(0, cmdOpen->height())));
    });
    connect(cmdTranslate, &QPushButton::clicked, this, [this] { startTranslation(); });
    for (auto [button, list] :
         {std::pair{cmdSelForms, &model_->lstForms}, std::pair{cmdSelMods, &model_->lstModules},
          std::pair{cmdSelRpts, &model_->lstReports}}) {
        MultiList* l = list;
        connect(button, &QPushButton::clicked, this, [this, l] {
            l->selectAll();
            refresh();
        });
    }
    for (QListWidget* l : {lstForms, lstModules, lstReports})
        connect(l, &QListWidget::itemSelectionChanged, this, [this] {
            if (!refreshing_) readLists();
        });
}

void MainDialogWidget::buildPage2(QWidget* page) {
    grpDataAccess = named(new QGroupBox(page), "grpDataAccess");
    place(grpDataAccess, 5685, 240, 1320, 1155);
    optDataAccessADO = named(new QRadioButton("ADO", grpDataAccess), "optDataAccess_1");
    place(optDataAccessADO, 180, 720, 765, 270);
    optDataAccessDAO = named(new QRadioButton("DAO", grpDataAccess), "optDataAccess_0");
    place(optDataAccessDAO, 180, 360, 770, 270);
    helpFor(optDataAccessADO, 306);
    helpFor(optDataAccessDAO, 306);
    grpDataAccess->hide();  // hidden in the design; its value still counts

    auto* lblList = named(new QLabel(page), "lblListBoxType");
    place(lblList, 180, 240, 1695, 255);
    lstListboxType = named(new QListWidget(page), "lstListboxType");
    place(lstListboxType, 180, 510, 2535, 840);
    for (const auto& t : kListboxTypes) lstListboxType->addItem(QString::fromStdString(t));
    lblList->setBuddy(lstListboxType);
    auto* lblCombo = named(new QLabel(page), "lblComboBoxType");
    place(lblCombo, 180, 1560, 1695, 255);
    lstComboBoxType = named(new QListWidget(page), "lstComboBoxType");
    place(lstComboBoxType, 180, 1800, 2535, 840);
    for (const auto& t : kComboBoxTypes) lstComboBoxType->addItem(QString::fromStdString(t));
    lblCombo->setBuddy(lstComboBoxType);
    // Each type list shows all its entries without scrolling, with the platform's font: the
    // lists grow, and what lies below the first moves down with it.
    auto fit = [](QListWidget* l) {
        const int rows = l->count() * l->sizeHintForRow(0) + 2 * l->frameWidth() + 2;
        const int grow = std::max(0, rows - l->height());
        l->resize(l->width(), l->height() + grow);
        return grow;
    };
    if (int down = fit(lstListboxType); down > 0)
        for (QWidget* w : {static_cast<QWidget*>(lblCombo), static_cast<QWidget*>(lstComboBoxType)})
            w->move(w->x(), w->y() + down);
    fit(lstComboBoxType);
    page->setMinimumHeight(std::max(page->minimumHeight(), lstComboBoxType->geometry().bottom() + 8));

    grpoptListboxMode = named(new QGroupBox(page), "grpoptListboxMode");
    place(grpoptListboxMode, 3000, 240, 2535, 1155);
    optListboxModeBound = named(new QRadioButton(grpoptListboxMode), "optListboxMode_1");
    place(optListboxModeBound, 180, 360, 2100, 260);
    optListboxModeUnbound = named(new QRadioButton(grpoptListboxMode), "optListboxMode_2");
    place(optListboxModeUnbound, 180, 705, 2160, 260);
    Frame5 = named(new QGroupBox(page), "Frame5");
    place(Frame5, 3000, 1560, 2535, 1095);
    optCBOModeBound = named(new QRadioButton(Frame5), "optCBOMode_1");
    place(optCBOModeBound, 180, 360, 2160, 260);
    optCBOModeUnbound = named(new QRadioButton(Frame5), "optCBOMode_2");
    place(optCBOModeUnbound, 180, 720, 2220, 260);
    helpFor(optListboxModeBound, 8);
    helpFor(optCBOModeBound, 8);
    helpFor(optListboxModeUnbound, 7);
    helpFor(optCBOModeUnbound, 7);

    auto* opt = named(new QGroupBox(page), "grpOptionalCtls");
    place(opt, 180, 2760, 5355, 1320);
    struct C {
        QCheckBox** box;
        const char* name;
        int l, t, w, h, help;
    };
    for (const C& c : {C{&chkDTPicker, "chkDTPicker", 3030, 885, 2220, 255, 13},
                       C{&chkSSOption, "chkSSOption", 3030, 555, 2220, 255, 13},
                       C{&chkMDI, "chkMDI", 150, 555, 2700, 300, 11},
                       C{&chkStandardVB, "chkStandardVB", 3030, 225, 2220, 315, 155},
                       C{&chkRelativePaths, "chkRelativePaths", 360, 0, 2220, 255, 156},
                       C{&chkCreateProject, "chkCreateProject", 150, 225, 2715, 255, 307},
                       C{&chkConvertMacros, "chkConvertMacros", 150, 885, 2835, 315, 308}}) {
        *c.box = named(new QCheckBox(opt), c.name);
        place(*c.box, c.l, c.t, c.w, c.h + 30);
        helpFor(*c.box, c.help);
    }
    chkDTPicker->setText("Use DatePicker Control");
    chkRelativePaths->hide();  // hidden in the design; its value still counts

    connect(lstListboxType, &QListWidget::currentRowChanged, this, [this](int i) {
        if (refreshing_ || i < 0) return;
        model_->clickListboxType(i);
        refresh();
    });
    connect(lstComboBoxType, &QListWidget::currentRowChanged, this, [this](int i) {
        if (refreshing_ || i < 0) return;
        model_->clickComboBoxType(i);
        refresh();
    });
    auto radio = [this](QRadioButton* b, std::function<void()> act) {
        connect(b, &QRadioButton::toggled, this, [this, act](bool on) {
            if (refreshing_ || !on) return;
            act();
            refresh();
        });
    };
    radio(optListboxModeBound, [this] { model_->setListboxMode(true); });
    radio(optListboxModeUnbound, [this] { model_->setListboxMode(false); });
    radio(optCBOModeBound, [this] { model_->setComboMode(true); });
    radio(optCBOModeUnbound, [this] { model_->setComboMode(false); });
    // The data-access buttons have an empty Click handler: no SettingsChanged.
    radio(optDataAccessADO, [this] { model_->optDataAccessADO = true; });
    radio(optDataAccessDAO, [this] { model_->optDataAccessADO = false; });
    for (auto [box, value] :
         {std::pair{chkDTPicker, &model_->chkDTPicker}, std::pair{chkSSOption, &model_->chkSSOption},
          std::pair{chkMDI, &model_->chkMDI}, std::pair{chkStandardVB, &model_->chkStandardVB},
          std::pair{chkRelativePaths, &model_->chkRelativePaths},
          std::pair{chkCreateProject, &model_->chkCreateProject},
          std::pair{chkConvertMacros, &model_->chkConvertMacros}}) {
        int* v = value;
        connect(box, &QCheckBox::toggled, this, [this, v](bool on) {
            if (refreshing_) return;
            model_->setCheck(*v, on ? kChecked : kUnchecked);
            refresh();
        });
    }
}

void MainDialogWidget::buildPage3(QWidget* page) {
    auto* frm = named(new QGroupBox(page), "frmSecurity");
    place(frm, 180, 180, 4470, 1695);
    txtMDW = named(new QLineEdit(frm), "txtMDW");
    place(txtMDW, 1440, 345, 2610, 315);
    helpFor(txtMDW, 19);
    txtUser = named(new QLineEdit(frm), "txtUser");
    place(txtUser, 1425, 780, 2610, 315);
    helpFor(txtUser, 17);
    txtPassword = named(new QLineEdit(frm), "txtPassword");
    place(txtPassword, 1425, 1185, 2610, 315);
    txtPassword->setEchoMode(QLineEdit::Password);  // masked
    helpFor(txtPassword, 18);
    cmdOpenMDW = named(new QPushButton("...", frm), "cmdOpenMDW");
    place(cmdOpenMDW, 4080, 375, 285, 285);
    helpFor(cmdOpenMDW, 24);
    auto* lm = named(new QLabel(frm), "lblAcccessMDW");
    place(lm, 120, 255, 1275, 465);
    lm->setWordWrap(true);
    lm->setBuddy(txtMDW);
    auto* lu = named(new QLabel(frm), "lblUserName");
    place(lu, 120, 810, 1275, 255);
    lu->setBuddy(txtUser);
    auto* lp = named(new QLabel(frm), "lblPassword");
    place(lp, 120, 1260, 1275, 240);
    lp->setBuddy(txtPassword);
    chkSecurity = named(new QCheckBox(page), "chkSecurity");
    place(chkSecurity, 180, 1980, 4335, 435);
    helpFor(chkSecurity, 154);
    auto* la = named(new QLabel(page), "lblADOConnect");
    place(la, 300, 2400, 3855, 255);
    txtADOConnect = named(new QLineEdit(page), "txtADOConnect");
    place(txtADOConnect, 300, 2640, 3915, 315);
    helpFor(txtADOConnect, 309);
    la->setBuddy(txtADOConnect);

    connect(txtMDW, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (refreshing_) return;
        model_->changeMDW(toCodePage(t));
        refresh();
    });
    connect(txtUser, &QLineEdit::textEdited, this,
            [this](const QString& t) { model_->txtUser = toCodePage(t); });
    connect(txtPassword, &QLineEdit::textEdited, this,
            [this](const QString& t) { model_->txtPassword = toCodePage(t); });
    connect(txtADOConnect, &QLineEdit::textEdited, this,
            [this](const QString& t) { model_->txtADOConnect = toCodePage(t); });
    connect(chkSecurity, &QCheckBox::toggled, this, [this](bool on) {
        if (refreshing_) return;
        model_->clickSecurity(on ? kChecked : kUnchecked);
        refresh();
    });
    connect(cmdOpenMDW, &QPushButton::clicked, this, [this] {
        if (busy_) return;
        QString file = QFileDialog::getOpenFileName(this, "Locate Access Security File", QString(),
                                                    "Access Security Files (*.mdw;*.mda)");
        if (file.isEmpty()) return;
        model_->changeMDW(toCodePage(file));
        refresh();
        txtUser->setFocus();
        txtUser->selectAll();
    });
}

void MainDialogWidget::buildMenus() {
    mnu1 = menuBar->addMenu("&Main");
    // The menus take the dialog's font size, as the message boxes do.
    mnu1->setAttribute(Qt::WA_WindowPropagation);
    mnu1->setFont(font());
    mnu1->setObjectName("mnu1");
    for (int i = 0; i < 8; ++i) {
        if (i == 3) {
            mnuMain[i] = mnu1->addSeparator();
            continue;
        }
        mnuMain[i] = mnu1->addAction(QString());
        mnuMain[i]->setObjectName(QString("mnuMain_%1").arg(i));
    }
    mnuMain[0]->setShortcut(QKeySequence(Qt::Key_F3));
    // Exit on Ctrl+X; a text box with the focus takes the key for Cut first.
    mnuMain[2]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    connect(mnuMain[0], &QAction::triggered, this, [this] { startTranslation(); });
    connect(mnuMain[1], &QAction::triggered, this, [this] { model_->saveSettings(); });
    connect(mnuMain[2], &QAction::triggered, this, [this] {
        if (!busy_) closeSession();
    });
    for (int k = 0; k < 4; ++k)
        connect(mnuMain[4 + k], &QAction::triggered, this, [this, k] {
            if (busy_) return;
            model_->openRecent(k);
            refresh();
        });
    mnu2 = menuBar->addMenu("&Help");
    mnu2->setAttribute(Qt::WA_WindowPropagation);
    mnu2->setFont(font());
    mnu2->setObjectName("mnu2");
    mnuHelpTopics = mnu2->addAction(QString());
    mnuHelpTopics->setShortcut(QKeySequence(Qt::Key_F1));
    mnuWhatsThis = mnu2->addAction(QString());
    mnuCheckUpdates = mnu2->addAction(QString());
    mnuAbout = mnu2->addAction(QString());
    connect(mnuHelpTopics, &QAction::triggered, this, [this] {
        // F1 on a control with a help context shows its page; else the index.
        QWidget* w = QApplication::focusWidget();
        int context = w && isAncestorOf(w) ? w->property("helpContext").toInt() : 0;
        ui_->help()->showTopic(context);
    });
    connect(mnuWhatsThis, &QAction::triggered, this, [] { QWhatsThis::enterWhatsThisMode(); });
    connect(mnuCheckUpdates, &QAction::triggered, this, [this] {
        if (busy_) return;
        if (env_.checkForUpdates) env_.checkForUpdates();
    });
    connect(mnuAbout, &QAction::triggered, this, [this] {
        AboutDialog about(this);
        about.exec();
    });
}

void MainDialogWidget::loadCaptions() {
    auto set = [](QWidget* w, int id) {
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            b->setText(str(id));
        else if (auto* l = qobject_cast<QLabel*>(w))
            l->setText(str(id));
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            g->setTitle(str(id));
    };
    mnu1->setTitle(str(100));
    mnu2->setTitle(str(101));
    mnuMain[0]->setText(str(102));
    mnuMain[1]->setText(str(244));
    mnuMain[2]->setText(str(103));
    mnuHelpTopics->setText(str(104));
    mnuWhatsThis->setText(str(105));
    mnuCheckUpdates->setText(str(247));
    mnuAbout->setText(str(107));
    set(findChild<QWidget*>("frmSecurity"), 239);
    set(findChild<QWidget*>("lblAcccessMDW"), 205);
    set(findChild<QWidget*>("lblUserName"), 206);
    set(findChild<QWidget*>("lblPassword"), 207);
    set(chkSecurity, 208);
    set(findChild<QWidget*>("lblListBoxType"), 209);
    set(findChild<QWidget*>("lblComboBoxType"), 210);
    set(findChild<QWidget*>("grpOptionalCtls"), 211);
    set(grpoptListboxMode, 212);
    set(Frame5, 213);
    set(optListboxModeBound, 214);
    set(optListboxModeUnbound, 215);
    set(optCBOModeBound, 214);
    set(optCBOModeUnbound, 215);
    set(chkStandardVB, 216);
    set(chkMDI, 217);
    set(chkRelativePaths, 218);
    set(findChild<QWidget*>("Frame3"), 219);
    set(findChild<QWidget*>("label2_0"), 220);
    set(findChild<QWidget*>("label2_1"), 221);
    set(findChild<QWidget*>("label2_2"), 222);
    set(findChild<QWidget*>("label2_3"), 223);
    set(findChild<QWidget*>("label2_4"), 231);
    set(cmdSelForms, 224);
    set(cmdSelMods, 224);
    set(cmdSelRpts, 224);
    set(cmdTranslate, 102);
    tsMain->setTabText(0, str(237));
    tsMain->setTabText(1, str(238));
    tsMain->setTabText(2, str(204));
    set(chkSSOption, 241);
    set(chkConvertMacros, 242);
    set(chkCreateProject, 243);
    set(grpDataAccess, 245);
    set(findChild<QWidget*>("lblADOConnect"), 246);
    setWindowTitle("Portavex");
}

void MainDialogWidget::refresh() {
    refreshing_ = true;
    const MainDialog& m = *model_;
    auto text = [](QLineEdit* e, const std::string& v) {
        QString q = fromCodePage(v);
        if (e->text() != q) e->setText(q);
    };
    text(txtMDB, m.txtMDB);
    text(txtPath, m.txtPath);
    text(txtMDW, m.txtMDW);
    text(txtUser, m.txtUser);
    text(txtPassword, m.txtPassword);
    text(txtADOConnect, m.txtADOConnect);
    auto list = [](QListWidget* w, const MultiList& l) {
        bool same = w->count() == l.count();
        for (int i = 0; same && i < l.count(); ++i) same = w->item(i)->text() == fromCodePage(l.items[i]);
        if (!same) {
            w->clear();
            for (const auto& n : l.items) w->addItem(fromCodePage(n));
        }
        for (int i = 0; i < l.count(); ++i) w->item(i)->setSelected(l.selected[static_cast<std::size_t>(i)]);
    };
    list(lstForms, m.lstForms);
    list(lstModules, m.lstModules);
    list(lstReports, m.lstReports);
    lstListboxType->setCurrentRow(m.lstListboxType);
    lstComboBoxType->setCurrentRow(m.lstComboBoxType);
    optListboxModeBound->setChecked(m.optListboxModeBound);
    optListboxModeUnbound->setChecked(!m.optListboxModeBound);
    optCBOModeBound->setChecked(m.optCBOModeBound);
    optCBOModeUnbound->setChecked(!m.optCBOModeBound);
    optDataAccessADO->setChecked(m.optDataAccessADO);
    optDataAccessDAO->setChecked(!m.optDataAccessADO);
    grpDataAccess->setEnabled(m.grpDataAccessEnabled);
    grpoptListboxMode->setEnabled(m.grpoptListboxModeEnabled);
    chkDTPicker->setChecked(m.chkDTPicker == kChecked);
    chkSSOption->setChecked(m.chkSSOption == kChecked);
    chkMDI->setChecked(m.chkMDI == kChecked);
    chkStandardVB->setChecked(m.chkStandardVB == kChecked);
    chkRelativePaths->setChecked(m.chkRelativePaths == kChecked);
    chkCreateProject->setChecked(m.chkCreateProject == kChecked);
    chkConvertMacros->setChecked(m.chkConvertMacros == kChecked);
    chkSecurity->setChecked(m.chkSecurity == kChecked);
    for (int k = 0; k < 4; ++k) {
        const auto& e = m.recentMenu[static_cast<std::size_t>(k)];
        mnuMain[4 + k]->setText(fromCodePage(e.caption));
        mnuMain[4 + k]->setVisible(e.visible);
        mnuMain[4 + k]->setEnabled(e.enabled && !busy_);
    }
    refreshing_ = false;
}

void MainDialogWidget::readLists() {
    auto read = [](QListWidget* w, MultiList& l) {
        for (int i = 0; i < w->count() && i < l.count(); ++i)
            l.selected[static_cast<std::size_t>(i)] = w->item(i)->isSelected();
    };
    read(lstForms, model_->lstForms);
    read(lstModules, model_->lstModules);
    read(lstReports, model_->lstReports);
}

void MainDialogWidget::fillCodePages() {
    cboCodePage->clear();
    for (const auto& p : platform::fs::CodePage::windowsPages())
        cboCodePage->addItem(QString::number(p.number) + " " + p.script,
                             QString::fromStdString("WINDOWS-" + std::to_string(p.number)));
    // A page given on the command line that is not a Windows one ("ISO-8859-5") is offered too.
    if (cboCodePage->findData(QString::fromStdString(codePage_)) < 0)
        cboCodePage->addItem(QString::fromStdString(platform::fs::CodePage(codePage_).shortName()),
                             QString::fromStdString(codePage_));
    cboCodePage->setCurrentIndex(cboCodePage->findData(QString::fromStdString(codePage_)));
    cboCodePage->view()->setMinimumWidth(cboCodePage->view()->sizeHintForColumn(0) + 24);
}

void MainDialogWidget::applyCodePage(const std::string& iconvName) {
    if (iconvName == codePage_) return;
    // The model holds its texts in the code page: they are taken as shown and held anew.
    readLists();
    struct Field {
        QLineEdit* edit;
        std::string* value;
    };
    const Field fields[] = {{txtMDB, &model_->txtMDB},           {txtPath, &model_->txtPath},
                            {txtMDW, &model_->txtMDW},           {txtUser, &model_->txtUser},
                            {txtPassword, &model_->txtPassword}, {txtADOConnect, &model_->txtADOConnect}};
    std::vector<QString> shown;
    for (const Field& f : fields) shown.push_back(f.edit->text());
    // The selections by place: the lists are in the order of the export's files, whatever the
    // code page makes of the names.
    std::vector<std::vector<bool>> selected;
    for (const MultiList* l : {&model_->lstForms, &model_->lstModules, &model_->lstReports})
        selected.push_back(l->selected);
    codePage_ = iconvName;
    setTextCodePage(codePage_);
    for (std::size_t i = 0; i < std::size(fields); ++i) *fields[i].value = toCodePage(shown[i]);
    // The object names are read anew in the new code page; the objects chosen stay chosen.
    if (!model_->sourceDbPath().empty() && model_->openSource()) {
        std::size_t k = 0;
        for (MultiList* l : {&model_->lstForms, &model_->lstModules, &model_->lstReports}) {
            if (selected[k].size() == l->selected.size()) l->selected = selected[k];
            ++k;
        }
        model_->txtADOConnect = toCodePage(shown[5]);  // a connect string typed stays
    }
    fillCodePages();
    refresh();
}

void MainDialogWidget::openTyped() {
    if (busy_) return;
    model_->sourceTyped(toCodePage(txtMDB->text()));
    refresh();
}

vb::Result<SourceCatalogInfo> MainDialogWidget::openCatalog(const std::string& path) {
    platform::access::OpenOptions oo;
    oo.source = path;
    oo.codePage = codePage_;
    vb::CollectingSink sink;
    auto app = platform::access::AccessApp::open(oo, sink);
    if (!app) return app.error();
    SourceCatalogInfo info;
    const auto& p = (*app)->currentProject();
    info.forms = p.allForms;
    info.modules = p.allModules;
    info.reports = p.allReports;
    info.databaseName = (*app)->databaseName();
    return info;
}

bool MainDialogWidget::loadDialog() {
    if (!model_->load(true)) return false;
    // The code page named on the command line, else the saved setting, else the default.
    if (env_.codePageGiven || model_->codePage.empty() ||
        !platform::fs::CodePage(model_->codePage).unusableReason().empty())
        model_->codePage = env_.codePageGiven ? env_.codePage : codePage_;
    applyCodePage(model_->codePage);
    // Centred on the screen.
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        QRect r = s->availableGeometry();
        move(r.x() + (r.width() - width()) / 2, r.y() + (r.height() - height()) / 2);
    }
    loaded_ = true;
    closePending_ = false;
    tsMain->setCurrentIndex(0);
    refresh();
    cmdOpen->setFocus();
    return true;
}

void MainDialogWidget::unloadDialog() {
    closingFromCode_ = true;
    loaded_ = false;
    hide();
    closingFromCode_ = false;
}

void MainDialogWidget::closeEvent(QCloseEvent* e) {
    if (closingFromCode_) {
        e->accept();
        return;
    }
    e->ignore();
    if (busy_) {
        // A run is active: the close waits for its end.
        closePending_ = true;
        return;
    }
    closeSession();
}

void MainDialogWidget::closeSession() {
    model_->closeSession();
    if (env_.closeConnection)
        env_.closeConnection();
    else
        unloadDialog();
}

void MainDialogWidget::setBusy(bool on) {
    busy_ = on;
    for (QWidget* w : std::initializer_list<QWidget*>{cmdTranslate, cmdOpen, cmdOpenMDW}) w->setEnabled(!on);
    menuBar->setEnabled(!on);
    for (QAction* a : mnuMain)
        if (a) a->setEnabled(!on);
    if (!on) refresh();
}

void MainDialogWidget::startTranslation() {
    if (busy_) return;
    readLists();
    session_ = std::make_unique<run::ConversionSession>();
    sink_ = std::make_unique<vb::CollectingSink>();
    MainDialog::TranslateEnv env;
    env.session = session_.get();
    env.folderExists = [](const std::string& p) {
        std::error_code ec;
        return stdfs::is_directory(hostFolder(p), ec);
    };
    // The folder is created with its parents; a command that ends before it writes removes them.
    env.createFolder = [this](const std::string& p) {
        std::error_code ec;
        madeFolders_.make(hostFolder(p));
        return stdfs::is_directory(hostFolder(p), ec);
    };
    env.prepare = [this](const std::string& folder) { return prepareRun(folder); };
    env.convert = [this] { convert(); };
    ui_->busy(true);
    TranslateOutcome outcome = model_->translate(env);
    ui_->busy(false);
    if (outcome == TranslateOutcome::Ran) {
        auto vbe = assembly_ ? assembly_->vbe() : nullptr;
        assembly_.reset();  // the add-in folder's lock goes with it
        if (env_.ranInto && vbe) env_.ranInto(vbe);
        showResult();
    } else {
        assembly_.reset();
        madeFolders_.removeIfEmpty();
    }
    madeFolders_ = {};
    if (closePending_) {
        closePending_ = false;
        closeSession();
    }
}

MainDialog::Prepared MainDialogWidget::prepareRun(const std::string& outputFolder) {
    run::RunSetup setup;
    setup.source = model_->sourceDbPath();
    setup.codePage = codePage_;
    setup.codePageNamed = codePageChosen_;
    setup.codePageChoice = "choose {} under Code page on the Project page";
    setup.outputHost = stdfs::absolute(hostFolder(outputFolder));
    setup.outputFolder = "C:\\" + setup.outputHost.filename().string() + "\\";
    // Without relative paths every connect string names this folder: a name that would end or
    // break the path there (a ';', a quote) is refused before anything is written.
    if (model_->chkRelativePaths != kChecked)
        if (std::string why = engine::WindowsFolderProblem(setup.outputFolder); !why.empty()) {
            platform::ui::MessageBox b;
            b.text = "The output folder " + setup.outputFolder +
                     " cannot name the project's database: " + why + ". Choose another output folder.";
            b.title = "Portavex";
            b.kind = platform::ui::MsgKind::Exclamation;
            ui_->message(b);
            return {};
        }
    setup.addinHome = env_.addinHome;
    setup.lockWaitMillis = 2000;
    auto assembled = run::RunAssembly::assemble(setup, *sink_);
    if (!assembled) {
        platform::ui::MessageBox b;
        b.text = assembled.error().description;
        b.title = "Portavex";
        b.kind = platform::ui::MsgKind::Critical;
        ui_->message(b);
        return {};
    }
    // Another application's project in the folder is never broken: the command ends before
    // anything is written.
    if (std::string clash = ForeignProjectRefusal(*model_, *(*assembled)->app(), setup.outputHost);
        !clash.empty()) {
        platform::ui::MessageBox b;
        b.text = toCodePage(QString::fromStdString(clash));
        b.title = "Portavex";
        b.kind = platform::ui::MsgKind::Critical;
        ui_->message(b);
        return {};
    }
    // Files of an earlier conversion are replaced only when the user agrees; No ends the
    // command before anything is written.
    consent_.clear();
    auto files = FilesToReplace(*model_, *(*assembled)->app(), setup.outputHost);
    if (!files.empty()) {
        platform::ui::MessageBox q = ReplaceQuestion(files.size(), setup.outputHost);
        const std::string asked = q.text;
        q.text = toCodePage(QString::fromStdString(q.text));
        if (ui_->message(q) != platform::ui::MsgAnswer::Yes) return {};
        consent_ = "question: " + asked + " [Yes]";
    }
    assembly_ = std::move(*assembled);
    assembly_->attach(*session_, *ui_);
    session_->run.cancelFlag = &ui_->cancelFlag();
    resultFolder_ = setup.outputHost;
    resultFolderWin_ = setup.outputFolder;
    return {assembly_->vbe().get(), setup.outputFolder, assembly_->sourcePath()};
}

std::string MainDialogWidget::hostName(const std::string& windowsPath) const {
    const std::string& root = resultFolderWin_;
    if (root.empty() || windowsPath.size() < root.size() ||
        !std::equal(root.begin(), root.end(), windowsPath.begin(), [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        }))
        return fromCodePage(windowsPath).toStdString();
    std::string rest = fromCodePage(windowsPath.substr(root.size())).toStdString();
    for (char& c : rest)
        if (c == '\\') c = '/';
    return (resultFolder_ / rest).string();
}

void MainDialogWidget::convert() {
    run::RunServices services = assembly_->services();
    // The dialog stays open with the result; the session closes when the user closes it.
    services.closeSession = [](run::ConversionSession&) {};
    run::ConvertDatabase(*session_, services);
    engine::CheckFileResult(sink_.get(), assembly_->fs().flushAll(), "cannot write the files of",
                            session_->options.OutputFolder);
    const stdfs::path logHost = resultFolder_ / "portavex.log";
    // Characters written as "?" are said here too, not only in the log.
    if (std::size_t n = assembly_->replacedCharacters(); n > 0 && !session_->cancelled()) {
        platform::ui::MessageBox b;
        b.text = run::ReplacedCharactersLine(n, codePage_, assembly_->replacedKeptBy());
        b.title = "Portavex";
        ui_->message(b);
    }
    RunSummaryInput in{session_.get(), assembly_->app().get(), &assembly_->fs(), resultFolder_,
                       sink_->size()};
    in.replacedCharacters = assembly_->replacedCharacters();
    in.codePage = codePage_;
    in.replacedKeptBy = assembly_->replacedKeptBy();
    in.choosePages =
        "none was chosen: choose them in the report selection at the end of a run (Select All, then OK)";
    resultPages_ = AnalysisPages(in);
    const auto& r = session_->run;
    if (session_->cancelled()) {
        const int total = run::ObjectTotal(*session_);
        resultLines_ = {"Interrupted: " + std::to_string(r.ObjectsDone) + " of " + std::to_string(total) +
                            " objects written; the project was not saved: convert again.",
                        "  log: " + logHost.string()};
    } else if (r.Failed) {
        resultLines_ = {
            "The conversion did not complete" + (r.FailureCause.empty() ? "" : ": " + r.FailureCause),
            "  log: " + logHost.string()};
    } else {
        resultLines_ = RunSummary(in);
    }
    // The log, with the summary at its end so that it outlives the window.
    LogHeader header{fromCodePage(model_->sourceDbPath()).toStdString(), resultFolder_.string(),
                     model_->choicesText(resultFolderWin_) + ", code page " +
                         platform::fs::CodePage(codePage_).shortName()};
    std::ofstream log(logHost, std::ios::binary | std::ios::trunc);
    log << RunLogText(header,
                      consent_.empty() ? std::vector<std::string>{} : std::vector<std::string>{consent_},
                      sink_->items(), &assembly_->fs(),
                      session_->cancelled() || r.Failed ? std::vector<std::string>{} : resultLines_);
}

}  // namespace addin::qt
