#include "app/ui/grid/gridview.h"
#include "catalogue/core/resim/urunresimleri.h"
#include "catalogue/ui/resim/resimkutusu.h"
#include "catalogue/ui/resim/resimlistesi.h"
#include "catalogue/ui/resim/tfrmresim.h"
#include "tests/support/katalogfixture.h"
#include "tests/support/testregistry.h"

#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <memory>

namespace {

// A small picture of `boyut` in the given format.
QByteArray resim(const char* bicim, QSize boyut = {6, 4}, QRgb renk = qRgb(200, 30, 30)) {
    QImage img(boyut, QImage::Format_RGB32);
    img.fill(renk);
    QByteArray out;
    QBuffer b(&out);
    b.open(QIODevice::WriteOnly);
    if (!img.save(&b, bicim))
        qFatal("cannot write %s", bicim);
    return out;
}

// A 1 x 1 GIF.
QByteArray gif() {
    return QByteArray::fromHex("47494638396101000100800000000000ffffff21f90401000000002c00000000010001000002024401003b");
}

QTabWidget* sekmeler(TfrmResim& d) { return d.findChild<QTabWidget*>(QStringLiteral("pageResim")); }

ResimKutusu* kutu(TfrmResim& d, int n) { return d.findChild<ResimKutusu*>(QStringLiteral("Image%1").arg(n)); }

QString kod(TfrmResim& d) { return d.findChild<QLineEdit*>(QStringLiteral("edtKod"))->text(); }

void tikla(TfrmResim& d, const char* dugme) { d.findChild<QPushButton*>(QLatin1String(dugme))->click(); }

} // namespace

class TfrmResimTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<KatalogFixture> f;

    void ekle(const QString& stok, const QString& dosya, const QByteArray& veri) {
        f->sql(QStringLiteral("INSERT INTO TBLEVRAK (KOD, DOSYAADI, BILGI) VALUES (:KOD, :DOSYA, :BILGI)"),
               {{QStringLiteral("KOD"), stok}, {QStringLiteral("DOSYA"), dosya}, {QStringLiteral("BILGI"), veri}});
    }

