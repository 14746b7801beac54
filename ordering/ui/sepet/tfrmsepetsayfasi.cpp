/*
 * Builds the basket sheet. The top holds a scope choice and a tick-all box; the middle holds the
 * basket grid; the bottom holds notes, totals, the send status, action buttons and a hidden
 * shipping-place choice. A context menu and the main window's open-basket shortcuts are wired in
 * as well. Every change goes through SepetSorgulari and ends in actSepetOpenExecute, which reopens
 * the basket for the current scope, restores the focused row by INCKEYNO and refreshes the totals
 * and send status. Ticks edited in the grid wait in m_bekleyenOnay by row key until spSepetPost
 * writes them. Sending, adding, lookups and pictures go through the Baglam callbacks, and each one
 * is skipped when it is unset.
 */
#include "ordering/ui/sepet/tfrmsepetsayfasi.h"
#include "catalogue/ui/stokbilgi/urunsatirstilleri.h"

#include "app/core/common/messages.h"
#include "app/core/db/datamodule.h"
#include "app/core/db/dberror.h"
#include "app/core/grid/summary.h"
#include "app/core/session/tprogramuser.h"
#include "app/core/settings/renk.h"
#include "app/core/settings/tproperties.h"
#include "app/ui/appearance/gridstyles.h"
#include "app/ui/grid/gridcellstyle.h"
#include "app/ui/grid/gridexcel.h"
#include "app/ui/grid/gridtreeview.h"
#include "app/ui/grid/gridview.h"
#include "app/ui/grid/kolonrutinleri.h"
#include "app/ui/mainwindow/tfrmlistemain.h"
#include "app/ui/rehber/trehber.h"
#include "app/ui/widgets/tradiogroup.h"
#include "catalogue/core/stokbilgi/stokipuclari.h"
#include "catalogue/core/stokbilgi/stoksorgulari.h"
#include "catalogue/ui/stokbilgi/katalogsimgeleri.h"
#include "ordering/ui/sepet/gonderimdurumupaneli.h"
#include "ordering/ui/sepet/tfrmsepetcaridegistirme.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Signed amounts with thousands separators: two decimals for totals and three for unit prices,
// with a separate negative section after the semicolon.
const char kTutar[] = ",0.00;-,0.00";
const char kBirimFiyat[] = ",0.000;-,0.000";

// The grid's columns in display order.
const GridView::ColumnDef kKolonlar[] = {
    {"grdv_spt_onay", "Onay", "sp_onay", 42},
    {"grdv_Spt_StokKodu", "Stok Kodu", "stok_kodu", 132},
    {"Grdv_Spt_StokAdi", "Ürün Adı", "STOK_ADI", 220},
    {"grdSepetViewResim", "Resim", "IMG", 42},
    {"grdv_spt_not", "Not", "sp_not", 110},
    {"grdv_spt_kullanici", "Sepete atan", "sepet_kayit", 80},
    {"grdv_spt_ureticikodu", "ORJİNAL KODU", "uretici_kodu", 110},
    {"grdv_spt_tarih", "Tarih Saat", "kayit_zamani", 78},
    {"Grdv_Spt_Marka", "Tedarikçi", "marka", 90},
    {"grdv_spt_Muadil", "M", "muadil", 30},
    {"Grdv_Spt_Miktar", "Miktar", "miktar", 112, ",0.;-,0."},
    {"grdv_Spt_stokdurum", "Stok Durumu", "stok_durum", 88},
    {"grdv_Spt_stokdurum1", "", "stok_durum1", 72, "", false},
    {"grdv_Spt_stokdurum2", "", "stok_durum2", 72, "", false},
    {"grdv_Spt_stokdurum3", "", "stok_durum3", 72, "", false},
    {"grdSepetViewFabrikaStok", "Fabrika Stok", "TSTOKDURUM", 60},
    {"Grdv_Spt_Bakiye", "Bakiye", "STOK_BAKIYE", 60, ",0.;-,0.", false},
    {"Grdv_Spt_Bakiye1", "", "STOK_BAKIYE1", 60, ",0.;-,0.", false},
    {"Grdv_Spt_Bakiye2", "", "STOK_BAKIYE2", 60, ",0.;-,0.", false},
    {"Grdv_Spt_Bakiye3", "", "STOK_BAKIYE3", 60, ",0.;-,0.", false},
    {"grdv_Spt_birim", "Birim", "olcu_br1", 50},
    {"Grdv_Spt_ListeFiyati", "Liste Fiyatı", "Liste_fiat", 84, kTutar},
    {"grdv_Spt_isk1", "İsk1 %", "ORAN1", 48, kTutar, false},
    {"grdv_spt_isk2", "İsk2 %", "ORAN2", 48, kTutar, false},
    {"grdv_spt_isk3", "İsk3 %", "ORAN3", 48, kTutar, false},
    {"grdv_spt_isk4", "İsk1 %", "ORAN4", 48, kTutar},
    {"grdv_spt_isk5", "Kmp %", "ORAN5", 48, kTutar},
    {"grdv_spt_KmpIsk", "KMP %", "ORAN6", 48, kTutar, false},
    {"grdv_spt_isk7", "", "ORAN7", 48, kTutar},
    {"grdv_spt_CepIsk", "CEP %", "cep_isk", 48, kTutar},
    {"grdv_spt_OzelFiyat", "Özel Fiyat", "OZELFIYAT", 76, kTutar, false},
    {"Grdv_Spt_NetFiyat", "Net Fiyat\n", "NETMALIYET", 84, kBirimFiyat},
    {"grdv_Spt_KDVNetFiyat", "KDV'li Net Fiyat", "KDVNETMALIYET", 108, kBirimFiyat},
    {"Grdv_Spt_NetToplam", "Net Toplam", "NETTOPLAM", 100, kTutar},
    {"Grdv_Spt_KDVNetToplam", "KDV'li Net Toplam", "KDVLINETTOPLAM", 120, kTutar},
    {"grdSepetViewRafKodu", "Raf Kodu", "raf_kodu", 70},
    {"grdSepetViewKampanya", "", "KAMPANYA", 40, "", false},
    {"grdSepetViewRenk", "", "RENK1", 40, "", false},
};

