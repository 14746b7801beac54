#pragma once

#include <QString>

// The password digest the order database stores: MD5 (RFC 1321) of the
// password's bytes in the Turkish Windows code page, as 32 upper-case
// hexadecimal digits, first byte first. The empty password gives the digest
// of no bytes.
QString SifreOzeti(const QString& sifre);
