#include "catalogue/ui/arama/tfrmaramasayfasi.h"
#include "catalogue/ui/stokbilgi/urunsatirstilleri.h"

#include "app/core/common/messages.h"
#include "app/core/db/datamodule.h"
#include "app/core/db/query.h"
#include "app/core/session/tprogramuser.h"
#include "app/core/settings/renk.h"
#include "app/core/settings/tproperties.h"
#include "app/ui/appearance/gridstyles.h"
#include "app/ui/dialogs/tfrmyerelayarlar.h"
#include "app/ui/grid/gridcardview.h"
#include "app/ui/grid/gridcellstyle.h"
#include "app/ui/grid/gridexcel.h"
#include "app/ui/grid/gridtreeview.h"
#include "app/ui/grid/gridview.h"
#include "app/ui/grid/kolonrutinleri.h"
#include "app/ui/mainwindow/auxwindows.h"
#include "app/ui/mainwindow/tfrmlistemain.h"
#include "app/ui/widgets/sabityerlesim.h"
#include "catalogue/core/arama/yazarkenarama.h"
#include "catalogue/core/stokbilgi/stokipuclari.h"
#include "catalogue/ui/stokbilgi/dovizpaneli.h"
#include "catalogue/ui/stokbilgi/katalogsimgeleri.h"
#include "catalogue/ui/stokbilgi/tfrmtedarikci.h"
#include "catalogue/ui/stokbilgi/tstokdurumlejant.h"
#include "catalogue/ui/stokbilgi/urunbilgipaneli.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

using katalog::AramaKriterleri;

namespace {

// The items of the stock-state filter: value, description and the stock
// state whose icon it shows (empty: the filter's own to-order icon).
struct DurumOgesi {
    const char* deger;
    const char* aciklama;
};
const DurumOgesi kDurumlar[] = {
    {" ", ""},           {"S1", "Var"}, {"S2", "Kritik"}, {"S3", "Tedarik Sürecinde"}, {"S4", "Sipariş İle"},
    {"S5", "Yok"},       {"S6", "Arayınız"}, {"S7", "Mal Kabul Aşamasında"},
};

// The result grid's columns in view order (the order matters: hints read the
// stock code at item 1 and the note flag at item 3).
const GridView::ColumnDef kKolonlar[] = {
    {"grdAramaViewResim", "", "IMG", 42, "", false},
    {"grdAramaViewstokkodu", "STOK KODU", "stok_kodu", 130, "", false},
    {"grdAramaViewStokAdi", "ÜRÜN ADI", "stok_adi", 260, "", false},
    {"grdAramaViewStokNot", "Not", "STOKNOT", 30, "", false},
    {"grdAramaViewUreticiKodu", "ORJİNAL KODU", "uretici_kodu", 120, "", false},
    {"grdAramaViewMarka", "TEDARİKÇİ", "Marka", 100, "", false},
    {"grdAramaViewAciklama", "AÇIKLAMA", "ACIKLAMA", 120, "", false},
    {"grdAramaViewAciklama1", "", "ACIKLAMA1", 100, "", false},
    {"grdAramaViewAciklama2", "", "ACIKLAMA2", 100, "", false},
    {"grdAramaViewStokIcon", "Alım / Sepet", "STOKICON", 72, "", true},
    {"grdAramaViewArac", "ARAÇ", "arac_marka", 110, "", false},
    {"grdAramaViewmuadil", "MUADİL", "muadil", 50, "", false},
    {"grdAramaViewtamamlayici", "T", "tamamlayici", 30, "", false},
    {"grdAramaViewKampanyaAciklama", "KMP", "KMP_ACIKLAMA", 40, "", false},
    {"grdAramaViewBirim", "BİRİM", "olcu_br1", 50, "", false},
    {"grdAramaViewMinSipAdet", "MİN. SİP. ADET", "br1_payda", 70, ",0.;-,0.", false},
    {"grdAramaViewKoliAdet", "KOLİ ADET", "br2_payda", 60, ",0.;-,0.", false},
    {"grdAramaViewStokDurumu", "STOK DURUMU", "stok_durum", 80, "", false},
    {"grdAramaViewStokDurumu1", "", "stok_durum1", 80, "", false},
    {"grdAramaViewStokDurumu2", "", "stok_durum2", 80, "", false},
    {"grdAramaViewStokDurumu3", "", "", 80, "", false},
    {"grdAramaViewFabrikaStok", "Fabrika Stok", "TSTOKDURUM", 60, "", false},
    {"grdAramaViewGiris", "GİRİŞ", "GIRISMIK", 60, ",0.;-,0.", false},
    {"grdAramaViewCikis", "ÇIKIŞ", "CIKISMIK", 60, ",0.;-,0.", false},
    {"grdAramaViewBakiye", "STOK DURUMU", "stok_bakiye", 70, ",0.;-,0.", false},
    {"grdAramaViewBakiye1", "", "stok_bakiye1", 70, ",0.;-,0.", false},
    {"grdAramaViewBakiye2", "", "stok_bakiye2", 70, ",0.;-,0.", false},
    {"grdAramaViewBakiye3", "", "stok_bakiye3", 70, ",0.;-,0.", false},
    {"grdAramaViewKampanya", "KMP", "KAMPANYA", 40, "", false},
    {"grdAramaViewDovizFiat", "DÖVİZ FİYATI", "DOV_FIAT", 80, ",0.00;-,0.00", false},
    {"grdAramaViewDovizTipi", "DÖVİZ TİPİ", "DOVIZ_ACIKLAMA", 60, "", false},
    {"grdAramaViewListeFiyati", "LİSTE FİYATI", "LISTE_FIAT", 90, ",0.00;-,0.00", false},
    {"grdAramaViewKampanyaFiyati", "KAMPANYA FIYATI", "", 90, ",0.00;-,0.00", false},
    {"grdAramaViewPuan", "Puan", "STOKPUAN", 50, "", false},
    {"grdAramaViewPuanDeger", "Stok puan Değeri", "STOKPUANDEGER", 70, "", false},
    {"grdAramaViewIsk1", "", "oran1", 45, ",0.;-,0.", false},
    {"grdAramaViewIsk2", "", "oran2", 45, ",0.;-,0.", false},
    {"grdAramaViewIsk3", "", "oran3", 45, ",0.;-,0.", false},
    {"grdAramaViewIsk4", "", "oran4", 45, ",0.;-,0.", false},
    {"grdAramaViewIsk5", "", "ORAN5", 45, ",0.;-,0.", false},
    {"grdAramaViewIsk6", "", "ORAN6", 45, ",0.;-,0.", false},
    {"grdAramaViewIsk7", "", "ORAN7", 45, ",0.;-,0.", false},
    {"grdAramaViewNetMaliyet", "NET MALİYET", "netmaliyet", 100, ",0.00 TL;-,0.00 TL", false},
    {"grdAramaViewKDVDahilMaliyet", "KDV DAHİL NET MALİYET", "KDVNETMALIYET", 110, ",0.00 TL;-,0.00 TL", false},
    {"grdAramaViewSizinFiat", "SATIŞ FİYATINIZ", "sizin_fiat", 100, ",0.00 TL;-,0.00 TL", false},
    {"grdAramaViewIskFiat", "İsk. Fiyat", "ISKFIAT", 90, ",0.00 TL;-,0.00 TL", false},
    {"grdAramaViewRafKodu", "Raf Kodu", "raf_kodu", 70, "", false},
    {"grdAramaViewRenk1", "RENK", "RENK1", 40, "", false},
};

constexpr int kStokKoduItem = 1;
constexpr int kStokNotItem = 3;

QLabel* etiket(const char* name, const char* text, QWidget* parent, int x, int y) {
    auto* l = new QLabel(QString::fromUtf8(text), parent);
    l->setObjectName(QLatin1String(name));
    l->move(x, y + 4);
    l->adjustSize();
    return l;
}

template <typename W>
W* yerlestir(W* w, const char* name, int x, int y, int width, int height = 24) {
    w->setObjectName(QLatin1String(name));
    w->setGeometry(x, y, width, height);
    return w;
}

double sayi(const QVariant& v) { return v.isValid() && !v.isNull() ? v.toDouble() : 0.0; }

} // namespace

