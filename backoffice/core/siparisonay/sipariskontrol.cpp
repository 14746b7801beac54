/*
 * Reopens the approval queue's stored procedure with the lock filter bound, decides from its
 * result whether to sound or show an alert, and maps ONAYLANMIS codes to display text.
 * BildirimKarari reads the dataset that SiparisKontrolAc opened.
 */
#include "backoffice/core/siparisonay/sipariskontrol.h"

#include "app/core/db/query.h"

namespace siparisonay {

void SiparisKontrolAc(db::Query& qry, bool kilitliGelmesin) {
    qry.close();
    qry.clearParams();
    qry.setSql(QStringLiteral("EXEC ap_BekleyenSiparis :KILIT"));
    qry.setParam(QStringLiteral("KILIT"), db::ParamType::String,
                 kilitliGelmesin ? QStringLiteral("H") : QString(QLatin1String("")));
    qry.open();
}

Bildirim BildirimKarari(db::DataSet& qry, bool onayOnde, bool uygulamaAktif, bool ses, bool mesaj) {
    Bildirim b;
    if ((onayOnde && uygulamaAktif) || !qry.isOpen() || qry.isEmpty())
        return b;
    // The alert text names the customer on the last row. The early return above leaves the cursor
    // where it was.
    qry.last();
    b.sesCal = ses;
    b.mesajGoster = mesaj;
    if (mesaj) {
        b.mesaj = qry.fieldByName(QStringLiteral("cari_kodu")).asString() + u' ' +
                  qry.fieldByName(QStringLiteral("cari_isim")).asString();
        b.adet = QString::number(qry.recordCount());
    }
    return b;
}

QString IslemDurumuMetni(const QString& onaylanmis) {
    const QString d = onaylanmis.trimmed();
    if (d == u"H")
        return QStringLiteral("Beklemede");
    if (d == u"E")
        return QStringLiteral("Aktarildi");
    if (d == u"X")
        return QStringLiteral("Hata Aktarılamadı");
    // Any other code, an empty one included, shows no text.
    return {};
}

} // namespace siparisonay
