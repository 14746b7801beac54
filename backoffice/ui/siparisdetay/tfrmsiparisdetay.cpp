/*
 * Shows one order in a modal dialog: the header and totals from one query, its lines from a stored
 * procedure in a grid, and the customer's balance and score from helper queries. From there the
 * user can approve, delete or transfer the order to the ERP, and delete or change lines. SiparisNo
 * must be set before FormShow, because every load binds it as the siparis_no parameter. Each line
 * change reloads the lines, recomputes the totals on the server and rereads the header, so the
 * grid, the totals and the score stay in step. Most actions end in accept(), which closes the
 * dialog for the opener to refresh.
 */
#include "backoffice/ui/siparisdetay/tfrmsiparisdetay.h"

#include "app/core/common/messages.h"
#include "app/core/db/dberror.h"
#include "app/core/grid/displayformat.h"
#include "app/core/grid/summary.h"
#include "app/core/session/tprogramuser.h"
#include "app/core/settings/renk.h"
#include "app/core/settings/tpropertiesfields.h"
#include "app/ui/grid/gridview.h"
#include "backoffice/core/siparisdetay/siparisdetaysorgulari.h"
#include "ordering/ui/sepet/tfrmsepetstokguncel.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using db::ParamType;

// Built once on first use and shared by the header totals and the finance fields; it uses the same
// pattern as the money columns of the grid.
const DisplayFormat& tutarBicimi() {
    static const DisplayFormat f(QStringLiteral(",0.00;-,0.00"));
    return f;
}

// The bound fields of the header, with the names of their edits.
struct BaslikAlani {
    const char* alan;
    const char* ad;
    const char* baslik;
};
// The constructor builds one edit per entry here, and basligiGoster walks this array again with a
// shared counter. The edit at index i therefore always shows field alan of entry i, and adding an
// entry adds both the edit and its label.
constexpr BaslikAlani kBaslik[] = {
    {"siparis_no", "dbSiparisNo", "Sipariş No"},    {"cari_kodu", "edtCariKodu", "Cari Kodu"},
    {"cari_isim", "dbCariIsim", "Cari İsim"},       {"tarih", "dbTarih", "Tarih"},
    {"plasiyermi", "dbPlasiyermi", "Plasiyer mi"},  {"plasiyer_kodu", "dbPlasiyerKodu", "Plasiyer Kodu"},
    {"siparis_not", "dbSiparisNot", "Sipariş Not"}, {"SEVKFIRMA", "dbSevkFirma", "Sevk Firma"},
    {"SUBE_KODU", "dbSubeKodu", "Şube Kodu"},       {"DEPO_KODU", "dbDepoKodu", "Depo Kodu"}};
// Same pairing for the totals box: m_toplamlar[i] shows field alan of entry i, read as a number
// and formatted with tutarBicimi.
constexpr BaslikAlani kToplam[] = {{"brut_toplam", "numBrutToplam", "Brüt Toplam"},
                                   {"iskonto", "numIskonto", "İskonto"},
                                   {"aratoplam", "numAraToplam", "Ara Toplam"},
                                   {"kdv", "numKdv", "KDV"},
                                   {"genel_toplam", "numGenelToplam", "Genel Toplam"}};

// Creates a read-only edit named for lookup by object name; sayi right-aligns it so numbers line
// up.
QLineEdit* saltOkunur(const char* ad, QWidget* parent, bool sayi) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(ad));
    e->setReadOnly(true);
    if (sayi)
        e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return e;
}

} // namespace

