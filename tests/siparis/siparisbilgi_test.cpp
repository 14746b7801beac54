#include "app/core/common/scriptedmessenger.h"
#include "orderdb/procedures/siparis.h"
#include "ordering/core/siparis/siparissorgulari.h"
#include "ordering/ui/siparis/tfrmsiparisbilgi.h"
#include "tests/support/katalogfixture.h"
#include "tests/support/testregistry.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

const QString kSeciniz = QStringLiteral("Lüften Sevk Şeklini seçiniz...");

// The shipping list of a customer from the order database: two types, the
// second one used by the customer's last order.
db::ResultSetPtr sevkListesi(KatalogFixture& kf, const QString& cari = QStringLiteral("TB01")) {
    kf.sql(QStringLiteral("DELETE FROM tb_sevktipi; DELETE FROM tb_carisevktipi;"));
    kf.sql(QStringLiteral("INSERT INTO tb_sevktipi (SEVK_TIPI, SEVK_ACIKLAMA, SIRA) VALUES "
                          "('KARGO', 'Kargo ile adrese', 1), ('AMBAR', 'Ambar ile şubeye', 2)"));
    kf.sql(QStringLiteral("INSERT INTO tb_siparis (siparis_no, cari_kodu, tarih, SEVKFIRMA) VALUES "
                          "(77, 'TB01', '2025-03-04 10:00:00.000', 'AMBAR')"));
    return siparis::SevkSekilleri(kf.db(), cari, false);
}

} // namespace

class SiparisBilgiTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The list: a placeholder first, then the types with their description
    // and the customer's last order with that type.
    void shippingListHasAPlaceholderFirst() {
        KatalogFixture kf;
        const db::ResultSetPtr r = sevkListesi(kf);
        QCOMPARE(r->rowCount(), 3);
        QCOMPARE(r->at(0, 0).toString(), QString::fromUtf8(orderdb::kSevkTipiSeciniz));
        QCOMPARE(r->at(1, 0).toString(), QStringLiteral("KARGO"));
        QVERIFY(r->at(1, 2).toString().isEmpty());
        QCOMPARE(r->at(2, 1).toString(), QStringLiteral("Ambar ile şubeye"));
        QVERIFY(r->at(2, 2).toString().contains(QStringLiteral("77")));
        // A customer limited to one type sees only that one; a representative sees all.
        kf.sql(QStringLiteral("INSERT INTO tb_carisevktipi (CARI_KOD, SEVK_TIPI) VALUES ('TB01', 'AMBAR')"));
        QCOMPARE(siparis::SevkSekilleri(kf.db(), QStringLiteral("TB01"), false)->rowCount(), 2);
        QCOMPARE(siparis::SevkSekilleri(kf.db(), QStringLiteral("TB01"), true)->rowCount(), 3);
    }

    // Start on the placeholder ("selvar": on the second row); the
    // placeholder is refused with its text and the dialog stays open.
    void placeholderRefused_data() {
        QTest::addColumn<bool>("selvar");
        QTest::newRow("first row") << false;
        QTest::newRow("selvar") << true;
    }
    void placeholderRefused() {
        QFETCH(bool, selvar);
        KatalogFixture kf;
        ScriptedMessenger msg;
        TfrmSiparisBilgi dlg(sevkListesi(kf), false, selvar);
        auto* cmb = dlg.findChild<QComboBox*>(QStringLiteral("cmbSevkSekli"));
        QVERIFY(!cmb->isEditable());
        QCOMPARE(cmb->currentIndex(), selvar ? 1 : 0);
        dlg.show();
        cmb->setCurrentIndex(0);
        dlg.findChild<QPushButton*>(QStringLiteral("btnTamam"))->click();
        QCOMPARE(msg.texts(), QStringList{kSeciniz});
        QVERIFY(dlg.isVisible());
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        // A real type: its last order and description, and "Tamam" closes.
        cmb->setCurrentIndex(2);
        QVERIFY(dlg.findChild<QLineEdit*>(QStringLiteral("txtAciklama"))->text().contains(QStringLiteral("77")));
        QCOMPARE(dlg.findChild<QPlainTextEdit*>(QStringLiteral("txtDetay"))->toPlainText(),
                 QStringLiteral("Ambar ile şubeye"));
        dlg.findChild<QPushButton*>(QStringLiteral("btnTamam"))->click();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(dlg.sevkSekli(), QStringLiteral("AMBAR"));
        QCOMPARE(msg.messages.size(), 1);
    }

    // No list: the type is typed; an empty text is refused.
    void freeTextWithoutAList() {
        ScriptedMessenger msg;
        TfrmSiparisBilgi dlg(std::make_shared<db::ResultSet>(QStringList{QStringLiteral("SEVK_TIPI")}), true, false);
        auto* cmb = dlg.findChild<QComboBox*>(QStringLiteral("cmbSevkSekli"));
        QVERIFY(cmb->isEditable());
        dlg.show();
        cmb->setCurrentText(QStringLiteral("   "));
        dlg.btnTamamClick();
        QCOMPARE(msg.texts(), QStringList{kSeciniz});
        QVERIFY(dlg.isVisible());
        cmb->setCurrentText(QStringLiteral("Müşteri aracı"));
        dlg.btnTamamClick();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(dlg.sevkSekli(), QStringLiteral("Müşteri aracı"));
    }

    // Balance tracking: shown and read only with the setting; "BVAR" by default.
    void balanceTracking_data() {
        QTest::addColumn<bool>("bakiyeTakibi");
        QTest::addColumn<int>("secim");
        QTest::addColumn<QString>("deger");
        QTest::newRow("off") << false << 1 << "";
        QTest::newRow("on, default") << true << -1 << "BVAR";
        QTest::newRow("on, BYOK") << true << 1 << "BYOK";
    }
    void balanceTracking() {
        QFETCH(bool, bakiyeTakibi);
        QFETCH(int, secim);
        QFETCH(QString, deger);
        TfrmSiparisBilgi dlg(nullptr, bakiyeTakibi, false);
        QCOMPARE(dlg.findChild<QGroupBox*>(QStringLiteral("grbBakiyeTakibi"))->isVisibleTo(&dlg), bakiyeTakibi);
        if (secim >= 0)
            dlg.findChild<QComboBox*>(QStringLiteral("cmbBakiyeTakibi"))->setCurrentIndex(secim);
        QCOMPARE(dlg.bakiyeTakibi(), deger);
    }
};

PS_TEST(SiparisBilgiTest)
#include "siparisbilgi_test.moc"
