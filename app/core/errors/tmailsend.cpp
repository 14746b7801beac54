/*
 * Builds one MIME message and sends it through a libcurl easy handle. The constructor creates the
 * handle once, and SendMesaj resets and configures it for each send. SendMesaj checks the host,
 * the sender and every recipient first, storing the first problem in m_sonHata; the curl exchange
 * runs only when no problem was found. The finished message reaches curl through the oku read
 * callback, which reads from an Okuyucu buffer on the stack. The password is held as UTF-8 bytes,
 * copied for each send and overwritten with zeros after the send and at destruction.
 */
#include "app/core/errors/tmailsend.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QUrl>
#include <QUuid>

#include <curl/curl.h>

#include <cstring>
#include <mutex>

namespace {

// libcurl's global init must run once per process before easy handles are used; call_once makes
// any concurrent first construction wait for it.
void curlBaslat() {
    static std::once_flag kez;
    std::call_once(kez, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The read cursor over the finished message: konum counts the bytes curl has already taken.
struct Okuyucu {
    QByteArray veri;
    qsizetype konum = 0;
};

// curl's read callback copies at most boyut*adet bytes from konum on. Returning 0 at the end tells
// curl the upload is complete: with 100 bytes left and a 64-byte buffer it returns 64, then 36,
// then 0.
size_t oku(char* tampon, size_t boyut, size_t adet, void* kullanici) {
    auto* o = static_cast<Okuyucu*>(kullanici);
    const qsizetype n = qMin(o->veri.size() - o->konum, qsizetype(boyut * adet));
    std::memcpy(tampon, o->veri.constData() + o->konum, size_t(n));
    o->konum += n;
    return size_t(n);
}

// An address that can go into a header and an SMTP command as it is.
bool gecerliAdres(const QString& adres) {
    // Rejects whitespace, angle brackets, quotes and separators, and requires exactly one '@' with
    // text on both sides.
    static const QRegularExpression bicim(QStringLiteral("^[^\\s<>(),;:\"@]+@[^\\s<>(),;:\"@]+$"));
    return bicim.match(adres).hasMatch();
}

// RFC 2047 encoded words, each at most 75 characters, folded onto new lines.
QByteArray kodluKelimeler(const QString& metin) {
    QList<QByteArray> parcalar;
    QByteArray parca;
    for (qsizetype i = 0; i < metin.size(); ++i) {
        // A surrogate pair is taken whole, so a chunk never ends in half a character.
        qsizetype uzunluk = metin.at(i).isHighSurrogate() && i + 1 < metin.size() ? 2 : 1;
        const QByteArray karakter = metin.mid(i, uzunluk).toUtf8();
        i += uzunluk - 1;
        // 45 UTF-8 bytes become 60 base64 characters; adding the 12 of '=?UTF-8?B?' and '?=' gives
        // 72, within the limit of 75.
        if (parca.size() + karakter.size() > 45) {
            parcalar << parca;
            parca.clear();
        }
        parca += karakter;
    }
    // An empty text still yields one empty encoded word, so the header line never ends bare.
    if (!parca.isEmpty() || parcalar.isEmpty())
        parcalar << parca;
    QByteArray sonuc;
    for (const QByteArray& p : parcalar) {
        if (!sonuc.isEmpty())
            sonuc += "\r\n ";
        sonuc += "=?UTF-8?B?" + p.toBase64() + "?=";
    }
    return sonuc;
}

} // namespace

TMailSend::TMailSend(const QString& host, const QString& gonderenAdi, const QString& sifre, const QString& kullanici)
    : TMailSend(host, gonderenAdi, sifre, kullanici, Secenekler{}) {}

TMailSend::TMailSend(const QString& host, const QString& gonderenAdi, const QString& sifre, const QString& kullanici,
                     const Secenekler& secenekler)
    : m_host(host.trimmed()), m_gonderenAdi(gonderenAdi), m_sifre(sifre.toUtf8()), m_kullanici(kullanici.trimmed()),
      m_secenekler(secenekler) {
    curlBaslat();
    // May be null; SendMesaj checks for that and fails with a message.
    m_smtp = curl_easy_init();
}

TMailSend::~TMailSend() {
    if (m_smtp)
        curl_easy_cleanup(m_smtp);
    m_sifre.fill('\0');
}

QByteArray TMailSend::mesaj(const QStringList& alicilar, const QString& konu, const QStringList& govde) const {
    QByteArray alanlar;
    for (const QString& a : alicilar)
        alanlar += (alanlar.isEmpty() ? "" : ", ") + a.toUtf8();
    const QString alanAdi = m_kullanici.section(QLatin1Char('@'), 1);
    QByteArray m;
    m += "Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toLatin1() + "\r\n";
    m += "From: " + kodluKelimeler(m_gonderenAdi) + " <" + m_kullanici.toUtf8() + ">\r\n";
    m += "To: " + alanlar + "\r\n";
    m += "Subject: " + kodluKelimeler(konu) + "\r\n";
    m += "Message-ID: <" + QUuid::createUuid().toByteArray(QUuid::WithoutBraces) + '@' + alanAdi.toUtf8() + ">\r\n";
    m += "MIME-Version: 1.0\r\n";
    m += "Content-Type: text/html; charset=UTF-8\r\n";
    m += "Content-Transfer-Encoding: base64\r\n";
    m += "\r\n";
    // The body lines are joined with CRLF, the whole body is base64-encoded, and the result is cut
    // into lines of 76 characters, the MIME limit.
    const QByteArray govdeKodlu = govde.join(QStringLiteral("\r\n")).toUtf8().toBase64();
    for (qsizetype i = 0; i < govdeKodlu.size(); i += 76)
        m += govdeKodlu.mid(i, 76) + "\r\n";
    return m;
}

bool TMailSend::SendMesaj(const QStringList& alicilar, const QString& konu, const QStringList& govde) {
    // Cleared first, so an earlier send's failure is not reported again.
    m_sonHata.clear();
    QUrl adres;
    adres.setScheme(QStringLiteral("smtp"));
    // StrictMode leaves the URL invalid for an unusable host, which the check below catches.
    adres.setHost(m_host, QUrl::StrictMode);
    adres.setPort(m_secenekler.port);
    if (!m_smtp)
        m_sonHata = QStringLiteral("SMTP istemcisi oluşturulamadı");
    else if (m_host.isEmpty() || !adres.isValid() || adres.host().isEmpty())
        m_sonHata = QStringLiteral("Posta sunucusu geçersiz: '%1'").arg(m_host);
    else if (!gecerliAdres(m_kullanici))
        m_sonHata = QStringLiteral("Gönderen adresi geçersiz: '%1'").arg(m_kullanici);
    else if (alicilar.isEmpty())
        m_sonHata = QStringLiteral("Alıcı adresi yok");
    // Only the first bad recipient is reported, and only when no earlier check has failed.
    for (const QString& a : alicilar)
        if (m_sonHata.isEmpty() && !gecerliAdres(a))
            m_sonHata = QStringLiteral("Alıcı adresi geçersiz: '%1'").arg(a);
    if (!m_sonHata.isEmpty())
        return false;

    // Reset drops every option of the previous send, so each send uses only the settings below.
    curl_easy_reset(m_smtp);
    curl_slist* alicilarListesi = nullptr;
    // Each recipient is wrapped as <address> for RCPT TO; the list is freed after the exchange.
    for (const QString& a : alicilar)
        alicilarListesi = curl_slist_append(alicilarListesi, QByteArray("<" + a.toUtf8() + ">").constData());
    Okuyucu okuyucu{mesaj(alicilar, konu, govde)};
    char hataMetni[CURL_ERROR_SIZE] = {};
    // A local copy that is zeroed after the exchange; m_sifre stays available for the next send.
    QByteArray sifre = m_sifre;

    curl_easy_setopt(m_smtp, CURLOPT_URL, adres.toEncoded().constData());
    curl_easy_setopt(m_smtp, CURLOPT_PROTOCOLS_STR, "smtp");
    // CURLUSESSL_ALL makes the transfer fail when TLS cannot be set up, rather than continue in
    // plain text.
    curl_easy_setopt(m_smtp, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    curl_easy_setopt(m_smtp, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(m_smtp, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!m_secenekler.caDosyasi.isEmpty())
        curl_easy_setopt(m_smtp, CURLOPT_CAINFO, m_secenekler.caDosyasi.toLocal8Bit().constData());
    curl_easy_setopt(m_smtp, CURLOPT_USERNAME, m_kullanici.toUtf8().constData());
    curl_easy_setopt(m_smtp, CURLOPT_PASSWORD, sifre.constData());
    curl_easy_setopt(m_smtp, CURLOPT_MAIL_FROM, QByteArray("<" + m_kullanici.toUtf8() + ">").constData());
    curl_easy_setopt(m_smtp, CURLOPT_MAIL_RCPT, alicilarListesi);
    curl_easy_setopt(m_smtp, CURLOPT_READFUNCTION, &oku);
    curl_easy_setopt(m_smtp, CURLOPT_READDATA, &okuyucu);
    curl_easy_setopt(m_smtp, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(m_smtp, CURLOPT_CONNECTTIMEOUT, long(m_secenekler.baglantiSuresi));
    curl_easy_setopt(m_smtp, CURLOPT_TIMEOUT, long(m_secenekler.toplamSure));
    // Keeps curl from using signals for its timeouts, as a multi-threaded program requires.
    curl_easy_setopt(m_smtp, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(m_smtp, CURLOPT_ERRORBUFFER, hataMetni);

    const CURLcode sonuc = curl_easy_perform(m_smtp);
    // The error buffer lives in this stack frame. It and the password are unhooked before
    // returning, so the handle keeps neither.
    curl_easy_setopt(m_smtp, CURLOPT_PASSWORD, "");
    curl_easy_setopt(m_smtp, CURLOPT_ERRORBUFFER, nullptr);
    sifre.fill('\0');
    curl_slist_free_all(alicilarListesi);
    if (sonuc == CURLE_OK)
        return true;
    // The detailed message curl wrote when there is one, otherwise the generic text for the result
    // code.
    m_sonHata = QString::fromUtf8(hataMetni[0] ? hataMetni : curl_easy_strerror(sonuc));
    return false;
}