TfrmAramaSayfasi::TfrmAramaSayfasi(TfrmListeMain& main, Baglam baglam)
    : WorkSheet(QStringLiteral("tabArama"), QStringLiteral("Arama")), m_main(main), m_b(std::move(baglam)),
      m_user(main.user()), m_sorgular(main.dataModule().dbSirket),
      m_qryListe(std::make_unique<db::Query>(main.dataModule().dbSirket)) {
    buildCriteria();
    m_lejant = new TStokDurumLejant(this);
    layout()->addWidget(m_lejant);
    QTabWidget* pgcAna = subPages(QStringLiteral("pgcAna"));
    m_tabStokListesi = addSubPage(QStringLiteral("tabStokListesi"), QStringLiteral("Stok Listesi"));
    addSubPage(QStringLiteral("tabOemNumaralari"), QStringLiteral("OEM Numaraları"));
    static_cast<QVBoxLayout*>(layout())->setStretchFactor(pgcAna, 1);
    buildGrid();
    buildMenu();
    setupHints();

    m_bilgi = new TUrunBilgiPaneli(this);
    m_bilgi->setMaximumHeight(180);
    m_bilgi->setVisible(false);
    layout()->addWidget(m_bilgi);

    if (QAction* a = m_main.action(QStringLiteral("actTemizle")))
        connect(a, &QAction::triggered, this, &TfrmAramaSayfasi::actTemizleExecute);
    if (QAction* a = m_main.action(QStringLiteral("ackIskonto")))
        connect(a, &QAction::triggered, this, &TfrmAramaSayfasi::ackIskontoExecute);
    if (QAction* a = m_main.action(QStringLiteral("ackHizliArama")))
        connect(a, &QAction::triggered, this, &TfrmAramaSayfasi::aramaSayfasinaGec);
    if (QAction* a = m_main.action(QStringLiteral("ackResim")))
        connect(a, &QAction::triggered, this, &TfrmAramaSayfasi::resimGoster);
}

TfrmAramaSayfasi::~TfrmAramaSayfasi() = default;

void TfrmAramaSayfasi::buildCriteria() {
    m_panel = new QFrame(this);
    m_panel->setObjectName(QStringLiteral("pnlSearchNew"));
    m_panel->setFixedHeight(92);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_panel, 1);
    static_cast<QVBoxLayout*>(layout())->addLayout(row);

    // Controls sit at fixed positions: the distributors' layouts move them by pixel.
    QWidget* p = m_panel;
    etiket("lblHizliArama", "Hızlı Arama", p, 8, 4);
    m_edtHizliArama = yerlestir(new QLineEdit(p), "edtHizliArama", 120, 4, 300);
    m_edtHizliArama->installEventFilter(this);
    m_btnBul = yerlestir(new QPushButton(QStringLiteral("Bul"), p), "btnBul", 430, 3, 70, 26);
    m_btnBul->setDefault(true);
    m_btnTemizle = yerlestir(new QPushButton(QStringLiteral("Temizle"), p), "btnTemizle", 505, 3, 70, 26);
    m_btnOnceki = yerlestir(new QPushButton(QStringLiteral("<"), p), "btnOnceki", 580, 3, 30, 26);
    m_btnOnceki->setToolTip(QStringLiteral("Önceki Aramalar"));
    m_btnGorunum = yerlestir(new QPushButton(QStringLiteral("Katalog Görünüm"), p), "btnGorunum", 615, 3, 120, 26);
    m_btnGorunum->setToolTip(QStringLiteral("Görünüm"));
    m_btnGorunum->setProperty("Tag", 0);
    m_btnGorunum->setVisible(false);
    m_chkKmp = yerlestir(new QCheckBox(QStringLiteral("Kampanya"), p), "chkKmp", 750, 4, 100);
    m_chkYeni = yerlestir(new QCheckBox(QStringLiteral("Yeni Ürün"), p), "chkYeni", 860, 4, 100);
    m_chkLDYedek = yerlestir(new QCheckBox(QStringLiteral("Yedek Parça"), p), "chkLDYedek", 970, 4, 110);
    m_chkLDYedek->setVisible(false);

    auto* tedarikci = etiket("lblTedarikci", "Tedarikçi", p, 8, 33);
    tedarikci->setToolTip(QStringLiteral("Tüm Liste için Tıklayınız"));
    tedarikci->setCursor(Qt::PointingHandCursor);
    tedarikci->installEventFilter(this);
    m_cmbMarka = yerlestir(new QComboBox(p), "cmbMarka", 120, 33, 180);
    m_cmbMarka->setEditable(true);
    m_cmbMarka->setInsertPolicy(QComboBox::NoInsert);
    etiket("lblAracMarka", "Araç Marka", p, 350, 33);
    m_cmbAracMarka = yerlestir(new QComboBox(p), "cmbAracMarka", 430, 33, 150);
    etiket("lblModel", "Araç Model", p, 590, 33);
    m_cmbModel = yerlestir(new QComboBox(p), "cmbModel", 670, 33, 150);
    etiket("lblDurum", "Stok Durumu", p, 830, 33);
    m_cmbDurum = yerlestir(new QComboBox(p), "cmbDurum", 920, 33, 190);
    for (const DurumOgesi& d : kDurumlar) {
        const QString deger = QLatin1String(d.deger);
        const QString kod = katalog::filtreStokDurumKodu(deger);
        const QIcon icon = deger == QLatin1String("S4") ? katalog::siparisIleSimgesi()
                           : kod.isEmpty()              ? QIcon()
                                                        : katalog::stokDurumSimgesi(kod);
        m_cmbDurum->addItem(icon, QString::fromUtf8(d.aciklama), deger);
    }
    m_cmbDurum->setCurrentIndex(-1);

    etiket("lblAnaUrun", "Ürün Ana Kategori", p, 8, 62);
    m_cmbAna = yerlestir(new QComboBox(p), "cmbAna", 120, 62, 200);
    m_cmbAna->addItem(QString(), QStringLiteral(" "));
    m_cmbAna->setCurrentIndex(-1);
    etiket("lblAltUrun1", "Ürün Alt Kategori", p, 330, 62);
    m_cmbAlt1 = yerlestir(new QComboBox(p), "cmbAlt1", 440, 62, 200);
    m_cmbAlt1->addItem(QString(), QStringLiteral(" "));
    m_cmbAlt1->setCurrentIndex(-1);
    etiket("lblAltUrun2", "Alt Ürün Grubu 2", p, 650, 62);
    m_cmbAlt2 = yerlestir(new QComboBox(p), "cmbAlt2", 760, 62, 200);
    m_cmbAlt2->setCurrentIndex(-1);

    m_edtMuadil = yerlestir(new QLineEdit(p), "edtMuadil", 0, 0, 10);
    m_edtMuadil->setVisible(false);
    m_edtTamamlayici = yerlestir(new QLineEdit(p), "edtTamamlayici", 0, 0, 10);
    m_edtTamamlayici->setVisible(false);
    m_edtOrjinalKodu = yerlestir(new QLineEdit(p), "edtOrjinalKodu", 970, 62, 140);
    m_edtOrjinalKodu->setPlaceholderText(QStringLiteral("Orjinal Kodu"));
    m_edtOrjinalKodu->setVisible(false);
    m_edtGrupKodu = yerlestir(new QLineEdit(p), "edtGrupKodu", 1120, 62, 140);
    m_edtGrupKodu->setPlaceholderText(QStringLiteral("Grup Kodu"));
    m_edtGrupKodu->setVisible(false);

    // Enter in any criteria control searches while "Bul" is the default button.
    for (QWidget* w : {static_cast<QWidget*>(m_cmbMarka), static_cast<QWidget*>(m_cmbAracMarka),
                       static_cast<QWidget*>(m_cmbModel), static_cast<QWidget*>(m_cmbDurum),
                       static_cast<QWidget*>(m_cmbAna), static_cast<QWidget*>(m_cmbAlt1),
                       static_cast<QWidget*>(m_cmbAlt2), static_cast<QWidget*>(m_chkKmp),
                       static_cast<QWidget*>(m_chkYeni), static_cast<QWidget*>(m_chkLDYedek),
                       static_cast<QWidget*>(m_edtOrjinalKodu), static_cast<QWidget*>(m_edtGrupKodu)})
        w->installEventFilter(this);
    if (QLineEdit* e = m_cmbMarka->lineEdit())
        e->installEventFilter(this);

    m_actBul = new QAction(QStringLiteral("Bul"), this);
    m_actBul->setObjectName(QStringLiteral("actBul"));
    addAction(m_actBul);
    connect(m_actBul, &QAction::triggered, this, &TfrmAramaSayfasi::actBulExecute);
    connect(m_btnBul, &QPushButton::clicked, m_actBul, &QAction::trigger);
    connect(m_edtHizliArama, &QLineEdit::textEdited, this, &TfrmAramaSayfasi::edtHizliAramaYazildi);
    connect(m_btnTemizle, &QPushButton::clicked, this, [this] {
        if (QAction* a = m_main.action(QStringLiteral("actTemizle")))
            a->trigger();
        else
            actTemizleExecute();
    });
    connect(m_btnOnceki, &QPushButton::clicked, this, &TfrmAramaSayfasi::btnOncekiClick);
    connect(m_btnGorunum, &QPushButton::clicked, this, &TfrmAramaSayfasi::btnGorunumClick);
    connect(m_cmbAracMarka, &QComboBox::currentIndexChanged, this, &TfrmAramaSayfasi::cmbAracMarkaChange);
    connect(m_cmbAna, &QComboBox::currentIndexChanged, this, &TfrmAramaSayfasi::cmbAnaChange);

    m_doviz = new TDovizPaneli(this);
    m_doviz->setVisible(false);
    row->addWidget(m_doviz);
    // The pixel positions stay where they fit; at narrow widths nothing overlaps or is cut.
    new SabitYerlesim(m_panel);
}

