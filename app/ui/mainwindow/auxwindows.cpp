/*
 * Builds the small extra windows the main window opens: a frameless wait box, a translucent
 * full-screen backdrop, a port-check dialog, an about box, a calculator dialog and a shortcut
 * list. Each constructor lays out its own widgets and gives the important ones object names, which
 * later code uses to find them, as TfrmTransfer::probe does for its icons. The port dialog probes
 * again each time it is shown and keeps both results for its getters. The calculator forwards
 * every button and key to a PocketCalculator it owns and copies that engine's display text back
 * after each press.
 */
#include "app/ui/mainwindow/auxwindows.h"

#include "app/core/common/calculator.h"
#include "app/core/common/network.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

// A frameless, topmost tool window, so the box floats above the other windows without a title bar.
TfrmPreloader::TfrmPreloader(QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool) {
    setObjectName(QStringLiteral("TfrmPreloader"));
    // The single sunken label fills the whole 179×42 box because the layout has no margins.
    setFixedSize(179, 42);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* panel = new QLabel(QStringLiteral("Lütfen Bekleyin..."), this);
    panel->setObjectName(QStringLiteral("lblBekleyin"));
    panel->setAlignment(Qt::AlignCenter);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setStyleSheet(QStringLiteral("font-weight: bold; background: #f4f6f8;"));
    layout->addWidget(panel);
}

// With a widget given, the box's centre is moved onto the centre of that widget's geometry; with
// null it is shown where it already is. raise keeps it above other windows, and repaint paints it
// at once instead of waiting for the event loop.
void TfrmPreloader::showCentred(QWidget* over) {
    if (over)
        move(over->geometry().center() - rect().center());
    show();
    raise();
    repaint();
}

TFormArkaplan::TFormArkaplan(QWidget* parent) : QWidget(parent, Qt::FramelessWindowHint | Qt::Tool) {
    setObjectName(QStringLiteral("TFormArkaplan"));
    setStyleSheet(QStringLiteral("background: black;"));
    // An opacity of 100/255, about 0.39, lets the screen show through the black.
    setWindowOpacity(100.0 / 255.0);
    // Showing the backdrop does not take the focus, so the modal window placed over it keeps
    // keyboard input.
    setAttribute(Qt::WA_ShowWithoutActivating);
    // The only control: an invisible cancel button off-screen, so Esc closes the window.
    auto* cancel = new QPushButton(this);
    cancel->setObjectName(QStringLiteral("btnKapat"));
    cancel->setGeometry(-100, -100, 1, 1);
    cancel->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(cancel, &QPushButton::clicked, this, &QWidget::hide);
    // Covers the primary screen as it is sized at construction; with no primary screen the default
    // geometry stays.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->geometry());
}

// Host and database port are kept for probe; both results stay false until the dialog is first
// shown.
TfrmTransfer::TfrmTransfer(const QString& host, quint16 sqlPort, const QString& companyName, QWidget* parent)
    : QDialog(parent), m_host(host), m_sqlPort(sqlPort) {
    setObjectName(QStringLiteral("TfrmTransfer"));
    setWindowTitle(QStringLiteral("Port Kontrol"));
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("İnternet"), this), 0, 0);
    grid->addWidget(new QLabel(companyName, this), 1, 0);
    auto* zkt = new QLabel(QStringLiteral("ZKT Port"), this);
    auto* sql = new QLabel(QStringLiteral("SQL Port"), this);
    grid->addWidget(zkt, 0, 1);
    grid->addWidget(sql, 1, 1);
    // Two icon labels share grid column 2 in each row, one for an open port and one for a closed
    // one. All start hidden, and probe shows exactly one of each pair.
    const struct {
        const char* name;
        const char* icon;
        int row;
    } images[] = {{"imgZKTON", ":/icons/olumlu.svg", 0}, {"imgZKTOFF", ":/icons/uyari.svg", 0},
                  {"imgSQLON", ":/icons/olumlu.svg", 1}, {"imgSQLOFF", ":/icons/uyari.svg", 1}};
    for (const auto& img : images) {
        auto* label = new QLabel(this);
        label->setObjectName(QString::fromLatin1(img.name));
        label->setPixmap(QIcon(QString::fromLatin1(img.icon)).pixmap(24, 24));
        label->hide();
        grid->addWidget(label, img.row, 2);
    }
    auto* ok = new QPushButton(QStringLiteral("Tamam"), this);
    ok->setObjectName(QStringLiteral("btnTamam"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    grid->addWidget(ok, 2, 0, 1, 3, Qt::AlignRight);
}

// Each show probes both ports again after the base class has handled the event, so reopening the
// dialog refreshes the icons.
void TfrmTransfer::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    probe();
}

