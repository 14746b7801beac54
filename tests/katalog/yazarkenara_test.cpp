/*
 * Tests the quick-search box's search-as-you-type mode by giving the fixture a slow engine in
 * place of the connection that typing searches use. YavasMotor writes each statement's METIN
 * parameter into a shared Gunluk when it starts, when interrupt() cuts it off and when it
 * finishes, so the tests can read from the worker side which texts really ran. The three tests
 * check that a newer key interrupts a running search and only the last text's rows arrive, that
 * keys typed within the delay start one search, and that the mode is off by default and is stopped
 * by Temizle or by an emptied box.
 */
#include "app/core/db/dberror.h"
#include "app/ui/grid/gridtreeview.h"
#include "app/ui/grid/gridview.h"
#include "catalogue/core/arama/yazarkenarama.h"
#include "orderdb/engine/embeddedengine.h"
#include "tests/katalog/aramafixture.h"
#include "tests/support/testregistry.h"

#include <QSignalSpy>
#include <QTest>
#include <condition_variable>
#include <mutex>

namespace {

// What the slow engine saw, by the quick-search text of each statement.
struct Gunluk {
    // The lock guards all three lists, because execute writes them on the searching thread while
    // the test reads them from the GUI thread.
    std::mutex kilit;
    QStringList baslayan, kesilen, biten;
    // Takes a pointer to one of the three list members and returns a copy made under the lock, so
    // the QTRY_ macros can poll it over and over without racing the writer.
    QStringList al(QStringList Gunluk::*liste) {
        const std::lock_guard l(kilit);
        return this->*liste;
    }
};

// A search connection that waits `bekleme` ms before each statement (ended
// early by interrupt()), then runs it on the fixture file.
class YavasMotor : public db::Engine {
public:
    // Wraps an embedded engine on the fixture's file; g is the log shared with the test, and
    // bekleme is the wait in milliseconds, where 0 lets each statement run at once.
    YavasMotor(const QString& dosya, std::shared_ptr<Gunluk> g, int bekleme)
        : m_ic(dosya), m_g(std::move(g)), m_bekleme(bekleme) {}

    // Every member except execute and interrupt is passed straight to the inner engine.
    db::EngineKind kind() const override { return m_ic.kind(); }
    void open() override { m_ic.open(); }
    void close() override { m_ic.close(); }
    bool isOpen() const override { return m_ic.isOpen(); }
    void beginTransaction() override { m_ic.beginTransaction(); }
    void commit() override { m_ic.commit(); }
    void rollback() override { m_ic.rollback(); }
    bool inTransaction() const override { return m_ic.inTransaction(); }
    QString describe() const override { return QStringLiteral("yavaş"); }
    db::ResultSet callProcedure(const QString& n, db::ParamList& p, int t) override { return m_ic.callProcedure(n, p, t); }

    db::ResultSet execute(const QString& sql, const db::ParamList& params, int t) override {
        // A statement without a METIN parameter is logged with an empty text.
        const int i = db::indexOfParam(params, QStringLiteral("METIN"));
        const QString metin = i < 0 ? QString() : params[i].value.toString();
        bool kesildi = false;
        {
            std::unique_lock l(m_kilit);
            // The flag is cleared at the start of every statement, so an interrupt that came
            // before this statement does not cancel it; only one arriving during the wait does.
            m_kes = false;
            yaz(&Gunluk::baslayan, metin);
            // wait_for with a predicate returns true only if m_kes became true within bekleme ms;
            // with bekleme 0 it checks the flag once and returns false at once.
            kesildi = m_uyan.wait_for(l, std::chrono::milliseconds(m_bekleme), [this] { return m_kes; });
        }
        if (kesildi) {
            yaz(&Gunluk::kesilen, metin);
            // A cancelled statement never reaches the inner engine and fails with SQLSTATE HY008,
            // the standard code for a cancelled operation.
            throw db::DbError(QStringLiteral("Sorgu iptal edildi."), QStringLiteral("HY008"));
        }
        // The inner engine runs only after the wait, and biten is written after it returns, so a
        // text appears in biten only once its rows exist.
        db::ResultSet r = m_ic.execute(sql, params, t);
        yaz(&Gunluk::biten, metin);
        return r;
    }
    void interrupt() override {
        {
            // The flag is set under the same lock the waiter checks it under, so the wake-up
            // cannot slip between the waiter's check and its sleep.
            const std::lock_guard l(m_kilit);
            m_kes = true;
        }
        m_uyan.notify_all();
        // Also passed on, so a statement already running inside the inner engine is interrupted
        // too.
        m_ic.interrupt();
    }

private:
    // Takes only the log's lock; execute calls it while holding m_kilit, and al never takes
    // m_kilit, so the two locks are always taken in the same order.
    void yaz(QStringList Gunluk::*liste, const QString& metin) {
        const std::lock_guard l(m_g->kilit);
        (m_g.get()->*liste) << metin;
    }
    orderdb::EmbeddedEngine m_ic;
    std::shared_ptr<Gunluk> m_g;
    int m_bekleme;
    std::mutex m_kilit;
    std::condition_variable m_uyan;
    bool m_kes = false;
};

} // namespace

