#include "app/core/db/query.h"
#include "tests/support/fixture.h"
#include "tests/support/testregistry.h"

#include <QTest>

namespace {

db::ResultSet ac(db::Database& db, const QString& sql, const QVariantMap& degerler = {}) {
    db::Query q(db, sql);
    for (auto it = degerler.cbegin(); it != degerler.cend(); ++it)
        q.setParam(it.key(), it.value());
    q.open();
    return *q.result();
}

} // namespace

// The demo's order history as the tracking pages read it.
class SiparisTakipDemoTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void historyIsConsistent() {
        TestOrderDb t(orderdb::DemoScale{2});
        db::Database& db = t.db();
        // The history's orders (those sent with a shipping type) in every state for B1001.
        const db::ResultSet durumlar = ac(db, QStringLiteral(
            "SELECT GROUP_CONCAT(DISTINCT onaylanmis) FROM (SELECT onaylanmis FROM tb_siparis "
            "WHERE cari_kodu = 'B1001' AND SEVKFIRMA <> '' ORDER BY onaylanmis)"));
        QCOMPARE(durumlar.at(0, 0).toString(), QStringLiteral("E,H,S,X"));
        // No order of the whole demo without lines; every header equals the
        // sum of its lines to the kuruş.
        const db::ResultSet farklar = ac(db, QStringLiteral(
            "SELECT COUNT(*), SUM(CASE WHEN IFNULL(l.adet, 0) = 0 OR ROUND(s.genel_toplam * 100) <> l.kdvli "
            "OR ROUND(s.net_toplam * 100) <> l.net OR ROUND(s.brut_toplam * 100) <> l.brut THEN 1 ELSE 0 END) "
            "FROM tb_siparis s LEFT JOIN (SELECT siparis_no, COUNT(*) AS adet, SUM(ROUND(kdvli_tutar * 100)) AS kdvli, "
            "SUM(ROUND(net_tutar * 100)) AS net, SUM(ROUND(brut_tutar * 100)) AS brut FROM tb_siparisdetay "
            "GROUP BY siparis_no) l ON l.siparis_no = s.siparis_no"));
        QVERIFY(farklar.at(0, 0).toInt() >= 5 * 3);
        QCOMPARE(farklar.at(0, 1).toInt(), 0);
        // A transferred order names an ERP order of its own customer.
        const db::ResultSet aktarilan = ac(db, QStringLiteral(
            "SELECT COUNT(*), SUM(CASE WHEN m.FATIRS_NO IS NULL THEN 1 ELSE 0 END) FROM tb_siparis s "
            "LEFT JOIN TBLSIPAMAS m ON m.FATIRS_NO = s.entegre_no AND m.CARI_KODU = s.cari_kodu AND m.FTIRSIP = '6' "
            "WHERE s.onaylanmis = 'E' AND s.SEVKFIRMA <> ''"));
        QVERIFY(aktarilan.at(0, 0).toInt() > 0);
        QCOMPARE(aktarilan.at(0, 1).toInt(), 0);
        // The pages have something to show.
        const QVariantMap b1001{{QStringLiteral("C"), QStringLiteral("B1001")}};
        QVERIFY(ac(db, QStringLiteral("EXEC ap_SiparisDetay :C,'H'"), b1001).rowCount() > 0);
        QVERIFY(ac(db, QStringLiteral("EXEC ap_SiparisDetay :C,'E'"), b1001).rowCount() > 0);
        QVERIFY(ac(db, QStringLiteral("EXEC ap_MSiparisBak :C,'19000101','20501231'"), b1001).rowCount() > 0);
    }
};

PS_TEST(SiparisTakipDemoTest)
#include "siparistakipdemo_test.moc"
