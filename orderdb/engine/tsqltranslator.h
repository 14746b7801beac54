#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QVariant>

namespace orderdb {

// One argument of an EXEC text: a ":NAME" placeholder or a literal, optionally
// given to a named procedure parameter ("@P = :X").
struct ExecArgument {
    QString targetName;   // procedure parameter, upper-cased without '@'; empty when positional
    QString placeholder;  // ":NAME" of the statement, upper-cased without ':'; empty for a literal
    QVariant literal;     // the literal value (null for NULL)
    bool output = false;  // marked OUTPUT
};

// What the embedded engine runs for one statement text of the client.
struct Translation {
    enum class Kind { Statements, Exec, Nothing };
    Kind kind = Kind::Statements;
    QString sql;                      // SQLite text (Kind::Statements)
    QString procedure;                // procedure name without schema (Kind::Exec)
    QList<ExecArgument> arguments;    // (Kind::Exec)
};

// What the translation may know of the database's columns: upper-cased names
// of the columns that hold text in every table and view that has them, of
// those that hold numbers and of those that hold dates. It decides whether "A + B" adds or concatenates
// without asking every row.
struct ColumnTypes {
    QSet<QString> text;
    QSet<QString> number;
    QSet<QString> dates;
};

// Carries the client's T-SQL into SQLite:
// - ISNULL( → IFNULL(; "dbo."/"[dbo]." dropped, with a database name before
//   them; table hints WITH(NOLOCK)/(NOLOCK) dropped; N'…' → '…';
//   SCOPE_IDENTITY()/@@IDENTITY → last_insert_rowid(); SET NOCOUNT dropped.
// - TOP n / TOP (n) / TOP :P → LIMIT at the end of its own SELECT (before a
//   trailing comment); a branch of UNION/EXCEPT/INTERSECT with TOP becomes a
//   sub-select of its own; TOP n PERCENT limits to the rounded-up share.
// - "+" concatenates text and adds numbers, decided from the operands (literals,
//   functions, `columns`) and, where they tell nothing, row by row.
// - The server's string and date functions (LEFT, RIGHT, SUBSTRING, REPLACE,
//   UPPER, LOWER, CONVERT, CAST to dates…) call the registered tsql_*
//   functions; date parts of DATEADD/DATEDIFF/DATEPART are quoted.
// - An ORDER BY name binds to the select list first, as on the server.
// - "EXEC name args", "name args" at the start of the text and
//   "SET NOCOUNT ON; EXEC …" are parsed for dispatch.
// Throws db::DbError on a text it cannot read (unterminated literal,
// unbalanced parenthesis, malformed EXEC). Runs in time about linear in the
// length of the text.
Translation translateTSql(const QString& tsql);
Translation translateTSql(const QString& tsql, const ColumnTypes& columns);

} // namespace orderdb
