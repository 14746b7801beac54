/*
 * Shows the logged-in customer's own aging. A header panel of read-only fields sits above a grid
 * of open items, and rows flagged KirmiziMi are painted light red. On each show caused by the
 * program rather than the window system, tabYaslandirmaShow runs YaslandirmaRaporu2 for the user's
 * CariKodu. That loads the grid from a stored procedure and fills the header from its output
 * parameters. m_edt links the two halves: panelKur registers each editor under its object name,
 * and YaslandirmaRaporu2 looks the editors up by those same names.
 */
#include "finance/ui/yaslandirma/yaslandirmasayfasi.h"

#include "app/core/common/messages.h"
#include "app/core/db/dberror.h"
#include "app/core/db/query.h"
#include "app/core/grid/displayformat.h"
#include "app/core/grid/summary.h"
#include "app/core/session/tprogramuser.h"
#include "app/ui/grid/gridcellstyle.h"
#include "app/ui/grid/gridtreeview.h"
#include "app/ui/grid/gridview.h"
#include "finance/core/yaslandirma/yaslandirma.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QVBoxLayout>

YaslandirmaSayfasi::YaslandirmaSayfasi(YaslandirmaBaglam baglam, QWidget* parent)
    : QWidget(parent), m_b(std::move(baglam)) {
    setObjectName(QStringLiteral("YaslandirmaSayfasi"));
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    // BGR $7777FF: a light red.
    m_styleVade = new GridCellStyle(QStringLiteral("StyleVade"), this);
    // The style is shared by every flagged row and is parented to the page.
    m_styleVade->setColor(QColor(0xFF, 0x77, 0x77));
    // The panel is built before the grid, so it sits above the grid in the vertical layout.
    panelKur();
    gridKur();
}

void YaslandirmaSayfasi::panelKur() {
    auto* pnl = new QWidget(this);
    pnl->setObjectName(QStringLiteral("pnlYaslandirma"));
    auto* g = new QGridLayout(pnl);
    g->setContentsMargins(6, 4, 6, 4);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(3);
    auto* baslik = new QLabel(
        QStringLiteral("VADESİ GELEN FATURALARINIZ BİLGİNİZE SUNULMAK ÜZERE KIRMIZI İLE RENKLENDİRİLMİŞTİR."),
        pnl);
    QFont f = baslik->font();
    f.setBold(true);
    baslik->setFont(f);
    baslik->setStyleSheet(QStringLiteral("color: #B00000"));
    g->addWidget(baslik, 0, 0, 1, 6);
    // Every editor is read-only and is stored in m_edt under its object name for later filling.
    const auto edit = [&](const char* ad) {
        auto* e = new QLineEdit(pnl);
        e->setObjectName(QLatin1String(ad));
        e->setReadOnly(true);
        m_edt.insert(QLatin1String(ad), e);
        return e;
    };
    const auto label = [&](const char* text) { return new QLabel(QString::fromUtf8(text), pnl); };
    // Left column: the customer; right column: the additional fields and the delay figures.
    struct Satir {
        const char* etiket;
        const char* edit1;
        const char* edit2;
    };
    // Each entry is a label with one or two editor names. A second name puts both editors side by
    // side in one cell.
    const Satir sol[] = {{"Kod:", "edtYCariKod", nullptr},
                         {"Ünvanı :", "edtYCariisim", nullptr},
                         {"Adres :", "edtYAdres", nullptr},
                         {"İl / İlçe", "edtYIL", "edtYIlce"},
                         {"Telefon :", "edtYTel", nullptr}};
    const Satir sag[] = {{"MKÖ:", "edtYKull6s", nullptr},
                         {"OPS:", "edtYKull2S", nullptr},
                         {"SCL:", "edtYKull3S", nullptr},
                         {"NOT:", "edtYKull4S", nullptr},
                         {"Toplam Gecikme Günü", "edtYGun", nullptr},
                         {"Kabuledilebilir Gecikme Günü :", "edtYOdemeGun", nullptr},
                         {"Vade Kontrol  :", "edtYKull8S", "edtYKull8N"}};
    // Places the label in column col and the editors in col + 1. The left pairs use columns 0–1
    // and the right pairs use 2–3.
    const auto yerlestir = [&](const Satir& s, int row, int col) {
        g->addWidget(label(s.etiket), row, col);
        if (s.edit2) {
            auto* h = new QHBoxLayout;
            h->addWidget(edit(s.edit1));
            h->addWidget(edit(s.edit2));
            g->addLayout(h, row, col + 1);
        } else {
            g->addWidget(edit(s.edit1), row, col + 1);
        }
    };
    // Row 0 holds the red title across all six columns, so the pairs start at row 1.
    int row = 1;
    for (const Satir& s : sol)
        yerlestir(s, row++, 0);
    row = 1;
    for (const Satir& s : sag)
        yerlestir(s, row++, 2);
    // The left value column gets more width than the right one (3 to 2).
    g->setColumnStretch(1, 3);
    g->setColumnStretch(3, 2);
    layout()->addWidget(pnl);
}

