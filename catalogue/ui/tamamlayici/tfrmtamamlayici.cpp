/*
 * Maintains the complementary-product groups and their member products as a master-detail dialog.
 * A focus change in the group grid reloads the member grid through detayiAc. m_grupDurum and
 * m_uyeDurum record whether each edit line is browsing, adding or editing, and the save methods
 * read them to choose between insert and update. FormShow runs only on the first show. Lookups go
 * through the injected Rehber when one is set, otherwise through TRehber.
 */
#include "catalogue/ui/tamamlayici/tfrmtamamlayici.h"

#include "app/core/common/messages.h"
#include "app/core/db/query.h"
#include "app/ui/grid/gridview.h"
#include "app/ui/rehber/trehber.h"
#include "catalogue/core/tamamlayici/tamamlayicisorgulari.h"

#include <QGridLayout>
#include <QHash>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QPushButton* dugme(QWidget* parent, QHBoxLayout* lay, const char* ad, const char* metin) {
    auto* b = new QPushButton(QString::fromUtf8(metin), parent);
    b->setObjectName(QLatin1String(ad));
    // Without this, Enter in an edit line would click a dialog button.
    b->setAutoDefault(false);
    lay->addWidget(b);
    return b;
}

} // namespace

TfrmTamamlayici::TfrmTamamlayici(db::Database& db, QWidget* parent, Rehber rehber)
    : QDialog(parent), m_db(db), m_rehber(std::move(rehber)), m_qryTamamlayici(std::make_unique<db::Query>(db)),
      m_qryDetay(std::make_unique<db::Query>(db)), m_qryStokAdi(std::make_unique<db::Query>(db)) {
    setObjectName(QStringLiteral("TfrmTamamlayici"));
    setWindowTitle(QStringLiteral("Tamamlayıcı Grup Stok Tanımlama"));
    resize(695, 494);
    auto* lay = new QHBoxLayout(this);

    // Groups.
    auto* sol = new QVBoxLayout;
    m_grdGrup = new GridView(QStringLiteral("grdTamamlayiciView"), this);
    m_grdGrup->addColumns({{"grdTamamlayiciViewAciklama", "Tamamlayıcı Ürün Grubu", "aciklama", 280}});
    sol->addWidget(m_grdGrup, 1);
    auto* grupSatiri = new QHBoxLayout;
    m_edtGrup = new QLineEdit(this);
    m_edtGrup->setObjectName(QStringLiteral("edtGrup"));
    m_edtGrup->setPlaceholderText(QStringLiteral("Yeni Kayıt Ekleyiniz.."));
    auto* grupRehberi = new QToolButton(this);
    grupRehberi->setObjectName(QStringLiteral("btnGrupRehber"));
    grupRehberi->setText(QStringLiteral("..."));
    grupSatiri->addWidget(m_edtGrup, 1);
    grupSatiri->addWidget(grupRehberi);
    sol->addLayout(grupSatiri);
    auto* grupNav = new QHBoxLayout;
    connect(dugme(this, grupNav, "btnGrupEkle", "Ekle"), &QPushButton::clicked, this, &TfrmTamamlayici::grupEkle);
    connect(dugme(this, grupNav, "btnGrupSil", "Sil"), &QPushButton::clicked, this, &TfrmTamamlayici::grupSil);
    connect(dugme(this, grupNav, "btnGrupDuzenle", "Düzenle"), &QPushButton::clicked, this, &TfrmTamamlayici::grupDuzenle);
    connect(dugme(this, grupNav, "btnGrupKaydet", "Kaydet"), &QPushButton::clicked, this, &TfrmTamamlayici::grupKaydet);
    connect(dugme(this, grupNav, "btnGrupIptal", "İptal"), &QPushButton::clicked, this, &TfrmTamamlayici::grupIptal);
    sol->addLayout(grupNav);
    lay->addLayout(sol, 1);
    connect(grupRehberi, &QToolButton::clicked, this, &TfrmTamamlayici::grupRehber);
    // Each change of group reloads the members, which also cancels any member edit in progress.
    connect(m_grdGrup, &GridView::focusedRowChanged, this, [this] { detayiAc(); });

    // Members.
    auto* sag = new QVBoxLayout;
    m_grdDetay = new GridView(QStringLiteral("grdDetayView"), this);
    m_grdDetay->addColumns({{"grdDetayViewStokKodu", "Stok Kodu", "stok_kodu", 120},
                            {"grdDetayViewStokAdi", "Stok Adi", "stok_adi", 220}});
    sag->addWidget(m_grdDetay, 1);
    auto* stokSatiri = new QHBoxLayout;
    m_edtStokKodu = new QLineEdit(this);
    m_edtStokKodu->setObjectName(QStringLiteral("edtStokKodu"));
    m_edtStokKodu->setMaxLength(35);
    auto* stokRehberi = new QToolButton(this);
    stokRehberi->setObjectName(QStringLiteral("btnStokRehber"));
    stokRehberi->setText(QStringLiteral("..."));
    stokSatiri->addWidget(m_edtStokKodu, 1);
    stokSatiri->addWidget(stokRehberi);
    sag->addLayout(stokSatiri);
    auto* uyeNav = new QHBoxLayout;
    connect(dugme(this, uyeNav, "btnDetayEkle", "Ekle"), &QPushButton::clicked, this, &TfrmTamamlayici::uyeEkle);
    connect(dugme(this, uyeNav, "btnDetaySil", "Sil"), &QPushButton::clicked, this, &TfrmTamamlayici::uyeSil);
    connect(dugme(this, uyeNav, "btnDetayDuzenle", "Düzenle"), &QPushButton::clicked, this, &TfrmTamamlayici::uyeDuzenle);
    connect(dugme(this, uyeNav, "btnDetayKaydet", "Kaydet"), &QPushButton::clicked, this, &TfrmTamamlayici::uyeKaydet);
    connect(dugme(this, uyeNav, "btnDetayIptal", "İptal"), &QPushButton::clicked, this, &TfrmTamamlayici::uyeIptal);
    sag->addLayout(uyeNav);
    lay->addLayout(sag, 1);
    connect(stokRehberi, &QToolButton::clicked, this, &TfrmTamamlayici::stokRehber);
}

