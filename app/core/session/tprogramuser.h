#pragma once

#include <QString>
#include <QStringList>

// The logged-in user and the customer being served. One instance, owned by
// the main window; the login fills the user part, customer loading the
// customer part.
class TProgramUser {
public:
    int KullaniciTipi = 0;  // 0 customer, 1 sales rep, 2 sales-support staff (3, 4 known to the password change)
    QString KullaniciKodu;  // the installation's account code
    QString CariKodu;
    QString PlasiyerKodu;
    QString Plasiyermi = QStringLiteral("H");  // "E" for sales reps and staff
    QString CariPlasiyerKodu;
    QString Durumu;  // "B" invoice locked, "C" all locked
    int TerninalNo = 0;
    QString KosulKodu;
    bool CepIsk = false;
    bool CepIskKisit = false;
    bool SiparisGecebilme = false;
    bool Aramayapsin = false;
    bool KargoLimitAktif = false;
    bool SiparisMessage = false;
    bool PosMessage = false;
    QStringList CariStokKisit;
    QStringList PlasiyerCariKisit;
    QString TicarisetUser;
    QString TicarisetPassword;
    QString Cariisim;
    QString CariAdres;
    QString CariIl;
    QString CariIlce;
    QString CariTel;
    QString AyniCari;
    double FYedek = 0;
    QString SYedek;
    bool bYedek = false;
    bool IsOzelFiyat = false;
    QString IadeYetki;

    bool isPlasiyer() const { return Plasiyermi == QLatin1String("E"); }
    // The writer identity of rows written for a customer.
    QString yazanKodu() const { return isPlasiyer() ? PlasiyerKodu : CariKodu; }
};

// The process-wide flags, touched only by the user-interface thread.
struct SessionFlags {
    bool girisYapildi = false;      // logged in
    bool sifreDegismeli = false;    // password change required
    bool uygulamaAktif = false;     // the program is the active application
};
