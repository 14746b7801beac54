/*
 * A customer's movement page with the totals and balance, the movement grid, an optional monthly
 * debt grid, and buttons that fetch, print the current and previous year's statement, and start
 * aging. All data comes through one EkstreSorgulari built on the context's database, for the
 * session user's customer code. Double-clicking a movement opens its e-document, its shipment
 * tracking or its invoice detail, depending on the column and the movement kind. Busy indication,
 * reports, opening addresses and invoice detail go through callbacks and tools held in the
 * context.
 */
#include "finance/ui/ekstre/carihareketsayfasi.h"

#include "app/core/common/messages.h"
#include "app/core/db/dberror.h"
#include "app/core/grid/excelexport.h"
#include "app/core/session/tprogramuser.h"
#include "app/core/settings/tproperties.h"
#include "app/ui/grid/gridcolumn.h"
#include "app/ui/grid/gridexcel.h"
#include "app/ui/grid/gridtreeview.h"
#include "app/ui/grid/gridview.h"
#include "finance/core/fatura/adresler.h"
#include "finance/ui/ekstre/tutarkutusu.h"
#include "finance/ui/fatura/tfrmfaturadetay.h"

#include <QAction>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The same amount pattern as the invoice report; negative values take the section after ';'.
const char kTutar[] = ",0.00;-,0.00";

// The busy indicator for the length of a scope, hidden on every path.
class Mesgul {
public:
    // Calls f(true) here and f(false) in the destructor, so an exception or early return still
    // ends the busy state, and an empty function does nothing. Only a reference is kept, so the
    // function must outlive the guard, as the context's member does here.
    explicit Mesgul(const std::function<void(bool)>& f) : m_f(f) {
        if (m_f)
            m_f(true);
    }
    ~Mesgul() {
        if (m_f)
            m_f(false);
    }

private:
    const std::function<void(bool)>& m_f;
};

// Creates a named button, adds it to the row and returns it for connecting; the parent owns it.
QPushButton* dugme(const char* name, const QString& text, QWidget* parent, QHBoxLayout* row) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    row->addWidget(b);
    return b;
}

} // namespace

