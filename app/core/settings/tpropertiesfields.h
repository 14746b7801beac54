#pragma once

#include "app/core/settings/renk.h"

#include <QByteArray>
#include <QString>
#include <optional>

// The fields of the settings object with their built-in defaults, in the
// order the program knows them. Fields marked "server" are overwritten from
// TB_AYARLAR after login (the column is named); the rest keep their default
// unless the installation or the login sets them. Colours are Windows colour
// values (renk.h).
struct TPropertiesFields {
    // Installation: enciphered values from Ayarlar.ini and the program key
    // from the registry (TProperties' constructor); never built in.
    QString FUserName;   // database user, enciphered (settings cipher, credentials)
    QString FPassword;   // database password, enciphered
    QString FProgramKey; // key material of the settings cipher
    QString FPOSKey;     // the program key again; not read
    QString FDatabase;   // database name, enciphered
    QString FEmailPass;  // error-report mailbox password in the 6-bit text code
    QString FCompanyWeb = QStringLiteral("https://www.velmora.com.tr");
    QString FCompanyBr = QStringLiteral("velmora");
    bool FAracMarka = false;
    bool FLocalConnection = false;
    bool YazarkenAra = false;  // Ayarlar.ini [Arama] YazarkenAra=1: the quick search runs as the user types

    // Appearance.
    QString FP_Skin = QStringLiteral("iMaginary");
    qint32 FP_FormColor = settings::windowsRenk(0xF7, 0xF5, 0xF1);
    qint32 FP_TopBarColorStart = settings::windowsRenk(0x00, 0x6F, 0xB6);
    qint32 FP_TopBarColorStop = settings::windowsRenk(0x95, 0xD5, 0xFF);
    qint32 FP_NameBarColorStar = settings::windowsRenk(0xC5, 0xDD, 0xF4);
    qint32 FP_NameBarColorStop = settings::windowsRenk(0x99, 0xBB, 0xE7);
    qint32 FP_HeaderTextColor = 0;
    qint32 FP_GridFirstColor = settings::windowsRenk(0xFF, 0xFF, 0xFF);
    qint32 FP_GridNextColor = settings::windowsRenk(0xED, 0xED, 0xED);
    qint32 FP_GridCostCoulmn = settings::windowsRenk(0xCD, 0xCD, 0xCD);
    qint32 FP_GridKmpColor = settings::windowsRenk(0xC6, 0xFF, 0xC6);
    qint32 FP_GridActiveColor = settings::windowsRenk(0x20, 0xA0, 0xFF);
    qint32 FP_GridActiveTextColor = settings::windowsRenk(0xFF, 0xFF, 0xFF);
    qint32 FP_ComponentsFocusColor = settings::windowsRenk(0xFF, 0xFF, 0xBF);
    qint32 FP_NameBarTextColor = 0;
    qint32 FP_GroupColor = settings::windowsRenk(0x9F, 0xAF, 0xD6);
    qint32 FP_TopBarButtonColorStart = settings::windowsRenk(0xFF, 0xED, 0xBF);
    qint32 FP_TopBarButtonColorStop = settings::windowsRenk(0xFF, 0xBA, 0x52);
    qint32 FP_FormTextColor = 0;
    qint32 FP_TopBarTextColor = 0;

    // Discount captions (server ISK1NAME..ISK7NAME, KMPISKONTOSU).
    QString IskKolon1, IskKolon2, IskKolon3, IskKolon4, IskKolon5, IskKolon6, IskKolon7;
    QString KmpIskontosu;
    qint32 SubeKodu = 0;
    qint32 DepoKodu = 0;

    // Ordering rules (server).
    bool SanalPos = false;          // SANALPOS_ISACTIVE
    QString SanalPosUrl;            // SANALPOS_WEB_ADRESYENI
    bool DovizVisible = false;      // DOVIZ_ISVISIBLE
    bool MuadilGelsin = false;      // MUADILGELSIN "E"
    bool MinSiparisGelsin = false;  // ISMINSIPARIS
    bool IsPlasiyerChange = false;  // ISPLSCHANGE
    bool SiparisLimitAktif = false; // IS_SIPARISLIMIT
    double SiparisLimitTutar = 0;   // SIPARIS_LIMITTUTAR
    QString SiparisLimitMesaj;      // SIPARIS_LIMITMESAJ
    bool KargoLimitAktif = false;   // IS_KARGOLIMIT
    double KargoLimitTutar = 0;     // KARGO_LIMITTUTAR
    QString KargoLimitMesaj;        // KARGO_LIMITMESAJ

    QString MesajBaslik = QStringLiteral("VELMORA");
    bool bWebMenu = false;
    QString FirmaUnvan = QStringLiteral("VELMORA OTOMOTİV SANAYİ TİCARET LTD.ŞTİ.");
    QString CepIsk; // CEPISKNAME
    qint32 EuroID = 1;
    qint32 DolarID = 2;
    QString YonetimReg = QStringLiteral("\\ZKT\\Velmora_YonetimModulu");
    QString YonetimKey; // installation registry value, not read
    QString EkBilgi;
    qint32 BannerHeight = 140;
    qint32 BannerWidth = 330;
    qint32 FooterHeight = 60;
    qint32 FooterWidth = 900;
    qint32 StokDurum = 1;
    QString StokDurumCaption = QStringLiteral("STOK DURUMU");
    QString StokDurumCaption1, StokDurumCaption2, StokDurumCaption3;

