/*
 * Checks the catalogue's grid pictures. Every status, basket, equivalents, campaign and flag
 * picture is rendered at 16×16 and compared pixel by pixel. Each must be drawn and differ from all
 * the others. Unknown codes must give a null icon. The per-column icon sets must hold exactly
 * their column's values, each with the same picture as the single-icon function and a description.
 */
#include "catalogue/ui/stokbilgi/katalogsimgeleri.h"
#include "tests/support/testregistry.h"

#include <QImage>
#include <QTest>

using namespace katalog;

using SimgeSeti = QHash<QString, GridIcon>;

namespace {

// Renders at 16×16 and converts to ARGB32, so that pixel comparisons and QImage equality see one
// format.
QImage resim(const QIcon& icon) {
    return icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Counts pixels more than half opaque (alpha above 128).
int opakPiksel(const QImage& img) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += qAlpha(img.pixel(x, y)) > 128;
    return n;
}

// An icon paired with the name used in failure messages.
struct Adli {
    QString ad;
    QIcon icon;
};

// Every picture of the catalogue, named for the failure messages.
QList<Adli> tumSimgeler() {
    // 7 status codes, the S4 filter, 7 basket codes, 2 equivalents, the shared equivalent and 8
    // single flags make the 25 that the test counts.
    QList<Adli> out;
    for (const char* kod : {"1VAR", "2KRT", "3YOL", "4SU", "5YOK", "3ARA", "3MAL"})
        out.append({QStringLiteral("durum ") + QLatin1String(kod), stokDurumSimgesi(QLatin1String(kod))});
    out.append({QStringLiteral("filtre S4"), siparisIleSimgesi()});
    for (const char* kod : {"1", "2", "3", "12", "13", "23", "123"})
        out.append({QStringLiteral("alım ") + QLatin1String(kod), alimSepetSimgesi(QLatin1String(kod))});
    out.append({QStringLiteral("muadil 1"), muadilSimgesi(1)});
    out.append({QStringLiteral("muadil 2"), muadilSimgesi(2)});
    out.append({QStringLiteral("muadil ortak"), muadilOrtakSimgesi()});
    out.append({QStringLiteral("tamamlayıcı"), tamamlayiciSimgesi()});
    out.append({QStringLiteral("kampanya 1"), kampanyaSimgesi(1)});
    out.append({QStringLiteral("kampanya 2"), kampanyaSimgesi(2)});
    out.append({QStringLiteral("kampanya var"), kampanyaVarSimgesi()});
    out.append({QStringLiteral("not"), notSimgesi()});
    out.append({QStringLiteral("fabrika"), fabrikaStokSimgesi()});
    out.append({QStringLiteral("resim"), resimVarSimgesi()});
    return out;
}

}  // namespace

class KatalogSimgeleriTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each code draws a visible picture of its own: no two of them render the
    // same 16×16 image (the filter's "S4" included, which must not be 4SU's).
    void herKodunAyriBirResmiVar() {
        const QList<Adli> simgeler = tumSimgeler();
        QCOMPARE(simgeler.size(), 25);
        QList<QImage> resimler;
        for (const Adli& s : simgeler) {
            QVERIFY2(!s.icon.isNull(), qPrintable(s.ad));
            const QImage img = resim(s.icon);
            QCOMPARE(img.size(), QSize(16, 16));
            // At least 40 of the 256 pixels must be opaque, so that a blank or nearly blank
            // picture fails.
            QVERIFY2(opakPiksel(img) >= 40, qPrintable(s.ad));  // drawn, not an empty square
            resimler.append(img);
        }
        // All 25 × 24 / 2 = 300 pairs are compared, and a failure names both pictures.
        for (int i = 0; i < simgeler.size(); ++i)
            for (int j = i + 1; j < simgeler.size(); ++j)
                QVERIFY2(resimler[i] != resimler[j],
                         qPrintable(simgeler[i].ad + QStringLiteral(" = ") + simgeler[j].ad));
        QVERIFY(resim(siparisIleSimgesi()) != resim(stokDurumSimgesi(QStringLiteral("4SU"))));
        // Larger sizes are drawn from the vector, not blown up from 16 px.
        QCOMPARE(stokDurumSimgesi(QStringLiteral("1VAR")).pixmap(48, 48).size(), QSize(48, 48));
    }

    // Codes are matched exactly: a lower-case status, reversed basket digits, 0, or an equivalents
    // value of 3 all give a null icon.
    void bilinmeyenDegerlerinResmiYok_data() {
        QTest::addColumn<QIcon>("icon");
        QTest::newRow("durum boş") << stokDurumSimgesi(QString());
        QTest::newRow("durum küçük harf") << stokDurumSimgesi(QStringLiteral("1var"));
        QTest::newRow("filtre değeri durum değil") << stokDurumSimgesi(QStringLiteral("S4"));
        QTest::newRow("alım sırası ters") << alimSepetSimgesi(QStringLiteral("21"));
        QTest::newRow("alım 0") << alimSepetSimgesi(QStringLiteral("0"));
        QTest::newRow("muadil 0") << muadilSimgesi(0);
        QTest::newRow("muadil 3") << muadilSimgesi(3);
        QTest::newRow("kampanya 0") << kampanyaSimgesi(0);
    }
    void bilinmeyenDegerlerinResmiYok() {
        QFETCH(QIcon, icon);
        QVERIFY(icon.isNull());
    }

    // The column sets: exactly the column's values, each with the code's own
    // picture and a description, and no hint (hints are set per row).
    void kolonSimgeSetleri_data() {
        // A SimgeSeti maps each column value to its icon, text and hint.
        QTest::addColumn<SimgeSeti>("set");
        QTest::addColumn<QStringList>("degerler");
        QTest::addColumn<QList<QIcon>>("simgeler");
        auto durum = [](const char* k) { return stokDurumSimgesi(QLatin1String(k)); };
        auto alim = [](const char* k) { return alimSepetSimgesi(QLatin1String(k)); };
        QTest::newRow("stok durumu") << stokDurumKolonSimgeleri()
                                     << QStringList{"1VAR", "2KRT", "3YOL", "4SU", "5YOK", "3ARA", "3MAL"}
                                     << QList<QIcon>{durum("1VAR"), durum("2KRT"), durum("3YOL"),
                                                     durum("4SU"),  durum("5YOK"), durum("3ARA"),
                                                     durum("3MAL")};
        QTest::newRow("alım / sepet")
            << alimSepetKolonSimgeleri() << QStringList{"1", "2", "3", "12", "13", "23", "123"}
            << QList<QIcon>{alim("1"), alim("2"), alim("3"), alim("12"), alim("13"), alim("23"), alim("123")};
        QTest::newRow("muadil ayrı") << muadilKolonSimgeleri(true) << QStringList{"1", "2"}
                                     << QList<QIcon>{muadilSimgesi(1), muadilSimgesi(2)};
        QTest::newRow("muadil ortak") << muadilKolonSimgeleri(false) << QStringList{"1", "2"}
                                      << QList<QIcon>{muadilOrtakSimgesi(), muadilOrtakSimgesi()};
        QTest::newRow("kampanya") << kampanyaKolonSimgeleri() << QStringList{"1", "2"}
                                  << QList<QIcon>{kampanyaSimgesi(1), kampanyaSimgesi(2)};
        QTest::newRow("tamamlayıcı") << tamamlayiciKolonSimgeleri() << QStringList{"1"}
                                     << QList<QIcon>{tamamlayiciSimgesi()};
        QTest::newRow("kampanya var")
            << kampanyaVarKolonSimgeleri() << QStringList{"1"} << QList<QIcon>{kampanyaVarSimgesi()};
        QTest::newRow("not") << notKolonSimgeleri() << QStringList{"1"} << QList<QIcon>{notSimgesi()};
        QTest::newRow("fabrika") << fabrikaStokKolonSimgeleri() << QStringList{"1"}
                                 << QList<QIcon>{fabrikaStokSimgesi()};
        QTest::newRow("resim") << resimVarKolonSimgeleri() << QStringList{"1"}
                               << QList<QIcon>{resimVarSimgesi()};
    }
    void kolonSimgeSetleri() {
        QFETCH(SimgeSeti, set);
        QFETCH(QStringList, degerler);
        QFETCH(QList<QIcon>, simgeler);
        // Both key lists are sorted before comparing, so the order in the hash does not matter but
        // the value set must match exactly.
        QStringList anahtarlar = set.keys();
        anahtarlar.sort();
        QStringList beklenen = degerler;
        beklenen.sort();
        QCOMPARE(anahtarlar, beklenen);
        for (int i = 0; i < degerler.size(); ++i) {
            // Each value's picture must render the same as the single-icon function's. Its text
            // must be set and its hint empty.
            const GridIcon& g = set[degerler[i]];
            QCOMPARE(resim(g.icon), resim(simgeler[i]));
            QVERIFY2(!g.text.isEmpty(), qPrintable(degerler[i]));
            QVERIFY(g.hint.isEmpty());
        }
    }

    // Told apart, the two equivalents values differ in picture and text; not
    // told apart, they look and read the same.
    void muadilDegerleriAyrimaGore() {
        const auto ayri = muadilKolonSimgeleri(true);
        // Kept apart, values 1 and 2 differ in picture and in text.
        QVERIFY(resim(ayri[QStringLiteral("1")].icon) != resim(ayri[QStringLiteral("2")].icon));
        QCOMPARE(ayri[QStringLiteral("1")].text, QStringLiteral("Muadili var, stokta mevcut"));
        QCOMPARE(ayri[QStringLiteral("2")].text, QStringLiteral("Muadili var, stokta mevcut değil"));
        const auto ortak = muadilKolonSimgeleri(false);
        // Not kept apart, both values render the same and read the same text.
        QCOMPARE(resim(ortak[QStringLiteral("1")].icon), resim(ortak[QStringLiteral("2")].icon));
        QCOMPARE(ortak[QStringLiteral("1")].text, QStringLiteral("Muadili var"));
        QCOMPARE(ortak[QStringLiteral("2")].text, QStringLiteral("Muadili var"));
    }
};

PS_TEST(KatalogSimgeleriTest)

#include "katalogsimgeleri_test.moc"
