/*
 * Tests translateTSql on its own, with no database. Each call turns SQL Server-dialect text into a
 * Translation whose kind says whether it holds rewritten statements, a procedure call with parsed
 * arguments, or nothing to run. Rewritten text is compared character for character, so every space
 * the rewrite leaves behind is part of the expected result. Malformed text must throw DbError with
 * a message that starts with a fixed prefix.
 */
#include "app/core/db/dberror.h"
#include "orderdb/engine/tsqltranslator.h"
#include "tests/support/testregistry.h"

#include <QTest>

using orderdb::Translation;
using orderdb::translateTSql;

class TSqlTranslatorTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rewritesDialect_data() {
        QTest::addColumn<QString>("tsql");
        QTest::addColumn<QString>("sqlite");
        QTest::newRow("isnull") << "SELECT ISNULL(A,0) FROM T" << "SELECT IFNULL(A,0) FROM T";
        QTest::newRow("isnull lower case, spaced") << "select isnull (a, '') from t" << "select IFNULL (a, '') from t";
        // Keywords inside string literals are left as they are.
        QTest::newRow("isnull inside a literal stays") << "SELECT 'ISNULL(x)' FROM T" << "SELECT 'ISNULL(x)' FROM T";
        QTest::newRow("dbo prefix") << "SELECT * FROM dbo.TB_SEPET, [dbo].TB_X" << "SELECT * FROM TB_SEPET, TB_X";
        QTest::newRow("dbo function") << "SELECT dbo.af_EngChange(A,'') FROM T" << "SELECT af_EngChange(A,'') FROM T";
        // A database name before dbo is dropped along with it.
        QTest::newRow("database.dbo") << "SELECT * FROM NETSIS.dbo.TBLCASABIT" << "SELECT * FROM TBLCASABIT";
        // The hint is removed but the spaces around it stay, leaving two blanks.
        QTest::newRow("with nolock") << "SELECT * FROM T WITH(NOLOCK) WHERE A=1" << "SELECT * FROM T  WHERE A=1";
        QTest::newRow("with (nolock) and alias") << "SELECT * FROM T X WITH (NOLOCK) JOIN U (NOLOCK) ON 1=1"
                                               << "SELECT * FROM T X  JOIN U  ON 1=1";
        // A WITH that opens a common table expression is not a table hint and is kept.
        QTest::newRow("CTE keeps WITH") << "WITH C AS (SELECT 1 AS A) SELECT A FROM C"
                                        << "WITH C AS (SELECT 1 AS A) SELECT A FROM C";
        // TOP is removed from its place, and its count becomes a LIMIT at the end of the same
        // SELECT.
        QTest::newRow("top") << "SELECT TOP 10 A FROM T ORDER BY A" << "SELECT  A FROM T ORDER BY A LIMIT 10";
        QTest::newRow("top distinct (n)") << "SELECT DISTINCT TOP (5) A FROM T" << "SELECT DISTINCT  A FROM T LIMIT (5)";
        // The LIMIT goes inside the subquery, before its closing parenthesis, not at the end of
        // the statement.
        QTest::newRow("top in a subquery") << "SELECT (SELECT TOP 1 B FROM U ORDER BY B) AS X FROM T"
                                           << "SELECT (SELECT  B FROM U ORDER BY B LIMIT 1) AS X FROM T";
        QTest::newRow("top with parameter") << "SELECT TOP :N A FROM T;" << "SELECT  A FROM T LIMIT :N;";
        // TOP 100 PERCENT limits nothing, so no LIMIT is added.
        QTest::newRow("top 100 percent") << "SELECT TOP 100 PERCENT A FROM T" << "SELECT  A FROM T";
        QTest::newRow("N literal") << "SELECT N'Şişli' AS A" << "SELECT 'Şişli' AS A";
        QTest::newRow("scope identity") << "SELECT SCOPE_IDENTITY() AS ID" << "SELECT last_insert_rowid() AS ID";
        QTest::newRow("@@identity") << "SELECT @@IDENTITY AS ID" << "SELECT last_insert_rowid() AS ID";
        QTest::newRow("datediff part") << "SELECT DATEDIFF(day, A, GETDATE())" << "SELECT DATEDIFF('day', A, GETDATE())";
        QTest::newRow("cast as datetime") << "SELECT CAST(A AS DATETIME)" << "SELECT tsql_convert('DATETIME',A )";
        QTest::newRow("cast as date") << "SELECT CAST(A AS DATE)" << "SELECT tsql_convert('DATE',A )";
        // The LIMIT is placed before a trailing line comment, which would otherwise swallow it.
        QTest::newRow("top before a trailing comment") << "SELECT TOP 1 STOK_KODU FROM TBLSTSABIT -- ilk"
                                                       << "SELECT  STOK_KODU FROM TBLSTSABIT LIMIT 1 -- ilk";
        // SQLite takes a LIMIT only at the end of a compound SELECT, where it applies to all
        // branches. So each branch with a TOP is wrapped in its own derived table.
        QTest::newRow("top in the first branch of a union")
            << "SELECT TOP 1 A FROM T UNION ALL SELECT B FROM U"
            << "SELECT * FROM (SELECT  A FROM T LIMIT 1) UNION ALL SELECT B FROM U";
        QTest::newRow("top in both branches, union ordered")
            << "SELECT TOP 5 A FROM T UNION ALL SELECT TOP 3 B FROM U ORDER BY A"
            << "SELECT * FROM (SELECT  A FROM T LIMIT 5) UNION ALL SELECT * FROM (SELECT  B FROM U LIMIT 3) ORDER BY A";
        // TOP n PERCENT rounds up. It takes the integer part of count * n / 100, plus 1 when a
        // fraction remains, counted over the same query without TOP; 25 rows at 10 give 2 + 1 = 3.
        QTest::newRow("top percent")
            << "SELECT TOP 10 PERCENT A FROM T"
            << "SELECT  A FROM T LIMIT (SELECT CAST(COUNT(*) * (10) / 100.0 AS INTEGER) + (COUNT(*) * (10) / 100.0 > "
               "CAST(COUNT(*) * (10) / 100.0 AS INTEGER)) FROM (SELECT  A FROM T))";
        QTest::newRow("quoted database.dbo") << "SELECT * FROM [NETSIS].[dbo].[TBLCASABIT]" << "SELECT * FROM [TBLCASABIT]";
        // B names the second column of the select list, so it becomes position 2. C is not in the
        // list and stays.
        QTest::newRow("order by binds to the select list")
            << "SELECT T.A, U.B FROM T JOIN U ON 1=1 ORDER BY C, B DESC"
            << "SELECT T.A, U.B FROM T JOIN U ON 1=1 ORDER BY C, 2 DESC";
        // N, an alias written without AS, becomes position 1.
        QTest::newRow("order by alias without AS") << "SELECT TOP 3 COUNT(*) N, T.A FROM T GROUP BY T.A ORDER BY N"
                                                   << "SELECT  COUNT(*) N, T.A FROM T GROUP BY T.A ORDER BY 1 LIMIT 3";
        // After * the column positions are unknown, so ORDER BY is left alone.
        QTest::newRow("order by after a star stays") << "SELECT *, T.A FROM T ORDER BY A"
                                                    << "SELECT *, T.A FROM T ORDER BY A";
        // RIGHT and LEFT followed by a parenthesis are functions; LEFT before JOIN is kept as a
        // keyword.
        QTest::newRow("right and left are functions") << "SELECT UPPER(RIGHT(A,3)), LEFT(B,1) FROM T LEFT JOIN U ON 1=1"
                                                      << "SELECT tsql_upper(tsql_right(A,3)), tsql_left(B,1) FROM T LEFT JOIN U ON 1=1";
        // When both sides are text, + becomes ||, grouped from the left.
        QTest::newRow("text + text") << "SELECT A + ' / ' + B FROM T" << "SELECT ((A )||( ' / ') )||( B) FROM T";
        QTest::newRow("number + number stays") << "SELECT A * 2 + 1 - B FROM T" << "SELECT A * 2 + 1 - B FROM T";
        // With neither side's type known, tsql_add chooses between adding and joining for each
        // row.
        QTest::newRow("unknown + unknown decided per row") << "SELECT A+B FROM T" << "SELECT tsql_add(A,B) FROM T";
        QTest::newRow("NULL + anything stays") << "SELECT NULL + A FROM T" << "SELECT NULL + A FROM T";
        // ISNULL with a text fallback counts as text.
        QTest::newRow("isnull with text fallback") << "SELECT ISNULL(A,'') + B FROM T" << "SELECT (IFNULL(A,'') )||( B) FROM T";
        QTest::newRow("convert") << "SELECT CONVERT(VARCHAR(10), A, 104)" << "SELECT tsql_convert('VARCHAR(10)', A, 104)";
        // Only some CAST targets are rewritten: DATE and DATETIME go to tsql_convert, while BIT
        // stays.
        QTest::newRow("cast as bit untouched") << "SELECT CAST(1 AS BIT)" << "SELECT CAST(1 AS BIT)";
        QTest::newRow("case untouched") << "SELECT CASE WHEN A='E' THEN 1 ELSE 0 END FROM T"
                                        << "SELECT CASE WHEN A='E' THEN 1 ELSE 0 END FROM T";
        // SET NOCOUNT ON and its semicolon are dropped, leaving the following space.
        QTest::newRow("set nocount dropped") << "SET NOCOUNT ON; SELECT 1" << " SELECT 1";
        // Text inside a comment is not rewritten, even an open parenthesis.
        QTest::newRow("comment kept") << "SELECT 1 -- ISNULL(\nFROM T" << "SELECT 1 -- ISNULL(\nFROM T";
    }
    // Each row must translate to plain statements, not a call, with exactly the expected text.
    void rewritesDialect() {
        QFETCH(QString, tsql);
        QFETCH(QString, sqlite);
        const Translation t = translateTSql(tsql);
        QCOMPARE(t.kind, Translation::Kind::Statements);
        QCOMPARE(t.sql, sqlite);
    }

    void parsesExec() {
        // The dbo. prefix is removed from the procedure name, and positional placeholders keep
        // their names without the colon.
        const Translation t = translateTSql(QStringLiteral("EXEC dbo.ap_CariYetkiGetir :CARIKOD,:TERMINALNO"));
        QCOMPARE(t.kind, Translation::Kind::Exec);
        QCOMPARE(t.procedure, QStringLiteral("ap_CariYetkiGetir"));
        QCOMPARE(t.arguments.size(), 2);
        QCOMPARE(t.arguments[0].placeholder, QStringLiteral("CARIKOD"));
        QCOMPARE(t.arguments[1].placeholder, QStringLiteral("TERMINALNO"));

        // Named arguments: targetName drops the @, a signed integer becomes a qlonglong, N'...'
        // unescapes a doubled quote, NULL is a null literal, 1.5 is a double, and OUTPUT sets the
        // output flag.
        const Translation n = translateTSql(
            QStringLiteral("execute ap_X @KOD = :K, @ADET=-3, @AD=N'O''Neil', @BOS=NULL, @TUTAR=1.5, @SONUC=:S OUTPUT;"));
        QCOMPARE(n.arguments.size(), 6);
        QCOMPARE(n.arguments[0].targetName, QStringLiteral("KOD"));
        QCOMPARE(n.arguments[1].literal, QVariant(qlonglong(-3)));
        QCOMPARE(n.arguments[2].literal, QVariant(QStringLiteral("O'Neil")));
        QVERIFY(n.arguments[3].literal.isNull());
        QCOMPARE(n.arguments[4].literal, QVariant(1.5));
        QVERIFY(n.arguments[5].output);

        // Surrounding blanks are allowed, and an EXEC with no arguments has an empty list.
        QCOMPARE(translateTSql(QStringLiteral("  EXEC ap_Bos ")).arguments.size(), 0);
        // A minus before NULL still gives a null literal.
        QVERIFY(translateTSql(QStringLiteral("EXEC ap_X @A = -NULL")).arguments[0].literal.isNull());

        // A procedure's name at the start of the text, or after SET NOCOUNT ON, is a call.
        for (const char* text : {"ap_AramaSorgulama :PLAKODU,:BASTARIH,:BITTARIH",
                                 "SET NOCOUNT ON; EXEC dbo.ap_AramaSorgulama :PLAKODU,:BASTARIH,:BITTARIH"}) {
            const Translation b = translateTSql(QLatin1String(text));
            QCOMPARE(b.kind, Translation::Kind::Exec);
            QCOMPARE(b.procedure, QStringLiteral("ap_AramaSorgulama"));
            QCOMPARE(b.arguments.size(), 3);
            QCOMPARE(b.arguments[2].placeholder, QStringLiteral("BITTARIH"));
        }
        // Text that is only a comment yields Kind::Nothing.
        QCOMPARE(translateTSql(QStringLiteral("  -- yalnız açıklama\n")).kind, Translation::Kind::Nothing);
    }

    void malformedTextIsRefusedWithAClearError_data() {
        QTest::addColumn<QString>("tsql");
        // Each row is text the translator must refuse rather than pass on half-read.
        QTest::newRow("unterminated literal") << "SELECT 'abc FROM T";
        QTest::newRow("unterminated comment") << "SELECT 1 /* x";
        QTest::newRow("exec without name") << "EXEC";
        QTest::newRow("exec with an empty quoted name") << "EXEC\"\"";
        QTest::newRow("exec with an empty bracketed name") << "EXEC []";
        QTest::newRow("exec missing comma") << "EXEC ap_X :A :B";
        QTest::newRow("exec named without value") << "EXEC ap_X @A=";
        // EXEC must be the only statement; anything after its semicolon is refused.
        QTest::newRow("exec with trailing statement") << "EXEC ap_X :A; DROP TABLE T";
        QTest::newRow("top without value") << "SELECT TOP";
        QTest::newRow("unbalanced hint") << "SELECT * FROM T WITH (NOLOCK";
        QTest::newRow("extra parenthesis") << "SELECT 1)";
        // A minus sign is accepted before a number or NULL, as parsesExec shows, but not before
        // text.
        QTest::newRow("exec minus text") << "EXEC ap_X @A = - 'x'";
        // Twenty digits exceed the 64-bit integer range.
        QTest::newRow("exec number too large") << "EXEC ap_X @A = 99999999999999999999";
        QTest::newRow("exec two decimal points") << "EXEC ap_X 1.2.3";
        // TOP PERCENT inside a query that already has TOP PERCENT is refused.
        QTest::newRow("nested top percent") << "SELECT TOP 10 PERCENT A FROM (SELECT TOP 10 PERCENT A FROM T) X";
    }
    void malformedTextIsRefusedWithAClearError() {
        QFETCH(QString, tsql);
        try {
            translateTSql(tsql);
            QFAIL("no error");
        } catch (const db::DbError& e) {
            // Only the message prefix is checked; the full message is printed if the check fails.
            QVERIFY2(e.message().startsWith(QStringLiteral("SQL metni okunamadı")), qPrintable(e.message()));
        }
    }
};

PS_TEST(TSqlTranslatorTest)
#include "translator_test.moc"
