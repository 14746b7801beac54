/*
 * Drives the local settings dialog TfrmYerelAyarlar over an installed sandbox. Its YazarkenAra
 * checkbox is toggled, then confirmed or cancelled by clicking the named buttons. The result is
 * checked both in the TProperties passed in and in a freshly built TProperties that reads the
 * stored settings again.
 */
#include "app/core/settings/tproperties.h"
#include "app/ui/dialogs/tfrmyerelayarlar.h"
#include "tests/settings/sandbox.h"
#include "tests/support/testregistry.h"

#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <QTest>

// The local settings window: "Yazarken Ara" off by default, kept in Ayarlar.ini.
class YerelAyarlarTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void searchAsYouTypeIsStoredAndReadBack() {
        SettingsSandbox box;
        box.install();
        TProperties p;
        QCOMPARE(p.YazarkenAra, false);
        // Each pass opens a new dialog on the same p, so the box starts at what the previous pass
        // saved. In the first pass it is unchecked (the default) and set to true; in the second it
        // is checked and set to false.
        for (const bool acik : {true, false}) {
            TfrmYerelAyarlar f(p);
            auto* chk = f.findChild<QCheckBox*>(QStringLiteral("chkYazarkenAra"));
            QVERIFY(chk);
            QCOMPARE(chk->isChecked(), !acik);
            chk->setChecked(acik);
            f.findChild<QPushButton*>(QStringLiteral("btnTamam"))->click();
            QCOMPARE(f.result(), int(QDialog::Accepted));
            QCOMPARE(p.YazarkenAra, acik);
            QCOMPARE(TProperties().YazarkenAra, acik);  // as the next start reads it
        }
        // Neither save showed any message.
        QVERIFY(box.messages.messages.isEmpty());
    }

    void cancelAndAnUnwritableFileChangeNothing() {
        SettingsSandbox box;
        box.install();
        TProperties p;
        {
            TfrmYerelAyarlar f(p);
            f.findChild<QCheckBox*>(QStringLiteral("chkYazarkenAra"))->setChecked(true);
            f.findChild<QPushButton*>(QStringLiteral("btnIptal"))->click();
            QCOMPARE(f.result(), int(QDialog::Rejected));
        }
        // Cancel leaves the stored value at its default of false.
        QCOMPARE(TProperties().YazarkenAra, false);

        // The file cannot be replaced: a directory stands in its place.
        QVERIFY(QFile::remove(box.path(QStringLiteral("Ayarlar.ini"))));
        // The successful remove shows that install wrote Ayarlar.ini. A directory of the same name
        // then makes the next save fail.
        QVERIFY(QDir(box.folder()).mkdir(QStringLiteral("Ayarlar.ini")));
        TfrmYerelAyarlar f(p);
        f.findChild<QCheckBox*>(QStringLiteral("chkYazarkenAra"))->setChecked(true);
        f.findChild<QPushButton*>(QStringLiteral("btnTamam"))->click();
        QVERIFY(f.result() != int(QDialog::Accepted));
        // After a failed save, p keeps its old value and an error message is shown.
        QCOMPARE(p.YazarkenAra, false);
        QVERIFY(box.messages.texts().contains(QStringLiteral("Ayarlar kaydedilemedi: Ayarlar.ini dosyasına yazılamadı.")));
    }
};

PS_TEST(YerelAyarlarTest)
#include "yerelayarlar_test.moc"
