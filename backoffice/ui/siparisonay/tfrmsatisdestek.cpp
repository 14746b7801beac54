/*
 * Builds the sales-support sheet: an order approval queue grid refreshed by the main window's
 * timer, and a page of large buttons that open other back-office windows through hooks in the
 * context. Each refresh reruns the queue query, keeps the focused order, refits the columns to the
 * view and decides whether to play a sound or show a popup. Row actions first move the query to
 * the grid's focused row, then act on its fields and refresh. Windows opened from the queue or the
 * irsaliye button run with the main window's modal handlers detached by ModalHandlersOff.
 */
#include "backoffice/ui/siparisonay/tfrmsatisdestek.h"

#include "app/core/common/messages.h"
#include "app/core/grid/summary.h"
#include "app/core/session/tprogramuser.h"
#include "app/ui/errors/tfrmhataaciklama.h"
#include "app/ui/grid/gridtreeview.h"
#include "app/ui/grid/gridview.h"
#include "app/ui/grid/kolonrutinleri.h"
#include "app/ui/mainwindow/tfrmlistemain.h"
#include "app/ui/popup/sesoynatici.h"
#include "backoffice/core/siparisonay/sipariskontrol.h"
#include "backoffice/ui/siparisonay/tfrmsipariskilit.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

// Q_INIT_RESOURCE may not stand inside a namespace.
static void siparisOnayKaynaklari() {
    // The lambda runs only on the first call, so the resource is registered once however many
    // sheets are built; it holds the lock icon the grid uses.
    static const bool kayitli = [] {
        Q_INIT_RESOURCE(siparisonay);
        return true;
    }();
    Q_UNUSED(kayitli);
}

namespace {

const QString kSheet = QStringLiteral("tabSatisDestek");
const QString kTimer = QStringLiteral("tmrSiparisOnay");

// The main window's modal-begin and modal-end handlers stay detached while
// one of the back-office windows is shown, on every path out.
class ModalHandlersOff {
public:
    // Saves the current state before switching the handlers off, and the destructor puts the saved
    // state back, so a nested guard restores what the outer one had set. Copying is deleted so
    // each saved state is restored by one destructor.
    explicit ModalHandlersOff(TfrmListeMain& main) : m_main(main), m_onceki(main.modalHandlers()) {
        main.setModalHandlers(false);
    }
    ~ModalHandlersOff() { m_main.setModalHandlers(m_onceki); }
    ModalHandlersOff(const ModalHandlersOff&) = delete;
    ModalHandlersOff& operator=(const ModalHandlersOff&) = delete;

private:
    TfrmListeMain& m_main;
    bool m_onceki;
};

struct IslemDugmesi {
    const char* name;
    const char* caption;
};

// The large buttons of "İşlemler", in order.
const IslemDugmesi kIslemler[] = {
    {"btnRobotKelime", "Robot Kelime Kayıtları"}, {"btnTamamlayiciUrun", "Tamamlayıcı Ürün Tanımlama"},
    {"btnMuadilUrun", "Muadil Ürün Tanımlama"},   {"btnSipToIrs", "Sipariş İrsaliyeleştirme"},
    {"btnSiparisKapatma", "Sipariş Kapatma"},     {"btnMarkaSiparisKapatma", "Marka Bazında Sipariş Kapatma"},
};

} // namespace

TfrmSatisDestek::TfrmSatisDestek(TfrmListeMain& main, Baglam baglam)
    : WorkSheet(kSheet, QStringLiteral("Satış Destek")), m_main(main), m_b(std::move(baglam)),
      m_qry(*m_b.dbSirket) {
    siparisOnayKaynaklari();
    // Only the layout entry named like this sheet creates the sub pages; the tabs built below are
    // found among them by object name.
    for (const SheetFactory::SheetLayout& s : SheetFactory::layout()) {
        if (kSheet != QLatin1String(s.name))
            continue;
        m_pages = subPages(QString::fromUtf8(s.pageControl));
        for (const SheetFactory::SubPage& p : s.pages)
            addSubPage(QString::fromUtf8(p.name), QString::fromUtf8(p.caption), p.visible);
    }
    m_tabSiparisOnay = m_pages->findChild<QWidget*>(QStringLiteral("tabSiparisOnay"));
    buildOnaySayfasi(m_tabSiparisOnay);
    buildIslemler(m_pages->findChild<QWidget*>(QStringLiteral("tabIslemler")));
    // The timer named kTimer calls the refresh; mmNetsisAktarClick stops and starts the same timer
    // by that name.
    main.setTimerHandler(kTimer, [this] { tmrSiparisOnayTimer(); });
}

