#pragma once

#include <QLineEdit>

// A read-only amount shown as ",0.00;-,0.00"; its "value" property is what
// the customer change's clean-up sets to 0.
class TutarKutusu : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(double value READ value WRITE setValue)
public:
    explicit TutarKutusu(const QString& name, QWidget* parent = nullptr);
    double value() const { return m_value; }
    void setValue(double value);

private:
    double m_value = 0;
};