CariHareketSayfasi::CariHareketSayfasi(Baglam baglam, QWidget* parent)
    : QWidget(parent), m_b(std::move(baglam)), m_sorgular(*m_b.db) {
    setObjectName(QStringLiteral("CariHareketSayfasi"));
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(2, 2, 2, 2);

    auto* ust = new QHBoxLayout;
    l->addLayout(ust);
    auto* getir = dugme("btnCariHesap", QStringLiteral("Cari Hesap Getir"), this, ust);
    auto* yazdir = dugme("btnCariPrint", QStringLiteral("Cari Hesap Yazdır"), this, ust);
    auto* onceki = dugme("btnOncekiSene", QStringLiteral("Önceki Sene "), this, ust);
    auto* yas = dugme("btnYaslandirma", QStringLiteral("Yaşlandırma Hesapla"), this, ust);
    ust->addStretch(1);
    auto* toplamlar = new QFormLayout;
    m_borc = new TutarKutusu(QStringLiteral("numBorcToplami"), this);
    m_alacak = new TutarKutusu(QStringLiteral("numAlacakToplami"), this);
    toplamlar->addRow(QStringLiteral("Borç Toplamı"), m_borc);
    toplamlar->addRow(QStringLiteral("Alacak Toplamı"), m_alacak);
    ust->addLayout(toplamlar);
    // The title starts as "Borç Bakiye" and is replaced with the side bakiyeHesapla picks after
    // each fetch.
    m_grpBakiye = new QGroupBox(QStringLiteral("Borç Bakiye"), this);
    m_grpBakiye->setObjectName(QStringLiteral("grpBakiye"));
    auto* bl = new QVBoxLayout(m_grpBakiye);
    m_bakiye = new TutarKutusu(QStringLiteral("numBakiye"), m_grpBakiye);
    QFont f = m_bakiye->font();
    f.setBold(true);
    m_bakiye->setFont(f);
    bl->addWidget(m_bakiye);
    ust->addWidget(m_grpBakiye);

    auto* orta = new QHBoxLayout;
    l->addLayout(orta, 1);
    m_grid = new GridView(QStringLiteral("grdCarihareketView"), this);
    m_grid->addColumns({{"grdCarihareketViewTarih", "Tarih", "TARIH", 80},
                        {"grdCarihareketViewBelgeNo", "Belge No", "BELGE_NO", 130},
                        {"grdCarihareketViewAciklama", "Açıklama", "ACIKLAMA", 260},
                        {"grdCarihareketViewPlasiyerKodu", "Plasiyer Kodu", "PLASIYER_KODU", 80},
                        {"grdCarihareketViewVadeTarihi", "Vade Tarihi", "VADE_TARIHI", 80},
                        {"grdCarihareketViewBorc", "Borç", "BORC", 110, kTutar},
                        {"grdCarihareketViewAlacak", "Alacak", "ALACAK", 110, kTutar},
                        {"grdCarihareketViewBakiye", "Bakiye", "BAKIYE", 120, kTutar},
                        {"grdCarihareketViewEBelge", "E-Belge", "EBELGE", 60},
                        {"grdCarihareketViewKargo", "Kargo Nerede", "KARGO", 60, "", false},
                        {"grdCarihareketViewUUID", "", "UUID", 60, "", false},
                        {"grdCarihareketViewTIP", "", "TIP", 60, "", false},
                        {"grdCarihareketViewKargoHtml", "", "KARGOHTML", 60, "", false}});
    // Sorting stays off so rows keep the procedure's order, which the running BAKIYE column and
    // the focus on the last row rely on.
    m_grid->setSortingEnabled(false);
    m_grid->setFooterVisible(false);
    m_grid->header()->setMinimumHeight(40);
    m_grid->header()->setSectionsMovable(false);
    // A missing column gives an empty field name, which matches none of the handler's cases.
    connect(m_grid, &GridView::cellDoubleClicked, this, [this](int row, GridColumn* c) {
        grdCarihareketViewCellDblClick(row, c ? c->fieldName() : QString());
    });
    orta->addWidget(m_grid, 1);

    m_pnlAylik = new QWidget(this);
    m_pnlAylik->setObjectName(QStringLiteral("pnlAylikCari"));
    auto* al = new QVBoxLayout(m_pnlAylik);
    al->setContentsMargins(0, 0, 0, 0);
    m_aylik = new GridView(QStringLiteral("grdAylikBorcView"), m_pnlAylik);
    m_aylik->addColumns({{"grdAylikBorcViewSure", "Tarih Aralığı", "SURE", 170},
                         {"grdAylikBorcViewBorc", "Borç", "BORCT", 110, kTutar}});
    m_aylik->setSortingEnabled(false);
    m_aylik->setFooterVisible(false);
    al->addWidget(m_aylik);
    m_pnlAylik->setFixedWidth(300);
    // The panel shows only when properties are present and AylikBorcGoster is set;
    // btnCariHesapClick checks this again on every fetch.
    m_pnlAylik->setVisible(m_b.props && m_b.props->AylikBorcGoster);
    orta->addWidget(m_pnlAylik);

    for (GridView* g : {m_grid, m_aylik}) {
        auto* excel = new QAction(QStringLiteral("Excel'e Aktar"), g);
        connect(excel, &QAction::triggered, this, &CariHareketSayfasi::excelAktar);
        g->tableView()->setContextMenuPolicy(Qt::ActionsContextMenu);
        g->tableView()->addAction(excel);
    }

    connect(getir, &QPushButton::clicked, this, &CariHareketSayfasi::btnCariHesapClick);
    connect(yazdir, &QPushButton::clicked, this, &CariHareketSayfasi::btnCariPrintClick);
    connect(onceki, &QPushButton::clicked, this, &CariHareketSayfasi::btnOncekiSeneClick);
    // Aging goes to the context's callback with the session customer's code; without a callback
    // the button does nothing.
    connect(yas, &QPushButton::clicked, this, [this] {
        if (m_b.yaslandirmaRaporu)
            m_b.yaslandirmaRaporu(m_b.user->CariKodu);
    });
}

