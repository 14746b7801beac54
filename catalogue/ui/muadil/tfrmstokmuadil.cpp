/*
 * Maintains equivalence groups: the quick-search text, brand combo and group id feed
 * muadil::hizliStokAc, and the GridView shows that query with multiple selection. The context menu
 * passes the STOK_KODU of the selected rows to muadil::muadilYap or muadil::muadildenCikar after
 * confirmation, reports success or the DbError message, and searches again in either case so the
 * grid matches the database. The first show builds the columns, loads the brands and runs the
 * first search.
 */
#include "catalogue/ui/muadil/tfrmstokmuadil.h"

#include "app/core/common/messages.h"
#include "app/core/db/dberror.h"
#include "app/core/db/query.h"
#include "app/ui/grid/gridexcel.h"
#include "app/ui/grid/gridview.h"
#include "app/ui/grid/kolonrutinleri.h"
#include "catalogue/core/muadil/muadilsorgulari.h"
#include "catalogue/ui/stokbilgi/katalogsimgeleri.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

// m_db is kept as a reference, so the Database must outlive the dialog.
TfrmStokMuadil::TfrmStokMuadil(db::Database& db, QWidget* parent)
    : QDialog(parent), m_db(db), m_qryMuadil(std::make_unique<db::Query>(db)) {
    setObjectName(QStringLiteral("TfrmStokMuadil"));
    setWindowTitle(QStringLiteral("Muadil Stok Tanımlama"));
    resize(1243, 684);
    auto* lay = new QVBoxLayout(this);
    auto* ust = new QGridLayout;
    const auto etiket = [this](const char* metin) { return new QLabel(QString::fromUtf8(metin), this); };
    m_edtHizli2 = new QLineEdit(this);
    m_edtHizli2->setObjectName(QStringLiteral("edtHizli2"));
    m_cmbMarka = new QComboBox(this);
    m_cmbMarka->setObjectName(QStringLiteral("cmbMarka"));
    m_edtMuadil = new QLineEdit(this);
    m_edtMuadil->setObjectName(QStringLiteral("edtMuadil"));
    m_btnBul = new QPushButton(QStringLiteral("Bul"), this);
    m_btnBul->setObjectName(QStringLiteral("btnBul"));
    // As the default button, Enter in the search fields runs the search.
    m_btnBul->setDefault(true);
    ust->addWidget(etiket("Hızlı Arama"), 0, 0);
    ust->addWidget(m_edtHizli2, 0, 1);
    ust->addWidget(etiket("Marka"), 0, 2);
    ust->addWidget(m_cmbMarka, 0, 3);
    ust->addWidget(etiket("Muadil id"), 0, 4);
    ust->addWidget(m_edtMuadil, 0, 5);
    ust->addWidget(m_btnBul, 0, 6);
    // Spare width goes 3:2:1 to the search text, brand combo and group id.
    ust->setColumnStretch(1, 3);
    ust->setColumnStretch(3, 2);
    ust->setColumnStretch(5, 1);
    lay->addLayout(ust);
    connect(m_btnBul, &QPushButton::clicked, this, &TfrmStokMuadil::btnBulClick);

    m_grid = new GridView(QStringLiteral("grdMuadilView"), this);
    m_grid->setMultiSelect(true);
    lay->addWidget(m_grid, 1);

    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("ppMuadil"));
    m_menu->addAction(QStringLiteral("Seçilenleri Muadil yap"), this, &TfrmStokMuadil::SecilenleriMuadilYapClick)
        ->setObjectName(QStringLiteral("mnMuadilYap"));
    m_menu->addAction(QStringLiteral("Seçilenleri Muadilden Çıkar"), this, &TfrmStokMuadil::SecilenleriMuadildenCikarClick)
        ->setObjectName(QStringLiteral("mnMuadildenCikar"));
    m_menu->addAction(QStringLiteral("Excel'e Aktar"), this, &TfrmStokMuadil::ExceleAktarClick)
        ->setObjectName(QStringLiteral("mnExcel"));
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    // Here the position is mapped through the grid widget itself.
    connect(m_grid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { m_menu->popup(m_grid->mapToGlobal(p)); });
}

TfrmStokMuadil::~TfrmStokMuadil() = default;

void TfrmStokMuadil::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Guards against rebuilding and reloading on every show.
    if (!m_gosterildi) {
        m_gosterildi = true;
        FormShow();
    }
}

