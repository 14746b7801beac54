/*
 * Builds the two modal stock-movement dialogs on one base class. The base lays out the read-only
 * product fields, the fiscal-year box, the previous-code switch and the grid, and each subclass
 * adds its own columns and query. On the first show, showEvent copies fStokKodu and fStokAdi into
 * the fields and calls the subclass's gosterilirken, which fills the lists through
 * ortakAlanlariDoldur and runs sorgula. After that, a change of year, customer or code runs
 * sorgula again, so fStokKodu and fStokAdi must be set before the dialog is shown. A double-click
 * passes the focused row to TFrmStokHareketDetay through the replaceable detayGoster hook.
 */
#include "catalogue/ui/hareket/tfrmstokhareket.h"

#include "app/core/grid/summary.h"
#include "app/core/session/tprogramuser.h"
#include "app/core/settings/tproperties.h"
#include "app/ui/dialogs/tamamsatiri.h"
#include "app/ui/grid/gridcellstyle.h"
#include "app/ui/grid/gridrow.h"
#include "app/ui/grid/gridview.h"
#include "catalogue/core/hareket/stokhareketleri.h"
#include "catalogue/ui/hareket/tfrmstokhareketdetay.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The field whose code the query runs with is shadowed.
void golgele(QLineEdit* e, bool golge) {
    // The property records the state, and the style sheet paints the grey background; an empty
    // sheet brings back the default look.
    e->setProperty("golge", golge);
    e->setStyleSheet(golge ? QStringLiteral("QLineEdit { background: #c0c0c0; }") : QString());
}

// Both quantity columns get a summed footer, each with the same two-section (positive;negative)
// format.
void miktarToplamlari(GridView* g) {
    g->addSummary(QStringLiteral("CLC_GIRIS_MIK"), QString(), grid::skSum, QStringLiteral(",0.##;-,0.##"));
    g->addSummary(QStringLiteral("CLC_CIKIS_MIK"), QString(), grid::skSum, QStringLiteral(",0.##;-,0.##"));
}

} // namespace

StokHareketListesi::StokHareketListesi(db::Database& db, const TProgramUser& user, const QString& gridAdi,
                                       QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), m_db(db), m_user(user) {
    // By default the detail runs modally. gridDblClick only builds the window and calls through
    // this hook, so replacing the hook changes how the window is shown.
    detayGoster = [](TFrmStokHareketDetay& d) { d.exec(); };
    // Only the window colour is copied, taken from the parent's top-level window so the dialog
    // matches it.
    if (parent) {  // the main window's colour
        QPalette p = palette();
        p.setColor(QPalette::Window, parent->window()->palette().color(QPalette::Window));
        setPalette(p);
    }
    // Creates the three read-only line edits; each gets an object name so it can be found by name.
    const auto salt = [this](const char* ad) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(ad));
        e->setReadOnly(true);
        return e;
    };
    m_edtStokKodu = salt("edtStokKodu");
    m_edtStokAdi = salt("edtStokAdi");
    m_edtOnceki = salt("edtOnceki");
    m_cmbYil = new QComboBox(this);
    m_cmbYil->setObjectName(QStringLiteral("cmbYil"));
    m_btnOnceki = new QPushButton(QStringLiteral("Önceki kodu ile sorgula"), this);
    m_btnOnceki->setObjectName(QStringLiteral("btnOnceki"));
    m_btnOnceki->setAutoDefault(false);
    connect(m_btnOnceki, &QPushButton::clicked, this, &StokHareketListesi::btnOncekiClick);
    // Qt emits activated only when the user picks an entry, not on the setCurrentIndex in
    // ortakAlanlariDoldur, so filling the years does not start a query of its own.
    connect(m_cmbYil, &QComboBox::activated, this, [this] { sorgula(); });

    // Subclasses add rows to this layout after the constructor; TfrmStokHareket puts its customer
    // fields on row 2.
    m_ust = new QGridLayout;
    m_ust->addWidget(new QLabel(QStringLiteral("Stok Kodu"), this), 0, 0);
    m_ust->addWidget(m_edtStokKodu, 0, 1);
    m_ust->addWidget(new QLabel(QStringLiteral("Stok Adı"), this), 0, 2);
    m_ust->addWidget(m_edtStokAdi, 0, 3);
    m_ust->addWidget(new QLabel(QStringLiteral("Önceki Kodu"), this), 1, 0);
    m_ust->addWidget(m_edtOnceki, 1, 1);
    m_ust->addWidget(m_btnOnceki, 1, 2);
    m_ust->addWidget(new QLabel(QStringLiteral("Yıl"), this), 1, 3);
    m_ust->addWidget(m_cmbYil, 1, 4);

    m_grid = new GridView(gridAdi, this);
    connect(m_grid, &GridView::rowDoubleClicked, this, &StokHareketListesi::gridDblClick);

    auto* l = new QVBoxLayout(this);
    l->addLayout(m_ust);
    l->addWidget(m_grid, 1);
    // The OK row goes below the grid, under the field rows and the grid.
    l->addLayout(TamamSatiri(this));
    resize(900, 500);
}

