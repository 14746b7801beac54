/*
 * Answers version numbers. ProgramSurumu returns the PS_VERSION_STRING macro that the build must
 * define. DosyaSurumu returns that same string when the given file resolves to the running
 * executable. Any other file is read through the Windows version API on Windows and answers empty
 * elsewhere. Canonical paths are compared, so relative paths and symbolic links still match the
 * executable.
 */
#include "app/core/common/surum.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include <qt_windows.h>

#include <vector>
#ifdef _MSC_VER
#pragma comment(lib, "version.lib")
#endif
#endif

#ifndef PS_VERSION_STRING
#error "PS_VERSION_STRING must come from the build"
#endif

namespace {

bool programDosyasi(const QString& fileName) {
    // Without a QCoreApplication the executable's path is unknown, so no file counts as the
    // program.
    if (!QCoreApplication::instance() || fileName.isEmpty())
        return false;
    const QString kendi = QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
    const QString dosya = QFileInfo(fileName).canonicalFilePath();
    // canonicalFilePath is empty for a missing file; the empty check stops that from matching.
    return !dosya.isEmpty() && dosya == kendi;
}

#ifdef Q_OS_WIN
// The fixed file version of the version resource: high and low word of the
// most significant half, then of the least significant half.
QString surumKaynagi(const QString& fileName) {
    const auto ad = reinterpret_cast<const wchar_t*>(fileName.utf16());
    DWORD tutamak = 0;
    // A size of 0 means the file has no version resource or cannot be read.
    const DWORD boy = GetFileVersionInfoSizeW(ad, &tutamak);
    if (boy == 0)
        return QString();
    std::vector<char> veri(boy);
    if (!GetFileVersionInfoW(ad, 0, boy, veri.data()))
        return QString();
    VS_FIXEDFILEINFO* bilgi = nullptr;
    UINT bilgiBoyu = 0;
    // The root block "\\" yields the VS_FIXEDFILEINFO; a shorter block is rejected before its
    // fields are read.
    if (!VerQueryValueW(veri.data(), L"\\", reinterpret_cast<void**>(&bilgi), &bilgiBoyu) || !bilgi ||
        bilgiBoyu < sizeof(VS_FIXEDFILEINFO))
        return QString();
    return QStringLiteral("%1.%2.%3.%4")
        .arg(HIWORD(bilgi->dwFileVersionMS))
        .arg(LOWORD(bilgi->dwFileVersionMS))
        .arg(HIWORD(bilgi->dwFileVersionLS))
        .arg(LOWORD(bilgi->dwFileVersionLS));
}
#endif

} // namespace

QString ProgramSurumu() {
    return QStringLiteral(PS_VERSION_STRING);
}

QString DosyaSurumu(const QString& fileName) {
    if (programDosyasi(fileName))
        return ProgramSurumu();
#ifdef Q_OS_WIN
    // The Windows API gets an absolute path with backslashes.
    return surumKaynagi(QDir::toNativeSeparators(QFileInfo(fileName).absoluteFilePath()));
#else
    return QString();
#endif
}
