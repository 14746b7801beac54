/*
 * Builds and runs the program's main window. The constructor fills it from the static tables
 * below: shortcut actions, two toolbars, timers that are not started, the work-area sheets made by
 * a SheetFactory, and a six-panel status bar. Later code reaches these pieces by object name
 * through action, timer, sheet and statusPanel. After the first show, startupSequence runs the
 * hooks in m_steps one after another, stops as soon as the session ends, and starts each timer
 * only at the step that needs it. An application-wide event filter dims the screen behind modal
 * windows, refits the status panels and turns wheel steps over grids into row steps.
 */
#include "app/ui/mainwindow/tfrmlistemain.h"

#include "app/core/common/messages.h"
#include "app/core/db/datamodule.h"
#include "app/core/session/presence.h"
#include "app/ui/mainwindow/auxwindows.h"
#include "app/ui/widgets/tiklanirresim.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProcess>
#include <QScrollBar>
#include <QSplitter>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

// One entry of the main toolbar. The action and the tool button may carry different names, so
// action() looks an entry up by its action name while findChild finds the widget by its button
// name. visible is only the starting state; applyUserKind changes some of them later.
struct ToolButtonDef {
    const char* button;
    const char* action;  // null: the button's own action carries the button's name
    const char* caption;
    const char* icon;
    const char* sheet;  // null: no sheet
    bool visible;
};

// Left to right, as the toolbar shows them.
const ToolButtonDef kMainButtons[] = {
    {"btnSepet", "actSepet", "Sepet", "sepet", "tabSepet", true},
    {"btnKampanya", nullptr, "Kampanya", "kampanya", "tabKampanya", false},
    {"btnTaccat", nullptr, "Katalog", "katalog", "tabTeccat", false},
    {"btnFinans", nullptr, "Finans", "finans", "tabFinans", true},
    {"btnStok", nullptr, "Stok", "stok", "tabStok", true},
    {"btnSiparis", nullptr, "Sipariş", "siparis", "tabSiparis", true},
    {"btnArama", nullptr, "Arama", "arama", "tabArama", true},
    {"btnKatalog", nullptr, "Kataloglar", "kataloglar", "tabKatalog", true},
    {"btnPlasiyer", nullptr, "Plasiyer", "plasiyer", "tabPlasiyer", false},
    {"btnSatisDestek", nullptr, "Satış\nDestek", "destek", "tabSatisDestek", false},
    {"btnOemFiyatlar", nullptr, "Oem Fiyatlar", "oem", "TabOemFiyatlar", false},
    {"btnSanalPos", nullptr, "Sanal Pos", "pos", "tabSanalPOS", false},
    {"btnIstekSikayet", nullptr, "İstek Öneri", "istek", nullptr, true},
    {"btnIade", nullptr, "İade", "iade", "TabIade", false},
};

struct RightButtonDef {
    const char* button;
    const char* action;
    const char* hint;
    const char* icon;
    bool visible;
};

// Right-hand toolbar entries. An entry that names an action reuses the shortcut action of that
// name, so the button and its key share one enabled and visible state.
const RightButtonDef kRightButtons[] = {
    {"btnHelp", nullptr, "ZKT Yazılım", "yardim", true},
    {"btnRemoteDesktop", nullptr, "Uzaktan Yardım", "uzak", true},
    {"btnPasswordChange", nullptr, "Şifre değiştir", "sifre", true},
    {"btnTakipDenetle", nullptr, "Takip Listesi Denetle", "takip", true},
    {"RzToolButton1", nullptr, "Kısayol Tuşları", "klavye", true},
    {"btnCariRehber", "ackCariSecim", "Müşteri Seçimi", "cari", false},
    {"btnVade", nullptr, "Ortalama Vade Hesabı", "vade", true},
    {"btnMusteriBilgi", "actMusteriBilgileri", "Müşteri Bilgileri", "musteri", false},
};

// Intervals are in milliseconds, as QTimer takes them: 3600000 is one hour, 60000 one minute.
struct TimerDef {
    const char* name;
    int interval;
};

