/*
 * Shows one equivalence group as a read-only table built from the muadil query result, where each
 * row carries an editable quantity and a clickable add cell. The constructor builds the columns
 * from kKolonlar and wires clicks, double-clicks and the context menu. On the first show FormShow
 * opens the query with the user's customer code, fMuadilID and plasiyer flag, fills every row,
 * then applies the visibility and caption fields the opener set, so those fields must be assigned
 * before showing. The add cell checks the quantity against the row's minimum order, writes it with
 * muadil::sepeteYaz and accepts the dialog; the free helpers gather those fields from the caller's
 * GridView objects for MuadilSiparisAc.
 */
#include "catalogue/ui/muadil/tfrmmuadilsiparis.h"

#include "app/core/common/messages.h"
#include "app/core/db/query.h"
#include "app/core/grid/displayformat.h"
#include "app/core/session/tprogramuser.h"
#include "app/ui/grid/gridview.h"
#include "catalogue/core/muadil/muadilsorgulari.h"
#include "catalogue/core/stokbilgi/stokipuclari.h"
#include "catalogue/ui/stokbilgi/katalogsimgeleri.h"

#include <QHeaderView>
#include <QMenu>
#include <QApplication>
#include <QPainter>
#include <QSpinBox>
#include <QStyleOptionSpinBox>
#include <QStyledItemDelegate>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The quantity cell: always drawn as a spin box with its buttons, edited
// with a real one.
class MiktarTemsilcisi : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The base class gets an invalid index, so it draws only background and selection and not the
    // item's text. A spin box frame with both arrows enabled is drawn over it, and the display
    // text is printed right-aligned inside the edit-field rectangle, 2 px in from each side. The
    // painted arrows only look like buttons; editing goes through createEditor.
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
        QStyledItemDelegate::paint(p, o, QModelIndex());  // background and selection only
        QStyleOptionSpinBox s;
        s.rect = o.rect;
        s.state = o.state | QStyle::State_Enabled;
        s.buttonSymbols = QAbstractSpinBox::UpDownArrows;
        s.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxFrame;
        s.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
        s.frame = true;
        // Falls back to the application style when the option carries no widget.
        const QStyle* st = o.widget ? o.widget->style() : QApplication::style();
        st->drawComplexControl(QStyle::CC_SpinBox, &s, p, o.widget);
        const QRect alan = st->subControlRect(QStyle::CC_SpinBox, &s, QStyle::SC_SpinBoxEditField, o.widget);
        p->drawText(alan.adjusted(2, 0, -2, 0), Qt::AlignRight | Qt::AlignVCenter, i.data(Qt::DisplayRole).toString());
    }
    // The editor is a real QSpinBox limited to 0..999999; with no setEditorData or setModelData
    // override, the base delegate moves the EditRole value in and out through the spin box's value
    // property.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override {
        auto* s = new QSpinBox(parent);
        s->setObjectName(QStringLiteral("Miktar"));
        s->setRange(0, 999999);
        s->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
        return s;
    }
};

// One grid column: header text, the result field it reads (null for the quantity and add columns,
// which no query field fills) and the initial width in pixels.
struct Kolon {
    const char* baslik;
    const char* alan;  // source column of ap_MuadilStok
    int genislik;
};
// Indexed by the Item enum and sized itSayisi, so the entries must stay in exactly the enum's
// order and count.
const Kolon kKolonlar[TfrmMuadilSiparis::itSayisi] = {
    {"Resim", "IMG", 50},
    {"Stok Kodu", "STOK_KODU", 120},
    {"Stok Adı", "STOK_ADI", 250},
    {"Marka", "MARKA", 90},
    {"ORJİNAL KODU", "URETICI_KODU", 110},
    {"Min Sip", "br1_payda", 55},
    {"Koli Adet", "br2_payda", 60},
    {"Alım /Sepet", "STOKICON", 60},
    {"Stok Durum", "STOK_DURUM", 70},
    {"Durum 1", "STOK_DURUM1", 60},
    {"Durum 2", "STOK_DURUM2", 60},
    {"Bakiye", "STOK_BAKIYE", 60},
    {"Bakiye 1", "STOK_BAKIYE1", 60},
    {"Bakiye 2", "STOK_BAKIYE2", 60},
    {"Net Maliyet", "NETMALIYET", 80},
    {"KDV'li Net Maliyet", "KDVNETMALIYET", 110},
    {"Miktar", nullptr, 80},
    {"", nullptr, 30},
};

} // namespace

