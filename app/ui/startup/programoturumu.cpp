/*
 * Runs one program session. It reads the installation identity and connection settings, drives the
 * login dialog through callbacks, and fills the main window's start-up steps with session work.
 * The object holds references to the data module, settings, user and session flags that the window
 * and other features share, so every step reads and writes those shared objects. setKurulum must
 * come before login, because the login callbacks read m_kurulum. The login, the customer choice
 * and the loaded rights flow into the user object, and from there into pages, buttons and columns
 * through yetkileriUygula.
 */
#include "app/ui/startup/programoturumu.h"

#include "app/core/common/messages.h"
#include "app/core/common/network.h"
#include "app/core/common/surum.h"
#include "app/core/db/datamodule.h"
#include "app/core/db/dberror.h"
#include "app/core/session/presence.h"
#include "app/core/session/sifredegistirme.h"
#include "app/core/session/sifrekasasi.h"
#include "app/core/settings/inifile.h"
#include "app/core/settings/programfolder.h"
#include "app/core/settings/settingserror.h"
#include "app/core/settings/tproperties.h"
#include "app/ui/grid/firmaayariuygula.h"
#include "app/ui/grid/gridlayout.h"
#include "app/ui/login/sifrepencereleri.h"
#include "app/ui/rehber/trehber.h"
#include "app/ui/login/tfrmgirisekrani.h"
#include "app/ui/mainwindow/auxwindows.h"
#include "app/ui/mainwindow/tfrmlistemain.h"
#include "app/ui/startup/sunucuayarlarigorunumu.h"

#include <QAction>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QApplication>
#include <QTabWidget>
#include <QTimer>

namespace {
const QString kIni = QStringLiteral("Ayarlar.ini");
}

ProgramOturumu::ProgramOturumu(TDataListeModul& dm, TProperties& props, TProgramUser& user, SessionFlags& flags,
                               std::unique_ptr<SifreKasasi> kasa, QObject* parent)
    : QObject(parent), m_dm(dm), m_props(props), m_user(user), m_flags(flags), m_kasa(std::move(kasa)),
      m_giris(dm, user) {}

ProgramOturumu::~ProgramOturumu() = default;

// Returns nothing when the file cannot be loaded, when either number is missing or not an integer,
// when GirisSekli is neither 0 nor 1, or when HesapKodu is blank after trimming. Example:
// GirisSekli=2 parses but still gives nothing.
std::optional<KurulumKimligi> ProgramOturumu::kurulumOku() {
    const auto ini = settings::loadIniFile(settings::programFile(kIni));
    if (!ini.ok())
        return std::nullopt;
    bool okMode = false, okTerminal = false;
    KurulumKimligi k;
    const QString sect = QStringLiteral("Kurulum");
    k.girisSekli = IniOku(kIni, sect, QStringLiteral("GirisSekli"), QString()).toInt(&okMode);
    k.terminalNo = IniOku(kIni, sect, QStringLiteral("TerminalNo"), QString()).toInt(&okTerminal);
    k.hesapKodu = IniOku(kIni, sect, QStringLiteral("HesapKodu"), QString()).trimmed();
    if (!okMode || !okTerminal || (k.girisSekli != 0 && k.girisSekli != 1) || k.hesapKodu.isEmpty())
        return std::nullopt;
    return k;
}

// "ilk" applies only when the key is missing.
QString ProgramOturumu::ilkSifre() { return IniOku(kIni, QStringLiteral("Kurulum"), QStringLiteral("IlkSifre"), QStringLiteral("ilk")); }

BaglantiAyarlari ProgramOturumu::baglantiAyarlari(bool* gecerli) const {
    BaglantiAyarlari a;
    // The file's readability is checked first. A SettingsError from any getter below also marks
    // the settings invalid, and the fields read before the throw keep their values.
    bool ok = settings::loadIniFile(settings::programFile(kIni)).ok();
    try {
        a.hostName = m_props.HostName();
        a.servisHost = m_props.ServisHost();
        a.port = m_props.Port();
        a.caFile = m_props.CAFile();
        // An installation on the embedded database has no credentials to decipher.
        const auto plain = [this](const QString& stored) {
            return stored.isEmpty() ? QString() : m_props.decipherCredential(stored);
        };
        a.dbUser = plain(m_props.FUserName);
        a.dbPassword = plain(m_props.FPassword);
        a.dbName = plain(m_props.FDatabase);
    } catch (const settings::SettingsError&) {
        ok = false;
    }
    a.zktHost = m_props.ZKTHost;
    if (!ok)
        a.hostName = QStringLiteral("ayarlar.okunamadi.invalid");  // a name that never resolves
    if (gecerli)
        *gecerli = ok;
    return a;
}