// A total field never narrower than a total of hundreds of millions needs in
// its own font: a right-aligned field shows the end of a longer text, and a
// total that lost its first digits reads as another amount.
void tutarGenisligi(QLineEdit* e) {
    // Measures the widest expected total in the field's current font, then adds both frame widths
    // and a small margin; it is called again whenever the font changes.
    const int metin = e->fontMetrics().horizontalAdvance(QStringLiteral("-999.999.999,99"));
    e->setMinimumWidth(metin + 2 * e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, e) + 8);
}

// Total fields are read-only, right-aligned and never take focus, so tabbing skips them.
QLineEdit* tutarAlani(const char* name, QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    e->setFocusPolicy(Qt::NoFocus);
    tutarGenisligi(e);
    return e;
}

void tutarYaz(QLineEdit* e, double deger) {
    static const DisplayFormat bicim{QString::fromLatin1(kTutar)};
    // The raw number is kept in the "value" property beside the formatted text, so readers need
    // not parse the text back.
    e->setProperty("value", deger);
    e->setText(bicim.format(deger));
}

} // namespace

// Lays the sheet out as one row: a left panel that starts hidden, then a central column of top
// panel, grid holder and bottom panel. The build steps find those panels by object name, so they
// must run after this. buildMenu also needs m_grid, so buildGrid must come first.
TfrmSepetSayfasi::TfrmSepetSayfasi(TfrmListeMain& main, Baglam baglam)
    : WorkSheet(QStringLiteral("tabSepet"), QStringLiteral("Sepet")), m_main(main), m_b(std::move(baglam)),
      m_user(main.user()), m_flags(main.flags()), m_sorgular(main.dataModule().dbSirket) {
    m_satir = new QHBoxLayout;
    m_satir->setContentsMargins(0, 0, 0, 0);
    // The row takes all the spare height of the sheet's vertical layout.
    static_cast<QVBoxLayout*>(layout())->addLayout(m_satir, 1);
    m_solPanel = new QWidget(this);
    m_solPanel->setObjectName(QStringLiteral("pnlSepetSol"));
    auto* sol = new QVBoxLayout(m_solPanel);
    sol->setContentsMargins(0, 0, 0, 0);
    // Stays hidden until solPaneliYerlestir puts a panel into it.
    m_solPanel->setVisible(false);
    m_satir->addWidget(m_solPanel);
    auto* orta = new QVBoxLayout;
    m_satir->addLayout(orta, 1);

    auto* ust = new QWidget(this);
    ust->setObjectName(QStringLiteral("pnlSepetUst"));
    orta->addWidget(ust);
    auto* holder = new QWidget(this);
    holder->setObjectName(QStringLiteral("grdSepet"));
    orta->addWidget(holder, 1);
    auto* alt = new QWidget(this);
    alt->setObjectName(QStringLiteral("pnlSepetAlt"));
    orta->addWidget(alt);

    buildTop();
    buildGrid();
    buildBottom();
    buildMenu();
    connectShortcuts();
    // The totals start at zero; the constructor does not open the basket, and sheetShown does that
    // later.
    actSepetAltBosaltExecute();
}

TfrmSepetSayfasi::~TfrmSepetSayfasi() = default;

void TfrmSepetSayfasi::buildTop() {
    auto* ust = findChild<QWidget*>(QStringLiteral("pnlSepetUst"));
    auto* row = new QHBoxLayout(ust);
    row->setContentsMargins(0, 0, 0, 0);
    m_rdoSepet = new TRadioGroup(QString(), 2, ust);
    m_rdoSepet->setObjectName(QStringLiteral("rdoSepet"));
    m_rdoSepet->addItem({QStringLiteral("Kullanıcı Sepeti"), QStringLiteral("0"), 0});
    m_rdoSepet->addItem({QStringLiteral("Tüm Sepet"), QStringLiteral("1"), 1});
    // Starts on "Tüm Sepet", index 1, which kapsam() reads as the whole basket.
    m_rdoSepet->setItemIndex(1);
    m_rdoSepet->setFlat(true);
    row->addWidget(m_rdoSepet);
    m_chkSepetOnay = new QCheckBox(QStringLiteral("Tümünü Seç"), ust);
    m_chkSepetOnay->setObjectName(QStringLiteral("chkSepetOnay"));
    m_chkSepetOnay->setChecked(true);
    row->addWidget(m_chkSepetOnay);
    row->addStretch(1);

    // Only the button being toggled on reopens the basket, so one click that switches the scope
    // reopens it once, not twice.
    if (auto* grup = m_rdoSepet->findChild<QButtonGroup*>())
        connect(grup, &QButtonGroup::idToggled, this, [this](int, bool checked) {
            if (checked)
                rdoSepetClick();
        });
    connect(m_chkSepetOnay, &QCheckBox::clicked, this, &TfrmSepetSayfasi::chkSepetOnayClick);
}

