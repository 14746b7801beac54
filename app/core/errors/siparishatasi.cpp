/*
 * Reads the approval queue's current row to recognise a failed transfer, and resets an order so it
 * waits for approval again; the two functions share no state.
 */
#include "app/core/errors/siparishatasi.h"

#include "app/core/db/query.h"

bool siparisHatasiVar(const db::DataSet& qrySiparisKontrol) {
    // A closed or empty query, or one past its last row, counts as no error, so callers need not
    // check the query's state first.
    if (!qrySiparisKontrol.isOpen() || qrySiparisKontrol.isEmpty() || qrySiparisKontrol.eof())
        return false;
    const QString durum = qrySiparisKontrol.fieldByName(QStringLiteral("ONAYLANMIS")).asString();
    if (durum == QLatin1String("X"))
        return true;
    // A transfer that failed leaves the order waiting with its error text.
    return durum == QLatin1String("H") && qrySiparisKontrol.hasField(QStringLiteral("HATAACK")) &&
           !qrySiparisKontrol.fieldByName(QStringLiteral("HATAACK")).asString().trimmed().isEmpty();
}

// Only ONAYLANMIS is changed. An order number that matches no row updates nothing and raises no
// error here.
void siparisiTekrarKuyrugaAl(db::Database& dbSirket, int siparisNo) {
    db::Query qryUpdate(dbSirket);
    qryUpdate.setSql(QStringLiteral("UPDATE TB_SIPARIS  SET ONAYLANMIS = 'H' WHERE SIPARIS_NO=:SIPARIS_NO"));
    qryUpdate.setParam(QStringLiteral("SIPARIS_NO"), db::ParamType::Integer, siparisNo);
    qryUpdate.execute();
}
