#pragma once

#include "finance/core/ekstre/ekstresorgulari.h"
#include "finance/ui/fatura/finansaraclari.h"

#include <QWidget>
#include <functional>

struct GridStyles;
class GridColumn;
class GridView;
class QGroupBox;
class QWidget;
class TProgramUser;
class TProperties;
class TutarKutusu;

// The account statement page (tabCariHareket): the current customer's
// movements with running balance and totals ("Cari Hesap Getir"), the monthly
// debt table, the printed statement of this and of the previous year, and the
// jumps from a movement to the invoice detail, the e-invoice page and the
// carrier's tracking page.
class CariHareketSayfasi : public QWidget {
    Q_OBJECT
public:
    struct Baglam {
        db::Database* db = nullptr;
        TProgramUser* user = nullptr;
        TProperties* props = nullptr;
        const GridStyles* stiller = nullptr;
        FinansAraclari araclar;
        // The busy indicator on (true) and off (false).
        std::function<void(bool)> mesgul;
        // The customer name bar's text, for the invoice detail's title field.
        std::function<QString()> cariAdi;
        // "Yaşlandırma Hesapla": the printed aging report of a customer.
        std::function<void(const QString& cariKod)> yaslandirmaRaporu;
        // Opens the invoice detail (number, customer, date, name) modally;
        // unset: TFrmFaturaDetay.
        std::function<void(const QString& faturaNo, const QString& cariKod, const QDateTime& tarih,
                           const QString& cariAdi)>
            faturaDetayAc;
    };

    CariHareketSayfasi(Baglam baglam, QWidget* parent = nullptr);
    ~CariHareketSayfasi() override;

    Baglam& baglam() { return m_b; }

    void btnCariHesapClick();                 // "Cari Hesap Getir"
    void CariHareketYazdir(const QString& k); // the printed statement of customer k
    void btnCariPrintClick();                 // "Cari Hesap Yazdır": the current customer's
    void btnOncekiSeneClick();                // "Önceki Sene "
    void CariHesapTemizle();                  // empty grid, totals 0
    void grdCarihareketViewCellDblClick(int row, const QString& field);

    GridView* grid() const { return m_grid; }
    GridView* aylikGrid() const { return m_aylik; }
    ekstre::EkstreSorgulari& sorgular() { return m_sorgular; }

private:
    void excelAktar();

    Baglam m_b;
    ekstre::EkstreSorgulari m_sorgular;
    GridView* m_grid;
    GridView* m_aylik;
    QWidget* m_pnlAylik;
    TutarKutusu* m_borc;
    TutarKutusu* m_alacak;
    TutarKutusu* m_bakiye;
    QGroupBox* m_grpBakiye;
};
