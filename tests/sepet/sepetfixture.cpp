/*
 * Helpers shared by the basket tests: they build a logged-in session for a writer, insert basket
 * rows with every column bound as a parameter, and read results back as kuruş, columns, single
 * rows or a sorted text listing of TB_SEPET. The listing covers only customers TB01 and TB02,
 * which are the two customers the tests write to.
 */
#include "tests/sepet/sepetfixture.h"

namespace sepettest {

// The user type comes from the writer: 1 when plasiyermi is "E", otherwise 0. The customer name is
// the same for every session.
TProgramUser kullanici(const Yazan& y, const QString& cari) {
    TProgramUser u;
    u.CariKodu = cari;
    u.Cariisim = QStringLiteral("TEST BAYİ");
    u.Plasiyermi = y.plasiyermi;
    u.PlasiyerKodu = y.plasiyerKodu;
    u.TerninalNo = y.terminal;
    u.KullaniciKodu = y.kayitId;
    u.KullaniciTipi = y.plasiyermi == QLatin1String("E") ? 1 : 0;
    return u;
}

// Every value is bound as a named parameter and the note is always empty. The row's key is then
// taken as the largest inckeyno in the table after the insert.
qint64 satirEkle(KatalogFixture& f, const QString& cari, const QString& stok, double miktar, const Yazan& y,
                 int onay, double cepIsk, double ozelFiyat) {
    f.sql(QStringLiteral(
              "INSERT INTO tb_sepet (cari_kodu,stok_kodu,miktar,plasiyermi,plasiyer_kodu,terminal_no,cep_isk,"
              "kayit_id,sp_not,OZELFIYAT,sp_onay) VALUES (:C,:S,:M,:PM,:PK,:T,:CEP,:K,'',:OZEL,:ONAY)"),
          {{QStringLiteral("C"), cari},
           {QStringLiteral("S"), stok},
           {QStringLiteral("M"), miktar},
           {QStringLiteral("PM"), y.plasiyermi},
           {QStringLiteral("PK"), y.plasiyerKodu},
           {QStringLiteral("T"), y.terminal},
           {QStringLiteral("CEP"), cepIsk},
           {QStringLiteral("K"), y.kayitId},
           {QStringLiteral("OZEL"), ozelFiyat},
           {QStringLiteral("ONAY"), onay}});
    return f.t().scalar(QStringLiteral("SELECT MAX(inckeyno) FROM tb_sepet")).toLongLong();
}

// Rounds to the nearest whole kuruş, so an amount whose product with 100 lands a hair off a whole
// number still gives the exact integer.
qint64 kurus(const QVariant& v) {
    return qRound64(v.toDouble() * 100);
}

QVariantList sutun(const db::ResultSet& r, const QString& ad) {
    QVariantList out;
    const int c = r.columnIndex(ad);
    for (int i = 0; i < r.rowCount(); ++i)
        out << r.at(i, c);
    return out;
}

QVariantMap satir(const db::ResultSet& r, const QString& stokKodu) {
    return KatalogFixture::satir(r, stokKodu);
}

// The quantity goes through QString::number, so 5.0 is listed as "5". Ordering by inckeyno after
// the customer and stock code keeps two rows of the same product in insertion order.
QStringList sepetTablosu(KatalogFixture& f) {
    const db::ResultSet r = f.db().execute(
        QStringLiteral("SELECT cari_kodu, stok_kodu, miktar, sp_onay FROM tb_sepet WHERE cari_kodu IN "
                       "('TB01', 'TB02') ORDER BY cari_kodu, stok_kodu, inckeyno"),
        {});
    QStringList out;
    for (int i = 0; i < r.rowCount(); ++i)
        out << QStringLiteral("%1|%2|%3|%4")
                   .arg(r.at(i, 0).toString(), r.at(i, 1).toString(), QString::number(r.at(i, 2).toDouble()),
                        r.at(i, 3).toString());
    return out;
}

} // namespace sepettest
