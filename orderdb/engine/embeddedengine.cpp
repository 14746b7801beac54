#include "orderdb/engine/embeddedengine.h"

#include "app/core/db/dberror.h"
#include "orderdb/engine/baglantikaydi.h"
#include "orderdb/engine/procedures.h"
#include "orderdb/engine/sqlitevalues.h"
#include "orderdb/engine/tsqltranslator.h"
#include "orderdb/functions.h"
#include "orderdb/schema.h"

#include <QDeadlineTimer>
#include <QScopeGuard>
#include <QMutex>
#include <atomic>
#include <QDir>
#include <QFileInfo>
#include <sqlite3.h>

#include <memory>
#include <optional>

namespace orderdb {

namespace {

// Once the prepared-statement cache reaches this size it is emptied whole, not trimmed.
constexpr int kStatementCacheLimit = 256;
// Same rule for the translation cache: at 2048 entries it is cleared and refilled from the next
// text.
constexpr int kTranslationCacheLimit = 2048;

// Builds the client-facing error. rc & 0xff keeps the primary code, so an extended code such as
// SQLITE_CONSTRAINT_UNIQUE lands on the SQLITE_CONSTRAINT case. The reported native code is the
// handle's extended code when there is a handle.
db::DbError sqliteError(sqlite3* h, int rc, const QString& context = {}) {
    const int code = h ? sqlite3_extended_errcode(h) : rc;
    QString msg = h ? QString::fromUtf8(sqlite3_errmsg(h)) : QString::fromUtf8(sqlite3_errstr(rc));
    if (!context.isEmpty())
        msg = context + QStringLiteral(": ") + msg;
    // The file is reached without a network: nothing here is a lost
    // connection. A busy database and a time-out are time-outs (HYT00); a
    // damaged or unreadable file is a general error (HY000). Both reach the
    // user.
    QString state;
    switch (rc & 0xff) {
    case SQLITE_CONSTRAINT: state = QStringLiteral("23000"); break;
    case SQLITE_BUSY: case SQLITE_LOCKED:
        state = QStringLiteral("HYT00");
        msg = QStringLiteral("Veritabanı başka bir bağlantının işlemi nedeniyle meşgul; süre doldu (%1).").arg(msg);
        break;
    case SQLITE_INTERRUPT:
        state = QStringLiteral("HYT00");
        msg = QStringLiteral("Sorgu zaman aşımına uğradı (Query timeout expired).");
        break;
    case SQLITE_IOERR: case SQLITE_CANTOPEN: case SQLITE_NOTADB: case SQLITE_CORRUPT: case SQLITE_FULL:
        state = QStringLiteral("HY000");
        msg = QStringLiteral("Veritabanı dosyası okunamadı veya yazılamadı: %1").arg(msg);
        break;
    // Any other failure, such as a syntax error or a missing table, is reported as 42000.
    default: state = QStringLiteral("42000"); break;
    }
    return db::DbError(msg, state, code);
}

// Lets a StmtPtr finalize a batch statement on every exit from runBatch, including throws.
struct StmtDeleter {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using StmtPtr = std::unique_ptr<sqlite3_stmt, StmtDeleter>;

bool onlyTrivia(const char16_t* p) {
    // What follows the last statement: blanks, ';' and comments only.
    while (*p) {
        if (*p == u' ' || *p == u'\t' || *p == u'\r' || *p == u'\n' || *p == u';') {
            ++p;
        } else if (p[0] == u'-' && p[1] == u'-') {
            while (*p && *p != u'\n')
                ++p;
        } else if (p[0] == u'/' && p[1] == u'*') {
            p += 2;
            while (*p && !(p[0] == u'*' && p[1] == u'/'))
                ++p;
            if (*p)
                p += 2;
        } else {
            return false;
        }
    }
    return true;
}

} // namespace

// Per-connection state. It is used from one thread, except for cancelled and interrupt(), which
// handleLock guards against open and close.
struct EmbeddedEngine::Impl {
    QString path;
    QString programName;                    // the client's connection name, registered in TB_BAGLANTI
    std::unique_ptr<BaglantiKaydi> kayit;
    sqlite3* h = nullptr;
    // Set only by beginTransaction and cleared by commit, rollback or noteFailure; the
    // transactions opened by atomically do not set it.
    bool inTransaction = false;
    // SQLite ended the caller's transaction on its own (an interrupted write,
    // a full disk): nothing runs until the caller rolls back, so that its
    // later statements are not committed one by one.
    bool transactionLost = false;
    // Numbers the savepoint names, so nested atomically calls get ps_sp1, ps_sp2 and so on, and
    // each unwinds its own.
    int savepointDepth = 0;
    int callDepth = 0;  // > 0 while a statement or procedure of the client runs
    QDeadlineTimer deadline = QDeadlineTimer::Forever;
    std::atomic<bool> cancelled{false};  // interrupt() from another thread
    QMutex handleLock;                   // h against interrupt() while opening/closing
    // Set on a lock wait's first retry and reused for later retries, so one wait has one limit.
    QDeadlineTimer busyDeadline;
    // Keyed by the full source text; shared pointers keep a translation that a caller holds alive
    // after the cache is cleared.
    QHash<QString, std::shared_ptr<const Translation>> translations;
    std::optional<ColumnTypes> columnTypes;  // read at the first translation
    // Owned raw handles, finalized by clearStatements, which runs in the destructor and in
    // close().
    QHash<QString, sqlite3_stmt*> statements;  // single-statement texts, prepared once

