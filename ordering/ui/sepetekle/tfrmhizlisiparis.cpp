/*
 * Shows the outcome of a quick order in a dialog: a summary with the counts of added and refused
 * lines, a table of the added lines and a table of the refused ones. The constructor copies the
 * result into m_sonuc and builds and fills everything at once, and nothing is refreshed later. The
 * copy button is enabled only when lines were refused. It puts the refused lines' text from the
 * stored result on the clipboard. Kapat accepts the dialog.
 */
#include "ordering/ui/sepetekle/tfrmhizlisiparis.h"

#include "catalogue/core/stokbilgi/stokipuclari.h"
#include "catalogue/ui/stokbilgi/katalogsimgeleri.h"
#include "ordering/core/sepetekle/sepetkaydi.h"

#include <QClipboard>
#include <QColor>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Builds an empty table with one column per header. Cells cannot be edited and a click selects the
// whole row. The caller sets the row count and fills the items. The object name is how the table
// can be found by name later.
QTableWidget* tablo(const char* ad, const QStringList& basliklar, QWidget* ebeveyn) {
    auto* t = new QTableWidget(0, int(basliklar.size()), ebeveyn);
    t->setObjectName(QLatin1String(ad));
    t->setHorizontalHeaderLabels(basliklar);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->verticalHeader()->setVisible(false);
    t->horizontalHeader()->setStretchLastSection(true);
    return t;
}

// Each call makes a new item, left and vertically centred unless told otherwise. The table takes
// ownership of it once it is passed to setItem.
QTableWidgetItem* hucre(const QString& yazi, Qt::Alignment hiza = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* i = new QTableWidgetItem(yazi);
    i->setTextAlignment(hiza);
    return i;
}

} // namespace

TfrmHizliSiparis::TfrmHizliSiparis(const sepet::HizliSiparisSonucu& sonuc, QWidget* parent)
    : QDialog(parent), m_sonuc(sonuc) {
    setObjectName(QStringLiteral("TfrmHizliSiparis"));
    setWindowTitle(QStringLiteral("Panodan Sepete Ekle"));
    resize(900, 560);
    auto* kok = new QVBoxLayout(this);

    m_lblOzet = new QLabel(QStringLiteral("Sepete eklenen satır: %1    Eklenmeyen satır: %2")
                               .arg(m_sonuc.eklenenler.size())
                               .arg(m_sonuc.reddedilenler.size()),
                           this);
    m_lblOzet->setObjectName(QStringLiteral("lblOzet"));
    kok->addWidget(m_lblOzet);

    kok->addWidget(new QLabel(QStringLiteral("Sepete Eklenenler"), this));
    m_grdEklenen =
        tablo("grdEklenen",
              {QStringLiteral("Satır"), QStringLiteral("Stok Kodu"), QStringLiteral("Stok Adı"),
               QStringLiteral("Miktar"), QStringLiteral("Stok Durumu"), QStringLiteral("Açıklama")},
              this);
    // The row count is set before the loop so that every index r has a row, because setItem
    // ignores rows outside the table.
    m_grdEklenen->setRowCount(int(m_sonuc.eklenenler.size()));
    for (int r = 0; r < m_sonuc.eklenenler.size(); ++r) {
        const sepet::HizliSatirSonucu& s = m_sonuc.eklenenler[r];
        // Row numbers and quantities are right-aligned so their digits line up.
        const auto sag = Qt::AlignRight | Qt::AlignVCenter;
        m_grdEklenen->setItem(r, 0, hucre(QString::number(s.satirNo), sag));
        m_grdEklenen->setItem(r, 1, hucre(s.stokKodu));
        m_grdEklenen->setItem(r, 2, hucre(s.stokAdi));
        m_grdEklenen->setItem(r, 3, hucre(sepet::genelSayi(s.miktar), sag));
        // One stock state is shown three ways: the hint text, the matching icon, and the raw state
        // code stored under Qt::UserRole. The code can then be read back without parsing the
        // displayed text.
        auto* durum = hucre(katalog::stokDurumIpucu(s.stokDurum, QStringLiteral("Arayınız..")));
        durum->setIcon(katalog::stokDurumSimgesi(s.stokDurum));
        durum->setData(Qt::UserRole, s.stokDurum);
        m_grdEklenen->setItem(r, 4, durum);
        m_grdEklenen->setItem(r, 5, hucre(s.aciklama));
    }
    // This runs after filling, so the column widths follow the actual contents.
    m_grdEklenen->resizeColumnsToContents();
    // The stretch factors 3 and 2 give the added table three fifths of any extra height and the
    // refused table two fifths.
    kok->addWidget(m_grdEklenen, 3);

    kok->addWidget(new QLabel(QStringLiteral("Eklenmeyenler"), this));
    m_grdEklenmeyen =
        tablo("grdEklenmeyen",
              {QStringLiteral("Satır"), QStringLiteral("Yapıştırılan"), QStringLiteral("Neden")}, this);
    m_grdEklenmeyen->setRowCount(int(m_sonuc.reddedilenler.size()));
    for (int r = 0; r < m_sonuc.reddedilenler.size(); ++r) {
        const sepet::HizliSatirSonucu& s = m_sonuc.reddedilenler[r];
        m_grdEklenmeyen->setItem(r, 0, hucre(QString::number(s.satirNo), Qt::AlignRight | Qt::AlignVCenter));
        QString gorunen = s.metin;
        // Only the displayed copy changes: tabs become arrows so the pasted columns stay apart in
        // one cell. The stored s.metin keeps its tabs.
        gorunen.replace(QLatin1Char('\t'), QStringLiteral("  →  "));
        m_grdEklenmeyen->setItem(r, 1, hucre(gorunen));
        auto* neden = hucre(s.aciklama);
        // The reason is shown in dark red to set refused lines apart from the pasted text beside
        // them.
        neden->setForeground(QColor(192, 0, 0));
        m_grdEklenmeyen->setItem(r, 2, neden);
    }
    m_grdEklenmeyen->resizeColumnsToContents();
    kok->addWidget(m_grdEklenmeyen, 2);

    auto* dugmeler = new QHBoxLayout;
    m_btnPanoyaKopyala = new QPushButton(QStringLiteral("Eklenmeyenleri Panoya Kopyala"), this);
    m_btnPanoyaKopyala->setObjectName(QStringLiteral("btnPanoyaKopyala"));
    // With no refused lines there is nothing to copy, so the button starts disabled.
    m_btnPanoyaKopyala->setEnabled(!m_sonuc.reddedilenler.isEmpty());
    m_btnKapat = new QPushButton(QStringLiteral("Kapat"), this);
    m_btnKapat->setObjectName(QStringLiteral("btnKapat"));
    // As the default button, Kapat is pressed by Enter.
    m_btnKapat->setDefault(true);
    dugmeler->addWidget(m_btnPanoyaKopyala);
    dugmeler->addStretch();
    dugmeler->addWidget(m_btnKapat);
    kok->addLayout(dugmeler);
    connect(m_btnPanoyaKopyala, &QPushButton::clicked, this, &TfrmHizliSiparis::btnPanoyaKopyalaClick);
    connect(m_btnKapat, &QPushButton::clicked, this, &QDialog::accept);
}

// Replaces the clipboard's text with whatever reddedilenMetin builds from the stored result. The
// tables themselves are not read.
void TfrmHizliSiparis::btnPanoyaKopyalaClick() {
    QGuiApplication::clipboard()->setText(m_sonuc.reddedilenMetin());
}
