/*
 * Writes one tab-separated trace line per statement, failed statement or event, masking
 * password-like parameter values and connection-string items first. The file is reopened for each
 * line under a mutex, so connections on several threads can share one trace object.
 */
#include "app/core/db/trace.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QTextStream>

namespace db {

StatementTrace::StatementTrace(const QString& filePath) : m_path(filePath) {}

std::shared_ptr<StatementTrace> StatementTrace::fromEnvironment() {
    const QString path = qEnvironmentVariable("PS_SQL_TRACE");
    // Unset and empty both give null, so callers must test the pointer before tracing.
    if (path.isEmpty())
        return nullptr;
    return std::make_shared<StatementTrace>(path);
}

bool StatementTrace::isSecretName(const QString& name) {
    static const QRegularExpression secret(QStringLiteral("SIFRE|ŞIFRE|PAROLA|PASS|PWD|SECRET|KEY|TOKEN"),
                                           QRegularExpression::CaseInsensitiveOption);
    // Matches anywhere in the name, ignoring case, so "ApiKey" and also "KeyField" are masked.
    return secret.match(name).hasMatch();
}

QString StatementTrace::maskSecrets(const QString& text) {
    // key=value items of connection strings; a braced value ends at the first "}" before ";" or the end,
    // which covers both the doubled-brace and the FreeTDS reading of a password.
    static const QRegularExpression kv(
        QStringLiteral("\\b(PWD|Password|Şifre|Sifre)\\s*=\\s*(\\{.*?\\}(?=;|$)|[^;]*)"),
        QRegularExpression::CaseInsensitiveOption);
    QString out = text;
    // The captured key stays as written: for "Server=s;PWD=abc;Database=d" the value stops at the
    // first ';' and the text becomes "Server=s;PWD=***;Database=d".
    out.replace(kv, QStringLiteral("\\1=***"));
    return out;
}

static QString formatValue(const QVariant& v) {
    // Invalid and null values both print as NULL; strings go between single quotes, dates get
    // milliseconds and booleans 1 or 0.
    if (!v.isValid() || v.isNull())
        return QStringLiteral("NULL");
    switch (v.metaType().id()) {
    case QMetaType::QString:
        return QLatin1Char('\'') + v.toString() + QLatin1Char('\'');
    case QMetaType::QDateTime:
        return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    default:
        return v.toString();
    }
}

QString StatementTrace::formatParams(const ParamList& params) {
    QStringList parts;
    for (const Param& p : params) {
        const QString value = isSecretName(p.name) ? QStringLiteral("***") : formatValue(p.value);
        // Output and input-output parameters get " OUT": ID=5 and an output PWD give "ID=5,
        // PWD=*** OUT".
        parts << p.name + QLatin1Char('=') + value + (p.isOutput() ? QStringLiteral(" OUT") : QString());
    }
    return parts.join(QStringLiteral(", "));
}

static QString oneLine(QString sql) {
    sql.replace(QLatin1Char('\r'), QLatin1Char(' '));
    sql.replace(QLatin1Char('\n'), QLatin1Char(' '));
    // simplified() also turns tabs and runs of blanks into single spaces, so the statement cannot
    // add tab-separated fields to the trace line.
    return sql.simplified();
}

void StatementTrace::statement(const QString& connection, const QString& sql, const ParamList& params,
                               qint64 rows, double milliseconds) {
    // The four-string arg fills %1 to %4 at once; each following single arg fills the lowest
    // placeholder left, rows as %5 and the time with three decimals as %6.
    write(QStringLiteral("%1\t%2\t%3\t[%4]\trows=%5\t%6 ms")
              .arg(QDateTime::currentDateTime().toString(Qt::ISODateWithMs), connection,
                   maskSecrets(oneLine(sql)), formatParams(params))
              .arg(rows)
              .arg(milliseconds, 0, 'f', 3));
}

void StatementTrace::failure(const QString& connection, const QString& sql, const ParamList& params,
                             const QString& error, double milliseconds) {
    write(QStringLiteral("%1\t%2\t%3\t[%4]\tERROR %5\t%6 ms")
              .arg(QDateTime::currentDateTime().toString(Qt::ISODateWithMs), connection,
                   maskSecrets(oneLine(sql)), formatParams(params), maskSecrets(oneLine(error)))
              .arg(milliseconds, 0, 'f', 3));
}

void StatementTrace::event(const QString& connection, const QString& text) {
    write(QStringLiteral("%1\t%2\t%3")
              .arg(QDateTime::currentDateTime().toString(Qt::ISODateWithMs), connection, maskSecrets(text)));
}

void StatementTrace::write(const QString& line) {
    QMutexLocker lock(&m_mutex);
    QFile f(m_path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return;  // a trace must never break the statement it describes
    QTextStream(&f) << line << '\n';
}

} // namespace db
