/*
 * Builds the product search sheet and runs its searches. It combines the criteria panel, a
 * stock-state legend, a result grid with hints and a context menu, and an optional product
 * information panel. `actBulExecute` checks the user's right, the connection and the criteria,
 * then runs the list procedure and hands the result to `sonucAcildi`. Search-as-you-type results
 * arrive through `yazarkenSonucu` and reach the same `sonucAcildi`. Actions on rows, such as
 * ordering, pictures, equivalents and movement lists, go to callbacks in `Baglam`, and each is
 * skipped when its callback is unset. A per-row hint cache, `m_ipucuOnbellegi`, is cleared
 * whenever the result is replaced.
 */
#include "catalogue/ui/arama/tfrmaramasayfasi.h"
#include "catalogue/ui/arama/aramakolonlari.h"
#include "catalogue/ui/arama/taramakriterpaneli.h"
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
#include "app/ui/mainwindow/auxwindows.h"
#include "app/ui/mainwindow/tfrmlistemain.h"
#include "catalogue/core/arama/yazarkenarama.h"
#include "catalogue/core/stokbilgi/stokipuclari.h"
#include "catalogue/ui/stokbilgi/dovizpaneli.h"
#include "catalogue/ui/stokbilgi/tstokdurumlejant.h"
#include "catalogue/ui/stokbilgi/urunbilgipaneli.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QVBoxLayout>

using katalog::AramaKriterleri;

namespace {

// Returns 0 for a missing or SQL-null value instead of letting the conversion run on an empty
// variant.
double sayi(const QVariant& v) { return v.isValid() && !v.isNull() ? v.toDouble() : 0.0; }

} // namespace

