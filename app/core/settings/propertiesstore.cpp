/*
 * Maps each remembered control state to a current-user registry value at Software\<storage
 * name>\<component>, named after the property. The list of remembered items is built once. Reads,
 * writes and clear all refuse an empty storage name, so a store made with a blank name touches
 * nothing.
 */
#include "app/core/settings/propertiesstore.h"

#include "app/core/settings/registry.h"

namespace settings {

namespace {

// Builds 41 items in a fixed order: the three check boxes, then 36 search grid columns whose
// object names are "grdAramaView" plus the column (e.g. "Arac" gives "grdAramaViewArac"), then the
// two catalogue columns.
QList<PropertiesStore::Item> buildItems() {
    QList<PropertiesStore::Item> out;
    for (const char* box : {"chkSes", "chkMesaj", "chkKilit"})
        out.append({QString::fromLatin1(box), QStringLiteral("Checked")});
    const char* const arama[] = {"Arac",           "Bakiye",
                                 "Bakiye1",        "Bakiye2",
                                 "Birim",          "Cikis",
                                 "DovizFiat",      "DovizTipi",
                                 "Giris",          "Isk1",
                                 "Isk2",           "Isk3",
                                 "Isk4",           "Isk5",
                                 "Isk6",           "Isk7",
                                 "Kampanya",       "KampanyaAciklama",
                                 "KampanyaFiyati", "KDVDahilMaliyet",
                                 "ListeFiyati",    "Marka",
                                 "MinSipAdet",     "muadil",
                                 "NetMaliyet",     "RafKodu",
                                 "Resim",          "SizinFiat",
                                 "StokAdi",        "StokDurumu",
                                 "StokDurumu1",    "StokDurumu2",
                                 "stokkodu",       "StokNot",
                                 "tamamlayici",    "UreticiKodu"};
    for (const char* column : arama)
        out.append({QStringLiteral("grdAramaView") + QString::fromLatin1(column), QStringLiteral("Width")});
    for (const char* column : {"grdv_katalog_adres", "grdv_katalog_Baslik"})
        out.append({QString::fromLatin1(column), QStringLiteral("Width")});
    return out;
}

} // namespace

const QList<PropertiesStore::Item>& PropertiesStore::rememberedItems() {
    // A function-local static, so the list is built on first use and shared by every later call.
    static const QList<Item> items = buildItems();
    return items;
}

// Trimmed, so a name of only blanks counts as empty and disables the store.
PropertiesStore::PropertiesStore(const QString& storageName) : m_storageName(storageName.trimmed()) {}

// E.g. storage name "B1" and component "chkSes" give "Software\B1\chkSes".
QString PropertiesStore::keyOf(const QString& component) const {
    return QStringLiteral("Software\\") + m_storageName + u'\\' + component;
}

bool PropertiesStore::setValue(const QString& component, const QString& property, const QString& value) {
    if (m_storageName.isEmpty() || component.isEmpty())
        return false;
    return Registry::write(Hive::CurrentUser, keyOf(component), property, value);
}

std::optional<QString> PropertiesStore::value(const QString& component, const QString& property) const {
    if (m_storageName.isEmpty() || component.isEmpty())
        return std::nullopt;
    return Registry::read(Hive::CurrentUser, keyOf(component), property);
}

bool PropertiesStore::clear() {
    if (m_storageName.isEmpty())
        return false;
    // Removes the whole storage key, and every component's subkey with it, not a single value.
    return Registry::removeKey(Hive::CurrentUser, QStringLiteral("Software\\") + m_storageName);
}

} // namespace settings
