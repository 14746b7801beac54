/*
 * Tests the catalogue list procedure through KatalogFixture, both with and without the picture
 * column. The tests check which products each search criterion finds and that awkward text and
 * criterion values are taken literally. They also check that every column the grid reads is
 * present with the expected kind of value, how named and over-long calls behave, the demo data,
 * and the row order. Most tests read one shared fixture built in initTestCase.
 * rowsInStockCodeOrder writes extra products into a local fixture instead. The helper sirali sorts
 * expected code lists, and tst narrows criteria to the test catalogue.
 */
#include "app/core/db/dberror.h"
#include "tests/support/katalogfixture.h"
#include "tests/support/testregistry.h"

#include <QImage>
#include <QTest>

#include <memory>

namespace {

using namespace fixturestok;

// Takes the list by value and returns it sorted, so expected codes can be written in any order.
QStringList sirali(QStringList l) {
    l.sort();
    return l;
}

// Adds or overwrites ALTGRUP2 = "TST", limiting results to the test products.
QVariantMap tst(QVariantMap kriter) {
    kriter.insert(QStringLiteral("ALTGRUP2"), QStringLiteral("TST"));
    return kriter;
}

// The kind of value a column must carry, checked by turUyar.
enum class Tur { Metin, Sayi };

// Every field the search grid, its hints, the picture and equivalents
// actions and the stock-information object read from a search row.
const std::pair<const char*, Tur> kAlanlar[] = {
    {"IMG", Tur::Sayi},          {"stok_kodu", Tur::Metin},     {"stok_adi", Tur::Metin},
    {"STOKNOT", Tur::Sayi},      {"uretici_kodu", Tur::Metin},  {"Marka", Tur::Metin},
    {"ACIKLAMA", Tur::Metin},    {"ACIKLAMA1", Tur::Metin},     {"ACIKLAMA2", Tur::Metin},
    {"STOKICON", Tur::Metin},    {"arac_marka", Tur::Metin},    {"muadil", Tur::Sayi},
    {"tamamlayici", Tur::Sayi},  {"KMP_ACIKLAMA", Tur::Sayi},   {"olcu_br1", Tur::Metin},
    {"br1_payda", Tur::Sayi},    {"br2_payda", Tur::Sayi},      {"stok_durum", Tur::Metin},
    {"stok_durum1", Tur::Metin}, {"stok_durum2", Tur::Metin},   {"TSTOKDURUM", Tur::Metin},
    {"GIRISMIK", Tur::Sayi},     {"CIKISMIK", Tur::Sayi},       {"stok_bakiye", Tur::Sayi},
    {"stok_bakiye1", Tur::Sayi}, {"stok_bakiye2", Tur::Sayi},   {"stok_bakiye3", Tur::Sayi},
    {"KAMPANYA", Tur::Sayi},     {"DOV_FIAT", Tur::Sayi},       {"DOVIZ_ACIKLAMA", Tur::Metin},
    {"LISTE_FIAT", Tur::Sayi},   {"STOKPUAN", Tur::Sayi},       {"STOKPUANDEGER", Tur::Sayi},
    {"oran1", Tur::Sayi},        {"oran2", Tur::Sayi},          {"oran3", Tur::Sayi},
    {"oran4", Tur::Sayi},        {"ORAN5", Tur::Sayi},          {"ORAN6", Tur::Sayi},
    {"ORAN7", Tur::Sayi},        {"netmaliyet", Tur::Sayi},     {"KDVNETMALIYET", Tur::Sayi},
    {"sizin_fiat", Tur::Sayi},   {"ISKFIAT", Tur::Sayi},        {"raf_kodu", Tur::Metin},
    {"RENK1", Tur::Sayi},        {"muadil_kod", Tur::Metin},    {"STOK_KODU", Tur::Metin},
    {"STOK_ADI", Tur::Metin},    {"NETMALIYET", Tur::Sayi},     {"BR1_PAYDA", Tur::Sayi},
    {"BR2_PAYDA", Tur::Sayi},    {"OLCU_BR1", Tur::Metin},      {"KISIT", Tur::Sayi},
    {"UYARI", Tur::Metin},
};

// Text columns must be a QString. Numeric columns pass as int, long long or double, since any of
// these may arrive for a number. An invalid QVariant fails both kinds.
bool turUyar(const QVariant& v, Tur t) {
    const int id = v.typeId();
    if (t == Tur::Metin)
        return id == QMetaType::QString;
    return id == QMetaType::LongLong || id == QMetaType::Double || id == QMetaType::Int;
}

} // namespace

class KatalogListeTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<KatalogFixture> f;

private Q_SLOTS:
    void initTestCase() { f = std::make_unique<KatalogFixture>(); }
    void cleanupTestCase() { f.reset(); }

    void matchesEachCriterion_data() {
        QTest::addColumn<QVariantMap>("kriter");
        QTest::addColumn<QStringList>("beklenen");
        using M = QVariantMap;
        // Narrowed to the test catalogue (second sub group "TST").
        const auto metin = [](const char* s) { return tst({{QStringLiteral("METIN"), QString::fromUtf8(s)}}); };
        const auto ile = [](const char* ad, const QVariant& v) { return tst({{QString::fromLatin1(ad), v}}); };
        // Codes: the text inside a stock or OEM code, separators ignored; the
        // product found by a code brings its equivalents.
        QTest::newRow("code as stored") << metin("TST-0 986 494.123") << QStringList{A, B};
        QTest::newRow("code without separators, lower case") << metin("tst0986494123") << QStringList{A, B};
        QTest::newRow("code with other separators") << metin("TST 0986-494 123") << QStringList{A, B};
        QTest::newRow("part of a code") << metin("494.123") << QStringList{A, B};
        QTest::newRow("OEM code") << metin("1k0698151") << QStringList{A, B};
        QTest::newRow("OEM code with blanks") << metin("QQ 4711") << QStringList{C};
        QTest::newRow("an equivalent's code") << metin("tsbxq7788") << QStringList{A, B};
        QTest::newRow("code with a dash") << metin("tsc-1") << QStringList{C};
        // A two-character text matches only a whole OEM code; the next row shows it does not match
        // inside a code such as TSC-1.
        QTest::newRow("short text equal to an OEM code") << metin("x7") << QStringList{F};
        QTest::newRow("short text inside a code finds nothing") << metin("c1") << QStringList{};
        // Names: every word inside the name, Turkish letters in any form.
        QTest::newRow("name, Turkish letters") << metin("şanzıman takozu") << QStringList{A};
        QTest::newRow("name, ASCII letters") << metin("SANZIMAN TAKOZU") << QStringList{A};
        QTest::newRow("name, single-byte ERP letters") << metin("ÞANZIMAN") << QStringList{A};
        QTest::newRow("name, dotted and dotless i") << metin("iğne yatakli") << QStringList{C};
        QTest::newRow("name, words in another order") << metin("takozu şanzıman") << QStringList{A};
        // Every word must match the name: a short word still narrows the result, and one unmatched
        // word (next row) empties it.
        QTest::newRow("name, a short word narrows") << metin("takozu ön") << QStringList{A};
        QTest::newRow("name, one word missing") << metin("şanzıman pompası") << QStringList{};
        // Brand, vehicle, categories, groups.
        QTest::newRow("brand folded") << ile("MARKA", QStringLiteral("caglar")) << QStringList{A, C};
        QTest::newRow("brand as listed") << ile("MARKA", QStringLiteral("ÇAĞLAR")) << QStringList{A, C};
        QTest::newRow("vehicle make") << ile("ARACMARKA", QStringLiteral("testoto")) << QStringList{C, D};
        QTest::newRow("vehicle make and model")
            << tst({{QStringLiteral("ARACMARKA"), QStringLiteral("TESTOTO")}, {QStringLiteral("ARACMODEL"), QStringLiteral("model x")}})
            << QStringList{C};
        QTest::newRow("vehicle model of another make")
            << tst({{QStringLiteral("ARACMARKA"), QStringLiteral("DİĞEROTO")}, {QStringLiteral("ARACMODEL"), QStringLiteral("MODEL Y")}})
            << QStringList{};
        QTest::newRow("vehicle model alone") << ile("ARACMODEL", QStringLiteral("MODEL X")) << QStringList{C, F};
        QTest::newRow("brand and vehicle")
            << tst({{QStringLiteral("MARKA"), QStringLiteral("TESTB")}, {QStringLiteral("ARACMARKA"), QStringLiteral("TESTOTO")}})
            << QStringList{D};
        QTest::newRow("text and vehicle")
            << tst({{QStringLiteral("METIN"), QStringLiteral("deneme")}, {QStringLiteral("ARACMARKA"), QStringLiteral("TESTOTO")}})
            << QStringList{D};
        // With a trailing % the main category is a prefix match (T1, T101 and so on); without it,
        // only the exact category matches.
        QTest::newRow("main category with %") << ile("ANAGRUP", QStringLiteral("T1%")) << QStringList{C, D};
        QTest::newRow("main category without %") << ile("ANAGRUP", QStringLiteral("T1")) << QStringList{C};
        QTest::newRow("OEM code in the main category's place") << ile("ANAGRUP", QStringLiteral("1K0 698 151")) << QStringList{A};
        QTest::newRow("sub category") << ile("ALTGRUP1", QStringLiteral("T101")) << QStringList{C};
        QTest::newRow("sub category with %") << ile("ALTGRUP1", QStringLiteral("T10%")) << QStringList{C, D};
        QTest::newRow("equivalence group") << ile("MUADIL", QStringLiteral("MGTEST1")) << QStringList{A, B};
        QTest::newRow("complementary list of codes")
            << ile("TAMAMLAYICI", QStringLiteral(" ('TST-0 986 494.123','TSC-1')")) << QStringList{A, C};
        // The group number 900 finds the same products as the quoted list of codes above.
        QTest::newRow("complementary group number") << ile("TAMAMLAYICI", QStringLiteral("900")) << QStringList{A, C};
        // Stock state of the first store, campaign, new, who may see what.
        QTest::newRow("S1 in stock") << ile("STOKDURUM", QStringLiteral("S1")) << QStringList{A};
        QTest::newRow("S2 critical") << ile("STOKDURUM", QStringLiteral("S2")) << QStringList{C};
        QTest::newRow("S3 on the way") << ile("STOKDURUM", QStringLiteral("S3")) << QStringList{B};
        QTest::newRow("S4 on order") << ile("STOKDURUM", QStringLiteral("S4")) << QStringList{D};
        QTest::newRow("S5 none") << ile("STOKDURUM", QStringLiteral("S5")) << QStringList{G, I};
        QTest::newRow("S6 call us") << ile("STOKDURUM", QStringLiteral("S6")) << QStringList{E};
        QTest::newRow("S7 goods receipt") << ile("STOKDURUM", QStringLiteral("S7")) << QStringList{F};
        // A blank state filters nothing and returns every product visible to customers; H is
        // missing because it is closed to customers, as the sales-rep row shows.
        QTest::newRow("blank state is no filter") << ile("STOKDURUM", QStringLiteral(" ")) << QStringList{A, B, C, D, E, F, G, I};
        QTest::newRow("campaign running now") << ile("KMP", true) << QStringList{A, E};
        QTest::newRow("new") << ile("YENI", true) << QStringList{D};
        QTest::newRow("sales rep sees closed products") << ile("ISPLASIYER", true) << QStringList{A, B, C, D, E, F, G, H, I};
        QTest::newRow("a code's equivalents as the customer may see them") << metin("tsg5") << QStringList{G};
        QTest::newRow("a code's equivalents as a sales rep sees them")
            << tst({{QStringLiteral("METIN"), QStringLiteral("tsg5")}, {QStringLiteral("ISPLASIYER"), true}}) << QStringList{G, H};
        // An empty criterion set, or text made only of separators, returns no rows rather than the
        // whole catalogue.
        QTest::newRow("no criterion") << M{} << QStringList{};
        QTest::newRow("only separators") << M{{QStringLiteral("METIN"), QStringLiteral(" - . ")}} << QStringList{};
    }
    void matchesEachCriterion() {
        QFETCH(QVariantMap, kriter);
        QFETCH(QStringList, beklenen);
        QCOMPARE(KatalogFixture::kodlar(f->liste(kriter)), sirali(beklenen));
    }

    // Whatever the text holds, it is taken literally and never breaks the statement.
    void takesAwkwardTextLiterally_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QStringList>("beklenen");
        QTest::newRow("apostrophe") << QStringLiteral("o'ring") << QStringList{I};
        QTest::newRow("percent sign") << QStringLiteral("%100") << QStringList{I};
        QTest::newRow("double quote") << QStringLiteral("3/4\"") << QStringList{I};
        QTest::newRow("a quote alone") << QStringLiteral("'") << QStringList{};
        QTest::newRow("percent alone") << QStringLiteral("%") << QStringList{};
        QTest::newRow("statement-like text") << QStringLiteral("x') OR 1=1 --") << QStringList{};
        QTest::newRow("full-text syntax") << QStringLiteral("conta* NEAR(\"a\" b) OR ^") << QStringList{};
        QTest::newRow("tab between words") << QStringLiteral("o'ring\tconta") << QStringList{I};
        QTest::newRow("control characters") << QStringLiteral("con\x01ta \x7f%100") << QStringList{I};
        QTest::newRow("NUL inside a word") << QString(QStringLiteral("con") + QChar(0) + QStringLiteral("ta")) << QStringList{I};
        QTest::newRow("two characters beyond the basic plane") << QStringLiteral("😀a") << QStringList{};
        QTest::newRow("three characters beyond the basic plane") << QStringLiteral("😀😀😀") << QStringList{};
        QTest::newRow("5000 characters") << QString(5000, u'ş') << QStringList{};
        QTest::newRow("5000 characters of words") << QStringLiteral("conta %100 ").repeated(455) << QStringList{I};
    }
    void takesAwkwardTextLiterally() {
        QFETCH(QString, metin);
        QFETCH(QStringList, beklenen);
        // Left unsorted because each expected list holds at most one code.
        QCOMPARE(KatalogFixture::kodlar(f->liste(tst({{QStringLiteral("METIN"), metin}}))), beklenen);
    }

    // Other criteria take their values literally too: a "%" is no wildcard.
    void takesAwkwardCriteriaLiterally_data() {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QString>("deger");
        QTest::addColumn<QStringList>("beklenen");
        // Every test product visible to a customer; H is closed to customers.
        const QStringList hepsi{A, B, C, D, E, F, G, I};
        QTest::newRow("brand %") << "MARKA" << "%" << QStringList{};
        QTest::newRow("brand with quote") << "MARKA" << "x'y" << QStringList{};
        QTest::newRow("brand of 5000 characters") << "MARKA" << QString(5000, u'ğ') << QStringList{};
        QTest::newRow("vehicle make %") << "ARACMARKA" << "%" << QStringList{};
        QTest::newRow("vehicle model with quote") << "ARACMODEL" << "x'y" << QStringList{};
        QTest::newRow("equivalence group %") << "MUADIL" << "%" << QStringList{};
        QTest::newRow("complementary list unterminated") << "TAMAMLAYICI" << "('TSC-1" << QStringList{};
        QTest::newRow("complementary list with control characters") << "TAMAMLAYICI" << "('a\x01'" << QStringList{};
        QTest::newRow("sub category with quote and %") << "ALTGRUP1" << "x'y%" << QStringList{};
        // The main category is the criterion where a trailing % is a wildcard, so % alone matches
        // every visible product.
        QTest::newRow("main category % alone") << "ANAGRUP" << "%" << hepsi;
        QTest::newRow("unknown stock state") << "STOKDURUM" << "S9" << hepsi;
        // An unknown customer only affects the price columns, so all products are still listed.
        QTest::newRow("unknown customer") << "CARIKOD" << "x'y\n" << hepsi;
    }
    void takesAwkwardCriteriaLiterally() {
        QFETCH(QString, ad);
        QFETCH(QString, deger);
        QFETCH(QStringList, beklenen);
        QCOMPARE(KatalogFixture::kodlar(f->liste(tst({{ad, deger}}))), sirali(beklenen));
    }

    void returnsEveryColumnTheGridReads_data() {
        QTest::addColumn<bool>("resimli");
        QTest::newRow("ap_Liste") << false;
        QTest::newRow("ap_ListeNew") << true;
    }
    void returnsEveryColumnTheGridReads() {
        QFETCH(bool, resimli);
        // A customer code is given so that the price and discount columns are computed.
        const db::ResultSet r = f->liste(tst({{QStringLiteral("CARIKOD"), QStringLiteral("TB01")}}), resimli);
        QVERIFY(r.rowCount() > 0);
        for (const auto& [ad, tur] : kAlanlar) {
            const int c = r.columnIndex(QString::fromLatin1(ad));
            QVERIFY2(c >= 0, ad);
            for (int i = 0; i < r.rowCount(); ++i)
                QVERIFY2(turUyar(r.at(i, c), tur), qPrintable(QStringLiteral("%1: %2").arg(QString::fromLatin1(ad))
                                                                   .arg(QString::fromLatin1(r.at(i, c).typeName()))));
        }
        // STOK_IMG is present only in the variant with pictures.
        const int resim = r.columnIndex(QStringLiteral("STOK_IMG"));
        QCOMPARE(resim >= 0, resimli);
        if (resimli) {
            // A's stored picture comes back as exactly these bytes, and B, which has no picture,
            // gives NULL.
            QCOMPARE(KatalogFixture::satir(r, A).value(QStringLiteral("STOK_IMG")).toByteArray(), QByteArray("\x89PNG"));
            QVERIFY(KatalogFixture::satir(r, B).value(QStringLiteral("STOK_IMG")).isNull());
        }
    }

    // The positional call is the client's; a named call with fewer values takes the defaults.
    void acceptsNamedCallsAndRefusesExtraArguments() {
        // Only @MUADIL is passed by name; the procedure's other parameters take their defaults,
        // and A and B are found as in the equivalence-group criterion.
        const db::ResultSet r = f->db().execute(QStringLiteral("EXEC ap_Liste @MUADIL=:M"),
                                                {{QStringLiteral("M"), db::ParamType::String, db::ParamDir::Input,
                                                  QStringLiteral("MGTEST1")}});
        QCOMPARE(KatalogFixture::kodlar(r), sirali({A, B}));
        // Fifteen positional values are more than the procedure accepts, so the call raises
        // DbError.
        QVERIFY_THROWS_EXCEPTION(db::DbError, f->db().execute(QStringLiteral("EXEC ap_Liste '','','','','','','','','','','',0,0,0,0")));
    }

    void demoPicturesAreSmallPngs() {
        // The query reads the pictures of the demo products, excluding the test products (codes
        // starting with TS).
        const db::ResultSet r = f->db().execute(QStringLiteral("SELECT BILGI FROM TBLEVRAK WHERE DOSYAADI LIKE '%.png' AND KOD NOT LIKE 'TS%'"));
        QVERIFY(r.rowCount() > 0);
        for (int i = 0; i < r.rowCount(); ++i) {
            const QByteArray png = r.at(i, 0).toByteArray();
            QVERIFY(png.size() < 2048);
            QVERIFY(!QImage::fromData(png, "PNG").isNull());
        }
    }

    // Every demo product is found by its own code typed without separators.
    void findsEveryDemoProductByItsCode() {
        const db::ResultSet urunler =
            f->db().execute(QStringLiteral("SELECT STOK_KODU FROM TBLSTSABIT WHERE ALT_GRUP2 <> 'TST' AND MUSTERIYE_KAPALI = 0"));
        // At least 90 demo products are open to customers.
        QVERIFY(urunler.rowCount() >= 90);
        for (int i = 0; i < urunler.rowCount(); ++i) {
            const QString kod = urunler.at(i, 0).toString();
            QString yazilan = kod;
            // The code is typed as a user would type it: dashes, blanks and dots removed and
            // lower-cased. For example, "TST-0 986 494.123" becomes "tst0986494123".
            yazilan.remove(u'-').remove(u' ').remove(u'.');
            QVERIFY2(KatalogFixture::kodlar(f->liste({{QStringLiteral("METIN"), yazilan.toLower()}})).contains(kod), qPrintable(kod));
        }
    }

    // Rows come in stock-code order as the Turkish collation orders codes,
    // whatever order the products were written in: "tsa-1" (written last)
    // first, "TSÇ-1" between "TSC-1" and "TSD-2" (byte order puts it last).
    void rowsInStockCodeOrder() {
        // Uses a local fixture so the two added products do not change the shared fixture's
        // results.
        KatalogFixture g;
        g.sql(QStringLiteral("INSERT INTO TBLSTSABIT (STOK_KODU, STOK_ADI, ALT_GRUP2) VALUES ('TSÇ-1', 'ÇEKİ', 'TST'), "
                             "('tsa-1', 'AYNA', 'TST')"));
        for (const bool resimli : {false, true}) {
            const db::ResultSet r = g.liste({{QStringLiteral("ALTGRUP2"), QStringLiteral("TST")}}, resimli);
            QStringList sira;
            for (int i = 0; i < r.rowCount(); ++i)
                sira << r.at(i, r.columnIndex(QStringLiteral("stok_kodu"))).toString();
            QCOMPARE(sira.mid(0, 4), (QStringList{QStringLiteral("tsa-1"), B, C, QStringLiteral("TSÇ-1")}));
            // Eight test products visible to customers plus the two added here make 10 rows.
            QCOMPARE(sira.size(), 10);  // H is closed to customers
        }
    }
};

PS_TEST(KatalogListeTest)
#include "liste_test.moc"
