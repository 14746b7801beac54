/*
 * Builds the "Stok Güncelleme" tool dialog: a disabled group of read-only product fields, one
 * quantity spin box, six discount spin boxes and the Güncelle/İptal buttons. The opener fills the
 * fields with setUrun, setMiktar and setIskonto and sets fIncKeyNo before showing it. Güncelle
 * sends the spin box values with that key to SepetSorgulari::siparisSatiriGuncelle and accepts; a
 * thrown exception shows a warning and rejects instead. Values come in as doubles, but the spin
 * boxes hold whole numbers, so they are rounded on the way in.
 */
#include "ordering/ui/sepet/tfrmsepetstokguncel.h"

#include "app/core/common/messages.h"
#include "app/core/grid/displayformat.h"
#include "ordering/core/sepet/sepetsorgulari.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// A read-only display field; sayi right-aligns it so that figures line up under each other.
QLineEdit* gosterge(const char* name, QWidget* parent, bool sayi) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setReadOnly(true);
    if (sayi)
        e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return e;
}

// A whole-number editor limited to 0..enFazla; QSpinBox::setValue clamps, so setValue(1500000) on
// the quantity box shows 1,000,000.
QSpinBox* tamSayi(const QString& name, QWidget* parent, int enFazla) {
    auto* s = new QSpinBox(parent);
    s->setObjectName(name);
    s->setRange(0, enFazla);
    s->setGroupSeparatorShown(true);
    s->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return s;
}

} // namespace

TfrmSepetStokGuncel::TfrmSepetStokGuncel(db::Database& dbSirket, QWidget* parent)
    : QDialog(parent, Qt::Tool), m_db(dbSirket) {
    setObjectName(QStringLiteral("TfrmSepetStokGuncel"));
    setWindowTitle(QStringLiteral("Stok Güncelleme"));
    setFixedSize(366, 507);
    auto* lay = new QVBoxLayout(this);

    auto* urun = new QGroupBox(QStringLiteral("Ürün Bilgileri"), this);
    urun->setObjectName(QStringLiteral("grpUrunBilgileri"));
    auto* uf = new QFormLayout(urun);
    m_edtStokKodu = gosterge("edtStokKodu", urun, false);
    m_edtStokAdi = gosterge("edtStokAdi", urun, false);
    m_numBrutFiat = gosterge("numBrutFiat", urun, true);
    m_numStokBakiye = gosterge("numStokBakiye", urun, true);
    m_numKoliAdedi = gosterge("numKoliAdedi", urun, true);
    uf->addRow(QStringLiteral("Stok Kodu"), m_edtStokKodu);
    uf->addRow(QStringLiteral("Ürün Adı"), m_edtStokAdi);
    uf->addRow(QStringLiteral("Brüt Fiyatı"), m_numBrutFiat);
    uf->addRow(QStringLiteral("Stok Bakiye"), m_numStokBakiye);
    uf->addRow(QStringLiteral("Koli Adedi"), m_numKoliAdedi);
    // Disabling the whole group leaves only the quantity and discount boxes reachable by the user.
    urun->setEnabled(false);
    lay->addWidget(urun);

    auto* siparis = new QGroupBox(QStringLiteral("Sipariş Miktarı"), this);
    siparis->setObjectName(QStringLiteral("grpSiparisMiktari"));
    auto* sf = new QFormLayout(siparis);
    m_numMiktar = tamSayi(QStringLiteral("numMiktar"), siparis, 1000000);
    sf->addRow(QStringLiteral("Miktar"), m_numMiktar);
    // The boxes are named numISK1..numISK6 and stored at index 0..5, so discount number sira lives
    // at m_numISK[sira - 1].
    for (int i = 0; i < 6; ++i) {
        m_numISK[size_t(i)] = tamSayi(QStringLiteral("numISK%1").arg(i + 1), siparis, 100);
        sf->addRow(QStringLiteral("İsk %1").arg(i + 1), m_numISK[size_t(i)]);
    }
    lay->addWidget(siparis, 1);

    auto* butonlar = new QHBoxLayout;
    butonlar->addStretch(1);
    auto* guncelle = new QPushButton(QStringLiteral("Güncelle"), this);
    guncelle->setObjectName(QStringLiteral("btnGuncelle"));
    guncelle->setDefault(true);
    auto* iptal = new QPushButton(QStringLiteral("İptal"), this);
    iptal->setObjectName(QStringLiteral("btnIptal"));
    butonlar->addWidget(guncelle);
    butonlar->addWidget(iptal);
    lay->addLayout(butonlar);
    connect(guncelle, &QPushButton::clicked, this, &TfrmSepetStokGuncel::btnGuncelleClick);
    connect(iptal, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmSepetStokGuncel::setUrun(const QString& stokKodu, const QString& stokAdi, double brutFiat,
                                  double stokBakiye, double koliAdedi) {
    // The formats are built once; the price uses the two-decimal pattern, the stock balance and
    // box count the pattern with no decimals.
    static const DisplayFormat tutar(QStringLiteral(",0.00;-,0.00"));
    static const DisplayFormat tam(QStringLiteral(",0.;-,0."));
    m_edtStokKodu->setText(stokKodu);
    m_edtStokAdi->setText(stokAdi);
    m_numBrutFiat->setText(tutar.format(brutFiat));
    m_numStokBakiye->setText(tam.format(stokBakiye));
    m_numKoliAdedi->setText(tam.format(koliAdedi));
}

void TfrmSepetStokGuncel::setMiktar(double miktar) {
    // qRound drops the fraction (2.5 becomes 3), so miktar() can differ from the value passed in.
    m_numMiktar->setValue(qRound(miktar));
}

void TfrmSepetStokGuncel::setIskonto(int sira, double oran) {
    // Any sira outside 1..6, such as 0 or 7, is ignored without notice.
    if (sira >= 1 && sira <= 6)
        m_numISK[size_t(sira - 1)]->setValue(qRound(oran));
}

double TfrmSepetStokGuncel::miktar() const {
    return m_numMiktar->value();
}

double TfrmSepetStokGuncel::iskonto(int sira) const {
    // An out-of-range sira reads as 0.0 rather than failing.
    return sira >= 1 && sira <= 6 ? m_numISK[size_t(sira - 1)]->value() : 0.0;
}

void TfrmSepetStokGuncel::btnGuncelleClick() {
    std::array<double, 6> isk{};
    for (int i = 0; i < 6; ++i)
        isk[size_t(i)] = m_numISK[size_t(i)]->value();
    try {
        // A fresh SepetSorgulari over the dialog's database is made for this one call; fIncKeyNo
        // is 0 when the opener never set it. Only std::exception is caught here.
        sepet::SepetSorgulari(m_db).siparisSatiriGuncelle(fIncKeyNo, miktar(), isk);
    } catch (const std::exception&) {
        UyariGoster(QStringLiteral("İşlem Tamamlanamadı.."), uyDikkat);
        reject(); // the line is as it was: the opener must not take it as written
        return;
    }
    // Reached only when the write returned without throwing.
    accept();
}
