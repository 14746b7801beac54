#include "ordering/web/webbrowserpos.h"

#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace {

// UI thread only, as the views are.
bool motorBasladi = false;       // a view exists: the default profile is live
bool onbellekTemizlenecek = false;  // asked before that: the first view clears

void ayarla(QWebEngineView* v) {
    QWebEngineSettings* s = v->settings();
    s->setAttribute(QWebEngineSettings::JavascriptEnabled, true);
    s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, true);
    s->setAttribute(QWebEngineSettings::PluginsEnabled, true);
    s->setAttribute(QWebEngineSettings::LocalStorageEnabled, true);
    // Pages from disk may not reach the network or other files.
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
}

// A view whose pop-ups (3-D Secure pages, receipts) open in a window of their own.
class PosGorunumu : public QWebEngineView {
public:
    using QWebEngineView::QWebEngineView;

protected:
    QWebEngineView* createWindow(QWebEnginePage::WebWindowType) override {
        auto* pencere = new PosGorunumu;
        pencere->setAttribute(Qt::WA_DeleteOnClose);
        ayarla(pencere);
        pencere->resize(900, 700);
        pencere->show();
        return pencere;
    }
};

} // namespace

WebEnginePosTarayici::WebEnginePosTarayici(QWidget* parent) : PosTarayici(parent) {
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
}

QWebEngineView* WebEnginePosTarayici::gorunum() {
    if (!m_view) {
        m_view = new PosGorunumu(this);
        motorBasladi = true;
        if (onbellekTemizlenecek) {
            onbellekTemizlenecek = false;
            m_view->page()->profile()->clearHttpCache();
        }
        ayarla(m_view);
        layout()->addWidget(m_view);
        m_view->setUrl(QUrl(QStringLiteral("about:blank")));
    }
    return m_view;
}

void WebEnginePosTarayici::showEvent(QShowEvent* e) {
    PosTarayici::showEvent(e);
    gorunum();
}

void WebEnginePosTarayici::adresYukle(const QUrl& adres) {
    m_adres = adres;
    gorunum()->setUrl(adres);
}

void WebEnginePosTarayici::yenile() {
    if (!m_adres.isEmpty())
        gorunum()->reload();
}

PosTarayici* webEnginePosTarayiciYap(QWidget* parent) {
    return new WebEnginePosTarayici(parent);
}

void webEngineOnbellegiTemizle() {
    if (motorBasladi)
        QWebEngineProfile::defaultProfile()->clearHttpCache();
    else
        onbellekTemizlenecek = true;
}
