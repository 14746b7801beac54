#pragma once

#include "app/core/settings/settingskeys.h"
#include "app/core/settings/tpropertiesfields.h"

#include <QObject>

// The settings object: one per process, created by the main window. Fields
// are public and read by name (props.SiparisLimitTutar); every field is also
// a Qt property of the same name, and the fields with the prefix F or FP_ are
// published under their names without it (P_NameBarColorStart is the field
// FP_NameBarColorStar), so `property("CompanyBr")` works too.
//
// Where the values come from: the defaults of TPropertiesFields; the
// installation (program key in the registry, enciphered connection values and
// credentials in Ayarlar.ini); the server's TB_AYARLAR after login (read by the
// server-settings step, not here).
class TProperties : public QObject, public TPropertiesFields {
    Q_OBJECT
    Q_PROPERTY(QString UserName MEMBER FUserName)
    Q_PROPERTY(QString Password MEMBER FPassword)
    Q_PROPERTY(QString ProgramKey MEMBER FProgramKey)
    Q_PROPERTY(QString POSKEY MEMBER FPOSKey)
    Q_PROPERTY(QString DataBase MEMBER FDatabase)
    Q_PROPERTY(QString EmailPass MEMBER FEmailPass)
    Q_PROPERTY(QString CompanyWeb MEMBER FCompanyWeb)
    Q_PROPERTY(QString CompanyBr MEMBER FCompanyBr)
    Q_PROPERTY(bool AracMarka MEMBER FAracMarka)
    Q_PROPERTY(QString P_Skin MEMBER FP_Skin)
    Q_PROPERTY(qint32 P_FormColor MEMBER FP_FormColor)
    Q_PROPERTY(qint32 P_TopBarColorStart MEMBER FP_TopBarColorStart)
    Q_PROPERTY(qint32 P_TopBarColorStop MEMBER FP_TopBarColorStop)
    Q_PROPERTY(qint32 P_NameBarColorStart MEMBER FP_NameBarColorStar)
    Q_PROPERTY(qint32 P_NameBarColorStop MEMBER FP_NameBarColorStop)
    Q_PROPERTY(qint32 P_HeaderTextColor MEMBER FP_HeaderTextColor)
    Q_PROPERTY(qint32 P_GridFirstColor MEMBER FP_GridFirstColor)
    Q_PROPERTY(qint32 P_GridNextColor MEMBER FP_GridNextColor)
    Q_PROPERTY(qint32 P_GridCostCoulmn MEMBER FP_GridCostCoulmn)
    Q_PROPERTY(qint32 P_GridKmpColor MEMBER FP_GridKmpColor)
    Q_PROPERTY(qint32 P_GridActiveColor MEMBER FP_GridActiveColor)
    Q_PROPERTY(qint32 P_GridActiveTextColor MEMBER FP_GridActiveTextColor)
    Q_PROPERTY(qint32 P_ComponentsFocusColor MEMBER FP_ComponentsFocusColor)
    Q_PROPERTY(qint32 P_NameBarTextColor MEMBER FP_NameBarTextColor)
    Q_PROPERTY(qint32 P_GroupColor MEMBER FP_GroupColor)
    Q_PROPERTY(qint32 P_TopBarButtonColorStart MEMBER FP_TopBarButtonColorStart)
    Q_PROPERTY(qint32 P_TopBarButtonColorStop MEMBER FP_TopBarButtonColorStop)
    Q_PROPERTY(qint32 P_FormTextColor MEMBER FP_FormTextColor)
    Q_PROPERTY(qint32 P_TopBarTextColor MEMBER FP_TopBarTextColor)
    Q_PROPERTY(QString HostName READ HostName)
    Q_PROPERTY(QString ServisHost READ ServisHost)
    Q_PROPERTY(qint32 Port READ Port)
    Q_PROPERTY(bool LocalConnection READ LocalConnection WRITE setLocalConnection)
    Q_PROPERTY(bool YazarkenAra MEMBER YazarkenAra)

