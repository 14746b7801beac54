/*
 * Turns a snapshot of the session's facts and the settings into the send panel's status lines,
 * each marked as blocking the send or not. oku copies the session flags and the basket total, and
 * the caller fills vadeBorcu separately through vadeBorcuOku. Money shortfalls are worked out in
 * whole kuruş and shown with " TL" appended.
 */
#include "ordering/core/siparis/gonderimdurumu.h"

#include "app/core/grid/displayformat.h"
#include "app/core/session/tprogramuser.h"
#include "app/core/settings/tproperties.h"
#include "ordering/core/siparis/siparissorgulari.h"

namespace siparis {

namespace {

QString tutar(qint64 kurus) {
    static const DisplayFormat bicim(QStringLiteral(",0.00;-,0.00"));
    // The value is divided by 100 first, so 17950 kuruş is formatted as 179.50 lira in the ",0.00"
    // pattern.
    return bicim.format(double(kurus) / 100.0) + QStringLiteral(" TL");
}

// What is missing up to `limit`, in whole kuruş (the send compares the
// same two doubles, so a line shows exactly when the send would act).
qint64 eksik(double toplam, double limit) {
    // Both values are rounded to kuruş before subtracting, which avoids floating-point residue.
    // With a limit of 500 and a total of 320.5, the result is 50000 − 32050 = 17950. The minimum
    // of 1 means a total of 499.996, which still counts as below the limit, shows 0,01 rather than
    // 0.
    return qMax<qint64>(1, qRound64(limit * 100) - qRound64(toplam * 100));
}

} // namespace

GonderimGercekleri GonderimGercekleri::oku(const TProgramUser& user, double toplam) {
    GonderimGercekleri g;
    g.yetki = user.SiparisGecebilme;
    g.plasiyer = user.isPlasiyer();
    g.durumu = user.Durumu;
    g.kargoLimitAktif = user.KargoLimitAktif;
    g.toplam = toplam;
    return g;
}

QList<DurumSatiri> gonderimDurumu(const GonderimGercekleri& g, const TProperties& p) {
    QList<DurumSatiri> satirlar;
    if (!g.yetki)
        satirlar.append({QStringLiteral("lblDurumYetki"),
                         QStringLiteral("Terminal Yetkileri Kısıtlanmış Sipariş Gönderme Hakkınız bulunmamaktadır.."),
                         true});
    // The minimum applies only to customer users, not representatives. The comparison is strict,
    // so a total equal to the limit passes.
    if (!g.plasiyer && p.SiparisLimitAktif && g.toplam < p.SiparisLimitTutar)
        satirlar.append({QStringLiteral("lblDurumAsgari"),
                         p.SiparisLimitMesaj + u'\n' + QStringLiteral("Asgari sipariş tutarına kalan: ") +
                             tutar(eksik(g.toplam, p.SiparisLimitTutar)),
                         true});
    // The freight line only informs (engel false), so it never holds back the "ready" line.
    if (g.kargoLimitAktif && g.toplam < p.KargoLimitTutar)
        satirlar.append({QStringLiteral("lblDurumKargo"),
                         QStringLiteral("Ücretsiz kargoya kalan: ") + tutar(eksik(g.toplam, p.KargoLimitTutar)),
                         false});
    if (g.vadeBorcu)
        satirlar.append({QStringLiteral("lblDurumVade"), vadeMesaji(*g.vadeBorcu, p.Vade_Mesaj), false});
    // The else makes at most one lock line appear: lock state "B" is checked first, and both lines
    // share the name lblDurumKilit.
    if (p.FaturaKilit && g.durumu == QLatin1String("B"))
        satirlar.append({QStringLiteral("lblDurumKilit"), p.FaturaMesaj, true});
    else if (p.TumKilit && g.durumu == QLatin1String("C"))
        satirlar.append({QStringLiteral("lblDurumKilit"), p.TumMesaj, true});
    // The selection counts as empty when the total rounds to 0 kuruş; a total of 0.004 counts as
    // empty.
    if (qRound64(g.toplam * 100) == 0)
        satirlar.append({QStringLiteral("lblDurumSecim"),
                         QStringLiteral("Sipariş geçmek için en az bir tane stok işaretlemelisiniz..."), true});
    // "Ready" is added only when no line blocks. The freight and debt lines do not block.
    bool engel = false;
    for (const DurumSatiri& s : satirlar)
        engel = engel || s.engel;
    if (!engel)
        satirlar.append({QStringLiteral("lblDurumHazir"), QStringLiteral("Sipariş gönderilmeye hazır."), false});
    return satirlar;
}

std::optional<double> vadeBorcuOku(db::Database& dbSirket, const QString& cariKodu, const TProperties& p) {
    // No query is made when the warning is off or the customer code is empty.
    if (!p.Vade_UyariSistemi || cariKodu.isEmpty())
        return std::nullopt;
    double tutar = 0;
    // Only std::exception is caught here; anything else thrown by the query still propagates.
    try {
        if (VadeGecmisBorcGetir(dbSirket, cariKodu, p.Vade_GecmisGun, p.Vade_AltLimit, tutar))
            return tutar;
    } catch (const std::exception&) {
        // The panel only informs: an unreadable debt leaves its line out.
    }
    return std::nullopt;
}

} // namespace siparis
