/*
 * Builds a row with one "Tamam" button that accepts the dialog; the button belongs to the dialog,
 * and the layout belongs to whoever lays it in.
 */
#include "app/ui/dialogs/tamamsatiri.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

QHBoxLayout* TamamSatiri(QDialog* dialog) {
    auto* tamam = new QPushButton(QStringLiteral("Tamam"), dialog);
    tamam->setObjectName(QStringLiteral("btnTamam"));
    QObject::connect(tamam, &QPushButton::clicked, dialog, &QDialog::accept);
    auto* satir = new QHBoxLayout;
    satir->addStretch(1);
    satir->addWidget(tamam);
    return satir;
}
