/*
 * Builds the quick customer panel and keeps its filter mode in a "Tag" property on three buttons.
 * Each click writes all three tags through setTags and then calls CariListeGetir, which refills
 * the card grid from musteri::CariListeGetir. filtre reads the tags back in a fixed order. A
 * double-click reads CARI_KOD from the grid's result set and hands it to the callback in the
 * context. The panel starts hidden, and MusteriSecimi::baslangicPaneli shows it.
 */
#include "ordering/ui/musteri/caripaneli.h"

#include "app/core/session/tprogramuser.h"
#include "app/core/settings/tproperties.h"
#include "app/ui/grid/gridview.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPushButton* filterButton(const char* name, const QString& caption, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    // Every button starts with Tag 0, so filtre answers Tumu until a filter button is pressed;
    // filtre never reads btnTumCari's own tag.
    b->setProperty("Tag", 0);
    // With NoFocus, a click on a filter button does not move keyboard focus away from where it
    // was.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

} // namespace

CariPaneli::CariPaneli(Baglam baglam, QWidget* parent) : QWidget(parent), m_b(std::move(baglam)) {
    setObjectName(QStringLiteral("pnlCari"));
    setFixedWidth(210);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(2, 2, 2, 2);
    column->setSpacing(3);

    auto* buttons = new QGridLayout;
    buttons->setSpacing(2);
    m_btnTum = filterButton("btnTumCari", QStringLiteral("Tümü"), this);
    m_btnSepet = filterButton("btnSepetCari", QStringLiteral("Sepet"), this);
    m_btnOnline = filterButton("btnOnlineCari", QStringLiteral("Online"), this);
    buttons->addWidget(m_btnTum, 0, 0);
    buttons->addWidget(m_btnSepet, 0, 1);
    buttons->addWidget(m_btnOnline, 0, 2);
    column->addLayout(buttons);

    auto* search = new QHBoxLayout;
    search->setSpacing(2);
    m_edt = new QLineEdit(this);
    m_edt->setObjectName(QStringLiteral("edtSepetCari"));
    m_edt->setAlignment(Qt::AlignCenter);
    QFont big = m_edt->font();
    // The search box font is scaled by 1.4, so for example 9 pt becomes 12.6 pt.
    big.setPointSizeF(big.pointSizeF() * 1.4);
    m_edt->setFont(big);
    m_btnAra = filterButton("btnAraCari", QStringLiteral("Ara"), this);
    search->addWidget(m_edt, 1);
    search->addWidget(m_btnAra);
    column->addLayout(search);

    m_cards = new GridView(QStringLiteral("cvPersons"), this);
    m_cards->addColumns({{"cvPersonsCARI_KOD", "Cari Kod", "CARI_KOD", 100},
                         {"cvPersonsCARI_ISIM", "Cari İsim", "CARI_ISIM", 180},
                         {"cvPersonsKosul_Kodu", "Koşul Kodu", "Kosul_Kodu", 80},
                         {"cvPersonsBAKIYE", "Bakiye", "BAKIYE", 100, ",0.00;-,0.00"},
                         {"cvPersonsGECIKME", "Vadesi Geçmiş", "GECIKME", 100, ",0.00;-,0.00"}});
    GridEditor memo;
    memo.kind = GridEditor::Memo;
    m_cards->column(QStringLiteral("cvPersonsCARI_ISIM"))->setEditor(memo);
    m_cards->setFooterVisible(false);
    m_cards->setSortingEnabled(false);
    m_cards->setCardMode(true);
    m_cards->setCardWidth(190);
    column->addWidget(m_cards, 1);

    connect(m_btnTum, &QPushButton::clicked, this, &CariPaneli::btnTumCariClick);
    connect(m_btnSepet, &QPushButton::clicked, this, &CariPaneli::btnSepetCariClick);
    connect(m_btnOnline, &QPushButton::clicked, this, &CariPaneli::btnOnlineCariClick);
    connect(m_btnAra, &QPushButton::clicked, this, &CariPaneli::btnAraCariClick);
    connect(m_cards, &GridView::rowDoubleClicked, this, [this](int row) { cvPersonsDblClick(row); });
    // The panel stays hidden from construction until baslangicPaneli shows it, which happens only
    // for sales reps with the quick list switched on.
    hide();
}

musteri::CariFiltre CariPaneli::filtre() const {
    // Tags are checked in the order Sepet, Ara, Online, so the earliest one set would win; setTags
    // keeps at most one of them at 1.
    if (m_btnSepet->property("Tag").toInt() == 1)
        return musteri::CariFiltre::Sepet;
    if (m_btnAra->property("Tag").toInt() == 1)
        return musteri::CariFiltre::Ara;
    if (m_btnOnline->property("Tag").toInt() == 1)
        return musteri::CariFiltre::Online;
    return musteri::CariFiltre::Tumu;
}

void CariPaneli::setTags(int sepet, int online, int ara) {
    m_btnSepet->setProperty("Tag", sepet);
    m_btnOnline->setProperty("Tag", online);
    m_btnAra->setProperty("Tag", ara);
}

void CariPaneli::CariListeGetir() {
    // With the quick list switched off in settings, nothing is queried and the grid keeps whatever
    // it showed before.
    if (!m_b.props->SepetRehber_HizliCari)
        return;
    // The request carries the mode, the search text (sent in every mode, not only Ara), the rep's
    // customer restriction, the overdue day count and the database name from settings.
    musteri::CariListeIstegi istek;
    istek.filtre = filtre();
    istek.araMetni = m_edt->text();
    istek.plasiyerCariKisit = m_b.user->PlasiyerCariKisit;
    istek.vadeGecmisGun = m_b.props->Vade_GecmisGun;
    istek.veritabani = m_b.props->KDatabase;
    m_cards->setResult(musteri::CariListeGetir(*m_b.dbSirket, istek));
}

void CariPaneli::btnTumCariClick() {
    setTags(0, 0, 0);
    CariListeGetir();
}

void CariPaneli::btnSepetCariClick() {
    setTags(1, 0, 0);
    CariListeGetir();
}

void CariPaneli::btnOnlineCariClick() {
    setTags(0, 1, 0);
    CariListeGetir();
}

void CariPaneli::btnAraCariClick() {
    // With an empty search text, pressing Ara changes neither the mode nor the list.
    if (m_edt->text().isEmpty())
        return;
    setTags(0, 0, 1);
    CariListeGetir();
}

void CariPaneli::cvPersonsDblClick(int resultRow) {
    const db::ResultSetPtr r = m_cards->result();
    // A row of -1 means the caller gave no row, so the focused card is used instead.
    if (resultRow < 0)
        resultRow = m_cards->focusedRow();
    // Nothing happens when there is no result, the row is out of range, or no callback is set.
    if (!r || resultRow < 0 || resultRow >= r->rowCount() || !m_b.cariSecildi)
        return;
    const QString kod = r->at(resultRow, r->columnIndex(QStringLiteral("CARI_KOD"))).toString();
    // A row whose CARI_KOD is empty or null is not passed on.
    if (!kod.isEmpty())
        m_b.cariSecildi(kod);
}
