/*
 * A dialog that locks a queued order with a password and a reason, or unlocks it. The constructor
 * fills a form with the order number (read-only), a reason box capped at 150 characters and a
 * password field. Pressing Tamam goes through done() to FormCloseQuery, which passes the order's
 * stored lock flag and password, together with what was typed, to siparisonay::KilitIslemi. The
 * dialog stays open unless that call reports a lock or an unlock.
 */
#include "backoffice/ui/siparisonay/tfrmsipariskilit.h"

#include "app/core/common/messages.h"
#include "backoffice/core/siparisonay/sipariskilit.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

namespace {
// The longest lock reason kept, both for the initial text and for live edits.
constexpr int kSebepUzunlugu = 150;
}

TfrmSiparisKilit::TfrmSiparisKilit(db::Database& dbSirket, int siparisNo, const QString& fkilit,
                                   const QString& fsifre, const QString& sebep, const QString& kullanici,
                                   QWidget* parent)
    : QDialog(parent), m_db(dbSirket), m_siparisNo(siparisNo), m_fkilit(fkilit), m_fsifre(fsifre),
      m_kullanici(kullanici) {
    setObjectName(QStringLiteral("TfrmSiparisKilit"));
    // Any lock flag other than "H" counts as locked, so the title offers unlocking; only "H" gives
    // "Sipariş Kilitle".
    setWindowTitle(fkilit != u"H" ? QStringLiteral("Sipariş Kilit Aç") : QStringLiteral("Sipariş Kilitle"));
    if (parent) {
        // The form takes the main window's colour.
        setPalette(parent->window()->palette());
        setAutoFillBackground(true);
    }

    m_edtSiparisNo = new QLineEdit(QString::number(siparisNo), this);
    m_edtSiparisNo->setObjectName(QStringLiteral("edtSiparisNo"));
    m_edtSiparisNo->setEnabled(false);
    m_mmSebep = new QPlainTextEdit(sebep.left(kSebepUzunlugu), this);
    m_mmSebep->setObjectName(QStringLiteral("mmSebep"));
    m_mmSebep->setTabChangesFocus(true);
    // setPlainText raises textChanged again, but the text then fits and the early return ends it.
    // Pasting 200 characters leaves the first 150 with the cursor at the end.
    connect(m_mmSebep, &QPlainTextEdit::textChanged, this, [this] {
        const QString metin = m_mmSebep->toPlainText();
        if (metin.size() <= kSebepUzunlugu)
            return;
        m_mmSebep->setPlainText(metin.left(kSebepUzunlugu));
        m_mmSebep->moveCursor(QTextCursor::End);
    });
    m_edtSifre = new QLineEdit(this);
    m_edtSifre->setObjectName(QStringLiteral("edtSifre"));
    m_edtSifre->setEchoMode(QLineEdit::Password);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Sipariş No"), m_edtSiparisNo);
    form->addRow(QStringLiteral("Kilit Sebebi"), m_mmSebep);
    form->addRow(QStringLiteral("Şifre"), m_edtSifre);
    auto* dugmeler = new QDialogButtonBox(this);
    QPushButton* tamam = dugmeler->addButton(QStringLiteral("Tamam"), QDialogButtonBox::AcceptRole);
    tamam->setObjectName(QStringLiteral("btnTamam"));
    tamam->setDefault(true);
    QPushButton* iptal = dugmeler->addButton(QStringLiteral("İptal"), QDialogButtonBox::RejectRole);
    iptal->setObjectName(QStringLiteral("btnIptal"));
    connect(dugmeler, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(dugmeler, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* yerlesim = new QVBoxLayout(this);
    yerlesim->addLayout(form);
    yerlesim->addWidget(dugmeler);
    resize(360, 220);
    // The password is what the user types first, so it gets the focus on opening.
    m_edtSifre->setFocus();
}

void TfrmSiparisKilit::done(int result) {
    // Only acceptance is checked; İptal or Esc closes the dialog without calling KilitIslemi.
    if (result == QDialog::Accepted && !FormCloseQuery())
        return; // the form stays open
    QDialog::done(result);
}

bool TfrmSiparisKilit::FormCloseQuery() {
    using siparisonay::KilitSonucu;
    switch (siparisonay::KilitIslemi(m_db, m_siparisNo, m_fkilit, m_fsifre, m_edtSifre->text(),
                                     m_mmSebep->toPlainText(), m_kullanici)) {
    // An empty password shows no message, only the focus back on the field.
    case KilitSonucu::SifreBos:
        m_edtSifre->setFocus();
        return false;
    case KilitSonucu::SifreHatali:
        UyariGoster(QStringLiteral("Girdiğiniz şifre hatalı"), uyDikkat);
        m_edtSifre->setFocus();
        return false;
    case KilitSonucu::Kilitlendi:
        UyariGoster(QStringLiteral("Sipariş İşleme Kilitlenmiştir.."), uyOlumlu);
        return true;
    case KilitSonucu::KilidiAcildi:
        UyariGoster(QStringLiteral("Sipariş Kilidi Açılmıştır.."), uyOlumlu);
        return true;
    }
    // A result outside the four cases keeps the form open.
    return false;
}
