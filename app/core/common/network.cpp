/*
 * Provides two blocking reachability probes. UrlErisilebilir sends a GET through a local
 * QNetworkAccessManager that uses the system proxy and bypasses caches. It then runs a local event
 * loop until the reply's headers arrive, the reply finishes, or a 5-second timer fires, and it
 * reads only the HTTP status. PortAcik opens a direct TCP socket, with no proxy, and waits up to
 * 20 seconds for the connection.
 */
#include "app/core/common/network.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

namespace {

constexpr int kUrlZamanAsimiMs = 5000;
constexpr int kPortZamanAsimiMs = 20000;

// The system's proxy settings for this probe only, leaving the application's
// proxy configuration alone.
class SistemProxy : public QNetworkProxyFactory {
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override {
        return systemProxyForQuery(query);
    }
};

QUrl hedefAdres(const QString& adres) {
    const QString kucuk = adres.toLower();
    const bool semaVar =
        kucuk.contains(QLatin1String("https://")) || kucuk.contains(QLatin1String("http://"));
    return QUrl(semaVar ? adres.trimmed() : QStringLiteral("http://") + adres.trimmed());
}

} // namespace

bool UrlErisilebilir(const QString& adres) {
    const QUrl url = hedefAdres(adres);
    // An address that yields no host, such as an empty one, fails without touching the network.
    if (!url.isValid() || url.host().isEmpty())
        return false;

    QNetworkAccessManager ag;
    ag.setProxyFactory(new SistemProxy); // the manager takes ownership

    QNetworkRequest istek(url);
    istek.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("InetURL:/1.0"));
    istek.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    istek.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    istek.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    istek.setRawHeader("Cache-Control", "no-cache");
    istek.setRawHeader("Pragma", "no-cache");

    QNetworkReply* yanit = ag.get(istek);
    QEventLoop dongu;
    QTimer zaman;
    zaman.setSingleShot(true);
    // The status line is all we need: stop as soon as the headers are in,
    // without reading the body.
    QObject::connect(yanit, &QNetworkReply::metaDataChanged, &dongu, &QEventLoop::quit);
    QObject::connect(yanit, &QNetworkReply::finished, &dongu, &QEventLoop::quit);
    QObject::connect(&zaman, &QTimer::timeout, &dongu, &QEventLoop::quit);
    zaman.start(kUrlZamanAsimiMs);
    // The loop is entered only while the reply is still running; a finished reply would emit no
    // further signal to quit it.
    if (!yanit->isFinished())
        dongu.exec(QEventLoop::ExcludeUserInputEvents);

    // After a timeout or a connection error no status is set, toInt gives 0, and the answer is
    // false.
    const int durum = yanit->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Aborting stops any body transfer still under way, and the reply is deleted while its manager
    // is still alive.
    yanit->abort();
    delete yanit;
    return durum == 200 || durum == 302;
}

bool PortAcik(const QString& host, quint16 port) {
    QTcpSocket soket;
    // With NoProxy, the probe tests the direct path to host:port even when the application sets a
    // proxy.
    soket.setProxy(QNetworkProxy::NoProxy);
    soket.connectToHost(host, port);
    const bool acik = soket.waitForConnected(kPortZamanAsimiMs);
    soket.abort();
    return acik;
}