    ~Impl() { clearStatements(); }

    void clearStatements() {
        for (sqlite3_stmt* s : std::as_const(statements))
            sqlite3_finalize(s);
        statements.clear();
    }

    // Every use of the connection goes through here, so any call after close() fails with 08003.
    sqlite3* handle() const {
        if (!h)
            throw db::DbError(QStringLiteral("Veritabanı bağlantısı kapalı."), QStringLiteral("08003"));
        return h;
    }

    void exec(const char* sql) {
        char* err = nullptr;
        // sqlite3_exec runs every statement in sql in turn and stops at the first failure. The
        // error is rebuilt from the handle, so SQLite's buffer is only freed.
        const int rc = sqlite3_exec(handle(), sql, nullptr, nullptr, &err);
        if (rc != SQLITE_OK) {
            sqlite3_free(err);
            throw sqliteError(h, rc);
        }
    }

    // The column types are read from the open file only once, before the first translation, and
    // are passed to every translation after it.
    std::shared_ptr<const Translation> translate(const QString& sql) {
        auto it = translations.constFind(sql);
        if (it != translations.cend())
            return it.value();
        if (!columnTypes)
            columnTypes = readColumnTypes(handle());
        auto tr = std::make_shared<const Translation>(translateTSql(sql, *columnTypes));
        if (translations.size() >= kTranslationCacheLimit)
            translations.clear();
        translations.insert(sql, tr);
        return tr;
    }

    static int progress(void* self) {
        const Impl* d = static_cast<Impl*>(self);
        // SQLite calls this every 20000 instructions. Returning 1 aborts the statement with
        // SQLITE_INTERRUPT, which sqliteError reports as a time-out unless clientCall sees a
        // cancel.
        return d->cancelled.load(std::memory_order_relaxed) || d->deadline.hasExpired() ? 1 : 0;
    }

    // Waiting for another connection's write lock counts against the
    // statement's time-out; without one, a wait ends after the default
    // command time-out.
    static int busy(void* self, int count) {
        Impl* d = static_cast<Impl*>(self);
        if (count == 0)
            d->busyDeadline = d->deadline.isForever()
                                  ? QDeadlineTimer(qint64(db::DefaultCommandTimeout) * 1000)
                                  : d->deadline;
        const qint64 left = d->busyDeadline.remainingTime();
        // Returning 0 gives up the wait, and the statement fails with SQLITE_BUSY, reported as
        // HYT00.
        if (left == 0)
            return 0;
        // Back-off by retry: attempts 0 to 3 sleep 1, 2, 4 and 8 ms, attempts 4 to 9 sleep 10 ms,
        // later ones 50 ms. No sleep runs past the time left.
        const int step = count < 4 ? 1 << count : (count < 10 ? 10 : 50);
        sqlite3_sleep(int(left < 0 ? step : qMin<qint64>(step, left)));
        return 1;
    }

