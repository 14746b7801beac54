/*
 * Builds the invoice detail dialog in the constructor as two tabs of read-only line edits, a lines
 * grid and three totals labels, and registers every edit by object name in m_alanlar so doldur can
 * fill it by name. The first showEvent calls FormShow, which opens the header through
 * FaturaSorgulari with FaturaNo, CariKodu and fTarih, then fills the fields, totals, grid and
 * extra texts. The print and e-document buttons read the header query FormShow left open, while
 * the tracking button uses FaturaNo alone. The opener must therefore set FaturaNo, CariKodu and
 * fTarih before the first show.
 */
#include "finance/ui/fatura/tfrmfaturadetay.h"

#include "app/core/common/messages.h"
#include "app/core/grid/displayformat.h"
#include "app/core/settings/tproperties.h"
#include "app/ui/grid/gridexcel.h"
#include "app/ui/grid/gridtreeview.h"
#include "app/ui/grid/gridview.h"
#include "finance/core/fatura/adresler.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The money pattern used by tutar(), the price and discount columns and the totals fields.
const char kTutar[] = ",0.00;-,0.00";

QString tutar(double v) {
    return DisplayFormat(QString::fromLatin1(kTutar)).format(v);
}

// Adds a captioned group box to the totals row holding one bold, right-aligned label and returns
// that label for FormShow to set; the label is named after the box plus "Deger", e.g.
// pnlTopMikDeger.
QLabel* toplamPaneli(const QString& name, const QString& caption, QWidget* parent, QHBoxLayout* row) {
    auto* box = new QGroupBox(caption, parent);
    box->setObjectName(name);
    auto* l = new QVBoxLayout(box);
    auto* value = new QLabel(box);
    value->setObjectName(name + QStringLiteral("Deger"));
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont f = value->font();
    f.setBold(true);
    value->setFont(f);
    l->addWidget(value);
    row->addWidget(box);
    return value;
}

} // namespace