void TfrmSatisDestek::buildOnaySayfasi(QWidget* sayfa) {
    auto* ust = new QWidget(sayfa);
    ust->setObjectName(QStringLiteral("pnlSiparisOnayUst"));
    auto* satir = new QHBoxLayout(ust);
    satir->setContentsMargins(2, 2, 2, 2);
    // Each button is connected to a member function; Yenile runs the timer refresh directly.
    const auto dugme = [&](const char* ad, const char* baslik, void (TfrmSatisDestek::*tik)()) {
        auto* b = new QPushButton(QString::fromUtf8(baslik), ust);
        b->setObjectName(QLatin1String(ad));
        satir->addWidget(b);
        connect(b, &QPushButton::clicked, this, tik);
    };
    dugme("btnSiparisAc", "Sipariş Aç", &TfrmSatisDestek::btnSiparisAcClick);
    dugme("btnYenile", "Yenile", &TfrmSatisDestek::tmrSiparisOnayTimer);
    dugme("btnKilitle", "Kilitle / Aç", &TfrmSatisDestek::btnKilitleClick);
    const auto kutu = [&](const char* ad, const char* baslik) {
        auto* c = new QCheckBox(QString::fromUtf8(baslik), ust);
        c->setObjectName(QLatin1String(ad));
        // All three switches start on: sound, popup message, and leaving locked orders out of the
        // queue.
        c->setChecked(true);
        satir->addWidget(c);
        return c;
    };
    m_chkSes = kutu("chkSes", "Ses");
    m_chkMesaj = kutu("chkMesaj", "Mesaj");
    m_chkKilit = kutu("chkKilit", "Kilitliler Gelmesin");
    satir->addStretch(1);
    sayfa->layout()->addWidget(ust);
    buildGrid(sayfa);
}