    // Between calls nothing is timed: a statement run on the bare handle
    // afterwards (the presence heartbeat) waits and runs as if on its own,
    // not under a time-out that a finished call asked for.
    void endTimeout() {
        deadline = QDeadlineTimer(QDeadlineTimer::Forever);
        cancelled = false;
    }

    void setTimeout(int seconds) {
        if (seconds > 0) {
            deadline = QDeadlineTimer(qint64(seconds) * 1000);
            sqlite3_progress_handler(h, 20000, &Impl::progress, this);
        } else {
            deadline = QDeadlineTimer(QDeadlineTimer::Forever);
            // The handler is installed even with no time limit because it is also what turns a
            // cancelled flag into an abort.
            sqlite3_progress_handler(h, 20000, &Impl::progress, this);  // interrupt() still ends it
        }
    }

    void refuseAfterLostTransaction() const {
        if (transactionLost)
            throw db::DbError(QStringLiteral("İşlem (transaction) bir hata nedeniyle geri alındı; değişiklikler "
                                             "kaydedilmedi. İşlem geri alınıp kapatılmadan yeni komut çalışmaz."),
                              QStringLiteral("25000"), 3930);
    }

    // After an error: SQLite may have rolled the whole transaction back itself.
    void noteFailure() {
        // Autocommit being on while inTransaction is still set means SQLite itself rolled back.
        // The flag is moved to transactionLost so later statements are refused rather than
        // committed one by one.
        if (inTransaction && h && sqlite3_get_autocommit(h)) {
            inTransaction = false;
            transactionLost = true;
        }
    }

    // Runs one call of the client: the time-out starts, and a transaction that
    // SQLite ended on its own is noted.
    template <typename F>
    auto clientCall(int timeoutSeconds, F&& body) {
        // Checked before any state changes, so a closed connection or a lost transaction fails
        // without touching the time-out.
        handle();
        refuseAfterLostTransaction();
        // Only the outermost call sets and clears the time-out and cancel flag. A procedure's
        // nested executeNative runs under the caller's limit.
        const bool outer = callDepth == 0;
        if (outer) {
            cancelled = false;
            setTimeout(timeoutSeconds);
        }
        ++callDepth;
        // The guard outlives the catch blocks below, so cancelled is still readable there before
        // endTimeout clears it.
        const auto bitir = qScopeGuard([this, outer] {
            if (outer)
                endTimeout();
        });
        try {
            auto result = body();
            --callDepth;
            if (outer && cancelled)  // stopped between statements of a procedure
                throw db::DbError(QStringLiteral("Sorgu iptal edildi."), QStringLiteral("HY008"));
            return result;
        } catch (const db::DbError& e) {
            --callDepth;
            noteFailure();
            // A cancel that surfaced as some other error, such as SQLITE_INTERRUPT's time-out
            // text, is reported as HY008 instead.
            if (outer && cancelled && e.sqlState() != QLatin1String("HY008"))
                throw db::DbError(QStringLiteral("Sorgu iptal edildi."), QStringLiteral("HY008"));
            throw;
        } catch (...) {
            --callDepth;
            noteFailure();
            throw;
        }
    }

