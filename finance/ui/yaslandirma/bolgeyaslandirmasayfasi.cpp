/*
 * A page widget that lists one aging line per customer for the user's sales-representative code,
 * loaded from the company database only when "Yenile" is pressed and a session is logged in. The
 * grid columns S1 to S6 show the balance by day bucket, with footer sums. Its context menu acts on
 * the focused row's CARI_KOD: the printed aging report goes through YaslandirmaRaporu, and the
 * statement print goes through the cariHareketYazdir callback in the shared YaslandirmaBaglam. The
 * same menu also offers an Excel export of the grid.
 */
#include "finance/ui/yaslandirma/bolgeyaslandirmasayfasi.h"

#include "app/core/common/messages.h"
#include "app/core/db/dberror.h"
#include "app/core/db/query.h"
#include "app/core/grid/excelexport.h"
#include "app/core/grid/summary.h"
#include "app/core/session/tprogramuser.h"
#include "app/ui/grid/gridexcel.h"
#include "app/ui/grid/gridtreeview.h"
#include "app/ui/grid/gridview.h"
#include "finance/core/yaslandirma/yaslandirma.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

// The context is moved in. Its pointers are used but never owned or freed here.
BolgeYaslandirmaSayfasi::BolgeYaslandirmaSayfasi(YaslandirmaBaglam baglam, QWidget* parent)
    : QWidget(parent), m_b(std::move(baglam)) {
    setObjectName(QStringLiteral("BolgeYaslandirmaSayfasi"));
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    auto* ust = new QHBoxLayout;
    auto* yenile = new QPushButton(QStringLiteral("Yenile"), this);
    yenile->setObjectName(QStringLiteral("btnYaslandirmaYenile"));
    ust->addWidget(yenile);
    ust->addStretch();
    lay->addLayout(ust);
    connect(yenile, &QPushButton::clicked, this, &BolgeYaslandirmaSayfasi::btnYaslandirmaYenileClick);

    m_grid = new GridView(QStringLiteral("grdYaslandirmaView"), this);
    // Every field name must match a column of the query opened by yaslandirma::bolgeListesiAc. The
    // headers of S1 to S6 give their day ranges.
    m_grid->addColumns({{"grdYaslandirmaViewKOD_ACIKLAMA", "Bölge", "KOD_ACIKLAMA", 110},
                        {"grdYaslandirmaViewPLASIYER_KODU", "Plasiyer Kodu", "PLASIYER_KODU", 80},
                        {"grdYaslandirmaViewIL", "İl", "IL", 90},
                        {"grdYaslandirmaViewILCE", "İlçe", "ILCE", 90},
                        {"grdYaslandirmaViewCARI_KOD", "Cari Kod", "CARI_KOD", 80},
                        {"grdYaslandirmaViewCARI_ISIM", "Cari İsim", "CARI_ISIM", 220},
                        {"grdYaslandirmaViewKOSUL_KODU", "Koşul Kodu", "KOSUL_KODU", 70},
                        {"grdYaslandirmaViewVADE", "Vade", "VADE", 50, ",0.;-,0."},
                        {"grdYaslandirmaViewBAKIYE", "Bakiye", "BAKIYE", 100, ",0.00;-,0.00"},
                        {"grdYaslandirmaViewKILIT", "Kilit", "KILIT", 40},
                        {"grdYaslandirmaViewS1", "[-60..0]", "S1", 90, ",0.00;-,0.00"},
                        {"grdYaslandirmaViewS2", "[1..15]", "S2", 90, ",0.00;-,0.00"},
                        {"grdYaslandirmaViewS3", "[16..30]", "S3", 90, ",0.00;-,0.00"},
                        {"grdYaslandirmaViewS4", "[31..45]", "S4", 90, ",0.00;-,0.00"},
                        {"grdYaslandirmaViewS5", "[46..90]", "S5", 90, ",0.00;-,0.00"},
                        {"grdYaslandirmaViewS6", "[91..360]", "S6", 90, ",0.00;-,0.00"}});
    // Footer sums for the balance and for each of the six buckets.
    for (const char* alan : {"BAKIYE", "S1", "S2", "S3", "S4", "S5", "S6"})
        m_grid->addSummary(QLatin1String(alan), QString(), grid::skSum, QStringLiteral("###,###,##0.00"));
    // stiller may be null, as the context allows.
    m_grid->setStyles(m_b.stiller);
    lay->addWidget(m_grid);

    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("ppBolgeYaslandirma"));
    const auto oge = [this](const char* ad, const char* metin) {
        auto* a = m_menu->addAction(QString::fromUtf8(metin));
        a->setObjectName(QLatin1String(ad));
        return a;
    };
    connect(oge("mmCariHareketGoster", "Cari Hareket Göster"), &QAction::triggered, this,
            &BolgeYaslandirmaSayfasi::mmCariHareketGosterClick);
    connect(oge("mmYalandrmaGster", "Yaşlandırma Göster"), &QAction::triggered, this,
            &BolgeYaslandirmaSayfasi::mmYalandrmaGsterClick);
    // A failed export is shown as a warning instead of propagating out of the slot.
    connect(oge("mmBolgeYaslandirmaExcel", "Excel'e Aktar"), &QAction::triggered, this, [this] {
        try {
            SaveToExcel(m_grid);
        } catch (const grid::ExportError& e) {
            UyariGoster(QStringLiteral("Hata : ") + QString::fromUtf8(e.what()), uyDikkat);
        }
    });
    QWidget* v = m_grid->tableView();
    // With CustomContextMenu, the menu pops up at the right-click point, mapped to global
    // coordinates.
    v->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(v, &QWidget::customContextMenuRequested, this,
            [this, v](const QPoint& pos) { m_menu->popup(v->mapToGlobal(pos)); });
}

void BolgeYaslandirmaSayfasi::btnYaslandirmaYenileClick() {
    // The page stays empty until a login has happened or while no session flags are given.
    if (!m_b.flags || !m_b.flags->girisYapildi)
        return;
    db::Query qryPlasiyerYaslandirma(*m_b.dbSirket);
    // Filters the list by the user's CariPlasiyerKodu, so each representative sees only their own
    // customers.
    yaslandirma::bolgeListesiAc(qryPlasiyerYaslandirma, m_b.user->CariPlasiyerKodu);
    m_grid->setQuery(qryPlasiyerYaslandirma);
}

// The customer code of the focused row. Both menu actions do nothing when it is empty.
QString BolgeYaslandirmaSayfasi::seciliCari() const {
    return m_grid->focusedValue(QStringLiteral("CARI_KOD")).toString();
}

void BolgeYaslandirmaSayfasi::mmYalandrmaGsterClick() {
    const QString kod = seciliCari();
    if (!kod.isEmpty())
        YaslandirmaRaporu(this, m_b, kod);
}

void BolgeYaslandirmaSayfasi::mmCariHareketGosterClick() {
    const QString kod = seciliCari();
    if (!kod.isEmpty() && m_b.cariHareketYazdir)
        m_b.cariHareketYazdir(kod);
}

// Creates the page and adds it to the parent's layout when the parent has one; otherwise the
// caller must place it.
BolgeYaslandirmaSayfasi* bolgeYaslandirmaSayfasiOlustur(QWidget* parent, const YaslandirmaBaglam& baglam) {
    auto* sayfa = new BolgeYaslandirmaSayfasi(baglam, parent);
    if (parent && parent->layout())
        parent->layout()->addWidget(sayfa);
    return sayfa;
}
