/*
 * Shows the current search row's price, discount rates and costs in read-only amount fields beside
 * a read-only memo. The constructor records each amount field with its row field name in
 * m_alanlar, so satirGoster can fill all ten from one row. It also keeps the seven discount
 * captions in m_iskontoEtiketleri, in ORAN1..ORAN7 order, so setIskontoAdlari can match names by
 * index. An event filter on the memo and its viewport blocks the copy routes: the context menu,
 * the copy shortcut and text left on the clipboard.
 */
#include "catalogue/ui/stokbilgi/urunbilgipaneli.h"

#include "app/core/grid/displayformat.h"
#include "app/ui/grid/gridrow.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

// Every amount field gets this fixed width.
constexpr int kAlanGenisligi = 80;

// Built once and shared by every satirGoster call. It has two sections, positive and negative,
// each with thousands separators and two decimals.
const DisplayFormat& tutarFormati() {
    static const DisplayFormat format(QStringLiteral(",0.00;-,0.00"));
    return format;
}

}  // namespace

TUrunBilgiPaneli::TUrunBilgiPaneli(QWidget* parent)
    : QGroupBox(QStringLiteral("Ürün Bilgileri (F12)"), parent) {
    setObjectName(QStringLiteral("pnlIskonto"));

    // A caption and its read-only field, side by side in `layout`.
    auto alan = [this](QWidget* sahip, QBoxLayout* layout, const QString& ek, const QString& baslik,
                       const QString& field) {
        // The discount captions are passed an empty `baslik` and stay blank until setIskontoAdlari
        // names them.
        auto* etiket = new QLabel(baslik, sahip);
        etiket->setObjectName(QStringLiteral("lbl") + ek);
        auto* edit = new QLineEdit(sahip);
        edit->setObjectName(QStringLiteral("num") + ek);
        edit->setReadOnly(true);
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        edit->setFixedWidth(kAlanGenisligi);
        // With click focus only, Tab skips these read-only fields.
        edit->setFocusPolicy(Qt::ClickFocus);
        layout->addWidget(etiket);
        layout->addWidget(edit);
        // The order of appends here is the order in which satirGoster fills the fields.
        m_alanlar.append({edit, field});
        return etiket;
    };
    // Each frame gets a zero-margin horizontal layout, which `hbox` later casts back to
    // QBoxLayout.
    auto cerceve = [this](const QString& ad) {
        auto* frame = new QFrame(this);
        frame->setObjectName(ad);
        auto* layout = new QHBoxLayout(frame);
        layout->setContentsMargins(0, 0, 0, 0);
        return frame;
    };
    auto hbox = [](QFrame* frame) { return static_cast<QBoxLayout*>(frame->layout()); };

    auto* fiyatlar = new QHBoxLayout;
    alan(this, fiyatlar, QStringLiteral("ListeFiyati"), QStringLiteral("Liste Fiyatı"),
         QStringLiteral("liste_fiat"));
    fiyatlar->addStretch(1);

    QFrame* genel1 = cerceve(QStringLiteral("pnlGenel1"));
    QFrame* genel2 = cerceve(QStringLiteral("pnlGenel2"));
    // Appending in ORAN1..ORAN7 order is what makes index i of setIskontoAdlari land on the right
    // caption.
    m_iskontoEtiketleri.append(
        alan(genel1, hbox(genel1), QStringLiteral("Genel1"), {}, QStringLiteral("ORAN1")));
    m_iskontoEtiketleri.append(
        alan(genel1, hbox(genel1), QStringLiteral("Genel2"), {}, QStringLiteral("ORAN2")));
    m_iskontoEtiketleri.append(
        alan(genel2, hbox(genel2), QStringLiteral("Genel3"), {}, QStringLiteral("ORAN3")));
    auto* genel = new QHBoxLayout;
    genel->addWidget(genel1);
    genel->addWidget(genel2);
    genel->addStretch(1);

    QFrame* satir1 = cerceve(QStringLiteral("pnlSatir1"));
    QFrame* satir2 = cerceve(QStringLiteral("pnlSatir2"));
    m_iskontoEtiketleri.append(
        alan(satir1, hbox(satir1), QStringLiteral("Satir1"), {}, QStringLiteral("ORAN4")));
    m_iskontoEtiketleri.append(
        alan(satir1, hbox(satir1), QStringLiteral("Satir2"), {}, QStringLiteral("ORAN5")));
    m_iskontoEtiketleri.append(
        alan(satir2, hbox(satir2), QStringLiteral("Satir3"), {}, QStringLiteral("ORAN6")));
    auto* satir = new QHBoxLayout;
    satir->addWidget(satir1);
    satir->addWidget(satir2);
    satir->addStretch(1);

    auto* maliyet = new QHBoxLayout;
    m_iskontoEtiketleri.append(alan(this, maliyet, QStringLiteral("Satir4"), {}, QStringLiteral("ORAN7")));
    alan(this, maliyet, QStringLiteral("NetMaliyet"), QStringLiteral("Net Maliyet"),
         QStringLiteral("netmaliyet"));
    alan(this, maliyet, QStringLiteral("KdvliNetMaliyet"), QStringLiteral("Kdvli Net Maliyet"),
         QStringLiteral("KDVNETMALIYET"));
    maliyet->addStretch(1);

    auto* sol = new QVBoxLayout;
    sol->addLayout(fiyatlar);
    sol->addLayout(genel);
    sol->addLayout(satir);
    sol->addLayout(maliyet);
    sol->addStretch(1);

    // The long information text: readable, not copyable.
    m_bilgi = new QPlainTextEdit(this);
    m_bilgi->setObjectName(QStringLiteral("mmBilgi"));
    m_bilgi->setReadOnly(true);
    m_bosMenu = new QMenu(this);
    m_bosMenu->setObjectName(QStringLiteral("ppBilgi"));
    // Key events reach the memo itself, but context-menu and mouse events reach its viewport, so
    // both must be filtered.
    m_bilgi->installEventFilter(this);
    m_bilgi->viewport()->installEventFilter(this);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(sol);
    layout->addWidget(m_bilgi, 1);
}

