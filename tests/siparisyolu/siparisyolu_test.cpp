// The road of an order across processes on one embedded database file: the
// dealer and a representative send, the staff member's approval queue hears
// the orders and transfers them into the ERP through "Netsis'e Aktar ve
// Yazdır" (wired as the program wires it), and the dealer's order sheet shows
// the ERP number and the open ERP order lines.
#include "app/core/common/scriptedmessenger.h"
#include "app/core/db/datamodule.h"
#include "app/core/db/dberror.h"
#include "app/core/settings/tproperties.h"
#include "app/ui/grid/gridtreeview.h"
#include "app/ui/grid/gridview.h"
#include "app/ui/mainwindow/tfrmlistemain.h"
#include "app/ui/popup/sesoynatici.h"
#include "backoffice/core/aktarim/siparisaktarimi.h"
#include "backoffice/core/netsisislemleri.h"
#include "backoffice/netsis/embedded/embeddedkernel.h"
#include "backoffice/ui/siparisonay/tfrmsatisdestek.h"
#include "orderdb/engine/embeddedengine.h"
#include "ordering/core/siparis/siparissorgulari.h"
#include "ordering/ui/siparistakip/tfrmsiparissayfasi.h"
#include "tests/support/fixture.h"
#include "tests/support/testregistry.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextStream>
#include <QThread>
#include <QTimer>
#include <QUuid>

#include <memory>

namespace {

constexpr int kKalem = 3;
constexpr int kMiktar = 2;

db::Param prm(const char* ad, const QVariant& v) {
    return db::Param{QString::fromLatin1(ad), db::paramTypeOf(v), db::ParamDir::Input, v};
}

// Ticks three priced products in the basket of `cari` (for the
// representative `plasiyer`, with a pocket discount, or the customer himself
// when empty), the first of them with the customer's condition price, and
// sends them with the client's send routine; answers the order number.
qint64 sepetiGonder(const QString& dbYolu, const QString& cari, const QString& plasiyer) {
    db::Database d(QStringLiteral("dbSirket"));
    d.setEngine(std::make_unique<orderdb::EmbeddedEngine>(dbYolu));
    d.open();
    const bool pl = !plasiyer.isEmpty();
    d.execute(QStringLiteral("DELETE FROM TB_SEPET WHERE cari_kodu = :C"), {prm("C", cari)});
    d.execute(QStringLiteral("INSERT INTO TB_SEPET (cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, "
                             "terminal_no, kayit_id, sp_onay, cep_isk) SELECT :C, STOK_KODU, :M, :PM, :PK, 1, :K, 1, :CEP "
                             "FROM (SELECT * FROM (SELECT f.STOK_KODU FROM TBLKOSULFIYAT f JOIN tb_carisabit c ON "
                             "c.KOSUL_KODU = f.KOSULKODU JOIN TBLSTSABIT s ON s.STOK_KODU = f.STOK_KODU WHERE "
                             "c.CARI_KOD = :C AND f.SUBE_KODU = 1 AND s.SATIS_FIAT1 > 0 ORDER BY f.STOK_KODU LIMIT 1) "
                             "UNION ALL SELECT * FROM (SELECT STOK_KODU FROM TBLSTSABIT WHERE SATIS_FIAT1 > 0 AND "
                             "STOK_KODU NOT IN (SELECT STOK_KODU FROM TBLKOSULFIYAT) ORDER BY STOK_KODU LIMIT :N))"),
              {prm("C", cari), prm("PM", pl ? QStringLiteral("E") : QStringLiteral("H")), prm("PK", plasiyer),
               prm("K", pl ? plasiyer : cari), prm("M", kMiktar), prm("N", kKalem - 1), prm("CEP", pl ? 3.5 : 0.0)});
    siparis::SiparisBasligi b;
    b.cariKodu = cari;
    b.plasiyermi = pl ? QStringLiteral("E") : QStringLiteral("H");
    b.plasiyerKodu = plasiyer;
    b.terminalNo = 1;
    b.gonderenId = pl ? plasiyer : cari;
    b.subeKodu = QStringLiteral("1");
    b.depoKodu = 20;
    b.gonderimAnahtari = QUuid::createUuid().toString(QUuid::WithoutBraces);
    return siparis::SiparisKaydet(d, b);
}

// arguments: database file, customer, representative (empty: the dealer).
int bayiGonderir(const QStringList& a) {
    try {
        QTextStream(stdout) << sepetiGonder(a.value(0), a.value(1), a.value(2)) << Qt::endl;
        return 0;
    } catch (const std::exception& e) {
        QTextStream(stderr) << e.what() << Qt::endl;
        return 1;
    }
}

struct SayacSes : SesOynatici {
    int calinan = 0;
    void oynat(const QString&) override { ++calinan; }
};

// The staff member's main window with the sales-support sheet; the transfer
// is wired as the program wires it (the order transfer over the embedded ERP
// implementation on the same file), the sound and the alert are counted.
struct Personel {
    QString dbYolu;
    QString baskiKlasoru;
    TDataListeModul dm{db::EngineFactory{}};
    TProgramUser user;
    SessionFlags flags;
    TPropertiesFields props;
    SheetFactory sheets;
    SayacSes ses;
    QList<QPair<QString, QString>> uyarilar;
    std::unique_ptr<TfrmListeMain> main;
    TfrmSatisDestek* sayfa = nullptr;

