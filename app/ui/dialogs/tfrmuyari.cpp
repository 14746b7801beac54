/*
 * Builds the message window: a left panel with three pictures of which setTur shows at most one,
 * the selectable message, a centred "Tamam" that accepts, and a copy button placed by hand in the
 * top-right corner. The pictures start hidden, so until setTur gets 0, 1 or 2 the panel stays
 * empty but keeps its 72-pixel width. copyMessage puts the label's current text on the system
 * clipboard.
 */
#include "app/ui/dialogs/tfrmuyari.h"

#include "app/ui/dialogs/dialogicons.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
constexpr int kGenislik = 360;
constexpr int kYukseklik = 257;
constexpr int kResimSutunu = 72;
// Side of the copy button; the message's top and right margins use the same value so wrapped text
// stays out from under it.
constexpr int kCopyBoyu = 25;
} // namespace

TfrmUyari::TfrmUyari(QWidget* parent) : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint) {
    setWindowTitle(QString());
    setFixedSize(kGenislik, kYukseklik);

    m_pnlSol = new QWidget(this);
    m_pnlSol->setObjectName(QStringLiteral("pnlSol"));
    m_pnlSol->setFixedWidth(kResimSutunu);
    auto* resimler = new QVBoxLayout(m_pnlSol);
    resimler->setContentsMargins(0, 0, 0, 0);
    resimler->setAlignment(Qt::AlignCenter);
    m_imgOlumlu = dialogPicture(QStringLiteral("imgOlumlu"), QStringLiteral(":/icons/olumlu.svg"), m_pnlSol);
    m_imgDikkat = dialogPicture(QStringLiteral("imgDikkat"), QStringLiteral(":/icons/dikkat.svg"), m_pnlSol);
    m_imgUyari = dialogPicture(QStringLiteral("imgUyari"), QStringLiteral(":/icons/uyari.svg"), m_pnlSol);
    for (QLabel* resim : {m_imgOlumlu, m_imgDikkat, m_imgUyari})
        resimler->addWidget(resim, 0, Qt::AlignCenter);

    m_lblMesaj = new QLabel(this);
    m_lblMesaj->setObjectName(QStringLiteral("lblMesaj"));
    QFont yazi(QStringLiteral("Calibri"));
    yazi.setPixelSize(13);
    yazi.setBold(true);
    m_lblMesaj->setFont(yazi);
    m_lblMesaj->setAlignment(Qt::AlignCenter);
    m_lblMesaj->setWordWrap(true);
    m_lblMesaj->setTextFormat(Qt::PlainText);
    m_lblMesaj->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_lblMesaj->setContentsMargins(4, kCopyBoyu, kCopyBoyu, 0); // keep clear of btnCopy

    m_btnTamam = new QPushButton(QStringLiteral("Tamam"), this);
    m_btnTamam->setObjectName(QStringLiteral("btnTamam"));
    m_btnTamam->setDefault(true);
    m_btnTamam->setMinimumWidth(90);
    connect(m_btnTamam, &QPushButton::clicked, this, &QDialog::accept);

    auto* ust = new QHBoxLayout;
    ust->setContentsMargins(0, 0, 0, 0);
    ust->addWidget(m_pnlSol);
    ust->addWidget(m_lblMesaj, 1);
    auto* alt = new QHBoxLayout;
    alt->addStretch();
    alt->addWidget(m_btnTamam);
    alt->addStretch();
    auto* ana = new QVBoxLayout(this);
    ana->setContentsMargins(0, 0, 0, 10);
    ana->addLayout(ust, 1);
    ana->addLayout(alt);

    // Outside the layouts: a corner button over the message area.
    m_btnCopy = new QToolButton(this);
    m_btnCopy->setObjectName(QStringLiteral("btnCopy"));
    m_btnCopy->setToolTip(QStringLiteral("Mesajı kopyala"));
    m_btnCopy->setAutoRaise(true);
    // Without focus, a click on it leaves focus on "Tamam", so Enter still closes the window.
    m_btnCopy->setFocusPolicy(Qt::NoFocus);
    m_btnCopy->setIcon(QIcon(dialogPixmap(QStringLiteral(":/icons/kopyala.svg"), QSize(16, 16))));
    m_btnCopy->setIconSize(QSize(16, 16));
    // Placed in dialog coordinates: x = 360 - 25 - 2 = 333, y = 2, a 25-pixel square 2 pixels in
    // from the top-right corner; it depends on the dialog's fixed width.
    m_btnCopy->setGeometry(kGenislik - kCopyBoyu - 2, 2, kCopyBoyu, kCopyBoyu);
    // Raised above its siblings so the message label under it never covers the button.
    m_btnCopy->raise();
    connect(m_btnCopy, &QToolButton::clicked, this, &TfrmUyari::copyMessage);

    m_btnTamam->setFocus();
}

void TfrmUyari::setMesaj(const QString& mesaj) {
    m_lblMesaj->setText(mesaj);
}

QString TfrmUyari::mesaj() const {
    return m_lblMesaj->text();
}

void TfrmUyari::setTur(int tur) {
    m_imgOlumlu->setVisible(tur == 0);
    m_imgDikkat->setVisible(tur == 1);
    m_imgUyari->setVisible(tur == 2);
}

void TfrmUyari::copyMessage() {
    QGuiApplication::clipboard()->setText(m_lblMesaj->text());
}
