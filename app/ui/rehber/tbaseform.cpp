/*
 * Builds the common record-editing window: an empty pnlBase for a derived window's editors, above
 * a group of four buttons that call insert, post, remove and cancel on the edit query.
 * butonlariGuncelle derives the buttons' enabled state from the query's state. It runs once at
 * construction and again on each durumDegisti signal. Return and Enter move focus to the next
 * control instead of going to the default key handling.
 */
#include "app/ui/rehber/tbaseform.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

TBaseForm::TBaseForm(db::Database& dbSirket, QWidget* parent) : QWidget(parent, Qt::Window), m_kayit(dbSirket) {
    setObjectName(QStringLiteral("TBaseForm"));
    setWindowTitle(QStringLiteral("BaseForm"));
    setAttribute(Qt::WA_DeleteOnClose);
    m_kayit.setObjectName(QStringLiteral("qryKayit"));

    m_pnlBase = new QWidget(this);
    m_pnlBase->setObjectName(QStringLiteral("pnlBase"));
    auto* islemler = new QGroupBox(QStringLiteral("İşlemler"), this);
    islemler->setObjectName(QStringLiteral("pnlIslemler"));
    auto* buttons = new QHBoxLayout(islemler);
    auto button = [&](const char* name, const char* text) {
        auto* b = new QPushButton(QString::fromUtf8(text), islemler);
        b->setObjectName(QString::fromLatin1(name));
        b->setStyleSheet(QStringLiteral("QPushButton { background: #737373; color: white; padding: 4px 10px; }"
                                        "QPushButton:disabled { color: #BDBDBD; }"));
        buttons->addWidget(b);
        return b;
    };
    m_btnEkle = button("btnEkle", "Kayıt Ekle");
    m_btnKaydet = button("btnKAYDET", "Kaydet");
    m_btnSil = button("btnSIL", "Kayıt Sil");
    m_btnVazgec = button("btnVAZGEC", "Vazgeç");
    connect(m_btnEkle, &QPushButton::clicked, this, &TBaseForm::btnEkleClick);
    connect(m_btnKaydet, &QPushButton::clicked, this, &TBaseForm::btnKAYDETClick);
    connect(m_btnSil, &QPushButton::clicked, this, &TBaseForm::btnSILClick);
    connect(m_btnVazgec, &QPushButton::clicked, this, &TBaseForm::btnVAZGECClick);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pnlBase, 1);
    layout->addWidget(islemler);

    // The direct call sets the initial button state, since the signal fires only when the state
    // changes.
    connect(&m_kayit, &KayitSeti::durumDegisti, this, &TBaseForm::butonlariGuncelle);
    butonlariGuncelle();
}

// For example, dsEdit enables Kaydet and Vazgeç and disables Kayıt Ekle and Kayıt Sil, while
// dsInactive disables all four.
void TBaseForm::butonlariGuncelle() {
    const KayitSeti::Durum d = m_kayit.durum();
    const bool acik = d != KayitSeti::dsInactive;
    const bool duzenleniyor = d == KayitSeti::dsEdit || d == KayitSeti::dsInsert;
    m_btnKaydet->setEnabled(acik && duzenleniyor);
    m_btnVazgec->setEnabled(acik && duzenleniyor);
    m_btnEkle->setEnabled(acik && !duzenleniyor);
    m_btnSil->setEnabled(acik && !duzenleniyor);
}

void TBaseForm::keyPressEvent(QKeyEvent* event) {
    // Both the main Return key and the keypad Enter key are handled here; every other key goes to
    // the base class.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        focusNextChild();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}