// Only builds the widgets and runs no query, so every field stays empty until FormShow runs.
TFrmFaturaDetay::TFrmFaturaDetay(db::Database& db, const TProperties& props, FinansAraclari araclar,
                                 QWidget* parent)
    : QDialog(parent), m_db(db), m_props(props), m_araclar(std::move(araclar)), m_sorgular(db) {
    setObjectName(QStringLiteral("FrmFaturaDetay"));
    setWindowTitle(QStringLiteral("Fatura Detay"));
    resize(1100, 680);
    auto* main = new QVBoxLayout(this);
    auto* pages = new QTabWidget(this);
    pages->setObjectName(QStringLiteral("pgcFaturaDetay"));
    main->addWidget(pages);

    // Page 1: header, extra texts, lines, totals.
    auto* ust = new QWidget(pages);
    ust->setObjectName(QStringLiteral("tabUstBilgiler"));
    pages->addTab(ust, QStringLiteral("Üst Bilgiler / Kalem Bilgileri"));
    auto* ustL = new QVBoxLayout(ust);
    auto* gruplar = new QHBoxLayout;
    ustL->addLayout(gruplar);
    auto* sabit = new QGroupBox(QStringLiteral("Sabit Bilgiler"), ust);
    sabit->setObjectName(QStringLiteral("grpSabitBilgiler"));
    auto* sabitL = new QGridLayout(sabit);
    struct Alan {
        const char* name;
        const char* caption;
    };
    // Twelve header fields, two per grid row: entry i goes to row i/2, its label to column (i%2)*2
    // and its edit one column further; e.g. i=5 (edtKod1) lands on row 2, label in column 2, edit
    // in column 3.
    static const Alan sabitAlanlar[] = {
        {"edtBelgeNo", "Numara"},     {"edtTarih", "Tarih"},          {"edtCariKod", "Cari Kod"},
        {"edtCariIsim", "Cari İsim"}, {"edtKdvDahil", "KDV Dahil"},   {"edtKod1", "Özel Kod1"},
        {"edtKod2", "Özel Kod2"},     {"edtAciklama", "Açıklama"},    {"edtExpRefNo", "Exp.Ref.No"},
        {"edtKTarihi", "K Tarihi"},   {"edtKosulKodu", "Koşul Kodu"}, {"edtTipi", "Tipi"}};
    int i = 0;
    for (const Alan& a : sabitAlanlar) {
        auto* e = alan(QString::fromLatin1(a.name));
        // alan created the edit with the dialog as parent; reparenting it under the group box
        // keeps the m_alanlar entry pointing at the same widget.
        e->setParent(sabit);
        sabitL->addWidget(new QLabel(QString::fromUtf8(a.caption), sabit), i / 2, (i % 2) * 2);
        sabitL->addWidget(e, i / 2, (i % 2) * 2 + 1);
        ++i;
    }
    // Stretch factors 3 and 1 give the header group three times the extra-text group's share of
    // the row's spare width.
    gruplar->addWidget(sabit, 3);
    auto* ek = new QGroupBox(QStringLiteral("Ek Bilgiler"), ust);
    ek->setObjectName(QStringLiteral("grpEkBilgiler"));
    auto* ekL = new QFormLayout(ek);
    static const Alan ekAlanlar[] = {{"edtKoliAdedi", "Koli Adedi"},
                                     {"edtKargo", "Kargo"},
                                     {"edtBakiyeTakip", "Bakiye Takip"},
                                     {"edtIstenenSevk", "İstenen Sevk"}};
    for (const Alan& a : ekAlanlar) {
        auto* e = alan(QString::fromLatin1(a.name));
        e->setParent(ek);
        ekL->addRow(QString::fromUtf8(a.caption), e);
    }
    gruplar->addWidget(ek, 1);

    m_grid = new GridView(QStringLiteral("grdFaturaDetayView"), ust);
    // Each column is bound to a field name of the lines result set, such as STHAR_GCMIK, so
    // renaming a field in the lines query needs the same change here; quantity uses a whole-number
    // pattern, money columns use kTutar.
    m_grid->addColumns({{"grdFaturaDetayViewStokKodu", "Stok Kodu", "STOK_KODU", 110},
                        {"grdFaturaDetayViewStokAdi", "Stok Adı", "STOK_ADI", 220},
                        {"grdFaturaDetayViewUreticiKodu", "Üretici Kodu", "URETICI_KODU", 100},
                        {"grdFaturaDetayViewMiktar", "Miktar", "STHAR_GCMIK", 60, ",0.;-,0."},
                        {"grdFaturaDetayViewBrutFiyat", "Brüt Fiyat", "STHAR_BF", 80, kTutar},
                        {"grdFaturaDetayViewNetFiyat", "Net Fiyat", "STHAR_NF", 80, kTutar},
                        {"grdFaturaDetayViewIsk1", "1.İsk.", "ISK1", 50, kTutar},
                        {"grdFaturaDetayViewIsk2", "2.İsk.", "STHAR_SATISK2", 50, kTutar},
                        {"grdFaturaDetayViewIsk3", "3.İsk.", "STRA_SATISK3", 50, kTutar},
                        {"grdFaturaDetayViewIsk4", "İsk 4", "STRA_SATISK4", 50, kTutar},
                        {"grdFaturaDetayViewIsk5", "İsk 5", "STRA_SATISK5", 50, kTutar},
                        {"grdFaturaDetayViewIsk6", "İsk 6", "STRA_SATISK6", 50, kTutar},
                        {"grdFaturaDetayViewNetTutar", "Net Tutar", "NETTUTAR", 90, kTutar}});
    m_grid->setSortingEnabled(false);
    auto* kopyala = new QAction(QStringLiteral("Kopyala"), m_grid);
    kopyala->setObjectName(QStringLiteral("mnKopyala"));
    // Copies only the current cell's display text, not the whole row; with no current cell nothing
    // is copied.
    connect(kopyala, &QAction::triggered, this, [this] {
        const QModelIndex idx = m_grid->tableView()->currentIndex();
        if (idx.isValid())
            QApplication::clipboard()->setText(idx.data(Qt::DisplayRole).toString());
    });
    auto* excel = new QAction(QStringLiteral("Excel'e Aktar"), m_grid);
    excel->setObjectName(QStringLiteral("mnExcelAktar"));
    connect(excel, &QAction::triggered, this, [this] { SaveToExcel(m_grid); });
    // ActionsContextMenu turns the two actions added below into the table's right-click menu; both
    // actions are children of the grid.
    m_grid->tableView()->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_grid->tableView()->addActions({kopyala, excel});
    ustL->addWidget(m_grid, 1);
    auto* toplamlar = new QHBoxLayout;
    toplamlar->addStretch(1);
    m_topMik = toplamPaneli(QStringLiteral("pnlTopMik"), QStringLiteral("Top.Mik."), ust, toplamlar);
    m_toplamTutar =
        toplamPaneli(QStringLiteral("pnlToplamTutar"), QStringLiteral("Toplam Tutar"), ust, toplamlar);
    m_genelToplam =
        toplamPaneli(QStringLiteral("pnlGenelToplam"), QStringLiteral("Genel Toplam"), ust, toplamlar);
    ustL->addLayout(toplamlar);

    // Page 2: the document's totals.
    auto* alt = new QWidget(pages);
    alt->setObjectName(QStringLiteral("tabToplamBilgileri"));
    pages->addTab(alt, QStringLiteral("Toplam Bilgileri"));
    auto* altL = new QFormLayout(alt);
    // Twelve right-aligned totals fields; each of the three general-discount entries also gets a
    // narrower edit with an "O" suffix (edtGenIsk1O and so on) placed before the amount.
    static const Alan toplamAlanlar[] = {
        {"edtBrutToplam", "Brüt Toplam"},    {"edtSatIsk", "İsk. %"},
        {"edtGenIsk1", "Genel İsk 1"},       {"edtGenIsk2", "Genel İsk 2"},
        {"edtGenIsk3", "Genel İsk 3"},       {"edtAltMaliyet1", "Alt Maliyet 1"},
        {"edtAltMaliyet2", "Alt Maliyet 2"}, {"edtVadeGun", "Vade Gün"},
        {"edtVadeTarih", "Vade Tarih"},      {"edtAraToplam", "Ara Toplam"},
        {"edtToplamKdv", "Toplam KDV"},      {"edtGenelToplam", "Genel Toplam"}};
    for (const Alan& a : toplamAlanlar) {
        auto* e = alan(QString::fromLatin1(a.name));
        e->setParent(alt);
        e->setAlignment(Qt::AlignRight);
        // Comparing the 9 characters of "edtGenIsk" matches only edtGenIsk1, edtGenIsk2 and
        // edtGenIsk3 in this table; edtGenelToplam already differs at the seventh character.
        if (qstrncmp(a.name, "edtGenIsk", 9) == 0) {
            auto* row = new QHBoxLayout;
            auto* oran = alan(QString::fromLatin1(a.name) + QStringLiteral("O"));
            oran->setParent(alt);
            oran->setAlignment(Qt::AlignRight);
            oran->setMaximumWidth(80);
            row->addWidget(oran);
            row->addWidget(e, 1);
            altL->addRow(QString::fromUtf8(a.caption), row);
        } else {
            e->setMaximumWidth(260);
            altL->addRow(QString::fromUtf8(a.caption), e);
        }
    }

    auto* buttons = new QHBoxLayout;
    main->addLayout(buttons);
    auto* basim = new QPushButton(QStringLiteral("Basım Yap"), this);
    basim->setObjectName(QStringLiteral("btnBasim"));
    // Both link buttons start hidden: FormShow shows E-Belge only when EBELGEMI is above 0, and
    // Kargo only for one company name in the properties.
    m_btnEBelge = new QPushButton(QStringLiteral("E-Belge Getir"), this);
    m_btnEBelge->setObjectName(QStringLiteral("btnEBelge"));
    m_btnEBelge->setVisible(false);
    m_btnKargo = new QPushButton(QStringLiteral("Kargom Nerede"), this);
    m_btnKargo->setObjectName(QStringLiteral("btnKargoNerede"));
    m_btnKargo->setVisible(false);
    auto* tamam = new QPushButton(QStringLiteral("Tamam"), this);
    tamam->setObjectName(QStringLiteral("btnTamam"));
    buttons->addWidget(basim);
    buttons->addWidget(m_btnEBelge);
    buttons->addWidget(m_btnKargo);
    buttons->addStretch(1);
    buttons->addWidget(tamam);
    connect(basim, &QPushButton::clicked, this, &TFrmFaturaDetay::btnBasimClick);
    connect(m_btnEBelge, &QPushButton::clicked, this, &TFrmFaturaDetay::btnEBelgeClick);
    connect(m_btnKargo, &QPushButton::clicked, this, &TFrmFaturaDetay::btnKargoClick);
    connect(tamam, &QPushButton::clicked, this, &QDialog::accept);
}

