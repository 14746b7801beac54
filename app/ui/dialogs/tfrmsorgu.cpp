/*
 * Builds the fixed-size yes/no window: a question picture in a left column, the question beside
 * it, and "Evet" and "Hayır" centred below, accepting and rejecting the dialog. setMesaj and mesaj
 * only set and read the label's text, so the question is set before exec.
 */
#include "app/ui/dialogs/tfrmsorgu.h"

#include "app/ui/dialogs/dialogicons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int kGenislik = 326;
constexpr int kYukseklik = 220;
// Width of the picture column; the picture is centred in it by equal spacing on both sides.
constexpr int kResimSutunu = 72;
} // namespace

TfrmSorgu::TfrmSorgu(QWidget* parent) : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint) {
    setWindowTitle(QStringLiteral("Onay"));
    setFixedSize(kGenislik, kYukseklik);

    m_imgSorgu = dialogPicture(QStringLiteral("imgSorgu"), QStringLiteral(":/icons/sorgu.svg"), this);
    m_imgSorgu->show();

    m_lblMesaj = new QLabel(this);
    m_lblMesaj->setObjectName(QStringLiteral("lblMesaj"));
    QFont yazi(QStringLiteral("Calibri"));
    yazi.setPixelSize(15);
    yazi.setBold(true);
    m_lblMesaj->setFont(yazi);
    m_lblMesaj->setAlignment(Qt::AlignCenter);
    m_lblMesaj->setWordWrap(true);
    // Plain text, so a question holding markup characters shows as typed.
    m_lblMesaj->setTextFormat(Qt::PlainText);

    m_btnEvet = new QPushButton(QStringLiteral("Evet"), this);
    m_btnEvet->setObjectName(QStringLiteral("btnEvet"));
    m_btnEvet->setDefault(true);
    m_btnHayir = new QPushButton(QStringLiteral("Hayır"), this);
    m_btnHayir->setObjectName(QStringLiteral("btnHayir"));
    for (QPushButton* dugme : {m_btnEvet, m_btnHayir})
        dugme->setMinimumWidth(90);
    connect(m_btnEvet, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_btnHayir, &QPushButton::clicked, this, &QDialog::reject);

    auto* sutun = new QVBoxLayout;
    sutun->addWidget(m_imgSorgu, 0, Qt::AlignCenter);
    auto* ust = new QHBoxLayout;
    ust->setContentsMargins(0, 0, 10, 0);
    // dialogPicture fixes the label at 48 pixels, so each side gets (72 - 48) / 2 = 12 pixels of
    // spacing.
    ust->addSpacing((kResimSutunu - m_imgSorgu->width()) / 2);
    ust->addLayout(sutun);
    ust->addSpacing((kResimSutunu - m_imgSorgu->width()) / 2);
    ust->addWidget(m_lblMesaj, 1);
    auto* alt = new QHBoxLayout;
    alt->addStretch();
    alt->addWidget(m_btnEvet);
    alt->addSpacing(12);
    alt->addWidget(m_btnHayir);
    alt->addStretch();
    auto* ana = new QVBoxLayout(this);
    ana->setContentsMargins(0, 10, 0, 10);
    ana->addLayout(ust, 1);
    ana->addLayout(alt);

    // With focus and default on "Evet", Enter answers yes.
    m_btnEvet->setFocus();
}

void TfrmSorgu::setMesaj(const QString& soru) {
    m_lblMesaj->setText(soru);
}

QString TfrmSorgu::mesaj() const {
    return m_lblMesaj->text();
}
