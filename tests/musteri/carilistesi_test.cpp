/*
 * Tests three things over the order database fixture: the basket sheet's quick customer list, the
 * balance and overdue columns of the customer list query, and the embedded engine's register of
 * live connections. Panel wraps the customer panel of a MusteriFrame, reads the card view's codes
 * in view order and reads the Tag of the three mode buttons. baglan opens an embedded engine under
 * a program name, so it registers as a live connection. Expected lists come from SQL run on the
 * fixture itself, restricted to P01's customers, so the panel is compared against a hand query.
 */
#include "app/core/common/turkce.h"
#include "app/ui/grid/gridcardview.h"
#include "app/ui/grid/gridview.h"
#include "orderdb/engine/baglantikaydi.h"
#include "orderdb/engine/embeddedengine.h"
#include "ordering/core/musteri/carilistesi.h"
#include "ordering/ui/musteri/caripaneli.h"
#include "tests/musteri/musterifixture.h"
#include "tests/support/testregistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cmath>

namespace {

// Builds a named string input parameter for the fixture's execute and scalar calls.
db::Param p(const char* name, const QVariant& v) { return db::Param{QString::fromLatin1(name), db::ParamType::String, db::ParamDir::Input, v}; }

struct Panel {
    MusteriFrame f;
    CariPaneli* panel;
    // The panel is taken from the frame's selection sheet and shown, so clicks and child lookups
    // work on a visible widget.
    Panel() : panel(f.secim->cariPaneli()) { panel->show(); }
    QPushButton* button(const char* name) const { return panel->findChild<QPushButton*>(QLatin1String(name)); }
    QLineEdit* edit() const { return panel->findChild<QLineEdit*>(QStringLiteral("edtSepetCari")); }
    QStringList shown() const {
        QStringList out;
        // Before any mode has loaded, the result is null, and an empty list is returned.
        const auto r = panel->cvPersons()->result();
        if (!r)
            return out;
        const int c = r->columnIndex(QStringLiteral("CARI_KOD"));
        for (int row : panel->cvPersons()->rowsInViewOrder())
            out << r->at(row, c).toString();
        return out;
    }
    // The Tag of each mode button, in basket, online, search order. The active mode's button reads
    // 1 and the rest read 0.
    QList<int> tags() const {
        return {button("btnSepetCari")->property("Tag").toInt(), button("btnOnlineCari")->property("Tag").toInt(),
                button("btnAraCari")->property("Tag").toInt()};
    }
    // P01's customers among `codes`, in code order.
    QStringList plasiyerinkiler(const QString& where) {
        // The argument is spliced into the WHERE clause as SQL, so callers pass conditions, not
        // codes.
        return f.kodlar(QStringLiteral("SELECT CARI_KOD FROM tb_carisabit WHERE PLASIYER_KODU = 'P01' AND (%1) ORDER BY CARI_KOD").arg(where));
    }
};

// Names the engine before open(), since the program name given at open is what ends up in
// TB_BAGLANTI.
std::unique_ptr<orderdb::EmbeddedEngine> baglan(const QString& path, const QString& ad) {
    auto e = std::make_unique<orderdb::EmbeddedEngine>(path);
    e->setProgramName(ad);
    e->open();
    return e;
}

} // namespace