// Both queries run on the company database of the context, so dbSirket must be set on the context
// passed in. m_b is declared first, so it is moved in before the queries that dereference it are
// built.
TFrmSiparisDetay::TFrmSiparisDetay(SiparisDetayBaglami baglam, QWidget* parent)
    : QDialog(parent), m_b(std::move(baglam)), m_qrySiparis(*m_b.dbSirket), m_qrySiparisDetay(*m_b.dbSirket) {
    setObjectName(QStringLiteral("TFrmSiparisDetay"));
    setWindowTitle(QStringLiteral("Sipariş Detay"));
    setModal(true);
    // The header query reuses the order transfer's SQL, so the header shows the same fields the
    // transfer reads.
    m_qrySiparis.setSql(SiparisAktarimi::SiparisOnaySql);
    // Lines come from a stored procedure that takes the order number under the same parameter name
    // as the header query.
    m_qrySiparisDetay.setSql(QStringLiteral("EXEC ap_SiparisDetayKalem :siparis_no"));

    auto* lay = new QVBoxLayout(this);
    auto* ust = new QHBoxLayout;
    auto* bilgi = new QGroupBox(QStringLiteral("Sipariş Bilgileri"), this);
    bilgi->setObjectName(QStringLiteral("grpSiparisBilgileri"));
    auto* bf = new QGridLayout(bilgi);
    int i = 0;
    for (const BaslikAlani& a : kBaslik) {
        QLineEdit* e = saltOkunur(a.ad, bilgi, false);
        // The order note edit is capped at 280 characters, the same limit the reply box enforces.
        if (qstrcmp(a.alan, "siparis_not") == 0)
            e->setMaxLength(280);
        m_baslikAlanlari << e;
        // Two label/edit pairs per grid row: entry i goes to row i/2, label column (i%2)*2 and
        // edit column just right of it; for example i=3 lands in row 1, columns 2 and 3.
        bf->addWidget(new QLabel(QString::fromUtf8(a.baslik), bilgi), i / 2, (i % 2) * 2);
        bf->addWidget(e, i / 2, (i % 2) * 2 + 1);
        ++i;
    }
    // The shipment type combo keeps the code as item data, so basligiGoster can select the item by
    // the SEVKTIPI code the header returns.
    m_cmbSevkTipi = new QComboBox(bilgi);
    m_cmbSevkTipi->setObjectName(QStringLiteral("cmbSevkTipi"));
    m_cmbSevkTipi->addItem(QStringLiteral("NORMAL SEVKİYAT"), QStringLiteral("N"));
    m_cmbSevkTipi->addItem(QStringLiteral("ACİL SEVKİYAT"), QStringLiteral("A"));
    // After the ten header entries i is 10, so the combo takes row 5, columns 0 and 1.
    bf->addWidget(new QLabel(QStringLiteral("Sevk Tipi"), bilgi), i / 2, (i % 2) * 2);
    bf->addWidget(m_cmbSevkTipi, i / 2, (i % 2) * 2 + 1);
    // The whole box is disabled, so the header is display only.
    bilgi->setEnabled(false);
    ust->addWidget(bilgi, 3);

    auto* toplam = new QGroupBox(QStringLiteral("Alt Toplamlar"), this);
    toplam->setObjectName(QStringLiteral("grpAltToplamlar"));
    auto* tf = new QFormLayout(toplam);
    for (const BaslikAlani& a : kToplam) {
        QLineEdit* e = saltOkunur(a.ad, toplam, true);
        m_toplamlar << e;
        tf->addRow(QString::fromUtf8(a.baslik), e);
    }
    toplam->setEnabled(false);
    ust->addWidget(toplam, 1);
    lay->addLayout(ust);

    m_grid = new GridView(QStringLiteral("cxGrid1DBTableView1"), this);
    m_grid->addColumns({
        {"cxGrid1DBTableView1SIRA", "Sira", "SIRA", 40},
        {"cxGrid1DBTableView1stok_kodu", "Stok Kodu", "stok_kodu", 110},
        {"cxGrid1DBTableView1stok_adi", "Ürün Adı", "stok_adi", 200},
        {"cxGrid1DBTableView1sp_not", "Not", "sp_not", 100},
        {"cxGrid1DBTableView1marka", "Marka", "marka", 80},
        {"cxGrid1DBTableView1URETICI_KODU", "Üretici Kodu", "URETICI_KODU", 90},
        {"cxGrid1DBTableView1RAF_KODU", "Raf Kodu", "RAF_KODU", 60},
        {"cxGrid1DBTableView1brutfiyat", "Brüt Fiyatı", "brutfiyat", 80, ",0.00;-,0.00"},
        {"cxGrid1DBTableView1miktar", "Miktar", "miktar", 50, "0"},
        {"cxGrid1DBTableView1genel_isk1", "Genel 1 %", "genel_isk1", 55},
        {"cxGrid1DBTableView1genel_isk2", "Genel 2 %", "genel_isk2", 55},
        {"cxGrid1DBTableView1genel_isk3", "Genel 3 %", "genel_isk3", 55},
        {"cxGrid1DBTableView1isk1", "İsk1 %", "isk1", 45},
        {"cxGrid1DBTableView1isk2", "İsk2 %", "isk2", 45},
        {"cxGrid1DBTableView1isk3", "İsk3 %", "isk3", 45},
        {"cxGrid1DBTableView1isk4", "İsk4 %", "isk4", 45},
        {"cxGrid1DBTableView1isk5", "İsk5 %", "isk5", 45},
        {"cxGrid1DBTableView1isk6", "İsk6 %", "isk6", 45},
        {"cxGrid1DBTableView1netfiyat", "Net Fiyat", "netfiyat", 80, ",0.000;-,0.000"},
        {"cxGrid1DBTableView1nettoplam", "Net Toplam", "nettoplam", 90, ",0.00;-,0.00"},
        {"cxGrid1DBTableView1stok_bakiye", "Stok Bakiye", "stok_bakiye", 70},
        {"cxGrid1DBTableView1tutar", "Tutar", "tutar", 90, ",0.00;-,0.00"},
        {"cxGrid1DBTableView1iskonto_yapilmis_tutar", "İskontolu Tutar", "iskonto_yapilmis_tutar", 90,
         ",0.00;-,0.00"},
        {"cxGrid1DBTableView1kdv_tutar", "Kdv Tutar", "kdv_tutar", 80, ",0.00;-,0.00"},
    });
    // Footer sums of the three money columns, computed by the grid from the loaded lines.
    for (const char* f : {"tutar", "iskonto_yapilmis_tutar", "kdv_tutar"})
        m_grid->addSummary(QLatin1String(f), QString(), grid::skSum, QStringLiteral("#,##0.00"));
    m_grid->setSortingEnabled(false);
    // Lines with a positive isk4 discount get the highlight colour; any other row, or one whose
    // value throws while being read, keeps the default style.
    m_grid->setRowStyle([](const GridRow& r) {
        CellStyle s;
        try {
            if (r.value(QStringLiteral("isk4")).toDouble() > 0)
                s.background = settings::renkQColor(9079551); // StyleKirmizi
        } catch (...) {
            // a row that cannot be judged is painted normally
        }
        return s;
    });
    // The grid's right-click menu offers only line delete; a double click opens the line change
    // form for the clicked result row.
    auto* satirSil = new QAction(QStringLiteral("Satir Sil"), m_grid);
    satirSil->setObjectName(QStringLiteral("SatirSil"));
    m_grid->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_grid->addAction(satirSil);
    connect(satirSil, &QAction::triggered, this, &TFrmSiparisDetay::SatirSilClick);
    connect(m_grid, &GridView::rowDoubleClicked, this, &TFrmSiparisDetay::SatirDegistir);
    lay->addWidget(m_grid, 1);

    auto* alt = new QHBoxLayout;
    auto* netsisBilgi = new QGroupBox(QStringLiteral("Netsis Bilgi Ekranı"), this);
    netsisBilgi->setObjectName(QStringLiteral("grpNetsisBilgi"));
    auto* nf = new QFormLayout(netsisBilgi);
    m_edtSiparisNo = new QLineEdit(netsisBilgi);
    m_edtSiparisNo->setObjectName(QStringLiteral("edtSiparisNo"));
    // The document number is limited to 15 characters and the series to 1; belgeNoGecerli checks
    // the number again before a transfer.
    m_edtSiparisNo->setMaxLength(15);
    nf->addRow(QStringLiteral("Sipariş No"), m_edtSiparisNo);
    m_dtSipTarih = new QDateEdit(netsisBilgi);
    m_dtSipTarih->setObjectName(QStringLiteral("dtSipTarih"));
    m_dtSipTarih->setCalendarPopup(true);
    m_dtSipTarih->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    nf->addRow(QStringLiteral("Tarih"), m_dtSipTarih);
    m_edtSeriNo = new QLineEdit(netsisBilgi);
    m_edtSeriNo->setObjectName(QStringLiteral("edtSeriNo"));
    m_edtSeriNo->setMaxLength(1);
    nf->addRow(QStringLiteral("Seri"), m_edtSeriNo);
    m_chkBasim = new QCheckBox(QStringLiteral("Basım"), netsisBilgi);
    m_chkBasim->setObjectName(QStringLiteral("chkBasim"));
    nf->addRow(QString(), m_chkBasim);
    m_lblPlasiyerKodu = new QLabel(QStringLiteral("Plasiyer Kodu"), netsisBilgi);
    m_lblPlasiyerKodu->setObjectName(QStringLiteral("lblPlasiyerKodu"));
    m_cmbPlasiyerKodu = new QComboBox(netsisBilgi);
    m_cmbPlasiyerKodu->setObjectName(QStringLiteral("cmbPlasiyerKodu"));
    nf->addRow(m_lblPlasiyerKodu, m_cmbPlasiyerKodu);
    // The salesperson picker stays hidden unless the IsPlasiyerChange setting is on, in which case
    // FormShow fills and shows it.
    m_lblPlasiyerKodu->hide();
    m_cmbPlasiyerKodu->hide();
    alt->addWidget(netsisBilgi);

    auto* cevap = new QGroupBox(QStringLiteral("Cevap"), this);
    cevap->setObjectName(QStringLiteral("grpCevap"));
    auto* cl = new QVBoxLayout(cevap);
    m_edtCevap = new QTextEdit(cevap);
    m_edtCevap->setObjectName(QStringLiteral("edtCevap"));
    m_edtCevap->setAcceptRichText(true);
    // Keeps the reply to 280 characters. Longer text is cut and put back as plain text, with
    // signals blocked so setPlainText does not re-enter this handler, and the cursor is moved to
    // the end so typing continues there.
    connect(m_edtCevap, &QTextEdit::textChanged, this, [this] {
        const QString t = m_edtCevap->toPlainText();
        if (t.size() > 280) {
            const QSignalBlocker b(m_edtCevap);
            m_edtCevap->setPlainText(t.left(280));
            m_edtCevap->moveCursor(QTextCursor::End);
        }
    });
    cl->addWidget(m_edtCevap);
    auto* butonlar = new QHBoxLayout;
    m_actTicari = new QPushButton(QStringLiteral("Netsis'e Aktar"), cevap);
    m_actTicari->setObjectName(QStringLiteral("actTicari"));
    m_actSiparisSil = new QPushButton(QStringLiteral("Siparişi Sil"), cevap);
    m_actSiparisSil->setObjectName(QStringLiteral("actSiparisSil"));
    m_actMuhasebeOnay = new QPushButton(QStringLiteral("Muhasebe Onay"), cevap);
    m_actMuhasebeOnay->setObjectName(QStringLiteral("actMuhasebeOnay"));
    butonlar->addWidget(m_actTicari);
    butonlar->addWidget(m_actSiparisSil);
    butonlar->addWidget(m_actMuhasebeOnay);
    cl->addLayout(butonlar);
    alt->addWidget(cevap, 1);
    connect(m_actTicari, &QPushButton::clicked, this, &TFrmSiparisDetay::actTicariExecute);
    connect(m_actSiparisSil, &QPushButton::clicked, this, &TFrmSiparisDetay::actSiparisSilExecute);
    connect(m_actMuhasebeOnay, &QPushButton::clicked, this, &TFrmSiparisDetay::actMuhasebeOnayExecute);

    auto* finans = new QGroupBox(QStringLiteral("Finans"), this);
    finans->setObjectName(QStringLiteral("grpFinans"));
    auto* ff = new QFormLayout(finans);
    // The finance fields are filled by finansHesapla only when the order has lines.
    m_numBorc = saltOkunur("numBorc", finans, true);
    m_numAlacak = saltOkunur("numAlacak", finans, true);
    m_numBakiye = saltOkunur("numBakiye", finans, true);
    m_edtPuan = saltOkunur("edtPuan", finans, false);
    ff->addRow(QStringLiteral("Borç"), m_numBorc);
    ff->addRow(QStringLiteral("Alacak"), m_numAlacak);
    ff->addRow(QStringLiteral("Bakiye"), m_numBakiye);
    ff->addRow(QStringLiteral("PUAN"), m_edtPuan);
    auto* yaslandirma = new QToolButton(finans);
    yaslandirma->setObjectName(QStringLiteral("btnYaslandirma"));
    yaslandirma->setText(QStringLiteral("..."));
    yaslandirma->setToolTip(QStringLiteral("Borç Yaşlandırma Listesi"));
    ff->addRow(QString(), yaslandirma);
    connect(yaslandirma, &QToolButton::clicked, this, &TFrmSiparisDetay::YaslandirmaClick);
    alt->addWidget(finans);
    lay->addLayout(alt);
}