void TfrmSatisDestek::buildGrid(QWidget* sayfa) {
    m_grid = new GridView(QStringLiteral("grdSiparisOnayView"), sayfa);
    sayfa->layout()->addWidget(m_grid);
    GridView* g = m_grid;
    QHash<QString, GridIcon> durumlar;
    // The text for each processing state code H, E and X comes from IslemDurumuMetni, with no
    // icon.
    for (const char* d : {"H", "E", "X"})
        durumlar.insert(QLatin1String(d),
                        GridIcon{QIcon(), siparisonay::IslemDurumuMetni(QLatin1String(d)), {}});
    KolonlarEkle(g, {
        {"Sebep", "KILIT_SEBEP", 120, {}, false},
        {"Sipariş No", "siparis_no", 70},
        {"Sevkiyat Yeri", "SUBEADI", 90},
        {"Sipariş Tarihi", "tarih", 110},
        {"Bakiye Takip", "SEVKTIPI", 90},
        {"Sevk Firma", "SEVKFIRMA", 90},
        {"Kilit", "kilitli", 40,
         editrepo::icons({{QStringLiteral("E"), GridIcon{QIcon(QStringLiteral(":/siparisonay/kilit.svg")), {}, {}}},
                          {QStringLiteral("H"), GridIcon{}}})},
        {"Cari Kodu", "cari_kodu", 80},
        {"Koşul Kodu", "KOSUL_KODU", 70},
        {"Kalem Adedi", "KALEMADEDI", 60},
        {"Plasiyer Kodu", "PLASIYER_KODU", 70},
        {"Muhasebe Onay", "muhasebe_onay", 60},
        {"Cari İsim", "cari_isim", 180},
        {"İlçe", "ILCE", 80},
        {"İl", "IL", 80},
        {"Tutar", "genel_toplam", 90, editrepo::currency()},
        {"Siparis Not", "siparis_not", 160},
        {"İşlem Durumu", "ONAYLANMIS", 110, editrepo::icons(durumlar, true)},
        {"Bilgi", "YETKILI", 90},
    });
    // The lock column's tooltip gives the lock reason for any row whose trimmed kilitli is not
    // "H".
    g->columnByField(QStringLiteral("kilitli"))->setHint([](const GridRow& r) {
        return r.value(QStringLiteral("kilitli")).toString().trimmed() != u"H"
                   ? r.value(QStringLiteral("KILIT_SEBEP")).toString()
                   : QString();
    });
    ToplamEkle(g, QStringLiteral("siparis_no"), QString(), grid::skCount, QString());
    ToplamEkle(g, QStringLiteral("genel_toplam"), QString(), grid::skSum, QStringLiteral("###,##0.00"));

    g->setStyles(m_b.stiller);
    g->setMultiSelect(true);
    g->setFooterVisible(true);
    g->header()->setMinimumHeight(36);
    g->header()->setMaximumHeight(36);
    GridTreeView* tablo = g->tableView();
    tablo->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tablo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Declared widths, kept so kolonlariSigdir scales from them instead of from widths it has
    // already changed.
    for (GridColumn* c : g->columns())
        m_tasarimGenislik.insert(c->objectName(), c->width());
    // The viewport's resize events reach eventFilter, which refits the columns.
    tablo->viewport()->installEventFilter(this);

    m_ppHata = new QMenu(this);
    m_ppHata->setObjectName(QStringLiteral("ppHata"));
    QAction* hata =
        m_ppHata->addAction(QStringLiteral("Hata  Göster"), this, &TfrmSatisDestek::HataGster1Click);
    hata->setObjectName(QStringLiteral("HataGster1"));
    QAction* aktar = m_ppHata->addAction(QStringLiteral("Netsis'e Aktar ve Yazdır"), this,
                                         &TfrmSatisDestek::mmNetsisAktarClick);
    aktar->setObjectName(QStringLiteral("mmNetsisAktar"));
    tablo->setContextMenuPolicy(Qt::CustomContextMenu);
    // The menu opens at the clicked point; its actions work on the focused row or on the
    // selection, not on the row under the cursor.
    connect(tablo, &QWidget::customContextMenuRequested, this,
            [this, tablo](const QPoint& p) { m_ppHata->popup(tablo->viewport()->mapToGlobal(p)); });
    connect(g, &GridView::rowDoubleClicked, this, [this](int) { btnSiparisAcClick(); });
}

void TfrmSatisDestek::buildIslemler(QWidget* sayfa) {
    auto* alan = new QWidget(sayfa);
    auto* izgara = new QGridLayout(alan);
    int i = 0;
    // Buttons fill three columns in kIslemler order: entry i goes to row i/3, column i%3, so the
    // fifth (i=4) lands in row 1, column 1. The stretch on row 2 and column 3 keeps the six
    // buttons packed at the top left.
    for (const IslemDugmesi& d : kIslemler) {
        auto* b = new QPushButton(QString::fromUtf8(d.caption), alan);
        const QString ad = QLatin1String(d.name);
        b->setObjectName(ad);
        b->setMinimumSize(220, 64);
        QFont f = b->font();
        f.setPointSizeF(f.pointSizeF() * 1.2);
        f.setBold(true);
        b->setFont(f);
        // A window whose subsystem has not arrived leaves its button disabled.
        b->setEnabled(m_b.islemler.value(ad) != nullptr);
        // The irsaliye button goes through btnSipToIrsClick for the modal guard; the others look
        // up their hook again at click time and do nothing without one.
        if (ad == u"btnSipToIrs")
            connect(b, &QPushButton::clicked, this, &TfrmSatisDestek::btnSipToIrsClick);
        else
            connect(b, &QPushButton::clicked, this, [this, ad] {
                if (const auto islem = m_b.islemler.value(ad))
                    islem();
            });
        izgara->addWidget(b, i / 3, i % 3);
        ++i;
    }
    izgara->setRowStretch(2, 1);
    izgara->setColumnStretch(3, 1);
    sayfa->layout()->addWidget(alan);
}

void TfrmSatisDestek::btnSatisDestekClick() {
    m_main.showSheet(kSheet);
}

