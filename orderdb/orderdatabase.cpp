#include "orderdb/orderdatabase.h"

#include "app/core/db/dberror.h"
#include "orderdb/demo/generator.h"
#include "orderdb/demo/sqlexec.h"
#include "orderdb/functions.h"
#include "orderdb/schema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <sqlite3.h>

namespace orderdb {

namespace {

// How long a client waits for another one that is creating or upgrading the
// file (a large demo database takes minutes to build).
constexpr int kLockWaitMs = 10 * 60 * 1000;

struct Handle {
    sqlite3* db = nullptr;
    ~Handle() { sqlite3_close_v2(db); }
};


void openHandle(Handle& h, const QString& path, int flags) {
    if (sqlite3_open_v2(QDir::toNativeSeparators(path).toUtf8().constData(), &h.db, flags, nullptr) != SQLITE_OK)
        throw db::DbError(QStringLiteral("Veritabanı açılamadı: %1: %2").arg(path, QString::fromUtf8(sqlite3_errmsg(h.db))),
                          QStringLiteral("08001"));
    sqlite3_busy_timeout(h.db, 30000);
    registerFunctions(h.db);
    // A row replaced by INSERT OR REPLACE runs the delete triggers too, so
    // that the kept search summaries see it leave (whatever the build's default).
    sqlite3_exec(h.db, "PRAGMA recursive_triggers=ON", nullptr, nullptr, nullptr);
}

int demoFactor(sqlite3* db) {
    sqlite3_stmt* stmt = nullptr;
    int factor = 0;
    if (sqlite3_prepare_v2(db, "SELECT meta_value FROM orderdb_meta WHERE meta_key='demo_scale'", -1, &stmt, nullptr) ==
            SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW)
        factor = sqlite3_column_int(stmt, 0);
    sqlite3_finalize(stmt);
    return factor;
}

} // namespace

QString OrderDatabase::defaultPath() {
    const QString env = qEnvironmentVariable("PS_ORDERDB");
    if (!env.isEmpty())
        return env;
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return QDir(dir).filePath(QStringLiteral("siparis.db"));
}

QString OrderDatabase::lockPath(const QString& path) {
    return path + QStringLiteral(".lock");
}

OrderDatabase::Outcome OrderDatabase::prepare(const QString& path, DemoScale scale) {
    Outcome out;
    out.toVersion = Schema::currentVersion();
    // A file that is already current needs nothing and no lock, so that a
    // reconnect never waits for anyone; anything else is decided again under
    // the lock.
    if (QFileInfo::exists(path)) {
        Handle h;
        openHandle(h, path, SQLITE_OPEN_READWRITE);
        const int version = Schema::fileVersion(h.db);
        if (version >= 0 && version <= out.toVersion && Schema::pendingMigrations(h.db).isEmpty()) {
            out.fromVersion = version;
            return out;
        }
    }
    // Clients started together on one file take turns: the first creates or
    // upgrades it, the others find it ready. The lock is never taken over for
    // its age (building takes long), only when its holder is gone.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QLockFile lock(lockPath(path));
    lock.setStaleLockTime(0);
    if (!lock.tryLock(kLockWaitMs))
        throw db::DbError(lock.error() == QLockFile::LockFailedError
                              ? QStringLiteral("Veritabanı dosyası başka bir program tarafından hazırlanıyor; "
                                               "beklenen sürede bitmedi (kilit dosyası: %1).")
                                    .arg(lock.fileName())
                              : QStringLiteral("Veritabanının kilit dosyası oluşturulamadı: %1").arg(lock.fileName()),
                          QStringLiteral("HYT00"));
    if (!QFileInfo::exists(path)) {
        // Built beside the target under a name of its own and renamed at the
        // end, so a failed start never leaves a half-made database behind.
        const QString tmp = QStringLiteral("%1.yeni-%2-%3")
                                .arg(path)
                                .arg(QCoreApplication::applicationPid())
                                .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        try {
            Handle h;
            openHandle(h, tmp, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
            execSql(h.db, "PRAGMA journal_mode=DELETE");
            Schema::upgrade(h.db, [&](sqlite3* db, const QList<int>& versions) {
                execSql(db, QByteArray("INSERT OR REPLACE INTO orderdb_meta VALUES ('demo_scale','" +
                                    QByteArray::number(scale.factor) + "')")
                             .constData());
                SeedContext ctx{db, scale};
                seedDemoData(ctx, versions);
            });
        } catch (...) {
            QFile::remove(tmp);
            throw;
        }
        if (!QFile::rename(tmp, path)) {
            QFile::remove(tmp);
            throw db::DbError(QStringLiteral("Veritabanı dosyası yerine konamadı: %1").arg(path));
        }
        out.created = true;
        return out;
    }

    Handle h;
    openHandle(h, path, SQLITE_OPEN_READWRITE);
    out.fromVersion = Schema::fileVersion(h.db);
    if (out.fromVersion < 0)
        throw db::DbError(QStringLiteral("Dosya bir sipariş veritabanı değil: %1").arg(path), QStringLiteral("08001"));
    if (out.fromVersion > out.toVersion)
        throw db::DbError(QStringLiteral("Veritabanı dosyası bu programdan yeni (sürüm %1, program %2).")
                              .arg(out.fromVersion)
                              .arg(out.toVersion));
    // Under the lock: what is missing now is what this client applies.
    if (Schema::pendingMigrations(h.db).isEmpty())
        return out;
    {
        out.backupPath = QStringLiteral("%1.v%2.yedek").arg(path).arg(out.fromVersion);
        QFile::remove(out.backupPath);
        execSql(h.db, QStringLiteral("VACUUM INTO '%1'").arg(QString(out.backupPath).replace(u'\'', QStringLiteral("''")))
                       .toUtf8()
                       .constData());
    }
    const int factor = demoFactor(h.db);
    Schema::upgrade(h.db, [&](sqlite3* db, const QList<int>& versions) {
        if (factor <= 0)
            return;  // not a demo database: only the schema moves
        SeedContext ctx{db, DemoScale{factor}};
        seedDemoData(ctx, versions);
    });
    return out;
}

} // namespace orderdb