// m_b is declared before m_qryMuadil, so it is already moved in when the query is built from
// *m_b.db; the context's db must be non-null here.
TfrmMuadilSiparis::TfrmMuadilSiparis(Baglam baglam, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), m_b(std::move(baglam)),
      m_qryMuadil(std::make_unique<db::Query>(*m_b.db)) {
    setObjectName(QStringLiteral("TfrmMuadilSiparis"));
    setWindowTitle(QStringLiteral("Muadil"));
    resize(1236, 394);
    auto* lay = new QVBoxLayout(this);
    // Starts with no rows; FormShow sets the row count.
    m_grid = new QTableWidget(0, itSayisi, this);
    m_grid->setObjectName(QStringLiteral("grdMuadilView"));
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->verticalHeader()->hide();
    for (int i = 0; i < itSayisi; ++i) {
        m_grid->setHorizontalHeaderItem(i, new QTableWidgetItem(QString::fromUtf8(kKolonlar[i].baslik)));
        m_grid->setColumnWidth(i, kKolonlar[i].genislik);
    }
    lay->addWidget(m_grid);
    // The delegate is parented to the grid, which owns it.
    m_grid->setItemDelegateForColumn(itMiktar, new MiktarTemsilcisi(m_grid));
    // AnyKeyPressed lets typing a digit on a quantity cell open the editor; only quantity items
    // carry ItemIsEditable, so every other cell stays read-only despite these triggers.
    m_grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                            QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, &TfrmMuadilSiparis::grdMuadilViewCellDblClick);
    // A single click on the add column acts as that row's button; clicks on other columns do
    // nothing here.
    connect(m_grid, &QTableWidget::cellClicked, this, [this](int row, int item) {
        if (item == itEkle)
            EkleClick(row);
    });

    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("ppStokHareket"));
    m_mnStokHareket = m_menu->addAction(QStringLiteral("Stok Hareket"), this, &TfrmMuadilSiparis::StokHareketClick);
    m_mnStokHareket->setObjectName(QStringLiteral("mmStokHareket"));
    m_mnCariStokHareket =
        m_menu->addAction(QStringLiteral("Cari Bazda Stok Hareket"), this, &TfrmMuadilSiparis::CariBazdaStokHareketClick);
    m_mnCariStokHareket->setObjectName(QStringLiteral("mmCariStokHareket"));
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    // QAbstractScrollArea reports the request position in viewport coordinates, hence the mapping
    // through the viewport.
    connect(m_grid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { m_menu->popup(m_grid->viewport()->mapToGlobal(p)); });
}

TfrmMuadilSiparis::~TfrmMuadilSiparis() = default;

// m_gosterildi limits the fill to the first show, so hiding and showing again keeps the rows and
// any typed quantities.
void TfrmMuadilSiparis::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!m_gosterildi) {
        m_gosterildi = true;
        FormShow();
    }
}

