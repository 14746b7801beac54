/*
 * A dialog that shows the column settings as a table of captions and check boxes, plus a caption
 * field and two multipliers. It reads the owner's stored row when built and writes it back on
 * Kaydet. Table rows come from grid::kolonAyarlari, and each caption item carries its setting's
 * field name in UserRole data. doldur, satirOf and btnKaydetClick all find rows by that name.
 * m_degerler holds the last values read or saved. A save starts from a copy of it, so settings
 * with no visible row keep their stored value.
 */
#include "app/ui/grid/tfrmkolonayar.h"

#include "app/core/settings/tproperties.h"

#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QString iskBasligi(const QStringList& captions, int no) {
    const QString caption = captions.value(no - 1);
    // A missing or empty caption falls back to a numbered one: discount no 3 with only two
    // captions given shows İsk3.
    return caption.isEmpty() ? QStringLiteral("İsk%1").arg(no) : caption;
}

QDoubleSpinBox* sayiKutusu(const QString& name, QWidget* parent) {
    auto* s = new QDoubleSpinBox(parent);
    s->setObjectName(name);
    s->setDecimals(4);
    // The wide range means stored multipliers, negative ones included, are not clamped when the
    // box shows them.
    s->setRange(-1e9, 1e9);
    return s;
}

} // namespace

QStringList TfrmKolonAyar::iskKolonlari(const TProperties& p) {
    return {p.IskKolon1, p.IskKolon2, p.IskKolon3, p.IskKolon4, p.IskKolon5, p.IskKolon6, p.IskKolon7};
}

TfrmKolonAyar::TfrmKolonAyar(db::Database& db, const grid::KolonAyarSahibi& sahip, const QStringList& iskKolonlari,
                             QWidget* parent)
    : QDialog(parent), m_db(db), m_sahip(sahip) {
    setObjectName(QStringLiteral("TfrmKolonAyar"));
    setWindowTitle(QStringLiteral("Ayarlar"));

    m_satirlar = new QTableWidget(this);
    m_satirlar->setObjectName(QStringLiteral("kategori_ek_bilgiler"));
    m_satirlar->setColumnCount(2);
    m_satirlar->horizontalHeader()->hide();
    m_satirlar->verticalHeader()->hide();
    m_satirlar->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_satirlar->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_satirlar->setSelectionMode(QAbstractItemView::NoSelection);
    for (const grid::KolonAyari& a : grid::kolonAyarlari()) {
        // Settings without a row caption get no table row and no initial value here.
        if (a.satir.isEmpty())
            continue;
        const int row = m_satirlar->rowCount();
        m_satirlar->insertRow(row);
        // Discount settings (nonzero iskNo) show the caller's discount-column caption instead of
        // their own row text.
        auto* caption = new QTableWidgetItem(a.iskNo ? iskBasligi(iskKolonlari, a.iskNo) : a.satir);
        caption->setData(Qt::UserRole, a.alan);
        m_satirlar->setItem(row, 0, caption);
        auto* box = new QTableWidgetItem;
        box->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        box->setCheckState(Qt::Unchecked);
        m_satirlar->setItem(row, 1, box);
        m_degerler.setDeger(a.alan, grid::kdKilitli);  // the design value until a row is read
    }
    m_satirlar->resizeColumnToContents(1);

    auto* grup = new QGroupBox(QStringLiteral("Sizin Fiyatınız"), this);
    grup->setObjectName(QStringLiteral("grpSizinFiyatiniz"));
    m_baslik = new QLineEdit(grup);
    m_baslik->setObjectName(QStringLiteral("edtBaslik"));
    m_carpan = sayiKutusu(QStringLiteral("numCarpan"), grup);
    m_iskCarpan = sayiKutusu(QStringLiteral("numIskCarpan"), grup);
    auto* form = new QFormLayout(grup);
    form->addRow(QStringLiteral("Başlık Adı"), m_baslik);
    form->addRow(QStringLiteral("Çarpan"), m_carpan);
    form->addRow(QStringLiteral("İsk. Çarpan"), m_iskCarpan);

    auto* kaydet = new QPushButton(QStringLiteral("Kaydet"), this);
    kaydet->setObjectName(QStringLiteral("btnKaydet"));
    auto* iptal = new QPushButton(QStringLiteral("İptal"), this);
    iptal->setObjectName(QStringLiteral("btnIptal"));
    connect(kaydet, &QPushButton::clicked, this, &TfrmKolonAyar::btnKaydetClick);
    connect(iptal, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(kaydet);
    buttons->addWidget(iptal);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_satirlar, 1);
    layout->addWidget(grup);
    layout->addLayout(buttons);
    resize(360, 640);
    doldur();
}

int TfrmKolonAyar::satirOf(const QString& alan) const {
    for (int r = 0; r < m_satirlar->rowCount(); ++r)
        if (m_satirlar->item(r, 0)->data(Qt::UserRole).toString().compare(alan, Qt::CaseInsensitive) == 0)
            return r;
    return -1;
}

void TfrmKolonAyar::doldur() {
    const auto satir = grid::kolonAyarlariniOku(m_db, m_sahip);
    // With no stored row nothing is filled: the caption is empty, both boxes show 0 (matching the
    // 0 their shown-value fields start with), and every box stays unticked.
    if (!satir)
        return;
    m_degerler = *satir;
    m_baslik->setText(satir->baslik);
    m_carpan->setValue(satir->carpan);
    m_iskCarpan->setValue(satir->iskCarpan);
    // The boxes show four decimals; what they show is only written back when
    // the user changes it.
    m_carpanGosterilen = m_carpan->value();
    m_iskCarpanGosterilen = m_iskCarpan->value();
    for (int r = 0; r < m_satirlar->rowCount(); ++r) {
        const int v = satir->deger(m_satirlar->item(r, 0)->data(Qt::UserRole).toString());
        m_satirlar->item(r, 1)->setCheckState(v == grid::kdGorunur ? Qt::Checked : Qt::Unchecked);
        // Locked settings are hidden rather than removed, so btnKaydetClick can still find them
        // and skip them by isRowHidden.
        m_satirlar->setRowHidden(r, v == grid::kdKilitli);
    }
}

void TfrmKolonAyar::btnKaydetClick() {
    grid::KolonAyarDegerleri d = m_degerler;
    d.baslik = m_baslik->text();
    // A stored 1.23456 shows as 1.2346; if the box was left alone, that rounded value differs from
    // nothing the user did, and the stored 1.23456 goes back unchanged.
    if (m_carpan->value() != m_carpanGosterilen)
        d.carpan = m_carpan->value();
    if (m_iskCarpan->value() != m_iskCarpanGosterilen)
        d.iskCarpan = m_iskCarpan->value();
    for (int r = 0; r < m_satirlar->rowCount(); ++r) {
        const QString alan = m_satirlar->item(r, 0)->data(Qt::UserRole).toString();
        if (m_satirlar->isRowHidden(r))
            continue;  // locked: its 2 goes back unchanged
        // A visible row maps ticked to kdGorunur and unticked to kdGizli, replacing whatever value
        // was read.
        d.setDeger(alan, m_satirlar->item(r, 1)->checkState() == Qt::Checked ? grid::kdGorunur : grid::kdGizli);
    }
    grid::kolonAyarlariniKaydet(m_db, m_sahip, d);
    // Becomes the new baseline, so degerler() reports what was just saved.
    m_degerler = d;
    if (m_afterSave)
        m_afterSave();
    accept();
}
