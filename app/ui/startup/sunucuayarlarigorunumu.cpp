/*
 * Applies server settings to the main window by finding its actions, widgets, timers and status
 * panel by object name, then showing, hiding, filling or starting them. Most setters go through
 * goster, which tries an action of that name first, then a child widget, and ignores a name that
 * matches neither. The shipping-place radio group is created in the basket sheet on the first call
 * and refilled on each later call. The representative box rewires its icon's click on every call,
 * so only the latest handler stays connected.
 */
#include "app/ui/startup/sunucuayarlarigorunumu.h"

#include "app/ui/mainwindow/tfrmlistemain.h"
#include "app/ui/widgets/tiklanirresim.h"
#include "app/ui/widgets/tradiogroup.h"

#include <QAction>
#include <QDesktopServices>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QTimer>
#include <QVBoxLayout>


// An action wins over a widget with the same name. A name matching neither is skipped, so a part
// of the window that was never built is left as it is.
void SunucuAyarlariGorunumu::goster(const char* name, bool gorunur) {
    const QString n = QLatin1String(name);
    if (QAction* a = m_main.action(n))
        a->setVisible(gorunur);
    else if (QWidget* w = m_main.findChild<QWidget*>(n))
        w->setVisible(gorunur);
}

void SunucuAyarlariGorunumu::katalogButonu(bool gorunur, const QString& baslik) {
    // The btnTaccat action must exist, because the result is used without a check.
    QAction* a = m_main.action(QStringLiteral("btnTaccat"));
    a->setVisible(gorunur);
    a->setText(baslik);
}

// The text goes to the status panel at index 5 of the main window.
void SunucuAyarlariGorunumu::bilgiMetni(const QString& metin) { m_main.statusPanel(5)->setText(metin); }

void SunucuAyarlariGorunumu::aylikBorcPaneli(bool gorunur) { goster("pnlAylikCari", gorunur); }

void SunucuAyarlariGorunumu::iadeButonu(bool gorunur, bool posHarici) {
    goster("btnIade", gorunur);
    // When the POS is external, both the embedded POS browser and the POS button are hidden. When
    // posHarici is false, their visibility is not touched.
    if (posHarici) {
        goster("WebBrowserPos", false);
        goster("btnPos", false);
    }
}

void SunucuAyarlariGorunumu::subeler(const QList<SubeSecenegi>& subeler, bool gorunur) {
    auto* grup = m_main.findChild<TRadioGroup*>(QStringLiteral("rdoSevkiyatYeri"));
    // The group is built only once, inside the basket sheet. If that sheet is missing, the options
    // are dropped and nothing is shown.
    if (!grup) {
        WorkSheet* sepet = m_main.sheet(QStringLiteral("tabSepet"));
        if (!sepet)
            return;
        grup = new TRadioGroup(QStringLiteral("Sevkiyat Yeri"), 2, sepet);
        grup->setObjectName(QStringLiteral("rdoSevkiyatYeri"));
        sepet->layout()->addWidget(grup);
    }
    // Clearing first makes repeated calls replace the options rather than add to them.
    grup->clear();
    for (const SubeSecenegi& s : subeler)
        grup->addItem({s.baslik, s.deger, s.tag});
    // The first option is preselected. An empty list leaves nothing checked, so the group's
    // itemIndex stays -1.
    if (grup->count() > 0)
        grup->setItemIndex(0);
    grup->setVisible(gorunur);
}

void SunucuAyarlariGorunumu::musteriAdiCubugu(bool gorunur) { goster("pnlMusteriAdi", gorunur); }

void SunucuAyarlariGorunumu::yuruyenYazi(bool acik) {
    goster("ledHaber", acik);
    // The marquee timer is only started here. Turning the ticker off hides it but does not stop
    // the timer.
    if (acik)
        m_main.timer(QStringLiteral("tmrYuruyenYazi"))->start();
}

void SunucuAyarlariGorunumu::posResmi(const QImage& resim) {
    // A missing imgPOS label is ignored.
    if (auto* img = m_main.findChild<QLabel*>(QStringLiteral("imgPOS")))
        img->setPixmap(QPixmap::fromImage(resim));
}

