/*
 * Builds the error window from a HataBilgisi and a Baglam: read-only fields for time, caption,
 * class, sender and version, the error's description, and four buttons. "Devam" only rejects;
 * "Hata Gönder" and "Kaydet" build the report through HataRaporu from what the fields show at
 * click time and close accepted only on success, leaving the window open after a failure. "Çıkış"
 * rejects, then calls programiBitir when one is set.
 */
#include "app/ui/errors/tfrmhata.h"

#include "app/core/common/messages.h"
#include "app/core/common/surum.h"
#include "app/core/errors/hataraporu.h"
#include "app/core/session/tprogramuser.h"
#include "app/core/settings/tpropertiesfields.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QtDebug>

namespace {

QLineEdit* alan(const char* ad, const QString& metin, QWidget* parent) {
    auto* e = new QLineEdit(metin, parent);
    e->setObjectName(QLatin1String(ad));
    e->setReadOnly(true);
    // Cursor at 0 so a long value shows its start.
    e->setCursorPosition(0);
    return e;
}

QPushButton* dugme(const char* ad, const QString& metin, QWidget* parent) {
    auto* b = new QPushButton(metin, parent);
    b->setObjectName(QLatin1String(ad));
    // Not auto-default, so Enter goes only to "Devam", made default below.
    b->setAutoDefault(false);
    return b;
}

QString simdi() { return QLocale::system().toString(QDateTime::currentDateTime(), QLocale::ShortFormat); }

} // namespace

TfrmHata::TfrmHata(const HataBilgisi& hata, Baglam baglam, QWidget* parent)
    : QDialog(parent), m_baglam(std::move(baglam)) {
    setObjectName(QStringLiteral("TfrmHata"));
    setWindowTitle(QStringLiteral("Hata"));
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(432, 448);

    const QString versiyon = m_baglam.versiyon.isEmpty() ? DosyaSurumu(QCoreApplication::applicationFilePath())
                                                         : m_baglam.versiyon;
    m_edtZAMAN = alan("edtZAMAN", simdi(), this);
    m_edtBASLIK = alan("edtBASLIK", m_baglam.baslik, this);
    m_edtSINIF = alan("edtSINIF", hata.sinifAdi, this);
    m_edtGONDEREN = alan("edtGONDEREN", hata.gonderenSinif, this);
    m_edtVersiyon = alan("edtVersiyon", versiyon, this);
    m_memHATA = new QPlainTextEdit(hataAciklamasi(hata.mesaj), this);
    m_memHATA->setObjectName(QStringLiteral("memHATA"));
    m_memHATA->setReadOnly(true);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Oluşum Zamanı"), m_edtZAMAN);
    form->addRow(QStringLiteral("Başlık"), m_edtBASLIK);
    form->addRow(QStringLiteral("Sınıf Adı"), m_edtSINIF);
    form->addRow(QStringLiteral("Hatayı Gönderen"), m_edtGONDEREN);
    form->addRow(QStringLiteral("Program Versiyonu"), m_edtVersiyon);

    auto* posta = dugme("btnPOSTA", QStringLiteral("Hata Gönder"), this);
    auto* kaydet = dugme("btnKAYDET", QStringLiteral("Kaydet"), this);
    auto* devam = dugme("btnDEVAM", QStringLiteral("Devam"), this);
    auto* cikis = dugme("btnExit", QStringLiteral("Çıkış"), this);
    devam->setDefault(true);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addWidget(posta);
    dugmeler->addWidget(kaydet);
    dugmeler->addStretch();
    dugmeler->addWidget(devam);
    dugmeler->addWidget(cikis);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(new QLabel(QStringLiteral("Hata açıklaması"), this));
    layout->addWidget(m_memHATA, 1);
    layout->addLayout(dugmeler);

    m_saveDlg = new QFileDialog(this);
    m_saveDlg->setObjectName(QStringLiteral("SaveDlg"));
    m_saveDlg->setAcceptMode(QFileDialog::AcceptSave);
    m_saveDlg->setNameFilter(QStringLiteral("*.html"));
    m_saveDlg->setDefaultSuffix(QStringLiteral("html"));

    connect(posta, &QPushButton::clicked, this, &TfrmHata::btnPOSTAClick);
    connect(kaydet, &QPushButton::clicked, this, &TfrmHata::btnKAYDETClick);
    connect(devam, &QPushButton::clicked, this, &QDialog::reject);
    connect(cikis, &QPushButton::clicked, this, &TfrmHata::btnExitClick);
    devam->setFocus();
}

