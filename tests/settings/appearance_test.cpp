#include "app/core/common/cp1254.h"
#include "app/core/settings/propertiesstore.h"
#include "app/core/settings/renk.h"
#include "app/core/settings/tproperties.h"
#include "app/ui/appearance/applyappearance.h"
#include "app/ui/appearance/controlstates.h"
#include "app/ui/appearance/gridlocalizer.h"
#include "app/ui/appearance/gridstyles.h"
#include "tests/settings/sandbox.h"
#include "tests/support/testregistry.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A grid column as the grid routines expose it: named, with a width.
class Column : public QObject {
    Q_OBJECT
    Q_PROPERTY(int width MEMBER m_width)
public:
    // The object name is the column's identity in the tree under the window; width follows the
    // Q_PROPERTY so it can be set and read by name.
    explicit Column(const QString& name, QObject* parent) : QObject(parent) { setObjectName(name); }
    // 80 is the design width that comes back once the company's stored states are cleared.
    int m_width = 80;
};

// The parts of the main window the appearance reaches, with their design states.
struct Frame {
    QMainWindow window;
    QToolBar* tbrMain = window.addToolBar(QStringLiteral("ana"));
    // Owned by the toolbar once added. It is checked and given a fixed size so the pixels the
    // colour test samples are predictable.
    QToolButton* btnSepet = new QToolButton;
    QWidget* central = new QWidget;
    QWidget* pnlMusteriAdi = new QWidget(central);
    // The label whose WindowText colour is expected to follow FP_NameBarTextColor.
    QLabel* musteri = new QLabel(QStringLiteral("ÖZ ANADOLU"), pnlMusteriAdi);
    QCheckBox* chkSes = new QCheckBox(QStringLiteral("Ses"), central);
    QCheckBox* chkMesaj = new QCheckBox(QStringLiteral("Mesaj"), central);
    // Parented under central, so a search from the window reaches it like the real grid columns.
    Column* column = new Column(QStringLiteral("grdAramaViewStokAdi"), central);
    GridStyles styles;
    // Tied to the window: the grid translations are expected only while this Frame lives, and
    // English returns once it is destroyed.
    GridLocalizer localizer{&window};

    // The design states later tests compare against are set here: chkSes unchecked, chkMesaj
    // checked, column width 80, and fixed sizes for the sampled widgets.
    Frame() {
        window.setObjectName(QStringLiteral("frmListeMain"));
        tbrMain->setObjectName(QStringLiteral("tbrMain"));
        tbrMain->setFixedHeight(48);
        btnSepet->setText(QStringLiteral("Sepet"));
        btnSepet->setCheckable(true);
        btnSepet->setChecked(true);
        btnSepet->setFixedSize(60, 40);
        tbrMain->addWidget(btnSepet);
        pnlMusteriAdi->setObjectName(QStringLiteral("pnlMusteriAdi"));
        pnlMusteriAdi->setFixedSize(300, 30);
        chkSes->setObjectName(QStringLiteral("chkSes"));
        chkMesaj->setObjectName(QStringLiteral("chkMesaj"));
        chkMesaj->setChecked(true);
        auto* layout = new QVBoxLayout(central);
        for (QWidget* w : {pnlMusteriAdi, static_cast<QWidget*>(chkSes), static_cast<QWidget*>(chkMesaj)})
            layout->addWidget(w);
        window.setCentralWidget(central);
        window.statusBar()->setObjectName(QStringLiteral("StBarMain"));
        window.resize(640, 400);
    }
    void apply(const TProperties& props) { ApplyAppearance(props, &window, styles, localizer); }
};

// Allows 12 per channel, since a painted gradient seldom hits the exact colour. For wanted
// (0x80,0x00,0x20), a red from 0x74 to 0x8C passes.
bool near(const QColor& seen, const QColor& wanted) {
    return qAbs(seen.red() - wanted.red()) <= 12 && qAbs(seen.green() - wanted.green()) <= 12 &&
           qAbs(seen.blue() - wanted.blue()) <= 12;
}

// Looks the text up in the Izgara context; with no matching translation the source text is
// returned.
QString gridText(const char* text) {
    return QCoreApplication::translate("Izgara", text);
}

