/*
 * The login dialog builds its controls, restores the remembered code, check boxes and (from the
 * credential store) password, and hands the actual login to the callbacks in Baglam. Both ways of
 * closing, done and closeEvent, run FormCloseQuery. It runs the login test only when the dialog is
 * being accepted and decides from the result whether the window may close. Once it may,
 * girisBilgileriniYaz stores the check boxes and the password choice. m_guard stops FormCloseQuery
 * from nesting: a close request made while it runs passes straight through.
 */
#include "app/ui/login/tfrmgirisekrani.h"

#include "app/core/common/messages.h"
#include "app/core/session/sifrekasasi.h"
#include "app/core/settings/inifile.h"
#include "app/ui/login/sifrepencereleri.h"
#include "app/ui/mainwindow/auxwindows.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Section Giris of this ini holds bayi_kodu, Terminal, local, PassChk and Pass.
const QString kIni = QStringLiteral("Ayarlar.ini");
const QString kGiris = QStringLiteral("Giris");

QLabel* linkLabel(const QString& name, const QString& text, QWidget* parent) {
    auto* l = new QLabel(QStringLiteral("<a href=\"#\" style=\"color:#c0392b\">%1</a>").arg(text), parent);
    l->setObjectName(name);
    l->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    return l;
}
} // namespace

