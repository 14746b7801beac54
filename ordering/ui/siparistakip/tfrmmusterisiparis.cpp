/*
 * Holds two read-only balance dialogs that share one layout helper and one footer-sum helper. Each
 * dialog builds its grid and columns in the constructor. It opens its query in showEvent, so every
 * showing reads fresh rows. TfrmMusteriSiparis needs fStokKodu set before show.
 * TfrmMusteriSiparisCari reads the customer code from a user reference it keeps, so that user must
 * outlive the dialog.
 */
#include "ordering/ui/siparistakip/tfrmmusterisiparis.h"

#include "app/core/grid/summary.h"
#include "app/core/session/tprogramuser.h"
#include "app/ui/dialogs/tamamsatiri.h"
#include "app/ui/grid/gridtreeview.h"
#include "app/ui/grid/gridview.h"
#include "app/ui/grid/kolonrutinleri.h"
#include "ordering/core/siparistakip/siparistakip.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A read-only list with footer sums of the three quantities and "Tamam".
GridView* listeKur(QDialog* d, const QString& gridAdi, const QString& baslik, QSize boyut) {
    // The grid takes all spare height (stretch 1) and the "Tamam" row sits below it.
    d->setWindowTitle(baslik);
    d->resize(boyut);
    auto* l = new QVBoxLayout(d);
    auto* g = new GridView(gridAdi, d);
    l->addWidget(g, 1);
    l->addLayout(TamamSatiri(d));
    return g;
}

void toplamlar(GridView* g) {
    // Each of the three quantity fields gets a footer sum formatted "#,##0.##", so a value like
    // 1234.5 shows as 1,234.5. Both dialogs must therefore have these three columns.
    for (const char* alan : {"STHAR_GCMIK", "TESLIMMIK", "KALANMIK"})
        ToplamEkle(g, QLatin1String(alan), QString(), grid::skSum, QStringLiteral("#,##0.##"));
    g->setFooterVisible(true);
    g->header()->setSectionResizeMode(QHeaderView::Stretch); // columns share the width
}

} // namespace

TfrmMusteriSiparis::TfrmMusteriSiparis(db::Database& dbSirket, QWidget* parent)
    : QDialog(parent), m_qryStok(dbSirket) {
    setObjectName(QStringLiteral("TfrmMusteriSiparis"));
    m_grid = listeKur(this, QStringLiteral("grdStokView"), QStringLiteral("Müşteri Sipariş Bakiyeleri"), {791, 490});
    KolonlarEkle(m_grid, {
        {"Tarih", "STHAR_TARIH", 90},
        {"Fiş No", "FISNO", 110},
        {"Stok Kodu", "STOK_KODU", 110},
        {"Cari İsim", "CARI_ISIM", 200},
        {"Sipariş Miktarı", "STHAR_GCMIK", 80},
        {"Teslim Miktarı", "TESLIMMIK", 80},
        {"Kalan Miktar", "KALANMIK", 80},
    });
    toplamlar(m_grid);
    m_grid->tableView()->setStyleSheet(QStringLiteral("QTreeView::item { height: 20px; }"));
}

void TfrmMusteriSiparis::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Reopened on every show, so a changed fStokKodu takes effect the next time the dialog is
    // shown.
    siparistakip::StokMusteriSiparisAc(m_qryStok, fStokKodu, 0);
    m_grid->setQuery(m_qryStok);
}

TfrmMusteriSiparisCari::TfrmMusteriSiparisCari(db::Database& dbSirket, const TProgramUser& user, QWidget* parent)
    : QDialog(parent), m_user(user), m_qrySiparisBakiye(dbSirket) {
    setObjectName(QStringLiteral("TfrmMusteriSiparisCari"));
    m_grid = listeKur(this, QStringLiteral("grdSiparisBakiyeCariView"), QStringLiteral("Müşteri bazında sipariş bakiyeleri"),
                      {811, 474});
    KolonlarEkle(m_grid, {
        {"Tarihi", "sthar_tarih", 90},
        {"Stok Kodu", "stok_kodu", 110},
        {"Stok Adı", "stok_Adi", 220},
        {"Sipariş Miktarı", "STHAR_GCMIK", 80},
        {"Gönderilen Miktar", "TESLIMMIK", 80},
        {"Kalan Miktar", "KALANMIK", 80},
    });
    toplamlar(m_grid);
}

void TfrmMusteriSiparisCari::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // The 1900–2050 range stands for no date limit, unlike the balance page, which uses the user's
    // dates.
    siparistakip::SiparisBakiyeAc(m_qrySiparisBakiye, m_user.CariKodu, QDate(1900, 1, 1), QDate(2050, 12, 31));
    m_grid->setQuery(m_qrySiparisBakiye);
}
