/*
 * Builds and drives the window's marketing content. yerlestir creates the ticker line, the banner
 * area and the footer strip, and wires each slot's picture changes and double-clicks. installSteps
 * then hooks the start-up message and the cache clean-up into the window's steps and routes the
 * named timers to these handlers. Timer handlers stop their timer while they run and restart it
 * after, so the same timer does not tick again during a slow query or a modal dialog. Message and
 * ticker queries run on the company database.
 */
#include "marketing/ui/pazarlamaicerigi.h"

#include "app/core/common/messages.h"
#include "app/core/db/query.h"
#include "app/core/session/tprogramuser.h"
#include "app/core/settings/tproperties.h"
#include "app/ui/mainwindow/tfrmlistemain.h"
#include "marketing/core/mesaj/yuruyenyazi.h"
#include "marketing/core/webcache.h"
#include "marketing/ui/bannerresim.h"
#include "marketing/ui/marqueestatus.h"
#include "marketing/ui/tfrmbildirim.h"

#include <QAction>
#include <QBoxLayout>
#include <QComboBox>
#include <QDesktopServices>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <exception>

using pazarlama::BannerSlot;

namespace {

// NoFocus keeps a click from taking keyboard focus away from the widget that had it.
QPushButton* dugme(const char* name, const QString& text, const QString& hint, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(hint);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QString hata(const std::exception& e) { return QString::fromUtf8(e.what()); }

} // namespace

PazarlamaIcerigi::PazarlamaIcerigi(Baglam baglam, QObject* parent) : QObject(parent), m_b(std::move(baglam)) {
    setObjectName(QStringLiteral("PazarlamaIcerigi"));
    // Each slot gets its window timer by name. It reads period and repeat from the current props
    // each time it calls these functions, so a settings change needs no rebuilt slot; with no
    // props both read 0.
    const auto slot = [this](BannerSlot::Tur tur, const char* timerName) {
        BannerSlot::Baglam sb;
        sb.timer = timer(timerName);
        sb.baglanti = m_b.bannerBaglantisi;
        sb.sure = [this] { return m_b.props ? int(m_b.props->BannerSure) : 0; };
        sb.tekrar = [this] { return m_b.props ? int(m_b.props->BannerLeftTekrar) : 0; };
        sb.sinir = m_b.sinir;
        return std::make_unique<BannerSlot>(tur, std::move(sb));
    };
    m_sol = slot(BannerSlot::Tur::Sol, "tmrBannerLeft");
    m_sag = slot(BannerSlot::Tur::Sag, "tmrBannerRight");
    m_alt = slot(BannerSlot::Tur::Alt, "tmrFooter");
    m_qryReklam = std::make_unique<db::Query>(*m_b.dbSirket);
    m_yazi = std::make_unique<pazarlama::YuruyenYaziDongusu>(*m_b.dbSirket);
    // When the context leaves these empty, links go to the system browser and dialogs run modally
    // through exec.
    if (!m_b.adresAc)
        m_b.adresAc = [](const QUrl& url) { QDesktopServices::openUrl(url); };
    if (!m_b.bildirimGoster)
        m_b.bildirimGoster = [](TfrmBildirim& d) { d.exec(); };
}

PazarlamaIcerigi::~PazarlamaIcerigi() = default;

QTimer* PazarlamaIcerigi::timer(const char* name) const {
    return m_b.main ? m_b.main->timer(QLatin1String(name)) : nullptr;
}

void PazarlamaIcerigi::yerlestir(QWidget* aramaSayfasi) {
    // With no search sheet, or with one whose layout is not a box layout, the panels are still
    // made, owned by the sheet or the main window, but they are not placed.
    auto* column = aramaSayfasi ? qobject_cast<QBoxLayout*>(aramaSayfasi->layout()) : nullptr;
    QWidget* sahip = aramaSayfasi ? aramaSayfasi : m_b.main;

    // The ticker line across the top of the search tab.
    m_ledHaber = new QFrame(sahip);
    m_ledHaber->setObjectName(QStringLiteral("ledHaber"));
    m_ledHaber->setFrameShape(QFrame::StyledPanel);
    auto* tickerRow = new QHBoxLayout(m_ledHaber);
    tickerRow->setContentsMargins(4, 1, 4, 1);
    m_marquee = new MarqueeStatus(m_ledHaber);
    tickerRow->addWidget(m_marquee);
    m_ledHaber->hide();

    // The banner area: slot "L" at the far left, slot "R" beside it, the two
    // step buttons below.
    m_pnlBanner = new QFrame(sahip);
    m_pnlBanner->setObjectName(QStringLiteral("pnlBanner"));
    auto* bannerColumn = new QVBoxLayout(m_pnlBanner);
    bannerColumn->setContentsMargins(0, 2, 0, 0);
    bannerColumn->setSpacing(2);
    auto* pictures = new QHBoxLayout;
    pictures->setSpacing(4);
    m_imgSol = new BannerResim(QStringLiteral("imgBannerLeft"), m_pnlBanner);
    m_imgSag = new BannerResim(QStringLiteral("imgBannerRight"), m_pnlBanner);
    for (BannerResim* r : {m_imgSol, m_imgSag}) {
        r->setFixedSize(345, 152);
        pictures->addWidget(r);
    }
    pictures->addStretch(1);
    bannerColumn->addLayout(pictures);
    auto* buttons = new QHBoxLayout;
    auto* geri = dugme("btnPrior", QStringLiteral("Geri"), QStringLiteral("Geri"), m_pnlBanner);
    auto* ileri = dugme("btnNext", QStringLiteral("İleri"), QStringLiteral("İleri"), m_pnlBanner);
    for (QPushButton* b : {geri, ileri}) {
        b->setFixedSize(60, 20);
        buttons->addWidget(b);
    }
    buttons->addStretch(1);
    bannerColumn->addLayout(buttons);
    m_pnlBanner->hide();  // shown once the banner slots are enabled
    // The banner is inserted first and the ticker second, both at index 0, which puts the ticker
    // on top and the banner under it.
    if (column) {
        column->insertWidget(0, m_pnlBanner);
        column->insertWidget(0, m_ledHaber);
    }
    connect(geri, &QPushButton::clicked, this, &PazarlamaIcerigi::btnPriorClick);
    connect(ileri, &QPushButton::clicked, this, &PazarlamaIcerigi::btnNextClick);

    // The footer strip: the picture over the whole strip, the buttons at its right.
    if (auto* pnlFooter = m_b.main ? m_b.main->findChild<QFrame*>(QStringLiteral("pnlFooter")) : nullptr) {
        pnlFooter->setFixedHeight(54);
        auto* row = new QHBoxLayout(pnlFooter);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(2);
        m_imgFooter = new BannerResim(QStringLiteral("imgFooter"), pnlFooter);
        row->addWidget(m_imgFooter, 1);
        auto* fGeri = dugme("btnFooterPrior", QStringLiteral("<"), QStringLiteral("Geri"), pnlFooter);
        auto* fIleri = dugme("btnFooterNext", QStringLiteral(">"), QStringLiteral("İleri"), pnlFooter);
        for (QPushButton* b : {fGeri, fIleri}) {
            b->setFixedSize(30, 30);
            row->addWidget(b);
        }
        connect(fGeri, &QPushButton::clicked, this, &PazarlamaIcerigi::btnFooterPriorClick);
        connect(fIleri, &QPushButton::clicked, this, &PazarlamaIcerigi::btnFooterNextClick);
        pnlFooter->hide();  // the server settings show it when the footer is on
    }

    // A slot's new picture is shown only while s->bagli() holds. A double-click goes to
    // resimCiftTiklandi with that slot.
    for (BannerSlot* s : {m_sol.get(), m_sag.get(), m_alt.get()}) {
        BannerResim* r = resimOf(*s);
        if (!r)
            continue;
        connect(s, &BannerSlot::resimDegisti, r, [s, r] {
            if (s->bagli())
                r->goster(s->guncel().resim);
        });
        connect(r, &BannerResim::ciftTiklandi, this, [this, s] { resimCiftTiklandi(*s); });
    }
}

// Anything other than Sol or Sag maps to the footer control, which may be null.
BannerResim* PazarlamaIcerigi::resimOf(const BannerSlot& s) const {
    switch (s.tur()) {
    case BannerSlot::Tur::Sol:
        return m_imgSol;
    case BannerSlot::Tur::Sag:
        return m_imgSag;
    default:
        return m_imgFooter;
    }
}

void PazarlamaIcerigi::installSteps() {
    TfrmListeMain& m = *m_b.main;
    // sonra chains the new action after whatever the step already held, so handlers installed
    // earlier still run first.
    const auto sonra = [](std::function<void()>& adim, std::function<void()> ek) {
        adim = [onceki = adim, ek = std::move(ek)] {
            if (onceki)
                onceki();
            ek();
        };
    };
    sonra(m.steps().startupMessages, [this] { AcilisMesaji(); });
    sonra(m.steps().startWebCache, [this] { webCacheTemizle(); });
    // The banner area stays hidden until the first tick of either side slot.
    m.setTimerHandler(QStringLiteral("tmrBannerLeft"), [this] {
        if (m_pnlBanner)
            m_pnlBanner->show();
        m_sol->Timer();
    });
    m.setTimerHandler(QStringLiteral("tmrBannerRight"), [this] {
        if (m_pnlBanner)
            m_pnlBanner->show();
        m_sag->Timer();
    });
    m.setTimerHandler(QStringLiteral("tmrFooter"), [this] { m_alt->Timer(); });
    m.setTimerHandler(QStringLiteral("tmrReklam"), [this] { tmrReklamTimer(); });
    m.setTimerHandler(QStringLiteral("tmrReklam2"), [this] { tmrReklam2Timer(); });
    m.setTimerHandler(QStringLiteral("tmrYuruyenYazi"), [this] { tmrYuruyenYaziTimer(); });
    if (QAction* a = m.action(QStringLiteral("actFooter"))) {
        a->setText(QStringLiteral("Footer Aç"));
        connect(a, &QAction::triggered, this, &PazarlamaIcerigi::actFooterExecute);
    }
}

void PazarlamaIcerigi::mesajGoster(const pazarlama::ReklamMesaji& m, const QString& yeri, const QString& islem) {
    TfrmBildirim d(m_b.main);
    d.fTip = m.tip;
    d.fMesaj = m.aciklama;
    d.fYeri = yeri;
    d.fIslem = islem;
    d.finckeyno = m.inckeyno;
    if (m_b.props) {
        d.prgBaslik = m_b.props->Company;
        d.mesajBaslik = m_b.props->MesajBaslik;
    }
    // Only picture messages load an image. If decoding fails, the dialog is left without one.
    if (m.tip == QLatin1String("R"))
        d.resimYukle(m.resim);
    // The record callback captures the address by value, taken when the dialog is made, together
    // with the database pointer.
    const pazarlama::Adres adres = pazarlama::adresle(*m_b.user);
    db::Database* dbSirket = m_b.dbSirket;
    d.kaydet = [dbSirket, adres](const QString& islem, int inckeyno) {
        pazarlama::gosterimKaydet(*dbSirket, adres, islem, inckeyno);
    };
    m_b.bildirimGoster(d);
}

void PazarlamaIcerigi::AcilisMesaji() {
    try {
        if (const auto m = pazarlama::mesajGetir(*m_qryReklam, pazarlama::adresle(*m_b.user), QStringLiteral("A")))
            mesajGoster(*m, QStringLiteral("A"), QStringLiteral("INSERT"));
    } catch (const std::exception& e) {
        // Unlike the periodic handlers, a failed start-up message is reported to the user.
        UyariGoster(QStringLiteral("Hata : ") + hata(e), uyDikkat);
    }
}

void PazarlamaIcerigi::tmrReklamTimer() {
    QTimer* t = timer("tmrReklam");
    // The timer is stopped first, so a modal message dialog or a slow query does not let the next
    // tick fire underneath it.
    t->stop();
    try {
        if (const auto m = pazarlama::mesajGetir(*m_qryReklam, pazarlama::adresle(*m_b.user), QStringLiteral("P")))
            mesajGoster(*m, QStringLiteral("P"), QStringLiteral("INSERT"));
    } catch (const std::exception&) {
        // A periodic message that fails waits for the next tick.
    }
    t->start();
}

void PazarlamaIcerigi::tmrReklam2Timer() {
    QTimer* t = timer("tmrReklam2");
    t->stop();
    try {
        // The second periodic message is also shown as place P, but it is recorded with UPDATE
        // instead of INSERT.
        if (const auto m = pazarlama::mesaj2Getir(*m_qryReklam, pazarlama::adresle(*m_b.user)))
            mesajGoster(*m, QStringLiteral("P"), QStringLiteral("UPDATE"));
    } catch (const std::exception&) {
        // As above: the next tick tries again.
    }
    t->start();
}

void PazarlamaIcerigi::tmrYuruyenYaziTimer() {
    QTimer* t = timer("tmrYuruyenYazi");
    t->stop();
    try {
        // The scroll speed is reapplied on every tick, so a changed YaziHizi takes effect within
        // one tick.
        if (m_marquee && m_b.props)
            m_marquee->setScrollDelay(m_b.props->YaziHizi);
        // The pass counter lives in the timer's Tag property between ticks. tick updates the local
        // copy, and the copy is written back only if tick does not throw.
        int sayac = t->property("Tag").toInt();
        const auto adim =
            m_yazi->tick(pazarlama::adresle(*m_b.user), m_b.props ? int(m_b.props->YYaziTekrar) : 0, sayac);
        t->setProperty("Tag", sayac);
        if (adim.goster) {
            // The marquee is stopped and restarted around the caption change, so the new text
            // starts at the right edge on a fresh timer.
            if (m_marquee) {
                m_marquee->stop();
                m_marquee->setCaption(adim.yazi);
                m_marquee->setToolTip(adim.yazi);
                m_marquee->start();
            }
            // The next tick comes after the text's own display time; for example, a sure of 5
            // gives 5000 ms. With no rows the previous interval is kept.
            t->setInterval(adim.sureMs);
        }
    } catch (const std::exception&) {
        // The ticker keeps its text and tries again on its next tick.
    }
    t->start();
}

void PazarlamaIcerigi::btnPriorClick() {
    // Both side slots step together, and only when both tables are open, so one side never moves
    // without the other.
    if (!m_sol->tablo().isOpen() || !m_sag->tablo().isOpen())
        return;
    m_sol->onceki();
    m_sag->onceki();
}

void PazarlamaIcerigi::btnNextClick() {
    if (!m_sol->tablo().isOpen() || !m_sag->tablo().isOpen())
        return;
    m_sol->sonraki();
    m_sag->sonraki();
}

void PazarlamaIcerigi::btnFooterPriorClick() { m_alt->onceki(); }

void PazarlamaIcerigi::btnFooterNextClick() { m_alt->sonraki(); }

void PazarlamaIcerigi::actFooterExecute() {
    // actFooter toggles the panel only when the settings say the footer is active; otherwise it
    // does nothing.
    if (!m_b.props || !m_b.props->FooterIsActive)
        return;
    if (auto* pnl = m_b.main->findChild<QFrame*>(QStringLiteral("pnlFooter")))
        pnl->setVisible(!pnl->isVisible());
}

QUrl PazarlamaIcerigi::guvenliAdres(const QString& link) {
    const QUrl url(link.left(299).trimmed(), QUrl::StrictMode);
    const QString sema = url.scheme().toLower();
    if (!url.isValid() || (sema != QLatin1String("http") && sema != QLatin1String("https")) || url.host().isEmpty())
        return {};
    return url;
}

void PazarlamaIcerigi::aramaKriterleriniDoldur(QWidget* aramaSayfasi, const QString& metin, const QString& marka) {
    if (!aramaSayfasi)
        return;
    if (auto* e = aramaSayfasi->findChild<QLineEdit*>(QStringLiteral("edtHizliArama")))
        e->setText(metin);
    if (auto* c = aramaSayfasi->findChild<QComboBox*>(QStringLiteral("cmbMarka"))) {
        // findText returns -1 for an unknown brand, which clears the selection. setEditText then
        // still puts the brand text into an editable combo.
        c->setCurrentIndex(c->findText(marka));
        c->setEditText(marka);
    }
}

void PazarlamaIcerigi::aramaKriterleriniTemizle(QWidget* aramaSayfasi) {
    if (!aramaSayfasi)
        return;
    if (auto* e = aramaSayfasi->findChild<QLineEdit*>(QStringLiteral("edtHizliArama")))
        e->clear();
    if (auto* c = aramaSayfasi->findChild<QComboBox*>(QStringLiteral("cmbMarka"))) {
        c->setCurrentIndex(-1);
        c->setEditText(QString());
    }
}

void PazarlamaIcerigi::resimCiftTiklandi(BannerSlot& s) {
    // The slot's own timer is paused while the double-click is handled, so the picture does not
    // change under the action.
    QTimer* t = s.tur() == BannerSlot::Tur::Sol   ? timer("tmrBannerLeft")
                : s.tur() == BannerSlot::Tur::Sag ? timer("tmrBannerRight")
                                                  : timer("tmrFooter");
    const bool footer = s.tur() == BannerSlot::Tur::Alt;
    // sonunda restarts the timer unless the slot is still loading. For the side slots it also
    // clears the search criteria afterwards; the footer clears them right after its own search. It
    // runs on both the normal path and the exception path.
    const auto sonunda = [&] {
        if (t && !s.yukleniyor())
            t->start();
        if (!footer && m_b.aramaTemizle)
            m_b.aramaTemizle();
    };
    if (t)
        t->stop();
    try {
        const pazarlama::BannerResmi r = s.guncel();
        // A search link (A) runs only if it has a text or a brand and the context supplies
        // aramaYap.
        if (r.isLink == QLatin1String("A") && (!r.aramaText.isEmpty() || !r.marka.isEmpty()) && m_b.aramaYap) {
            m_b.aramaYap(r.aramaText, r.marka);
            if (footer && m_b.aramaTemizle)
                m_b.aramaTemizle();
        }
        if (r.isLink == QLatin1String("W") && !r.link.isEmpty()) {
            const QUrl url = guvenliAdres(r.link);
            if (!url.isEmpty())
                m_b.adresAc(url);  // anything but a web address from the server is not started
        }
    } catch (...) {
        sonunda();
        throw;
    }
    sonunda();
}

void PazarlamaIcerigi::webCacheTemizle() {
    // An empty configured folder falls back to the default web engine cache. The clean-up thread
    // frees itself, so its pointer is not kept.
    const QString klasor = m_b.webCacheKlasoru.isEmpty() ? pazarlama::TWebCache::varsayilanKlasor() : m_b.webCacheKlasoru;
    pazarlama::TWebCache::baslat(klasor);
    if (m_b.tarayiciOnbellegiTemizle)
        m_b.tarayiciOnbellegiTemizle();
}
