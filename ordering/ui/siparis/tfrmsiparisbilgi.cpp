/*
 * Builds the order-information dialog and checks its answer before it closes. The constructor lays
 * out the shipping-type group, the balance-tracking group and "Tamam". When the result set has
 * rows, it fills the combo with a three-column list; when it has none, the combo takes free text.
 * cmbSevkSekliChange finds the row whose SEVK_TIPI matches the combo's text and shows that row's
 * other two columns. btnTamamClick closes the dialog only for a valid choice, after which the
 * caller reads sevkSekli() and bakiyeTakibi().
 */
#include "ordering/ui/siparis/tfrmsiparisbilgi.h"

#include "app/core/common/messages.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

namespace {
// Shown by btnTamamClick when no shipping type is chosen.
const char kSeciniz[] = "Lüften Sevk Şeklini seçiniz...";
}

TfrmSiparisBilgi::TfrmSiparisBilgi(db::ResultSetPtr sevkSekilleri, bool bakiyeTakibi, bool ikinciSatir,
                                   QWidget* parent)
    : QDialog(parent), m_satirlar(std::move(sevkSekilleri)), m_bakiyeTakibi(bakiyeTakibi) {
    setObjectName(QStringLiteral("TfrmSiparisBilgi"));
    setWindowTitle(QStringLiteral("Sipariş Bilgi"));
    // Qt::Tool makes the dialog a tool window.
    setWindowFlags(windowFlags() | Qt::Tool);
    resize(416, 288);
    auto* ana = new QVBoxLayout(this);

    auto* grpSevk = new QGroupBox(QStringLiteral("Sevkiyat Şekli"), this);
    grpSevk->setObjectName(QStringLiteral("grbSevkiyatSekli"));
    auto* form = new QFormLayout(grpSevk);
    m_cmbSevkSekli = new QComboBox(grpSevk);
    m_cmbSevkSekli->setObjectName(QStringLiteral("cmbSevkSekli"));
    m_cmbSevkSekli->setMaxVisibleItems(20);
    m_txtAciklama = new QLineEdit(grpSevk);
    m_txtAciklama->setObjectName(QStringLiteral("txtAciklama"));
    m_txtAciklama->setReadOnly(true);
    m_txtDetay = new QPlainTextEdit(grpSevk);
    m_txtDetay->setObjectName(QStringLiteral("txtDetay"));
    m_txtDetay->setReadOnly(true);
    form->addRow(QStringLiteral("Sevk Tipi"), m_cmbSevkSekli);
    form->addRow(QStringLiteral("Son sipariş"), m_txtAciklama);
    form->addRow(QStringLiteral("Açıklama"), m_txtDetay);
    ana->addWidget(grpSevk);

    m_grbBakiyeTakibi = new QGroupBox(QStringLiteral("Bakiye Takibi"), this);
    m_grbBakiyeTakibi->setObjectName(QStringLiteral("grbBakiyeTakibi"));
    auto* bl = new QVBoxLayout(m_grbBakiyeTakibi);
    m_cmbBakiyeTakibi = new QComboBox(m_grbBakiyeTakibi);
    m_cmbBakiyeTakibi->setObjectName(QStringLiteral("cmbBakiyeTakibi"));
    m_cmbBakiyeTakibi->addItem(QStringLiteral("BAKİYE TAKİBİ VAR"), QStringLiteral("BVAR"));
    m_cmbBakiyeTakibi->addItem(QStringLiteral("BAKİYE TAKİBİ YAPILMASIN"), QStringLiteral("BYOK"));
    m_cmbBakiyeTakibi->setCurrentIndex(0);
    bl->addWidget(m_cmbBakiyeTakibi);
    // Hidden when the distributor does not use balance tracking; bakiyeTakibi() then answers empty
    // whatever the combo holds.
    m_grbBakiyeTakibi->setVisible(bakiyeTakibi);
    ana->addWidget(m_grbBakiyeTakibi);

    m_btnTamam = new QPushButton(QStringLiteral("Tamam"), this);
    m_btnTamam->setObjectName(QStringLiteral("btnTamam"));
    m_btnTamam->setDefault(true);
    ana->addWidget(m_btnTamam, 0, Qt::AlignRight);
    connect(m_btnTamam, &QPushButton::clicked, this, &TfrmSiparisBilgi::btnTamamClick);

    // A null result set is treated like an empty one, so the combo becomes free-text.
    const int satir = m_satirlar ? m_satirlar->rowCount() : 0;
    if (satir == 0) {
        // No list: the shipping type is typed.
        m_cmbSevkSekli->setEditable(true);
        // Starts empty, so "Tamam" warns until something is typed.
        m_cmbSevkSekli->setCurrentText(QString());
    } else {
        // The list with its three columns; the combo shows the type.
        auto* model = new QStandardItemModel(0, 3, m_cmbSevkSekli);
        model->setHorizontalHeaderLabels({QStringLiteral("Sevk Tipi"), QStringLiteral("Açıklama"), QStringLiteral("Detay")});
        // columnIndex can answer a negative index for a missing column; hucre then makes an empty
        // cell, so the row still has three cells.
        const int cTip = m_satirlar->columnIndex(QStringLiteral("SEVK_TIPI"));
        const int cAciklama = m_satirlar->columnIndex(QStringLiteral("SEVK_ACIKLAMA"));
        const int cDetay = m_satirlar->columnIndex(QStringLiteral("SEVK_DETAY"));
        for (int r = 0; r < satir; ++r) {
            const auto hucre = [&](int c) {
                auto* i = new QStandardItem(c < 0 ? QString() : m_satirlar->at(r, c).toString());
                i->setEditable(false);
                return i;
            };
            model->appendRow({hucre(cTip), hucre(cAciklama), hucre(cDetay)});
        }
        auto* liste = new QTreeView(m_cmbSevkSekli);
        liste->setObjectName(QStringLiteral("cmbSevkSekliListe"));
        liste->setRootIsDecorated(false);
        liste->setSortingEnabled(false);
        liste->setMinimumWidth(700);
        m_cmbSevkSekli->setModel(model);
        m_cmbSevkSekli->setView(liste);
        // Example: with ikinciSatir and 3 rows, index 1 is selected. With 1 row, or without
        // ikinciSatir, index 0 is selected, which is the placeholder that btnTamamClick refuses.
        m_cmbSevkSekli->setCurrentIndex(ikinciSatir && satir > 1 ? 1 : 0);
        // Called by hand because the change signal is connected only below, so the initial
        // selection would not fill the two text fields otherwise; connecting after also keeps
        // setCurrentIndex from running it twice.
        cmbSevkSekliChange();
    }
    connect(m_cmbSevkSekli, &QComboBox::currentTextChanged, this, &TfrmSiparisBilgi::cmbSevkSekliChange);
}

