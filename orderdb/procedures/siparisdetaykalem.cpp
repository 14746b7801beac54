/*
 * Registers ap_SiparisDetayKalem, which reads one order's lines joined to the order header and
 * product tables and appends five money columns computed in Decimal rather than double. The first
 * 23 columns are copied from the query as they come. ondalik turns each numeric cell into a
 * Decimal, and kalan turns a percentage into the fraction left after it, so that successive
 * discounts multiply. The procedure is registered as read-only and takes only SIPARIS_NO.
 */
#include "orderdb/procedures/siparisdetaykalem.h"

#include "app/core/common/money.h"
#include "app/core/db/dberror.h"
#include "orderdb/engine/procedures.h"

#include <cmath>

namespace orderdb {

namespace {

using money::Decimal;

Decimal ondalik(const QVariant& v) {
    const double d = v.toDouble();
    const std::optional<Decimal> r = std::fabs(d) < 1e15 ? Decimal::fromDouble(d) : std::nullopt;
    if (!r)
        throw db::DbError(QStringLiteral("Tutar hesaplanamıyor: %1 geçerli bir değer değil.").arg(d));
    return *r;
}

// Shifts the rate two places and subtracts it from 1. For example, 15 gives 1 − 0.15 = 0.85, and 0
// or NULL gives 1, so an unset discount leaves the amount unchanged.
Decimal kalan(const QVariant& yuzde) {
    return Decimal::fromInt(1) - ondalik(yuzde).movePoint(-2);
}

// The arithmetic below reads columns by position: 8 gross price, 9 quantity, 10–12 the order's
// general discounts, 13–18 the line discounts, 22 the VAT rate. The stock balance sums every
// warehouse when the line's depo_kodu is 0.
db::ResultSet siparisDetayKalem(ProcCall& call) {
    const db::ResultSet r = call.query(
        QStringLiteral(
            "SELECT d.inckeyno, d.SIRA, d.stok_kodu, IFNULL(t.STOK_ADI, ''), IFNULL(d.sp_not, ''), "
            "IFNULL(t.MARKA, ''), IFNULL(t.URETICI_KODU, ''), IFNULL(x.KULL1S, ''), d.brutfiyat, d.miktar, "
            "s.genel_isk1o, s.genel_isk2o, s.genel_isk3o, d.ISK1, d.ISK2, d.ISK3, d.ISK4, d.ISK5, d.ISK6, "
            "IFNULL((SELECT SUM(GIRIS_MIK - CIKIS_MIK) FROM TB_STOKDEPO b WHERE b.STOK_KODU = d.stok_kodu "
            "AND (d.depo_kodu = 0 OR b.DEPO_KODU = d.depo_kodu)), 0), IFNULL(t.BR1_PAYDA, 1), d.depo_kodu, "
            "d.kdv_orani "
            "FROM tb_siparisdetay d JOIN tb_siparis s ON s.siparis_no = d.siparis_no "
            "LEFT JOIN TBLSTSABIT t ON t.STOK_KODU = d.stok_kodu "
            "LEFT JOIN TBLSTSABITEK x ON x.STOK_KODU = d.stok_kodu "
            "WHERE d.siparis_no = :NO ORDER BY d.SIRA, d.inckeyno"),
        {{QStringLiteral("NO"), db::ParamType::Integer, db::ParamDir::Input,
          call.integer(QStringLiteral("SIPARIS_NO"))}});
    // The 23 copied columns come first, then the five computed ones in the order they are pushed
    // below.
    db::ResultSet out({QStringLiteral("inckeyno"),
                       QStringLiteral("SIRA"),
                       QStringLiteral("STOK_KODU"),
                       QStringLiteral("stok_adi"),
                       QStringLiteral("sp_not"),
                       QStringLiteral("marka"),
                       QStringLiteral("URETICI_KODU"),
                       QStringLiteral("RAF_KODU"),
                       QStringLiteral("brutfiyat"),
                       QStringLiteral("MIKTAR"),
                       QStringLiteral("genel_isk1"),
                       QStringLiteral("genel_isk2"),
                       QStringLiteral("genel_isk3"),
                       QStringLiteral("isk1"),
                       QStringLiteral("isk2"),
                       QStringLiteral("isk3"),
                       QStringLiteral("isk4"),
                       QStringLiteral("isk5"),
                       QStringLiteral("isk6"),
                       QStringLiteral("stok_bakiye"),
                       QStringLiteral("br1_payda"),
                       QStringLiteral("DEPO_KODU"),
                       QStringLiteral("KDV_ORANI"),
                       QStringLiteral("netfiyat"),
                       QStringLiteral("nettoplam"),
                       QStringLiteral("tutar"),
                       QStringLiteral("iskonto_yapilmis_tutar"),
                       QStringLiteral("kdv_tutar")});
    for (int i = 0; i < r.rowCount(); ++i) {
        std::vector<QVariant> row;
        row.reserve(28);
        for (int c = 0; c < 23; ++c)
            row.push_back(r.at(i, c));
        // Multiplies the six line-discount remainders together. For example, rates of 10 and 5
        // give 0.9 × 0.95 = 0.855.
        Decimal satir = Decimal::fromInt(1);
        for (int c = 13; c <= 18; ++c)
            satir = satir * kalan(r.at(i, c));
        const Decimal genel = kalan(r.at(i, 10)) * kalan(r.at(i, 11)) * kalan(r.at(i, 12));
        // Quantity × gross price, left unrounded here so that the discounted figures are rounded
        // only once.
        const Decimal brut = ondalik(r.at(i, 9)) * ondalik(r.at(i, 8));
        // Both discount sets are applied before rounding to 2 places. For example, brut 200, satir
        // 0.855 and genel 0.9 give 153.90.
        const Decimal iskontolu = (brut * satir * genel).rounded(2);
        // netfiyat is the unit price after line discounts only, kept to 6 decimals because it is
        // not yet multiplied by quantity.
        row.push_back((ondalik(r.at(i, 8)) * satir).rounded(6).toDouble());
        row.push_back((brut * satir).rounded(2).toDouble());
        row.push_back(brut.rounded(2).toDouble());
        row.push_back(iskontolu.toDouble());
        // VAT is taken from the already rounded discounted amount. For example, 153.90 × 18 =
        // 2770.2 shifted two places is 27.702, which rounds to 27.70.
        row.push_back((iskontolu * ondalik(r.at(i, 22))).movePoint(-2).rounded(2).toDouble());
        out.appendRow(std::move(row));
    }
    return out;
}

} // namespace

// One integer input and writes = false, so the registry can treat the call as read-only.
void registerSiparisDetayProcedures(ProcedureRegistry& registry) {
    ProcedureDef kalem;
    kalem.name = QStringLiteral("ap_SiparisDetayKalem");
    kalem.params = {{QStringLiteral("SIPARIS_NO"), db::ParamType::Integer, false, false, {}}};
    kalem.writes = false;
    kalem.body = siparisDetayKalem;
    registry.add(kalem);
}

} // namespace orderdb