void TfrmSepetSayfasi::buildGrid() {
    auto* holder = findChild<QWidget*>(QStringLiteral("grdSepet"));
    auto* hl = new QVBoxLayout(holder);
    hl->setContentsMargins(0, 0, 0, 0);
    m_grid = new GridView(QStringLiteral("grdSepetView"), holder);
    hl->addWidget(m_grid);
    for (const GridView::ColumnDef& d : kKolonlar) {
        GridColumn* c = m_grid->addColumn(QString::fromLatin1(d.name), QString::fromUtf8(d.caption),
                                          QString::fromLatin1(d.field), d.width);
        // An empty format string means no numeric editor, so the column keeps its default editor
        // and alignment.
        if (*d.format) {
            GridEditor e;
            e.displayFormat = QString::fromLatin1(d.format);
            e.alignment = Qt::AlignRight | Qt::AlignVCenter;
            c->setEditor(e);
            c->setDisplayFormat(e.displayFormat);
        }
        c->setVisible(d.visible);
    }
    m_grid->header()->setMinimumHeight(35);
    m_grid->setBasliklarSigsin(true);  // no caption is cut ("Fabrika Stok" needs more than its 60)
    m_grid->setFooterVisible(true);
    m_grid->column(QStringLiteral("grdv_spt_onay"))->setEditor(editrepo::check(true));
    const auto simgeler = [this](const char* kolon, const QHash<QString, GridIcon>& set) {
        m_grid->column(QLatin1String(kolon))->setEditor(editrepo::icons(set));
    };
    simgeler("grdSepetViewResim", katalog::resimVarKolonSimgeleri());
    simgeler("grdv_spt_Muadil", katalog::muadilKolonSimgeleri(false));
    for (const char* k :
         {"grdv_Spt_stokdurum", "grdv_Spt_stokdurum1", "grdv_Spt_stokdurum2", "grdv_Spt_stokdurum3"})
        simgeler(k, katalog::stokDurumKolonSimgeleri());
    simgeler("grdSepetViewFabrikaStok", katalog::fabrikaStokKolonSimgeleri());
    // Footer values: the row count under the stock code and the quantity sum under miktar.
    ToplamEkle(m_grid, QStringLiteral("stok_kodu"), QString(), grid::skCount, QString());
    ToplamEkle(m_grid, QStringLiteral("miktar"), QStringLiteral("T.Miktar"), grid::skSum,
               QStringLiteral("#,##0."));

    // Balance cells as the search paints them.
    for (const char* kolon :
         {"Grdv_Spt_Bakiye", "Grdv_Spt_Bakiye1", "Grdv_Spt_Bakiye2", "Grdv_Spt_Bakiye3"}) {
        GridColumn* c = m_grid->column(QLatin1String(kolon));
        // The style is worked out per row from that row's own balance value in the captured
        // column.
        c->setCellStyle([c](const GridRow& r) {
            const katalog::HucreRengi renk = katalog::bakiyeRengi(r.value(c->fieldName()));
            CellStyle s;
            s.background = renk.arka;
            s.text = renk.yazi;
            return s;
        });
    }

    // Hints: stock states and equivalents as the search words them; the
    // factory column asks the supplier stock text once per row.
    // A customer reads the state's text; anyone else the product's open
    // purchase and customer orders.
    m_grid->column(QStringLiteral("grdv_Spt_stokdurum"))->setHint([this](const GridRow& r) {
        if (m_user.Plasiyermi == QLatin1String("H")) {
            // "3ARA" is worded as the search sheet's legend words it.
            const auto* arayiniz = m_main.findChild<QLabel*>(QStringLiteral("lblStokDurumInfoArayiniz"));
            // When the search sheet's legend label cannot be found, the fixed text is used
            // instead.
            return katalog::stokDurumIpucu(
                r.value(m_grid->column(QStringLiteral("grdv_Spt_stokdurum"))->fieldName()).toString(),
                arayiniz ? arayiniz->text() : QStringLiteral("Arayınız.."));
        }
        try {
            // Builds a new query object for every hint, so each hint on this column asks the
            // database again.
            return StokSorgulari(m_main.dataModule().dbSirket)
                .acikSiparisIpucu(r.value(QStringLiteral("stok_kodu")).toString(), m_user.isPlasiyer());
        } catch (const std::exception&) {
            return QString(); // a hint never interrupts the user
        }
    });
    m_grid->column(QStringLiteral("grdv_spt_Muadil"))->setHint([this](const GridRow& r) {
        // Reads the equivalent count as an integer; without settings, MuadilVarYok counts as
        // false.
        return katalog::muadilIpucu(
            r.value(m_grid->column(QStringLiteral("grdv_spt_Muadil"))->fieldName()).toInt(),
            m_b.props && m_b.props->MuadilVarYok);
    });
    // The cache is shared with the hint lambda and lives as long as it does. It is never cleared,
    // so each stock code's text is read once for the sheet's lifetime; a failed read is not stored
    // and is tried again on the next hint.
    auto onbellek = std::make_shared<QHash<QString, QString>>();
    m_grid->column(QStringLiteral("grdSepetViewFabrikaStok"))->setHint([this, onbellek](const GridRow& r) {
        // Only rows whose factory-stock value is exactly 1 get a hint.
        if (r.value(m_grid->column(QStringLiteral("grdSepetViewFabrikaStok"))->fieldName()).toInt() != 1)
            return QString();
        const QString kod = r.value(QStringLiteral("stok_kodu")).toString();
        auto it = onbellek->constFind(kod);
        if (it != onbellek->cend())
            return it.value();
        QString metin;
        try {
            metin = StokSorgulari(m_main.dataModule().dbSirket).tedarikciStokMetni(kod, m_user.isPlasiyer());
        } catch (const std::exception&) {
            return QString(); // a hint never interrupts the user
        }
        onbellek->insert(kod, metin);
        return metin;
    });
    m_grid->column(QStringLiteral("Grdv_Spt_ListeFiyati"))->setHint([](const GridRow& r) {
        // Collects ORAN1 through ORAN7 into slots 0 to 6, together with both net prices, for the
        // list-price hint.
        std::array<double, 7> oranlar{};
        for (int i = 0; i < 7; ++i)
            oranlar[size_t(i)] = r.value(QStringLiteral("ORAN%1").arg(i + 1)).toDouble();
        return katalog::fiyatIpucu(oranlar, r.value(QStringLiteral("NETMALIYET")).toDouble(),
                                   r.value(QStringLiteral("KDVNETMALIYET")).toDouble());
    });

    // Row colours: the campaign style, overridden by the colour styles.
    m_grid->setStyles(m_b.stiller);
    m_satirStilleri = new UrunSatirStilleri(m_grid, Qt::white, this);

    connect(m_grid, &GridView::cellDoubleClicked, this, &TfrmSepetSayfasi::grdSepetViewCellDblClick);
    connect(m_grid, &GridView::valueEdited, this,
            [this](int row, const QString& field, const QVariant& value) {
                // Only edits of the tick column are recorded; edits to any other field are
                // ignored.
                if (field.compare(QLatin1String("sp_onay"), Qt::CaseInsensitive) != 0)
                    return;
                const qint64 key = satirAnahtari(row);
                // A row without a readable key (-1) is not recorded. A true value or 1 becomes 1,
                // and anything else becomes 0.
                if (key >= 0)
                    m_bekleyenOnay.insert(key, value.toBool() || value.toInt() == 1 ? 1 : 0);
            });
    // A tick is written when the focused cell moves on (grdSepetViewFocusedItemChanged).
    // A mouse press moves it before the click is over: the writing (which
    // reopens the rows) waits for the release, so the click still ticks.
    connect(m_grid->tableView()->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        // Nothing is pending, or the current cell is being moved by actSepetOpenExecute itself
        // while it restores the focus.
        if (m_bekleyenOnay.isEmpty() || m_aciliyor)
            return;
        if (m_basili)
            m_birakinca = true;
        else
            QTimer::singleShot(0, this, &TfrmSepetSayfasi::spSepetPost);
    });
    // The viewport's mouse events set m_basili and m_birakinca through eventFilter.
    m_grid->tableView()->viewport()->installEventFilter(this);
    // A single-shot timer started on mouse release; eventFilter sets its delay to the double-click
    // interval.
    m_yazZamanlayici = new QTimer(this);
    m_yazZamanlayici->setSingleShot(true);
    connect(m_yazZamanlayici, &QTimer::timeout, this, &TfrmSepetSayfasi::spSepetPost);
}

