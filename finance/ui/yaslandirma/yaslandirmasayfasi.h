#pragma once

#include "finance/ui/yaslandirma/yaslandirmaraporu.h"

#include <QWidget>

class GridCellStyle;
class GridView;
class QLineEdit;

// The aging calculation page ("Yaşlandırma Hesaplama", in the finance
// sheet's page tabYaslandirma): the header panel pnlYaslandirma with the
// customer's data and delay figures, and the read-only grid
// grdYaslandirmaHesapView whose due rows are painted with StyleVade.
class YaslandirmaSayfasi : public QWidget {
    Q_OBJECT
public:
    YaslandirmaSayfasi(YaslandirmaBaglam baglam, QWidget* parent = nullptr);

    // Fills the page for a customer; true when the first row is red. No rows:
    // false, the page keeps what it showed.
    bool YaslandirmaRaporu2(const QString& cariKod);
    // The page was shown: refilled for the current customer.
    void tabYaslandirmaShow();

    GridView* grid() const { return m_grid; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void panelKur();
    void gridKur();

    YaslandirmaBaglam m_b;
    GridView* m_grid = nullptr;
    GridCellStyle* m_styleVade = nullptr;
    QHash<QString, QLineEdit*> m_edt;
};

// The page's content, for the finance sheet's page tabYaslandirma.
YaslandirmaSayfasi* yaslandirmaSayfasiOlustur(QWidget* parent, const YaslandirmaBaglam& baglam);
