#pragma once

// Where the installation keeps its settings.
namespace settings {

// The local settings file beside the program.
inline constexpr char kAyarDosyasi[] = "Ayarlar.ini";

// [Connect]: the database server (settings cipher, Connect) and the database
// credentials (settings cipher, Credentials), written by the installation.
inline constexpr char kConnectBolumu[] = "Connect";
inline constexpr char kHostAnahtari[] = "Host";
inline constexpr char kHostLocalAnahtari[] = "Host_Local";
inline constexpr char kPortAnahtari[] = "Port";
inline constexpr char kKullaniciAnahtari[] = "UserName";
inline constexpr char kSifreAnahtari[] = "Password";
inline constexpr char kVeritabaniAnahtari[] = "Database";
// [Connect] CAFile (plain text, installation): the CAs trusted for the
// database server's certificate; missing: the system's store.
inline constexpr char kSertifikaAnahtari[] = "CAFile";

// [Mail] Password: the error-report mailbox password (Credentials).
inline constexpr char kPostaBolumu[] = "Mail";
inline constexpr char kPostaSifreAnahtari[] = "Password";

// [Giris]: the login window's memory (plain text; Pass in the 6-bit text code).
inline constexpr char kGirisBolumu[] = "Giris";
inline constexpr char kBayiKoduAnahtari[] = "bayi_kodu";
inline constexpr char kTerminalAnahtari[] = "Terminal";
inline constexpr char kLocalAnahtari[] = "local";
inline constexpr char kPassChkAnahtari[] = "PassChk";
inline constexpr char kPassAnahtari[] = "Pass";

// The installation's registry key under HKEY_LOCAL_MACHINE\SOFTWARE, with the
// values ProgramKey (key material of the settings cipher) and YonetimKey.
inline constexpr char kKurulumAnahtari[] = "\\ZKT\\ParcaSiparis";
inline constexpr char kProgramKeyDegeri[] = "ProgramKey";
inline constexpr char kYonetimKeyDegeri[] = "YonetimKey";

// The database client alias under HKEY_LOCAL_MACHINE\SOFTWARE.
inline constexpr char kIstemciTakmaAdAnahtari[] = "\\Microsoft\\MSSQLServer\\Client\\ConnectTo";

} // namespace settings
