// The picture loads on a connection of their own, and the server's
// marketing procedures of the embedded order database.
#include "app/core/db/query.h"
#include "marketing/core/banner/resimyukleme.h"
#include "orderdb/engine/embeddedengine.h"
#include "tests/marketing/pazarlamafixture.h"
#include "tests/support/testregistry.h"

#include <QDateTime>
#include <QTest>

using namespace pazarlama;

namespace {

// A connection on the fixture file whose calls are noted.
struct Baglanti {
    std::shared_ptr<IzlenenMotor::Ortak> ortak = std::make_shared<IzlenenMotor::Ortak>();
    db::Database db{QStringLiteral("banner")};
    explicit Baglanti(PazarlamaDb& f) {
        // The engine is set before open(), so the connection opens on the noted engine and every
        // call it makes lands in ortak's cagrilar.
        db.setEngine(f.motor(ortak)({}));
        db.open();
    }
    // Reads the page start from each noted call holding ":IPOS=": the field after that marker
    // turned into an int, so a call ending ":IPOS=10" gives 10, and calls without the marker are
    // skipped.
    QList<int> sayfalar() const {
        QList<int> out;
        for (const QString& c : ortak->cagrilar)
            if (c.contains(QLatin1String(":IPOS=")))
                out << c.section(QLatin1String(":IPOS="), 1).toInt();
        return out;
    }
};

// Walks the table once from its first row, collecting inckeyno, with rowCount as the bound so the
// cyclic advance visits each row once; it ends back on the first row, which later checks of
// current() rely on.
QList<int> anahtarlar(ResimTablosu& t) {
    QList<int> out;
    t.first();
    for (int i = 0; i < t.rowCount(); ++i, t.sonrakiDongusel())
        out << t.current().inckeyno;
    t.first();
    return out;
}

// Millisecond text form of a time, used for the start and end values handed to the fixture and to
// the SQL insert.
QString zaman(const QDateTime& t) { return t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")); }

} // namespace

class ResimYuklemeTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row gives a picture count and the IPOS page starts expected, ten per page: 11 pictures
    // ask pages 0 and 10, 20 pictures ask a third page at 20 even though it holds none, and with
    // no pictures no paged call is noted.
    void pageLoopAppendsEveryPage_data() {
        QTest::addColumn<int>("adet");
        QTest::addColumn<QList<int>>("sayfalar");
        QTest::newRow("none") << 0 << QList<int>{};
        QTest::newRow("10 one page") << 10 << QList<int>{0};
        QTest::newRow("11 two pages") << 11 << QList<int>{0, 10};
        QTest::newRow("20 three pages, the last empty") << 20 << QList<int>{0, 10, 20};
        QTest::newRow("25 three pages") << 25 << QList<int>{0, 10, 20};
    }
    void pageLoopAppendsEveryPage() {
        QFETCH(int, adet);
        QFETCH(QList<int>, sayfalar);
        PazarlamaDb f;
        QList<int> beklenen;
        for (int i = 0; i < adet; ++i)
            beklenen << f.resim(QStringLiteral("L"));
        f.resim(QStringLiteral("R"));  // the other slot's picture is not loaded
        Baglanti b(f);
        ResimTablosu t;
        bannerYukle(b.db, QStringLiteral("L"), t);
        QCOMPARE(b.sayfalar(), sayfalar);
        QVERIFY(t.isOpen());
        QCOMPARE(anahtarlar(t), beklenen);
        // The first noted call must filter on the slot, which is why slot R's picture never shows
        // among the keys.
        QVERIFY(b.ortak->cagrilar.first().contains(QLatin1String("KONUM =:KONUM")));
    }