bool ProgramOturumu::login(TfrmListeMain& main) {
    TfrmGirisEkrani::Baglam b;
    b.kurulum = m_kurulum;
    b.kasa = m_kasa.get();
    b.surum = ProgramSurumu();
    // Returns the login result code. Unreadable settings give grBaglantiYok only when the typed
    // code is the installation's account code; any other code goes on to the test with the
    // unusable host.
    b.girisTest = [this](const QString& kod, const QString& sifre) {
        bool gecerli = true;
        const BaglantiAyarlari a = baglantiAyarlari(&gecerli);
        if (!gecerli && kod == m_kurulum.hesapKodu)
            return int(grBaglantiYok);
        // The user gets the installation's account and terminal before the test. KDatabase takes
        // the deciphered database name afterwards, whatever the result.
        m_user.KullaniciKodu = m_kurulum.hesapKodu;
        m_user.TerninalNo = m_kurulum.terminalNo;
        const int sonuc = m_giris.KullaniciGirisTest(kod, sifre, m_kurulum, false, a, ProgramSurumu());
        m_props.KDatabase = a.dbName;
        return sonuc;
    };
    // Runs once a login is accepted. The flag marks the session as started, and in customer mode
    // (girisSekli 1) the typed code becomes the current customer.
    b.girisKabul = [this](const QString& kod, const QString& sifre) {
        m_flags.girisYapildi = true;
        if (m_kurulum.girisSekli == 1) {
            // The customer's own account.
            if (musteriYukle)
                musteriYukle(kod, m_kurulum.terminalNo);
            else
                m_user.CariKodu = kod;
        }
        // A login with the configured first password marks the session for the forced change step.
        if (sifre == ilkSifre())
            m_flags.sifreDegismeli = true;
    };
    // "Local" decides the host before the login test reads it.
    b.localAyarla = [this](bool local) { m_props.setLocalConnection(local); };
    b.resim = [this] { return girisResmi(); };
    // Opens the transfer window with whatever host and port were read before any failure. The port
    // stays 1433 when reading fails, and the warning is shown first.
    b.portKontrol = [this, &main] {
        QString host;
        int port = 1433;
        try {
            host = m_props.HostName();
            port = m_props.Port();
        } catch (const settings::SettingsError& e) {
            UyariGoster(e.message(), uyUyari);
        }
        TfrmTransfer t(host, quint16(port), m_props.FirmaUnvan, &main);
        t.exec();
    };
    b.uzaktanYardim = [&main] { main.btnRemoteDesktopClick(); };
    TfrmGirisEkrani w(b, &main);
    w.exec();
    // True only when the login dialog reports a completed login.
    return w.girisYapildi();
}

QPixmap ProgramOturumu::girisResmi() const {
    // The distributor's own picture, fetched to Media/Giris.jpg beside the
    // program; any failure leaves the program's own picture.
    if (!m_props.GirisResmi)
        return {};
    // A picture is fetched only when the setting is on and UrlErisilebilir confirms the address
    // first.
    const QString adres = m_props.FCompanyWeb + QStringLiteral("/zkt/giris.jpg");
    if (!UrlErisilebilir(adres))
        return {};
    const QString klasor = settings::programFile(QStringLiteral("Media"));
    QDir().mkpath(klasor);
    // A local event loop waits for the reply or for 5 seconds, whichever comes first. User input
    // is excluded, so the login screen cannot be used in the meantime.
    QNetworkAccessManager ag;
    QNetworkReply* cevap = ag.get(QNetworkRequest(QUrl(adres)));
    QEventLoop bekle;
    QObject::connect(cevap, &QNetworkReply::finished, &bekle, &QEventLoop::quit);
    QTimer::singleShot(5000, &bekle, &QEventLoop::quit);
    bekle.exec(QEventLoop::ExcludeUserInputEvents);
    QPixmap resim;
    // A timed-out reply is not finished and leaves an empty pixmap. On success the bytes are saved
    // to Media/Giris.jpg and also loaded into the pixmap.
    if (cevap->isFinished() && cevap->error() == QNetworkReply::NoError) {
        const QByteArray veri = cevap->readAll();
        QFile dosya(QDir(klasor).filePath(QStringLiteral("Giris.jpg")));
        if (dosya.open(QIODevice::WriteOnly))
            dosya.write(veri);
        resim.loadFromData(veri);
    }
    // abort stops a request that is still running after the timeout; deleteLater then releases the
    // reply.
    cevap->abort();
    cevap->deleteLater();
    return resim;
}

