/*
 * Builds the shared setup for the order transfer and order detail tests. The constructor seeds
 * stock, customer and condition-price rows into a fresh order database. The Netsis routines run on
 * an embedded kernel whose connections all open that same database file, so rows written on the
 * ERP side can be read back through db() and scalar(). siparisEkle writes a waiting order with
 * numbered lines and returns its number, and siparisAlani reads one header column back. Contexts
 * from baglam() hold pointers into the fixture and are valid only while it lives.
 */
#include "tests/siparisdetay/aktarimfixture.h"

#include "backoffice/netsis/embedded/embeddedkernel.h"
#include "orderdb/engine/embeddedengine.h"

// islemler is built from kernelFactory(), which reads the paths of m_db and m_print; those members
// are declared before islemler, so they already exist at this point.
AktarimFixture::AktarimFixture() : islemler(kernelFactory(), ayarlar()) {
    // Stock rows go to two tables: list price and VAT in one, purchase price in the other. Only
    // TKOS carries condition code TK, whose single price covers TST-1 on branch 1.
    const QStringList rows = {
        QStringLiteral("INSERT INTO TBLSTSABIT (STOK_KODU, STOK_ADI, SATIS_FIAT1, KDV_ORANI) VALUES "
                       "('TST-1', 'TEST BALATA', 100, 20), ('TST-2', 'TEST FİLTRE', 50, 10), "
                       "('ABC', 'TEST CONTA', 10, 20)"),
        QStringLiteral(
            "INSERT INTO TB_STOKSABIT (STOK_KODU, alis_fiat1) VALUES ('TST-1', 60), ('TST-2', 40), "
            "('ABC', 8)"),
        QStringLiteral("INSERT INTO tb_carisabit (CARI_KOD, CARI_ISIM, KOSUL_KODU, PLASIYER_KODU) VALUES "
                       "('TDUZ', 'DÜZ FİYAT OTO', NULL, 'P01'), ('TKOS', 'KOŞULLU OTO', 'TK', 'P02')"),
        QStringLiteral("INSERT INTO TBLCASABIT (CARI_KOD, CARI_ISIM, KOSULKODU, SUBE_KODU) VALUES "
                       "('TDUZ', 'DÜZ FİYAT OTO', NULL, 1), ('TKOS', 'KOŞULLU OTO', 'TK', 1)"),
        QStringLiteral("INSERT INTO TBLKOSULFIYAT (KOSULKODU, STOK_KODU, SUBE_KODU, FIYAT, ODEGUN, BASTARIH) "
                       "VALUES ('TK', 'TST-1', 1, 80, 45, '2024-01-01 00:00:00.000')"),
    };
    for (const QString& sql : rows)
        db().execute(sql);
    props.SeriNo = QStringLiteral("A");
    user.KullaniciKodu = QStringLiteral("D01");
    user.KullaniciTipi = 2;
}

NetsisConnectionSettings AktarimFixture::ayarlar() const {
    NetsisConnectionSettings s;
    s.companyDatabase = QStringLiteral("DEMOSIRKET");
    s.netsisUser = QStringLiteral("NETSIS");
    s.netsisPassword = QStringLiteral("netsis");
    return s;
}

netsis::KernelFactory AktarimFixture::kernelFactory() const {
    netsis::EmbeddedOptions o;
    const QString file = m_db.path();
    // The login argument is ignored, and every connection gets its own engine on the fixture's
    // database file, which is captured by value.
    o.connector = [file](const netsis::CompanyLogin&) {
        return std::make_unique<orderdb::EmbeddedEngine>(file);
    };
    o.printFolder = m_print.path();
    return netsis::embeddedKernelFactory(o);
}

SiparisAktarimi::Baglam AktarimFixture::baglam() {
    SiparisAktarimi::Baglam b;
    b.dbSirket = &db();
    b.netsis = &islemler;
    b.props = &props;
    b.user = &user;
    return b;
}

QVariant AktarimFixture::siparisAlani(int siparisNo, const QString& alan) {
    // The column name is spliced into the text because only values can be bound; the order number
    // goes in as a parameter.
    return scalar(QStringLiteral("SELECT %1 FROM tb_siparis WHERE siparis_no = :NO").arg(alan),
                  {{QStringLiteral("NO"), db::ParamType::Integer, db::ParamDir::Input, siparisNo}});
}

int AktarimFixture::siparisEkle(const QString& cari, const QList<Kalem>& kalemler, const QString& notu,
                                const QString& kilitli) {
    using P = db::Param;
    const auto p = [](const char* ad, const QVariant& v) {
        // The binding type is derived from the QVariant's own type, so ints, doubles and strings
        // each bind as what they hold.
        return P{QLatin1String(ad), db::paramTypeOf(v), db::ParamDir::Input, v};
    };
    db().execute(
        QStringLiteral("INSERT INTO tb_siparis (cari_kodu, tarih, kayit_carikodu, siparis_not, kilitli, "
                       "SUBE_KODU, DEPO_KODU, SEVKTIPI, SEVKFIRMA) VALUES (:CARI, GETDATE(), :CARI, "
                       ":NOT, :KILITLI, '1', 1, 'N', 'YURTİÇİ KARGO')"),
        {p("CARI", cari), p("NOT", notu), p("KILITLI", kilitli)});
    // The new number is read back as the largest one, which is this insert as long as nothing else
    // writes to the fresh database.
    const int no = scalar(QStringLiteral("SELECT MAX(siparis_no) FROM tb_siparis")).toInt();
    int sira = 0;
    for (const Kalem& k : kalemler) {
        // Lines are numbered from 1 in list order, and netfiyat starts equal to brut, before any
        // discount.
        db().execute(
            QStringLiteral("INSERT INTO tb_siparisdetay (siparis_no, SIRA, cari_kodu, stok_kodu, miktar, "
                           "brutfiyat, netfiyat, kdv_orani, ISK1, ISK2, ISK3, ISK4, ISK5, ISK6, depo_kodu, "
                           "sp_not) VALUES (:NO, :SIRA, :CARI, :STOK, :MIKTAR, :BRUT, :NET, :KDV, :I1, :I2, "
                           ":I3, :I4, :I5, :I6, 1, :NOT)"),
            {p("NO", no), p("SIRA", ++sira), p("CARI", cari), p("STOK", k.stok), p("MIKTAR", k.miktar),
             p("BRUT", k.brut), p("NET", k.brut), p("KDV", k.kdv), p("I1", k.isk[0]), p("I2", k.isk[1]),
             p("I3", k.isk[2]), p("I4", k.isk[3]), p("I5", k.isk[4]), p("I6", k.isk[5]),
             p("NOT", QString())});
    }
    return no;
}
