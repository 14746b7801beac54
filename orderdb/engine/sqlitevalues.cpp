/*
 * Converts values between SQLite cells and QVariant for the engine. columnKindOf reads a column's
 * declared type, and readValue uses that kind to turn integers or text into bool and date text
 * into QDateTime. bindValue maps a QVariant's type onto the matching sqlite3_bind call, writing
 * dates with dateTimeToText so that stored text and parsed text share one fixed-width format. The
 * UTF-16 helpers read and bind text without a UTF-8 round trip.
 */
#include "orderdb/engine/sqlitevalues.h"

#include <QDateTime>
#include <sqlite3.h>

namespace orderdb {

// A null declared type, as for an expression column, gives Plain. "DATETIME2" counts as DateTime
// through startsWith, while "DATE" and the other names must match exactly.
ColumnKind columnKindOf(const char* declaredType) {
    if (!declaredType)
        return ColumnKind::Plain;
    const QByteArray t = QByteArray(declaredType).toUpper();
    if (t == "BIT" || t == "BOOLEAN" || t == "BOOL")
        return ColumnKind::Boolean;
    if (t.startsWith("DATETIME") || t == "DATE" || t == "SMALLDATETIME" || t == "TIMESTAMP")
        return ColumnKind::DateTime;
    return ColumnKind::Plain;
}

// Every field is zero-padded to a fixed width, so comparing two such texts character by character
// orders them as times.
QString dateTimeToText(const QDateTime& dt) { return dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")); }

// Reads exactly `count` digits starting at `from`. A missing or non-digit character clears ok and
// returns 0. Nothing here sets ok back to true, so a caller can chain several reads and check ok
// once.
static int digits(QStringView s, qsizetype from, int count, bool& ok) {
    int v = 0;
    for (int k = 0; k < count; ++k) {
        const qsizetype i = from + k;
        if (i >= s.size() || !s[i].isDigit()) {
            ok = false;
            return 0;
        }
        v = v * 10 + s[i].digitValue();
    }
    return v;
}

// Fields are read at fixed positions: year 0–3, month 5–6, day 8–9, hour 11–12, minute 14–15,
// second 17–18, fraction from 20.
QDateTime textToDateTime(QStringView s) {
    // yyyy-MM-dd[( |T)HH:mm[:ss[.zzz]]]
    bool ok = true;
    const int y = digits(s, 0, 4, ok), mo = digits(s, 5, 2, ok), d = digits(s, 8, 2, ok);
    if (!ok || s.size() < 10)
        return {};
    int h = 0, mi = 0, sec = 0, ms = 0;
    // The time is read only when at least "HH:mm" fits. Shorter text, say 13 characters, gives
    // midnight of that day.
    if (s.size() >= 16) {
        h = digits(s, 11, 2, ok);
        mi = digits(s, 14, 2, ok);
        if (s.size() >= 19)
            sec = digits(s, 17, 2, ok);
        if (s.size() >= 21 && s[19] == u'.') {
            // Up to three fraction digits are scaled into milliseconds: ".5" gives 500, ".05"
            // gives 50, and ".123456" gives 123 because the loop stops at index 23.
            int scale = 100;
            for (qsizetype i = 20; i < s.size() && i < 23 && s[i].isDigit(); ++i, scale /= 10)
                ms += s[i].digitValue() * scale;
        }
    }
    if (!ok)
        return {};
    // An out-of-range field, such as month 13, makes the QDate and so the QDateTime invalid, and
    // readValue then falls back to the plain text.
    return QDateTime(QDate(y, mo, d), QTime(h, mi, sec, ms));
}

QVariant readValue(sqlite3_stmt* stmt, int c, ColumnKind kind) {
    // One call for the cell, then the value's own accessors (each column call
    // looks the cell up again). Connections are opened without SQLite's mutex,
    // where the value of a column may be read this way.
    sqlite3_value* v = sqlite3_column_value(stmt, c);
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
        // With Boolean kind, any nonzero integer reads as true.
        if (kind == ColumnKind::Boolean)
            return QVariant(sqlite3_value_int64(v) != 0);
        return QVariant(qlonglong(sqlite3_value_int64(v)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_value_double(v));
    case SQLITE_TEXT: {
        const char* text = reinterpret_cast<const char*>(sqlite3_value_text(v));
        const QString s = QString::fromUtf8(text, sqlite3_value_bytes(v));
        if (kind == ColumnKind::DateTime) {
            const QDateTime dt = textToDateTime(s);
            // DateTime text that does not parse falls through and is returned as a string.
            if (dt.isValid())
                return dt;
        } else if (kind == ColumnKind::Boolean) {
            // Boolean text is true only for "1" or "true" in any case; any other text reads as
            // false.
            return QVariant(s == QLatin1String("1") || s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0);
        }
        return s;
    }
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char*>(sqlite3_value_blob(v)), sqlite3_value_bytes(v));
    // SQLITE_NULL and any other type read as an invalid QVariant.
    default:
        return QVariant();
    }
}

int bindValue(sqlite3_stmt* stmt, int i, const QVariant& v) {
    // Both an invalid and a null QVariant bind SQL NULL.
    if (!v.isValid() || v.isNull())
        return sqlite3_bind_null(stmt, i);
    switch (v.metaType().id()) {
    case QMetaType::Bool:
        return sqlite3_bind_int(stmt, i, v.toBool() ? 1 : 0);
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Short: case QMetaType::UShort: case QMetaType::Long: case QMetaType::ULong:
        return sqlite3_bind_int64(stmt, i, v.toLongLong());
    case QMetaType::Double: case QMetaType::Float:
        return sqlite3_bind_double(stmt, i, v.toDouble());
    case QMetaType::QDateTime: {
        // SQLITE_TRANSIENT makes SQLite copy the bytes. That copy is needed because `t` is
        // destroyed when the function returns.
        const QByteArray t = dateTimeToText(v.toDateTime()).toUtf8();
        return sqlite3_bind_text(stmt, i, t.constData(), int(t.size()), SQLITE_TRANSIENT);
    }
    case QMetaType::QDate: {
        // A QDate is bound as the text of its midnight, so it compares in line with full date-time
        // texts.
        const QByteArray t = dateTimeToText(v.toDate().startOfDay()).toUtf8();
        return sqlite3_bind_text(stmt, i, t.constData(), int(t.size()), SQLITE_TRANSIENT);
    }
    case QMetaType::QByteArray: {
        const QByteArray b = v.toByteArray();
        return sqlite3_bind_blob(stmt, i, b.constData(), int(b.size()), SQLITE_TRANSIENT);
    }
    default: {
        // Every other type, QString included, is bound through toString as UTF-16. The length is
        // given in bytes, two per code unit.
        const QString s = v.toString();
        return sqlite3_bind_text16(stmt, i, s.utf16(), int(s.size() * 2), SQLITE_TRANSIENT);
    }
    }
}

QString valueText(sqlite3_value* value) {
    // sqlite3_value_text16 returns null for a NULL value, and the byte count halved gives the
    // number of UTF-16 code units.
    const void* p = sqlite3_value_text16(value);
    return p ? QString::fromUtf16(static_cast<const char16_t*>(p), sqlite3_value_bytes16(value) / 2)
             : QString();
}

QString columnText(sqlite3_stmt* stmt, int column) {
    const void* p = sqlite3_column_text16(stmt, column);
    return p ? QString::fromUtf16(static_cast<const char16_t*>(p), sqlite3_column_bytes16(stmt, column) / 2)
             : QString();
}

int bindText(sqlite3_stmt* stmt, int index, const QString& text) {
    return sqlite3_bind_text16(stmt, index, text.utf16(), int(text.size() * 2), SQLITE_TRANSIENT);
}

} // namespace orderdb
