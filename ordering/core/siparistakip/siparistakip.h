#pragma once

#include "app/core/db/query.h"

#include <QDate>
#include <QString>

class TProgramUser;

// The customer's order tracking: the order lists, an order back into the
// basket, and the open order balances, as the order database answers them.
namespace siparistakip {

// The two pages of orders: "H" not yet approved, "E" approved (transferred).
inline const QString kBekleyen = QStringLiteral("H");
inline const QString kOnaylanmis = QStringLiteral("E");

// "EXEC ap_Siparis :CARIKOD,:ONAY" on qrySiparis; when it has rows,
// "EXEC ap_SiparisDetay :CARIKOD,:ONAY" on qrySiparisDetay (left closed
// otherwise). Throws on failure.
void SiparisleriAc(db::Query& qrySiparis, db::Query& qrySiparisDetay, const QString& cariKodu, const QString& onay);

// "EXEC ap_SiparisToSepet :SIPNO,:PLASIYERMI,:PLASIYERKODU,:TERMINALNO,:KAYITID"
// with the session's writer (KAYITID: the representative's code for a sales
// representative, the customer's for a customer user).
void SiparisiSepeteEkle(db::Database& dbSirket, qint64 siparisNo, const TProgramUser& user);

// "EXEC ap_MSiparisBak :CARKODS,:ILKTARIH,:SONTARIH" reopened on `qry`.
void SiparisBakiyeAc(db::Query& qry, const QString& cariKodu, const QDate& ilk, const QDate& son);

// "EXEC ap_StokMusteriSiparis :STOKKODU,:SUBEKODU" reopened on `qry`.
void StokMusteriSiparisAc(db::Query& qry, const QString& stokKodu, int subeKodu);

// The default dates of the balances page: 1 January of the previous year,
// 31 December of the current one.
QDate varsayilanBaslangic(const QDate& bugun);
QDate varsayilanBitis(const QDate& bugun);

} // namespace siparistakip
