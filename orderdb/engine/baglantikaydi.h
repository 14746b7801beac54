#pragma once

#include <QString>
#include <memory>

struct sqlite3;
class QTimer;

namespace orderdb {

// A connection's row in TB_BAGLANTI, the embedded database's list of live
// client connections (a server keeps its own): written when the connection
// opens, its heartbeat SON_SINYAL renewed on a timer of the opening thread,
// removed when it closes. The list is a convenience: a failure to write it
// never fails the connection, and a heartbeat that meets an open transaction
// waits for the next tick.
class BaglantiKaydi {
public:
    // Registers `programName` ("B1001.t1.v1.0.0.0") on the open handle.
    BaglantiKaydi(sqlite3* h, const QString& programName);
    ~BaglantiKaydi();  // removes the row
    BaglantiKaydi(const BaglantiKaydi&) = delete;
    BaglantiKaydi& operator=(const BaglantiKaydi&) = delete;

    void sinyal();  // renews the heartbeat now
    qint64 id() const { return m_id; }

    // The heartbeat period (60 s); tests shorten it.
    static void setSinyalAraligi(int ms);
    static int sinyalAraligi();

    // The user code of a connection name: the text before the first ".t".
    static QString kullaniciKodu(const QString& programName);

private:
    bool run(const char* sql, bool withName);

    sqlite3* m_h;
    QString m_name;
    qint64 m_id = 0;
    std::unique_ptr<QTimer> m_timer;
};

} // namespace orderdb
