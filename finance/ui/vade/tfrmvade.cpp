/*
 * A modal calculator that collects payments one at a time, each as a due date and an amount
 * against a base date, and keeps them in the in-memory VadeHesabi m_hesap. Every change follows
 * the same path: edit m_hesap, then rebuild the grid with tabloyuGoster and refresh the read-only
 * summary with ozetiGoster. Leaving the amount, either by losing focus or by pressing Enter, calls
 * numTutarExit, which adds the payment. After that the base date stays locked until "Baz Tarih
 * Değiştir" unlocks it, and dtBAZExit then recalculates every row. btnVadeClick and
 * vadeHesabiniBagla open the dialog from the main window's btnVade action.
 */
#include "finance/ui/vade/tfrmvade.h"

#include "app/core/db/resultset.h"
#include "app/core/grid/displayformat.h"
#include "app/ui/grid/gridtreeview.h"
#include "app/ui/grid/gridview.h"
#include "app/ui/mainwindow/tfrmlistemain.h"

#include <QAction>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A date editor that starts at today and uses the same dd.MM.yyyy format as the table text. It is
// used both for the inputs and for the read-only average date.
QDateEdit* tarihKutusu(const QString& name, QWidget* parent) {
    auto* d = new QDateEdit(QDate::currentDate(), parent);
    d->setObjectName(name);
    d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    d->setCalendarPopup(true);
    return d;
}

// The range of ±1e12 keeps any realistic amount inside the box. With no spin buttons, the value is
// only typed, in Turkish number format with grouping.
QDoubleSpinBox* sayiKutusu(const QString& name, int ondalik, QWidget* parent) {
    auto* n = new QDoubleSpinBox(parent);
    n->setObjectName(name);
    n->setLocale(DisplayFormat::turkish());
    n->setDecimals(ondalik);
    n->setRange(-1e12, 1e12);
    n->setGroupSeparatorShown(true);
    n->setButtonSymbols(QAbstractSpinBox::NoButtons);
    n->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return n;
}

// With NoFocus, Tab passes over the summary boxes, so the cycle of editors stays base, due date,
// amount.
void saltOkunur(QAbstractSpinBox* box) {
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setButtonSymbols(QAbstractSpinBox::NoButtons);
}

// Gives table dates the same dd.MM.yyyy form as the editors.
QString tarihYazi(const QDate& d) {
    return d.toString(QStringLiteral("dd.MM.yyyy"));
}

} // namespace