// Returns a header field as text, or an empty string when the header query is closed or returned
// no row, so callers can test isEmpty instead of checking the query.
QString TFrmSiparisDetay::baslikAlani(const char* ad) const {
    return m_qrySiparis.isOpen() && !m_qrySiparis.isEmpty()
               ? m_qrySiparis.fieldByName(QLatin1String(ad)).asString()
               : QString();
}

// The balance belongs to kayit_carikodu when the header has one, and otherwise to the order's own
// cari_kodu.
QString TFrmSiparisDetay::bakiyeCarisi() const {
    const QString kayit = baslikAlani("kayit_carikodu");
    return kayit.isEmpty() ? baslikAlani("cari_kodu") : kayit;
}

// Resets the transfer inputs to today's date and to the print and series defaults from settings
// before loading, so they are set even when the load fails. A failed load or an order without
// lines returns early, leaving the delete and approval buttons at their default visibility and the
// salesperson picker hidden.
void TFrmSiparisDetay::FormShow() {
    m_edtCevap->clear();
    m_dtSipTarih->setDate(QDate::currentDate());
    m_chkBasim->setChecked(m_b.props->IsPrintCheck);
    m_edtSeriNo->setText(m_b.props->SeriNo);
    if (!SiparisYukle() || m_qrySiparisDetay.isEmpty())
        return;
    // Delete is hidden for one fixed company brand value; approval shows only when the
    // MuhasebeOnay setting is on.
    m_actSiparisSil->setVisible(m_b.props->FCompanyBr != QLatin1String("Kordin"));
    m_actMuhasebeOnay->setVisible(m_b.props->MuhasebeOnay);
    if (m_b.props->IsPlasiyerChange) {
        m_cmbPlasiyerKodu->clear();
        // Each item reads "code - description" and carries the code as data, which
        // actTicariExecute sends as the salesperson code.
        const db::ResultSetPtr r = siparisdetay::plasiyerler(*m_b.dbSirket);
        const int kod = r->columnIndex(QStringLiteral("PLASIYER_KODU"));
        const int aciklama = r->columnIndex(QStringLiteral("PLASIYER_ACIKLAMA"));
        for (int i = 0; i < r->rowCount(); ++i)
            m_cmbPlasiyerKodu->addItem(r->at(i, kod).toString() + QStringLiteral(" - ") +
                                           r->at(i, aciklama).toString(),
                                       r->at(i, kod));
        m_lblPlasiyerKodu->show();
        m_cmbPlasiyerKodu->show();
    }
}

