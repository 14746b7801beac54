/*
 * Tests mailing error reports against SmtpTestServer, a local SMTP server whose behaviour each row
 * chooses and which records the session. hataRaporuGonder must succeed only when the server offers
 * STARTTLS, its certificate is trusted through caDosyasi, and both the login and the recipients
 * are accepted. On failure it fills a reason that never contains the password. On success the
 * recorded commands, envelope addresses, headers and base64 body are checked. The last test drives
 * the same path through TfrmHata's send button and checks what the user is told.
 */
#include "app/core/common/kod6.h"
#include "app/core/common/scriptedmessenger.h"
#include "app/core/errors/hatapostasi.h"
#include "app/core/session/tprogramuser.h"
#include "app/core/settings/tpropertiesfields.h"
#include "app/ui/errors/tfrmhata.h"
#include "tests/errors/smtptestserver.h"
#include "tests/support/kapaliport.h"
#include "tests/support/testregistry.h"

#include <QPushButton>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTest>

// Lets Davranis be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(SmtpTestServer::Davranis)

namespace {

using Davranis = SmtpTestServer::Davranis;

const QString kParola = QStringLiteral("Gizli-Parola.2024");

// The password is stored encoded with Kodla6, yet the successful session must carry the plain
// kParola, so the sender decodes it.
TPropertiesFields ayarlar() {
    TPropertiesFields a;
    a.Company = QStringLiteral("VELMORA");
    a.FEmailPass = Kodla6(kParola);
    return a;
}

// The recipient field holds two addresses separated by ';', expected as two envelope recipients.
// caDosyasi is set only when the row trusts the test certificate.
HataPostaAyarlari posta(quint16 port, bool sertifikayaGuven) {
    HataPostaAyarlari p;
    p.sunucu = QStringLiteral("127.0.0.1");
    p.port = port;
    p.kullanici = QStringLiteral("hata@zkt.test");
    p.alici = QStringLiteral("destek@zkt.test; yazilim@zkt.test");
    if (sertifikayaGuven)
        p.caDosyasi = TestSertifikasi::al().sertifika;
    return p;
}

// The header's value with its encoded words decoded.
QString baslik(const QByteArray& mesaj, const char* ad) {
    const QString metin = QString::fromUtf8(mesaj);
    // Matches the header line plus any folded continuation lines that start with a space or tab
    // after CRLF; the captured value keeps those inner CRLFs.
    const QRegularExpression satir(QStringLiteral("^%1: (.*(?:\\r\\n[ \\t].*)*)\\r$").arg(QLatin1String(ad)),
                                   QRegularExpression::MultilineOption);
    QString deger = satir.match(metin).captured(1);
    // UTF-8 base64 encoded words. A fold directly after a word is consumed with it, so adjacent
    // words join without the folding whitespace.
    static const QRegularExpression kelime(QStringLiteral("=\\?UTF-8\\?B\\?([^?]*)\\?=(?:\\r\\n[ \\t])?"));
    QString sonuc;
    qsizetype konum = 0;
    for (auto it = kelime.globalMatch(deger); it.hasNext();) {
        const auto m = it.next();
        sonuc += deger.mid(konum, m.capturedStart() - konum);
        sonuc += QString::fromUtf8(QByteArray::fromBase64(m.captured(1).toLatin1()));
        konum = m.capturedEnd();
    }
    sonuc += deger.mid(konum);
    // Text between words is kept as is, and any CR left from a fold is dropped.
    return sonuc.remove(QLatin1Char('\r'));
}

QString govde(const QByteArray& mesaj) {
    // The body begins after the first blank line and is decoded as one base64 block.
    const qsizetype bos = mesaj.indexOf("\r\n\r\n");
    return QString::fromUtf8(QByteArray::fromBase64(mesaj.mid(bos + 4)));
}

} // namespace

class ErrorMailTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        // Skips every test when openssl could not produce the certificate.
        if (TestSertifikasi::al().sertifika.isEmpty())
            QSKIP("openssl could not make the test certificate");
        QVERIFY(QSslSocket::supportsSsl());
    }

    void reportIsMailedOnlyOverVerifiedTls_data() {
        QTest::addColumn<bool>("sunucuVar");
        QTest::addColumn<Davranis>("davranis");
        QTest::addColumn<bool>("sertifikayaGuven");
        QTest::addColumn<bool>("gitti");
        QTest::newRow("accepted") << true << Davranis::Kabul << true << true;
        QTest::newRow("no STARTTLS offered") << true << Davranis::StartTlsYok << true << false;
        QTest::newRow("certificate not trusted") << true << Davranis::Kabul << false << false;
        QTest::newRow("password refused") << true << Davranis::AuthRed << true << false;
        QTest::newRow("recipient refused") << true << Davranis::AliciRed << true << false;
        QTest::newRow("nobody listening") << false << Davranis::Kabul << true << false;
    }
    void reportIsMailedOnlyOverVerifiedTls() {
        QFETCH(bool, sunucuVar);
        QFETCH(Davranis, davranis);
        QFETCH(bool, sertifikayaGuven);
        QFETCH(bool, gitti);
        const auto& sertifika = TestSertifikasi::al();
        const QStringList rapor{QStringLiteral("<html>"), QStringLiteral("<b>Öz Oto - İşlem hatası<b>"),
                                QStringLiteral("</html>")};
        std::unique_ptr<SmtpTestServer> sunucu;
        if (sunucuVar)
            sunucu = std::make_unique<SmtpTestServer>(davranis, sertifika.sertifika, sertifika.anahtar);
        // With no server, the port from kapaliPort() makes the connection fail.
        const quint16 port = sunucu ? sunucu->port() : kapaliPort();

        QString neden;
        QCOMPARE(hataRaporuGonder(posta(port, sertifikayaGuven), ayarlar(), rapor, &neden), gitti);
        QCOMPARE(neden.isEmpty(), gitti);
        // Whatever the failure, the reason text must not reveal the decoded password.
        QVERIFY(!neden.contains(kParola));
        if (!sunucu)
            return;
        const SmtpTestServer::Oturum o = sunucu->oturum();
        QVERIFY(!o.acikAuth);  // the password never crosses a clear connection
        // Without an established TLS session, no AUTH command may have been sent at all.
        if (!o.tlsKuruldu)
            QVERIFY(!o.komutlar.contains(QStringLiteral("AUTH")));
        if (!gitti)
            return;
        // The client greets the server again after STARTTLS, before anything else.
        QCOMPARE(o.komutlar.mid(0, 3), (QStringList{QStringLiteral("EHLO"), QStringLiteral("STARTTLS"), QStringLiteral("EHLO")}));
        QCOMPARE(o.kullanici, QStringLiteral("hata@zkt.test"));
        QCOMPARE(o.sifre, kParola);
        QCOMPARE(o.gonderen, QStringLiteral("<hata@zkt.test>"));
        QCOMPARE(o.alicilar, (QStringList{QStringLiteral("<destek@zkt.test>"), QStringLiteral("<yazilim@zkt.test>")}));
        QCOMPARE(baslik(o.veri, "Subject"), QStringLiteral("Hata Kaydı"));
        QCOMPARE(baslik(o.veri, "From"), QStringLiteral("VELMORA - Orvanta <hata@zkt.test>"));
        QCOMPARE(baslik(o.veri, "Content-Type"), QStringLiteral("text/html; charset=UTF-8"));
        // The body is the report lines joined with CRLF.
        QCOMPARE(govde(o.veri), rapor.join(QStringLiteral("\r\n")));
    }

    void missingMailSettingsFailWithoutConnecting() {
        HataPostaAyarlari p = posta(kapaliPort(), true);
        // An empty server name must fail and give a reason.
        p.sunucu.clear();
        QString neden;
        QVERIFY(!hataRaporuGonder(p, ayarlar(), {QStringLiteral("<html>")}, &neden));
        QVERIFY(!neden.isEmpty());
        p = posta(kapaliPort(), true);
        p.alici = QStringLiteral("destek@zkt.test\r\nBcc: x@y.z");  // no header injection
        QVERIFY(!hataRaporuGonder(p, ayarlar(), {QStringLiteral("<html>")}, &neden));
    }

    void sendButtonTellsTheOutcome_data() {
        QTest::addColumn<Davranis>("davranis");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<int>("tur");
        QTest::addColumn<bool>("acikKalir");
        QTest::newRow("sent") << Davranis::Kabul << "Hata başarıyla gönderildi" << int(uyOlumlu) << false;
        QTest::newRow("refused") << Davranis::StartTlsYok << "Hata gönderilemedi" << int(uyDikkat) << true;
    }
    void sendButtonTellsTheOutcome() {
        QFETCH(Davranis, davranis);
        QFETCH(QString, mesaj);
        QFETCH(int, tur);
        QFETCH(bool, acikKalir);
        ScriptedMessenger mesajlar;
        const auto& sertifika = TestSertifikasi::al();
        SmtpTestServer sunucu(davranis, sertifika.sertifika, sertifika.anahtar);
        const TPropertiesFields a = ayarlar();
        TProgramUser user;
        user.CariKodu = QStringLiteral("B1001");
        TfrmHata::Baglam baglam;
        baglam.ayarlar = &a;
        baglam.user = &user;
        baglam.posta = posta(sunucu.port(), true);
        HataBilgisi hata;
        hata.sinifAdi = QStringLiteral("db::DbError");
        hata.mesaj = QStringLiteral("Invalid column name 'FIYAT'.");
        TfrmHata w(hata, baglam);
        w.show();
        // btnPOSTA mails the report with the context's settings, and the outcome reaches the user
        // as exactly one message.
        QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("btnPOSTA")), Qt::LeftButton);
        QCOMPARE(mesajlar.texts(), QStringList{mesaj});
        QCOMPARE(mesajlar.messages.at(0).kind, tur);
        // Success closes the window; failure leaves it open.
        QCOMPARE(w.isVisible(), acikKalir);
        if (!acikKalir)
            QVERIFY(govde(sunucu.oturum().veri).contains(QStringLiteral("<b>B1001 - <b>")));
    }
};

PS_TEST(ErrorMailTest)
#include "mail_test.moc"