// `m_qryListe` holds the open result that the grid shows. `m_sorgular` answers the hint, note and
// exchange-rate lookups on the same company database.
TfrmAramaSayfasi::TfrmAramaSayfasi(TfrmListeMain& main, Baglam baglam)
    : WorkSheet(QStringLiteral("tabArama"), QStringLiteral("Arama")), m_main(main), m_b(std::move(baglam)),
      m_user(main.user()), m_sorgular(main.dataModule().dbSirket),
      m_qryListe(std::make_unique<db::Query>(main.dataModule().dbSirket)) {
    // Criteria go first so they sit at the top of the layout. `buildMenu` needs `m_grid` because
    // it adds shortcuts to it. `setupHints` needs the grid's columns, which `buildGrid` creates
    // through `aramakolonlari::kur`.
    buildCriteria();
    m_lejant = new TStokDurumLejant(this);
    layout()->addWidget(m_lejant);
    QTabWidget* pgcAna = subPages(QStringLiteral("pgcAna"));
    m_tabStokListesi = addSubPage(QStringLiteral("tabStokListesi"), QStringLiteral("Stok Listesi"));
    addSubPage(QStringLiteral("tabOemNumaralari"), QStringLiteral("OEM Numaraları"));
    // The sub-page tabs take all the spare height. The criteria row and the legend keep their
    // natural size.
    static_cast<QVBoxLayout*>(layout())->setStretchFactor(pgcAna, 1);
    buildGrid();
    buildMenu();
    setupHints();

    m_bilgi = new TUrunBilgiPaneli(this);
    m_bilgi->setMaximumHeight(180);
    // Hidden at start. `ackIskontoExecute` and the `FiyatPaneli` setting show it.
    m_bilgi->setVisible(false);
    layout()->addWidget(m_bilgi);

    // Each main-window action is connected only if the main window has it.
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
    m_kriter = new TAramaKriterPaneli(m_main.dataModule().dbSirket, this);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_kriter, 1);
    static_cast<QVBoxLayout*>(layout())->addLayout(row);

    m_actBul = new QAction(QStringLiteral("Bul"), this);
    m_actBul->setObjectName(QStringLiteral("actBul"));
    addAction(m_actBul);
    connect(m_actBul, &QAction::triggered, this, &TfrmAramaSayfasi::actBulExecute);
    // The button triggers the action, so a click and any other trigger of `actBul` run the same
    // search.
    connect(m_kriter->btnBul(), &QPushButton::clicked, m_actBul, &QAction::trigger);
    connect(m_kriter->edtHizliArama(), &QLineEdit::textEdited, this, &TfrmAramaSayfasi::edtHizliAramaYazildi);
    // Prefers the main window's `actTemizle` action so that everything connected to it runs too.
    // Without that action, the sheet clears itself directly.
    connect(m_kriter->btnTemizle(), &QPushButton::clicked, this, [this] {
        if (QAction* a = m_main.action(QStringLiteral("actTemizle")))
            a->trigger();
        else
            actTemizleExecute();
    });
    connect(m_kriter->btnOnceki(), &QPushButton::clicked, this, &TfrmAramaSayfasi::btnOncekiClick);
    connect(m_kriter->btnGorunum(), &QPushButton::clicked, this, &TfrmAramaSayfasi::btnGorunumClick);
    // Sent when the supplier list leaves a brand in the box.
    connect(m_kriter, &TAramaKriterPaneli::aramaIstendi, this, &TfrmAramaSayfasi::actBulExecute);

    m_doviz = new TDovizPaneli(this);
    m_doviz->setVisible(false);
    row->addWidget(m_doviz);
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
    // Builds the columns before the styles are set and before any row styles are attached.
    aramakolonlari::kur(*m_grid, m_b.stiller);
    m_grid->setStyles(m_b.stiller);  // rows and selection in the shared colours

    m_satirStilleri = new UrunSatirStilleri(m_grid, QColor(198, 255, 198), this);

    connect(m_grid, &GridView::cellDoubleClicked, this, &TfrmAramaSayfasi::grdAramaViewCellDblClick);
    connect(m_grid, &GridView::rowChosen, this, &TfrmAramaSayfasi::grdAramaViewKeyDown);
    // While a search is loading, `m_bilgiBagli` is false. This stops the information panel from
    // querying the server once for every row the focus passes.
    connect(m_grid, &GridView::focusedRowChanged, this, [this] {
        if (m_bilgiBagli)
            urunBilgisiniYenile();
    });
    // Both views are watched for focus changes, which move the "Bul" default button away from and
    // back to the criteria panel.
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
            // The shortcut fires only while the grid or one of its children has focus. For
            // example, Ctrl+C copies the stock code there but stays an ordinary copy in the
            // criteria boxes.
            a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
            m_grid->addAction(a);
        }
        m_menu->addAction(a);
    }
    // These five items start hidden, and settings applied by name can show them later.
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
    // Takes a pointer to one of `Baglam`'s callbacks and returns a slot that calls it with the
    // focused row's stock code and name. Nothing happens without a focused row or an unset
    // callback.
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
        // In table mode the slot copies the current cell's display text. In card mode, or with no
        // current cell, it copies the stock code.
        const QString metin = hucre.isValid() && !m_grid->isCardMode()
                                  ? m_grid->model()->data(hucre, Qt::DisplayRole).toString()
                                  : satirDegeri(row, aramakolonlari::StokKoduItem);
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
            m_b.tamamlayiciUrunler(satirDegeri(row, aramakolonlari::StokKoduItem));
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
    // Does nothing while another sheet is the current page of the work area, even though the
    // Ctrl+R action is shared with the main window.
    if (sayfalar && sayfalar->currentWidget() && !sayfalar->currentWidget()->isAncestorOf(this) &&
        sayfalar->currentWidget() != this)
        return;
    // Shows a picture only when the row's IMG field is the text "1".
    if (row >= 0 && m_b.resimGoster && m_grid->focusedValue(QStringLiteral("IMG")).toString() == QLatin1String("1"))
        m_b.resimGoster(satirDegeri(row, aramakolonlari::StokKoduItem), m_grid->focusedValue(QStringLiteral("stok_adi")).toString(),
                        nullptr);
}