// Closes before rebinding so that open runs the query again with the current SiparisNo, then
// refreshes the shown header.
void TFrmSiparisDetay::basligiYukle() {
    m_qrySiparis.close();
    m_qrySiparis.setParam(QStringLiteral("siparis_no"), ParamType::Integer, SiparisNo);
    m_qrySiparis.open();
    basligiGoster();
}

void TFrmSiparisDetay::basligiGoster() {
    int i = 0;
    for (const BaslikAlani& a : kBaslik) {
        QString deger = baslikAlani(a.alan);
        // The date is taken as a date-time and shown with day, month, year and time instead of as
        // raw field text.
        if (qstrcmp(a.alan, "tarih") == 0 && !m_qrySiparis.isEmpty())
            deger = m_qrySiparis.fieldByName(QStringLiteral("tarih"))
                        .asDateTime()
                        .toString(QStringLiteral("dd.MM.yyyy HH:mm"));
        QLineEdit* e = m_baslikAlanlari[i++];
        e->setText(deger);
        e->setCursorPosition(0); // a long name shows its start, not its end
    }
    // findData gives -1 for a missing or unknown SEVKTIPI code, and setCurrentIndex(-1) leaves the
    // combo with no selection.
    const int sevk = m_cmbSevkTipi->findData(baslikAlani("SEVKTIPI"));
    m_cmbSevkTipi->setCurrentIndex(sevk);
    i = 0;
    for (const BaslikAlani& a : kToplam) {
        // With no header row, every total shows zero.
        const double v =
            m_qrySiparis.isEmpty() ? 0.0 : m_qrySiparis.fieldByName(QLatin1String(a.alan)).asFloat();
        m_toplamlar[i++]->setText(tutarBicimi().format(v));
    }
}

