/*
 * Implements the "Sipariş" worksheet with three sub-pages: pending orders, approved orders and the
 * customer's order balances. The sub-pages come from the SheetFactory layout entry named
 * "tabSiparis", and the grids are placed into them by object name. The two order lists share
 * m_qrySiparis and m_qrySiparisDetay, so m_siparisGridi records which grid those queries were last
 * opened for. A page reloads when it becomes current, but only while this sheet is the work area's
 * current widget. Callbacks in Baglam are optional and checked before each call.
 */
#include "ordering/ui/siparistakip/tfrmsiparissayfasi.h"

#include "app/core/common/messages.h"
#include "app/core/db/datamodule.h"
#include "app/core/session/tprogramuser.h"
#include "app/core/settings/tproperties.h"
#include "app/ui/grid/gridexcel.h"
#include "app/ui/grid/gridtreeview.h"
#include "app/ui/grid/gridview.h"
#include "app/ui/grid/kolonrutinleri.h"
#include "app/ui/mainwindow/tfrmlistemain.h"
#include "catalogue/core/stokbilgi/stokipuclari.h"
#include "catalogue/core/stokbilgi/stoksorgulari.h"
#include "catalogue/ui/stokbilgi/katalogsimgeleri.h"
#include "ordering/core/siparistakip/siparistakip.h"
#include "ordering/ui/siparistakip/memopencere.h"

#include <QAction>
#include <QCursor>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// An amount: two decimals, right-aligned.
GridEditor tutar() {
    // Keeps the currency editor's two-decimal format and changes only the alignment.
    GridEditor e = editrepo::currency();
    e.alignment = Qt::AlignRight | Qt::AlignVCenter;
    return e;
}

QAction* menuOgesi(QMenu* menu, const char* ad, const QString& metin) {
    QAction* a = menu->addAction(metin);
    a->setObjectName(QLatin1String(ad));
    return a;
}

// The menu pops up at the click's global position; one menu can be attached to several lists.
void menuyuBagla(QWidget* liste, QMenu* menu) {
    liste->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(liste, &QWidget::customContextMenuRequested, menu,
                     [liste, menu](const QPoint& p) { menu->popup(liste->mapToGlobal(p)); });
}

} // namespace

TfrmSiparisSayfasi::TfrmSiparisSayfasi(TfrmListeMain& main, Baglam baglam)
    : WorkSheet(QStringLiteral("tabSiparis"), QStringLiteral("Sipariş")), m_main(main), m_b(std::move(baglam)),
      m_user(main.user()), m_flags(main.flags()), m_qrySiparis(main.dataModule().dbSirket),
      m_qrySiparisDetay(main.dataModule().dbSirket), m_qrySiparisBakiye(main.dataModule().dbSirket) {
    m_pgcSiparis = subPages(QStringLiteral("pgcSiparis"));
    // The sub-pages must exist before the `sayfa` lookups below, which find them by object name.
    for (const SheetFactory::SheetLayout& s : SheetFactory::layout()) {
        if (qstrcmp(s.name, "tabSiparis") != 0)
            continue;
        for (const SheetFactory::SubPage& p : s.pages)
            addSubPage(QString::fromLatin1(p.name), QString::fromUtf8(p.caption), p.visible);
    }
    const auto sayfa = [this](const char* ad) { return m_pgcSiparis->findChild<QWidget*>(QLatin1String(ad)); };

    m_ppSiparisler = new QMenu(this);
    m_ppSiparisler->setObjectName(QStringLiteral("ppSiparisler"));
    connect(menuOgesi(m_ppSiparisler, "mmOncekiSiparis", QStringLiteral("Sipariş içeriğini sepete ekle")),
            &QAction::triggered, this, &TfrmSiparisSayfasi::mmOncekiSiparisClick);
    // `false` leaves out the approval columns (integration number, approver, transfer, reply).
    m_bekleyen = siparisGridi(sayfa("tab_bekleyensiparistakibi"), QStringLiteral("view_bekleyen_siparisler"),
                              QStringLiteral("view_bekleyen_siparisler_detay"), false);
    m_onaylanmis = siparisGridi(sayfa("tab_onaylanmissiparistakibi"), QStringLiteral("view_onaylanmis_siparisler"),
                                QStringLiteral("view_onaylanmis_siparisler_stok_bilgileri"), true);
    bakiyeSayfasi(sayfa("tab_SiparisBakiye"));

    connect(m_pgcSiparis, &QTabWidget::currentChanged, this, &TfrmSiparisSayfasi::sayfaGosterildi);
    // btnSiparis shows pressed only while the start-up opened the sheet on the balances.
    connect(m_main.workArea(), &QTabWidget::currentChanged, this, [this] {
        QAction* b = m_main.action(QStringLiteral("btnSiparis"));
        // The button is checkable only after SiparisBakiyeBaslangic; leaving the sheet turns it
        // back into a plain button, so the pressed look appears only once.
        if (b && b->isCheckable() && m_main.workArea()->currentWidget() != this) {
            b->setChecked(false);
            b->setCheckable(false);
        }
    });
}

