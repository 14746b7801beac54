#include "app/core/db/dberror.h"
#include "app/core/db/trace.h"
#include "orderdb/engine/embeddedengine.h"
#include "orderdb/functions.h"
#include "orderdb/orderdatabase.h"
#include "orderdb/schema.h"
#include "tests/support/fixture.h"
#include "tests/support/testregistry.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sqlite3.h>

using orderdb::OrderDatabase;

namespace {

void rawExec(const QString& path, const char* sql) {
    sqlite3* h = nullptr;
    QVERIFY(sqlite3_open(QFile::encodeName(path).constData(), &h) == SQLITE_OK);
    orderdb::registerFunctions(h);  // the text order the file's indexes were built in
    char* err = nullptr;
    const int rc = sqlite3_exec(h, sql, nullptr, nullptr, &err);
    const QString message = QString::fromUtf8(err ? err : "");
    sqlite3_free(err);
    QVERIFY2(rc == SQLITE_OK, qPrintable(message));
    sqlite3_close(h);
}

QByteArray catalogueDigest(TestOrderDb& t) {
    const db::ResultSet r = t.db().execute(QStringLiteral("SELECT * FROM TBLSTSABIT ORDER BY STOK_KODU"));
    QCryptographicHash h(QCryptographicHash::Sha1);
    for (int row = 0; row < r.rowCount(); ++row)
        for (int c = 0; c < r.columnCount(); ++c)
            h.addData(r.at(row, c).toString().toUtf8());
    return h.result().toHex();
}

} // namespace

class OrderDatabaseFileTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void createsOnceAndNeverReplaces() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a/b/siparis.db"));
        const auto first = OrderDatabase::prepare(path, orderdb::DemoScale::fixture());
        QVERIFY(first.created);
        QCOMPARE(first.toVersion, orderdb::Schema::currentVersion());
        rawExec(path, "DELETE FROM TBLSTSABIT WHERE rowid > 10");
        const auto second = OrderDatabase::prepare(path, orderdb::DemoScale::fixture());
        QVERIFY(!second.created);
        db::Database d;
        d.setEngine(std::make_unique<orderdb::EmbeddedEngine>(path));
        d.open();
        QCOMPARE(d.execute(QStringLiteral("SELECT COUNT(*) FROM TBLSTSABIT")).at(0, 0), QVariant(10LL));
        QVERIFY(!QFile::exists(path + QStringLiteral(".yeni")));
    }

    void upgradesAnOlderFileInPlaceAfterABackup() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("eski.db"));
        rawExec(path, "CREATE TABLE KULLANICI_NOTU (NOT_METNI TEXT); INSERT INTO KULLANICI_NOTU VALUES ('kalsın');");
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
        OrderDatabase::prepare(path, orderdb::DemoScale::fixture());
        // As if the file had been made before the login tables' migration existed.
        rawExec(path, "DELETE FROM orderdb_migrations WHERE version = 3;"
                      "ALTER TABLE TB_AYARLAR DROP COLUMN PROGRAMMUSTERI_ISPASSIVE;"
                      "ALTER TABLE TB_AYARLAR DROP COLUMN PROGRAMPLASIYER_ISPASSIVE;"
                      "ALTER TABLE TB_AYARLAR DROP COLUMN PROGRAMPASSIVE_MESSAGE;"
                      "DROP TABLE tb_carisabit; DROP TABLE tb_plasiyer;");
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
            const int rc = sqlite3_exec(h, "REINDEX NOCASE; DELETE FROM orderdb_migrations WHERE version = 35;"
                                           "PRAGMA user_version = 30;", nullptr, nullptr, nullptr);
            sqlite3_close(h);
            QCOMPARE(rc, SQLITE_OK);
        }
        OrderDatabase::prepare(path, orderdb::DemoScale::fixture());
        db::Database d;
        d.setEngine(std::make_unique<orderdb::EmbeddedEngine>(path));
        d.open();
        QCOMPARE(d.execute(QStringLiteral("PRAGMA integrity_check")).at(0, 0).toString(), QStringLiteral("ok"));
    }

    void refusesAFileNewerThanTheProgram() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("yeni.db"));
        OrderDatabase::prepare(path, orderdb::DemoScale::fixture());
        rawExec(path, "PRAGMA user_version = 9999");
        QVERIFY_THROWS_EXCEPTION(db::DbError, OrderDatabase::prepare(path, orderdb::DemoScale::fixture()));
        db::Database d;
        d.setEngine(std::make_unique<orderdb::EmbeddedEngine>(path));
        QVERIFY_THROWS_EXCEPTION(db::DbError, d.open());
        QVERIFY(!d.isOpen());
    }

    void demoDataIsDeterministic() {
        TestOrderDb a, b;
        QCOMPARE(catalogueDigest(a), catalogueDigest(b));
        QCOMPARE(a.scalar(QStringLiteral("SELECT COUNT(*) FROM TBLSTSABIT")), QVariant(100LL));
    }

    void traceWritesStatementsAndMasksSecrets() {
        TestOrderDb t;
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("iz.log"));
        t.db().setTrace(std::make_shared<db::StatementTrace>(file));
        db::ParamList params{{QStringLiteral("KOD"), db::ParamType::String, db::ParamDir::Input, QStringLiteral("B1001")},
                             {QStringLiteral("PASS"), db::ParamType::String, db::ParamDir::Input, QStringLiteral("gizli-1")},
                             {QStringLiteral("SIFRE"), db::ParamType::String, db::ParamDir::Input, QStringLiteral("gizli-2")}};
        t.db().execute(QStringLiteral("SELECT :KOD AS K, :PASS AS P, :SIFRE AS S"), params);
        QVERIFY_THROWS_EXCEPTION(db::DbError, t.db().execute(QStringLiteral("SELECT * FROM YOK_TABLO")));
        t.db().trace()->event(QStringLiteral("dbSirket"), QStringLiteral("DRIVER={FreeTDS};UID=sa;PWD={gizli;3}}gizli};APP=x;PWD={gizli}y;gizli};X=1"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString log = QString::fromUtf8(f.readAll());
        QVERIFY2(!log.contains(QStringLiteral("gizli")), qPrintable(log));
        QVERIFY(log.contains(QStringLiteral("KOD='B1001'")));
        QVERIFY(log.contains(QStringLiteral("PASS=***")));
        QVERIFY(log.contains(QStringLiteral("rows=1")));
        QVERIFY(log.contains(QStringLiteral("ERROR no such table: YOK_TABLO")));
        QCOMPARE(log.count(u'\n'), 3);
    }
};

PS_TEST(OrderDatabaseFileTest)
#include "database_file_test.moc"
