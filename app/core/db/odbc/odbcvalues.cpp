/*
 * Converts between Qt values and ODBC buffers for the SQL Server engine. ParamBinder keeps one
 * Slot per parameter marker. bind() fills a slot and hands its member addresses to
 * SQLBindParameter, so the binder must outlive the statement's execution, and outputValue() reads
 * the same slot back after the driver writes into it. readResultSet() describes every column once
 * to choose a Reading, then fetches each row and reads its cells with SQLGetData. Fixed-size types
 * come in one call; text and binary come in pieces through readPieces. Date-times travel as the
 * local wall clock with millisecond precision.
 */
#include "app/core/db/odbc/odbcsupport.h"

#include "app/core/db/dberror.h"

#include <QDateTime>
#include <algorithm>
#include <optional>
#include <type_traits>

namespace db::odbc {

namespace {

// SQL Server types the driver reports with its own codes.
constexpr SQLSMALLINT SqlSsTime2 = -154;
constexpr SQLSMALLINT SqlSsTimestampOffset = -155;

// nvarchar(n) tops out at 4000 characters; longer text goes as nvarchar(max).
constexpr qsizetype MaxWVarchar = 4000;
// Characters read per SQLGetData call before the driver tells the full length.
constexpr size_t TextChunk = 4096;

// A QVariant of type T holding no value, so a NULL cell or output still reports its type to
// callers.
template <typename T> QVariant nullOf() {
    return QVariant(QMetaType::fromType<T>());
}

// The ODBC fraction is in nanoseconds, and dividing by 1000000 keeps whole milliseconds: a
// fraction of 123456789 becomes 123 ms.
QDateTime fromTimestamp(const SQL_TIMESTAMP_STRUCT& ts) {
    return QDateTime(QDate(ts.year, ts.month, ts.day),
                     QTime(ts.hour, ts.minute, ts.second, int(ts.fraction / 1000000)));
}

SQL_TIMESTAMP_STRUCT toTimestamp(const QDateTime& local) {
    const QDate d = local.date();
    const QTime t = local.time();
    SQL_TIMESTAMP_STRUCT ts{};
    ts.year = SQLSMALLINT(d.year());
    ts.month = SQLUSMALLINT(d.month());
    ts.day = SQLUSMALLINT(d.day());
    ts.hour = SQLUSMALLINT(t.hour());
    ts.minute = SQLUSMALLINT(t.minute());
    ts.second = SQLUSMALLINT(t.second());
    // Milliseconds back to nanoseconds: 45 ms gives a fraction of 45000000.
    ts.fraction = SQLUINTEGER(t.msec()) * 1000000u;
    return ts;
}

// A date-time parameter as the server's wall clock. A QTime alone lands on
// 1900-01-01, SQL Server's day zero; an invalid date counts as NULL.
QDateTime dateTimeOf(const QVariant& v, bool* isNull, bool* ok) {
    *ok = true;
    QDateTime dt;
    switch (v.metaType().id()) {
    case QMetaType::QDate:
        // The NULL test looks at the date itself, because an invalid QDate has no day to start.
        dt = v.toDate().startOfDay();
        *isNull = !v.toDate().isValid();
        return dt;
    case QMetaType::QTime:
        *isNull = !v.toTime().isValid();
        return QDateTime(QDate(1900, 1, 1), v.toTime());
    case QMetaType::QDateTime:
        dt = v.toDateTime();
        *isNull = !dt.isValid();
        // Converted to local time so that the timestamp sent carries this machine's wall clock,
        // whatever zone the value was given in.
        return dt.toLocalTime();
    default:
        // Any other variant type goes through QVariant's conversion; a failed conversion sets ok
        // to false and so is an error, not a NULL.
        dt = v.toDateTime();
        *ok = dt.isValid();
        return dt.toLocalTime();
    }
}

// Throws DbError naming the parameter, its value as text and the expected type name.
[[noreturn]] void badValue(const Param& p, const char* typeName) {
    throw DbError(QStringLiteral("%1 parametresinin değeri (%2) %3 değil.")
                      .arg(p.name, p.value.toString(), QString::fromUtf8(typeName)));
}

} // namespace

// Storage for one marker. Only the member matching type is bound, and indicator holds the byte
// length or SQL_NULL_DATA. The driver keeps these addresses, and m_slots is sized only in the
// constructor.
struct ParamBinder::Slot {
    ParamType type = ParamType::String;
    SQLLEN indicator = 0;
    qint64 integer = 0;
    double real = 0;
    unsigned char bit = 0;
    SQL_TIMESTAMP_STRUCT timestamp{};
    std::vector<SQLWCHAR> text;
};

ParamBinder::ParamBinder(qsizetype count) : m_slots(size_t(count)) {}
ParamBinder::~ParamBinder() = default;

void ParamBinder::bind(SQLHSTMT stmt, qsizetype index, const Param& p, bool allowOutput) {
    Slot& s = m_slots[size_t(index)];
    s.type = p.type;
    // Without allowOutput, every marker is bound as input whatever its dir. Otherwise Output maps
    // to SQL_PARAM_OUTPUT and any other non-Input direction maps to input-output.
    const SQLSMALLINT io = !allowOutput || p.dir == ParamDir::Input ? SQL_PARAM_INPUT
                           : p.dir == ParamDir::Output              ? SQL_PARAM_OUTPUT
                                                                    : SQL_PARAM_INPUT_OUTPUT;
    const bool output = io != SQL_PARAM_INPUT;
    // An invalid or null QVariant binds as SQL NULL, but the buffer is still bound so that an
    // output can be written into it.
    bool isNull = !p.value.isValid() || p.value.isNull();
    bool ok = true;

    SQLSMALLINT cType = 0, sqlType = 0, digits = 0;
    SQLULEN columnSize = 0;
    SQLPOINTER buffer = nullptr;
    SQLLEN bufferLength = 0, length = 0;

    switch (p.type) {
    case ParamType::Boolean:
        s.bit = !isNull && p.value.toBool() ? 1 : 0;
        cType = SQL_C_BIT, sqlType = SQL_BIT, columnSize = 1;
        buffer = &s.bit, bufferLength = length = sizeof s.bit;
        break;
    case ParamType::Integer:
        // The comma expression converts and tests in one step. A NULL skips conversion, and the
        // NULL indicator hides whatever number the slot holds.
        if (!isNull && (s.integer = p.value.toLongLong(&ok), !ok))
            badValue(p, "tamsayı");
        cType = SQL_C_SBIGINT, sqlType = SQL_BIGINT, columnSize = 19;
        buffer = &s.integer, bufferLength = length = sizeof s.integer;
        break;
    case ParamType::Float:
        if (!isNull && (s.real = p.value.toDouble(&ok), !ok))
            badValue(p, "sayı");
        cType = SQL_C_DOUBLE, sqlType = SQL_FLOAT, columnSize = 15;
        buffer = &s.real, bufferLength = length = sizeof s.real;
        break;
    case ParamType::DateTime: {
        if (!isNull) {
            // dateTimeOf can also turn the value into a NULL, as for an invalid QDate or QTime.
            const QDateTime dt = dateTimeOf(p.value, &isNull, &ok);
            if (!ok)
                badValue(p, "tarih");
            if (!isNull)
                s.timestamp = toTimestamp(dt);
        }
        cType = SQL_C_TYPE_TIMESTAMP, sqlType = SQL_TYPE_TIMESTAMP, columnSize = 23, digits = 3;
        buffer = &s.timestamp, bufferLength = length = sizeof s.timestamp;
        break;
    }
    case ParamType::String: {
        const QString text = isNull ? QString() : p.value.toString();
        const qsizetype units = text.size();
        // An output needs room for what the procedure writes back.
        const qsizetype capacity = output ? qMax(units, MaxWVarchar) : units;
        s.text.assign(size_t(capacity) + 1, 0);
        std::copy_n(text.utf16(), units, s.text.begin());
        cType = SQL_C_WCHAR;
        // More than 4000 units goes as long text: an input of 5000 characters binds
        // SQL_WLONGVARCHAR with column size 5000.
        sqlType = capacity > MaxWVarchar ? SQL_WLONGVARCHAR : SQL_WVARCHAR;
        // One declared size for all short strings keeps the server's plan cache to one entry.
        columnSize = SQLULEN(qMax(capacity, MaxWVarchar));
        buffer = s.text.data();
        // The buffer length counts the terminator and length does not, so "abc" gives 8 and 6
        // bytes.
        bufferLength = SQLLEN(s.text.size() * sizeof(SQLWCHAR));
        length = SQLLEN(units * sizeof(SQLWCHAR));
        break;
    }
    }
    s.indicator = isNull ? SQL_NULL_DATA : length;
    const SQLRETURN rc = SQLBindParameter(stmt, SQLUSMALLINT(index + 1), io, cType, sqlType, columnSize,
                                          digits, buffer, bufferLength, &s.indicator);
    check(SQL_HANDLE_STMT, stmt, rc, "SQLBindParameter");
}

QVariant ParamBinder::outputValue(qsizetype index) const {
    const Slot& s = m_slots[size_t(index)];
    switch (s.type) {
    case ParamType::Boolean:
        return s.indicator == SQL_NULL_DATA ? nullOf<bool>() : QVariant(s.bit != 0);
    case ParamType::Integer:
        return s.indicator == SQL_NULL_DATA ? nullOf<qint64>() : QVariant(s.integer);
    case ParamType::Float:
        return s.indicator == SQL_NULL_DATA ? nullOf<double>() : QVariant(s.real);
    case ParamType::DateTime:
        return s.indicator == SQL_NULL_DATA ? nullOf<QDateTime>() : QVariant(fromTimestamp(s.timestamp));
    case ParamType::String: {
        if (s.indicator == SQL_NULL_DATA)
            return nullOf<QString>();
        const auto capacity = qsizetype(s.text.size()) - 1;
        // The indicator is in bytes. SQL_NO_TOTAL or a length past the buffer is clamped to
        // capacity, and the text also stops at the first NUL, so an indicator of 10 yields at most
        // 5 units.
        qsizetype units = s.indicator == SQL_NO_TOTAL ? capacity : s.indicator / qsizetype(sizeof(SQLWCHAR));
        units = std::find(s.text.begin(), s.text.begin() + qMin(units, capacity), 0) - s.text.begin();
        return fromWide(s.text.data(), units);
    }
    }
    return {};
}

namespace {

enum class Reading { Int32, Int64, Bit, Double, Timestamp, Time, Text, Binary };

// Decides how a described column is fetched. DECIMAL and NUMERIC are read as double, and the
// driver's offset and time2 codes are read as timestamp and time.
Reading readingFor(SQLSMALLINT sqlType) {
    switch (sqlType) {
    case SQL_TINYINT:
    case SQL_SMALLINT:
    case SQL_INTEGER:
        return Reading::Int32;
    case SQL_BIGINT:
        return Reading::Int64;
    case SQL_BIT:
        return Reading::Bit;
    case SQL_FLOAT:
    case SQL_REAL:
    case SQL_DOUBLE:
    case SQL_DECIMAL:
    case SQL_NUMERIC:
        return Reading::Double;
    case SQL_DATE:
    case SQL_TIMESTAMP:
    case SQL_TYPE_DATE:
    case SQL_TYPE_TIMESTAMP:
    case SqlSsTimestampOffset:
        return Reading::Timestamp;
    case SQL_TIME:
    case SQL_TYPE_TIME:
    case SqlSsTime2:
        return Reading::Time;
    case SQL_BINARY:
    case SQL_VARBINARY:
    case SQL_LONGVARBINARY:
        return Reading::Binary;
    default: // char, varchar, text, their wide forms, GUIDs and anything exotic
        return Reading::Text;
    }
}

// Reads one fixed-size cell into a T; sizeof value is the buffer length the driver checks against.
template <typename T> std::optional<T> readFixed(SQLHSTMT stmt, SQLUSMALLINT col, SQLSMALLINT cType) {
    T value{};
    SQLLEN indicator = 0;
    check(SQL_HANDLE_STMT, stmt, SQLGetData(stmt, col, cType, &value, sizeof value, &indicator),
          "SQLGetData");
    if (indicator == SQL_NULL_DATA)
        return std::nullopt;
    return value;
}

// The value as R, or a NULL of type R.
template <typename R, typename T, typename F> QVariant typed(const std::optional<T>& v, F convert) {
    return v ? QVariant::fromValue<R>(convert(*v)) : nullOf<R>();
}

// Long values come in pieces. Text pieces are UTF-16 code units appended as they
// are, so a surrogate pair split across two pieces joins up again.
template <typename Unit, typename Out>
bool readPieces(SQLHSTMT stmt, SQLUSMALLINT col, SQLSMALLINT cType, Out& out) {
    // Wide text needs one unit for the driver's terminating NUL; binary data has none.
    constexpr size_t terminator = std::is_same_v<Unit, char> ? 0 : 1;
    std::vector<Unit> buf(TextChunk + terminator);
    for (;;) {
        SQLLEN indicator = 0;
        const SQLRETURN rc =
            SQLGetData(stmt, col, cType, buf.data(), SQLLEN(buf.size() * sizeof(Unit)), &indicator);
        // SQL_NO_DATA arrives once the column has been fully consumed by earlier pieces.
        if (rc == SQL_NO_DATA)
            return true;
        check(SQL_HANDLE_STMT, stmt, rc, "SQLGetData");
        if (indicator == SQL_NULL_DATA)
            return false;
        const auto capacity = qsizetype(buf.size() - terminator);
        // A 10000-unit text first reports 20000 bytes against a 4096-unit capacity, so it is more:
        // 4096 units are appended and the buffer grows to 5905 for the remaining 5904.
        const bool more = indicator == SQL_NO_TOTAL || indicator / qsizetype(sizeof(Unit)) > capacity;
        qsizetype units = more ? capacity : indicator / qsizetype(sizeof(Unit));
        // When the piece is partial, the driver NUL-terminates the piece, which may hold fewer
        // than capacity units.
        if (terminator && more) // a driver may stop short of a character it cannot split
            units = std::find(buf.begin(), buf.begin() + units, Unit(0)) - buf.begin();
        out.append(reinterpret_cast<const typename Out::value_type*>(buf.data()), units);
        if (!more)
            return true;
        // With a known total, the buffer is grown once to hold the whole remainder plus
        // terminator, so the next call normally finishes the value.
        if (indicator != SQL_NO_TOTAL) { // the rest in one go
            const auto rest = size_t(indicator / qsizetype(sizeof(Unit)) - units);
            if (rest + terminator > buf.size())
                buf.resize(rest + terminator);
        }
    }
}

QVariant readValue(SQLHSTMT stmt, SQLUSMALLINT col, Reading reading) {
    // An identity conversion for types whose C value is already the Qt value.
    auto same = [](auto v) { return v; };
    switch (reading) {
    case Reading::Int32:
        return typed<int>(readFixed<int>(stmt, col, SQL_C_SLONG), same);
    case Reading::Int64:
        return typed<qint64>(readFixed<qint64>(stmt, col, SQL_C_SBIGINT), same);
    case Reading::Double:
        return typed<double>(readFixed<double>(stmt, col, SQL_C_DOUBLE), same);
    case Reading::Bit:
        return typed<bool>(readFixed<unsigned char>(stmt, col, SQL_C_BIT),
                           [](unsigned char b) { return b != 0; });
    case Reading::Timestamp:
        return typed<QDateTime>(readFixed<SQL_TIMESTAMP_STRUCT>(stmt, col, SQL_C_TYPE_TIMESTAMP),
                                fromTimestamp);
    case Reading::Time:
        // As SQL Server converts a time to datetime: on 1900-01-01.
        return typed<QDateTime>(readFixed<SQL_TIME_STRUCT>(stmt, col, SQL_C_TYPE_TIME),
                                [](const SQL_TIME_STRUCT& t) {
                                    return QDateTime(QDate(1900, 1, 1), QTime(t.hour, t.minute, t.second));
                                });
    case Reading::Text: {
        QString s;
        return readPieces<SQLWCHAR>(stmt, col, SQL_C_WCHAR, s) ? QVariant(s) : nullOf<QString>();
    }
    case Reading::Binary: {
        QByteArray b;
        return readPieces<char>(stmt, col, SQL_C_BINARY, b) ? QVariant(b) : nullOf<QByteArray>();
    }
    }
    return {};
}

} // namespace

ResultSet readResultSet(SQLHSTMT stmt, SQLSMALLINT columnCount) {
    QStringList names;
    std::vector<Reading> readings;
    // Starts with 256 units for the column name and grows only for a longer name.
    std::vector<SQLWCHAR> name(256);
    for (SQLUSMALLINT col = 1; col <= SQLUSMALLINT(columnCount); ++col) {
        SQLSMALLINT nameLength = 0, sqlType = 0, digits = 0, nullable = 0;
        SQLULEN size = 0;
        auto describe = [&] {
            check(SQL_HANDLE_STMT, stmt,
                  SQLDescribeColW(stmt, col, name.data(), SQLSMALLINT(name.size()), &nameLength, &sqlType,
                                  &size, &digits, &nullable),
                  "SQLDescribeColW");
        };
        describe();
        // nameLength excludes the terminator, so a length equal to the buffer size or larger means
        // the name was cut; the buffer grows and the column is described again.
        if (nameLength >= SQLSMALLINT(name.size())) {
            name.resize(size_t(nameLength) + 1);
            describe();
        }
        // The name ends at the reported length, or earlier at a NUL, and never reads past the
        // buffer.
        const auto end =
            std::find(name.begin(), name.begin() + qMin<qsizetype>(nameLength, name.size() - 1), 0);
        names << fromWide(name.data(), end - name.begin());
        readings.push_back(readingFor(sqlType));
    }

    ResultSet out(names);
    for (;;) {
        const SQLRETURN rc = SQLFetch(stmt);
        if (rc == SQL_NO_DATA)
            break;
        check(SQL_HANDLE_STMT, stmt, rc, "SQLFetch");
        // Cells are read in ascending column order, which SQLGetData requires unless the driver
        // supports any order. They are appended row after row.
        for (SQLUSMALLINT col = 1; col <= SQLUSMALLINT(columnCount); ++col)
            out.appendCell(readValue(stmt, col, readings[col - 1]));
    }
    return out;
}

} // namespace db::odbc