// Widths of the status bar's first five panels; the sixth takes the rest.
constexpr int kStatusWidths[] = {160, 380, 100, 80, 120, 0};

const TimerDef kTimers[] = {
    {"tmrTakipListesi", 3600000}, {"tmrReklam", 405000},     {"tmrReklam2", 360000},
    {"TimerVersiyonKontrol", 600000}, {"tmrYuruyenYazi", 30000}, {"tmrBannerLeft", 18000},
    {"tmrBannerRight", 18000},    {"tmrFooter", 18000},      {"tmrSiparisOnay", 60000},
    {"TimerPos", 65000},
};

struct ShortcutDef {
    const char* name;
    const char* keys;
    const char* second;
};

// second is an optional extra key for the same action: ackCariSecim answers to both Ctrl+F1 and
// Ctrl+1.
const ShortcutDef kShortcuts[] = {
    {"actTemizle", "F3", nullptr},         {"ackIskonto", "F12", nullptr},
    {"actFooter", "F11", nullptr},         {"ackHizliArama", "Ctrl+F", nullptr},
    {"ackSepet", "Ctrl+S", nullptr},       {"ackResim", "Ctrl+R", nullptr},
    {"ackCalculator", "Ctrl+H", nullptr},  {"ackSepetSecim", "Ctrl+M", nullptr},
    {"ackTumSepetSecim", "Ctrl+N", nullptr}, {"ackMusteriSepetSecim", "Ctrl+B", nullptr},
    {"ackCariSecim", "Ctrl+F1", "Ctrl+1"}, {"actMusteriBilgileri", "Ctrl+X", nullptr},
};

// Maps a short icon name to its resource, for example "sepet" to ":/icons/toolbar/sepet.svg".
QIcon toolIcon(const char* name) { return QIcon(QStringLiteral(":/icons/toolbar/%1.svg").arg(QLatin1String(name))); }

} // namespace

// The data module, user and flags are held by reference, so they have to outlive the window.
// buildShortcuts runs before buildToolbars because toolbar entries that name an existing action
// reuse it.
TfrmListeMain::TfrmListeMain(TDataListeModul& dataModule, TProgramUser& user, SessionFlags& flags,
                             const SheetFactory& sheets, QWidget* parent)
    : QMainWindow(parent), m_dm(dataModule), m_user(user), m_flags(flags) {
    setObjectName(QStringLiteral("TfrmListeMain"));
    setWindowTitle(QStringLiteral("Parça Sipariş"));
    buildShortcuts();
    buildToolbars();
    buildTimers();  // before the sheets, which give the timers their handlers
    buildWorkArea(sheets);
    buildStatusBar();

    // Both helper windows are created once and only shown or hidden later: the backdrop by
    // eventFilter, the wait box by its caller.
    m_dimmer = new TFormArkaplan(this);
    m_preloader = new TfrmPreloader(this);
    // The filter sees the events of every object in the application, which the modal dimming and
    // the grid wheel handling need; the destructor removes it again.
    qApp->installEventFilter(this);
    // The active-time clock runs only while the application is active, so the time shown counts
    // active use and stops while another program is in front.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
        if (s == Qt::ApplicationActive)
            ActivePrg();
        else
            DeactivePrg();
    });
    resize(1280, 800);
}

TfrmListeMain::~TfrmListeMain() { qApp->removeEventFilter(this); }