// The quick customer list on the basket sheet, driven by its buttons.
class CariPaneliTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void modlar_data() {
        QTest::addColumn<QString>("dugme");
        QTest::addColumn<QList<int>>("etiketler");
        // Tümü has no Tag of its own, so all three read 0. Each other mode sets only its own
        // button's Tag to 1.
        QTest::newRow("Tümü") << "btnTumCari" << QList<int>{0, 0, 0};
        QTest::newRow("Sepet") << "btnSepetCari" << QList<int>{1, 0, 0};
        QTest::newRow("Online") << "btnOnlineCari" << QList<int>{0, 1, 0};
    }
    void modlar() {
        QFETCH(QString, dugme);
        QFETCH(QList<int>, etiketler);
        Panel t;
        // Baskets of two of P01's customers and of one of P02's.
        for (const char* kod : {"B1002", "B0902", "B1003"})
            t.f.t.db().execute(QStringLiteral("INSERT INTO TB_SEPET (cari_kodu, stok_kodu, miktar) VALUES (:K, 'X1', 1)"),
                               {p("K", QString::fromLatin1(kod))});
        // Live connections of B1002 (customer), B1003 (P02's) and P01 (a rep,
        // no customer); B1001's program ended without closing.
        auto b1002 = baglan(t.f.t.path(), QStringLiteral("B1002.t2.v1.0.0.7"));
        // The engines live until the end of the test, so their connection rows stay registered
        // while the panel queries.
        auto b1003 = baglan(t.f.t.path(), QStringLiteral("B1003.t1.v1.0.0.7"));
        auto p01 = baglan(t.f.t.path(), QStringLiteral("P01.t1.v1.0.0.7"));
        // Its last signal is ten minutes old, so VW_CANLI_BAGLANTI no longer counts it live, and
        // B1001 must not appear as online.
        t.f.t.db().execute(QStringLiteral("INSERT INTO TB_BAGLANTI (program_name, KULLANICI_KODU, BASLANGIC, SON_SINYAL) "
                                          "VALUES ('B1001.t1.v1.0.0.7', 'B1001', '2020-01-01 10:00:00.000', "
                                          "strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime', '-10 minutes'))"));
        QTest::mouseClick(t.button(dugme.toLatin1().constData()), Qt::LeftButton);
        QCOMPARE(t.tags(), etiketler);
        QStringList beklenen;
        if (dugme == QLatin1String("btnTumCari"))
            beklenen = t.plasiyerinkiler(QStringLiteral("1=1"));
        else if (dugme == QLatin1String("btnSepetCari"))
            beklenen = t.plasiyerinkiler(QStringLiteral("CARI_KOD IN (SELECT cari_kodu FROM TB_SEPET)"));
        else
            beklenen = QStringList{QStringLiteral("B1002")};
        // Guards against an empty expectation, which would match an empty panel and prove nothing.
        QVERIFY(!beklenen.isEmpty());
        QCOMPARE(t.shown(), beklenen);
        // The balance of each card is its movements' debits less credits.
        const auto r = t.panel->cvPersons()->result();
        // Each card's BAKIYE is checked against a sum over TBLCAHAR: debits less credits, 0 when
        // the customer has no movements, rounded to 2 places.
        for (int row = 0; row < r->rowCount(); ++row) {
            const QString kod = r->at(row, r->columnIndex(QStringLiteral("CARI_KOD"))).toString();
            const double hesap = t.f.t.scalar(QStringLiteral("SELECT ROUND(IFNULL(SUM(BORC) - SUM(ALACAK), 0), 2) FROM TBLCAHAR "
                                                             "WHERE CARI_KOD = :K"), {p("K", kod)}).toDouble();
            QCOMPARE(r->at(row, r->columnIndex(QStringLiteral("BAKIYE"))).toDouble(), hesap);
        }
    }

    // "Ara": the typed text is a substring of code followed by title; it is
    // a value, never part of the statement.
    void ara_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("kosul");  // the match worked out on the fixture
        QTest::newRow("code") << "1002" << "CARI_KOD LIKE '%1002%'";
        QTest::newRow("apostrophe") << "N'S" << "CARI_ISIM LIKE '%N''S%'";
        // The injection text matches nothing (condition 0); had it entered the statement, every
        // customer would be listed.
        QTest::newRow("injection") << "' OR '1'='1" << "0";
        // The text runs across the end of the code into the start of the title, so the match is
        // against code and title joined together.
        QTest::newRow("code across title") << "1001ÖZ" << "CARI_KOD = 'B1001'";
        QTest::newRow("Turkish letters, any case") << "şişli" << "CARI_KOD = 'B1778'";
    }
    void ara() {
        QFETCH(QString, metin);
        QFETCH(QString, kosul);
        Panel t;
        // Doubled quotes store AKIN'S OTO, which the apostrophe row has to find.
        t.f.t.db().execute(QStringLiteral("INSERT INTO tb_carisabit (CARI_KOD, CARI_ISIM, PLASIYER_KODU) "
                                          "VALUES ('B1777', 'AKIN''S OTO', 'P01')"));
        t.f.t.db().execute(QStringLiteral("INSERT INTO tb_carisabit (CARI_KOD, CARI_ISIM, PLASIYER_KODU) "
                                          "VALUES ('B1778', 'ŞİŞLİ OTO', 'P01')"));
        t.edit()->setText(metin);
        QTest::mouseClick(t.button("btnAraCari"), Qt::LeftButton);
        // Searching sets only the search button's Tag.
        QCOMPARE(t.tags(), (QList<int>{0, 0, 1}));
        QCOMPARE(t.shown(), t.plasiyerinkiler(kosul));
    }

    void bosAramaHicbirSeyiDegistirmez() {
        Panel t;
        QTest::mouseClick(t.button("btnSepetCari"), Qt::LeftButton);
        // Remembers the basket mode's result object, to check later that it was not replaced.
        const auto once = t.panel->cvPersons()->result();
        QVERIFY(once);
        QTest::mouseClick(t.button("btnAraCari"), Qt::LeftButton);
        // An empty search keeps the basket tags and the very same result pointer, so no query ran.
        QCOMPARE(t.tags(), (QList<int>{1, 0, 0}));
        QCOMPARE(t.panel->cvPersons()->result(), once);
    }

    void ayarKapaliykenListeDolmaz() {
        Panel t;
        // With SepetRehber_HizliCari off, clicking still switches the tags, but the list is never
        // filled.
        t.f.props.SepetRehber_HizliCari = false;
        QTest::mouseClick(t.button("btnOnlineCari"), Qt::LeftButton);
        QCOMPARE(t.tags(), (QList<int>{0, 1, 0}));
        QVERIFY(!t.panel->cvPersons()->result());
    }

    void kartCiftTiklamaMusteriyiYukler() {
        Panel t;
        QTest::mouseClick(t.button("btnTumCari"), Qt::LeftButton);
        // A position in shown() is a view position, and it is used directly as the card model's
        // row below.
        const int satir = t.shown().indexOf(QStringLiteral("B1002"));
        QVERIFY(satir >= 0);
        // The card view's double-click (showing the main window would run its start-up).
        GridCardView* kartlar = t.panel->cvPersons()->cardView();
        // Emits the card view's signal directly instead of clicking, since showing the main window
        // would run its start-up.
        Q_EMIT kartlar->doubleClicked(kartlar->model()->index(satir, 0));
        QCOMPARE(t.f.user.CariKodu, QStringLiteral("B1002"));
        QCOMPARE(t.f.main->statusPanel(0)->text(), QStringLiteral("Cari Kodu : B1002"));
        QCOMPARE(t.f.msg.texts(), QStringList{QStringLiteral("Müşteri Fatura işlemlerine kilitli")});
        // The quick list loads the customer and reports the lock message, but raises no
        // VadeKontrol event.
        QVERIFY(!t.f.olaylar.contains(QStringLiteral("VadeKontrol")));  // no checks from the quick list
    }

    // The SQL Server engine asks the server's own connection list for this
    // database; the typed text never enters the statement.
    void sunucuIfadesi() {
        // Only the statement is built here, for the SQL Server engine, so no database is involved.
        musteri::CariListeIstegi istek;
        istek.filtre = musteri::CariFiltre::Online;
        istek.veritabani = QStringLiteral("SIPARISDB");
        istek.vadeGecmisGun = 15;
        const auto online = musteri::cariListeSorgusu(istek, db::EngineKind::SqlServer);
        QVERIFY(online.satirlar.join(u'\n').contains(QStringLiteral("master.sys.dm_exec_connections")));
        // The database name and the overdue days travel as the DBFILTER and VADE parameters.
        QCOMPARE(online.params.value(db::indexOfParam(online.params, QStringLiteral("DBFILTER"))).value.toString(),
                 istek.veritabani);
        QCOMPARE(online.params.value(db::indexOfParam(online.params, QStringLiteral("VADE"))).value.toInt(), 15);
        istek.filtre = musteri::CariFiltre::Ara;
        istek.araMetni = QStringLiteral("ŞİŞLİ' --");
        const auto ara = musteri::cariListeSorgusu(istek, db::EngineKind::SqlServer);
        // The quote followed by the comment marker must not appear in the statement text.
        QVERIFY(!ara.satirlar.join(u'\n').contains(u'\''+ QStringLiteral(" --")));
        // The ARA parameter is TurkceCevir of the typed text wrapped in % on both sides.
        QCOMPARE(ara.params.value(db::indexOfParam(ara.params, QStringLiteral("ARA"))).value.toString(),
                 QString(u'%' + TurkceCevir(istek.araMetni) + u'%'));
    }
};