TfrmTamamlayici::~TfrmTamamlayici() = default;

void TfrmTamamlayici::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Later shows, such as after a hide, do not reload the groups.
    if (!m_gosterildi) {
        m_gosterildi = true;
        FormShow();
    }
}

void TfrmTamamlayici::FormShow() { gruplariAc(-1); }

int TfrmTamamlayici::seciliGrup() const {
    const QVariant v = m_grdGrup->focusedValue(QStringLiteral("tamamlayici_id"));
    // A missing or null id, for example with no focused row, gives -1.
    return v.isValid() && !v.isNull() ? v.toInt() : -1;
}

// Focuses the row whose id equals `odak`, otherwise the first row, otherwise none. For example,
// odak 7 found at row 3 focuses row 3, while odak -1 focuses row 0. detayiAc always runs, with id
// -1 when the list is empty.
void TfrmTamamlayici::gruplariAc(int odak) {
    tamamlayici::gruplarAc(*m_qryTamamlayici);
    m_grdGrup->setQuery(*m_qryTamamlayici);
    const auto r = m_grdGrup->result();
    int satir = r && r->rowCount() ? 0 : -1;
    if (r && odak >= 0) {
        const int c = r->columnIndex(QStringLiteral("tamamlayici_id"));
        // The loop does not stop at a match, so the last matching row is used.
        for (int i = 0; i < r->rowCount(); ++i)
            if (r->at(i, c).toInt() == odak)
                satir = i;
    }
    if (satir >= 0)
        m_grdGrup->setFocusedRow(satir);
    detayiAc();
}

// Joins the member rows to the product names in memory, on codes converted to upper case. A code
// with no name row gets an empty name, and if a code has two name rows the later one wins.
void TfrmTamamlayici::detayiAc() {
    const int id = seciliGrup();
    tamamlayici::detayAc(*m_qryDetay, id);
    tamamlayici::stokAdlariAc(*m_qryStokAdi, id);
    // The member rows with their names looked up by code (case-insensitive).
    const db::ResultSet& d = *m_qryDetay->result();
    const db::ResultSet& a = *m_qryStokAdi->result();
    QHash<QString, QString> adlar;
    for (int i = 0; i < a.rowCount(); ++i)
        adlar.insert(a.at(i, a.columnIndex(QStringLiteral("stok_kodu"))).toString().toUpper(),
                     a.at(i, a.columnIndex(QStringLiteral("Stok_adi"))).toString());
    auto uyeler = std::make_shared<db::ResultSet>(
        QStringList{QStringLiteral("tamamlayici_id"), QStringLiteral("stok_kodu"), QStringLiteral("stok_adi")});
    for (int i = 0; i < d.rowCount(); ++i) {
        const QString kod = d.at(i, d.columnIndex(QStringLiteral("stok_kodu"))).toString();
        uyeler->appendRow({d.at(i, d.columnIndex(QStringLiteral("tamamlayici_id"))), kod, adlar.value(kod.toUpper())});
    }
    m_grdDetay->setResult(uyeler);
    // Reloading ends any member add or edit and clears the code line.
    m_uyeDurum = Durum::Gozat;
    m_edtStokKodu->clear();
}

QString TfrmTamamlayici::rehberden(TRehberListType tur) {
    if (m_rehber)
        return m_rehber(tur);
    return TRehber::RehberCreate(m_db, tur, false, {}, this);
}

void TfrmTamamlayici::grupEkle() {
    m_grupDurum = Durum::Ekle;
    m_edtGrup->clear();
    m_edtGrup->setFocus();
}

void TfrmTamamlayici::grupDuzenle() {
    if (seciliGrup() < 0)
        return;
    m_grupDurum = Durum::Duzenle;
    m_edtGrup->setText(m_grdGrup->focusedValue(QStringLiteral("aciklama")).toString());
    m_edtGrup->setFocus();
}

