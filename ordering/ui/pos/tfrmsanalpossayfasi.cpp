/*
 * Builds the virtual POS work sheet. Its sub-pages come from the shared sheet layout. The tabPos
 * page holds a reload button, a browser (made by the context's factory, or the link fallback), and
 * a waiting label shown instead when payment continues in an external browser. adresAc switches
 * between those two views and loads the address, and siparisOdemesineGec brings the POS page
 * forward. The main window's "Sanal Pos" action is kept checked while this sheet is current.
 */
#include "ordering/ui/pos/tfrmsanalpossayfasi.h"

#include "app/core/settings/tproperties.h"
#include "app/ui/mainwindow/tfrmlistemain.h"

#include <QAction>
#include <QDesktopServices>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

TfrmSanalPosSayfasi::TfrmSanalPosSayfasi(TfrmListeMain& main, Baglam baglam)
    : WorkSheet(QStringLiteral("tabSanalPOS"), QStringLiteral("Sanal Pos")), m_main(main), m_b(std::move(baglam)) {
    // Only the layout entry whose name matches this sheet's object name adds sub-pages.
    for (const SheetFactory::SheetLayout& s : SheetFactory::layout()) {
        if (objectName() != QLatin1String(s.name))
            continue;
        subPages(QString::fromLatin1(s.pageControl));
        for (const SheetFactory::SubPage& p : s.pages)
            addSubPage(QString::fromLatin1(p.name), QString::fromUtf8(p.caption), p.visible);
    }
    m_tabPos = subPageControl()->findChild<QWidget*>(QStringLiteral("tabPos"));
    // tabPos must exist and carry a vertical box layout from the sub-page setup, because both are
    // used here without a check.
    auto* sayfa = static_cast<QVBoxLayout*>(m_tabPos->layout());
    sayfa->setContentsMargins(0, 0, 0, 0);
    m_btnYenile = new QPushButton(QStringLiteral("Sayfayı Yenile"), m_tabPos);
    m_btnYenile->setObjectName(QStringLiteral("btnPosYenile"));
    sayfa->addWidget(m_btnYenile, 0, Qt::AlignLeft);
    m_webBrowserPos = m_b.tarayiciYap ? m_b.tarayiciYap(m_tabPos) : new BaglantiPosTarayici(m_tabPos);
    m_webBrowserPos->setObjectName(QStringLiteral("WebBrowserPos"));
    sayfa->addWidget(m_webBrowserPos, 1);
    m_lblHarici = new QLabel(QStringLiteral("Ödeme işlemine  tarayıcıdan devam edilecektir, Lütfen bekleyiniz.."), m_tabPos);
    m_lblHarici->setObjectName(QStringLiteral("lblPosHarici"));
    m_lblHarici->setAlignment(Qt::AlignCenter);
    sayfa->addWidget(m_lblHarici, 1);
    // Without settings, the embedded browser is shown.
    hariciGoster(m_b.props && m_b.props->PosExternal);
    connect(m_btnYenile, &QPushButton::clicked, this, [this] {
        // A reload hook in the context replaces the browser's own reload.
        if (m_b.tabPosYenile)
            m_b.tabPosYenile();
        else
            m_webBrowserPos->yenile();
    });

    // "Sanal Pos" shows pressed while this sheet is in front.
    if (QAction* dugme = m_main.action(QStringLiteral("btnSanalPos")); dugme && m_main.workArea()) {
        dugme->setCheckable(true);
        // The action is held through a QPointer, so later signals do not touch an action that has
        // been deleted.
        const auto esle = [this, dugme = QPointer<QAction>(dugme)] {
            if (dugme)
                dugme->setChecked(m_main.workArea()->currentWidget() == this);
        };
        connect(m_main.workArea(), &QTabWidget::currentChanged, this, esle);
        connect(dugme, &QAction::triggered, this, esle);
    }
}

void TfrmSanalPosSayfasi::hariciGoster(bool harici) {
    // Either the browser and its reload button are visible, or the waiting label is, never both.
    m_webBrowserPos->setVisible(!harici);
    m_btnYenile->setVisible(!harici);
    m_lblHarici->setVisible(harici);
}

void TfrmSanalPosSayfasi::sheetShown() {
    // Each showing re-applies PosExternal, which also undoes a mode that adresAc set for a single
    // address.
    if (m_b.props)
        hariciGoster(m_b.props->PosExternal);
}

void TfrmSanalPosSayfasi::siparisOdemesineGec() {
    m_tabPos->setProperty("Tag", 1);
    m_main.showSheet(objectName());
    subPageControl()->setCurrentWidget(m_tabPos);
}

void TfrmSanalPosSayfasi::adresAc(const QString& adres, bool harici) {
    hariciGoster(harici);
    const QUrl url(adres);
    // In external mode the address goes to the hariciAc hook, or else to the desktop's default
    // handler. The embedded browser is not loaded, so its adres() keeps the earlier address.
    if (harici) {
        if (m_b.hariciAc)
            m_b.hariciAc(url);
        else
            QDesktopServices::openUrl(url);
        return;
    }
    m_webBrowserPos->adresYukle(url);
}
