/*
 * Loads customer data for the session. It copies the current customer's VW_CARI row into
 * TProgramUser, counts the accounts sharing a link code, and gives the announcement text for a
 * locked state.
 */
#include "ordering/core/musteri/musteriyukle.h"

#include "app/core/db/query.h"
#include "app/core/session/tprogramuser.h"

namespace musteri {

void MusteriYukle(db::Database& dbSirket, TProgramUser& user, const QString& kod) {
    db::Query q(dbSirket, QStringLiteral("select * from VW_CARI") + QStringLiteral(" where cari_kod=:cari_kod"));
    q.setParam(QStringLiteral("cari_kod"), kod);
    q.open();
    user.CariKodu = kod;
    const bool var = !q.isEmpty();
    // Without a matching row every text field reads as empty, and no field of an empty result is
    // touched.
    auto text = [&](const char* field) { return var ? q.fieldByName(QLatin1String(field)).asString() : QString(); };
    user.Cariisim = text("cari_isim");
    user.CariAdres = text("adres1");
    user.CariIl = text("il");
    user.CariIlce = text("ilce");
    user.CariTel = text("tel1");
    user.Durumu = text("cari_durumu");
    user.AyniCari = text("AYNICARI");
    user.KargoLimitAktif = var && q.fieldByName(QStringLiteral("IS_KARGOLIMIT")).asBoolean();
    user.KosulKodu = text("KOSUL_KODU");
}

bool AyniCariVarMi(db::Database& dbSirket, const QString& ayniKod) {
    // Empty link codes are excluded, so an empty `ayniKod` counts 0 and answers false; a count of
    // 1 is a single account.
    db::Query q(dbSirket, QStringLiteral("select count(*) from VW_CARI where AYNICARI <> '' AND AYNICARI =:AYNIKOD"));
    q.setParam(QStringLiteral("AYNIKOD"), ayniKod);
    q.open();
    if (q.isEmpty())
        return false;
    return q.result()->at(0, 0).toInt() > 1;
}

QString kilitMesaji(const QString& durumu) {
    if (durumu == QLatin1String("B"))
        return QStringLiteral("Müşteri Fatura işlemlerine kilitli");
    if (durumu == QLatin1String("C"))
        return QStringLiteral("Müşteri Tüm işlemlere Kilitli");
    return {};
}

} // namespace musteri
