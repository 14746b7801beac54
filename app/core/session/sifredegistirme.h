#pragma once

#include <QString>
#include <optional>

namespace db {
class Database;
}
class TProgramUser;

// The password change of the logged-in account: customers (kinds 0, 3, 4)
// change the digest of their own terminal, everybody else their login's.
class SifreDegistirme {
public:
    enum Alan { Yok, EskiSifre, YeniSifre, SifreTekrari };
    struct Sonuc {
        bool basarili = false;
        QString mesaj;        // shown with UyariGoster (kind 1 on failure, 0 on success)
        Alan odak = Yok;      // the box that gets the focus on failure
    };

    SifreDegistirme(db::Database& db, const TProgramUser& user) : m_db(db), m_user(user) {}

    // Checks in order and stores the new digest. A database error is raised.
    Sonuc degistir(const QString& eski, const QString& yeni, const QString& tekrar);

    // The password prompt's check: true when `sifre` is this terminal's
    // password of the account; nothing when the account has no row.
    std::optional<bool> hesapSifresiDogru(const QString& sifre);

private:
    bool musteriHesabi() const;
    QString terminalKolonu() const;  // "sifre1" … "sifre12"

    db::Database& m_db;
    const TProgramUser& m_user;
};
