/*
 * Builds the work area's sheets by name. SheetFactory::create first looks for a factory registered
 * with set for that name and returns whatever it makes. Otherwise it walks the fixed layout table
 * and builds a plain WorkSheet with the table's title. When the table names a page control, create
 * makes it through subPages, then adds each sub page through addSubPage and fills a page with the
 * widget that a setPage factory returns for the page's name. A name found neither among the
 * registered factories nor in the table gives null. addSubPage depends on subPages having run
 * first.
 */
#include "app/ui/mainwindow/worksheet.h"

#include <QLabel>
#include <QVBoxLayout>

// The vertical layout is created here because subPages and create add widgets through layout(),
// which would return null on a widget without one.
WorkSheet::WorkSheet(const QString& name, const QString& title, QWidget* parent) : QWidget(parent), m_title(title) {
    setObjectName(name);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
}

// The control is created only on the first call. Later calls return the same control and ignore
// the name passed, so a second call with another name does not rename it.
QTabWidget* WorkSheet::subPages(const QString& pageControlName) {
    if (!m_pages) {
        m_pages = new QTabWidget(this);
        m_pages->setObjectName(pageControlName);
        m_pages->setDocumentMode(true);
        layout()->addWidget(m_pages);
    }
    return m_pages;
}

// Precondition: subPages must already have run, and the assert checks this only in debug builds.
// Each page gets its own vertical layout so create can lay content into page->layout(). A hidden
// page still occupies its tab index; only its tab is hidden.
QWidget* WorkSheet::addSubPage(const QString& name, const QString& caption, bool visible) {
    Q_ASSERT(m_pages);
    auto* page = new QWidget(m_pages);
    page->setObjectName(name);
    page->setLayout(new QVBoxLayout);
    const int index = m_pages->addTab(page, caption);
    m_pages->setTabVisible(index, visible);
    return page;
}

// The table is a function-local static, built once on the first call and shared by every factory.
// Its order is the work area's order, and an entry with a null pageControl gets no sub page
// control at all.
const std::vector<SheetFactory::SheetLayout>& SheetFactory::layout() {
    // Sub pages without a name of their own get one derived from their caption.
    static const std::vector<SheetLayout> sheets = {
        {"tabArama", "Arama", "pgcAna",
         {{"tabStokListesi", "Stok Listesi", true}, {"tabOemNumaralari", "OEM Numaraları", true}}},
        {"tabSepet", "Sepet", nullptr, {}},
        {"tabSiparis", "Sipariş", "pgcSiparis",
         {{"tab_bekleyensiparistakibi", "Onaylanmamış Siparişler", true},
          {"tab_onaylanmissiparistakibi", "Onaylanmış Siparişler", true},
          {"tab_stoktakibi", "Takip Edilecek Stok Listesi", true},
          {"tab_SiparisBakiye", "Sipariş Bakiyeleri", true}}},
        {"tabStok", "Stok", "pgcStok",
         {{"tabBugunGirenler", "Bugün Giren Ürünler", true},
          {"tabEnCokSatan", "En Çok Satan Ürünler", true},
          {"tabMarkaSatis", "Marka Satış Analizi", true},
          {"tabAlinanUrunler", "Alınan Ürünler", true}}},
        {"tabKampanya", "Kampanya", "pcgKampanya", {{"tabFiles", "Dosyalar", true}}},
        {"tabFinans", "Finans", "pgcFinans",
         {{"tabCariHareket", "Cari Hareket", true},
          {"tabYaslandirma", "Yaşlandırma Hesaplama", false},
          {"tabEvrakListesi", "Beklemedeki Evrak Listesi", true},
          {"tabBABS", "BA / BS", true},
          {"tabBankaHesaplari", "Banka Hesapları", true},
          {"tabPuan", "Kazanılan Puanlar", false}}},
        {"tabTeccat", "Katalog", nullptr, {}},
        {"tabKatalog", "Kataloglar", nullptr, {}},
        {"tabPlasiyer", "Plasiyer", "pgcPlasiyer",
         {{"tabBugunSiparis", "Plasiyer Sipariş Analiz", true},
          {"tabPlsBildirim", "Plasiyer Bildirim Ekranı", true},
          {"tabTahsilatListesi", "Tahsilat Listesi", true},
          {"tabHareketsizStok", "Hareketsiz Stok", true},
          {"tabFiyatDegisen", "Fiyatı Değişen Ürünler", true},
          {"tabMusteriSiparisBakiye", "Müşteri Sipariş Bakiyeleri", true},
          {"tabTakipListesiKontrol", "Takip Listesi Kontrol", true},
          {"tabSanalPosRapor", "Sanal POS Raporu", true},
          {"tabPlsPrim", "Plasiyer Prim Hesabı", true},
          {"tabBolgeYaslandirma", "Bölge Yaşlandırma Listesi", true},
          {"tabPlsMarkaSatis", "Marka Satış Analizi", true},
          {"tabTahsilatIade", "Tahsilat ve İade Analizi", true},
          {"tabAramaSorgulama", "Arama Sorgulama", true},
          {"tabOnlineMusteri", "Online Müşteri", true},
          {"tabBekleyenIrsaliye", "Bekleyen İrsaliyeler", true}}},
        {"tabSatisDestek", "Satış Destek", "pgcSatisDestek",
         {{"tabSiparisOnay", "Sipariş Onay", true},
          {"tabSiparisBakiyeIslem", "Sipariş Bakiye İşlemleri", true},
          {"tabSevkeHazir", "Sevke Hazır", true},
          {"tabSevkEdilemeyen", "Sevk Edilemeyen", true},
          {"tabTumPlsPrim", "Tüm Plasiyer Prim Hesabı", true},
          {"tabKritikStok", "Kritik Stok Raporu", true},
          {"tabSdMarkaSatis", "Marka Satiş Analizi", true},
          {"tabSdBABS", "BA - BS", true},
          {"tabIslemler", "İşlemler", true}}},
        {"TabOemFiyatlar", "Oem Fiyatlar", nullptr, {}},
        {"tabOemWeb", "Oem Web", nullptr, {}},
        {"tabSanalPOS", "Sanal Pos", "pgcSanalPOS",
         {{"tabPosDuyuru", "Sanal Pos Duyuru", true},
          {"tabPos", "Sanal Pos İşlem", true},
          {"tabPos2", "Sanal Pos 2", false},
          {"tabPosMakbuz", "Pos Makbuzları", true}}},
        {"TabIade", "İade", nullptr, {}},
    };
    return sheets;
}

