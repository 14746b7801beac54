#include "orderdb/functions.h"

#include "orderdb/engine/sqlitevalues.h"
#include "orderdb/yaslandirma.h"

#include <QDateTime>
#include <cmath>
#include <sqlite3.h>

namespace orderdb {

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

bool isBlank(QChar c) { return c.isSpace() || c.category() == QChar::Other_Control; }

} // namespace

QString aramaMetni(const QString& text) {
    const QString folded = foldTurkish(text);
    QString out;
    out.reserve(folded.size());
    for (QChar c : folded)
        if (c != u'.' && c != u'-' && !isBlank(c))
            out += c;
    return out;
}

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

double kurus(double tutar) {
    // The nudge keeps an amount like 1.005, stored as 1.00499..., on the side it was written.
    return std::round(tutar * 100.0 + (tutar >= 0 ? 1e-7 : -1e-7)) / 100.0;
}

namespace {

QString textArg(sqlite3_value* v) {
    const void* p = sqlite3_value_text16(v);
    return p ? QString::fromUtf16(static_cast<const char16_t*>(p), sqlite3_value_bytes16(v) / 2) : QString();
}

void resultText(sqlite3_context* ctx, const QString& s) {
    sqlite3_result_text16(ctx, s.utf16(), int(s.size() * 2), SQLITE_TRANSIENT);
}

QDateTime dateArg(sqlite3_value* v) {
    if (sqlite3_value_type(v) == SQLITE_NULL)
        return {};
    return textToDateTime(textArg(v));
}

void getdate(sqlite3_context* ctx, int, sqlite3_value**) {
    resultText(ctx, dateTimeToText(QDateTime::currentDateTime()));
}

void len(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    // SQL Server's LEN ignores trailing blanks.
    QString s = textArg(argv[0]);
    qsizetype n = s.size();
    while (n > 0 && s[n - 1] == u' ')
        --n;
    sqlite3_result_int64(ctx, n);
}

void charindex(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    const qsizetype from = argc > 2 ? qMax<qsizetype>(0, sqlite3_value_int64(argv[2]) - 1) : 0;
    sqlite3_result_int64(ctx, textArg(argv[1]).indexOf(textArg(argv[0]), from, Qt::CaseInsensitive) + 1);
}

QString partOf(sqlite3_value* v) { return textArg(v).toLower(); }

void datediff(sqlite3_context* ctx, int, sqlite3_value** argv) {
    const QString part = partOf(argv[0]);
    const QDateTime a = dateArg(argv[1]), b = dateArg(argv[2]);
    if (!a.isValid() || !b.isValid())
        return sqlite3_result_null(ctx);
    qint64 r = 0;
    // Boundaries crossed, as the server counts them.
    if (part == u"day" || part == u"dd" || part == u"d")
        r = a.date().daysTo(b.date());
    else if (part == u"month" || part == u"mm" || part == u"m")
        r = (b.date().year() - a.date().year()) * 12 + b.date().month() - a.date().month();
    else if (part == u"year" || part == u"yy" || part == u"yyyy")
        r = b.date().year() - a.date().year();
    else if (part == u"hour" || part == u"hh")
        r = QDateTime(a.date(), QTime(a.time().hour(), 0)).secsTo(QDateTime(b.date(), QTime(b.time().hour(), 0))) / 3600;
    else if (part == u"minute" || part == u"mi" || part == u"n")
        r = QDateTime(a.date(), QTime(a.time().hour(), a.time().minute())).secsTo(
                QDateTime(b.date(), QTime(b.time().hour(), b.time().minute()))) / 60;
    else if (part == u"second" || part == u"ss" || part == u"s")
        r = a.secsTo(b);
    else
        return sqlite3_result_error(ctx, "DATEDIFF: desteklenmeyen tarih parçası", -1);
    sqlite3_result_int64(ctx, r);
}

void dateadd(sqlite3_context* ctx, int, sqlite3_value** argv) {
    const QString part = partOf(argv[0]);
    const qint64 n = sqlite3_value_int64(argv[1]);
    const QDateTime d = dateArg(argv[2]);
    if (!d.isValid())
        return sqlite3_result_null(ctx);
    QDateTime r;
    if (part == u"day" || part == u"dd" || part == u"d")
        r = d.addDays(n);
    else if (part == u"month" || part == u"mm" || part == u"m")
        r = d.addMonths(int(n));
    else if (part == u"year" || part == u"yy" || part == u"yyyy")
        r = d.addYears(int(n));
    else if (part == u"hour" || part == u"hh")
        r = d.addSecs(n * 3600);
    else if (part == u"minute" || part == u"mi" || part == u"n")
        r = d.addSecs(n * 60);
    else if (part == u"second" || part == u"ss" || part == u"s")
        r = d.addSecs(n);
    else
        return sqlite3_result_error(ctx, "DATEADD: desteklenmeyen tarih parçası", -1);
    resultText(ctx, dateTimeToText(r));
}

int partValue(const QString& part, const QDateTime& d) {
    if (part == u"year" || part == u"yy" || part == u"yyyy")
        return d.date().year();
    if (part == u"month" || part == u"mm" || part == u"m")
        return d.date().month();
    if (part == u"day" || part == u"dd" || part == u"d")
        return d.date().day();
    if (part == u"hour" || part == u"hh")
        return d.time().hour();
    if (part == u"minute" || part == u"mi" || part == u"n")
        return d.time().minute();
    if (part == u"weekday" || part == u"dw")
        return d.date().dayOfWeek() % 7 + 1;  // Sunday = 1, as with the server's default DATEFIRST 7
    return -1;
}

void datepart(sqlite3_context* ctx, int, sqlite3_value** argv) {
    const QDateTime d = dateArg(argv[1]);
    if (!d.isValid())
        return sqlite3_result_null(ctx);
    const int v = partValue(partOf(argv[0]), d);
    if (v < 0)
        return sqlite3_result_error(ctx, "DATEPART: desteklenmeyen tarih parçası", -1);
    sqlite3_result_int(ctx, v);
}

template <int Part>
void datePiece(sqlite3_context* ctx, int, sqlite3_value** argv) {
    const QDateTime d = dateArg(argv[0]);
    if (!d.isValid())
        return sqlite3_result_null(ctx);
    sqlite3_result_int(ctx, Part == 0 ? d.date().year() : Part == 1 ? d.date().month() : d.date().day());
}

void engChange(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    resultText(ctx, foldTurkish(textArg(argv[0])));
}

void aramaMetniFn(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return resultText(ctx, QString());
    resultText(ctx, aramaMetni(textArg(argv[0])));
}

void stokDurum(sqlite3_context* ctx, int, sqlite3_value** argv) {
    // Called for every row of a search: no conversions beyond the SQLite values.
    const unsigned char* tip = sqlite3_value_text(argv[3]);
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

struct Fn {
    const char* name;
    int args;
    void (*fn)(sqlite3_context*, int, sqlite3_value**);
    bool deterministic;
};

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
    {"af_YaslandirmaToplami", 4, yaslandirmaToplamiFn, false},
};

} // namespace

void registerFunctions(sqlite3* db) {
    for (const Fn& f : kFunctions)
        sqlite3_create_function_v2(db, f.name, f.args, SQLITE_UTF16 | (f.deterministic ? SQLITE_DETERMINISTIC : 0),
                                   nullptr, f.fn, nullptr, nullptr, nullptr);
}

} // namespace orderdb
