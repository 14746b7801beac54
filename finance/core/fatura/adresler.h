#pragma once

#include <QString>
#include <QUrl>

// The web addresses the finance views open in the default browser. Every
// value goes into the query URL-encoded; a server address that is not http or
// https gives an invalid address, which is never opened.
namespace fatura {

// The e-document viewer: <server>/home/index?MusteriId=..&uuid=..&Tip=..
QUrl eBelgeAdresi(const QString& sunucu, const QString& musteriId, const QString& uuid, const QString& tip);

// The carrier's shipment tracking page for a document: its last six characters
// (the whole number when shorter) as the carrier's order number.
QUrl kargoTakipAdresi(const QString& sunucu, const QString& musteriNo, const QString& belgeNo);

// An address that may be opened: http or https with a host.
bool acilabilirAdres(const QUrl& adres);

} // namespace fatura