// Reads a value by the column's position in the column list, not by its name. Positions come from
// `aramakolonlari`, for example `StokKoduItem` 1 is the stock code. An out-of-range row or
// position, or no open result, gives an empty string.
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
        // The key packs the row and a column tag, so each column tag below 256 gets its own slot.
        // For example, row 5 with tag 17 gives 5×256+17 = 1297.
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
        // Users whose `Plasiyermi` is "H" get the stock-state text with the legend's "arayınız"
        // caption. Everyone else gets the row's open orders from the server, cached per row.
        if (m_user.Plasiyermi == QLatin1String("H"))
            return katalog::stokDurumIpucu(kod, m_lejant->arayinizEtiketi()->text());
        return onbellekli(r, 17, [this, &r] {
            return m_sorgular.acikSiparisIpucu(satirDegeri(r.row(), aramakolonlari::StokKoduItem), m_user.isPlasiyer());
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
        // The note is fetched only when the note flag in item 3 is 1. Other rows get no hint and
        // no query.
        if (satirDegeri(r.row(), aramakolonlari::StokNotItem).toInt() != 1)
            return QString();
        return onbellekli(r, 3, [this, &r] { return m_sorgular.stokNotu(satirDegeri(r.row(), aramakolonlari::StokKoduItem)); });
    });
    kolon("grdAramaViewFabrikaStok")->setHint([this, onbellekli](const GridRow& r) {
        if (r.value(m_grid->column(QStringLiteral("grdAramaViewFabrikaStok"))->fieldName()).toInt() != 1)
            return QString();
        return onbellekli(r, 21, [this, &r] {
            try {
                return m_sorgular.tedarikciStokMetni(satirDegeri(r.row(), aramakolonlari::StokKoduItem), m_user.isPlasiyer());
            } catch (const std::exception&) {
                // Swallows the exception, so a failed lookup gives an empty hint.
                return QString();  // a hint never interrupts the user
            }
        });
    });
    // Collects the seven discount rates `Isk1`…`Isk7` in order, plus net and VAT-inclusive cost. A
    // missing or null value counts as 0.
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
        // Formats the value of the column just before this one in logical order. For example, at
        // logical index 12 it formats column 11's field. At index 0 there is no hint.
        const int onceki = c->logicalIndex() - 1;
        if (onceki < 0)
            return QString();
        return katalog::tutarYazisi(sayi(r.value(m_grid->columns()[onceki]->fieldName())));
    });
}

// Reads the same tooltip text the grid would show when hovering. The result row is mapped to its
// view row first, since the view may be sorted.
QString TfrmAramaSayfasi::hucreIpucu(int resultRow, const QString& columnName) const {
    const GridColumn* c = m_grid->column(columnName);
    const auto result = m_grid->result();
    if (!c || !result || resultRow < 0 || resultRow >= result->rowCount())
        return {};
    const QModelIndex i = m_grid->model()->index(m_grid->model()->viewRow(resultRow), c->logicalIndex());
    return m_grid->model()->data(i, Qt::ToolTipRole).toString();
}

AramaKriterleri TfrmAramaSayfasi::kriterler() const { return m_kriter->kriterler(); }

void TfrmAramaSayfasi::aramaSayfasinaGec() {
    // Switches to this sheet through the main window's `btnArama` action if present, so the main
    // window's own page-change handling runs. The focus then goes to the quick-search box either
    // way.
    if (m_main.workArea()->currentWidget() != this) {
        if (QAction* a = m_main.action(QStringLiteral("btnArama")))
            a->trigger();
        else
            m_main.showSheet(objectName());
    }
    m_kriter->edtHizliArama()->setFocus();
}

