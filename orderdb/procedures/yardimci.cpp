/*
 * Helpers the C++ procedures share for building statement parameters, reading yes/no arguments,
 * comparing codes and declaring procedure parameters.
 */
#include "orderdb/procedures/yardimci.h"

#include <QLocale>

namespace orderdb {

db::Param param(const char* ad, const QVariant& deger) {
    return param(QString::fromLatin1(ad), deger);
}

db::Param param(const QString& ad, const QVariant& deger) {
    return {ad, db::paramTypeOf(deger), db::ParamDir::Input, deger};
}

// Strings are matched as trimmed text, so " e " is true while "0" or "H" is false. Other types
// fall back to QVariant::toBool.
bool mantik(const QVariant& v) {
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString().trimmed();
        return s == u"1" || s.compare(u"E", Qt::CaseInsensitive) == 0 ||
               s.compare(u"true", Qt::CaseInsensitive) == 0;
    }
    return v.toBool();
}

QString kodAnahtari(const QString& kod) {
    // Built once, and maps "i" to "İ" rather than "I".
    static const QLocale turkce(QLocale::Turkish, QLocale::Turkey);
    return turkce.toUpper(kod);
}

ProcParamDecl girdi(const char* ad, db::ParamType tur) {
    return {QString::fromLatin1(ad), tur, false, false, {}};
}

// An output sets both flags and carries its start value; girdi clears both and has no default.
ProcParamDecl cikti(const char* ad, db::ParamType tur, const QVariant& ilk) {
    return {QString::fromLatin1(ad), tur, true, true, ilk};
}

} // namespace orderdb
