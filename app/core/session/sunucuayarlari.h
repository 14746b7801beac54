#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <QUrl>
#include <array>
#include <optional>

namespace db {
class Database;
}
class TProgramUser;
class TProperties;

// One item of the basket's shipping-place group.
struct SubeSecenegi {
    QString baslik;  // SUBE_ADI
    QString deger;   // SUBE_KODU followed directly by DEPO_KODU
    int tag = 0;     // DEPO_KODU
};

struct Temsilci {
    QString ad, cep, mail;
};

// What the main window does with the distributor's settings, step by step.
// Parts of the window that are not built yet are skipped by the
// implementation; their values stay in the settings object.
class SunucuAyarGorunumu {
public:
    virtual ~SunucuAyarGorunumu() = default;
    virtual void katalogButonu(bool gorunur, const QString& baslik) = 0;
    virtual void bilgiMetni(const QString& metin) = 0;
    virtual void aylikBorcPaneli(bool gorunur) = 0;
    virtual void katalogGorunumu() = 0;  // only when the search starts in catalogue view
    virtual void renkler(const std::array<std::optional<qint32>, 3>& renk) = 0;
    virtual void iadeButonu(bool gorunur, bool posHarici) = 0;
    virtual void subeler(const QList<SubeSecenegi>& subeler, bool gorunur) = 0;
    virtual void musteriAdiCubugu(bool gorunur) = 0;
    virtual void yuruyenYazi(bool acik) = 0;
    virtual void posResmi(const QImage& resim) = 0;
    virtual void altBanner(bool acik, int aralikMs) = 0;
    virtual void fiyatPaneli(bool gorunur) = 0;
    virtual void ustBanner(int aralikMs) = 0;  // only when the top banners are on
    virtual void personel(bool siparisMesaji, bool posMesaji) = 0;
    virtual void plasiyer(bool ozelFiyat) = 0;
    virtual void temsilci(const std::optional<Temsilci>& temsilci) = 0;
};

// Reads the first row of TB_AYARLAR into the settings and applies it, in
// order; the user-kind controls and the representative follow whether or not
// a row came back. A missing column raises db::DbError and the rest is not
// applied.
void ReadServerSettings(db::Database& db, TProperties& props, const TProgramUser& user, SunucuAyarGorunumu& ui);

// The shipping places: from TB_SUBELER when several branches ship, else the
// settings row's own branch.
QList<SubeSecenegi> LoadBranches(db::Database& db, bool cokluSube);

// The customer's sales representative, when the server knows one.
std::optional<Temsilci> ShowRepresentative(db::Database& db, const QString& kod);

// The messaging link for a representative's mobile number ("0532 123 45 67"
// → …/send?phone=905321234567); empty for an empty or malformed number.
QUrl mesajBaglantisi(const QString& cep);

// The banners' and footer's rotation period in milliseconds for BANNER_SURE
// seconds, kept between one second and one day (a period of 0 or beyond
// reason never reaches a timer).
int bannerAraligi(qint64 saniye);
