/*
 * Builds the dialog that moves the basket's ticked rows from the current customer to another one.
 * The old customer's code and name are shown disabled; the new code has a lookup button and a
 * read-only name field. Leaving the code field looks the customer up through
 * SepetSorgulari::cariBul with the user's salesperson code and shows its name, while an empty or
 * unknown code clears the name and sends focus back. btnEvetClick refuses an empty or unchanged
 * code, asks for confirmation, calls cariDegistir with the old code, new code, user code and
 * scope, and accepts only when that call does not throw. The lookup comes from setRehber; without
 * it the "..." button does nothing.
 */
#include "ordering/ui/sepet/tfrmsepetcaridegistirme.h"

#include "app/core/common/messages.h"
#include "app/core/db/dberror.h"
#include "app/core/session/tprogramuser.h"
#include "ordering/core/sepet/sepetsorgulari.h"

#include <QApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QLineEdit* alan(const char* name, QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    return e;
}

} // namespace

TfrmSepetCariDegistirme::TfrmSepetCariDegistirme(sepet::SepetSorgulari& sorgular, const TProgramUser& user,
                                                 const QString& cariKod, const QString& cariIsim,
                                                 bool tumSepet, QWidget* parent)
    : QDialog(parent, Qt::Tool), m_sorgular(sorgular), m_user(user), m_eskiCariKod(cariKod),
      m_tumSepet(tumSepet) {
    setObjectName(QStringLiteral("TfrmSepetCariDegistirme"));
    setWindowTitle(QStringLiteral("Sepette seçili ürünleri Farklı Cariye Aktarma"));
    auto* lay = new QVBoxLayout(this);

    auto* eski = new QGroupBox(QStringLiteral("Sepet Cari Bilgileri"), this);
    eski->setObjectName(QStringLiteral("grpSepetCari"));
    auto* ef = new QFormLayout(eski);
    auto* txtCariKod = alan("txtCariKod", eski);
    txtCariKod->setText(cariKod);
    auto* txtCariIsim = alan("txtCariIsim", eski);
    txtCariIsim->setText(cariIsim);
    ef->addRow(QStringLiteral("Cari Kod"), txtCariKod);
    ef->addRow(QStringLiteral("Cari İsim"), txtCariIsim);
    // The whole group is disabled, so the old customer's fields are shown but can never be edited.
    eski->setEnabled(false);
    lay->addWidget(eski);

    auto* yeni = new QGroupBox(QStringLiteral("Değiştirilecek Cari Bilgiler"), this);
    yeni->setObjectName(QStringLiteral("grpYeniCari"));
    auto* yf = new QFormLayout(yeni);
    auto* kodSatiri = new QHBoxLayout;
    m_txtyeniCariKod = alan("txtyeniCariKod", yeni);
    m_btnRehber = new QPushButton(QStringLiteral("..."), yeni);
    m_btnRehber->setObjectName(QStringLiteral("btnRehber"));
    m_btnRehber->setFixedWidth(30);
    // Like the dialog's other buttons it is not auto-default, so pressing Enter in a field does
    // not press a button of the dialog.
    m_btnRehber->setAutoDefault(false);
    kodSatiri->addWidget(m_txtyeniCariKod);
    kodSatiri->addWidget(m_btnRehber);
    yf->addRow(QStringLiteral("Cari Kod"), kodSatiri);
    m_txtyeniCariisim = alan("txtyeniCariisim", yeni);
    m_txtyeniCariisim->setReadOnly(true);
    yf->addRow(QStringLiteral("Cari İsim"), m_txtyeniCariisim);
    lay->addWidget(yeni);

    auto* butonlar = new QHBoxLayout;
    butonlar->addStretch(1);
    m_btnEvet = new QPushButton(QStringLiteral("Değiştir"), this);
    m_btnEvet->setObjectName(QStringLiteral("btnEvet"));
    m_btnEvet->setAutoDefault(false);
    m_btnIptal = new QPushButton(QStringLiteral("İptal"), this);
    m_btnIptal->setObjectName(QStringLiteral("btnIptal"));
    m_btnIptal->setAutoDefault(false);
    butonlar->addWidget(m_btnEvet);
    butonlar->addWidget(m_btnIptal);
    lay->addLayout(butonlar);

    connect(m_btnRehber, &QPushButton::clicked, this, &TfrmSepetCariDegistirme::btnRehberClick);
    connect(m_btnEvet, &QPushButton::clicked, this, &TfrmSepetCariDegistirme::btnEvetClick);
    connect(m_btnIptal, &QPushButton::clicked, this, &QDialog::reject);
    // editingFinished fires on Enter and on focus loss, and the customer lookup runs at that
    // point.
    connect(m_txtyeniCariKod, &QLineEdit::editingFinished, this,
            &TfrmSepetCariDegistirme::txtyeniCariKodExit);
    m_txtyeniCariKod->setFocus();
}

