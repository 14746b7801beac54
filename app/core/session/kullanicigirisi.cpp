/*
 * Runs the login against the company database and copies the user's settings and rights from the
 * server into the shared TProgramUser. KullaniciGirisTest connects through the data module.
 * YetkiYukle and programPasifMesaji query that same m_dm.dbSirket connection, so they rely on it
 * being open, and BaglantiKontrol later reopens it.
 */
#include "app/core/session/kullanicigirisi.h"

#include "app/core/common/kod6.h"
#include "app/core/common/network.h"
#include "app/core/common/sifre.h"
#include "app/core/db/datamodule.h"
#include "app/core/db/dberror.h"
#include "app/core/db/query.h"

#include <QCoreApplication>

// For example, code "P01", terminal 2 and version "3.1" give "P01.t2.v3.1".
QString KullaniciGirisi::baglantiAdi(const QString& kod, int terminalNo, const QString& surum) {
    return kod + QStringLiteral(".t") + QString::number(terminalNo) + QStringLiteral(".v") + surum;
}

// The checks run cheapest first. A foreign code is refused without any network access, but only
// outside the control mode. The service port is probed only when zktHost is false. Then comes the
// connection, then the server's verdict. Early returns leave the user object untouched; once the
// procedure returns a row, its fields are copied whatever SONUC says.
int KullaniciGirisi::KullaniciGirisTest(const QString& kod, const QString& sifre, const KurulumKimligi& kurulum,
                                        bool kontrol, const BaglantiAyarlari& ayarlar, const QString& surum) {
    if (!kontrol && kod != kurulum.hesapKodu)
        return grYabanciKod;
    if (!ayarlar.zktHost && !PortAcik(ayarlar.servisHost, quint16(ayarlar.port)))
        return grSunucuYok;

    db::ConnectionParams params;
    params.user = ayarlar.dbUser;
    params.database = ayarlar.dbName;
    params.host = ayarlar.hostName;
    params.port = ayarlar.port;
    params.password = ayarlar.dbPassword;
    params.appName = baglantiAdi(kod, kurulum.terminalNo, surum);
    params.caFile = ayarlar.caFile;
    try {
        QCoreApplication::processEvents();
        m_dm.connectSirket(params);
    } catch (const db::DbError&) {
        return grBaglantiYok;
    }

    db::StoredProc sp(m_dm.dbSirket, QStringLiteral("ap_LoginKontrol"));
    sp.addParam(QStringLiteral("@GIRISKODU"), db::ParamType::String, db::ParamDir::Input, kod);
    // The procedure receives SifreOzeti(sifre), not the password as typed.
    sp.addParam(QStringLiteral("@PASS"), db::ParamType::String, db::ParamDir::Input, SifreOzeti(sifre));
    sp.addParam(QStringLiteral("@TERMINALNO"), db::ParamType::Integer, db::ParamDir::Input, kurulum.terminalNo);
    sp.addParam(QStringLiteral("@ISPLASIYER"), db::ParamType::Boolean, db::ParamDir::Input, kurulum.girisSekli == 0);
    sp.addParam(QStringLiteral("@ISKONTROL"), db::ParamType::Boolean, db::ParamDir::Input, kontrol);
    sp.open();
    // No row is reported as grTerminalYok rather than as a wrong password.
    if (sp.isEmpty())
        return grTerminalYok;

    auto f = [&sp](const char* name) { return sp.fieldByName(QLatin1String(name)); };
    const int sonuc = f("SONUC").asInteger();
    TProgramUser& u = m_user;
    u.bYedek = f("BYEDEK").asBoolean();
    u.FYedek = f("FYEDEK").asFloat();
    u.SYedek = f("SYEDEK").asString();
    u.IadeYetki = f("IADEYETKI").asString();
    u.CariPlasiyerKodu = f("PLSKODU").asString();
    // Customer installation: no sales-rep code and CepIsk off. The other branch takes the typed
    // code as PlasiyerKodu and fixes TerninalNo at 1, whatever kurulum.terminalNo holds.
    if (kurulum.girisSekli == 1) {
        u.KullaniciTipi = 0;
        u.Durumu = f("CARIDURUM").asString();
        u.Plasiyermi = QStringLiteral("H");
        u.PlasiyerKodu.clear();
        u.CepIsk = false;
        u.KargoLimitAktif = f("IS_KARGOLIMIT").asBoolean();
    } else {
        u.TicarisetUser = f("NETSISADI").asString();
        u.TicarisetPassword = Coz6(f("NETSISFIFRE").asString());
        u.Plasiyermi = QStringLiteral("E");
        u.PlasiyerKodu = kod;
        u.TerninalNo = 1;
        u.KullaniciTipi = f("KULLANICITIPI").asInteger();
        // Appended, not assigned, so the list grows if the test runs again on the same user
        // object.
        u.PlasiyerCariKisit.append(f("PLSKISIT").asString());
        u.CepIsk = f("ISK_ISACTIVE").asBoolean();
        u.CepIskKisit = f("ISKKISIT_ISACTIVE").asBoolean();
        u.SiparisMessage = f("SIPARIS_MESSAGE").asBoolean();
        u.PosMessage = f("POS_MESSAGE").asBoolean();
        u.IsOzelFiyat = f("ISOZELFIYAT").asBoolean();
        u.SiparisGecebilme = true;
    }
    return sonuc;
}