// The overdue part of a balance (dbo.af_YaslandirmaToplami) over a
// customer's movements: debits with due dates given in days from today.
class YaslandirmaTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void gecikme_data() {
        QTest::addColumn<QString>("hareketler");  // "B<days>:<amount>" debit due in <days>, "A:<amount>" credit
        QTest::addColumn<int>("vade");
        QTest::addColumn<double>("gecikme");
        // Worked example: debits of 1800 less a credit of 700 leave 1100, laid on the latest
        // debits first: 300 on day -10, 500 on day -40, and the remaining 300 on day -100. At
        // threshold 30, days -40 and -100 count: 500 + 300 = 800. At 60, only the 300 on day -100
        // counts. At 0, all 1100 counts.
        const QString uc = QStringLiteral("B-100:1000 B-40:500 B-10:300 A:700");  // balance 1100
        QTest::newRow("balance on the latest debits, threshold 30") << uc << 30 << 800.0;
        QTest::newRow("threshold 0") << uc << 0 << 1100.0;
        QTest::newRow("threshold 60") << uc << 60 << 300.0;
        // Due exactly threshold days ago does not count, one day more does, so the comparison is
        // strict.
        QTest::newRow("due exactly threshold days ago") << "B-30:250" << 30 << 0.0;
        QTest::newRow("one day later") << "B-31:250" << 30 << 250.0;
        QTest::newRow("credit balance") << "B-100:100 A:150" << 0 << 0.0;
        QTest::newRow("beyond the horizon") << "B-800:2000" << 0 << 0.0;
        // The 2000 beyond the horizon drops out while the 500 at day -100 counts.
        QTest::newRow("beyond and within the horizon") << "B-800:2000 B-100:500" << 0 << 500.0;
        QTest::newRow("kuruş") << "B-50:100.10 B-45:200.20" << 0 << 300.30;
        QTest::newRow("not yet due") << "B20:400 B-5:100" << 0 << 100.0;
    }
    void gecikme() {
        QFETCH(QString, hareketler);
        QFETCH(int, vade);
        QFETCH(double, gecikme);
        TestOrderDb t;
        t.db().execute(QStringLiteral("INSERT INTO tb_carisabit (CARI_KOD, CARI_ISIM) VALUES ('T9001', 'DENEME')"));
        double bakiye = 0;
        for (const QString& h : hareketler.split(u' ')) {
            // mid(1) drops the leading letter. For a credit "A:700" the day part is empty, and the
            // date falls back to today.
            const QStringList parca = h.mid(1).split(u':');
            const bool borc = h.startsWith(u'B');
            const double tutar = parca.value(1).toDouble();
            bakiye += borc ? tutar : -tutar;
            // TARIH is the due date at 09:00 and VADE_TARIHI the due date at midnight, both set
            // for each movement.
            const QDate vadeTarihi = QDate::currentDate().addDays(borc ? parca.value(0).toInt() : 0);
            t.db().execute(QStringLiteral("INSERT INTO TBLCAHAR (CARI_KOD, TARIH, VADE_TARIHI, BORC, ALACAK) "
                                          "VALUES ('T9001', :T, :V, :B, :A)"),
                           {db::Param{QStringLiteral("T"), db::ParamType::DateTime, db::ParamDir::Input, QDateTime(vadeTarihi, QTime(9, 0))},
                            db::Param{QStringLiteral("V"), db::ParamType::DateTime, db::ParamDir::Input, QDateTime(vadeTarihi, QTime(0, 0))},
                            db::Param{QStringLiteral("B"), db::ParamType::Float, db::ParamDir::Input, borc ? tutar : 0.0},
                            db::Param{QStringLiteral("A"), db::ParamType::Float, db::ParamDir::Input, borc ? 0.0 : tutar}});
        }
        musteri::CariListeIstegi istek;
        istek.vadeGecmisGun = vade;
        // The restriction is appended to the query as SQL, limiting the list to the one customer
        // inserted above.
        istek.plasiyerCariKisit << QStringLiteral("AND CARI_KOD = 'T9001'");
        const auto r = musteri::CariListeGetir(t.db(), istek);
        QCOMPARE(r->rowCount(), 1);
        // The expected balance is rounded to 2 places, so sums such as 100.10 + 200.20 compare
        // exactly.
        QCOMPARE(r->at(0, r->columnIndex(QStringLiteral("BAKIYE"))).toDouble(), std::round(bakiye * 100) / 100);
        QCOMPARE(r->at(0, r->columnIndex(QStringLiteral("GECIKME"))).toDouble(), gecikme);
    }
};

