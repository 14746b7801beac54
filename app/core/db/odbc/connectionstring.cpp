#include "app/core/db/odbc/odbcengine.h"
#include "app/core/db/odbc/odbcsupport.h"

namespace db {

namespace {

// {value} with every '}' doubled: how ODBC quotes a value holding ';', '{' or '}'.
QString braced(const QString& value) {
    QString escaped = value;
    escaped.replace(QLatin1Char('}'), QLatin1String("}}"));
    return QLatin1Char('{') + escaped + QLatin1Char('}');
}

// Plain values go as they are; only those that would break the string are quoted.
QString item(const QString& value) {
    static const QString special = QStringLiteral(";{}");
    const bool needsBraces = std::any_of(value.cbegin(), value.cend(), [](QChar c) { return special.contains(c); }) ||
                             value != value.trimmed();
    return needsBraces ? braced(value) : value;
}

} // namespace

QString freeTdsConnectionString(const ConnectionParams& p) {
    // Port omitted for 0 so that FreeTDS uses its default (or the instance's port).
    const QString port = p.port > 0 ? QStringLiteral(";Port=%1").arg(p.port) : QString();
    return QLatin1String("DRIVER={FreeTDS};Server=") + item(p.host) + port + QLatin1String(";Database=") +
           item(p.database) + QLatin1String(";UID=") + item(p.user) + QLatin1String(";PWD=") + braced(p.password) +
           QLatin1String(";TDS_Version=7.4;ClientCharset=UTF-8;APP=") + item(p.appName) +
           QLatin1String(";Encryption=require;Timeout=30");
}

QString msOdbc18ConnectionString(const ConnectionParams& p) {
    const QString server = p.port > 0 ? QStringLiteral("tcp:%1,%2").arg(p.host).arg(p.port)
                                      : QStringLiteral("tcp:%1").arg(p.host);
    return QLatin1String("DRIVER={ODBC Driver 18 for SQL Server};Server=") + item(server) +
           QLatin1String(";Database=") + item(p.database) + QLatin1String(";UID=") + item(p.user) +
           QLatin1String(";PWD=") + braced(p.password) +
           QLatin1String(";Encrypt=yes;TrustServerCertificate=no;APP=") + item(p.appName) +
           QLatin1String(";ConnectRetryCount=1");
}

QString sqlServerConnectionString(const ConnectionParams& p) {
#ifdef _WIN32
    return msOdbc18ConnectionString(p);
#else
    return freeTdsConnectionString(p);
#endif
}

namespace odbc {

QString maskedConnectionString(const QString& s) {
    QString out;
    out.reserve(s.size());
    qsizetype i = 0;
    const qsizetype n = s.size();
    while (i < n) {
        const qsizetype eq = s.indexOf(QLatin1Char('='), i);
        if (eq < 0) {
            out += QStringView(s).mid(i);
            break;
        }
        const QString key = s.mid(i, eq - i).trimmed();
        // The value ends at the next ';' outside braces; "}}" inside braces is a literal '}'.
        qsizetype j = eq + 1;
        while (j < n && s[j] == QLatin1Char(' '))
            ++j;
        if (j < n && s[j] == QLatin1Char('{')) {
            ++j;
            while (j < n) {
                if (s[j] == QLatin1Char('}')) {
                    if (j + 1 < n && s[j + 1] == QLatin1Char('}')) {
                        j += 2;
                        continue;
                    }
                    ++j;
                    break;
                }
                ++j;
            }
        }
        const qsizetype semi = s.indexOf(QLatin1Char(';'), j);
        const qsizetype end = semi < 0 ? n : semi;
        const bool secret = key.compare(QLatin1String("PWD"), Qt::CaseInsensitive) == 0 ||
                            key.compare(QLatin1String("Password"), Qt::CaseInsensitive) == 0;
        out += QStringView(s).mid(i, eq + 1 - i);
        out += secret ? QStringLiteral("***") : s.mid(eq + 1, end - eq - 1);
        if (semi < 0)
            break;
        out += QLatin1Char(';');
        i = semi + 1;
    }
    return out;
}

} // namespace odbc
} // namespace db
