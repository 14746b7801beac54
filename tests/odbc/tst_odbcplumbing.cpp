// The ODBC engine's plumbing (placeholders, binding, wide text, results,
// transactions, diagnostics) run through the SQLite ODBC driver. It says
// nothing about T-SQL, procedures' output parameters or TLS.

#include "app/core/db/dberror.h"
#include "app/core/db/odbc/odbcengine.h"
#include "tests/support/testregistry.h"

#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace db;

namespace {

// Builds an input parameter whose ParamType is inferred from the value by paramTypeOf; the
// overload below lets a case force a type, e.g. Integer carrying the text "42".
Param in(const QString& name, const QVariant& value) {
    return Param{name, paramTypeOf(value), ParamDir::Input, value};
}
Param in(const QString& name, ParamType type, const QVariant& value) {
    return Param{name, type, ParamDir::Input, value};
}

// QVariantMap iterates in key order, so the list comes out sorted by name and says nothing about
// where or how often each placeholder sits in the SQL.
ParamList paramsOf(const QVariantMap& map) {
    ParamList list;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        list << in(it.key(), it.value());
    return list;
}

// `offset` ASCII letters, then a 4-unit pattern holding a surrogate pair: over
// offsets 0 to 3 some piece boundary of a long read falls inside a pair,
// whatever the piece size.
QString patterned(qsizetype units, int offset = 0) {
    // Two one-unit letters followed by a character outside the BMP, which takes two UTF-16 units,
    // make the 4-unit pattern.
    const QString pattern = QStringLiteral("ğŞ") + QString::fromUcs4(U"\U0001F697");
    QString s(offset, u'x');
    while (s.size() < units)
        s += pattern;
    // Truncation can stop just after a high surrogate, e.g. units 3 gives the two letters plus a
    // lone high surrogate; that last unit is then swapped for a one-unit letter, so the string
    // stays valid UTF-16 and keeps its requested length.
    s.truncate(units);
    if (s.back().isHighSurrogate())
        s.back() = u'ı';
    return s;
}

} // namespace

// QTest calls init before and cleanup after every test function and every data row, so each case
// gets its own SQLite file and a freshly opened OdbcEngine.
class OdbcPlumbingTest : public QObject {
    Q_OBJECT

private:
    // Holds every numbered database file these cases create; QTemporaryDir removes it with its
    // contents when the test object goes away.
    QTemporaryDir m_dir;
    std::unique_ptr<OdbcEngine> m_db;
    // Starts at 0 and is bumped by each init before use, so the first file is test1.db and no case
    // sees rows left by another.
    int m_file = 0;

    QString connectionString() const {
        return QStringLiteral("DRIVER=SQLite3;Database=%1/test%2.db").arg(m_dir.path()).arg(m_file);
    }
    ResultSet exec(const QString& sql, const ParamList& params = {}) {
        return m_db->execute(sql, params, 30);
    }
    // Anything but exactly one row, including none, throws DbError naming the SQL, so a case fails
    // loudly instead of reading a cell that is not there; the value returned is row 0, column 0.
    QVariant scalar(const QString& sql, const ParamList& params = {}) {
        const ResultSet r = exec(sql, params);
        if (r.rowCount() != 1)
            throw DbError(QStringLiteral("expected one row from: ") + sql);
        return r.at(0, 0);
    }

private Q_SLOTS:
    void init() {
        ++m_file; // a fresh database file per test
        // Opening here means every case starts connected; if open throws, init fails and so does
        // that case.
        m_db = std::make_unique<OdbcEngine>(connectionString());
        m_db->open();
    }
    // Drops the engine so the next init builds a new one on a new file.
    void cleanup() { m_db.reset(); }

