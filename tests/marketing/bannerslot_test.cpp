// A picture slot: its load threads, tick counter, threshold and timer.
#include "marketing/core/banner/bannerslot.h"
#include "marketing/core/sureler.h"
#include "tests/marketing/pazarlamafixture.h"
#include "tests/support/testregistry.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace pazarlama;

namespace {

struct SlotFixture {
    PazarlamaDb f;
    std::shared_ptr<IzlenenMotor::Ortak> ortak = std::make_shared<IzlenenMotor::Ortak>();
    QTimer timer;
    int sure = 18;
    std::unique_ptr<BannerSlot> slot;

    explicit SlotFixture(BannerSlot::Tur tur = BannerSlot::Tur::Sol) {
        timer.setInterval(18000);
        BannerSlot::Baglam b;
        b.timer = &timer;
        b.baglanti = [this] { return bannerBaglantisi({}, f.motor(ortak)); };
        b.sure = [this] { return sure; };
        b.tekrar = [] { return 30; };
        slot = std::make_unique<BannerSlot>(tur, std::move(b));
    }
    bool yuklemeyiBekle() { return QTest::qWaitFor([this] { return !slot->yukleniyor(); }, 10000); }
    // The first load, run to its end.
    void yukle() {
        slot->Timer();
        QVERIFY(yuklemeyiBekle());
    }
};

} // namespace

class BannerSlotTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // While a slow server holds the load thread, ticks and reload requests
    // start no second load; the end rebinds and restarts the timer.
    void oneLoadAtATimeThenRebinds() {
        SlotFixture s;
        for (int i = 0; i < 5; ++i)
            s.f.resim(QStringLiteral("L"));
        s.ortak->kapi = std::make_shared<QSemaphore>(0);
        QSignalSpy basladi(s.slot.get(), &BannerSlot::yuklemeBasladi);
        s.timer.start();
        s.slot->Timer();
        QVERIFY(s.slot->yukleniyor());
        QVERIFY(!s.timer.isActive());
        QVERIFY(!s.slot->bagli());
        for (int i = 0; i < 20; ++i) {
            s.slot->Timer();
            s.slot->yenile();
            QCoreApplication::processEvents();
        }
        QCOMPARE(basladi.count(), 1);
        s.ortak->kapi->release();
        QVERIFY(s.yuklemeyiBekle());
        s.ortak->kapi.reset();
        QCOMPARE(s.f.motorSayisi(), 1);
        QVERIFY(s.slot->bagli());
        QVERIFY(s.timer.isActive());
        QCOMPARE(s.slot->tablo().rowCount(), 5);
        QVERIFY(!s.slot->guncel().resim.isNull());
        QCOMPARE(s.f.appNames(), QStringList{QStringLiteral("banner")});
        QVERIFY(!s.ortak->threadler.contains(QThread::currentThread()));
    }

    // The first load starts with an empty table, so the threshold becomes
    // 1000 ticks; a slot reloads when its counter reaches it.
    void reloadsAfterItsThreshold() {
        SlotFixture s;
        for (int i = 0; i < 6; ++i)
            s.f.resim(QStringLiteral("L"));
        s.yukle();
        QCOMPARE(s.slot->esik(), 1000);
        QCOMPARE(s.slot->sayac(), 1);
        QSignalSpy basladi(s.slot.get(), &BannerSlot::yuklemeBasladi);
        QSignalSpy degisti(s.slot.get(), &BannerSlot::resimDegisti);
        for (int i = 0; i < 998; ++i)
            s.slot->Timer();
        QCOMPARE(basladi.count(), 0);
        QCOMPARE(degisti.count(), 998);
        QCOMPARE(s.slot->tablo().recNo(), 998 % 6);  // rotation wraps from the last row to the first
        s.slot->Timer();
        QCOMPARE(basladi.count(), 1);
        QCOMPARE(s.slot->sayac(), 1);
        QVERIFY(s.yuklemeyiBekle());
        QCOMPARE(s.slot->esik(), 1000);
        QCOMPARE(s.slot->tablo().recNo(), 0);
    }

    // A load that fails still ends: the slot is bound again, its timer runs,
    // and it rotates what it holds.
    void failingLoadStillEndsAndRestarts_data() {
        QTest::addColumn<int>("tur");
        QTest::addColumn<bool>("baglantiHatasi");
        QTest::addColumn<int>("kalan");
        QTest::newRow("banner, no connection: rows kept") << int(BannerSlot::Tur::Sag) << true << 3;
        QTest::newRow("banner, statement fails: emptied") << int(BannerSlot::Tur::Sag) << false << 0;
        QTest::newRow("footer empties first") << int(BannerSlot::Tur::Alt) << true << 0;
    }
    void failingLoadStillEndsAndRestarts() {
        QFETCH(int, tur);
        QFETCH(bool, baglantiHatasi);
        SlotFixture s{BannerSlot::Tur(tur)};
        for (int i = 0; i < 3; ++i)
            s.f.resim(tur == int(BannerSlot::Tur::Alt) ? QString() : QStringLiteral("R"));
        s.yukle();
        QCOMPARE(s.slot->tablo().rowCount(), 3);
        (baglantiHatasi ? s.ortak->baglantiHatasi : s.ortak->hataVer) = true;
        s.timer.stop();
        s.slot->yenile();
        QVERIFY(s.yuklemeyiBekle());
        QVERIFY(s.slot->bagli());
        QVERIFY(s.timer.isActive());
        QVERIFY(s.slot->tablo().isOpen());
        QTEST(s.slot->tablo().rowCount(), "kalan");
    }

    // Periods of 0 or beyond reason never make a 0 ms or overflowing timer.
    void bannerPeriodIsClamped_data() {
        QTest::addColumn<int>("sure");
        QTest::addColumn<int>("aralik");
        QTest::newRow("zero") << 0 << 1000;
        QTest::newRow("negative") << -5 << 1000;
        QTest::newRow("usual") << 18 << 18000;
        QTest::newRow("beyond a day") << 5000000 << 86400000;
    }
    void bannerPeriodIsClamped() {
        QFETCH(int, sure);
        SlotFixture s;
        s.sure = sure;
        s.yukle();
        QTEST(s.timer.interval(), "aralik");
        QTEST(saniyeAraligi(sure), "aralik");
    }

    void scrollDelayIsClamped() {
        QCOMPARE(kaydirmaAraligi(0), 30);
        QCOMPARE(kaydirmaAraligi(-1), 30);
        QCOMPARE(kaydirmaAraligi(1), 10);
        QCOMPARE(kaydirmaAraligi(5), 10);
        QCOMPARE(kaydirmaAraligi(120), 120);
        QCOMPARE(kaydirmaAraligi(qint64(1) << 40), 1000);
    }
};
PS_TEST(BannerSlotTest)

#include "bannerslot_test.moc"