void TfrmListeMain::buildShortcuts() {
    // Every action becomes a direct child of the window so that action() finds it by name.
    // ApplicationShortcut lets the keys work while another window of the program has the focus.
    for (const ShortcutDef& s : kShortcuts) {
        auto* a = new QAction(this);
        a->setObjectName(QString::fromLatin1(s.name));
        a->setProperty("category", QStringLiteral("KisaYollar"));
        QList<QKeySequence> keys{QKeySequence(QString::fromLatin1(s.keys))};
        if (s.second)
            keys << QKeySequence(QString::fromLatin1(s.second));
        a->setShortcuts(keys);
        a->setShortcutContext(Qt::ApplicationShortcut);
        addAction(a);
    }
    // Customer selection stays disabled and hidden until startupSequence enables it for a plasiyer
    // user. actMusteriBilgileri is turned on only by applyUserKind.
    action(QStringLiteral("ackCariSecim"))->setEnabled(false);
    action(QStringLiteral("ackCariSecim"))->setVisible(false);
    action(QStringLiteral("actMusteriBilgileri"))->setEnabled(false);
    connect(action(QStringLiteral("ackCalculator")), &QAction::triggered, this, &TfrmListeMain::ackCalculatorExecute);
    connect(action(QStringLiteral("ackSepet")), &QAction::triggered, this, [this] { showSheet(QStringLiteral("tabSepet")); });
}

void TfrmListeMain::buildToolbars() {
    auto* top = new QWidget(this);
    top->setObjectName(QStringLiteral("RzToolbar8"));  // the top bar behind all toolbars
    auto* row = new QHBoxLayout(top);
    row->setContentsMargins(4, 2, 4, 2);

    m_tbrMain = new QToolBar(top);
    m_tbrMain->setObjectName(QStringLiteral("tbrMain"));
    m_tbrMain->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_tbrMain->setIconSize(QSize(32, 32));
    for (const ToolButtonDef& b : kMainButtons) {
        // Only an existing action is reused. "btnSepet" names "actSepet", which no shortcut
        // defines, so a new action called actSepet is made and looking up "btnSepet" as an action
        // finds nothing.
        QAction* a = b.action ? action(QString::fromLatin1(b.action)) : nullptr;
        if (!a) {
            a = new QAction(this);
            a->setObjectName(QString::fromLatin1(b.action ? b.action : b.button));
            addAction(a);
        }
        a->setText(QString::fromUtf8(b.caption));
        a->setIcon(toolIcon(b.icon));
        m_tbrMain->addAction(a);
        // The tool button Qt makes for the action is renamed after the button, so it can be found
        // apart from its action.
        QWidget* w = m_tbrMain->widgetForAction(a);
        w->setObjectName(QString::fromLatin1(b.button));
        a->setVisible(b.visible);
        // "Finans" shows its sheet itself, after choosing the page (btnFinansClick).
        if (b.sheet && qstrcmp(b.button, "btnFinans") != 0) {
            const QString sheetName = QString::fromLatin1(b.sheet);
            connect(a, &QAction::triggered, this, [this, sheetName] { showSheet(sheetName); });
        }
    }
    // btnFinans has no action name, so its action carries the button's name and is connected here
    // to btnFinansClick instead of to showSheet.
    connect(action(QStringLiteral("btnFinans")), &QAction::triggered, this, &TfrmListeMain::btnFinansClick);
    row->addWidget(m_tbrMain);

    m_grpTemsilci = new QGroupBox(QStringLiteral("Müşteri Temsilciniz"), top);
    m_grpTemsilci->setObjectName(QStringLiteral("grpTemsilci"));
    auto* rep = new QHBoxLayout(m_grpTemsilci);
    rep->setContentsMargins(6, 2, 6, 2);
    auto* lines = new QVBoxLayout;
    lines->setSpacing(0);
    for (const char* name : {"lblTemsilciAdi", "lblTemsilciCep", "lblTemsilciMail"}) {
        auto* l = new QLabel(m_grpTemsilci);
        l->setObjectName(QString::fromLatin1(name));
        lines->addWidget(l);
    }
    rep->addLayout(lines);
    auto* mesaj = new TiklanirResim(m_grpTemsilci);
    mesaj->setObjectName(QStringLiteral("cxImage2"));
    mesaj->setFixedSize(40, 40);
    mesaj->setPixmap(QIcon(QStringLiteral(":/icons/toolbar/mesaj.svg")).pixmap(36, 36));
    mesaj->setCursor(Qt::PointingHandCursor);
    mesaj->setToolTip(QStringLiteral("Temsilcinize mesaj gönderin"));
    rep->addWidget(mesaj);
    // The representative box starts hidden and takes no space in the row.
    m_grpTemsilci->hide();
    row->addWidget(m_grpTemsilci);
    row->addStretch(1);

    m_clockLabel = new QLabel(QStringLiteral("00:00:00"), top);
    m_clockLabel->setObjectName(QStringLiteral("tmrAktif"));
    m_clockLabel->setToolTip(QStringLiteral("Aktif süre"));
    row->addWidget(m_clockLabel);

    m_tbrRight = new QToolBar(top);
    m_tbrRight->setObjectName(QStringLiteral("RzToolbar1"));
    m_tbrRight->setIconSize(QSize(24, 24));
    for (const RightButtonDef& b : kRightButtons) {
        QAction* a = b.action ? action(QString::fromLatin1(b.action)) : nullptr;
        if (!a) {
            a = new QAction(this);
            a->setObjectName(QString::fromLatin1(b.button));
            addAction(a);
        }
        a->setToolTip(QString::fromUtf8(b.hint));
        a->setIcon(toolIcon(b.icon));
        m_tbrRight->addAction(a);
        m_tbrRight->widgetForAction(a)->setObjectName(QString::fromLatin1(b.button));
        if (!b.visible)
            a->setVisible(false);
    }
    connect(action(QStringLiteral("btnHelp")), &QAction::triggered, this, &TfrmListeMain::btnHelpClick);
    connect(action(QStringLiteral("btnRemoteDesktop")), &QAction::triggered, this, &TfrmListeMain::btnRemoteDesktopClick);
    connect(action(QStringLiteral("RzToolButton1")), &QAction::triggered, this, &TfrmListeMain::RzToolButton1Click);
    row->addWidget(m_tbrRight);
    // The whole top row, both toolbars included, sits in the menu-bar area above the central
    // widget.
    setMenuWidget(top);
}

