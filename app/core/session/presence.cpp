/*
 * Keeps a TCP link to the presence service named by setServer. AppUserKontrol reconnects over
 * IPv4, waiting up to 20 s, and sends m_line followed by CRLF. keepAlive sends "PNG" while
 * connected and otherwise reconnects. Every wait blocks the caller, and a write that does not
 * finish aborts the socket.
 */
#include "app/core/session/presence.h"

#include <QTcpSocket>

PresenceClient::PresenceClient(QObject* parent) : QObject(parent), m_socket(new QTcpSocket(this)) {
    setObjectName(QStringLiteral("TCPClient"));
}

void PresenceClient::setServer(const QString& host, quint16 port) {
    m_host = host;
    m_port = port;
}

bool PresenceClient::isConnected() const { return m_socket->state() == QAbstractSocket::ConnectedState; }

// An empty host, as before any setServer call, makes this do nothing.
void PresenceClient::AppUserKontrol() {
    if (m_host.isEmpty())
        return;
    m_socket->abort();
    m_socket->connectToHost(m_host, m_port, QIODevice::ReadWrite, QAbstractSocket::IPv4Protocol);
    if (!m_socket->waitForConnected(20000)) {
        m_socket->abort();
        return;
    }
    m_socket->write((m_line + QStringLiteral("\r\n")).toUtf8());
    if (!m_socket->waitForBytesWritten(5000))
        m_socket->abort();
}

void PresenceClient::keepAlive() {
    if (!isConnected()) {
        AppUserKontrol();
        return;
    }
    m_socket->write("PNG\r\n");
    if (!m_socket->waitForBytesWritten(5000))
        m_socket->abort();  // the next tick reconnects
}

void PresenceClient::disconnectFromService() {
    if (isConnected())
        m_socket->disconnectFromHost();
    m_socket->abort();
}
