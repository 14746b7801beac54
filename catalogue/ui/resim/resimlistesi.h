#pragma once

#include <QPointer>
#include <QString>

class GridView;

// The list a picture window steps through: a cursor over product rows.
class ResimListesi {
public:
    virtual ~ResimListesi() = default;
    // Moves the cursor one row back (-1) or forward (+1); at either end it
    // stays. False when it did not move.
    virtual bool adimAt(int yon) = 0;
    virtual QString stokKodu() const = 0;  // "stok_kodu" of the current row
    virtual QString stokAdi() const = 0;   // "stok_adi" of the current row
};

// A grid's rows in the order the grid shows them; the grid's focused row is
// the cursor, so stepping moves the grid's current row too.
class GridResimListesi : public ResimListesi {
public:
    explicit GridResimListesi(GridView* grid);
    bool adimAt(int yon) override;
    QString stokKodu() const override;
    QString stokAdi() const override;

private:
    QString deger(const QString& alan) const;
    QPointer<GridView> m_grid;
};
