/*
 * Builds the approval-queue test database. The constructor marks every waiting (H) or failed (X)
 * order as E, so only the orders a test writes are listed. ekle writes one order header and then
 * its lines, and alan reads one column of one order back as text.
 */
#include "tests/siparisonay/kuyrukfixture.h"

#include "app/core/db/query.h"

KuyrukDb::KuyrukDb() {
    // Both H and X are cleared because the queue lists both states. Without this the existing
    // orders would join every row count and total the tests check.
    t.db().execute(QStringLiteral("UPDATE tb_siparis SET onaylanmis = 'E' WHERE onaylanmis IN ('H', 'X')"),
                   {});
}

int KuyrukDb::ekle(const Siparis& s) {
    // Builds an input parameter whose type is taken from the value, so one helper serves strings,
    // ints and doubles.
    const auto p = [](const char* ad, const QVariant& v) {
        return db::Param{QString::fromLatin1(ad), db::paramTypeOf(v), db::ParamDir::Input, v};
    };
    // A non-empty plasiyer means a representative sent the order: plasiyermi becomes E and
    // gonderen_id gets the representative's code. Otherwise plasiyermi is H and gonderen_id is the
    // customer code.
    const bool plasiyer = !s.plasiyer.isEmpty();
    t.db().execute(
        QStringLiteral(
            "INSERT INTO tb_siparis (cari_kodu, tarih, plasiyermi, plasiyer_kodu, gonderen_id, onaylanmis, "
            "genel_toplam, kilitli, kilit_sifre, kilit_aciklama, HATAACK, SUBE_KODU, DEPO_KODU) VALUES "
            "(:CARI, '2026-12-01 10:00:00.000', :PM, :PK, :GON, :DURUM, :TUTAR, :KILITLI, :SIFRE, :SEBEP, "
            ":HATA, '1', 20)"),
        {p("CARI", s.cari), p("PM", plasiyer ? QStringLiteral("E") : QStringLiteral("H")),
         p("PK", s.plasiyer), p("GON", plasiyer ? s.plasiyer : s.cari), p("DURUM", s.durum),
         p("TUTAR", s.tutar), p("KILITLI", s.kilitli), p("SIFRE", s.kilitSifre), p("SEBEP", s.kilitSebep),
         p("HATA", s.hata)});
    // The new number is read as the largest siparis_no right after the insert, so the header must
    // be written before the lines that need it.
    const int no = t.scalar(QStringLiteral("SELECT MAX(siparis_no) FROM tb_siparis")).toInt();
    // Line i takes the stock code at offset i in code order, so kalem = 3 gives SIRA 0, 1 and 2
    // over three different products.
    for (int i = 0; i < s.kalem; ++i)
        t.db().execute(
            QStringLiteral("INSERT INTO tb_siparisdetay (siparis_no, SIRA, cari_kodu, stok_kodu, miktar) "
                           "SELECT :NO, :SIRA, :CARI, STOK_KODU, 1 FROM TBLSTSABIT ORDER BY STOK_KODU "
                           "LIMIT 1 OFFSET :SIRA"),
            {p("NO", no), p("SIRA", i), p("CARI", s.cari)});
    return no;
}

// The column name is spliced into the SQL and only the order number is bound. The value comes back
// as text.
QString KuyrukDb::alan(int siparisNo, const QString& kolon) {
    // The column name comes from the test's own text, never from outside.
    return t
        .scalar(QStringLiteral("SELECT ") + kolon + QStringLiteral(" FROM tb_siparis WHERE siparis_no = :NO"),
                {{QStringLiteral("NO"), db::ParamType::Integer, db::ParamDir::Input, siparisNo}})
        .toString();
}