void TfrmListeMain::buildWorkArea(const SheetFactory& sheets) {
    m_splitter = new QSplitter(Qt::Vertical, this);
    m_splitter->setObjectName(QStringLiteral("cxSplitter1"));
    m_splitter->setToolTip(QStringLiteral("Butonları Gizle"));
    m_workArea = new QTabWidget(m_splitter);
    m_workArea->setObjectName(QStringLiteral("pgcWorkArea"));
    // With the tab bar hidden, a sheet becomes current only through showSheet.
    m_workArea->tabBar()->hide();
    m_workArea->setDocumentMode(true);
    for (const auto& layout : SheetFactory::layout()) {
        // Sheets come in the factory's layout order. A name for which create returns null is
        // skipped, and sheet() then finds nothing under that name.
        WorkSheet* s = sheets.create(QString::fromLatin1(layout.name), *this);
        if (s)
            m_workArea->addTab(s, s->title());
    }
    m_pnlFooter = new QFrame(m_splitter);
    m_pnlFooter->setObjectName(QStringLiteral("pnlFooter"));
    m_pnlFooter->setMinimumHeight(0);
    m_splitter->addWidget(m_workArea);
    m_splitter->addWidget(m_pnlFooter);
    m_splitter->setStretchFactor(0, 1);
    // The footer starts collapsed to zero height, and the stretch factor gives any extra height to
    // the work area.
    m_splitter->setSizes({700, 0});
    // The customer-name bar above the work area (its caption is the current
    // customer's title; the server settings show or hide it).
    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* nameBar = new QFrame(central);
    nameBar->setObjectName(QStringLiteral("pnlMusteriAdi"));
    auto* nameRow = new QHBoxLayout(nameBar);
    nameRow->setContentsMargins(8, 2, 8, 2);
    auto* name = new QLabel(nameBar);
    name->setObjectName(QStringLiteral("lblMusteriAdi"));
    QFont nameFont = name->font();
    nameFont.setBold(true);
    nameFont.setPointSizeF(nameFont.pointSizeF() * 1.3);
    name->setFont(nameFont);
    nameRow->addWidget(name);
    nameBar->hide();
    column->addWidget(nameBar);
    column->addWidget(m_splitter, 1);
    setCentralWidget(central);
    // Going through showSheet means the program-active check runs here only if girisYapildi is
    // already set.
    showSheet(QStringLiteral("tabArama"));
}

