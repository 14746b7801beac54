#pragma once

#include "app/core/grid/displayformat.h"

#include <QDoubleSpinBox>

// A number editor shown through a display format (",0.00 TL;-,0.00 TL",
// ",0. ;-,0."), read back in Turkish notation with or without the suffix.
class ParaKutusu : public QDoubleSpinBox {
    Q_OBJECT
public:
    ParaKutusu(const QString& bicim, int ondalik, double enAz, double enFazla, QWidget* parent = nullptr);

    QString textFromValue(double value) const override;
    double valueFromText(const QString& text) const override;
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;

private:
    bool oku(const QString& text, double& out) const;
    DisplayFormat m_bicim;
};