// The presence check always uses the fixed PresencePort, the database check the port given to the
// constructor. The results are stored for zktOpen and sqlOpen before the icons are switched.
void TfrmTransfer::probe() {
    m_zkt = PortAcik(m_host, PresencePort);
    m_sql = PortAcik(m_host, m_sqlPort);
    findChild<QLabel*>(QStringLiteral("imgZKTON"))->setVisible(m_zkt);
    findChild<QLabel*>(QStringLiteral("imgZKTOFF"))->setVisible(!m_zkt);
    findChild<QLabel*>(QStringLiteral("imgSQLON"))->setVisible(m_sql);
    findChild<QLabel*>(QStringLiteral("imgSQLOFF"))->setVisible(!m_sql);
}

TfrmAbout::TfrmAbout(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TfrmAbout"));
    setWindowTitle(QStringLiteral("ZKT Yazılım"));
    auto* layout = new QVBoxLayout(this);
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("imgLogo"));
    picture->setPixmap(QIcon(QStringLiteral(":/icons/logo.svg")).pixmap(240, 120));
    picture->setAlignment(Qt::AlignCenter);
    layout->addWidget(picture);
    // PS_VERSION_STRING has to expand to a string literal for QStringLiteral to accept it.
    auto* version = new QLabel(QStringLiteral("Parça Sipariş %1").arg(QStringLiteral(PS_VERSION_STRING)), this);
    version->setAlignment(Qt::AlignCenter);
    layout->addWidget(version);
    auto* ok = new QPushButton(QStringLiteral("Tamam"), this);
    ok->setObjectName(QStringLiteral("btnTamam"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignCenter);
}

