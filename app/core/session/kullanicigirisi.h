#pragma once

#include "app/core/session/tprogramuser.h"

#include <QString>
#include <optional>

class TDataListeModul;

// Where the order database is and how to log into it, read from the settings
// at the moment of the login.
struct BaglantiAyarlari {
    QString hostName;    // database host ("" or "embedded": the embedded database)
    QString servisHost;  // presence service host
    int port = 1433;
    bool zktHost = true;  // true: no reachability probe, presence service or reconnect check
    QString dbUser;
    QString dbPassword;
    QString dbName;
    QString caFile; // CAs for the server's certificate; empty: the system's store
};

// The installation: which kind of login it serves, its terminal and account.
struct KurulumKimligi {
    int girisSekli = 1;  // 0 sales rep / staff installation, 1 customer installation
    int terminalNo = 1;
    QString hesapKodu;  // the only code that may log in here
};

// Result codes of the login test.
enum GirisSonucu {
    grKabul = 0,
    grBaglantiYok = 1,
    grTanimHatasi = 2,
    grSunucuYok = 3,
    grYabanciKod = 6,
    grSifreYanlis = 7,
    grTerminalYok = 8,
};

// A customer's rights on one terminal.
struct CariYetkileri {
    bool siparisGecme = true, aramaYapsin = true, hareketGorme = true, yaslandirmaGorme = true,
         posKullanim = true, beklemEvrakGorme = true, enCokSatanGorme = true, repxpertGorme = true,
         resimGoster = true, muadilGoster = true, miktarGosterme = false;
};

// The login against the order database and the per-user checks around it.
class KullaniciGirisi {
public:
    KullaniciGirisi(TDataListeModul& dm, TProgramUser& user) : m_dm(dm), m_user(user) {}

    // The connection's application name: code ".t" terminal ".v" version.
    static QString baglantiAdi(const QString& kod, int terminalNo, const QString& surum);

    // Tests the typed code and password; fills the user object from the
    // server's row whatever its result. Answers a GirisSonucu.
    int KullaniciGirisTest(const QString& kod, const QString& sifre, const KurulumKimligi& kurulum, bool kontrol,
                           const BaglantiAyarlari& ayarlar, const QString& surum);

    // The customer's rights for the terminal; nothing when the server has no row.
    std::optional<CariYetkileri> YetkiYukle(const QString& cariKod, int terminalNo);

    // The server's message when it has switched the program off for this user
    // kind; nothing otherwise (staff are never switched off).
    std::optional<QString> programPasifMesaji(int kullaniciTipi);

    // Closes and re-opens the order-database connection; true when it is open again.
    bool BaglantiKontrol();

private:
    TDataListeModul& m_dm;
    TProgramUser& m_user;
};