void TfrmAramaSayfasi::actBulExecute() {
    // 1. Customers need the search right; sales reps always may search.
    if (m_user.Plasiyermi == QLatin1String("H") && !m_user.Aramayapsin) {
        // Users whose `Plasiyermi` is "H" need `Aramayapsin` to search. Anyone else may always
        // search.
        UyariGoster(QStringLiteral("Arama yapma yetkiniz bulunmamaktadır"), uyDikkat);
        return;
    }
    // 2. ... 11. The button comes back and the busy indicator goes, also after a failure.
    m_kriter->btnBul()->setEnabled(false);
    const auto geriAl = qScopeGuard([this] {
        m_kriter->btnBul()->setEnabled(true);
        if (TfrmPreloader* busy = m_main.preloader())
            busy->hide();
    });
    m_gecmis.sifirla();
    if (m_main.workArea()->currentWidget() != this)
        aramaSayfasinaGec();
    // The result is always shown on the stock-list tab, even if the OEM tab was open.
    subPageControl()->setCurrentWidget(m_tabStokListesi);

    const AramaKriterleri k = kriterler();
    const QString firma = m_b.props ? m_b.props->FCompanyBr : QString();
    const katalog::AramaParametreleri p = katalog::aramaParametreleri(k, m_user, firma);

    // A connection that cannot be re-opened ends the session: no search.
    if (m_b.baglantiKontrol && !(m_b.props && m_b.props->ZKTHost) && !m_b.baglantiKontrol())
        return;

    // With no criterion the search stops here, before the current result is touched.
    if (!katalog::vrtkontrol(k)) {
        UyariGoster(QStringLiteral("En az bir kriter seçmelisiniz..."), uyDikkat);
        return;
    }

    if (m_yazarken)
        m_yazarken->iptal();  // a late result of typing must not replace this one
    m_qryListe->close();
    // Cached hints are keyed by row number, so they would point at the wrong products in a new
    // result.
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
    // Focus and the not-found message apply only if this sheet is still the current page. Either
    // way the search is logged with its row count.
    if (m_main.workArea()->currentWidget() == this) {
        if (satir > 0) {
            m_grid->setFocus();
        } else {
            const QString mesaj = katalog::bulunamadiMesaji(k);
            if (!mesaj.isEmpty())
                UyariGoster(mesaj, uyDikkat);
            m_kriter->edtHizliArama()->setFocus();
        }
    }
    katalog::aramaGunlugeYaz(m_main.dataModule().dbSirket, m_user, katalog::kriterOzeti(k), satir,
                             double(m_main.activeMinutes()));
    // Equivalent searches fill the hidden `muadil` box. They are logged but not added to the
    // history for "<".
    if (k.muadil.isEmpty())
        m_gecmis.ekle(katalog::GecmisKaydi::from(k));
}

void TfrmAramaSayfasi::edtHizliAramaYazildi() {
    // Runs on each edit only when the `YazarkenAra` setting is on. Users without the search right
    // get nothing here, and "Bul" shows them the message.
    if (!m_b.props || !m_b.props->YazarkenAra)
        return;
    if (m_user.Plasiyermi == QLatin1String("H") && !m_user.Aramayapsin)
        return;  // "Bul" tells why
    const AramaKriterleri k = kriterler();
    // Once the criteria stop being sufficient, for example when the text is deleted, a pending
    // typing search is cancelled and the grid is left as it is.
    if (!katalog::vrtkontrol(k)) {
        if (m_yazarken)
            m_yazarken->iptal();
        return;
    }
    // The typing searcher is created on first use. It uses `yazarkenAraBaglantisi` when given.
    // Otherwise it builds an engine from the data module's company parameters, which are copied at
    // creation.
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
    // The SQL and parameters are copied at this key press, so a later change of view mode or
    // criteria does not alter this pending query.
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
    // Puts the result fetched on the typing connection into the list query without running the
    // procedure again.
    m_qryListe->takeResult(std::move(sonuc));
    m_bilgiBagli = false;
    sonucAcildi();
}

void TfrmAramaSayfasi::sonucAcildi() {
    m_grid->setQuery(*m_qryListe);
    // Focuses the first row in view order, which is the topmost row when the grid is sorted, not
    // result row 0.
    if (m_qryListe->recordCount() > 0)
        m_grid->setFocusedRow(m_grid->rowsInViewOrder().front());
    m_bilgiBagli = true;
    urunBilgisiniYenile();  // once, for the first row
}