// The embedded database's list of live client connections.
class BaglantiKaydiTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void acilanBaglantiListelenirKapananSilinir() {
        TestOrderDb t;
        const QString canli = QStringLiteral("SELECT COUNT(*) FROM VW_CANLI_BAGLANTI WHERE KULLANICI_KODU = 'B1002' "
                                             "AND program_name = 'B1002.t3.v1.0.0.7'");
        {
            // An engine opened with an empty program name registers no connection row.
            auto adsiz = baglan(t.path(), QString());
            QCOMPARE(t.scalar(QStringLiteral("SELECT COUNT(*) FROM TB_BAGLANTI")).toInt(), 0);
            auto e = baglan(t.path(), QStringLiteral("B1002.t3.v1.0.0.7"));
            QCOMPARE(t.scalar(canli).toInt(), 1);
            // Closing removes the row, and reopening the same engine registers it again.
            e->close();
            QCOMPARE(t.scalar(QStringLiteral("SELECT COUNT(*) FROM TB_BAGLANTI")).toInt(), 0);
            e->open();  // a reconnect registers again
            QCOMPARE(t.scalar(canli).toInt(), 1);
        }
        // Leaving the scope destroys both engines, and the table is empty again.
        QCOMPARE(t.scalar(QStringLiteral("SELECT COUNT(*) FROM TB_BAGLANTI")).toInt(), 0);
    }

    void sinyalSatiriCanliTutar() {
        TestOrderDb t;
        const int eski = orderdb::BaglantiKaydi::sinyalAraligi();
        // The interval is set back right after opening, so the test relies on the engine taking
        // the interval when it opens.
        orderdb::BaglantiKaydi::setSinyalAraligi(20);
        auto e = baglan(t.path(), QStringLiteral("B1002.t3.v1.0.0.7"));
        orderdb::BaglantiKaydi::setSinyalAraligi(eski);
        const QString canli = QStringLiteral("SELECT COUNT(*) FROM VW_CANLI_BAGLANTI WHERE KULLANICI_KODU = 'B1002'");
        // Ages every signal by ten minutes, so the view drops the connection until the engine
        // signals again.
        t.db().execute(QStringLiteral("UPDATE TB_BAGLANTI SET SON_SINYAL = strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime', '-10 minutes')"));
        QCOMPARE(t.scalar(canli).toInt(), 0);  // silent too long: gone from the list
        // QTRY_COMPARE polls until the engine's next signal brings the connection back into the
        // view.
        QTRY_COMPARE(t.scalar(canli).toInt(), 1);
    }
};

// Registers the three test classes with the suite's runner.
PS_TEST(CariPaneliTest)
PS_TEST(YaslandirmaTest)
PS_TEST(BaglantiKaydiTest)
#include "carilistesi_test.moc"