    Q_PROPERTY(QString IskKolon1 MEMBER IskKolon1)
    Q_PROPERTY(QString IskKolon2 MEMBER IskKolon2)
    Q_PROPERTY(QString IskKolon3 MEMBER IskKolon3)
    Q_PROPERTY(QString IskKolon4 MEMBER IskKolon4)
    Q_PROPERTY(QString IskKolon5 MEMBER IskKolon5)
    Q_PROPERTY(QString IskKolon6 MEMBER IskKolon6)
    Q_PROPERTY(QString IskKolon7 MEMBER IskKolon7)
    Q_PROPERTY(QString KmpIskontosu MEMBER KmpIskontosu)
    Q_PROPERTY(qint32 SubeKodu MEMBER SubeKodu)
    Q_PROPERTY(qint32 DepoKodu MEMBER DepoKodu)
    Q_PROPERTY(bool SanalPos MEMBER SanalPos)
    Q_PROPERTY(QString SanalPosUrl MEMBER SanalPosUrl)
    Q_PROPERTY(bool DovizVisible MEMBER DovizVisible)
    Q_PROPERTY(bool MuadilGelsin MEMBER MuadilGelsin)
    Q_PROPERTY(bool MinSiparisGelsin MEMBER MinSiparisGelsin)
    Q_PROPERTY(bool IsPlasiyerChange MEMBER IsPlasiyerChange)
    Q_PROPERTY(bool SiparisLimitAktif MEMBER SiparisLimitAktif)
    Q_PROPERTY(double SiparisLimitTutar MEMBER SiparisLimitTutar)
    Q_PROPERTY(QString SiparisLimitMesaj MEMBER SiparisLimitMesaj)
    Q_PROPERTY(bool KargoLimitAktif MEMBER KargoLimitAktif)
    Q_PROPERTY(double KargoLimitTutar MEMBER KargoLimitTutar)
    Q_PROPERTY(QString KargoLimitMesaj MEMBER KargoLimitMesaj)
    Q_PROPERTY(QString MesajBaslik MEMBER MesajBaslik)
    Q_PROPERTY(bool bWebMenu MEMBER bWebMenu)
    Q_PROPERTY(QString FirmaUnvan MEMBER FirmaUnvan)
    Q_PROPERTY(QString CepIsk MEMBER CepIsk)
    Q_PROPERTY(qint32 EuroID MEMBER EuroID)
    Q_PROPERTY(qint32 DolarID MEMBER DolarID)
    Q_PROPERTY(QString YonetimReg MEMBER YonetimReg)
    Q_PROPERTY(QString YonetimKey MEMBER YonetimKey)
    Q_PROPERTY(QString EkBilgi MEMBER EkBilgi)
    Q_PROPERTY(qint32 BannerHeight MEMBER BannerHeight)
    Q_PROPERTY(qint32 BannerWidth MEMBER BannerWidth)
    Q_PROPERTY(qint32 FooterHeight MEMBER FooterHeight)
    Q_PROPERTY(qint32 FooterWidth MEMBER FooterWidth)
    Q_PROPERTY(qint32 StokDurum MEMBER StokDurum)
    Q_PROPERTY(QString StokDurumCaption MEMBER StokDurumCaption)
    Q_PROPERTY(QString StokDurumCaption1 MEMBER StokDurumCaption1)
    Q_PROPERTY(QString StokDurumCaption2 MEMBER StokDurumCaption2)
    Q_PROPERTY(QString StokDurumCaption3 MEMBER StokDurumCaption3)
    Q_PROPERTY(bool FaturaKilit MEMBER FaturaKilit)
    Q_PROPERTY(bool TumKilit MEMBER TumKilit)
    Q_PROPERTY(QString FaturaMesaj MEMBER FaturaMesaj)
    Q_PROPERTY(QString TumMesaj MEMBER TumMesaj)
    Q_PROPERTY(bool Vade_UyariSistemi MEMBER Vade_UyariSistemi)
    Q_PROPERTY(bool IsHesapPassword MEMBER IsHesapPassword)
    Q_PROPERTY(double Vade_AltLimit MEMBER Vade_AltLimit)
    Q_PROPERTY(qint32 Vade_GecmisGun MEMBER Vade_GecmisGun)
    Q_PROPERTY(QString Vade_Mesaj MEMBER Vade_Mesaj)
    Q_PROPERTY(bool ZKTHost MEMBER ZKTHost)
    Q_PROPERTY(bool IsIrsaliye MEMBER IsIrsaliye)
    Q_PROPERTY(bool IsSepetSorgu MEMBER IsSepetSorgu)
    Q_PROPERTY(bool IsPrintCheck MEMBER IsPrintCheck)
    Q_PROPERTY(QString Company MEMBER Company)
    Q_PROPERTY(bool GirisResmi MEMBER GirisResmi)
    Q_PROPERTY(bool BakiyeTakibi MEMBER BakiyeTakibi)
    Q_PROPERTY(bool KalemNot MEMBER KalemNot)
    Q_PROPERTY(QString ProjeKodu MEMBER ProjeKodu)
    Q_PROPERTY(bool ProjeAktif MEMBER ProjeAktif)
    Q_PROPERTY(bool CokluCari MEMBER CokluCari)
    Q_PROPERTY(QString AktarimSirketi MEMBER AktarimSirketi)
    Q_PROPERTY(QString AktarimTipi MEMBER AktarimTipi)
    Q_PROPERTY(QString DekSeriNo MEMBER DekSeriNo)
    Q_PROPERTY(bool AktarimAktif MEMBER AktarimAktif)
    Q_PROPERTY(bool MuadilVarYok MEMBER MuadilVarYok)
    Q_PROPERTY(bool EkrarKarartma MEMBER EkrarKarartma)
    Q_PROPERTY(bool MuadilUygulama MEMBER MuadilUygulama)
    Q_PROPERTY(QString vtHostName MEMBER vtHostName)
    Q_PROPERTY(QString vtUserName MEMBER vtUserName)
    Q_PROPERTY(QString vtPassword MEMBER vtPassword)
    Q_PROPERTY(bool IrsaliyeOzelBasim MEMBER IrsaliyeOzelBasim)
    Q_PROPERTY(bool Yaslandirma MEMBER Yaslandirma)
    Q_PROPERTY(bool IsCokluSube MEMBER IsCokluSube)
    Q_PROPERTY(QString BankaMiCariMi MEMBER BankaMiCariMi)
    Q_PROPERTY(QString MusteriID MEMBER MusteriID)
    Q_PROPERTY(bool PuanUygulamasi MEMBER PuanUygulamasi)
    Q_PROPERTY(bool PuanDeger MEMBER PuanDeger)
    Q_PROPERTY(bool SanalPosYeni MEMBER SanalPosYeni)
    Q_PROPERTY(QString SanalPosUrl2 MEMBER SanalPosUrl2)
    Q_PROPERTY(bool MuadilCokluEkleme MEMBER MuadilCokluEkleme)
    Q_PROPERTY(bool SiparisDegisim MEMBER SiparisDegisim)
    Q_PROPERTY(bool SiparisIskontoDegistiremesin MEMBER SiparisIskontoDegistiremesin)
    Q_PROPERTY(bool PosExternal MEMBER PosExternal)
    Q_PROPERTY(bool OzelYaslandirma MEMBER OzelYaslandirma)
    Q_PROPERTY(bool IadeAktif MEMBER IadeAktif)
    Q_PROPERTY(QString IadeUrl MEMBER IadeUrl)
    Q_PROPERTY(qint32 WebBannerHeight MEMBER WebBannerHeight)
    Q_PROPERTY(qint32 WebBannerWidth MEMBER WebBannerWidth)
    Q_PROPERTY(bool KdvDahil MEMBER KdvDahil)
    Q_PROPERTY(bool CekSenetBugunUyari MEMBER CekSenetBugunUyari)
    Q_PROPERTY(QString websiteadresi MEMBER websiteadresi)
    Q_PROPERTY(QString katalogAdresi MEMBER katalogAdresi)
    Q_PROPERTY(QString SeriNo MEMBER SeriNo)
    Q_PROPERTY(QString Versiyon MEMBER Versiyon)
    Q_PROPERTY(bool SeriOtomatik MEMBER SeriOtomatik)
    Q_PROPERTY(bool MuhasebeOnay MEMBER MuhasebeOnay)
    Q_PROPERTY(bool SiparisUyarisi MEMBER SiparisUyarisi)
    Q_PROPERTY(qint32 YaziHizi MEMBER YaziHizi)
    Q_PROPERTY(bool WebOem MEMBER WebOem)
    Q_PROPERTY(bool WebB2B MEMBER WebB2B)
    Q_PROPERTY(qint32 BannerSure MEMBER BannerSure)
    Q_PROPERTY(qint32 BannerLeftTekrar MEMBER BannerLeftTekrar)
    Q_PROPERTY(qint32 BannerRightTekrar MEMBER BannerRightTekrar)
    Q_PROPERTY(qint32 FootherTekrar MEMBER FootherTekrar)
    Q_PROPERTY(bool FooterIsActive MEMBER FooterIsActive)
    Q_PROPERTY(qint32 YYaziTekrar MEMBER YYaziTekrar)
    Q_PROPERTY(bool SiparisBakiyeGorunsun MEMBER SiparisBakiyeGorunsun)
    Q_PROPERTY(QString KDatabase MEMBER KDatabase)
    Q_PROPERTY(bool SepetRehber_HizliCari MEMBER SepetRehber_HizliCari)
    Q_PROPERTY(bool AylikBorcGoster MEMBER AylikBorcGoster)

public:
    // Reads the program key, then: 1. moves a retired server address in
    // [Connect] Host to the current one; 2. writes the database client alias
    // for the server; 3. reads the enciphered credentials. An unreadable
    // Ayarlar.ini shows "Ini dosyadan okunamadı" once and leaves them empty.
    explicit TProperties(QObject* parent = nullptr);
    ~TProperties() override;

