#pragma once

#include "app/ui/mainwindow/oturumbaglami.h"
#include "marketing/core/banner/bannerslot.h"
#include "marketing/core/mesaj/reklammesaji.h"

#include <QObject>
#include <QUrl>
#include <functional>
#include <memory>

class BannerResim;
class MarqueeStatus;
class QFrame;
class QWidget;
class TfrmBildirim;
class TfrmListeMain;
class TProgramUser;
class TProperties;
namespace db {
class Database;
class Query;
}
namespace pazarlama {
class YuruyenYaziDongusu;
}

// The marketing content of the main window: the banner area above the search
// criteria (slots "L" and "R"), the footer strip, the ticker at the top of the
// search tab, the start-up and periodic messages. It takes over the window's
// timers tmrBannerLeft, tmrBannerRight, tmrFooter, tmrReklam, tmrReklam2 and
// tmrYuruyenYazi and the action actFooter. All of it runs on the UI thread
// with the main connection, except the picture loads, which run on threads of
// their own with connections of their own.
class PazarlamaIcerigi : public QObject {
    Q_OBJECT
public:
    struct Baglam : OturumBaglami {
        // The load threads' connection (the order database as "banner").
        std::function<pazarlama::BannerBaglantisi()> bannerBaglantisi;
        // The search of the search tab: put the text into the quick search
        // and the brand into the supplier combo, and press "Bul".
        std::function<void(const QString& aramaText, const QString& marka)> aramaYap;
        // Empties the quick-search text and the supplier combo.
        std::function<void()> aramaTemizle;
        // Opens a web link in the default browser (only http and https reach it).
        std::function<void(const QUrl&)> adresAc;
        // Shows a message dialog modally (tests close it themselves).
        std::function<void(TfrmBildirim&)> bildirimGoster;
        // The web cache the start-up clears: the folder is emptied and the
        // embedded browser's own HTTP cache cleared (the program's web
        // engine; tests leave it empty).
        QString webCacheKlasoru;
        std::function<void()> tarayiciOnbellegiTemizle;
        pazarlama::YuklemeSiniri sinir;
    };

    explicit PazarlamaIcerigi(Baglam baglam, QObject* parent = nullptr);
    ~PazarlamaIcerigi() override;

    // Puts the ticker panel and the banner area at the top of the search
    // sheet and the footer picture into the window's footer panel.
    void yerlestir(QWidget* aramaSayfasi);
    // The start-up steps (message, web cache) and the timer handlers.
    void installSteps();

    // Handlers.
    void AcilisMesaji();  // the start-up message, right after login
    void tmrReklamTimer();
    void tmrReklam2Timer();
    void tmrYuruyenYaziTimer();
    void btnPriorClick();
    void btnNextClick();
    void btnFooterPriorClick();
    void btnFooterNextClick();
    void actFooterExecute();
    void resimCiftTiklandi(pazarlama::BannerSlot& slot);
    void webCacheTemizle();

    pazarlama::BannerSlot& sol() { return *m_sol; }
    pazarlama::BannerSlot& sag() { return *m_sag; }
    pazarlama::BannerSlot& alt() { return *m_alt; }
    MarqueeStatus* marquee() const { return m_marquee; }
    // The web link a double-click may open: http or https with a host, the
    // first 299 characters; empty otherwise.
    static QUrl guvenliAdres(const QString& link);
    // The search sheet's criteria a picture's search fills and empties: the
    // quick-search text edtHizliArama and the supplier combo cmbMarka.
    static void aramaKriterleriniDoldur(QWidget* aramaSayfasi, const QString& metin, const QString& marka);
    static void aramaKriterleriniTemizle(QWidget* aramaSayfasi);

private:
    void mesajGoster(const pazarlama::ReklamMesaji& m, const QString& yeri, const QString& islem);
    BannerResim* resimOf(const pazarlama::BannerSlot& s) const;
    QTimer* timer(const char* name) const;

    Baglam m_b;
    std::unique_ptr<pazarlama::BannerSlot> m_sol, m_sag, m_alt;
    std::unique_ptr<db::Query> m_qryReklam;
    std::unique_ptr<pazarlama::YuruyenYaziDongusu> m_yazi;
    QFrame* m_pnlBanner = nullptr;
    QFrame* m_ledHaber = nullptr;
    MarqueeStatus* m_marquee = nullptr;
    BannerResim* m_imgSol = nullptr;
    BannerResim* m_imgSag = nullptr;
    BannerResim* m_imgFooter = nullptr;
};
