/*
 * Tests HataGster1Click, which shows a failed order's error text in a modal TfrmHataAciklama and
 * lets the user retry or cancel it. QueueFixture seeds three orders and opens the approval-queue
 * query over them, exposing each order's note as HATAACK. A zero-interval timer works the modal
 * dialog from inside its event loop: it reads memoHata and clicks the chosen button. The test then
 * compares the stored ONAYLANMIS values.
 */
#include "app/core/db/query.h"
#include "app/ui/errors/tfrmhataaciklama.h"
#include "tests/support/fixture.h"
#include "tests/support/testregistry.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Three orders of the approval queue: two failed transfers and one waiting.
// The queue's query brings the server's error text as HATAACK; here the
// fixture keeps it in the order's note.
struct QueueFixture {
    TestOrderDb seed;
    // Queue query under test; row positions 0 to 2 follow siparis_no order.
    db::Query qrySiparisKontrol{seed.db()};

    QueueFixture() {
        // Orders 990101 and 990103 are failed ('X') with a note, while 990102 waits ('H') with no
        // note.
        seed.db().execute(QStringLiteral(
            "INSERT INTO tb_siparis (siparis_no, cari_kodu, onaylanmis, siparis_not) VALUES "
            "(990101, 'B1001', 'X', 'Stok kartı bulunamadı: 0986-452'), (990102, 'B1001', 'H', NULL), "
            "(990103, 'B1002', 'X', 'Cari kilitli')"));
        qrySiparisKontrol.setSql(QStringLiteral("SELECT siparis_no AS SIPARIS_NO, onaylanmis AS ONAYLANMIS, "
                                                "siparis_not AS HATAACK FROM tb_siparis "
                                                "WHERE siparis_no >= 990101 ORDER BY siparis_no"));
        qrySiparisKontrol.open();
    }
    // Reads ONAYLANMIS for the three seeded orders in order, apart from the queue query's current
    // row.
    QStringList durumlar() {
        db::Query q(seed.db(), QStringLiteral("SELECT onaylanmis AS ONAYLANMIS FROM tb_siparis "
                                              "WHERE siparis_no >= 990101 ORDER BY siparis_no"));
        q.open();
        QStringList out;
        for (q.first(); !q.eof(); q.next())
            out << q.fieldByName(QStringLiteral("ONAYLANMIS")).asString();
        return out;
    }
};

} // namespace

class OrderErrorWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void showsFailedTransfersAndRequeuesThem_data() {
        QTest::addColumn<int>("satir");
        QTest::addColumn<QString>("dugme");
        QTest::addColumn<bool>("gosterildi");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QStringList>("durumlar");
        // Retrying the first order sets it to 'H', and cancelling the third leaves 'X'. The
        // waiting order opens no dialog, so gorulen stays empty and no status changes.
        QTest::newRow("failed, retried") << 0 << "btnTekrarDene" << true << "Stok kartı bulunamadı: 0986-452"
                                         << QStringList{"H", "H", "X"};
        QTest::newRow("failed, cancelled") << 2 << "btnIptal" << true << "Cari kilitli" << QStringList{"X", "H", "X"};
        QTest::newRow("waiting order") << 1 << "btnTekrarDene" << false << "" << QStringList{"X", "H", "X"};
    }
    void showsFailedTransfersAndRequeuesThem() {
        QFETCH(int, satir);
        QFETCH(QString, dugme);
        QFETCH(bool, gosterildi);
        QFETCH(QString, metin);
        QFETCH(QStringList, durumlar);
        QueueFixture f;
        // Selects the order the click refers to.
        f.qrySiparisKontrol.setRecNo(satir);
        QString gorulen;
        QTimer surucu;
        surucu.setSingleShot(true);
        connect(&surucu, &QTimer::timeout, [&] {
            QWidget* w = QApplication::activeModalWidget();
            QVERIFY(qobject_cast<TfrmHataAciklama*>(w));
            QCOMPARE(w->windowTitle(), QStringLiteral("Hata Açıklama Ekranı"));
            gorulen = w->findChild<QPlainTextEdit*>(QStringLiteral("memoHata"))->toPlainText();
            QTest::mouseClick(w->findChild<QPushButton*>(dugme), Qt::LeftButton);
        });
        // Fires once the dialog's modal loop runs, while HataGster1Click is still waiting for the
        // dialog to close.
        surucu.start(0);
        QCOMPARE(HataGster1Click(f.qrySiparisKontrol, f.seed.db(), nullptr), gosterildi);
        QCOMPARE(gorulen, metin);
        QCOMPARE(f.durumlar(), durumlar);
    }

    void closedOrEmptyQueueShowsNothing() {
        QueueFixture f;
        // A closed query and one with no rows both return false without opening a dialog.
        f.qrySiparisKontrol.close();
        QVERIFY(!HataGster1Click(f.qrySiparisKontrol, f.seed.db(), nullptr));
        db::Query bos(f.seed.db(), QStringLiteral("SELECT siparis_no AS SIPARIS_NO, onaylanmis AS ONAYLANMIS FROM tb_siparis WHERE siparis_no < 0"));
        bos.open();
        QVERIFY(!HataGster1Click(bos, f.seed.db(), nullptr));
    }
};

PS_TEST(OrderErrorWindowTest)
#include "order_error_test.moc"
