/*
 * Ties the choice of customer to the main window. MusteriYukle loads the customer into the session
 * user through musteri::MusteriYukle. It then rewrites the name label and the five status panels
 * and refreshes the visible work. ackCariSecimExecute and the start-up step let a sales rep pick
 * any allowed customer from the guide, or let a customer user pick among accounts that share
 * AyniCari. The quick list's double-click comes back through cvPersonsDblClick. Other features
 * attach to a rep's change through the Kancalar callbacks, and installSteps wraps the main
 * window's start-up steps.
 */
#include "ordering/ui/musteri/musterisecimi.h"

#include "app/core/common/messages.h"
#include "app/core/rehber/rehbersorgu.h"
#include "app/core/session/tprogramuser.h"
#include "app/core/settings/tproperties.h"
#include "app/ui/grid/gridview.h"
#include "app/ui/mainwindow/tfrmlistemain.h"
#include "app/ui/rehber/trehber.h"
#include "ordering/core/musteri/musteriyukle.h"
#include "ordering/ui/musteri/caripaneli.h"
#include "ordering/ui/musteri/tfrmmusteribilgi.h"

#include <QAction>
#include <QLabel>
#include <QTabWidget>

MusteriSecimi::MusteriSecimi(Baglam baglam, QObject* parent) : QObject(parent), m_b(std::move(baglam)) {}

MusteriSecimi::~MusteriSecimi() = default;

void MusteriSecimi::MusteriYukle(const QString& kod, int /*terminalNo*/) {
    // The session user is updated first because the name bar, the status bar and the refresh below
    // all read from it.
    musteri::MusteriYukle(*m_b.dbSirket, *m_b.user, kod);
    adCubugu();
    durumCubugu();
    gorunenIsiYenile();
}

void MusteriSecimi::adCubugu() {
    if (auto* ad = m_b.main->findChild<QLabel*>(QStringLiteral("lblMusteriAdi")))
        ad->setText(m_b.user->Cariisim + m_b.props->EkBilgi);
}

void MusteriSecimi::durumCubugu() {
    const TProgramUser& u = *m_b.user;
    const QString metin[] = {QStringLiteral("Cari Kodu : ") + u.CariKodu, QStringLiteral("Müşteri Ünvanı : ") + u.Cariisim,
                             QStringLiteral("Terminal No: ") + QString::number(u.TerninalNo),
                             QStringLiteral("K1 : ") + u.KosulKodu, QStringLiteral("Tel: ") + u.CariTel};
    // The five texts go to panels 0 to 4 in order; a panel the window lacks just skips its text.
    for (int i = 0; i < 5; ++i)
        if (QLabel* panel = m_b.main->statusPanel(i))
            panel->setText(metin[i]);
}

void MusteriSecimi::gorunenIsiYenile() {
    QTabWidget* alan = m_b.main->workArea();
    WorkSheet* sepet = m_b.main->sheet(QStringLiteral("tabSepet"));
    // While the basket sheet is in front, its sheetShown reloads the basket and the search sheet
    // is left untouched.
    if (sepet && alan->currentWidget() == sepet) {
        sepet->sheetShown();  // the basket sheet reopens the customer's basket
        return;
    }
    // Otherwise the search is run again when it has a criterion, so its results follow the new
    // customer, and it is cleared when it has none.
    if (m_b.aramaKriterVar && m_b.aramaKriterVar()) {
        if (m_b.aramaBul)
            m_b.aramaBul();
    } else if (m_b.aramaTemizle) {
        m_b.aramaTemizle();
    }
}

void MusteriSecimi::kilitDuyurusu() {
    const QString mesaj = musteri::kilitMesaji(m_b.user->Durumu);
    if (!mesaj.isEmpty())
        UyariGoster(mesaj, uyDikkat);
}

void MusteriSecimi::ackCariSecimExecute() {
    if (m_b.aramaTemizle)
        m_b.aramaTemizle();
    // The connection test runs only without ZKTHost and only if it is set. A failed test ends the
    // change, but the search has already been cleared.
    if (!m_b.props->ZKTHost && m_b.baglantiKontrol && !m_b.baglantiKontrol())
        return;
    TProgramUser& u = *m_b.user;
    // A sales rep picks within PlasiyerCariKisit. Even when the guide is cancelled, the statement
    // is cleared and the checks below still run, for the customer already loaded.
    if (u.isPlasiyer()) {
        QString kod;
        if (TRehber::RehberCreate(*m_b.dbSirket, rbCari, true, kod, u.PlasiyerCariKisit, m_b.main) && !kod.isEmpty())
            MusteriYukle(kod, u.TerninalNo);
        CariHesapTemizle();
        kilitDuyurusu();
        if (m_k.VadeKontrol)
            m_k.VadeKontrol();
        if (m_k.CekSenetUyari)
            m_k.CekSenetUyari();
        if (m_b.props->OzelYaslandirma)
            ozelYaslandirma();
        return;
    }
    // A customer user may change account only when CokluCari is on.
    if (!m_b.props->CokluCari)
        return;
    // Only the accounts that share the customer's link code; the code is a parameter.
    const QList<rehber::RehberKisit> kisit{rehber::RehberKisit::deger(QStringLiteral("AND AYNICARI <> '' AND AYNICARI ="), u.AyniCari)};
    const QString kod = TRehber::RehberCreate(*m_b.dbSirket, rbMusteri, true, kisit, m_b.main);
    // An empty answer from the guide leaves the current customer loaded.
    if (!kod.isEmpty())
        MusteriYukle(kod, u.TerninalNo);
}

