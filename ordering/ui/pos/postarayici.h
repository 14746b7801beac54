#pragma once

#include <QUrl>
#include <QWidget>
#include <functional>

class QLabel;

// The embedded browser of the virtual POS pages. The program gives the POS
// sheet a Chromium-based one (ordering_web); without it the sheet shows the
// address as a link to the default browser.
class PosTarayici : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    // Loads the address (the page's own navigation follows from there).
    virtual void adresYukle(const QUrl& adres) = 0;
    // The address last handed over (empty before the first).
    virtual QUrl adres() const = 0;
    // Loads the last address again ("Sayfayı Yenile").
    virtual void yenile() { adresYukle(adres()); }
};

// Makes the browser of a page, as a child of `parent`.
using PosTarayiciYapici = std::function<PosTarayici*(QWidget* parent)>;

// The browser a build without a web engine gets: the address as a link that
// opens in the default browser.
class BaglantiPosTarayici : public PosTarayici {
    Q_OBJECT
public:
    explicit BaglantiPosTarayici(QWidget* parent = nullptr);
    void adresYukle(const QUrl& adres) override;
    QUrl adres() const override { return m_adres; }

private:
    QUrl m_adres;
    QLabel* m_baglanti = nullptr;
};
