#include "app/core/db/dberror.h"
#include "orderdb/engine/embeddedengine.h"
#include "tests/support/fixture.h"
#include "tests/support/testregistry.h"

#include <QElapsedTimer>
#include <QTest>
#include <sqlite3.h>
#include <thread>

namespace {
// Runs for many seconds unless stopped.
const QString kUzun = QStringLiteral(
    "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < 2000000000) SELECT COUNT(*) FROM c");
} // namespace

// Cancelling the statement of another thread's connection.
class InterruptTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void interruptEndsTheRunningStatementOnly() {
        TestOrderDb t;
        orderdb::EmbeddedEngine e(t.path());
        e.open();
        QString durum;
        qint64 sure = -1;
        std::thread isci([&] {
            QElapsedTimer z;
            z.start();
            try {
                e.executeNative(kUzun, {});
                durum = QStringLiteral("bitti");
            } catch (const db::DbError& err) {
                durum = err.sqlState();
            }
            sure = z.elapsed();
        });
        QTest::qWait(100);
        e.interrupt();
        isci.join();
        QCOMPARE(durum, QStringLiteral("HY008"));
        QVERIFY2(sure < 5000, qPrintable(QString::number(sure)));
        // The cancel does not stick: the next statement, procedure and
        // translated query run on the same connection.
        QCOMPARE(e.executeNative(QStringLiteral("SELECT 41 + 1"), {}).at(0, 0).toInt(), 42);
        QCOMPARE(e.execute(QStringLiteral("SELECT COUNT(*) AS N FROM TB_STOKSABIT"), {}, 30).rowCount(), 1);
    }

    // A statement on the bare connection (as the presence heartbeat runs one)
    // long after a timed call is not stopped by that call's time-out.
    void aFinishedCallsTimeOutDoesNotCarryOver() {
        TestOrderDb t;
        orderdb::EmbeddedEngine e(t.path());
        e.open();
        QCOMPARE(e.execute(QStringLiteral("SELECT 1 AS N"), {}, 1).at(0, 0).toInt(), 1);
        QTest::qSleep(1200);
        sqlite3_stmt* stmt = nullptr;
        QCOMPARE(sqlite3_prepare_v2(e.handle(),
                                    "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < 200000) "
                                    "SELECT COUNT(*) FROM c",
                                    -1, &stmt, nullptr),
                 SQLITE_OK);
        const int rc = sqlite3_step(stmt);
        const qint64 n = sqlite3_column_int64(stmt, 0);
        sqlite3_finalize(stmt);
        QCOMPARE(rc, SQLITE_ROW);
        QCOMPARE(n, qint64(200000));
    }

    void interruptOnAnIdleConnectionHarmsNothing() {
        TestOrderDb t;
        orderdb::EmbeddedEngine e(t.path());
        e.interrupt();  // not open yet
        e.open();
        e.interrupt();
        QCOMPARE(e.executeNative(QStringLiteral("SELECT 7"), {}).at(0, 0).toInt(), 7);
    }
};

PS_TEST(InterruptTest)
#include "interrupt_test.moc"
