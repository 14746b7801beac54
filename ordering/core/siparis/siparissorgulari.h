#pragma once

#include "app/core/db/resultset.h"

#include <QString>

namespace db {
class Database;
}

namespace siparis {

// The order header as the client sends it to ap_SiparisKaydetDepo, and (with
// empty shipping fields) to ap_OdemeIstekKaydet. `gonderimAnahtari` is the
// send token: the same token answers the order already made from it.
struct SiparisBasligi {
    QString cariKodu;
    QString plasiyermi;
    QString plasiyerKodu;
    int terminalNo = 0;
    bool tumu = true;
    QString siparisNot;
    QString sevkTipi;  // "BVAR" / "BYOK", empty without balance tracking
    QString sevkFirma; // the chosen shipping type
    QString gonderenId;
    bool nakliye = false;
    QString subeKodu; // one character
    int depoKodu = 0;
    QString gonderimAnahtari;
};

// "EXEC ap_SiparisKaydetDepo ..." on qrySiparisKayit: answers the order number
// on the embedded database (0 on SQL Server, whose procedure answers nothing).
// Throws on failure.
qint64 SiparisKaydet(db::Database& dbSirket, const SiparisBasligi& b);

// ap_OdemeIstekKaydet (qryOdemeIstekKayit, 90 s): answers @ODEMENO.
qint64 OdemeIstekKaydet(db::Database& dbSirket, const SiparisBasligi& b, double tutar);

// "EXEC ap_VadeKontrolSistemi :CARIKOD,:VADE": true and the overdue debt S1
// when it is above `altLimit`.
bool VadeGecmisBorcGetir(db::Database& dbSirket, const QString& cariKodu, int vadeGun, double altLimit,
                         double& tutar);

// "EXEC ap_OdemeyeYonlendir :CARIKOD,:TUTAR,:NAKLIYE,:PLASIYERMI": true and
// the amount to pay when the customer must pay in advance.
bool OdemeYonlendirmeGetir(db::Database& dbSirket, const QString& cariKodu, double toplam, bool nakliye,
                           bool plasiyer, double& tutar);

// "EXEC ap_CariSepetSevkTipiGetir :CARIKOD,:TIP" (qrySevkSekli).
db::ResultSetPtr SevkSekilleri(db::Database& dbSirket, const QString& cariKodu, bool plasiyer);

// The overdue-debt warning: "Vadesi Geçmiş Ödenmeyen Borç Tutarınız " +
// amount ("###,##0.00") + " TL Dir." + the settings text.
QString vadeMesaji(double tutar, const QString& ayarMetni);

// The virtual POS address of a payment request.
QString odemeAdresi(const QString& sanalPosUrl, qint64 odemeNo);

} // namespace siparis