void TfrmAramaSayfasi::buildGrid() {
    QWidget* page = m_tabStokListesi;
    auto* holder = new QWidget(page);
    holder->setObjectName(QStringLiteral("grdArama"));
    auto* hl = new QVBoxLayout(holder);
    hl->setContentsMargins(0, 0, 0, 0);
    page->layout()->setContentsMargins(0, 0, 0, 0);
    page->layout()->addWidget(holder);

    m_grid = new GridView(QStringLiteral("grdAramaView"), holder);
    hl->addWidget(m_grid);
    for (const GridView::ColumnDef& d : kKolonlar) {
        GridColumn* c = m_grid->addColumn(QString::fromLatin1(d.name), QString::fromUtf8(d.caption),
                                          QString::fromLatin1(d.field), d.width);
        if (*d.format)
            c->setDisplayFormat(QString::fromLatin1(d.format));
        c->setVisible(d.visible);
    }
    m_grid->setBasliklarSigsin(true);  // no header is cut, whatever width a layout gives
    const auto simgeler = [this](const char* kolon, const QHash<QString, GridIcon>& set) {
        m_grid->column(QLatin1String(kolon))->setEditor(editrepo::icons(set));
    };
    simgeler("grdAramaViewResim", katalog::resimVarKolonSimgeleri());
    simgeler("grdAramaViewStokNot", katalog::notKolonSimgeleri());
    simgeler("grdAramaViewStokIcon", katalog::alimSepetKolonSimgeleri());
    simgeler("grdAramaViewmuadil", katalog::muadilKolonSimgeleri(false));
    simgeler("grdAramaViewtamamlayici", katalog::tamamlayiciKolonSimgeleri());
    simgeler("grdAramaViewKampanyaAciklama", katalog::kampanyaVarKolonSimgeleri());
    for (const char* k : {"grdAramaViewStokDurumu", "grdAramaViewStokDurumu1", "grdAramaViewStokDurumu2",
                          "grdAramaViewStokDurumu3"})
        simgeler(k, katalog::stokDurumKolonSimgeleri());
    simgeler("grdAramaViewFabrikaStok", katalog::fabrikaStokKolonSimgeleri());
    simgeler("grdAramaViewKampanya", katalog::kampanyaKolonSimgeleri());
    GridEditor ortada;
    ortada.alignment = Qt::AlignCenter;
    m_grid->column(QStringLiteral("grdAramaViewBirim"))->setEditor(ortada);
    for (const char* k : {"grdAramaViewMinSipAdet", "grdAramaViewKoliAdet", "grdAramaViewGiris", "grdAramaViewCikis",
                          "grdAramaViewBakiye", "grdAramaViewBakiye1", "grdAramaViewBakiye2", "grdAramaViewBakiye3",
                          "grdAramaViewDovizFiat", "grdAramaViewListeFiyati", "grdAramaViewKampanyaFiyati",
                          "grdAramaViewIsk1", "grdAramaViewIsk2", "grdAramaViewIsk3", "grdAramaViewIsk4",
                          "grdAramaViewIsk5", "grdAramaViewIsk6", "grdAramaViewIsk7", "grdAramaViewNetMaliyet",
                          "grdAramaViewKDVDahilMaliyet", "grdAramaViewSizinFiat", "grdAramaViewIskFiat"}) {
        GridColumn* c = m_grid->column(QLatin1String(k));
        GridEditor e;
        e.displayFormat = c->displayFormat();
        e.alignment = Qt::AlignRight | Qt::AlignVCenter;
        c->setEditor(e);
    }

    // Balance cells: green above 0, red otherwise, read from the column of the field.
    const std::pair<const char*, const char*> bakiyeler[] = {{"grdAramaViewBakiye", "STOK_BAKIYE"},
                                                             {"grdAramaViewBakiye1", "STOK_BAKIYE1"},
                                                             {"grdAramaViewBakiye2", "STOK_BAKIYE2"},
                                                             {"grdAramaViewBakiye3", "STOK_BAKIYE3"}};
    for (const auto& [kolon, alan] : bakiyeler) {
        const QString field = QLatin1String(alan);
        m_grid->column(QLatin1String(kolon))->setCellStyle([this, field](const GridRow& r) {
            const GridColumn* c = m_grid->columnByField(field);
            if (!c)
                return CellStyle{};
            const katalog::HucreRengi renk = katalog::bakiyeRengi(r.value(c->fieldName()));
            CellStyle s;
            s.background = renk.arka;
            s.text = renk.yazi;
            return s;
        });
    }

    // The cost column in the cost colour; rows and selection in the shared colours.
    m_grid->setStyles(m_b.stiller);
    m_grid->column(QStringLiteral("grdAramaViewKDVDahilMaliyet"))->setCellStyle([this](const GridRow&) {
        CellStyle s;
        if (m_b.stiller)
            s.background = m_b.stiller->MaliyetSatiri.color;
        return s;
    });

    m_satirStilleri = new UrunSatirStilleri(m_grid, QColor(198, 255, 198), this);

    connect(m_grid, &GridView::cellDoubleClicked, this, &TfrmAramaSayfasi::grdAramaViewCellDblClick);
    connect(m_grid, &GridView::rowChosen, this, &TfrmAramaSayfasi::grdAramaViewKeyDown);
    connect(m_grid, &GridView::focusedRowChanged, this, [this] {
        if (m_bilgiBagli)
            urunBilgisiniYenile();
    });
    m_grid->tableView()->installEventFilter(this);
    m_grid->cardView()->installEventFilter(this);
}

