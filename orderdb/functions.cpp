/*
 * Registers with a SQLite connection the scalar functions, the collation and the LIKE function
 * that let SQL Server-style SQL run on SQLite, and gives C++ callers the same text rules. Each
 * scalar function reads its SQLite values as QString or Moment (a Julian day plus milliseconds),
 * computes, and returns text or a number. Dates pass between functions as "yyyy-MM-dd
 * HH:mm:ss.zzz" text. The collation, LIKE, CHARINDEX and REPLACE all compare characters through
 * one weight table, so they agree on case and on the Turkish letters. registerFunctions must run
 * on a connection before its statements use these names, and readColumnTypes reads the schema into
 * the ColumnTypes that the translator takes.
 */
#include "orderdb/functions.h"

#include "orderdb/engine/sqlitevalues.h"
#include "orderdb/procedures/cariekstre.h"
#include "orderdb/yaslandirma.h"

#include <QDateTime>
#include <QHash>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>
#include <sqlite3.h>

namespace orderdb {

// Folds text to capitals for matching. Turkish letters and their single-byte look-alikes become
// plain ASCII capitals, ASCII lower case is raised by 32, and any other character goes through
// QChar::toUpper. Each input character writes exactly one output character, so the presized buffer
// is filled exactly: "şişe" gives "SISE".
QString foldTurkish(const QString& text) {
    QString out;
    out.resize(text.size());
    QChar* o = out.data();
    for (QChar c : text) {
        switch (c.unicode()) {
        case u'Ş': case u'ş': case u'Þ': case u'þ': *o++ = u'S'; break;
        case u'İ': case u'ı': case u'Ý': case u'ý': *o++ = u'I'; break;
        case u'Ğ': case u'ğ': case u'Ð': case u'ð': *o++ = u'G'; break;
        case u'Ü': case u'ü': *o++ = u'U'; break;
        case u'Ö': case u'ö': *o++ = u'O'; break;
        case u'Ç': case u'ç': *o++ = u'C'; break;
        default:
            if (c.unicode() >= u'a' && c.unicode() <= u'z')
                *o++ = QChar(c.unicode() - 32);
            else
                *o++ = c.unicode() < 128 ? c : c.toUpper();
        }
    }
    return out;
}

namespace {

// Control characters count as blanks as well as Unicode spaces, so tabs and stray control bytes
// split words and are dropped.
bool isBlank(QChar c) { return c.isSpace() || c.category() == QChar::Other_Control; }

} // namespace

// Folds with foldTurkish, then drops dots, hyphens and blanks, so differently punctuated spellings
// compare equal: "ab-12.3 c" gives "AB123C".
QString aramaMetni(const QString& text) {
    const QString folded = foldTurkish(text);
    QString out;
    out.reserve(folded.size());
    for (QChar c : folded)
        if (c != u'.' && c != u'-' && !isBlank(c))
            out += c;
    return out;
}

// Splits at blanks and normalizes each piece with aramaMetni. The appended space flushes the last
// word. Pieces that normalize to nothing, such as "-" or ".", are left out, so "a.b  -  c" gives
// ["AB", "C"].
QStringList aramaKelimeleri(const QString& text) {
    QStringList out;
    QString word;
    for (QChar c : QString(text + u' ')) {
        if (!isBlank(c)) {
            word += c;
            continue;
        }
        const QString w = aramaMetni(word);
        if (!w.isEmpty())
            out << w;
        word.clear();
    }
    return out;
}

// Chooses by precedence: any positive bakiye wins, then gelen, then tedarikTipi 'S' or 'A' in
// either case. Only a bakiye strictly above asgari gives "1VAR", so bakiye 5 with asgari 5 gives
// "2KRT"; bakiye 0 with gelen 3 gives "3MAL". Every code begins with a digit from 1 to 5.
const char* stokDurumKodu(double bakiye, double asgari, int gelen, char tedarikTipi) {
    if (bakiye > 0)
        return bakiye > asgari ? "1VAR" : "2KRT";
    if (gelen >= 2)
        return "3MAL";
    if (gelen == 1)
        return "3YOL";
    if (tedarikTipi == 'S' || tedarikTipi == 's')
        return "4SU";
    if (tedarikTipi == 'A' || tedarikTipi == 'a')
        return "3ARA";
    return "5YOK";
}

// Rounds to two decimals, with halves going away from zero through std::round. For negatives the
// nudge goes down, so -1.005 gives -1.01.
double kurus(double tutar) {
    // The nudge keeps an amount like 1.005, stored as 1.00499..., on the side it was written.
    return std::round(tutar * 100.0 + (tutar >= 0 ? 1e-7 : -1e-7)) / 100.0;
}

namespace {

// Reads the value as UTF-16, so SQLite turns numbers into text first. Half the byte count is the
// number of UTF-16 units, and a null pointer gives an empty QString.
QString textArg(sqlite3_value* v) {
    const void* p = sqlite3_value_text16(v);
    return p ? QString::fromUtf16(static_cast<const char16_t*>(p), sqlite3_value_bytes16(v) / 2) : QString();
}

// SQLITE_TRANSIENT makes SQLite copy the text, so the temporary QString may be destroyed as soon
// as this returns.
void resultText(sqlite3_context* ctx, const QString& s) {
    sqlite3_result_text16(ctx, s.utf16(), int(s.size() * 2), SQLITE_TRANSIENT);
}

// Returns the current local time as text from dateTimeToText. It is registered as
// non-deterministic in the table below, so every call reads the clock again.
void getdate(sqlite3_context* ctx, int, sqlite3_value**) {
    resultText(ctx, dateTimeToText(QDateTime::currentDateTime()));
}

void len(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    // SQL Server's LEN ignores trailing blanks.
    QString s = textArg(argv[0]);
    // Counts UTF-16 units and trims only the space character, not tabs or other blanks, so 'ab  '
    // gives 2.
    qsizetype n = s.size();
    while (n > 0 && s[n - 1] == u' ')
        --n;
    sqlite3_result_int64(ctx, n);
}

// ---- dates ------------------------------------------------------------

// Days and milliseconds, free of time zones: the server's datetime has none.
struct Moment {
    qint64 day = 0;  // Julian day
    qint64 ms = 0;   // milliseconds into the day
    bool valid = false;
    // Milliseconds since Julian day zero, the single scale on which times are added, compared and
    // floored.
    qint64 total() const { return day * 86400000 + ms; }
    QDate date() const { return QDate::fromJulianDay(day); }
    // Splits a millisecond count into a day and a time of day, flooring for negatives: -1 gives
    // day -1 and ms 86399999. ms therefore always stays within 0..86399999.
    static Moment of(qint64 totalMs) {
        Moment m;
        m.day = totalMs / 86400000;
        m.ms = totalMs % 86400000;
        if (m.ms < 0) {
            m.ms += 86400000;
            --m.day;
        }
        m.valid = true;
        return m;
    }
    // valid follows the QDate, so an invalid date gives an invalid Moment, which callers turn into
    // NULL or an error.
    static Moment of(const QDate& d, qint64 ms) {
        Moment m;
        m.day = d.toJulianDay();
        m.ms = ms;
        m.valid = d.isValid();
        return m;
    }
};

// Julian day of the server's day zero; numbers read as dates count from it.
const qint64 kDay1900 = QDate(1900, 1, 1).toJulianDay();

// Writes "yyyy-MM-dd HH:mm:ss.zzz", or only the date part. For example, ms 45296789 gives
// "12:34:56.789".
QString momentText(const Moment& m, bool withTime = true) {
    const QDate d = m.date();
    QString s = QStringLiteral("%1-%2-%3")
                    .arg(d.year(), 4, 10, QLatin1Char('0'))
                    .arg(d.month(), 2, 10, QLatin1Char('0'))
                    .arg(d.day(), 2, 10, QLatin1Char('0'));
    if (withTime)
        s += QStringLiteral(" %1:%2:%3.%4")
                 .arg(m.ms / 3600000, 2, 10, QLatin1Char('0'))
                 .arg(m.ms / 60000 % 60, 2, 10, QLatin1Char('0'))
                 .arg(m.ms / 1000 % 60, 2, 10, QLatin1Char('0'))
                 .arg(m.ms % 1000, 3, 10, QLatin1Char('0'));
    return s;
}

// A date argument: our date text, "yyyyMMdd", or a number of days since
// 1900-01-01 (the fraction is the time of day), as the server reads a number.
Moment momentArg(sqlite3_value* v) {
    // Integer 1 is 1900-01-02 at midnight. Float 1.5 is 1900-01-02 at 12:00, rounded to whole
    // milliseconds.
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
        return Moment::of((kDay1900 + sqlite3_value_int64(v)) * 86400000);
    case SQLITE_FLOAT:
        return Moment::of(kDay1900 * 86400000 + qint64(std::llround(sqlite3_value_double(v) * 86400000.0)));
    case SQLITE_TEXT: {
        const QString s = textArg(v).trimmed();
        // Our own text format is tried first. Only an eight-character text falls back to the
        // compact form; anything else, blobs included, gives an invalid Moment.
        const QDateTime dt = textToDateTime(s);
        if (dt.isValid())
            return Moment::of(dt.date(), dt.time().msecsSinceStartOfDay());
        if (s.size() == 8) {
            const QDate d = QDate::fromString(s, QStringLiteral("yyyyMMdd"));
            if (d.isValid())
                return Moment::of(d, 0);
        }
        return {};
    }
    default:
        return {};
    }
}

// Unknown marks a name the table lacks. DATEADD rejects Microsecond and Nanosecond, so only
// DATEDIFF and DATEPART use those two.
enum class Part { Year, Quarter, Month, DayOfYear, Day, Week, Weekday, Hour, Minute, Second, Millisecond,
                  Microsecond, Nanosecond, Unknown };

Part partOf(sqlite3_value* v) {
    // The table is built once, on first use. The argument is trimmed and lower-cased before
    // lookup, so " YYYY " finds Year.
    static const QHash<QString, Part> parts = {
        {QStringLiteral("year"), Part::Year},       {QStringLiteral("yy"), Part::Year},
        {QStringLiteral("yyyy"), Part::Year},       {QStringLiteral("quarter"), Part::Quarter},
        {QStringLiteral("qq"), Part::Quarter},      {QStringLiteral("q"), Part::Quarter},
        {QStringLiteral("month"), Part::Month},     {QStringLiteral("mm"), Part::Month},
        {QStringLiteral("m"), Part::Month},         {QStringLiteral("dayofyear"), Part::DayOfYear},
        {QStringLiteral("dy"), Part::DayOfYear},    {QStringLiteral("y"), Part::DayOfYear},
        {QStringLiteral("day"), Part::Day},         {QStringLiteral("dd"), Part::Day},
        {QStringLiteral("d"), Part::Day},           {QStringLiteral("week"), Part::Week},
        {QStringLiteral("wk"), Part::Week},         {QStringLiteral("ww"), Part::Week},
        {QStringLiteral("weekday"), Part::Weekday}, {QStringLiteral("dw"), Part::Weekday},
        {QStringLiteral("w"), Part::Weekday},       {QStringLiteral("hour"), Part::Hour},
        {QStringLiteral("hh"), Part::Hour},         {QStringLiteral("minute"), Part::Minute},
        {QStringLiteral("mi"), Part::Minute},       {QStringLiteral("n"), Part::Minute},
        {QStringLiteral("second"), Part::Second},   {QStringLiteral("ss"), Part::Second},
        {QStringLiteral("s"), Part::Second},        {QStringLiteral("millisecond"), Part::Millisecond},
        {QStringLiteral("ms"), Part::Millisecond},  {QStringLiteral("microsecond"), Part::Microsecond},
        {QStringLiteral("mcs"), Part::Microsecond}, {QStringLiteral("nanosecond"), Part::Nanosecond},
        {QStringLiteral("ns"), Part::Nanosecond},
    };
    return parts.value(textArg(v).trimmed().toLower(), Part::Unknown);
}

// Weeks begin on Sunday (DATEFIRST 7); 1899-12-31 was a Sunday.
qint64 weekIndex(qint64 julianDay) {
    // Floors the division by seven, so days before 1899-12-31 fall in negative weeks. d = -1 gives
    // (-7)/7 = -1, where truncating division would give 0.
    const qint64 d = julianDay - QDate(1899, 12, 31).toJulianDay();
    return d >= 0 ? d / 7 : (d - 6) / 7;
}

// Floors for a positive divisor: a = -1, b = 1000 gives -((1 + 999) / 1000) = -1, so one
// millisecond before midnight lies in the previous second.
qint64 floorDiv(qint64 a, qint64 b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

void datediff(sqlite3_context* ctx, int, sqlite3_value** argv) {
    const Part part = partOf(argv[0]);
    if (part == Part::Unknown)
        return sqlite3_result_error(ctx, "DATEDIFF: desteklenmeyen tarih parçası", -1);
    const Moment a = momentArg(argv[1]), b = momentArg(argv[2]);
    if (!a.valid || !b.valid)
        return sqlite3_result_null(ctx);
    const QDate da = a.date(), db = b.date();
    qint64 r = 0;
    // Boundaries crossed between the two, as the server counts them.
    switch (part) {
    case Part::Year: r = db.year() - da.year(); break;
    // Numbers each quarter as year*4 plus the quarter index, so December of one year to January of
    // the next gives 1.
    case Part::Quarter: r = (db.year() * 4 + (db.month() - 1) / 3) - (da.year() * 4 + (da.month() - 1) / 3); break;
    case Part::Month: r = (db.year() - da.year()) * 12 + db.month() - da.month(); break;
    // The day parts count midnights crossed, using Julian days only and ignoring the time.
    case Part::DayOfYear: case Part::Day: case Part::Weekday: r = b.day - a.day; break;
    case Part::Week: r = weekIndex(b.day) - weekIndex(a.day); break;
    // Floors both totals before subtracting, so 23:59:59.999 to the next 00:00:00.000 counts as
    // one hour and also one second.
    case Part::Hour: r = floorDiv(b.total(), 3600000) - floorDiv(a.total(), 3600000); break;
    case Part::Minute: r = floorDiv(b.total(), 60000) - floorDiv(a.total(), 60000); break;
    case Part::Second: r = floorDiv(b.total(), 1000) - floorDiv(a.total(), 1000); break;
    case Part::Millisecond: r = b.total() - a.total(); break;
    case Part::Microsecond: r = (b.total() - a.total()) * 1000; break;
    case Part::Nanosecond: r = (b.total() - a.total()) * 1000000; break;
    case Part::Unknown: break;
    }
    // DATEDIFF's result has the range of int. Nanoseconds exceed it after just over two seconds
    // (three seconds give 3000000000), which raises the server's overflow message.
    if (r > std::numeric_limits<int>::max() || r < std::numeric_limits<int>::min())
        return sqlite3_result_error(ctx, "The datediff function resulted in an overflow.", -1);
    sqlite3_result_int64(ctx, r);
}

void dateadd(sqlite3_context* ctx, int, sqlite3_value** argv) {
    const Part part = partOf(argv[0]);
    if (part == Part::Unknown || part == Part::Microsecond || part == Part::Nanosecond)
        return sqlite3_result_error(ctx, "DATEADD: desteklenmeyen tarih parçası", -1);
    if (sqlite3_value_type(argv[1]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    const qint64 n = sqlite3_value_int64(argv[1]);  // the server drops a fraction
    const Moment d = momentArg(argv[2]);
    if (!d.valid)
        return sqlite3_result_null(ctx);
    Moment r = d;
    switch (part) {
    // QDate::addYears and addMonths keep the day where it exists and otherwise take the month's
    // last day, so 31 January plus one month gives the end of February.
    case Part::Year: r = Moment::of(d.date().addYears(int(n)), d.ms); break;
    case Part::Quarter: r = Moment::of(d.date().addMonths(int(n * 3)), d.ms); break;
    case Part::Month: r = Moment::of(d.date().addMonths(int(n)), d.ms); break;
    // The day parts move only the Julian day and keep the time, so the result stays valid.
    case Part::DayOfYear: case Part::Day: case Part::Weekday: r.day += n; break;
    case Part::Week: r.day += n * 7; break;
    case Part::Hour: r = Moment::of(d.total() + n * 3600000); break;
    case Part::Minute: r = Moment::of(d.total() + n * 60000); break;
    case Part::Second: r = Moment::of(d.total() + n * 1000); break;
    case Part::Millisecond: r = Moment::of(d.total() + n); break;
    default: break;
    }
    // A result outside the datetime years 1753 to 9999 raises the server's overflow message
    // instead of returning text.
    if (!r.valid || r.date().year() < 1753 || r.date().year() > 9999)
        return sqlite3_result_error(ctx, "Adding a value to a 'datetime' column caused an overflow.", -1);
    resultText(ctx, momentText(r));
}

void datepart(sqlite3_context* ctx, int, sqlite3_value** argv) {
    const Part part = partOf(argv[0]);
    const Moment m = momentArg(argv[1]);
    // An unknown part is an error even when the date would have given NULL.
    if (part == Part::Unknown)
        return sqlite3_result_error(ctx, "DATEPART: desteklenmeyen tarih parçası", -1);
    if (!m.valid)
        return sqlite3_result_null(ctx);
    const QDate d = m.date();
    qint64 v = 0;
    switch (part) {
    case Part::Year: v = d.year(); break;
    case Part::Quarter: v = (d.month() - 1) / 3 + 1; break;
    case Part::Month: v = d.month(); break;
    case Part::DayOfYear: v = d.dayOfYear(); break;
    case Part::Day: v = d.day(); break;
    // Counts Sunday-started weeks from 1 January, which is always week 1. If 1 January is a
    // Saturday, the next day already begins week 2.
    case Part::Week: v = weekIndex(m.day) - weekIndex(QDate(d.year(), 1, 1).toJulianDay()) + 1; break;
    // QDate numbers Monday 1 to Sunday 7, so Saturday's 6 becomes 7 and Sunday's 7 becomes 1.
    case Part::Weekday: v = d.dayOfWeek() % 7 + 1; break;  // Sunday = 1, as with the server's DATEFIRST 7
    case Part::Hour: v = m.ms / 3600000; break;
    case Part::Minute: v = m.ms / 60000 % 60; break;
    case Part::Second: v = m.ms / 1000 % 60; break;
    case Part::Millisecond: v = m.ms % 1000; break;
    case Part::Microsecond: v = m.ms % 1000 * 1000; break;
    case Part::Nanosecond: v = m.ms % 1000 * 1000000; break;
    case Part::Unknown: break;
    }
    sqlite3_result_int64(ctx, v);
}

// date + number of days (either order), for "+" between a date and a number.
void adddays(sqlite3_context* ctx, int, sqlite3_value** argv) {
    sqlite3_value* date = argv[0];
    sqlite3_value* days = argv[1];
    // The text operand is taken as the date, whichever side it came from. When both operands are
    // texts, the first one is the date.
    if (sqlite3_value_type(date) != SQLITE_TEXT && sqlite3_value_type(days) == SQLITE_TEXT)
        std::swap(date, days);
    if (sqlite3_value_type(date) == SQLITE_NULL || sqlite3_value_type(days) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    const Moment d = momentArg(date);
    if (!d.valid)
        return sqlite3_result_null(ctx);
    // Fractional days become milliseconds, so a date at midnight plus 1.5 lands at 12:00 the
    // following day. A day count given as text is read by sqlite3_value_double.
    resultText(ctx, momentText(Moment::of(d.total() + qint64(std::llround(sqlite3_value_double(days) * 86400000.0)))));
}

// Piece picks the field at compile time: 0 is the year, 1 the month, and anything else the day, as
// YEAR, MONTH and DAY use below.
template <int Piece>
void datePiece(sqlite3_context* ctx, int, sqlite3_value** argv) {
    const Moment m = momentArg(argv[0]);
    if (!m.valid)
        return sqlite3_result_null(ctx);
    const QDate d = m.date();
    sqlite3_result_int(ctx, Piece == 0 ? d.year() : Piece == 1 ? d.month() : d.day());
}

// A second argument is ignored; the one- and two-argument forms share this code.
void engChange(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    resultText(ctx, foldTurkish(textArg(argv[0])));
}

// Unlike the other text functions, NULL gives empty text here, not NULL.
void aramaMetniFn(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return resultText(ctx, QString());
    resultText(ctx, aramaMetni(textArg(argv[0])));
}

void stokDurum(sqlite3_context* ctx, int, sqlite3_value** argv) {
    // Called for every row of a search: no conversions beyond the SQLite values.
    const unsigned char* tip = sqlite3_value_text(argv[3]);
    // The type counts only when it is exactly one byte long. NULL, empty or longer text becomes
    // '\0', which leads to "5YOK" unless an earlier rule applies.
    const char t = tip && tip[0] && !tip[1] ? char(tip[0]) : '\0';
    sqlite3_result_text(ctx, stokDurumKodu(sqlite3_value_double(argv[0]), sqlite3_value_double(argv[1]),
                                           sqlite3_value_int(argv[2]), t),
                        -1, SQLITE_STATIC);
}

void kurusFn(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    sqlite3_result_double(ctx, kurus(sqlite3_value_double(argv[0])));
}

// ---- Turkish_CI_AS: case rules of the server's collation ---------------------

// The place of a character in the server's Turkish case-insensitive,
// accent-sensitive order. Lower- and upper-case forms share a place; 'i'/'İ'
// and 'ı'/'I' are two letters; Ç, Ğ, Ö, Ş, Ü follow C, G, O, S, U. ASCII text
// sorts as with SQLite's NOCASE, so indexes over codes keep their order.
constexpr quint32 kOther = 0x10000;

// The table is built at compile time. Each ASCII letter weighs its lower-case code times four,
// leaving three free weights after every letter. For example, 'c' is 396 and 'd' is 400, so 'ç' at
// 397 sorts between them; capital 'I' at 418 sits, with 'ı', just below 'i' at 420. Indexes
// declared NOCASE store rows in this order, so changing any weight requires a REINDEX.
struct AsciiWeights {
    quint32 w[128];
    constexpr AsciiWeights() : w() {
        for (quint32 c = 0; c < 128; ++c)
            w[c] = (c >= 'A' && c <= 'Z' ? c + 32 : c) * 4;
        w[quint32('I')] = quint32('i') * 4 - 2;  // capital I is the capital of 'ı'
    }
};
constexpr AsciiWeights kAscii;

// Any other non-ASCII character weighs kOther plus its lower-case code. Such characters therefore
// sort after every ASCII character (whose weights are at most 508), and among themselves by
// lower-case code.
inline quint32 turkishWeight(char32_t c) {
    if (c < 128)
        return kAscii.w[c];
    switch (c) {
    // Þ Ý Ð þ ý ð are the client's single-byte forms of Ş İ Ğ ş ı ğ (the same
    // bytes in the server's Turkish code page): they are those letters.
    case U'Ç': case U'ç': return 'c' * 4 + 1;
    case U'Ğ': case U'ğ': case U'Ð': case U'ð': return 'g' * 4 + 1;
    case U'ı': case U'ý': return 'i' * 4 - 2;
    case U'İ': case U'Ý': return 'i' * 4;
    case U'Ö': case U'ö': return 'o' * 4 + 1;
    case U'Ş': case U'ş': case U'Þ': case U'þ': return 's' * 4 + 1;
    case U'Ü': case U'ü': return 'u' * 4 + 1;
    default: return kOther + QChar::toLower(c);
    }
}

// Next character of UTF-8 text (a malformed byte stands for itself).
inline char32_t nextUtf8(const unsigned char*& p, const unsigned char* end) {
    const unsigned char c = *p++;
    if (c < 0x80)
        return c;
    // Lead bytes from 0xF0 up, 0xF8..0xFF included, take three continuation bytes. A stray
    // continuation byte (0x80..0xBF) returns itself.
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    char32_t v = extra == 3 ? c & 0x07 : extra == 2 ? c & 0x0F : c & 0x1F;
    if (extra == 0)
        return c;
    // Stops at the end of the text or at a byte that is not a continuation, returning the bits
    // gathered so far. Each call advances by at least one byte.
    while (extra-- > 0 && p < end && (*p & 0xC0) == 0x80)
        v = (v << 6) | (*p++ & 0x3F);
    return v;
}

inline bool utf8Devami(unsigned char c) { return (c & 0xC0) == 0x80; }

// Every index seek on a code column compares through here, and codes share
// long prefixes: equal bytes are skipped eight at a time, and the letters are
// weighed from the start of the character where the texts first differ.
int turkishCollation(void*, int n1, const void* v1, int n2, const void* v2) {
    auto a = static_cast<const unsigned char*>(v1), b = static_cast<const unsigned char*>(v2);
    const unsigned char *ae = a + n1, *be = b + n2;
    const int n = n1 < n2 ? n1 : n2;
    int i = 0;
    // On a little-endian machine, the lowest set bit of x ^ y lies in the first differing byte, so
    // countr_zero / 8 moves i there. On other machines the byte loop below finds that byte.
    for (quint64 x, y; i + 8 <= n; i += 8) {
        std::memcpy(&x, a + i, 8);
        std::memcpy(&y, b + i, 8);
        if (x != y) {
            if constexpr (std::endian::native == std::endian::little)
                i += std::countr_zero(x ^ y) / 8;
            break;
        }
    }
    while (i < n && a[i] == b[i])
        ++i;
    // Bytes equal over both full lengths mean equal texts.
    if (i == n1 && i == n2)
        return 0;
    // This fast path decides only when two ASCII bytes weigh differently. 'a' against 'A' weighs
    // the same and goes on to the full walk.
    if (i < n && a[i] < 0x80 && b[i] < 0x80 && kAscii.w[a[i]] != kAscii.w[b[i]])
        return kAscii.w[a[i]] < kAscii.w[b[i]] ? -1 : 1;  // the usual case: two codes differ in a digit
    // Back to a byte that starts a character in both texts (or ends one): the
    // characters before it are the same in both.
    while (i > 0 && ((i < n1 && utf8Devami(a[i])) || (i < n2 && utf8Devami(b[i]))))
        --i;
    a += i;
    b += i;
    // Compares character by character from here: ASCII pairs through the table, anything else by
    // decoding both, so a multi-byte letter is weighed against whatever character the other text
    // holds.
    while (a < ae && b < be) {
        quint32 wa, wb;
        if (*a < 0x80 && *b < 0x80) {
            wa = kAscii.w[*a++];
            wb = kAscii.w[*b++];
        } else {
            wa = turkishWeight(nextUtf8(a, ae));
            wb = turkishWeight(nextUtf8(b, be));
        }
        if (wa != wb)
            return wa < wb ? -1 : 1;
    }
    // When one text runs out with all weights equal, the longer one sorts after, so "ab" comes
    // before "abc".
    return a < ae ? 1 : b < be ? -1 : 0;
}

// A LIKE pattern read once per statement: % and _ with the server's [a-z] and
// [^…] sets, and an optional escape character.
struct LikePattern {
    // Char holds one weight, One is "_", Any is "%", and Set is a bracket expression of weight
    // ranges.
    enum Kind : quint8 { Char, One, Any, Set };
    struct Item {
        Kind kind;
        bool negated = false;
        quint32 weight = 0;
        std::vector<std::pair<quint32, quint32>> ranges;  // for Set
    };
    std::vector<Item> items;
    // Raw pattern bytes, kept so turkishLike can check that a cached pattern matches the current
    // row's pattern.
    QByteArray source;
    char32_t escape = 0;

    // Returns a heap object whose ownership passes to SQLite through sqlite3_set_auxdata.
    // Consecutive '%' collapse into a single Any. An escape character makes the next character
    // literal, and an escape in last place stands for itself. Once an escape character is given,
    // '[' never opens a set.
    static LikePattern* make(const unsigned char* p, int n, char32_t escape) {
        auto* pat = new LikePattern;
        pat->source = QByteArray(reinterpret_cast<const char*>(p), n);
        pat->escape = escape;
        const unsigned char* end = p + n;
        while (p < end) {
            const char32_t c = nextUtf8(p, end);
            if (escape && c == escape && p < end) {
                pat->items.push_back({Char, false, turkishWeight(nextUtf8(p, end)), {}});
            } else if (c == U'%') {
                if (pat->items.empty() || pat->items.back().kind != Any)
                    pat->items.push_back({Any, false, 0, {}});
            } else if (c == U'_') {
                pat->items.push_back({One, false, 0, {}});
            } else if (c == U'[' && !escape) {
                // A set, when it closes; otherwise '[' is itself.
                const unsigned char* q = p;
                Item set{Set, false, 0, {}};
                // A '^' right after '[' negates the set.
                if (q < end && *q == '^') {
                    set.negated = true;
                    ++q;
                }
                bool closed = false;
                bool first = true;
                while (q < end) {
                    const char32_t s = nextUtf8(q, end);
                    // A ']' right after '[' or '[^' is a member, not the end, so "[]]" matches
                    // ']'.
                    if (s == U']' && !first) {
                        closed = true;
                        break;
                    }
                    first = false;
                    quint32 lo = turkishWeight(s), hi = lo;
                    // A '-' between two characters makes a range of weights, while a '-' just
                    // before ']' is a member. Since 'ç' weighs between 'c' and 'd', "[a-d]"
                    // matches 'ç' but "[a-c]" does not.
                    if (q + 1 < end && *q == '-' && q[1] != ']') {
                        ++q;
                        hi = turkishWeight(nextUtf8(q, end));
                    }
                    set.ranges.emplace_back(lo, hi);
                }
                if (closed) {
                    p = q;
                    pat->items.push_back(std::move(set));
                } else {
                    pat->items.push_back({Char, false, turkishWeight(c), {}});
                }
            } else {
                pat->items.push_back({Char, false, turkishWeight(c), {}});
            }
        }
        return pat;
    }

    // Any never matches a single character here; matches() handles it.
    bool matchesAt(const Item& it, quint32 w) const {
        switch (it.kind) {
        case Char: return it.weight == w;
        case One: return true;
        case Set: {
            bool in = false;
            for (const auto& [lo, hi] : it.ranges)
                if (w >= lo && w <= hi) {
                    in = true;
                    break;
                }
            return in != it.negated;
        }
        case Any: return false;
        }
        return false;
    }

    // Walks text and pattern together, remembering the last '%'. On a mismatch it goes back to
    // just after that '%' and lets it absorb one more character. For "a%b" on "axb": 'a' matches,
    // '%' is noted, 'b' fails on 'x', '%' takes 'x', and then 'b' matches. Without any '%', the
    // first mismatch ends the match.
    bool matches(const std::vector<quint32>& s) const {
        size_t p = 0, i = 0, starP = size_t(-1), starI = 0;
        while (i < s.size()) {
            if (p < items.size() && items[p].kind == Any) {
                starP = p++;
                starI = i;
            } else if (p < items.size() && matchesAt(items[p], s[i])) {
                ++p;
                ++i;
            } else if (starP != size_t(-1)) {
                p = starP + 1;
                i = ++starI;
            } else {
                return false;
            }
        }
        // A trailing '%' matches the empty rest of the text.
        while (p < items.size() && items[p].kind == Any)
            ++p;
        return p == items.size();
    }
};

// like(pattern, text[, escape]): "text LIKE pattern" with the server's case rules.
void turkishLike(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    // A NULL pattern or NULL text gives NULL, as LIKE does in SQL.
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    char32_t escape = 0;
    if (argc > 2) {
        if (sqlite3_value_type(argv[2]) == SQLITE_NULL)
            return sqlite3_result_null(ctx);
        const auto* e = sqlite3_value_text(argv[2]);
        const int en = sqlite3_value_bytes(argv[2]);
        const unsigned char* ep = e;
        // The escape must be exactly one character; empty or longer text raises the server's
        // error.
        escape = en > 0 ? nextUtf8(ep, e + en) : 0;
        if (en == 0 || ep != e + en)
            return sqlite3_result_error(ctx, "The invalid escape character was specified in a LIKE predicate.", -1);
    }
    const auto* pattern = sqlite3_value_text(argv[0]);
    const int pn = sqlite3_value_bytes(argv[0]);
    // SQLite can keep argument 0's auxiliary data across rows while the pattern stays the same.
    // Comparing the source and the escape catches a cached pattern that no longer fits.
    auto* pat = static_cast<LikePattern*>(sqlite3_get_auxdata(ctx, 0));
    if (!pat || pat->escape != escape || pat->source.size() != pn ||
        memcmp(pat->source.constData(), pattern, size_t(pn)) != 0) {
        pat = LikePattern::make(pattern, pn, escape);
        sqlite3_set_auxdata(ctx, 0, pat, [](void* p) { delete static_cast<LikePattern*>(p); });
        // SQLite may discard auxiliary data, calling the deleter, as soon as it is set, so the
        // pointer is read back. A null pointer is reported as out of memory.
        pat = static_cast<LikePattern*>(sqlite3_get_auxdata(ctx, 0));
        if (!pat)
            return sqlite3_result_error_nomem(ctx);
    }
    // The buffer is reused per thread so each row avoids a fresh allocation; every character
    // becomes one weight.
    static thread_local std::vector<quint32> text;
    text.clear();
    const auto* s = sqlite3_value_text(argv[1]);
    const unsigned char* end = s + sqlite3_value_bytes(argv[1]);
    while (s < end)
        text.push_back(turkishWeight(nextUtf8(s, end)));
    sqlite3_result_int(ctx, pat->matches(text) ? 1 : 0);
}

// Where `what` first occurs in `in` from `from` on, with the server's case rules; -1 when nowhere.
qsizetype turkishIndexOf(const QString& in, const QString& what, qsizetype from = 0) {
    // An empty needle counts as not found, so CHARINDEX of '' gives 0. Otherwise the scan compares
    // the weights of each UTF-16 unit, so case and the Turkish pairs follow the collation.
    if (what.isEmpty())
        return -1;
    const qsizetype n = in.size(), m = what.size();
    for (qsizetype i = qMax<qsizetype>(0, from); i + m <= n; ++i) {
        qsizetype j = 0;
        while (j < m && turkishWeight(in[i + j].unicode()) == turkishWeight(what[j].unicode()))
            ++j;
        if (j == m)
            return i;
    }
    return -1;
}

// Dotted 'i' becomes 'İ' and dotless 'ı' becomes 'I'; everything else uses Qt's case mapping.
QString turkishUpper(const QString& s) {
    QString out = s;
    for (QChar& c : out)
        c = c == u'i' ? QChar(u'İ') : c == u'ı' ? QChar(u'I') : c.toUpper();
    return out;
}

// 'I' becomes 'ı' and 'İ' becomes 'i'; everything else uses Qt's case mapping.
QString turkishLower(const QString& s) {
    QString out = s;
    for (QChar& c : out)
        c = c == u'I' ? QChar(u'ı') : c == u'İ' ? QChar(u'i') : c.toLower();
    return out;
}

// The fixed beginning of a LIKE pattern (before its first %, _ or [), and
// that beginning followed by the last character there is: every text the
// pattern matches lies between the two in the NOCASE order above.
template <bool High>
void likeBound(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    // The prefix is measured in bytes. '%', '_' and '[' are ASCII and never occur inside a
    // multi-byte character, so the cut never splits one.
    const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    const int n = sqlite3_value_bytes(argv[0]);
    int fixed = 0;
    while (fixed < n && p[fixed] != '%' && p[fixed] != '_' && p[fixed] != '[')
        ++fixed;
    if (!High)
        return sqlite3_result_text(ctx, p, fixed, SQLITE_TRANSIENT);
    QByteArray high(p, fixed);
    high += "\xF4\x8F\xBF\xBF";  // U+10FFFF
    sqlite3_result_text(ctx, high.constData(), int(high.size()), SQLITE_TRANSIENT);
}

// ---- the server's string functions ----------------------------------------

bool anyNull(int argc, sqlite3_value** argv) {
    // True when any argument is NULL; most of the server's functions answer that with NULL.
    for (int i = 0; i < argc; ++i)
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL)
            return true;
    return false;
}

void charindex(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (anyNull(argc, argv))
        return sqlite3_result_null(ctx);
    // The start is 1-based, and values below 1 search from the beginning. CHARINDEX('b', 'abcb',
    // 3) uses from 2 and finds index 3, giving 4; a miss gives -1 + 1 = 0.
    const qsizetype from = argc > 2 ? qMax<qsizetype>(0, sqlite3_value_int64(argv[2]) - 1) : 0;
    sqlite3_result_int64(ctx, turkishIndexOf(textArg(argv[1]), textArg(argv[0]), from) + 1);
}

template <bool Right>
void leftRight(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (anyNull(argc, argv))
        return sqlite3_result_null(ctx);
    const qint64 n = sqlite3_value_int64(argv[1]);
    if (n < 0)
        return sqlite3_result_error(
            ctx, Right ? "Invalid length parameter passed to the right function."
                       : "Invalid length parameter passed to the left function.", -1);
    const QString s = textArg(argv[0]);
    // A length beyond the text returns the whole text.
    resultText(ctx, Right ? s.right(qsizetype(qMin<qint64>(n, s.size()))) : s.left(qsizetype(qMin<qint64>(n, s.size()))));
}

void substring(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (anyNull(argc, argv))
        return sqlite3_result_null(ctx);
    const qint64 start = sqlite3_value_int64(argv[1]), length = sqlite3_value_int64(argv[2]);
    if (length < 0)
        return sqlite3_result_error(ctx, "Invalid length parameter passed to the substring function.", -1);
    const QString s = textArg(argv[0]);
    // Characters start … start + length - 1, counted from 1, of those that exist.
    const qint64 from = qBound<qint64>(0, start - 1, s.size());
    // SUBSTRING('abcdef', 0, 3) gives from 0 and to bound(-1 + 3) = 2, that is "ab", because
    // position 0 counts as one place before the text. Capping the length at size + 1 keeps the sum
    // small for huge lengths.
    const qint64 to = qBound<qint64>(0, start - 1 + qMin<qint64>(length, s.size() + 1), s.size());
    // A start past the end gives empty text.
    resultText(ctx, to > from ? s.mid(qsizetype(from), qsizetype(to - from)) : QString());
}

void replaceFn(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (anyNull(argc, argv))
        return sqlite3_result_null(ctx);
    const QString s = textArg(argv[0]), what = textArg(argv[1]), with = textArg(argv[2]);
    // An empty search text returns the input unchanged.
    if (what.isEmpty())
        return resultText(ctx, s);
    QString out;
    qsizetype at = 0;
    // Finds hits left to right, without overlap, comparing by weight, so REPLACE('aAa', 'a', 'x')
    // gives 'xxx'. Text between hits keeps its case.
    for (qsizetype hit; (hit = turkishIndexOf(s, what, at)) >= 0; at = hit + what.size())
        out += QStringView(s).mid(at, hit - at) + with;
    out += QStringView(s).mid(at);
    resultText(ctx, out);
}

template <bool Upper>
void changeCase(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    resultText(ctx, Upper ? turkishUpper(textArg(argv[0])) : turkishLower(textArg(argv[0])));
}

// Upper bound, in UTF-16 units, on REPLICATE and SPACE results; longer results raise SQLite's
// too-big error.
constexpr qint64 kLongestText = 100 * 1000 * 1000;

void replicate(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (anyNull(argc, argv))
        return sqlite3_result_null(ctx);
    const qint64 n = sqlite3_value_int64(argv[1]);
    // A negative count gives NULL, not an error.
    if (n < 0)
        return sqlite3_result_null(ctx);
    const QString s = textArg(argv[0]);
    if (n * s.size() > kLongestText)
        return sqlite3_result_error_toobig(ctx);
    resultText(ctx, s.repeated(qsizetype(n)));
}

void space(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    const qint64 n = sqlite3_value_int64(argv[0]);
    if (n < 0)
        return sqlite3_result_null(ctx);
    if (n > kLongestText)
        return sqlite3_result_error_toobig(ctx);
    resultText(ctx, QString(qsizetype(n), u' '));
}

// STR(number[, length = 10[, decimals = 0]]): right-aligned; stars when it does not fit.
void str(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (anyNull(argc, argv))
        return sqlite3_result_null(ctx);
    const qint64 length = argc > 1 ? sqlite3_value_int64(argv[1]) : 10;
    // Decimals are clamped to 0..16, and a length outside 1..8000 gives NULL.
    const int decimals = argc > 2 ? int(qBound(qint64(0), qint64(sqlite3_value_int64(argv[2])), qint64(16))) : 0;
    if (length <= 0 || length > 8000)
        return sqlite3_result_null(ctx);
    const double v = sqlite3_value_double(argv[0]);
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(v * scale) / scale;  // halves away from zero
    // Decimals are also capped at length minus 2. STR(3.14159, 6, 2) gives "3.14", padded to "
    // 3.14". When even the whole number does not fit, as in STR(123456, 3), the result is "***".
    QString s = QString::number(rounded, 'f', int(qMin<qint64>(decimals, qMax<qint64>(0, length - 2))));
    if (s.size() > length)
        s = QString::number(rounded, 'f', 0);
    if (s.size() > length)
        return resultText(ctx, QString(qsizetype(length), u'*'));
    resultText(ctx, s.rightJustified(qsizetype(length), u' '));
}

// ---- conversions and "+" ------------------------------------------------------

void conversionError(sqlite3_context* ctx, const QString& value, const char* type) {
    const QByteArray msg = QStringLiteral("Conversion failed when converting the varchar value '%1' to data type %2.")
                               .arg(value, QLatin1String(type))
                               .toUtf8();
    sqlite3_result_error(ctx, msg.constData(), int(msg.size()));
}

// A text as the server reads it for arithmetic; false when it is not a number.
bool textNumber(const QString& text, sqlite3_int64& whole, double& real, bool& isReal) {
    // The integer form is tried first, so "12" stays whole and "1.5" becomes real. Empty or blank
    // text is not a number.
    const QString s = text.trimmed();
    bool ok = false;
    whole = s.toLongLong(&ok);
    isReal = false;
    if (ok)
        return true;
    real = s.toDouble(&ok);
    isReal = true;
    return ok && !s.isEmpty();
}

// Styles 1 to 5 print two-digit years and 101 to 105 four-digit years. Styles 8 and 108 take
// "HH:mm:ss" from our text, and 126 puts 'T' between the date and the time.
QString formatDate(const Moment& m, int style) {
    const QDate d = m.date();
    const QString full = momentText(m);
    const QString dd = QStringLiteral("%1").arg(d.day(), 2, 10, QLatin1Char('0'));
    const QString mm = QStringLiteral("%1").arg(d.month(), 2, 10, QLatin1Char('0'));
    const QString yyyy = QStringLiteral("%1").arg(d.year(), 4, 10, QLatin1Char('0'));
    const QString yy = yyyy.right(2);
    switch (style) {
    case 1: return mm + u'/' + dd + u'/' + yy;
    case 101: return mm + u'/' + dd + u'/' + yyyy;
    case 2: return yy + u'.' + mm + u'.' + dd;
    case 102: return yyyy + u'.' + mm + u'.' + dd;
    case 3: return dd + u'/' + mm + u'/' + yy;
    case 103: return dd + u'/' + mm + u'/' + yyyy;
    case 4: return dd + u'.' + mm + u'.' + yy;
    case 104: return dd + u'.' + mm + u'.' + yyyy;
    case 5: return dd + u'-' + mm + u'-' + yy;
    case 105: return dd + u'-' + mm + u'-' + yyyy;
    case 8: case 108: return full.mid(11, 8);
    case 12: return yy + mm + dd;
    case 112: return yyyy + mm + dd;
    case 23: return full.left(10);
    case 20: case 120: return full.left(19);
    case 126: return full.left(10) + u'T' + full.mid(11);
    default: return full;  // 21, 121 and our own text
    }
}

// tsql_convert(type, value[, style]): CONVERT and CAST to the server's types.
void convert(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    sqlite3_value* v = argv[1];
    if (sqlite3_value_type(v) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    // Upper-cases the type and removes spaces, so "nvarchar ( 20 )" gives base "NVARCHAR" with
    // sizes [20]. MAX becomes -1.
    const QString type = textArg(argv[0]).toUpper().remove(u' ');
    const qsizetype paren = type.indexOf(u'(');
    const QString base = paren < 0 ? type : type.left(paren);
    QList<int> sizes;
    if (paren >= 0)
        for (const QString& n : type.mid(paren + 1).chopped(1).split(u','))
            sizes << (n == u"MAX" ? -1 : n.toInt());
    // A missing or NULL style counts as 0.
    const int style = argc > 2 && sqlite3_value_type(argv[2]) != SQLITE_NULL ? sqlite3_value_int(argv[2]) : 0;
    const bool text = sqlite3_value_type(v) == SQLITE_TEXT;

    if (base == u"DATETIME" || base == u"SMALLDATETIME" || base == u"DATETIME2" || base == u"DATE") {
        Moment m = momentArg(v);
        // Text that momentArg refuses is tried again from its first ten characters, as day-first
        // text at midnight: dd/MM/yyyy for style 103, dd.MM.yyyy for any other style.
        if (!m.valid && text) {
            const QString s = textArg(v).trimmed();
            const QString format = style == 103 ? QStringLiteral("dd/MM/yyyy") : QStringLiteral("dd.MM.yyyy");
            const QDate d = QDate::fromString(s.left(10), format);
            if (d.isValid())
                m = Moment::of(d, 0);
        }
        if (!m.valid)
            return sqlite3_result_error(ctx, "Conversion failed when converting date and/or time from character string.", -1);
        if (base == u"SMALLDATETIME")
            m = Moment::of((m.total() + 30000) / 60000 * 60000);
        return resultText(ctx, momentText(m, base != u"DATE"));
    }
    // Containing "CHAR" covers CHAR, VARCHAR, NCHAR and NVARCHAR.
    if (base.contains(u"CHAR") || base == u"TEXT" || base == u"NTEXT") {
        QString s;
        // A date style applies only to a text value with a nonzero style that reads as a date.
        // Floats print with 15 significant digits, and anything else converts as text.
        const Moment m = text && style ? momentArg(v) : Moment();
        if (m.valid)
            s = formatDate(m, style);
        else if (sqlite3_value_type(v) == SQLITE_FLOAT)
            s = QString::number(sqlite3_value_double(v), 'g', 15);
        else
            s = textArg(v);
        // No size means 30 characters; MAX (-1) or 0 does not truncate.
        const int length = sizes.isEmpty() ? 30 : sizes[0];
        if (length > 0 && s.size() > length)
            s.truncate(length);
        return resultText(ctx, s);
    }
    sqlite3_int64 whole = 0;
    double real = 0;
    bool isReal = false;
    // Text must read as a number, or the server's conversion error is raised, naming int or
    // numeric.
    if (text) {
        if (!textNumber(textArg(v), whole, real, isReal))
            return conversionError(ctx, textArg(v), base == u"INT" ? "int" : "numeric");
    } else if (sqlite3_value_type(v) == SQLITE_INTEGER) {
        whole = sqlite3_value_int64(v);
    } else {
        real = sqlite3_value_double(v);
        isReal = true;
    }
    if (base == u"INT" || base == u"BIGINT" || base == u"SMALLINT" || base == u"TINYINT") {
        // A text with a fraction cannot become an integer type, but a float value is truncated
        // toward zero: '1.5' is an error while 1.5 gives 1.
        if (isReal && text)
            return conversionError(ctx, textArg(v), "int");
        return sqlite3_result_int64(ctx, isReal ? sqlite3_int64(std::trunc(real)) : whole);
    }
    if (base == u"BIT")
        return sqlite3_result_int(ctx, (isReal ? real != 0 : whole != 0) ? 1 : 0);
    const double value = isReal ? real : double(whole);
    if (base == u"DECIMAL" || base == u"NUMERIC" || base == u"MONEY" || base == u"SMALLMONEY") {
        // The scale comes from the second size (0 when absent), or is 4 for the MONEY types.
        // Rounding goes half away from zero, so DECIMAL(10,0) of 2.5 gives 3.
        const int scale = base.endsWith(u"MONEY") ? 4 : sizes.size() > 1 ? sizes[1] : 0;
        const double f = std::pow(10.0, scale);
        return sqlite3_result_double(ctx, std::round(value * f) / f);
    }
    if (base == u"FLOAT" || base == u"REAL")
        return sqlite3_result_double(ctx, value);
    // Any other type name passes the value through unchanged.
    sqlite3_result_value(ctx, v);
}

// "+" where the operands' types are known only row by row: text + text
// concatenates, NULL + anything is NULL, otherwise the two are added (a text
// that is no number is an error, as on the server).
void add(sqlite3_context* ctx, int, sqlite3_value** argv) {
    const int ta = sqlite3_value_type(argv[0]), tb = sqlite3_value_type(argv[1]);
    if (ta == SQLITE_NULL || tb == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    // Two texts or blobs join their UTF-8 bytes directly, without going through QString.
    if ((ta == SQLITE_TEXT || ta == SQLITE_BLOB) && (tb == SQLITE_TEXT || tb == SQLITE_BLOB)) {
        const int na = sqlite3_value_bytes(argv[0]), nb = sqlite3_value_bytes(argv[1]);
        QByteArray joined;
        joined.reserve(na + nb);
        joined.append(reinterpret_cast<const char*>(sqlite3_value_text(argv[0])), na);
        joined.append(reinterpret_cast<const char*>(sqlite3_value_text(argv[1])), nb);
        return sqlite3_result_text(ctx, joined.constData(), int(joined.size()), SQLITE_TRANSIENT);
    }
    sqlite3_int64 w[2] = {0, 0};
    double r[2] = {0, 0};
    bool isReal[2] = {false, false};
    for (int i = 0; i < 2; ++i) {
        const int ty = sqlite3_value_type(argv[i]);
        if (ty == SQLITE_INTEGER) {
            w[i] = sqlite3_value_int64(argv[i]);
        } else if (ty == SQLITE_FLOAT) {
            r[i] = sqlite3_value_double(argv[i]);
            isReal[i] = true;
        } else if (!textNumber(textArg(argv[i]), w[i], r[i], isReal[i])) {
            return conversionError(ctx, textArg(argv[i]), "int");
        }
    }
    sqlite3_int64 sum;
    // Two integers add exactly unless the sum overflows 64 bits. In that case, as with any real
    // operand, the sum is computed in double, so 9223372036854775807 + 1 gives a real near
    // 9.22e18. '5' + 3 gives 8, while 'a' + 1 raises the conversion error.
    if (!isReal[0] && !isReal[1] && !__builtin_add_overflow(w[0], w[1], &sum))
        return sqlite3_result_int64(ctx, sum);
    sqlite3_result_double(ctx, (isReal[0] ? r[0] : double(w[0])) + (isReal[1] ? r[1] : double(w[1])));
}

// One registration: the SQL name, the exact argument count, the callback, and whether SQLite may
// treat equal arguments as giving equal results.
struct Fn {
    const char* name;
    int args;
    void (*fn)(sqlite3_context*, int, sqlite3_value**);
    bool deterministic;
};

// A name with several argument counts gets one row per count. GETDATE, af_YaslandirmaToplami and
// af_EBelge are non-deterministic, so SQLite neither reuses their results nor allows them in index
// expressions.
const Fn kFunctions[] = {
    {"GETDATE", 0, getdate, false},
    {"LEN", 1, len, true},
    {"CHARINDEX", 2, charindex, true},
    {"CHARINDEX", 3, charindex, true},
    {"DATEDIFF", 3, datediff, true},
    {"DATEADD", 3, dateadd, true},
    {"DATEPART", 2, datepart, true},
    {"YEAR", 1, datePiece<0>, true},
    {"MONTH", 1, datePiece<1>, true},
    {"DAY", 1, datePiece<2>, true},
    {"af_EngChange", 2, engChange, true},
    {"af_EngChange", 1, engChange, true},
    {"af_AramaMetni", 1, aramaMetniFn, true},
    {"af_StokDurum", 4, stokDurum, true},
    {"af_Kurus", 1, kurusFn, true},
    {"tsql_left", 2, leftRight<false>, true},
    {"tsql_right", 2, leftRight<true>, true},
    {"tsql_substring", 3, substring, true},
    {"tsql_replace", 3, replaceFn, true},
    {"tsql_upper", 1, changeCase<true>, true},
    {"tsql_lower", 1, changeCase<false>, true},
    {"tsql_replicate", 2, replicate, true},
    {"tsql_space", 1, space, true},
    {"tsql_str", 1, str, true},
    {"tsql_str", 2, str, true},
    {"tsql_str", 3, str, true},
    {"tsql_convert", 2, convert, true},
    {"tsql_convert", 3, convert, true},
    {"tsql_add", 2, add, true},
    {"tsql_likelow", 1, likeBound<false>, true},
    {"tsql_likehigh", 1, likeBound<true>, true},
    {"tsql_adddays", 2, adddays, true},
    {"af_YaslandirmaToplami", 4, yaslandirmaToplamiFn, false},
    {"af_EBelge", 2, eBelgeFn, false},
};

} // namespace

// Functions are registered for UTF-16, the encoding textArg and resultText use. The collation
// replaces the built-in NOCASE for this connection by name, so every connection that writes to or
// seeks an index declared NOCASE must call this first.
void registerFunctions(sqlite3* db) {
    for (const Fn& f : kFunctions)
        sqlite3_create_function_v2(db, f.name, f.args, SQLITE_UTF16 | (f.deterministic ? SQLITE_DETERMINISTIC : 0),
                                   nullptr, f.fn, nullptr, nullptr, nullptr);
    // The server's Turkish case rules for text columns (declared COLLATE NOCASE)
    // and for LIKE; see the schema migration that rebuilt the indexes with them.
    sqlite3_create_collation_v2(db, "NOCASE", SQLITE_UTF8, nullptr, turkishCollation, nullptr);
    // SQLite evaluates "x LIKE y" as like(y, x) and "x LIKE y ESCAPE z" as like(y, x, z), so
    // overriding both counts gives every LIKE these case rules.
    for (int args : {2, 3})
        sqlite3_create_function_v2(db, "like", args, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, turkishLike, nullptr,
                                   nullptr, nullptr);
}

// Gives callers outside SQLite the same order as the collation.
int compareTurkishUtf8(const char* a, int na, const char* b, int nb) {
    return turkishCollation(nullptr, na, a, nb, b);
}

// Converts to UTF-8 first, because the collation works on UTF-8 bytes.
int compareTurkish(const QString& a, const QString& b) {
    const QByteArray x = a.toUtf8(), y = b.toUtf8();
    return turkishCollation(nullptr, int(x.size()), x.constData(), int(y.size()), y.constData());
}

ColumnTypes readColumnTypes(sqlite3* db) {
    QHash<QString, char> kinds;  // 'T' text, 'N' number, 'D' date, 'X' differs between tables
    sqlite3_stmt* stmt = nullptr;
    // Lists every column of every table and view, with both the name and the declared type
    // upper-cased.
    if (sqlite3_prepare_v2(db,
                           "SELECT upper(p.name), upper(p.type) FROM sqlite_schema s, pragma_table_info(s.name) p "
                           "WHERE s.type IN ('table','view')",
                           -1, &stmt, nullptr) == SQLITE_OK) {
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            const QString name = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
            const QString type = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)));
            if (type.isEmpty())
                continue;  // a computed column of a view tells nothing
            // DATE or TIME is tested first, so "DATETIME" and "TIMESTAMP" count as dates. Then
            // CHAR, TEXT or CLOB mean text, and any other declared type, such as "DECIMAL(18,2)",
            // counts as a number.
            const char kind = type.contains(u"DATE") || type.contains(u"TIME")                         ? 'D'
                              : type.contains(u"CHAR") || type.contains(u"TEXT") || type.contains(u"CLOB") ? 'T'
                                                                                                           : 'N';
            // A column name with different kinds in different tables becomes 'X' and so lands in
            // no set.
            auto it = kinds.find(name);
            if (it == kinds.end())
                kinds.insert(name, kind);
            else if (*it != kind)
                *it = 'X';
        }
    }
    // Also runs when preparation failed, because sqlite3_finalize accepts a null statement; the
    // result is then empty.
    sqlite3_finalize(stmt);
    ColumnTypes out;
    for (auto it = kinds.cbegin(); it != kinds.cend(); ++it) {
        if (it.value() == 'T')
            out.text.insert(it.key());
        else if (it.value() == 'N')
            out.number.insert(it.key());
        else if (it.value() == 'D')
            out.dates.insert(it.key());
    }
    return out;
}

} // namespace orderdb