void TfrmMuadilSiparis::FormShow() {
    // fMuadilID is read here, which is why it must be set before the dialog is shown.
    muadil::muadilStokAc(*m_qryMuadil, m_b.user->CariKodu, fMuadilID, m_b.user->isPlasiyer());
    // Static, so each format is built once and shared by every instance; the first uses no
    // decimals, the second two.
    static const DisplayFormat tamsayi(QStringLiteral(",0;-,0"));
    static const DisplayFormat tutar(QStringLiteral(",0.00;-,0.00"));
    const db::ResultSet& r = *m_qryMuadil->result();
    // sutun maps each Item to its result column once, or to -1 for columns with no source field;
    // deger then returns an empty QVariant for those, which reads as 0 or an empty string.
    int sutun[itSayisi];
    for (int i = 0; i < itSayisi; ++i)
        sutun[i] = kKolonlar[i].alan ? r.columnIndex(QLatin1String(kKolonlar[i].alan)) : -1;
    const auto deger = [&](int row, int item) { return sutun[item] < 0 ? QVariant() : r.at(row, sutun[item]); };

    // One batch: no repaint or layout per cell.
    const QIcon ekleSimgesi = style()->standardIcon(QStyle::SP_DialogApplyButton);
    // Repainting is off for the whole fill and turned back on after the last row.
    m_grid->setUpdatesEnabled(false);
    m_grid->setRowCount(r.rowCount());
    for (int row = 0; row < r.rowCount(); ++row) {
        // koy makes a cell selectable but never editable.
        const auto koy = [&](int item, QTableWidgetItem* it) {
            it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            m_grid->setItem(row, item, it);
        };
        // The raw IMG value is kept in UserRole for the double-click handler; only the value 1
        // gets the picture icon.
        const int img = deger(row, itResim).toInt();
        auto* resim = new QTableWidgetItem();
        resim->setData(Qt::UserRole, img);
        if (img == 1)
            resim->setIcon(katalog::resimVarSimgesi());
        koy(itResim, resim);
        for (int item : {itStokKodu, itStokAdi, itMarka, itOrjinalKodu})
            koy(item, new QTableWidgetItem(deger(row, item).toString()));
        // The numeric value is kept in UserRole next to the grouped text; EkleClick reads itMinSip
        // from UserRole, so the thousands separators never reach the check.
        for (int item : {itMinSip, itKoliAdet}) {
            const int v = deger(row, item).toInt();
            auto* it = new QTableWidgetItem(tamsayi.format(double(v)));
            it->setData(Qt::UserRole, v);
            it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            koy(item, it);
        }
        // Icon-only cells: the raw code stays in UserRole and the icon is chosen from it.
        auto* alim = new QTableWidgetItem();
        alim->setData(Qt::UserRole, deger(row, itAlimSepet).toString());
        alim->setIcon(katalog::alimSepetSimgesi(deger(row, itAlimSepet).toString()));
        koy(itAlimSepet, alim);
        for (int item : {itStokDurum, itDurum1, itDurum2}) {
            auto* it = new QTableWidgetItem();
            it->setData(Qt::UserRole, deger(row, item).toString());
            it->setIcon(katalog::stokDurumSimgesi(deger(row, item).toString()));
            koy(item, it);
        }
        // Balances are doubles shown with no decimals and coloured by katalog::bakiyeRengi; for
        // example 1234.6 is shown rounded with grouping while UserRole keeps 1234.6.
        for (int item : {itBakiye, itBakiye1, itBakiye2}) {
            const double v = deger(row, item).toDouble();
            auto* it = new QTableWidgetItem(tamsayi.format(v));
            it->setData(Qt::UserRole, v);
            it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            const katalog::HucreRengi renk = katalog::bakiyeRengi(v);
            it->setBackground(renk.arka);
            it->setForeground(renk.yazi);
            koy(item, it);
        }
        for (int item : {itNetMaliyet, itKdvNetMaliyet}) {
            const double v = deger(row, item).toDouble();
            auto* it = new QTableWidgetItem(tutar.format(v));
            it->setData(Qt::UserRole, v);
            it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            koy(item, it);
        }
        // The quantity is edited in place (a spin box painted by the
        // delegate); the add button is a painted cell: no widget per row.
        auto* miktar = new QTableWidgetItem();
        // Every row starts at quantity 0, so pressing add without typing a quantity sends 0 into
        // EkleClick's checks.
        miktar->setData(Qt::EditRole, 0);
        // Set directly instead of through koy, since koy would drop ItemIsEditable.
        miktar->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
        m_grid->setItem(row, itMiktar, miktar);
        auto* ekle = new QTableWidgetItem(ekleSimgesi, QString());
        ekle->setToolTip(QStringLiteral("Sepete Ekle"));
        koy(itEkle, ekle);
    }
    m_grid->setUpdatesEnabled(true);

    // The opener's stock columns.
    m_grid->setColumnHidden(itStokDurum, !fStokDurumVisible);
    m_grid->setColumnHidden(itDurum1, !fStokDurum1Visible);
    m_grid->setColumnHidden(itDurum2, !fStokDurum2Visible);
    m_grid->setColumnHidden(itBakiye, !fStokBakiyeVisible);
    m_grid->setColumnHidden(itBakiye1, !fStokBakiye1Visible);
    m_grid->setColumnHidden(itBakiye2, !fStokBakiye2Visible);
    // The header items exist because the constructor created one for every column.
    m_grid->horizontalHeaderItem(itBakiye)->setText(fStokBakiyeCaption);
    m_grid->horizontalHeaderItem(itBakiye1)->setText(fStokBakiye1Caption);
    m_grid->horizontalHeaderItem(itBakiye2)->setText(fStokBakiye2Caption);
    // The box-quantity column and the "Stok Hareket" item follow the context; the customer-based
    // item is always visible.
    m_grid->setColumnHidden(itKoliAdet, !m_b.koliAdetGorunur);
    m_mnStokHareket->setVisible(m_b.stokHareketGorunur);
    m_mnCariStokHareket->setVisible(true);
}