void YaslandirmaSayfasi::gridKur() {
    m_grid = new GridView(QStringLiteral("grdYaslandirmaHesapView"), this);
    // The hidden KirmiziMi column keeps the flag in each row, where the row style below can read
    // it.
    GridColumn* kirmizi = m_grid->addColumn(QStringLiteral("grdYaslandirmaHesapViewKirmiziMi"),
                                            QStringLiteral("KirmiziMi"), QStringLiteral("KirmiziMi"), 40);
    kirmizi->setVisible(false);
    m_grid->addColumns({{"grdYaslandirmaHesapViewTarih", "Tarih", "tarih", 80},
                        {"grdYaslandirmaHesapViewFisNo", "Fiş No", "fisno", 120},
                        {"grdYaslandirmaHesapViewAciklama", "Açıklama", "aciklama", 400},
                        {"grdYaslandirmaHesapViewVade", "Vade Tarihi", "vade", 80},
                        {"grdYaslandirmaHesapViewTutar", "Tutar", "tutar", 120, ",0.00;-,0.00"},
                        {"grdYaslandirmaHesapViewGun", "Gün", "gun", 60},
                        {"grdYaslandirmaHesapViewBakiye", "Bakiye", "TOPLAM", 120, ",0.00;-,0.00"},
                        {"grdYaslandirmaHesapViewOrtalama", "Ortalama", "ORTALAMA", 60, ",0.00;-,0.00"}});
    // The footer sums tutar under the Tutar column and shows the largest gun under the Gün column,
    // as the summary named telafi.
    m_grid->addSummary(QStringLiteral("tutar"), QStringLiteral("Tutar"), grid::skSum,
                       QStringLiteral("#,###.##"));
    m_grid->addSummary(QStringLiteral("telafi"), QStringLiteral("Gün"), grid::skMax,
                       QStringLiteral("#,###.##"), QStringLiteral("gun"));
    // Sorting is off so the items keep the stored procedure's order.
    m_grid->setSortingEnabled(false);
    m_grid->setFooterVisible(true);
    m_grid->header()->setDefaultAlignment(Qt::AlignCenter);
    m_grid->header()->setSectionsMovable(false);
    m_grid->setStyles(m_b.stiller);
    // grdYaslandirmaHesapViewStylesGetContentStyle
    m_grid->setRowStyle([this](const GridRow& r) -> CellStyle {
        try {
            const QVariant v = r.value(QStringLiteral("KirmiziMi"));
            if (v.isValid() && v.toBool())
                return m_styleVade->style();
        } catch (const std::exception& e) {
            UyariGoster(QStringLiteral("hata ") + QString::fromUtf8(e.what()), uyDikkat);
        }
        return {};
    });
    layout()->addWidget(m_grid);
}

// Returns the first row's KirmiziMi, or false with the grid and fields left unchanged when the
// procedure returns nothing. tabYaslandirmaShow ignores the result.
bool YaslandirmaSayfasi::YaslandirmaRaporu2(const QString& cariKod) {
    db::StoredProc spYaslandirmaRNK(*m_b.dbSirket);
    yaslandirma::yaslandirmaRnkAc(spYaslandirmaRNK, cariKod);
    if (spYaslandirmaRNK.isEmpty())
        return false;
    spYaslandirmaRNK.first();
    // The flag is read before the grid takes the query.
    const bool kirmizi = spYaslandirmaRNK.fieldByName(QStringLiteral("KirmiziMi")).asBoolean();
    m_grid->setQuery(spYaslandirmaRNK);
    try {
        // p reads the procedure's output parameters, which carry the customer details shown in the
        // header.
        const auto p = [&](const char* ad) { return spYaslandirmaRNK.param(QString::fromLatin1(ad)); };
        const auto yaz = [&](const char* edit, const QString& deger) {
            // Each name passed to yaz must be one that panelKur registered in m_edt.
            m_edt.value(QLatin1String(edit))->setText(deger);
        };
        yaz("edtYCariKod", cariKod);
        yaz("edtYCariisim", p("@CARIISIM").asString());
        yaz("edtYAdres", p("@CARIADRES").asString());
        yaz("edtYIL", p("@CARIL").asString());
        yaz("edtYIlce", p("@CARIILCE").asString());
        yaz("edtYTel", p("@CARITEL").asString());
        yaz("edtYKull6s", p("@KULL6S").asString());
        yaz("edtYKull2S", p("@KULL2S").asString());
        yaz("edtYKull3S", p("@KULL3S").asString());
        yaz("edtYKull4S", p("@KULL4S").asString());
        yaz("edtYGun", p("@GECIKMEGUN").asString());
        const QDateTime odeme = p("@ODEMEVADE").asDateTime();
        // An invalid or missing date leaves the field empty rather than printing a bad date.
        yaz("edtYOdemeGun",
            odeme.isValid() ? odeme.date().toString(QStringLiteral("dd.MM.yyyy")) : QString());
        yaz("edtYKull8S", p("@KULL8S").asString());
        // Uses the same number format as the grid's amount columns.
        yaz("edtYKull8N", DisplayFormat(QStringLiteral(",0.00;-,0.00")).format(p("@KULL8N").asFloat()));
    } catch (const db::DbError& e) {
        UyariGoster(QStringLiteral("Hata : ") + e.message(), uyDikkat);
    }
    return kirmizi;
}

void YaslandirmaSayfasi::tabYaslandirmaShow() {
    // Only users with a customer code get a report; for anyone else the page stays as it was.
    if (m_b.user && !m_b.user->CariKodu.isEmpty())
        YaslandirmaRaporu2(m_b.user->CariKodu);
}

void YaslandirmaSayfasi::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Spontaneous shows, such as a window being restored, are skipped. Only shows caused by the
    // program, such as switching tabs, reload the data.
    if (!event->spontaneous())
        tabYaslandirmaShow();
}

// Same pattern as the regional page: the page is added to the parent's layout only when the parent
// has one.
YaslandirmaSayfasi* yaslandirmaSayfasiOlustur(QWidget* parent, const YaslandirmaBaglam& baglam) {
    auto* sayfa = new YaslandirmaSayfasi(baglam, parent);
    if (parent && parent->layout())
        parent->layout()->addWidget(sayfa);
    return sayfa;
}