// Missing names give empty captions. For example, five names leave lblSatir3 and lblSatir4 blank,
// and names past the seventh are ignored.
void TUrunBilgiPaneli::setIskontoAdlari(const QStringList& adlar) {
    for (int i = 0; i < m_iskontoEtiketleri.size(); ++i)
        m_iskontoEtiketleri[i]->setText(adlar.value(i));
}

void TUrunBilgiPaneli::satirGoster(const GridRow* satir) {
    // The discount rates use the same two-decimal amount format as the prices.
    for (const Alan& a : std::as_const(m_alanlar))
        a.edit->setText(satir ? tutarFormati().format(satir->value(a.field)) : QString());
}

void TUrunBilgiPaneli::setBilgi(const QString& metin) {
    m_bilgi->setPlainText(metin);
}

bool TUrunBilgiPaneli::eventFilter(QObject* watched, QEvent* event) {
    // Events from any other watched object pass straight to the base filter.
    if (watched != m_bilgi && watched != m_bilgi->viewport())
        return QGroupBox::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::ContextMenu:
        // An empty menu instead of the one with "Copy".
        m_bosMenu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
        // Returning true consumes the event, so the memo never builds its own menu.
        return true;
    case QEvent::KeyPress:
        // Only the standard copy shortcut is swallowed; other keys still navigate and select.
        if (static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy))
            return true;
        break;
    case QEvent::KeyRelease:
        // Whatever text reached the clipboard meanwhile is taken off again.
        if (QClipboard* pano = QGuiApplication::clipboard(); !pano->text().isEmpty())
            pano->clear();
        break;
    default:
        break;
    }
    return QGroupBox::eventFilter(watched, event);
}