void TfrmAramaSayfasi::buildMenu() {
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("ppArama"));
    struct Oge {
        const char* name;
        const char* text;
        const char* keys;
    };
    const Oge ogeler[] = {
        {"mnItemTakipListesi", "Takip Listesine Ekle", nullptr},
        {"mnItemAlanAyarlari", "Alan Ayarları", nullptr},
        {"mnItemYerelAyarlar", "Yerel Ayarlar", nullptr},
        {"mnItemResim", "Resim Göster", "Ctrl+R"},
        {"mmMuadilleriniGoster", "Muadillerini Göster", "Ctrl+D"},
        {"mnItemTamamlayici", "Tamamlayıcı Ürünleri Göster", nullptr},
        {"mnItemArama_Excel", "Excel'e Aktar", nullptr},
        {"mnItemArama_StokHareket", "Cari Bazda Stok Hareket", "Ctrl+W"},
        {"mmStokHareket", "Stok Hareket", "Ctrl+Q"},
        {"mnItemStokKoduKopyala", "Stok Kodu Kopyala", "Ctrl+C"},
        {"mmSiparisBakiye", "Stok Bazında Sipariş Bakiyelerini Göster", nullptr},
        {"mmSiparisBakiyeCari", "Cari Bazında Sipariş Bakiyelerini Göster", nullptr},
    };
    QHash<QString, QAction*> oge;
    for (const Oge& o : ogeler) {
        // "Resim Göster" is the main window's Ctrl+R action itself: one
        // binding of the key, wherever the focus is.
        QAction* ortak = qstrcmp(o.name, "mnItemResim") == 0 ? m_main.action(QStringLiteral("ackResim")) : nullptr;
        if (ortak) {
            ortak->setText(QString::fromUtf8(o.text));
            m_menu->addAction(ortak);
            continue;
        }
        // The items live under the main window, so the per-user and per-firm
        // settings reach them by name.
        auto* a = new QAction(QString::fromUtf8(o.text), &m_main);
        oge.insert(QLatin1String(o.name), a);
        a->setObjectName(QLatin1String(o.name));
        if (o.keys) {
            a->setShortcut(QKeySequence(QLatin1String(o.keys)));
            a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
            m_grid->addAction(a);
        }
        m_menu->addAction(a);
    }
    for (const char* gizli :
         {"mnItemTamamlayici", "mnItemArama_Excel", "mmStokHareket", "mmSiparisBakiye", "mmSiparisBakiyeCari"})
        oge.value(QLatin1String(gizli))->setVisible(false);

    connect(oge.value(QStringLiteral("mnItemAlanAyarlari")), &QAction::triggered, this, [this] {
        if (m_b.alanAyarlari)
            m_b.alanAyarlari();
    });
    connect(oge.value(QStringLiteral("mnItemYerelAyarlar")), &QAction::triggered, this, [this] {
        if (!m_b.props)
            return;
        TfrmYerelAyarlar f(*m_b.props, this);
        f.exec();
    });
    connect(oge.value(QStringLiteral("mnItemArama_Excel")), &QAction::triggered, this, [this] { SaveToExcel(m_grid); });
    if (QAction* resim = oge.value(QStringLiteral("mnItemResim")))  // a sheet without the main window's action
        connect(resim, &QAction::triggered, this, &TfrmAramaSayfasi::resimGoster);
    // The movement lists, for the focused row of an open, non-empty result.
    using Acici = std::function<void(const QString&, const QString&)>;
    const auto hareket = [this](Acici Baglam::*hedef) {
        return [this, hedef] {
            const int row = m_grid->focusedRow();
            if (row >= 0 && m_b.*hedef)
                (m_b.*hedef)(m_grid->focusedValue(QStringLiteral("stok_kodu")).toString(),
                             m_grid->focusedValue(QStringLiteral("stok_adi")).toString());
        };
    };
    connect(oge.value(QStringLiteral("mmStokHareket")), &QAction::triggered, this, hareket(&Baglam::stokHareket));
    connect(oge.value(QStringLiteral("mnItemArama_StokHareket")), &QAction::triggered, this,
            hareket(&Baglam::cariStokHareket));
    // The text of the focused cell (the stock code when no cell is focused).
    connect(oge.value(QStringLiteral("mnItemStokKoduKopyala")), &QAction::triggered, this, [this] {
        const int row = m_grid->focusedRow();
        if (row < 0)
            return;
        const QModelIndex hucre = m_grid->tableView()->currentIndex();
        const QString metin = hucre.isValid() && !m_grid->isCardMode()
                                  ? m_grid->model()->data(hucre, Qt::DisplayRole).toString()
                                  : satirDegeri(row, kStokKoduItem);
        QGuiApplication::clipboard()->setText(metin);
    });
    connect(oge.value(QStringLiteral("mmMuadilleriniGoster")), &QAction::triggered, this, [this] {
        const int row = m_grid->focusedRow();
        if (row >= 0)
            grdAramaViewCellDblClick(row, m_grid->column(QStringLiteral("grdAramaViewmuadil")));
    });
    connect(oge.value(QStringLiteral("mnItemTamamlayici")), &QAction::triggered, this, [this] {
        const int row = m_grid->focusedRow();
        if (row >= 0 && m_b.tamamlayiciUrunler)
            m_b.tamamlayiciUrunler(satirDegeri(row, kStokKoduItem));
    });

    for (QWidget* v : {static_cast<QWidget*>(m_grid->tableView()), static_cast<QWidget*>(m_grid->cardView())}) {
        v->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(v, &QWidget::customContextMenuRequested, this,
                [this, v](const QPoint& pos) { m_menu->popup(v->mapToGlobal(pos)); });
    }
}

