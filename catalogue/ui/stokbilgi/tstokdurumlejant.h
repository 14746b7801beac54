#pragma once

#include <QColor>
#include <QFrame>

class QLabel;

// The legend strip above the search grid: a small panel per icon with fixed
// captions; "Arayınız.." is the label lblStokDurumInfoArayiniz (its caption
// is what customers read as the hint of "3ARA"); "Kampanyalı ürünler" is
// painted in the campaign row colour; the equivalents legend has two panels
// ("Muadili var" in stock / not in stock) or one, by MUADILVARYOK.
//
// Panels, left to right (each holds the icon label "img..." and the caption
// label "lbl..." of the same suffix): pnlLejantTamamlayici,
// pnlLejantTedarik, pnlLejantKritik, pnlLejantStokYok, pnlLejantStokVar,
// pnlLejantSiparisIle, pnlLejantArayiniz (caption lblStokDurumInfoArayiniz),
// pnlKampanya (no icon, the campaign colour), then the equivalents:
// pnlLejantMuadilVar and pnlLejantMuadilYok when told apart, otherwise
// pnlLejantMuadil; the hidden ones stay in the strip.
class TStokDurumLejant : public QFrame {
    Q_OBJECT
public:
    explicit TStokDurumLejant(QWidget* parent = nullptr);

    void setMuadilVarYok(bool ayri);
    void setKampanyaRengi(const QColor& renk);
    QLabel* arayinizEtiketi() const { return m_arayiniz; }

private:
    QLabel* m_arayiniz = nullptr;
    QFrame* m_kampanya = nullptr;
    QFrame* m_muadilVar = nullptr;
    QFrame* m_muadilYok = nullptr;
    QFrame* m_muadil = nullptr;
};