void TfrmHata::showEvent(QShowEvent* e) {
    if (!m_gosterildi) {
        // The flag limits the new time stamp and the centring to the first show; a later re-show
        // keeps the window where it is.
        m_gosterildi = true;
        m_edtZAMAN->setText(simdi());
        // Centres over the parent's top-level window when that is visible, else over the screen's
        // available area; an invalid rect leaves the position to Qt. Example: a frame at (100,100)
        // sized 800×600 has centre (499,399); rect().center() of 432×448 is (215,223), so the
        // window moves to (284,176).
        const QRect alanDikdortgeni = parentWidget() && parentWidget()->isVisible()
                                          ? parentWidget()->window()->frameGeometry()
                                          : (screen() ? screen()->availableGeometry() : QRect());
        if (alanDikdortgeni.isValid())
            move(alanDikdortgeni.center() - rect().center());
    }
    QDialog::showEvent(e);
}

QStringList TfrmHata::HataRaporu() const {
    HataRaporBilgisi b;
    // Company and customer stay empty when the context carries no settings or user.
    if (m_baglam.ayarlar)
        b.company = m_baglam.ayarlar->Company;
    if (m_baglam.user) {
        b.cariKodu = m_baglam.user->CariKodu;
        b.cariIsim = m_baglam.user->Cariisim;
    }
    b.versiyon = m_edtVersiyon->text();
    b.zaman = m_edtZAMAN->text();
    b.baslik = m_edtBASLIK->text();
    b.sinifAdi = m_edtSINIF->text();
    b.gonderen = m_edtGONDEREN->text();
    b.aciklama = m_memHATA->toPlainText();
    return hataRaporu(b);
}

void TfrmHata::btnPOSTAClick() {
    const QStringList rapor = HataRaporu();
    // Static, so the empty settings passed when the context has none stay valid for the call.
    static const TPropertiesFields bos;
    QString neden;
    // The wait cursor covers the blocking send and is restored before any message box appears.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool gitti = hataRaporuGonder(m_baglam.posta, m_baglam.ayarlar ? *m_baglam.ayarlar : bos, rapor, &neden);
    QApplication::restoreOverrideCursor();
    if (!gitti) {
        // The reason goes only to the debug log; the user gets a short notice and can retry or
        // save.
        qWarning().noquote() << "Hata raporu gönderilemedi:" << neden;
        UyariGoster(QStringLiteral("Hata gönderilemedi"), uyDikkat);
        return;
    }
    UyariGoster(QStringLiteral("Hata başarıyla gönderildi"), uyOlumlu);
    accept();
}

void TfrmHata::btnKAYDETClick() {
    const QStringList rapor = HataRaporu();
    // A dosyaSec in the context replaces the save dialog; an empty name from either means
    // cancelled and leaves the window open with nothing written.
    const QString dosya = m_baglam.dosyaSec ? m_baglam.dosyaSec(this) : kaydetDialogu();
    if (dosya.isEmpty())
        return;
    QString neden;
    if (!hataRaporuYaz(dosya, rapor, &neden)) {
        UyariGoster(QStringLiteral("Hata : ") + neden, uyDikkat);
        return;
    }
    accept();
}

void TfrmHata::btnExitClick() {
    // Rejected before programiBitir runs, so the dialog is already closing when the main window
    // closes.
    reject();
    if (m_baglam.programiBitir)
        m_baglam.programiBitir();
}

QString TfrmHata::kaydetDialogu() {
    if (m_saveDlg->exec() != QDialog::Accepted || m_saveDlg->selectedFiles().isEmpty())
        return QString();
    return m_saveDlg->selectedFiles().constFirst();
}
