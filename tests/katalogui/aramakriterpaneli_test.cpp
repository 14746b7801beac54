/*
 * Exercises TAramaKriterPaneli on its own, filling its boxes by object name through kutuyuDoldur.
 * Each case reads the criteria the panel yields, checks whether vrtkontrol counts them as a
 * criterion, and checks the parameters aramaParametreleri writes into a Query. Every case builds a
 * fresh panel and calls listeleriYukle before touching any box, so the combo boxes hold their
 * items. initTestCase adds a main category ZK1 with sub category ZK101, and ZK201 under another
 * main code, for the category list checks.
 */
#include "app/core/db/query.h"
#include "app/core/session/tprogramuser.h"
#include "catalogue/ui/arama/taramakriterpaneli.h"
#include "tests/support/katalogfixture.h"
#include "tests/support/testregistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// The eleven text parameters that must never be NULL. Together with the three flags KMP, YENI and
// ISPLASIYER they make the 14 parameters counted in the test.
const char* const kMetinParametreleri[] = {"METIN",     "MARKA",     "CARIKOD", "ANAGRUP",     "ALTGRUP1", "ALTGRUP2",
                                           "ARACMARKA", "ARACMODEL", "MUADIL",  "TAMAMLAYICI", "STOKDURUM"};

// Sets one box the way its text says: "ad=metin" types a text or chooses the
// combo item of that text, "ad=@değer" chooses the item with that value,
// "ad=#n" the item at index n; a bare name ticks a check box.
void kutuyuDoldur(TAramaKriterPaneli& p, const QString& ayar) {
    // The name is everything before the first '='. The value is everything after it, so a value
    // may itself contain '='. A bare name gives an empty value.
    const QString ad = ayar.section(u'=', 0, 0);
    const QString deger = ayar.section(u'=', 1);
    // Check boxes are tried first, and a found one is only ever ticked; the value is ignored.
    if (auto* c = p.findChild<QCheckBox*>(ad)) {
        c->setChecked(true);
    } else if (auto* e = p.findChild<QLineEdit*>(ad); e && !ad.startsWith(u"cmb")) {
        e->setText(deger);
    } else if (auto* k = p.findChild<QComboBox*>(ad)) {
        // "#n" is taken as a raw index, "@v" is matched against item data, and anything else is
        // matched against item text. A failed lookup leaves -1.
        int i = -1;
        if (deger.startsWith(u'#'))
            i = deger.mid(1).toInt();
        else if (deger.startsWith(u'@'))
            i = k->findData(deger.mid(1));
        else
            i = k->findText(deger);
        if (i >= 0)
            k->setCurrentIndex(i);
        else if (k->isEditable())
            k->setEditText(deger);  // a brand typed that is not in the list
        else
            QFAIL(qPrintable(ayar + u" yok"));
    } else {
        // No widget of that name fails the row, with the whole setting as the message.
        QFAIL(qPrintable(ayar));
    }
}

}  // namespace

// The criteria panel on its own: the boxes, the lists they offer and the
// search parameters the criteria they yield turn into.
class AramaKriterPaneliTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<KatalogFixture> f;

