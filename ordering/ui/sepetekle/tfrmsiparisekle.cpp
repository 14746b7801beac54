/*
 * Implements the add-to-basket dialog for one product of the current customer. kur builds
 * fixed-position widgets, and the opener puts the shared stock record's code, prices and states
 * into them through bilgileriYaz. The first showEvent then runs FormShow once. FormShow reads the
 * factory combo that bilgileriYaz set, calls SepetKotrol on the record, and fills the rest of the
 * fields and the visibility. Both buttons and Escape pass through FormCloseQuery: it checks the
 * quantity, the minimum multiple and the discount limit, may offer to round up to a whole box, and
 * writes the row with sepet::sepeteYaz. The pocket discount and its price are kept in step by
 * their editing-finished slots.
 */
#include "ordering/ui/sepetekle/tfrmsiparisekle.h"

#include "app/core/common/messages.h"
#include "app/core/session/tprogramuser.h"
#include "app/core/settings/tproperties.h"
#include "app/ui/widgets/tiklanirresim.h"
#include "catalogue/core/stokbilgi/tstokbilgi.h"
#include "catalogue/ui/stokbilgi/katalogsimgeleri.h"
#include "ordering/core/sepetekle/sepethesap.h"
#include "ordering/core/sepetekle/sepetkaydi.h"
#include "ordering/ui/sepetekle/parakutusu.h"

#include <QColor>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>

