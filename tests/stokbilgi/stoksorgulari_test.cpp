/*
 * Checks the StokSorgulari lookups against the catalogue fixture: the open purchase-order and
 * customer-order texts, the stock note, the supplier stock text, the exchange rate and the product
 * information. initTestCase sets the Turkish locale and seeds one shared fixture with order lines,
 * a currency and product-information rows, and cleanupTestCase restores the locale. Each test
 * builds its own StokSorgulari on the shared connection. The one exception is
 * stockNoteSwallowsFailures, which breaks a private fixture so the shared one stays whole.
 */
#include "app/core/db/dberror.h"
#include "catalogue/core/stokbilgi/stoksorgulari.h"
#include "tests/support/katalogfixture.h"
#include "tests/support/testregistry.h"

#include <QTest>

#include <memory>

class StokSorgulariTest : public QObject {
    Q_OBJECT
private:
    // Shared by every test function; created in initTestCase and destroyed in cleanupTestCase.
    std::unique_ptr<KatalogFixture> f;
    // The default locale before initTestCase, put back after the fixture is gone.
    QLocale m_oncekiLocale;

    // One order line of the ERP's order-line table; an empty `kapali` is NULL.
    void siparisSatiri(const QString& kod, int sube, const char* gcKod, double gcMik, double gcMik2,
                       double teslim, int yedek9, const char* kapali, const char* tarih) {
        // Every line shares FISNO 'ACIK1', so this counter gives each one a distinct STRA_SIPKONT;
        // it keeps counting across every call in the process.
        static int sira = 0;
        // The delivered quantity `teslim` is stored in FIRMA_DOVTUT, NULLIF turns an empty
        // `kapali` into NULL, and every line belongs to customer TB01.
        f->sql(QStringLiteral(
                   "INSERT INTO TBLSIPATRA (SUBE_KODU, STOK_KODU, FISNO, STRA_SIPKONT, STHAR_GCMIK, "
                   "STHAR_GCMIK2, STHAR_GCKOD, STHAR_TARIH, FIRMA_DOVTUT, L_YEDEK9, C_YEDEK6, STHAR_CARIKOD) "
                   "VALUES (:SUBE, :KOD, 'ACIK1', :SIRA, :GCMIK, :GCMIK2, :GCKOD, :TARIH, :TESLIM, :YEDEK9, "
                   "NULLIF(:KAPALI, ''), 'TB01')"),
               {{QStringLiteral("SUBE"), sube},
                {QStringLiteral("KOD"), kod},
                {QStringLiteral("SIRA"), ++sira},
                {QStringLiteral("GCMIK"), gcMik},
                {QStringLiteral("GCMIK2"), gcMik2},
                {QStringLiteral("GCKOD"), QString::fromLatin1(gcKod)},
                {QStringLiteral("TARIH"), QString::fromLatin1(tarih)},
                {QStringLiteral("TESLIM"), teslim},
                {QStringLiteral("YEDEK9"), yedek9},
                {QStringLiteral("KAPALI"), QString::fromLatin1(kapali)}});
    }

private Q_SLOTS:
    void initTestCase() {
        m_oncekiLocale = QLocale();
        // The expected texts below are written for this locale, for example the decimal comma in
        // "22,5".
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
        f = std::make_unique<KatalogFixture>();
        const QString k = QStringLiteral("ACK-1");
        // Counted incoming lines: 6 and 5 open; a line of the second-unit rule
        // (L_YEDEK9 -1) open by its second quantity, with the latest date.
        siparisSatiri(k, 0, "G", 10, 10, 4, 0, "", "2024-03-01 00:00:00.000");
        // Together with the line above, this one gives the expected total of 11: 10 - 4 = 6, plus
        // 5 - 0 = 5.
        siparisSatiri(k, 0, "G", 5, 5, 0, 0, "", "2024-04-15 14:30:00.000");
        // The expected date 20.05.2024 09:05:00 comes from this line, while the total of 11 stays
        // 6 + 5.
        siparisSatiri(k, 0, "G", 4, 6, 4, -1, "", "2024-05-20 09:05:00.000");
        // Skipped incoming lines, each later than the counted ones: fully
        // delivered, closed, another branch, delivered by the second-unit rule.
        siparisSatiri(k, 0, "G", 8, 8, 8, 0, "", "2024-06-01 00:00:00.000");
        // Each skipped line is dated after the counted ones, so if one were counted it would move
        // the expected date as well as the total.
        siparisSatiri(k, 0, "G", 7, 7, 0, 0, "P", "2024-07-01 00:00:00.000");
        siparisSatiri(k, 1, "G", 9, 9, 0, 0, "", "2024-08-01 00:00:00.000");
        // The first quantity, 12, exceeds the 2 delivered, but the second quantity, 2, equals it;
        // the line must drop out.
        siparisSatiri(k, 0, "G", 12, 2, 2, -1, "", "2024-09-01 00:00:00.000");
        // Customer order lines: 20 and 2.5 open; closed and another branch skipped.
        siparisSatiri(k, 0, "C", 20, 20, 0, 0, "", "2024-10-01 00:00:00.000");
        // 10 - 7.5 = 2.5 open; added to the 20 above, this gives the expected "22,5".
        siparisSatiri(k, 0, "C", 10, 10, 7.5, 0, "", "2024-10-02 00:00:00.000");
        siparisSatiri(k, 0, "C", 50, 50, 0, 0, "P", "2024-10-03 00:00:00.000");
        // Branch 2 differs from branch 0 of the counted lines, so the line must be skipped.
        siparisSatiri(k, 2, "C", 30, 30, 0, 0, "", "2024-10-04 00:00:00.000");
        // Only customer orders, no incoming line.
        siparisSatiri(QStringLiteral("ACK-2"), 0, "C", 3, 3, 0, 0, "", "2024-10-05 00:00:00.000");

        // Read back by exchangeRate with id 7.
        f->sql(QStringLiteral("INSERT INTO TB_DOVIZ (DOVIZ_ID, DOVIZ_KODU, DOVIZ_ACIKLAMA, DOVIZ_DEGER) "
                              "VALUES (7, 'GBP', 'İngiliz Sterlini', 43.2109)"));
        // Product information is keyed by the stock code in its Netsis letters.
        f->sql(QStringLiteral(
                   "INSERT INTO TBLSTOKBIL (STOK_KODU, BILGI) VALUES (:NETSIS, 'Cam şişe tutucu, 2 li'), "
                   "(:TURKCE, 'Türkçe harfli kayıt')"),
               {{QStringLiteral("NETSIS"), QStringLiteral("ÞÝÞE-ðý 1")},
                {QStringLiteral("TURKCE"), QStringLiteral("İĞNE-2")}});
    }
    // The fixture is released before the locale is restored, the reverse of initTestCase.
    void cleanupTestCase() {
        f.reset();
        QLocale::setDefault(m_oncekiLocale);
    }

