/*
 * A fallback browser that only remembers the address and shows it as a link opening in the
 * system's default browser.
 */
#include "ordering/ui/pos/postarayici.h"

#include <QLabel>
#include <QVBoxLayout>

BaglantiPosTarayici::BaglantiPosTarayici(QWidget* parent) : PosTarayici(parent) {
    auto* l = new QVBoxLayout(this);
    m_baglanti = new QLabel(this);
    m_baglanti->setAlignment(Qt::AlignCenter);
    m_baglanti->setTextFormat(Qt::RichText);
    m_baglanti->setOpenExternalLinks(true);
    l->addWidget(m_baglanti);
}

void BaglantiPosTarayici::adresYukle(const QUrl& adres) {
    m_adres = adres;
    // The URL is fully encoded and then HTML-escaped, so quotes or ampersands in it cannot break
    // the href attribute or the link text.
    const QString metin = adres.toString(QUrl::FullyEncoded).toHtmlEscaped();
    m_baglanti->setText(QStringLiteral("<a href=\"") + metin + QStringLiteral("\">") + metin + QStringLiteral("</a>"));
}
