#pragma once

#include "app/core/db/database.h"
#include "backoffice/netsis/netsis.h"

namespace netsis::embedded {

// Document numbers of one kind: the series followed by the number, zero-padded
// to 15 characters ("A00000000000042"). A number handed out by NextNumber is
// held for the company session that asked until it saves or closes, so two
// clients never get the same one; a number that is never saved becomes free
// again, so the series has no gaps.
class Numbering {
public:
    static constexpr int NumberLength = 15;

    Numbering(db::Database& db, DocumentKind kind, QString session);

    // The next free number of the series, held for this session (own transaction).
    QString reserveNext(const QString& series);

    // Inside the transaction that saves a document:
    // the next free number of the kind's default series,
    QString nextOfDefaultSeries();
    // and taking a number: refuses one already saved or held by another
    // session, drops the hold and moves the series forward.
    void claim(const QString& number);

    // Frees the numbers a session holds (its company closes).
    static void releaseSession(db::Database& db, const QString& session);
    static QString format(const QString& series, qint64 n);

private:
    qint64 lastNumber(const QString& series);
    QString firstFree(const QString& series);
    bool isSaved(const QString& number);
    QString holder(const QString& number); // live holding session, empty when none
    void advance(const QString& number);

    db::Database& m_db;
    QString m_ftirsip;
    QString m_headerTable;
    QString m_session;
};

} // namespace netsis::embedded
