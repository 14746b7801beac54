/*
 * Lists the distinct, non-empty brands of VW_LISTE as cards and returns the one clicked. Every
 * show that the program makes clears the choice, reloads the list and centres the window on the
 * opener. Printable key presses on the card view are swallowed by the event filter, and the
 * release of the same key focuses the first brand that begins with its character. A click stores
 * that row's brand and accepts, and İptal clears the choice and rejects.
 */
#include "catalogue/ui/stokbilgi/tfrmtedarikci.h"

#include "app/core/db/query.h"
#include "app/ui/grid/gridcardview.h"
#include "app/ui/grid/gridview.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kMarka = QStringLiteral("MARKA");

// The character a released key stands for: the upper-case letter or the digit
// of the key itself (whatever the shift state), otherwise the typed character
// in upper case (Turkish letters), or the key's own printable code.
QChar tusKarakteri(const QKeyEvent* event) {
    const int key = event->key();
    // Letter and digit key codes equal their upper-case ASCII characters, so a and Shift+a both
    // give 'A'.
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return QChar(key);
    const QString text = event->text();
    // Other printable keys, Turkish letters among them, come through the event's text; 'ş' gives
    // 'Ş'.
    if (text.size() == 1 && text.at(0).isPrint())
        return text.at(0).toUpper();
    if (key > 0 && key < 0xFFFF && QChar(key).isPrint())
        return QChar(key);
    return {};
}

}  // namespace

TfrmTedarikci::TfrmTedarikci(db::Database& db, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), m_db(db) {
    setObjectName(QStringLiteral("TfrmTedarikci"));
    setWindowTitle(QStringLiteral("Tedarikçi Listesi"));
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0, 0, 128));  // navy
    setPalette(p);
    setAutoFillBackground(true);

    m_grid = new GridView(QStringLiteral("grdTedarikciView"), this);
    m_grid->addColumns({{"MARKA", "MARKA", "MARKA", 120}});
    m_grid->setCardWidth(120);
    m_grid->setCardMode(true);
    m_grid->setFooterVisible(false);
    // Letters are taken on release; the view's own type-ahead on press would
    // move the focus to a match of another case first.
    m_grid->cardView()->installEventFilter(this);
    connect(m_grid->cardView(), &QAbstractItemView::clicked, this,
            [this](const QModelIndex& index) { kartTiklandi(m_grid->model()->resultRow(index.row())); });

    auto* iptal = new QPushButton(QStringLiteral("İptal"), this);
    iptal->setObjectName(QStringLiteral("btnIptal"));
    iptal->setAutoDefault(false);
    connect(iptal, &QPushButton::clicked, this, [this] {
        m_secilen.clear();
        reject();
    });

    auto* alt = new QHBoxLayout;
    alt->addStretch(1);
    alt->addWidget(iptal);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(m_grid, 1);
    layout->addLayout(alt);
    resize(1013, 519);
}

QStringList TfrmTedarikci::markalar() const {
    QStringList out;
    const db::ResultSetPtr result = m_grid->result();
    if (!result)
        return out;
    const int kolon = result->columnIndex(kMarka);
    for (const int satir : m_grid->rowsInViewOrder())
        out.append(result->at(satir, kolon).toString());
    return out;
}

void TfrmTedarikci::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A show that comes from the window system, such as restoring the window, leaves the list and
    // the choice as they were.
    if (event->spontaneous())
        return;
    if (QWidget* p = parentWidget()) {
        // Centre the window frame on the opener's frame.
        const QRect ana = p->window()->frameGeometry();
        const QSize cerceve = frameGeometry().size();
        // With the opener's frame centred at (800,450) and a 1013x519 frame, the top-left corner
        // goes to (294,191).
        move(ana.center() - QPoint(cerceve.width() / 2, cerceve.height() / 2));
    }
    m_secilen.clear();
    markalariYukle();
    m_grid->setFocus();
}

void TfrmTedarikci::markalariYukle() {
    // GROUP BY gives one row per brand, and the ISNULL test drops both NULL and empty brands.
    db::Query qry(m_db, QStringLiteral("SELECT MARKA FROM VW_LISTE WHERE ISNULL(MARKA,'')<>'' "
                                       "GROUP BY MARKA ORDER BY MARKA"));
    qry.open();
    m_grid->setQuery(qry);
    // The first row in view order is focused, which is not necessarily the first row of the
    // result.
    if (m_grid->rowCount() > 0)
        m_grid->setFocusedRow(m_grid->rowsInViewOrder().front());
}

void TfrmTedarikci::kartTiklandi(int satir) {
    const db::ResultSetPtr result = m_grid->result();
    // A negative row from resultRow is ignored, and the dialog stays open.
    if (!result || satir < 0)
        return;
    m_secilen = result->at(satir, result->columnIndex(kMarka)).toString();
    accept();
}

void TfrmTedarikci::keyReleaseEvent(QKeyEvent* event) {
    const QChar c = tusKarakteri(event);
    const db::ResultSetPtr result = m_grid->result();
    if (c.isNull() || !result) {
        QDialog::keyReleaseEvent(event);
        return;
    }
    // The first brand, in list order, that begins with the character (case-sensitive).
    const int kolon = result->columnIndex(kMarka);
    for (const int satir : m_grid->rowsInViewOrder()) {
        // The match is case-sensitive, and letter keys always give upper case, so 'B' finds
        // "BOSCH" but never "bosch". With no match the focus stays where it was, and the key is
        // accepted either way.
        if (result->at(satir, kolon).toString().startsWith(c, Qt::CaseSensitive)) {
            m_grid->setFocusedRow(satir);
            break;
        }
    }
    event->accept();
}

bool TfrmTedarikci::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_grid->cardView() && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool yazi = !key->text().isEmpty() && key->text().at(0).isPrint();
        // Returning true drops the press, so the view's own type-ahead never runs; presses with
        // Ctrl or Alt, and non-printable keys, still reach the view.
        if (yazi && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}
