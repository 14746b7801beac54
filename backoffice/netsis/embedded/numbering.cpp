#include "backoffice/netsis/embedded/numbering.h"

#include "app/core/db/dberror.h"
#include "app/core/db/query.h"
#include "backoffice/netsis/embedded/tables.h"

#include <optional>

namespace netsis::embedded {

namespace {

// A session that vanished without closing its company (a crash) loses its
// numbers after an hour. Holds are dated and aged by the database's clock, so
// a client whose own clock is wrong neither frees other clients' live holds
// nor keeps dead ones.
#define PS_HOLD_LIVE_SINCE "DATEADD(second, -3600, GETDATE())"

bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// The series and sequence of a number written by format(); false for any other text.
bool split(const QString& number, QString& series, qint64& n) {
    if (number.size() != Numbering::NumberLength)
        return false;
    qsizetype i = number.size();
    while (i > 0 && isAsciiDigit(number[i - 1]))
        --i;
    if (i == number.size())
        return false;
    series = number.left(i);
    n = number.mid(i).toLongLong();
    return true;
}

} // namespace

Numbering::Numbering(db::Database& db, DocumentKind kind, QString session)
    : m_db(db), m_ftirsip(tablesOf(kind).ftirsip), m_headerTable(tablesOf(kind).headerTable),
      m_session(std::move(session)) {}

QString Numbering::format(const QString& series, qint64 n) {
    const qsizetype digits = NumberLength - series.size();
    if (digits < 1)
        throw db::DbError(
            QStringLiteral("Seri en fazla %1 karakter olabilir: %2").arg(NumberLength - 1).arg(series));
    if (!series.isEmpty() && isAsciiDigit(series.back()))
        throw db::DbError(QStringLiteral("Seri rakamla bitemez: %1").arg(series));
    QString sequence = QString::number(n);
    if (sequence.size() > digits)
        throw db::DbError(QStringLiteral("%1 serisinin numaraları tükendi.").arg(series));
    return series + sequence.rightJustified(digits, u'0');
}

qint64 Numbering::lastNumber(const QString& series) {
    db::Query q(m_db,
                QStringLiteral("SELECT SON_NO FROM TBLBELGESERI WHERE FTIRSIP = :FTIRSIP AND SERI = :SERI"));
    q.setParam(QStringLiteral("FTIRSIP"), m_ftirsip);
    q.setParam(QStringLiteral("SERI"), series);
    q.open();
    return q.fieldByName(QStringLiteral("SON_NO")).asLargeInt();
}

bool Numbering::isSaved(const QString& number) {
    db::Query q(m_db,
                QStringLiteral("SELECT COUNT(*) AS ADET FROM %1 WHERE FTIRSIP = :FTIRSIP AND FATIRS_NO = :NO")
                    .arg(m_headerTable));
    q.setParam(QStringLiteral("FTIRSIP"), m_ftirsip);
    q.setParam(QStringLiteral("NO"), number);
    q.open();
    return q.fieldByName(QStringLiteral("ADET")).asInteger() > 0;
}

QString Numbering::holder(const QString& number) {
    db::Query q(
        m_db, QStringLiteral("SELECT OTURUM FROM TBLBELGENOAYIR WHERE FTIRSIP = :FTIRSIP AND FATIRS_NO = :NO "
                             "AND TARIH >= " PS_HOLD_LIVE_SINCE));
    q.setParam(QStringLiteral("FTIRSIP"), m_ftirsip);
    q.setParam(QStringLiteral("NO"), number);
    q.open();
    return q.fieldByName(QStringLiteral("OTURUM")).asString();
}

QString Numbering::firstFree(const QString& series) {
    for (qint64 n = lastNumber(series) + 1;; ++n) {
        const QString number = format(series, n);
        if (!isSaved(number) && holder(number).isEmpty())
            return number;
    }
}

QString Numbering::reserveNext(const QString& series) {
    format(series, 1); // refuses a series that cannot be numbered before anything is written
    for (int attempt = 0;; ++attempt) {
        try {
            // Inside a transaction of the connection's owner the hold is part of it.
            std::optional<db::Transaction> tx;
            if (!m_db.inTransaction())
                tx.emplace(m_db);
            db::Query purge(m_db, QStringLiteral("DELETE FROM TBLBELGENOAYIR WHERE TARIH < " PS_HOLD_LIVE_SINCE));
            purge.execute();
            const QString number = firstFree(series);
            db::Query hold(m_db,
                           QStringLiteral("INSERT INTO TBLBELGENOAYIR (FTIRSIP, FATIRS_NO, OTURUM, TARIH) "
                                          "VALUES (:FTIRSIP, :NO, :OTURUM, GETDATE())"));
            hold.setParam(QStringLiteral("FTIRSIP"), m_ftirsip);
            hold.setParam(QStringLiteral("NO"), number);
            hold.setParam(QStringLiteral("OTURUM"), m_session);
            hold.execute();
            if (tx)
                tx->commit();
            return number;
        } catch (const db::DbError& e) {
            // An engine that does not queue writers lets a second client reach the
            // same number; its key refuses the hold and the next try moves on.
            if (e.sqlState() != QLatin1String("23000") || attempt >= 4)
                throw;
        }
    }
}

QString Numbering::nextOfDefaultSeries() {
    db::Query q(
        m_db, QStringLiteral("SELECT SERI FROM TBLBELGESERI WHERE FTIRSIP = :FTIRSIP AND VARSAYILAN = 'E'"));
    q.setParam(QStringLiteral("FTIRSIP"), m_ftirsip);
    q.open();
    if (q.isEmpty())
        throw db::DbError(QStringLiteral("Belge numarası verilmedi ve varsayılan seri tanımlı değil."));
    return firstFree(q.fieldByName(QStringLiteral("SERI")).asString());
}

void Numbering::claim(const QString& number) {
    if (isSaved(number))
        throw db::DbError(QStringLiteral("%1 numaralı belge zaten kayıtlı.").arg(number),
                          QStringLiteral("23000"));
    const QString owner = holder(number);
    if (!owner.isEmpty() && owner != m_session)
        throw db::DbError(QStringLiteral("%1 numarası başka bir kullanıcıya ayrılmış.").arg(number),
                          QStringLiteral("23000"));
    db::Query drop(m_db,
                   QStringLiteral("DELETE FROM TBLBELGENOAYIR WHERE FTIRSIP = :FTIRSIP AND FATIRS_NO = :NO"));
    drop.setParam(QStringLiteral("FTIRSIP"), m_ftirsip);
    drop.setParam(QStringLiteral("NO"), number);
    drop.execute();
    advance(number);
}

void Numbering::advance(const QString& number) {
    QString series;
    qint64 n = 0;
    if (!split(number, series, n) || n != lastNumber(series) + 1)
        return; // not a series number, or not the next one: the series stays where it is
    // The document being saved takes n; numbers typed further ahead may follow it.
    while (isSaved(format(series, n + 1)))
        ++n;
    db::Query up(
        m_db,
        QStringLiteral("UPDATE TBLBELGESERI SET SON_NO = :SON_NO WHERE FTIRSIP = :FTIRSIP AND SERI = :SERI"));
    up.setParam(QStringLiteral("SON_NO"), n);
    up.setParam(QStringLiteral("FTIRSIP"), m_ftirsip);
    up.setParam(QStringLiteral("SERI"), series);
    if (up.execute() == 0) {
        db::Query ins(
            m_db, QStringLiteral(
                      "INSERT INTO TBLBELGESERI (FTIRSIP, SERI, SON_NO) VALUES (:FTIRSIP, :SERI, :SON_NO)"));
        ins.setParam(QStringLiteral("FTIRSIP"), m_ftirsip);
        ins.setParam(QStringLiteral("SERI"), series);
        ins.setParam(QStringLiteral("SON_NO"), n);
        ins.execute();
    }
}

void Numbering::releaseSession(db::Database& db, const QString& session) {
    db::Query q(db, QStringLiteral("DELETE FROM TBLBELGENOAYIR WHERE OTURUM = :OTURUM"));
    q.setParam(QStringLiteral("OTURUM"), session);
    q.execute();
}

} // namespace netsis::embedded
