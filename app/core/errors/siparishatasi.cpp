#include "app/core/errors/siparishatasi.h"

#include "app/core/db/query.h"

bool siparisHatasiVar(const db::DataSet& qrySiparisKontrol) {
    return qrySiparisKontrol.isOpen() && !qrySiparisKontrol.isEmpty() && !qrySiparisKontrol.eof() &&
           qrySiparisKontrol.fieldByName(QStringLiteral("ONAYLANMIS")).asString() == QLatin1String("X");
}

void siparisiTekrarKuyrugaAl(db::Database& dbSirket, int siparisNo) {
    db::Query qryUpdate(dbSirket);
    qryUpdate.setSql(QStringLiteral("UPDATE TB_SIPARIS  SET ONAYLANMIS = 'H' WHERE SIPARIS_NO=:SIPARIS_NO"));
    qryUpdate.setParam(QStringLiteral("SIPARIS_NO"), db::ParamType::Integer, siparisNo);
    qryUpdate.execute();
}