void TfrmListeMain::buildStatusBar() {
    m_status = new QStatusBar(this);
    m_status->setObjectName(QStringLiteral("StBarMain"));
    const int* widths = kStatusWidths;
    // Panels get fixed widths from kStatusWidths; the zero entry makes the sixth panel take the
    // remaining width with stretch 1.
    for (int i = 0; i < 6; ++i) {
        auto* panel = new QLabel(m_status);
        panel->setObjectName(QStringLiteral("StBarMainPanel%1").arg(i));
        if (widths[i] > 0) {
            panel->setFixedWidth(widths[i]);
            m_status->addWidget(panel);
        } else {
            panel->setMinimumWidth(1);  // never widens the window: the panels beside it give way
            m_status->addWidget(panel, 1);
        }
    }
    setStatusBar(m_status);
}

void TfrmListeMain::fitStatusPanels() {
    // The first five panels keep their widths while the information text of
    // the last one fits beside them; on a narrower window they give way.
    QLabel* bilgi = statusPanel(5);
    int sabit = 0;
    for (int i = 0; i < 5; ++i)
        sabit += kStatusWidths[i];
    // Example: a 1000-pixel bar and a 200-pixel text give 720 free pixels. oran is then 720/840,
    // about 0.857, and the first panel shrinks from 160 to 137. With 840 or more free pixels oran
    // is 1; with none it is 0, and every panel drops to the 24-pixel floor.
    const int bos = m_status->width() - bilgi->sizeHint().width() - 80;  // spacing and the size grip
    const double oran = qBound(0.0, double(bos) / sabit, 1.0);
    for (int i = 0; i < 5; ++i) {
        const int w = qMax(24, int(kStatusWidths[i] * oran));
        // A width is set only when it changes, so a repeated call with the same result alters
        // nothing and starts no further layout pass through the filter.
        if (statusPanel(i)->width() != w)
            statusPanel(i)->setFixedWidth(w);
    }
}

void TfrmListeMain::buildTimers() {
    // The timers are only created and named here. None is started and none has a handler until
    // setTimerHandler and startupSequence supply them.
    for (const TimerDef& t : kTimers) {
        auto* timer = new QTimer(this);
        timer->setObjectName(QString::fromLatin1(t.name));
        timer->setInterval(t.interval);
    }
    m_clockTimer = new QTimer(this);
    m_clockTimer->setObjectName(QStringLiteral("tmrAktifSaat"));
    m_clockTimer->setInterval(1000);
    connect(m_clockTimer, &QTimer::timeout, this, [this] {
        // The QTime wraps after 24 hours; activeMinutes reads it as hours×60+minutes, so 01:25:40
        // gives 85.
        m_activeTime = m_activeTime.addSecs(1);
        m_clockLabel->setText(m_activeTime.toString(QStringLiteral("hh:mm:ss")));
    });
}

// Searches the work area's whole subtree by object name, so a name always resolves to the first
// sheet found.
WorkSheet* TfrmListeMain::sheet(const QString& name) const { return m_workArea->findChild<WorkSheet*>(name); }

// Only direct children are searched, so a timer of the same name owned by a sheet is never
// returned.
QTimer* TfrmListeMain::timer(const QString& name) const { return findChild<QTimer*>(name, Qt::FindDirectChildrenOnly); }

// An unknown timer name is ignored. The timeout looks the handler up by name on every tick, so a
// handler stored later under the same name replaces the earlier one.
void TfrmListeMain::setTimerHandler(const QString& name, std::function<void()> handler) {
    QTimer* t = timer(name);
    if (!t)
        return;
    m_timerHandlers.insert(name, handler);
    connect(t, &QTimer::timeout, this, [this, name] { runTimerHandler(name); });
}

