#pragma once

#include "app/core/db/types.h"

#include <QFile>
#include <QMutex>
#include <memory>

namespace db {

// Appends every statement with its parameters, row count and milliseconds to a
// file, one line each. Parameters whose names speak of a password or key, and
// "PWD=…"/"Password=…" items of a text, are written as "***".
class StatementTrace {
public:
    explicit StatementTrace(const QString& filePath);

    // The trace named by the environment variable PS_SQL_TRACE, or null.
    static std::shared_ptr<StatementTrace> fromEnvironment();

    QString filePath() const { return m_path; }

    void statement(const QString& connection, const QString& sql, const ParamList& params, qint64 rows,
                   double milliseconds);
    void failure(const QString& connection, const QString& sql, const ParamList& params, const QString& error,
                 double milliseconds);
    void event(const QString& connection, const QString& text);

    static bool isSecretName(const QString& name);
    static QString maskSecrets(const QString& text);
    static QString formatParams(const ParamList& params);

private:
    void write(const QString& line);

    QString m_path;
    QMutex m_mutex;
};

} // namespace db