    void pictureIsCurrentUntilTheEndOfItsEndDay() {
        PazarlamaDb f;
        const QDateTime simdi = QDateTime::currentDateTime();
        // The value passed here is today's 00:00, yet this picture is still expected; the one
        // given yesterday's time and the row starting an hour from now are expected out.
        const int bugun = f.resim(QStringLiteral("R"), PazarlamaDb::png(), QStringLiteral("A"), {}, {}, {},
                                  zaman(QDateTime(simdi.date(), QTime(0, 0))));
        f.resim(QStringLiteral("R"), PazarlamaDb::png(), QStringLiteral("A"), {}, {}, {}, zaman(simdi.addDays(-1)));
        f.sql(QStringLiteral("INSERT INTO TB_BANNER (KONUM, RESIM, BASLAMA_ZAMANI, BITIS_ZAMANI) "
                             "VALUES ('R', :R, :B, :S)"),
              {{QStringLiteral("R"), db::ParamType::String, db::ParamDir::Input, PazarlamaDb::png()},
               {QStringLiteral("B"), db::ParamType::String, db::ParamDir::Input, zaman(simdi.addSecs(3600))},
               {QStringLiteral("S"), db::ParamType::String, db::ParamDir::Input, zaman(simdi.addDays(5))}});
        Baglanti b(f);
        ResimTablosu t;
        bannerYukle(b.db, QStringLiteral("R"), t);
        QCOMPARE(anahtarlar(t), QList<int>{bugun});
    }

    // Broken, oversized and empty pictures are left out; the rest load.
    void brokenAndHugePicturesAreSkipped() {
        PazarlamaDb f;
        const int iyi1 = f.resim(QStringLiteral("L"));
        // Fifteen bytes that start like a PNG header but do not decode.
        f.resim(QStringLiteral("L"), QByteArray("\x89PNG bozuk veri", 15));
        f.resim(QStringLiteral("L"), QByteArray());
        f.resim(QStringLiteral("L"), PazarlamaDb::png(300, 300));  // beyond the test's pixel limit
        const int iyi2 = f.resim(QStringLiteral("L"));
        Baglanti b(f);
        ResimTablosu t;
        YuklemeSiniri s;
        // 40,000 pixels, so the 300×300 picture (90,000) is over the limit.
        s.enFazlaPiksel = 200 * 200;
        bannerYukle(b.db, QStringLiteral("L"), t, s);
        QCOMPARE(anahtarlar(t), (QList<int>{iyi1, iyi2}));
        // anahtarlar left the table on its first row, so this checks that the first kept picture
        // carries a decoded image.
        QVERIFY(!t.current().resim.isNull());
    }

    void byteLimitSkipsLargePictures() {
        QVERIFY(resimCoz(PazarlamaDb::png(), {}).has_value());
        YuklemeSiniri s;
        // One byte below the default picture's size, so the same bytes that decode without limits
        // are refused.
        s.enFazlaBayt = PazarlamaDb::png().size() - 1;
        QVERIFY(!resimCoz(PazarlamaDb::png(), s).has_value());
    }

    // A server full of pictures: the load stops at the cap, and asks no more pages.
    void loadStopsAtItsCap() {
        PazarlamaDb f;
        for (int i = 0; i < 35; ++i)
            f.resim(QString());
        Baglanti b(f);
        ResimTablosu t(true);
        // Emptied before the load, so rowCount counts only what footerYukle adds.
        t.bosalt();
        YuklemeSiniri s;
        // With 35 pictures, pages 0 and 10 bring 20 rows, enough to reach 12, so no page at 20 is
        // expected.
        s.enFazlaResim = 12;
        footerYukle(b.db, t, s);
        QCOMPARE(t.rowCount(), 12);
        QCOMPARE(b.sayfalar(), (QList<int>{0, 10}));
    }

    void footerTableIsSortedDescending() {
        PazarlamaDb f;
        // Inserted in the order a, c, d; the load is expected to return them reversed.
        const int a = f.resim(QString()), c = f.resim(QString()), d = f.resim(QString());
        Baglanti b(f);
        ResimTablosu t(true);
        t.bosalt();
        footerYukle(b.db, t);
        QCOMPARE(anahtarlar(t), (QList<int>{d, c, a}));
    }
};
PS_TEST(ResimYuklemeTest)

#include "yukleme_test.moc"
