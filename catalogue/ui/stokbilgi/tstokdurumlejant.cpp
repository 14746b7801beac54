/*
 * Builds the legend strip: framed panels, each with an icon from katalogsimgeleri and its caption,
 * placed in a wrapping AkisLayout with a spacing of 4. The campaign panel shows the campaign row
 * colour as its background. Of the three panels for products with an equivalent, setMuadilVarYok
 * shows either the separate in-stock and not-in-stock pair or the single shared one.
 */
#include "catalogue/ui/stokbilgi/tstokdurumlejant.h"

#include "catalogue/ui/stokbilgi/katalogsimgeleri.h"

#include "app/ui/widgets/akislayout.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {

// Icons are taken at 16 pixels, one of the sizes svgSimge draws in advance.
constexpr int kSimgeBoyu = 16;

// One legend panel: the icon (when there is one) and the caption, named
// "pnl"/"img"/"lbl" + the suffix.
QFrame* lejantPaneli(QWidget* parent, const QString& ek, const QIcon& icon, const QString& yazi,
                     const QString& etiketAdi = {}) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(QStringLiteral("pnl") + ek);
    panel->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(4, 2, 6, 2);
    layout->setSpacing(4);
    // A null icon gives a panel with the caption only, as the campaign panel has.
    if (!icon.isNull()) {
        auto* resim = new QLabel(panel);
        resim->setObjectName(QStringLiteral("img") + ek);
        resim->setPixmap(icon.pixmap(kSimgeBoyu, kSimgeBoyu));
        resim->setFixedSize(kSimgeBoyu, kSimgeBoyu);
        layout->addWidget(resim);
    }
    auto* etiket = new QLabel(yazi, panel);
    // A given etiketAdi replaces the default "lbl" + suffix name, so the label can be found by
    // that name.
    etiket->setObjectName(etiketAdi.isEmpty() ? QStringLiteral("lbl") + ek : etiketAdi);
    layout->addWidget(etiket);
    return panel;
}

}  // namespace

TStokDurumLejant::TStokDurumLejant(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("pnlStokDurumInfo"));
    // On a narrow window the strip wraps to a second line instead of cutting captions.
    auto* layout = new AkisLayout(this, 4);
    layout->setContentsMargins(2, 2, 2, 2);
    using namespace katalog;
    layout->addWidget(lejantPaneli(this, QStringLiteral("LejantTamamlayici"), tamamlayiciSimgesi(),
                                   QStringLiteral("Tamamlayıcısı var")));
    layout->addWidget(lejantPaneli(this, QStringLiteral("LejantTedarik"),
                                   stokDurumSimgesi(QStringLiteral("3YOL")),
                                   QStringLiteral("Tedarik Sürecinde")));
    layout->addWidget(lejantPaneli(this, QStringLiteral("LejantKritik"),
                                   stokDurumSimgesi(QStringLiteral("2KRT")),
                                   QStringLiteral("Kritik Miktar")));
    layout->addWidget(lejantPaneli(this, QStringLiteral("LejantStokYok"),
                                   stokDurumSimgesi(QStringLiteral("5YOK")), QStringLiteral("Stok Yok")));
    layout->addWidget(lejantPaneli(this, QStringLiteral("LejantStokVar"),
                                   stokDurumSimgesi(QStringLiteral("1VAR")), QStringLiteral("Stok Var")));
    layout->addWidget(lejantPaneli(this, QStringLiteral("LejantSiparisIle"),
                                   stokDurumSimgesi(QStringLiteral("4SU")), QStringLiteral("Sipariş İle")));
    QFrame* arayiniz =
        lejantPaneli(this, QStringLiteral("LejantArayiniz"), stokDurumSimgesi(QStringLiteral("3ARA")),
                     QStringLiteral("Arayınız.."), QStringLiteral("lblStokDurumInfoArayiniz"));
    // The caption label is found by the name just given to it, so m_arayiniz points at that
    // panel's label, not at the panel.
    m_arayiniz = arayiniz->findChild<QLabel*>(QStringLiteral("lblStokDurumInfoArayiniz"));
    layout->addWidget(arayiniz);

    // The campaign rows' colour, shown as the panel's own background.
    m_kampanya =
        lejantPaneli(this, QStringLiteral("Kampanya"), QIcon(), QStringLiteral("Kampanyalı ürünler"));
    // Without autoFillBackground the Window colour of the palette would not be painted; it is set
    // before setKampanyaRengi gives the first colour.
    m_kampanya->setAutoFillBackground(true);
    layout->addWidget(m_kampanya);
    setKampanyaRengi(QColor(198, 255, 198));

    m_muadilVar = lejantPaneli(this, QStringLiteral("LejantMuadilVar"), muadilSimgesi(1),
                               QStringLiteral("Muadili var"));
    m_muadilVar->setToolTip(QStringLiteral("Muadili var Stokta mevcut"));
    m_muadilYok = lejantPaneli(this, QStringLiteral("LejantMuadilYok"), muadilSimgesi(2),
                               QStringLiteral("Muadili var"));
    m_muadilYok->setToolTip(QStringLiteral("Muadili var Stokta mevcut değil"));
    m_muadil = lejantPaneli(this, QStringLiteral("LejantMuadil"), muadilOrtakSimgesi(),
                            QStringLiteral("Muadili var"));
    m_muadil->setToolTip(QStringLiteral("Muadili var"));
    layout->addWidget(m_muadilVar);
    layout->addWidget(m_muadilYok);
    layout->addWidget(m_muadil);
    // All three equivalent-product panels are already in the layout, so switching only changes
    // which ones are visible; the shared panel is shown by default.
    setMuadilVarYok(false);
}

void TStokDurumLejant::setMuadilVarYok(bool ayri) {
    m_muadilVar->setVisible(ayri);
    m_muadilYok->setVisible(ayri);
    m_muadil->setVisible(!ayri);
}

void TStokDurumLejant::setKampanyaRengi(const QColor& renk) {
    // Only the campaign panel's own palette changes, so the rest of the strip keeps its colours.
    QPalette p = m_kampanya->palette();
    p.setColor(QPalette::Window, renk);
    m_kampanya->setPalette(p);
}