// "Yazarken Ara": the quick-search box searching as the user types.
class YazarkenAraTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // With a 600 ms wait, "TS" is still waiting when "C" arrives; the expected trace is baslayan
    // gets TS, kesilen gets TS, then TSC waits 600 ms and lands in biten.
    void aNewerKeyCancelsTheRunningSearch() {
        AramaFrame f;
        auto g = std::make_shared<Gunluk>();
        const QString dosya = f.kf.t().path();
        // The fixture calls this factory for the typing searches' connection; each call makes a
        // new YavasMotor on the same file sharing the log g.
        f.yazarkenMotor = [dosya, g] { return std::make_unique<YavasMotor>(dosya, g, 600); };
        f.props.YazarkenAra = true;
        f.main->show();
        QLineEdit* kutu = f.edit("edtHizliArama");
        kutu->setFocus();
        QSignalSpy yenilenen(f.sayfa->grid()->model(), &QAbstractItemModel::modelReset);

        QTest::keyClicks(kutu, QStringLiteral("TS"));
        QTRY_COMPARE(g->al(&Gunluk::baslayan), QStringList{QStringLiteral("TS")});
        QTest::keyClicks(kutu, QStringLiteral("C"));  // while "TS" is still running
        // 5000 ms leaves room for the 600 ms wait plus the typing delay before TSC starts.
        QTRY_COMPARE_WITH_TIMEOUT(g->al(&Gunluk::biten), QStringList{QStringLiteral("TSC")}, 5000);
        QTRY_COMPARE(f.sayfa->sonuc().recordCount() > 0, true);

        QCOMPARE(g->al(&Gunluk::kesilen), QStringList{QStringLiteral("TS")});
        QCOMPARE(f.sayfa->yazarkenArama()->kesilen(), 1);
        // One model reset: the cancelled TS search never delivered rows to the grid.
        QCOMPARE(yenilenen.count(), 1);  // the rows changed once, to the last text's
        QCOMPARE(kutu->text(), QStringLiteral("TSC"));
        QVERIFY(kutu->hasFocus());  // typing goes on in the box
        const QStringList gosterilen = f.kodlar();

        // The same text searched with "Bul" on the sheet's own connection.
        f.button("btnBul")->click();
        // Bul searches on the sheet's own connection, not YavasMotor, so equal codes show that
        // typing and Bul give the same result for the same text.
        QCOMPARE(f.kodlar(), gosterilen);
        QVERIFY(gosterilen.contains(fixturestok::C));
        QVERIFY(!gosterilen.contains(fixturestok::A));
        QCOMPARE(f.logCount(), 1);  // typing writes no search log
    }

    // With no wait, the five keys of one keyClicks call still land within the delay, so only one
    // statement starts, carrying the whole text.
    void keysWithinTheDelaySearchOnce() {
        AramaFrame f;
        auto g = std::make_shared<Gunluk>();
        const QString dosya = f.kf.t().path();
        f.yazarkenMotor = [dosya, g] { return std::make_unique<YavasMotor>(dosya, g, 0); };
        f.props.YazarkenAra = true;
        QTest::keyClicks(f.edit("edtHizliArama"), QStringLiteral("TSC-1"));
        QTRY_COMPARE(g->al(&Gunluk::biten), QStringList{QStringLiteral("TSC-1")});
        QTRY_COMPARE(f.kodlar(), QStringList{fixturestok::C});
        QCOMPARE(g->al(&Gunluk::baslayan).size(), 1);
    }

    // Each row names one way the typed "TS" must end up starting no search.
    void offByDefaultAndStoppedByTheButtons_data() {
        QTest::addColumn<QString>("durum");
        QTest::newRow("setting off") << "kapali";
        QTest::newRow("Temizle before the delay ends") << "temizle";
        QTest::newRow("box emptied") << "bos";
    }
    void offByDefaultAndStoppedByTheButtons() {
        QFETCH(QString, durum);
        AramaFrame f;
        auto g = std::make_shared<Gunluk>();
        const QString dosya = f.kf.t().path();
        f.yazarkenMotor = [dosya, g] { return std::make_unique<YavasMotor>(dosya, g, 0); };
        // Checks the default before the row changes it: only the "kapali" row leaves the mode off.
        QCOMPARE(f.props.YazarkenAra, false);
        f.props.YazarkenAra = durum != QLatin1String("kapali");
        QLineEdit* kutu = f.edit("edtHizliArama");
        QTest::keyClicks(kutu, QStringLiteral("TS"));
        if (durum == QLatin1String("temizle"))
            f.button("btnTemizle")->click();
        else if (durum == QLatin1String("bos"))
            for (int i = 0; i < 2; ++i)
                QTest::keyClick(kutu, Qt::Key_Backspace);
        // The 400 ms gives a delayed search time to start; an empty baslayan and an empty grid
        // show that none did.
        QTest::qWait(400);
        QVERIFY(g->al(&Gunluk::baslayan).isEmpty());
        QVERIFY(f.kodlar().isEmpty());
    }
};

PS_TEST(YazarkenAraTest)
#include "yazarkenara_test.moc"