void TfrmSepetSayfasi::buildBottom() {
    auto* alt = findChild<QWidget*>(QStringLiteral("pnlSepetAlt"));
    auto* row = new QHBoxLayout(alt);
    row->setContentsMargins(0, 0, 0, 0);

    auto* notlar = new QGroupBox(QStringLiteral("Notlar"), alt);
    notlar->setObjectName(QStringLiteral("grpNotlar"));
    auto* nl = new QVBoxLayout(notlar);
    m_edtNot = new QTextEdit(notlar);
    m_edtNot->setObjectName(QStringLiteral("edtNot"));
    m_edtNot->setAcceptRichText(true);
    m_edtNot->setMaximumHeight(110);
    nl->addWidget(m_edtNot);
    row->addWidget(notlar, 2);

    auto* toplamlar = new QGroupBox(QStringLiteral("Alt Toplamlar"), alt);
    toplamlar->setObjectName(QStringLiteral("grpAltToplamlar"));
    auto* form = new QFormLayout(toplamlar);
    m_numBrutTutar = tutarAlani("numBrutTutar", toplamlar);
    m_numIskonto = tutarAlani("numIskonto", toplamlar);
    m_numSatirIskTutar = tutarAlani("numSatirIskTutar", toplamlar);
    // Kept hidden and outside the form, yet toplamlariGoster and actSepetAltBosaltExecute still
    // write its value.
    m_numSatirIskTutar->setVisible(false);
    m_numAraToplam = tutarAlani("numAraToplam", toplamlar);
    m_numKDV = tutarAlani("numKDV", toplamlar);
    m_numGenelToplam = tutarAlani("numGenelToplam", toplamlar);
    QFont kalin = m_numGenelToplam->font();
    kalin.setBold(true);
    m_numGenelToplam->setFont(kalin);
    // Measured again because bold text is wider than the font it was first sized for.
    tutarGenisligi(m_numGenelToplam);
    form->addRow(QStringLiteral("Brüt Tutar"), m_numBrutTutar);
    form->addRow(QStringLiteral("İskonto"), m_numIskonto);
    form->addRow(QStringLiteral("Ara Toplam"), m_numAraToplam);
    form->addRow(QStringLiteral("KDV"), m_numKDV);
    form->addRow(QStringLiteral("Genel Toplam"), m_numGenelToplam);
    row->addWidget(toplamlar, 1);
    // Shares the user and settings with the sheet; actSepetOpenExecute refreshes or clears it
    // after every reopen.
    m_gonderimDurumu = new GonderimDurumuPaneli(m_main.dataModule().dbSirket, m_user, m_b.props, alt);
    row->addWidget(m_gonderimDurumu, 1);

    auto* islem = new QGroupBox(QStringLiteral("İşlem"), alt);
    islem->setObjectName(QStringLiteral("grpIslem"));
    auto* il = new QVBoxLayout(islem);
    auto* actHemenSiparis = new QAction(QStringLiteral("Sipariş Gönder"), this);
    actHemenSiparis->setObjectName(QStringLiteral("actHemenSiparis"));
    addAction(actHemenSiparis);
    auto* actSepetSil = new QAction(QStringLiteral("Tüm Sepeti Sil"), this);
    actSepetSil->setObjectName(QStringLiteral("actSepetSil"));
    addAction(actSepetSil);
    m_btnHemenGonder = new QPushButton(QStringLiteral("Sipariş Gönder"), islem);
    m_btnHemenGonder->setObjectName(QStringLiteral("btnHemenGonder"));
    m_btnHemenGonder->setMinimumHeight(34);
    m_btnSepetSil = new QPushButton(QStringLiteral("Tüm Sepeti Sil"), islem);
    m_btnSepetSil->setObjectName(QStringLiteral("btnSepetSil"));
    m_btnSepetSil->setMinimumHeight(34);
    il->addWidget(m_btnHemenGonder);
    il->addWidget(m_btnSepetSil);
    il->addStretch(1);
    row->addWidget(islem);
    connect(m_btnHemenGonder, &QPushButton::clicked, actHemenSiparis, &QAction::trigger);
    connect(m_btnSepetSil, &QPushButton::clicked, actSepetSil, &QAction::trigger);
    connect(actHemenSiparis, &QAction::triggered, this, [this] {
        // Sending is left entirely to the callback; without one the button does nothing.
        if (m_b.siparisGonder)
            m_b.siparisGonder();
    });
    connect(actSepetSil, &QAction::triggered, this, &TfrmSepetSayfasi::actSepetSilExecute);

    // The shipping places: filled and shown by the server settings when the
    // distributor has several branches; read when the order is sent.
    m_rdoSevkiyatYeri = new TRadioGroup(QStringLiteral("Sevkiyat Yeri"), 2, alt);
    m_rdoSevkiyatYeri->setObjectName(QStringLiteral("rdoSevkiyatYeri"));
    m_rdoSevkiyatYeri->setVisible(false);
    row->addWidget(m_rdoSevkiyatYeri);
}

