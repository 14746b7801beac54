/*
 * Shows a failed order's stored error text and lets the user queue the order again. The order
 * number is read from the query's current row once, in the constructor, so "Tekrar Dene" acts on
 * that order even if the query moves later; the database is held by reference and must outlive the
 * window. HataGster1Click checks the row first and opens the window only for a failed order.
 */
#include "app/ui/errors/tfrmhataaciklama.h"

#include "app/core/db/query.h"
#include "app/core/errors/siparishatasi.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmHataAciklama::TfrmHataAciklama(const db::DataSet& qrySiparisKontrol, db::Database& dbSirket, QWidget* parent)
    : QDialog(parent), m_dbSirket(dbSirket),
      m_siparisNo(qrySiparisKontrol.fieldByName(QStringLiteral("SIPARIS_NO")).asInteger()) {
    setObjectName(QStringLiteral("TfrmHataAciklama"));
    setWindowTitle(QStringLiteral("Hata Açıklama Ekranı"));
    resize(480, 320);

    auto* memoHata = new QPlainTextEdit(this);
    memoHata->setObjectName(QStringLiteral("memoHata"));
    memoHata->setReadOnly(true);
    // Without a HATAACK field the text area stays empty.
    if (qrySiparisKontrol.hasField(QStringLiteral("HATAACK")))
        memoHata->setPlainText(qrySiparisKontrol.fieldByName(QStringLiteral("HATAACK")).asString());

    auto* tekrar = new QPushButton(QStringLiteral("Tekrar Dene"), this);
    tekrar->setObjectName(QStringLiteral("btnTekrarDene"));
    auto* iptal = new QPushButton(QStringLiteral("İptal"), this);
    iptal->setObjectName(QStringLiteral("btnIptal"));
    // "İptal" is default, so Enter closes without queuing the order again.
    iptal->setDefault(true);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    dugmeler->addWidget(tekrar);
    dugmeler->addWidget(iptal);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(memoHata, 1);
    layout->addLayout(dugmeler);

    connect(tekrar, &QPushButton::clicked, this, &TfrmHataAciklama::btnTekrarDeneClick);
    connect(iptal, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmHataAciklama::btnTekrarDeneClick() {
    siparisiTekrarKuyrugaAl(m_dbSirket, m_siparisNo);
    accept();
}

bool HataGster1Click(const db::DataSet& qrySiparisKontrol, db::Database& dbSirket, QWidget* parent) {
    if (!siparisHatasiVar(qrySiparisKontrol))
        return false;
    TfrmHataAciklama pencere(qrySiparisKontrol, dbSirket, parent);
    pencere.exec();
    return true;
}