void MusteriSecimi::ozelYaslandirma() {
    WorkSheet* finans = m_b.main->sheet(QStringLiteral("tabFinans"));
    // Each lookup may come back null. Without the finance sheet or its page the aging tab is
    // simply not revealed, but the report hook below still runs.
    QTabWidget* pgcFinans = finans ? finans->subPageControl() : nullptr;
    QWidget* tab = pgcFinans ? pgcFinans->findChild<QWidget*>(QStringLiteral("tabYaslandirma")) : nullptr;
    if (tab)
        pgcFinans->setTabVisible(pgcFinans->indexOf(tab), true);
    // The finance sheet is brought forward only when the hook exists and answers true for the
    // current customer.
    if (!m_k.YaslandirmaRaporu2 || !m_k.YaslandirmaRaporu2(m_b.user->CariKodu))
        return;
    m_b.main->showSheet(QStringLiteral("tabFinans"));
    if (tab)
        pgcFinans->setCurrentWidget(tab);
    // The finance button is checked only if it is checkable, so that it matches the sheet now in
    // front.
    if (QAction* btn = m_b.main->action(QStringLiteral("btnFinans")); btn && btn->isCheckable())
        btn->setChecked(true);
}

void MusteriSecimi::cvPersonsDblClick(const QString& kod) {
    MusteriYukle(kod, m_b.user->TerninalNo);
    CariHesapTemizle();
    kilitDuyurusu();
}

void MusteriSecimi::GridTemizle(GridView* view) {
    if (view)
        view->clear();
}

void MusteriSecimi::CariHesapTemizle() {
    // The account statement's grid and totals, wherever its sheet has made them.
    GridTemizle(m_b.main->findChild<GridView*>(QStringLiteral("grdCarihareketView")));
    // The totals are found by name and reset through their "value" property; objects their sheet
    // has not created yet are skipped.
    for (const char* name : {"numBorcToplami", "numAlacakToplami", "numBakiye"})
        if (QObject* o = m_b.main->findChild<QObject*>(QLatin1String(name)))
            o->setProperty("value", 0);
}

void MusteriSecimi::actMusteriBilgileriExecute() {
    // The dialog lives on the stack for one exec() call and holds a reference to the session user,
    // so the user must outlive it.
    TfrmMusteriBilgi w(*m_b.user, m_b.main);
    w.exec();
}

void MusteriSecimi::btnCariPrintClick() {
    if (m_k.CariHesapYazdir)
        m_k.CariHesapYazdir(m_b.user->CariKodu);
}

CariPaneli* MusteriSecimi::cariPaneliOlustur(QWidget* parent) {
    CariPaneli::Baglam b;
    b.dbSirket = m_b.dbSirket;
    b.props = m_b.props;
    b.user = m_b.user;
    b.cariSecildi = [this](const QString& kod) { cvPersonsDblClick(kod); };
    // m_panel is a QPointer, so cariPaneli, sepetGosterildi and baslangicPaneli see null once the
    // parent has destroyed the panel.
    m_panel = new CariPaneli(std::move(b), parent);
    return m_panel;
}

CariPaneli* MusteriSecimi::cariPaneli() const { return m_panel.data(); }

void MusteriSecimi::sepetGosterildi() {
    if (m_panel && m_b.user->isPlasiyer())
        m_panel->CariListeGetir();
}

bool MusteriSecimi::baslangicCariSecimi() {
    TProgramUser& u = *m_b.user;
    if (u.isPlasiyer()) {
        if (QAction* menu = m_b.main->findChild<QAction*>(QStringLiteral("mmSeciliurunleriFarkliCariyeaktar")))
            menu->setVisible(true);
        QString kod;
        // A cancelled or empty guide answers false, which the start-up step passes on. The chosen
        // customer is loaded with terminal number 1, which MusteriYukle ignores.
        if (!TRehber::RehberCreate(*m_b.dbSirket, rbCari, true, kod, u.PlasiyerCariKisit, m_b.main) || kod.isEmpty())
            return false;
        MusteriYukle(kod, 1);
        return true;
    }
    // For a customer user, the change action is enabled only when CokluCari is on and
    // musteri::AyniCariVarMi finds linked accounts; true is answered either way.
    if (m_b.props->CokluCari && musteri::AyniCariVarMi(*m_b.dbSirket, u.AyniCari)) {
        QAction* a = m_b.main->action(QStringLiteral("ackCariSecim"));
        a->setEnabled(true);
        a->setVisible(true);
    }
    return true;
}

void MusteriSecimi::baslangicPaneli() {
    if (m_panel && m_b.user->isPlasiyer() && m_b.props->SepetRehber_HizliCari)
        m_panel->show();
}

void MusteriSecimi::installSteps() {
    StartupSteps& s = m_b.main->steps();
    s.chooseCustomer = [this] { return baslangicCariSecimi(); };
    s.specialAging = [this] {
        if (m_b.props->OzelYaslandirma)
            ozelYaslandirma();
    };
    // The step already installed is captured by value and run after baslangicPaneli, so both
    // happen in that order.
    s.rightsAndLocks = [this, sonra = s.rightsAndLocks] {
        baslangicPaneli();
        if (sonra)
            sonra();
    };
    QAction* cariSecim = m_b.main->action(QStringLiteral("ackCariSecim"));
    cariSecim->setToolTip(QStringLiteral("Cari Rehber"));
    connect(cariSecim, &QAction::triggered, this, &MusteriSecimi::ackCariSecimExecute);
    connect(m_b.main->action(QStringLiteral("actMusteriBilgileri")), &QAction::triggered, this,
            &MusteriSecimi::actMusteriBilgileriExecute);
}