void TfrmListeMain::runTimerHandler(const QString& name) {
    const auto it = m_timerHandlers.constFind(name);
    // An empty std::function is skipped instead of being called.
    if (it != m_timerHandlers.cend() && it.value())
        it.value()();
}

QAction* TfrmListeMain::action(const QString& name) const { return findChild<QAction*>(name, Qt::FindDirectChildrenOnly); }

QLabel* TfrmListeMain::statusPanel(int index) const {
    return m_status->findChild<QLabel*>(QStringLiteral("StBarMainPanel%1").arg(index));
}

int TfrmListeMain::activeMinutes() const { return m_activeTime.hour() * 60 + m_activeTime.minute(); }

// An unknown name does nothing. Once logged in, showing tabArama or tabSepet first runs the
// program-active check, and then the sheet is told it was shown.
void TfrmListeMain::showSheet(const QString& name) {
    WorkSheet* s = sheet(name);
    if (!s)
        return;
    m_workArea->setCurrentWidget(s);
    if (m_flags.girisYapildi && (name == QLatin1String("tabArama") || name == QLatin1String("tabSepet")))
        runStep(m_steps.programActiveCheck);
    s->sheetShown();
}

void TfrmListeMain::btnFinansClick() {
    WorkSheet* finans = sheet(QStringLiteral("tabFinans"));
    // Without a Finans sheet or its page control the click does nothing.
    QTabWidget* pages = finans ? finans->subPageControl() : nullptr;
    if (!pages)
        return;
    QWidget* cariHareket = pages->findChild<QWidget*>(QStringLiteral("tabCariHareket"));
    cariHareket->setProperty("Tag", 0);
    // The customer-movement page is chosen when its tab is visible; otherwise the bank-accounts
    // page is.
    const int index = pages->indexOf(cariHareket);
    {
        // The page is chosen quietly; showing the sheet then shows that page
        // once (the statement's password question comes from there).
        const QSignalBlocker quiet(pages);
        pages->setCurrentIndex(pages->isTabVisible(index)
                                   ? index
                                   : pages->indexOf(pages->findChild<QWidget*>(QStringLiteral("tabBankaHesaplari"))));
    }
    showSheet(QStringLiteral("tabFinans"));
}

// Also sets uygulamaAktif, which other code can read through the shared flags.
void TfrmListeMain::ActivePrg() {
    m_clockTimer->start();
    m_flags.uygulamaAktif = true;
}

void TfrmListeMain::DeactivePrg() {
    m_clockTimer->stop();
    m_flags.uygulamaAktif = false;
}

void TfrmListeMain::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    // Only the first show starts the sequence; later shows, after a minimise for example, only run
    // the base handling.
    if (m_shown)
        return;
    m_shown = true;
    // The sequence runs once the window is on the screen, as the first show does.
    QTimer::singleShot(0, this, &TfrmListeMain::FormShow);
}

void TfrmListeMain::FormShow() {
    try {
        startupSequence();
    } catch (...) {
        // A step that fails ends the session: the error is reported, and the
        // program does not go on as if logged in.
        m_flags.girisYapildi = false;
        const std::exception_ptr hata = std::current_exception();
        // With no reporter wired in, the window still closes and the exception is thrown on out of
        // the slot.
        if (!m_steps.reportError) {
            close();
            std::rethrow_exception(hata);
        }
        m_steps.reportError(hata);
        close();
    }
}

