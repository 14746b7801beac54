/*
 * Steps a grid's focused row through the rows in the grid's view order, and reads the "stok_kodu"
 * and "stok_adi" fields of whichever row is focused; once the grid is gone, stepping gives false
 * and the fields give empty text.
 */
#include "catalogue/ui/resim/resimlistesi.h"

#include "app/ui/grid/gridview.h"

#include <algorithm>

GridResimListesi::GridResimListesi(GridView* grid) : m_grid(grid) {}

bool GridResimListesi::adimAt(int yon) {
    if (!m_grid)
        return false;
    const std::vector<int> sira = m_grid->rowsInViewOrder();
    if (sira.empty())
        return false;
    const auto it = std::find(sira.begin(), sira.end(), m_grid->focusedRow());
    const int yer = it == sira.end() ? 0 : int(it - sira.begin());
    // A focused row that is not in the list counts as position 0 and always moves. With 3 rows and
    // the focus on the last one, +1 bounds to 2, the same place, so nothing moves.
    const int yeni = qBound(0, yer + (yon < 0 ? -1 : 1), int(sira.size()) - 1);
    if (yeni == yer && it != sira.end())
        return false;
    m_grid->setFocusedRow(sira[size_t(yeni)]);
    return true;
}

QString GridResimListesi::deger(const QString& alan) const {
    return m_grid ? m_grid->focusedValue(alan).toString() : QString();
}

QString GridResimListesi::stokKodu() const { return deger(QStringLiteral("stok_kodu")); }

QString GridResimListesi::stokAdi() const { return deger(QStringLiteral("stok_adi")); }
