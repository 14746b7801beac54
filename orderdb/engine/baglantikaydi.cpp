/*
 * Keeps one row per open connection in TB_BAGLANTI. The constructor inserts the row and remembers
 * its rowid, a timer renews SON_SINYAL through sinyal(), and the destructor deletes the row. Every
 * write goes through run(), which reports failure only as false. The id stays 0 after a failed
 * insert, which turns the heartbeat and the delete into no-ops.
 */
#include "orderdb/engine/baglantikaydi.h"

#include <QCoreApplication>
#include <QTimer>
#include <atomic>
#include <sqlite3.h>

namespace orderdb {

namespace {
// Shared by all instances; the constructor reads it only when it starts its timer, so a change
// affects only connections opened later.
std::atomic<int> g_aralik{60000};
constexpr char kSimdi[] = "strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime')";
} // namespace

void BaglantiKaydi::setSinyalAraligi(int ms) { g_aralik = ms; }
int BaglantiKaydi::sinyalAraligi() { return g_aralik; }

QString BaglantiKaydi::kullaniciKodu(const QString& programName) {
    // Case-insensitive, so "B1001.T2" also gives "B1001"; a name with no ".t" yields an empty
    // code.
    const int at = programName.indexOf(QLatin1String(".t"), 0, Qt::CaseInsensitive);
    return at < 0 ? QString() : programName.left(at);
}

BaglantiKaydi::BaglantiKaydi(sqlite3* h, const QString& programName) : m_h(h), m_name(programName) {
    const QByteArray sql = QByteArray("INSERT INTO TB_BAGLANTI (program_name, KULLANICI_KODU, BASLANGIC, SON_SINYAL) "
                                      "VALUES (?1, ?2, ") + kSimdi + ", " + kSimdi + ")";
    if (!run(sql.constData(), true))
        return;
    m_id = sqlite3_last_insert_rowid(m_h);
    // Without a QCoreApplication there is no event loop to drive the timer, so the row is written
    // but never renewed.
    if (QCoreApplication::instance()) {
        m_timer = std::make_unique<QTimer>();
        m_timer->setInterval(sinyalAraligi());
        QObject::connect(m_timer.get(), &QTimer::timeout, [this] { sinyal(); });
        m_timer->start();
    }
}

BaglantiKaydi::~BaglantiKaydi() {
    // The timer is stopped first so no tick runs during or after the delete. The row is removed
    // only outside a transaction, so an open transaction leaves it in place.
    m_timer.reset();
    if (m_id > 0 && sqlite3_get_autocommit(m_h))
        run("DELETE FROM TB_BAGLANTI WHERE BAGLANTI_ID = ?3", false);
}

void BaglantiKaydi::sinyal() {
    if (m_id <= 0 || !sqlite3_get_autocommit(m_h))
        return;  // inside the owner's transaction: the next tick renews it
    const QByteArray sql = QByteArray("UPDATE TB_BAGLANTI SET SON_SINYAL = ") + kSimdi + " WHERE BAGLANTI_ID = ?3";
    run(sql.constData(), false);
}

bool BaglantiKaydi::run(const char* sql, bool withName) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(m_h, sql, -1, &stmt, nullptr) != SQLITE_OK)
        return false;
    if (withName) {
        const QString kod = kullaniciKodu(m_name);
        // Lengths are in bytes, two per UTF-16 unit.
        sqlite3_bind_text16(stmt, 1, m_name.utf16(), int(m_name.size() * 2), SQLITE_TRANSIENT);
        sqlite3_bind_text16(stmt, 2, kod.utf16(), int(kod.size() * 2), SQLITE_TRANSIENT);
    } else {
        sqlite3_bind_int64(stmt, 3, m_id);
    }
    const int rc = sqlite3_step(stmt);
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE;
}

} // namespace orderdb
