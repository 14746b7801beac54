/*
 * Gives a product grid its row colours. It makes a bold campaign style in the given colour and
 * three colour styles with built-in defaults, then installs a row-style callback on the grid. The
 * callback passes each row's KAMPANYA and RENK1 to katalog::satirStili and returns the matching
 * style, or a default CellStyle for Yok. renkleriUygula can later replace the three colours from
 * the settings. The callback captures `this`, so this object must outlive the grid's use of it.
 */
#include "catalogue/ui/stokbilgi/urunsatirstilleri.h"

#include "app/core/settings/renk.h"
#include "app/core/settings/tproperties.h"
#include "app/ui/grid/gridcellstyle.h"
#include "app/ui/grid/gridview.h"
#include "catalogue/core/stokbilgi/stokipuclari.h"

UrunSatirStilleri::UrunSatirStilleri(GridView* grid, const QColor& kampanyaRengi, QObject* parent)
    : QObject(parent) {
    m_kampanya = new GridCellStyle(QStringLiteral("StyleKampanya"), parent);
    m_kampanya->setColor(kampanyaRengi);
    m_kampanya->setBold(true);
    const QColor varsayilan[3] = {QColor(255, 255, 170), QColor(170, 215, 255), QColor(255, 200, 170)};
    for (int i = 0; i < 3; ++i) {
        m_renk[i] = new GridCellStyle(QStringLiteral("StyleRenk%1").arg(i + 1), parent);
        m_renk[i]->setColor(varsayilan[i]);
    }
    grid->setRowStyle([this](const GridRow& r) {
        switch (katalog::satirStili(r.value(QStringLiteral("KAMPANYA")), r.value(QStringLiteral("RENK1")))) {
        case katalog::SatirStili::Kampanya:
            return m_kampanya->style();
        case katalog::SatirStili::Renk1:
            return m_renk[0]->style();
        case katalog::SatirStili::Renk2:
            return m_renk[1]->style();
        case katalog::SatirStili::Renk3:
            return m_renk[2]->style();
        case katalog::SatirStili::Yok:
            break;
        }
        return CellStyle{};
    });
}

// A setting that is unset, or that renkQColor turns into an invalid colour, leaves that style's
// current colour in place.
void UrunSatirStilleri::renkleriUygula(const TProperties& p) {
    const std::optional<qint32> renkler[3] = {p.Renk1, p.Renk2, p.Renk3};
    for (int i = 0; i < 3; ++i)
        if (renkler[i])
            if (const QColor c = settings::renkQColor(*renkler[i]); c.isValid())
                m_renk[i]->setColor(c);
}