    // The folder of Ayarlar.ini and the other local files (settings/programfolder.h).
    static QString programFolder();
    static void setProgramFolder(const QString& folder);

    // The database server of [Connect] Host, or Host_Local when LocalConnection
    // is set, deciphered; empty when the key is missing or empty. Reads the file
    // at every call. Throws settings::SettingsError when the value does not
    // decipher with this installation's key.
    QString HostName() const;
    QString ServisHost() const { return HostName(); }
    // [Connect] Port deciphered; 1433, SQL Server's port, when the key is
    // missing. Reads the file at every call. Throws settings::SettingsError
    // when the value is not a number (the conversion error of the login).
    qint32 Port() const;
    // [Connect] CAFile: the PEM file of the certificate authorities that the
    // database server's certificate must chain to (plain text, a path relative
    // to the program folder or absolute); empty: the system's trusted store.
    QString CAFile() const;

    bool LocalConnection() const { return FLocalConnection; }
    void setLocalConnection(bool local) { FLocalConnection = local; }
    // Stores "Yazarken Ara" in Ayarlar.ini ([Arama] YazarkenAra); false when
    // the file cannot be written (the setting is then unchanged).
    bool setYazarkenAra(bool acik);

    // The credentials' cipher under this installation's program key: the login
    // deciphers FUserName, FPassword and FDatabase with it. Throws
    // settings::SettingsError when the text does not decipher.
    QString decipherCredential(const QString& enciphered) const;
    QString encipherCredential(const QString& plain) const;
    // The [Connect] values' cipher, for the installation tool.
    QString encipherConnect(const QString& plain) const;

private:
    void readInstallation();
};
