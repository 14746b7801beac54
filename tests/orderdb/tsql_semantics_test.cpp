// The client's own statements run through the embedded engine over a small
// fixture; each expected answer is what SQL Server with Turkish_CI_AS gives
// for the same rows, worked out by hand.
#include "app/core/db/database.h"
#include "app/core/db/dberror.h"
#include "orderdb/engine/embeddedengine.h"
#include "orderdb/engine/procedures.h"
#include "orderdb/engine/tsqltranslator.h"
#include "orderdb/functions.h"
#include "tests/support/fixture.h"
#include "tests/support/testregistry.h"

#include <QTest>
#include <memory>

using namespace db;

namespace {

// Turns one result cell into the text the expected rows hold. A null becomes the word NULL, so the
// "text + NULL" row can tell it apart from an empty string. A date-time is written with
// milliseconds, as in "2024-05-06 00:00:00.000". Every other value goes through
// QVariant::toString.
QString cell(const QVariant& v) {
    if (v.isNull())
        return QStringLiteral("NULL");
    if (v.metaType().id() == QMetaType::QDateTime)
        return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    return v.toString();
}

// Builds an input parameter list from a name-to-value map. Only int values become Integer; any
// other value becomes String. The type matters to the engine: {"A",2},{"B",3} makes ":A + :B" add
// to 5, while {"A","x"},{"B","y"} joins to "xy". The list follows the map's key order.
ParamList paramsOf(const QVariantMap& map) {
    ParamList out;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        out.append({it.key(), it.value().metaType().id() == QMetaType::Int ? ParamType::Integer : ParamType::String,
                    ParamDir::Input, it.value()});
    return out;
}

} // namespace

// One TestOrderDb serves every test function. It is built and filled once in initTestCase and
// dropped in cleanupTestCase, so each expected answer below depends on the rows inserted there.
class TSqlSemanticsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestOrderDb> m_db;

    // The cast is unchecked; it relies on the TestOrderDb being backed by the embedded engine.
    orderdb::EmbeddedEngine* engine() { return static_cast<orderdb::EmbeddedEngine*>(m_db->db().engine()); }
    // Sends SQL straight to the engine in its own dialect. codeLookupsUseTheirIndex first passes
    // T-SQL through translateTSql before handing it here, while the answer rows send T-SQL through
    // db().execute.
    void native(const QString& sql, const ParamList& params = {}) { engine()->executeNative(sql, params); }

