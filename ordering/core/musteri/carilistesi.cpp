/*
 * Builds and runs the quick customer list. cariListeSorgusu assembles the statement as text lines
 * plus named parameters for the chosen filter and engine. CariListeGetir binds those parameters on
 * a db::Query, opens it and answers its result set.
 */
#include "ordering/core/musteri/carilistesi.h"

#include "app/core/common/turkce.h"
#include "app/core/db/query.h"

namespace musteri {

CariListeSorgusu cariListeSorgusu(const CariListeIstegi& istek, db::EngineKind motor) {
    CariListeSorgusu s;
    auto param = [&s](const char* name, db::ParamType type, const QVariant& value) {
        s.params.append(db::Param{QString::fromLatin1(name), type, db::ParamDir::Input, value});
    };
    // WHERE 1=1 lets every following condition, including the rep restrictions, begin with AND.
    // The horizon is the literal 720, so the aging function can keep its reading statement over
    // all rows.
    s.satirlar << QStringLiteral("SELECT CARI_KOD,CARI_ISIM,KOSUL_KODU,BAKIYE,dbo.af_YaslandirmaToplami(CARI_KOD,BAKIYE,:VADE,720) "
                                 "as GECIKME from VW_CARIBAKIYE WHERE 1=1");
    switch (istek.filtre) {
    case CariFiltre::Sepet:
        s.satirlar << QStringLiteral("AND CARI_KOD IN (SELECT CARI_KODU FROM TB_SEPET)");
        break;
    case CariFiltre::Ara:
        // A substring of code followed by title; the text is a parameter, so an
        // apostrophe is only a letter.
        s.satirlar << QStringLiteral("AND CARI_KOD + CARI_ISIM LIKE :ARA");
        // The typed text goes through TurkceCevir and is wrapped in % on both sides, so it matches
        // anywhere in code followed by title.
        param("ARA", db::ParamType::String, QString(u'%' + TurkceCevir(istek.araMetni) + u'%'));
        break;
    case CariFiltre::Online:
        if (motor == db::EngineKind::SqlServer) {
            // Matches customers whose code equals the part of a connection's program_name before
            // '.t', among connections to the database named by :DBFILTER.
            s.satirlar << QStringLiteral("AND CARI_KOD IN (SELECT CARI_KOD\tfrom master.sys.dm_exec_connections")
                       << QStringLiteral("inner join master.sys.sysprocesses on (spid = session_id)")
                       << QStringLiteral("INNER JOIN TB_CARISABIT ON (SUBSTRING(program_name,0,PATINDEX ('%.t%',program_name)) "
                                         "= TB_CARISABIT.CARI_KOD)")
                       << QStringLiteral("AND DB_NAME(dbid)=:DBFILTER AND\tdbid>0  AND program_name <> '' AND program_name "
                                         "LIKE '%.t%')");
            param("DBFILTER", db::ParamType::String, istek.veritabani);
        } else {
            // The embedded database is one file: its own list of live connections.
            s.satirlar << QStringLiteral("AND CARI_KOD IN (SELECT KULLANICI_KODU FROM VW_CANLI_BAGLANTI")
                       << QStringLiteral("WHERE program_name <> '' AND program_name LIKE '%.t%')");
        }
        break;
    case CariFiltre::Tumu:
        break;
    }
    // Appended verbatim after the filter and before ORDER BY, each as a complete condition.
    for (const QString& kisit : istek.plasiyerCariKisit)
        s.satirlar << kisit;
    s.satirlar << QStringLiteral("ORDER BY CARI_KOD");
    // Bound in every mode, because the GECIKME column always uses :VADE.
    param("VADE", db::ParamType::Integer, istek.vadeGecmisGun);
    return s;
}

db::ResultSetPtr CariListeGetir(db::Database& dbSirket, const CariListeIstegi& istek) {
    const CariListeSorgusu s = cariListeSorgusu(istek, dbSirket.kind());
    db::Query q(dbSirket);
    q.setSql(s.satirlar);
    // Only name, type and value are copied; every parameter built here is an input.
    for (const db::Param& p : s.params)
        q.setParam(p.name, p.type, p.value);
    q.open();
    return q.result();
}

} // namespace musteri