// Keeps the focused row across the reload, clamped to the new row count. With row 7 focused and 5
// rows after a delete, row 4 gets focus; with no rows, nothing is focused.
void TFrmSiparisDetay::kalemleriYukle() {
    const int odak = m_grid->focusedRow();
    m_qrySiparisDetay.close();
    m_qrySiparisDetay.setParam(QStringLiteral("siparis_no"), ParamType::Integer, SiparisNo);
    m_qrySiparisDetay.open();
    m_grid->setQuery(m_qrySiparisDetay);
    if (odak >= 0 && m_grid->rowCount() > 0)
        m_grid->setFocusedRow(qMin(odak, m_grid->rowCount() - 1));
}

// The score is read separately from the balance, by order number.
void TFrmSiparisDetay::finansHesapla() {
    const siparisdetay::CariBakiye b = siparisdetay::cariBakiye(*m_b.dbSirket, bakiyeCarisi());
    m_numBorc->setText(tutarBicimi().format(b.borc));
    m_numAlacak->setText(tutarBicimi().format(b.alacak));
    m_numBakiye->setText(tutarBicimi().format(b.bakiye));
    m_edtPuan->setText(siparisdetay::siparisPuani(*m_b.dbSirket, SiparisNo));
}

// Loads the header first, then the lines; the branch code and the finance figures are taken only
// when there are lines. Only db::DbError is caught and reported here; other exceptions reach the
// caller.
bool TFrmSiparisDetay::SiparisYukle() {
    try {
        basligiYukle();
        kalemleriYukle();
        if (!m_qrySiparisDetay.isEmpty()) {
            // fSubeKodu falls back to 0 when the header is empty.
            fSubeKodu = m_qrySiparis.isEmpty()
                            ? 0
                            : m_qrySiparis.fieldByName(QStringLiteral("SUBE_KODU")).asInteger();
            finansHesapla();
        }
        return true;
    } catch (const db::DbError& e) {
        UyariGoster(QStringLiteral("Sipariş Açılamadı : ") + e.message(), uyDikkat);
        return false;
    }
}

