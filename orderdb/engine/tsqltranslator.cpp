/*
 * Turns the client's T-SQL text into either SQLite SQL or a procedure call. translateTSql
 * tokenizes the text once and drops dbo prefixes. An EXEC, or a batch that opens with a procedure
 * name, is parsed into a Kind::Exec Translation; anything else goes through a fixed chain of token
 * passes and is joined back as pre+text+post of each token. The passes never add or remove tokens:
 * they blank tokens into empty Space or attach wrapping text to pre and post, so the parenthesis
 * and CASE pairs that pairUp computes once stay valid for every later pass. Unreadable text throws
 * a db::DbError with SQLSTATE 42000.
 */
#include "orderdb/engine/tsqltranslator.h"

#include "app/core/db/dberror.h"

#include <limits>
#include <vector>

namespace orderdb {
namespace {

// Space also holds comments, which are kept verbatim but skipped like white space. Param is
// ":NAME", Variable is "@name" or "@@name", Quoted is "[..]" or "\"..\"", and String keeps its
// quotes.
enum class T { Space, Word, Number, String, Quoted, Param, Variable, Punct };

// Stands for "no such token" in index results.
constexpr size_t npos = size_t(-1);

// text is the token's own slice of the input. pre and post let a pass wrap a token without
// changing the number of tokens.
struct Token {
    T type;
    QString text;
    QString pre, post;  // written before and after the text (rewrites that wrap it)
    // Only Word tokens can match, so a quoted [END] never counts as a keyword.
    bool is(const char* word) const { return type == T::Word && text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0; }
    bool isPunct(char c) const { return type == T::Punct && text.size() == 1 && text[0] == QLatin1Char(c); }
};

// '#' is a name start, so a temporary table name such as #x is a single Word.
bool nameStart(QChar c) { return c.isLetter() || c == u'_' || c == u'#'; }
bool nameChar(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'#' || c == u'$'; }

db::DbError syntaxError(const QString& what) {
    return db::DbError(QStringLiteral("SQL metni okunamadı: %1").arg(what), QStringLiteral("42000"));
}

// One left-to-right pass. Each character lands in exactly one token, so joining the texts gives
// back the input, except that an N prefix on a literal is dropped. An unclosed comment, literal or
// quoted name throws.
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
            out.push_back(Token{T::Space, s.mid(start, i - start), {}, {}});
        } else if (c == u'-' && i + 1 < n && s[i + 1] == u'-') {
            // The comment stops before the newline, which then becomes a Space token of its own.
            while (i < n && s[i] != u'\n')
                ++i;
            out.push_back(Token{T::Space, s.mid(start, i - start), {}, {}});
        } else if (c == u'/' && i + 1 < n && s[i + 1] == u'*') {
            const qsizetype end = s.indexOf(QStringLiteral("*/"), i + 2);
            if (end < 0)
                throw syntaxError(QStringLiteral("kapanmamış açıklama"));
            i = end + 2;
            out.push_back(Token{T::Space, s.mid(start, i - start), {}, {}});
        } else if (c == u'\'' || ((c == u'N' || c == u'n') && i + 1 < n && s[i + 1] == u'\'')) {
            qsizetype j = (c == u'\'') ? i + 1 : i + 2;
            bool closed = false;
            while (j < n) {
                if (s[j] == u'\'') {
                    // A doubled quote is an escaped quote inside the literal, so 'a''b' stays one
                    // token.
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
            out.push_back(Token{T::String, s.mid(litStart, i - litStart), {}, {}});
        } else if (c == u'"' || c == u'[') {
            const QChar close = c == u'[' ? u']' : u'"';
            qsizetype j = i + 1;
            // The name ends at the first closing character.
            while (j < n && s[j] != close)
                ++j;
            if (j >= n)
                throw syntaxError(QStringLiteral("kapanmamış ad"));
            i = j + 1;
            out.push_back(Token{T::Quoted, s.mid(start, i - start), {}, {}});
        } else if (c == u':' && i + 1 < n && nameStart(s[i + 1])) {
            ++i;
            while (i < n && nameChar(s[i]))
                ++i;
            out.push_back(Token{T::Param, s.mid(start, i - start), {}, {}});
        } else if (c == u'@') {
            ++i;
            // Further '@' characters are accepted, so "@@IDENTITY" is one Variable token.
            while (i < n && (nameChar(s[i]) || s[i] == u'@'))
                ++i;
            out.push_back(Token{T::Variable, s.mid(start, i - start), {}, {}});
        } else if (c.isDigit() || (c == u'.' && i + 1 < n && s[i + 1].isDigit())) {
            // Digits and dots, then an optional exponent with a sign: "1.5", ".5" and "1e-3" are
            // each one Number.
            while (i < n && (s[i].isDigit() || s[i] == u'.'))
                ++i;
            if (i < n && (s[i] == u'e' || s[i] == u'E')) {
                ++i;
                if (i < n && (s[i] == u'+' || s[i] == u'-'))
                    ++i;
                while (i < n && s[i].isDigit())
                    ++i;
            }
            out.push_back(Token{T::Number, s.mid(start, i - start), {}, {}});
        } else if (nameStart(c)) {
            while (i < n && nameChar(s[i]))
                ++i;
            out.push_back(Token{T::Word, s.mid(start, i - start), {}, {}});
        } else {
            // Any other character is a one-character Punct, so "<=" becomes the two tokens '<' and
            // '='.
            ++i;
            out.push_back(Token{T::Punct, QString(c), {}, {}});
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

// Looks strictly before i and returns npos when only white space, or nothing, comes before.
size_t prevSolid(const std::vector<Token>& t, size_t i) {
    while (i > 0) {
        --i;
        if (t[i].type != T::Space)
            return i;
    }
    return npos;
}

// Blanked tokens also lose their pre and post, so wrapping that an earlier pass attached there
// disappears with them.
void blank(std::vector<Token>& t, size_t from, size_t to) {  // [from, to]
    for (size_t k = from; k <= to && k < t.size(); ++k)
        t[k] = {T::Space, QString(), {}, {}};
}

QString bareName(const Token& tok) {
    return tok.type == T::Quoted ? tok.text.mid(1, tok.text.size() - 2) : tok.text;
}

bool isName(const Token& tok, const char* name) {
    return (tok.type == T::Word || tok.type == T::Quoted) &&
           bareName(tok).compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

// Words that are part of the statement's grammar, never a column or a function.
bool isKeyword(const Token& tok) {
    static const QSet<QString> words = {
        QStringLiteral("SELECT"), QStringLiteral("FROM"), QStringLiteral("WHERE"), QStringLiteral("AND"),
        QStringLiteral("OR"), QStringLiteral("NOT"), QStringLiteral("ON"), QStringLiteral("WHEN"),
        QStringLiteral("THEN"), QStringLiteral("ELSE"), QStringLiteral("END"), QStringLiteral("AS"),
        QStringLiteral("LIKE"), QStringLiteral("IN"), QStringLiteral("IS"), QStringLiteral("BETWEEN"),
        QStringLiteral("ORDER"), QStringLiteral("BY"), QStringLiteral("GROUP"), QStringLiteral("HAVING"),
        QStringLiteral("UNION"), QStringLiteral("ALL"), QStringLiteral("EXCEPT"), QStringLiteral("INTERSECT"),
        QStringLiteral("JOIN"), QStringLiteral("INNER"), QStringLiteral("OUTER"), QStringLiteral("CROSS"),
        QStringLiteral("FULL"), QStringLiteral("LEFT"), QStringLiteral("RIGHT"), QStringLiteral("ASC"),
        QStringLiteral("DESC"), QStringLiteral("SET"), QStringLiteral("VALUES"), QStringLiteral("INTO"),
        QStringLiteral("DISTINCT"), QStringLiteral("TOP"), QStringLiteral("LIMIT"), QStringLiteral("ESCAPE"),
        QStringLiteral("COLLATE"), QStringLiteral("EXISTS"), QStringLiteral("PERCENT"), QStringLiteral("WITH"),
        QStringLiteral("CASE"), QStringLiteral("NULL"), QStringLiteral("INSERT"), QStringLiteral("UPDATE"),
        QStringLiteral("DELETE"), QStringLiteral("PRINT"), QStringLiteral("RETURN"), QStringLiteral("IF"),
        QStringLiteral("WHILE"), QStringLiteral("BEGIN"), QStringLiteral("DECLARE"), QStringLiteral("OVER"),
        QStringLiteral("PARTITION"), QStringLiteral("OFFSET"), QStringLiteral("FETCH"), QStringLiteral("OPTION"),
    };
    return tok.type == T::Word && words.contains(tok.text.toUpper());
}

bool isSetOperator(const Token& tok) { return tok.is("UNION") || tok.is("EXCEPT") || tok.is("INTERSECT"); }

// The partner of every parenthesis and of every CASE/END pair; npos elsewhere.
std::vector<size_t> pairUp(const std::vector<Token>& t) {
    // BEGIN is stacked like CASE, so a BEGIN…END block pairs too. An END with no open block, and a
    // CASE or BEGIN that is never closed, keep npos. Parentheses must balance, or this throws.
    std::vector<size_t> match(t.size(), npos);
    std::vector<size_t> parens, blocks;
    for (size_t k = 0; k < t.size(); ++k) {
        const Token& tok = t[k];
        if (tok.isPunct('(')) {
            parens.push_back(k);
        } else if (tok.isPunct(')')) {
            if (parens.empty())
                throw syntaxError(QStringLiteral("fazladan kapanan parantez"));
            match[k] = parens.back();
            match[parens.back()] = k;
            parens.pop_back();
        } else if (tok.is("CASE") || tok.is("BEGIN")) {
            blocks.push_back(k);
        } else if (tok.is("END") && !blocks.empty()) {
            match[k] = blocks.back();
            match[blocks.back()] = k;
            blocks.pop_back();
        }
    }
    if (!parens.empty())
        throw syntaxError(QStringLiteral("kapanmamış parantez"));
    return match;
}

bool isTableHint(const Token& tok) {
    static const char* hints[] = {"NOLOCK", "READUNCOMMITTED", "READPAST", "ROWLOCK", "UPDLOCK",
                                  "HOLDLOCK", "PAGLOCK", "TABLOCK", "TABLOCKX", "XLOCK", "NOWAIT"};
    for (const char* h : hints)
        if (tok.is(h))
            return true;
    return false;
}

// "dbo" and its dot are blanked only when the tokens touch, with no space between: "x.dbo.y"
// becomes "y", and "dbo.y" becomes "y".
void dropSchemaPrefixes(std::vector<Token>& t) {
    for (size_t k = 0; k + 1 < t.size(); ++k) {
        if (isName(t[k], "dbo") && t[k + 1].isPunct('.')) {
            // "x.dbo.y" / "[x].[dbo].[y]" (database-qualified) loses its database part too.
            if (k >= 2 && t[k - 1].isPunct('.') && (t[k - 2].type == T::Word || t[k - 2].type == T::Quoted))
                blank(t, k - 2, k - 1);
            blank(t, k, k + 1);
        }
    }
}

// Handles both "WITH (hint…)" and a bare "(hint…)" after a table. Only the first token inside is
// checked, and the range from WITH, or from '(', through the matching ')' is blanked, so "FROM T
// WITH (NOLOCK)" leaves "FROM T". Setting k to the close skips the blanked range.
void dropTableHints(std::vector<Token>& t, const std::vector<size_t>& match) {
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
        const size_t close = match[open];
        blank(t, first, close);
        k = close;
    }
}

bool isDateType(const Token& tok) {
    return tok.is("DATETIME") || tok.is("SMALLDATETIME") || tok.is("DATETIME2") || tok.is("DATE");
}

// The server's functions that SQLite lacks, has under another meaning, or
// cannot call because the name is one of its keywords.
const char* ownFunction(const Token& tok) {
    static const char* names[][2] = {
        {"LEFT", "tsql_left"},         {"RIGHT", "tsql_right"},   {"SUBSTRING", "tsql_substring"},
        {"REPLACE", "tsql_replace"},   {"UPPER", "tsql_upper"},   {"LOWER", "tsql_lower"},
        {"REPLICATE", "tsql_replicate"}, {"STR", "tsql_str"},     {"SPACE", "tsql_space"},
    };
    if (tok.type != T::Word)
        return nullptr;
    for (const auto& n : names)
        if (tok.is(n[0]))
            return n[1];
    return nullptr;
}

// A Word counts as a call only when the next solid token is '('. Names after a '.' are left alone.
void rewriteFunctions(std::vector<Token>& t, const std::vector<size_t>& match) {
    for (size_t k = 0; k < t.size(); ++k) {
        Token& tok = t[k];
        if (tok.type == T::Variable && tok.text.compare(QLatin1String("@@IDENTITY"), Qt::CaseInsensitive) == 0) {
            // The variable is replaced by a whole call text, last_insert_rowid(), which SQLite
            // answers with the rowid of this connection's last insert.
            tok = {T::Word, QStringLiteral("last_insert_rowid()"), {}, {}};
            continue;
        }
        if (tok.type != T::Word)
            continue;
        const size_t open = nextSolid(t, k + 1);
        const bool call = open < t.size() && t[open].isPunct('(');
        if (!call)
            continue;
        if (k > 0 && t[k - 1].isPunct('.'))
            continue;  // a qualified name, not one of the server's functions
        if (tok.is("ISNULL")) {
            // IFNULL takes the same two arguments in SQLite.
            tok.text = QStringLiteral("IFNULL");
        } else if (tok.is("SCOPE_IDENTITY")) {
            tok.text = QStringLiteral("last_insert_rowid");
        } else if (const char* own = ownFunction(tok)) {
            tok.text = QLatin1String(own);
        } else if (tok.is("DATEADD") || tok.is("DATEDIFF") || tok.is("DATEPART") || tok.is("DATENAME")) {
            // The date part, a bare word, becomes a lower-cased string literal so the function
            // receives it as text: DATEADD(DAY, 1, x) becomes DATEADD('day', 1, x). The function
            // name itself is kept.
            const size_t part = nextSolid(t, open + 1);
            if (part < t.size() && t[part].type == T::Word)
                t[part] = {T::String, QLatin1Char('\'') + t[part].text.toLower() + QLatin1Char('\''), {}, {}};
        } else if (tok.is("CAST")) {
            // CAST(x AS DATE/DATETIME) would take numeric affinity in SQLite; dates are text.
            const size_t close = match[open];
            // This only applies when the type word sits directly before the ')'. CAST(d AS
            // DATETIME) becomes tsql_convert('DATETIME',d ): the quoted type and a comma go into
            // the '(' token's post, and "AS DATETIME" is blanked.
            const size_t type = prevSolid(t, close);
            const size_t as = prevSolid(t, type);
            if (as != npos && as > open && t[as].is("AS") && isDateType(t[type])) {
                tok.text = QStringLiteral("tsql_convert");
                t[open].post = QStringLiteral("'") + t[type].text.toUpper() + QStringLiteral("',");
                blank(t, as, type);
            }
        } else if (tok.is("CONVERT")) {
            // CONVERT(type[(n[,m])], x[, style]) → tsql_convert('type[(n[,m])]', x[, style])
            const size_t type = nextSolid(t, open + 1);
            if (type >= t.size() || t[type].type != T::Word)
                continue;
            size_t typeEnd = type;
            const size_t args = nextSolid(t, type + 1);
            if (args < t.size() && t[args].isPunct('('))
                typeEnd = match[args];
            const size_t comma = nextSolid(t, typeEnd + 1);
            if (comma >= t.size() || !t[comma].isPunct(','))
                continue;
            // Only non-space tokens are joined and upper-cased, so "varchar ( 10 )" becomes
            // 'VARCHAR(10)'. The range is blanked before the new token is written at `type`.
            QString name;
            for (size_t m = type; m <= typeEnd; ++m)
                if (t[m].type != T::Space)
                    name += t[m].text.toUpper();
            tok.text = QStringLiteral("tsql_convert");
            blank(t, type, typeEnd);
            t[type] = {T::String, QLatin1Char('\'') + name + QLatin1Char('\''), {}, {}};
        }
    }
}

// ---- "+": addition or concatenation -------------------------------------

enum class Ty : quint8 { Unknown, Num, Text, Null, Date };

// Function names whose result counts as text when deciding what '+' means. The tsql_ names are
// listed because rewriteFunctions renames calls before the '+' pass runs. Matching is
// case-insensitive through Token::is.
const char* kTextFunctions[] = {"tsql_left", "tsql_right", "tsql_substring", "tsql_replace", "tsql_upper",
                                "tsql_lower", "tsql_replicate", "tsql_str", "tsql_space", "LTRIM", "RTRIM",
                                "TRIM", "REVERSE", "STUFF", "CHAR", "NCHAR", "QUOTENAME", "DB_NAME", "af_EngChange",
                                "af_AramaMetni", "substr", "upper", "lower", "replace"};
const char* kNumberFunctions[] = {"COUNT", "SUM", "AVG", "LEN", "DATALENGTH", "CHARINDEX", "PATINDEX", "DATEDIFF",
                                  "DATEPART", "YEAR", "MONTH", "DAY", "ABS", "ROUND", "FLOOR", "CEILING", "SIGN",
                                  "POWER", "SQRT", "ASCII", "UNICODE", "last_insert_rowid", "af_Kurus", "length",
                                  "instr", "total"};
const char* kDateFunctions[] = {"GETDATE", "DATEADD", "SYSDATETIME", "GETUTCDATE"};

// ok is false when no operand starts at the index. For a parenthesis or a call, last is its
// closing ')'.
struct Operand {
    bool ok = false;
    size_t last = npos;  // last token of the operand
    Ty ty = Ty::Unknown;
};

// A small recursive-descent parse of arithmetic over the tokens, used to decide what each '+'
// means. Each operand gets a Ty from literals, the column lists, the function lists or
// CAST/CONVERT targets. Num keeps SQLite's '+', Text becomes ||, a date plus a number becomes
// tsql_adddays, and Unknown hands both sides to tsql_add. The same parse runs without rewriting to
// type call arguments and parenthesized groups, and the results are cached by each '(' in
// parenTypes.
class PlusRewriter {
public:
    PlusRewriter(std::vector<Token>& t, const std::vector<size_t>& match, const ColumnTypes* columns)
        : t(t), match(match), columns(columns), parenTypes(t.size(), quint8(0xff)) {}

    // A group or argument list is only typed by the outer chain. Each expression inside it starts
    // its own rewriting chain here, because the token after '(' or ',' starts a chain.
    void run() {
        for (size_t k = 0; k < t.size(); ++k)
            if (startsChain(k))
                chain(k, true);
    }

private:
    std::vector<Token>& t;
    const std::vector<size_t>& match;
    const ColumnTypes* columns;
    // Caching by the '(' keeps nested groups from being parsed again each time an enclosing
    // expression is typed.
    std::vector<quint8> parenTypes;  // type of a parenthesis or call, by its '(' (0xff: not yet known)

    bool isOperator(const Token& tok) const {
        if (tok.type != T::Punct)
            return false;
        const QChar c = tok.text[0];
        // '~' is listed but is unary only, so chain stops when it meets one.
        return c == u'+' || c == u'-' || c == u'*' || c == u'/' || c == u'%' || c == u'&' || c == u'|' || c == u'^' ||
               c == u'~';
    }
    bool endsOperand(const Token& tok) const {
        switch (tok.type) {
        case T::Number: case T::String: case T::Quoted: case T::Param: case T::Variable:
            return true;
        case T::Word:
            return tok.is("END") || tok.is("NULL") || !isKeyword(tok);
        case T::Punct:
            return tok.isPunct(')');
        default:
            return false;
        }
    }
    bool beginsOperand(const Token& tok) const {
        switch (tok.type) {
        case T::Number: case T::String: case T::Quoted: case T::Param: case T::Variable:
            return true;
        case T::Word:
            return tok.is("CASE") || tok.is("NULL") || !isKeyword(tok);
        case T::Punct:
            return tok.isPunct('(') || tok.isPunct('-') || tok.isPunct('+') || tok.isPunct('~');
        default:
            return false;
        }
    }
    bool startsChain(size_t k) const {
        if (!beginsOperand(t[k]))
            return false;
        const size_t p = prevSolid(t, k);
        // A token after an operand end, an operator or a '.' is inside a chain that started
        // earlier, as with b in "a + b" or col in "t.col".
        return p == npos || !(endsOperand(t[p]) || isOperator(t[p]) || t[p].isPunct('.'));
    }

    Ty columnType(const Token& tok) const {
        if (!columns)
            return Ty::Unknown;
        // Only the token passed in is looked up, upper-cased, and for a dotted name that is its
        // last part. With no column lists every name is Unknown.
        const QString name = bareName(tok).toUpper();
        if (columns->text.contains(name))
            return Ty::Text;
        if (columns->number.contains(name))
            return Ty::Num;
        if (columns->dates.contains(name))
            return Ty::Date;
        return Ty::Unknown;
    }

    static bool inList(const Token& tok, const char* const* list, size_t n) {
        for (size_t i = 0; i < n; ++i)
            if (tok.is(list[i]))
                return true;
        return false;
    }

    // The types of a call's arguments, each when it is a single expression.
    std::vector<Ty> argumentTypes(size_t open) {
        std::vector<Ty> out;
        const size_t close = match[open];
        size_t k = nextSolid(t, open + 1);
        while (k < close) {
            const Operand a = chain(k, false);
            size_t next = a.ok ? nextSolid(t, a.last + 1) : k;
            const bool whole = a.ok && (next == close || t[next].isPunct(','));
            out.push_back(whole ? a.ty : Ty::Unknown);
            while (next < close && !t[next].isPunct(','))
                next = t[next].isPunct('(') ? match[next] + 1 : next + 1;
            k = nextSolid(t, next + 1);
        }
        return out;
    }

    Ty callType(const Token& name, size_t open) {
        if (parenTypes[open] != 0xff)
            return Ty(parenTypes[open]);
        Ty ty = Ty::Unknown;
        if (inList(name, kTextFunctions, std::size(kTextFunctions)))
            ty = Ty::Text;
        else if (inList(name, kNumberFunctions, std::size(kNumberFunctions)))
            ty = Ty::Num;
        else if (inList(name, kDateFunctions, std::size(kDateFunctions)))
            ty = Ty::Date;
        else if (name.is("IFNULL") || name.is("NULLIF") || name.is("MIN") || name.is("MAX")) {
            // The type of the first argument; ISNULL falls back on the second.
            for (Ty a : argumentTypes(open)) {
                if (a != Ty::Unknown && a != Ty::Null) {
                    ty = a;
                    break;
                }
                if (!name.is("IFNULL"))
                    break;
            }
        } else if (name.is("COALESCE")) {
            // Num wins over Text, and Text wins over Date, whatever the order: COALESCE(textCol,
            // 0) is Num, and COALESCE(dateCol, 'x') is Text.
            for (Ty a : argumentTypes(open))
                if (a == Ty::Num || (a == Ty::Text && ty != Ty::Num) || (a == Ty::Date && ty == Ty::Unknown))
                    ty = a;
        } else if (name.is("tsql_convert") || name.is("CAST")) {
            // The target type comes from the post that the CAST rewrite gave the '(', from the
            // last type word of a CAST, or from CONVERT's first argument, which rewriteFunctions
            // made a string.
            const Token& first = t[nextSolid(t, open + 1)];
            QString type;
            if (!t[open].post.isEmpty()) {
                type = t[open].post.toUpper();  // CAST to a date type, rewritten above
            } else if (name.is("CAST")) {
                const size_t typeTok = prevSolid(t, match[open]);
                size_t k = typeTok;
                // For CAST(x AS VARCHAR(20)) the last solid token is the ')' of "(20)", so the
                // step goes back to VARCHAR before its '('.
                if (t[k].isPunct(')'))
                    k = prevSolid(t, match[k]);
                type = t[k].text.toUpper();
            } else if (first.type == T::String) {
                type = first.text.toUpper();
            }
            // CHAR covers VARCHAR, NCHAR and NVARCHAR; DATE or TIME covers DATETIME2 too; any
            // other named type, such as 'INT' or 'BIT', counts as Num.
            if (type.contains(u"CHAR") || type.contains(u"TEXT"))
                ty = Ty::Text;
            else if (type.contains(u"DATE") || type.contains(u"TIME"))
                ty = Ty::Date;
            else if (!type.isEmpty())
                ty = Ty::Num;
        }
        parenTypes[open] = quint8(ty);
        return ty;
    }

    Ty parenType(size_t open) {
        if (parenTypes[open] != 0xff)
            return Ty(parenTypes[open]);
        Ty ty = Ty::Unknown;
        const Operand inner = chain(nextSolid(t, open + 1), false);
        // The group is typed only when one chain fills it exactly. "(a, b)" or "(SELECT …)" stays
        // Unknown.
        if (inner.ok && nextSolid(t, inner.last + 1) == match[open])
            ty = inner.ty;
        parenTypes[open] = quint8(ty);
        return ty;
    }

    Operand primary(size_t k) {
        Operand o;
        if (k >= t.size())
            return o;
        const Token& tok = t[k];
        switch (tok.type) {
        case T::Number: return {true, k, Ty::Num};
        case T::String: return {true, k, Ty::Text};
        // A parameter's or variable's value is not known while translating, so its type is
        // Unknown.
        case T::Param: case T::Variable: return {true, k, Ty::Unknown};
        case T::Punct:
            if (tok.isPunct('('))
                return {true, match[k], parenType(k)};
            // '-' and '~' make the operand a number. A unary '+' keeps the inner type, so +'a' is
            // still Text.
            if (tok.isPunct('-') || tok.isPunct('+') || tok.isPunct('~')) {
                Operand inner = primary(nextSolid(t, k + 1));
                if (inner.ok && (tok.isPunct('-') || tok.isPunct('~')))
                    inner.ty = Ty::Num;
                return inner;
            }
            return o;
        case T::Word: case T::Quoted: {
            if (tok.is("NULL"))
                return {true, k, Ty::Null};
            if (tok.is("CASE"))
                return {match[k] != npos, match[k], Ty::Unknown};
            if (isKeyword(tok))
                return o;
            // name(.name)* [( … )]
            size_t last = k;
            // Walks a dotted name such as a.b.c so that last ends on c.
            for (;;) {
                const size_t dot = nextSolid(t, last + 1);
                if (dot >= t.size() || !t[dot].isPunct('.'))
                    break;
                const size_t part = nextSolid(t, dot + 1);
                if (part >= t.size() || (t[part].type != T::Word && t[part].type != T::Quoted))
                    break;
                last = part;
            }
            const size_t open = nextSolid(t, last + 1);
            if (open < t.size() && t[open].isPunct('('))
                return {true, match[open], callType(t[last], open)};
            return {true, last, columnType(t[last])};
        }
        default:
            return o;
        }
    }

    // primary ((* | / | %) primary)*
    Operand term(size_t k) {
        // Multiplication, division and modulo always give Num.
        Operand o = primary(k);
        while (o.ok) {
            const size_t op = nextSolid(t, o.last + 1);
            if (op >= t.size() || !(t[op].isPunct('*') || t[op].isPunct('/') || t[op].isPunct('%')))
                break;
            const Operand right = primary(nextSolid(t, op + 1));
            if (!right.ok)
                break;
            o = {true, right.last, Ty::Num};
        }
        return o;
    }

    // term ((+ | - | & | | | ^) term)*, rewritten when `rewrite` and a '+' is among them.
    Operand chain(size_t start, bool rewrite) {
        // Operands are folded left to right. Each rewrite wraps again from `start`, so with text
        // operands "a + b + c" becomes "((a)||(b))||(c)", and with unknown ones it becomes
        // "tsql_add(tsql_add(a,b),c)".
        Operand acc = term(start);
        if (!acc.ok)
            return acc;
        for (;;) {
            const size_t op = nextSolid(t, acc.last + 1);
            // '*', '/' and '%' belong to term, and '~' is unary, so they end the chain. '-', '&',
            // '|' and '^' continue it.
            if (op >= t.size() || !isOperator(t[op]) || t[op].isPunct('*') || t[op].isPunct('/') ||
                t[op].isPunct('%') || t[op].isPunct('~'))
                break;
            const Operand right = term(nextSolid(t, op + 1));
            if (!right.ok)
                break;
            Ty ty = Ty::Num;
            if (t[op].isPunct('+')) {
                ty = plusType(acc.ty, right.ty);
                if (rewrite)
                    rewritePlus(start, op, right.last, ty);
            } else if (t[op].isPunct('-') && acc.ty == Ty::Date && right.ty == Ty::Num) {
                ty = Ty::Date;
                if (rewrite) {
                    // A date minus a number of days: "d - 3" becomes "tsql_adddays(d,-(3))".
                    t[start].pre.prepend(QStringLiteral("tsql_adddays("));
                    t[op].text = QStringLiteral(",-(");
                    t[right.last].post += QStringLiteral("))");
                }
            }
            // Other operators give Num, so a date minus a date is a number.
            acc = {true, right.last, ty};
        }
        return acc;
    }

    static Ty plusType(Ty a, Ty b) {
        // A NULL on either side gives Null. A number wins over text, so 'a' + 1 stays SQLite's
        // '+'. Unknown + Num is Num, and Unknown + Text is Text. Date + Date and Date + Text are
        // Unknown and so go to tsql_add.
        if (a == Ty::Null || b == Ty::Null)
            return Ty::Null;
        if ((a == Ty::Date && b == Ty::Num) || (a == Ty::Num && b == Ty::Date))
            return Ty::Date;  // a date and a number of days
        if (a == Ty::Date || b == Ty::Date)
            return Ty::Unknown;
        if (a == Ty::Num || b == Ty::Num)
            return Ty::Num;
        if (a == Ty::Text || b == Ty::Text)
            return Ty::Text;
        return Ty::Unknown;
    }

    void rewritePlus(size_t start, size_t op, size_t last, Ty result) {
        switch (result) {
        case Ty::Null:
        case Ty::Num:
            return;  // SQLite's own '+' (NULL + x is NULL there too)
        case Ty::Text:
            // Each side is bracketed, so the || keeps the grouping the '+' had.
            t[start].pre.prepend(u'(');
            t[op].text = QStringLiteral(")||(");
            t[last].post += u')';
            return;
        case Ty::Date:
            t[start].pre.prepend(QStringLiteral("tsql_adddays("));
            t[op].text = QStringLiteral(",");
            t[last].post += u')';
            return;
        case Ty::Unknown:
            t[start].pre.prepend(QStringLiteral("tsql_add("));
            t[op].text = QStringLiteral(",");
            t[last].post += u')';
            return;
        }
    }
};

// ---- ORDER BY names bind to the select list first -------------------------

// The name a select-list item [first, last] gives its column, and whether
// SQLite would not find it by that name alone (a qualified column, or an alias
// written without AS). Empty when the item has no name of its own.
QString outputName(const std::vector<Token>& t, size_t first, size_t last, bool& needsBinding) {
    needsBinding = false;
    const Token& end = t[last];
    if (end.type != T::Word && end.type != T::Quoted)
        return {};
    if (isKeyword(end))
        return {};
    // A one-token item is a plain column name, which SQLite resolves by itself.
    if (last == first)
        return bareName(end);
    const size_t before = prevSolid(t, last);
    if (before == npos)
        return {};
    // An alias written with AS is resolved by SQLite, so no binding is needed.
    if (t[before].is("AS"))
        return bareName(end);
    if (t[before].isPunct('.')) {
        // Only a pure dotted name such as a.b counts as a qualified column; any other token in the
        // item gives no name.
        for (size_t k = first; k <= last; ++k)
            if (t[k].type != T::Space && t[k].type != T::Word && t[k].type != T::Quoted && !t[k].isPunct('.'))
                return {};
        needsBinding = true;
        return bareName(end);
    }
    if (t[before].type == T::Word || t[before].type == T::Quoted || t[before].isPunct(')') ||
        t[before].type == T::Number || t[before].type == T::String) {
        needsBinding = true;  // "expr alias"
        return bareName(end);
    }
    return {};
}

// Splits [from, to) at the commas of its own level.
std::vector<std::pair<size_t, size_t>> items(const std::vector<Token>& t, const std::vector<size_t>& match,
                                             size_t from, size_t to) {
    std::vector<std::pair<size_t, size_t>> out;
    size_t k = nextSolid(t, from);
    while (k < to) {
        size_t first = k, last = npos;
        while (k < to && !t[k].isPunct(',')) {
            if (t[k].type != T::Space)
                last = k;
            k = t[k].isPunct('(') ? match[k] + 1 : k + 1;
            if (last != npos && t[last].isPunct('('))
                last = match[last];
        }
        if (last != npos)
            out.emplace_back(first, last);
        k = nextSolid(t, k + 1);
    }
    return out;
}

// Replaces an ORDER BY name with its 1-based select-list position when exactly one select item
// gives that name and SQLite could not resolve the name alone. "SELECT a.X, Y Z FROM … ORDER BY Z"
// becomes "ORDER BY 2". Each parenthesis level keeps its own SELECT, list start and FROM.
void bindOrderByNames(std::vector<Token>& t, const std::vector<size_t>& match) {
    struct Level {
        size_t select = npos, listStart = npos, from = npos;
        bool compound = false;
    };
    std::vector<Level> levels(1);
    for (size_t k = 0; k < t.size(); ++k) {
        const Token& tok = t[k];
        if (tok.type == T::Space)
            continue;
        Level& lv = levels.back();
        if (tok.isPunct('(')) {
            levels.emplace_back();
        } else if (tok.isPunct(')')) {
            if (levels.size() > 1)
                levels.pop_back();
        } else if (tok.isPunct(';')) {
            lv = Level();
        } else if (tok.is("SELECT")) {
            // After a set operator the first SELECT's record is kept. An ORDER BY of a compound
            // select is left alone further down.
            if (lv.select == npos || !lv.compound) {
                const bool compound = lv.compound;
                lv = Level();
                lv.compound = compound;
                lv.select = k;
                size_t s = nextSolid(t, k + 1);
                if (s < t.size() && (t[s].is("DISTINCT") || t[s].is("ALL")))
                    s = nextSolid(t, s + 1);
                // TOP and its value are stepped over so that the list starts at the first column.
                if (s < t.size() && t[s].is("TOP")) {  // TOP n|(n) [PERCENT] [WITH TIES]
                    s = nextSolid(t, s + 1);
                    if (s < t.size() && t[s].isPunct('('))
                        s = match[s];
                    s = nextSolid(t, s + 1);
                    for (const char* w : {"PERCENT", "WITH", "TIES"})
                        if (s < t.size() && t[s].is(w))
                            s = nextSolid(t, s + 1);
                }
                lv.listStart = s;
            }
        } else if (isSetOperator(tok)) {
            lv.compound = true;
        } else if (tok.is("FROM") && lv.select != npos && lv.from == npos) {
            lv.from = k;
        } else if (tok.is("ORDER") && lv.select != npos && !lv.compound) {
            const size_t by = nextSolid(t, k + 1);
            if (by >= t.size() || !t[by].is("BY"))
                continue;
            size_t end = by + 1;
            // The ORDER BY list runs to a ')', ';', OFFSET, FOR, OPTION or the end, skipping
            // nested parentheses.
            while (end < t.size() && !t[end].isPunct(')') && !t[end].isPunct(';') && !t[end].is("OFFSET") &&
                   !t[end].is("FOR") && !t[end].is("OPTION"))
                end = t[end].isPunct('(') ? match[end] + 1 : end + 1;
            // With no FROM, the select list runs up to the ORDER keyword itself.
            const auto list = items(t, match, lv.listStart, lv.from != npos ? lv.from : k);
            for (const auto& [first, last] : items(t, match, by + 1, end)) {
                size_t nameTok = first;
                // Only a single name, optionally followed by ASC or DESC, is bound. "ORDER BY X +
                // 1" is left untouched.
                if (last != first) {
                    const size_t next = nextSolid(t, first + 1);
                    if (next != last || !(t[last].is("ASC") || t[last].is("DESC")))
                        continue;
                }
                if (t[nameTok].type != T::Word && t[nameTok].type != T::Quoted)
                    continue;
                const QString name = bareName(t[nameTok]);
                int found = -1, bindings = 0;
                bool star = false, bare = false;
                // A '*' item anywhere in the list blocks the rewrite, because it expands to a
                // number of columns unknown here and any position would be wrong. After the first
                // match the scan keeps going, so it also sees a '*' that comes later.
                for (size_t i = 0; i < list.size(); ++i) {
                    const Token& lastTok = t[list[i].second];
                    if (lastTok.isPunct('*'))
                        star = true;
                    bool needs = false;
                    if (outputName(t, list[i].first, list[i].second, needs).compare(name, Qt::CaseInsensitive) != 0)
                        continue;
                    ++bindings;
                    found = int(i);
                    bare = !needs;
                    if (star)
                        break;
                }
                // Two items with the same name, a name SQLite already finds, or a '*' all leave
                // the name as written.
                if (bindings == 1 && !bare && !star)
                    t[nameTok].text = QString::number(found + 1);  // its position in the select list
            }
            k = end - 1;
        }
    }
}

// ---- LIKE keeps its index range ----------------------------------------------

// "col LIKE p" also bounds col to the pattern's fixed beginning, in the text
// order of NOCASE, so an index over the column still narrows the rows: the
// server's LIKE is a registered function here, which SQLite does not narrow
// by itself.
void boundLikePrefixes(std::vector<Token>& t) {
    for (size_t k = 0; k < t.size(); ++k) {
        if (!t[k].is("LIKE"))
            continue;
        const size_t pat = nextSolid(t, k + 1);
        // The pattern must be a parameter or a string literal.
        if (pat >= t.size() || (t[pat].type != T::Param && t[pat].type != T::String))
            continue;
        const size_t after = nextSolid(t, pat + 1);
        // The pattern must end its condition, so "LIKE :P ESCAPE …" and "LIKE 'a' + x" are left
        // alone.
        if (after < t.size() && !(t[after].isPunct(')') || t[after].isPunct(';') || t[after].is("AND") ||
                                  t[after].is("OR") || t[after].is("THEN") || t[after].is("ORDER") ||
                                  t[after].is("GROUP") || t[after].is("UNION")))
            continue;
        // The literal text still has its quotes, so index 1 is the pattern's first character. An
        // empty pattern, or one that starts with a wildcard, has no range: 'AB%' qualifies, while
        // '%AB' does not.
        if (t[pat].type == T::String && (t[pat].text.size() < 3 || t[pat].text[1] == u'%' || t[pat].text[1] == u'_' ||
                                         t[pat].text[1] == u'['))
            continue;  // no fixed beginning
        // The column: name(.name)* right before LIKE, not part of a larger expression.
        size_t first = prevSolid(t, k);
        if (first == npos || (t[first].type != T::Word && t[first].type != T::Quoted) || isKeyword(t[first]))
            continue;
        for (;;) {
            const size_t dot = prevSolid(t, first);
            if (dot == npos || !t[dot].isPunct('.'))
                break;
            const size_t part = prevSolid(t, dot);
            if (part == npos || (t[part].type != T::Word && t[part].type != T::Quoted))
                break;
            first = part;
        }
        const size_t before = prevSolid(t, first);
        // The column must open its condition, so "x + y LIKE …" and "NOT col LIKE …" are skipped.
        if (before != npos && !(t[before].is("WHERE") || t[before].is("AND") || t[before].is("OR") ||
                                t[before].is("WHEN") || t[before].is("ON") || t[before].isPunct('(')))
            continue;
        QString column;
        for (size_t m = first; m < k; ++m)
            if (t[m].type != T::Space)
                column += t[m].text;
        // The column text is rebuilt without spaces. "WHERE a.N LIKE :P" gains " AND a.N COLLATE
        // NOCASE >= tsql_likelow(:P) AND a.N COLLATE NOCASE < tsql_likehigh(:P)". AND binds
        // tighter than OR, so the bounds stay with the LIKE in its own OR branch.
        t[pat].post += QStringLiteral(" AND %1 COLLATE NOCASE >= tsql_likelow(%2) AND %1 COLLATE NOCASE < tsql_likehigh(%2)")
                           .arg(column, t[pat].text);
    }
}

// ---- TOP → LIMIT -----------------------------------------------------------

// SELECT [DISTINCT|ALL] TOP n|(n)|:P [PERCENT] → the same SELECT ending in
// LIMIT. Works from the end of the text back, so a SELECT inside another is
// done before the one around it, and every SELECT learns where it ends from
// what was already seen: the ')' of its parenthesis, ';', the end, or, in a
// UNION, its set operator (the last branch ends at the ORDER BY of the union).
void rewriteTop(std::vector<Token>& t) {
    // Whether a set operator comes before each SELECT within its own statement.
    std::vector<bool> afterSetOperator(t.size(), false);
    {
        // A forward pre-pass, because the backward scan below only sees set operators that come
        // after a SELECT. It records, for each SELECT, whether a set operator came earlier in the
        // same statement at the same parenthesis level.
        std::vector<bool> seen(1, false);
        for (size_t k = 0; k < t.size(); ++k) {
            if (t[k].isPunct('('))
                seen.push_back(false);
            else if (t[k].isPunct(')') && seen.size() > 1)
                seen.pop_back();
            else if (t[k].isPunct(';'))
                seen.back() = false;
            else if (isSetOperator(t[k]))
                seen.back() = true;
            else if (t[k].is("SELECT"))
                afterSetOperator[k] = seen.back();
        }
    }
    struct Level {
        // end is the token that closes this level's current statement: its ')', a ';' or the end
        // of the text. setOperator and orderBy are the nearest such tokens after the scan position
        // at this level.
        size_t end, setOperator = npos, orderBy = npos;
    };
    std::vector<Level> levels{{t.size()}};
    size_t innermostPercent = npos;
    for (size_t k = t.size(); k-- > 0;) {
        Token& tok = t[k];
        if (tok.type == T::Space)
            continue;
        if (tok.isPunct(')')) {
            levels.push_back({k});
            continue;
        }
        if (tok.isPunct('(')) {
            if (levels.size() > 1)
                levels.pop_back();
            continue;
        }
        Level& lv = levels.back();
        if (tok.isPunct(';')) {
            lv = {k};
            continue;
        }
        if (isSetOperator(tok)) {
            lv.setOperator = k;
            continue;
        }
        if (tok.is("ORDER")) {
            const size_t by = nextSolid(t, k + 1);
            if (by < t.size() && t[by].is("BY"))
                lv.orderBy = k;
            continue;
        }
        if (!tok.is("SELECT"))
            continue;
        size_t top = nextSolid(t, k + 1);
        if (top < t.size() && (t[top].is("DISTINCT") || t[top].is("ALL")))
            top = nextSolid(t, top + 1);
        if (top >= t.size() || !t[top].is("TOP"))
            continue;
        const size_t val = nextSolid(t, top + 1);
        if (val >= t.size())
            throw syntaxError(QStringLiteral("TOP değeri eksik"));
        QString limit;
        size_t last;
        // A parenthesized value is copied whole, with the pre and post that earlier passes
        // attached, so "TOP (:N)" gives the limit "(:N)".
        if (t[val].isPunct('(')) {
            last = val;
            int depth = 0;
            for (; last < t.size(); ++last) {
                limit += t[last].pre + t[last].text + t[last].post;
                if (t[last].isPunct('('))
                    ++depth;
                else if (t[last].isPunct(')') && --depth == 0)
                    break;
            }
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
        // TOP, its value and PERCENT are blanked, so the SELECT runs straight into its columns.
        blank(t, top, last);
        if (percent && limit == u"100")
            continue;  // TOP 100 PERCENT: every row

        // Where this SELECT (or its branch of a UNION) ends.
        const bool compound = lv.setOperator != npos || afterSetOperator[k];
        // A branch followed by a set operator ends at that operator. The last branch of a union
        // that has an ORDER BY ends at that ORDER BY. Any other SELECT ends where its level ends.
        size_t end = lv.setOperator != npos ? lv.setOperator
                     : (compound && lv.orderBy != npos) ? lv.orderBy
                                                        : lv.end;
        const size_t lastSolid = prevSolid(t, end);
        if (lastSolid == npos || lastSolid <= k)
            throw syntaxError(QStringLiteral("TOP ile seçilen sütunlar eksik"));
        if (percent) {
            // The SELECT's own text is copied into the counting subquery, so a PERCENT SELECT
            // found earlier in the backward scan that lies inside this range would be copied as
            // well. Such nesting throws.
            if (innermostPercent < end)
                throw syntaxError(QStringLiteral("iç içe TOP … PERCENT desteklenmiyor"));
            innermostPercent = k;
            // The rounded-up share of the rows the same SELECT gives without a limit.
            QString rows;
            for (size_t m = k; m < end; ++m)
                rows += t[m].pre + t[m].text + t[m].post;
            const QString share = QStringLiteral("COUNT(*) * (%1) / 100.0").arg(limit);
            // The limit is the share of rows rounded up: 7 rows at 50 PERCENT give 3.5, the CAST
            // gives 3, and (3.5 > 3) adds 1, for a LIMIT of 4. 10 rows give 5.0, which stays 5.
            limit = QStringLiteral("(SELECT CAST(%1 AS INTEGER) + (%1 > CAST(%1 AS INTEGER)) FROM (%2))").arg(share, rows);
        }
        if (compound) {
            // SQLite accepts LIMIT only at the end of a whole compound select, so the branch is
            // wrapped as "SELECT * FROM (branch LIMIT n)".
            tok.pre.prepend(QStringLiteral("SELECT * FROM ("));
            t[lastSolid].post += QStringLiteral(" LIMIT ") + limit + u')';
        } else {
            // "SELECT TOP 5 a FROM t ORDER BY a" ends as "… ORDER BY a LIMIT 5".
            t[lastSolid].post += QStringLiteral(" LIMIT ") + limit;
        }
    }
}

// SET NOCOUNT/ANSI_WARNINGS/ARITHABORT ON|OFF [;] dropped: SQLite has no such
// settings. True when one was dropped.
bool dropSetOptions(std::vector<Token>& t) {
    bool any = false;
    for (size_t k = 0; k < t.size(); ++k) {
        if (!t[k].is("SET"))
            continue;
        const size_t what = nextSolid(t, k + 1);
        if (what < t.size() && (t[what].is("NOCOUNT") || t[what].is("ANSI_WARNINGS") || t[what].is("ARITHABORT"))) {
            // Whatever token follows the option name is blanked as its ON or OFF, along with one
            // ';' right after it.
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

// ---- EXEC ----------------------------------------------------------------

QVariant literalValue(const Token& tok, bool negative) {
    if (tok.type == T::String) {
        if (negative)
            throw syntaxError(QStringLiteral("EXEC değeri okunamadı: -%1").arg(tok.text));
        QString body = tok.text.mid(1, tok.text.size() - 2);
        body.replace(QStringLiteral("''"), QStringLiteral("'"));
        return body;
    }
    if (tok.is("NULL"))
        return QVariant();  // -NULL is NULL
    bool ok = false;
    QVariant v;
    if (tok.text.contains(u'.') || tok.text.contains(u'e') || tok.text.contains(u'E')) {
        const double d = tok.text.toDouble(&ok);
        v = negative ? -d : d;
    } else {
        const qlonglong n = tok.text.toLongLong(&ok);
        v = negative ? -n : n;
    }
    // A number that does not convert, such as "1.2.3", throws.
    if (!ok)
        throw syntaxError(QStringLiteral("EXEC değeri okunamadı: %1").arg(tok.text));
    return v;
}

// "name args" from the procedure's name at `i` on.
Translation parseExec(const std::vector<Token>& t, size_t i) {
    Translation tr;
    tr.kind = Translation::Kind::Exec;
    // The procedure name, possibly schema-qualified (dbo. was dropped already).
    if (i >= t.size() || (t[i].type != T::Word && t[i].type != T::Quoted))
        throw syntaxError(QStringLiteral("EXEC için yordam adı eksik"));
    tr.procedure = bareName(t[i]);
    if (tr.procedure.trimmed().isEmpty())  // EXEC "" or EXEC []
        throw syntaxError(QStringLiteral("EXEC için yordam adı eksik"));
    i = nextSolid(t, i + 1);
    // Each argument has the form "[@name =] [-]value [OUTPUT|OUT]", and arguments are separated by
    // commas. A ';' ends the list, and only white space may follow it.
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
            // A named argument's target is upper-cased without '@'. A positional argument leaves
            // it empty.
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
        // ":P" is passed on by its upper-cased name without ':', to be bound later. "-:P" and a
        // variable used as a value are both refused.
        if (t[i].type == T::Param && !negative) {
            arg.placeholder = t[i].text.mid(1).toUpper();
        } else if (t[i].type == T::String || t[i].type == T::Number || t[i].is("NULL")) {
            arg.literal = literalValue(t[i], negative);
        } else {
            throw syntaxError(QStringLiteral("EXEC değeri okunamadı: %1").arg(t[i].text));
        }
        i = nextSolid(t, i + 1);
        if (i < t.size() && (t[i].is("OUTPUT") || t[i].is("OUT"))) {
            arg.output = true;
            i = nextSolid(t, i + 1);
        }
        tr.arguments << arg;
        // After each argument there must be a ',' to continue, or a ';' or the end to finish.
        if (i < t.size() && t[i].isPunct(','))
            i = nextSolid(t, i + 1);
        else if (i < t.size() && !t[i].isPunct(';'))
            throw syntaxError(QStringLiteral("EXEC değerleri arasında ',' eksik"));
    }
    return tr;
}

// A batch that starts with a procedure's name calls it, as on the server.
bool startsWithProcedureName(const std::vector<Token>& t, size_t first) {
    static const QSet<QString> statements = {
        QStringLiteral("SELECT"), QStringLiteral("INSERT"), QStringLiteral("UPDATE"), QStringLiteral("DELETE"),
        QStringLiteral("WITH"), QStringLiteral("SET"), QStringLiteral("DECLARE"), QStringLiteral("BEGIN"),
        QStringLiteral("END"), QStringLiteral("IF"), QStringLiteral("WHILE"), QStringLiteral("CREATE"),
        QStringLiteral("DROP"), QStringLiteral("ALTER"), QStringLiteral("COMMIT"), QStringLiteral("ROLLBACK"),
        QStringLiteral("SAVE"), QStringLiteral("PRINT"), QStringLiteral("RETURN"), QStringLiteral("MERGE"),
        QStringLiteral("TRUNCATE"), QStringLiteral("PRAGMA"), QStringLiteral("VALUES"), QStringLiteral("REPLACE"),
        QStringLiteral("EXPLAIN"), QStringLiteral("ATTACH"), QStringLiteral("DETACH"), QStringLiteral("VACUUM"),
        QStringLiteral("ANALYZE"), QStringLiteral("REINDEX"), QStringLiteral("USE"), QStringLiteral("RAISERROR"),
        QStringLiteral("THROW"), QStringLiteral("GRANT"), QStringLiteral("REVOKE"), QStringLiteral("DENY"),
        QStringLiteral("OPEN"), QStringLiteral("CLOSE"), QStringLiteral("FETCH"), QStringLiteral("DEALLOCATE"),
        QStringLiteral("WAITFOR"), QStringLiteral("GOTO"), QStringLiteral("BREAK"), QStringLiteral("CONTINUE"),
        QStringLiteral("GO"), QStringLiteral("SAVEPOINT"), QStringLiteral("RELEASE"), QStringLiteral("END"),
    };
    const Token& tok = t[first];
    // A quoted first token is always taken as a procedure name.
    if (tok.type == T::Quoted)
        return true;
    if (tok.type != T::Word || statements.contains(tok.text.toUpper()))
        return false;
    const size_t next = nextSolid(t, first + 1);
    // A word followed by '(', '.' or '=' is a function, a qualified name or an assignment rather
    // than a call. Otherwise "name 1, 'x'" runs as a call.
    return next >= t.size() || !(t[next].isPunct('(') || t[next].isPunct('.') || t[next].isPunct('='));
}

} // namespace

// With no column types every column is Unknown to the '+' pass.
Translation translateTSql(const QString& tsql) { return translateTSql(tsql, ColumnTypes()); }

Translation translateTSql(const QString& tsql, const ColumnTypes& columns) {
    std::vector<Token> t = tokenize(tsql);
    dropSchemaPrefixes(t);

    // A text of only white space and comments translates to Nothing.
    size_t first = nextSolid(t, 0);
    if (first >= t.size())
        return Translation{Translation::Kind::Nothing, {}, {}, {}};
    if (t[first].is("EXEC") || t[first].is("EXECUTE"))
        return parseExec(t, nextSolid(t, first + 1));
    if (startsWithProcedureName(t, first))
        return parseExec(t, first);

    // SET options are dropped first so that "SET NOCOUNT ON; EXEC p" still becomes a call.
    const bool droppedSet = dropSetOptions(t);
    first = nextSolid(t, 0);
    if (droppedSet && first < t.size() && (t[first].is("EXEC") || t[first].is("EXECUTE")))
        return parseExec(t, nextSolid(t, first + 1));

    // Tokens only get blanked and never removed, so these pairs stay valid through every later
    // pass.
    const std::vector<size_t> match = pairUp(t);
    dropTableHints(t, match);
    // Function renames come before the '+' pass, whose lists name the tsql_ functions and read
    // CAST's rewritten '(' post.
    rewriteFunctions(t, match);
    bindOrderByNames(t, match);
    // Empty column lists pass null, so columnType answers Unknown without a lookup.
    PlusRewriter(t, match, columns.text.isEmpty() && columns.number.isEmpty() && columns.dates.isEmpty() ? nullptr : &columns).run();
    boundLikePrefixes(t);
    // TOP is rewritten last, so a PERCENT subquery copies the SELECT with every other rewrite
    // already applied.
    rewriteTop(t);

    Translation tr;
    qsizetype size = 0;
    for (const Token& tok : t)
        size += tok.pre.size() + tok.text.size() + tok.post.size();
    tr.sql.reserve(size);
    for (const Token& tok : t) {
        tr.sql += tok.pre;
        tr.sql += tok.text;
        tr.sql += tok.post;
    }
    // A batch made only of dropped SET options translates to Nothing.
    if (droppedSet && tr.sql.trimmed().isEmpty())
        tr.kind = Translation::Kind::Nothing;
    return tr;
}

} // namespace orderdb
