/*
 * Rewrites :NAME placeholders into ODBC '?' markers in one left-to-right pass. Quoted strings,
 * [identifiers] and comments are copied unchanged, so colons inside them stay as written. The
 * names are collected upper-cased, in marker order.
 */
#include "app/core/db/placeholders.h"

namespace db {

static bool isNameStart(QChar c) { return c.isLetter() || c == u'_'; }
static bool isNameChar(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

PlaceholderScan scanPlaceholders(const QString& sql) {
    PlaceholderScan out;
    out.positionalSql.reserve(sql.size());
    const qsizetype n = sql.size();
    qsizetype i = 0;
    auto copyUntil = [&](qsizetype end) {
        out.positionalSql += QStringView(sql).mid(i, end - i);
        i = end;
    };
    while (i < n) {
        const QChar c = sql[i];
        if (c == u'\'' || c == u'"' || c == u'[') {
            const QChar close = c == u'[' ? u']' : c;
            qsizetype j = i + 1;
            while (j < n) {
                if (sql[j] == close) {
                    // A doubled closing character, such as '' or ]], stays inside the quoted
                    // section.
                    if (j + 1 < n && sql[j + 1] == close) {  // doubled quote inside
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            // An unterminated quote copies everything to the end of the text.
            copyUntil(qMin(j + 1, n));
        } else if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            qsizetype j = sql.indexOf(u'\n', i);
            // The newline itself is copied later as an ordinary character.
            copyUntil(j < 0 ? n : j);
        } else if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            qsizetype j = sql.indexOf(QStringLiteral("*/"), i + 2);
            copyUntil(j < 0 ? n : j + 2);
        } else if (c == u':' && i + 1 < n && isNameStart(sql[i + 1]) && (i == 0 || sql[i - 1] != u':')) {
            qsizetype j = i + 1;
            while (j < n && isNameChar(sql[j]))
                ++j;
            // Upper-casing makes :id and :ID the same name.
            out.names << sql.mid(i + 1, j - i - 1).toUpper();
            out.positionalSql += u'?';
            i = j;
        } else {
            out.positionalSql += c;
            ++i;
        }
    }
    return out;
}

} // namespace db