// An update happens only in edit mode with a group focused. In any other case, including typing in
// browse mode, a new group is inserted, and its returned id is then focused after the reload.
bool TfrmTamamlayici::grupKaydet() {
    const QString ad = m_edtGrup->text().trimmed();
    if (ad.isEmpty())
        return false;
    int odak = seciliGrup();
    if (m_grupDurum == Durum::Duzenle && odak >= 0)
        tamamlayici::grupGuncelle(m_db, odak, ad);
    else
        odak = tamamlayici::grupEkle(m_db, ad);
    m_grupDurum = Durum::Gozat;
    m_edtGrup->clear();
    gruplariAc(odak);
    return true;
}

void TfrmTamamlayici::grupIptal() {
    m_grupDurum = Durum::Gozat;
    m_edtGrup->clear();
}

void TfrmTamamlayici::grupSil() {
    const int id = seciliGrup();
    if (id < 0 || !OnayAl(QStringLiteral("Kayıt silinecek eminmisiniz....")))
        return;
    tamamlayici::grupSil(m_db, id);
    // After a delete, focus moves to the first group.
    gruplariAc(-1);
}

// Walks the rows in display order and focuses the first one whose id text starts with the returned
// code, ignoring case. A cancelled lookup or an empty grid does nothing.
void TfrmTamamlayici::grupRehber() {
    const QString kod = rehberden(rbTamamlayici);
    const auto r = m_grdGrup->result();
    if (kod.isEmpty() || !r)
        return;
    const int c = r->columnIndex(QStringLiteral("TAMAMLAYICI_ID"));
    for (int row : m_grdGrup->rowsInViewOrder())
        if (r->at(row, c).toString().startsWith(kod, Qt::CaseInsensitive)) {
            m_grdGrup->setFocusedRow(row);
            detayiAc();
            return;
        }
}

void TfrmTamamlayici::uyeEkle() {
    // Without a group there is nothing to attach a member to, so the mode stays browse.
    if (seciliGrup() < 0) {
        UyariGoster(QStringLiteral("Tamamlayıcı Grubunu tanımlamalısınız..."), uyDikkat);
        m_uyeDurum = Durum::Gozat;
        return;
    }
    m_uyeDurum = Durum::Ekle;
    m_duzenlenenUye.clear();
    m_edtStokKodu->clear();
    m_edtStokKodu->setFocus();
}

void TfrmTamamlayici::uyeDuzenle() {
    const QVariant kod = m_grdDetay->focusedValue(QStringLiteral("stok_kodu"));
    if (!kod.isValid())
        return;
    m_uyeDurum = Durum::Duzenle;
    m_duzenlenenUye = kod.toString();
    m_edtStokKodu->setText(m_duzenlenenUye);
    m_edtStokKodu->setFocus();
}

bool TfrmTamamlayici::uyeKaydet() {
    const int id = seciliGrup();
    const QString kod = m_edtStokKodu->text().trimmed();
    // On refusal the mode and the typed code stay, so the user can correct the entry.
    if (id < 0 || kod.isEmpty() || !tamamlayici::stokVar(m_db, kod))
        return false;
    // When editing, the old code is passed so that member is replaced. An empty old code means
    // insert.
    if (!tamamlayici::uyeYaz(m_db, id, m_uyeDurum == Durum::Duzenle ? m_duzenlenenUye : QString(), kod))
        return false;
    detayiAc();
    return true;
}

void TfrmTamamlayici::uyeIptal() {
    m_uyeDurum = Durum::Gozat;
    m_edtStokKodu->clear();
}

void TfrmTamamlayici::uyeSil() {
    const int id = seciliGrup();
    const QVariant kod = m_grdDetay->focusedValue(QStringLiteral("stok_kodu"));
    if (id < 0 || !kod.isValid() || !OnayAl(QStringLiteral("Kayıt silinecek eminmisiniz....")))
        return;
    tamamlayici::uyeSil(m_db, id, kod.toString());
    detayiAc();
}

// In browse mode the ellipsis first enters edit mode for the focused member, or add mode when no
// member is focused. If that was refused because no group is selected, the mode is still browse
// and no lookup opens.
void TfrmTamamlayici::stokRehber() {
    if (m_uyeDurum == Durum::Gozat) {
        if (m_grdDetay->focusedRow() >= 0)
            uyeDuzenle();
        else
            uyeEkle();
        if (m_uyeDurum == Durum::Gozat)
            return;
    }
    const QString kod = rehberden(rbStok);
    // A cancelled lookup leaves the typed code unchanged.
    if (!kod.isEmpty())
        m_edtStokKodu->setText(kod);
}

// The dialog lives on the stack, is centred on the main window and runs modally until closed.
void TamamlayiciTanimlamaAc(QWidget* ana, db::Database& dbSirket) {
    TfrmTamamlayici frm(dbSirket, ana);
    if (ana)
        frm.move(ana->window()->geometry().center() - frm.rect().center());
    frm.exec();
}
