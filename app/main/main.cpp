// The program entry: the composition root. It refuses a second instance,
// creates the long-lived objects in order and wires each feature's start-up
// steps into the main window.
#include "app/core/common/messages.h"
#include "app/core/db/datamodule.h"
#include "app/core/session/sifrekasasi.h"
#include "app/core/session/tprogramuser.h"
#include "app/core/settings/programfolder.h"
#include "app/core/settings/propertiesstore.h"
#include "app/core/settings/tproperties.h"
#include "app/core/startup/singleinstance.h"
#include "app/engines/enginefactory.h"
#include "app/ui/appearance/applyappearance.h"
#include "app/ui/appearance/controlstates.h"
#include "app/ui/appearance/gridlocalizer.h"
#include "app/ui/appearance/gridstyles.h"
#include "app/core/errors/hatapostasi.h"
#include "app/core/errors/hatayakalayici.h"
#include "app/core/session/presence.h"
#include "app/ui/dialogs/dialogmessenger.h"
#include "app/ui/errors/guardedapplication.h"
#include "app/ui/errors/hatapenceresi.h"
#include "app/ui/errors/tfrmhata.h"
#include "app/ui/mainwindow/auxwindows.h"
#include "app/ui/mainwindow/tfrmlistemain.h"
#include "app/ui/startup/programoturumu.h"
#include "app/ui/grid/gridlayout.h"
#include "app/ui/grid/gridview.h"
#include "app/ui/popup/popupmessage.h"
#include "app/ui/popup/sesoynatici.h"
#include "backoffice/core/aktarim/siparisaktarimi.h"
#include "backoffice/core/netsisislemleri.h"
#include "backoffice/netsis/embedded/embeddedkernel.h"
#include "backoffice/ui/siparisdetay/tfrmsiparisdetay.h"
#include "backoffice/ui/siparisonay/tfrmsatisdestek.h"
#include "catalogue/core/stokbilgi/tstokbilgi.h"
#include "catalogue/ui/arama/tfrmaramasayfasi.h"
#include "catalogue/ui/hareket/tfrmstokhareket.h"
#include "catalogue/ui/muadil/tfrmmuadilsiparis.h"
#include "catalogue/ui/muadil/tfrmstokmuadil.h"
#include "catalogue/ui/tamamlayici/tfrmtamamlayici.h"
#include "catalogue/ui/tamamlayici/tfrmtamamlayiciurun.h"
#include "catalogue/ui/resim/resimlistesi.h"
#include "catalogue/ui/resim/tfrmresim.h"
#include "finance/ui/finans/tfrmfinanssayfasi.h"
#include "finance/ui/vade/tfrmvade.h"
#include "finance/ui/yaslandirma/bolgeyaslandirmasayfasi.h"
#include "finance/ui/yaslandirma/yaslandirmaraporu.h"
#include "finance/ui/yaslandirma/yaslandirmasayfasi.h"
#include "marketing/ui/pazarlamaicerigi.h"
#include "marketing/ui/plasiyerbildirimsayfasi.h"
#include "ordering/ui/musteri/caripaneli.h"
#include "ordering/ui/musteri/musterisecimi.h"
#include "ordering/ui/sepetekle/sepeteekleme.h"
#include "ordering/ui/sepet/tfrmsepetsayfasi.h"
#include "ordering/ui/pos/tfrmsanalpossayfasi.h"
#include "ordering/ui/siparis/siparisgonderme.h"
#include "ordering/web/webbrowserpos.h"
#include "ordering/ui/siparistakip/tfrmmusterisiparis.h"
#include "ordering/ui/siparistakip/tfrmsiparissayfasi.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QTabWidget>