void TfrmSepetCariDegistirme::btnRehberClick() {
    if (!m_rehber)
        return;
    // The lookup is limited by the user's salesperson customer restrictions; an empty answer, as
    // when the lookup is cancelled, leaves the field as it was.
    const QString kod = m_rehber(rbCari, rehber::RehberKisit::metinler(m_user.PlasiyerCariKisit));
    if (kod.isEmpty())
        return;
    m_txtyeniCariKod->setText(kod);
    // Called directly because setting the text from code does not emit editingFinished.
    txtyeniCariKodExit();
}

void TfrmSepetCariDegistirme::txtyeniCariKodExit() {
    // Leaving for "İptal" or the lookup is not leaving the code.
    QWidget* hedef = QApplication::focusWidget();
    if (hedef == m_btnIptal || hedef == m_btnRehber)
        return;
    const QString kod = m_txtyeniCariKod->text().trimmed();
    // Focus is given back on the next event-loop pass, after the focus change that ended editing
    // is complete; setting it at once could be undone by that change.
    const auto geriDon = [this] { QTimer::singleShot(0, m_txtyeniCariKod, qOverload<>(&QWidget::setFocus)); };
    if (kod.isEmpty()) {
        m_txtyeniCariisim->clear();
        geriDon();
        return;
    }
    std::optional<sepet::SepetSorgulari::Cari> cari;
    try {
        cari = m_sorgular.cariBul(kod, m_user.CariPlasiyerKodu);
    } catch (const db::DbError& e) {
        UyariGoster(QStringLiteral("Hata : ") + e.message(), uyDikkat);
    }
    if (!cari) {
        m_txtyeniCariisim->clear();
        geriDon();
        return;
    }
    m_txtyeniCariisim->setText(cari->isim);
}

void TfrmSepetCariDegistirme::btnEvetClick() {
    const QString yeni = m_txtyeniCariKod->text().trimmed();
    // Both codes are trimmed and compared case-insensitively, so an old " C001 " and a new "c001"
    // are refused as no change.
    if (yeni.isEmpty() || yeni.compare(m_eskiCariKod.trimmed(), Qt::CaseInsensitive) == 0) {
        UyariGoster(QStringLiteral("Yeni cari Kod girmelisiniz."), uyDikkat);
        return;
    }
    if (!OnayAl(QStringLiteral("Seçili ürünleri seçilen Cariye aktarılacak eminmisiniz !!...")))
        return;
    try {
        // m_tumSepet picks the scope that is passed on: the whole basket or only the user's own
        // part.
        m_sorgular.cariDegistir(m_eskiCariKod, yeni, m_user.KullaniciKodu, m_tumSepet);
    } catch (const db::DbError& e) {
        // Nothing moved: the dialog stays for another code.
        UyariGoster(QStringLiteral("Hata : ") + e.message(), uyDikkat);
        return;
    }
    // Closes with acceptance only after a move that did not throw.
    accept();
}
