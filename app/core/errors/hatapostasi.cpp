/*
 * Mails the HTML error report to the support addresses, using the mailbox settings and the
 * password decoded at the moment of sending.
 */
#include "app/core/errors/hatapostasi.h"

#include "app/core/common/kod6.h"
#include "app/core/errors/tmailsend.h"
#include "app/core/settings/tpropertiesfields.h"

#include <QRegularExpression>

bool hataRaporuGonder(const HataPostaAyarlari& posta, const TPropertiesFields& ayarlar, const QStringList& rapor,
                      QString* neden) {
    TMailSend::Secenekler secenekler;
    secenekler.port = posta.port;
    secenekler.caDosyasi = posta.caDosyasi;
    QString sifre = Coz6(ayarlar.FEmailPass);
    TMailSend gonderici(posta.sunucu, ayarlar.Company + QStringLiteral(" - Orvanta"), sifre, posta.kullanici,
                        secenekler);
    // Overwrites this function's copy of the password once the sender has been built.
    sifre.fill(QLatin1Char('\0'));
    static const QRegularExpression ayrac(QStringLiteral("\\s*[;,]\\s*"));
    // " a@x ; b@y,," splits into "a@x" and "b@y"; the blanks around separators go and empty items
    // are dropped.
    const QStringList alicilar = posta.alici.trimmed().split(ayrac, Qt::SkipEmptyParts);
    const bool gitti = gonderici.SendMesaj(alicilar, QString::fromUtf8(kHataKonusu), rapor);
    if (!gitti && neden)
        *neden = gonderici.sonHata();
    return gitti;
}