// Empty string when the cell has no item.
QString TfrmMuadilSiparis::hucre(int row, int item) const {
    const QTableWidgetItem* it = m_grid->item(row, item);
    return it ? it->text() : QString();
}

// Puts a quantity into the row as if typed; rows without a quantity item, such as out-of-range
// ones, are ignored.
void TfrmMuadilSiparis::setMiktar(int row, int miktar) {
    if (QTableWidgetItem* it = m_grid->item(row, itMiktar))
        it->setData(Qt::EditRole, miktar);
}

// Out-of-range rows are ignored. The steps run in order: read the quantity and the row's minimum,
// warn and refocus when muadil::minimumunKati rejects them, refocus silently when the quantity is
// below 1, and only then write to the basket and close.
void TfrmMuadilSiparis::EkleClick(int row) {
    if (row < 0 || row >= m_grid->rowCount())
        return;
    const int q = m_grid->item(row, itMiktar)->data(Qt::EditRole).toInt();
    // Selects the row's quantity cell and focuses the grid, so the next key typed opens the spin
    // box editor.
    const auto miktaraGit = [this, row] {
        m_grid->setCurrentCell(row, itMiktar);
        m_grid->setFocus();
    };
    const int m = m_grid->item(row, itMinSip)->data(Qt::UserRole).toInt();
    const QString stokKodu = hucre(row, itStokKodu);
    if (!muadil::minimumunKati(q, m)) {
        miktaraGit();
        UyariGoster(QStringLiteral("Sipariş miktarı minimum adedin katları olmak zorunda"), uyDikkat);
        return;
    }
    if (q < 1) {
        miktaraGit();
        return;
    }
    // accept() runs only after sepeteYaz returns, so an exception from it leaves the dialog open.
    muadil::sepeteYaz(*m_b.db, *m_b.user, stokKodu, q);
    accept();
}

// Only the picture column reacts, and only when IMG was 1 and the opener supplied resimGoster.
void TfrmMuadilSiparis::grdMuadilViewCellDblClick(int row, int item) {
    if (item != itResim || row < 0 || !m_grid->item(row, itResim))
        return;
    if (m_grid->item(row, itResim)->data(Qt::UserRole).toInt() == 1 && m_b.resimGoster)
        m_b.resimGoster(hucre(row, itStokKodu), hucre(row, itStokAdi));
}

// Uses the grid's current row, not the row under the mouse when the menu opened; does nothing with
// an empty grid, no current row or no callback.
void TfrmMuadilSiparis::StokHareketClick() {
    const int row = m_grid->currentRow();
    if (m_grid->rowCount() == 0 || row < 0 || !m_b.stokHareket)
        return;
    m_b.stokHareket(hucre(row, itStokKodu), hucre(row, itStokAdi));
}

// Same guards as StokHareketClick, calling the customer-based callback instead.
void TfrmMuadilSiparis::CariBazdaStokHareketClick() {
    const int row = m_grid->currentRow();
    if (m_grid->rowCount() == 0 || row < 0 || !m_b.cariStokHareket)
        return;
    m_b.cariStokHareket(hucre(row, itStokKodu), hucre(row, itStokAdi));
}

