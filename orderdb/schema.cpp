#include "orderdb/schema.h"

#include "app/core/db/dberror.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QSet>
#include <sqlite3.h>

namespace orderdb {

namespace {

QMap<int, QString> migrations() {
    QMap<int, QString> out;
    QDir dir(QStringLiteral(":/orderdb/schema"));
    for (const QString& file : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
        bool ok = false;
        const int version = file.section(u'_', 0, 0).toInt(&ok);
        if (ok)
            out.insert(version, dir.filePath(file));
    }
    return out;
}

void exec(sqlite3* db, const QByteArray& sql) {
    char* err = nullptr;
    if (sqlite3_exec(db, sql.constData(), nullptr, nullptr, &err) != SQLITE_OK) {
        const QString msg = QString::fromUtf8(err ? err : sqlite3_errmsg(db));
        sqlite3_free(err);
        throw db::DbError(msg, QStringLiteral("42000"), sqlite3_extended_errcode(db));
    }
}

} // namespace

int Schema::currentVersion() {
    static const int version = migrations().isEmpty() ? 0 : migrations().lastKey();
    return version;
}

int Schema::fileVersion(sqlite3* db) {
    sqlite3_stmt* stmt = nullptr;
    int version = -1;
    if (sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
        version = sqlite3_column_int(stmt, 0);
    sqlite3_finalize(stmt);
    return version;
}

QList<int> Schema::pendingMigrations(sqlite3* db) {
    // Migrations are numbered in ranges per subject, so a later-numbered file
    // may be applied before an earlier-numbered one arrives: the applied set
    // is recorded, not only the highest number. A file from before the record
    // existed has applied everything up to its version.
    QSet<int> applied;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT version FROM orderdb_migrations", -1, &stmt, nullptr) == SQLITE_OK) {
        while (sqlite3_step(stmt) == SQLITE_ROW)
            applied.insert(sqlite3_column_int(stmt, 0));
    } else {
        const int version = fileVersion(db);
        for (int v : migrations().keys())
            if (v <= version)
                applied.insert(v);
    }
    sqlite3_finalize(stmt);
    QList<int> pending;
    for (int v : migrations().keys())
        if (!applied.contains(v))
            pending << v;
    return pending;
}

void Schema::upgrade(sqlite3* db, const Step& afterwards) {
    // The version and the missing migrations are read under the write lock,
    // so that a second writer never applies what the first one just did.
    exec(db, "BEGIN IMMEDIATE");
    try {
        const int from = fileVersion(db);
        if (from > currentVersion())
            throw db::DbError(QStringLiteral("Veritabanı dosyası bu programdan yeni (sürüm %1, program %2).")
                                  .arg(from)
                                  .arg(currentVersion()));
        const QList<int> pending = pendingMigrations(db);
        if (pending.isEmpty()) {
            exec(db, "COMMIT");
            return;
        }
        const auto all = migrations();
        exec(db, "CREATE TABLE IF NOT EXISTS orderdb_migrations (version INTEGER PRIMARY KEY)");
        for (int v = 1; v <= from; ++v)  // record what an older file had
            if (all.contains(v) && !pending.contains(v))
                exec(db, "INSERT OR IGNORE INTO orderdb_migrations VALUES (" + QByteArray::number(v) + ")");
        for (int version : pending) {
            QFile f(all.value(version));
            if (!f.open(QIODevice::ReadOnly))
                throw db::DbError(QStringLiteral("Şema dosyası okunamadı: %1").arg(all.value(version)));
            exec(db, f.readAll());
            exec(db, "INSERT INTO orderdb_migrations VALUES (" + QByteArray::number(version) + ")");
        }
        if (afterwards)
            afterwards(db, pending);
        exec(db, "PRAGMA user_version = " + QByteArray::number(currentVersion()));
        exec(db, "COMMIT");
    } catch (...) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

} // namespace orderdb
