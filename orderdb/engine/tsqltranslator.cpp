#include "orderdb/engine/tsqltranslator.h"

#include "app/core/db/dberror.h"

#include <vector>

namespace orderdb {
namespace {

enum class T { Space, Word, Number, String, Quoted, Param, Variable, Punct };

struct Token {
    T type;
    QString text;
    bool is(const char* word) const { return type == T::Word && text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0; }
    bool isPunct(char c) const { return type == T::Punct && text.size() == 1 && text[0] == QLatin1Char(c); }
};

bool nameStart(QChar c) { return c.isLetter() || c == u'_' || c == u'#'; }
bool nameChar(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'#' || c == u'$'; }

db::DbError syntaxError(const QString& what) {
    return db::DbError(QStringLiteral("SQL metni okunamadı: %1").arg(what), QStringLiteral("42000"));
}

std::vector<Token> tokenize(const QString& s) {
    std::vector<Token> out;
    const qsizetype n = s.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = s[i];
        const qsizetype start = i;
        if (c.isSpace()) {
            while (i < n && s[i].isSpace())
                ++i;
            out.push_back({T::Space, s.mid(start, i - start)});
        } else if (c == u'-' && i + 1 < n && s[i + 1] == u'-') {
            while (i < n && s[i] != u'\n')
                ++i;
            out.push_back({T::Space, s.mid(start, i - start)});
        } else if (c == u'/' && i + 1 < n && s[i + 1] == u'*') {
            const qsizetype end = s.indexOf(QStringLiteral("*/"), i + 2);
            if (end < 0)
                throw syntaxError(QStringLiteral("kapanmamış açıklama"));
            i = end + 2;
            out.push_back({T::Space, s.mid(start, i - start)});
        } else if (c == u'\'' || ((c == u'N' || c == u'n') && i + 1 < n && s[i + 1] == u'\'')) {
            qsizetype j = (c == u'\'') ? i + 1 : i + 2;
            bool closed = false;
            while (j < n) {
                if (s[j] == u'\'') {
                    if (j + 1 < n && s[j + 1] == u'\'') {
                        j += 2;
                        continue;
                    }
                    closed = true;
                    break;
                }
                ++j;
            }
            if (!closed)
                throw syntaxError(QStringLiteral("kapanmamış metin sabiti"));
            i = j + 1;
            // N'…' is the same literal for SQLite, whose text is always Unicode.
            const qsizetype litStart = (c == u'\'') ? start : start + 1;
            out.push_back({T::String, s.mid(litStart, i - litStart)});
        } else if (c == u'"' || c == u'[') {
            const QChar close = c == u'[' ? u']' : u'"';
            qsizetype j = i + 1;
            while (j < n && s[j] != close)
                ++j;
            if (j >= n)
                throw syntaxError(QStringLiteral("kapanmamış ad"));
            i = j + 1;
            out.push_back({T::Quoted, s.mid(start, i - start)});
        } else if (c == u':' && i + 1 < n && nameStart(s[i + 1])) {
            ++i;
            while (i < n && nameChar(s[i]))
                ++i;
            out.push_back({T::Param, s.mid(start, i - start)});
        } else if (c == u'@') {
            ++i;
            while (i < n && (nameChar(s[i]) || s[i] == u'@'))
                ++i;
            out.push_back({T::Variable, s.mid(start, i - start)});
        } else if (c.isDigit() || (c == u'.' && i + 1 < n && s[i + 1].isDigit())) {
            while (i < n && (s[i].isDigit() || s[i] == u'.'))
                ++i;
            if (i < n && (s[i] == u'e' || s[i] == u'E')) {
                ++i;
                if (i < n && (s[i] == u'+' || s[i] == u'-'))
                    ++i;
                while (i < n && s[i].isDigit())
                    ++i;
            }
            out.push_back({T::Number, s.mid(start, i - start)});
        } else if (nameStart(c)) {
            while (i < n && nameChar(s[i]))
                ++i;
            out.push_back({T::Word, s.mid(start, i - start)});
        } else {
            ++i;
            out.push_back({T::Punct, QString(c)});
        }
    }
    return out;
}

// Index of the next token that is not white space, or size() when none.
size_t nextSolid(const std::vector<Token>& t, size_t i) {
    while (i < t.size() && t[i].type == T::Space)
        ++i;
    return i;
}

size_t prevSolid(const std::vector<Token>& t, size_t i) {
    while (i > 0) {
        --i;
        if (t[i].type != T::Space)
            return i;
    }
    return size_t(-1);
}

void blank(std::vector<Token>& t, size_t from, size_t to) {  // [from, to]
    for (size_t k = from; k <= to && k < t.size(); ++k)
        t[k] = {T::Space, QString()};
}

// Index of the parenthesis that closes the one at `open`.
size_t matchingParen(const std::vector<Token>& t, size_t open) {
    int depth = 0;
    for (size_t k = open; k < t.size(); ++k) {
        if (t[k].isPunct('('))
            ++depth;
        else if (t[k].isPunct(')') && --depth == 0)
            return k;
    }
    throw syntaxError(QStringLiteral("kapanmamış parantez"));
}

bool isTableHint(const Token& tok) {
    static const char* hints[] = {"NOLOCK", "READUNCOMMITTED", "READPAST", "ROWLOCK", "UPDLOCK",
                                  "HOLDLOCK", "PAGLOCK", "TABLOCK", "TABLOCKX", "XLOCK", "NOWAIT"};
    for (const char* h : hints)
        if (tok.is(h))
            return true;
    return false;
}

void dropSchemaPrefixes(std::vector<Token>& t) {
    for (size_t k = 0; k + 1 < t.size(); ++k) {
        const bool dbo = t[k].is("dbo") || (t[k].type == T::Quoted && t[k].text.mid(1, t[k].text.size() - 2)
                                                                              .compare(QLatin1String("dbo"), Qt::CaseInsensitive) == 0);
        if (dbo && t[k + 1].isPunct('.')) {
            const size_t before = k > 0 ? k - 1 : size_t(-1);
            // "x.dbo.y" (database-qualified) loses its database part too.
            if (before != size_t(-1) && t[before].isPunct('.') && before > 0 && t[before - 1].type == T::Word)
                blank(t, before - 1, before);
            blank(t, k, k + 1);
        }
    }
}

void dropTableHints(std::vector<Token>& t) {
    for (size_t k = 0; k < t.size(); ++k) {
        size_t open;
        size_t first = k;
        if (t[k].is("WITH")) {
            open = nextSolid(t, k + 1);
            if (open >= t.size() || !t[open].isPunct('('))
                continue;
        } else if (t[k].isPunct('(')) {
            open = k;
        } else {
            continue;
        }
        const size_t hint = nextSolid(t, open + 1);
        if (hint >= t.size() || !isTableHint(t[hint]))
            continue;
        const size_t close = matchingParen(t, open);
        blank(t, first, close);
        k = close;
    }
}

void rewriteFunctions(std::vector<Token>& t) {
    for (size_t k = 0; k < t.size(); ++k) {
        Token& tok = t[k];
        if (tok.type == T::Variable && tok.text.compare(QLatin1String("@@IDENTITY"), Qt::CaseInsensitive) == 0) {
            tok = {T::Word, QStringLiteral("last_insert_rowid()")};
            continue;
        }
        if (tok.type != T::Word)
            continue;
        const size_t open = nextSolid(t, k + 1);
        const bool call = open < t.size() && t[open].isPunct('(');
        if (!call)
            continue;
        if (tok.is("ISNULL")) {
            tok.text = QStringLiteral("IFNULL");
        } else if (tok.is("SCOPE_IDENTITY")) {
            tok.text = QStringLiteral("last_insert_rowid");
        } else if (tok.is("DATEADD") || tok.is("DATEDIFF") || tok.is("DATEPART") || tok.is("DATENAME")) {
            const size_t part = nextSolid(t, open + 1);
            if (part < t.size() && t[part].type == T::Word)
                t[part] = {T::String, QLatin1Char('\'') + t[part].text.toLower() + QLatin1Char('\'')};
        } else if (tok.is("CAST")) {
            // CAST(x AS DATETIME) would take numeric affinity in SQLite; dates are text.
            const size_t close = matchingParen(t, open);
            const size_t type = prevSolid(t, close);
            const size_t as = prevSolid(t, type);
            if (as != size_t(-1) && t[as].is("AS") &&
                (t[type].is("DATETIME") || t[type].is("SMALLDATETIME") || t[type].is("DATETIME2")))
                t[type].text = QStringLiteral("TEXT");
        }
    }
}

// SELECT [DISTINCT|ALL] TOP n|(n)|:P [PERCENT] → the same SELECT ending in LIMIT n.
void rewriteTop(std::vector<Token>& t) {
    for (size_t k = 0; k < t.size(); ++k) {
        if (!t[k].is("SELECT"))
            continue;
        size_t top = nextSolid(t, k + 1);
        if (top < t.size() && (t[top].is("DISTINCT") || t[top].is("ALL")))
            top = nextSolid(t, top + 1);
        if (top >= t.size() || !t[top].is("TOP"))
            continue;
        size_t val = nextSolid(t, top + 1);
        if (val >= t.size())
            throw syntaxError(QStringLiteral("TOP değeri eksik"));
        QString limit;
        size_t last;
        if (t[val].isPunct('(')) {
            last = matchingParen(t, val);
            for (size_t m = val; m <= last; ++m)
                limit += t[m].text;
        } else if (t[val].type == T::Number || t[val].type == T::Param) {
            limit = t[val].text;
            last = val;
        } else {
            throw syntaxError(QStringLiteral("TOP değeri okunamadı"));
        }
        const size_t pct = nextSolid(t, last + 1);
        const bool percent = pct < t.size() && t[pct].is("PERCENT");
        if (percent)
            last = pct;
        blank(t, top, last);
        if (percent)
            continue;  // TOP 100 PERCENT: no limit
        // The SELECT ends where its parenthesis level closes, at ';' or at the end.
        int depth = 0;
        size_t end = t.size();
        for (size_t m = last + 1; m < t.size(); ++m) {
            if (t[m].isPunct('('))
                ++depth;
            else if (t[m].isPunct(')')) {
                if (depth == 0) {
                    end = m;
                    break;
                }
                --depth;
            } else if (depth == 0 && t[m].isPunct(';')) {
                end = m;
                break;
            }
        }
        t.insert(t.begin() + std::ptrdiff_t(end), Token{T::Word, QStringLiteral(" LIMIT ") + limit + u' '});
    }
}

bool dropSetNocount(std::vector<Token>& t) {
    bool any = false;
    for (size_t k = 0; k < t.size(); ++k) {
        if (!t[k].is("SET"))
            continue;
        const size_t what = nextSolid(t, k + 1);
        if (what < t.size() && (t[what].is("NOCOUNT") || t[what].is("ANSI_WARNINGS") || t[what].is("ARITHABORT"))) {
            const size_t onoff = nextSolid(t, what + 1);
            size_t end = onoff;
            const size_t semi = nextSolid(t, onoff + 1);
            if (semi < t.size() && t[semi].isPunct(';'))
                end = semi;
            blank(t, k, end);
            any = true;
        }
    }
    return any;
}

QVariant literalValue(const Token& tok) {
    if (tok.type == T::String) {
        QString body = tok.text.mid(1, tok.text.size() - 2);
        body.replace(QStringLiteral("''"), QStringLiteral("'"));
        return body;
    }
    if (tok.is("NULL"))
        return QVariant();
    if (tok.text.contains(u'.') || tok.text.contains(u'e') || tok.text.contains(u'E'))
        return tok.text.toDouble();
    return tok.text.toLongLong();
}

Translation parseExec(const std::vector<Token>& t, size_t k) {
    Translation tr;
    tr.kind = Translation::Kind::Exec;
    size_t i = nextSolid(t, k + 1);
    // The procedure name, possibly schema-qualified (dbo. was dropped already).
    if (i >= t.size() || (t[i].type != T::Word && t[i].type != T::Quoted))
        throw syntaxError(QStringLiteral("EXEC için yordam adı eksik"));
    QString name = t[i].text;
    if (t[i].type == T::Quoted)
        name = name.mid(1, name.size() - 2);
    tr.procedure = name;
    i = nextSolid(t, i + 1);
    while (i < t.size()) {
        if (t[i].isPunct(';')) {
            if (nextSolid(t, i + 1) < t.size())
                throw syntaxError(QStringLiteral("EXEC'ten sonra beklenmeyen metin"));
            break;
        }
        ExecArgument arg;
        if (t[i].type == T::Variable) {
            const size_t eq = nextSolid(t, i + 1);
            if (eq >= t.size() || !t[eq].isPunct('='))
                throw syntaxError(QStringLiteral("EXEC parametresi %1 için '=' eksik").arg(t[i].text));
            arg.targetName = t[i].text.mid(1).toUpper();
            i = nextSolid(t, eq + 1);
            if (i >= t.size())
                throw syntaxError(QStringLiteral("EXEC parametresi %1 için değer eksik").arg(arg.targetName));
        }
        bool negative = false;
        if (t[i].isPunct('-')) {
            negative = true;
            i = nextSolid(t, i + 1);
        }
        if (i >= t.size())
            throw syntaxError(QStringLiteral("EXEC değeri eksik"));
        if (t[i].type == T::Param) {
            arg.placeholder = t[i].text.mid(1).toUpper();
        } else if (t[i].type == T::String || t[i].type == T::Number || t[i].is("NULL")) {
            arg.literal = literalValue(t[i]);
            if (negative)
                arg.literal = arg.literal.metaType().id() == QMetaType::Double ? QVariant(-arg.literal.toDouble())
                                                                              : QVariant(-arg.literal.toLongLong());
        } else {
            throw syntaxError(QStringLiteral("EXEC değeri okunamadı: %1").arg(t[i].text));
        }
        i = nextSolid(t, i + 1);
        if (i < t.size() && (t[i].is("OUTPUT") || t[i].is("OUT"))) {
            arg.output = true;
            i = nextSolid(t, i + 1);
        }
        tr.arguments << arg;
        if (i < t.size() && t[i].isPunct(','))
            i = nextSolid(t, i + 1);
        else if (i < t.size() && !t[i].isPunct(';'))
            throw syntaxError(QStringLiteral("EXEC değerleri arasında ',' eksik"));
    }
    return tr;
}

} // namespace

Translation translateTSql(const QString& tsql) {
    std::vector<Token> t = tokenize(tsql);
    dropSchemaPrefixes(t);

    const size_t first = nextSolid(t, 0);
    if (first >= t.size())
        return Translation{Translation::Kind::Nothing, {}, {}, {}};
    if (t[first].is("EXEC") || t[first].is("EXECUTE"))
        return parseExec(t, first);

    const bool droppedSet = dropSetNocount(t);
    dropTableHints(t);
    rewriteFunctions(t);
    rewriteTop(t);

    Translation tr;
    for (const Token& tok : t)
        tr.sql += tok.text;
    if (droppedSet && tr.sql.trimmed().isEmpty())
        tr.kind = Translation::Kind::Nothing;
    return tr;
}

} // namespace orderdb
