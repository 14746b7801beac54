/*
 * Exercises the registry layer and the per-company properties store against a sandboxed store.
 * Each test first creates a SettingsSandbox, so writes land in its temporary folder under the test
 * organisation and go away with it. The free functions RegYaz and RegOku are checked against
 * Registry::read on explicit hives. PropertiesStore values are checked at the CurrentUser paths
 * where they end up.
 */
#include "app/core/settings/propertiesstore.h"
#include "app/core/settings/registry.h"
#include "tests/settings/sandbox.h"
#include "tests/support/testregistry.h"

#include <QSettings>
#include <QTest>

using namespace settings;

class RegistryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void roundTripsValuesPerHive() {
        SettingsSandbox box;
        // The value name holds a comma, dots and non-ASCII letters, and the value holds a comma
        // and Turkish capitals, so the round trip shows that neither is split or altered.
        const QString name = QStringLiteral("db.örnek.test,1433");
        QVERIFY(RegYaz(QStringLiteral("\\Firma\\Şube"), name, QStringLiteral("DBMSSOCN,ŞİŞLİ")));
        QCOMPARE(RegOku(QStringLiteral("\\Firma\\Şube"), name), QStringLiteral("DBMSSOCN,ŞİŞLİ"));
        // What RegYaz wrote under \Firma\Şube is found in the LocalMachine hive under
        // SOFTWARE/Firma/Şube, and read accepts forward slashes as separators there.
        QCOMPARE(Registry::read(Hive::LocalMachine, QStringLiteral("SOFTWARE/Firma/Şube"), name),
                 std::optional<QString>(QStringLiteral("DBMSSOCN,ŞİŞLİ")));
        // The same path in the CurrentUser hive has nothing, so the hives are kept apart.
        QVERIFY(!Registry::read(Hive::CurrentUser, QStringLiteral("SOFTWARE\\Firma\\Şube"), name));
        // For a missing value name, RegOku gives back its third argument.
        QCOMPARE(RegOku(QStringLiteral("\\Firma\\Şube"), QStringLiteral("yok"), QStringLiteral("varsayılan")),
                 QStringLiteral("varsayılan"));
        // An empty value name is refused, and RegYaz reports that with false.
        QVERIFY(!RegYaz(QStringLiteral("\\Firma"), QString(), QStringLiteral("x")));
    }

    void removingAKeyForgetsItsValuesAndSubkeys() {
        SettingsSandbox box;
        // There are three keys: a child of Software\a, a value on Software\a itself, and a sibling
        // Software\ab whose name starts with the same letters.
        QVERIFY(Registry::write(Hive::CurrentUser, QStringLiteral("Software\\a\\b"), QStringLiteral("v"),
                                QStringLiteral("1")));
        QVERIFY(Registry::write(Hive::CurrentUser, QStringLiteral("Software\\a"), QStringLiteral("w"),
                                QStringLiteral("2")));
        QVERIFY(Registry::write(Hive::CurrentUser, QStringLiteral("Software\\ab"), QStringLiteral("v"),
                                QStringLiteral("3")));
        QVERIFY(Registry::removeKey(Hive::CurrentUser, QStringLiteral("Software\\a")));
        QVERIFY(!Registry::read(Hive::CurrentUser, QStringLiteral("Software\\a\\b"), QStringLiteral("v")));
        QVERIFY(!Registry::read(Hive::CurrentUser, QStringLiteral("Software\\a"), QStringLiteral("w")));
        // The sibling survives, so removal matches whole path segments, not a bare string prefix.
        QCOMPARE(Registry::read(Hive::CurrentUser, QStringLiteral("Software\\ab"), QStringLiteral("v")),
                 std::optional<QString>(QStringLiteral("3")));
        // An empty key path is refused with false.
        QVERIFY(!Registry::removeKey(Hive::CurrentUser, QString()));
    }

    // The test organisation's store lives in the sandbox, not in the user's settings.
    void staysInsideTheTestOrganisation() {
        SettingsSandbox box;
        QVERIFY(RegYaz(QStringLiteral("\\Firma"), QStringLiteral("v"), QStringLiteral("1")));
        QCOMPARE(Registry::organisation(), QStringLiteral("ParcaSiparisTest"));
        // The LocalMachine hive is kept as the QSettings application HKLM under the test
        // organisation in user scope. Opening it directly therefore shows the raw key
        // SOFTWARE/Firma/v.
        const QSettings store(QSettings::NativeFormat, QSettings::UserScope, Registry::organisation(),
                              QStringLiteral("HKLM"));
        // The file lies inside the sandbox because the sandbox redirected the user-scope native
        // path; on failure the message shows the actual file name.
        QVERIFY2(store.fileName().startsWith(box.folder()), qPrintable(store.fileName()));
        QCOMPARE(store.value(QStringLiteral("SOFTWARE/Firma/v")).toString(), QStringLiteral("1"));
    }

    void propertiesStoreKeepsStatesPerCompany() {
        SettingsSandbox box;
        // Two stores with different company names use the same control and value names, to show
        // that neither sees the other's values.
        PropertiesStore velmora(QStringLiteral("velmora"));
        PropertiesStore other(QStringLiteral("baska"));
        QVERIFY(
            velmora.setValue(QStringLiteral("chkSes"), QStringLiteral("Checked"), QStringLiteral("true")));
        QVERIFY(other.setValue(QStringLiteral("chkSes"), QStringLiteral("Checked"), QStringLiteral("false")));
        QCOMPARE(velmora.value(QStringLiteral("chkSes"), QStringLiteral("Checked")),
                 std::optional<QString>(QStringLiteral("true")));
        // PropertiesStore keeps a value under CurrentUser Software\<company>\<control>, named
        // after the property.
        QCOMPARE(Registry::read(Hive::CurrentUser, QStringLiteral("Software\\velmora\\chkSes"),
                                QStringLiteral("Checked")),
                 std::optional<QString>(QStringLiteral("true")));
        // clear drops only this company's values; the other store still reads false.
        QVERIFY(velmora.clear());
        QVERIFY(!velmora.value(QStringLiteral("chkSes"), QStringLiteral("Checked")));
        QCOMPARE(other.value(QStringLiteral("chkSes"), QStringLiteral("Checked")),
                 std::optional<QString>(QStringLiteral("false")));
        // A store with an empty company name refuses writes.
        PropertiesStore unnamed{QString()};
        QVERIFY(
            !unnamed.setValue(QStringLiteral("chkSes"), QStringLiteral("Checked"), QStringLiteral("true")));
    }
};

PS_TEST(RegistryTest)
#include "registry_test.moc"