    void bind(sqlite3_stmt* stmt, const db::ParamList& params, const QHash<QString, QVariant>* outputs) {
        const int count = sqlite3_bind_parameter_count(stmt);
        for (int i = 1; i <= count; ++i) {
            const char* raw = sqlite3_bind_parameter_name(stmt, i);
            // A plain "?" has no name and a "?1" begins with '?'. Both are refused, since values
            // are matched only by name.
            if (!raw || raw[0] == '?')
                throw db::DbError(QStringLiteral("Adsız parametre desteklenmiyor; parametreler :AD biçiminde yazılır."),
                                  QStringLiteral("07002"));
            // The prefix character (':', '@' or '$') is cut and the name upper-cased, so ":ad" and
            // ":AD" find the same value.
            const QString name = QString::fromUtf8(raw + 1).toUpper();
            const QVariant* value = nullptr;
            // Values already produced as outputs win over the caller's parameters of the same
            // name.
            if (outputs) {
                auto it = outputs->constFind(name);
                if (it != outputs->cend())
                    value = &it.value();
            }
            if (!value) {
                const int idx = db::indexOfParam(params, name);
                if (idx < 0)
                    throw db::DbError(QStringLiteral("':%1' parametresinin değeri verilmedi.").arg(name),
                                      QStringLiteral("07002"));
                value = &params[idx].value;
            }
            const int rc = bindValue(stmt, i, *value);
            if (rc != SQLITE_OK)
                throw sqliteError(h, rc);
        }
    }

    // Runs one prepared statement to its end; rows go into `out` when it has columns.
    void step(sqlite3_stmt* stmt, db::ResultSet& out, bool& hasRows) {
        const int cols = sqlite3_column_count(stmt);
        hasRows = cols > 0;
        // Declared types are read once per statement and drive how readValue converts each cell.
        std::vector<ColumnKind> kinds;
        if (hasRows) {
            QStringList names;
            names.reserve(cols);
            kinds.reserve(cols);
            for (int c = 0; c < cols; ++c) {
                names << QString::fromUtf8(sqlite3_column_name(stmt, c));
                kinds.push_back(columnKindOf(sqlite3_column_decltype(stmt, c)));
            }
            out = db::ResultSet(names);
        }
        int rc;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            for (int c = 0; c < cols; ++c)
                out.appendCell(readValue(stmt, c, kinds[size_t(c)]));
        }
        if (rc != SQLITE_DONE)
            throw sqliteError(h, rc);
        // The change count is kept only for statements without columns; a query's result carries
        // no affected-row count.
        if (!hasRows)
            out.setRowsAffected(sqlite3_changes(h));
    }

    db::ResultSet runSingle(sqlite3_stmt* stmt, const db::ParamList& params, QHash<QString, QVariant>* outputs) {
        // Resets and unbinds the statement on every exit, including a throw, so a cached statement
        // is never left half-run or holding old values.
        struct Reset {
            sqlite3_stmt* s;
            ~Reset() {
                sqlite3_reset(s);
                sqlite3_clear_bindings(s);
            }
        } reset{stmt};
        bind(stmt, params, outputs);
        db::ResultSet out;
        bool hasRows = false;
        step(stmt, out, hasRows);
        // When the row is taken as outputs, the caller gets an empty result instead of that row.
        if (hasRows && outputs && absorbOutputs(out, *outputs))
            return db::ResultSet();
        return out;
    }

    // A row whose columns are all named "@X" sets the outputs X instead of being a result.
    static bool absorbOutputs(const db::ResultSet& out, QHash<QString, QVariant>& outputs) {
        // For example, a result with columns "@TOPLAM" and "@ADET" stores TOPLAM and ADET; any
        // column without '@' keeps it an ordinary result.
        const bool all = std::all_of(out.columns().cbegin(), out.columns().cend(),
                                     [](const QString& c) { return c.startsWith(u'@'); });
        if (!all)
            return false;
        for (int c = 0; c < out.columnCount(); ++c)
            outputs.insert(out.columns()[c].mid(1).toUpper(), out.rowCount() ? out.at(0, c) : QVariant());
        return true;
    }

    db::ResultSet run(const QString& sql, const db::ParamList& params, QHash<QString, QVariant>* outputs);
    db::ResultSet runBatch(const QString& sql, const db::ParamList& params, QHash<QString, QVariant>* outputs);
    db::ResultSet callProc(EmbeddedEngine& self, const ProcedureDef& def, QHash<QString, QVariant> values,
                           QHash<QString, QVariant>* outValues);

