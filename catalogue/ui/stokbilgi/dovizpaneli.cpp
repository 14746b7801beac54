/*
 * Builds a hidden panel with a caption and two rate panels, euro first, then dollar, each made by
 * kurPaneli. setKurlar writes both rates in the shared format and shows the panel, and the two
 * text getters read the labels back.
 */
#include "catalogue/ui/stokbilgi/dovizpaneli.h"

#include "app/core/grid/displayformat.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QLabel>

namespace {

// A rate panel: the currency's caption and its rate, named "pnl"/"lbl" + ad.
QLabel* kurPaneli(QWidget* parent, QBoxLayout* layout, const QString& ad) {
    // Only the rate label is returned, because that is the one the caller rewrites; the caption
    // label keeps the currency name.
    auto* panel = new QFrame(parent);
    panel->setObjectName(QStringLiteral("pnl") + ad);
    panel->setFrameShape(QFrame::StyledPanel);
    auto* baslik = new QLabel(ad, panel);
    baslik->setObjectName(QStringLiteral("lbl") + ad);
    auto* kur = new QLabel(QStringLiteral("0,0000"), panel);
    kur->setObjectName(QStringLiteral("lbl") + ad + QStringLiteral("Kur"));
    kur->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont kalin = kur->font();
    kalin.setBold(true);
    kur->setFont(kalin);
    auto* l = new QHBoxLayout(panel);
    l->setContentsMargins(4, 1, 4, 1);
    l->addWidget(baslik);
    l->addWidget(kur);
    layout->addWidget(panel);
    return kur;
}

}  // namespace

TDovizPaneli::TDovizPaneli(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("pnlDoviz"));
    // The caption over the two rates, one under the other: the panel stays
    // narrow beside the search criteria.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    auto* baslik = new QLabel(QStringLiteral("Döviz Kurları"), this);
    baslik->setObjectName(QStringLiteral("lblDoviz"));
    layout->addWidget(baslik);
    m_euro = kurPaneli(this, layout, QStringLiteral("Euro"));
    m_dolar = kurPaneli(this, layout, QStringLiteral("Dolar"));
    // The panel stays hidden until setKurlar, so the "0,0000" placeholders are never shown.
    hide();
}

void TDovizPaneli::setKurlar(double euro, double dolar) {
    // The format object is built once, on the first call, and then shared by every panel.
    static const DisplayFormat format(QStringLiteral("##.0000"));
    m_euro->setText(format.format(euro));
    m_dolar->setText(format.format(dolar));
    show();
}

QString TDovizPaneli::euroYazisi() const {
    return m_euro->text();
}
QString TDovizPaneli::dolarYazisi() const {
    return m_dolar->text();
}
