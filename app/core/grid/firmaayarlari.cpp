/*
 * Reads the per-firm layout table from JSON, finds the changes that belong to a company, and
 * checks whether a change's condition holds for a user. firmaTablosuOku walks the root object
 * company by company and builds a Reader for each change object. Each Reader shares the table's
 * error list and carries a location prefix, so every problem reaches FirmaTablosu::hatalar
 * together with the place it came from. Reader::change fills a FirmaDegisikligi key by key and
 * drops the whole change at the first bad key. degisiklikler serves the lists that were read, and
 * sagliyor checks one change's condition against the logged-in user.
 */
#include "app/core/grid/firmaayarlari.h"

#include "app/core/session/tprogramuser.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace grid {

// Every part of the condition that is set must match, and unset parts pass: an empty type list or
// an empty optional accepts anyone, so a default condition accepts every user. For example,
// kullaniciTipi {2,3} with a user of type 1 fails at once, before plasiyer or bYedek are looked
// at.
bool FirmaKosulu::sagliyor(const TProgramUser& user) const {
    if (!kullaniciTipi.isEmpty() && !kullaniciTipi.contains(user.KullaniciTipi))
        return false;
    if (plasiyer && *plasiyer != user.isPlasiyer())
        return false;
    if (bYedek && *bYedek != user.bYedek)
        return false;
    return true;
}

// An exact hash lookup comes first. Only when it misses is every key compared without regard to
// case, and the first match in hash iteration order is returned.
QList<FirmaDegisikligi> FirmaTablosu::degisiklikler(const QString& firma) const {
    if (const auto it = firmalar.constFind(firma); it != firmalar.cend())
        return *it;
    for (auto it = firmalar.cbegin(); it != firmalar.cend(); ++it)
        if (it.key().compare(firma, Qt::CaseInsensitive) == 0)
            return *it;
    return {};
}

namespace {

// errors is a reference to the table's list, so the messages recorded here outlive the Reader.
// where prefixes every message with the company code and the index of the change.
struct Reader {
    QStringList& errors;
    QString where;

    void error(const QString& what) { errors.append(where + QStringLiteral(": ") + what); }

    // Only the JSON number type is accepted. A string such as "385" is reported and gives nullopt,
    // and the caller then rejects the whole change.
    std::optional<int> integer(const QJsonValue& v, const char* key) {
        if (!v.isDouble()) {
            error(QStringLiteral("\"%1\" bir sayı olmalı").arg(QLatin1String(key)));
            return std::nullopt;
        }
        return v.toInt();
    }

    bool kosul(const QJsonValue& v, FirmaKosulu& k) {
        if (!v.isObject()) {
            error(QStringLiteral("\"kosul\" bir nesne olmalı"));
            return false;
        }
        const QJsonObject o = v.toObject();
        for (auto it = o.begin(); it != o.end(); ++it) {
            if (it.key() == QLatin1String("KullaniciTipi")) {
                // A single value is wrapped in a one-element array, so "KullaniciTipi": 2 and
                // "KullaniciTipi": [2] go through the same loop.
                const QJsonArray list = it.value().isArray() ? it.value().toArray() : QJsonArray{it.value()};
                for (const QJsonValue& t : list) {
                    if (!t.isDouble()) {
                        error(QStringLiteral("\"KullaniciTipi\" sayı olmalı"));
                        return false;
                    }
                    k.kullaniciTipi.append(t.toInt());
                }
            } else if (it.key() == QLatin1String("Plasiyermi") && it.value().isString()) {
                // Only exactly "E" gives true; any other string, "H" included, gives false.
                k.plasiyer = it.value().toString() == QLatin1String("E");
            } else if (it.key() == QLatin1String("bYedek") && it.value().isBool()) {
                k.bYedek = it.value().toBool();
            } else {
                // A known key whose value has the wrong type also lands here, for example
                // "bYedek": "E", and it makes the whole condition fail.
                error(QStringLiteral("bilinmeyen koşul \"%1\"").arg(it.key()));
                return false;
            }
        }
        return true;
    }

