/*
 * Builds the finance work sheet: it creates the sub-tabs from the tabFinans entry of
 * SheetFactory's layout, puts the account statement page on tabCariHareket, and swaps in widgets
 * from the sayfalar factories on the other sub-tabs. Reaching tabCariHareket, either through a
 * sub-tab change or by showing the sheet, runs a gate that passes once per visit and is kept in
 * the Tag property, and leaving the sheet resets it.
 */
#include "finance/ui/finans/tfrmfinanssayfasi.h"

#include "app/core/db/datamodule.h"
#include "app/core/session/tprogramuser.h"
#include "app/core/settings/tproperties.h"
#include "app/ui/mainwindow/auxwindows.h"
#include "app/ui/mainwindow/tfrmlistemain.h"

#include <QAction>
#include <QLabel>
#include <QLayout>
#include <QTabWidget>

TfrmFinansSayfasi::TfrmFinansSayfasi(TfrmListeMain& main, Baglam baglam)
    : WorkSheet(QStringLiteral("tabFinans"), QStringLiteral("Finans")), m_main(main), m_b(std::move(baglam)) {
    for (const SheetFactory::SheetLayout& s : SheetFactory::layout()) {
        if (qstrcmp(s.name, "tabFinans") != 0)
            continue;
        subPages(QString::fromUtf8(s.pageControl));
        for (const SheetFactory::SubPage& p : s.pages)
            addSubPage(QString::fromUtf8(p.name), QString::fromUtf8(p.caption), p.visible);
    }
    QTabWidget* pages = subPageControl();
    m_tabCariHareket = pages->findChild<QWidget*>(QStringLiteral("tabCariHareket"));

    // The page gets the company database and user from the main window; mesgul toggles the main
    // window's preloader when one exists, and cariAdi uses lblMusteriAdi's text, falling back to
    // the user's Cariisim when that label is missing or empty.
    CariHareketSayfasi::Baglam cb;
    cb.db = &main.dataModule().dbSirket;
    cb.user = &main.user();
    cb.props = m_b.props;
    cb.stiller = m_b.stiller;
    cb.araclar = m_b.araclar;
    cb.mesgul = [&main](bool on) {
        if (TfrmPreloader* p = main.preloader()) {
            if (on)
                p->showCentred(&main);
            else
                p->hide();
        }
    };
    cb.cariAdi = [&main] {
        const QLabel* ad = main.findChild<QLabel*>(QStringLiteral("lblMusteriAdi"));
        return ad && !ad->text().isEmpty() ? ad->text() : main.user().Cariisim;
    };
    cb.yaslandirmaRaporu = m_b.yaslandirmaRaporu;
    cb.faturaDetayAc = m_b.faturaDetayAc;
    m_cariHareket = new CariHareketSayfasi(std::move(cb), m_tabCariHareket);
    m_tabCariHareket->layout()->setContentsMargins(0, 0, 0, 0);
    m_tabCariHareket->layout()->addWidget(m_cariHareket);

    // A factory is called only for a sub-tab that exists and whose factory is set.
    for (auto it = m_b.sayfalar.cbegin(); it != m_b.sayfalar.cend(); ++it)
        if (QWidget* page = pages->findChild<QWidget*>(it.key()); page && it.value())
            sayfaYerlestir(it.key(), it.value()(page));

    connect(pages, &QTabWidget::currentChanged, this, [this](int) {
        if (gosteriliyor() && subPageControl()->currentWidget() == m_tabCariHareket)
            tabCariHareketShow();
    });
}

TfrmFinansSayfasi::~TfrmFinansSayfasi() = default;

// tabCariHareket is skipped so its statement page is never replaced. The old child widgets are
// removed with deleteLater and their layout items deleted before the new widget is added.
void TfrmFinansSayfasi::sayfaYerlestir(const QString& sayfa, QWidget* widget) {
    QWidget* page = subPageControl()->findChild<QWidget*>(sayfa);
    if (!page || !widget || page == m_tabCariHareket)
        return;
    QLayout* l = page->layout();
    while (QLayoutItem* item = l->takeAt(0)) {
        if (QWidget* w = item->widget())
            w->deleteLater();
        delete item;
    }
    l->setContentsMargins(0, 0, 0, 0);
    widget->setParent(page);
    l->addWidget(widget);
}

bool TfrmFinansSayfasi::gosteriliyor() const {
    return m_main.workArea() && m_main.workArea()->currentWidget() == this;
}

// The work-area signal is connected once, on the first show with a work area, so that leaving the
// sheet resets Tag.
void TfrmFinansSayfasi::sheetShown() {
    if (!m_izleniyor && m_main.workArea()) {
        m_izleniyor = true;
        connect(m_main.workArea(), &QTabWidget::currentChanged, this, [this](int) {
            if (!gosteriliyor())
                tabFinansHide();
        });
    }
    if (subPageControl()->currentWidget() == m_tabCariHareket)
        tabCariHareketShow();
}

void TfrmFinansSayfasi::tabFinansHide() {
    m_tabCariHareket->setProperty("Tag", 0);
}

// Gates only a user whose Plasiyermi is "H", with IsHesapPassword on and Tag still 0; when
// islemSorgu succeeds Tag becomes 1 so later visits pass, otherwise the search sheet is shown and
// its button checked.
void TfrmFinansSayfasi::tabCariHareketShow() {
    if (m_main.user().Plasiyermi != QLatin1String("H"))
        return;
    if (!m_b.props || !m_b.props->IsHesapPassword || m_tabCariHareket->property("Tag").toInt() != 0)
        return;
    if (m_b.islemSorgu && m_b.islemSorgu()) {
        m_tabCariHareket->setProperty("Tag", 1);
        return;
    }
    m_main.showSheet(QStringLiteral("tabArama"));
    if (QAction* btn = m_main.action(QStringLiteral("btnArama")); btn && btn->isCheckable())
        btn->setChecked(true);
}