void TfrmSepetSayfasi::buildMenu() {
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("ppSepet"));
    struct Oge {
        const char* name;
        const char* text;
        const char* keys;
        bool visible;
    };
    const Oge ogeler[] = {
        {"SattrSil1", "Satır Sil", nullptr, true},
        {"MiktarDeitir1", "Miktar Değiştir", nullptr, true},
        {"mnItemSepet_Excel", "Excel'e Aktar", nullptr, false},
        {"mnSepetStokKoduKopyala", "Stok Kodu Kopyala", "Ctrl+C", true},
        {"mmSeciliurunleriFarkliCariyeaktar", "Seçili Ürünleri Farklı Cariye aktar", nullptr, false},
        {"mnPanodanSepeteEkle", "Panodan Sepete Ekle", "Ctrl+Shift+V", true},
    };
    QHash<QString, QAction*> oge;
    for (const Oge& o : ogeler) {
        // Under the main window, so the per-user and per-firm settings reach them by name.
        auto* a = new QAction(QString::fromUtf8(o.text), &m_main);
        a->setObjectName(QLatin1String(o.name));
        a->setVisible(o.visible);
        if (o.keys) {
            // Copying works in the grid; pasting a list anywhere on the sheet.
            a->setShortcut(QKeySequence(QLatin1String(o.keys)));
            a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
            if (qstrcmp(o.name, "mnPanodanSepeteEkle") == 0)
                addAction(a);
            else
                m_grid->addAction(a);
        }
        m_menu->addAction(a);
        oge.insert(QLatin1String(o.name), a);
    }
    connect(oge.value(QStringLiteral("SattrSil1")), &QAction::triggered, this,
            &TfrmSepetSayfasi::SattrSil1Click);
    connect(oge.value(QStringLiteral("MiktarDeitir1")), &QAction::triggered, this,
            &TfrmSepetSayfasi::MiktarDeitir1Click);
    connect(oge.value(QStringLiteral("mnItemSepet_Excel")), &QAction::triggered, this,
            [this] { SaveToExcel(m_grid); });
    connect(oge.value(QStringLiteral("mnSepetStokKoduKopyala")), &QAction::triggered, this, [this] {
        const int row = m_grid->focusedRow();
        // Copies the focused row's stock code; does nothing when no row has focus.
        if (row >= 0)
            QGuiApplication::clipboard()->setText(satirDegeri(row, QStringLiteral("stok_kodu")));
    });
    connect(oge.value(QStringLiteral("mmSeciliurunleriFarkliCariyeaktar")), &QAction::triggered, this,
            &TfrmSepetSayfasi::mmSeciliurunleriFarkliCariyeaktarClick);
    connect(oge.value(QStringLiteral("mnPanodanSepeteEkle")), &QAction::triggered, this, [this] {
        // Pasting needs a login and a callback; the basket is reopened afterwards to show the
        // added rows.
        if (!girisYapildi() || !m_b.panodanSepeteEkle)
            return;
        m_b.panodanSepeteEkle();
        actSepetOpenExecute();
    });
    QWidget* v = m_grid->tableView();
    v->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(v, &QWidget::customContextMenuRequested, this,
            [this, v](const QPoint& pos) { m_menu->popup(v->mapToGlobal(pos)); });
}