namespace {

// A named column's visibility; yoksa is returned when the grid is null or has no such column.
bool gorunur(const GridView* g, const char* ad, bool yoksa = false) {
    const GridColumn* c = g ? g->column(QLatin1String(ad)) : nullptr;
    return c ? c->isVisible() : yoksa;
}

// Caption counterpart of gorunur, with the same fallback rule.
QString baslik(const GridView* g, const char* ad, const QString& yoksa) {
    const GridColumn* c = g ? g->column(QLatin1String(ad)) : nullptr;
    return c ? c->caption() : yoksa;
}

} // namespace

// When a column is missing, only the state column defaults to shown and the other flags to hidden;
// the captions fall back to MuadilKolonlari's own defaults because k's fields are passed as the
// fallback.
MuadilKolonlari aramaGridiKolonlari(const GridView* g) {
    MuadilKolonlari k;
    k.stokDurum = gorunur(g, "grdAramaViewStokDurumu", true);
    k.stokDurum1 = gorunur(g, "grdAramaViewStokDurumu1");
    k.stokDurum2 = gorunur(g, "grdAramaViewStokDurumu2");
    k.fabrika = gorunur(g, "grdAramaViewFabrikaStok");
    k.bakiye = gorunur(g, "grdAramaViewBakiye");
    k.bakiye1 = gorunur(g, "grdAramaViewBakiye1");
    k.bakiye2 = gorunur(g, "grdAramaViewBakiye2");
    k.koliAdet = gorunur(g, "grdAramaViewKoliAdet");
    k.bakiyeBaslik = baslik(g, "grdAramaViewBakiye", k.bakiyeBaslik);
    k.bakiye1Baslik = baslik(g, "grdAramaViewBakiye1", k.bakiye1Baslik);
    k.bakiye2Baslik = baslik(g, "grdAramaViewBakiye2", k.bakiye2Baslik);
    return k;
}

// Starts from the search grid, which supplies koliAdet and the captions, then overwrites the
// state, factory and balance flags from the basket grid.
MuadilKolonlari sepetGridiKolonlari(const GridView* sepet, const GridView* arama) {
    MuadilKolonlari k = aramaGridiKolonlari(arama);
    k.stokDurum = gorunur(sepet, "grdv_Spt_stokdurum", true);
    k.stokDurum1 = gorunur(sepet, "grdv_Spt_stokdurum1");
    k.stokDurum2 = gorunur(sepet, "grdv_Spt_stokdurum2");
    k.fabrika = gorunur(sepet, "grdSepetViewFabrikaStok");
    k.bakiye = gorunur(sepet, "Grdv_Spt_Bakiye");
    k.bakiye1 = gorunur(sepet, "Grdv_Spt_Bakiye1");
    k.bakiye2 = gorunur(sepet, "Grdv_Spt_Bakiye2");
    return k;
}

void MuadilSiparisAc(QWidget* ana, const TfrmMuadilSiparis::Baglam& baglam, const QString& muadilId,
                     const MuadilKolonlari& k, const std::function<int(TfrmMuadilSiparis&)>& goster) {
    // The copy's koliAdetGorunur is replaced by k.koliAdet, whatever the caller's context held.
    TfrmMuadilSiparis::Baglam b = baglam;
    b.koliAdetGorunur = k.koliAdet;
    TfrmMuadilSiparis frm(std::move(b), ana);
    // All inputs are set before showing, because FormShow reads them on the first showEvent.
    frm.fMuadilID = muadilId;
    frm.fStokDurumVisible = k.stokDurum;
    frm.fStokDurum1Visible = k.stokDurum1;
    frm.fStokDurum2Visible = k.stokDurum2;
    frm.fstokDurumFVisible = k.fabrika;
    frm.fStokBakiyeVisible = k.bakiye;
    frm.fStokBakiye1Visible = k.bakiye1;
    frm.fStokBakiye2Visible = k.bakiye2;
    frm.fStokBakiyeCaption = k.bakiyeBaslik;
    frm.fStokBakiye1Caption = k.bakiye1Baslik;
    frm.fStokBakiye2Caption = k.bakiye2Baslik;
    // Centres over the caller's top-level window, using the size set in the constructor.
    if (ana)
        frm.move(ana->window()->geometry().center() - frm.rect().center());
    // goster replaces exec() and its return value is dropped; frm lives on this stack frame, so
    // goster must be done with it before returning.
    if (goster)
        goster(frm);
    else
        frm.exec();
}