void TfrmAramaSayfasi::resimGoster() {
    // Only from the search page, for a product that has pictures.
    const int row = m_grid->focusedRow();
    const QTabWidget* sayfalar = m_main.workArea();
    if (sayfalar && sayfalar->currentWidget() && !sayfalar->currentWidget()->isAncestorOf(this) &&
        sayfalar->currentWidget() != this)
        return;
    if (row >= 0 && m_b.resimGoster && m_grid->focusedValue(QStringLiteral("IMG")).toString() == QLatin1String("1"))
        m_b.resimGoster(satirDegeri(row, kStokKoduItem), m_grid->focusedValue(QStringLiteral("stok_adi")).toString(),
                        nullptr);
}

QString TfrmAramaSayfasi::satirDegeri(int row, int item) const {
    const auto result = m_grid->result();
    const auto& cols = m_grid->columns();
    if (!result || row < 0 || row >= result->rowCount() || item < 0 || item >= cols.size())
        return {};
    return GridRow(*result, row).value(cols[item]->fieldName()).toString();
}

void TfrmAramaSayfasi::setupHints() {
    const auto kolon = [this](const char* name) { return m_grid->column(QLatin1String(name)); };
    const auto tamsayi = [](const GridRow& r, const GridColumn* c) { return r.value(c->fieldName()).toInt(); };

    // Lookups that ask the server are cached per row while the result is open.
    const auto onbellekli = [this](const GridRow& r, int kolonNo, const std::function<QString()>& sor) {
        const qint64 key = (qint64(r.row()) << 8) | kolonNo;
        auto it = m_ipucuOnbellegi.constFind(key);
        if (it != m_ipucuOnbellegi.cend())
            return it.value();
        const QString h = sor();
        m_ipucuOnbellegi.insert(key, h);
        return h;
    };

    kolon("grdAramaViewStokDurumu")->setHint([this, onbellekli](const GridRow& r) {
        const QString kod = r.value(m_grid->column(QStringLiteral("grdAramaViewStokDurumu"))->fieldName()).toString();
        if (m_user.Plasiyermi == QLatin1String("H"))
            return katalog::stokDurumIpucu(kod, m_lejant->arayinizEtiketi()->text());
        return onbellekli(r, 17, [this, &r] {
            return m_sorgular.acikSiparisIpucu(satirDegeri(r.row(), kStokKoduItem), m_user.isPlasiyer());
        });
    });
    if (GridColumn* c = m_grid->columnByField(QStringLiteral("stok_durum2")))
        c->setHint([](const GridRow&) { return katalog::teminSuresiIpucu(); });
    kolon("grdAramaViewStokIcon")->setHint([](const GridRow& r) {
        return katalog::alimSepetIpucu(r.value(QStringLiteral("STOKICON")).toString());
    });
    kolon("grdAramaViewmuadil")->setHint([this, tamsayi](const GridRow& r) {
        return katalog::muadilIpucu(tamsayi(r, m_grid->column(QStringLiteral("grdAramaViewmuadil"))),
                                    m_b.props && m_b.props->MuadilVarYok);
    });
    kolon("grdAramaViewtamamlayici")->setHint([this, tamsayi](const GridRow& r) {
        return katalog::tamamlayiciIpucu(tamsayi(r, m_grid->column(QStringLiteral("grdAramaViewtamamlayici"))));
    });
    kolon("grdAramaViewKampanya")->setHint([this, tamsayi](const GridRow& r) {
        return katalog::kampanyaIpucu(tamsayi(r, m_grid->column(QStringLiteral("grdAramaViewKampanya"))));
    });
    kolon("grdAramaViewStokNot")->setHint([this, onbellekli](const GridRow& r) {
        if (satirDegeri(r.row(), kStokNotItem).toInt() != 1)
            return QString();
        return onbellekli(r, 3, [this, &r] { return m_sorgular.stokNotu(satirDegeri(r.row(), kStokKoduItem)); });
    });
    kolon("grdAramaViewFabrikaStok")->setHint([this, onbellekli](const GridRow& r) {
        if (r.value(m_grid->column(QStringLiteral("grdAramaViewFabrikaStok"))->fieldName()).toInt() != 1)
            return QString();
        return onbellekli(r, 21, [this, &r] {
            try {
                return m_sorgular.tedarikciStokMetni(satirDegeri(r.row(), kStokKoduItem), m_user.isPlasiyer());
            } catch (const std::exception&) {
                return QString();  // a hint never interrupts the user
            }
        });
    });
    kolon("grdAramaViewListeFiyati")->setHint([this](const GridRow& r) {
        std::array<double, 7> oranlar{};
        for (int i = 0; i < 7; ++i)
            oranlar[size_t(i)] = sayi(r.value(m_grid->column(QStringLiteral("grdAramaViewIsk%1").arg(i + 1))->fieldName()));
        return katalog::fiyatIpucu(oranlar,
                                   sayi(r.value(m_grid->column(QStringLiteral("grdAramaViewNetMaliyet"))->fieldName())),
                                   sayi(r.value(m_grid->column(QStringLiteral("grdAramaViewKDVDahilMaliyet"))->fieldName())));
    });
    kolon("grdAramaViewSizinFiat")->setHint([this](const GridRow& r) {
        const GridColumn* c = m_grid->column(QStringLiteral("grdAramaViewSizinFiat"));
        const int onceki = c->logicalIndex() - 1;
        if (onceki < 0)
            return QString();
        return katalog::tutarYazisi(sayi(r.value(m_grid->columns()[onceki]->fieldName())));
    });
}

QString TfrmAramaSayfasi::hucreIpucu(int resultRow, const QString& columnName) const {
    const GridColumn* c = m_grid->column(columnName);
    const auto result = m_grid->result();
    if (!c || !result || resultRow < 0 || resultRow >= result->rowCount())
        return {};
    const QModelIndex i = m_grid->model()->index(m_grid->model()->viewRow(resultRow), c->logicalIndex());
    return m_grid->model()->data(i, Qt::ToolTipRole).toString();
}

