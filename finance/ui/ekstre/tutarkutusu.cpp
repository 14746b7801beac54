/*
 * Read-only, right-aligned amount box that keeps the raw double and shows it through the
 * ",0.00;-,0.00" display pattern.
 */
#include "finance/ui/ekstre/tutarkutusu.h"

#include "app/core/grid/displayformat.h"

TutarKutusu::TutarKutusu(const QString& name, QWidget* parent) : QLineEdit(parent) {
    setObjectName(name);
    setReadOnly(true);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setValue(0);
}

void TutarKutusu::setValue(double value) {
    m_value = value;
    setText(DisplayFormat(QStringLiteral(",0.00;-,0.00")).format(value));
}
