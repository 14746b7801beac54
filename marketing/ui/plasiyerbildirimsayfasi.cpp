/*
 * Shows the representatives' notifications in a two-column grid, with a row count under the text
 * column, and queries them again through PlasiyerBildirimSorgusu every time the page becomes
 * visible. The grid and its columns are set up once in the constructor. tabPlasiyerBildirimShow
 * replaces the grid's result with a fresh one.
 */
#include "marketing/ui/plasiyerbildirimsayfasi.h"

#include "app/core/common/messages.h"
#include "app/core/db/dberror.h"
#include "app/core/grid/summary.h"
#include "app/ui/grid/gridview.h"
#include "marketing/core/mesaj/plasiyerbildirim.h"

#include <QVBoxLayout>

PlasiyerBildirimSayfasi::PlasiyerBildirimSayfasi(db::Database& db, QWidget* parent)
    : QWidget(parent), m_qry(std::make_unique<pazarlama::PlasiyerBildirimSorgusu>(db)) {
    setObjectName(QStringLiteral("tabPlsBildirim"));
    setWindowTitle(QStringLiteral("Plasiyer Bildirim Ekranı"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    m_grid = new GridView(QStringLiteral("grdPlsBildirimView"), this);
    m_grid->addColumn(QStringLiteral("grdPlsBildirimViewBASLIK"), QStringLiteral("Başlık"), QStringLiteral("BASLIK"), 250);
    m_grid->addColumn(QStringLiteral("grdPlsBildirimViewACIKLAMA"), QStringLiteral("Açıklama"),
                      QStringLiteral("ACIKLAMA"), 600);
    // skCount counts the rows of ACIKLAMA; the footer has to be visible for the count to show.
    m_grid->addSummary(QStringLiteral("ACIKLAMA"), QString(), grid::skCount, QString());
    m_grid->setFooterVisible(true);
    column->addWidget(m_grid);
}

PlasiyerBildirimSayfasi::~PlasiyerBildirimSayfasi() = default;

void PlasiyerBildirimSayfasi::tabPlasiyerBildirimShow() {
    try {
        m_grid->setResult(m_qry->ac());
    } catch (const db::DbError& e) {
        UyariGoster(QStringLiteral("Hata : ") + e.message(), uyDikkat);
    }
}

void PlasiyerBildirimSayfasi::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    tabPlasiyerBildirimShow();
}

QWidget* plasiyerBildirimSayfasiOlustur(db::Database& db, QWidget* parent) { return new PlasiyerBildirimSayfasi(db, parent); }