private Q_SLOTS:
    void initTestCase() { f = std::make_unique<KatalogFixture>(); }
    void cleanupTestCase() { f.reset(); }

    // One tab per stored file, in order; the extension (last three letters,
    // any case) decides how it is decoded, and a file of any other kind
    // (".jpeg" ends in "PEG") leaves its tab empty.
    void uzantilar_data() {
        QTest::addColumn<QString>("dosya");
        QTest::addColumn<QByteArray>("veri");
        QTest::addColumn<bool>("gorunur");
        QTest::newRow("png") << "a.png" << resim("PNG") << true;
        QTest::newRow("JPG") << "b.JPG" << resim("JPG") << true;
        QTest::newRow("Jpg") << "c.Jpg" << resim("JPG") << true;
        QTest::newRow("bmp") << "d.bmp" << resim("BMP") << true;
        QTest::newRow("gif") << "e.gif" << gif() << true;  // upper-cased the Turkish way: "GİF"
        QTest::newRow("GIF") << "e.GIF" << gif() << true;
        QTest::newRow("jpeg") << "f.jpeg" << resim("JPG") << false;
        QTest::newRow("txt") << "g.txt" << resim("PNG") << false;
        QTest::newRow("adı kısa") << "p" << resim("PNG") << false;
    }
    void uzantilar() {
        QFETCH(QString, dosya);
        QFETCH(QByteArray, veri);
        QFETCH(bool, gorunur);
        static int urun = 0;
        const QString stok = QStringLiteral("RZ-%1").arg(++urun);
        ekle(stok, QStringLiteral("once.png"), resim("PNG"));
        ekle(stok, dosya, veri);
        TfrmResim d(f->db(), stok, QStringLiteral("ADI"), nullptr);
        d.show();
        QCOMPARE(sekmeler(d)->count(), 2);
        QCOMPARE(sekmeler(d)->currentIndex(), 0);
        QCOMPARE(sekmeler(d)->tabText(1), QStringLiteral("Resim 2"));
        QCOMPARE(sekmeler(d)->widget(1)->objectName(), QStringLiteral("Page2"));
        QVERIFY(kutu(d, 1)->resimVar());
        QCOMPARE(kutu(d, 2)->resimVar(), gorunur);
        QCOMPARE(kutu(d, 2)->contextMenuPolicy(), Qt::NoContextMenu);
    }

    // A file that does not decode leaves an empty tab with a short text; the
    // other pictures of the product still show.
    void bozukResim_data() {
        QTest::addColumn<QString>("dosya");
        QTest::addColumn<QByteArray>("veri");
        QTest::newRow("jpg") << "bozuk.jpg" << QByteArray("bu bir resim değil");
        QTest::newRow("yarım png") << "yarim.png" << resim("PNG", {40, 40}).left(60);
        QTest::newRow("boş gif") << "bos.gif" << QByteArray();
        QTest::newRow("png yerine jpg") << "yanlis.bmp" << resim("JPG");
    }
    void bozukResim() {
        QFETCH(QString, dosya);
        QFETCH(QByteArray, veri);
        static int urun = 0;
        const QString stok = QStringLiteral("RB-%1").arg(++urun);
        ekle(stok, dosya, veri);
        ekle(stok, QStringLiteral("iyi.png"), resim("PNG"));
        TfrmResim d(f->db(), stok, QString(), nullptr);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QCOMPARE(sekmeler(d)->count(), 2);
        QVERIFY(!kutu(d, 1)->resimVar());
        auto* yazi = kutu(d, 1)->findChild<QLabel*>(QStringLiteral("lblResimHata"));
        QVERIFY(yazi);
        QVERIFY(!yazi->text().isEmpty());
        QVERIFY(kutu(d, 2)->resimVar());
        QVERIFY(!kutu(d, 2)->findChild<QLabel*>(QStringLiteral("lblResimHata")));
        d.grab();  // painting the empty tab is harmless
    }

    // A very large picture is held scaled down (aspect kept), and the copy
    // fitted to the tab is made once per size, not on every paint. A click
    // switches to the natural size, a second click back.
    void buyukResim() {
        const QSize buyuk(6000, 3000);
        ekle(QStringLiteral("RL-1"), QStringLiteral("buyuk.png"), resim("PNG", buyuk));
        TfrmResim d(f->db(), QStringLiteral("RL-1"), QString(), nullptr);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        ResimKutusu* k = kutu(d, 1);
        const QSize tutulan = k->resimBoyutu();
        QCOMPARE(tutulan, buyuk.scaled(TfrmResim::enBuyukBoyut(), Qt::KeepAspectRatio));
        for (int i = 0; i < 5; ++i)
            k->grab();
        QCOMPARE(k->olceklemeSayisi(), 1);
        k->resize(k->size() + QSize(40, 0));
        k->grab();
        k->grab();
        QCOMPARE(k->olceklemeSayisi(), 2);

        QVERIFY(k->sigdir());
        QTest::mouseClick(k, Qt::LeftButton);
        QVERIFY(!k->sigdir());
        QTest::mouseClick(k, Qt::LeftButton);
        QVERIFY(k->sigdir());
    }

    // Stepping through the list the window came from moves the grid's focused
    // row and loads that product's pictures; at either end the same product
    // is loaded again. Without a list the buttons do nothing.
    void adimlar() {
        ekle(QStringLiteral("RA-1"), QStringLiteral("1.png"), resim("PNG"));
        ekle(QStringLiteral("RA-1"), QStringLiteral("2.png"), resim("PNG"));
        ekle(QStringLiteral("RA-3"), QStringLiteral("1.bmp"), resim("BMP"));
        auto liste = std::make_shared<db::ResultSet>(QStringList{QStringLiteral("stok_kodu"), QStringLiteral("stok_adi")});
        for (const char* k : {"RA-1", "RA-2", "RA-3"})
            liste->appendRow(std::vector<QVariant>{QString::fromLatin1(k), QString(QStringLiteral("AD ") + QLatin1String(k))});
        GridView grid(QStringLiteral("grdListe"));
        grid.addColumns({{"grdListeKod", "Kod", "stok_kodu", 80}, {"grdListeAd", "Ad", "stok_adi", 80}});
        grid.setResult(liste);
        grid.setFocusedRow(1);
        GridResimListesi gezgin(&grid);
        TfrmResim d(f->db(), QStringLiteral("RA-2"), QStringLiteral("AD RA-2"), &gezgin);
        d.show();
        QCOMPARE(sekmeler(d)->count(), 0);  // a product without pictures

        struct Adim {
            const char* dugme;
            int satir;
            int sekme;
        };
        const Adim adimlar[] = {{"btnGeri", 0, 2}, {"btnGeri", 0, 2}, {"btnIleri", 1, 0},
                                {"btnIleri", 2, 1}, {"btnIleri", 2, 1}, {"btnGeri", 1, 0}};
        for (const Adim& a : adimlar) {
            tikla(d, a.dugme);
            const QString beklenen = liste->at(a.satir, 0).toString();
            QCOMPARE(grid.focusedRow(), a.satir);
            QCOMPARE(kod(d), beklenen);
            QCOMPARE(d.findChild<QLineEdit*>(QStringLiteral("edtIsim"))->text(), liste->at(a.satir, 1).toString());
            QCOMPARE(sekmeler(d)->count(), a.sekme);
            // Only the current product's controls live in the window.
            QCOMPARE(d.findChildren<ResimKutusu*>().size(), a.sekme);
        }

        TfrmResim tek(f->db(), QStringLiteral("RA-1"), QString(), nullptr);
        tek.show();
        tikla(tek, "btnIleri");
        tikla(tek, "btnGeri");
        QCOMPARE(kod(tek), QStringLiteral("RA-1"));
        QCOMPARE(sekmeler(tek)->count(), 2);
    }

    // The picture query reads the rows of the stock code only (any letter case).
    void resimSorgusu() {
        ekle(QStringLiteral("RQ-1"), QStringLiteral("x.png"), resim("PNG"));
        ekle(QStringLiteral("RQ-10"), QStringLiteral("y.png"), resim("PNG"));
        const QList<katalog::UrunResmi> r = katalog::urunResimleri(f->db(), QStringLiteral("rq-1"));
        QCOMPARE(r.size(), 1);
        QCOMPARE(r[0].uzanti, QStringLiteral("PNG"));
        QCOMPARE(r[0].veri, resim("PNG"));
    }
};

PS_TEST(TfrmResimTest)
#include "resim_test.moc"