    // Runs `body` atomically: inside a savepoint within a transaction, else in
    // its own transaction (IMMEDIATE when it writes, so writers queue).
    template <typename F>
    auto atomically(bool writes, F&& body) {
        // The own transaction is needed only when neither the client nor SQLite already has one
        // open.
        const bool own = !inTransaction && sqlite3_get_autocommit(h);
        // The depth is raised even for an own transaction so the decrements below always balance
        // it.
        const QByteArray sp = QByteArray("ps_sp") + QByteArray::number(++savepointDepth);
        try {
            // A failed BEGIN or SAVEPOINT leaves nothing to undo, so only the depth is restored.
            exec(own ? (writes ? "BEGIN IMMEDIATE" : "BEGIN") : QByteArray(QByteArray("SAVEPOINT ") + sp).constData());
        } catch (...) {
            --savepointDepth;
            throw;
        }
        try {
            auto result = body();
            exec(own ? "COMMIT" : QByteArray(QByteArray("RELEASE ") + sp).constData());
            --savepointDepth;
            return result;
        } catch (...) {
            --savepointDepth;
            // If SQLite already ended the transaction on its own, no ROLLBACK is sent.
            if (own) {
                if (!sqlite3_get_autocommit(h))
                    sqlite3_exec(h, "ROLLBACK", nullptr, nullptr, nullptr);
            } else {
                // ROLLBACK TO undoes the work, and RELEASE then removes the savepoint so it does
                // not stay on the stack. Errors here are ignored so the original exception
                // propagates.
                sqlite3_exec(h, QByteArray(QByteArray("ROLLBACK TO ") + sp + "; RELEASE " + sp).constData(), nullptr, nullptr, nullptr);
            }
            throw;
        }
    }
};

db::ResultSet EmbeddedEngine::Impl::run(const QString& sql, const db::ParamList& params,
                                        QHash<QString, QVariant>* outputs) {
    sqlite3* db = handle();
    // A cache hit skips both preparing and the multi-statement check, since only single-statement
    // text is ever stored.
    auto cached = statements.constFind(sql);
    if (cached != statements.cend())
        return runSingle(cached.value(), params, outputs);

    sqlite3_stmt* raw = nullptr;
    const void* tail = nullptr;
    // PERSISTENT tells SQLite the statement will be kept and reused. The length is in bytes, two
    // per UTF-16 unit.
    const int rc = sqlite3_prepare16_v3(db, sql.utf16(), int(sql.size() * 2), SQLITE_PREPARE_PERSISTENT, &raw, &tail);
    if (rc != SQLITE_OK)
        throw sqliteError(db, rc);
    if (!raw)
        return db::ResultSet();  // only comments
    // Text after the first statement means a batch. This prepared statement is dropped, and the
    // batch is prepared piece by piece and never cached.
    if (!onlyTrivia(static_cast<const char16_t*>(tail))) {
        sqlite3_finalize(raw);
        return runBatch(sql, params, outputs);
    }
    // The whole cache is finalized at the limit; statements are then prepared again as they come.
    if (statements.size() >= kStatementCacheLimit)
        clearStatements();
    statements.insert(sql, raw);
    return runSingle(raw, params, outputs);
}

db::ResultSet EmbeddedEngine::Impl::runBatch(const QString& sql, const db::ParamList& params,
                                             QHash<QString, QVariant>* outputs) {
    // Run as a write unit, so a failing statement undoes the earlier ones of the same batch.
    return atomically(true, [&] {
        db::ResultSet result;
        qint64 changes = 0;
        const char16_t* p = reinterpret_cast<const char16_t*>(sql.utf16());
        const char16_t* end = p + sql.size();
        while (p < end && !onlyTrivia(p)) {
            sqlite3_stmt* raw = nullptr;
            const void* tail = nullptr;
            // Each pass prepares from p up to the end; tail marks where the next statement begins.
            const int rc = sqlite3_prepare16_v2(h, p, int((end - p) * 2), &raw, &tail);
            if (rc != SQLITE_OK)
                throw sqliteError(h, rc);
            p = static_cast<const char16_t*>(tail);
            // A stretch that holds no statement yields no handle; p has already advanced past it.
            if (!raw)
                continue;
            StmtPtr stmt(raw);
            bind(raw, params, outputs);
            db::ResultSet out;
            bool hasRows = false;
            step(raw, out, hasRows);
            if (!hasRows) {
                changes += out.rowsAffected();
                continue;
            }
            // Each later result replaces the previous one, so "UPDATE ...; SELECT ..." returns the
            // SELECT's rows.
            if (!outputs || !absorbOutputs(out, *outputs))
                result = std::move(out);
        }
        // With no result set, the counts add up: an UPDATE of 3 rows and a DELETE of 2 report 5.
        if (!result.hasColumns())
            result.setRowsAffected(changes);
        return result;
    });
}

EmbeddedEngine::EmbeddedEngine(QString filePath) : d(std::make_unique<Impl>()) {
    d->path = std::move(filePath);
}

EmbeddedEngine::~EmbeddedEngine() { close(); }

void EmbeddedEngine::open() {
    if (d->h)
        return;
    // Checked first because the file is opened without SQLITE_OPEN_CREATE, which gives a clearer
    // message for a wrong path.
    if (!QFileInfo::exists(d->path))
        throw db::DbError(QStringLiteral("Veritabanı dosyası bulunamadı: %1").arg(d->path), QStringLiteral("08001"));
    // SQLite's own API on a handle of our own: the functions that run on the
    // handle are those of the library this program is linked with.
    // One thread at a time uses a connection (its statements, transaction and
    // caches here are not shared), so SQLite's own lock around every call is
    // left out: reading a result takes several calls per cell. interrupt()
    // from another thread needs no lock.
    sqlite3* h = nullptr;
    // Opening can still fail with a handle allocated, so the handle is closed here and its message
    // kept for the error.
    const int rc = sqlite3_open_v2(QDir::toNativeSeparators(d->path).toUtf8().constData(), &h,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        const QString err = h ? QString::fromUtf8(sqlite3_errmsg(h)) : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_close_v2(h);
        throw db::DbError(QStringLiteral("Veritabanı açılamadı: %1").arg(err), QStringLiteral("08001"), rc);
    }
    {
        // The handle is published under the lock so an interrupt() racing with open sees either
        // null or a complete handle.
        const QMutexLocker lock(&d->handleLock);
        d->h = h;
    }
    sqlite3_busy_handler(h, &Impl::busy, d.get());
    // The setup below, including a lock wait behind another writer, runs under the default
    // time-out; endTimeout lifts it once open succeeds.
    d->setTimeout(db::DefaultCommandTimeout);
    try {
        d->exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA foreign_keys=ON;"
                "PRAGMA temp_store=MEMORY; PRAGMA cache_size=-65536; PRAGMA recursive_triggers=ON;");
        registerFunctions(d->h);
        const int version = Schema::fileVersion(d->h);
        if (version != Schema::currentVersion())
            throw db::DbError(QStringLiteral("Veritabanı sürümü (%1) programın beklediği sürüm (%2) değil.")
                                  .arg(version)
                                  .arg(Schema::currentVersion()),
                              QStringLiteral("08001"));
        // The name must be set before open(); setting it later registers nothing until the next
        // open.
        if (!d->programName.isEmpty())
            d->kayit = std::make_unique<BaglantiKaydi>(d->h, d->programName);
    } catch (const db::DbError& e) {
        // close() undoes a half-done open: it removes the registration and releases the handle.
        close();
        if (e.sqlState().startsWith(QLatin1String("08")))
            throw;
        throw db::DbError(QStringLiteral("Veritabanı açılamadı: %1").arg(e.message()), QStringLiteral("08001"),
                          e.nativeCode());
    }
    d->endTimeout();
}