TfrmSiparisSayfasi::~TfrmSiparisSayfasi() = default;

GridView* TfrmSiparisSayfasi::siparisGridi(QWidget* sayfa, const QString& ad, const QString& detayAdi,
                                           bool onaylanmis) {
    auto* g = new GridView(ad, sayfa);
    // The sub-page must already have a layout for the grid to be added.
    sayfa->layout()->addWidget(g);
    g->setStyles(m_b.stiller);
    // Column order for the approved list is: order no, date, integration no, approver,
    // transferrer, transfer date, total, message, reply. The pending list omits the fourth to
    // seventh of these.
    KolonlarEkle(g, {{"Siparis No", "siparis_no", 80}, {"Tarih", "tarih", 130}});
    if (onaylanmis)
        KolonlarEkle(g, {{"Entegre No", "entegre_no", 120},
                         {"Onaylayan", "onaylayan", 80},
                         {"Aktaran", "AKTARAN", 80},
                         {"Aktarım Tarihi", "onay_tarih", 130}});
    KolonlarEkle(g, {{"Genel Toplam", "genel_toplam", 110, tutar()}, {"Mesaj", "siparis_not", 240, editrepo::memo()}});
    if (onaylanmis)
        KolonlarEkle(g, {{"Yanıt", "siparis_yanit", 240, editrepo::memo()}});

    // The detail rows are matched to their order by siparis_no on both sides.
    GridView* d =
        g->addDetailLevel(detayAdi, QStringLiteral("Stok Bilgileri"), QStringLiteral("siparis_no"), QStringLiteral("siparis_no"));
    d->setStyles(m_b.stiller);
    KolonlarEkle(d, {{"Stok Kodu", "stok_kodu", 130}, {"Stok Adı", "stok_adi", 220}, {"Üretici Kodu", "URETICI_KODU", 110}});
    if (onaylanmis)
        KolonlarEkle(d, {{"Kaydeden", "KAYIT_ID", 80}, {"Gönderen", "GONDEREN_ID", 80}});
    KolonlarEkle(d, {{"Miktar", "miktar", 60},
                     {"Net Fiyat", "net_fiat", 90, tutar()},
                     {"Net Tutar", "nettutar", 100, tutar()},
                     {"Kdv Dahil Net Tutar ", "kdvnettutar", 130, tutar()}});

    // Both order grids share m_ppSiparisler, so its action works on m_siparisGridi, the grid the
    // queries were last opened for, not on the grid that was clicked.
    menuyuBagla(g->tableView(), m_ppSiparisler);
    // Every double-click goes to memoGoster, which ignores columns that are not memo columns.
    connect(g, &GridView::cellDoubleClicked, this,
            [this, g](int row, GridColumn* column) { memoGoster(g, row, column); });
    return g;
}

