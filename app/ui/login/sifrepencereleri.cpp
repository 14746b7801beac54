/*
 * Two password dialogs built on SifreDegistirme, which does the checking; the dialogs only collect
 * the fields, show its message and move the focus. The change dialog can be made mandatory through
 * its Zorunlu property. done and closeEvent then both refuse until tamam has stored a password,
 * which covers İptal, Esc and the window's close button alike. enterSonrakiKontrole is shared with
 * the login window so that Enter walks through the fields.
 */
#include "app/ui/login/sifrepencereleri.h"

#include "app/core/common/messages.h"
#include "app/core/session/sifredegistirme.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

bool enterSonrakiKontrole(const QDialog* pencere, const QKeyEvent* e) {
    if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter)
        return false;
    // A null focus widget is not a button either, so Enter then also moves the focus on.
    return !qobject_cast<QPushButton*>(pencere->focusWidget());  // a focused button is pressed
}

namespace {
QLineEdit* maskedBox(const QString& name, QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setEchoMode(QLineEdit::Password);
    return e;
}
} // namespace

TfrmUserPasswordChange::TfrmUserPasswordChange(SifreDegistirme& islem, QWidget* parent)
    : QDialog(parent), m_islem(islem) {
    setObjectName(QStringLiteral("TfrmUserPasswordChange"));
    setWindowTitle(QStringLiteral("Şifre Değiştirme"));
    setWindowFlag(Qt::Tool);
    resize(340, 142);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_eski = maskedBox(QStringLiteral("edtOldPassword"), this);
    m_yeni = maskedBox(QStringLiteral("edtNewPassword"), this);
    m_tekrar = maskedBox(QStringLiteral("edtConfirmPassword"), this);
    form->addRow(QStringLiteral("Eski Şifre"), m_eski);
    form->addRow(QStringLiteral("Yeni Şifre"), m_yeni);
    form->addRow(QStringLiteral("Şifre Tekrarı"), m_tekrar);
    layout->addLayout(form);
    auto* row = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("Tamam"), this);
    ok->setObjectName(QStringLiteral("btnTamam"));
    // As the default button it is what QDialog presses on Enter. keyPressEvent only lets Enter
    // through to QDialog when a button has the focus.
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("İptal"), this);
    cancel->setObjectName(QStringLiteral("btnIptal"));
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    layout->addLayout(row);
    connect(ok, &QPushButton::clicked, this, &TfrmUserPasswordChange::tamam);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    m_eski->setFocus();
}

void TfrmUserPasswordChange::tamam() {
    const SifreDegistirme::Sonuc s = m_islem.degistir(m_eski->text(), m_yeni->text(), m_tekrar->text());
    // The message is shown on success too, as a positive notice, before the dialog accepts.
    UyariGoster(s.mesaj, s.basarili ? uyOlumlu : uyDikkat);
    if (!s.basarili) {
        // Focus goes to the field the check names; any other value returns it to the old password.
        QLineEdit* odak = s.odak == SifreDegistirme::YeniSifre ? m_yeni
                          : s.odak == SifreDegistirme::SifreTekrari ? m_tekrar : m_eski;
        odak->setFocus();
        return;
    }
    // The flags must change before accept, because accept ends in done, which would otherwise
    // refuse a mandatory dialog.
    m_zorunlu = false;
    m_kaydedildi = true;
    accept();
}

void TfrmUserPasswordChange::done(int r) {
    // accept, reject, İptal and Esc all end here, so this one check blocks every way out except
    // the close button.
    if (m_zorunlu && !m_kaydedildi) {
        UyariGoster(QStringLiteral("İlk şifreyi kesinlikle değiştirmeniz gerekiyor..."), uyDikkat);
        return;
    }
    QDialog::done(r);
}

void TfrmUserPasswordChange::keyPressEvent(QKeyEvent* e) {
    if (!enterSonrakiKontrole(this, e))
        return QDialog::keyPressEvent(e);
    focusNextChild();
    e->accept();
}

void TfrmUserPasswordChange::closeEvent(QCloseEvent* e) {
    // The close button arrives here first. Ignoring the event keeps the window open, with the same
    // warning done gives.
    if (m_zorunlu && !m_kaydedildi) {
        UyariGoster(QStringLiteral("İlk şifreyi kesinlikle değiştirmeniz gerekiyor..."), uyDikkat);
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

TfrmNetsisSifre::TfrmNetsisSifre(SifreDegistirme& islem, const QString& hesapKodu, QWidget* parent)
    : QDialog(parent), m_islem(islem) {
    setObjectName(QStringLiteral("TfrmNetsisSifre"));
    setWindowTitle(QStringLiteral("Şifrenizi giriniz.."));
    setWindowFlag(Qt::Tool);
    resize(313, 132);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    auto* user = new QLineEdit(hesapKodu, this);
    user->setObjectName(QStringLiteral("edtKullaniciAdi"));
    user->setReadOnly(true);
    m_sifre = maskedBox(QStringLiteral("edtSifre"), this);
    form->addRow(QStringLiteral("Kullanıcı Adı"), user);
    form->addRow(QStringLiteral("Şifre"), m_sifre);
    layout->addLayout(form);
    auto* ok = new QPushButton(QStringLiteral("Tamam"), this);
    ok->setObjectName(QStringLiteral("btnTamam"));
    ok->setDefault(true);
    layout->addWidget(ok, 0, Qt::AlignRight);
    connect(ok, &QPushButton::clicked, this, &TfrmNetsisSifre::tamam);
    m_sifre->setFocus();
}

void TfrmNetsisSifre::tamam() {
    const std::optional<bool> dogru = m_islem.hesapSifresiDogru(m_sifre->text());
    if (!dogru)
        return;  // no account row: the window stays open without a message
    if (!*dogru) {
        UyariGoster(QStringLiteral("Gridiğiniz bilgiler yanlış tekrar deneyiniz.."), uyDikkat);
        return;
    }
    accept();
}