CariHareketSayfasi::~CariHareketSayfasi() = default;

// Exports the movement grid; an export error becomes a warning instead of leaving the slot.
void CariHareketSayfasi::excelAktar() {
    try {
        SaveToExcel(m_grid);
    } catch (const grid::ExportError& e) {
        UyariGoster(QStringLiteral("Hata : ") + e.message(), uyDikkat);
    }
}

// Empties the grid and zeroes the three amount boxes; the balance group's title is left as it was.
void CariHareketSayfasi::CariHesapTemizle() {
    m_grid->clear();
    m_borc->setValue(0);
    m_alacak->setValue(0);
    m_bakiye->setValue(0);
}

void CariHareketSayfasi::btnCariHesapClick() {
    // The busy guard covers the whole fetch, including the monthly query at the end.
    const Mesgul mesgul(m_b.mesgul);
    m_sorgular.cariHareketAc(m_b.user->CariKodu);
    db::StoredProc& sp = m_sorgular.spCariHareket();
    if (sp.isEmpty()) {
        CariHesapTemizle();
    } else {
        m_grid->setQuery(sp);
        // Moving to the last record and focusing its row shows the last movement the procedure
        // returned.
        sp.last();
        m_grid->setFocusedRow(sp.recNo());
        // If reading the totals throws, a warning is shown and the movements already bound stay in
        // the grid.
        try {
            const double borc = sp.param(QStringLiteral("@TBORC")).asFloat();
            const double alacak = sp.param(QStringLiteral("@TALACAK")).asFloat();
            m_borc->setValue(borc);
            m_alacak->setValue(alacak);
            const ekstre::Bakiye b = ekstre::bakiyeHesapla(borc, alacak);
            m_bakiye->setValue(b.tutar);
            m_grpBakiye->setTitle(b.baslik);
        } catch (const db::DbError& e) {
            UyariGoster(QStringLiteral("Hata : ") + e.message(), uyDikkat);
        }
    }
    // Visibility is refreshed on every fetch, and the monthly table is reopened only while the
    // setting is on.
    m_pnlAylik->setVisible(m_b.props && m_b.props->AylikBorcGoster);
    if (m_b.props && m_b.props->AylikBorcGoster) {
        m_sorgular.aylikBorcAc(m_b.user->CariKodu);
        m_aylik->setQuery(m_sorgular.qryAylikBorc());
    }
}