void TfrmAramaSayfasi::urunBilgisiniYenile() {
    // Nothing is queried while the panel is hidden.
    if (!m_bilgi || !m_bilgi->isVisibleTo(this))
        return;
    const auto result = m_grid->result();
    const int row = m_grid->focusedRow();
    // With no result, no rows or no focused row, the panel is cleared.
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
    m_kriter->temizle();
    if (m_yazarken)
        m_yazarken->iptal();
    m_qryListe->close();
    // The query is closed and the grid emptied, then the history is reset.
    m_grid->clear();
    m_ipucuOnbellegi.clear();
    aramaSayfasinaGec();
    m_gecmis.sifirla();
}

void TfrmAramaSayfasi::btnOncekiClick() { m_kriter->gecmisiYukle(m_gecmis.geri()); }

// Switches the picture column and the button, and also the procedure the next search calls. For
// example, `true` gives "Liste Görünüm", Tag 1 and `ap_ListeNew`.
void TfrmAramaSayfasi::gorunumAyarla(bool katalogGorunum) {
    aramakolonlari::gorunumAyarla(*m_grid, katalogGorunum);
    QPushButton* dugme = m_kriter->btnGorunum();
    dugme->setText(katalogGorunum ? QStringLiteral("Liste Görünüm") : QStringLiteral("Katalog Görünüm"));
    dugme->setProperty("Tag", katalogGorunum ? 1 : 0);
    m_prosedur = katalogGorunum ? QStringLiteral("ap_ListeNew") : QStringLiteral("ap_Liste");
}

void TfrmAramaSayfasi::btnGorunumClick() {
    // Without any criterion the view mode is not switched.
    if (!vrtkontrol()) {
        UyariGoster(QStringLiteral("En az bir kriter seçmelisiniz..."), uyDikkat);
        return;
    }
    // Tag 0 means the list view is shown, so the view switches to the catalogue and searches
    // again.
    gorunumAyarla(m_kriter->btnGorunum()->property("Tag").toInt() == 0);
    actBulExecute();
}

void TfrmAramaSayfasi::grdAramaViewCellDblClick(int row, GridColumn* column) {
    const auto result = m_grid->result();
    if (!result || row < 0 || row >= result->rowCount() || !column)
        return;
    const GridRow r(*result, row);
    const QString stokKodu = r.value(QStringLiteral("stok_kodu")).toString();
    // The picture column's field depends on the procedure: `STOK_IMG` for `ap_ListeNew`, `IMG`
    // otherwise. The field names are compared case-insensitively.
    const QString resimAlani = m_prosedur == QLatin1String("ap_ListeNew") ? QStringLiteral("STOK_IMG") : QStringLiteral("IMG");
    if (column->fieldName().compare(resimAlani, Qt::CaseInsensitive) == 0) {
        if (r.value(QStringLiteral("IMG")).toString() == QLatin1String("1") && m_b.resimGoster)
            m_b.resimGoster(stokKodu, r.value(QStringLiteral("stok_adi")).toString(), m_grid);
        return;
    }
    if (column->fieldName().compare(QLatin1String("muadil"), Qt::CaseInsensitive) == 0) {
        // A count of 0 or less means the row has no equivalents, so the double-click does nothing.
        if (r.value(QStringLiteral("muadil")).toInt() <= 0)
            return;
        const QString muadilKod = r.value(QStringLiteral("muadil_kod")).toString();
        // With `MuadilUygulama` set, the equivalents group goes to `muadilSiparis` and no search
        // runs.
        if (m_b.props && m_b.props->MuadilUygulama) {
            if (m_b.muadilSiparis)
                m_b.muadilSiparis(muadilKod);
            return;
        }
        // The equivalent search: criteria cleared, the group searched, the
        // box emptied again; it is logged but not remembered.
        actTemizleExecute();
        m_kriter->setMuadil(muadilKod);
        // The guard empties the hidden box after the search, even if the search throws, so that
        // the next search is an ordinary one.
        const auto bosalt = qScopeGuard([this] { m_kriter->setMuadil(QString()); });
        actBulExecute();
        return;
    }
    if (column->fieldName().compare(QLatin1String("tamamlayici"), Qt::CaseInsensitive) == 0) {
        if (r.value(QStringLiteral("tamamlayici")).toInt() == 1 && m_b.tamamlayiciUrunler)
            m_b.tamamlayiciUrunler(stokKodu);
        return;
    }
    // A double-click on any other column adds the row's stock code to the order, with the source
    // "liste".
    if (m_b.siparisEkle)
        m_b.siparisEkle(stokKodu, QStringLiteral("liste"));
}