TFrmVade::TFrmVade(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TFrmVade"));
    setWindowTitle(QStringLiteral("Vade Tarihi Hesaplama"));
    setFixedSize(555, 393);

    auto* ust = new QGridLayout;
    const auto etiket = [this](const char* text) { return new QLabel(QString::fromUtf8(text), this); };
    m_dtBAZ = tarihKutusu(QStringLiteral("dtBAZ"), this);
    m_dtVade = tarihKutusu(QStringLiteral("dtVade"), this);
    m_numTutar = sayiKutusu(QStringLiteral("numTutar"), 2, this);
    ust->addWidget(etiket("Baz Tarihi"), 0, 0);
    ust->addWidget(m_dtBAZ, 1, 0);
    ust->addWidget(etiket("Vade Tarihi"), 0, 1);
    ust->addWidget(m_dtVade, 1, 1);
    ust->addWidget(etiket("Tutar"), 0, 2);
    ust->addWidget(m_numTutar, 1, 2);

    m_grid = new GridView(QStringLiteral("grdVadeView"), this);
    // The field names (VD_*) must match the column names that tabloyuGoster gives its ResultSet.
    // INC_KEYNO has no column, so it is carried but not shown.
    m_grid->addColumns({{"grdVadeViewVD_VADE", "Vade Tarihi", "VD_VADE", 100},
                        {"grdVadeViewVD_TUTAR", "Tutar", "VD_TUTAR", 110, ",0.00;-,0.00"},
                        {"grdVadeViewVD_TOPLAM", "Toplam", "VD_TOPLAM", 110, ",0.00;-,0.00"},
                        {"grdVadeViewVD_GUN", "Gün", "VD_GUN", 60},
                        {"grdVadeViewVD_ORTVADE", "Adat Tarihi", "VD_ORTVADE", 100}});
    m_grid->setFooterVisible(false);
    // With sorting off, a grid row index equals the index into m_hesap.satirlar(). SatirSilClick
    // relies on this when it passes focusedRow to sil.
    m_grid->setSortingEnabled(false);
    m_grid->header()->setFixedHeight(22);
    m_grid->header()->setSectionResizeMode(QHeaderView::Stretch);
    m_grid->setFocusPolicy(Qt::NoFocus);
    // Tab never enters the table, but a click still focuses a row so that "Satır Sil" knows which
    // row to delete.
    m_grid->tableView()->setFocusPolicy(Qt::ClickFocus);
    m_grid->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_grid->tableView()->setContextMenuPolicy(Qt::ActionsContextMenu);
    // The action lives on the table view, whose ActionsContextMenu policy lists it on right-click.
    auto* satirSil = new QAction(QStringLiteral("Satır Sil"), m_grid);
    satirSil->setObjectName(QStringLiteral("SatirSil"));
    m_grid->tableView()->addAction(satirSil);
    connect(satirSil, &QAction::triggered, this, &TFrmVade::SatirSilClick);

    auto* alt = new QGridLayout;
    m_numOrtGun = sayiKutusu(QStringLiteral("numOrtGun"), 0, this);
    m_dtOrtVade = tarihKutusu(QStringLiteral("dtOrtVade"), this);
    // The summary date is read-only, so its calendar popup is turned off.
    m_dtOrtVade->setCalendarPopup(false);
    m_numToplam = sayiKutusu(QStringLiteral("numToplam"), 2, this);
    for (QAbstractSpinBox* b :
         {static_cast<QAbstractSpinBox*>(m_numOrtGun), static_cast<QAbstractSpinBox*>(m_dtOrtVade),
          static_cast<QAbstractSpinBox*>(m_numToplam)})
        saltOkunur(b);
    alt->addWidget(etiket("Ort. Gün"), 0, 0);
    alt->addWidget(m_numOrtGun, 1, 0);
    alt->addWidget(etiket("Ort Vade"), 0, 1);
    alt->addWidget(m_dtOrtVade, 1, 1);
    alt->addWidget(etiket("Toplam"), 0, 2);
    alt->addWidget(m_numToplam, 1, 2);

    auto* dugmeler = new QHBoxLayout;
    const auto dugme = [this, dugmeler](const char* name, const char* text) {
        auto* b = new QPushButton(QString::fromUtf8(text), this);
        b->setObjectName(QLatin1String(name));
        // autoDefault off keeps Enter in an editor from pressing a button, so the event filter
        // alone decides what Enter does. With NoFocus, clicking a button does not take focus from
        // the amount, so editingFinished does not fire; tutariBirak therefore adds the pending
        // amount itself.
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::NoFocus);
        dugmeler->addWidget(b);
        return b;
    };
    connect(dugme("btnBazDegistir", "Baz Tarih Değiştir"), &QPushButton::clicked, this,
            &TFrmVade::btnBazDegistirClick);
    connect(dugme("btnTemizle", "Temizle"), &QPushButton::clicked, this, &TFrmVade::btnTemizleClick);
    dugmeler->addStretch();
    // Kapat only closes the dialog, because the calculation is never stored anywhere.
    connect(dugme("btnKapat", "Kapat"), &QPushButton::clicked, this, &QDialog::accept);

    auto* kok = new QVBoxLayout(this);
    kok->addLayout(ust);
    kok->addWidget(m_grid, 1);
    kok->addLayout(alt);
    kok->addLayout(dugmeler);

    // Tab order is base, due date, amount, matching the order in which a payment is typed.
    setTabOrder(m_dtBAZ, m_dtVade);
    setTabOrder(m_dtVade, m_numTutar);
    // The filter is installed on the three input editors only, so Enter behaves specially only
    // there.
    for (QWidget* w :
         {static_cast<QWidget*>(m_dtBAZ), static_cast<QWidget*>(m_dtVade), static_cast<QWidget*>(m_numTutar)})
        w->installEventFilter(this);
    // editingFinished also fires when the amount loses focus, such as on a click elsewhere, so Tab
    // and a mouse click add the payment just as Enter does.
    connect(m_numTutar, &QAbstractSpinBox::editingFinished, this, &TFrmVade::numTutarExit);
    connect(m_dtBAZ, &QAbstractSpinBox::editingFinished, this, &TFrmVade::dtBAZExit);

    // Opening: base and due date today, amount 0, the empty table.
    m_hesap.temizle();
    // Draws the empty table and a summary of 0, 0 and today.
    tabloyuGoster();
    ozetiGoster();
}

TFrmVade::~TFrmVade() {
    // QDialog's destructor hides the window, which takes the focus from the
    // editors: their "leaving" handlers must not run on members already gone.
    disconnect(m_numTutar, nullptr, this, nullptr);
    disconnect(m_dtBAZ, nullptr, this, nullptr);
}

// Taking the start of the day keeps the base and every due date on whole-day boundaries for the
// day counts.
QDateTime TFrmVade::baz() const {
    return m_dtBAZ->date().startOfDay();
}

