#include "app/core/session/kasaisi.h"
#include "tests/support/testregistry.h"

#include <QPointer>
#include <QTest>

namespace {

// A store job that answers after `gecikmeMs`, as a keyring does that waits
// for the user; it deletes itself like QtKeychain's jobs when asked to.
class YavasIs : public QObject {
    Q_OBJECT
public:
    explicit YavasIs(int gecikmeMs) : m_gecikme(gecikmeMs) {}
    void setAutoDelete(bool a) { m_otomatikSil = a; }
    void start() {
        QTimer::singleShot(m_gecikme, this, [this] {
            Q_EMIT finished(this);
            if (m_otomatikSil)
                deleteLater();
        });
    }
    QString sifre = QStringLiteral("demo2");

Q_SIGNALS:
    void finished(YavasIs* is);

private:
    int m_gecikme;
    bool m_otomatikSil = false;
};

KasaCevabi calistir(YavasIs* is, int beklemeMs) {
    return kasaIsiniCalistir<YavasIs>(is, beklemeMs, [](YavasIs* j, KasaCevabi& c) {
        c.basarili = true;
        c.metin = j->sifre;
    });
}

} // namespace

class KasaIsiTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void answerWithinTheWaitIsTaken() {
        QPointer<YavasIs> is = new YavasIs(10);
        const KasaCevabi c = calistir(is, 2000);
        QVERIFY(c.bitti && c.basarili);
        QCOMPARE(c.metin, QStringLiteral("demo2"));
        QTRY_VERIFY(is.isNull());  // deleted once finished
    }

    // The store answers after the wait: the login goes on without it, the job
    // stays alive for the store's answer and is freed after it.
    void jobOutlivesTheWait() {
        QPointer<YavasIs> is = new YavasIs(300);
        const KasaCevabi c = calistir(is, 20);
        QVERIFY(!c.bitti);
        QCOMPARE(c.metin, QString());
        QVERIFY(!is.isNull());
        QTRY_VERIFY(is.isNull());
    }
};

PS_TEST(KasaIsiTest)
#include "kasaisi_test.moc"