TFrmFaturaDetay::~TFrmFaturaDetay() = default;

// Every read-only edit is created here and found again by its object name; a repeated name would
// replace the hash entry, so doldur would reach only the newer edit.
QLineEdit* TFrmFaturaDetay::alan(const QString& name) {
    auto* e = new QLineEdit(this);
    e->setObjectName(name);
    e->setReadOnly(true);
    m_alanlar.insert(name, e);
    return e;
}

// An unknown name is ignored, because QHash::value returns a null pointer for a missing key, so a
// misspelled field name fills nothing.
void TFrmFaturaDetay::doldur(const QString& name, const QString& text) {
    if (QLineEdit* e = m_alanlar.value(name))
        e->setText(text);
}

// FormShow never fills edtCariIsim from the header query, so the customer name comes only from
// this call.
void TFrmFaturaDetay::setCariIsim(const QString& isim) {
    doldur(QStringLiteral("edtCariIsim"), isim);
}

// The base showEvent runs first; m_gosterildi then limits loading to the first show, so hiding and
// showing the dialog again neither reruns the queries nor overwrites the fields.
void TFrmFaturaDetay::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (m_gosterildi)
        return;
    m_gosterildi = true;
    FormShow();
}

// Sets the guard too, so a caller that runs FormShow before showing keeps showEvent from loading a
// second time. If faturaAc finds no document, every field and the grid stay empty and focus just
// moves to the grid.
void TFrmFaturaDetay::FormShow() {
    m_gosterildi = true;
    m_btnKargo->setVisible(m_props.FCompanyBr == QLatin1String("Mavrek"));
    if (!m_sorgular.faturaAc(FaturaNo, CariKodu, fTarih)) {
        m_grid->setFocus();
        return;
    }
    const db::Query& f = m_sorgular.qryFatura();
    // Three readers of the header row: s returns the raw string, t an amount formatted with
    // kTutar, and g a date as dd.MM.yyyy, or an empty string when the field holds no valid
    // date-time.
    const auto s = [&f](const char* ad) { return f.fieldByName(QString::fromLatin1(ad)).asString(); };
    const auto t = [&f](const char* ad) { return tutar(f.fieldByName(QString::fromLatin1(ad)).asFloat()); };
    const auto g = [&f](const char* ad) {
        const QDateTime d = f.fieldByName(QString::fromLatin1(ad)).asDateTime();
        return d.isValid() ? d.date().toString(QStringLiteral("dd.MM.yyyy")) : QString();
    };
    doldur(QStringLiteral("edtBelgeNo"), s("FATIRS_NO"));
    doldur(QStringLiteral("edtTarih"), g("TARIH"));
    doldur(QStringLiteral("edtCariKod"), s("CARI_KODU"));
    doldur(QStringLiteral("edtKdvDahil"), s("KDV_DAHILMI"));
    doldur(QStringLiteral("edtKod1"), s("KOD1"));
    doldur(QStringLiteral("edtKod2"), s("KOD2"));
    doldur(QStringLiteral("edtAciklama"), s("ACIKLAMA"));
    doldur(QStringLiteral("edtExpRefNo"), s("EXPORTREFNO"));
    doldur(QStringLiteral("edtKTarihi"), g("KAYITTARIHI"));
    doldur(QStringLiteral("edtKosulKodu"), s("KOSULKODU"));
    doldur(QStringLiteral("edtTipi"), s("TIPI"));
    doldur(QStringLiteral("edtBrutToplam"), t("BRUTTUTAR"));
    doldur(QStringLiteral("edtSatIsk"), t("SAT_ISKT"));
    // For n = 1, 2, 3, GEN_ISK{n}T goes to edtGenIsk{n} and GEN_ISK{n}O goes to edtGenIsk{n}O,
    // both formatted with kTutar.
    for (const char* n : {"1", "2", "3"}) {
        doldur(QStringLiteral("edtGenIsk%1").arg(QLatin1String(n)),
               tutar(f.fieldByName(QStringLiteral("GEN_ISK%1T").arg(QLatin1String(n))).asFloat()));
        doldur(QStringLiteral("edtGenIsk%1O").arg(QLatin1String(n)),
               tutar(f.fieldByName(QStringLiteral("GEN_ISK%1O").arg(QLatin1String(n))).asFloat()));
    }
    doldur(QStringLiteral("edtAltMaliyet1"), t("FAT_ALTM1"));
    doldur(QStringLiteral("edtAltMaliyet2"), t("FAT_ALTM2"));
    doldur(QStringLiteral("edtVadeGun"), DisplayFormat(QStringLiteral(",0.;-,0."))
                                             .format(f.fieldByName(QStringLiteral("ODEMEGUNU")).asFloat()));
    doldur(QStringLiteral("edtVadeTarih"), g("ODEMETARIHI"));
    doldur(QStringLiteral("edtToplamKdv"), t("KDV"));
    doldur(QStringLiteral("edtGenelToplam"), t("GENELTOPLAM"));
    doldur(QStringLiteral("edtAraToplam"), t("ARATOPLAM"));

    m_topMik->setText(s("FATKALEM_ADEDI"));
    m_toplamTutar->setText(t("BRUTTUTAR"));
    m_genelToplam->setText(t("GENELTOPLAM"));
    // The click handler checks FTIRSIP again before it opens anything.
    m_btnEBelge->setVisible(f.fieldByName(QStringLiteral("EBELGEMI")).asInteger() > 0);

    // The lines and the extra texts are queried with FaturaNo and CariKodu only; fTarih is used
    // for the header alone.
    m_sorgular.satirlarAc(FaturaNo, CariKodu);
    m_grid->setResult(m_sorgular.satirlar());
    m_sorgular.ekAc(FaturaNo, CariKodu);
    const db::Query& ek = m_sorgular.qryFaturaEk();
    // When the extra query returns no row, the four extra-text fields keep their current text,
    // which is empty on the first load.
    if (!ek.isEmpty()) {
        doldur(QStringLiteral("edtKoliAdedi"), ek.fieldByName(QStringLiteral("ACIK1")).asString());
        doldur(QStringLiteral("edtKargo"), ek.fieldByName(QStringLiteral("ACIK2")).asString());
        doldur(QStringLiteral("edtBakiyeTakip"), ek.fieldByName(QStringLiteral("ACIK3")).asString());
        doldur(QStringLiteral("edtIstenenSevk"), ek.fieldByName(QStringLiteral("ACIK4")).asString());
    }
    m_grid->setFocus();
}

