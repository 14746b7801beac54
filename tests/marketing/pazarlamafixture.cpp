/*
 * Test doubles for the marketing tests. IzlenenMotor wraps a real engine and records each calling
 * thread and each statement text in an Ortak that every engine from one maker shares. It can also
 * hold each engine's first statement on a semaphore, or make opening or statements fail.
 * PazarlamaDb empties the marketing tables of the fixture database and inserts pictures. It also
 * hands out engine makers that open new embedded engines on the same file and wrap them in
 * IzlenenMotor. Each maker counts the engines it makes and notes the application name asked for.
 */
#include "tests/marketing/pazarlamafixture.h"

#include "app/core/db/dberror.h"
#include "orderdb/engine/embeddedengine.h"

#include <QBuffer>
#include <QDateTime>
#include <QImage>

// Each thread is noted once, so threadler holds distinct threads in the order they first called.
void IzlenenMotor::not_() {
    QMutexLocker l(&m_o->lock);
    if (!m_o->threadler.contains(QThread::currentThread()))
        m_o->threadler << QThread::currentThread();
}

void IzlenenMotor::open() {
    not_();
    // The failure comes before the inner engine opens, so the inner engine stays closed.
    if (m_o->baglantiHatasi)
        throw db::DbError(QStringLiteral("Sunucuya bağlanılamadı"), QStringLiteral("08001"));
    m_ic->open();
}

db::ResultSet IzlenenMotor::execute(const QString& sql, const db::ParamList& params, int timeout) {
    not_();
    {
        QMutexLocker l(&m_o->lock);
        const int ipos = db::indexOfParam(params, QStringLiteral("IPOS"));
        // Paged statements are told apart by their IPOS value, as in "<sql>:IPOS=2".
        m_o->cagrilar << (ipos >= 0 ? QStringLiteral("%1:IPOS=%2").arg(sql).arg(params[ipos].value.toInt()) : sql);
    }
    // m_bekledi belongs to one engine: each engine waits on kapi only at its first statement, and
    // one release frees one waiting engine.
    if (m_o->kapi && !m_bekledi) {
        m_bekledi = true;
        m_o->kapi->acquire();
    }
    // This is checked after the gate, so a held statement can still fail once it is released.
    if (m_o->hataVer)
        throw db::DbError(QStringLiteral("Sunucuya ulaşılamadı"), QStringLiteral("08S01"));
    return m_ic->execute(sql, params, timeout);
}

PazarlamaDb::PazarlamaDb() {
    // Every test starts with no rows in these six tables.
    for (const char* t : {"TB_BANNER", "TB_FOOTER", "TB_REKLAM", "tb_reklamdetay", "TB_YURUYENYAZI",
                          "TB_PLASIYER_BILDIRIM"})
        sql(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
}

void PazarlamaDb::sql(const QString& text, const db::ParamList& params) { db().execute(text, params); }

QByteArray PazarlamaDb::png(int w, int h, QRgb renk) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(renk);
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return bytes;
}

int PazarlamaDb::resim(const QString& konum, const QByteArray& resim, const QString& isLink, const QString& aramaText,
                       const QString& marka, const QString& link, const QString& bitis) {
    const auto zaman = [](const QDateTime& t) { return t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")); };
    const QDateTime simdi = QDateTime::currentDateTime();
    db::ParamList p = {
        {QStringLiteral("RESIM"), db::ParamType::String, db::ParamDir::Input, resim},
        {QStringLiteral("ISLINK"), db::ParamType::String, db::ParamDir::Input, isLink},
        {QStringLiteral("ARAMATEXT"), db::ParamType::String, db::ParamDir::Input, aramaText},
        {QStringLiteral("MARKA"), db::ParamType::String, db::ParamDir::Input, marka},
        {QStringLiteral("LINK"), db::ParamType::String, db::ParamDir::Input, link},
        {QStringLiteral("BAS"), db::ParamType::String, db::ParamDir::Input, zaman(simdi.addDays(-1))},
        {QStringLiteral("SON"), db::ParamType::String, db::ParamDir::Input,
         bitis.isEmpty() ? zaman(simdi.addDays(365)) : bitis},
    };
    if (konum.isEmpty()) {
        sql(QStringLiteral("INSERT INTO TB_FOOTER (RESIM, ISLINK, ARAMATEXT, MARKA, LINK, BASLAMA_ZAMANI, BITIS_ZAMANI) "
                           "VALUES (:RESIM, :ISLINK, :ARAMATEXT, :MARKA, :LINK, :BAS, :SON)"),
            p);
    } else {
        // Only TB_BANNER has a KONUM column, so the parameter is added for banners only.
        p << db::Param{QStringLiteral("KONUM"), db::ParamType::String, db::ParamDir::Input, konum};
        sql(QStringLiteral("INSERT INTO TB_BANNER (KONUM, RESIM, ISLINK, ARAMATEXT, MARKA, LINK, BASLAMA_ZAMANI, "
                           "BITIS_ZAMANI) VALUES (:KONUM, :RESIM, :ISLINK, :ARAMATEXT, :MARKA, :LINK, :BAS, :SON)"),
            p);
    }
    // Answers the largest key of whichever table was just written.
    return m_db.scalar(konum.isEmpty() ? QStringLiteral("SELECT MAX(INCKEYNO) FROM TB_FOOTER")
                                       : QStringLiteral("SELECT MAX(INCKEYNO) FROM TB_BANNER")).toInt();
}

std::function<std::unique_ptr<db::Engine>(const db::ConnectionParams&)>
PazarlamaDb::motor(std::shared_ptr<IzlenenMotor::Ortak> ortak) {
    const QString path = m_db.path();
    // The maker captures this, so the PazarlamaDb must outlive every call of it. Calls may run on
    // load threads, hence the lock around m_appNames and the atomic counter.
    return [this, path, ortak](const db::ConnectionParams& p) -> std::unique_ptr<db::Engine> {
        {
            QMutexLocker l(&m_lock);
            m_appNames << p.appName;
        }
        ++m_motorSayisi;
        auto e = std::make_unique<orderdb::EmbeddedEngine>(path);
        e->setProgramName(p.appName);
        return std::make_unique<IzlenenMotor>(std::move(e), ortak);
    };
}

QStringList PazarlamaDb::appNames() const {
    QMutexLocker l(&m_lock);
    return m_appNames;
}