void ProgramOturumu::ProgramAktifMi(TfrmListeMain& main) {
    // Nothing happens when no passive message comes back for the user's type.
    const auto mesaj = m_giris.programPasifMesaji(m_user.KullaniciTipi);
    if (!mesaj)
        return;
    UyariGoster(*mesaj, uyDikkat);
    m_flags.girisYapildi = false;
    main.close();
    // The application ends once the running handler has returned; the start-up
    // stops at the cleared flag.
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

bool ProgramOturumu::BaglantiKontrol(TfrmListeMain& main) {
    const bool acik = m_giris.BaglantiKontrol();
    if (!acik) {
        UyariGoster(QStringLiteral("Ana Makina ile bağlantı koptu. Daha sonra tekrar deneyiniz"), uyDikkat);
        m_flags.girisYapildi = false;
        main.close();
    }
    if (!m_dm.TCPClient->isConnected())
        AppUserKontrol();  // presence errors are never shown
    return acik;
}

void ProgramOturumu::btnPasswordChangeClick(TfrmListeMain& main, bool zorunlu) {
    // Both password dialogs work through a SifreDegistirme bound to the company database and the
    // current user.
    SifreDegistirme islem(m_dm.dbSirket, m_user);
    TfrmUserPasswordChange w(islem, &main);
    w.setZorunlu(zorunlu);
    w.exec();
    // sifreDegismeli is cleared only when the dialog's zorunlu is false at close, so a forced run
    // that keeps it set leaves the flag set.
    if (!w.zorunlu())
        m_flags.sifreDegismeli = false;
}

bool ProgramOturumu::IslemSorgu(TfrmListeMain& main) {
    SifreDegistirme islem(m_dm.dbSirket, m_user);
    TfrmNetsisSifre w(islem, m_user.KullaniciKodu, &main);
    // True only when the password dialog is accepted.
    return w.exec() == QDialog::Accepted;
}

void ProgramOturumu::AppUserKontrol() {
    // With ZKTHost set, the presence service is not used at all.
    if (m_props.ZKTHost)
        return;
    try {
        m_dm.TCPClient->setServer(m_props.ServisHost());
    } catch (const settings::SettingsError&) {
        return;  // presence errors never reach the user
    }
    // A sales rep is announced under PlasiyerKodu and anyone else under CariKodu, together with
    // the terminal number and the program version.
    const QString kod = m_user.isPlasiyer() ? m_user.PlasiyerKodu : m_user.CariKodu;
    m_dm.TCPClient->setAnnouncement(KullaniciGirisi::baglantiAdi(kod, m_user.TerninalNo, ProgramSurumu()));
    m_dm.TCPClient->AppUserKontrol();
}

void ProgramOturumu::installSteps(TfrmListeMain& main) {
    StartupSteps& s = main.steps();
    // Each step captures this and main by reference, so both must live as long as the main window
    // can still run its steps.
    s.login = [this, &main] { return login(main); };
    s.forcedPasswordChange = [this, &main] { btnPasswordChangeClick(main, true); };
    s.programActiveCheck = [this, &main] { ProgramAktifMi(main); };
    s.loadLists = [this] { AppUserKontrol(); };
    // The server-settings feature's callback takes over when it is set; otherwise the settings are
    // read here, reporting to a view bound to the main window. Either way the frame settings are
    // copied again afterwards, so the frame sees the values just read.
    s.readServerSettings = [this, &main] {
        if (sunucuAyarlariniOku) {
            sunucuAyarlariniOku();
        } else {
            SunucuAyarlariGorunumu gorunum(main);
            ReadServerSettings(m_dm.dbSirket, m_props, m_user, gorunum);
        }
        frameAyarlari(main);
    };
    s.chooseCustomer = [this, &main] {
        // Sales reps and staff work for a customer they choose at once; a
        // cancelled lookup ends the program.
        if (!m_user.isPlasiyer())
            return true;
        QString cari;
        if (!TRehber::RehberCreate(m_dm.dbSirket, rbCari, true, cari, m_user.PlasiyerCariKisit, &main))
            return false;
        // A customer chosen by a sales rep is always loaded as terminal 1.
        m_user.TerninalNo = 1;
        if (musteriYukle)
            musteriYukle(cari, 1);
        else
            m_user.CariKodu = cari;
        return true;
    };
    s.readColumnSettings = [this, &main] { GetGridValues(&main, m_dm.dbSirket, m_user, m_props); };
    s.applyFirmOverrides = [this, &main] { FirmaAyarlariniUygula(&main, m_props.FCompanyBr, m_user); };
    // A user who is not a sales rep gets rights loaded and applied, and sees the firm's invoice
    // lock message when the state is "B". A sales rep only sees the fixed lock warnings for states
    // "B" and "C".
    s.rightsAndLocks = [this, &main] {
        if (!m_user.isPlasiyer()) {
            if (const auto y = m_giris.YetkiYukle(m_user.CariKodu, m_user.TerninalNo)) {
                m_yetkiler = *y;
                yetkileriUygula(main);
            }
            if (m_props.FaturaKilit && m_user.Durumu == QLatin1String("B"))
                UyariGoster(m_props.FaturaMesaj, uyDikkat);
        } else if (m_user.Durumu == QLatin1String("B")) {
            UyariGoster(QStringLiteral("Müşteri Fatura işlemlerine kilitli"), uyDikkat);
        } else if (m_user.Durumu == QLatin1String("C")) {
            UyariGoster(QStringLiteral("Müşteri Tüm işlemlere Kilitli"), uyDikkat);
        }
    };
    // The menu action opens the same dialog without forcing a change.
    QObject::connect(main.action(QStringLiteral("btnPasswordChange")), &QAction::triggered, this,
                     [this, &main] { btnPasswordChangeClick(main, false); });
    // Copies the frame settings at once, so the window has them before readServerSettings
    // refreshes them.
    frameAyarlari(main);
}

void ProgramOturumu::frameAyarlari(TfrmListeMain& main) {
    FrameSettings& f = main.frameSettings();
    f.zktHost = m_props.ZKTHost;
    f.company = m_props.Company;
    f.isSepetSorgu = m_props.IsSepetSorgu;
    f.ekranKarartma = m_props.EkrarKarartma;
    f.sanalPos = m_props.SanalPos;
    f.sepetRehberHizliCari = m_props.SepetRehber_HizliCari;
}

void ProgramOturumu::yetkileriUygula(TfrmListeMain& main) {
    // The rights switch the pages and buttons that exist; columns follow the
    // rights when their grids are built.
    auto page = [&main](const char* sheet, const char* name, bool visible) {
        // A missing sheet, tab widget or page is skipped, so a right for a page that was never
        // built changes nothing.
        WorkSheet* s = main.sheet(QLatin1String(sheet));
        QTabWidget* pages = s ? s->subPageControl() : nullptr;
        QWidget* p = pages ? pages->findChild<QWidget*>(QLatin1String(name)) : nullptr;
        if (p)
            pages->setTabVisible(pages->indexOf(p), visible);
    };
    const CariYetkileri& y = m_yetkiler;
    page("tabFinans", "tabCariHareket", y.hareketGorme);
    page("tabSanalPOS", "tabPos", y.posKullanim);
    page("tabFinans", "tabEvrakListesi", y.beklemEvrakGorme);
    page("tabStok", "tabEnCokSatan", y.enCokSatanGorme);
    page("tabStok", "tabMarkaSatis", y.repxpertGorme);
    if (QAction* pos = main.action(QStringLiteral("btnSanalPos")))
        pos->setVisible(y.posKullanim);
    // Grid columns and menu items, wherever their grids have been built.
    const auto gorunur = [&main](const char* name, bool visible) {
        for (QObject* o : main.findChildren<QObject*>(QLatin1String(name)))
            o->setProperty("visible", visible);
    };
    gorunur("grdAramaViewResim", y.resimGoster);
    gorunur("grdSepetViewResim", y.resimGoster);
    gorunur("grdAramaViewmuadil", y.muadilGoster);
    gorunur("grdv_spt_Muadil", y.muadilGoster);
    gorunur("mmMuadilleriniGoster", y.muadilGoster);
    // The equivalents menu action is disabled as well as hidden.
    for (QAction* a : main.findChildren<QAction*>(QStringLiteral("mmMuadilleriniGoster")))
        a->setEnabled(y.muadilGoster);
    // The stock columns work the other way round: miktarGosterme true hides them.
    gorunur("grdAramaViewBakiye", !y.miktarGosterme);
    gorunur("Grdv_Spt_Bakiye", !y.miktarGosterme);
    if (QWidget* yas = main.findChild<QWidget*>(QStringLiteral("btnYaslandirma")))
        yas->setVisible(y.yaslandirmaGorme);
}