// Returning true consumes Enter, so the editor itself never sees it.
bool TFrmVade::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Enter moves on, as Tab does; leaving the amount adds the payment.
            if (watched == m_numTutar) {
                // Commits the typed text to value() first; otherwise a number still being typed
                // would be missed.
                m_numTutar->interpretText();
                numTutarExit();
            } else {
                focusNextChild();
            }
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TFrmVade::numTutarExit() {
    // Repeated here for the focus-loss path, where editingFinished may arrive before the text is
    // interpreted.
    m_numTutar->interpretText();
    // When ekle accepts the payment, the new row is last and gets the focus. For example, with
    // three rows the odak is 2.
    if (m_hesap.ekle(baz(), m_dtVade->date().startOfDay(), m_numTutar->value())) {
        tabloyuGoster(int(m_hesap.satirlar().size()) - 1);
        ozetiGoster();
    }
    // The base is locked after any amount is left, whether or not a row was added, so all rows
    // share one base. Only btnBazDegistirClick and btnTemizleClick enable it again.
    m_dtBAZ->setEnabled(false);
    // Clears the inputs for the next payment: due date today, amount 0.
    girisiSifirla();
    m_dtVade->setFocus();
}

void TFrmVade::tutariBirak() {
    // A button takes the focus from the amount: the amount is left first.
    if (m_numTutar->hasFocus())
        numTutarExit();
}

void TFrmVade::btnBazDegistirClick() {
    tutariBirak();
    // This flag makes dtBAZExit recalculate only after an explicit change. Leaving the base before
    // the first payment (it starts enabled) does nothing.
    m_bazDegisiyor = true;
    m_dtBAZ->setEnabled(true);
    m_dtBAZ->setFocus();
}

void TFrmVade::dtBAZExit() {
    // Covers the base losing focus or taking Enter without a "Baz Tarih Değiştir" click, for
    // example on the first entry.
    if (!m_bazDegisiyor)
        return;
    m_bazDegisiyor = false;
    m_dtBAZ->setEnabled(false);
    m_dtVade->setFocus();
    // Every existing row is recomputed against the new base, then the table and summary are
    // redrawn.
    m_hesap.yenidenHesapla(baz());
    tabloyuGoster();
    ozetiGoster();
}

void TFrmVade::btnTemizleClick() {
    tutariBirak();
    // Starts over: no rows, the base enabled and focused for a new start.
    m_hesap.temizle();
    m_bazDegisiyor = false;
    tabloyuGoster();
    girisiSifirla();
    ozetiGoster();
    m_dtBAZ->setEnabled(true);
    m_dtBAZ->setFocus();
}

void TFrmVade::SatirSilClick() {
    // A value of -1 means no row has focus, and nothing is deleted.
    const int satir = m_grid->focusedRow();
    if (satir < 0)
        return;
    // Rows keep the calculator's order because sorting is off. Refocusing the same index lands on
    // the row that moved up. For example, deleting index 2 of 3 gives odak 2, which is bounded to
    // 1.
    m_hesap.sil(satir, baz());
    tabloyuGoster(satir);
    ozetiGoster();
}

void TFrmVade::girisiSifirla() {
    m_dtVade->setDate(QDate::currentDate());
    m_numTutar->setValue(0);
}

void TFrmVade::ozetiGoster() {
    // With no row left the summary reads as after "Temizle": 0, 0 and today.
    const auto& satirlar = m_hesap.satirlar();
    m_numToplam->setValue(m_hesap.toplam());
    m_numOrtGun->setValue(m_hesap.ortalamaGun());
    // The summary date is the last row's VD_ORTVADE, not a value computed here. An empty list
    // falls back to today.
    m_dtOrtVade->setDate(satirlar.isEmpty() ? QDate::currentDate() : satirlar.last().VD_ORTVADE);
}

void TFrmVade::tabloyuGoster(int odak) {
    // A fresh ResultSet is built on every call. Its column order must match the order of the
    // values in appendRow below.
    auto rs = std::make_shared<db::ResultSet>(
        QStringList{QStringLiteral("INC_KEYNO"), QStringLiteral("VD_VADE"), QStringLiteral("VD_TUTAR"),
                    QStringLiteral("VD_TOPLAM"), QStringLiteral("VD_GUN"), QStringLiteral("VD_ORTVADE")});
    for (const VadeHesabi::Satir& s : m_hesap.satirlar())
        rs->appendRow({QVariant(s.INC_KEYNO), QVariant(tarihYazi(s.VD_VADE.date())), QVariant(s.VD_TUTAR),
                       QVariant(s.VD_TOPLAM), QVariant(s.VD_GUN), QVariant(tarihYazi(s.VD_ORTVADE))});
    m_grid->setResult(rs);
    // The focus is set only when rows exist. qBound clamps odak into range: for example, odak 5
    // with 3 rows becomes 2.
    if (rs->rowCount() > 0)
        m_grid->setFocusedRow(qBound(0, odak, rs->rowCount() - 1));
}

void btnVadeClick(QWidget* parent) {
    // The dialog lives on the stack: exec blocks until it closes, and it is freed on return.
    TFrmVade frm(parent);
    frm.exec();
}

void vadeHesabiniBagla(TfrmListeMain& main) {
    // Nothing is wired when the main window has no btnVade action. The connection's context is
    // &main, so the captured reference is not used after main is gone.
    if (QAction* btn = main.action(QStringLiteral("btnVade")))
        QObject::connect(btn, &QAction::triggered, &main, [&main] { btnVadeClick(&main); });
}