void TfrmListeMain::startupSequence() {
    // Every step may end the session (the passive switch, a lost connection):
    // then the sequence stops there.
    const auto oturumSurer = [this] { return m_flags.girisYapildi && !m_closed; };
    // Runs one step and tells whether the session is still going, so each call can end the
    // sequence.
    const auto adim = [&](const std::function<void()>& step) {
        runStep(step);
        return oturumSurer();
    };
    // A false login ends the session. When login returns true the flag is left as it is, so the
    // hook itself has to set girisYapildi; only when no login hook exists is the flag forced true.
    if (m_steps.login && !m_steps.login())
        m_flags.girisYapildi = false;
    else if (!m_steps.login)
        m_flags.girisYapildi = true;  // no login wired in: the frame alone
    if (!m_flags.girisYapildi) {
        close();
        return;
    }
    if (m_flags.sifreDegismeli && !adim(m_steps.forcedPasswordChange))
        return;
    if (!adim(m_steps.startupMessages) || !adim(m_steps.readServerSettings))
        return;
    // Enabled before customer selection, so a plasiyer can pick a customer during that step.
    if (m_user.isPlasiyer()) {
        action(QStringLiteral("ackCariSecim"))->setEnabled(true);
        action(QStringLiteral("ackCariSecim"))->setVisible(true);
    }
    if (m_steps.chooseCustomer && !m_steps.chooseCustomer()) {
        m_flags.girisYapildi = false;
        close();
        return;
    }
    // chooseCustomer is not run through adim, so the session is checked here again.
    if (!oturumSurer() || !adim(m_steps.programActiveCheck))
        return;
    applyUserKind();
    if (!adim(m_steps.initialiseWorkArea) || !adim(m_steps.loadLists))
        return;
    // The follow-list timer starts only after the lists are loaded.
    timer(QStringLiteral("tmrTakipListesi"))->start();
    if (!adim(m_steps.readColumnSettings))
        return;
    if (!m_settings.company.isEmpty())
        setWindowTitle(m_settings.company);
    // Pointers to the members let the five steps run in this order and stop at the first one that
    // ends the session.
    for (const auto* step : {&m_steps.applyFirmOverrides, &m_steps.startupWarnings, &m_steps.startWebCache,
                             &m_steps.rightsAndLocks, &m_steps.specialAging})
        if (!adim(*step))
            return;
    // The module's control timer starts only when zktHost is false.
    if (!m_settings.zktHost)
        m_dm.tmrKontrol->start();
    if (m_steps.forcedUpdate && !m_steps.forcedUpdate()) {
        m_flags.girisYapildi = false;
        close();
        return;
    }
    if (!oturumSurer() || !adim(m_steps.orderBalances))
        return;
    // The two advertising timers and the version check start last, once the whole sequence has
    // passed.
    for (const char* name : {"tmrReklam", "tmrReklam2", "TimerVersiyonKontrol"})
        timer(QString::fromLatin1(name))->start();
}

void TfrmListeMain::applyUserKind() {
    const bool plasiyer = m_user.isPlasiyer();
    // A KullaniciTipi of 2 counts as staff, which controls the sales-support button.
    const bool staff = m_user.KullaniciTipi == 2;
    // Names that resolve to no action are skipped: "btnMusteriBilgi" uses the action
    // actMusteriBilgileri, so it is handled through that name.
    for (const char* name : {"btnPlasiyer", "btnSiparisIslem", "btnMusteriBilgi", "actMusteriBilgileri"})
        if (QAction* a = action(QString::fromLatin1(name)))
            a->setVisible(plasiyer);
    action(QStringLiteral("actMusteriBilgileri"))->setEnabled(plasiyer);
    action(QStringLiteral("btnSatisDestek"))->setVisible(staff);
    action(QStringLiteral("btnSanalPos"))->setVisible(m_settings.sanalPos);
    // Kampanya and Oem Fiyatlar are hidden for every kind of user.
    for (const char* name : {"btnKampanya", "btnOemFiyatlar"})
        action(QString::fromLatin1(name))->setVisible(false);
}

bool TfrmListeMain::FormCloseQuery() {
    // A window closed before login, or after the session ended, closes without any question.
    if (!m_flags.girisYapildi)
        return true;
    if (m_settings.isSepetSorgu && m_steps.basketRowCount) {
        int rows = 0;
        try {
            rows = m_steps.basketRowCount();
        } catch (...) {
            rows = 0;  // an unreadable basket counts as empty
        }
        // With items in the basket, a yes closes at once without the general question, and a no
        // shows the basket and keeps the program open.
        if (rows > 0) {
            if (OnayAl(QStringLiteral("Sepetinizde ürün bulunmaktadır. Göndermeden çıkmak istiyormusunuz.")))
                return true;
            showSheet(QStringLiteral("tabSepet"));
            return false;
        }
    }
    return OnayAl(QStringLiteral("Programdan çıkılacak eminmisiniz?."));
}