void TfrmAramaSayfasi::tamamlayiciIleAra(const QString& uyeListesi) {
    actTemizleExecute();
    m_kriter->setTamamlayici(uyeListesi);
    // Like the equivalent search: the hidden box is filled only for this one search.
    const auto bosalt = qScopeGuard([this] { m_kriter->setTamamlayici(QString()); });
    actBulExecute();
}

void TfrmAramaSayfasi::grdAramaViewKeyDown(int row) {
    // Ignores the key when the list query is closed or empty, or when no row is chosen.
    if (!m_qryListe->isOpen() || m_qryListe->isEmpty() || row < 0)
        return;
    const auto result = m_grid->result();
    if (result && m_b.siparisEkle)
        m_b.siparisEkle(GridRow(*result, row).value(QStringLiteral("stok_kodu")).toString(), QStringLiteral("liste"));
}

void TfrmAramaSayfasi::grdAramaEnter() { m_kriter->btnBul()->setDefault(false); }

void TfrmAramaSayfasi::grdAramaExit() { m_kriter->btnBul()->setDefault(true); }

bool TfrmAramaSayfasi::eventFilter(QObject* watched, QEvent* event) {
    // While either grid view has focus, "Bul" is not the default button. Enter then reaches
    // `rowChosen` and adds to the order instead of searching again.
    const bool gridde = watched == m_grid->tableView() || watched == m_grid->cardView();
    if (gridde && event->type() == QEvent::FocusIn)
        grdAramaEnter();
    else if (gridde && event->type() == QEvent::FocusOut)
        grdAramaExit();
    return WorkSheet::eventFilter(watched, event);
}

void TfrmAramaSayfasi::sheetShown() { m_kriter->edtHizliArama()->setFocus(); }

void TfrmAramaSayfasi::ackIskontoExecute() {
    // Toggles the panel, then refreshes it. The refresh does nothing if the panel was just hidden.
    m_bilgi->setVisible(!m_bilgi->isVisibleTo(this));
    urunBilgisiniYenile();
}

void TfrmAramaSayfasi::listeleriYukle() { m_kriter->listeleriYukle(); }

void TfrmAramaSayfasi::firmaListeleriniYukle() { m_kriter->firmaListeleriniYukle(); }

void TfrmAramaSayfasi::sunucuAyarlariniUygula() {
    if (!m_b.props)
        return;
    const TProperties& p = *m_b.props;
    aramakolonlari::ayarlariUygula(*m_grid, p);
    m_bilgi->setIskontoAdlari(aramakolonlari::iskontoBasliklari(p));
    m_lejant->setMuadilVarYok(p.MuadilVarYok);
    // An invalid campaign colour from the settings leaves the current row colour and legend colour
    // in place.
    const QColor kmp = settings::renkQColor(p.FP_GridKmpColor);
    if (kmp.isValid()) {
        m_satirStilleri->kampanya()->setColor(kmp);
        m_lejant->setKampanyaRengi(kmp);
    }
    m_satirStilleri->renkleriUygula(p);
    // The setting can only switch to the catalogue view. When it is off, the current view stays.
    if (p.KatalogGorunum)
        gorunumAyarla(true);
    m_bilgi->setVisible(p.FiyatPaneli);
    // Two exchange rates are shown only when the `DovizVisible` setting is on, using the Euro and
    // Dollar ids from the settings.
    if (p.DovizVisible)
        m_doviz->setKurlar(m_sorgular.dovizKuru(p.EuroID), m_sorgular.dovizKuru(p.DolarID));
}