void TfrmSepetSayfasi::connectShortcuts() {
    const std::pair<const char*, void (TfrmSepetSayfasi::*)()> kisayollar[] = {
        {"ackMusteriSepetSecim", &TfrmSepetSayfasi::ackMusteriSepetSecimExecute},
        {"ackSepetSecim", &TfrmSepetSayfasi::ackSepetSecimExecute},
        {"ackTumSepetSecim", &TfrmSepetSayfasi::ackTumSepetSecimExecute},
    };
    // A shortcut whose action the main window does not have is skipped.
    for (const auto& [ad, isleyici] : kisayollar)
        if (QAction* a = m_main.action(QLatin1String(ad)))
            connect(a, &QAction::triggered, this, isleyici);
}

bool TfrmSepetSayfasi::girisYapildi() const {
    return m_flags.girisYapildi;
}

bool TfrmSepetSayfasi::sepetDolu() const {
    // Full only when the query result is open and holds at least one row.
    return m_sorgular.acik() && !m_sorgular.bos();
}

sepet::SepetKapsami TfrmSepetSayfasi::kapsam() const {
    // Index 1 ("Tüm Sepet") asks for the whole basket; index 0 asks for the user's own part.
    return sepet::SepetKapsami::kullanicidan(m_user, m_rdoSepet->itemIndex() == 1);
}

QString TfrmSepetSayfasi::satirDegeri(int row, const QString& field) const {
    const db::ResultSetPtr r = m_grid->result();
    // No result, a row out of range or a missing field all give an empty string.
    if (!r || row < 0 || row >= r->rowCount())
        return {};
    const int c = r->columnIndex(field);
    return c < 0 ? QString() : r->at(row, c).toString();
}

qint64 TfrmSepetSayfasi::satirAnahtari(int row) const {
    bool ok = false;
    // Gives -1 when INCKEYNO is missing or is not a number; callers treat a negative key as no
    // row.
    const qint64 key = satirDegeri(row, QStringLiteral("INCKEYNO")).toLongLong(&ok);
    return ok ? key : -1;
}

void TfrmSepetSayfasi::actSepetAltBosaltExecute() {
    // All six fields go to zero, including the hidden line-discount field.
    for (QLineEdit* e :
         {m_numBrutTutar, m_numIskonto, m_numSatirIskTutar, m_numAraToplam, m_numKDV, m_numGenelToplam})
        tutarYaz(e, 0);
}

void TfrmSepetSayfasi::toplamlariGoster(const sepet::SepetToplamlari& t) {
    tutarYaz(m_numBrutTutar, t.brutTutar);
    tutarYaz(m_numIskonto, t.toplamIsk);
    tutarYaz(m_numSatirIskTutar, t.satirIsk);
    // The subtotal and general total are computed by SepetToplamlari, not here.
    tutarYaz(m_numAraToplam, t.araToplam());
    tutarYaz(m_numKDV, t.kdv);
    tutarYaz(m_numGenelToplam, t.genelToplam());
}

void TfrmSepetSayfasi::sepetiGoster() {
    // The grid shows the entry date without its time: its copy of the rows
    // carries the date alone.
    db::ResultSetPtr sonuc = m_sorgular.sonuc();
    if (sonuc) {
        const int c = sonuc->columnIndex(QStringLiteral("kayit_zamani"));
        if (c >= 0 && sonuc->rowCount() > 0) {
            // Only the grid gets the copy with dates. The query keeps its own rows, and no copy is
            // made when the column is missing or there are no rows.
            auto kopya = std::make_shared<db::ResultSet>(*sonuc);
            for (int r = 0; r < kopya->rowCount(); ++r) {
                QVariant& v = kopya->at(r, c);
                if (v.typeId() == QMetaType::QDateTime)
                    v = v.toDateTime().date();
            }
            sonuc = kopya;
        }
    }
    m_grid->setResult(sonuc);
}

void TfrmSepetSayfasi::actSepetOpenExecute() {
    // Bookmark: the key and column of the focused cell, taken before the reopen replaces the rows;
    // the key is -1 when no row has focus.
    const qint64 yerImi = satirAnahtari(m_grid->focusedRow());
    const int kolon = m_grid->tableView()->currentIndex().column();
    ++m_acilisSayisi;
    // m_aciliyor keeps the currentChanged handler quiet while rows are replaced. Pending ticks are
    // dropped here, so a caller that must keep them writes them first, as spSepetPost does.
    m_aciliyor = true;
    m_bekleyenOnay.clear();
    try {
        m_sorgular.ac(kapsam());
        sepetiGoster();
        if (m_sorgular.bos()) {
            actSepetAltBosaltExecute();
        } else {
            if (yerImi >= 0) {
                const db::ResultSetPtr r = m_grid->result();
                const int c = r->columnIndex(QStringLiteral("INCKEYNO"));
                // Linear search for the bookmarked key; if that row is gone, the focus stays
                // wherever setResult left it.
                for (int i = 0; i < r->rowCount(); ++i) {
                    if (r->at(i, c).toLongLong() == yerImi) {
                        m_grid->setFocusedRow(i);
                        // The column is restored only when it was past the first one; 0 and -1 (no
                        // current cell) keep the default column.
                        if (kolon > 0) {
                            const QModelIndex cur = m_grid->tableView()->currentIndex();
                            m_grid->tableView()->setCurrentIndex(cur.siblingAtColumn(kolon));
                        }
                        break;
                    }
                }
            }
            toplamlariGoster(m_sorgular.toplamlar());
        }
        // The send status is refreshed in both branches: with 0 for an empty basket, otherwise
        // with the general total.
        m_gonderimDurumu->yenile(m_sorgular.bos() ? 0.0 : m_sorgular.toplamlar().genelToplam());
    } catch (const std::exception& e) {
        // Any error clears the status and shows a message but is not rethrown, so m_aciliyor is
        // always reset below.
        m_gonderimDurumu->temizle();
        UyariGoster(QStringLiteral("Hata : ") + QString::fromUtf8(e.what()), uyDikkat);
    }
    m_aciliyor = false;
}