private Q_SLOTS:
    void initTestCase() {
        m_db = std::make_unique<TestOrderDb>();
        // Customers whose names differ in the letters where Turkish case rules differ.
        native(QStringLiteral(
            "INSERT INTO tb_carisabit (CARI_KOD, CARI_ISIM, IL) VALUES "
            "('TST01','ŞİŞLİ OTO','İSTANBUL'), ('TST02','ISPARTA OTO','ISPARTA'), ('TST03','DAĞ OTOMOTİV','İZMİR'), "
            "('TST04','İSTANBUL OTO','İSTANBUL'), ('TST05','ISTANBUL OTO',NULL), ('TST06','ÇAMLICA OTO','İSTANBUL')"));
        // A dispatch note of TST01 with three lines on two shelves.
        native(QStringLiteral(
            "INSERT INTO TBLCASABIT (CARI_KOD, CARI_ISIM, CARI_IL, CARI_ILCE) VALUES "
            "('TST01','ŞİŞLİ OTO','İSTANBUL','ŞİŞLİ'), ('TST02','ISPARTA OTO','ISPARTA',NULL)"));
        // Both headers carry FTIRSIP '3', the value the header query filters on. TST02's
        // TBLCASABIT row has a NULL district, which the ISNULL calls turn into the " / ISPARTA"
        // answer.
        native(QStringLiteral(
            "INSERT INTO TBLFATUIRS (FTIRSIP, FATIRS_NO, CARI_KODU, TARIH, KDV, GENELTOPLAM) VALUES "
            "('3','IRS000000000001','TST01','2024-05-06 00:00:00.000',20,120), "
            "('3','IRS000000000002','TST02','2024-05-06 00:00:00.000',20,120)"));
        // The third code ends in Ç, so looking it up as 'tstç' needs the Turkish case rules on a
        // non-ASCII letter, not only ASCII case folding.
        native(QStringLiteral(
            "INSERT INTO TBLSTSABIT (STOK_KODU, STOK_ADI, GRUP_KODU) VALUES "
            "('TSTA','BALATA','TST'), ('TSTB','DİSK','TST'), ('TSTÇ','ÇUBUK','TST')"));
        // Shelf R1 holds TSTB and TSTÇ and R2 holds TSTA, which is why ORDER BY KULL1S,STOK_KODU
        // gives TSTB, TSTÇ, TSTA.
        native(QStringLiteral("INSERT INTO TBLSTSABITEK (STOK_KODU, KULL1S) VALUES ('TSTA','R2'), ('TSTB','R1'), ('TSTÇ','R1')"));
        // All three lines are 'C' lines of kind 'H' for TST01 under one FISNO, so each passes the
        // lines query's WHERE. Their quantities 2, 3 and 5 feed the BAKIYE sums.
        native(QStringLiteral(
            "INSERT INTO TBLSTHAR (STOK_KODU, FISNO, SIRA, STHAR_GCMIK, STHAR_GCKOD, STHAR_HTUR, STHAR_CARIKOD, "
            "STHAR_FTIRSIP, STHAR_BGTIP) VALUES ('TSTA','IRS000000000001',1,2,'C','H','TST01','1','I'), "
            "('TSTB','IRS000000000001',2,3,'C','H','TST01','1','I'), ('TSTÇ','IRS000000000001',3,5,'C','H','TST01','1','I')"));
        // Tables of other subjects, as far as these statements read them.
        native(QStringLiteral("CREATE TABLE ZKT_VW_STOKBAKIYE (STOK_KODU TEXT COLLATE NOCASE, DEPO1 FLOAT)"));
        // TSTÇ gets no row here, so after the left join its DEPO1 is NULL and DEPO1 + 5 stays
        // NULL. TSTA gives 10 + 2 = 12 and TSTB gives 20 + 3 = 23.
        native(QStringLiteral("INSERT INTO ZKT_VW_STOKBAKIYE VALUES ('TSTA',10), ('TSTB',20)"));
        // 'ön.Png' has a mixed-case extension, so UPPER(RIGHT(DOSYAADI,3)) must yield PNG; that
        // row is looked up with the code written as 'tstb'.
        native(QStringLiteral("INSERT INTO TBLEVRAK (KOD, DOSYAADI) VALUES ('TSTA','resim1.jpg'), ('TSTB','ön.Png')"));
        // Emptying the table first makes the banner counts depend only on the five rows added
        // below.
        native(QStringLiteral("DELETE FROM TB_BANNER"));
        // Times are set relative to today's midnight so the counts hold on whatever day the test
        // runs. The query keeps rows that began by now and end at or after today's midnight. An
        // end exactly at midnight therefore counts while one a second earlier does not, and 'A'
        // gives 2.
        const QDateTime midnight(QDate::currentDate(), QTime(0, 0));
        const QList<std::array<QDateTime, 2>> banners = {
            {midnight.addDays(-1), midnight},                    // ends today: current
            {midnight.addDays(-1), midnight.addSecs(-1)},        // ended yesterday
            {midnight.addDays(1), midnight.addDays(2)},          // not begun
            {midnight.addDays(-3), midnight.addDays(1)},         // current
        };
        for (const auto& b : banners)
            native(QStringLiteral("INSERT INTO TB_BANNER (BASLAMA_ZAMANI, BITIS_ZAMANI, KONUM) VALUES (:B, :E, 'A')"),
                   {{QStringLiteral("B"), ParamType::DateTime, ParamDir::Input, b[0]},
                    {QStringLiteral("E"), ParamType::DateTime, ParamDir::Input, b[1]}});
        // The single 'B' row begins and ends two hours before today's midnight. It fails the end
        // condition, so the count without a KONUM filter also stays 2.
        native(QStringLiteral("INSERT INTO TB_BANNER (BASLAMA_ZAMANI, BITIS_ZAMANI, KONUM) VALUES (:B, :B, 'B')"),
               {{QStringLiteral("B"), ParamType::DateTime, ParamDir::Input, midnight.addSecs(-7200)}});
    }
    void cleanupTestCase() { m_db.reset(); }

    // Each row gives a T-SQL statement, its parameters, the column to read and the expected cells
    // as cell() renders them. The column "COUNT" compares the number of rows instead, and an empty
    // column reads the first one.
    void answersAsTheServer_data() {
        QTest::addColumn<QString>("tsql");
        QTest::addColumn<QVariantMap>("params");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QStringList>("rows");
        // The quick search joins code and name before LIKE, so a term can span both: "02ısp"
        // matches 'TST02' + 'ISPARTA OTO'. %1 is replaced by the search term.
        const QString ara = QStringLiteral(
            "SELECT CARI_KOD,CARI_ISIM,KOSUL_KODU,BAKIYE from VW_CARIBAKIYE WHERE 1=1\n"
            "AND CARI_KOD LIKE 'TST%'\nAND CARI_KOD + CARI_ISIM LIKE '%%1%'\nORDER BY CARI_KOD");
        const QString kod = QStringLiteral("CARI_KOD");
        QTest::newRow("quick list: şişli finds ŞİŞLİ") << ara.arg(QStringLiteral("şişli")) << QVariantMap() << kod
                                                     << QStringList{"TST01"};
        // Under Turkish case a lowercase i matches only İ, so TST04 is found while TST05, spelled
        // with a plain I, is not. The city column holding İSTANBUL is not searched, so TST01 and
        // TST06 stay out.
        QTest::newRow("quick list: istanbul finds İSTANBUL only")
            << ara.arg(QStringLiteral("istanbul")) << QVariantMap() << kod << QStringList{"TST04"};
        QTest::newRow("quick list: ISTANBUL finds dotless I only")
            << ara.arg(QStringLiteral("ISTANBUL")) << QVariantMap() << kod << QStringList{"TST05"};
        QTest::newRow("quick list: dağ finds DAĞ") << ara.arg(QStringLiteral("dağ")) << QVariantMap() << kod
                                                 << QStringList{"TST03"};
        QTest::newRow("quick list: single-byte ÞÝÞLÝ finds ŞİŞLİ")
            << ara.arg(QStringLiteral("ÞÝÞLÝ")) << QVariantMap() << kod << QStringList{"TST01"};
        QTest::newRow("quick list: single-byte ý is dotless ı") << ara.arg(QStringLiteral("02ýsp")) << QVariantMap()
                                                                << kod << QStringList{"TST02"};
        QTest::newRow("quick list: single-byte ð is ğ") << ara.arg(QStringLiteral("DAÐ")) << QVariantMap() << kod
                                                         << QStringList{"TST03"};
        QTest::newRow("quick list: code and name joined") << ara.arg(QStringLiteral("02ısp")) << QVariantMap() << kod
                                                         << QStringList{"TST02"};
        // The set [çd] matches Ç or D in either case, so the term catches 'ÇA' in ÇAMLICA and 'DA'
        // in DAĞ. The answer is sorted by code: TST03, TST06.
        QTest::newRow("quick list: bracket set") << ara.arg(QStringLiteral("[çd]A")) << QVariantMap() << kod
                                                << QStringList{"TST03", "TST06"};
        // 'istanbul oto' equals İSTANBUL OTO but not ISTANBUL OTO, so TST05 is excluded although
        // it differs only in the dot.
        QTest::newRow("equality with Turkish case")
            << "SELECT CARI_KOD FROM TB_CARISABIT WHERE CARI_ISIM = 'istanbul oto' OR CARI_ISIM = 'şişli oto'"
               " ORDER BY CARI_KOD"
            << QVariantMap() << kod << QStringList{"TST01", "TST04"};
        // The parameter 'tstç' must find 'TSTÇ' by equality; codeLookupsUseTheirIndex checks that
        // such lookups still search the index.
        QTest::newRow("code lookup through its index") << "SELECT STOK_KODU FROM TBLSTSABIT WHERE STOK_KODU = :KOD"
                                                       << QVariantMap{{"KOD", "tstç"}} << "STOK_KODU"
                                                       << QStringList{"TSTÇ"};
        QTest::newRow("Turkish alphabetical order")
            << "SELECT CARI_KOD FROM TB_CARISABIT WHERE CARI_KOD LIKE 'TST%' ORDER BY CARI_ISIM" << QVariantMap() << kod
            << QStringList{"TST06", "TST03", "TST02", "TST05", "TST04", "TST01"};

        // The header query keeps its dbo. prefixes and WITH(NOLOCK) hints. Its CARI_ILILCE joins
        // district and city, with each NULL replaced by an empty string through ISNULL.
        const QString header = QStringLiteral(
            "SELECT     dbo.TBLFATUIRS.FATIRS_NO, dbo.TBLFATUIRS.CARI_KODU, dbo.TBLFATUIRS.TARIH, dbo.TBLFATUIRS.KDV, \n"
            "dbo.TBLFATUIRS.GENELTOPLAM, dbo.TBLCASABIT.CARI_ISIM, \n"
            "ISNULL(dbo.TBLCASABIT.CARI_ILCE, '') + ' / ' + ISNULL(dbo.TBLCASABIT.CARI_IL, '') AS CARI_ILILCE, \n"
            "dbo.TBLCASABIT.CARI_ADRES,dbo.TBLCASABIT.CARI_TEL, dbo.TBLCASABIT.PLASIYER_KODU, \n"
            "dbo.TBLFATUEK.ACIK4, dbo.TBLFATUEK.ACIK8,dbo.TBLFATUEK.ACIK9,dbo.TBLFATUEK.ACIK10\n"
            "FROM         dbo.TBLFATUIRS WITH(NOLOCK) LEFT OUTER JOIN\n"
            "dbo.TBLFATUEK WITH(NOLOCK) ON dbo.TBLFATUIRS.FTIRSIP = dbo.TBLFATUEK.FKOD AND dbo.TBLFATUIRS.CARI_KODU = "
            "dbo.TBLFATUEK.CKOD AND \n"
            "dbo.TBLFATUIRS.FATIRS_NO = dbo.TBLFATUEK.FATIRSNO LEFT OUTER JOIN\n"
            "dbo.TBLCASABIT WITH(NOLOCK) ON dbo.TBLFATUIRS.CARI_KODU = dbo.TBLCASABIT.CARI_KOD\n"
            "WHERE     (dbo.TBLFATUIRS.FTIRSIP = '3') AND FATIRS_NO=:FATIRS_NO AND CARI_KODU=:CARI_KODU");
        QTest::newRow("merge header: district / city")
            << header << QVariantMap{{"FATIRS_NO", "IRS000000000001"}, {"CARI_KODU", "TST01"}} << "CARI_ILILCE"
            << QStringList{"ŞİŞLİ / İSTANBUL"};
        // The customer code is passed as 'tst02', so the CARI_KODU filter must match it regardless
        // of case.
        QTest::newRow("merge header: no district")
            << header << QVariantMap{{"FATIRS_NO", "IRS000000000002"}, {"CARI_KODU", "tst02"}} << "CARI_ILILCE"
            << QStringList{" / ISPARTA"};
        // The WHERE tests columns of TBLSTHAR, so stocks without a matching line drop out although
        // the join is a left one. DEPO1 comes from the table created in initTestCase and may be
        // NULL.
        const QString lines = QStringLiteral(
            "SELECT    dbo.TBLSTSABIT.STOK_KODU, dbo.TBLSTSABIT.URETICI_KODU,dbo.TBLSTSABIT.STOK_ADI, "
            "dbo.TBLSTSABIT.GRUP_KODU AS MARKA, \n"
            "dbo.TBLSTHAR.STHAR_GCMIK,KULL1S AS RAF_KODU,TBLSTHAR.EKALAN AS SATIRNOT,DEPO1+STHAR_GCMIK  AS BAKIYE\n"
            "FROM         dbo.TBLSTSABIT WITH(NOLOCK) LEFT OUTER JOIN\n"
            "dbo.TBLSTHAR WITH(NOLOCK) ON dbo.TBLSTSABIT.STOK_KODU = dbo.TBLSTHAR.STOK_KODU LEFT OUTER JOIN\n"
            "dbo.TBLSTSABITEK WITH(NOLOCK) ON dbo.TBLSTSABIT.STOK_KODU = dbo.TBLSTSABITEK.STOK_KODU LEFT OUTER JOIN\n"
            "dbo.ZKT_VW_STOKBAKIYE WITH(NOLOCK) ON dbo.TBLSTSABIT.STOK_KODU = dbo.ZKT_VW_STOKBAKIYE.STOK_KODU\n"
            "WHERE   (dbo.TBLSTHAR.STHAR_HTUR = 'H') AND (STHAR_GCKOD='C') AND  FISNO=:FISNO AND "
            "STHAR_CARIKOD=:STHAR_CARIKOD\n"
            "ORDER BY KULL1S,STOK_KODU ");
        const QVariantMap note{{"FISNO", "IRS000000000001"}, {"STHAR_CARIKOD", "TST01"}};
        QTest::newRow("merge lines: shelf order") << lines << note << "STOK_KODU" << QStringList{"TSTB", "TSTÇ", "TSTA"};
        // The order is the same as in the row above: TSTB 23, TSTÇ NULL, TSTA 12.
        QTest::newRow("merge lines: stock plus quantity") << lines << note << "BAKIYE" << QStringList{"23", "NULL", "12"};

        const QString picture = QStringLiteral("SELECT UPPER(RIGHT(DOSYAADI,3)) AS UZANTI,BILGI FROM TBLEVRAK  WHERE KOD=:KOD");
        QTest::newRow("picture extension") << picture << QVariantMap{{"KOD", "TSTA"}} << "UZANTI" << QStringList{"JPG"};
        QTest::newRow("picture extension, code in lower case")
            << picture << QVariantMap{{"KOD", "tstb"}} << "UZANTI" << QStringList{"PNG"};

        // DATEADD(dd, 0, DATEDIFF(dd, 0, GETDATE())) is today's midnight, as the "midnight" row
        // shows. Count(*) has no name, so these rows pass an empty column and read the first one.
        const QString banner = QStringLiteral(
            "SELECT Count(*) FROM TB_BANNER WHERE BASLAMA_ZAMANI <=GETDATE() \n"
            "AND BITIS_ZAMANI>=DATEADD(dd, 0, DATEDIFF(dd, 0, GETDATE())) AND KONUM =:KONUM");
        QTest::newRow("current banners") << banner << QVariantMap{{"KONUM", "A"}} << "" << QStringList{"2"};
        QTest::newRow("current footer") << QStringLiteral(
            "SELECT Count(*) FROM TB_BANNER WHERE BASLAMA_ZAMANI <=GETDATE() \n"
            "AND BITIS_ZAMANI>=DATEADD(dd, 0, DATEDIFF(dd, 0, GETDATE()))") << QVariantMap() << "" << QStringList{"2"};

        // The trailing line comment must not cancel the row limit: exactly one row is expected.
        QTest::newRow("top before a comment") << "SELECT TOP 1 STOK_KODU FROM TBLSTSABIT -- ilk" << QVariantMap()
                                              << "COUNT" << QStringList{"1"};
        // TOP 1 binds only to the first branch, so 1 + 1 rows are counted, the second being TST05
        // from the second branch.
        QTest::newRow("top in the first branch of a union")
            << "SELECT COUNT(*) AS N FROM (SELECT TOP 1 CARI_KOD FROM TB_CARISABIT WHERE CARI_KOD LIKE 'TST%' "
               "UNION ALL SELECT CARI_KOD FROM TB_CARISABIT WHERE CARI_KOD = 'TST05') X"
            << QVariantMap() << "N" << QStringList{"2"};
        // Each branch keeps its own limit: 2 + 3 = 5 rows.
        QTest::newRow("top in both branches of a union")
            << "SELECT TOP 2 CARI_KOD FROM TB_CARISABIT WHERE CARI_KOD LIKE 'TST%' "
               "UNION ALL SELECT TOP 3 CARI_KOD FROM TB_CARISABIT WHERE CARI_KOD LIKE 'TST%'"
            << QVariantMap() << "COUNT" << QStringList{"5"};
        // 40 percent of the six TST customers is 2.4, which rounds up to 3 rows.
        QTest::newRow("top percent rounds up")
            << "SELECT TOP 40 PERCENT CARI_KOD FROM TB_CARISABIT WHERE CARI_KOD LIKE 'TST%' ORDER BY CARI_KOD"
            << QVariantMap() << kod << QStringList{"TST01", "TST02", "TST03"};

        // "+" joins texts, adds numbers and gives NULL when either side is NULL. A text beside a
        // number is converted, so '5' + 1 gives 6. With parameters, the type paramsOf gives them
        // decides which applies.
        QTest::newRow("text + text") << "SELECT '1' + '2' AS V" << QVariantMap() << "V" << QStringList{"12"};
        QTest::newRow("number + number") << "SELECT 1 + 2 AS V" << QVariantMap() << "V" << QStringList{"3"};
        QTest::newRow("text + NULL") << "SELECT 'a' + NULL AS V" << QVariantMap() << "V" << QStringList{"NULL"};
        QTest::newRow("text parameters") << "SELECT :A + :B AS V" << QVariantMap{{"A", "x"}, {"B", "y"}} << "V"
                                         << QStringList{"xy"};
        QTest::newRow("number parameters") << "SELECT :A + :B AS V" << QVariantMap{{"A", 2}, {"B", 3}} << "V"
                                           << QStringList{"5"};
        QTest::newRow("text + number adds") << "SELECT '5' + 1 AS V" << QVariantMap() << "V" << QStringList{"6"};
        // The pattern built at run time is '%ısparta%', which matches only ISPARTA OTO since ı
        // matches I; the count is 1.
        QTest::newRow("like pattern built with +")
            << "SELECT COUNT(*) AS V FROM TB_CARISABIT WHERE CARI_KOD LIKE 'TST%' AND CARI_ISIM LIKE '%' + :A + '%'"
            << QVariantMap{{"A", "ısparta"}} << "V" << QStringList{"1"};

        // DATEDIFF counts whole days from day zero and DATEADD adds them back, which drops the
        // time of day.
        QTest::newRow("midnight") << "SELECT DATEADD(dd, 0, DATEDIFF(dd, 0, '2024-05-06 17:30:00')) AS V"
                                  << QVariantMap() << "V" << QStringList{"2024-05-06 00:00:00.000"};
        QTest::newRow("number as date") << "SELECT DATEADD(day, 1, 45416) AS V" << QVariantMap() << "V"
                                        << QStringList{"2024-05-07 00:00:00.000"};
        QTest::newRow("cast as date") << "SELECT CAST('2024-02-29 13:45:00' AS DATE) AS V" << QVariantMap() << "V"
                                      << QStringList{"2024-02-29"};
        // DATEDIFF(week) counts Sunday boundaries crossed. 2024-01-06 is a Saturday and 01-07 a
        // Sunday, giving 1; from that Sunday to the next Saturday none is crossed, giving 0.
        QTest::newRow("datediff week Saturday to Sunday")
            << "SELECT DATEDIFF(week, '2024-01-06', '2024-01-07') AS V" << QVariantMap() << "V" << QStringList{"1"};
        QTest::newRow("datediff week Sunday to Saturday")
            << "SELECT DATEDIFF(wk, '2024-01-07', '2024-01-13') AS V" << QVariantMap() << "V" << QStringList{"0"};
        // DATEDIFF counts boundaries crossed, not time elapsed. One second across the new year is
        // 1 year, one day across the end of March is 1 quarter, and 1 ms across a whole second is
        // 1 second.
        QTest::newRow("datediff year at new year")
            << "SELECT DATEDIFF(yy, '2023-12-31 23:59:59', '2024-01-01') AS V" << QVariantMap() << "V"
            << QStringList{"1"};
        QTest::newRow("datediff quarter") << "SELECT DATEDIFF(quarter, '2024-03-31', '2024-04-01') AS V"
                                          << QVariantMap() << "V" << QStringList{"1"};
        QTest::newRow("datediff second boundary")
            << "SELECT DATEDIFF(second, '2024-01-01 00:00:00.999', '2024-01-01 00:00:01.000') AS V" << QVariantMap()
            << "V" << QStringList{"1"};
        QTest::newRow("datediff millisecond") << "SELECT DATEDIFF(ms, '2024-01-01 00:00:00.999', '2024-01-01 00:00:01.000') AS V"
                                              << QVariantMap() << "V" << QStringList{"1"};
        // 2024 is a leap year, so its last day is day 366.
        QTest::newRow("datepart dayofyear") << "SELECT DATEPART(dy, '2024-12-31') AS V" << QVariantMap() << "V"
                                            << QStringList{"366"};
        // Weeks start on Sunday here: 2024-01-01 is a Monday in week 1, and Sunday 01-07 opens
        // week 2.
        QTest::newRow("datepart week") << "SELECT DATEPART(week, '2024-01-07') AS V" << QVariantMap() << "V"
                                       << QStringList{"2"};
        // Adding a quarter to 30 November lands on 30 February, which does not exist. The day
        // falls back to the last day of February 2025, the 28th, and the time is kept.
        QTest::newRow("dateadd quarter") << "SELECT DATEADD(q, 1, '2024-11-30 08:00:00') AS V" << QVariantMap() << "V"
                                         << QStringList{"2025-02-28 08:00:00.000"};

        // LEFT counts characters, so the two-byte Ş counts as one.
        QTest::newRow("left") << "SELECT LEFT('Şişli', 2) AS V" << QVariantMap() << "V" << QStringList{"Şi"};
        QTest::newRow("right longer than text") << "SELECT RIGHT('abc', 5) AS V" << QVariantMap() << "V"
                                                << QStringList{"abc"};
        // Position 0 lies before the text, so a length of 3 covers positions 0 to 2 and yields
        // only A and B.
        QTest::newRow("substring from 0") << "SELECT SUBSTRING('ABCDEF', 0, 3) AS V" << QVariantMap() << "V"
                                          << QStringList{"AB"};
        QTest::newRow("replace ignores Turkish case")
            << "SELECT REPLACE('Iğdır İli', 'i', 'x') AS V" << QVariantMap() << "V" << QStringList{"Iğdır xlx"};
        // CHARINDEX is one-based and matches ş to Ş; counting K, A, R, Ş gives 4.
        QTest::newRow("charindex") << "SELECT CHARINDEX('ş', 'KARŞI') AS V" << QVariantMap() << "V" << QStringList{"4"};
        QTest::newRow("upper and lower") << "SELECT UPPER('istanbul') + LOWER('ISPARTA') AS V" << QVariantMap() << "V"
                                         << QStringList{"İSTANBULısparta"};
        QTest::newRow("ltrim rtrim len") << "SELECT LEN(LTRIM(RTRIM('  ab  '))) AS V" << QVariantMap() << "V"
                                         << QStringList{"2"};
        QTest::newRow("replicate") << "SELECT REPLICATE('ab', 3) AS V" << QVariantMap() << "V" << QStringList{"ababab"};
        // STR right-aligns 3.14 in a width of 6, padding it with two spaces.
        QTest::newRow("str") << "SELECT STR(3.14159, 6, 2) AS V" << QVariantMap() << "V" << QStringList{"  3.14"};
        // Style 104 writes the date as dd.mm.yyyy.
        QTest::newRow("convert date style 104")
            << "SELECT CONVERT(VARCHAR(10), CAST('2024-05-06 17:30:00' AS DATETIME), 104) AS V" << QVariantMap() << "V"
            << QStringList{"06.05.2024"};
        // CONVERT to INT truncates 7.9 to 7, so the sum is 8.
        QTest::newRow("convert to int") << "SELECT CONVERT(INT, 7.9) + 1 AS V" << QVariantMap() << "V"
                                        << QStringList{"8"};
    }
    // Runs the statement through the database as the client would; a DbError becomes a failure
    // showing its message. "COUNT" compares only the number of rows and an empty column reads
    // column 0. Any other name must exist in the result, and each row's cell is rendered by cell()
    // before the lists are compared.
    void answersAsTheServer() {
        QFETCH(QString, tsql);
        QFETCH(QVariantMap, params);
        QFETCH(QString, column);
        QFETCH(QStringList, rows);
        ResultSet r;
        try {
            r = m_db->db().execute(tsql, paramsOf(params));
        } catch (const DbError& e) {
            QFAIL(qPrintable(e.message()));
        }
        QStringList got;
        if (column == u"COUNT") {
            got << QString::number(r.rowCount());
        } else {
            const int c = column.isEmpty() ? 0 : r.columnIndex(column);
            QVERIFY2(c >= 0, qPrintable(column));
            for (int row = 0; row < r.rowCount(); ++row)
                got << cell(r.at(row, c));
        }
        QCOMPARE(got, rows);
    }

    // What the server refuses is refused, with the server's message.
    void refusesWhatTheServerRefuses_data() {
        QTest::addColumn<QString>("tsql");
        QTest::addColumn<QString>("message");
        // LEFT with a negative length must raise the server's error rather than return an empty
        // text.
        QTest::newRow("negative length") << "SELECT LEFT('abc', -1) AS V" << "Invalid length parameter";
        // The span from 1900 to 2024 is about 3.9e12 milliseconds, far beyond a 32-bit int, so
        // DATEDIFF must report an overflow.
        QTest::newRow("datediff overflow") << "SELECT DATEDIFF(ms, '1900-01-01', '2024-01-01') AS V"
                                           << "resulted in an overflow";
    }
    // A statement that returns normally fails the test. A DbError passes only if its message
    // contains the expected fragment.
    void refusesWhatTheServerRefuses() {
        QFETCH(QString, tsql);
        QFETCH(QString, message);
        try {
            m_db->db().execute(tsql, {});
            QFAIL("no error");
        } catch (const DbError& e) {
            QVERIFY2(e.message().contains(message), qPrintable(e.message()));
        }
    }

    // Lookups on a code column keep narrowing through the column's index
    // after the Turkish case rules took over NOCASE and LIKE.
    void codeLookupsUseTheirIndex_data() {
        QTest::addColumn<QString>("tsql");
        QTest::newRow("equality") << "SELECT STOK_ADI FROM dbo.TBLSTSABIT WITH(NOLOCK) WHERE STOK_KODU = :KOD";
        QTest::newRow("like a prefix") << "SELECT STOK_ADI FROM dbo.TBLSTSABIT WITH(NOLOCK) WHERE STOK_KODU LIKE :KOD";
        QTest::newRow("like a literal prefix") << "SELECT STOK_ADI FROM TBLSTSABIT WHERE STOK_KODU LIKE 'tst%' ORDER BY 1";
    }
    // Translates each statement, asks the engine for its query plan with KOD bound to 'tst%', and
    // requires the plan to begin with an index search of TBLSTSABIT. It then runs the statement.
    // By equality 'tst%' is a literal code that matches nothing, while as a LIKE prefix it finds
    // the three TST stocks of the fixture.
    void codeLookupsUseTheirIndex() {
        QFETCH(QString, tsql);
        const orderdb::Translation t = orderdb::translateTSql(tsql);
        const ParamList kod{{QStringLiteral("KOD"), ParamType::String, ParamDir::Input, QStringLiteral("tst%")}};
        const ResultSet plan = engine()->executeNative(QStringLiteral("EXPLAIN QUERY PLAN ") + t.sql, kod);
        QString detail;
        for (int row = 0; row < plan.rowCount(); ++row)
            detail += plan.at(row, plan.columnIndex(QStringLiteral("detail"))).toString() + u'\n';
        QVERIFY2(detail.startsWith(QStringLiteral("SEARCH TBLSTSABIT USING")), qPrintable(detail));
        // and the bounds find what LIKE finds
        const ResultSet rows = m_db->db().execute(tsql, kod);
        // Only the equality row contains '=', so that character tells the two kinds of lookup
        // apart.
        QCOMPARE(rows.rowCount(), tsql.contains(u'=') ? 0 : 3);
    }

    void turkishOrder_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        // sign is the expected sign of compareTurkish(a, b): -1, 0 or 1.
        QTest::addColumn<int>("sign");
        QTest::newRow("case of Turkish letters") << "şişli" << "ŞİŞLİ" << 0;
        QTest::newRow("i is not I") << "i" << "I" << 1;
        QTest::newRow("ı is I") << "ı" << "I" << 0;
        QTest::newRow("Ç between C and D") << "Ç" << "D" << -1;
        QTest::newRow("C before Ç") << "CZ" << "ÇA" << -1;
        QTest::newRow("accents count") << "ş" << "s" << 1;
        QTest::newRow("ASCII as NOCASE") << "ab_c" << "ABA" << -1;
        QTest::newRow("shorter first") << "AB" << "abc" << -1;
        // Codes share long prefixes; the first difference may fall inside a
        // two-byte letter (ş/Ş, ı/İ/Ğ share their first byte).
        QTest::newRow("case of a letter after a long prefix") << "BOS-0986-494.123-ş" << "BOS-0986-494.123-Ş" << 0;
        QTest::newRow("İ after ı past a long prefix") << "KOD-12345678-İ" << "KOD-12345678-ı" << 1;
        QTest::newRow("Ğ before İ past a long prefix") << "KOD-12345678-Ğx" << "KOD-12345678-İa" << -1;
        // The first eight bytes differ only in case, so the order is decided at the ninth: 'a'
        // comes before 'B' when case is ignored.
        QTest::newRow("case apart, differing at byte nine") << "ABCDEFGHa" << "abcdefghB" << -1;
        QTest::newRow("I and ı past eight bytes") << "ABCDEFGHIJKLmn" << "abcdefghıjklMN" << 0;
        QTest::newRow("digit at byte eight") << "09864941230" << "09864941240" << -1;
        // ÇAMLICA equals the start of çamlıca-Ş under Turkish case, so the shorter text comes
        // first.
        QTest::newRow("prefix of a longer text") << "ÇAMLICA" << "çamlıca-Ş" << -1;
    }
    // Only the sign of the result is checked. The reversed comparison must give the opposite sign,
    // so each pair is also checked for antisymmetry.
    void turkishOrder() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, sign);
        const int c = orderdb::compareTurkish(a, b);
        QCOMPARE((c > 0) - (c < 0), sign);
        const int r = orderdb::compareTurkish(b, a);
        QCOMPARE((r > 0) - (r < 0), -sign);
    }

    // A procedure name at the start of the text is a call, as on the server.
    void callsAProcedureWithoutExec() {
        // The registry instance is shared, so the procedure is added only when absent, which keeps
        // a rerun from adding it twice. Its parameters are declared in the "-- @A int" comment
        // lines and used as :A and :B in the body.
        auto& reg = orderdb::ProcedureRegistry::instance();
        if (!reg.find(QStringLiteral("test_Iki")))
            reg.add(orderdb::ProcedureRegistry::fromSql(
                QStringLiteral("test_Iki"), QStringLiteral("-- @A int\n-- @B int\nSELECT :A * 10 + :B AS V;\n")));
        // Both the bare name and the EXEC after SET NOCOUNT ON must bind X and Y in order to @A
        // and @B: 4 * 10 + 2 gives 42, whereas swapped values would give 24.
        for (const QString& text : {QStringLiteral("test_Iki :X,:Y"), QStringLiteral("SET NOCOUNT ON; EXEC test_Iki :X,:Y")}) {
            const ResultSet r = m_db->db().execute(text, paramsOf({{"X", 4}, {"Y", 2}}));
            QCOMPARE(r.rowCount(), 1);
            QCOMPARE(r.at(0, 0).toInt(), 42);
        }
    }
};

PS_TEST(TSqlSemanticsTest)
#include "tsql_semantics_test.moc"