// A registered factory takes precedence over the table, even for a name the table lacks. Its
// result is returned as made, with no sub pages or note added. Names are compared
// case-sensitively, so "tabIade" would not match "TabIade".
WorkSheet* SheetFactory::create(const QString& sheetName, TfrmListeMain& main) const {
    auto custom = m_custom.constFind(sheetName);
    if (custom != m_custom.cend())
        return custom.value()(main);
    // Linear search that stops at the first table entry whose name equals sheetName.
    for (const SheetLayout& s : layout()) {
        if (sheetName != QLatin1String(s.name))
            continue;
        // Created without a parent, so the caller becomes responsible for the sheet.
        auto* sheet = new WorkSheet(sheetName, QString::fromUtf8(s.title));
        if (s.pageControl) {
            sheet->subPages(QString::fromUtf8(s.pageControl));
            for (const SubPage& p : s.pages) {
                const QString pageName = QString::fromUtf8(p.name);
                QWidget* page = sheet->addSubPage(pageName, QString::fromUtf8(p.caption), p.visible);
                // A page with no registered content, or whose factory returns null, still exists
                // with its tab and simply stays empty.
                if (auto content = m_pageContent.constFind(pageName); content != m_pageContent.cend()) {
                    if (QWidget* w = content.value()(page, main))
                        page->layout()->addWidget(w);
                }
            }
        }
        // Only TabIade gets this note. Its table entry has no page control, so the label is the
        // sheet's only content.
        if (sheetName == QLatin1String("TabIade")) {
            // The return request continues in the browser; the sheet only says so.
            auto* note = new QLabel(QStringLiteral("İade işlemine  tarayıcıdan devam edilecektir, Lütfen bekleyiniz"), sheet);
            note->setAlignment(Qt::AlignCenter);
            sheet->layout()->addWidget(note);
        }
        return sheet;
    }
    // Reached only for a name that is neither registered nor in the table.
    return nullptr;
}