void EmbeddedEngine::setProgramName(const QString& name) { d->programName = name; }

QString EmbeddedEngine::programName() const { return d->programName; }

void EmbeddedEngine::close() {
    if (!d->h)
        return;
    // The registration goes first so its row is deleted while the handle is still open.
    d->kayit.reset();
    // Statements are finalized before the handle is closed, so the close does not wait on
    // statements left open.
    d->clearStatements();
    d->translations.clear();
    {
        const QMutexLocker lock(&d->handleLock);
        sqlite3_close_v2(d->h);
        d->h = nullptr;
    }
    d->inTransaction = false;
    d->transactionLost = false;
    d->savepointDepth = 0;
    d->callDepth = 0;
}

bool EmbeddedEngine::isOpen() const { return d->h != nullptr; }

void EmbeddedEngine::interrupt() {
    const QMutexLocker lock(&d->handleLock);
    // The flag is set even without a handle; the next outer call clears it before starting.
    d->cancelled = true;
    if (d->h)
        sqlite3_interrupt(d->h);
}

void EmbeddedEngine::beginTransaction() {
    d->handle();
    d->refuseAfterLostTransaction();
    if (d->inTransaction)
        throw db::DbError(QStringLiteral("Bağlantıda zaten açık bir işlem (transaction) var."), QStringLiteral("25000"));
    d->setTimeout(db::DefaultCommandTimeout);
    const auto bitir = qScopeGuard([this] { d->endTimeout(); });
    // IMMEDIATE takes the write lock now, waiting under the busy handler, so a write later in the
    // transaction cannot fail for lack of the lock.
    d->exec("BEGIN IMMEDIATE");
    d->inTransaction = true;
}

