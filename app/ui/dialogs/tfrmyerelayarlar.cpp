/*
 * Shows this computer's local settings as check boxes filled from TProperties and, on "Tamam",
 * writes back only what changed. The properties object is held by reference, so it must outlive
 * the dialog; "İptal" just rejects without touching it.
 */
#include "app/ui/dialogs/tfrmyerelayarlar.h"

#include "app/core/common/messages.h"
#include "app/core/settings/tproperties.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmYerelAyarlar::TfrmYerelAyarlar(TProperties& props, QWidget* parent) : QDialog(parent), m_props(props) {
    setObjectName(QStringLiteral("frmYerelAyarlar"));
    setWindowTitle(QStringLiteral("Yerel Ayarlar"));
    auto* v = new QVBoxLayout(this);

    m_chkYazarkenAra = new QCheckBox(QStringLiteral("Yazarken Ara"), this);
    m_chkYazarkenAra->setObjectName(QStringLiteral("chkYazarkenAra"));
    m_chkYazarkenAra->setToolTip(QStringLiteral("Hızlı Arama kutusu, yazmayı bıraktığınızda kendiliğinden arar."));
    m_chkYazarkenAra->setChecked(props.YazarkenAra);
    v->addWidget(m_chkYazarkenAra);

    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch(1);
    auto* tamam = new QPushButton(QStringLiteral("Tamam"), this);
    tamam->setObjectName(QStringLiteral("btnTamam"));
    tamam->setDefault(true);
    auto* iptal = new QPushButton(QStringLiteral("İptal"), this);
    iptal->setObjectName(QStringLiteral("btnIptal"));
    dugmeler->addWidget(tamam);
    dugmeler->addWidget(iptal);
    v->addLayout(dugmeler);
    connect(tamam, &QPushButton::clicked, this, &TfrmYerelAyarlar::btnTamamClick);
    connect(iptal, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmYerelAyarlar::btnTamamClick() {
    // The && short-circuits, so setYazarkenAra runs only when the box differs from the stored
    // value; an unchanged box skips the file write. A failed write is reported and returns before
    // accept, so the dialog stays open with the box as the user left it.
    if (m_chkYazarkenAra->isChecked() != m_props.YazarkenAra && !m_props.setYazarkenAra(m_chkYazarkenAra->isChecked())) {
        UyariGoster(QStringLiteral("Ayarlar kaydedilemedi: Ayarlar.ini dosyasına yazılamadı."), uyUyari);
        return;
    }
    accept();
}
