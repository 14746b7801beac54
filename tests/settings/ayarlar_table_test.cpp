/*
 * Checks the settings table of the test order database. Each column in a fixed list must come back
 * from a select with the Qt type the settings reader expects, and the E/H columns may hold only E
 * or H. The demo row must carry the program's own version, a positive banner duration, at least
 * 100 banner repeats and the branch name. Every test builds its own TestOrderDb and reads through
 * execute or scalar.
 */
#include "app/core/common/surum.h"
#include "tests/support/fixture.h"
#include "tests/support/testregistry.h"

#include <QTest>

// The settings row of the order database as the server-settings step reads it.
class AyarlarTableTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row pairs a comma-separated column list with the one QMetaType id that every column in
    // it must read as. The list goes into the select unchanged, so result column c is the c-th
    // name in the list.
    void columnsReadAsTheirKind_data() {
        QTest::addColumn<QString>("columns");
        QTest::addColumn<int>("type");
        QTest::newRow("bit columns read as booleans")
            << "SANALPOS_ISACTIVE,DOVIZ_ISVISIBLE,ISMINSIPARIS,ISPLSCHANGE,IS_SIPARISLIMIT,IS_KARGOLIMIT,"
               "FATURA_KILIT,"
               "TUM_KILIT,VADE_UYARI,HDOKUM_ISPASSWORD,ISIRSALIYE,ISSEPETSORGU,ISPRINTCHECK,ISBAKIYETAKIBI,"
               "ISKALEMNOT,"
               "IS_PROJE,COKLUCARI,IS_AKTARIM,MUADILVARYOK,EKRAN_KARARTMA,MUADIL_AYRIEKRAN,IRSALIYE_"
               "OZELDIZAYN,"
               "YASLANDIRMA,IS_COKLUSUBE,PUAN_AKTIF,PUAN_URUN,MUADILCOKLUEKLEME,SIPARIS_DEGISIM,"
               "SIPARIS_ISKONTODEGISTIREMESIN,SANALPOS_EXTERNAL,IADE_AKTIF,KDVDAHIL,CEKSENET_BUGUN_UYARI,"
               "WEBOEM,"
               "ISSIPARISBAKIYE,SEPET_HIZLICARI,AYLIKBORC_GOSTER"
            << int(QMetaType::Bool);
        QTest::newRow("E/H columns hold E or H")
            << "MUADILGELSIN,YASLANDIRMACIKSIN,SERIOTOGELSIN,MUHASEBEONAY,SIPARIS_UYARISI,ALTBANNER"
            << int(QMetaType::QString);
        QTest::newRow("texts")
            << "ISK1NAME,ISK2NAME,ISK3NAME,ISK4NAME,ISK5NAME,ISK6NAME,ISK7NAME,KMPISKONTOSU,CEPISKNAME,"
               "SANALPOS_WEB_ADRESYENI,SIPARIS_LIMITMESAJ,KARGO_LIMITMESAJ,FATURA_MESAJ,TUM_MESAJ,VADE_MESAJ,"
               "PRG_BASLIK,"
               "PROJE_KODU,vtsunucu_dbase,AKTARIM_TIPI,DEK_SERINO,VTSUNUCU_ADRES,VTSUNUCU_USER,VTSUNUCU_"
               "PASSWORD,"
               "IADEURL,WEBADRESI,teccat_adres,SERINO,VERSIYON"
            << int(QMetaType::QString);
        QTest::newRow("amounts") << "SIPARIS_LIMITTUTAR,KARGO_LIMITTUTAR,VADE_ALTLIMIT"
                                 << int(QMetaType::Double);
        QTest::newRow("counts") << "VADE_GECMISGUN,YAZIHIZI,BANNER_SURE,BANNER_TEKRAR,YAZI_TEKRAR"
                                << int(QMetaType::LongLong);
    }
    // The row's column list is selected from the single settings row, and each cell's metatype is
    // compared with the row's type.
    void columnsReadAsTheirKind() {
        QFETCH(QString, columns);
        QFETCH(int, type);
        TestOrderDb t;
        const db::ResultSet r =
            t.db().execute(QStringLiteral("select ") + columns + QStringLiteral(" from tb_ayarlar"));
        // The table must hold exactly one settings row, which is what makes r.at(0, c) meaningful.
        QCOMPARE(r.rowCount(), 1);
        for (int c = 0; c < r.columnCount(); ++c) {
            const QVariant v = r.at(0, c);
            // On failure the message names the column and the type it came back as. For example, c
            // = 2 in the amounts row names VADE_ALTLIMIT.
            QVERIFY2(v.metaType().id() == type,
                     qPrintable(columns.section(u',', c, c) + u' ' + QString::fromLatin1(v.typeName())));
            // Only the E/H row starts with MUADILGELSIN, so the texts row, also QString, is not
            // held to E or H.
            if (type == int(QMetaType::QString) && columns.startsWith(QLatin1String("MUADILGELSIN")))
                QVERIFY(v.toString() == QLatin1String("E") || v.toString() == QLatin1String("H"));
        }
    }

    // The demo's required version is the program's own, so the demo starts
    // without asking for an update; the banners repeat at least 100 times.
    void demoRowLetsTheProgramStart() {
        TestOrderDb t;
        QCOMPARE(t.scalar(QStringLiteral("SELECT VERSIYON FROM TB_AYARLAR")).toString(), ProgramSurumu());
        QVERIFY(t.scalar(QStringLiteral("SELECT BANNER_TEKRAR FROM TB_AYARLAR")).toInt() >= 100);
        QVERIFY(t.scalar(QStringLiteral("SELECT BANNER_SURE FROM TB_AYARLAR")).toInt() > 0);
        // The demo branch name is fixed as MERKEZ DEPO.
        QCOMPARE(t.scalar(QStringLiteral("SELECT SUBE_ADI FROM TB_AYARLAR")).toString(),
                 QStringLiteral("MERKEZ DEPO"));
    }
};

PS_TEST(AyarlarTableTest)
#include "ayarlar_table_test.moc"