    // Each row states what counts as a placeholder: a repeated name binds at every use, names
    // compare without regard to case, colons inside quoted literals (also with a doubled quote)
    // and comments stay as text, and a parameter the SQL never names is not an error.
    void placeholdersBecomeMarkers_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QVariantMap>("params");
        QTest::addColumn<QString>("expected");
        QTest::newRow("repeated name")
            << "SELECT :A || '-' || :B || '-' || :A" << QVariantMap{{"A", "x"}, {"B", "y"}} << "x-y-x";
        QTest::newRow("names ignore case") << "SELECT :cariKod" << QVariantMap{{"CARIKOD", "k"}} << "k";
        QTest::newRow("inside a literal") << "SELECT ':B' || :A" << QVariantMap{{"A", "x"}} << ":Bx";
        QTest::newRow("doubled quote") << "SELECT 'it''s :B' || :A" << QVariantMap{{"A", "x"}} << "it's :Bx";
        QTest::newRow("line comment") << "SELECT :A -- :B\n" << QVariantMap{{"A", "x"}} << "x";
        QTest::newRow("block comment") << "SELECT /* :B */ :A" << QVariantMap{{"A", "x"}} << "x";
        QTest::newRow("unused parameter") << "SELECT :A" << QVariantMap{{"A", "x"}, {"Z", 1}} << "x";
    }
    void placeholdersBecomeMarkers() {
        QFETCH(QString, sql);
        QFETCH(QVariantMap, params);
        QFETCH(QString, expected);
        // The statement yields one value whose text shows exactly which placeholders were replaced
        // and which were left alone.
        QCOMPARE(scalar(sql, paramsOf(params)).toString(), expected);
    }

    // :EKSIK has no parameter, so the INSERT must throw a DbError whose message names it.
    void unboundPlaceholderIsRefusedBeforeRunning() {
        exec(QStringLiteral("CREATE TABLE t (v NVARCHAR(20))"));
        try {
            exec(QStringLiteral("INSERT INTO t (v) VALUES (:A || :EKSIK)"), {in(QStringLiteral("A"), "x")});
            QFAIL("an unbound placeholder was accepted");
        } catch (const DbError& e) {
            QVERIFY2(e.message().contains(QLatin1String(":EKSIK")), qPrintable(e.message()));
        }
        // A count of zero shows the refusal came before the statement reached the driver, not
        // after it had written a row.
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM t")).toInt(), 0);
    }

    // Each row gives the column's SQL type, the ParamType to bind, the value sent and what must
    // come back, both value and QVariant type.
    void valuesRoundTripWithTheirTypes_data() {
        QTest::addColumn<QString>("column");
        QTest::addColumn<int>("type");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVariant>("expected");
        // ParamType travels through the data table as int, since that column is declared int.
        const auto t = [](ParamType p) { return int(p); };
        const QDateTime when(QDate(2024, 2, 29), QTime(13, 45, 56, 789));
        QTest::newRow("true") << "BIT" << t(ParamType::Boolean) << QVariant(true) << QVariant(true);
        QTest::newRow("false") << "BIT" << t(ParamType::Boolean) << QVariant(false) << QVariant(false);
        QTest::newRow("int") << "INTEGER" << t(ParamType::Integer) << QVariant(-2147483647)
                             << QVariant(-2147483647);
        // 9007199254740993 is 2^53 + 1, which a double cannot hold exactly, so it only survives if
        // it travels as a 64-bit integer.
        QTest::newRow("bigint") << "BIGINT" << t(ParamType::Integer) << QVariant(Q_INT64_C(9007199254740993))
                                << QVariant(Q_INT64_C(9007199254740993));
        // Text under an Integer type is converted before binding and reads back as qint64 42.
        QTest::newRow("integer as text")
            << "BIGINT" << t(ParamType::Integer) << QVariant("42") << QVariant(qint64(42));
        QTest::newRow("double") << "DOUBLE" << t(ParamType::Float) << QVariant(-1234.5678)
                                << QVariant(-1234.5678);
        // A date alone comes back as a QDateTime at the start of that day.
        QTest::newRow("date column") << "DATE" << t(ParamType::DateTime) << QVariant(when.date())
                                     << QVariant(when.date().startOfDay());
        // A time comes back as a QDateTime on a fixed base date and without milliseconds:
        // 13:45:56.789 reads as 13:45:56.
        QTest::newRow("time column") << "TIME" << t(ParamType::DateTime) << QVariant(when.time())
                                     << QVariant(QDateTime(QDate(1900, 1, 1), QTime(13, 45, 56)));
        QTest::newRow("text") << "NVARCHAR(40)" << t(ParamType::String) << QVariant("ĞÜŞİÖÇğüşıöç")
                              << QVariant("ĞÜŞİÖÇğüşıöç");
        QTest::newRow("empty text") << "NVARCHAR(40)" << t(ParamType::String) << QVariant("") << QVariant("");
        QTest::newRow("date-time") << "TIMESTAMP" << t(ParamType::DateTime) << QVariant(when)
                                   << QVariant(when);
        QTest::newRow("date alone") << "TIMESTAMP" << t(ParamType::DateTime) << QVariant(when.date())
                                    << QVariant(when.date().startOfDay());
        // A NULL still carries a type: what reads back must be a null QVariant of the column's
        // type, e.g. a null bool from a BIT column.
        QTest::newRow("null bit") << "BIT" << t(ParamType::Boolean) << QVariant()
                                  << QVariant(QMetaType::fromType<bool>());
        QTest::newRow("null int") << "INTEGER" << t(ParamType::Integer) << QVariant()
                                  << QVariant(QMetaType::fromType<int>());
        QTest::newRow("null bigint") << "BIGINT" << t(ParamType::Integer) << QVariant()
                                     << QVariant(QMetaType::fromType<qint64>());
        QTest::newRow("null double") << "DOUBLE" << t(ParamType::Float) << QVariant()
                                     << QVariant(QMetaType::fromType<double>());
        QTest::newRow("null text") << "NVARCHAR(40)" << t(ParamType::String) << QVariant()
                                   << QVariant(QMetaType::fromType<QString>());
        // An invalid QDateTime is sent as NULL, just like an empty QVariant.
        QTest::newRow("null date-time") << "TIMESTAMP" << t(ParamType::DateTime) << QVariant(QDateTime())
                                        << QVariant(QMetaType::fromType<QDateTime>());
    }
    void valuesRoundTripWithTheirTypes() {
        QFETCH(QString, column);
        QFETCH(int, type);
        QFETCH(QVariant, value);
        QFETCH(QVariant, expected);
        exec(QStringLiteral("CREATE TABLE t (v %1)").arg(column));
        const ResultSet insert =
            exec(QStringLiteral("INSERT INTO t (v) VALUES (:V)"), {in("V", ParamType(type), value)});
        QCOMPARE(insert.rowsAffected(), 1);
        const QVariant actual = scalar(QStringLiteral("SELECT v FROM t"));
        // The types are compared first, so a null of the wrong type fails even when both sides are
        // null.
        QCOMPARE(actual.metaType(), expected.metaType());
        QCOMPARE(actual.isNull(), expected.isNull());
        // The value comparison is skipped for nulls; type and nullness have already been matched
        // above.
        if (!expected.isNull())
            QCOMPARE(actual, expected);
        // The server saw a NULL exactly when one was sent.
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM t WHERE v IS NULL")).toInt(),
                 expected.isNull() ? 1 : 0);
    }

    // Text that cannot be converted to the declared ParamType must throw DbError rather than be
    // sent.
    void badValueForItsTypeIsRefused_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("integer") << int(ParamType::Integer) << QVariant("12a");
        QTest::newRow("float") << int(ParamType::Float) << QVariant("bir");
        QTest::newRow("date-time") << int(ParamType::DateTime) << QVariant("dün");
    }
    void badValueForItsTypeIsRefused() {
        QFETCH(int, type);
        QFETCH(QVariant, value);
        QVERIFY_THROWS_EXCEPTION(DbError,
                                 exec(QStringLiteral("SELECT :P"), {in("P", ParamType(type), value)}));
    }

    // 4 bytes is the short row; 20000 bytes is the row meant to need more than one read.
    void binaryColumnsReadAsBytes_data() {
        QTest::addColumn<int>("size");
        QTest::newRow("short") << 4;
        QTest::newRow("several pieces") << 20000;
    }
    void binaryColumnsReadAsBytes() {
        QFETCH(int, size);
        QByteArray bytes(size, '\0');
        // Because 7 and 256 share no factor, each run of 256 bytes holds every value 0 to 255,
        // zero included, so truncation or any text conversion of the blob shows.
        for (int i = 0; i < size; ++i)
            bytes[i] = char((i * 7 + 3) % 256);
        const QString hex = QString::fromLatin1(bytes.toHex());
        exec(QStringLiteral("CREATE TABLE b (v BLOB)"));
        // The blob goes in as an SQL hex literal, so only the read path is exercised, with no
        // bound parameter.
        exec(QStringLiteral("INSERT INTO b (v) VALUES (x'%1'), (NULL)").arg(hex));
        // v IS NULL is 0 for the blob and 1 for the NULL, so the blob row comes first.
        const ResultSet r = exec(QStringLiteral("SELECT v FROM b ORDER BY v IS NULL"));
        QCOMPARE(r.at(0, 0), QVariant(bytes));
        QVERIFY(r.at(1, 0).isNull());
        // A NULL from a BLOB column must still be a null of type QByteArray.
        QCOMPARE(r.at(1, 0).metaType(), QMetaType::fromType<QByteArray>());
    }

    void textTravelsBothWays_data() {
        QTest::addColumn<QString>("text");
        // The SQLite driver has no wide entry points, so the driver manager narrows
        // the statement text and loses characters outside the BMP; parameters and
        // results stay UTF-16 all the way.
        QTest::addColumn<bool>("inStatementToo");
        // Only these two rows are also compared as a literal inside the statement, since all their
        // characters are in the BMP.
        QTest::newRow("Turkish letters") << QStringLiteral("ĞÜŞİÖÇğüşıöç") << true;
        QTest::newRow("5000 characters") << QStringLiteral("ĞÜŞİÖÇğüşıöç").repeated(417).left(5000) << true;
        // 4095, 4096 and 4097 units end respectively in a replaced high surrogate, a complete pair
        // and a one-unit letter, around a 4096-unit mark.
        for (int units : {4095, 4096, 4097})
            QTest::addRow("%d units with surrogate pairs", units) << patterned(units) << false;
        // Shifting the pattern by 0 to 3 letters moves each pair across every position a piece
        // boundary can take.
        for (int offset = 0; offset < 4; ++offset)
            QTest::addRow("surrogate pairs at offset %d", offset) << patterned(9000, offset) << false;
    }
    void textTravelsBothWays() {
        QFETCH(QString, text);
        QFETCH(bool, inStatementToo);
        exec(QStringLiteral("CREATE TABLE t (v NVARCHAR(10000))"));
        exec(QStringLiteral("INSERT INTO t (v) VALUES (:V)"), {in("V", text)});
        // Client to server: the server counts the characters it received.
        QCOMPARE(scalar(QStringLiteral("SELECT length(v) FROM t")).toLongLong(),
                 qint64(text.toUcs4().size()));
        // Server to client: read back in pieces and joined.
        QCOMPARE(scalar(QStringLiteral("SELECT v FROM t")).toString(), text);
        // The text is spliced into the SQL as a literal, exercising the statement-text path that
        // the surrogate rows skip.
        if (inStatementToo)
            QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM t WHERE v = '%1'").arg(text)).toInt(), 1);
    }

    void rowsAffectedCountsMatchedRows_data() {
        QTest::addColumn<QString>("group");
        // Group Z matches no row; the affected count must then be 0 rather than an error.
        QTest::newRow("none") << "Z"; // SQL_NO_DATA from the driver
        QTest::newRow("one") << "A";
        QTest::newRow("two") << "B";
    }
    void rowsAffectedCountsMatchedRows() {
        QFETCH(QString, group);
        // B appears twice, so groups.count gives the expected 0, 1 or 2 for Z, A and B.
        const QStringList groups{"A", "B", "B", "C"};
        exec(QStringLiteral("CREATE TABLE t (g NVARCHAR(1), n INTEGER)"));
        for (const QString& g : groups)
            exec(QStringLiteral("INSERT INTO t (g, n) VALUES (:G, 0)"), {in("G", g)});
        const ResultSet r = exec(QStringLiteral("UPDATE t SET n = n + 1 WHERE g = :G"), {in("G", group)});
        // An UPDATE yields only a count, no columns.
        QVERIFY(!r.hasColumns());
        QCOMPARE(r.rowsAffected(), qint64(groups.count(group)));
    }

    void resultSetHasColumnsAndRowsInOrder() {
        // Rows go in out of order and columns are selected in the reverse of the table's order, so
        // any order seen must come from the query itself.
        exec(QStringLiteral("CREATE TABLE t (KOD NVARCHAR(10), Adet INTEGER)"));
        const QList<QPair<QString, int>> rows{{"b", 2}, {"a", 1}, {"c", 3}};
        for (const auto& [kod, adet] : rows)
            exec(QStringLiteral("INSERT INTO t VALUES (:K, :A)"), {in("K", kod), in("A", adet)});
        const ResultSet r = exec(QStringLiteral("SELECT Adet, KOD FROM t ORDER BY KOD"));
        QCOMPARE(r.columns(), QStringList({"Adet", "KOD"}));
        QCOMPARE(r.rowCount(), int(rows.size()));
        for (int i = 0; i < r.rowCount(); ++i) {
            // columnIndex is asked for "kod" against a column named KOD; rows sorted by KOD give
            // a, b, c for i = 0, 1, 2, with Adet 1, 2, 3 in column 0.
            QCOMPARE(r.at(i, r.columnIndex("kod")).toString(), QString(QChar(u'a' + i)));
            QCOMPARE(r.at(i, 0), QVariant(i + 1));
        }
    }

    void transactionEndsAsAsked_data() {
        QTest::addColumn<bool>("commit");
        QTest::newRow("commit keeps") << true;
        QTest::newRow("rollback drops") << false;
    }
    // Rows before and after the transaction prove auto-commit holds outside it; closing and
    // reopening then shows what reached the file rather than what the connection still sees.
    void transactionEndsAsAsked() {
        QFETCH(bool, commit);
        exec(QStringLiteral("CREATE TABLE t (v NVARCHAR(10))"));
        const auto insert = [&](const char* v) {
            exec(QStringLiteral("INSERT INTO t VALUES (:V)"), {in("V", v)});
        };
        insert("before");
        m_db->beginTransaction();
        QVERIFY(m_db->inTransaction());
        insert("inside");
        // Whichever way the transaction ends, inTransaction must turn false.
        commit ? m_db->commit() : m_db->rollback();
        QVERIFY(!m_db->inTransaction());
        insert("after"); // auto-commit again: survives a new connection
        m_db->close();
        m_db->open();
        const ResultSet r = exec(QStringLiteral("SELECT v FROM t ORDER BY rowid"));
        QStringList kept;
        for (int i = 0; i < r.rowCount(); ++i)
            kept << r.at(i, 0).toString();
        QCOMPARE(kept,
                 commit ? QStringList({"before", "inside", "after"}) : QStringList({"before", "after"}));
    }

    // Each statement fails inside the driver; the error must carry a five-character SQLSTATE and a
    // message naming the offending word.
    void failureCarriesDriverDiagnostics_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("mentioned");
        QTest::newRow("syntax error") << "SELEC 1"
                                      << "SELEC";
        QTest::newRow("missing table") << "SELECT * FROM yok_tablo"
                                       << "yok_tablo";
    }
    void failureCarriesDriverDiagnostics() {
        QFETCH(QString, sql);
        QFETCH(QString, mentioned);
        try {
            exec(sql);
            QFAIL("the statement did not fail");
        } catch (const DbError& e) {
            QCOMPARE(e.sqlState().size(), 5);
            QVERIFY2(e.message().contains(mentioned), qPrintable(e.message()));
            // A statement error must not be flagged as a lost connection.
            QVERIFY(!e.isConnectionLost());
        }
        QVERIFY(m_db->isOpen()); // a statement error leaves the connection usable
        QCOMPARE(scalar(QStringLiteral("SELECT 1")).toInt(), 1);
    }

    // A statement on a closed engine must throw an error flagged as connection lost, and a plain
    // open must bring the engine back.
    void closedEngineRefusesWithConnectionState() {
        m_db->close();
        QVERIFY(!m_db->isOpen());
        try {
            exec(QStringLiteral("SELECT 1"));
            QFAIL("a closed engine ran a statement");
        } catch (const DbError& e) {
            QVERIFY(e.isConnectionLost()); // callers re-open on this
        }
        m_db->open();
        QCOMPARE(scalar(QStringLiteral("SELECT 1")).toInt(), 1);
    }
};

PS_TEST(OdbcPlumbingTest)
#include "tst_odbcplumbing.moc"
