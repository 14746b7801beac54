/*
 * Wraps the order-tracking stored procedures. Each function binds named parameters and then either
 * reopens a query the caller owns, so a grid bound to it shows the new rows, or runs a one-off
 * statement. SiparisleriAc fills a master and detail pair together. The two date helpers give the
 * default range for SiparisBakiyeAc.
 */
#include "ordering/core/siparistakip/siparistakip.h"

#include "app/core/session/tprogramuser.h"

#include <QDateTime>

namespace siparistakip {

void SiparisleriAc(db::Query& qrySiparis, db::Query& qrySiparisDetay, const QString& cariKodu, const QString& onay) {
    // Both queries are closed first, so an empty master also leaves the detail closed instead of
    // still showing the previous customer's lines.
    qrySiparis.close();
    qrySiparisDetay.close();
    qrySiparis.setSql(QStringLiteral("EXEC ap_Siparis :CARIKOD,:ONAY"));
    qrySiparis.setParam(QStringLiteral("CARIKOD"), db::ParamType::String, cariKodu);
    qrySiparis.setParam(QStringLiteral("ONAY"), db::ParamType::String, onay);
    qrySiparis.open();
    // The detail procedure is called only when the master has rows, which saves the second round
    // trip for a customer with no orders on this page.
    if (qrySiparis.isEmpty())
        return;
    qrySiparisDetay.setSql(QStringLiteral("EXEC ap_SiparisDetay :CARIKOD,:ONAY"));
    qrySiparisDetay.setParam(QStringLiteral("CARIKOD"), db::ParamType::String, cariKodu);
    qrySiparisDetay.setParam(QStringLiteral("ONAY"), db::ParamType::String, onay);
    qrySiparisDetay.open();
}

void SiparisiSepeteEkle(db::Database& dbSirket, qint64 siparisNo, const TProgramUser& user) {
    db::Query q(dbSirket, QStringLiteral("EXEC ap_SiparisToSepet :SIPNO,:PLASIYERMI,:PLASIYERKODU,:TERMINALNO,:KAYITID"));
    q.setParam(QStringLiteral("SIPNO"), db::ParamType::Integer, siparisNo);
    q.setParam(QStringLiteral("PLASIYERMI"), db::ParamType::String, user.Plasiyermi);
    q.setParam(QStringLiteral("PLASIYERKODU"), db::ParamType::String, user.PlasiyerKodu);
    q.setParam(QStringLiteral("TERMINALNO"), db::ParamType::Integer, user.TerninalNo);
    q.setParam(QStringLiteral("KAYITID"), db::ParamType::String, user.yazanKodu());
    q.execute();
}

void SiparisBakiyeAc(db::Query& qry, const QString& cariKodu, const QDate& ilk, const QDate& son) {
    qry.close();
    qry.setSql(QStringLiteral("EXEC ap_MSiparisBak :CARKODS,:ILKTARIH,:SONTARIH"));
    qry.setParam(QStringLiteral("CARKODS"), db::ParamType::String, cariKodu);
    // Both bounds are sent with a zero time, so the procedure receives the start of each day.
    qry.setParam(QStringLiteral("ILKTARIH"), db::ParamType::DateTime, QDateTime(ilk, QTime(0, 0)));
    qry.setParam(QStringLiteral("SONTARIH"), db::ParamType::DateTime, QDateTime(son, QTime(0, 0)));
    qry.open();
}

void StokMusteriSiparisAc(db::Query& qry, const QString& stokKodu, int subeKodu) {
    qry.close();
    qry.setSql(QStringLiteral("EXEC ap_StokMusteriSiparis :STOKKODU,:SUBEKODU"));
    qry.setParam(QStringLiteral("STOKKODU"), db::ParamType::String, stokKodu);
    qry.setParam(QStringLiteral("SUBEKODU"), db::ParamType::Integer, subeKodu);
    qry.open();
}

// A day in year Y gives 1 January of Y-1. With varsayilanBitis giving 31 December of Y, the
// default range spans two full calendar years.
QDate varsayilanBaslangic(const QDate& bugun) {
    return QDate(bugun.year() - 1, 1, 1);
}

QDate varsayilanBitis(const QDate& bugun) {
    return QDate(bugun.year(), 12, 31);
}

} // namespace siparistakip
