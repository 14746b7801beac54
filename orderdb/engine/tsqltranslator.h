#pragma once

#include <QList>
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

// Carries the client's T-SQL into SQLite: ISNULL( → IFNULL(, "dbo." and
// "[dbo]." dropped, table hints WITH(NOLOCK)/(NOLOCK) dropped, TOP n → LIMIT n
// at the end of its SELECT, N'…' → '…', SCOPE_IDENTITY()/@@IDENTITY →
// last_insert_rowid(), date parts of DATEADD/DATEDIFF/DATEPART quoted,
// CAST(… AS DATETIME) kept as text, SET NOCOUNT dropped; "EXEC name args" is
// parsed for dispatch. Throws db::DbError on a text it cannot read
// (unterminated literal, unbalanced parenthesis, malformed EXEC).
Translation translateTSql(const QString& tsql);

} // namespace orderdb