void TfrmListeMain::closeEvent(QCloseEvent* e) {
    // A refusal ignores the event, so the window stays open and ProgramClose does not run.
    if (!FormCloseQuery()) {
        e->ignore();
        return;
    }
    e->accept();
    ProgramClose();
}

void TfrmListeMain::ProgramClose() {
    // m_closed makes the shutdown run once and also ends startupSequence, whose check reads the
    // same flag.
    if (m_closed)
        return;
    m_closed = true;
    // The control timer is stopped and the TCP client disconnected before the other timers stop
    // and the database closes; the control states are stored last.
    m_dm.tmrKontrol->stop();
    m_dm.TCPClient->disconnectFromService();
    for (QTimer* t : findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly))
        t->stop();
    m_dm.dbSirket.close();
    runStep(m_steps.storeControlStates);
}

void TfrmListeMain::btnHelpClick() {
    // exec blocks until the about box closes, and the dialog is freed on return.
    TfrmAbout about(this);
    about.exec();
}

void TfrmListeMain::ackCalculatorExecute() {
    auto* calc = new TfrmCalculator(this);  // frees itself when closed
    // open shows the dialog as window-modal and returns at once.
    calc->open();
}

void TfrmListeMain::RzToolButton1Click() {
    // The key list gets the plasiyer width and second box when the logged-in user is a plasiyer.
    TfrmTusBilgi keys(m_user.isPlasiyer(), this);
    keys.exec();
}

void TfrmListeMain::btnRemoteDesktopClick() {
    // The remote-support program is an outside tool; its result is ignored.
    QProcess::startDetached(QDir::current().filePath(QStringLiteral("zktyazilimCMXD.exe")), {});
}

bool TfrmListeMain::eventFilter(QObject* watched, QEvent* e) {
    // Each resize or layout request of the status bar refits its panels to the new width.
    if (watched == m_status && (e->type() == QEvent::Resize || e->type() == QEvent::LayoutRequest))
        fitStatusPanels();
    if (e->type() == QEvent::Show || e->type() == QEvent::Hide) {
        auto* w = qobject_cast<QWidget*>(watched);
        // Only top-level modal windows count, and only while m_modalHandlers is set; the backdrop
        // itself is left out so that its own show and hide do not change the count.
        if (m_modalHandlers && w && w->isWindow() && w != m_dimmer && w->windowModality() != Qt::NonModal) {
            // Modal begin and end: dim the screen behind modal windows when the setting asks for it.
            m_modalDepth = qMax(0, m_modalDepth + (e->type() == QEvent::Show ? 1 : -1));
            if (m_settings.ekranKarartma && m_modalDepth > 0) {
                m_dimmer->show();
                if (e->type() == QEvent::Show) {
                    w->raise();  // the dimmer goes behind the modal window, never over it
                    w->activateWindow();
                }
            } else {
                m_dimmer->hide();
            }
        }
    } else if (e->type() == QEvent::Wheel) {
        // Over a grid the wheel moves the content one row per step.
        auto* viewport = qobject_cast<QWidget*>(watched);
        auto* view = viewport ? qobject_cast<QAbstractItemView*>(viewport->parentWidget()) : nullptr;
        // Only the viewport of an item view in this main window counts, not one in a dialog or
        // another window.
        if (view && view->viewport() == viewport && window() == view->window()) {
            auto* wheel = static_cast<QWheelEvent*>(e);
            QScrollBar* bar = view->verticalScrollBar();
            // A delta of zero or below moves one single step down, and anything above moves one
            // step up. Returning true keeps the view's own scrolling from also running.
            bar->setValue(bar->value() + (wheel->angleDelta().y() <= 0 ? 1 : -1) * bar->singleStep());
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, e);
}