namespace {

// These are the format patterns given to every ParaKutusu in the dialog: one for amounts and one
// for counts.
const QString kTutarBicimi = QStringLiteral(",0.00 TL;-,0.00 TL");
const QString kAdetBicimi = QStringLiteral(",0. ;-,0.");
// The same white-on-red style marks an out-of-stock state and the quantity in update mode.
const char kKirmizi[] = "background-color: rgb(255, 0, 0); color: rgb(255, 255, 255);";

// Names a widget and places it at absolute coordinates in its parent, 24 pixels high by default.
// The whole layout is pixel-fixed, matching setFixedSize.
template <typename W> W* yer(W* w, const char* ad, int x, int y, int en, int boy = 24) {
    w->setObjectName(QString::fromUtf8(ad));
    w->setGeometry(x, y, en, boy);
    return w;
}

// Makes a right-aligned caption. Every call in this file passes its own width, so the default of
// 118 is not used here.
QLabel* etiket(QWidget* ebeveyn, const char* ad, const char* yazi, int x, int y, int en = 118) {
    auto* l = yer(new QLabel(QString::fromUtf8(yazi), ebeveyn), ad, x, y, en);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

// The stock-state image combo: value -> picture and description.
void durumlariDoldur(QComboBox* c) {
    // Each entry pairs a stored value with its shown text. "3MAL" has an empty text, so it appears
    // with its picture only. Selection goes through findData, so the order of entries does not
    // matter.
    static const std::pair<const char*, const char*> kDurumlar[] = {
        {"1VAR", "Var"},        {"5YOK", "Yok"},        {"2KRT", "Kritik"}, {"3YOL", "Tedarik Sürecinde"},
        {"4SU", "Sipariş İle"}, {"3ARA", "Arayınız.."}, {"3MAL", ""}};
    for (const auto& [deger, yazi] : kDurumlar)
        c->addItem(katalog::stokDurumSimgesi(QString::fromLatin1(deger)), QString::fromUtf8(yazi),
                   QString::fromLatin1(deger));
    // No item is selected until sec picks one, so a product whose state is missing shows an empty
    // combo.
    c->setCurrentIndex(-1);
}

// findData gives -1 for a value not in the list, which clears the selection instead of leaving an
// earlier one.
void sec(QComboBox* c, const QString& deger) {
    c->setCurrentIndex(c->findData(deger));
}

} // namespace

// The dialog moves the context into its own copy, so the caller's Baglam is not needed afterwards.
TfrmSiparisEkle::TfrmSiparisEkle(Baglam baglam, QWidget* parent) : QDialog(parent), m_b(std::move(baglam)) {
    setObjectName(QStringLiteral("TfrmSiparisEkle"));
    setWindowTitle(QStringLiteral("Sipariş Ekle"));
    // The window is frameless, so it has no title bar to drag. eventFilter moves it instead when
    // the outer panel is dragged.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(470, 509);
    setModal(true);
    kur();
}

void TfrmSiparisEkle::kur() {
    // Outer panel with a static edge; the user drags the dialog by it.
    m_pnlDis = yer(new QFrame(this), "pnlDis", 0, 0, 470, 509);
    m_pnlDis->setFrameShape(QFrame::StyledPanel);
    m_pnlDis->setFrameShadow(QFrame::Sunken);
    // The filter catches presses and moves on the outer panel; see eventFilter.
    m_pnlDis->installEventFilter(this);

    m_lblSepet = yer(new QLabel(QStringLiteral("Sepete Ürün Ekleme"), m_pnlDis), "lblSepet", 8, 6, 454, 30);
    m_lblSepet->setAlignment(Qt::AlignCenter);
    QFont baslik = m_lblSepet->font();
    baslik.setBold(true);
    baslik.setPointSizeF(baslik.pointSizeF() * 1.35);
    m_lblSepet->setFont(baslik);
    // Mouse events pass through the title label to pnlDis beneath it, so the dialog can also be
    // dragged by its title.
    m_lblSepet->setAttribute(Qt::WA_TransparentForMouseEvents);

    // Prices and states: display only.
    m_pnlUst = yer(new QFrame(m_pnlDis), "pnlUst", 8, 40, 454, 292);
    m_pnlUst->setFrameShape(QFrame::StyledPanel);
    // Disabling the panel makes every child read-only and unfocusable, so none of the values here
    // can be changed.
    m_pnlUst->setEnabled(false);
    // Display only, but readable: disabled values in dark text.
    QPalette okunur = m_pnlUst->palette();
    // Disabled text in these three roles is drawn in near-black instead of the usual grey, so the
    // values stay readable.
    for (const auto rol : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        okunur.setColor(QPalette::Disabled, rol, QColor(32, 32, 32));
    m_pnlUst->setPalette(okunur);
    QWidget* u = m_pnlUst;
    m_lblStok = etiket(u, "lblStok", "Stok Kodu  :", 4, 8, 150);
    m_edtStokKodu = yer(new QLineEdit(u), "edtStokKodu", 158, 8, 286);
    etiket(u, "lblStokAdi", "Stok Adı  :", 4, 38, 150);
    m_edtStokAdi = yer(new QPlainTextEdit(u), "edtStokAdi", 158, 38, 286, 44);
    m_edtStokAdi->setReadOnly(true);
    m_lblListeFiat = etiket(u, "lblListeFiat", "Liste Fiyatı  :", 4, 90, 150);
    m_numListeFiat = yer(new ParaKutusu(kTutarBicimi, 2, -1e12, 1e12, u), "numListeFiat", 158, 90, 140);
    m_lblNetFiat = etiket(u, "lblNetFiat", "Net Fiyatı  :", 4, 118, 150);
    m_numNetFiat = yer(new ParaKutusu(kTutarBicimi, 2, -1e12, 1e12, u), "numNetFiat", 158, 118, 140);
    m_lblKDVliNetFiyat = etiket(u, "lblKDVliNetFiyat", "KDV'li Net Fiyatı  :", 4, 146, 150);
    m_numKDVliNetFiyat =
        yer(new ParaKutusu(kTutarBicimi, 2, -1e12, 1e12, u), "numKDVliNetFiyat", 158, 146, 140);
    etiket(u, "lblMinSiparis", "Min.Sip. Adedi  :", 4, 174, 150);
    m_numMinSiparis = yer(new ParaKutusu(kAdetBicimi, 0, -1e9, 1e9, u), "numMinSiparis", 158, 174, 80);

    // The box-quantity panel sits beside the minimum order. FormShow shows it only when KoliAdedi
    // is greater than 1.
    m_pnlKoli = yer(new QFrame(u), "pnlKoli", 246, 172, 200, 28);
    yer(new QLabel(QStringLiteral("Koli Adedi:"), m_pnlKoli), "lblKoli", 4, 2, 80);
    m_numKoli = yer(new ParaKutusu(kAdetBicimi, 0, -1e9, 1e9, m_pnlKoli), "numKoli", 90, 2, 80);
    m_pnlKoli->setVisible(false);

    etiket(u, "lblDurum", "Stok Durumu  :", 4, 226, 150);
    // There are three warehouse columns, placed 96 px apart at x = 158, 254 and 350. FormShow
    // hides the second and third when the search grid hides them.
    static const char* const kPanel[] = {"pnlDepo", "pnlDepo1", "pnlDepo2"};
    static const char* const kBaslik[] = {"lblDepo", "lblDepo1", "lblDepo2"};
    static const char* const kCombo[] = {"cmbDurum", "cmbDurum1", "cmbDurum2"};
    for (int i = 0; i < 3; ++i) {
        m_pnlDepo[i] = yer(new QFrame(u), kPanel[i], 158 + 96 * i, 206, 92, 50);
        m_pnlDepoBaslik[i] = yer(new QLabel(m_pnlDepo[i]), kBaslik[i], 0, 0, 92, 20);
        m_pnlDepoBaslik[i]->setAlignment(Qt::AlignCenter);
        m_cmbDurum[i] = yer(new QComboBox(m_pnlDepo[i]), kCombo[i], 0, 22, 92, 26);
        durumlariDoldur(m_cmbDurum[i]);
    }
    m_pnlFabrika = yer(new QFrame(u), "PnlFabrika", 158, 258, 286, 30);
    m_pnlFabrikaBaslik = yer(new QLabel(m_pnlFabrika), "lblFabrika", 0, 3, 120, 24);
    m_cmbDurumFabrika = yer(new QComboBox(m_pnlFabrika), "cmbDurumFabrika", 124, 2, 92, 26);
    // The factory combo holds "1" with the factory icon and "0". FormShow compares the current
    // data with "1".
    m_cmbDurumFabrika->addItem(katalog::fabrikaStokSimgesi(), QStringLiteral("Var"), QStringLiteral("1"));
    m_cmbDurumFabrika->addItem(QStringLiteral("Yok"), QStringLiteral("0"));
    m_cmbDurumFabrika->setCurrentIndex(-1);

    // The picture opens the product picture; outside the disabled panel so it can be clicked.
    m_pnlResim = yer(new QFrame(m_pnlDis), "pnlResim", 8 + 340, 40 + 88, 104, 76);
    m_imgResim = yer(new TiklanirResim(m_pnlResim), "imgResim", 2, 2, 100, 72);
    m_imgResim->setCursor(Qt::PointingHandCursor);
    m_imgResim->setAlignment(Qt::AlignCenter);
    m_imgResim->setPixmap(katalog::resimVarSimgesi().pixmap(48, 48));
    m_imgResim->setToolTip(QStringLiteral("Ürün resmi"));
    connect(m_imgResim, &TiklanirResim::clicked, this, &TfrmSiparisEkle::imgResimClick);
    m_pnlResim->setVisible(false);

    // What the user enters.
    auto* alt = yer(new QFrame(m_pnlDis), "pnlAlt", 8, 338, 454, 122);
    alt->setFrameShape(QFrame::StyledPanel);
    etiket(alt, "lblMiktar", "Miktar  :", 4, 6, 150);
    // The quantity is whole numbers from 0 up to sepet::kEnFazlaMiktar.
    m_numMiktar =
        yer(new ParaKutusu(kAdetBicimi, 0, 0, sepet::kEnFazlaMiktar, alt), "numMiktar", 158, 4, 140, 28);
    QFont kalin = m_numMiktar->font();
    kalin.setBold(true);
    m_numMiktar->setFont(kalin);
    m_lblCep = etiket(alt, "lblCep", "Cep İskonto  :", 4, 36, 150);
    // The pocket discount is a percentage from 0 to 100 with two decimals.
    m_numCepIsk =
        yer(new ParaKutusu(QStringLiteral(",0.00;-,0.00"), 2, 0, 100, alt), "numCepIsk", 158, 36, 70);
    m_lblFiyat = etiket(alt, "lblFiyat", "Fiyat", 232, 36, 60);
    m_numFiyat = yer(new ParaKutusu(kTutarBicimi, 2, 0, 1e12, alt), "numFiyat", 298, 36, 146);
    m_lblOzelFiyat = etiket(alt, "lblOzelFiyat", "Özel Fiyat", 4, 64, 150);
    m_numOzelFiyat = yer(new ParaKutusu(kTutarBicimi, 2, 0, 1e12, alt), "numOzelFıyat", 158, 64, 140);
    m_lblNOT = etiket(alt, "lblNOT", "Not  :", 4, 92, 150);
    m_edtNot = yer(new QLineEdit(alt), "edtNot", 158, 92, 286);
    // The line note is limited to 35 characters.
    m_edtNot->setMaxLength(35);
    // These start hidden; FormShow shows them according to the user's rights and the settings.
    for (QWidget* w : std::initializer_list<QWidget*>{m_lblCep, m_numCepIsk, m_lblFiyat, m_numFiyat,
                                                      m_lblOzelFiyat, m_numOzelFiyat, m_lblNOT, m_edtNot})
        w->setVisible(false);
    // Leaving either discount field recomputes the other, so the percent and the price stay in
    // step.
    connect(m_numCepIsk, &QAbstractSpinBox::editingFinished, this, &TfrmSiparisEkle::numCepIskExit);
    connect(m_numFiyat, &QAbstractSpinBox::editingFinished, this, &TfrmSiparisEkle::numFiyatExit);

    m_btnSepeteEkle =
        yer(new QPushButton(QStringLiteral("Sepete Ekle"), m_pnlDis), "btnSepeteEkle", 236, 468, 110, 32);
    m_btnSepeteEkle->setDefault(true);
    m_btnIptal = yer(new QPushButton(QStringLiteral("İptal"), m_pnlDis), "btnIptal", 352, 468, 110, 32);
    // The buttons call the overridden accept and reject, so both closes go through FormCloseQuery.
    connect(m_btnSepeteEkle, &QPushButton::clicked, this, &TfrmSiparisEkle::accept);
    connect(m_btnIptal, &QPushButton::clicked, this, &TfrmSiparisEkle::reject);
    // Qt skips hidden widgets in this chain, so Tab goes straight from the quantity to whichever
    // of the later fields are visible.
    setTabOrder(m_numMiktar, m_numCepIsk);
    setTabOrder(m_numCepIsk, m_numFiyat);
    setTabOrder(m_numFiyat, m_numOzelFiyat);
    setTabOrder(m_numOzelFiyat, m_edtNot);
    setTabOrder(m_edtNot, m_btnSepeteEkle);
    setTabOrder(m_btnSepeteEkle, m_btnIptal);
}

// FormShow reads the factory combo set here to decide whether the factory panel appears.
// FabrikaDurum is turned into the text "1" or "0" to match the combo's data.
void TfrmSiparisEkle::bilgileriYaz() {
    const TStokBilgi& s = *m_b.stokBilgi;
    m_edtStokKodu->setText(s.StokKodu);
    m_numListeFiat->setValue(s.ListeFiat);
    m_numNetFiat->setValue(s.NetFiat);
    m_numKDVliNetFiyat->setValue(s.KdvliNetFiyat);
    sec(m_cmbDurum[0], s.StokDurum);
    sec(m_cmbDurum[1], s.StokDurum1);
    sec(m_cmbDurum[2], s.StokDurum2);
    sec(m_cmbDurumFabrika, QString::number(s.FabrikaDurum));
}

void TfrmSiparisEkle::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // The flag keeps FormShow to the first show only. A later show, for example after a hide,
    // would otherwise reset the quantity the user typed.
    if (!m_gosterildi) {
        m_gosterildi = true;
        FormShow();
    }
}

void TfrmSiparisEkle::FormShow() {
    TStokBilgi& s = *m_b.stokBilgi;
    const AramaGridAyna& a = m_b.ayna;
    const TProgramUser& user = *m_b.user;

    // 1. The search grid's price and store columns.
    m_lblListeFiat->setVisible(a.listeFiat);
    m_numListeFiat->setVisible(a.listeFiat);
    m_lblNetFiat->setVisible(a.netFiat);
    m_numNetFiat->setVisible(a.netFiat);
    m_lblKDVliNetFiyat->setVisible(a.kdvliNetFiat);
    m_numKDVliNetFiyat->setVisible(a.kdvliNetFiat);
    m_cmbDurum[1]->setVisible(a.depo1);
    m_pnlDepo[1]->setVisible(a.depo1);
    m_cmbDurum[2]->setVisible(a.depo2);
    m_pnlDepo[2]->setVisible(a.depo2);
    m_pnlDepoBaslik[0]->setText(a.depoBaslik);
    m_pnlDepoBaslik[1]->setText(a.depo1Baslik);
    m_pnlDepoBaslik[2]->setText(a.depo2Baslik);

    // 2. Factory stock.
    const bool fabrika = m_cmbDurumFabrika->currentData().toString() == QLatin1String("1") && a.fabrika;
    if (fabrika)
        m_pnlFabrikaBaslik->setText(a.fabrikaBaslik);
    m_pnlFabrika->setVisible(fabrika);
    m_cmbDurumFabrika->setVisible(fabrika);

    // 3. Note and special price.
    const bool notVar = user.isPlasiyer() || m_b.props->KalemNot;
    m_lblNOT->setVisible(notVar);
    m_edtNot->setVisible(notVar);
    m_lblOzelFiyat->setVisible(user.IsOzelFiyat);
    m_numOzelFiyat->setVisible(user.IsOzelFiyat);

    // 4.-5. The basket row, and the record into the fields.
    s.SepetKotrol();
    m_numCepIsk->setValue(s.CepIsk);
    m_edtStokAdi->setPlainText(s.StokAdi);
    m_edtNot->setText(s.SatirNot);
    m_numOzelFiyat->setValue(s.OzelFiyat);
    m_numMinSiparis->setValue(s.MinSiparis);
    // The box size and unit are kept for FormCloseQuery's box suggestion and its question text.
    fKoliAdedi = s.KoliAdedi;
    fBirim = s.Birim;

    // 6. Proposed quantity, box and picture.
    m_numMiktar->setValue(m_b.props->MinSiparisGelsin ? s.MinSiparis : 0);
    m_numKoli->setValue(s.KoliAdedi);
    m_pnlKoli->setVisible(s.KoliAdedi > 1);
    // The picture panel is shown only when Image is 1. Raising it keeps it above the upper panel
    // it overlaps.
    m_pnlResim->setVisible(s.Image == 1);
    if (m_pnlResim->isVisibleTo(this))
        m_pnlResim->raise();

    // 7. Out of stock.
    if (s.StokDurum == QLatin1String("5YOK"))
        m_cmbDurum[0]->setStyleSheet(
            QStringLiteral("QComboBox { %1 } QComboBox:disabled { %1 }").arg(QLatin1String(kKirmizi)));

    // 8.
    m_numMiktar->setFocus();

    // 9. Update mode.
    if (!s.Yeni) {
        m_lblSepet->setText(QStringLiteral("Siparişi Güncelle"));
        m_btnSepeteEkle->setText(QStringLiteral("Sepeti Güncelle"));
        m_numMiktar->setStyleSheet(
            QStringLiteral("QDoubleSpinBox { %1 } QDoubleSpinBox:focus { %1 }").arg(QLatin1String(kKirmizi)));
        m_numMiktar->setValue(s.SiparisMiktar);
    }

    // 10. Pocket discount: sales representatives with the right, for products with a limit.
    if (s.IskontoKisit > 0 && user.isPlasiyer() && user.CepIsk) {
        for (QWidget* w : std::initializer_list<QWidget*>{m_lblCep, m_numCepIsk, m_lblFiyat, m_numFiyat})
            w->setVisible(true);
        m_lblStok->setText(QStringLiteral("Stok Kodu  : (") + QString::number(s.IskontoKisit) +
                           QLatin1Char(')'));
    }

    // 11.
    m_numFiyat->setValue(sepet::cepliFiyat(s.NetFiat, m_numCepIsk->value()));
    m_numMiktar->selectAll();
}

// The price is derived from the shown net price and the percent just left.
void TfrmSiparisEkle::numCepIskExit() {
    m_numFiyat->setValue(sepet::cepliFiyat(m_numNetFiat->value(), m_numCepIsk->value()));
}

void TfrmSiparisEkle::numFiyatExit() {
    // Without a net price no percent follows from a price: the discount
    // stays, and the price shows what it gives.
    if (const auto cep = sepet::cepIskontosu(m_numNetFiat->value(), m_numFiyat->value()))
        m_numCepIsk->setValue(*cep);
    else
        m_numFiyat->setValue(sepet::cepliFiyat(m_numNetFiat->value(), m_numCepIsk->value()));
}

void TfrmSiparisEkle::imgResimClick() {
    // Without a resimGoster hook the click does nothing.
    if (m_b.resimGoster)
        m_b.resimGoster(m_edtStokKodu->text(), m_edtStokAdi->toPlainText());
}

bool TfrmSiparisEkle::FormCloseQuery(bool tamam) {
    // The button is disabled for the whole check. The scope guard enables it again on every return
    // that keeps the dialog open, including an exception thrown by sepeteYaz.
    m_btnSepeteEkle->setEnabled(false);
    bool kapanir = false;
    const auto etkinlestir = qScopeGuard([&] {
        if (!kapanir)
            m_btnSepeteEkle->setEnabled(true);
    });
    // An entry still being typed counts.
    m_numMiktar->interpretText();
    m_numCepIsk->interpretText();
    m_numOzelFiyat->interpretText();

    const double q = m_numMiktar->value();
    const int k = fKoliAdedi;
    const bool oneri = sepet::koliOnerisi(q, k);
    // Cancel closes at once, with no checks and no write.
    if (!tamam) {
        kapanir = true;
        return true;
    }
    // A zero quantity just returns focus to the field, with no message.
    if (q <= 0) {
        m_numMiktar->setFocus();
        return false;
    }
    if (!sepet::minimumKati(q, m_numMinSiparis->value())) {
        m_numMiktar->setFocus();
        UyariGoster(QStringLiteral("Sipariş miktarı minimum adedin katları olmak zorunda"), uyDikkat);
        return false;
    }
    const int kisit = m_b.stokBilgi->IskontoKisit;
    // The limit applies only to users with CepIskKisit. For example, with IskontoKisit 10 a
    // discount of 12 is refused and the dialog stays open.
    if (m_b.user->CepIskKisit && m_numCepIsk->value() > kisit) {
        UyariGoster(QStringLiteral("En Fazla Yapabileceğiniz iskonto ") + QString::number(kisit) +
                        QStringLiteral(" dır."),
                    uyDikkat);
        return false;
    }
    double miktar = q;
    // The question is asked only when koliOnerisi held for the typed quantity and box size.
    // Answering no keeps the typed quantity.
    if (oneri && OnayAl(QStringLiteral("Ürünün Kolisi ") + QString::number(k) + QLatin1Char(' ') + fBirim +
                        QStringLiteral(" Koliye tamamlamak istermisiniz..")))
        miktar = sepet::koliyeTamamla(q, k);

    sepet::SepetYazimi y;
    y.stokKodu = m_edtStokKodu->text();
    y.miktar = miktar;
    y.cepIsk = m_numCepIsk->value();
    y.spNot = m_edtNot->text();
    y.ozelFiyat = m_numOzelFiyat->value();
    // One write transaction: the row found now is the one changed, whatever
    // the dialog saw when it opened (another user may have added it).
    sepet::sepeteYaz(*m_b.db, *m_b.user, y);
    // This is set only after a successful write; yazildi() reports it to the opener.
    m_yazildi = true;
    kapanir = true;
    return true;
}

void TfrmSiparisEkle::accept() {
    // The dialog closes only when the checks passed and the row was written.
    if (FormCloseQuery(true))
        QDialog::accept();
}

void TfrmSiparisEkle::reject() {
    // FormCloseQuery(false) always returns true, so Cancel and Escape always close as Rejected.
    if (FormCloseQuery(false))
        QDialog::done(QDialog::Rejected);
}

bool TfrmSiparisEkle::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_pnlDis) {
        // A left press stores the cursor's offset from the window's corner. Each move with the
        // left button held keeps that offset. For example, a window at (100,100) pressed at
        // (130,110) stores (30,10); with the mouse at (200,150) the window moves to (170,140).
        if (event->type() == QEvent::MouseButtonPress) {
            auto* me = static_cast<QMouseEvent*>(event);
            if (me->button() == Qt::LeftButton) {
                m_surukle = me->globalPosition().toPoint() - frameGeometry().topLeft();
                return true;
            }
        } else if (event->type() == QEvent::MouseMove) {
            auto* me = static_cast<QMouseEvent*>(event);
            if (me->buttons() & Qt::LeftButton) {
                move(me->globalPosition().toPoint() - m_surukle);
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}
