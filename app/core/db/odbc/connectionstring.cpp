#include "app/core/db/odbc/odbcengine.h"
#include "app/core/db/odbc/odbcsupport.h"

#include "app/core/db/dberror.h"

namespace db {

namespace {

// ODBC's own quoting, which Microsoft's driver follows: {value} with every '}'
// doubled.
QString odbcBraced(const QString& value) {
    QString escaped = value;
    escaped.replace(QLatin1Char('}'), QLatin1String("}}"));
    return QLatin1Char('{') + escaped + QLatin1Char('}');
}

QString odbcItem(const QString& value) {
    const bool plain = value == value.trimmed() && !value.contains(QLatin1Char(';')) &&
                       !value.contains(QLatin1Char('{')) && !value.contains(QLatin1Char('}'));
    return plain ? value : odbcBraced(value);
}

// FreeTDS 1.3 ends a braced value at the first "};" and takes everything before
// it literally (a doubled '}' stays doubled, as its login packet shows), so a
// value holding "};" cannot be written at all.
QString freeTdsBraced(const QString& value, const char* what) {
    if (value.contains(QLatin1String("};")))
        throw DbError(
            QStringLiteral("%1 FreeTDS bağlantı dizesinde yazılamayan \"};\" karakterlerini içeriyor.")
                .arg(QString::fromUtf8(what)));
    return QLatin1Char('{') + value + QLatin1Char('}');
}

QString freeTdsItem(const QString& value, const char* what) {
    const bool plain = !value.contains(QLatin1Char(';')) && !value.startsWith(QLatin1Char('{'));
    return plain ? value : freeTdsBraced(value, what);
}

} // namespace

QString freeTdsConnectionString(const ConnectionParams& p) {
    // Host, port and the certificate checks come from the registered section.
    const QString server = registerFreeTdsServer(p);
    return QLatin1String("DRIVER={FreeTDS};Servername=") + server + QLatin1String(";Database=") +
           freeTdsItem(p.database, "Veritabanı adı") + QLatin1String(";UID=") + freeTdsItem(p.user, "Kullanıcı adı") +
           QLatin1String(";PWD=") + freeTdsBraced(p.password, "Şifre") +
           QLatin1String(";TDS_Version=7.4;ClientCharset=UTF-8;APP=") + freeTdsItem(p.appName, "Uygulama adı") +
           QLatin1String(";Encryption=require;Timeout=30");
}

QString msOdbc18ConnectionString(const ConnectionParams& p) {
    const QString server = p.port > 0 ? QStringLiteral("tcp:%1,%2").arg(p.host).arg(p.port)
                                      : QStringLiteral("tcp:%1").arg(p.host);
    return QLatin1String("DRIVER={ODBC Driver 18 for SQL Server};Server=") + odbcItem(server) +
           QLatin1String(";Database=") + odbcItem(p.database) + QLatin1String(";UID=") + odbcItem(p.user) +
           QLatin1String(";PWD=") + odbcBraced(p.password) +
           QLatin1String(";Encrypt=yes;TrustServerCertificate=no;APP=") + odbcItem(p.appName) +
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

// Where a braced value that opens at `open` ends (the index of its closing '}'),
// read by ODBC's rule ("}}" is a literal '}'); -1 when it never closes.
static qsizetype odbcBraceEnd(const QString& s, qsizetype open) {
    for (qsizetype j = open + 1; j < s.size(); ++j) {
        if (s[j] != QLatin1Char('}'))
            continue;
        if (j + 1 < s.size() && s[j + 1] == QLatin1Char('}')) {
            ++j;
            continue;
        }
        return j;
    }
    return -1;
}

// The same by FreeTDS's rule: the first '}' followed by ';' or the end.
static qsizetype freeTdsBraceEnd(const QString& s, qsizetype open) {
    for (qsizetype j = open + 1; j < s.size(); ++j)
        if (s[j] == QLatin1Char('}') && (j + 1 == s.size() || s[j + 1] == QLatin1Char(';')))
            return j;
    return -1;
}

QString maskedConnectionString(const QString& s) {
    // The string may follow either quoting rule; each rule ends a value no later
    // than its true end, so the later of the two never lets part of a secret out.
    QString out;
    out.reserve(s.size());
    qsizetype i = 0;
    while (i < s.size()) {
        const qsizetype eq = s.indexOf(QLatin1Char('='), i);
        if (eq < 0) {
            out += QStringView(s).mid(i);
            break;
        }
        qsizetype valueStart = eq + 1;
        while (valueStart < s.size() && s[valueStart] == QLatin1Char(' '))
            ++valueStart;
        qsizetype searchFrom = valueStart;
        if (valueStart < s.size() && s[valueStart] == QLatin1Char('{'))
            searchFrom = qMax(odbcBraceEnd(s, valueStart), freeTdsBraceEnd(s, valueStart)) + 1;
        const qsizetype semi = searchFrom > 0 ? s.indexOf(QLatin1Char(';'), searchFrom) : -1;
        const qsizetype end = semi < 0 ? s.size() : semi;
        const QString key = s.mid(i, eq - i).trimmed();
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
