#pragma once

#include "app/core/session/kullanicigirisi.h"
#include "app/core/session/tprogramuser.h"

#include <QObject>
#include <QPixmap>
#include <functional>
#include <memory>
#include <optional>

class SifreKasasi;
class TDataListeModul;
class TProperties;
class TfrmListeMain;

// The session of one program run: the settings and user objects, the login,
// and the start-up steps of the frame that belong to the session (login,
// forced password change, passive switch, customer rights, presence). Each
// later feature adds its own steps the same way.
class ProgramOturumu : public QObject {
    Q_OBJECT
public:
    ProgramOturumu(TDataListeModul& dm, TProperties& props, TProgramUser& user, SessionFlags& flags,
                   std::unique_ptr<SifreKasasi> kasa, QObject* parent = nullptr);
    ~ProgramOturumu() override;

    // The installation identity from Ayarlar.ini [Kurulum]; nothing when it
    // cannot be read (the program then ends).
    static std::optional<KurulumKimligi> kurulumOku();
    // The connection settings of this moment; `gecerli` false when the
    // settings file cannot be read (the login then fails to connect, it never
    // falls back to another database).
    BaglantiAyarlari baglantiAyarlari(bool* gecerli = nullptr) const;
    // The password whose use forces a change at the first login.
    static QString ilkSifre();

    void installSteps(TfrmListeMain& main);

    KullaniciGirisi& giris() { return m_giris; }
    const KurulumKimligi& kurulum() const { return m_kurulum; }
    void setKurulum(const KurulumKimligi& k) { m_kurulum = k; }

    bool login(TfrmListeMain& main);
    void ProgramAktifMi(TfrmListeMain& main);
    void btnPasswordChangeClick(TfrmListeMain& main, bool zorunlu);
    bool IslemSorgu(TfrmListeMain& main);
    void AppUserKontrol();
    // Re-opens the order database. When that fails: the loss is told, the
    // session ends and the main window closes (the program ends); false.
    // Either way the presence service is told again when it lost the client.
    bool BaglantiKontrol(TfrmListeMain& main);
    QPixmap girisResmi() const;

    // Reads the distributor's server settings into the settings object (set
    // by the server-settings feature); the frame's own settings follow it.
    std::function<void()> sunucuAyarlariniOku;
    // Loads a customer as the current one (set by the customer feature); the
    // login loads a customer's own account with it. Unset: only CariKodu is set.
    std::function<void(const QString& kod, int terminalNo)> musteriYukle;
    const CariYetkileri& yetkiler() const { return m_yetkiler; }

private:
    void frameAyarlari(TfrmListeMain& main);
    void yetkileriUygula(TfrmListeMain& main);

    TDataListeModul& m_dm;
    TProperties& m_props;
    TProgramUser& m_user;
    SessionFlags& m_flags;
    std::unique_ptr<SifreKasasi> m_kasa;
    KullaniciGirisi m_giris;
    KurulumKimligi m_kurulum;
    CariYetkileri m_yetkiler;
};
