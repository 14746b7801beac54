/*
 * Builds the browser addresses for the e-document viewer and for shipment tracking from a
 * configured server address. A private helper checks the server address and appends a fixed path.
 * Each public builder then adds its percent-encoded query items, and returns an empty QUrl
 * whenever the server address is rejected.
 */
#include "finance/core/fatura/adresler.h"

#include <QUrlQuery>

namespace fatura {

namespace {

QUrl yolEkle(const QString& sunucu, const QString& yol) {
    QUrl url(sunucu.trimmed(), QUrl::StrictMode);
    if (!acilabilirAdres(url) || url.hasQuery() || url.hasFragment())
        return QUrl();
    QString p = url.path();
    while (p.endsWith(QLatin1Char('/')))
        p.chop(1);
    url.setPath(p + yol);
    return url;
}

// A query value as the server reads it back: every reserved character encoded.
QString deger(const QString& v) {
    // Encoding keeps an & or = inside a value from splitting the query into extra items.
    return QString::fromUtf8(QUrl::toPercentEncoding(v));
}

} // namespace

bool acilabilirAdres(const QUrl& adres) {
    return adres.isValid() && !adres.host().isEmpty() &&
           (adres.scheme() == QLatin1String("http") || adres.scheme() == QLatin1String("https"));
}

QUrl eBelgeAdresi(const QString& sunucu, const QString& musteriId, const QString& uuid, const QString& tip) {
    QUrl url = yolEkle(sunucu, QStringLiteral("/home/index"));
    if (url.isEmpty())
        return url;
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("MusteriId"), deger(musteriId));
    q.addQueryItem(QStringLiteral("uuid"), deger(uuid));
    q.addQueryItem(QStringLiteral("Tip"), deger(tip));
    url.setQuery(q);
    return url;
}

QUrl kargoTakipAdresi(const QString& sunucu, const QString& musteriNo, const QString& belgeNo) {
    QUrl url = yolEkle(sunucu, QStringLiteral("/iactive/mngkargo_gonderitakip.asp"));
    if (url.isEmpty())
        return url;
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("txtSiparisNo"), deger(belgeNo.right(6)));
    q.addQueryItem(QStringLiteral("musterino"), deger(musteriNo));
    url.setQuery(q);
    return url;
}

} // namespace fatura