// Brings the approval tab to the front and lifts the main window out of the minimised state and
// above other windows.
void TfrmSatisDestek::siparisOnayOneGetir() {
    m_main.showSheet(kSheet);
    m_pages->setCurrentWidget(m_tabSiparisOnay);
    m_main.setWindowState(m_main.windowState() & ~Qt::WindowMinimized);
    m_main.raise();
    m_main.activateWindow();
}

// True only while this sheet is current in the work area and its approval tab is current.
bool TfrmSatisDestek::onaySayfasiOnde() const {
    return m_main.workArea()->currentWidget() == this && m_pages->currentWidget() == m_tabSiparisOnay;
}

void TfrmSatisDestek::tmrSiparisOnayTimer() {
    // The focused order number is read before the query reopens, since reopening replaces the rows
    // the grid shows.
    const QVariant odak = m_grid->focusedValue(QStringLiteral("siparis_no"));
    try {
        // chkKilit decides whether locked orders are left out.
        siparisonay::SiparisKontrolAc(m_qry, m_chkKilit->isChecked());
    } catch (const std::exception&) {
        // The queue stays closed until the next refresh.
        m_qry.close();
        m_grid->clear();
        return;
    }
    m_grid->setQuery(m_qry);
    // The staff member stays on the order they were looking at.
    int satir = 0;
    // Walks the new rows for the same order number and focuses its record; if that order is gone
    // or nothing was focused, the first row takes focus.
    if (odak.isValid())
        for (m_qry.first(); !m_qry.eof(); m_qry.next())
            if (m_qry.fieldByName(QStringLiteral("siparis_no")).value() == odak) {
                satir = m_qry.recNo();
                break;
            }
    if (!m_qry.isEmpty())
        m_grid->setFocusedRow(satir);
    kolonlariSigdir();
    bildir();
}

// The decision uses whether the approval page is in front, whether the application is active, and
// the two switches. When it calls for a sound or a message, the grid focuses the query's current
// record.
void TfrmSatisDestek::bildir() {
    const siparisonay::Bildirim b =
        siparisonay::BildirimKarari(m_qry, onaySayfasiOnde(), m_main.flags().uygulamaAktif,
                                    m_chkSes->isChecked(), m_chkMesaj->isChecked());
    if (b.sesCal || b.mesajGoster)
        m_grid->setFocusedRow(m_qry.recNo());
    // The sound and the popup each need their hook to be set as well.
    if (b.sesCal && m_b.ses)
        m_b.ses->oynat(sesKaynagi());
    if (b.mesajGoster && m_b.popupMessage)
        m_b.popupMessage(b.mesaj, b.adet);
}

// Syncs the query to the grid's focused row; false means there is no row to act on.
bool TfrmSatisDestek::odakSatiri() { return OdakSatirinaGit(m_grid, m_qry); }

void TfrmSatisDestek::btnSiparisAcClick() {
    if (!odakSatiri())
        return;
    // The handlers stay detached from here to the end of the method, including the lock warning
    // and the refresh.
    ModalHandlersOff modal(m_main);
    // Only rows whose trimmed kilitli is "H" can be opened.
    if (m_qry.fieldByName(QStringLiteral("kilitli")).asString().trimmed() != u"H") {
        UyariGoster(QStringLiteral("Sipariş Kilitlenmiş işlem yapamazsınız..."), uyDikkat);
        return;
    }
    const int siparisNo = m_qry.fieldByName(QStringLiteral("siparis_no")).asInteger();
    if (m_b.siparisAc)
        m_b.siparisAc(siparisNo);
    // Refreshes after the order detail closes, so changes made there show in the queue.
    tmrSiparisOnayTimer();
}

void TfrmSatisDestek::btnKilitleClick() {
    if (!odakSatiri())
        return;
    const auto alan = [this](const char* ad) { return m_qry.fieldByName(QLatin1String(ad)).asString(); };
    // The lock form gets the row's lock state, password and explanation, plus the user's code, or
    // an empty code when there is no user; the queue refreshes only when the form is accepted.
    TfrmSiparisKilit form(*m_b.dbSirket, m_qry.fieldByName(QStringLiteral("siparis_no")).asInteger(),
                          alan("kilitli").trimmed(), alan("kilit_sifre"), alan("KILIT_ACIKLAMA"),
                          m_b.user ? m_b.user->KullaniciKodu : QString(), &m_main);
    if (form.exec() == QDialog::Accepted)
        tmrSiparisOnayTimer();
}