QString TfrmSiparisBilgi::sevkSekli() const {
    return m_cmbSevkSekli->currentText();
}

QString TfrmSiparisBilgi::bakiyeTakibi() const {
    // Answers the item data ("BVAR"/"BYOK"), not the visible text.
    return m_bakiyeTakibi ? m_cmbBakiyeTakibi->currentData().toString() : QString();
}

void TfrmSiparisBilgi::cmbSevkSekliChange() {
    // In free-text mode there is no row to look up, so typing leaves the two fields unchanged.
    if (!m_satirlar || m_satirlar->rowCount() == 0)
        return;
    const int cTip = m_satirlar->columnIndex(QStringLiteral("SEVK_TIPI"));
    const QString metin = m_cmbSevkSekli->currentText();
    // The first row whose type equals the combo's text wins; when no row matches, the fields keep
    // their previous text.
    for (int r = 0; r < m_satirlar->rowCount(); ++r) {
        if (m_satirlar->at(r, cTip).toString() == metin) {
            const auto deger = [&](const char* ad) {
                const int c = m_satirlar->columnIndex(QLatin1String(ad));
                return c < 0 ? QString() : m_satirlar->at(r, c).toString();
            };
            m_txtAciklama->setText(deger("SEVK_DETAY"));
            m_txtDetay->setPlainText(deger("SEVK_ACIKLAMA"));
            return;
        }
    }
}

void TfrmSiparisBilgi::btnTamamClick() {
    // With a list, index 0 or -1 (no selection) is refused. Without a list, text made only of
    // spaces is refused.
    const bool listeVar = m_satirlar && m_satirlar->rowCount() > 0;
    const bool gecersiz = listeVar ? m_cmbSevkSekli->currentIndex() <= 0
                                   : m_cmbSevkSekli->currentText().trimmed().isEmpty();
    if (gecersiz) {
        UyariGoster(QString::fromUtf8(kSeciniz), uyDikkat);
        return; // the dialog stays open
    }
    accept();
}