// Opens the basket in the current scope, then switches to the whole basket, which reopens it
// through the radio signal. Reports whether the basket holds rows; any exception counts as empty.
bool TfrmSepetSayfasi::SepetDoluMu() {
    try {
        actSepetOpenExecute();
        if (m_rdoSepet->itemIndex() != 1)
            m_rdoSepet->setItemIndex(1); // the scope change reopens the basket
        return sepetDolu();
    } catch (...) {
        return false;
    }
}

bool TfrmSepetSayfasi::onaylariYaz() {
    if (m_bekleyenOnay.isEmpty())
        return false;
    // The pending ticks are taken out before writing, so a failed write does not leave them to be
    // written again. On failure the basket is reopened to show what is stored, and the error is
    // passed on.
    const QHash<qint64, int> bekleyen = std::exchange(m_bekleyenOnay, {});
    try {
        for (auto it = bekleyen.cbegin(); it != bekleyen.cend(); ++it)
            m_sorgular.onayYaz(it.key(), it.value());
    } catch (...) {
        actSepetOpenExecute();
        throw;
    }
    return true;
}

void TfrmSepetSayfasi::spSepetPost() {
    // Reopens only when something was actually written.
    if (onaylariYaz())
        actSepetOpenExecute();
}

void TfrmSepetSayfasi::chkSepetOnayClick() {
    const bool secili = m_chkSepetOnay->isChecked();
    // With no basket the click is undone with signals blocked, so the box looks unchanged and
    // clicked does not fire again.
    if (!sepetDolu()) {
        const QSignalBlocker b(m_chkSepetOnay);
        m_chkSepetOnay->setChecked(!secili); // nothing to change: the box stays as it was
        return;
    }
    m_chkSepetOnay->setText(secili ? QStringLiteral("Tümünü Seç") : QStringLiteral("Tümünü Boşalt"));
    // Single pending ticks are dropped, because tumunuSec sets every row of the scope anyway.
    m_bekleyenOnay.clear();
    try {
        // On failure the basket is reopened to match the database and the error is rethrown; on
        // success it is reopened below.
        m_sorgular.tumunuSec(kapsam(), secili);
    } catch (...) {
        actSepetOpenExecute();
        throw;
    }
    actSepetOpenExecute();
}

void TfrmSepetSayfasi::rdoSepetClick() {
    if (!m_bekleyenOnay.isEmpty())
        spSepetPost(); // writes the ticks, then reopens in the new scope
    else
        actSepetOpenExecute();
}

void TfrmSepetSayfasi::SattrSil1Click() {
    const int row = m_grid->focusedRow();
    if (!sepetDolu() || row < 0)
        return;
    if (!OnayAl(QStringLiteral("Satır silinecek eminmisiniz...")))
        return;
    // The key is read before the delete; on failure the rows are reopened and the error rethrown,
    // as in the other writing handlers.
    const qint64 key = satirAnahtari(row);
    try {
        m_sorgular.satirSil(key);
    } catch (...) {
        actSepetOpenExecute();
        throw;
    }
    actSepetOpenExecute();
}

void TfrmSepetSayfasi::actSepetSilExecute() {
    if (!sepetDolu())
        return;
    if (!OnayAl(QStringLiteral("Sepet silinecektir,Eminmisiniz?")))
        return;
    try {
        // Deletes the whole current scope, not only the ticked rows.
        m_sorgular.sepetSil(kapsam());
    } catch (...) {
        actSepetOpenExecute();
        throw;
    }
    actSepetOpenExecute();
}

void TfrmSepetSayfasi::MiktarDeitir1Click() {
    const int row = m_grid->focusedRow();
    // A quantity change goes through the add-order callback with the source "sepet"; the basket is
    // reopened afterwards.
    if (!sepetDolu() || row < 0 || !m_b.siparisEkle)
        return;
    m_b.siparisEkle(satirDegeri(row, QStringLiteral("stok_kodu")), QStringLiteral("sepet"));
    actSepetOpenExecute();
}

void TfrmSepetSayfasi::grdSepetViewCellDblClick(int row, GridColumn* column) {
    if (row < 0 || !column)
        return;
    const QString ad = column->objectName();
    // A double-click on the equivalent column with a count above 0 orders the equivalent, and one
    // on the picture column with "1" shows the picture. Neither case reaches the add path below.
    if (ad == QLatin1String("grdv_spt_Muadil") && satirDegeri(row, column->fieldName()).toInt() > 0) {
        if (m_b.muadilSiparis) {
            m_b.muadilSiparis(satirDegeri(row, QStringLiteral("muadil_kod")));
            actSepetOpenExecute();
        }
        return;
    }
    if (ad == QLatin1String("grdSepetViewResim") &&
        satirDegeri(row, column->fieldName()) == QLatin1String("1")) {
        if (m_b.resimGoster)
            m_b.resimGoster(satirDegeri(row, QStringLiteral("stok_kodu")),
                            satirDegeri(row, QStringLiteral("STOK_ADI")));
        return;
    }
    if (!sepetDolu() || !m_b.siparisEkle)
        return;
    const QString stokKodu = satirDegeri(row, QStringLiteral("stok_kodu"));
    // Ticks are written before leaving for the add, so the add sees the stored ticks, and the
    // basket is reopened after it.
    spSepetPost();
    m_b.siparisEkle(stokKodu, QStringLiteral("sepet"));
    actSepetOpenExecute();
}

