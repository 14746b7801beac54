#pragma once

#include <QHostAddress>
#include <QTcpServer>

// A local TCP port nobody listens on: taken for a moment, closed again on
// return.
inline quint16 kapaliPort() {
    QTcpServer s;
    s.listen(QHostAddress::LocalHost);
    return s.serverPort();
}
