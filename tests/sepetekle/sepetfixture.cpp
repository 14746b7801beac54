/*
 * Builds the basket test data and gives the tests small helpers around it: SQL with named
 * bindings, single values, a readable dump of a customer's basket, and rows planted as if another
 * user had written them. The constructor clears TB_ISKONTO, then adds the customer, the products,
 * their stock balances and one picture record. bayi() and plasiyer() return session users that
 * match that customer, so the tests can act as either kind of user.
 */
#include "tests/sepetekle/sepetfixture.h"

SepetFixture::SepetFixture() {
    // Emptying the discount table keeps the net price equal to SATIS_FIAT1. For example, ISK-10's
    // net price of 2.25 is what the pocket-discount tests work from.
    sql(QStringLiteral("DELETE FROM TB_ISKONTO"));
    // The customer is tied to representative P01, the same code that plasiyer() puts in
    // PlasiyerKodu.
    sql(QStringLiteral("INSERT INTO tb_carisabit (CARI_KOD, CARI_ISIM, PLASIYER_KODU) VALUES ('SPT01', "
                       "'DENEME OTO', 'P01')"));
    // The tests read BR2_PAYDA as the box size (12 for KOL-12, 4 for YOK-1), BR1_PAYDA as the
    // minimum (5 for MIN-5) and ISK_KISIT as the pocket-discount limit (10 for ISK-10). YOK-1 gets
    // no TB_STOKDEPO row below, which is what leaves it out of stock.
    sql(QStringLiteral(
        "INSERT INTO TBLSTSABIT (STOK_KODU, STOK_ADI, URETICI_KODU, OLCU_BR1, SATIS_FIAT1, KDV_ORANI, "
        "ALT_GRUP2, "
        "BR1_PAYDA, BR2_PAYDA, ASGARI_STOK, ISK_KISIT, UYARI) VALUES "
        "('KOL-12', 'FREN BALATASI', '0 986 494 123', 'ADET', 100, 20, 'SPT', 1, 12, 2, 0, ''), "
        "('MIN-5', 'BUJİ', '', 'ADET', 50, 20, 'SPT', 5, 1, 2, 0, ''), "
        "('SIFIR-1', 'KEÇE', '', 'ADET', 0, 20, 'SPT', 1, 1, 2, 0, ''), "
        "('UYR-1', 'AMORTİSÖR SOL', '', 'ADET', 80, 20, 'SPT', 1, 1, 2, 0, 'Sağ ve sol ayrı satılır'), "
        "('ISK-10', 'DEBRİYAJ SETİ', '', 'ADET', 2.25, 20, 'SPT', 1, 1, 2, 10, ''), "
        "('YOK-1', 'TRİGER SETİ', '', 'ADET', 30, 20, 'SPT', 1, 4, 2, 0, ''), "
        "('OEM-A', 'FİLTRE A', 'AB-77', 'ADET', 40, 20, 'SPT', 1, 1, 2, 0, ''), "
        "('OEM-B', 'FİLTRE B', 'AB 77', 'ADET', 40, 20, 'SPT', 1, 1, 2, 0, '')"));
    sql(QStringLiteral(
        "INSERT INTO TB_STOKDEPO (STOK_KODU, DEPO_KODU, GIRIS_MIK, CIKIS_MIK) VALUES "
        "('KOL-12', 20, 500, 0), ('MIN-5', 20, 500, 0), ('SIFIR-1', 20, 50, 0), ('UYR-1', 20, 50, 0), "
        "('ISK-10', 20, 50, 0), ('OEM-A', 20, 50, 0), ('OEM-B', 20, 50, 0)"));
    // Only ISK-10 gets a document row, so it is the one product whose dialog shows a picture.
    sql(QStringLiteral("INSERT INTO TBLEVRAK (KOD, DOSYAADI, BILGI) VALUES ('ISK-10', 'isk10.jpg', NULL)"));
}

// The default empty map serves statements that have no placeholders.
void SepetFixture::sql(const QString& text, const QVariantMap& values) {
    db().execute(text, girdiParametreleri(values));
}

QVariant SepetFixture::deger(const QString& text, const QVariantMap& values) {
    return m_db.scalar(text, girdiParametreleri(values));
}

// Sorting by stock code gives a stable order to compare against. QString::number drops a trailing
// ".0", so 24.0 reads "KOL-12=24". A customer with no rows yields an empty list.
QStringList SepetFixture::sepet(const QString& cari) {
    const db::ResultSet r = db().execute(
        QStringLiteral("SELECT stok_kodu, miktar FROM TB_SEPET WHERE cari_kodu = :C ORDER BY stok_kodu"),
        girdiParametreleri({{QStringLiteral("C"), cari}}));
    QStringList out;
    for (int i = 0; i < r.rowCount(); ++i)
        out << r.at(i, 0).toString() + u'=' + QString::number(r.at(i, 1).toDouble());
    return out;
}

// The tests use this to prove that an update rewrote the existing row rather than adding a second
// one.
int SepetFixture::satirSayisi(const QString& stok, const QString& cari) {
    return deger(QStringLiteral("SELECT COUNT(*) FROM TB_SEPET WHERE cari_kodu = :C AND stok_kodu = :S"),
                 {{QStringLiteral("C"), cari}, {QStringLiteral("S"), stok}})
        .toInt();
}

void SepetFixture::sepeteKoy(const QString& stok, double miktar, const QString& kayitId,
                             const QString& cari) {
    sql(QStringLiteral(
            "INSERT INTO TB_SEPET (cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, terminal_no, "
            "cep_isk, kayit_id, sp_not, OZELFIYAT) VALUES (:C, :S, :M, 'E', :K, 1, 4, :K, 'eski not', 7.5)"),
        {{QStringLiteral("C"), cari},
         {QStringLiteral("S"), stok},
         {QStringLiteral("M"), miktar},
         {QStringLiteral("K"), kayitId}});
}

// A dealer has no PlasiyerKodu and uses terminal 3, so terminal_no 3 and plasiyermi 'H' in a row
// show that the dealer wrote it.
TProgramUser SepetFixture::bayi() {
    TProgramUser u;
    u.KullaniciTipi = 0;
    u.CariKodu = QStringLiteral("SPT01");
    u.Plasiyermi = QStringLiteral("H");
    u.TerninalNo = 3;
    return u;
}

// cepIskHakki sets CepIsk, the right to enter a pocket discount. Callers may still override it
// afterwards.
TProgramUser SepetFixture::plasiyer(bool cepIskHakki) {
    TProgramUser u;
    u.KullaniciTipi = 1;
    u.CariKodu = QStringLiteral("SPT01");
    u.PlasiyerKodu = QStringLiteral("P01");
    u.Plasiyermi = QStringLiteral("E");
    u.TerninalNo = 1;
    u.CepIsk = cepIskHakki;
    return u;
}