void SunucuAyarlariGorunumu::altBanner(bool acik, int aralikMs) {
    goster("pnlFooter", acik);
    if (!acik)
        return;
    // The footer timer gets its interval and is started, and its handler is then invoked through
    // runTimerHandler straight away rather than only on the first timeout.
    QTimer* t = m_main.timer(QStringLiteral("tmrFooter"));
    t->setInterval(aralikMs);
    t->start();
    m_main.runTimerHandler(QStringLiteral("tmrFooter"));
}

void SunucuAyarlariGorunumu::fiyatPaneli(bool gorunur) { goster("pnlIskonto", gorunur); }

void SunucuAyarlariGorunumu::ustBanner(int aralikMs) {
    // Both banner timers share one interval. Their handlers are then invoked right first, then
    // left.
    for (const char* name : {"tmrBannerLeft", "tmrBannerRight"}) {
        QTimer* t = m_main.timer(QLatin1String(name));
        t->setInterval(aralikMs);
        t->start();
    }
    m_main.runTimerHandler(QStringLiteral("tmrBannerRight"));
    m_main.runTimerHandler(QStringLiteral("tmrBannerLeft"));
}

void SunucuAyarlariGorunumu::personel(bool siparisMesaji, bool posMesaji) {
    for (const char* name : {"mnItemArama_Excel", "mnItemSepet_Excel", "btnSatisDestek"})
        goster(name, true);
    // Staff always get the Excel menu items and the sales-support button. The order-confirmation
    // and POS timers start only when their messages are on.
    if (siparisMesaji)
        m_main.timer(QStringLiteral("tmrSiparisOnay"))->start();
    if (posMesaji)
        m_main.timer(QStringLiteral("TimerPos"))->start();
}

void SunucuAyarlariGorunumu::plasiyer(bool ozelFiyat) {
    for (const char* name : {"btnPlasiyer", "btnSiparisIslem", "mmSiparisBakiye", "mmSiparisBakiyeCari", "mmBugungiren",
                             "mmEnCokSatan", "mmMarkaSatis", "actMusteriBilgileri"})
        goster(name, true);
    // goster only shows the customer-info action; it is also enabled here, and this line needs the
    // action to exist.
    m_main.action(QStringLiteral("actMusteriBilgileri"))->setEnabled(true);
    if (ozelFiyat)
        goster("grdv_spt_OzelFiyat", true);
}

void SunucuAyarlariGorunumu::temsilci(const std::optional<Temsilci>& t) {
    // grpTemsilci must exist, because its visibility is set before any check. An empty optional
    // hides the group and stops here.
    auto* grp = m_main.findChild<QGroupBox*>(QStringLiteral("grpTemsilci"));
    grp->setVisible(bool(t));
    if (!t)
        return;
    grp->findChild<QLabel*>(QStringLiteral("lblTemsilciAdi"))->setText(t->ad);
    grp->findChild<QLabel*>(QStringLiteral("lblTemsilciCep"))->setText(t->cep);
    grp->findChild<QLabel*>(QStringLiteral("lblTemsilciMail"))->setText(t->mail);
    auto* simge = grp->findChild<TiklanirResim*>(QStringLiteral("cxImage2"));
    // Dropping every earlier clicked connection keeps repeated calls from stacking handlers that
    // would each open the link.
    QObject::disconnect(simge, &TiklanirResim::clicked, nullptr, nullptr);
    // The click comes long after this view is gone: the handler holds what it
    // needs itself.
    QObject::connect(simge, &TiklanirResim::clicked, grp, [ac = adresAc, grp] {
        // The lambda captures adresAc by value and the group pointer. The number is read from the
        // label when the icon is clicked, not when the handler is connected.
        const QUrl url = mesajBaglantisi(grp->findChild<QLabel*>(QStringLiteral("lblTemsilciCep"))->text());
        if (url.isEmpty())
            return;  // no number, or not a mobile number: nothing to open
        // A caller-supplied adresAc replaces the default; when it is empty, QDesktopServices opens
        // the URL.
        if (ac)
            ac(url);
        else
            QDesktopServices::openUrl(url);
    });
}