void EmbeddedEngine::commit() {
    d->handle();
    d->refuseAfterLostTransaction();
    if (!d->inTransaction)
        throw db::DbError(QStringLiteral("Onaylanacak bir işlem (transaction) yok."), QStringLiteral("25000"));
    d->setTimeout(db::DefaultCommandTimeout);
    const auto bitir = qScopeGuard([this] { d->endTimeout(); });
    try {
        d->exec("COMMIT");
    } catch (...) {
        // If SQLite ended the transaction itself the connection turns lost. A COMMIT that failed
        // while the transaction is still open, for example when busy, leaves inTransaction set so
        // the caller can retry or roll back.
        d->noteFailure();
        throw;
    }
    d->inTransaction = false;
}

void EmbeddedEngine::rollback() {
    // The lost state is cleared even with no transaction, since a lost transaction has already
    // dropped inTransaction.
    d->transactionLost = false;
    if (!d->inTransaction)
        return;
    d->inTransaction = false;
    // ROLLBACK is sent only if SQLite still has a transaction open.
    if (!sqlite3_get_autocommit(d->handle()))
        d->exec("ROLLBACK");
}

bool EmbeddedEngine::inTransaction() const { return d->inTransaction; }

db::ResultSet EmbeddedEngine::execute(const QString& sql, const db::ParamList& params, int timeoutSeconds) {
    return d->clientCall(timeoutSeconds, [&] { return executeTranslated(sql, params); });
}

db::ResultSet EmbeddedEngine::executeTranslated(const QString& sql, const db::ParamList& params) {
    const auto tr = d->translate(sql);
    // Nothing covers text with no statement. Exec is EXEC text for a registered procedure.
    // Statements is ordinary SQL that reaches run().
    switch (tr->kind) {
    case Translation::Kind::Nothing:
        return db::ResultSet();
    case Translation::Kind::Exec: {
        const ProcedureDef* def = ProcedureRegistry::instance().find(tr->procedure);
        if (!def)
            throw db::DbError(QStringLiteral("Could not find stored procedure '%1'.").arg(tr->procedure),
                              QStringLiteral("42000"), 2812);
        // Map the EXEC arguments onto the declared parameters.
        QHash<QString, QVariant> values;
        // Counts only unnamed arguments. In "EXEC P 5, @B = :x" against parameters (A, B), 5 goes
        // to A and B takes the caller's :x.
        int position = 0;
        for (const ExecArgument& arg : tr->arguments) {
            QString target = arg.targetName;
            if (target.isEmpty()) {
                if (position >= def->params.size())
                    throw db::DbError(QStringLiteral("%1 için fazla parametre verildi.").arg(def->name),
                                      QStringLiteral("07001"), 8144);
                target = def->params[position++].name;
            }
            QVariant v = arg.literal;
            // A placeholder overrides the literal, and its value comes from the caller's
            // parameters by name.
            if (!arg.placeholder.isEmpty()) {
                const int idx = db::indexOfParam(params, arg.placeholder);
                if (idx < 0)
                    throw db::DbError(QStringLiteral("':%1' parametresinin değeri verilmedi.").arg(arg.placeholder),
                                      QStringLiteral("07002"));
                v = params[idx].value;
            }
            values.insert(target, v);
        }
        // No output map is passed, so OUTPUT parameters of a procedure reached through EXEC text
        // are not returned to the caller.
        return d->callProc(*this, *def, std::move(values), nullptr);
    }
    case Translation::Kind::Statements:
        break;
    }
    return d->run(tr->sql, params, nullptr);
}