// Recomputes the totals on the server for the order and its customer, then rereads the header so
// the totals box shows them.
void TFrmSiparisDetay::actAltHesapExecute() {
    siparisdetay::altToplamHesapla(*m_b.dbSirket, SiparisNo, baslikAlani("cari_kodu"));
    basligiYukle();
}

// After a confirmed delete by the line's inckeyno, the lines are reloaded and the totals
// recomputed; the score is reread even when nothing was deleted.
void TFrmSiparisDetay::SatirSilClick() {
    const int satir = m_grid->focusedRow();
    if (satir >= 0 && OnayAl(QStringLiteral("Satır silinecek eminmisiniz..."))) {
        siparisdetay::satirSil(*m_b.dbSirket, m_grid->focusedValue(QStringLiteral("inckeyno")).toLongLong());
        kalemleriYukle();
        actAltHesapExecute();
    }
    m_edtPuan->setText(siparisdetay::siparisPuani(*m_b.dbSirket, SiparisNo));
}

// Does nothing unless the SiparisDegisim setting allows changes. resultRow indexes the grid's
// result set directly, and each value is looked up by column name in that row.
void TFrmSiparisDetay::SatirDegistir(int resultRow) {
    if (!m_b.props->SiparisDegisim || resultRow < 0)
        return;
    const db::ResultSetPtr r = m_grid->result();
    const auto v = [&](const char* f) { return r->at(resultRow, r->columnIndex(QLatin1String(f))); };
    TfrmSepetStokGuncel frm(*m_b.dbSirket, this);
    frm.fIncKeyNo = v("inckeyno").toLongLong();
    frm.setUrun(v("STOK_KODU").toString(), v("stok_adi").toString(), v("brutfiyat").toDouble(),
                v("stok_bakiye").toDouble(), v("br1_payda").toDouble());
    frm.setMiktar(v("miktar").toDouble());
    // Discounts isk1 to isk6 are copied into the form; with SiparisIskontoDegistiremesin set, the
    // spin boxes named numISK1 to numISK6 are disabled.
    for (int i = 1; i <= 6; ++i) {
        frm.setIskonto(i, v(QStringLiteral("isk%1").arg(i).toLatin1().constData()).toDouble());
        if (m_b.props->SiparisIskontoDegistiremesin)
            if (auto* e = frm.findChild<QSpinBox*>(QStringLiteral("numISK%1").arg(i)))
                e->setEnabled(false);
    }
    // When the dialogCalistir hook is set, it runs the form instead of exec().
    if (m_b.dialogCalistir)
        m_b.dialogCalistir(frm);
    else
        frm.exec();
    // Reloads the lines, recomputes the totals and rereads the score whatever the form returned.
    kalemleriYukle();
    actAltHesapExecute();
    m_edtPuan->setText(siparisdetay::siparisPuani(*m_b.dbSirket, SiparisNo));
}