void TfrmSepetSayfasi::mmSeciliurunleriFarkliCariyeaktarClick() {
    if (!sepetDolu())
        return;
    // Ticks are written first, so the move takes the rows exactly as the user ticked them.
    spSepetPost();
    const bool tumSepet = m_rdoSepet->itemIndex() == 1;
    if (m_b.cariDegistirme) {
        // A callback replaces the built-in dialog. In either case the basket is reopened
        // afterwards.
        m_b.cariDegistirme(m_user.CariKodu, m_user.Cariisim, tumSepet);
    } else {
        TfrmSepetCariDegistirme dlg(m_sorgular, m_user, m_user.CariKodu, m_user.Cariisim, tumSepet, this);
        // The dialog's lookup uses the Baglam lookup when set, otherwise TRehber::RehberCreate on
        // the company database.
        dlg.setRehber([this](TRehberListType tur, const QList<rehber::RehberKisit>& kisitlar) {
            return m_b.rehber
                       ? m_b.rehber(tur, kisitlar)
                       : TRehber::RehberCreate(m_main.dataModule().dbSirket, tur, false, kisitlar, this);
        });
        dlg.exec();
    }
    actSepetOpenExecute();
}

void TfrmSepetSayfasi::aciksepeteGec(TRehberListType tur, const QList<rehber::RehberKisit>& kisitlar) {
    const QString kod = m_b.rehber
                            ? m_b.rehber(tur, kisitlar)
                            : TRehber::RehberCreate(m_main.dataModule().dbSirket, tur, false, kisitlar, this);
    // A cancelled or blank lookup ends here, as does a failed customer load; only a successful
    // load brings the basket sheet forward.
    if (kod.trimmed().isEmpty())
        return;
    if (!m_b.musteriYukle || !m_b.musteriYukle(kod.trimmed()))
        return;
    m_main.showSheet(QStringLiteral("tabSepet"));
}

void TfrmSepetSayfasi::ackMusteriSepetSecimExecute() {
    // Only for user type 1, with the customer list limited by the user's salesperson restrictions.
    if (girisYapildi() && m_user.KullaniciTipi == 1)
        aciksepeteGec(rbMusteriAcikSepet, rehber::RehberKisit::metinler(m_user.PlasiyerCariKisit));
}

void TfrmSepetSayfasi::ackSepetSecimExecute() {
    // Only for user type 1, with the open baskets limited to this user's plasiyer_kodu.
    if (girisYapildi() && m_user.KullaniciTipi == 1)
        aciksepeteGec(rbPlsAcikSepet, {rehber::RehberKisit::deger(QStringLiteral("and plasiyer_kodu="),
                                                                  m_user.KullaniciKodu)});
}

void TfrmSepetSayfasi::ackTumSepetSecimExecute() {
    // Only for user type 2, who sees every open basket without restrictions.
    if (girisYapildi() && m_user.KullaniciTipi == 2)
        aciksepeteGec(rbTumAcikSepet, {});
}

void TfrmSepetSayfasi::solPaneliYerlestir(QWidget* panel) {
    if (!panel)
        return;
    // Each call adds another panel below the earlier ones and makes the left panel visible.
    m_solPanel->layout()->addWidget(panel);
    m_solPanel->setVisible(true);
}

void TfrmSepetSayfasi::sunucuAyarlariniUygula() {
    if (!m_b.props)
        return;
    // The row colours follow the current server settings every time the sheet is shown.
    m_satirStilleri->renkleriUygula(*m_b.props);
}

void TfrmSepetSayfasi::sheetShown() {
    if (!girisYapildi())
        return;
    // The move-to-another-customer menu item is shown only to user type 1.
    if (QAction* a = m_main.action(QStringLiteral("mmSeciliurunleriFarkliCariyeaktar")))
        a->setVisible(m_user.KullaniciTipi == 1);
    sunucuAyarlariniUygula();
    actSepetOpenExecute();
    // For user type 1 the quick customer list is also refreshed, when a callback is given.
    if (m_user.KullaniciTipi == 1 && m_b.hizliCariYenile)
        m_b.hizliCariYenile();
}

bool TfrmSepetSayfasi::eventFilter(QObject* watched, QEvent* e) {
    // A double-click press also counts as a press, so it postpones the write as well.
    if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick) {
        m_basili = true;
    } else if (e->type() == QEvent::MouseButtonRelease) {
        m_basili = false;
        if (m_birakinca) {
            // After the view has taken the release, and after a double-click
            // could have come: reopening the rows would swallow it.
            m_birakinca = false;
            // The write waits one double-click interval after the release.
            m_yazZamanlayici->start(QApplication::doubleClickInterval());
        }
    }
    // The event is always passed on; the filter never consumes it.
    return WorkSheet::eventFilter(watched, e);
}

void TfrmSepetSayfasi::hideEvent(QHideEvent* e) {
    WorkSheet::hideEvent(e);
    // tabSepetHide; at shutdown the connection may already be closed.
    if (!m_bekleyenOnay.isEmpty() && m_main.dataModule().dbSirket.isOpen())
        spSepetPost();
}