AramaKriterleri TfrmAramaSayfasi::kriterler() const {
    const auto secim = [](const QComboBox* c) {
        katalog::KomboSecimi s;
        s.index = c->currentIndex();
        if (s.index >= 0) {
            s.deger = c->currentData().toString();
            s.yazi = c->currentText();
        }
        return s;
    };
    AramaKriterleri k;
    k.hizliArama = m_edtHizliArama->text();
    k.marka = m_cmbMarka->currentText();
    k.aracMarka = m_cmbAracMarka->currentText();
    k.aracModel = m_cmbModel->currentText();
    k.durum = secim(m_cmbDurum);
    k.ana = secim(m_cmbAna);
    k.alt1 = secim(m_cmbAlt1);
    k.alt2 = secim(m_cmbAlt2);
    k.kampanya = m_chkKmp->isChecked();
    k.yeni = m_chkYeni->isChecked();
    k.ldYedek = m_chkLDYedek->isChecked();
    k.muadil = m_edtMuadil->text();
    k.tamamlayici = m_edtTamamlayici->text();
    k.orjinalKodu = m_edtOrjinalKodu->text();
    k.grupKodu = m_edtGrupKodu->text();
    return k;
}

void TfrmAramaSayfasi::aramaSayfasinaGec() {
    if (m_main.workArea()->currentWidget() != this) {
        if (QAction* a = m_main.action(QStringLiteral("btnArama")))
            a->trigger();
        else
            m_main.showSheet(objectName());
    }
    m_edtHizliArama->setFocus();
}

void TfrmAramaSayfasi::actBulExecute() {
    // 1. Customers need the search right; sales reps always may search.
    if (m_user.Plasiyermi == QLatin1String("H") && !m_user.Aramayapsin) {
        UyariGoster(QStringLiteral("Arama yapma yetkiniz bulunmamaktadır"), uyDikkat);
        return;
    }
    // 2. ... 11. The button comes back and the busy indicator goes, also after a failure.
    m_btnBul->setEnabled(false);
    const auto geriAl = qScopeGuard([this] {
        m_btnBul->setEnabled(true);
        if (TfrmPreloader* busy = m_main.preloader())
            busy->hide();
    });
    m_gecmis.sifirla();
    if (m_main.workArea()->currentWidget() != this)
        aramaSayfasinaGec();
    subPageControl()->setCurrentWidget(m_tabStokListesi);

    const AramaKriterleri k = kriterler();
    const QString firma = m_b.props ? m_b.props->FCompanyBr : QString();
    const katalog::AramaParametreleri p = katalog::aramaParametreleri(k, m_user, firma);

    // A connection that cannot be re-opened ends the session: no search.
    if (m_b.baglantiKontrol && !(m_b.props && m_b.props->ZKTHost) && !m_b.baglantiKontrol())
        return;

    if (!katalog::vrtkontrol(k)) {
        UyariGoster(QStringLiteral("En az bir kriter seçmelisiniz..."), uyDikkat);
        return;
    }

    if (m_yazarken)
        m_yazarken->iptal();  // a late result of typing must not replace this one
    m_qryListe->close();
    m_ipucuOnbellegi.clear();
    m_qryListe->setSql(katalog::aramaSql(m_prosedur));
    p.yaz(*m_qryListe);
    m_bilgiBagli = false;  // one refresh after opening, not one per row
    try {
        m_qryListe->open();
    } catch (...) {
        m_grid->clear();  // the closed result leaves the grid empty
        m_bilgiBagli = true;
        throw;
    }
    sonucAcildi();

    const int satir = m_qryListe->recordCount();
    if (m_main.workArea()->currentWidget() == this) {
        if (satir > 0) {
            m_grid->setFocus();
        } else {
            const QString mesaj = katalog::bulunamadiMesaji(k);
            if (!mesaj.isEmpty())
                UyariGoster(mesaj, uyDikkat);
            m_edtHizliArama->setFocus();
        }
    }
    katalog::aramaGunlugeYaz(m_main.dataModule().dbSirket, m_user, katalog::kriterOzeti(k), satir,
                             double(m_main.activeMinutes()));
    if (k.muadil.isEmpty())
        m_gecmis.ekle(katalog::GecmisKaydi::from(k));
}

void TfrmAramaSayfasi::edtHizliAramaYazildi() {
    if (!m_b.props || !m_b.props->YazarkenAra)
        return;
    if (m_user.Plasiyermi == QLatin1String("H") && !m_user.Aramayapsin)
        return;  // "Bul" tells why
    const AramaKriterleri k = kriterler();
    if (!katalog::vrtkontrol(k)) {
        if (m_yazarken)
            m_yazarken->iptal();
        return;
    }
    if (!m_yazarken) {
        auto kur = m_b.yazarkenAraBaglantisi;
        if (!kur) {
            TDataListeModul& dm = m_main.dataModule();
            kur = [&dm, p = dm.sirketParams()] { return dm.createEngine(p); };
        }
        m_yazarken = new katalog::YazarkenArama(std::move(kur), this);
        m_yazarken->sonucGeldi = [this](db::ResultSet&& r) { yazarkenSonucu(std::move(r)); };
        m_yazarken->hataOldu = [](const QString& hata) { qWarning("Yazarken arama: %s", qUtf8Printable(hata)); };
    }
    const katalog::AramaParametreleri p =
        katalog::aramaParametreleri(k, m_user, m_b.props ? m_b.props->FCompanyBr : QString());
    m_yazarken->tusaBasildi([sql = katalog::aramaSql(m_prosedur), p](db::Database& db) {
        db::Query q(db);
        q.setSql(sql);
        p.yaz(q);
        return db.execute(sql, q.params());
    });
}

void TfrmAramaSayfasi::yazarkenSonucu(db::ResultSet&& sonuc) {
    // The rows change in one step: no paint between the old and the new result.
    m_grid->setUpdatesEnabled(false);
    const auto geriAl = qScopeGuard([this] { m_grid->setUpdatesEnabled(true); });
    m_qryListe->close();
    m_ipucuOnbellegi.clear();
    m_qryListe->setSql(katalog::aramaSql(m_prosedur));
    m_qryListe->takeResult(std::move(sonuc));
    m_bilgiBagli = false;
    sonucAcildi();
}

void TfrmAramaSayfasi::sonucAcildi() {
    m_grid->setQuery(*m_qryListe);
    if (m_qryListe->recordCount() > 0)
        m_grid->setFocusedRow(m_grid->rowsInViewOrder().front());
    m_bilgiBagli = true;
    urunBilgisiniYenile();  // once, for the first row
}

void TfrmAramaSayfasi::urunBilgisiniYenile() {
    if (!m_bilgi || !m_bilgi->isVisibleTo(this))
        return;
    const auto result = m_grid->result();
    const int row = m_grid->focusedRow();
    if (!result || result->rowCount() == 0 || row < 0) {
        m_bilgi->satirGoster(nullptr);
        m_bilgi->setBilgi(QString());
        return;
    }
    const GridRow r(*result, row);
    m_bilgi->satirGoster(&r);
    m_bilgi->setBilgi(m_sorgular.urunBilgisi(r.value(QStringLiteral("STOK_KODU")).toString()));
}