// The engine is held through a raw pointer and freed in the destructor. WA_DeleteOnClose deletes
// the dialog itself when it closes, so an owner can open it and forget it.
TfrmCalculator::TfrmCalculator(QWidget* parent) : QDialog(parent), m_calc(new PocketCalculator) {
    setObjectName(QStringLiteral("TfrmCalculator"));
    setWindowTitle(QStringLiteral("Hesap Makinası"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setModal(true);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(316, 317);
    auto* grid = new QGridLayout(this);
    m_display = new QLabel(QStringLiteral("0"), this);
    m_display->setObjectName(QStringLiteral("lblEkran"));
    m_display->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_display->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_display->setStyleSheet(QStringLiteral("font-size: 26px; font-weight: bold; background: white; padding: 4px;"));
    grid->addWidget(m_display, 0, 0, 1, 4);
    // Five rows of four keys. The null in the last slot leaves room for '=', which spans two
    // columns. These characters are what the engine receives; the captions may differ.
    const char* keys[5][4] = {{"C", "~", "%", "/"}, {"7", "8", "9", "*"}, {"4", "5", "6", "-"},
                              {"1", "2", "3", "+"}, {"0", ",", "=", nullptr}};
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 4; ++c) {
            if (!keys[r][c])
                continue;
            const QChar key = QLatin1Char(keys[r][c][0]);
            // Only the caption changes: '~' shows as ±, '*' as × and '/' as ÷, while press still
            // gets the plain character.
            const QString caption = key == u'~' ? QStringLiteral("±") : key == u'*' ? QStringLiteral("×")
                                    : key == u'/' ? QStringLiteral("÷") : QString(key);
            auto* b = new QPushButton(caption, this);
            // Names count the slots row by row, the empty one included, so '=' at row 4, column 2
            // becomes btnTus_18.
            b->setObjectName(QStringLiteral("btnTus_%1").arg(r * 4 + c));
            b->setStyleSheet(QStringLiteral("font-size: 20px;"));
            b->setMinimumHeight(44);
            // The buttons never take the focus, so typed keys and Enter reach keyPressEvent
            // instead of clicking a focused button.
            b->setFocusPolicy(Qt::NoFocus);
            connect(b, &QPushButton::clicked, this, [this, key] { press(key); });
            grid->addWidget(b, r + 1, c, 1, key == u'=' ? 2 : 1);
        }
}

TfrmCalculator::~TfrmCalculator() { delete m_calc; }

// Every press, from a button or the keyboard, passes through here, so the label always shows the
// engine's display after the key.
void TfrmCalculator::press(QChar key) {
    m_calc->press(key);
    m_display->setText(m_calc->display());
}

// Return and Enter are checked first and both send '='; Delete and Backspace both send 'C'. A
// single typed character from the set is sent as it is, so '.' reaches the engine as '.', not as
// ','. '~' is not in the set, so the sign key works only by mouse. Any other key, Esc for one,
// goes to QDialog's own handling.
void TfrmCalculator::keyPressEvent(QKeyEvent* e) {
    const QString t = e->text();
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        press(u'=');
    else if (e->key() == Qt::Key_Delete || e->key() == Qt::Key_Backspace)
        press(u'C');
    else if (t.size() == 1 && QStringLiteral("0123456789,.+-*/%=").contains(t[0]))
        press(t[0]);
    else
        QDialog::keyPressEvent(e);
}

TfrmTusBilgi::TfrmTusBilgi(bool plasiyer, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TfrmTusBilgi"));
    setWindowTitle(QStringLiteral("Tuş Bilgisi"));
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(QStringLiteral("Kısa Yollar"), this);
    auto* row = new QHBoxLayout(group);
    // Makes a read-only text box in the group that shows one shortcut per line, with a tab between
    // the key and its meaning.
    auto makeBox = [group](const char* name, const QStringList& lines) {
        auto* box = new QPlainTextEdit(group);
        box->setObjectName(QString::fromLatin1(name));
        box->setReadOnly(true);
        box->setPlainText(lines.join(u'\n'));
        return box;
    };
    auto* left = makeBox("memSol", {QStringLiteral("Enter\tBul"), QStringLiteral("F3\tTemizle"),
                                    QStringLiteral("F12\tİskonto Ekranı"), QStringLiteral("Ctrl + F\tHızlı Arama"),
                                    QStringLiteral("Ctrl + S\tSepet"), QStringLiteral("Ctrl + R\tResim"),
                                    QStringLiteral("Ctrl + H\tHesap Makinası"), QStringLiteral("Ctrl + D\tMuadil Stoklar"),
                                    QStringLiteral("F11\tBanner Ekranı")});
    auto* right = makeBox("memSag", {QStringLiteral("Ctrl + M\tPlasiyer Açık Sepet Rehberi"),
                                     QStringLiteral("Ctrl + N\tTüm Plasiyer Açık Sepet Rehberi"),
                                     QStringLiteral("Ctrl + B\tMüşteri Açık Sepet Rehberi"),
                                     QStringLiteral("Ctrl + 1\tMüşteri Değiştirme Rehberi"),
                                     QStringLiteral("Ctrl + X\tMüşteri Bilgileri")});
    row->addWidget(left);
    row->addWidget(right);
    // The second box, with the basket and customer keys, is shown only for a plasiyer user.
    right->setVisible(plasiyer);
    layout->addWidget(group);
    auto* ok = new QPushButton(QStringLiteral("Tamam"), this);
    ok->setObjectName(QStringLiteral("btnTamam"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignRight);
    // The width follows the boxes: 541 with both of them, 235 with the left one only.
    setFixedSize(plasiyer ? 541 : 235, 260);
}