    Personel(const QString& yol, const QString& baski, const QString& kod) : dbYolu(yol), baskiKlasoru(baski) {
        dm.dbSirket.setEngine(std::make_unique<orderdb::EmbeddedEngine>(dbYolu));
        dm.dbSirket.open();
        user.KullaniciKodu = kod;
        user.KullaniciTipi = 2;
        user.TicarisetUser = QStringLiteral("NETSIS");
        user.TicarisetPassword = QStringLiteral("netsis");
        flags.girisYapildi = true;
        flags.uygulamaAktif = true;
        props.SeriNo = QStringLiteral("A");
        props.AktarimSirketi = QStringLiteral("DEMOSIRKET");
        sheets.set(QStringLiteral("tabSatisDestek"), [this](TfrmListeMain& m) {
            TfrmSatisDestek::Baglam b;
            b.dbSirket = &dm.dbSirket;
            b.user = &user;
            b.ses = &ses;
            b.popupMessage = [this](const QString& mesaj, const QString& adet) { uyarilar.append({mesaj, adet}); };
            b.netsisAktar = [this](const QList<int>& nolar) { aktar(nolar); };
            sayfa = new TfrmSatisDestek(m, std::move(b));
            return sayfa;
        });
        main = std::make_unique<TfrmListeMain>(dm, user, flags, sheets);
        main->resize(1200, 700);
        main->showSheet(QStringLiteral("tabSepet")); // the queue is not in view
    }

    void aktar(const QList<int>& nolar) {
        netsis::EmbeddedOptions o;
        const QString yol = dbYolu;
        o.connector = [yol](const netsis::CompanyLogin&) { return std::make_unique<orderdb::EmbeddedEngine>(yol); };
        o.printFolder = baskiKlasoru;
        NetsisConnectionSettings s;
        s.companyDatabase = props.AktarimSirketi;
        s.netsisUser = user.TicarisetUser;
        s.netsisPassword = user.TicarisetPassword;
        NetsisIslemleri netsis(netsis::embeddedKernelFactory(std::move(o)), std::move(s));
        SiparisAktarimi::Baglam a;
        a.dbSirket = &dm.dbSirket;
        a.netsis = &netsis;
        a.props = &props;
        a.user = &user;
        SiparisAktarimi(a).mmNetsisAktar(nolar);
    }

    void yenile() { main->runTimerHandler(QStringLiteral("tmrSiparisOnay")); }
    int satirSayisi() const { return sayfa->grid()->rowCount(); }