void TfrmSiparisSayfasi::bakiyeSayfasi(QWidget* sayfa) {
    auto* ust = new QWidget(sayfa);
    ust->setObjectName(QStringLiteral("pnlSiparisBakiyeUst"));
    auto* satir = new QHBoxLayout(ust);
    satir->setContentsMargins(0, 0, 0, 0);
    const QDate bugun = QDate::currentDate();
    const auto tarih = [ust, satir](const char* ad, const QString& etiket, const QDate& deger) {
        satir->addWidget(new QLabel(etiket, ust));
        auto* e = new QDateEdit(deger, ust);
        e->setObjectName(QLatin1String(ad));
        e->setCalendarPopup(true);
        e->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        satir->addWidget(e);
        return e;
    };
    // The default range comes from today's date through siparistakip.
    m_dtSipBas = tarih("dtSipBas", QStringLiteral("Başlangıç Tarihi"), siparistakip::varsayilanBaslangic(bugun));
    m_dtSipBit = tarih("dtSipBit", QStringLiteral("Bitiş Tarihi"), siparistakip::varsayilanBitis(bugun));
    auto* getir = new QPushButton(QStringLiteral("Getir"), ust);
    getir->setObjectName(QStringLiteral("btnSiparisGetir"));
    satir->addWidget(getir);
    connect(getir, &QPushButton::clicked, this, &TfrmSiparisSayfasi::btnSiparisGetirClick);
    // Shown for sales representatives by the start-up (the balance requests).
    m_btnSiparisIslem = new QPushButton(QStringLiteral("Sipariş İşlemleri"), ust);
    m_btnSiparisIslem->setObjectName(QStringLiteral("btnSiparisIslem"));
    m_btnSiparisIslem->setVisible(false);
    satir->addWidget(m_btnSiparisIslem);
    connect(m_btnSiparisIslem, &QPushButton::clicked, this, [this] {
        // Requires the balances to have been read and to have at least one row.
        if (m_qrySiparisBakiye.isOpen() && !m_qrySiparisBakiye.isEmpty() && m_b.siparisIslem)
            m_b.siparisIslem(m_qrySiparisBakiye);
    });
    satir->addStretch(1);
    sayfa->layout()->addWidget(ust);

    m_bakiye = new GridView(QStringLiteral("grdSiparisBakiyeView"), sayfa);
    sayfa->layout()->addWidget(m_bakiye);
    GridView* g = m_bakiye;
    g->setStyles(m_b.stiller);
    KolonlarEkle(g, {
        {"Sipariş No", "FISNO", 120},
        {"Tarihi", "sthar_tarih", 120},
        {"Stok Kodu", "stok_kodu", 130},
        {"Stok Adı", "stok_Adi", 220},
        {"Üretici Kodu", "URETICI_KODU", 110},
        {"Marka", "MARKA", 90},
        {"Muadil", "muadil", 50, editrepo::icons(katalog::muadilKolonSimgeleri(false))},
        {"Stok Durumu", "STOK_DURUM", 88, editrepo::icons(katalog::stokDurumKolonSimgeleri())},
        {"Bakiye", "STOK_BAKIYE", 60, {}, false},
        {"Sipariş Miktarı", "STHAR_GCMIK", 90},
        {"Gönderilen Miktar", "TESLIMMIK", 100},
        {"Kalan Miktar", "KALANMIK", 90},
    });
    GridColumn* muadil = g->columnByField(QStringLiteral("muadil"));
    GridColumn* durum = g->columnByField(QStringLiteral("STOK_DURUM"));
    muadil->setHint([this](const GridRow& r) {
        // MuadilVarYok counts as false when no properties object is set.
        return katalog::muadilIpucu(r.value(QStringLiteral("muadil")).toInt(), m_b.props && m_b.props->MuadilVarYok);
    });
    // A customer reads the state's text; anyone else the product's open
    // purchase and customer orders, as on the basket.
    durum->setHint([this](const GridRow& r) {
        if (!m_user.isPlasiyer())
            return katalog::stokDurumIpucu(r.value(QStringLiteral("STOK_DURUM")).toString(), QStringLiteral("Arayınız.."));
        try {
            // A new StokSorgulari on dbSirket runs for each hint shown.
            return StokSorgulari(m_main.dataModule().dbSirket)
                .acikSiparisIpucu(r.value(QStringLiteral("stok_kodu")).toString(), true);
        } catch (const std::exception&) {
            return QString(); // a hint never interrupts the user
        }
    });
    connect(g, &GridView::cellDoubleClicked, this, [this](int row, GridColumn* column) {
        // Only the muadil column (compared without case) reacts; other double-clicks do nothing.
        if (!column || column->fieldName().compare(u"muadil", Qt::CaseInsensitive) != 0 || !m_b.muadilSiparis)
            return;
        const db::ResultSetPtr r = m_bakiye->result();
        // A row whose muadil value is 0 has no alternative to order.
        if (!r || GridRow(*r, row).value(QStringLiteral("muadil")).toInt() == 0)
            return;
        m_b.muadilSiparis(GridRow(*r, row).value(QStringLiteral("muadil_kod")).toString());
    });

    m_ppSiparisBakiye = new QMenu(this);
    m_ppSiparisBakiye->setObjectName(QStringLiteral("ppSiparisBakiye"));
    connect(menuOgesi(m_ppSiparisBakiye, "mmSiparisBakiyeExcel", QStringLiteral("Excel'e Aktar")), &QAction::triggered,
            this, [this] { SaveToExcel(m_bakiye); });
    connect(menuOgesi(m_ppSiparisBakiye, "mmSiparisBakiyeTakip", QStringLiteral("Takip Listesine Ekle")),
            &QAction::triggered, this, [this] {
                // bakiyeSatiri must answer true first; the code then reads stok_kodu and stok_Adi
                // from the query's current record.
                if (bakiyeSatiri() && m_b.takipListesineEkle)
                    m_b.takipListesineEkle(m_qrySiparisBakiye.fieldByName(QStringLiteral("stok_kodu")).asString(),
                                           m_qrySiparisBakiye.fieldByName(QStringLiteral("stok_Adi")).asString());
            });
    connect(menuOgesi(m_ppSiparisBakiye, "SepeteekleSipariptalKayddaoluturur1",
                      QStringLiteral("Sepet'e ekle (Sipariş İptal Kaydı da oluşturur)")),
            &QAction::triggered, this, [this] {
                if (bakiyeSatiri() && m_b.bakiyeSepeteEkle)
                    m_b.bakiyeSepeteEkle(m_qrySiparisBakiye);
            });
    menuyuBagla(g->tableView(), m_ppSiparisBakiye);
}

