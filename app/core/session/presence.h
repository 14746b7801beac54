#pragma once

#include <QObject>

class QTcpSocket;

// The distributor's presence service (TCP port 10255 on the database host):
// the client announces itself with one line and keeps the connection alive
// with "PNG" every minute. Every error is swallowed; the next tick reconnects.
class PresenceClient : public QObject {
    Q_OBJECT
public:
    static constexpr quint16 DefaultPort = 10255;

    explicit PresenceClient(QObject* parent = nullptr);

    void setServer(const QString& host, quint16 port = DefaultPort);
    void setAnnouncement(const QString& line) { m_line = line; }

    bool isConnected() const;
    // Connects and sends the announcement line.
    void AppUserKontrol();
    // The keep-alive tick: "PNG" when connected, otherwise a new announcement.
    void keepAlive();
    void disconnectFromService();

private:
    QTcpSocket* m_socket;
    QString m_host;
    quint16 m_port = DefaultPort;
    QString m_line;
};