// Does nothing when the opener supplied no aging report.
void TFrmSiparisDetay::YaslandirmaClick() {
    if (m_b.yaslandirmaRaporu)
        m_b.yaslandirmaRaporu(this, baslikAlani("cari_kodu"));
}

// Acts only on an order whose muhasebe_onay is "H"; any other value returns without a message.
// With the Yaslandirma setting, the aging report is shown before the confirmation, and the
// approval records the user's code before the dialog closes.
void TFrmSiparisDetay::actMuhasebeOnayExecute() {
    if (baslikAlani("muhasebe_onay") != QLatin1String("H"))
        return;
    if (m_b.props->Yaslandirma)
        YaslandirmaClick();
    if (!OnayAl(QStringLiteral("Sipariş Carinin Muhasebe problemi yoksa onaylanacak eminmisiniz...")))
        return;
    siparisdetay::muhasebeOnayla(*m_b.dbSirket, SiparisNo, m_b.user->KullaniciKodu);
    accept();
}

// After a confirmed delete the dialog closes even when siparisSil refused, once the warning has
// been shown.
void TFrmSiparisDetay::actSiparisSilExecute() {
    if (!OnayAl(QStringLiteral("Sipariş Silinecek Eminmisiniz")))
        return;
    if (!siparisdetay::siparisSil(*m_b.dbSirket, SiparisNo, m_b.user->KullaniciKodu))
        UyariGoster(
            QStringLiteral("Sipariş beklemede değil; aktarılmış ya da silinmiş bir sipariş silinemez."),
            uyDikkat);
    accept();
}