db::ResultSet EmbeddedEngine::Impl::callProc(EmbeddedEngine& self, const ProcedureDef& def,
                                             QHash<QString, QVariant> values, QHash<QString, QVariant>* outValues) {
    for (const ProcParamDecl& p : def.params) {
        if (values.contains(p.name))
            continue;
        // An output parameter without a default is accepted and starts from its declared default
        // value.
        if (!p.hasDefault && !p.output)
            throw db::DbError(QStringLiteral("Procedure or function '%1' expects parameter '@%2', which was not supplied.")
                                  .arg(def.name, p.name),
                              QStringLiteral("07002"), 201);
        values.insert(p.name, p.defaultValue);
    }
    // A name that matches no declared parameter fails with 8145 before any of the body runs.
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const bool declared = std::any_of(def.params.cbegin(), def.params.cend(),
                                          [&](const ProcParamDecl& p) { return p.name == it.key(); });
        if (!declared)
            throw db::DbError(QStringLiteral("@%1 is not a parameter for procedure %2.").arg(it.key(), def.name),
                              QStringLiteral("07009"), 8145);
    }
    // A procedure that does not write opens a plain BEGIN, so readers do not queue for the write
    // lock.
    return atomically(def.writes, [&] {
        ProcCall call(self, values);
        db::ResultSet result = def.body(call);
        if (outValues)
            *outValues = call.values();
        return result;
    });
}

db::ResultSet EmbeddedEngine::callProcedure(const QString& name, db::ParamList& params, int timeoutSeconds) {
    return d->clientCall(timeoutSeconds, [&] { return callNamedProcedure(name, params); });
}

db::ResultSet EmbeddedEngine::callNamedProcedure(const QString& name, db::ParamList& params) {
    QString bare = name.trimmed();
    // A leading "dbo." is dropped in any letter case, so "DBO.X" and "X" find the same procedure.
    if (bare.startsWith(QLatin1String("dbo."), Qt::CaseInsensitive))
        bare = bare.mid(4);
    const ProcedureDef* def = ProcedureRegistry::instance().find(bare);
    if (!def)
        throw db::DbError(QStringLiteral("Could not find stored procedure '%1'.").arg(bare), QStringLiteral("42000"), 2812);
    QHash<QString, QVariant> values;
    // Output-direction parameters carry no input; they are filled only from the procedure's final
    // values.
    for (const db::Param& p : params)
        if (p.dir != db::ParamDir::Output)
            values.insert(db::normalizedParamName(p.name), p.value);
    QHash<QString, QVariant> outValues;
    db::ResultSet result = d->callProc(*this, *def, std::move(values), &outValues);
    // A parameter whose name the procedure never set gets a null QVariant.
    for (db::Param& p : params)
        if (p.isOutput())
            p.value = outValues.value(db::normalizedParamName(p.name));
    return result;
}

db::ResultSet EmbeddedEngine::executeNative(const QString& sql, const db::ParamList& params,
                                            QHash<QString, QVariant>* outputs) {
    // Inside a procedure the call's time-out goes on; on its own it has the default.
    return d->clientCall(db::DefaultCommandTimeout, [&] { return d->run(sql, params, outputs); });
}

QString EmbeddedEngine::describe() const { return QStringLiteral("embedded:%1").arg(d->path); }

sqlite3* EmbeddedEngine::handle() const { return d->handle(); }

QString EmbeddedEngine::filePath() const { return d->path; }

} // namespace orderdb
