#pragma once

#include "finance/ui/yaslandirma/yaslandirmaraporu.h"

#include <QWidget>

class GridView;
class QMenu;
class QPushButton;

// The regional aging list of a sales representative ("Bölge Yaşlandırma
// Listesi", page tabBolgeYaslandirma of the sales-representative sheet): one
// line per customer with its balance over the age buckets, refreshed by
// "Yenile", with the statement print, the printed aging report and the Excel
// export of the focused row in its context menu.
class BolgeYaslandirmaSayfasi : public QWidget {
    Q_OBJECT
public:
    BolgeYaslandirmaSayfasi(YaslandirmaBaglam baglam, QWidget* parent = nullptr);

    void btnYaslandirmaYenileClick();
    void mmYalandrmaGsterClick();
    void mmCariHareketGosterClick();

    GridView* grid() const { return m_grid; }
    QMenu* menu() const { return m_menu; }

private:
    QString seciliCari() const;

    YaslandirmaBaglam m_b;
    GridView* m_grid = nullptr;
    QMenu* m_menu = nullptr;
};

// The page's content, for the sales-representative sheet's page tabBolgeYaslandirma.
BolgeYaslandirmaSayfasi* bolgeYaslandirmaSayfasiOlustur(QWidget* parent, const YaslandirmaBaglam& baglam);
