#pragma once

#include "app/core/session/sunucuayarlari.h"

#include <functional>

class TfrmListeMain;

// The distributor's settings applied to the main window. A part of the window
// that its feature has not built yet is left alone (its value is in the
// settings object for that feature).
class SunucuAyarlariGorunumu : public SunucuAyarGorunumu {
public:
    explicit SunucuAyarlariGorunumu(TfrmListeMain& main) : m_main(main) {}

    // Opens the messaging link of the representative's number (the shell by default).
    std::function<void(const QUrl&)> adresAc;

    void katalogButonu(bool gorunur, const QString& baslik) override;
    void bilgiMetni(const QString& metin) override;
    void aylikBorcPaneli(bool gorunur) override;
    void katalogGorunumu() override {}
    void renkler(const std::array<std::optional<qint32>, 3>&) override {}
    void iadeButonu(bool gorunur, bool posHarici) override;
    void subeler(const QList<SubeSecenegi>& subeler, bool gorunur) override;
    void musteriAdiCubugu(bool gorunur) override;
    void yuruyenYazi(bool acik) override;
    void posResmi(const QImage& resim) override;
    void altBanner(bool acik, int aralikMs) override;
    void fiyatPaneli(bool gorunur) override;
    void ustBanner(int aralikMs) override;
    void personel(bool siparisMesaji, bool posMesaji) override;
    void plasiyer(bool ozelFiyat) override;
    void temsilci(const std::optional<Temsilci>& temsilci) override;

private:
    void goster(const char* name, bool gorunur);

    TfrmListeMain& m_main;
};
