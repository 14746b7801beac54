/*
 * Checks that a TProperties built without Ayarlar.ini exposes every field under its published
 * property name with a fixed default. The default's exact QVariant type is checked too, so 0, 0.0,
 * false and an empty text are four different expectations. A second test checks that setting the
 * published names reaches the F-prefixed members and that HostName and Port cannot be set. The
 * defaults() table drives the first test, and both tests run inside a SettingsSandbox.
 */
#include "app/core/settings/tproperties.h"
#include "tests/settings/sandbox.h"
#include "tests/support/testregistry.h"

#include <QTest>

namespace {

// One expectation: the name passed to property() and a value whose metatype must match as well as
// its content.
struct Default {
    const char* name;
    QVariant value;
};

// Decodes a UTF-8 literal into a QString, so Turkish letters such as those in FirmaUnvan arrive
// intact and the entry's type is QString.
QString t(const char* text) {
    return QString::fromUtf8(text);
}

// Every field by the name the program reads it with, and its default on an
// installation without Ayarlar.ini. Colours are Windows colour values
// (0x00BBGGRR): red F7, green F5, blue F1 is 0xF1F5F7.
const QList<Default>& defaults() {
    // Built once on first call and returned by reference. Integers stand for int properties, 0.0
    // for double properties, and t(...) for text properties.
    static const QList<Default> list = {
        {"UserName", t("")},
        {"Password", t("")},
        {"ProgramKey", t("")},
        {"POSKEY", t("")},
        {"DataBase", t("")},
        {"EmailPass", t("")},
        {"CompanyWeb", t("https://www.velmora.com.tr")},
        {"CompanyBr", t("velmora")},
        {"AracMarka", false},
        {"LocalConnection", false},
        {"P_Skin", t("iMaginary")},
        {"P_FormColor", 0xF1F5F7},
        {"P_TopBarColorStart", 0xB66F00},
        {"P_TopBarColorStop", 0xFFD595},
        {"P_NameBarColorStart", 0xF4DDC5},
        {"P_NameBarColorStop", 0xE7BB99},
        {"P_HeaderTextColor", 0},
        {"P_GridFirstColor", 0xFFFFFF},
        {"P_GridNextColor", 0xEDEDED},
        {"P_GridCostCoulmn", 0xCDCDCD},
        {"P_GridKmpColor", 0xC6FFC6},
        {"P_GridActiveColor", 0xFFA020},
        {"P_GridActiveTextColor", 0xFFFFFF},
        {"P_ComponentsFocusColor", 0xBFFFFF},
        {"P_NameBarTextColor", 0},
        {"P_GroupColor", 0xD6AF9F},
        {"P_TopBarButtonColorStart", 0xBFEDFF},
        {"P_TopBarButtonColorStop", 0x52BAFF},
        {"P_FormTextColor", 0},
        {"P_TopBarTextColor", 0},
        {"IskKolon1", t("")},
        {"IskKolon2", t("")},
        {"IskKolon3", t("")},
        {"IskKolon4", t("")},
        {"IskKolon5", t("")},
        {"IskKolon6", t("")},
        {"IskKolon7", t("")},
        {"KmpIskontosu", t("")},
        {"SubeKodu", 0},
        {"DepoKodu", 0},
        {"SanalPos", false},
        {"SanalPosUrl", t("")},
        {"DovizVisible", false},
        {"MuadilGelsin", false},
        {"MinSiparisGelsin", false},
        {"IsPlasiyerChange", false},
        {"SiparisLimitAktif", false},
        {"SiparisLimitTutar", 0.0},
        {"SiparisLimitMesaj", t("")},
        {"KargoLimitAktif", false},
        {"KargoLimitTutar", 0.0},
        {"KargoLimitMesaj", t("")},
        {"MesajBaslik", t("VELMORA")},
        {"bWebMenu", false},
        {"FirmaUnvan", t("VELMORA OTOMOTİV SANAYİ TİCARET LTD.ŞTİ.")},
        {"CepIsk", t("")},
        {"EuroID", 1},
        {"DolarID", 2},
        {"YonetimReg", t("\\ZKT\\Velmora_YonetimModulu")},
        {"YonetimKey", t("")},
        {"EkBilgi", t("")},
        {"BannerHeight", 140},
        {"BannerWidth", 330},
        {"FooterHeight", 60},
        {"FooterWidth", 900},
        {"StokDurum", 1},
        {"StokDurumCaption", t("STOK DURUMU")},
        {"StokDurumCaption1", t("")},
        {"StokDurumCaption2", t("")},
        {"StokDurumCaption3", t("")},
        {"FaturaKilit", false},
        {"TumKilit", false},
        {"FaturaMesaj", t("")},
        {"TumMesaj", t("")},
        {"Vade_UyariSistemi", false},
        {"IsHesapPassword", false},
        {"Vade_AltLimit", 0.0},
        {"Vade_GecmisGun", 0},
        {"Vade_Mesaj", t("")},
        {"ZKTHost", true},
        {"IsIrsaliye", false},
        {"IsSepetSorgu", false},
        {"IsPrintCheck", false},
        {"Company", t("")},
        {"GirisResmi", true},
        {"BakiyeTakibi", false},
        {"KalemNot", false},
        {"ProjeKodu", t("")},
        {"ProjeAktif", false},
        {"CokluCari", false},
        {"AktarimSirketi", t("")},
        {"AktarimTipi", t("")},
        {"DekSeriNo", t("")},
        {"AktarimAktif", false},
        {"MuadilVarYok", false},
        {"EkrarKarartma", false},
        {"MuadilUygulama", false},
        {"vtHostName", t("")},
        {"vtUserName", t("")},
        {"vtPassword", t("")},
        {"IrsaliyeOzelBasim", false},
        {"Yaslandirma", false},
        {"IsCokluSube", false},
        {"BankaMiCariMi", t("")},
        {"MusteriID", t("5")},
        {"PuanUygulamasi", false},
        {"PuanDeger", false},
        {"SanalPosYeni", false},
        {"SanalPosUrl2", t("")},
        {"MuadilCokluEkleme", false},
        {"SiparisDegisim", false},
        {"SiparisIskontoDegistiremesin", false},
        {"PosExternal", false},
        {"OzelYaslandirma", true},
        {"IadeAktif", false},
        {"IadeUrl", t("")},
        {"WebBannerHeight", 300},
        {"WebBannerWidth", 1200},
        {"KdvDahil", false},
        {"CekSenetBugunUyari", false},
        {"websiteadresi", t("")},
        {"katalogAdresi", t("")},
        {"SeriNo", t("")},
        {"Versiyon", t("")},
        {"SeriOtomatik", false},
        {"MuhasebeOnay", false},
        {"SiparisUyarisi", false},
        {"YaziHizi", 0},
        {"WebOem", false},
        {"WebB2B", false},
        {"BannerSure", 0},
        {"BannerLeftTekrar", 0},
        {"BannerRightTekrar", 0},
        {"FootherTekrar", 0},
        {"FooterIsActive", false},
        {"YYaziTekrar", 0},
        {"SiparisBakiyeGorunsun", false},
        {"KDatabase", t("")},
        {"SepetRehber_HizliCari", false},
        {"AylikBorcGoster", false},
    };
    return list;
}

} // namespace

class TPropertiesDefaultsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The object is const, so reading every property must work on a const TProperties.
    void everyFieldStartsWithItsDefault() {
        SettingsSandbox box;
        const TProperties props;
        // The table must hold exactly 140 entries, so a dropped or added row is noticed.
        QCOMPARE(defaults().size(), 140);
        for (const Default& d : defaults()) {
            const QVariant v = props.property(d.name);
            // An invalid QVariant means no property has that name.
            QVERIFY2(v.isValid(), d.name);
            // The metatype is compared first. For example, SiparisLimitTutar must be a double 0.0;
            // an int 0 would pass the value check on its own.
            QVERIFY2(v.metaType() == d.value.metaType(), d.name);
            QVERIFY2(v == d.value,
                     qPrintable(QStringLiteral("%1: %2").arg(QString::fromLatin1(d.name), v.toString())));
        }
        // A missing ini is not an error and shows no message.
        QVERIFY(box.messages.messages.isEmpty());
    }

    // The published names without F write the F fields the program reads.
    void publishedNamesReachTheirFields() {
        SettingsSandbox box;
        TProperties p;
        QVERIFY(p.setProperty("P_NameBarColorStart", 0x123456));
        // The member for P_NameBarColorStart is spelled FP_NameBarColorStar, without the final t.
        QCOMPARE(p.FP_NameBarColorStar, 0x123456);
        QVERIFY(p.setProperty("DataBase", QStringLiteral("x")));
        // Published DataBase writes FDatabase, and POSKEY writes FPOSKey.
        QCOMPARE(p.FDatabase, QStringLiteral("x"));
        QVERIFY(p.setProperty("POSKEY", QStringLiteral("y")));
        QCOMPARE(p.FPOSKey, QStringLiteral("y"));
        QVERIFY(p.setProperty("LocalConnection", true));
        QVERIFY(p.FLocalConnection);
        // HostName and Port are read-only: setProperty returns false for them.
        QVERIFY(!p.setProperty("HostName", QStringLiteral("z")));
        QVERIFY(!p.setProperty("Port", 1));
    }
};

PS_TEST(TPropertiesDefaultsTest)
#include "defaults_test.moc"