// Checks run in order, and each failure returns with the dialog open: approval still pending when
// approval is required, an open query with no lines, an invalid document number (which gets
// focus), and a header without a customer code. Past these checks the dialog closes at the end,
// including when the user declines the confirmation, unless the transfer throws.
void TFrmSiparisDetay::actTicariExecute() {
    if (m_b.props->MuhasebeOnay && baslikAlani("muhasebe_onay") == QLatin1String("H")) {
        UyariGoster(QStringLiteral("Muhasebe Onayından sonra netsise çevirebilirsiniz...."), uyDikkat);
        return;
    }
    if (m_qrySiparisDetay.isOpen() && m_qrySiparisDetay.isEmpty()) {
        UyariGoster(QStringLiteral("Siparişte Kalem Bilgileri Bulunamadı"), uyDikkat);
        return;
    }
    if (!siparisdetay::belgeNoGecerli(m_edtSiparisNo->text())) {
        m_edtSiparisNo->setFocus();
        return;
    }
    const QString cariKodu = baslikAlani("cari_kodu");
    if (cariKodu.isEmpty()) {
        UyariGoster(QStringLiteral("Sipariş Üst Bilgileri Bulunamadı"), uyDikkat);
        return;
    }
    if (OnayAl(QStringLiteral("Sipariş Netsis'e Aktarılacak. Eminmisiniz"))) {
        // The transfer gets the company database, the ERP link, the settings and the user from
        // this context.
        SiparisAktarimi aktarim({m_b.dbSirket, m_b.netsis, m_b.props, m_b.user, {}, 120, {}});
        const int no = m_qrySiparis.fieldByName(QStringLiteral("siparis_no")).asInteger();
        // An order that is no longer waiting is refused before any request is built.
        if (!aktarim.OnayBekliyorMu(no)) {
            UyariGoster(QStringLiteral("Sipariş sisteme aktarılmış tekrar aktaramazsınız.."), uyDikkat);
        } else {
            fSubeKodu = m_qrySiparis.fieldByName(QStringLiteral("SUBE_KODU")).asInteger();
            SiparisAktarimi::Istek istek;
            istek.siparisNo = no;
            istek.kilitliyiAtla = false;
            istek.belgeNo = m_edtSiparisNo->text();
            istek.numaraAl = m_b.props->SeriOtomatik;
            istek.seri = m_edtSeriNo->text();
            istek.tarih = m_dtSipTarih->date();
            if (m_b.props->IsPlasiyerChange)
                istek.plasiyerKodu = m_cmbPlasiyerKodu->currentData().toString();
            istek.cevap = m_edtCevap->toPlainText();
            istek.bas = m_chkBasim->isChecked();
            // Called back by the transfer to show the success message.
            istek.isaretlendi = [] {
                UyariGoster(QStringLiteral("Sipariş hatasız bir şekilde Netsis'e aktarıldı..."), uyOlumlu);
            };
            SiparisAktarimi::Sonuc sonuc;
            // On a database error, the document number the transfer last used is put into the
            // number edit so the user sees it, and the error is rethrown, which leaves the dialog
            // open.
            try {
                sonuc = aktarim.aktar(istek);
            } catch (const db::DbError&) {
                if (!aktarim.sonBelgeNo().isEmpty())
                    m_edtSiparisNo->setText(aktarim.sonBelgeNo());
                throw;
            }
            // Atlandi gets the same warning as an order that was already transferred.
            if (sonuc == SiparisAktarimi::Sonuc::Atlandi) {
                UyariGoster(QStringLiteral("Sipariş sisteme aktarılmış tekrar aktaramazsınız.."), uyDikkat);
            } else {
                // After a transfer, with the IsIrsaliye setting on, the user may turn the
                // customer's orders into a dispatch note through the irsaliyelestir hook. The
                // question is asked before the hook is checked, so it appears even when no hook is
                // set.
                if (m_b.props->IsIrsaliye &&
                    OnayAl(QStringLiteral("Siparişi ve bakiyeleri irsaliyeye çevirmek istiyormusunuz?")) &&
                    m_b.irsaliyelestir)
                    m_b.irsaliyelestir(this, cariKodu);
            }
        }
    }
    accept();
}

// SiparisNo is set before FormShow because the loads bind it. The dialog is sized to the available
// area of the parent window's screen, or of its own screen when there is no parent, and then
// marked maximised.
void SiparisDetayAc(QWidget* parent, const SiparisDetayBaglami& baglam, int siparisNo) {
    TFrmSiparisDetay frm(baglam, parent);
    frm.SiparisNo = siparisNo;
    frm.FormShow();
    // The screen's work area first: without a window manager (or before it
    // answers) the maximised state alone leaves the dialog at its own size.
    const QWidget* ust = parent ? parent->window() : nullptr;
    if (QScreen* ekran = ust && ust->screen() ? ust->screen() : frm.screen())
        frm.setGeometry(ekran->availableGeometry());
    frm.setWindowState(frm.windowState() | Qt::WindowMaximized);
    frm.exec();
}