void CariHareketSayfasi::grdCarihareketViewCellDblClick(int row, const QString& field) {
    const db::ResultSetPtr r = m_grid->result();
    // No result, or a row outside it, is ignored; deger then gives a null QVariant for any column
    // the result lacks, which reads as an empty string.
    if (!r || row < 0 || row >= r->rowCount())
        return;
    const auto deger = [&](const char* ad) {
        const int c = r->columnIndex(QString::fromLatin1(ad));
        return c < 0 ? QVariant() : r->at(row, c);
    };
    // Names are compared in upper case, so the column's letter case does not matter.
    const QString f = field.toUpper();
    if (f == QLatin1String("EBELGE")) {
        // Only a cell reading "Getir" opens an address built from the configured server, the
        // customer's MusteriID, and the row's UUID and TIP.
        if (deger("EBELGE").toString() == QLatin1String("Getir"))
            m_b.araclar.adresAc(fatura::eBelgeAdresi(m_b.araclar.ayarlar.eBelgeSunucu, m_b.props->MusteriID,
                                                     deger("UUID").toString(), deger("TIP").toString()));
        return;
    }
    if (f == QLatin1String("KARGO")) {
        // The row's KARGOHTML is parsed strictly as a whole address; text that does not parse
        // gives an invalid QUrl.
        if (deger("KARGO").toString() == QLatin1String("Getir"))
            m_b.araclar.adresAc(QUrl(deger("KARGOHTML").toString(), QUrl::StrictMode));
        return;
    }
    static const QStringList ilkSekiz = {QStringLiteral("TARIH"),       QStringLiteral("BELGE_NO"),
                                         QStringLiteral("ACIKLAMA"),    QStringLiteral("PLASIYER_KODU"),
                                         QStringLiteral("VADE_TARIHI"), QStringLiteral("BORC"),
                                         QStringLiteral("ALACAK"),      QStringLiteral("BAKIYE")};
    // Only the eight data columns can open the invoice, and then only for movement kinds B and C;
    // the hidden helper columns do nothing.
    if (!ilkSekiz.contains(f))
        return;
    const QString tur = deger("HAREKET_TURU").toString();
    if (tur != QLatin1String("B") && tur != QLatin1String("C"))
        return;
    const QString no = deger("BELGE_NO").toString();
    const QDateTime tarih = deger("TARIH").toDateTime();
    // The name comes from the cariAdi callback when one is set, otherwise from the session user.
    const QString ad = m_b.cariAdi ? m_b.cariAdi() : m_b.user->Cariisim;
    // A faturaDetayAc callback takes precedence; without one a modal TFrmFaturaDetay is shown and
    // destroyed when exec returns.
    if (m_b.faturaDetayAc) {
        m_b.faturaDetayAc(no, m_b.user->CariKodu, tarih, ad);
        return;
    }
    TFrmFaturaDetay w(*m_b.db, *m_b.props, m_b.araclar, window());
    w.FaturaNo = no;
    w.CariKodu = m_b.user->CariKodu;
    w.fTarih = tarih;
    w.setCariIsim(ad);
    w.exec();
}

void CariHareketSayfasi::CariHareketYazdir(const QString& k) {
    ekstre::EkstreBasligi baslik;
    {
        // The guard covers only the database call, so the indicator is off before the report
        // opens.
        const Mesgul mesgul(m_b.mesgul);
        m_sorgular.cariHareketDokumuAc(k, &baslik);
    }
    const db::StoredProc& sp = m_sorgular.spCariHareketDokumu();
    // An empty statement shows nothing, not even a warning.
    if (sp.isEmpty())
        return;
    // The firm title is set here because cariHareketDokumuAc fills only the customer fields and
    // totals.
    baslik.firmaUnvan = m_b.props->FirmaUnvan;
    m_b.araclar.raporuGoster(ekstre::ekstreRaporu(baslik), *sp.result(),
                             QStringLiteral("Cari Hesap Ekstresi ") + k, window());
}

void CariHareketSayfasi::btnCariPrintClick() {
    CariHareketYazdir(m_b.user->CariKodu);
}

void CariHareketSayfasi::btnOncekiSeneClick() {
    const QString kod = m_b.user->CariKodu;
    // This path has no busy guard; an empty result shows an informational message and no report.
    m_sorgular.oncekiSeneAc(kod);
    const db::Query& q = m_sorgular.qryOncekiSeneHareket();
    if (q.isEmpty()) {
        UyariGoster(QStringLiteral("Önceki seneden cari hareketi bulunmamaktadır."), uyOlumlu);
        return;
    }
    ekstre::EkstreBasligi b;
    // The totals come from a separate call, and the customer fields come from the session user
    // rather than from the database.
    m_sorgular.oncekiSeneToplam(kod, &b.toplamBorc, &b.toplamAlacak);
    b.firmaUnvan = m_b.props->FirmaUnvan;
    b.cariKod = kod;
    b.cariIsim = m_b.user->Cariisim;
    b.cariAdres = m_b.user->CariAdres;
    b.cariIl = m_b.user->CariIl;
    b.cariIlce = m_b.user->CariIlce;
    b.cariTel = m_b.user->CariTel;
    m_b.araclar.raporuGoster(ekstre::ekstreRaporu(b), *q.result(),
                             QStringLiteral("Önceki Sene Cari Hesap Ekstresi ") + kod, window());
}
