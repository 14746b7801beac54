/*
 * Loads an invoice's header, lines and extra texts through three reusable queries, and builds the
 * printed invoice from them. faturaAc must run first, because satirlarAc and ekAc bind their own
 * parameters from FTIRSIP and SUBE_KODU in the header query's current row. satirlarAc copies the
 * line rows into a new result set with an extra ISK1 column, which the report's first discount
 * column reads. eBelgeBilgi runs its own short-lived query, and kapat releases only the lines.
 */
#include "finance/core/fatura/faturasorgulari.h"

#include "app/core/common/tutaryazi.h"
#include "app/core/grid/displayformat.h"

#include <cmath>
#include <memory>

namespace fatura {

namespace {

// A two-section amount pattern shared by the totals block and the report's amount columns; the
// section after ';' is used for negative values.
const char kTutar[] = ",0.00;-,0.00";

QString tutarYazisi(double v) {
    return DisplayFormat(QString::fromLatin1(kTutar)).format(v);
}

} // namespace

// Kinds "1" and "3" take direction C and "2" and "4" take G, while "1" and "2" take type F and "3"
// and "4" take I. Any other value, including an empty one, gives empty codes with bgtipVar false.
SatirFiltresi satirFiltresi(const QString& ftirsip) {
    if (ftirsip == QLatin1String("1"))
        return {QStringLiteral("C"), QStringLiteral("F"), true};
    if (ftirsip == QLatin1String("2"))
        return {QStringLiteral("G"), QStringLiteral("F"), true};
    if (ftirsip == QLatin1String("3"))
        return {QStringLiteral("C"), QStringLiteral("I"), true};
    if (ftirsip == QLatin1String("4"))
        return {QStringLiteral("G"), QStringLiteral("I"), true};
    return {};
}

FaturaSorgulari::FaturaSorgulari(db::Database& db)
    : m_db(db), m_qryFatura(db), m_qryFaturaSatir(db), m_qryFaturaEk(db) {
    // Joins the document to its customer by code and filters on number, customer and date.
    // ARATOPLAM is GENELTOPLAM minus KDV, and TBLFATUIRS.* brings along FTIRSIP and SUBE_KODU for
    // the later queries.
    m_qryFatura.setSql(QStringList{
        QStringLiteral(
            "SELECT TB_CARISABIT.CARI_KOD,TB_CARISABIT.CARI_ISIM,TB_CARISABIT.ADRES1,TB_CARISABIT.IL,"
            "dbo.af_EBelge(FATIRS_NO,TB_CARISABIT.CARI_KOD) as EBELGEMI,"),
        QStringLiteral(
            "TB_CARISABIT.ILCE,dbo.TBLFATUIRS.GENELTOPLAM - dbo.TBLFATUIRS.KDV AS ARATOPLAM,TBLFATUIRS.* "
            "FROM TBLFATUIRS,TB_CARISABIT "),
        QStringLiteral("WHERE TB_CARISABIT.CARI_KOD =  TBLFATUIRS.CARI_KODU"),
        QStringLiteral("AND FATIRS_NO=:NO AND CARI_KODU=:KOD"), QStringLiteral("AND TARIH =:TARIH")});
    // Lines match the document by kind, direction, type, number and branch, and compare the
    // customer code with STHAR_ACIKLAMA. STOK_ADI comes from VW_LISTE, rows come back in SIRA
    // order, and BRUT_TUTAR and NETTUTAR are quantity times gross and net price.
    m_qryFaturaSatir.setSql(QStringList{
        QStringLiteral(
            "SELECT  TBLSTHAR.STOK_KODU,STOK_ADI,URETICI_KODU,STHAR_GCMIK,STHAR_BF,STHAR_NF,STHAR_SATISK,"
            "STHAR_SATISK2,"),
        QStringLiteral("STRA_SATISK3,STRA_SATISK4,STRA_SATISK5,STRA_SATISK6,"),
        QStringLiteral("STHAR_GCMIK*STHAR_BF AS BRUT_TUTAR,"),
        QStringLiteral("STHAR_GCMIK*STHAR_NF AS NETTUTAR"),
        QStringLiteral("FROM VW_LISTE,TBLSTHAR WITH (NOLOCK) "),
        QStringLiteral("WHERE TBLSTHAR.STHAR_FTIRSIP =:FTIRSIP"),
        QStringLiteral("AND TBLSTHAR.STHAR_GCKOD = :GCKOD"),
        QStringLiteral("AND TBLSTHAR.STHAR_BGTIP = :BGTIP"),
        QStringLiteral("AND TBLSTHAR.FISNO = :FATIRS_NO"),
        QStringLiteral("AND TBLSTHAR.SUBE_KODU = :SUBEKODU"),
        QStringLiteral("AND TBLSTHAR.STHAR_ACIKLAMA=:CARIKOD"),
        QStringLiteral("AND VW_LISTE.STOK_KODU = TBLSTHAR.STOK_KODU"),
        QStringLiteral("ORDER BY TBLSTHAR.SIRA ")});
    // The extra texts are keyed by branch, document kind, number and customer code.
    m_qryFaturaEk.setSql(QStringList{QStringLiteral("SELECT  ACIK1,ACIK2,ACIK3,ACIK4  FROM TBLFATUEK"),
                                     QStringLiteral("WHERE"), QStringLiteral("SUBE_KODU=:SUBE_KODU AND"),
                                     QStringLiteral("FKOD=:FKOD AND"),
                                     QStringLiteral("FATIRSNO=:FATIRSNO AND"), QStringLiteral("CKOD=:CKOD")});
}

// Closing first lets the same query reopen with new parameters; first() leaves the header row
// current for satirlarAc, ekAc and faturaRaporu.
bool FaturaSorgulari::faturaAc(const QString& faturaNo, const QString& cariKodu, const QDateTime& tarih) {
    m_qryFatura.close();
    m_qryFatura.setParam(QStringLiteral("NO"), db::ParamType::String, faturaNo);
    m_qryFatura.setParam(QStringLiteral("KOD"), db::ParamType::String, cariKodu);
    m_qryFatura.setParam(QStringLiteral("TARIH"), db::ParamType::DateTime, tarih);
    m_qryFatura.open();
    m_qryFatura.first();
    return !m_qryFatura.isEmpty();
}

void FaturaSorgulari::satirlarAc(const QString& faturaNo, const QString& cariKodu) {
    // Kind and branch are read from the header's current row, so this must follow a faturaAc that
    // found the document.
    const QString ftirsip = m_qryFatura.fieldByName(QStringLiteral("FTIRSIP")).asString();
    const SatirFiltresi f = satirFiltresi(ftirsip);
    m_qryFaturaSatir.close();
    m_qryFaturaSatir.setParam(QStringLiteral("FATIRS_NO"), db::ParamType::String, faturaNo);
    m_qryFaturaSatir.setParam(QStringLiteral("FTIRSIP"), db::ParamType::String, ftirsip);
    m_qryFaturaSatir.setParam(QStringLiteral("CARIKOD"), db::ParamType::String, cariKodu);
    m_qryFaturaSatir.setParam(QStringLiteral("GCKOD"), db::ParamType::String, f.gckod);
    // A kind without a document type matches no line, as an unset parameter does.
    m_qryFaturaSatir.setParam(QStringLiteral("BGTIP"), db::ParamType::String,
                              f.bgtipVar ? QVariant(f.bgtip) : QVariant());
    m_qryFaturaSatir.setParam(QStringLiteral("SUBEKODU"), db::ParamType::Integer,
                              m_qryFatura.fieldByName(QStringLiteral("SUBE_KODU")).asInteger());
    m_qryFaturaSatir.open();

    // ISK1 := STHAR_SATISK * 100000, the first discount as a percentage.
    const db::ResultSet& r = *m_qryFaturaSatir.result();
    QStringList kolonlar = r.columns();
    kolonlar << QStringLiteral("ISK1");
    // A new result set is built rather than changing the query's rows: every original column in
    // order, then ISK1 as the last one.
    auto out = std::make_shared<db::ResultSet>(kolonlar);
    out->reserveRows(r.rowCount());
    const int isk = r.columnIndex(QStringLiteral("STHAR_SATISK"));
    for (int i = 0; i < r.rowCount(); ++i) {
        std::vector<QVariant> satir;
        satir.reserve(size_t(kolonlar.size()));
        for (int c = 0; c < r.columnCount(); ++c)
            satir.push_back(r.at(i, c));
        // Rounded to six decimals; for example, STHAR_SATISK 0.00015 gives 0.00015 × 100000 = 15.
        satir.push_back(std::round(r.at(i, isk).toDouble() * 100000.0 * 1e6) / 1e6);
        out->appendRow(std::move(satir));
    }
    // A caller still holding the previous satirlar() pointer keeps the old rows; only a new call
    // sees these.
    m_satirlar = std::move(out);
}

// Binds branch and kind from the header's current row, so it must follow a successful faturaAc;
// first() leaves ACIK1 to ACIK4 of the match current.
void FaturaSorgulari::ekAc(const QString& faturaNo, const QString& cariKodu) {
    m_qryFaturaEk.close();
    m_qryFaturaEk.setParam(QStringLiteral("SUBE_KODU"), db::ParamType::Integer,
                           m_qryFatura.fieldByName(QStringLiteral("SUBE_KODU")).asInteger());
    m_qryFaturaEk.setParam(QStringLiteral("FKOD"), db::ParamType::String,
                           m_qryFatura.fieldByName(QStringLiteral("FTIRSIP")).asString());
    m_qryFaturaEk.setParam(QStringLiteral("FATIRSNO"), db::ParamType::String, faturaNo);
    m_qryFaturaEk.setParam(QStringLiteral("CKOD"), db::ParamType::String, cariKodu);
    m_qryFaturaEk.open();
    m_qryFaturaEk.first();
}

// Runs a fresh query on each call; tip and uuid are written only when a row came back, and both
// pointers must be valid.
bool FaturaSorgulari::eBelgeBilgi(const QString& belgeNo, QString* tip, QString* uuid) {
    db::Query q(m_db, QStringLiteral("EXEC ap_eBelgeBilgi :BELGENO"));
    q.setParam(QStringLiteral("BELGENO"), db::ParamType::String, belgeNo);
    q.open();
    if (q.isEmpty())
        return false;
    q.first();
    *tip = q.fieldByName(QStringLiteral("TIP")).asString();
    *uuid = q.fieldByName(QStringLiteral("UUID")).asString();
    return true;
}

// Only the lines are released; the header and extra-text queries stay open until their next
// faturaAc or ekAc.
void FaturaSorgulari::kapat() {
    m_qryFaturaSatir.close();
    m_satirlar.reset();
}

// TutarYazi is called in mode 0 on the general total, and its words follow the fixed "YALNIZ : "
// prefix.
QString yaziIle(double genelToplam) {
    return QStringLiteral("YALNIZ : ") + TutarYazi(0, genelToplam);
}

// s reads a header field as text; t formats a header number with the amount pattern.
report::Report faturaRaporu(const db::DataSet& f, const QString& firmaUnvan, const QString& yazi) {
    const auto s = [&f](const char* ad) { return f.fieldByName(QString::fromLatin1(ad)).asString(); };
    const auto t = [&f](const char* ad) {
        return tutarYazisi(f.fieldByName(QString::fromLatin1(ad)).asFloat());
    };
    const QString tur = s("FTIRSIP");
    // Kind "1" is titled a sales invoice and "2" a return; every other kind, "3" and "4" included,
    // is titled a waybill.
    const QString baslik = tur == QLatin1String("1")   ? QStringLiteral("SATIŞ FATURASI")
                           : tur == QLatin1String("2") ? QStringLiteral("İADE FATURASI")
                                                       : QStringLiteral("İRSALİYE");
    report::Report r;
    r.margins = QMarginsF(12, 12, 12, 10);
    // The bracketed names match the keys of r.variables, which are filled at the end.
    r.pageHeader = {QStringLiteral("[FirmaUnvan]"), baslik + QStringLiteral("\tBelge No : [FATIRS_NO]"),
                    QStringLiteral("Sayın : [CARI_ISIM]\tTarih : [TARIH]"),
                    QStringLiteral("[ADRES1]\tCari Kod : [CARI_KOD]"), QStringLiteral("[ILCE] / [IL]")};
    const QString fmt = QString::fromLatin1(kTutar);
    // ISK1 exists only in the set that satirlarAc builds, so the lines printed with this report
    // must come from satirlar() rather than the raw lines query.
    r.columns = {{QStringLiteral("Stok Kodu"), QStringLiteral("STOK_KODU"), 36},
                 {QStringLiteral("Miktar"), QStringLiteral("STHAR_GCMIK"), 14, Qt::AlignRight,
                  QStringLiteral(",0.;-,0.")},
                 {QStringLiteral("Stok Adı"), QStringLiteral("STOK_ADI"), 44},
                 {QStringLiteral("İsk.1"), QStringLiteral("ISK1"), 10, Qt::AlignRight, fmt},
                 {QStringLiteral("İsk.2"), QStringLiteral("STHAR_SATISK2"), 10, Qt::AlignRight, fmt},
                 {QStringLiteral("İsk.3"), QStringLiteral("STRA_SATISK3"), 10, Qt::AlignRight, fmt},
                 {QStringLiteral("İsk.4"), QStringLiteral("STRA_SATISK4"), 10, Qt::AlignRight, fmt},
                 {QStringLiteral("Brüt Fiyat"), QStringLiteral("STHAR_BF"), 24, Qt::AlignRight, fmt},
                 {QStringLiteral("Brüt Tutar"), QStringLiteral("BRUT_TUTAR"), 28, Qt::AlignRight, fmt}};
    // In "%%1" QString::arg replaces the %1 and keeps the first % as text, so each discount line
    // shows a percent sign directly before its rate. Rates are formatted with the amount pattern
    // too.
    r.summaryLines = {QStringLiteral("\tBRÜT TOPLAM :   ") + t("BRUTTUTAR"),
                      QStringLiteral("\tSATIR İSKONTO :   ") + t("SAT_ISKT"),
                      QStringLiteral("\tİSKONTO %%1 :   %2").arg(t("GEN_ISK1O"), t("GEN_ISK1T")),
                      QStringLiteral("\tİSKONTO %%1 :   %2").arg(t("GEN_ISK2O"), t("GEN_ISK2T")),
                      QStringLiteral("\tİSKONTO %%1 :   %2").arg(t("GEN_ISK3O"), t("GEN_ISK3T")),
                      QStringLiteral("\tARA TOPLAM :   ") + t("ARATOPLAM"),
                      QStringLiteral("\tK.D.V.    :   ") + t("KDV"),
                      QStringLiteral("\tGENEL TOPLAM :   ") + t("GENELTOPLAM"),
                      QString(),
                      QStringLiteral("[YaziIle]")};
    // The form code comes first, then the page number and total pages that the report fills in.
    r.pageFooter = QStringLiteral("P09-FROI\tSayfa [Page#] / [TotalPages#]");
    // TARIH is printed as a date only, in dd.MM.yyyy, dropping the time of day.
    const QDateTime tarih = f.fieldByName(QStringLiteral("TARIH")).asDateTime();
    r.variables = {{QStringLiteral("FirmaUnvan"), firmaUnvan},
                   {QStringLiteral("FATIRS_NO"), s("FATIRS_NO")},
                   {QStringLiteral("CARI_ISIM"), s("CARI_ISIM")},
                   {QStringLiteral("CARI_KOD"), s("CARI_KOD")},
                   {QStringLiteral("ADRES1"), s("ADRES1")},
                   {QStringLiteral("ILCE"), s("ILCE")},
                   {QStringLiteral("IL"), s("IL")},
                   {QStringLiteral("TARIH"), tarih.date().toString(QStringLiteral("dd.MM.yyyy"))},
                   {QStringLiteral("YaziIle"), yazi}};
    return r;
}

} // namespace fatura
