/*
 * Builds the main window over the test order database with the customer feature wired in, as sales
 * rep P01 when no code is given or as a customer user loaded with the given code. The constructor
 * fills the user and settings, registers a basket-sheet factory that sets `sayfa`, opens the
 * window, and hands MusteriSecimi a context whose search and connection callbacks only append to
 * `olaylar`; its check hooks are replaced the same way. Helpers read single values and code lists
 * from the database, read the five status panels, and answer the next modal dialog from a polling
 * timer.
 */
#include "tests/musteri/musterifixture.h"

#include "app/core/db/query.h"
#include "app/core/session/sifrekasasi.h"
#include "app/ui/grid/gridview.h"
#include "app/ui/rehber/tbaserehberform.h"
#include "app/ui/startup/programoturumu.h"
#include "orderdb/engine/embeddedengine.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

MusteriFrame::~MusteriFrame() = default;

// `sayfa` is only assigned when the sheet factory below runs, and it is later passed to
// cariPaneliOlustur. Requested session steps are installed before the customer feature's own
// steps.
MusteriFrame::MusteriFrame(const QString& cari, bool oturumla) : SayfaPenceresi(t.path()) {
    // An empty code makes a sales rep: type 1, flag "E", code P01, the rep's restriction read from
    // tb_plasiyer, terminal 1. Otherwise the user is a customer with flag "H" on terminal 2.
    if (cari.isEmpty()) {
        user.KullaniciTipi = 1;
        user.Plasiyermi = QStringLiteral("E");
        user.PlasiyerKodu = QStringLiteral("P01");
        user.PlasiyerCariKisit << plasiyerKisiti();
        user.TerninalNo = 1;
    } else {
        user.KullaniciTipi = 0;
        user.Plasiyermi = QStringLiteral("H");
        user.TerninalNo = 2;
    }
    props.ZKTHost = false;
    props.OzelYaslandirma = false;
    props.SepetRehber_HizliCari = true;
    sheets.set(QStringLiteral("tabSepet"), [this](TfrmListeMain&) {
        sayfa = new SayanSayfa(QStringLiteral("tabSepet"), QStringLiteral("Sepet"));
        return sayfa;
    });
    ac();
    MusteriSecimi::Baglam b;
    oturumBaglami(b);
    b.aramaTemizle = [this] { olaylar << QStringLiteral("temizle"); };
    b.aramaBul = [this] { olaylar << QStringLiteral("bul"); };
    b.aramaKriterVar = [this] { return kriterVar; };
    b.baglantiKontrol = [this] {
        olaylar << QStringLiteral("baglanti");
        return baglantiVar;
    };
    secim = std::make_unique<MusteriSecimi>(std::move(b));
    MusteriSecimi::Kancalar& k = secim->kancalar();
    k.VadeKontrol = [this] { olaylar << QStringLiteral("VadeKontrol"); };
    k.CekSenetUyari = [this] { olaylar << QStringLiteral("CekSenetUyari"); };
    // Returning false means the report has nothing to show; ozelYaslandirmaSayfasiniAcar swaps in
    // a hook that returns true.
    k.YaslandirmaRaporu2 = [this](const QString& kod) {
        olaylar << QStringLiteral("Yaslandirma:") + kod;
        return false;
    };
    if (oturumla) {
        oturum = std::make_unique<ProgramOturumu>(dm, props, user, flags, nullptr);
        oturum->installSteps(*main);
    }
    secim->installSteps();
    secim->cariPaneliOlustur(sayfa);
    if (cari.isEmpty()) {
        // As the start-up does for sales reps.
        main->action(QStringLiteral("ackCariSecim"))->setEnabled(true);
        main->action(QStringLiteral("ackCariSecim"))->setVisible(true);
    }
    // A customer user is loaded at once, with its own terminal number 2.
    if (!cari.isEmpty())
        secim->MusteriYukle(cari, user.TerninalNo);
    // Tests see only the events caused after construction, not those from the load above.
    olaylar.clear();
}

QString MusteriFrame::plasiyerKisiti() const {
    // The const_cast lets this const method call the non-const scalar on the fixture's database.
    return const_cast<TestOrderDb&>(t)
        .scalar(QStringLiteral("SELECT PLSKISIT FROM tb_plasiyer WHERE plasiyer_giris_kodu = 'P01'"))
        .toString();
}

QVariant MusteriFrame::cariAlani(const QString& kod, const QString& alan) {
    // The column name is spliced into the SQL text and only the code is bound, as K, so `alan`
    // must name a column of VW_CARI.
    return t.scalar(QStringLiteral("SELECT %1 FROM VW_CARI WHERE cari_kod = :K").arg(alan),
                    {db::Param{QStringLiteral("K"), db::ParamType::String, db::ParamDir::Input, kod}});
}

QStringList MusteriFrame::kodlar(const QString& sql, const db::ParamList& params) {
    // Each row contributes the text of its first column, in the order the query returns rows; an
    // empty result gives an empty list.
    QStringList out;
    const db::ResultSet r = t.db().execute(sql, params);
    for (int i = 0; i < r.rowCount(); ++i)
        out << r.at(i, 0).toString();
    return out;
}

QStringList MusteriFrame::statusTexts() const {
    // Panels 0 to 4 correspond to the five entries tests compare against: code, name, terminal,
    // condition code and phone.
    QStringList out;
    for (int i = 0; i < 5; ++i)
        out << main->statusPanel(i)->text();
    return out;
}

QTimer* MusteriFrame::modaldaCalistir(std::function<void(QWidget*)> f) {
    // The timer polls every 10 ms, so it can be armed before the action that opens a blocking
    // dialog; the callback then runs inside that dialog's event loop. The timer has no parent and
    // deletes itself only after it fires, so a caller whose dialog never opens must delete it.
    auto* zamanlayici = new QTimer;
    zamanlayici->setInterval(10);
    QObject::connect(zamanlayici, &QTimer::timeout, [zamanlayici, f] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible())
            return;
        // Stopping before calling f means f runs at most once, even if it spins the event loop
        // itself.
        zamanlayici->stop();
        zamanlayici->deleteLater();
        f(w);
    });
    zamanlayici->start();
    return zamanlayici;
}

void MusteriFrame::rehberdeSec(const QString& kod, QStringList* satirlar) {
    modaldaCalistir([kod, satirlar](QWidget* w) {
        auto* form = qobject_cast<TBaseRehberForm*>(w);
        if (!form)
            return;
        // With `satirlar` given, a search with an empty filter runs first, so the list holds every
        // code the dialog offers before any typing. The column is found by name; without a result
        // set nothing is added.
        if (satirlar) {
            form->btnBulClick();
            const auto r = form->grid()->result();
            const int c = r ? r->columnIndex(QStringLiteral("cari_kod")) : -1;
            for (int i = 0; r && i < r->rowCount(); ++i)
                *satirlar << r->at(i, c).toString();
        }
        // An empty code presses btnHayir, which is how tests cancel a lookup.
        if (kod.isEmpty()) {
            QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("btnHayir")), Qt::LeftButton);
            return;
        }
        // Typing into the cari_kod filter and searching narrows the grid before btnEvet takes the
        // row.
        QTest::keyClicks(form->filterBox(QStringLiteral("cari_kod")), kod);
        form->btnBulClick();
        QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("btnEvet")), Qt::LeftButton);
    });
}
