/*
 * Handles an exception that escaped an event handler. It reads the exception into a HataBilgisi
 * and moves handling to the application's thread when needed. There it either lets the context
 * re-open a lost connection, or logs the error and shows at most one error window at a time. Each
 * Baglam callback is tested before use.
 */
#include "app/core/errors/hatayakalayici.h"

#include "app/core/common/messages.h"
#include "app/core/errors/hatakaydi.h"
#include "app/core/errors/hatakontrol.h"

#include <QCoreApplication>
#include <QThread>
#include <QtDebug>

HataYakalayici::HataYakalayici(Baglam baglam) : m_baglam(std::move(baglam)) {}

void HataYakalayici::Yakala(const HataBilgisi& hata) {
    if (m_baglam.bekleKapat)
        m_baglam.bekleKapat();
    const QString pencere = m_baglam.aktifPencere ? m_baglam.aktifPencere() : QString();
    if (HataKontrol(hata)) {
        if (m_baglam.baglantiKontrol)
            m_baglam.baglantiKontrol();
        // A lost connection is neither logged nor shown.
        return;
    }

    const QDateTime zaman = m_baglam.saat ? m_baglam.saat() : QDateTime::currentDateTime();
    const QString dosya = m_baglam.kayitDosyasi.isEmpty() ? hataKayitDosyasi() : m_baglam.kayitDosyasi;
    QString neden;
    if (!hataSatiriEkle(dosya, hataSatiri(zaman, pencere, hata.sinifAdi, hata.mesaj), &neden))
        UyariGoster(QStringLiteral("Hata kayıt dosyasına yazılamadı : %1\n%2").arg(dosya, neden), uyDikkat);

    // An error raised while the window is open is logged but not shown again.
    if (m_pencereAcik) {
        qWarning().noquote() << "Hata penceresi açıkken yeni hata:" << hata.sinifAdi << hata.mesaj;
        return;
    }
    if (!m_baglam.pencereGoster)
        return;
    m_pencereAcik = true;
    // The destructor clears the flag even when pencereGoster throws, so a later error can open the
    // window again.
    struct Kapat {
        bool& acik;
        ~Kapat() { acik = false; }
    } kapat{m_pencereAcik};
    m_baglam.pencereGoster(hata);
}

void HataYakalayici::yakalandi(HataYakalayici* yakalayici, const char* gonderen, std::exception_ptr yakalanan) {
    HataBilgisi hata = hataBilgisi(yakalanan);
    yakalanan = nullptr;
    hata.gonderenSinif = gonderen ? QString::fromLatin1(gonderen) : QString();
    if (!yakalayici) {
        qCritical().noquote() << "Yakalanmayan hata:" << hata.gonderenSinif << hata.sinifAdi << hata.mesaj;
        return;
    }
    const auto isle = [yakalayici, hata] {
        try {
            yakalayici->Yakala(hata);
        } catch (...) {
            qCritical().noquote() << "Hata işlenirken yeni hata:" << hataBilgisi(std::current_exception()).mesaj
                                  << "; ilk hata:" << hata.sinifAdi << hata.mesaj;
        }
    };
    QCoreApplication* uygulama = QCoreApplication::instance();
    if (uygulama && QThread::currentThread() != uygulama->thread())
        QMetaObject::invokeMethod(uygulama, isle, Qt::QueuedConnection);
    else
        isle();
}
