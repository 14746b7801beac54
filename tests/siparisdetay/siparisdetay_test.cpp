/*
 * Exercises the order detail form and its queries against a fresh AktarimFixture per test: the
 * score letter from the margin, the account balance, the header totals after a line is deleted or
 * changed, order deletion and accounting approval, and transfer to Netsis with a chosen number and
 * date. Transfer is also checked to wait for approval and to be refused for an already transferred
 * order. Answers to the form's questions are queued on the fixture's scripted messenger before the
 * click that asks them. Shown texts are then compared whole.
 */
#include "app/core/db/dberror.h"
#include "app/ui/grid/gridview.h"
#include "backoffice/core/siparisdetay/siparisdetaysorgulari.h"
#include "backoffice/ui/siparisdetay/tfrmsiparisdetay.h"
#include "tests/siparisdetay/aktarimfixture.h"
#include "tests/support/testregistry.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>

namespace {

using K = AktarimFixture::Kalem;

// Points the form's context at the fixture's database, Netsis routines, settings and user; the
// pointers are valid only while f lives.
SiparisDetayBaglami detayBaglami(AktarimFixture& f) {
    SiparisDetayBaglami b;
    b.dbSirket = &f.db();
    b.netsis = &f.islemler;
    b.props = &f.props;
    b.user = &f.user;
    return b;
}

// Reads one numeric header column of order no, such as a total the form wrote back.
double toplam(AktarimFixture& f, int no, const char* alan) {
    return f.siparisAlani(no, QLatin1String(alan)).toDouble();
}

} // namespace

class SiparisDetayTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Margin (net - purchase) x 100 / net; each bound belongs to the lower band.
    void scoreLetterBands_data() {
        // alis is ABC's unit purchase price, and the line sells 3 at 100 with no discount, so the
        // margin is 100 - alis. For example, 69.99 gives (300 - 209.97) x 100 / 300 = 30.01, band
        // A.
        QTest::addColumn<double>("alis");
        QTest::addColumn<QString>("harf");
        // A negative margin falls in the same lowest band as zero.
        QTest::newRow("loss") << 105.0 << QStringLiteral("H");
        QTest::newRow("0") << 100.0 << QStringLiteral("H");
        QTest::newRow("5") << 95.0 << QStringLiteral("G");
        QTest::newRow("5.01") << 94.99 << QStringLiteral("F");
        QTest::newRow("10") << 90.0 << QStringLiteral("F");
        QTest::newRow("15") << 85.0 << QStringLiteral("E");
        QTest::newRow("20") << 80.0 << QStringLiteral("D");
        QTest::newRow("25") << 75.0 << QStringLiteral("C");
        QTest::newRow("30") << 70.0 << QStringLiteral("B");
        QTest::newRow("30.01") << 69.99 << QStringLiteral("A");
    }
    void scoreLetterBands() {
        QFETCH(double, alis);
        QFETCH(QString, harf);
        AktarimFixture f;
        f.db().execute(QStringLiteral("UPDATE TB_STOKSABIT SET alis_fiat1 = :A WHERE STOK_KODU = 'ABC'"),
                       {{QStringLiteral("A"), db::ParamType::Float, db::ParamDir::Input, alis}});
        const int no = f.siparisEkle(QStringLiteral("TDUZ"), {K{QStringLiteral("ABC"), 3, 100}});
        QCOMPARE(siparisdetay::siparisPuani(f.db(), no), harf);
    }

    void scoreOfAnOrderWithoutNetTotalIsEmpty() {
        AktarimFixture f;
        // A zero price makes the net total zero, and the score comes back empty instead of a
        // letter.
        const int no = f.siparisEkle(QStringLiteral("TDUZ"), {K{QStringLiteral("ABC"), 1, 0}});
        QCOMPARE(siparisdetay::siparisPuani(f.db(), no), QString());
    }

    void balanceFromAccountMovements() {
        AktarimFixture f;
        f.db().execute(QStringLiteral(
            "INSERT INTO TBLCAHAR (CARI_KOD, TARIH, VADE_TARIHI, BORC, ALACAK) VALUES "
            "('TDUZ', GETDATE(), GETDATE(), 1000.10, 0), ('TDUZ', GETDATE(), GETDATE(), 0, 1250.60), "
            "('TKOS', GETDATE(), GETDATE(), 99, 0)"));
        // Only TDUZ's rows count: debit 1000.10 and credit 1250.60, with the balance as credit
        // minus debit, 250.50. TKOS's 99 is left out.
        const siparisdetay::CariBakiye b = siparisdetay::cariBakiye(f.db(), QStringLiteral("TDUZ"));
        QCOMPARE(b.borc, 1000.10);
        QCOMPARE(b.alacak, 1250.60);
        QCOMPARE(b.bakiye, 250.50);
        // A customer with no movements gives a zero balance.
        QCOMPARE(siparisdetay::cariBakiye(f.db(), QStringLiteral("YOK")).bakiye, 0.0);
    }

    // After a line delete and a line change the header's totals are those of
    // a hand calculation, and equal the lines' footer sums to the kuruş.
    void lineDeleteAndChangeRecalculateTotals() {
        AktarimFixture f;
        f.props.SiparisDegisim = true;
        const int no =
            f.siparisEkle(QStringLiteral("TDUZ"), {K{QStringLiteral("TST-1"), 3, 33.35, {10}, 20},
                                                   K{QStringLiteral("TST-2"), 2, 50, {0, 0, 0, 0.5}, 10},
                                                   K{QStringLiteral("ABC"), 7, 10.15, {}, 20}});
        // Header discounts of 10 % and then 5 % apply in sequence to the lines' net sum.
        f.db().execute(
            QStringLiteral("UPDATE tb_siparis SET genel_isk1o = 10, genel_isk2o = 5 WHERE siparis_no = %1")
                .arg(no));
        SiparisDetayBaglami b = detayBaglami(f);
        // Replaces running the line dialog: it sets quantity 4 and a first discount of 20 %,
        // presses update and hands the dialog's result back to the form.
        b.dialogCalistir = [](QDialog& d) {
            d.findChild<QSpinBox*>(QStringLiteral("numMiktar"))->setValue(4);
            d.findChild<QSpinBox*>(QStringLiteral("numISK1"))->setValue(20);
            d.findChild<QPushButton*>(QStringLiteral("btnGuncelle"))->click();
            return d.result();
        };
        TFrmSiparisDetay frm(b);
        frm.SiparisNo = no;
        frm.FormShow();
        QCOMPARE(frm.grid()->rowCount(), 3);

        // A line with isk4 above 0 is painted light red, the others normally.
        const auto boya = [&frm](int row) {
            // Reads the background the grid model's row style picks for a row; an invalid colour
            // means no override.
            return frm.grid()->model()->rowStyle()(GridRow(*frm.grid()->result(), row)).background;
        };
        QCOMPARE(boya(1), QColor(0xFF, 0x8A, 0x8A));
        QVERIFY(!boya(0).isValid());

        // Row 1 is TST-2, and a yes is queued before the delete asks for confirmation.
        frm.grid()->setFocusedRow(1);
        f.mesajlar.answer(true);
        frm.SatirSilClick();
        QCOMPARE(f.mesajlar.questions.value(0), QStringLiteral("Satır silinecek eminmisiniz..."));
        QCOMPARE(frm.grid()->rowCount(), 2);
        // 3 x 33.35 = 100.05, less 10 % = 90.045 -> 90.05, x 0.9 x 0.95 = 76.988 -> 76.99, VAT 15.40;
        // 7 x 10.15 = 71.05, x 0.855 = 60.748 -> 60.75, VAT 12.15.
        QCOMPARE(toplam(f, no, "brut_toplam"), 171.10);
        // The discount is gross minus the lines' rounded nets: 171.10 - (76.99 + 60.75) = 33.36.
        QCOMPARE(toplam(f, no, "iskonto"), 33.36);
        QCOMPARE(toplam(f, no, "kdv"), 27.55);
        // The grand total is the net 137.74 plus VAT 27.55.
        QCOMPARE(toplam(f, no, "genel_toplam"), 165.29);
        QCOMPARE(toplam(f, no, "genel_isk1t"), 16.11); // 10 % of 161.10
        QCOMPARE(toplam(f, no, "genel_isk2t"), 7.25);  // 5 % of 144.99
        // Footer texts use a comma as the decimal separator.
        QCOMPARE(frm.grid()->footerText(QStringLiteral("tutar")), QStringLiteral("171,10"));
        QCOMPARE(frm.grid()->footerText(QStringLiteral("kdv_tutar")), QStringLiteral("27,55"));
        QCOMPARE(frm.grid()->footerText(QStringLiteral("iskonto_yapilmis_tutar")), QStringLiteral("137,74"));

        // TST-1 becomes 4 pieces at 20 %: 133.40 -> 106.72 -> 91.2456 -> 91.25, VAT 18.25.
        frm.SatirDegistir(0);
        // Gross is 133.40 + 71.05, discount is 204.45 - (91.25 + 60.75) = 52.45, and VAT is 18.25
        // + 12.15.
        QCOMPARE(toplam(f, no, "brut_toplam"), 204.45);
        QCOMPARE(toplam(f, no, "iskonto"), 52.45);
        QCOMPARE(toplam(f, no, "kdv"), 30.40);
        QCOMPARE(toplam(f, no, "genel_toplam"), 182.40);
        // The stored unit net carries only the line discount: 106.72 / 4 = 26.68.
        QCOMPARE(f.scalar(QStringLiteral("SELECT netfiyat FROM tb_siparisdetay WHERE stok_kodu = 'TST-1'")),
                 QVariant(26.68));
        // The form's grand total field shows the same 182.40 as the header.
        QCOMPARE(frm.findChild<QLineEdit*>(QStringLiteral("numGenelToplam"))->text(),
                 QStringLiteral("182,40"));
    }

    void orderDeleteAndAccountingApproval() {
        AktarimFixture f;
        const int no = f.siparisEkle(QStringLiteral("TDUZ"), {K{QStringLiteral("ABC"), 1, 10}});
        const int aktarilmis = f.siparisEkle(QStringLiteral("TDUZ"), {K{QStringLiteral("ABC"), 1, 10}});
        // Marking the second order transferred makes it the case whose deletion is refused.
        f.db().execute(
            QStringLiteral("UPDATE tb_siparis SET onaylanmis = 'E' WHERE siparis_no = %1").arg(aktarilmis));
        f.props.MuhasebeOnay = true;
        // A yes is queued before each click, one for the approval and one for the delete.
        for (int s : {no, aktarilmis}) {
            TFrmSiparisDetay frm(detayBaglami(f));
            frm.SiparisNo = s;
            frm.FormShow();
            f.mesajlar.answer(true);
            frm.findChild<QPushButton*>(QStringLiteral("actMuhasebeOnay"))->click();
            f.mesajlar.answer(true);
            frm.findChild<QPushButton*>(QStringLiteral("actSiparisSil"))->click();
            // The form closes accepted whether or not the delete went through.
            QCOMPARE(frm.result(), int(QDialog::Accepted));
        }
        QCOMPARE(f.siparisAlani(no, QStringLiteral("muhasebe_onay")).toString(), QStringLiteral("E"));
        QCOMPARE(f.siparisAlani(no, QStringLiteral("onaylayan")).toString(), QStringLiteral("D01"));
        // The waiting order is approved by the fixture's user D01 and then marked deleted with S,
        // while the transferred one keeps E.
        QCOMPARE(f.siparisAlani(no, QStringLiteral("onaylanmis")).toString(), QStringLiteral("S"));
        QCOMPARE(f.siparisAlani(aktarilmis, QStringLiteral("onaylanmis")).toString(), QStringLiteral("E"));
        // Both forms asked the delete question, but only the transferred order got the refusal
        // text.
        QCOMPARE(f.mesajlar.questions.count(QStringLiteral("Sipariş Silinecek Eminmisiniz")), 2);
        QCOMPARE(f.mesajlar.texts(),
                 QStringList{QStringLiteral(
                     "Sipariş beklemede değil; aktarılmış ya da silinmiş bir sipariş silinemez.")});
    }

    // A typed number must be empty or 15 characters: 14 stops silently.
    void transferWithChosenNumberAndDate_data() {
        // numara is the document number typed into the form, and aktarilir says whether the
        // transfer goes ahead.
        QTest::addColumn<QString>("numara");
        QTest::addColumn<bool>("aktarilir");
        QTest::newRow("15") << QStringLiteral("B00000000000077") << true;
        QTest::newRow("14") << QStringLiteral("B0000000000007") << false;
        QTest::newRow("empty") << QString() << true;
    }
    void transferWithChosenNumberAndDate() {
        QFETCH(QString, numara);
        QFETCH(bool, aktarilir);
        AktarimFixture f;
        const int no = f.siparisEkle(QStringLiteral("TDUZ"), {K{QStringLiteral("TST-1"), 1, 100}});
        TFrmSiparisDetay frm(detayBaglami(f));
        frm.SiparisNo = no;
        frm.FormShow();
        frm.findChild<QLineEdit*>(QStringLiteral("edtSiparisNo"))->setText(numara);
        frm.findChild<QDateEdit*>(QStringLiteral("dtSipTarih"))->setDate(QDate(2026, 3, 2));
        frm.findChild<QTextEdit*>(QStringLiteral("edtCevap"))
            ->setPlainText(QStringLiteral("Yarın sevk edilir."));
        frm.findChild<QCheckBox*>(QStringLiteral("chkBasim"))->setChecked(true);
        f.mesajlar.answer(true);
        frm.findChild<QPushButton*>(QStringLiteral("actTicari"))->click();
        // A 14-character number ends the action before any question, message or master row.
        if (!aktarilir) {
            QVERIFY(f.mesajlar.questions.isEmpty());
            QVERIFY(f.mesajlar.texts().isEmpty());
            QCOMPARE(f.scalar(QStringLiteral("SELECT COUNT(*) FROM TBLSIPAMAS")).toInt(), 0);
            return;
        }
        QCOMPARE(f.mesajlar.texts(),
                 QStringList{QStringLiteral("Sipariş hatasız bir şekilde Netsis'e aktarıldı...")});
        // An empty field still yields a 15-character document number, while a typed one is used as
        // given.
        const QString belge = f.siparisAlani(no, QStringLiteral("entegre_no")).toString();
        QCOMPARE(belge.size(), 15);
        if (!numara.isEmpty())
            QCOMPARE(belge, numara);
        // The chosen date lands as TARIH of the master row with that document number.
        QCOMPARE(
            f.scalar(QStringLiteral("SELECT date(TARIH) FROM TBLSIPAMAS WHERE FATIRS_NO = '%1'").arg(belge)),
            QVariant(QStringLiteral("2026-03-02")));
        // The reply typed into the form is stored on the order header.
        QCOMPARE(f.siparisAlani(no, QStringLiteral("siparis_yanit")).toString(),
                 QStringLiteral("Yarın sevk edilir."));
        // With printing ticked, a PDF named after the document number and customer appears in the
        // fixture's print folder.
        QVERIFY(QFile::exists(QDir(f.printFolder()).filePath(QStringLiteral("6_%1_TDUZ.pdf").arg(belge))));
        QCOMPARE(frm.result(), int(QDialog::Accepted));
    }

    // With accounting approval switched on, an order waits for it first.
    void transferWaitsForAccountingApproval() {
        AktarimFixture f;
        f.props.MuhasebeOnay = true;
        const int no = f.siparisEkle(QStringLiteral("TDUZ"), {K{QStringLiteral("ABC"), 1, 10}});
        TFrmSiparisDetay frm(detayBaglami(f));
        frm.SiparisNo = no;
        frm.FormShow();
        // No answer is queued, so the action stops at the approval check before asking anything.
        frm.findChild<QPushButton*>(QStringLiteral("actTicari"))->click();
        QCOMPARE(f.mesajlar.texts(),
                 QStringList{QStringLiteral("Muhasebe Onayından sonra netsise çevirebilirsiniz....")});
        QVERIFY(f.mesajlar.questions.isEmpty());
        // The order stays waiting, with onaylanmis still H.
        QCOMPARE(f.siparisAlani(no, QStringLiteral("onaylanmis")).toString(), QStringLiteral("H"));
    }

    // Another user transferred the order meanwhile: the form refuses and
    // closes; declining the confirmation closes it too.
    void transferRefusedForATransferredOrder() {
        AktarimFixture f;
        const int no = f.siparisEkle(QStringLiteral("TDUZ"), {K{QStringLiteral("ABC"), 1, 10}});
        TFrmSiparisDetay frm(detayBaglami(f));
        frm.SiparisNo = no;
        frm.FormShow();
        // The order is marked transferred only after the form has loaded it, so the refusal below
        // depends on the status being read again when the action runs.
        f.db().execute(
            QStringLiteral("UPDATE tb_siparis SET onaylanmis = 'E' WHERE siparis_no = %1").arg(no));
        f.mesajlar.answer(true);
        frm.actTicariExecute();
        QCOMPARE(f.mesajlar.texts(),
                 QStringList{QStringLiteral("Sipariş sisteme aktarılmış tekrar aktaramazsınız..")});
        QCOMPARE(frm.result(), int(QDialog::Accepted));
        // Nothing reached the ERP master table.
        QCOMPARE(f.scalar(QStringLiteral("SELECT COUNT(*) FROM TBLSIPAMAS")).toInt(), 0);

        TFrmSiparisDetay ikinci(detayBaglami(f));
        ikinci.SiparisNo = no;
        ikinci.FormShow();
        // A no is queued for this second form, and it too ends accepted.
        f.mesajlar.answer(false);
        ikinci.actTicariExecute();
        QCOMPARE(ikinci.result(), int(QDialog::Accepted));
    }
};

// Registers the test class with the project's test runner.
PS_TEST(SiparisDetayTest)
#include "siparisdetay_test.moc"