std::optional<CariYetkileri> KullaniciGirisi::YetkiYukle(const QString& cariKod, int terminalNo) {
    // Both rights are set to true first, so the user keeps them when there is no row. Only these
    // two of the loaded rights are copied into the user.
    m_user.SiparisGecebilme = true;
    m_user.Aramayapsin = true;
    db::Query q(m_dm.dbSirket, QStringLiteral("EXEC ap_CariYetkiGetir :CARIKOD,:TERMINALNO"));
    q.setParam(QStringLiteral("CARIKOD"), cariKod);
    q.setParam(QStringLiteral("TERMINALNO"), terminalNo);
    q.open();
    if (q.isEmpty())
        return std::nullopt;
    auto b = [&q](const char* name) { return q.fieldByName(QLatin1String(name)).asBoolean(); };
    CariYetkileri y;
    y.siparisGecme = b("SIPARIS_GECME");
    y.aramaYapsin = b("ARAMA_YAPSIN");
    y.hareketGorme = b("HAREKET_GORME");
    y.yaslandirmaGorme = b("YASLANDIRMA_GORME");
    y.posKullanim = b("POS_KULLANIM");
    y.beklemEvrakGorme = b("BEKLEMEVRAK_GORME");
    y.enCokSatanGorme = b("ENCOKSATAN_GORME");
    y.repxpertGorme = b("REPXPERT_GORME");
    y.resimGoster = b("RESIM_GOSTER");
    y.muadilGoster = b("MUADIL_GOSTER");
    y.miktarGosterme = b("MIKTAR_GOSTERME");
    m_user.SiparisGecebilme = y.siparisGecme;
    m_user.Aramayapsin = y.aramaYapsin;
    return y;
}

// Kind 2 is never checked. Kind 0 reads the customer flag and any other kind reads the sales-rep
// flag. An empty settings table counts as not switched off.
std::optional<QString> KullaniciGirisi::programPasifMesaji(int kullaniciTipi) {
    if (kullaniciTipi == 2)
        return std::nullopt;
    db::Query q(m_dm.dbSirket, QStringLiteral(
        "SELECT PROGRAMMUSTERI_ISPASSIVE,PROGRAMPLASIYER_ISPASSIVE,PROGRAMPASSIVE_MESSAGE FROM TB_AYARLAR"));
    q.open();
    if (q.isEmpty())
        return std::nullopt;
    const bool pasif = kullaniciTipi == 0 ? q.fieldByName(QStringLiteral("PROGRAMMUSTERI_ISPASSIVE")).asBoolean()
                                          : q.fieldByName(QStringLiteral("PROGRAMPLASIYER_ISPASSIVE")).asBoolean();
    if (!pasif)
        return std::nullopt;
    return q.fieldByName(QStringLiteral("PROGRAMPASSIVE_MESSAGE")).asString();
}

// A DbError from either the close or the reopen counts as a lost connection.
bool KullaniciGirisi::BaglantiKontrol() {
    try {
        m_dm.dbSirket.close();
        m_dm.dbSirket.open();
        return true;
    } catch (const db::DbError&) {
        return false;
    }
}