private Q_SLOTS:
    void initTestCase() {
        f = std::make_unique<KatalogFixture>();
        // ZK201 belongs to main code ZK2. When ZK1 is chosen, only ZK101 may appear.
        f->sql(QStringLiteral("INSERT INTO TB_ANAKATEGORI (KOD, ACIKLAMA) VALUES ('ZK1', 'ZK ANA')"));
        f->sql(QStringLiteral("INSERT INTO TB_ALTKATEGORI (KOD, ANA_KOD, ACIKLAMA) VALUES ('ZK101', 'ZK1', 'ZK ALT'), "
                              "('ZK201', 'ZK2', 'BAŞKA ANA')"));
    }
    void cleanupTestCase() { f.reset(); }

    // `beklenen` lists the parameters that carry something; every other text
    // parameter is an empty string (never NULL) and the flags are false.
    void parametrelerKriterlerdenGelir_data() {
        QTest::addColumn<QStringList>("kutular");
        QTest::addColumn<QString>("firma");
        QTest::addColumn<bool>("kriterVar");
        QTest::addColumn<QVariantMap>("beklenen");
        // A null company name, used by the rows that set no company.
        const QString yok;
        QTest::newRow("boş kutular") << QStringList{} << yok << false << QVariantMap{};
        // A brand in the list is passed on as it is and counts as a criterion.
        QTest::newRow("yalnız tedarikçi") << QStringList{u"cmbMarka=TESTB"_s} << yok << true
                                          << QVariantMap{{u"MARKA"_s, u"TESTB"_s}};
        // A brand typed into the editable box that is not in the list is still passed on.
        QTest::newRow("listede olmayan tedarikçi") << QStringList{u"cmbMarka=YOK MARKA"_s} << yok << true
                                                   << QVariantMap{{u"MARKA"_s, u"YOK MARKA"_s}};
        QTest::newRow("araç ve tedarikçi")
            << QStringList{u"cmbAracMarka=TESTOTO"_s, u"cmbModel=MODEL X"_s, u"cmbMarka=ÇAĞLAR"_s} << yok << true
            << QVariantMap{{u"ARACMARKA"_s, u"TESTOTO"_s}, {u"ARACMODEL"_s, u"MODEL X"_s}, {u"MARKA"_s, u"ÇAĞLAR"_s}};
        QTest::newRow("hızlı arama") << QStringList{u"edtHizliArama=986 494"_s} << yok << true
                                     << QVariantMap{{u"METIN"_s, u"986 494"_s}};
        // Index 0 of the main category is the blank item. Choosing it yields no criterion and
        // leaves ANAGRUP empty.
        QTest::newRow("ana kategorinin boş öğesi sayılmaz") << QStringList{u"cmbAna=#0"_s} << yok << false
                                                            << QVariantMap{};
        // The main category code gains a trailing '%' so that it matches as a prefix, while the
        // sub category code is passed exactly.
        QTest::newRow("ana ve alt kategori") << QStringList{u"cmbAna=@ZK1"_s, u"cmbAlt1=@ZK101"_s} << yok << true
                                             << QVariantMap{{u"ANAGRUP"_s, u"ZK1%"_s}, {u"ALTGRUP1"_s, u"ZK101"_s}};
        // Unlike the main category, the blank status item does count. It yields a single space in
        // STOKDURUM.
        QTest::newRow("stok durumunun boş öğesi sayılır") << QStringList{u"cmbDurum=#0"_s} << yok << true
                                                          << QVariantMap{{u"STOKDURUM"_s, u" "_s}};
        QTest::newRow("stok durumu ve kampanya, yeni")
            << QStringList{u"cmbDurum=@S5"_s, u"chkKmp"_s, u"chkYeni"_s} << yok << true
            << QVariantMap{{u"STOKDURUM"_s, u"S5"_s}, {u"KMP"_s, true}, {u"YENI"_s, true}};
        // With the company name this row gives, the original code and group code boxes fill
        // ANAGRUP and ALTGRUP1 instead of the category parameters.
        QTest::newRow("gizli orjinal ve grup kodu kutuları")
            << QStringList{u"edtOrjinalKodu=X7"_s, u"edtGrupKodu=G1"_s} << u"Balvin"_s << true
            << QVariantMap{{u"ANAGRUP"_s, u"X7"_s}, {u"ALTGRUP1"_s, u"G1"_s}};
        // The spare part check box with this row's company name puts "E" into ALTGRUP1.
        QTest::newRow("yedek parça kutusu") << QStringList{u"chkLDYedek"_s} << u"dorpak"_s << true
                                            << QVariantMap{{u"ALTGRUP1"_s, u"E"_s}};
    }
    void parametrelerKriterlerdenGelir() {
        QFETCH(QStringList, kutular);
        QFETCH(QString, firma);
        QFETCH(bool, kriterVar);
        QFETCH(QVariantMap, beklenen);
        // A parent widget owns the panel for the length of the row.
        QWidget ana;
        TAramaKriterPaneli p(f->db(), &ana);
        p.listeleriYukle();
        for (const QString& k : kutular)
            kutuyuDoldur(p, k);

        const katalog::AramaKriterleri k = p.kriterler();
        QCOMPARE(katalog::vrtkontrol(k), kriterVar);
        TProgramUser user;
        user.CariKodu = QStringLiteral("TB01");
        // The user's account code always reaches CARIKOD, whatever the boxes hold, so it is added
        // to every expectation.
        beklenen.insert(QStringLiteral("CARIKOD"), QStringLiteral("TB01"));
        db::Query q(f->db());
        katalog::aramaParametreleri(k, user, firma).yaz(q);
        // 14 is the eleven text parameters plus the three flags.
        QCOMPARE(q.params().size(), 14);
        for (const char* ad : kMetinParametreleri) {
            const QVariant v = q.params()[db::indexOfParam(q.params(), QLatin1String(ad))].value;
            QVERIFY2(!v.isNull(), ad);
            // Any parameter missing from beklenen must be an empty string, not NULL.
            QCOMPARE(v.toString(), beklenen.value(QLatin1String(ad), QString()).toString());
        }
        // The flags default to false. ISPLASIYER is never expected true here, with a default-built
        // user.
        for (const char* ad : {"KMP", "YENI", "ISPLASIYER"}) {
            const QVariant v = q.params()[db::indexOfParam(q.params(), QLatin1String(ad))].value;
            QCOMPARE(v.toBool(), beklenen.value(QLatin1String(ad), false).toBool());
        }
    }

    // Choosing a make loads its models and a main category its sub
    // categories; clearing empties both lists without loading anything.
    void listelerSecimiIzlerVeTemizlenir() {
        QWidget ana;
        TAramaKriterPaneli p(f->db(), &ana);
        p.listeleriYukle();
        auto* marka = p.findChild<QComboBox*>(QStringLiteral("cmbAracMarka"));
        auto* model = p.findChild<QComboBox*>(QStringLiteral("cmbModel"));
        auto* anaKategori = p.findChild<QComboBox*>(QStringLiteral("cmbAna"));
        auto* alt = p.findChild<QComboBox*>(QStringLiteral("cmbAlt1"));
        // After loading, nothing is selected (index -1) even though a blank item sits at index 0.
        QCOMPARE(marka->currentIndex(), -1);
        QCOMPARE(marka->itemText(0), QString());  // the blank first item

        marka->setCurrentIndex(marka->findText(QStringLiteral("TESTOTO")));
        QStringList modeller;
        for (int i = 0; i < model->count(); ++i)
            modeller << model->itemText(i);
        // The models list holds exactly the make's two models, with no blank item, and none is
        // preselected.
        QCOMPARE(modeller, (QStringList{QStringLiteral("MODEL X"), QStringLiteral("MODEL Y")}));
        QCOMPARE(model->currentIndex(), -1);

        anaKategori->setCurrentIndex(anaKategori->findData(QStringLiteral("ZK1")));
        QCOMPARE(alt->count(), 1);  // only the chosen category's, the blank item gone
        QCOMPARE(alt->itemData(0).toString(), QStringLiteral("ZK101"));
        QCOMPARE(alt->itemText(0), QStringLiteral("ZK ALT"));

        // A model is chosen before clearing, so the clearing covers a live selection as well as
        // the lists.
        model->setCurrentIndex(0);
        p.temizle();
        QCOMPARE(model->count(), 0);
        QCOMPARE(alt->count(), 0);
        QCOMPARE(marka->currentIndex(), -1);
        QCOMPARE(anaKategori->currentIndex(), -1);
        QCOMPARE(anaKategori->count() > 1, true);  // the main categories stay to be chosen again
        // After clearing, vrtkontrol finds no criterion at all.
        QVERIFY(!katalog::vrtkontrol(p.kriterler()));
    }
};

PS_TEST(AramaKriterPaneliTest)
#include "aramakriterpaneli_test.moc"