void TfrmAramaSayfasi::actTemizleExecute() {
    const QSignalBlocker b1(m_cmbAracMarka), b2(m_cmbAna);
    for (QLineEdit* e : {m_edtHizliArama, m_edtMuadil, m_edtTamamlayici, m_edtGrupKodu, m_edtOrjinalKodu})
        e->clear();
    m_cmbMarka->setCurrentIndex(-1);
    m_cmbMarka->setEditText(QString());
    m_cmbAracMarka->setCurrentIndex(-1);
    for (QCheckBox* c : {m_chkKmp, m_chkYeni, m_chkLDYedek})
        c->setChecked(false);
    for (QComboBox* c : {m_cmbModel, m_cmbAna, m_cmbDurum, m_cmbAlt2})
        c->setCurrentIndex(-1);
    m_cmbAlt1->clear();
    m_cmbModel->clear();
    if (m_yazarken)
        m_yazarken->iptal();
    m_qryListe->close();
    m_grid->clear();
    m_ipucuOnbellegi.clear();
    aramaSayfasinaGec();
    m_gecmis.sifirla();
}

void TfrmAramaSayfasi::btnOncekiClick() { gecmisiYukle(m_gecmis.geri()); }

void TfrmAramaSayfasi::gecmisiYukle(const katalog::GecmisKaydi& k) {
    m_edtHizliArama->setText(k.hizliArama);
    m_chkKmp->setChecked(k.kampanya);
    m_chkYeni->setChecked(k.yeni);
    m_cmbMarka->setEditText(k.marka);
    const auto metniSec = [](QComboBox* c, const QString& text) {
        const int i = c->findText(text);
        c->setCurrentIndex(i);
        if (i < 0 && c->isEditable())
            c->setEditText(text);
    };
    {
        const QSignalBlocker b(m_cmbAracMarka);
        metniSec(m_cmbAracMarka, k.aracMarka);
    }
    // The models of the make, so the model can be chosen again.
    m_cmbModel->clear();
    if (!k.aracMarka.isEmpty())
        actModelLoadExecute();
    metniSec(m_cmbModel, k.aracModel);
    m_cmbDurum->setCurrentIndex(k.durumIndex < m_cmbDurum->count() ? k.durumIndex : -1);
    m_edtGrupKodu->setText(k.grupKodu);
    m_edtOrjinalKodu->setText(k.orjinalKodu);
}

void TfrmAramaSayfasi::gorunumAyarla(bool katalogGorunum) {
    GridColumn* resim = m_grid->column(QStringLiteral("grdAramaViewResim"));
    if (katalogGorunum) {
        resim->setFieldName(QStringLiteral("STOK_IMG"));
        resim->setEditor(editrepo::picture());
        resim->setWidth(200);
        m_btnGorunum->setText(QStringLiteral("Liste Görünüm"));
        m_btnGorunum->setProperty("Tag", 1);
        m_prosedur = QStringLiteral("ap_ListeNew");
    } else {
        resim->setFieldName(QStringLiteral("IMG"));
        resim->setEditor(editrepo::icons(katalog::resimVarKolonSimgeleri()));
        resim->setWidth(42);
        m_btnGorunum->setText(QStringLiteral("Katalog Görünüm"));
        m_btnGorunum->setProperty("Tag", 0);
        m_prosedur = QStringLiteral("ap_Liste");
    }
}

void TfrmAramaSayfasi::btnGorunumClick() {
    if (!vrtkontrol()) {
        UyariGoster(QStringLiteral("En az bir kriter seçmelisiniz..."), uyDikkat);
        return;
    }
    gorunumAyarla(m_btnGorunum->property("Tag").toInt() == 0);
    actBulExecute();
}

void TfrmAramaSayfasi::grdAramaViewCellDblClick(int row, GridColumn* column) {
    const auto result = m_grid->result();
    if (!result || row < 0 || row >= result->rowCount() || !column)
        return;
    const GridRow r(*result, row);
    const QString stokKodu = r.value(QStringLiteral("stok_kodu")).toString();
    const QString resimAlani = m_prosedur == QLatin1String("ap_ListeNew") ? QStringLiteral("STOK_IMG") : QStringLiteral("IMG");
    if (column->fieldName().compare(resimAlani, Qt::CaseInsensitive) == 0) {
        if (r.value(QStringLiteral("IMG")).toString() == QLatin1String("1") && m_b.resimGoster)
            m_b.resimGoster(stokKodu, r.value(QStringLiteral("stok_adi")).toString(), m_grid);
        return;
    }
    if (column->fieldName().compare(QLatin1String("muadil"), Qt::CaseInsensitive) == 0) {
        if (r.value(QStringLiteral("muadil")).toInt() <= 0)
            return;
        const QString muadilKod = r.value(QStringLiteral("muadil_kod")).toString();
        if (m_b.props && m_b.props->MuadilUygulama) {
            if (m_b.muadilSiparis)
                m_b.muadilSiparis(muadilKod);
            return;
        }
        // The equivalent search: criteria cleared, the group searched, the
        // box emptied again; it is logged but not remembered.
        actTemizleExecute();
        m_edtMuadil->setText(muadilKod);
        const auto bosalt = qScopeGuard([this] { m_edtMuadil->clear(); });
        actBulExecute();
        return;
    }
    if (column->fieldName().compare(QLatin1String("tamamlayici"), Qt::CaseInsensitive) == 0) {
        if (r.value(QStringLiteral("tamamlayici")).toInt() == 1 && m_b.tamamlayiciUrunler)
            m_b.tamamlayiciUrunler(stokKodu);
        return;
    }
    if (m_b.siparisEkle)
        m_b.siparisEkle(stokKodu, QStringLiteral("liste"));
}

void TfrmAramaSayfasi::tamamlayiciIleAra(const QString& uyeListesi) {
    actTemizleExecute();
    m_edtTamamlayici->setText(uyeListesi);
    const auto bosalt = qScopeGuard([this] { m_edtTamamlayici->clear(); });
    actBulExecute();
}

void TfrmAramaSayfasi::grdAramaViewKeyDown(int row) {
    if (!m_qryListe->isOpen() || m_qryListe->isEmpty() || row < 0)
        return;
    const auto result = m_grid->result();
    if (result && m_b.siparisEkle)
        m_b.siparisEkle(GridRow(*result, row).value(QStringLiteral("stok_kodu")).toString(), QStringLiteral("liste"));
}

void TfrmAramaSayfasi::grdAramaEnter() { m_btnBul->setDefault(false); }

void TfrmAramaSayfasi::grdAramaExit() { m_btnBul->setDefault(true); }

bool TfrmAramaSayfasi::eventFilter(QObject* watched, QEvent* event) {
    const bool gridde = watched == m_grid->tableView() || watched == m_grid->cardView();
    if (gridde && event->type() == QEvent::FocusIn)
        grdAramaEnter();
    else if (gridde && event->type() == QEvent::FocusOut)
        grdAramaExit();
    else if (watched == m_edtHizliArama && event->type() == QEvent::MouseButtonDblClick) {
        m_edtHizliArama->selectAll();
        return true;
    } else if (watched->objectName() == QLatin1String("lblTedarikci") && event->type() == QEvent::MouseButtonRelease) {
        lblTedarikciClick();
        return true;
    } else if (!gridde && event->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(event);
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && m_btnBul->isDefault() &&
            m_btnBul->isEnabled()) {
            m_btnBul->click();
            return true;
        }
    }
    return WorkSheet::eventFilter(watched, event);
}