    std::optional<FirmaDegisikligi> change(const QJsonObject& o) {
        FirmaDegisikligi d;
        bool ok = true;
        // Keys are read in the object's iteration order, and the loop stops at the first failure.
        // As a result each change reports at most one error from this loop, and later keys go
        // unchecked.
        for (auto it = o.begin(); it != o.end() && ok; ++it) {
            const QString key = it.key();
            const QJsonValue v = it.value();
            if (key == QLatin1String("hedef")) {
                // Entries in a hedef list that are not strings are skipped without a message. A
                // list with no strings leaves hedefler empty, and the check after the loop then
                // rejects the change.
                for (const QJsonValue& t : v.isArray() ? v.toArray() : QJsonArray{v})
                    if (t.isString())
                        d.hedefler.append(t.toString());
            } else if (key == QLatin1String("gorunur") && v.isBool()) {
                d.gorunur = v.toBool();
            } else if (key == QLatin1String("yazi") && v.isString()) {
                d.yazi = v.toString();
            } else if (key == QLatin1String("sonra") && v.isString()) {
                d.sonra = v.toString();
            } else if (key == QLatin1String("alan") && v.isString()) {
                d.alan = v.toString();
            } else if (key == QLatin1String("sol")) {
                // The optional is stored and its truth value becomes ok, so a non-number both
                // records the error and ends the loop.
                ok = bool(d.sol = integer(v, "sol"));
            } else if (key == QLatin1String("ust")) {
                ok = bool(d.ust = integer(v, "ust"));
            } else if (key == QLatin1String("genislik")) {
                ok = bool(d.genislik = integer(v, "genislik"));
            } else if (key == QLatin1String("yukseklik")) {
                ok = bool(d.yukseklik = integer(v, "yukseklik"));
            } else if (key == QLatin1String("sira")) {
                ok = bool(d.sira = integer(v, "sira"));
            } else if (key == QLatin1String("ogeler") && v.isObject()) {
                d.ogeYazilari = v.toObject().toVariantMap();
            } else if (key == QLatin1String("ozellik") && v.isObject()) {
                d.ozellikler = v.toObject().toVariantMap();
            } else if (key == QLatin1String("kosul")) {
                ok = kosul(v, d.kosul);
            } else {
                // Known keys with the wrong type reach this branch as well, for example "gorunur":
                // "true" or "ogeler": [], so they reject the change instead of being ignored.
                error(QStringLiteral("bilinmeyen ya da hatalı alan \"%1\"").arg(key));
                ok = false;
            }
        }
        // A change without any target would apply to nothing, so it is rejected even when every
        // other key was valid.
        if (ok && d.hedefler.isEmpty()) {
            error(QStringLiteral("\"hedef\" yok"));
            ok = false;
        }
        return ok ? std::optional<FirmaDegisikligi>(d) : std::nullopt;
    }
};

} // namespace

FirmaTablosu firmaTablosuOku(const QByteArray& json) {
    FirmaTablosu t;
    QJsonParseError pe{};
    const QJsonDocument doc = QJsonDocument::fromJson(json, &pe);
    if (pe.error != QJsonParseError::NoError || !doc.isObject()) {
        // A parse error or a root that is not an object gives an empty table with a single
        // message. That message carries Qt's error text and the byte offset of the problem.
        t.hatalar.append(QStringLiteral("firma tablosu okunamadı: %1 (konum %2)").arg(pe.errorString()).arg(pe.offset));
        return t;
    }
    const QJsonObject root = doc.object();
    for (auto it = root.begin(); it != root.end(); ++it) {
        // The company entry is created before its value is checked. A company whose value is not
        // an array therefore still appears in firmalar with an empty list.
        QList<FirmaDegisikligi>& list = t.firmalar[it.key()];
        if (!it.value().isArray()) {
            t.hatalar.append(it.key() + QStringLiteral(": değişiklik listesi bekleniyordu"));
            continue;
        }
        const QJsonArray changes = it.value().toArray();
        for (int i = 0; i < changes.size(); ++i) {
            // The location reads like "CODE[3]" for the fourth element of the list. A change that
            // is not an object is skipped, and the rest of the list is still read.
            Reader r{t.hatalar, QStringLiteral("%1[%2]").arg(it.key()).arg(i)};
            if (!changes[i].isObject()) {
                r.error(QStringLiteral("nesne bekleniyordu"));
                continue;
            }
            if (auto d = r.change(changes[i].toObject()))
                list.append(*d);
        }
    }
    return t;
}

} // namespace grid