// With fGercekKod true this is the current product code; otherwise it is the text of edtOnceki.
// btnOncekiClick only switches to that text when it is not empty.
QString StokHareketListesi::sorguKodu() const { return fGercekKod ? fStokKodu : m_edtOnceki->text(); }

QString StokHareketListesi::secilenYil() const { return m_cmbYil->currentData().toString(); }

void StokHareketListesi::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Later shows, for example after the dialog is hidden and shown again, neither refill the
    // fields nor query again.
    if (m_gosterildi)
        return;
    m_gosterildi = true;
    m_edtStokKodu->setText(fStokKodu);
    m_edtStokAdi->setText(fStokAdi);
    gosterilirken();
}

void StokHareketListesi::ortakAlanlariDoldur() {
    m_cmbYil->clear();
    // Each fiscal year becomes an item whose text is the year and whose data is the company.
    // secilenYil returns that data, so the queries get the company value, not the year text.
    for (const katalog::MaliYil& y : katalog::maliYillar(m_db))
        m_cmbYil->addItem(y.yil, y.sirket);
    // The first year returned is selected.
    if (m_cmbYil->count() > 0)
        m_cmbYil->setCurrentIndex(0);
    m_edtOnceki->setText(katalog::oncekiKod(m_db, fStokKodu));
}

// A click is ignored when there is no previous code, so the query never switches to an empty code.
void StokHareketListesi::btnOncekiClick() {
    if (m_edtOnceki->text().isEmpty())
        return;
    // Starting from true, the first click switches to the previous code: edtOnceki is shaded and
    // edtStokKodu unshaded. A second click switches back.
    fGercekKod = !fGercekKod;
    golgele(m_edtStokKodu, fGercekKod);
    golgele(m_edtOnceki, !fGercekKod);
    sorgula();
}

void StokHareketListesi::gridDblClick(int satir) {
    const db::ResultSetPtr r = m_grid->result();
    // Only sales representatives get the detail. A missing or empty result, a negative row
    // (nothing focused) or an unset hook ends the call.
    if (!m_user.isPlasiyer() || !r || r->rowCount() == 0 || satir < 0 || !detayGoster)
        return;
    // The detail window lives on the stack only while detayGoster runs, so the hook must be done
    // with it before it returns.
    TFrmStokHareketDetay detay(r, satir, this);
    detayGoster(detay);
}

TfrmStokHareket::TfrmStokHareket(db::Database& db, const TProgramUser& user, const TProperties& props,
                                 const QString& stokKodu, const QString& stokAdi, QWidget* parent)
    : StokHareketListesi(db, user, QStringLiteral("grdStokHareketView"), parent), m_props(props) {
    setObjectName(QStringLiteral("TfrmStokHareket"));
    setWindowTitle(QStringLiteral("Cari Bazda Stok Hareket"));
    fStokKodu = stokKodu;
    fStokAdi = stokAdi;
    m_cmbCariKod = new QComboBox(this);
    m_cmbCariKod->setObjectName(QStringLiteral("cmbCariKod"));
    m_edtCariAdi = new QLineEdit(this);
    m_edtCariAdi->setObjectName(QStringLiteral("edtCariAdi"));
    m_edtCariAdi->setReadOnly(true);
    m_ust->addWidget(new QLabel(QStringLiteral("Cari Kodu"), this), 2, 0);
    m_ust->addWidget(m_cmbCariKod, 2, 1);
    m_ust->addWidget(new QLabel(QStringLiteral("Cari Adı"), this), 2, 2);
    m_ust->addWidget(m_edtCariAdi, 2, 3);
    connect(m_cmbCariKod, &QComboBox::activated, this, [this] { sorgula(); });
    // Each entry gives the object name, caption, result field, width and an optional display
    // format.
    m_grid->addColumns({
        {"grdStokHareketViewTarih", "Tarih", "STHAR_TARIH", 110},
        {"grdStokHareketViewBelgeNo", "Belge No", "FISNO", 110},
        {"grdStokHareketViewTip", "Tip", "STHAR_HTUR", 40},
        {"grdStokHareketViewFiyat", "Fiyat", "STHAR_NF", 80, ",0.00;-,0.00"},
        {"grdStokHareketViewKdvli", "Kdv'li Fiyat", "KDVLI", 80, ",0.00;-,0.00"},
        {"grdStokHareketViewDovizTipi", "Döviz Tipi", "STHAR_DOVTIP", 60},
        {"grdStokHareketViewDovizFiyat", "Döviz Fiyat", "STHAR_DOVFIAT", 80, ",0.00;-,0.00"},
        {"grdStokHareketViewSube", "Şube Kodu", "SUBE_KODU", 60},
        {"grdStokHareketViewDepo", "Depo Kodu", "DEPO_KODU", 60},
        {"grdStokHareketViewGiris", "Giriş Miktarı", "CLC_GIRIS_MIK", 80},
        {"grdStokHareketViewCikis", "Çıkış Miktarı", "CLC_CIKIS_MIK", 80},
    });
    miktarToplamlari(m_grid);
}

