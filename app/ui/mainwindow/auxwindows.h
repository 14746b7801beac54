#pragma once

#include <QDialog>
#include <QWidget>

class QLabel;
class PocketCalculator;

// "Lütfen Bekleyin..." box shown while a login is verified.
class TfrmPreloader : public QWidget {
    Q_OBJECT
public:
    explicit TfrmPreloader(QWidget* parent = nullptr);
    void showCentred(QWidget* over);
};

// The translucent black full-screen window behind modal dialogs; Esc hides it.
class TFormArkaplan : public QWidget {
    Q_OBJECT
public:
    explicit TFormArkaplan(QWidget* parent = nullptr);
};

// "Port Kontrol": probes the database host on the presence port and on the database port.
class TfrmTransfer : public QDialog {
    Q_OBJECT
public:
    static constexpr quint16 PresencePort = 10255;
    TfrmTransfer(const QString& host, quint16 sqlPort, const QString& companyName, QWidget* parent = nullptr);
    bool zktOpen() const { return m_zkt; }
    bool sqlOpen() const { return m_sql; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    void probe();
    QString m_host;
    quint16 m_sqlPort;
    bool m_zkt = false;
    bool m_sql = false;
};

class TfrmAbout : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAbout(QWidget* parent = nullptr);
};

// "Hesap Makinası": a pocket calculator with a large font.
class TfrmCalculator : public QDialog {
    Q_OBJECT
public:
    explicit TfrmCalculator(QWidget* parent = nullptr);
    ~TfrmCalculator() override;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void press(QChar key);
    PocketCalculator* m_calc;
    QLabel* m_display;
};

// "Tuş Bilgisi": the keyboard shortcuts; sales reps and staff also see the customer keys.
class TfrmTusBilgi : public QDialog {
    Q_OBJECT
public:
    TfrmTusBilgi(bool plasiyer, QWidget* parent = nullptr);
};