    // E's only line is an incoming one fully delivered (10 of 10), and G's is closed with 'P'.
    // "not a sales rep" expects no customer text even though ACK-1 has open customer orders.
    void openOrderTexts_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<bool>("plasiyer");
        QTest::addColumn<QString>("satinalma");
        QTest::addColumn<QString>("musteri");
        const QString acik = QStringLiteral("Siparis Tarihi:20.05.2024 09:05:00 11 Adet");
        QTest::newRow("sales rep") << "ACK-1" << true << acik
                                   << QStringLiteral("Müşteri Siparişi :22,5 Adet");
        QTest::newRow("not a sales rep") << "ACK-1" << false << acik << QString();
        QTest::newRow("customer orders only")
            << "ACK-2" << true << QString() << QStringLiteral("Müşteri Siparişi :3 Adet");
        QTest::newRow("only a delivered line") << fixturestok::E << true << QString() << QString();
        QTest::newRow("only a closed line") << fixturestok::G << true << QString() << QString();
        QTest::newRow("no line at all") << "YOK-1" << true << QString() << QString();
    }
    void openOrderTexts() {
        QFETCH(QString, kod);
        QFETCH(bool, plasiyer);
        QFETCH(QString, satinalma);
        QFETCH(QString, musteri);
        StokSorgulari s(f->db());
        QCOMPARE(s.acikSatinalmaMetni(kod), satinalma);
        QCOMPARE(s.acikMusteriSiparisMetni(kod, plasiyer), musteri);
        // The two texts are joined with '\r' even when one or both are empty, so "no line at all"
        // expects "\r" alone.
        QCOMPARE(s.acikSiparisIpucu(kod, plasiyer), satinalma + QLatin1Char('\r') + musteri);
    }

    void stockNote() {
        StokSorgulari s(f->db());
        // A has a TB_STOKNOT row in the fixture and C has none, which gives an empty string.
        QCOMPARE(s.stokNotu(fixturestok::A), QStringLiteral("Takoz sağ-sol ayrı satılır."));
        QCOMPARE(s.stokNotu(fixturestok::C), QString());
    }

    // A failing note lookup gives no hint instead of an error.
    void stockNoteSwallowsFailures() {
        // A private fixture, so that dropping the table leaves the shared one whole for the other
        // tests.
        KatalogFixture g;
        g.sql(QStringLiteral("DROP TABLE TB_STOKNOT"));
        // Shows that the underlying procedure really throws once the note table is gone, so the
        // empty result below comes from a caught failure, not from a missing note.
        QVERIFY_THROWS_EXCEPTION(db::DbError,
                                 g.db().execute(QStringLiteral("EXEC ap_GetStokBilgi 'TST-0 986 494.123'")));
        StokSorgulari s(g.db());
        QCOMPARE(s.stokNotu(fixturestok::A), QString());
        // Even on a closed connection the lookup returns an empty string rather than throwing.
        g.db().close();
        QCOMPARE(s.stokNotu(fixturestok::A), QString());
    }

    void supplierStockText_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<bool>("plasiyer");
        QTest::addColumn<QString>("metin");
        // The fixture gives C 40 units, a 5-day lead time and an update on 2024-05-02. A sales rep
        // sees the amount and date, a customer only sees availability, and D's zero amount gives
        // no text at all.
        QTest::newRow("sales rep") << fixturestok::C << true
                                   << QStringLiteral(
                                          "Tedarikçi stoğu: 40 ADET (02.05.2024). Temin süresi 5 gün.");
        QTest::newRow("customer") << fixturestok::C << false
                                  << QStringLiteral("Tedarikçi stoğunda mevcut. Temin süresi 5 gün.");
        QTest::newRow("supplier has none") << fixturestok::D << true << QString();
    }
    void supplierStockText() {
        QFETCH(QString, kod);
        QFETCH(bool, plasiyer);
        QFETCH(QString, metin);
        QCOMPARE(StokSorgulari(f->db()).tedarikciStokMetni(kod, plasiyer), metin);
    }

    void exchangeRate() {
        StokSorgulari s(f->db());
        // An id with no TB_DOVIZ row gives 0.0.
        QCOMPARE(s.dovizKuru(7), 43.2109);
        QCOMPARE(s.dovizKuru(99), 0.0);
    }

    void productInformation() {
        StokSorgulari s(f->db());
        // The row is stored under the code in Netsis letters, yet it is found with the Turkish
        // spelling.
        QCOMPARE(s.urunBilgisi(QStringLiteral("ŞİŞE-ğı 1")), QStringLiteral("Cam şişe tutucu, 2 li"));
        // Looked up as "ÝÐNE-2": the same bytes as İĞNE-2 in the server's
        // Turkish code page, so the row is found.
        QCOMPARE(s.urunBilgisi(QStringLiteral("İĞNE-2")), QStringLiteral("Türkçe harfli kayıt"));
        // A has no TBLSTOKBIL row.
        QCOMPARE(s.urunBilgisi(fixturestok::A), QString());
    }
};

PS_TEST(StokSorgulariTest)
#include "stoksorgulari_test.moc"
