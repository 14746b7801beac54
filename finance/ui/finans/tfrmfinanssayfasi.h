#pragma once

#include "app/ui/mainwindow/worksheet.h"
#include "finance/ui/ekstre/carihareketsayfasi.h"

#include <QHash>
#include <functional>

class TfrmListeMain;

// The finance sheet (tabFinans) with its page control pgcFinans: the account
// statement (tabCariHareket), the aging page and the later pages, each page
// filled by the feature that owns it. The statement's password question for
// customer users is asked here when the statement page is shown.
class TfrmFinansSayfasi : public WorkSheet {
    Q_OBJECT
public:
    using SayfaOlustur = std::function<QWidget*(QWidget* parent)>;
    struct Baglam {
        TProperties* props = nullptr;
        const GridStyles* stiller = nullptr;
        FinansAraclari araclar;
        // The user's password prompt (IslemSorgu); true when the password was
        // right. Unset: the statement stays closed to customer users who must
        // give their password.
        std::function<bool()> islemSorgu;
        // Page widgets of other features by page name (e.g. tabYaslandirma),
        // made when the sheet is made; sayfaYerlestir() places one later.
        QHash<QString, SayfaOlustur> sayfalar;
        // "Yaşlandırma Hesapla" and the invoice detail, passed to the statement page.
        std::function<void(const QString& cariKod)> yaslandirmaRaporu;
        std::function<void(const QString&, const QString&, const QDateTime&, const QString&)> faturaDetayAc;
    };

    TfrmFinansSayfasi(TfrmListeMain& main, Baglam baglam);
    ~TfrmFinansSayfasi() override;

    CariHareketSayfasi* cariHareket() const { return m_cariHareket; }
    // Puts a feature's widget on a page of pgcFinans (replacing what it held).
    void sayfaYerlestir(const QString& sayfa, QWidget* widget);

    // The statement page became visible: the password question when due.
    void tabCariHareketShow();
    // The sheet was left: the password is asked again next time.
    void tabFinansHide();

    void sheetShown() override;

private:
    bool gosteriliyor() const;

    TfrmListeMain& m_main;
    Baglam m_b;
    CariHareketSayfasi* m_cariHareket = nullptr;
    QWidget* m_tabCariHareket = nullptr;
    bool m_izleniyor = false;
};