void TfrmStokMuadil::FormShow() {
    // Columns are added only while the grid has none, so a repeated FormShow does not duplicate
    // them.
    if (m_grid->columns().isEmpty()) {
        KolonlarEkle(m_grid, {
            {"Resim", "IMG", 40, editrepo::icons(katalog::resimVarKolonSimgeleri())},
            {"Stok Kodu", "STOK_KODU", 120},
            {"Stok Adı", "STOK_ADI", 400},
            {"Üretici Kodu", "URETICI_KODU", 80},
            {"Stok Bakiye", "STOK_BAKIYE", 80},
            {"Satış Fiyat1", "SATIS1", 100, editrepo::currency()},
            {"Muadil ID", "MUADIL_KOD", 80},
            {"Marka", "MARKA", 80},
            {"Grup Kodu", "GRUP_KODU", 60},
        });
        // Numbered columns: i=3 gives caption "Kod 3" reading field KOD_3, and likewise "Kull3s"
        // reading KULL3S.
        for (int i = 1; i <= 5; ++i)
            KolonEkle(m_grid, QStringLiteral("Kod %1").arg(i), QStringLiteral("KOD_%1").arg(i), 60);
        for (int i = 1; i <= 8; ++i)
            KolonEkle(m_grid, QStringLiteral("Kull%1s").arg(i), QStringLiteral("KULL%1S").arg(i), 60);
    }
    // A leading empty entry lets the combo stand for no brand filter; the list is reloaded on
    // every FormShow call.
    KomboDoldur(m_cmbMarka, QStringList{QString()} + muadil::markalar(m_db));
    btnBulClick();
}

void TfrmStokMuadil::btnBulClick() {
    // The brand is passed only when an entry is selected; with index -1 an empty string is sent.
    muadil::hizliStokAc(*m_qryMuadil, m_edtHizli2->text(),
                        m_cmbMarka->currentIndex() >= 0 ? m_cmbMarka->currentText() : QString(), m_edtMuadil->text());
    m_grid->setQuery(*m_qryMuadil);
}

// STOK_KODU of every selected row, in selectedRows order; empty when the grid has no result yet.
QStringList TfrmStokMuadil::secilenKodlar() const {
    QStringList out;
    const auto r = m_grid->result();
    if (!r)
        return out;
    const int c = r->columnIndex(QStringLiteral("STOK_KODU"));
    for (int row : m_grid->selectedRows())
        out << r->at(row, c).toString();
    return out;
}

void TfrmStokMuadil::SecilenleriMuadilYapClick() {
    const QStringList kodlar = secilenKodlar();
    // An empty selection or a declined confirmation leaves the database and grid untouched.
    if (kodlar.isEmpty() || !OnayAl(QStringLiteral("Seçili stoklar muadil yapılacak eminmisiniz")))
        return;
    try {
        muadil::muadilYap(m_db, kodlar);
    } catch (const db::DbError& e) {
        UyariGoster(QStringLiteral("Hata : ") + e.message(), uyUyari);
        btnBulClick();
        return;
    }
    UyariGoster(QStringLiteral("Seçilen stoklar muadil yapıldı.."), uyOlumlu);
    btnBulClick();
}

void TfrmStokMuadil::SecilenleriMuadildenCikarClick() {
    const QStringList kodlar = secilenKodlar();
    if (kodlar.isEmpty() || !OnayAl(QStringLiteral("Seçili stoklar muadillikten çıkarılacak eminmisiniz")))
        return;
    try {
        muadil::muadildenCikar(m_db, kodlar);
    } catch (const db::DbError& e) {
        UyariGoster(QStringLiteral("Hata : ") + e.message(), uyUyari);
        btnBulClick();
        return;
    }
    UyariGoster(QStringLiteral("Seçilen stoklar muadillikten çıkarıldı.."), uyOlumlu);
    btnBulClick();
}

void TfrmStokMuadil::ExceleAktarClick() { SaveToExcel(m_grid); }

// Modal and stack-allocated, centred over the caller's window when one is given.
void MuadilTanimlamaAc(QWidget* ana, db::Database& dbSirket) {
    TfrmStokMuadil frm(dbSirket, ana);
    if (ana)
        frm.move(ana->window()->geometry().center() - frm.rect().center());
    frm.exec();
}