int main(int argc, char** argv) {
    // The POS pages' web engine shares OpenGL contexts; it must be said
    // before the application exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // Exceptions that escape event handlers are passed to the error handler set on this object
    // further down.
    GuardedApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("ParcaSiparis"));
    QApplication::setApplicationName(QStringLiteral("ParcaSiparis"));
    QApplication::setApplicationVersion(QStringLiteral(PS_VERSION_STRING));

    DialogMessenger messenger;
    // The messenger is set before the first checks, because they may already show warnings.
    setMessenger(&messenger);

    // An installation folder other than the program's own (the demo
    // installations share one program file) is named by PS_KURULUM.
    settings::setProgramFolder(qEnvironmentVariable("PS_KURULUM"));
    // SingleInstance derives its key from this path, so the instance check depends on the folder
    // chosen above.
    const QString programFile =
        settings::programFile(QFileInfo(QCoreApplication::applicationFilePath()).fileName());

    SingleInstance instance(programFile);
    // When this is true, the running copy has already been asked to come to the front. This start
    // then leaves with exit code 0.
    if (instance.IsRunning()) {
        UyariGoster(QStringLiteral("Program zaten çalışıyor"), uyDikkat);
        return 0;
    }

    // The [Kurulum] values are read before any settings object exists. Without them the program
    // stops with exit code 1.
    const auto kurulum = ProgramOturumu::kurulumOku();
    if (!kurulum) {
        UyariGoster(QStringLiteral("Kurulum bilgileri okunamadı. Ayarlar.ini dosyasındaki [Kurulum] bölümünü "
                                   "(GirisSekli, TerminalNo, HesapKodu) kontrol ediniz."),
                    uyUyari);
        return 1;
    }

    // The locals from here on live until main returns. The lambdas stored in the sheets, steps and
    // contexts capture many of them by reference, and destruction runs in the reverse order of
    // declaration.
    TProperties props;
    TProgramUser user;
    SessionFlags flags;
    // The data module opens every connection through the engine factory, with the default demo
    // scale.
    TDataListeModul dataModule(engines::makeEngineFactory());
    TStokBilgi stokBilgi(dataModule.dbSirket, user);  // refilled for each product added to the basket
    // The hand-overs declared before the object exists check this pointer for null. Until it is
    // set they do nothing.
    SepeteEkleme* sepeteEkleme = nullptr;              // made with the main window, below
    GridStyles gridStyles;  // filled by ApplyAppearance, read by the grids when they paint
    // The session is created after the window; the sheets reach it through this pointer.
    ProgramOturumu* oturum = nullptr;
    YaslandirmaBaglam yaslandirmaBaglam;  // filled below, once the customer choice exists
    // Each sheet is registered under its tab name. A page pointer below stays null unless its
    // factory is called, which is why the later wiring checks those pointers.
    SheetFactory sheets;
    TfrmAramaSayfasi* arama = nullptr;
    // The equivalents window's hand-overs: movements and picture of a row;
    // "Stok Hareket" as the search grid's menu shows it.
    const auto muadilBaglami = [&](QWidget* m) {
        TfrmMuadilSiparis::Baglam mb;
        mb.db = &dataModule.dbSirket;
        mb.user = &user;
        // The search grid's menu items live under the main window.
        const QAction* stokHareket = m->findChild<QAction*>(QStringLiteral("mmStokHareket"));
        // If the menu item is missing, the item is treated as hidden.
        mb.stokHareketGorunur = stokHareket && stokHareket->isVisible();
        mb.stokHareket = [m, &dataModule, &user](const QString& kod, const QString& ad) {
            StokHareketPenceresiAc(m, dataModule.dbSirket, user, kod, ad);
        };
        mb.cariStokHareket = [m, &dataModule, &user, &props](const QString& kod, const QString& ad) {
            CariStokHareketPenceresiAc(m, dataModule.dbSirket, user, props, kod, ad);
        };
        mb.resimGoster = [m, &dataModule](const QString& kod, const QString& ad) {
            ResimPenceresiAc(m, dataModule.dbSirket, kod, ad);
        };
        return mb;
    };
    // Other lambdas capture the arama pointer by reference, so they see the page once this factory
    // has assigned it.
    sheets.set(QStringLiteral("tabArama"), [&](TfrmListeMain& m) {
        TfrmAramaSayfasi::Baglam b;
        b.props = &props;
        b.stiller = &gridStyles;
        b.baglantiKontrol = [&oturum, &m] { return !oturum || oturum->BaglantiKontrol(m); };
        b.alanAyarlari = [&m, &dataModule, &user, &props] { AlanAyarlar1Click(&m, dataModule.dbSirket, user, props); };
        b.siparisEkle = [&sepeteEkleme](const QString& stokKodu, const QString& kaynak) {
            if (sepeteEkleme)
                sepeteEkleme->SiparisEkle(stokKodu, kaynak);
        };
        // muadilBaglami is copied into the lambda; the copy still refers to the locals it
        // captured.
        b.muadilSiparis = [&m, &arama, muadilBaglami](const QString& muadilKod) {
            MuadilSiparisAc(&m, muadilBaglami(&m), muadilKod, aramaGridiKolonlari(arama ? arama->grid() : nullptr));
        };
        b.tamamlayiciUrunler = [&m, &dataModule, &arama](const QString& stokKodu) {
            TamamlayiciUrunAc(&m, dataModule.dbSirket, stokKodu, [&arama](const QString& liste) {
                if (arama)
                    arama->tamamlayiciIleAra(liste);
            });
        };
        b.resimGoster = [&m, &dataModule](const QString& kod, const QString& ad, GridView* liste) {
            // The navigator lives only for the call. Without a list, the picture window gets no
            // navigator.
            GridResimListesi gezgin(liste);
            ResimPenceresiAc(&m, dataModule.dbSirket, kod, ad, liste ? &gezgin : nullptr);
        };
        b.stokHareket = [&m, &dataModule, &user](const QString& kod, const QString& ad) {
            StokHareketPenceresiAc(&m, dataModule.dbSirket, user, kod, ad);
        };
        b.cariStokHareket = [&m, &dataModule, &user, &props](const QString& kod, const QString& ad) {
            CariStokHareketPenceresiAc(&m, dataModule.dbSirket, user, props, kod, ad);
        };
        // The pointer is stored before the page is returned, so later hand-overs can reach the
        // search grid.
        arama = new TfrmAramaSayfasi(m, std::move(b));
        return arama;
    });
    TfrmSepetSayfasi* sepetSayfasi = nullptr;
    sheets.set(QStringLiteral("tabSepet"), [&](TfrmListeMain& m) {
        TfrmSepetSayfasi::Baglam b;
        b.props = &props;
        b.stiller = &gridStyles;
        b.resimGoster = [&m, &dataModule](const QString& kod, const QString& ad) {
            ResimPenceresiAc(&m, dataModule.dbSirket, kod, ad);
        };
        // The columns come from the basket grid and the search grid; either may be null.
        b.muadilSiparis = [&m, &arama, &sepetSayfasi, muadilBaglami](const QString& muadilKod) {
            MuadilSiparisAc(&m, muadilBaglami(&m), muadilKod,
                            sepetGridiKolonlari(sepetSayfasi ? sepetSayfasi->grid() : nullptr,
                                                arama ? arama->grid() : nullptr));
        };
        sepetSayfasi = new TfrmSepetSayfasi(m, std::move(b));
        return sepetSayfasi;
    });
    // The finance sheet: the account statement and the invoice detail; the
    // other finance pages are placed on it by their features.
    TfrmFinansSayfasi* finansSayfasi = nullptr;
    sheets.set(QStringLiteral("tabFinans"), [&](TfrmListeMain& m) {
        TfrmFinansSayfasi::Baglam b;
        b.props = &props;
        b.stiller = &gridStyles;
        // The finance settings are read once, when the sheet is created.
        b.araclar.ayarlar = FinansAyarlari::oku();
        // Without a session, this check returns false, so the query is refused.
        b.islemSorgu = [&oturum, &m] { return oturum && oturum->IslemSorgu(m); };
        b.yaslandirmaRaporu = [&yaslandirmaBaglam, &m](const QString& kod) {
            YaslandirmaRaporu(&m, yaslandirmaBaglam, kod);
        };
        finansSayfasi = new TfrmFinansSayfasi(m, std::move(b));
        return finansSayfasi;
    });
    TfrmSanalPosSayfasi* posSayfasi = nullptr;
    sheets.set(QStringLiteral("tabSanalPOS"), [&](TfrmListeMain& m) {
        TfrmSanalPosSayfasi::Baglam b;
        b.props = &props;
        b.tarayiciYap = webEnginePosTarayiciYap;
        posSayfasi = new TfrmSanalPosSayfasi(m, std::move(b));
        return posSayfasi;
    });
    // The orders sheet: order tracking and the open order balances.
    TfrmSiparisSayfasi* siparisSayfasi = nullptr;
    sheets.set(QStringLiteral("tabSiparis"), [&](TfrmListeMain& m) {
        TfrmSiparisSayfasi::Baglam b;
        b.props = &props;
        b.stiller = &gridStyles;
        // A balance row is added to the basket only once the add-to-basket object exists.
        b.bakiyeSepeteEkle = [&sepeteEkleme](const db::DataSet& bakiye) {
            if (sepeteEkleme)
                sepeteEkleme->SepeteekleSipariptalKayddaoluturur1Click(bakiye);
        };
        b.muadilSiparis = [&m, &arama, muadilBaglami](const QString& muadilKod) {
            MuadilSiparisAc(&m, muadilBaglami(&m), muadilKod, aramaGridiKolonlari(arama ? arama->grid() : nullptr));
        };
        siparisSayfasi = new TfrmSiparisSayfasi(m, std::move(b));
        return siparisSayfasi;
    });
    // The ERP routines for one action, with the logged-in user's ERP login:
    // the automation's embedded implementation writes the ERP tables of the
    // order database (or of the company database named by AktarimSirketi on
    // SQL Server).
    const auto netsisYap = [&dataModule, &props, &user] {
        netsis::EmbeddedOptions o;
        o.connector = [&dataModule](const netsis::CompanyLogin& login) {
            db::ConnectionParams p = dataModule.sirketParams();
            // On SQL Server a company database named by the login replaces the database name. The
            // embedded engine keeps the order database.
            if (!engines::usesEmbedded(p) && !login.companyDatabase.isEmpty())
                p.database = login.companyDatabase;
            return dataModule.createEngine(p);
        };
        NetsisConnectionSettings s;
        s.companyDatabase = props.AktarimSirketi;
        s.netsisUser = user.TicarisetUser;
        s.netsisPassword = user.TicarisetPassword;
        return std::make_unique<NetsisIslemleri>(netsis::embeddedKernelFactory(std::move(o)), std::move(s));
    };
    // Sales support: the approval queue. Opening an order and the transfer
    // into the ERP are wired with the order detail and the transfer.
    KaynakSesOynatici sesOynatici;
    TfrmSatisDestek* satisDestek = nullptr;
    sheets.set(QStringLiteral("tabSatisDestek"), [&](TfrmListeMain& m) {
        TfrmSatisDestek::Baglam b;
        b.dbSirket = &dataModule.dbSirket;
        b.user = &user;
        b.stiller = &gridStyles;
        b.ses = &sesOynatici;
        b.popupMessage = [&satisDestek](const QString& mesaj, const QString& adet) {
            // Clicking the popup brings the approval queue forward, but only if the sales support
            // page exists.
            PopupMessage(mesaj, adet, [&satisDestek] {
                if (satisDestek)
                    satisDestek->siparisOnayOneGetir();
            });
        };
        // The ERP object is destroyed when this lambda returns. The order detail therefore gets a
        // raw pointer that is valid only during SiparisDetayAc.
        b.siparisAc = [&](int siparisNo) {
            const auto netsis = netsisYap();
            SiparisDetayBaglami d;
            d.dbSirket = &dataModule.dbSirket;
            d.netsis = netsis.get();
            d.props = &props;
            d.user = &user;
            d.yaslandirmaRaporu = [&yaslandirmaBaglam](QWidget* parent, const QString& kod) {
                YaslandirmaRaporu(parent, yaslandirmaBaglam, kod);
            };
            SiparisDetayAc(&m, d, siparisNo);
        };
        b.netsisAktar = [&](const QList<int>& siparisNolar) {
            const auto netsis = netsisYap();
            SiparisAktarimi::Baglam a;
            a.dbSirket = &dataModule.dbSirket;
            a.netsis = netsis.get();
            a.props = &props;
            a.user = &user;
            // The preloader is centred on the main window while the transfer is busy and hidden
            // afterwards.
            a.mesgul = [&m](bool goster) {
                if (goster)
                    m.preloader()->showCentred(&m);
                else
                    m.preloader()->hide();
            };
            // A short-lived transfer object handles each request.
            SiparisAktarimi(a).mmNetsisAktar(siparisNolar);
        };
        // Buttons are matched to actions by their object names.
        b.islemler.insert(QStringLiteral("btnMuadilUrun"), [&m, &dataModule] { MuadilTanimlamaAc(&m, dataModule.dbSirket); });
        b.islemler.insert(QStringLiteral("btnTamamlayiciUrun"),
                          [&m, &dataModule] { TamamlayiciTanimlamaAc(&m, dataModule.dbSirket); });
        satisDestek = new TfrmSatisDestek(m, std::move(b));
        return satisDestek;
    });
    // The main window receives the sheet factories registered above.
    TfrmListeMain main(dataModule, user, flags, sheets);
    // Built after the window because it needs &main. Setting sepeteEkleme right after enables the
    // hand-overs that were waiting for it.
    SepeteEkleme sepeteEkle({&dataModule.dbSirket, &user, &props, &stokBilgi, &main,
                             [&arama] { return aramaGridAynasi(arama ? arama->grid() : nullptr); },
                             [&main, &dataModule](const QString& kod, const QString& ad) {
                                 ResimPenceresiAc(&main, dataModule.dbSirket, kod, ad);
                             },
                             {}, {}});
    sepeteEkleme = &sepeteEkle;
    // A second start restores the window from minimised, raises it and gives it focus.
    QObject::connect(&instance, &SingleInstance::activationRequested, &main, [&main] {
        main.setWindowState(main.windowState() & ~Qt::WindowMinimized);
        main.raise();
        main.activateWindow();
    });

    GridLocalizer gridTexts;
    // The grid styles and texts are filled from the settings before the window is shown. The grids
    // read them when they paint.
    ApplyAppearance(props, &main, gridStyles, gridTexts);

    // The session comes after the window. setKurulum comes before installSteps, and oturum is set
    // last, so the sheets' checks start calling the session.
    ProgramOturumu session(dataModule, props, user, flags, sistemSifreKasasi());
    session.setKurulum(*kurulum);
    session.installSteps(main);
    oturum = &session;
    // The search sheet's steps follow the session's own.
    const auto zincir = [](std::function<void()>& adim, std::function<void()> sonra) {
        adim = [onceki = adim, sonra = std::move(sonra)] {
            if (onceki)
                onceki();
            sonra();
        };
    };
    // Each lambda captures the search page pointer's current value, not the variable.
    zincir(main.steps().readServerSettings, [arama] { arama->sunucuAyarlariniUygula(); });
    zincir(main.steps().loadLists, [arama] { arama->listeleriYukle(); });
    zincir(main.steps().applyFirmOverrides, [arama] { arama->firmaListeleriniYukle(); });
    // The current customer: loading, the change of customer, the quick list on
    // the left of the basket sheet, the customer information window.
    MusteriSecimi::Baglam musteriBaglam;
    musteriBaglam.main = &main;
    musteriBaglam.dbSirket = &dataModule.dbSirket;
    musteriBaglam.user = &user;
    musteriBaglam.props = &props;
    musteriBaglam.aramaTemizle = [arama] { arama->actTemizleExecute(); };
    musteriBaglam.aramaBul = [arama] { arama->actBulExecute(); };
    // This reports whether the search page has any criteria entered.
    musteriBaglam.aramaKriterVar = [arama] { return arama->vrtkontrol(); };
    musteriBaglam.baglantiKontrol = [&session, &main] { return session.BaglantiKontrol(main); };
    MusteriSecimi musteriSecimi(std::move(musteriBaglam));
    // The session loads a customer through the customer choice.
    session.musteriYukle = [&musteriSecimi](const QString& kod, int terminal) { musteriSecimi.MusteriYukle(kod, terminal); };
    musteriSecimi.installSteps();
    // The hook for printing the account statement is set only when the finance sheet exists.
    if (finansSayfasi)
        musteriSecimi.kancalar().CariHesapYazdir = [finansSayfasi](const QString& kod) {
            finansSayfasi->cariHareket()->CariHareketYazdir(kod);
        };

    // Aging: the finance sheet's calculation page (also the special aging after
    // a change of customer and at start-up) and the sales reps' regional list.
    yaslandirmaBaglam.dbSirket = &dataModule.dbSirket;
    yaslandirmaBaglam.user = &user;
    yaslandirmaBaglam.props = &props;
    yaslandirmaBaglam.flags = &flags;
    yaslandirmaBaglam.stiller = &gridStyles;
    // The hook is looked up at each call, so a later change to it is followed. If the hook is
    // empty, nothing is printed.
    yaslandirmaBaglam.cariHareketYazdir = [&musteriSecimi](const QString& kod) {
        if (musteriSecimi.kancalar().CariHesapYazdir)
            musteriSecimi.kancalar().CariHesapYazdir(kod);
    };
    // Returns null when the sheet, its sub-page control or the named child is missing.
    const auto altSayfa = [&main](const char* sayfa, const char* ad) -> QWidget* {
        WorkSheet* s = main.sheet(QLatin1String(sayfa));
        return s && s->subPageControl() ? s->subPageControl()->findChild<QWidget*>(QLatin1String(ad)) : nullptr;
    };
    if (QWidget* sayfa = altSayfa("tabFinans", "tabYaslandirma")) {
        YaslandirmaSayfasi* yaslandirmaSayfasi = yaslandirmaSayfasiOlustur(sayfa, yaslandirmaBaglam);
        // After a change of customer, the special aging runs on the finance sheet's aging page.
        musteriSecimi.kancalar().YaslandirmaRaporu2 = [yaslandirmaSayfasi](const QString& kod) {
            return yaslandirmaSayfasi->YaslandirmaRaporu2(kod);
        };
    }
    if (QWidget* sayfa = altSayfa("tabPlasiyer", "tabBolgeYaslandirma"))
        bolgeYaslandirmaSayfasiOlustur(sayfa, yaslandirmaBaglam);
    // The representatives' notifications.
    if (QWidget* sayfa = altSayfa("tabPlasiyer", "tabPlsBildirim"); sayfa && sayfa->layout())
        sayfa->layout()->addWidget(plasiyerBildirimSayfasiOlustur(dataModule.dbSirket, sayfa));

    // The basket sheet's hand-overs to the customer and the add-to-basket features.
    if (sepetSayfasi) {
        // The customer quick list becomes the basket sheet's left panel.
        sepetSayfasi->solPaneliYerlestir(musteriSecimi.cariPaneliOlustur(sepetSayfasi));
        auto& sb = sepetSayfasi->baglam();
        sb.siparisEkle = [&sepeteEkle](const QString& stokKodu, const QString& kaynak) {
            sepeteEkle.SiparisEkle(stokKodu, kaynak);
        };
        // Pasting reads the clipboard text at the moment of the action.
        sb.panodanSepeteEkle = [&sepeteEkle, sepetSayfasi] {
            sepeteEkle.PanodanSepeteEkle(sepetSayfasi, QGuiApplication::clipboard()->text());
        };
        // Always reports success; the terminal is the logged-in user's TerninalNo.
        sb.musteriYukle = [&musteriSecimi, &user](const QString& kod) {
            musteriSecimi.MusteriYukle(kod, user.TerninalNo);
            return true;
        };
        sb.hizliCariYenile = [&musteriSecimi] { musteriSecimi.sepetGosterildi(); };
    }
    // Sending the basket as an order, and the overdue-debt warning it owns.
    SiparisGonderme::Baglam siparisBaglam;
    siparisBaglam.main = &main;
    siparisBaglam.dbSirket = &dataModule.dbSirket;
    siparisBaglam.user = &user;
    siparisBaglam.props = &props;
    // This may be null when the basket sheet was not created.
    siparisBaglam.sepet = sepetSayfasi;
    siparisBaglam.musteriYukle = [&musteriSecimi](const QString& kod, int t) { musteriSecimi.MusteriYukle(kod, t); };
    // Advance payment: the POS sheet's payment page, in its browser or the default one.
    siparisBaglam.sanalPosaGec = [&posSayfasi] { posSayfasi->siparisOdemesineGec(); };
    siparisBaglam.sanalPosAc = [&posSayfasi](const QString& adres, bool harici) { posSayfasi->adresAc(adres, harici); };
    SiparisGonderme siparisGonderme(std::move(siparisBaglam));
    // The overdue check runs after a change of customer and at the start-up warnings.
    musteriSecimi.kancalar().VadeKontrol = [&siparisGonderme] { siparisGonderme.VadeKontrol(); };
    zincir(main.steps().startupWarnings, [&siparisGonderme] { siparisGonderme.VadeKontrol(); });
    if (sepetSayfasi)
        sepetSayfasi->baglam().siparisGonder = [&siparisGonderme] { siparisGonderme.actHemenSiparisExecute(); };
    if (siparisSayfasi)
        zincir(main.steps().orderBalances, [siparisSayfasi] { siparisSayfasi->SiparisBakiyeBaslangic(); });
    // The search list's order-balance windows, for the focused product and for the customer.
    if (auto* mm = main.findChild<QAction*>(QStringLiteral("mmSiparisBakiye")))
        QObject::connect(mm, &QAction::triggered, &main, [&main, &dataModule, &arama] {
            // With no search page or no focused stock code, no window opens.
            const QString kod = arama ? arama->grid()->focusedValue(QStringLiteral("stok_kodu")).toString() : QString();
            if (kod.isEmpty())
                return;
            // A modal window on the stack, filtered by the focused product.
            TfrmMusteriSiparis frm(dataModule.dbSirket, &main);
            frm.fStokKodu = kod;
            frm.exec();
        });
    if (auto* mm = main.findChild<QAction*>(QStringLiteral("mmSiparisBakiyeCari")))
        QObject::connect(mm, &QAction::triggered, &main, [&main, &dataModule, &user] {
            TfrmMusteriSiparisCari frm(dataModule.dbSirket, user, &main);
            frm.exec();
        });
    // Banners, footer, messages and the ticker. The picture loads run on
    // threads with connections of their own ("banner"), made by the data
    // module's engine factory.
    PazarlamaIcerigi::Baglam pazarlamaBaglam;
    pazarlamaBaglam.main = &main;
    pazarlamaBaglam.dbSirket = &dataModule.dbSirket;
    pazarlamaBaglam.user = &user;
    pazarlamaBaglam.props = &props;
    // Each call builds a new engine from the company parameters of that moment, so every picture
    // thread gets its own connection.
    pazarlamaBaglam.bannerBaglantisi = [&dataModule] {
        return pazarlama::bannerBaglantisi(dataModule.sirketParams(), [&dataModule](const db::ConnectionParams& p) {
            return dataModule.createEngine(p);
        });
    };
    // Switches to the search sheet, fills the criteria with the text and brand, and runs the
    // search.
    pazarlamaBaglam.aramaYap = [arama, &main](const QString& metin, const QString& marka) {
        if (!arama)
            return;
        main.showSheet(QStringLiteral("tabArama"));
        PazarlamaIcerigi::aramaKriterleriniDoldur(arama, metin, marka);
        arama->actBulExecute();
    };
    pazarlamaBaglam.aramaTemizle = [arama] { PazarlamaIcerigi::aramaKriterleriniTemizle(arama); };
    pazarlamaBaglam.tarayiciOnbellegiTemizle = webEngineOnbellegiTemizle;
    PazarlamaIcerigi pazarlamaIcerigi(std::move(pazarlamaBaglam));
    pazarlamaIcerigi.yerlestir(arama);
    pazarlamaIcerigi.installSteps();
    // Wires the toolbar's average due-date calculator into the main window.
    vadeHesabiniBagla(main);  // the toolbar's average due-date calculator
    // This gives 1 for a filled basket and 0 otherwise, not a row count.
    main.steps().basketRowCount = [&sepetSayfasi] { return sepetSayfasi && sepetSayfasi->SepetDoluMu() ? 1 : 0; };
    main.steps().storeControlStates = [&props, &main] {
        // The control states are stored under the company name held in FCompanyBr.
        settings::PropertiesStore store(props.FCompanyBr);
        storeControlStates(&main, store);
    };

    // Every exception that escapes an event handler reaches the error handler.
    TfrmHata::Baglam hataPenceresi;
    hataPenceresi.ayarlar = &props;
    hataPenceresi.user = &user;
    // The mail values are copied now, so later changes to props do not reach the error mail.
    hataPenceresi.posta = HataPostaAyarlari{props.MailSunucu, props.MailPort, props.MailKullanici, props.MailAlici,
                                            props.MailCaDosyasi};
    // After an error, the connection is checked only when ZKTHost is false.
    HataYakalayici hataYakalayici(hataYakalayiciBaglami(&main, flags, hataPenceresi, [&] {
        if (!props.ZKTHost)  // the reconnect check runs only with the presence service
            session.BaglantiKontrol(main);
    }));
    app.setHataYakalayici(&hataYakalayici);
    // Errors reported by the window's steps go to the same handler, tagged with the window's name.
    main.steps().reportError = [&hataYakalayici](std::exception_ptr hata) {
        HataYakalayici::yakalandi(&hataYakalayici, "TfrmListeMain", std::move(hata));
    };

    main.show();
    const int rc = app.exec();
    // The handler is cleared here because it is destroyed before app, which was declared earlier.
    app.setHataYakalayici(nullptr);
    return rc;
}
