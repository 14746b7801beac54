/*
 * Encodes the password with toWindows1254, takes the MD5 of those bytes and returns the
 * hexadecimal digest upper-cased.
 */
#include "app/core/common/sifre.h"

#include "app/core/common/cp1254.h"

#include <QCryptographicHash>

QString SifreOzeti(const QString& sifre) {
    const QByteArray ozet = QCryptographicHash::hash(toWindows1254(sifre), QCryptographicHash::Md5);
    return QString::fromLatin1(ozet.toHex()).toUpper();
}
