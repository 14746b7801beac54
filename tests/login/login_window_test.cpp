/*
 * Tests drive the login window TfrmGirisEkrani and the password change window
 * TfrmUserPasswordChange with real key and mouse events. WindowFixture points the program folder
 * at a temporary directory and supplies an in-memory credential store. It also replaces the login
 * test with a lambda that records each code/password pair and returns a scripted result. Each test
 * can then set the outcome and read back what was tried, what the ScriptedMessenger received and
 * what landed in Ayarlar.ini. Windows built from baglam() hold pointers into the fixture, so the
 * fixture must outlive them.
 */
#include "app/core/common/scriptedmessenger.h"
#include "app/core/session/sifredegistirme.h"
#include "app/core/session/sifrekasasi.h"
#include "app/core/settings/inifile.h"
#include "app/core/settings/programfolder.h"
#include "app/ui/login/sifrepencereleri.h"
#include "app/ui/login/tfrmgirisekrani.h"
#include "app/ui/mainwindow/auxwindows.h"
#include "tests/support/fixture.h"
#include "tests/support/testregistry.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// The destructor body resets the program folder before the members are destroyed, so the temporary
// directory is removed only after nothing points at it any more.
struct WindowFixture {
    QTemporaryDir folder;
    ScriptedMessenger messages;
    BellekSifreKasasi kasa;
    QStringList tried;
    // The login lambda reads this at call time, so a test can change the result between two clicks
    // on the same window.
    int answer = grKabul;

    WindowFixture() { settings::setProgramFolder(folder.path()); }
    ~WindowFixture() { settings::setProgramFolder(QString()); }

    // The second field of KurulumKimligi, 2, is what the window shows as "Terminal : 2" and saves
    // as Terminal=2 in the first test. The lambda captures this, so the window must not outlive
    // the fixture.
    TfrmGirisEkrani::Baglam baglam() {
        TfrmGirisEkrani::Baglam b;
        b.kurulum = KurulumKimligi{1, 2, QStringLiteral("B1001")};
        b.girisTest = [this](const QString& kod, const QString& sifre) {
            // Each call appends one entry such as "B1001/yanlis", so tried.size() counts how many
            // times the window really ran the login test.
            tried << kod + u'/' + sifre;
            return answer;
        };
        b.kasa = &kasa;
        b.surum = QStringLiteral("1.0.0.1");
        return b;
    }
};

// findChild returns null when no child has that object name. The tests dereference the result
// without checking, so a renamed widget crashes the test instead of failing a comparison.
template <typename T>
T* child(QWidget& w, const char* name) {
    return w.findChild<T*>(QLatin1String(name));
}

} // namespace

class LoginWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A refused password must leave both boxes as typed, so a second click with unchanged fields
    // succeeds. That second click is shown by tried growing to 2 and by the code and terminal
    // being saved.
    void wrongPasswordKeepsTheWindowAsTyped() {
        WindowFixture f;
        f.answer = grSifreYanlis;
        TfrmGirisEkrani w(f.baglam());
        w.show();
        QTest::keyClicks(child<QLineEdit>(w, "edtKullaniciKodu"), QStringLiteral("B1001"));
        QTest::keyClicks(child<QLineEdit>(w, "edtKullaniciSifre"), QStringLiteral("yanlis"));
        QTest::mouseClick(child<QPushButton>(w, "btnEvet"), Qt::LeftButton);
        QVERIFY(w.isVisible());
        QCOMPARE(f.messages.texts(), QStringList{QStringLiteral("Şifreniz yanlış tekrar deneyiniz...")});
        // The refusal is recorded with kind 1, unlike the kind 0 that the successful password
        // change records further down.
        QCOMPARE(f.messages.messages.first().kind, 1);
        QCOMPARE(child<QLineEdit>(w, "edtKullaniciKodu")->text(), QStringLiteral("B1001"));
        QCOMPARE(child<QLineEdit>(w, "edtKullaniciSifre")->text(), QStringLiteral("yanlis"));
        QVERIFY(!w.findChild<TfrmPreloader*>()->isVisible());
        QCOMPARE(child<QLabel>(w, "lblTerminal")->text(), QStringLiteral("Terminal : 2"));

        f.answer = grKabul;  // a second try goes through
        QTest::mouseClick(child<QPushButton>(w, "btnEvet"), Qt::LeftButton);
        // Acceptance hides the window and sets girisYapildi, which is what the caller reads
        // afterwards.
        QVERIFY(!w.isVisible());
        QVERIFY(w.girisYapildi());
        QCOMPARE(f.tried.size(), 2);
        // IniOku is given an empty default, so a key that was never written compares unequal to
        // "B1001" and fails the test.
        QCOMPARE(IniOku(QStringLiteral("Ayarlar.ini"), QStringLiteral("Giris"), QStringLiteral("bayi_kodu"), QString()),
                 QStringLiteral("B1001"));
        QCOMPARE(IniOku(QStringLiteral("Ayarlar.ini"), QStringLiteral("Giris"), QStringLiteral("Terminal"), QString()),
                 QStringLiteral("2"));
    }

    // Only grBaglantiYok keeps the window open for another try. Every other result closes it,
    // including 42, which matches none of the named results.
    void resultsThatEndTheProgramCloseTheWindow_data() {
        QTest::addColumn<int>("sonuc");
        QTest::addColumn<bool>("acik");
        QTest::newRow("connection failed") << int(grBaglantiYok) << true;
        QTest::newRow("set-up problem") << int(grTanimHatasi) << false;
        QTest::newRow("unreachable") << int(grSunucuYok) << false;
        QTest::newRow("foreign code") << int(grYabanciKod) << false;
        QTest::newRow("no terminal") << int(grTerminalYok) << false;
        QTest::newRow("unknown result") << 42 << false;
    }
    // value(0) yields an empty string when no message was shown, so this compare also pins down
    // whether sonucMesaji gives any text for the result.
    void resultsThatEndTheProgramCloseTheWindow() {
        QFETCH(int, sonuc);
        QFETCH(bool, acik);
        WindowFixture f;
        f.answer = sonuc;
        TfrmGirisEkrani w(f.baglam());
        w.show();
        QTest::mouseClick(child<QPushButton>(w, "btnEvet"), Qt::LeftButton);
        QCOMPARE(w.isVisible(), acik);
        QVERIFY(!w.girisYapildi());
        QCOMPARE(f.messages.texts().value(0), TfrmGirisEkrani::sonucMesaji(sonuc));
    }

    // Cancel closes the window before the login lambda is ever called, so tried stays empty.
    void cancelClosesWithoutALoginTest() {
        WindowFixture f;
        TfrmGirisEkrani w(f.baglam());
        w.show();
        QTest::mouseClick(child<QPushButton>(w, "btnHayir"), Qt::LeftButton);
        QVERIFY(!w.isVisible());
        QVERIFY(f.tried.isEmpty());
    }

    void rememberedPasswordLivesInTheCredentialStore() {
        WindowFixture f;
        {
            TfrmGirisEkrani w(f.baglam());
            w.show();
            QTest::keyClicks(child<QLineEdit>(w, "edtKullaniciKodu"), QStringLiteral("B1001"));
            QTest::keyClicks(child<QLineEdit>(w, "edtKullaniciSifre"), QStringLiteral("demo2"));
            child<QCheckBox>(w, "chkSifre")->setChecked(true);
            QTest::mouseClick(child<QPushButton>(w, "btnEvet"), Qt::LeftButton);
        }
        QCOMPARE(f.kasa.oku(QStringLiteral("B1001")), QStringLiteral("demo2"));
        // The non-empty default "?" keeps this check from passing merely because IniOku fell back
        // to its default. The password itself must only be in kasa.
        QCOMPARE(IniOku(QStringLiteral("Ayarlar.ini"), QStringLiteral("Giris"), QStringLiteral("Pass"), QStringLiteral("?")),
                 QString());
        {
            TfrmGirisEkrani w(f.baglam());  // the next start shows it again
            // These are checked before show(), so the remembered password and the ticked box are
            // restored when the window is constructed.
            QCOMPARE(child<QLineEdit>(w, "edtKullaniciSifre")->text(), QStringLiteral("demo2"));
            QVERIFY(child<QCheckBox>(w, "chkSifre")->isChecked());
            w.show();
            // Unticking and then pressing cancel is enough to remove the stored entry, as the next
            // compare shows.
            child<QCheckBox>(w, "chkSifre")->setChecked(false);
            QTest::mouseClick(child<QPushButton>(w, "btnHayir"), Qt::LeftButton);
        }
        QCOMPARE(f.kasa.oku(QStringLiteral("B1001")), QString());
        TfrmGirisEkrani w(f.baglam());
        QCOMPARE(child<QLineEdit>(w, "edtKullaniciSifre")->text(), QString());

        f.kasa.kullanilabilir = false;  // no store on this machine: simply not remembered
        TfrmGirisEkrani x(f.baglam());
        x.show();
        child<QCheckBox>(x, "chkSifre")->setChecked(true);
        QTest::keyClicks(child<QLineEdit>(x, "edtKullaniciSifre"), QStringLiteral("demo2"));
        QTest::mouseClick(child<QPushButton>(x, "btnEvet"), Qt::LeftButton);
        // The store is made usable again before reading, so an empty result means nothing was
        // written, not that reading failed.
        f.kasa.kullanilabilir = true;
        QCOMPARE(f.kasa.oku(QStringLiteral("B1001")), QString());
    }

    // Enter moves to the next control in both windows; it never presses the
    // default button from a box.
    void enterMovesToTheNextControl_data() {
        // pencere picks the window ("giris" for login, "sifre" for password change), kutu is the
        // box that gets Enter, and sonraki is the object name expected to hold focus afterwards.
        QTest::addColumn<QString>("pencere");
        QTest::addColumn<QString>("kutu");
        QTest::addColumn<QString>("sonraki");
        QTest::newRow("login: code") << "giris" << "edtKullaniciKodu" << "edtKullaniciSifre";
        QTest::newRow("login: password") << "giris" << "edtKullaniciSifre" << "chkSifre";
        QTest::newRow("password: old") << "sifre" << "edtOldPassword" << "edtNewPassword";
        QTest::newRow("password: new") << "sifre" << "edtNewPassword" << "edtConfirmPassword";
    }
    void enterMovesToTheNextControl() {
        QFETCH(QString, pencere);
        QFETCH(QString, kutu);
        QFETCH(QString, sonraki);
        WindowFixture f;
        TestOrderDb t;
        TProgramUser user;
        // islem is built in every row, because TfrmUserPasswordChange needs a SifreDegistirme to
        // construct even when the login row ignores it.
        SifreDegistirme islem(t.db(), user);
        std::unique_ptr<QDialog> w;
        if (pencere == QLatin1String("giris"))
            w = std::make_unique<TfrmGirisEkrani>(f.baglam());
        else
            w = std::make_unique<TfrmUserPasswordChange>(islem);
        w->show();
        w->activateWindow();
        // Focus and key delivery only work on the active window, so the test waits for activation
        // before typing.
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        auto* box = w->findChild<QLineEdit*>(kutu);
        box->setFocus();
        QTest::keyClicks(box, QStringLiteral("abc"));
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(w->focusWidget()->objectName(), sonraki);
        QVERIFY(w->isVisible());
        // Enter in the password box must not trigger a login attempt or show a message, even with
        // text typed in both rows.
        QVERIFY(f.tried.isEmpty());
        QVERIFY(f.messages.texts().isEmpty());
    }

    // With the Zorunlu property set, cancel, Escape and close() each leave the window open and
    // each shows the same warning. Only a completed change closes it.
    void forcedPasswordChangeCannotBeClosed() {
        TestOrderDb t;
        ScriptedMessenger messages;
        TProgramUser user;
        user.KullaniciTipi = 1;
        user.KullaniciKodu = QStringLiteral("P02");
        SifreDegistirme islem(t.db(), user);
        TfrmUserPasswordChange w(islem);
        w.setProperty("Zorunlu", true);
        w.show();
        QTest::mouseClick(child<QPushButton>(w, "btnIptal"), Qt::LeftButton);
        QVERIFY(w.isVisible());
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(w.isVisible());
        w.close();
        QVERIFY(w.isVisible());
        // The count is 3, one warning per refused way of leaving.
        QCOMPARE(messages.texts().count(QStringLiteral("İlk şifreyi kesinlikle değiştirmeniz gerekiyor...")), 3);

        QTest::keyClicks(child<QLineEdit>(w, "edtOldPassword"), QStringLiteral("ilk"));
        QTest::keyClicks(child<QLineEdit>(w, "edtNewPassword"), QStringLiteral("yeni-sifre"));
        QTest::keyClicks(child<QLineEdit>(w, "edtConfirmPassword"), QStringLiteral("yeni-sifre"));
        QTest::mouseClick(child<QPushButton>(w, "btnTamam"), Qt::LeftButton);
        QVERIFY(!w.isVisible());
        QCOMPARE(messages.messages.last().text, QStringLiteral("Şifreniz başarıyla değiştirildi...."));
        QCOMPARE(messages.messages.last().kind, 0);
        // A successful change clears Zorunlu on the window itself.
        QVERIFY(!w.property("Zorunlu").toBool());
    }
};

// PS_TEST registers the class with the test runner. The moc include is needed because a Q_OBJECT
// class is declared in this .cpp file.
PS_TEST(LoginWindowTest)
#include "login_window_test.moc"