void TfrmStokHareket::gosterilirken() {
    const QStringList cariler = katalog::hareketCarileri(m_db, m_user.AyniCari, m_user.CariKodu);
    m_cmbCariKod->clear();
    m_cmbCariKod->addItems(cariler);
    // Selects the user's own customer code; when it is not in the list, indexOf's -1 is raised to
    // the first entry.
    m_cmbCariKod->setCurrentIndex(qMax(0, cariler.indexOf(m_user.CariKodu)));
    m_edtCariAdi->setText(m_user.Cariisim);
    ortakAlanlariDoldur();
    sorgula();
    // For this one distributor, the VAT-inclusive and the two currency columns are hidden after
    // the first query.
    if (m_props.FCompanyBr == QLatin1String("Kordin"))
        for (const char* ad : {"grdStokHareketViewKdvli", "grdStokHareketViewDovizTipi", "grdStokHareketViewDovizFiyat"})
            m_grid->column(QLatin1String(ad))->setVisible(false);
}

void TfrmStokHareket::sorgula() {
    // The grid is cleared before the new result is set. The query takes the code in use, the
    // selected customer text, the selected year's data and the user's representative code.
    m_grid->clear();
    m_grid->setResult(katalog::cariStokHareketleri(m_db, sorguKodu(), m_cmbCariKod->currentText(), secilenYil(),
                                                   m_user.CariPlasiyerKodu));
}

TfrmTumStokHareket::TfrmTumStokHareket(db::Database& db, const TProgramUser& user, const QString& stokKodu,
                                       const QString& stokAdi, QWidget* parent)
    : StokHareketListesi(db, user, QStringLiteral("grdTumStokHareketView"), parent) {
    setObjectName(QStringLiteral("TfrmTumStokHareket"));
    setWindowTitle(QStringLiteral("Stok Hareket"));
    fStokKodu = stokKodu;
    fStokAdi = stokAdi;
    m_grid->addColumns({
        {"grdTumStokHareketViewTarih", "Tarih", "STHAR_TARIH", 110},
        {"grdTumStokHareketViewFisNo", "Fiş No", "FISNO", 110},
        {"grdTumStokHareketViewTipi", "Tipi", "STHAR_HTUR", 40},
        {"grdTumStokHareketViewFiyat", "Fiyat", "STHAR_NF", 80, ",0.00;-,0.00"},
        {"grdTumStokHareketViewKdvli", "Kdv'li Fiyat", "KDVLI", 80, ",0.00;-,0.00"},
        {"grdTumStokHareketViewDovizTipi", "Doviz Tipi", "STHAR_DOVTIP", 60},
        {"grdTumStokHareketViewDovizFiyat", "Döviz Fiyat", "STHAR_DOVFIAT", 80, ",0.00;-,0.00"},
        {"grdTumStokHareketViewSube", "Şube Kodu", "SUBE_KODU", 60},
        {"grdTumStokHareketViewDepo", "Depo Kodu", "DEPO_KODU", 60},
        {"grdTumStokHareketViewGiris", "Giriş Miktarı", "CLC_GIRIS_MIK", 80},
        {"grdTumStokHareketViewCikis", "Çıkış Miktarı", "CLC_CIKIS_MIK", 80},
        {"grdTumStokHareketViewAciklama", "Açıklama", "ACIKLAMA", 160},
        {"grdTumStokHareketViewGcKod", "", "STHAR_GCKOD", 20, "", false},
    });
    miktarToplamlari(m_grid);
    // The row colour comes from STHAR_GCKOD, added last with an empty caption: "G" gives light red
    // and any other value light green.
    m_grid->setRowStyle([](const GridRow& r) {
        CellStyle s;
        s.background = r.value(QStringLiteral("STHAR_GCKOD")).toString() == QLatin1String("G") ? QColor(255, 191, 191)
                                                                                                : QColor(193, 255, 193);
        return s;
    });
}

void TfrmTumStokHareket::gosterilirken() {
    ortakAlanlariDoldur();
    sorgula();
}

void TfrmTumStokHareket::sorgula() {
    m_grid->clear();
    // This runs the same query as the customer list, without a customer filter.
    m_grid->setResult(katalog::stokHareketleri(m_db, sorguKodu(), secilenYil(), m_user.CariPlasiyerKodu));
}

void StokHareketPenceresiAc(QWidget* ana, db::Database& db, const TProgramUser& user, const QString& stokKodu,
                            const QString& stokAdi) {
    // Both helpers build the dialog on the stack with `ana` as parent and block in exec until it
    // closes.
    TfrmTumStokHareket frm(db, user, stokKodu, stokAdi, ana);
    frm.exec();
}

void CariStokHareketPenceresiAc(QWidget* ana, db::Database& db, const TProgramUser& user, const TProperties& props,
                                const QString& stokKodu, const QString& stokAdi) {
    TfrmStokHareket frm(db, user, props, stokKodu, stokAdi, ana);
    frm.exec();
}