    // "Netsis'e Aktar ve Yazdır" on every order of the queue; answers the
    // failure's text (empty when the run went through).
    QString hepsiniAktar() {
        sayfa->grid()->tableView()->selectAll();
        try {
            sayfa->findChild<QAction*>(QStringLiteral("mmNetsisAktar"))->trigger();
        } catch (const db::DbError& e) {
            return e.message();
        }
        return {};
    }
};

void bekle(const QString& dosya) {
    const QDeadlineTimer sure(60000);
    while (!QFile::exists(dosya) && !sure.hasExpired())
        QThread::msleep(2);
}

// The staff member's process. arguments: database file, print folder, user
// code, start file. Refreshes the queue and says "hazir", waits for the start
// file, refreshes again and transfers every queued order.
int personelKuyrugu(const QStringList& a) {
    QTextStream out(stdout);
    ScriptedMessenger mesajlar;
    mesajlar.answer(true);
    Personel p(a.value(0), a.value(1), a.value(2));
    p.yenile();
    out << "hazir " << p.satirSayisi() << Qt::endl;
    bekle(a.value(3));
    p.yenile();
    out << "satir " << p.satirSayisi() << '\n'
        << "ses " << p.ses.calinan << '\n'
        << "uyari " << p.uyarilar.size() << ' ' << (p.uyarilar.isEmpty() ? QString() : p.uyarilar.last().second)
        << '\n';
    const QString hata = p.hepsiniAktar();
    out << "kalan " << p.satirSayisi() << '\n'
        << "hata " << hata << '\n'
        << "mesaj " << mesajlar.texts().join(u'|') << '\n'
        << "soru " << mesajlar.questions.size() << Qt::endl;
    return 0;
}

// The dealer's order sheet. arguments: database file, customer. Prints the
// approved orders ("onayli <order> <ERP number>") and the open ERP order
// lines ("bakiye <ERP number> <product> <open quantity>").
int bayiTakibi(const QStringList& a) {
    QTextStream out(stdout);
    TDataListeModul dm{db::EngineFactory{}};
    dm.dbSirket.setEngine(std::make_unique<orderdb::EmbeddedEngine>(a.value(0)));
    dm.dbSirket.open();
    TProgramUser user;
    user.CariKodu = a.value(1);
    user.KullaniciKodu = a.value(1);
    user.Plasiyermi = QStringLiteral("H");
    user.TerninalNo = 1;
    SessionFlags flags;
    flags.girisYapildi = true;
    TProperties props;
    SheetFactory sheets;
    TfrmSiparisSayfasi* sayfa = nullptr;
    sheets.set(QStringLiteral("tabSiparis"), [&](TfrmListeMain& m) {
        TfrmSiparisSayfasi::Baglam b;
        b.props = &props;
        sayfa = new TfrmSiparisSayfasi(m, std::move(b));
        return sayfa;
    });
    TfrmListeMain main(dm, user, flags, sheets);
    main.resize(1200, 800);
    main.show();
    const auto sayfayaGec = [&](const char* ad) {
        QTabWidget* pgc = sayfa->subPageControl();
        pgc->setCurrentWidget(pgc->findChild<QWidget*>(QLatin1String(ad)));
        main.showSheet(QStringLiteral("tabSiparis"));
        QApplication::processEvents();
    };
    sayfayaGec("tab_onaylanmissiparistakibi");
    const auto yaz = [&out](const char* etiket, GridView* g, QList<const char*> alanlar) {
        const db::ResultSetPtr r = g->result();
        for (int i = 0; r && i < r->rowCount(); ++i) {
            out << etiket;
            for (const char* alan : alanlar)
                out << ' ' << r->at(i, r->columnIndex(QLatin1String(alan))).toString();
            out << '\n';
        }
    };
    yaz("onayli", sayfa->onaylanmisGrid(), {"siparis_no", "entegre_no"});
    sayfayaGec("tab_SiparisBakiye");
    yaz("bakiye", sayfa->bakiyeGrid(), {"FISNO", "stok_kodu", "KALANMIK"});
    out.flush();
    return 0;
}

} // namespace

PS_TEST_CHILD(bayiGonderir, bayiGonderir)
PS_TEST_GUI_CHILD(personelKuyrugu, personelKuyrugu)
PS_TEST_GUI_CHILD(bayiTakibi, bayiTakibi)

namespace {

// A fresh demo database whose approval queue holds only what a test sends
// (the demo's waiting orders are marked transferred first), with a print
// folder and a start file for the staff processes.
struct Yol {
    TestOrderDb t;
    QString baski;
    QString basla;

