#pragma once

#include <QString>
#include <QtGlobal>

// True when the web address answers with HTTP status 200 or 302. Redirects
// are not followed (a 302 answer counts as reachable), nothing is taken from a
// cache, the system's proxy settings apply, and an address without "http://"
// or "https://" is tried with "http://" in front. Waits a few seconds at most
// in a local event loop, so it needs a running application object. Never
// fails: every error answers false.
bool UrlErisilebilir(const QString& adres);

// True when a TCP connection to host:port can be opened; the connection is
// dropped at once. Blocks until connected or refused, or about twenty seconds
// (the usual Windows connect time-out) for a host that does not answer.
// Never fails: every error answers false.
bool PortAcik(const QString& host, quint16 port);