void TfrmSatisDestek::HataGster1Click() {
    if (!odakSatiri())
        return;
    // Calls the global function of the same name, not this member, to show the error for the
    // synced row; a true result means the queue should refresh.
    if (::HataGster1Click(m_qry, *m_b.dbSirket, &m_main))
        tmrSiparisOnayTimer();
}

void TfrmSatisDestek::mmNetsisAktarClick() {
    // The refresh timer is stopped for the run, with its earlier state kept, so a refresh cannot
    // replace the result set while the selected rows are read.
    QTimer* zamanlayici = m_main.timer(kTimer);
    const bool calisiyordu = zamanlayici->isActive();
    zamanlayici->stop();
    const QList<int> secili = m_grid->selectedRows();
    if (secili.isEmpty()) {
        UyariGoster(QStringLiteral("İrsaliye'ye çevirilecek satırları seçmelisiniz..."), uyDikkat);
        if (calisiyordu)
            zamanlayici->start();
        return;
    }
    // Locked orders are left out without a word.
    QList<int> siparisler;
    const db::ResultSetPtr r = m_grid->result();
    const int kKilit = r->columnIndex(QStringLiteral("kilitli"));
    const int kNo = r->columnIndex(QStringLiteral("siparis_no"));
    // Selected rows index the grid's result set; for example, selecting three rows with kilitli
    // "H", "E" and "H" sends two order numbers.
    for (int satir : secili)
        if (r->at(satir, kKilit).toString().trimmed() == u"H")
            siparisler << r->at(satir, kNo).toInt();
    // When nothing is left after the filter, or no hook is set, the queue is only refreshed.
    if (!siparisler.isEmpty() && m_b.netsisAktar) {
        try {
            m_b.netsisAktar(siparisler);
        } catch (...) {
            // A failed run keeps the queue refreshing as it did before; the
            // error goes on to the error handler.
            if (calisiyordu)
                zamanlayici->start();
            throw;
        }
    }
    // On this path the timer is started whether or not it was running before.
    tmrSiparisOnayTimer();
    zamanlayici->start();
}

void TfrmSatisDestek::btnSipToIrsClick() {
    const auto islem = m_b.islemler.value(QStringLiteral("btnSipToIrs"));
    if (!islem)
        return;
    ModalHandlersOff modal(m_main);
    islem();
}

// For example, visible design widths of 100, 200 and 100 (total 400) in an 800-pixel viewport give
// 200 and 400, and the last column takes the remaining 200. Integer division rounds down and the
// last column absorbs the difference, so the columns fill the width except where the 20-pixel
// minimum applies.
void TfrmSatisDestek::kolonlariSigdir() {
    // Column auto-width: the declared widths scaled to fill the view.
    QList<GridColumn*> gorunen;
    int toplam = 0;
    for (GridColumn* c : m_grid->columns())
        if (c->isVisible()) {
            gorunen << c;
            toplam += m_tasarimGenislik.value(c->objectName(), c->width());
        }
    const int alan = m_grid->tableView()->viewport()->width();
    // With no visible width, or a viewport that has not been laid out yet, there is nothing to
    // scale.
    if (toplam <= 0 || alan <= 0)
        return;
    int kalan = alan;
    for (int i = 0; i < gorunen.size(); ++i) {
        GridColumn* c = gorunen[i];
        const int w = i + 1 == gorunen.size()
                          ? kalan
                          : qMax(20, m_tasarimGenislik.value(c->objectName(), c->width()) * alan / toplam);
        if (c->width() != w)
            c->setWidth(qMax(20, w));
        kalan -= w;
    }
}

// Passes every event on to the base filter after refitting on viewport resizes.
bool TfrmSatisDestek::eventFilter(QObject* watched, QEvent* event) {
    if (m_grid && watched == m_grid->tableView()->viewport() && event->type() == QEvent::Resize)
        kolonlariSigdir();
    return WorkSheet::eventFilter(watched, event);
}