    // Customer locks and overdue warning (server).
    bool FaturaKilit = false;       // FATURA_KILIT
    bool TumKilit = false;          // TUM_KILIT
    QString FaturaMesaj;            // FATURA_MESAJ
    QString TumMesaj;               // TUM_MESAJ
    bool Vade_UyariSistemi = false; // VADE_UYARI
    bool IsHesapPassword = false;   // HDOKUM_ISPASSWORD
    double Vade_AltLimit = 0;       // VADE_ALTLIMIT
    qint32 Vade_GecmisGun = 0;      // VADE_GECMISGUN
    QString Vade_Mesaj;             // VADE_MESAJ

    bool ZKTHost = true;
    bool IsIrsaliye = false;   // ISIRSALIYE
    bool IsSepetSorgu = false; // ISSEPETSORGU
    bool IsPrintCheck = false; // ISPRINTCHECK
    QString Company;           // PRG_BASLIK
    bool GirisResmi = true;
    bool BakiyeTakibi = false;      // ISBAKIYETAKIBI
    bool KalemNot = false;          // ISKALEMNOT
    QString ProjeKodu;              // PROJE_KODU
    bool ProjeAktif = false;        // IS_PROJE
    bool CokluCari = false;         // COKLUCARI
    QString AktarimSirketi;         // vtsunucu_dbase
    QString AktarimTipi;            // AKTARIM_TIPI
    QString DekSeriNo;              // DEK_SERINO
    bool AktarimAktif = false;      // IS_AKTARIM
    bool MuadilVarYok = false;      // MUADILVARYOK
    bool EkrarKarartma = false;     // EKRAN_KARARTMA
    bool MuadilUygulama = false;    // MUADIL_AYRIEKRAN
    QString vtHostName;             // VTSUNUCU_ADRES
    QString vtUserName;             // VTSUNUCU_USER
    QString vtPassword;             // VTSUNUCU_PASSWORD, 6-bit text code decoded
    bool IrsaliyeOzelBasim = false; // IRSALIYE_OZELDIZAYN
    bool Yaslandirma = false;       // YASLANDIRMA, then YASLANDIRMACIKSIN "E"
    bool IsCokluSube = false;       // IS_COKLUSUBE
    QString BankaMiCariMi;
    QString MusteriID = QStringLiteral("5");
    bool PuanUygulamasi = false; // PUAN_AKTIF
    bool PuanDeger = false;      // PUAN_URUN
    bool SanalPosYeni = false;
    QString SanalPosUrl2;                      // set by the other-payment check
    bool MuadilCokluEkleme = false;            // MUADILCOKLUEKLEME
    bool SiparisDegisim = false;               // SIPARIS_DEGISIM
    bool SiparisIskontoDegistiremesin = false; // SIPARIS_ISKONTODEGISTIREMESIN
    bool PosExternal = false;                  // SANALPOS_EXTERNAL
    bool OzelYaslandirma = true;
    bool IadeAktif = false; // IADE_AKTIF
    QString IadeUrl;        // IADEURL
    qint32 WebBannerHeight = 300;
    qint32 WebBannerWidth = 1200;
    bool KdvDahil = false;           // KDVDAHIL
    bool CekSenetBugunUyari = false; // CEKSENET_BUGUN_UYARI
    QString websiteadresi;           // WEBADRESI
    QString katalogAdresi;           // teccat_adres
    QString SeriNo;                  // SERINO
    QString Versiyon;                // VERSIYON
    bool SeriOtomatik = false;       // SERIOTOGELSIN "E"
    bool MuhasebeOnay = false;       // MUHASEBEONAY "E"
    bool SiparisUyarisi = false;     // SIPARIS_UYARISI "E"
    qint32 YaziHizi = 0;             // YAZIHIZI
    bool WebOem = false;             // WEBOEM
    bool WebB2B = false;

    // Banners and scrolling text (server).
    qint32 BannerSure = 0;        // BANNER_SURE, seconds
    qint32 BannerLeftTekrar = 0;  // BANNER_TEKRAR, at least 100
    qint32 BannerRightTekrar = 0; // copy of BannerLeftTekrar
    qint32 FootherTekrar = 0;     // copy of BannerLeftTekrar
    bool FooterIsActive = false;  // ALTBANNER "E"
    qint32 YYaziTekrar = 0;       // YAZI_TEKRAR

    bool SiparisBakiyeGorunsun = false; // ISSIPARISBAKIYE
    QString KDatabase;                  // deciphered database name of the current login
    bool SepetRehber_HizliCari = false; // SEPET_HIZLICARI
    bool AylikBorcGoster = false;       // AYLIKBORC_GOSTER

    // The support mailbox of the error reports (installation, [Mail]); the
    // password is FEmailPass.
    QString MailSunucu;       // Host
    qint32 MailPort = 587;    // Port
    QString MailKullanici;    // User
    QString MailAlici;        // To
    QString MailCaDosyasi;    // CA: PEM file of the CAs to trust; empty: the system's

    // Window parts switched by the server settings; the features that own the
    // parts apply them when they are built.
    bool KatalogButonu = false;                 // ISKATALOG
    QString KatalogButonAdi;                    // KATALOG_NAME
    QString ProgramBilgi;                       // PRG_BILGI
    bool KatalogGorunum = false;                // KATALOG_GORUNUM
    std::optional<qint32> Renk1, Renk2, Renk3;  // RENK1..RENK3; empty: the default colour
    bool MusteriAdiCubugu = false;              // MUSTERIISIM "E"
    bool YuruyenYaziAktif = false;              // YURUYENYAZI "E"
    QByteArray PosResmi;                        // POS_IMAGE (PNG)
    bool FiyatPaneli = false;                   // FIYATSEKMESI "E"
    bool UstBanner = false;                     // USTBANNER "E"
};
