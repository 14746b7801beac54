// Cancelling the ODBC engine's running statement from another thread, as the
// search-as-you-type does when a newer key comes. Run through the SQLite ODBC
// driver, which ends a cancelled statement with its own state (HY000,
// "interrupted"); the engine must still report HY008, as every engine does.

#include "app/core/db/dberror.h"
#include "app/core/db/odbc/odbcengine.h"
#include "tests/support/testregistry.h"

#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <thread>

using namespace db;

namespace {

// Seconds of work for SQLite: a cancel that does not reach it lets it finish.
const QString kLong = QStringLiteral(
    "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < 5000000) SELECT COUNT(*) AS n FROM c");

} // namespace

class OdbcCancelTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    OdbcEngine engine(const QString& file) const {
        return OdbcEngine(QStringLiteral("DRIVER=SQLite3;Database=%1/%2").arg(m_dir.path(), file));
    }

    // Runs `sql` on a worker thread and interrupts from this thread until the
    // worker is done (an interrupt before the statement started is ignored, so
    // one single call could miss it). Answers the statement's SQLSTATE, or
    // "done" when it ran to its end.
    static QString runInterrupted(OdbcEngine& e, const QString& sql) {
        std::atomic<bool> finished{false};
        QString outcome;
        std::thread worker([&] {
            try {
                e.execute(sql, {}, 30);
                outcome = QStringLiteral("done");
            } catch (const DbError& err) {
                outcome = err.sqlState();
            }
            finished = true;
        });
        while (!finished) {
            e.interrupt();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        worker.join();
        return outcome;
    }

private Q_SLOTS:
    void interruptEndsTheRunningStatementWithHY008_data() {
        QTest::addColumn<bool>("inTransaction");
        QTest::newRow("autocommit") << false;
        QTest::newRow("inside a transaction") << true;
    }
    void interruptEndsTheRunningStatementWithHY008() {
        QFETCH(bool, inTransaction);
        OdbcEngine e = engine(inTransaction ? QStringLiteral("tx.db") : QStringLiteral("auto.db"));
        e.open();
        e.execute(QStringLiteral("CREATE TABLE t (a INTEGER)"), {}, 30);
        if (inTransaction) {
            e.beginTransaction();
            e.execute(QStringLiteral("INSERT INTO t VALUES (1)"), {}, 30);
        }

        QCOMPARE(runInterrupted(e, kLong), QStringLiteral("HY008"));

        // The cancel does not stick, and the connection stays usable: the next
        // statements run, and the transaction ends as the caller says.
        QVERIFY(e.isOpen());
        QCOMPARE(e.execute(QStringLiteral("SELECT 41 + 1 AS n"), {}, 30).at(0, 0).toInt(), 42);
        if (inTransaction)
            e.commit();
        QCOMPARE(e.execute(QStringLiteral("SELECT COUNT(*) AS n FROM t"), {}, 30).at(0, 0).toInt(),
                 inTransaction ? 1 : 0);
    }

    void interruptOnAnIdleConnectionHarmsNothing() {
        OdbcEngine e = engine(QStringLiteral("idle.db"));
        e.interrupt(); // not open yet
        e.open();
        e.interrupt(); // open, nothing running
        QCOMPARE(e.execute(QStringLiteral("SELECT 7 AS n"), {}, 30).at(0, 0).toInt(), 7);
        e.interrupt(); // after a statement
        QCOMPARE(e.execute(QStringLiteral("SELECT 8 AS n"), {}, 30).at(0, 0).toInt(), 8);
    }
};

PS_TEST(OdbcCancelTest)
#include "tst_odbccancel.moc"
