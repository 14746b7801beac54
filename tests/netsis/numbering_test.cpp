/*
 * Checks how NetsisIslemleri::GetFaturaNo hands out sales-order numbers on an ErpFixture database.
 * No number goes to two concurrent writers, the lowest free number is handed out, holds in
 * TBLBELGENOAYIR age by the database's clock, and series that leave no room for digits are
 * refused. The helpers build expected numbers (numberOf), ask for the next one (nextNumber), save
 * an order under a given number (saveOrder) and redefine GETDATE on one SQLite connection
 * (shiftDatabaseClock). Each test builds its own fixture and reads TBLBELGESERI.SON_NO and the
 * hold table through scalar queries to see what the numbering left behind.
 */
#include "app/core/db/dberror.h"
#include "orderdb/engine/embeddedengine.h"
#include "tests/netsis/erpfixture.h"
#include "tests/support/testregistry.h"

#include <QSemaphore>
#include <QSet>
#include <QTest>
#include <QThread>
#include <sqlite3.h>

using netsis::DocumentKind;

namespace {

// Pads the counter with zeros to a total of 15 characters: series "A" with n = 3 gives "A" +
// "00000000000003". rightJustified does not cut, so a 15-character series gets the bare number
// appended.
QString numberOf(const QString& series, int n) {
    return series + QString::number(n).rightJustified(15 - series.size(), u'0');
}

// Asks the kernel for the next number of the given series in the session's company; every test
// opens the session before calling this.
QString nextNumber(NetsisSession& s, const QString& series = QStringLiteral("A")) {
    return NetsisIslemleri::GetFaturaNo(s.kernel(), s.sirket(), series);
}

// Saves a one-line sales order for customer DCARI under exactly `number`, which is how the tests
// use up a handed-out number or type one ahead of the series.
void saveOrder(NetsisSession& s, const QString& number) {
    auto doc = s.kernel()->NewDocument(s.sirket(), DocumentKind::SalesOrder);
    doc->SetOptionA(0);
    doc->Header()->setDocumentNo(number);
    doc->Header()->setCustomerCode(QStringLiteral("DCARI"));
    doc->SetOptionB(true);
    doc->AddLine(QStringLiteral("TST-2"))->setQuantity(1);
    doc->Save();
}

// The database's clock on this connection runs `offset` seconds away from
// this computer's.
void shiftDatabaseClock(db::Database& d, qint64* offset) {
    // GETDATE is registered on the SQLite handle behind this one connection, so only statements
    // run through `d` see the shifted clock. When the engine is not the embedded one the cast
    // gives null and QVERIFY stops the helper.
    auto* engine = dynamic_cast<orderdb::EmbeddedEngine*>(d.engine());
    QVERIFY(engine);
    // `offset` is passed as the function's user data and read on every call, so it must outlive
    // every GETDATE evaluation on this connection; the caller keeps it as a local for the whole
    // test.
    const int rc = sqlite3_create_function(
        engine->handle(), "GETDATE", 0, SQLITE_UTF8, offset,
        [](sqlite3_context* ctx, int, sqlite3_value**) {
            // A captureless lambda converts to the plain function pointer SQLite needs, so the
            // offset arrives through sqlite3_user_data instead of a capture.
            const qint64 secs = *static_cast<qint64*>(sqlite3_user_data(ctx));
            const QByteArray now =
                QDateTime::currentDateTime().addSecs(secs).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toUtf8();
            // SQLITE_TRANSIENT makes SQLite copy the text, since `now` is freed when the lambda
            // returns.
            sqlite3_result_text(ctx, now.constData(), int(now.size()), SQLITE_TRANSIENT);
        },
        nullptr, nullptr);
    QCOMPARE(rc, SQLITE_OK);
}

} // namespace

class NetsisNumberingTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Two clients, each with its own connection to the same file, ask for
    // numbers and save orders at the same time.
    void concurrentWritersNeverShareANumber() {
        ErpFixture f;
        constexpr int perWriter = 12;
        // Starts with zero permits: both threads block in acquire until release(2) below, so their
        // loops overlap instead of one finishing while the other is still connecting.
        QSemaphore start;
        QStringList handedOut[2], saved[2];
        QString errors[2];
        // Each thread writes only its own slot of handedOut, saved and errors, so the arrays need
        // no lock. `w` is copied because the thread body runs after writer has returned.
        auto writer = [&](int w) {
            return QThread::create([&, w] {
                try {
                    // The NetsisIslemleri is built before the semaphore, so connecting is not part
                    // of the race being tested.
                    NetsisIslemleri islemler(netsis::embeddedKernelFactory(f.options()),
                                             ErpFixture::demoSettings());
                    start.acquire();
                    for (int i = 0; i < perWriter; ++i) {
                        NetsisSession s(islemler);
                        s.open(1);
                        const QString number = nextNumber(s, QStringLiteral("B"));
                        handedOut[w] << number;
                        auto doc = s.kernel()->NewDocument(s.sirket(), DocumentKind::SalesOrder);
                        doc->Header()->setDocumentNo(number);
                        doc->Header()->setCustomerCode(QStringLiteral("DCARI"));
                        doc->SetOptionB(true);
                        doc->AddLine(QStringLiteral("TST-1"))->setQuantity(i + 1);
                        doc->Save();
                        // Read back from the header after Save, so a number the save replaced
                        // would show up as a mismatch with handedOut.
                        saved[w] << doc->Header()->DocumentNo();
                    }
                } catch (const std::exception& e) {
                    // Exceptions are caught inside the thread, since one escaping the thread
                    // function would end the process; the text is checked after the wait.
                    errors[w] = QString::fromUtf8(e.what());
                }
            });
        };
        std::unique_ptr<QThread> threads[2] = {std::unique_ptr<QThread>(writer(0)),
                                               std::unique_ptr<QThread>(writer(1))};
        for (auto& t : threads)
            t->start();
        // Both threads are already running and parked in acquire; two permits free them together.
        start.release(2);
        for (auto& t : threads)
            QVERIFY(t->wait(120000));
        QCOMPARE(errors[0], QString());
        QCOMPARE(errors[1], QString());

        QCOMPARE(handedOut[0], saved[0]);
        QCOMPARE(handedOut[1], saved[1]);
        QSet<QString> expected;
        for (int n = 1; n <= 2 * perWriter; ++n)
            expected.insert(numberOf(QStringLiteral("B"), n));
        const QStringList all = saved[0] + saved[1];
        // There are 24 expected members: a duplicated number shrinks the set and a skipped one
        // leaves a gap, so either makes the sets unequal.
        QCOMPARE(QSet<QString>(all.cbegin(), all.cend()), expected); // no number twice, none skipped
        // SON_NO must end at 2 × 12 = 24, with every lower number saved.
        QCOMPARE(
            f.scalar(QStringLiteral("SELECT SON_NO FROM TBLBELGESERI WHERE FTIRSIP = '6' AND SERI = 'B'"))
                .toInt(),
            2 * perWriter);
        // Every hold was taken back once its order was saved.
        QCOMPARE(f.scalar(QStringLiteral("SELECT COUNT(*) FROM TBLBELGENOAYIR")).toInt(), 0);
    }

    // A number handed out and never saved comes back; numbers typed ahead of
    // the series are stepped over.
    void handsOutTheLowestFreeNumber() {
        ErpFixture f;
        auto no = [](int n) { return numberOf(QStringLiteral("A"), n); };
        auto last = [&f] {
            return f
                .scalar(QStringLiteral("SELECT SON_NO FROM TBLBELGESERI WHERE FTIRSIP = '6' AND SERI = 'A'"))
                .toInt();
        };
        // Declared outside the block so it outlives `first`, whose destruction at the closing
        // brace stands for the client leaving without saving.
        NetsisSession second(f.islemler);
        {
            NetsisSession first(f.islemler);
            first.open(1);
            second.open(1);
            QCOMPARE(nextNumber(first), no(1));
            QCOMPARE(nextNumber(second), no(2));
        } // the first client closes without saving
        saveOrder(second, no(2));
        // Number 2 is saved while 1 is not, so SON_NO stays 0. It only advances over an unbroken
        // run: saving 1 lifts it to 2, a typed-ahead 5 leaves it at 2, and filling 3 and 4 lifts
        // it to 5.
        QCOMPARE(last(), 0);
        // The hold on 1 went away with `first`, so 1 is the lowest free number again.
        QCOMPARE(nextNumber(second), no(1));
        saveOrder(second, no(1));
        QCOMPARE(last(), 2);
        // Saved outside the series' order; once SON_NO reaches 4, the next number handed out must
        // step over 5.
        saveOrder(second, no(5)); // typed ahead
        QCOMPARE(last(), 2);
        QCOMPARE(nextNumber(second), no(3));
        saveOrder(second, no(3));
        QCOMPARE(nextNumber(second), no(4));
        saveOrder(second, no(4));
        QCOMPARE(last(), 5);
        QCOMPARE(nextNumber(second), no(6));
    }

    // Another client holds number 1 (dated by the database). This computer's
    // clock is hours away from the database's: the hold lives for an hour by
    // the database's clock all the same.
    void holdsAgeByTheDatabasesClock_data() {
        QTest::addColumn<int>("clockOffsetHours"); // the database's clock against this computer's
        QTest::addColumn<int>("holdAgeMinutes");
        QTest::addColumn<int>("expected");
        QTest::newRow("database behind, live hold kept") << -2 << 0 << 2;
        QTest::newRow("database behind, old hold freed") << -2 << 61 << 1;
        QTest::newRow("database ahead, live hold kept") << 2 << 59 << 2;
        QTest::newRow("database ahead, old hold freed") << 2 << 61 << 1;
    }
    void holdsAgeByTheDatabasesClock() {
        QFETCH(int, clockOffsetHours);
        QFETCH(int, holdAgeMinutes);
        QFETCH(int, expected);
        ErpFixture f;
        // Hours to seconds: -2 gives -7200, so GETDATE returns this computer's time minus two
        // hours.
        qint64 offset = qint64(clockOffsetHours) * 3600;
        shiftDatabaseClock(f.db(), &offset);
        // The other client's hold is dated from the shifted GETDATE, so its age is measured on the
        // database's clock. In the "database ahead, live hold kept" row, TARIH is database time
        // minus 59 minutes. By this computer's clock that is an hour in the future, yet the hold
        // must count as 59 minutes old and be kept.
        f.db().execute(QStringLiteral("INSERT INTO TBLBELGENOAYIR (FTIRSIP, FATIRS_NO, OTURUM, TARIH) "
                                      "VALUES ('6', :NO, 'baska-istemci', DATEADD(minute, :YAS, GETDATE()))"),
                       {{QStringLiteral("NO"), db::ParamType::String, db::ParamDir::Input, numberOf(QStringLiteral("A"), 1)},
                        {QStringLiteral("YAS"), db::ParamType::Integer, db::ParamDir::Input, -holdAgeMinutes}});
        netsis::EmbeddedOptions options = f.options();
        // The kernel must run on this very connection, since only it carries the redefined
        // GETDATE.
        options.connection = &f.db();
        NetsisIslemleri islemler(netsis::embeddedKernelFactory(options), ErpFixture::demoSettings());
        NetsisSession s(islemler);
        s.open(1);
        // Expected is 2 while the hold on 1 is live, and 1 once that hold is over an hour old and
        // freed.
        QCOMPARE(nextNumber(s), numberOf(QStringLiteral("A"), expected));
        // The new hold carries the database's time too.
        QCOMPARE(f.scalar(QStringLiteral("SELECT COUNT(*) FROM TBLBELGENOAYIR WHERE OTURUM <> 'baska-istemci' "
                                         "AND TARIH BETWEEN DATEADD(second, -60, GETDATE()) AND GETDATE()"))
                     .toInt(),
                 1);
    }

    void refusesASeriesThatCannotBeNumbered_data() {
        QTest::addColumn<QString>("series");
        // Fifteen characters leave 15 - 15 = 0 positions for the counter.
        QTest::newRow("no room for digits") << QString(15, u'S');
        QTest::newRow("ends with a digit") << QStringLiteral("S1");
    }
    void refusesASeriesThatCannotBeNumbered() {
        QFETCH(QString, series);
        ErpFixture f;
        NetsisSession s(f.islemler);
        s.open(1);
        try {
            nextNumber(s, series);
            QFAIL("the series should have been refused");
        } catch (const db::DbError& e) {
            // Only the message's prefix is fixed; on failure the whole message is printed.
            QVERIFY2(e.message().startsWith(QStringLiteral("Numara Alınamadı. Hata mesaji: Seri ")),
                     qPrintable(e.message()));
        }
        // A refused series leaves no hold behind.
        QCOMPARE(f.scalar(QStringLiteral("SELECT COUNT(*) FROM TBLBELGENOAYIR")).toInt(), 0);
    }
};

PS_TEST(NetsisNumberingTest)
#include "numbering_test.moc"