// The translation file is encoded as Windows-1254 with CRLF lines. Section [0] keeps English and
// section [1] holds Turkish, so the localizer must pick language 1 for the grids to change.
const QByteArray kCeviri = toWindows1254(QStringLiteral("; Izgara denetimlerinin metinleri\r\n"
                                                        "[0]\r\n"
                                                        "Group by this column=Group by this column\r\n"
                                                        "[1]\r\n"
                                                        "Group by this column=Bu kolona göre grupla\r\n"
                                                        "Custom Filter=Özel süzgeç\r\n"));

} // namespace

class AppearanceTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Only the form colour and the name bar text colour are set; the gradient checks use whatever
    // TProperties holds by default. An empty message list means the translation loaded without
    // error.
    void coloursReachTheWindowAsTheUserSeesThem() {
        SettingsSandbox box;
        box.write(QStringLiteral("DElsttrk.ini"), kCeviri);
        TProperties props;
        props.FP_FormColor = settings::windowsRenk(0xE0, 0xF0, 0xD0);
        props.FP_NameBarTextColor = settings::windowsRenk(0x80, 0x00, 0x20);
        Frame f;
        f.apply(props);
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));

        QCOMPARE(f.window.palette().color(QPalette::Window), QColor(0xE0, 0xF0, 0xD0));
        QCOMPARE(f.window.statusBar()->property("skinName").toString(), QStringLiteral("iMaginary"));
        const QImage bar = f.tbrMain->grab().toImage();
        // Sampled 4 px from the right edge, clear of the button added on the left.
        const int x = bar.width() - 4;
        QVERIFY2(near(bar.pixelColor(x, 1), settings::renkQColor(props.FP_TopBarColorStart)),
                 qPrintable(bar.pixelColor(x, 1).name()));
        QVERIFY(near(bar.pixelColor(x, bar.height() - 2), settings::renkQColor(props.FP_TopBarColorStop)));
        const QImage button = f.btnSepet->grab().toImage();
        QVERIFY2(near(button.pixelColor(3, 2), settings::renkQColor(props.FP_TopBarButtonColorStart)),
                 qPrintable(button.pixelColor(3, 2).name()));
        const QImage name = f.pnlMusteriAdi->grab().toImage();
        QVERIFY(near(name.pixelColor(name.width() - 3, 1), settings::renkQColor(props.FP_NameBarColorStar)));
        QVERIFY(near(name.pixelColor(name.width() - 3, name.height() - 2),
                     settings::renkQColor(props.FP_NameBarColorStop)));
        QCOMPARE(f.musteri->palette().color(QPalette::WindowText), QColor(0x80, 0x00, 0x20));
        QVERIFY(box.messages.messages.isEmpty());
    }

    // Each of the eight fields gets a distinct red (0x10, 0x20, and so on up to 0x80), so two
    // swapped fields would fail.
    void gridStylesFollowTheSettings() {
        SettingsSandbox box;
        box.write(QStringLiteral("DElsttrk.ini"), kCeviri);
        TProperties props;
        const char* const fields[] = {"P_HeaderTextColor",     "P_GridFirstColor",      "P_GridNextColor",
                                      "P_GridCostCoulmn",      "P_GridKmpColor",        "P_GridActiveColor",
                                      "P_GridActiveTextColor", "P_ComponentsFocusColor"};
        int n = 0;
        for (const char* field : fields)
            props.setProperty(field, settings::windowsRenk(0x10 * ++n, 0x20, 0x30));
        Frame f;
        f.apply(props);
        const QColor seen[] = {f.styles.StyleHeader.textColor, f.styles.IlkSatir.color,
                               f.styles.IkinciSatir.color,     f.styles.MaliyetSatiri.color,
                               f.styles.StyleKampanya.color,   f.styles.GridSecim.color,
                               f.styles.GridSecim.textColor,   f.styles.editFocusColor};
        for (int i = 0; i < n; ++i)
            QCOMPARE(seen[i], QColor(0x10 * (i + 1), 0x20, 0x30));
        // The last field, P_ComponentsFocusColor with red 0x80, must also appear in the window's
        // style sheet.
        QVERIFY(f.window.styleSheet().contains(QColor(0x80, 0x20, 0x30).name()));
    }

    // Lookup ignores case and context: "custom filter" in another context finds Custom Filter.
    // Text not in the file stays English, and the English texts come back after the Frame is gone.
    void gridTextsComeFromTheTranslationFile() {
        SettingsSandbox box;
        box.write(QStringLiteral("DElsttrk.ini"), kCeviri);
        QCOMPARE(gridText("Group by this column"), QStringLiteral("Group by this column"));
        {
            Frame f;
            f.apply(TProperties());
            QCOMPARE(f.localizer.language(), 1);
            QCOMPARE(gridText("Group by this column"), QStringLiteral("Bu kolona göre grupla"));
            QCOMPARE(QCoreApplication::translate("BaskaBaglam", "custom filter"),
                     QStringLiteral("Özel süzgeç"));
            QCOMPARE(gridText("Sort ascending"), QStringLiteral("Sort ascending"));
            QVERIFY(box.messages.messages.isEmpty());
        }
        QCOMPARE(gridText("Group by this column"), QStringLiteral("Group by this column"));
    }

    void brokenTranslationShowsHataAndKeepsTheGridsLanguage_data() {
        // An empty content means the file is not written at all, as in the missing row.
        QTest::addColumn<QByteArray>("content"); // empty: no file
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << QByteArray() << "bulunamadı";
        QTest::newRow("not an ini file")
            << QByteArray("[1\r\nGroup by this column=Bu kolona\r\n") << "ini dosyası değil";
        QTest::newRow("no language 1")
            << QByteArray("[0]\r\nGroup by this column=x\r\n[2]\r\na=b\r\n") << "1 numaralı dil yok";
        QTest::newRow("language 1 empty") << QByteArray("[1]\r\n; boş\r\n") << "1 numaralı dil yok";
    }
    // Any broken file gives exactly one kind-1 message that starts with "Hata : " and names the
    // reason and the file. The grids stay English, but the colours are still applied.
    void brokenTranslationShowsHataAndKeepsTheGridsLanguage() {
        QFETCH(QByteArray, content);
        QFETCH(QString, reason);
        SettingsSandbox box;
        if (!content.isEmpty())
            box.write(QStringLiteral("DElsttrk.ini"), content);
        TProperties props;
        props.FP_FormColor = settings::windowsRenk(1, 2, 3);
        Frame f;
        f.apply(props);
        QCOMPARE(box.messages.messages.size(), 1);
        const auto& m = box.messages.messages.first();
        QVERIFY2(m.text.startsWith(QStringLiteral("Hata : ")) && m.text.contains(reason), qPrintable(m.text));
        QVERIFY(m.text.contains(QStringLiteral("DElsttrk.ini")));
        QCOMPARE(m.kind, 1);
        QCOMPARE(gridText("Group by this column"), QStringLiteral("Group by this column"));
        QCOMPARE(f.window.palette().color(QPalette::Window), QColor(1, 2, 3));
    }

    // Stored states come back per company code; deleting the company's key
    // brings back the design states.
    void controlStatesAreRememberedPerCompany() {
        SettingsSandbox box;
        box.write(QStringLiteral("DElsttrk.ini"), kCeviri);
        TProperties props;
        {
            Frame a;
            a.chkSes->setChecked(true);
            a.chkMesaj->setChecked(false);
            a.column->m_width = 123;
            // States are written under props.FCompanyBr before Frame a is destroyed, so Frame b
            // can only get them back from the store.
            settings::PropertiesStore store(props.FCompanyBr);
            storeControlStates(&a.window, store);
        }
        Frame b;
        b.apply(props);
        QVERIFY(b.chkSes->isChecked());
        QVERIFY(!b.chkMesaj->isChecked());
        QCOMPARE(b.column->m_width, 123);

        // A different company code has no stored states, so its Frame keeps the design states.
        props.FCompanyBr = QStringLiteral("baskafirma");
        Frame other;
        other.apply(props);
        QVERIFY(!other.chkSes->isChecked());

        // After that company code's key is cleared, applying under it restores the design states:
        // chkSes off, chkMesaj on, width 80.
        QVERIFY(settings::PropertiesStore(QStringLiteral("velmora")).clear());
        props.FCompanyBr = QStringLiteral("velmora");
        Frame c;
        c.apply(props);
        QVERIFY(!c.chkSes->isChecked());
        QVERIFY(c.chkMesaj->isChecked());
        QCOMPARE(c.column->m_width, 80);
    }
};

PS_TEST(AppearanceTest)
#include "appearance_test.moc"
