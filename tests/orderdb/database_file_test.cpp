/*
 * Checks how OrderDatabase::prepare creates, upgrades and guards the SQLite order file, and that
 * the embedded engine opens it without any Qt SQL driver. Helpers edit files with raw sqlite3
 * calls to mimic older or newer files, and two child entry points registered with PS_TEST_CHILD
 * run in separate processes started from this same binary through testreg::childArguments. The
 * concurrency case starts four children that wait on a marker file, so their prepare calls begin
 * at nearly the same moment. Each case builds its own temporary folder or TestOrderDb, so no state
 * carries between cases.
 */
#include "app/core/db/dberror.h"
#include "app/core/db/trace.h"
#include "orderdb/engine/embeddedengine.h"
#include "orderdb/functions.h"
#include "orderdb/orderdatabase.h"
#include "orderdb/schema.h"
#include "tests/support/fixture.h"
#include "tests/support/testregistry.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QThread>
#include <memory>
#include <sqlite3.h>
#include <vector>

using orderdb::OrderDatabase;

namespace {

// Runs SQL on the file outside the engine, to mimic edits by other programs; QVERIFY inside this
// void helper only returns from the helper, so a failure here does not by itself stop the calling
// case.
void rawExec(const QString& path, const char* sql) {
    sqlite3* h = nullptr;
    QVERIFY(sqlite3_open(QFile::encodeName(path).constData(), &h) == SQLITE_OK);
    orderdb::registerFunctions(h);  // the text order the file's indexes were built in
    char* err = nullptr;
    const int rc = sqlite3_exec(h, sql, nullptr, nullptr, &err);
    // err stays null on success, so message is empty then.
    const QString message = QString::fromUtf8(err ? err : "");
    sqlite3_free(err);
    QVERIFY2(rc == SQLITE_OK, qPrintable(message));
    sqlite3_close(h);
}

// Hashes every cell of the product table as text, ordered by STOK_KODU, so files holding the same
// rows in any physical order give the same digest.
QByteArray catalogueDigest(TestOrderDb& t) {
    const db::ResultSet r = t.db().execute(QStringLiteral("SELECT * FROM TBLSTSABIT ORDER BY STOK_KODU"));
    QCryptographicHash h(QCryptographicHash::Sha1);
    for (int row = 0; row < r.rowCount(); ++row)
        for (int c = 0; c < r.columnCount(); ++c)
            h.addData(r.at(row, c).toString().toUtf8());
    return h.result().toHex();
}

// A client process: waits until the file `go` exists, then prepares each
// database given; prints "created|backup" per file.
int prepareInChild(const QStringList& args) {
    // Polls every millisecond for the go file, for at most 60 seconds, then goes ahead even if it
    // never appeared.
    const QDeadlineTimer wait(60000);
    while (!QFile::exists(args.value(0)) && !wait.hasExpired())
        QThread::msleep(1);
    QTextStream out(stdout);
    try {
        for (const QString& path : args.mid(1)) {
            const auto o = OrderDatabase::prepare(path, orderdb::DemoScale::fixture());
            // One line per path: 1 or 0 for created, a bar, then the backup path or nothing.
            out << int(o.created) << u'|' << o.backupPath << u'\n';
        }
    } catch (const db::DbError& e) {
        // A DbError ends the child with exit code 1 and its message on stderr, which the parent
        // shows when the child fails.
        QTextStream(stderr) << e.message() << u'\n';
        return 1;
    }
    return 0;
}
PS_TEST_CHILD(prepareOrderDatabase, prepareInChild)

// A process in which Qt finds no plugins at all (so no SQL driver either)
// opens the database and counts the products.
int countWithoutQtPlugins(const QStringList& args) {
    // With no library paths Qt finds no plugin at all, so a count that succeeds shows the engine
    // needs no Qt SQL driver.
    QCoreApplication::setLibraryPaths({});
    try {
        db::Database d;
        d.setEngine(std::make_unique<orderdb::EmbeddedEngine>(args.value(0)));
        d.open();
        QTextStream(stdout) << d.execute(QStringLiteral("SELECT COUNT(*) FROM TBLSTSABIT")).at(0, 0).toString();
    } catch (const db::DbError& e) {
        QTextStream(stderr) << e.message() << u'\n';
        return 1;
    }
    return 0;
}
PS_TEST_CHILD(countWithoutQtPlugins, countWithoutQtPlugins)

} // namespace

class OrderDatabaseFileTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void createsOnceAndNeverReplaces() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a/b/siparis.db"));
        // prepare must make the missing a/b folders, then create and fill the file.
        const auto first = OrderDatabase::prepare(path, orderdb::DemoScale::fixture());
        QVERIFY(first.created);
        QCOMPARE(first.toVersion, orderdb::Schema::currentVersion());
        // Deleting rows above rowid 10 leaves 10, so a refill by the second prepare would show as
        // a larger count.
        rawExec(path, "DELETE FROM TBLSTSABIT WHERE rowid > 10");
        const auto second = OrderDatabase::prepare(path, orderdb::DemoScale::fixture());
        QVERIFY(!second.created);
        db::Database d;
        d.setEngine(std::make_unique<orderdb::EmbeddedEngine>(path));
        d.open();
        QCOMPARE(d.execute(QStringLiteral("SELECT COUNT(*) FROM TBLSTSABIT")).at(0, 0), QVariant(10LL));
    }

    // Clients started at the same moment, on a new file and on an old one:
    // every one of them starts, there is one database of each and one backup,
    // and nothing of the preparation is left beside them.
    void clientsStartedTogetherTakeTurns() {
        QTemporaryDir dir;
        const QString fresh = dir.filePath(QStringLiteral("yeni/siparis.db"));
        const QString old = dir.filePath(QStringLiteral("eski/siparis.db"));
        QDir().mkpath(QFileInfo(old).absolutePath());
        // A user table and no migrations: prepare treats this file as version 0, upgrading it and
        // writing a backup.
        rawExec(old, "CREATE TABLE KULLANICI_NOTU (NOT_METNI TEXT); INSERT INTO KULLANICI_NOTU VALUES ('kalsın');");
        const QString go = dir.filePath(QStringLiteral("basla"));
        constexpr int clients = 4;
        std::vector<std::unique_ptr<QProcess>> processes;
        for (int i = 0; i < clients; ++i) {
            auto p = std::make_unique<QProcess>();
            // Each child gets go, fresh and old in that order, and prepares fresh before old.
            p->start(QCoreApplication::applicationFilePath(),
                     testreg::childArguments(QStringLiteral("prepareOrderDatabase"), {go, fresh, old}));
            QVERIFY(p->waitForStarted());
            processes.push_back(std::move(p));
        }
        // Creating the go file releases all four waiting children at once.
        QFile start(go);
        QVERIFY(start.open(QIODevice::WriteOnly));
        start.close();

        int created = 0;
        QStringList backups;
        for (auto& p : processes) {
            // Each child gets up to 300 seconds.
            QVERIFY(p->waitForFinished(300000));
            QVERIFY2(p->exitStatus() == QProcess::NormalExit && p->exitCode() == 0,
                     p->readAllStandardError().constData());
            const QStringList lines = QString::fromUtf8(p->readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
            QCOMPARE(lines.size(), 2);
            created += lines[0].section(u'|', 0, 0).toInt();
            QVERIFY(lines[0].section(u'|', 1).isEmpty());
            QCOMPARE(lines[1].section(u'|', 0, 0), QStringLiteral("0"));
            if (!lines[1].section(u'|', 1).isEmpty())
                backups << lines[1].section(u'|', 1);
        }
        QCOMPARE(created, 1);
        // The single backup sits beside old, named with the old version 0.
        QCOMPARE(backups, QStringList{old + QStringLiteral(".v0.yedek")});
        // Only the database may remain beside fresh, so nothing the preparation used is left
        // behind.
        QCOMPARE(QDir(QFileInfo(fresh).absolutePath()).entryList(QDir::Files), QStringList{QStringLiteral("siparis.db")});
        QCOMPARE(QDir(QFileInfo(old).absolutePath()).entryList(QDir::Files),
                 (QStringList{QStringLiteral("siparis.db"), QStringLiteral("siparis.db.v0.yedek")}));

        db::Database made, upgraded;
        made.setEngine(std::make_unique<orderdb::EmbeddedEngine>(fresh));
        made.open();
        // 100 products are the fixture's demo rows.
        QCOMPARE(made.execute(QStringLiteral("SELECT COUNT(*) FROM TBLSTSABIT")).at(0, 0), QVariant(100LL));
        upgraded.setEngine(std::make_unique<orderdb::EmbeddedEngine>(old));
        upgraded.open();
        QCOMPARE(upgraded.execute(QStringLiteral("SELECT NOT_METNI FROM KULLANICI_NOTU")).at(0, 0),
                 QVariant(QStringLiteral("kalsın")));
    }

    // The engine uses SQLite's own library, not a driver Qt has to find.
    void opensWithoutQtSqlDrivers() {
        TestOrderDb t;
        // Closing the fixture's connection before the child opens the same file.
        t.db().close();
        QProcess p;
        p.start(QCoreApplication::applicationFilePath(),
                testreg::childArguments(QStringLiteral("countWithoutQtPlugins"), {t.path()}));
        QVERIFY(p.waitForFinished(60000));
        QVERIFY2(p.exitCode() == 0, p.readAllStandardError().constData());
        // The child prints only the count, without a newline, so the output must be exactly 100.
        QCOMPARE(p.readAllStandardOutput(), QByteArray("100"));
    }

    void upgradesAnOlderFileInPlaceAfterABackup() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("eski.db"));
        rawExec(path, "CREATE TABLE KULLANICI_NOTU (NOT_METNI TEXT); INSERT INTO KULLANICI_NOTU VALUES ('kalsın');");
        // An existing file without the schema is upgraded, not created: fromVersion 0 and a backup
        // on disk.
        const auto out = OrderDatabase::prepare(path, orderdb::DemoScale::fixture());
        QVERIFY(!out.created);
        QCOMPARE(out.fromVersion, 0);
        QVERIFY(QFile::exists(out.backupPath));
        db::Database d;
        d.setEngine(std::make_unique<orderdb::EmbeddedEngine>(path));
        d.open();
        QCOMPARE(d.execute(QStringLiteral("SELECT NOT_METNI FROM KULLANICI_NOTU")).at(0, 0), QVariant(QStringLiteral("kalsın")));
        // Not a demo file: the schema moved, no demo rows were added.
        QCOMPARE(d.execute(QStringLiteral("SELECT COUNT(*) FROM TBLSTSABIT")).at(0, 0), QVariant(0LL));
    }

    void appliesAMissingMigrationNumberedBelowTheFilesVersion() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("aralik.db"));
        // A complete file is made first; its record of migration 3 and the objects that migration
        // added are then removed, leaving a gap below the file's version.
        OrderDatabase::prepare(path, orderdb::DemoScale::fixture());
        // As if the file had been made before the login tables' migration existed.
        rawExec(path, "DELETE FROM orderdb_migrations WHERE version = 3;"
                      "ALTER TABLE TB_AYARLAR DROP COLUMN PROGRAMMUSTERI_ISPASSIVE;"
                      "ALTER TABLE TB_AYARLAR DROP COLUMN PROGRAMPLASIYER_ISPASSIVE;"
                      "ALTER TABLE TB_AYARLAR DROP COLUMN PROGRAMPASSIVE_MESSAGE;"
                      "DROP TABLE tb_carisabit; DROP TABLE tb_plasiyer;");
        // prepare must notice the missing record, back the file up and run migration 3 again.
        const auto out = OrderDatabase::prepare(path, orderdb::DemoScale::fixture());
        QVERIFY(QFile::exists(out.backupPath));
        db::Database d;
        d.setEngine(std::make_unique<orderdb::EmbeddedEngine>(path));
        d.open();
        // The demo file got the tables and their demo rows.
        QCOMPARE(d.execute(QStringLiteral("SELECT COUNT(*) FROM tb_plasiyer")).at(0, 0), QVariant(3LL));
    }

    // Text indexes that SQLite's own NOCASE ordered are rebuilt in the order of
    // the Turkish case rules when an older file is upgraded.
    void rebuildsTextIndexesInTurkishOrder() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("eski.db"));
        OrderDatabase::prepare(path, orderdb::DemoScale::fixture());
        {
            sqlite3* h = nullptr;  // no functions registered: as an older program wrote the file
            QVERIFY(sqlite3_open(QFile::encodeName(path).constData(), &h) == SQLITE_OK);
            // REINDEX NOCASE without the registered functions rebuilds the text indexes in
            // SQLite's own order, and dropping migration 35 with user_version 30 makes the file
            // look older, so prepare must rebuild them.
            const int rc = sqlite3_exec(h, "REINDEX NOCASE; DELETE FROM orderdb_migrations WHERE version = 35;"
                                           "PRAGMA user_version = 30;", nullptr, nullptr, nullptr);
            sqlite3_close(h);
            QCOMPARE(rc, SQLITE_OK);
        }
        OrderDatabase::prepare(path, orderdb::DemoScale::fixture());
        db::Database d;
        d.setEngine(std::make_unique<orderdb::EmbeddedEngine>(path));
        d.open();
        // integrity_check compares each index with its table; ok means none was left in the other
        // order.
        QCOMPARE(d.execute(QStringLiteral("PRAGMA integrity_check")).at(0, 0).toString(), QStringLiteral("ok"));
    }

    void refusesAFileNewerThanTheProgram() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("yeni.db"));
        OrderDatabase::prepare(path, orderdb::DemoScale::fixture());
        // A user_version far above the current schema's marks the file as newer than the program.
        rawExec(path, "PRAGMA user_version = 9999");
        // Both prepare and a direct open must refuse it, and the failed open must leave the
        // Database closed.
        QVERIFY_THROWS_EXCEPTION(db::DbError, OrderDatabase::prepare(path, orderdb::DemoScale::fixture()));
        db::Database d;
        d.setEngine(std::make_unique<orderdb::EmbeddedEngine>(path));
        QVERIFY_THROWS_EXCEPTION(db::DbError, d.open());
        QVERIFY(!d.isOpen());
    }

    void demoDataIsDeterministic() {
        // Two separately built fixture files must match cell for cell, with 100 products.
        TestOrderDb a, b;
        QCOMPARE(catalogueDigest(a), catalogueDigest(b));
        QCOMPARE(a.scalar(QStringLiteral("SELECT COUNT(*) FROM TBLSTSABIT")), QVariant(100LL));
    }

    void traceWritesStatementsAndMasksSecrets() {
        TestOrderDb t;
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("iz.log"));
        t.db().setTrace(std::make_shared<db::StatementTrace>(file));
        // KOD's value must show in the log, while PASS and SIFRE hold secrets that must be masked,
        // as PASS=***.
        db::ParamList params{{QStringLiteral("KOD"), db::ParamType::String, db::ParamDir::Input, QStringLiteral("B1001")},
                             {QStringLiteral("PASS"), db::ParamType::String, db::ParamDir::Input, QStringLiteral("gizli-1")},
                             {QStringLiteral("SIFRE"), db::ParamType::String, db::ParamDir::Input, QStringLiteral("gizli-2")}};
        t.db().execute(QStringLiteral("SELECT :KOD AS K, :PASS AS P, :SIFRE AS S"), params);
        QVERIFY_THROWS_EXCEPTION(db::DbError, t.db().execute(QStringLiteral("SELECT * FROM YOK_TABLO")));
        // Brace-quoted PWD values holding a doubled closing brace, given twice, so every part of
        // both values must be hidden, not only the text up to the first brace.
        t.db().trace()->event(QStringLiteral("dbSirket"), QStringLiteral("DRIVER={FreeTDS};UID=sa;PWD={gizli;3}}gizli};APP=x;PWD={gizli}y;gizli};X=1"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString log = QString::fromUtf8(f.readAll());
        // No fragment of any secret may appear anywhere in the log.
        QVERIFY2(!log.contains(QStringLiteral("gizli")), qPrintable(log));
        QVERIFY(log.contains(QStringLiteral("KOD='B1001'")));
        QVERIFY(log.contains(QStringLiteral("PASS=***")));
        QVERIFY(log.contains(QStringLiteral("rows=1")));
        QVERIFY(log.contains(QStringLiteral("ERROR no such table: YOK_TABLO")));
        // One line per event: the statement, the failed statement and the connection event, giving
        // three newlines.
        QCOMPARE(log.count(u'\n'), 3);
    }
};

PS_TEST(OrderDatabaseFileTest)
#include "database_file_test.moc"
