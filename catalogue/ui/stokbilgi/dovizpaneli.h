#pragma once

#include <QFrame>

class QLabel;

// "Döviz Kurları" (pnlDoviz): the euro and dollar rates, "##.0000"
// (initially "0,0000"), hidden until the rates are set. Children: the label
// lblDoviz, the panels pnlEuro and pnlDolar, each with its caption
// (lblEuro "Euro", lblDolar "Dolar") and its rate (lblEuroKur, lblDolarKur).
class TDovizPaneli : public QFrame {
    Q_OBJECT
public:
    explicit TDovizPaneli(QWidget* parent = nullptr);

    void setKurlar(double euro, double dolar);
    QString euroYazisi() const;
    QString dolarYazisi() const;

private:
    QLabel* m_euro = nullptr;
    QLabel* m_dolar = nullptr;
};
