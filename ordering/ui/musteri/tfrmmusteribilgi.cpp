/*
 * Shows the session customer's details in a modal tool dialog with four read-only memos and an OK
 * button. The constructor only builds the layout. The texts are copied from the referenced user
 * each time showEvent runs, so they reflect the user at show time, and the dialog is centred on
 * its parent's window at that moment.
 */
#include "ordering/ui/musteri/tfrmmusteribilgi.h"

#include "app/core/session/tprogramuser.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

QPlainTextEdit* memo(const char* name, int lines, QWidget* parent) {
    auto* m = new QPlainTextEdit(parent);
    m->setObjectName(QLatin1String(name));
    m->setReadOnly(true);
    // Tab moves focus to the next memo instead of inserting a tab character into these read-only
    // fields.
    m->setTabChangesFocus(true);
    const int line = m->fontMetrics().lineSpacing();
    // The height fits the requested number of lines plus 12 pixels. With a line spacing of 16
    // pixels, the three-line address memo is 16 * 3 + 12 = 60 pixels tall.
    m->setFixedHeight(line * lines + 12);
    return m;
}

} // namespace

TfrmMusteriBilgi::TfrmMusteriBilgi(const TProgramUser& user, QWidget* parent)
    : QDialog(parent, Qt::Tool), m_user(user) {
    setObjectName(QStringLiteral("TfrmMusteriBilgi"));
    setWindowTitle(QStringLiteral("Müşteri Bilgileri"));
    setModal(true);
    auto* column = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_memUnvan = memo("memUnvan", 2, this);
    m_memAdres = memo("memAdres", 3, this);
    m_memILILCE = memo("memILILCE", 1, this);
    m_memTel = memo("memTel", 1, this);
    form->addRow(QStringLiteral("Müşteri Ünvanı"), m_memUnvan);
    form->addRow(QStringLiteral("Müşteri Adresi"), m_memAdres);
    form->addRow(QStringLiteral("İl / İlçe"), m_memILILCE);
    form->addRow(QStringLiteral("Telefon"), m_memTel);
    column->addLayout(form);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    auto* tamam = new QPushButton(QStringLiteral("Tamam"), this);
    tamam->setObjectName(QStringLiteral("btnTamam"));
    tamam->setDefault(true);
    connect(tamam, &QPushButton::clicked, this, &QDialog::accept);
    row->addWidget(tamam);
    column->addLayout(row);
    resize(420, sizeHint().height());
}

void TfrmMusteriBilgi::showEvent(QShowEvent* event) {
    // The memos are filled before the base showEvent, so the first paint already shows the current
    // customer.
    FormShow();
    if (QWidget* p = parentWidget())
        move(p->window()->frameGeometry().center() - rect().center());
    QDialog::showEvent(event);
}

void TfrmMusteriBilgi::FormShow() {
    m_memUnvan->setPlainText(m_user.Cariisim);
    m_memAdres->setPlainText(m_user.CariAdres);
    m_memILILCE->setPlainText(m_user.CariIl + QStringLiteral(" / ") + m_user.CariIlce);
    m_memTel->setPlainText(m_user.CariTel);
}
