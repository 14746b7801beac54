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
#include "app/ui/mainwindow/tfrmlistemain.h"
#include "app/ui/startup/programoturumu.h"
#include "app/ui/grid/gridlayout.h"
#include "catalogue/core/stokbilgi/tstokbilgi.h"
#include "catalogue/ui/arama/tfrmaramasayfasi.h"
#include "catalogue/ui/hareket/tfrmstokhareket.h"
#include "catalogue/ui/resim/resimlistesi.h"
#include "catalogue/ui/resim/tfrmresim.h"
#include "finance/ui/vade/tfrmvade.h"
#include "marketing/ui/pazarlamaicerigi.h"
#include "ordering/ui/musteri/caripaneli.h"
#include "ordering/ui/musteri/musterisecimi.h"
#include "ordering/ui/sepetekle/sepeteekleme.h"
#include "ordering/ui/sepet/tfrmsepetsayfasi.h"
#include "ordering/ui/siparis/siparisgonderme.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QUrl>
#include <QGuiApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QTabWidget>

int main(int argc, char** argv) {
    GuardedApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("ParcaSiparis"));
    QApplication::setApplicationName(QStringLiteral("ParcaSiparis"));
    QApplication::setApplicationVersion(QStringLiteral(PS_VERSION_STRING));

    DialogMessenger messenger;
    setMessenger(&messenger);

    // An installation folder other than the program's own (the demo
    // installations share one program file) is named by PS_KURULUM.
    settings::setProgramFolder(qEnvironmentVariable("PS_KURULUM"));
    const QString programFile =
        settings::programFile(QFileInfo(QCoreApplication::applicationFilePath()).fileName());

    SingleInstance instance(programFile);
    if (instance.IsRunning()) {
        UyariGoster(QStringLiteral("Program zaten çalışıyor"), uyDikkat);
        return 0;
    }

    const auto kurulum = ProgramOturumu::kurulumOku();
    if (!kurulum) {
        UyariGoster(QStringLiteral("Kurulum bilgileri okunamadı. Ayarlar.ini dosyasındaki [Kurulum] bölümünü "
                                   "(GirisSekli, TerminalNo, HesapKodu) kontrol ediniz."),
                    uyUyari);
        return 1;
    }

    TProperties props;
    TProgramUser user;
    SessionFlags flags;
    TDataListeModul dataModule(engines::makeEngineFactory());
    TStokBilgi stokBilgi(dataModule.dbSirket, user);  // refilled for each product added to the basket
    SepeteEkleme* sepeteEkleme = nullptr;              // made with the main window, below
    GridStyles gridStyles;  // filled by ApplyAppearance, read by the grids when they paint
    // The session is created after the window; the sheets reach it through this pointer.
    ProgramOturumu* oturum = nullptr;
    SheetFactory sheets;
    TfrmAramaSayfasi* arama = nullptr;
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
        b.resimGoster = [&m, &dataModule](const QString& kod, const QString& ad, GridView* liste) {
            GridResimListesi gezgin(liste);
            ResimPenceresiAc(&m, dataModule.dbSirket, kod, ad, liste ? &gezgin : nullptr);
        };
        b.stokHareket = [&m, &dataModule, &user](const QString& kod, const QString& ad) {
            StokHareketPenceresiAc(&m, dataModule.dbSirket, user, kod, ad);
        };
        b.cariStokHareket = [&m, &dataModule, &user, &props](const QString& kod, const QString& ad) {
            CariStokHareketPenceresiAc(&m, dataModule.dbSirket, user, props, kod, ad);
        };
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
        sepetSayfasi = new TfrmSepetSayfasi(m, std::move(b));
        return sepetSayfasi;
    });
    TfrmListeMain main(dataModule, user, flags, sheets);
    SepeteEkleme sepeteEkle({&dataModule.dbSirket, &user, &props, &stokBilgi, &main,
                             [&arama] { return aramaGridAynasi(arama ? arama->grid() : nullptr); },
                             [&main, &dataModule](const QString& kod, const QString& ad) {
                                 ResimPenceresiAc(&main, dataModule.dbSirket, kod, ad);
                             },
                             {}, {}});
    sepeteEkleme = &sepeteEkle;
    QObject::connect(&instance, &SingleInstance::activationRequested, &main, [&main] {
        main.setWindowState(main.windowState() & ~Qt::WindowMinimized);
        main.raise();
        main.activateWindow();
    });

    GridLocalizer gridTexts;
    ApplyAppearance(props, &main, gridStyles, gridTexts);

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
    musteriBaglam.aramaKriterVar = [arama] { return arama->vrtkontrol(); };
    musteriBaglam.baglantiKontrol = [&session, &main] { return session.BaglantiKontrol(main); };
    MusteriSecimi musteriSecimi(std::move(musteriBaglam));
    session.musteriYukle = [&musteriSecimi](const QString& kod, int terminal) { musteriSecimi.MusteriYukle(kod, terminal); };
    musteriSecimi.installSteps();

    // The basket sheet's hand-overs to the customer and the add-to-basket features.
    if (sepetSayfasi) {
        sepetSayfasi->solPaneliYerlestir(musteriSecimi.cariPaneliOlustur(sepetSayfasi));
        auto& sb = sepetSayfasi->baglam();
        sb.siparisEkle = [&sepeteEkle](const QString& stokKodu, const QString& kaynak) {
            sepeteEkle.SiparisEkle(stokKodu, kaynak);
        };
        sb.panodanSepeteEkle = [&sepeteEkle, sepetSayfasi] {
            sepeteEkle.PanodanSepeteEkle(sepetSayfasi, QGuiApplication::clipboard()->text());
        };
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
    siparisBaglam.sepet = sepetSayfasi;
    siparisBaglam.musteriYukle = [&musteriSecimi](const QString& kod, int t) { musteriSecimi.MusteriYukle(kod, t); };
    // The POS sheet's browser is not there yet: both ways open the default browser.
    siparisBaglam.sanalPosAc = [](const QString& adres, bool) { QDesktopServices::openUrl(QUrl(adres)); };
    SiparisGonderme siparisGonderme(std::move(siparisBaglam));
    musteriSecimi.kancalar().VadeKontrol = [&siparisGonderme] { siparisGonderme.VadeKontrol(); };
    zincir(main.steps().startupWarnings, [&siparisGonderme] { siparisGonderme.VadeKontrol(); });
    if (sepetSayfasi)
        sepetSayfasi->baglam().siparisGonder = [&siparisGonderme] { siparisGonderme.actHemenSiparisExecute(); };
    // Banners, footer, messages and the ticker. The picture loads run on
    // threads with connections of their own ("banner"), made by the data
    // module's engine factory.
    PazarlamaIcerigi::Baglam pazarlamaBaglam;
    pazarlamaBaglam.main = &main;
    pazarlamaBaglam.dbSirket = &dataModule.dbSirket;
    pazarlamaBaglam.user = &user;
    pazarlamaBaglam.props = &props;
    pazarlamaBaglam.bannerBaglantisi = [&dataModule] {
        return pazarlama::bannerBaglantisi(dataModule.sirketParams(), [&dataModule](const db::ConnectionParams& p) {
            return dataModule.createEngine(p);
        });
    };
    pazarlamaBaglam.aramaYap = [arama, &main](const QString& metin, const QString& marka) {
        if (!arama)
            return;
        main.showSheet(QStringLiteral("tabArama"));
        PazarlamaIcerigi::aramaKriterleriniDoldur(arama, metin, marka);
        arama->actBulExecute();
    };
    pazarlamaBaglam.aramaTemizle = [arama] { PazarlamaIcerigi::aramaKriterleriniTemizle(arama); };
    PazarlamaIcerigi pazarlamaIcerigi(std::move(pazarlamaBaglam));
    pazarlamaIcerigi.yerlestir(arama);
    pazarlamaIcerigi.installSteps();
    vadeHesabiniBagla(main);  // the toolbar's average due-date calculator
    main.steps().basketRowCount = [&sepetSayfasi] { return sepetSayfasi && sepetSayfasi->SepetDoluMu() ? 1 : 0; };
    main.steps().storeControlStates = [&props, &main] {
        settings::PropertiesStore store(props.FCompanyBr);
        storeControlStates(&main, store);
    };

    // Every exception that escapes an event handler reaches the error handler.
    TfrmHata::Baglam hataPenceresi;
    hataPenceresi.ayarlar = &props;
    hataPenceresi.user = &user;
    hataPenceresi.posta = HataPostaAyarlari{props.MailSunucu, props.MailPort, props.MailKullanici, props.MailAlici,
                                            props.MailCaDosyasi};
    HataYakalayici hataYakalayici(hataYakalayiciBaglami(&main, flags, hataPenceresi, [&] {
        if (!props.ZKTHost)  // the reconnect check runs only with the presence service
            session.BaglantiKontrol(main);
    }));
    app.setHataYakalayici(&hataYakalayici);
    main.steps().reportError = [&hataYakalayici](std::exception_ptr hata) {
        HataYakalayici::yakalandi(&hataYakalayici, "TfrmListeMain", std::move(hata));
    };

    main.show();
    const int rc = app.exec();
    app.setHataYakalayici(nullptr);
    return rc;
}