bool TfrmSiparisSayfasi::girisYapildi() const {
    return m_flags.girisYapildi;
}

// Its answer decides whether the menu actions run; they then read m_qrySiparisBakiye's current
// record.
bool TfrmSiparisSayfasi::bakiyeSatiri() { return OdakSatirinaGit(m_bakiye, m_qrySiparisBakiye); }

void TfrmSiparisSayfasi::sheetShown() {
    // m_yenilemeAtla is true only while SiparisBakiyeBaslangic opens the sheet, right after it
    // read the balances.
    if (m_yenilemeAtla)
        return;
    sayfaGosterildi(m_pgcSiparis->currentIndex());
}

void TfrmSiparisSayfasi::sayfaGosterildi(int index) {
    // Each page refreshes when it is shown, once the sheet itself is.
    if (m_main.workArea()->currentWidget() != this)
        return;
    // An index with no widget, such as -1, gives an empty name and loads nothing.
    const QString ad = m_pgcSiparis->widget(index) ? m_pgcSiparis->widget(index)->objectName() : QString();
    if (ad == u"tab_bekleyensiparistakibi")
        tab_bekleyensiparistakibiShow();
    else if (ad == u"tab_onaylanmissiparistakibi")
        tab_onaylanmissiparistakibiShow();
    else if (ad == u"tab_SiparisBakiye")
        btnSiparisGetirClick();
}