// Prints nothing if no header is loaded. The amount in words comes from GENELTOPLAM, the report
// from the header and the firm title, and the preview gets the lines result set (or an empty one
// if none was opened) under the title "Fatura " plus the number.
void TFrmFaturaDetay::btnBasimClick() {
    const db::Query& f = m_sorgular.qryFatura();
    if (f.isEmpty())
        return;
    const QString yazi = fatura::yaziIle(f.fieldByName(QStringLiteral("GENELTOPLAM")).asFloat());
    const report::Report r = fatura::faturaRaporu(f, m_props.FirmaUnvan, yazi);
    const db::ResultSetPtr satirlar = m_sorgular.satirlar();
    m_araclar.raporuGoster(r, satirlar ? *satirlar : db::ResultSet(), QStringLiteral("Fatura ") + FaturaNo,
                           this);
}

// Acts only when a header is loaded, its FTIRSIP is "1" and eBelgeBilgi returns a type and a UUID;
// the address is then built from the configured e-document server, MusteriID and those two values,
// and adresAc refuses it unless it is http or https.
void TFrmFaturaDetay::btnEBelgeClick() {
    const db::Query& f = m_sorgular.qryFatura();
    if (f.isEmpty() || f.fieldByName(QStringLiteral("FTIRSIP")).asString() != QLatin1String("1"))
        return;
    QString tip, uuid;
    if (!m_sorgular.eBelgeBilgi(FaturaNo, &tip, &uuid))
        return;
    m_araclar.adresAc(fatura::eBelgeAdresi(m_araclar.ayarlar.eBelgeSunucu, m_props.MusteriID, uuid, tip));
}

// Needs no loaded header: the tracking address is built from the configured carrier server, the
// carrier customer number and FaturaNo.
void TFrmFaturaDetay::btnKargoClick() {
    m_araclar.adresAc(
        fatura::kargoTakipAdresi(m_araclar.ayarlar.kargoSunucu, m_araclar.ayarlar.kargoMusteriNo, FaturaNo));
}

// Every way of closing, whether accept from Tamam, reject or Escape, passes through done, so the
// queries are closed before the result is set.
void TFrmFaturaDetay::done(int r) {
    m_sorgular.kapat();
    QDialog::done(r);
}