TfrmGirisEkrani::TfrmGirisEkrani(Baglam baglam, QWidget* parent) : QDialog(parent), m_b(std::move(baglam)) {
    setObjectName(QStringLiteral("TfrmGirisEkrani"));
    setWindowTitle(QStringLiteral("Giriş"));
    setWindowFlag(Qt::Tool);
    setFixedSize(370, 463);
    auto* layout = new QVBoxLayout(this);

    auto* logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("ImageLogo"));
    logo->setAlignment(Qt::AlignCenter);
    // Without a resim callback, or when it returns a null pixmap, the bundled logo is shown.
    const QPixmap resim = m_b.resim ? m_b.resim() : QPixmap();
    logo->setPixmap(resim.isNull() ? QIcon(QStringLiteral(":/icons/toolbar/logo.svg")).pixmap(300, 150)
                                   : resim.scaled(350, 170, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    logo->setMinimumHeight(170);
    logo->setStyleSheet(QStringLiteral("background: qlineargradient(x1:0,y1:0,x2:0,y2:1, stop:0 #1f4e79, stop:1 #2e75b6);"));
    layout->addWidget(logo);
    auto* brand = new QLabel(QStringLiteral("ZKT YAZILIM"), this);
    brand->setAlignment(Qt::AlignCenter);
    brand->setStyleSheet(QStringLiteral("font-weight: bold; color: #1f4e79; letter-spacing: 2px;"));
    layout->addWidget(brand);
    auto* version = new QLabel(QStringLiteral("Versiyon: ") + m_b.surum, this);
    version->setObjectName(QStringLiteral("lblVersiyon"));
    version->setAlignment(Qt::AlignCenter);
    layout->addWidget(version);

    auto* form = new QFormLayout;
    m_kod = new QLineEdit(this);
    m_kod->setObjectName(QStringLiteral("edtKullaniciKodu"));
    m_sifre = new QLineEdit(this);
    m_sifre->setObjectName(QStringLiteral("edtKullaniciSifre"));
    m_sifre->setEchoMode(QLineEdit::Password);
    form->addRow(QStringLiteral("Kullanıcı Kodu"), m_kod);
    form->addRow(QStringLiteral("Kullanıcı Şifresi"), m_sifre);
    layout->addLayout(form);

    auto* checks = new QHBoxLayout;
    m_local = new QCheckBox(QStringLiteral("Local"), this);
    m_local->setObjectName(QStringLiteral("chkLocal"));
    // The Local box is offered only for girisSekli 0. When it is hidden, its checked state
    // restored from the ini still reaches localAyarla and is written back.
    m_local->setVisible(m_b.kurulum.girisSekli == 0);
    m_hatirla = new QCheckBox(QStringLiteral("Şifremi Hatırla"), this);
    m_hatirla->setObjectName(QStringLiteral("chkSifre"));
    checks->addWidget(m_local);
    checks->addWidget(m_hatirla);
    checks->addStretch();
    layout->addLayout(checks);

    auto* buttons = new QHBoxLayout;
    auto* giris = new QPushButton(QStringLiteral("Giriş"), this);
    giris->setObjectName(QStringLiteral("btnEvet"));
    giris->setDefault(true);
    auto* vazgec = new QPushButton(QStringLiteral("Vazgeç"), this);
    vazgec->setObjectName(QStringLiteral("btnHayir"));
    connect(giris, &QPushButton::clicked, this, &QDialog::accept);
    connect(vazgec, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addStretch();
    buttons->addWidget(giris);
    buttons->addWidget(vazgec);
    layout->addLayout(buttons);

    auto* bottom = new QHBoxLayout;
    auto* terminal = new QLabel(QStringLiteral("Terminal : ") + QString::number(m_b.kurulum.terminalNo), this);
    terminal->setObjectName(QStringLiteral("lblTerminal"));
    auto* port = linkLabel(QStringLiteral("lblPortKontrol"), QStringLiteral("Port Kontrol"), this);
    auto* yardim = linkLabel(QStringLiteral("LinkLabel"), QStringLiteral("Yardım"), this);
    connect(port, &QLabel::linkActivated, this, [this] {
        if (m_b.portKontrol)
            m_b.portKontrol();
    });
    connect(yardim, &QLabel::linkActivated, this, [this] {
        if (m_b.uzaktanYardim)
            m_b.uzaktanYardim();
    });
    bottom->addWidget(terminal);
    bottom->addStretch();
    bottom->addWidget(port);
    bottom->addWidget(yardim);
    layout->addLayout(bottom);

    m_preloader = new TfrmPreloader(this);

    // Show: the remembered code, the check boxes and, when asked, the password.
    m_kod->setText(IniOku(kIni, kGiris, QStringLiteral("bayi_kodu"), QString()));
    // The ini may hold booleans as -1 (as girisBilgileriniYaz writes them) or as True in any
    // letter case; anything else, including 1, reads as false.
    const auto truthy = [](const QString& v) { return v == QLatin1String("-1") || v.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0; };
    m_local->setChecked(truthy(IniOku(kIni, kGiris, QStringLiteral("local"), QStringLiteral("False"))));
    m_hatirla->setChecked(truthy(IniOku(kIni, kGiris, QStringLiteral("PassChk"), QStringLiteral("False"))));
    // The password is restored only when remembering is on and a store is given. It is keyed by
    // the setup's account code, not by the typed code.
    if (m_hatirla->isChecked() && m_b.kasa)
        m_sifre->setText(m_b.kasa->oku(m_b.kurulum.hesapKodu));
    // With a remembered code the cursor starts in the password field.
    if (!m_kod->text().isEmpty())
        m_sifre->setFocus();
}

bool TfrmGirisEkrani::localBaglanti() const { return m_local->isChecked(); }

QString TfrmGirisEkrani::sonucMesaji(int sonuc) {
    switch (sonuc) {
    case grBaglantiYok: return QStringLiteral("Veritabanına bağlanılamadı,Daha sonra tekrar deneyiniz...");
    case grTanimHatasi: return QStringLiteral("Tanımlamalarınızla ilgili bir problem var. Satıcınızı arayın");
    case grSunucuYok:
        return QStringLiteral("Ana makinaya ulaşılamadı... Internet bağlantınızı kontrol edin,yada Satıcı firma ile görüşünüz..");
    case grYabanciKod: return QStringLiteral("Bu kullanıcı kodu ile giriş yapamazsınız...");
    case grSifreYanlis: return QStringLiteral("Şifreniz yanlış tekrar deneyiniz...");
    case grTerminalYok: return QStringLiteral("Terminal Ayarları bulunamadı...");
    // grKabul and unknown codes have no message, so FormCloseQuery shows no warning for them.
    default: return {};
    }
}

void TfrmGirisEkrani::keyPressEvent(QKeyEvent* e) {
    if (!enterSonrakiKontrole(this, e))
        return QDialog::keyPressEvent(e);
    focusNextChild();
    e->accept();
}

void TfrmGirisEkrani::done(int r) {
    // When the query refuses, the dialog stays open and nothing is written; the entries are stored
    // only when it really closes.
    if (!FormCloseQuery(r == QDialog::Accepted))
        return;
    girisBilgileriniYaz();
    QDialog::done(r);
}

void TfrmGirisEkrani::closeEvent(QCloseEvent* e) {
    if (!FormCloseQuery(false)) {
        e->ignore();
        return;
    }
    girisBilgileriniYaz();
    QDialog::closeEvent(e);
}

bool TfrmGirisEkrani::FormCloseQuery(bool girisle) {
    // A nested call made while a query is running lets the close through without a test.
    if (!m_guard)
        return true;
    m_guard = false;
    m_girisYapildi = false;
    // Rearm restores the guard and hides the preloader on every return path, the early ones below
    // included.
    struct Rearm {
        TfrmGirisEkrani* w;
        ~Rearm() {
            w->m_guard = true;
            w->m_preloader->hide();
        }
    } rearm{this};
    // The preloader is shown before the callbacks. localAyarla runs even when the window is only
    // being closed.
    m_preloader->showCentred(this);
    if (m_b.localAyarla)
        m_b.localAyarla(m_local->isChecked());
    // Closing without accepting (Vazgeç, Esc, the close button) never runs the login test and
    // always closes.
    if (!girisle)
        return true;
    if (m_b.yeniSurumVar && m_b.yeniSurumVar())
        return true;  // the update runs instead of the login
    const QString kod = m_kod->text();
    const QString sifre = m_sifre->text();
    // A missing test counts as a definition error: its message is shown, and the window closes
    // with girisYapildi false.
    m_sonSonuc = m_b.girisTest ? m_b.girisTest(kod, sifre) : grTanimHatasi;
    const QString mesaj = sonucMesaji(m_sonSonuc);
    if (!mesaj.isEmpty()) {
        // The preloader is hidden before the warning so that it does not cover the warning.
        m_preloader->hide();
        UyariGoster(mesaj, uyDikkat);
    }
    if (m_sonSonuc == grKabul) {
        // Only an accepted login stores the typed code and the terminal number, so a failed try
        // leaves the previous code remembered.
        IniYaz(kIni, kGiris, QStringLiteral("bayi_kodu"), kod);
        IniYaz(kIni, kGiris, QStringLiteral("Terminal"), QString::number(m_b.kurulum.terminalNo));
        m_girisYapildi = true;
        if (m_b.girisKabul)
            m_b.girisKabul(kod, sifre);
    }
    // Only grBaglantiYok and grSifreYanlis keep the window open for another try. grKabul and the
    // other failures close it, and girisYapildi tells the caller which it was.
    return !acikKalir(m_sonSonuc);
}

void TfrmGirisEkrani::girisBilgileriniYaz() {
    // -1 for ticked matches what the constructor's truthy test accepts.
    IniYaz(kIni, kGiris, QStringLiteral("local"), m_local->isChecked() ? QStringLiteral("-1") : QStringLiteral("0"));
    IniYaz(kIni, kGiris, QStringLiteral("PassChk"), m_hatirla->isChecked() ? QStringLiteral("-1") : QStringLiteral("0"));
    // The password itself never goes into the ini: it lives in the credential store.
    IniYaz(kIni, kGiris, QStringLiteral("Pass"), QString());
    if (!m_b.kasa)
        return;
    // An unticked box or an empty password deletes the stored password, so unticking forgets it
    // the next time the window closes.
    if (m_hatirla->isChecked() && !m_sifre->text().isEmpty())
        m_b.kasa->yaz(m_b.kurulum.hesapKodu, m_sifre->text());
    else
        m_b.kasa->sil(m_b.kurulum.hesapKodu);
}
