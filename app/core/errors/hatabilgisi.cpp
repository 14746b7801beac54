/*
 * Turns a captured exception into plain text fields by rethrowing it and catching it by type, and
 * gives each caught class a readable name from its runtime type.
 */
#include "app/core/errors/hatabilgisi.h"

#include "app/core/db/dberror.h"
#include "app/core/settings/settingserror.h"

#include <cstdlib>
#include <memory>
#include <typeinfo>

#if defined(__GNUG__)
#include <cxxabi.h>
#endif

namespace {

QString sinifAdi(const std::type_info& tur) {
#if defined(__GNUG__)
    int durum = 0;
    // __cxa_demangle allocates with malloc, hence std::free as the deleter; on a nonzero status
    // the mangled name is returned instead.
    std::unique_ptr<char, void (*)(void*)> ad(abi::__cxa_demangle(tur.name(), nullptr, nullptr, &durum), std::free);
    if (durum == 0 && ad)
        return QString::fromUtf8(ad.get());
    return QString::fromUtf8(tur.name());
#else
    QString ad = QString::fromUtf8(tur.name()); // MSVC: "class db::DbError"
    for (const char* onEk : {"class ", "struct "})
        if (ad.startsWith(QLatin1String(onEk)))
            return ad.mid(int(qstrlen(onEk)));
    return ad;
#endif
}

} // namespace

HataBilgisi hataBilgisi(std::exception_ptr hata) {
    HataBilgisi bilgi;
    bilgi.sinifAdi = QStringLiteral("Bilinmeyen");
    bilgi.mesaj = QStringLiteral("Bilinmeyen hata");
    if (!hata)
        return bilgi;
    try {
        // Handlers are tried in order, so the database and settings clauses must stay above
        // std::exception to win for any type that also derives from it.
        std::rethrow_exception(hata);
    } catch (const db::DbError& e) {
        bilgi.sinifAdi = sinifAdi(typeid(e));
        bilgi.mesaj = e.message();
        bilgi.sqlState = e.sqlState();
        bilgi.nativeCode = e.nativeCode();
        bilgi.baglantiKoptu = e.isConnectionLost();
    } catch (const settings::SettingsError& e) {
        bilgi.sinifAdi = sinifAdi(typeid(e));
        bilgi.mesaj = e.message();
    } catch (const std::exception& e) {
        bilgi.sinifAdi = sinifAdi(typeid(e));
        bilgi.mesaj = QString::fromUtf8(e.what());
    } catch (...) {
    }
    return bilgi;
}
