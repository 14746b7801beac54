/*
 * Runs the embedded engine end to end, with a fresh TestOrderDb built inside each test.
 * Client-dialect SQL goes through Query, StoredProc and the connection's execute, and results are
 * checked against the same question asked through executeNative. Three test procedures go into the
 * process-wide procedure registry once, in initTestCase, before any test calls them. Other tests
 * pin down parameter binding, error messages and SQLSTATE codes, rollback, time-outs, a write lock
 * held by a second raw SQLite connection, and reopening a closed connection. Row counts assume the
 * fixture's TBLSTSABIT starts with 100 rows.
 */
#include "app/core/db/dberror.h"
#include "app/core/db/query.h"
#include "app/core/errors/hatabilgisi.h"
#include "app/core/errors/hatakontrol.h"
#include "orderdb/engine/embeddedengine.h"
#include "orderdb/engine/procedures.h"
#include "tests/support/fixture.h"
#include "tests/support/testregistry.h"

#include <QFile>
#include <QTest>
#include <sqlite3.h>

using namespace db;

namespace {

// Registration is skipped when test_Toplam is already found, so a second call in the same process
// adds nothing. The check relies on all three procedures being added together below.
void registerTestProcedures() {
    auto& reg = orderdb::ProcedureRegistry::instance();
    if (reg.find(QStringLiteral("test_Toplam")))
        return;
    // SQL-bodied procedure. The leading comment lines declare @A, @B with default 10, and the
    // output @TOPLAM. The first SELECT's column named "@TOPLAM" fills the output, which the second
    // SELECT then reads as :TOPLAM; with A=5 the tests expect A=5, B=10, T=15.
    reg.add(orderdb::ProcedureRegistry::fromSql(QStringLiteral("test_Toplam"), QStringLiteral(
        "-- @A int\n"
        "-- @B int = 10\n"
        "-- @TOPLAM int OUTPUT\n"
        "SELECT :A + :B AS \"@TOPLAM\";\n"
        "SELECT :A AS A, :B AS B, :TOPLAM AS T;\n")));
    // Two inserts in one call. failingProcedureLeavesNoTrace passes an existing code as KOD2, so
    // the second insert fails and the first must be undone with it.
    reg.add(orderdb::ProcedureRegistry::fromSql(QStringLiteral("test_IkiStok"), QStringLiteral(
        "-- @KOD1 nvarchar(30)\n"
        "-- @KOD2 nvarchar(30)\n"
        "INSERT INTO TBLSTSABIT (STOK_KODU, STOK_ADI) VALUES (:KOD1, 'BİRİNCİ');\n"
        "INSERT INTO TBLSTSABIT (STOK_KODU, STOK_ADI) VALUES (:KOD2, 'İKİNCİ');\n")));
    // Native procedure whose body is C++. It sets UZUNLUK to the length of AD and returns the
    // result of its own query, so "fren" gives UZUNLUK 4 and BUYUK "FREN".
    orderdb::ProcedureDef native;
    native.name = QStringLiteral("test_Native");
    native.params = {{QStringLiteral("AD"), ParamType::String, false, false, {}},
                     {QStringLiteral("UZUNLUK"), ParamType::Integer, true, false, {}}};
    native.writes = false;
    native.body = [](orderdb::ProcCall& call) {
        call.setOutput(QStringLiteral("UZUNLUK"), call.text(QStringLiteral("AD")).size());
        return call.query(QStringLiteral("SELECT upper(:AD) AS BUYUK"));
    };
    reg.add(native);
}

} // namespace

class EmbeddedEngineTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The registry is filled before any test runs, since several tests call these procedures by
    // name.
    void initTestCase() { registerTestProcedures(); }

    // The client's dialect, run for real and compared with the same question
    // asked in SQLite's own words.
    void runsClientDialect_data() {
        QTest::addColumn<QString>("tsql");
        QTest::addColumn<QString>("sqlite");
        QTest::newRow("isnull") << "SELECT ISNULL(NULL, 'yok') AS V" << "SELECT 'yok'";
        // TOP 1 with a descending order must equal MAX. This checks that dbo., the NOLOCK hint and
        // TOP are all rewritten without changing the row picked.
        QTest::newRow("dbo + nolock + top + order")
            << "SELECT TOP 1 STOK_KODU AS V FROM dbo.TBLSTSABIT WITH(NOLOCK) ORDER BY STOK_KODU DESC"
            << "SELECT MAX(STOK_KODU) FROM TBLSTSABIT";
        // TOP inside a derived table must cap the count at 7, so the fixture needs at least 7
        // rows.
        QTest::newRow("top n rows") << "SELECT COUNT(*) AS V FROM (SELECT TOP 7 * FROM dbo.TBLSTSABIT) X" << "SELECT 7";
        // Old-style hint written after an alias, with no WITH.
        QTest::newRow("nolock with alias")
            << "SELECT COUNT(*) AS V FROM dbo.TBLSTSABIT S (NOLOCK) WHERE S.SATIS_FIAT1 > 0"
            << "SELECT COUNT(*) FROM TBLSTSABIT WHERE SATIS_FIAT1 > 0";
        QTest::newRow("case") << "SELECT CASE WHEN 'E'='E' THEN 'Evet' ELSE 'Hayır' END AS V" << "SELECT 'Evet'";
        QTest::newRow("cast as bit") << "SELECT CAST(1 AS BIT) AS V" << "SELECT 1";
        // GETDATE is compared only on its first 10 characters against SQLite's local date, so the
        // time parts of the two calls may differ.
        QTest::newRow("getdate is now") << "SELECT LEFT_DATE AS V FROM (SELECT substr(GETDATE(),1,10) AS LEFT_DATE)"
                                        << "SELECT date('now','localtime')";
        // The two times are two minutes apart but on either side of midnight. DATEDIFF counts day
        // boundaries crossed, giving 1, not 0.
        QTest::newRow("datediff day") << "SELECT DATEDIFF(day, '2024-01-31 23:59:00.000', '2024-02-01 00:01:00.000') AS V"
                                      << "SELECT 1";
        // One month after 31 January lands on 29 February in 2024, keeping the time and the
        // millisecond format.
        QTest::newRow("dateadd month") << "SELECT DATEADD(month, 1, '2024-01-31 10:00:00.000') AS V"
                                       << "SELECT '2024-02-29 10:00:00.000'";
        QTest::newRow("len ignores trailing blanks") << "SELECT LEN('ab  ') AS V" << "SELECT 2";
        QTest::newRow("N literal Turkish") << "SELECT N'ĞÜŞİÖÇ' AS V" << "SELECT 'ĞÜŞİÖÇ'";
        // af_EngChange is applied to both the value and the pattern, and the test expects them to
        // match under LIKE.
        QTest::newRow("af_EngChange folds both sides")
            << "SELECT CASE WHEN dbo.af_EngChange('ÞÝÞLÝ','') LIKE dbo.af_EngChange('%şişli%','') THEN 1 ELSE 0 END AS V"
            << "SELECT 1";
        // Lower-casing the smallest code must still find exactly one row, so the equality ignores
        // case.
        QTest::newRow("codes compare without case")
            << "SELECT COUNT(*) AS V FROM TBLSTSABIT WHERE STOK_KODU = (SELECT lower(MIN(STOK_KODU)) FROM TBLSTSABIT)"
            << "SELECT 1";
    }
    // The client's text goes through Query and must give exactly one row. The SQLite form is run
    // by executeNative without translation, and its first cell must equal column V.
    void runsClientDialect() {
        QFETCH(QString, tsql);
        QFETCH(QString, sqlite);
        TestOrderDb t;
        Query q(t.db(), tsql);
        q.open();
        QCOMPARE(q.recordCount(), 1);
        // The cast assumes the fixture's connection runs on EmbeddedEngine; executeNative is then
        // called through a non-const pointer.
        const auto* engine = static_cast<orderdb::EmbeddedEngine*>(t.db().engine());
        const ResultSet expected = const_cast<orderdb::EmbeddedEngine*>(engine)->executeNative(sqlite, {});
        QCOMPARE(q.fieldByName(QStringLiteral("V")).value(), expected.at(0, 0));
    }

    // Round-trips a code, a string of over 3000 characters with Turkish letters, a double, a
    // timestamp with milliseconds and a bool, binding each and reading it back.
    void bindsEveryParameterTypeBothWays() {
        TestOrderDb t;
        // The 89 ms part makes the WHERE on KAYITTARIHI match only if milliseconds survive both
        // storing and binding.
        const QDateTime when(QDate(2025, 3, 4), QTime(5, 6, 7, 89));
        const QString turkish = QStringLiteral("Çağrı İĞNE ışık ÖZÜ ş") + QString(3000, u'ğ');
        Query ins(t.db(), QStringLiteral("INSERT INTO TBLSTSABIT (STOK_KODU, STOK_ADI, SATIS_FIAT1, KAYITTARIHI) "
                                         "VALUES (:KOD, :AD, :FIYAT, :TARIH)"));
        ins.setParam(QStringLiteral("KOD"), QStringLiteral("YENA-1"));
        ins.setParam(QStringLiteral("AD"), turkish);
        ins.setParam(QStringLiteral("FIYAT"), 1234.56);
        ins.setParam(QStringLiteral("TARIH"), when);
        QCOMPARE(ins.execute(), 1);

        // OLCU_BR1 and GRUP_KODU are not inserted. The first is expected to read as ADET and the
        // second as NULL.
        Query q(t.db(), QStringLiteral("SELECT STOK_ADI, SATIS_FIAT1, KAYITTARIHI, OLCU_BR1, GRUP_KODU FROM dbo.TBLSTSABIT "
                                       "WHERE STOK_KODU = :KOD AND KAYITTARIHI = :TARIH AND :EVET = 1"));
        q.setParam(QStringLiteral("kod"), QStringLiteral("yena-1"));  // names and codes ignore case
        q.setParam(QStringLiteral("TARIH"), when);
        q.setParam(QStringLiteral("EVET"), true);
        q.open();
        QCOMPARE(q.recordCount(), 1);
        QCOMPARE(q.fieldByName(QStringLiteral("stok_adi")).asString(), turkish);
        QCOMPARE(q.fieldByName(QStringLiteral("SATIS_FIAT1")).asFloat(), 1234.56);
        QCOMPARE(q.fieldByName(QStringLiteral("KAYITTARIHI")).asDateTime(), when);
        QCOMPARE(q.fieldByName(QStringLiteral("OLCU_BR1")).asString(), QStringLiteral("ADET"));
        // A NULL field reads as an empty string and as 0 rather than throwing.
        QVERIFY(q.fieldByName(QStringLiteral("GRUP_KODU")).isNull());
        QCOMPARE(q.fieldByName(QStringLiteral("GRUP_KODU")).asString(), QString());
        QCOMPARE(q.fieldByName(QStringLiteral("GRUP_KODU")).asInteger(), 0);
        // An unknown field name throws DbError rather than returning an empty field.
        QVERIFY_THROWS_EXCEPTION(DbError, q.fieldByName(QStringLiteral("YOK_BOYLE")));
    }

    // Only :KOD is a placeholder here. ':NOT' sits in a string literal and :NOR in a line comment,
    // so the error must name :KOD alone.
    void refusesAnUnboundPlaceholder() {
        TestOrderDb t;
        Query q(t.db(), QStringLiteral("SELECT * FROM TBLSTSABIT WHERE STOK_KODU = :KOD AND ':NOT' <> '' -- :NOR"));
        try {
            q.open();
            QFAIL("no error");
        } catch (const DbError& e) {
            QCOMPARE(e.message(), QStringLiteral("':KOD' parametresinin değeri verilmedi."));
        }
        // Binding the smallest existing code lets the same Query open without being rebuilt and
        // return one row.
        q.setParam(QStringLiteral("KOD"), t.scalar(QStringLiteral("SELECT MIN(STOK_KODU) FROM TBLSTSABIT")));
        q.open();
        QCOMPARE(q.recordCount(), 1);
    }

    // Drives one procedure through positional EXEC text, named EXEC arguments and StoredProc, then
    // drives the native procedure.
    void execDispatchesWithInputsDefaultsAndOutputs() {
        TestOrderDb t;
        // The positional :X binds to the first declared parameter, @A; @B is left out and takes
        // its default.
        Query q(t.db(), QStringLiteral("EXEC dbo.test_Toplam :X"));
        q.setParam(QStringLiteral("X"), 5);
        q.open();
        QCOMPARE(q.fieldByName(QStringLiteral("A")).asInteger(), 5);
        QCOMPARE(q.fieldByName(QStringLiteral("B")).asInteger(), 10);  // default
        QCOMPARE(q.fieldByName(QStringLiteral("T")).asInteger(), 15);  // output visible to later statements

        // Named arguments come in any order and mix a literal with a placeholder: 7 + 2 = 9.
        q.setSql(QStringLiteral("EXEC test_Toplam @B=2, @A=:X"));
        q.setParam(QStringLiteral("X"), 7);
        q.open();
        QCOMPARE(q.fieldByName(QStringLiteral("T")).asInteger(), 9);

        // StoredProc names parameters with their @ and reads the output back after execProc: 40 +
        // 2 = 42.
        StoredProc sp(t.db(), QStringLiteral("test_Toplam"));
        sp.addParam(QStringLiteral("@A"), ParamType::Integer, ParamDir::Input, 40);
        sp.addParam(QStringLiteral("@B"), ParamType::Integer, ParamDir::Input, 2);
        sp.addParam(QStringLiteral("@TOPLAM"), ParamType::Integer, ParamDir::Output);
        sp.execProc();
        QCOMPARE(sp.param(QStringLiteral("@TOPLAM")).asInteger(), 42);
        QCOMPARE(sp.recordCount(), 1);

        StoredProc native(t.db(), QStringLiteral("test_Native"));
        native.addParam(QStringLiteral("@AD"), ParamType::String, ParamDir::Input, QStringLiteral("fren"));
        native.addParam(QStringLiteral("@UZUNLUK"), ParamType::Integer, ParamDir::Output);
        native.open();
        QCOMPARE(native.fieldByName(QStringLiteral("BUYUK")).asString(), QStringLiteral("FREN"));
        // The output was added as @UZUNLUK but is read here without the @, so lookups accept both
        // forms.
        QCOMPARE(native.param(QStringLiteral("UZUNLUK")).asInteger(), 4);
    }

    void procedureErrorsAreClear_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("message");
        // Messages for procedure calls follow SQL Server's wording where it has one; a plain
        // SQLite failure passes SQLite's own text through.
        QTest::newRow("unknown procedure") << "EXEC ap_YokBoyle :A" << "Could not find stored procedure 'ap_YokBoyle'.";
        QTest::newRow("missing parameter") << "EXEC test_Toplam"
                                           << "Procedure or function 'test_Toplam' expects parameter '@A', which was not supplied.";
        // Four values for three declared parameters.
        QTest::newRow("too many") << "EXEC test_Toplam 1,2,3,4" << "test_Toplam için fazla parametre verildi.";
        QTest::newRow("unknown named") << "EXEC test_Toplam @A=1, @Z=2" << "@Z is not a parameter for procedure test_Toplam.";
        // A first word that is not a known keyword is read as a procedure name, so a misspelt
        // SELECT becomes a call.
        QTest::newRow("misspelt keyword is a procedure call") << "SELEC 1" << "Could not find stored procedure 'SELEC'.";
        QTest::newRow("syntax error") << "SELECT 1 FRO M" << "near \"M\": syntax error";
    }
    void procedureErrorsAreClear() {
        QFETCH(QString, sql);
        QFETCH(QString, message);
        TestOrderDb t;
        Query q(t.db(), sql);
        // A is bound for every row, including rows whose text has no :A.
        q.setParam(QStringLiteral("A"), 1);
        try {
            q.execute();
            QFAIL("no error");
        } catch (const DbError& e) {
            QCOMPARE(e.message(), message);
            // Each of these errors must not be flagged as a lost connection.
            QVERIFY(!e.isConnectionLost());
        }
        QVERIFY(t.db().isOpen());  // the connection survives a bad statement
    }

    // The count must be unchanged after the failed call, so test_IkiStok's first insert is undone
    // along with the failing second one.
    void failingProcedureLeavesNoTrace() {
        TestOrderDb t;
        const QVariant before = t.scalar(QStringLiteral("SELECT COUNT(*) FROM TBLSTSABIT"));
        Query q(t.db(), QStringLiteral("EXEC test_IkiStok :A, :B"));
        q.setParam(QStringLiteral("A"), QStringLiteral("YENİ-1"));
        q.setParam(QStringLiteral("B"), t.scalar(QStringLiteral("SELECT MIN(STOK_KODU) FROM TBLSTSABIT")));  // exists
        // The second insert fails on a code that already exists.
        QVERIFY_THROWS_EXCEPTION(DbError, q.execute());
        QCOMPARE(t.scalar(QStringLiteral("SELECT COUNT(*) FROM TBLSTSABIT")), before);
    }

    void failedStatementInTransactionLeavesDataAsItWas() {
        TestOrderDb t;
        // The update succeeds and the insert then fails inside one Transaction. The sum must be
        // back at its earlier value once tx goes out of scope.
        const QVariant before = t.scalar(QStringLiteral("SELECT SUM(SATIS_FIAT1) FROM TBLSTSABIT"));
        {
            Transaction tx(t.db());
            t.db().execute(QStringLiteral("UPDATE dbo.TBLSTSABIT SET SATIS_FIAT1 = SATIS_FIAT1 * 2"));
            // Inserting the smallest existing code a second time fails.
            QVERIFY_THROWS_EXCEPTION(DbError, t.db().execute(QStringLiteral(
                "INSERT INTO TBLSTSABIT (STOK_KODU) SELECT MIN(STOK_KODU) FROM TBLSTSABIT")));
            // leaving the scope without commit rolls back
        }
        QVERIFY(!t.db().inTransaction());
        QCOMPARE(t.scalar(QStringLiteral("SELECT SUM(SATIS_FIAT1) FROM TBLSTSABIT")), before);

        {
            Transaction tx(t.db());
            t.db().execute(QStringLiteral("DELETE FROM TBLSTSABIT WHERE STOK_KODU = (SELECT MIN(STOK_KODU) FROM TBLSTSABIT)"));
            tx.commit();
        }
        // A committed delete of one row takes the fixture's 100 rows to 99.
        QCOMPARE(t.scalar(QStringLiteral("SELECT COUNT(*) FROM TBLSTSABIT")), QVariant(99LL));
    }

    void longStatementStopsAtItsTimeout() {
        TestOrderDb t;
        try {
            // The recursive CTE has no stop condition, so only the time-out of 1, passed as the
            // third argument, ends it.
            t.db().execute(QStringLiteral("WITH RECURSIVE C(X) AS (SELECT 1 UNION ALL SELECT X + 1 FROM C) "
                                          "SELECT COUNT(*) FROM C"),
                           {}, 1);
            QFAIL("no time-out");
        } catch (const DbError& e) {
            // HYT00 is the ODBC time-out state. A time-out is not a lost connection, and the next
            // statement still runs.
            QCOMPARE(e.sqlState(), QStringLiteral("HYT00"));
            QVERIFY(!e.isConnectionLost());
        }
        QCOMPARE(t.scalar(QStringLiteral("SELECT 1")), QVariant(1LL));
    }

    // Another program holds the write lock (as the sqlite3 shell does with
    // BEGIN IMMEDIATE): the statement gives up at its own time-out, and the
    // error is one the user is told of, not a lost connection.
    void busyDatabaseIsReportedNotTakenForALostConnection() {
        TestOrderDb t;
        sqlite3* other = nullptr;
        // Opens a second raw SQLite connection on the same file. BEGIN IMMEDIATE takes the write
        // lock, so the fixture's update cannot proceed.
        QCOMPARE(sqlite3_open(QFile::encodeName(t.path()).constData(), &other), SQLITE_OK);
        QCOMPARE(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        try {
            // The time-out of 1 bounds how long the write waits for the lock.
            t.db().execute(QStringLiteral("UPDATE TBLSTSABIT SET SATIS_FIAT1 = 1"), {}, 1);
            QFAIL("the write went through a held lock");
        } catch (const DbError& e) {
            QCOMPARE(e.sqlState(), QStringLiteral("HYT00"));
            QVERIFY(!e.isConnectionLost());
            // HataKontrol gives false for this error after it passes through hataBilgisi.
            QVERIFY(!HataKontrol(hataBilgisi(std::make_exception_ptr(e))));
        }
        // Releasing the lock lets the same update go through on all 100 rows.
        QCOMPARE(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(other);
        QCOMPARE(t.db().execute(QStringLiteral("UPDATE TBLSTSABIT SET SATIS_FIAT1 = 1")).rowsAffected(), 100);
    }

    // An interrupted write makes SQLite roll the whole transaction back: the
    // caller must not go on committing statement by statement.
    void transactionEndedBySqliteRefusesFurtherStatements() {
        TestOrderDb t;
        const QString sum = QStringLiteral("SELECT SUM(SATIS_FIAT1) FROM TBLSTSABIT");
        const QVariant before = t.scalar(sum);
        {
            // The doubled prices must vanish. The timed-out update makes SQLite end the whole
            // transaction, not just the statement.
            Transaction tx(t.db());
            t.db().execute(QStringLiteral("UPDATE TBLSTSABIT SET SATIS_FIAT1 = SATIS_FIAT1 * 2"));
            QVERIFY_THROWS_EXCEPTION(
                DbError, t.db().execute(QStringLiteral("UPDATE TBLSTSABIT SET SATIS_FIAT1 = (WITH RECURSIVE C(X) AS "
                                                       "(SELECT 1 UNION ALL SELECT X + 1 FROM C) SELECT COUNT(*) FROM C)"),
                                        {}, 1));
            // The connection reports no transaction even though tx is still in scope.
            QVERIFY(!t.db().inTransaction());
            try {
                t.db().execute(QStringLiteral("DELETE FROM TBLSTSABIT"));
                QFAIL("a statement ran outside the caller's transaction");
            } catch (const DbError& e) {
                // 25000 is the invalid-transaction-state code. The DELETE is refused rather than
                // run in autocommit mode, where it would have emptied the table.
                QCOMPARE(e.sqlState(), QStringLiteral("25000"));
            }
            // Committing a transaction that SQLite already rolled back throws.
            QVERIFY_THROWS_EXCEPTION(DbError, tx.commit());
        }
        // All 100 rows and the old sum confirm that nothing from the block was kept.
        QCOMPARE(t.scalar(QStringLiteral("SELECT COUNT(*) FROM TBLSTSABIT")), QVariant(100LL));
        QCOMPARE(t.scalar(sum), before);
        {
            Transaction tx(t.db());  // after the rollback the connection works again
            t.db().execute(QStringLiteral("DELETE FROM TBLSTSABIT WHERE rowid = 1"));
            tx.commit();
        }
        QCOMPARE(t.scalar(QStringLiteral("SELECT COUNT(*) FROM TBLSTSABIT")), QVariant(99LL));
    }

    // Executing on a closed connection must be flagged as a lost connection, and open() makes the
    // same object usable again.
    void closedConnectionReportsItself() {
        TestOrderDb t;
        t.db().close();
        try {
            t.db().execute(QStringLiteral("SELECT 1"));
            QFAIL("no error");
        } catch (const DbError& e) {
            QVERIFY(e.isConnectionLost());
        }
        t.db().open();
        QCOMPARE(t.scalar(QStringLiteral("SELECT 1")), QVariant(1LL));
    }
};

PS_TEST(EmbeddedEngineTest)
#include "engine_test.moc"