void TfrmAramaSayfasi::sheetShown() { m_edtHizliArama->setFocus(); }

void TfrmAramaSayfasi::lblTedarikciClick() {
    TfrmTedarikci w(m_main.dataModule().dbSirket, &m_main);
    if (w.exec() == QDialog::Accepted && !w.secilenMarka().isEmpty()) {
        const int i = m_cmbMarka->findText(w.secilenMarka());
        m_cmbMarka->setCurrentIndex(i);
        if (i < 0)
            m_cmbMarka->setEditText(w.secilenMarka());
    }
    if (!m_cmbMarka->currentText().isEmpty())
        actBulExecute();
}

void TfrmAramaSayfasi::ackIskontoExecute() {
    m_bilgi->setVisible(!m_bilgi->isVisibleTo(this));
    urunBilgisiniYenile();
}

// ---- criteria lists ----

void TfrmAramaSayfasi::actTedarikciLoadExecute() {
    db::Query q(m_main.dataModule().dbSirket, QStringLiteral("EXEC ap_Marka"));
    q.open();
    QStringList list{QString()};
    for (q.first(); !q.eof(); q.next())
        list << q.fieldByName(QStringLiteral("MARKA")).asString();
    KomboDoldur(m_cmbMarka, list);
    m_cmbMarka->setCurrentIndex(-1);
}

void TfrmAramaSayfasi::actMarkaLoadExecute() {
    db::Query q(m_main.dataModule().dbSirket, QStringLiteral("EXEC ap_AracMarka"));
    q.open();
    QStringList list{QString()};
    const QString ilk = q.fieldNames().value(0);
    for (q.first(); !q.eof(); q.next())
        list << q.fieldByName(ilk).asString();
    const QSignalBlocker b(m_cmbAracMarka);
    KomboDoldur(m_cmbAracMarka, list);
    m_cmbAracMarka->setCurrentIndex(-1);
}

void TfrmAramaSayfasi::actModelLoadExecute() {
    db::Query q(m_main.dataModule().dbSirket, QStringLiteral("EXEC ap_AracModel :MARKA"));
    q.setParam(QStringLiteral("MARKA"), db::ParamType::String, m_cmbAracMarka->currentText());
    q.open();
    QStringList list;
    const QString ilk = q.fieldNames().value(0);
    for (q.first(); !q.eof(); q.next())
        list << q.fieldByName(ilk).asString();
    KomboDoldur(m_cmbModel, list);
    m_cmbModel->setCurrentIndex(-1);
}

void TfrmAramaSayfasi::actAnaKategoriLoadExecute() {
    db::Query q(m_main.dataModule().dbSirket, QStringLiteral("EXEC ap_AnaKategori"));
    q.open();
    if (q.isEmpty())
        return;
    const QSignalBlocker b(m_cmbAna);
    const int secili = m_cmbAna->currentIndex();
    ResimliKomboDoldur(m_cmbAna, q);
    m_cmbAna->setCurrentIndex(secili);
}

void TfrmAramaSayfasi::actAltKategoriLoadExecute() {
    db::Query q(m_main.dataModule().dbSirket, QStringLiteral("EXEC ap_AltKategori :KOD"));
    q.setParam(QStringLiteral("KOD"), db::ParamType::String, QString(m_cmbAna->currentData().toString() + QLatin1Char('%')));
    q.open();
    if (q.isEmpty())
        return;
    ResimliKomboDoldur(m_cmbAlt1, q);
    m_cmbAlt1->setCurrentIndex(-1);
}

void TfrmAramaSayfasi::actAltKategori2LoadExecute() {
    db::Query q(m_main.dataModule().dbSirket, QStringLiteral("EXEC ap_AltKategori2"));
    q.open();
    if (q.isEmpty())
        return;
    ResimliKomboYenidenDoldur(m_cmbAlt2, q);
    m_cmbAlt2->setCurrentIndex(-1);
}

void TfrmAramaSayfasi::cmbAracMarkaChange() {
    m_cmbModel->clear();
    m_cmbModel->setCurrentIndex(-1);
    if (!m_cmbAracMarka->currentText().isEmpty())
        actModelLoadExecute();
}

void TfrmAramaSayfasi::cmbAnaChange() {
    if (m_cmbAna->currentText().isEmpty())
        return;
    m_cmbAlt1->clear();
    m_cmbAlt1->setCurrentIndex(-1);
    actAltKategoriLoadExecute();
}

void TfrmAramaSayfasi::listeleriYukle() {
    actTedarikciLoadExecute();
    actMarkaLoadExecute();
    actAnaKategoriLoadExecute();
}

void TfrmAramaSayfasi::firmaListeleriniYukle() {
    // The second sub group list is loaded only where the distributor's layout
    // asks for it (property "listeYukle" on cmbAlt2).
    if (m_cmbAlt2->property("listeYukle").toBool())
        actAltKategori2LoadExecute();
    // The layout has moved controls: fit them to the panel again.
    if (auto* yerlesim = m_panel->findChild<SabitYerlesim*>(QString(), Qt::FindDirectChildrenOnly))
        yerlesim->sigdir();
}

void TfrmAramaSayfasi::sunucuAyarlariniUygula() {
    if (!m_b.props)
        return;
    const TProperties& p = *m_b.props;
    const QString iskAdlari[7] = {p.IskKolon1, p.IskKolon2, p.IskKolon3, p.IskKolon4,
                                  p.IskKolon5, p.IskKolon6, p.IskKolon7};
    for (int i = 0; i < 7; ++i)
        m_grid->column(QStringLiteral("grdAramaViewIsk%1").arg(i + 1))->setCaption(iskAdlari[i]);
    m_bilgi->setIskontoAdlari(QStringList(std::begin(iskAdlari), std::end(iskAdlari)));
    const QString durum[4] = {p.StokDurumCaption, p.StokDurumCaption1, p.StokDurumCaption2, p.StokDurumCaption3};
    for (int i = 0; i < 4; ++i) {
        const QString ek = i == 0 ? QString() : QString::number(i);
        m_grid->column(QStringLiteral("grdAramaViewStokDurumu") + ek)->setCaption(durum[i]);
        m_grid->column(QStringLiteral("grdAramaViewBakiye") + ek)->setCaption(durum[i]);
    }
    m_grid->column(QStringLiteral("grdAramaViewmuadil"))->setEditor(editrepo::icons(katalog::muadilKolonSimgeleri(p.MuadilVarYok)));
    m_lejant->setMuadilVarYok(p.MuadilVarYok);
    const QColor kmp = settings::renkQColor(p.FP_GridKmpColor);
    if (kmp.isValid()) {
        m_satirStilleri->kampanya()->setColor(kmp);
        m_lejant->setKampanyaRengi(kmp);
    }
    m_satirStilleri->renkleriUygula(p);
    if (p.KatalogGorunum)
        gorunumAyarla(true);
    m_bilgi->setVisible(p.FiyatPaneli);
    if (p.DovizVisible)
        m_doviz->setKurlar(m_sorgular.dovizKuru(p.EuroID), m_sorgular.dovizKuru(p.DolarID));
}