    Yol() {
        t.db().execute(QStringLiteral("UPDATE tb_siparis SET onaylanmis = 'E' WHERE onaylanmis IN ('H', 'X')"), {});
        QDir(t.dir()).mkpath(QStringLiteral("baski"));
        baski = QDir(t.dir()).filePath(QStringLiteral("baski"));
        basla = QDir(t.dir()).filePath(QStringLiteral("basla"));
    }
    QVariant deger(const QString& sql, const db::ParamList& p = {}) { return t.scalar(sql, p); }
    QString alan(qint64 no, const char* kolon) {
        // The column name is the test's own text.
        return deger(QStringLiteral("SELECT %1 FROM tb_siparis WHERE siparis_no = :NO").arg(QLatin1String(kolon)),
                     {prm("NO", no)})
            .toString();
    }
    std::unique_ptr<QProcess> baslat(const QString& cocuk, const QStringList& args) {
        auto p = std::make_unique<QProcess>();
        p->start(QCoreApplication::applicationFilePath(), testreg::childArguments(cocuk, args));
        return p;
    }
    // A staff process that has refreshed its queue once.
    std::unique_ptr<QProcess> personel(const QString& kod) {
        auto p = baslat(QStringLiteral("personelKuyrugu"), {t.path(), baski, kod, basla});
        while (!p->canReadLine() && p->waitForReadyRead(60000)) {
        }
        const QByteArray satir = p->readLine();
        if (!satir.startsWith("hazir"))
            qWarning("staff process: %s %s", satir.constData(), p->readAllStandardError().constData());
        return p;
    }
    void baslamaIsareti() {
        QFile f(basla);
        f.open(QIODevice::WriteOnly);
    }
};

// The key-value lines a child printed, after it finished.
QHash<QString, QString> cikti(QProcess& p) {
    QHash<QString, QString> h;
    p.waitForFinished(120000);
    for (const QByteArray& s : p.readAllStandardOutput().split('\n')) {
        const QString satir = QString::fromUtf8(s);
        const int bosluk = satir.indexOf(u' ');
        if (bosluk > 0)
            h.insert(satir.left(bosluk), satir.mid(bosluk + 1));
    }
    return h;
}

qint64 kurus(const QVariant& v) {
    return qRound64(v.toDouble() * 100);
}

} // namespace

class SiparisYoluTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The dealer and a representative send; the staff queue hears both at
    // its next refresh and transfers them; the ERP holds one sales order per
    // order with its lines and totals, each order is "E" with its ERP number
    // and printed, and the dealer sees the number and the open ERP lines.
    void siparisGonderilirAktarilirBayiGorur() {
        Yol y;
        auto personel = y.personel(QStringLiteral("D01"));
        QVERIFY(personel->state() == QProcess::Running);

        struct Gonderen {
            QString cari, plasiyer;
            qint64 no = 0;
        };
        QList<Gonderen> gonderenler{{QStringLiteral("B1002"), QString()},
                                    {QStringLiteral("B1004"), QStringLiteral("P01")}};
        for (Gonderen& g : gonderenler) {
            auto p = y.baslat(QStringLiteral("bayiGonderir"), {y.t.path(), g.cari, g.plasiyer});
            QVERIFY(p->waitForFinished(60000));
            QVERIFY2(p->exitCode() == 0, p->readAllStandardError().constData());
            g.no = p->readAllStandardOutput().trimmed().toLongLong();
            QVERIFY(g.no > 0);
        }

        y.baslamaIsareti();
        const QHash<QString, QString> c = cikti(*personel);
        QVERIFY2(personel->exitCode() == 0, personel->readAllStandardError().constData());
        QCOMPARE(c.value(QStringLiteral("satir")), QStringLiteral("2"));
        QCOMPARE(c.value(QStringLiteral("ses")), QStringLiteral("1"));
        QCOMPARE(c.value(QStringLiteral("uyari")), QStringLiteral("1 2"));
        QCOMPARE(c.value(QStringLiteral("hata")), QString());
        QCOMPARE(c.value(QStringLiteral("mesaj")), QString());
        QCOMPARE(c.value(QStringLiteral("soru")), QStringLiteral("1"));
        QCOMPARE(c.value(QStringLiteral("kalan")), QStringLiteral("0"));

        QCOMPARE(y.deger(QStringLiteral("SELECT COUNT(*) FROM TBLSIPAMAS WHERE ACIKLAMA IN (:A, :B)"),
                         {prm("A", QString::number(gonderenler[0].no)), prm("B", QString::number(gonderenler[1].no))})
                     .toInt(),
                 2);
        QString bayininBelgesi;
        for (const Gonderen& g : gonderenler) {
            QCOMPARE(y.alan(g.no, "onaylanmis"), QStringLiteral("E"));
            QCOMPARE(y.alan(g.no, "aktaran"), QStringLiteral("D01"));
            const QString belge = y.alan(g.no, "entegre_no");
            QVERIFY(!belge.isEmpty());
            if (g.plasiyer.isEmpty())
                bayininBelgesi = belge;
            const db::ParamList b{prm("B", belge)}, n{prm("NO", g.no)};
            QCOMPARE(y.deger(QStringLiteral("SELECT ACIKLAMA || '|' || CARI_KODU FROM TBLSIPAMAS WHERE "
                                            "FATIRS_NO = :B"),
                             b)
                         .toString(),
                     QString::number(g.no) + u'|' + g.cari);
            // The ERP lines are the order's lines: product, quantity, price.
            const QString erpSatirlari =
                y.deger(QStringLiteral("SELECT GROUP_CONCAT(STOK_KODU || ':' || STHAR_GCMIK || ':' || STHAR_BF, '|') "
                                       "FROM (SELECT * FROM TBLSIPATRA WHERE FISNO = :B ORDER BY STOK_KODU)"),
                        b)
                    .toString();
            QCOMPARE(erpSatirlari,
                     y.deger(QStringLiteral("SELECT GROUP_CONCAT(stok_kodu || ':' || miktar || ':' || brutfiyat, '|') "
                                            "FROM (SELECT * FROM tb_siparisdetay WHERE siparis_no = :NO "
                                            "ORDER BY stok_kodu)"),
                             n)
                         .toString());
            QCOMPARE(erpSatirlari.count(u'|') + 1, kKalem);
            // The condition-priced product carries the customer's condition price.
            QCOMPARE(y.deger(QStringLiteral("SELECT COUNT(*) FROM TBLSIPATRA t JOIN TBLKOSULFIYAT f ON f.STOK_KODU = "
                                            "t.STOK_KODU AND f.SUBE_KODU = 1 JOIN tb_carisabit c ON c.KOSUL_KODU = "
                                            "f.KOSULKODU AND c.CARI_KOD = :C WHERE t.FISNO = :B AND t.STHAR_BF = "
                                            "f.FIYAT"),
                             {prm("C", g.cari), prm("B", belge)})
                         .toInt(),
                     1);
            // The line discounts are the order's, and the ERP totals are the order's to the kuruş,
            // as are the order's totals the sums of its lines.
            QCOMPARE(y.deger(QStringLiteral("SELECT GROUP_CONCAT(STOK_KODU || ':' || ROUND(STHAR_SATISK * 100000, 6) || ':' || "
                                            "STHAR_SATISK2 || ':' || STRA_SATISK3 || ':' || STRA_SATISK4 || ':' || "
                                            "STRA_SATISK5 || ':' || STRA_SATISK6, '|') FROM (SELECT * FROM TBLSIPATRA "
                                            "WHERE FISNO = :B ORDER BY STOK_KODU)"),
                             b)
                         .toString(),
                     y.deger(QStringLiteral("SELECT GROUP_CONCAT(stok_kodu || ':' || ROUND(ISK1, 6) || ':' || ISK2 || ':' || "
                                            "ISK3 || ':' || ISK4 || ':' || ISK5 || ':' || ISK6, '|') FROM (SELECT * "
                                            "FROM tb_siparisdetay WHERE siparis_no = :NO ORDER BY stok_kodu)"),
                             n)
                         .toString());
            const std::pair<const char*, const char*> toplamlar[] = {{"BRUTTUTAR", "brut_toplam"},
                                                                     {"SAT_ISKT", "iskonto"},
                                                                     {"KDV", "kdv"},
                                                                     {"GENELTOPLAM", "genel_toplam"}};
            for (const auto& [erpAlani, siparisAlani] : toplamlar)
                QVERIFY2(kurus(y.deger(QStringLiteral("SELECT %1 FROM TBLSIPAMAS WHERE FATIRS_NO = :B")
                                           .arg(QLatin1String(erpAlani)),
                                       b)) == kurus(y.alan(g.no, siparisAlani)),
                         erpAlani);
            QCOMPARE(kurus(y.alan(g.no, "genel_toplam")),
                     kurus(y.deger(QStringLiteral("SELECT SUM(kdvli_tutar) FROM tb_siparisdetay WHERE siparis_no = :NO"),
                                   n)));
            QVERIFY(QFile::exists(QDir(y.baski).filePath(QStringLiteral("6_%1_%2.pdf").arg(belge, g.cari))));
        }

        auto takip = y.baslat(QStringLiteral("bayiTakibi"), {y.t.path(), gonderenler[0].cari});
        QVERIFY(takip->waitForFinished(60000));
        QVERIFY2(takip->exitCode() == 0, takip->readAllStandardError().constData());
        const QStringList satirlar = QString::fromUtf8(takip->readAllStandardOutput()).split(u'\n');
        QVERIFY(satirlar.contains(QStringLiteral("onayli %1 %2").arg(gonderenler[0].no).arg(bayininBelgesi)));
        const QStringList bakiye = satirlar.filter(QStringLiteral("bakiye %1 ").arg(bayininBelgesi));
        QVERIFY2(bakiye.size() == kKalem, qPrintable(satirlar.join(u'\n')));
        for (const QString& s : bakiye)
            QVERIFY2(s.section(u' ', -1).toDouble() == kMiktar, qPrintable(s));
    }

    // Two staff members transferring the same queued orders at once make
    // one ERP sales order per order.
    void ikiPersonelAyniSiparisleriBirKezAktarir() {
        Yol y;
        QList<qint64> nolar;
        for (int i = 0; i < 6; ++i)
            nolar << sepetiGonder(y.t.path(), i % 2 ? QStringLiteral("B1004") : QStringLiteral("B1002"),
                                  i % 2 ? QStringLiteral("P01") : QString());
        auto birinci = y.personel(QStringLiteral("D01"));
        auto ikinci = y.personel(QStringLiteral("D02"));
        y.baslamaIsareti();
        for (QProcess* p : {birinci.get(), ikinci.get()}) {
            const QHash<QString, QString> c = cikti(*p);
            QVERIFY2(p->exitCode() == 0, p->readAllStandardError().constData());
            QCOMPARE(c.value(QStringLiteral("satir")), QString::number(nolar.size()));
            QCOMPARE(c.value(QStringLiteral("hata")), QString());
            // A process that finishes first may still see the one order the
            // other is transferring at that moment; the queue is judged once
            // both have finished.
            QVERIFY(c.value(QStringLiteral("kalan")).toInt() <= 1);
        }
        {
            Personel sonra(y.t.path(), y.baski, QStringLiteral("D01"));
            sonra.yenile();
            QCOMPARE(sonra.satirSayisi(), 0);
        }
        QCOMPARE(y.deger(QStringLiteral("SELECT COUNT(*) FROM TBLSIPAMAS")).toInt(), nolar.size());
        for (qint64 no : nolar) {
            QCOMPARE(y.alan(no, "onaylanmis"), QStringLiteral("E"));
            QCOMPARE(y.deger(QStringLiteral("SELECT COUNT(*) FROM TBLSIPAMAS WHERE ACIKLAMA = :A AND FATIRS_NO = :B"),
                             {prm("A", QString::number(no)), prm("B", y.alan(no, "entegre_no"))})
                         .toInt(),
                     1);
        }
    }

    // A transfer that fails leaves the order in the queue, and "Hata  Göster"
    // on it shows the failure's text.
    void basarisizAktarimHatasiGosterilir() {
        Yol y;
        const qint64 no = sepetiGonder(y.t.path(), QStringLiteral("B1002"), QString());
        y.t.db().execute(QStringLiteral("UPDATE tb_siparisdetay SET stok_kodu = 'YOK-1' WHERE siparis_no = :NO AND "
                                        "SIRA = (SELECT MAX(SIRA) FROM tb_siparisdetay WHERE siparis_no = :NO)"),
                         {prm("NO", no)});
        ScriptedMessenger mesajlar;
        mesajlar.answer(true);
        Personel p(y.t.path(), y.baski, QStringLiteral("D01"));
        p.yenile();
        const QString hata = p.hepsiniAktar();
        QVERIFY(hata.contains(QStringLiteral("YOK-1")));
        QCOMPARE(y.alan(no, "onaylanmis"), QStringLiteral("H"));
        QCOMPARE(y.alan(no, "HATAACK"), hata);

        p.main->findChild<QPushButton*>(QStringLiteral("btnYenile"))->click();
        QCOMPARE(p.satirSayisi(), 1);
        p.sayfa->grid()->setFocusedRow(0);
        QString gorulen;
        QTimer::singleShot(0, [&gorulen] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                gorulen = d->findChild<QPlainTextEdit*>(QStringLiteral("memoHata"))->toPlainText();
                d->reject();
            }
        });
        p.sayfa->findChild<QAction*>(QStringLiteral("HataGster1"))->trigger();
        QApplication::processEvents();
        QCOMPARE(gorulen, hata);
    }
};

PS_TEST(SiparisYoluTest)
#include "siparisyolu_test.moc"