void TfrmSiparisSayfasi::siparisleriAc(GridView* grid, const QString& onay) {
    // Before login nothing is opened, and the grid keeps its previous rows.
    if (!girisYapildi())
        return;
    // Opening either list replaces the shared queries' rows, so the other list's grid no longer
    // matches them.
    siparistakip::SiparisleriAc(m_qrySiparis, m_qrySiparisDetay, m_user.CariKodu, onay);
    m_siparisGridi = grid;
    grid->detailLevel()->setResult(m_qrySiparisDetay.result());
    grid->setQuery(m_qrySiparis);
    if (grid->rowCount() > 0)
        grid->setFocusedRow(0); // as a freshly opened list stands on its first row
}

void TfrmSiparisSayfasi::tab_bekleyensiparistakibiShow() {
    siparisleriAc(m_bekleyen, siparistakip::kBekleyen);
}

void TfrmSiparisSayfasi::tab_onaylanmissiparistakibiShow() {
    siparisleriAc(m_onaylanmis, siparistakip::kOnaylanmis);
}

void TfrmSiparisSayfasi::mmOncekiSiparisClick() {
    // Confirmation is asked before anything is checked, so it appears even when no list is open.
    if (!OnayAl(QStringLiteral("Siparişin içeriğini sepete tekrar eklensin mi?")))
        return;
    if (!m_qrySiparis.isOpen() || m_qrySiparis.isEmpty() || !m_siparisGridi)
        return;
    // The focused order of the list the query was opened for; without a
    // focused row, the query's current one.
    const int row = m_siparisGridi->focusedRow();
    // The focused grid row is used as the query's record number.
    if (row >= 0)
        m_qrySiparis.setRecNo(row);
    const qint64 siparisNo = m_qrySiparis.fieldByName(QStringLiteral("SIPARIS_NO")).asInteger();
    // The whole order, found by SIPARIS_NO, is added to the basket for the current user.
    siparistakip::SiparisiSepeteEkle(m_main.dataModule().dbSirket, siparisNo, m_user);
    UyariGoster(QStringLiteral("Siparişin tüm kalemleri sepete eklendi"), uyOlumlu);
}

void TfrmSiparisSayfasi::memoGoster(GridView* grid, int row, GridColumn* column) {
    // Only memo columns open a pop-up. The title is the column caption and the text is the cell's
    // full value.
    if (!column || column->kind() != GridEditor::Memo || !grid->result())
        return;
    MemoPenceresiAc(grid, column->caption(), GridRow(*grid->result(), row).value(column->fieldName()).toString(),
                    QCursor::pos());
}

void TfrmSiparisSayfasi::btnSiparisGetirClick() {
    if (!girisYapildi())
        return;
    // Rereads with the dates currently in the two date fields, whatever page the user came from.
    siparistakip::SiparisBakiyeAc(m_qrySiparisBakiye, m_user.CariKodu, m_dtSipBas->date(), m_dtSipBit->date());
    m_bakiye->setQuery(m_qrySiparisBakiye);
    if (m_bakiye->rowCount() > 0)
        m_bakiye->setFocusedRow(0);
}

void TfrmSiparisSayfasi::SiparisBakiyeBaslangic() {
    // Runs only when the SiparisBakiyeGorunsun setting is on.
    if (!m_b.props || !m_b.props->SiparisBakiyeGorunsun)
        return;
    btnSiparisGetirClick();
    // With no open balances the sheet is not brought forward at start-up.
    if (!m_qrySiparisBakiye.isOpen() || m_qrySiparisBakiye.isEmpty())
        return;
    {
        // The blocker keeps currentChanged from calling sayfaGosterildi, which would read the
        // balances again.
        const QSignalBlocker sessiz(m_pgcSiparis);
        m_pgcSiparis->setCurrentWidget(m_pgcSiparis->findChild<QWidget*>(QStringLiteral("tab_SiparisBakiye")));
    }
    m_yenilemeAtla = true; // the balances were just read
    m_main.showSheet(QStringLiteral("tabSiparis"));
    m_yenilemeAtla = false;
    // Shown pressed until the work area changes to another sheet, when the constructor's handler
    // clears it.
    if (QAction* b = m_main.action(QStringLiteral("btnSiparis"))) {
        b->setCheckable(true);
        b->setChecked(true);
    }
}
