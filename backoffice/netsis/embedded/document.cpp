/*
 * Builds a sales order or another document kind in memory and writes it to that kind's ERP tables.
 * AddLine reads the stock card, applied conditions reprice lines from the customer's condition
 * code, and Save validates, computes decimal amounts and totals, takes a number and inserts the
 * header, lines and extra texts inside a transaction. Connection, branch, user and session come
 * through the shared CompanyPtr, so every database call throws once the company is closed.
 * UseConditions must precede ApplyConditions, and SetOptionB(true) switches conditions off again.
 */
#include "backoffice/netsis/embedded/document.h"

#include "app/core/db/dberror.h"
#include "app/core/db/query.h"
#include "backoffice/netsis/embedded/amounts.h"
#include "backoffice/netsis/embedded/numbering.h"
#include "backoffice/netsis/embedded/tables.h"

#include <optional>
#include <utility>

namespace netsis::embedded {

namespace {

using Row = QList<std::pair<QString, QVariant>>;

// An invalid or default date is written as NULL, a valid one as midnight of that day.
QVariant dateValue(const QDate& d) {
    return d.isValid() ? QVariant(d.startOfDay()) : QVariant();
}
// Empty text is written as NULL rather than as an empty string.
QVariant textOrNull(const QString& s) {
    return s.isEmpty() ? QVariant() : QVariant(s);
}

// INSERT with one ":COLUMN" parameter per column.
void insertRow(db::Database& db, const QString& table, const Row& row) {
    // Each column gets a parameter of the same name: a row {A,1},{B,2} for table T gives INSERT
    // INTO T (A,B) VALUES (:A,:B). Column names go into the SQL text as given, while values travel
    // only as bound parameters.
    QStringList columns, marks;
    for (const auto& [column, value] : row) {
        columns << column;
        marks << u':' + column;
    }
    db::Query q(
        db,
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, columns.join(u','), marks.join(u',')));
    for (const auto& [column, value] : row)
        q.setParam(column, value);
    q.execute();
}

} // namespace

EmbeddedDocument::EmbeddedDocument(CompanyPtr company, DocumentKind kind)
    : m_company(std::move(company)), m_kind(kind) {
    tablesOf(kind); // refuses a kind the ERP tables do not hold
}

QString EmbeddedDocument::NextNumber(const QString& series) {
    // A fresh Numbering is built for each call on the company's session, the same session that
    // close() later releases.
    return Numbering(database(), m_kind, m_company->session).reserveNext(series);
}

void EmbeddedDocument::SetOptionB(bool value) {
    m_plainPrices = value;
    // Plain prices and conditions exclude each other. Turning plain prices on stops conditions,
    // while turning them off leaves conditions as they were.
    if (value)
        m_useConditions = false;
}

void EmbeddedDocument::UseConditions() {
    m_useConditions = true;
    m_plainPrices = false;
}

void EmbeddedDocument::ApplyConditions() {
    if (!m_useConditions)
        throw db::DbError(QStringLiteral("Koşullar kullanılmıyor: önce UseConditions çağrılmalı."));
    // Conditional pricing needs the branch's C_YEDEK16 flag to be 'E'. A NULL flag reads as 'H'
    // and refuses.
    db::Query prm(
        database(),
        QStringLiteral("SELECT ISNULL(C_YEDEK16,'H') AS C_YEDEK16 FROM TBLSFATUPRM WHERE SUBE_KODU = :SUBE"));
    prm.setParam(QStringLiteral("SUBE"), m_company->branch);
    prm.open();
    if (prm.fieldByName(QStringLiteral("C_YEDEK16")).asString() != QLatin1String("E"))
        throw db::DbError(
            QStringLiteral("%1 numaralı şubede koşullu fiyat uygulaması kapalı.").arg(m_company->branch));
    // The header's customer code must be set first, because that customer's card supplies the
    // condition code.
    const QString customer = m_header.values.text(HeaderProperty::CustomerCode);
    if (customer.isEmpty())
        throw db::DbError(QStringLiteral("Koşul uygulamak için önce cari kodu verilmeli."));
    db::Query card(database(), QStringLiteral("SELECT KOSULKODU FROM TBLCASABIT WHERE CARI_KOD = :CARI"));
    card.setParam(QStringLiteral("CARI"), customer);
    card.open();
    if (card.isEmpty())
        throw db::DbError(QStringLiteral("%1 cari kartı bulunamadı.").arg(customer));
    m_conditionCode = card.fieldByName(QStringLiteral("KOSULKODU")).asString();
    // Lines added before this call are repriced now. Lines added later are repriced in AddLine
    // unless plain prices are on.
    m_conditionsApplied = true;
    for (auto& line : m_lines)
        applyCondition(*line);
}

QDate EmbeddedDocument::documentDate() const {
    const QDate d = m_header.values.date(HeaderProperty::Date1);
    // Without Date1 the document is dated today, both for the condition lookup and for the written
    // date columns.
    return d.isValid() ? d : QDate::currentDate();
}

void EmbeddedDocument::applyCondition(EmbeddedLine& line) {
    // A customer card with an empty KOSULKODU leaves lines at their list price.
    if (m_conditionCode.isEmpty())
        return;
    // Of the rows valid on the document date, the one with the latest BASTARIH comes first and is
    // the one read. A NULL BITTARIH counts as still valid.
    db::Query q(database(),
                QStringLiteral("SELECT FIYAT, ODEGUN FROM TBLKOSULFIYAT WHERE KOSULKODU = :KOSUL "
                               "AND STOK_KODU = :STOK AND SUBE_KODU = :SUBE AND BASTARIH <= :TARIH "
                               "AND (BITTARIH IS NULL OR BITTARIH >= :TARIH) ORDER BY BASTARIH DESC"));
    q.setParam(QStringLiteral("KOSUL"), m_conditionCode);
    q.setParam(QStringLiteral("STOK"), line.stockCode);
    q.setParam(QStringLiteral("SUBE"), m_company->branch);
    q.setParam(QStringLiteral("TARIH"), documentDate().startOfDay());
    q.open();
    if (q.isEmpty())
        return; // no condition for this product: the list price stands
    // ODEGUN sets both PaymentDays and a due date that many days after the document date; for
    // example, 30 gives a due date 30 days on.
    const int days = q.fieldByName(QStringLiteral("ODEGUN")).asInteger();
    line.values.set(LineProperty::KindCode, ConditionPriceKind);
    line.values.set(LineProperty::KindPrice, q.fieldByName(QStringLiteral("FIYAT")).asFloat());
    line.values.set(LineProperty::PaymentDays, days);
    line.values.set(LineProperty::DueDate, documentDate().addDays(days));
    line.conditionCode = m_conditionCode;
}

IFatKalem* EmbeddedDocument::AddLine(const QString& stockCode) {
    db::Query q(
        database(),
        QStringLiteral("SELECT STOK_KODU, SATIS_FIAT1, KDV_ORANI FROM TBLSTSABIT WHERE STOK_KODU = :STOK"));
    q.setParam(QStringLiteral("STOK"), stockCode);
    q.open();
    if (q.isEmpty())
        throw db::DbError(QStringLiteral("Stok kartı bulunamadı: '%1'").arg(stockCode));
    // The stored code is the card's own STOK_KODU, not the argument as typed.
    auto line = std::make_unique<EmbeddedLine>();
    line->stockCode = q.fieldByName(QStringLiteral("STOK_KODU")).asString();
    line->values.set(LineProperty::VatRate, q.fieldByName(QStringLiteral("KDV_ORANI")).asFloat());
    line->values.set(LineProperty::KindPrice, q.fieldByName(QStringLiteral("SATIS_FIAT1")).asFloat());
    line->values.set(LineProperty::KindCode, ListPriceKind);
    // Condition pricing applies only after ApplyConditions succeeded and while plain prices are
    // off. Otherwise the line keeps the list price kind.
    if (m_conditionsApplied && !m_plainPrices)
        applyCondition(*line);
    m_lines.push_back(std::move(line));
    // The document owns the line, and the returned pointer stays valid as more lines are added,
    // because each line lives in its own allocation.
    return m_lines.back().get();
}

IFatKalem* EmbeddedDocument::LineAt(int index) {
    // Indexes are zero-based, and out-of-range ones throw instead of returning null.
    if (index < 0 || index >= int(m_lines.size()))
        throw db::DbError(
            QStringLiteral("%1 numaralı kalem yok (belgede %2 kalem var).").arg(index).arg(m_lines.size()));
    return m_lines[size_t(index)].get();
}

IFatKalem* EmbeddedDocument::ConditionLineAt(int index) {
    // Returns the same lines as LineAt, but only while applied conditions are in force.
    if (!m_conditionsApplied || m_plainPrices)
        throw db::DbError(QStringLiteral("Belgeye koşul uygulanmadı."));
    return LineAt(index);
}

void EmbeddedDocument::checkBeforeSave() const {
    // A document saves once. A second Save throws before touching the database.
    if (m_saved)
        throw db::DbError(QStringLiteral("Belge zaten kaydedildi."));
    if (m_header.values.text(HeaderProperty::CustomerCode).isEmpty())
        throw db::DbError(QStringLiteral("Belgenin cari kodu verilmedi."));
    if (m_lines.empty())
        throw db::DbError(QStringLiteral("Belgede kalem yok."));
    // Quantities must be positive. The message numbers lines from 1.
    for (size_t i = 0; i < m_lines.size(); ++i)
        if (m_lines[i]->values.real(LineProperty::Quantity) <= 0)
            throw db::DbError(QStringLiteral("%1. kalemin (%2) miktarı sıfırdan büyük olmalı.")
                                  .arg(i + 1)
                                  .arg(m_lines[i]->stockCode));
}

void EmbeddedDocument::Save() {
    checkBeforeSave();
    db::Database& db = database();
    const bool vatIncluded = m_header.values.get(HeaderProperty::VatIncluded).toBool();
    // All amounts are worked out before any transaction opens, so a bad value throws before
    // anything is written.
    std::vector<std::pair<double, double>> prices; // gross and net price of each line
    DocumentTotals totals;
    for (const auto& line : m_lines) {
        const PropertyBag<LineProperty>& v = line->values;
        // An explicit GrossPrice overrides KindPrice, the price the line got from its card or
        // condition.
        const double grossPrice = v.isSet(LineProperty::GrossPrice) ? v.real(LineProperty::GrossPrice)
                                                                    : v.real(LineProperty::KindPrice);
        double discounts[6];
        for (int k = 0; k < 6; ++k)
            discounts[k] = v.real(discountProperty(k + 1));
        // An explicit NetPrice is used as given. Otherwise the six discounts are applied in turn
        // to the gross price.
        const double netPrice = v.isSet(LineProperty::NetPrice) ? v.real(LineProperty::NetPrice)
                                                                : discountedPrice(grossPrice, discounts);
        const LineAmounts a = lineAmounts(v.real(LineProperty::Quantity), grossPrice, netPrice,
                                          v.real(LineProperty::VatRate), vatIncluded);
        prices.emplace_back(grossPrice, netPrice);
        totals.add(a);
    }

    // On a lent connection inside its owner's transaction the document joins
    // that transaction, and the owner's rollback takes it back.
    std::optional<db::Transaction> tx;
    // A new transaction is opened only when the connection is not already in one.
    if (!db.inTransaction())
        tx.emplace(db);
    // A DocumentNo set on the header is used as given, and otherwise the default series supplies
    // the next number. Either way it goes through claim before any row is written.
    Numbering numbering(db, m_kind, m_company->session);
    QString number = m_header.values.text(HeaderProperty::DocumentNo);
    if (number.isEmpty())
        number = numbering.nextOfDefaultSeries();
    numbering.claim(number);
    // SAT_ISKT is gross minus net and GENELTOPLAM is net plus VAT, all taken from the decimal sums
    // of the rounded lines.
    writeHeader(number, int(m_lines.size()), totals.grossTotal(), totals.discount(), totals.vatTotal(),
                totals.total());
    for (size_t i = 0; i < m_lines.size(); ++i)
        writeLine(number, int(i), *m_lines[i], prices[i].first, prices[i].second);
    writeExtras(number);
    // When joining the owner's transaction nothing is committed here, and the owner's commit
    // decides.
    if (tx)
        tx->commit();

    // The number and the saved flag are set only after every write succeeded, so a Save that
    // throws leaves the document unsaved and able to save again.
    m_header.values.set(HeaderProperty::DocumentNo, number);
    m_saved = true;
}

void EmbeddedDocument::writeHeader(const QString& number, int lineCount, double gross, double discount,
                                   double vat, double total) {
    const PropertyBag<HeaderProperty>& h = m_header.values;
    const KindTables& t = tablesOf(m_kind);
    // TIPI is 2 for every kind, and KOSULKODU is written only when conditions were applied. Empty
    // text properties go in as NULL.
    insertRow(database(), t.headerTable,
              {{QStringLiteral("SUBE_KODU"), m_company->branch},
               {QStringLiteral("FTIRSIP"), t.ftirsip},
               {QStringLiteral("FATIRS_NO"), number},
               {QStringLiteral("CARI_KODU"), h.text(HeaderProperty::CustomerCode)},
               {QStringLiteral("TARIH"), dateValue(documentDate())},
               {QStringLiteral("SIPARIS_TEST"), dateValue(h.date(HeaderProperty::Date2))},
               {QStringLiteral("ODEMETARIHI"), dateValue(h.date(HeaderProperty::Date3))},
               {QStringLiteral("FIYATTARIHI"), dateValue(h.date(HeaderProperty::Date4))},
               {QStringLiteral("KOSULTARIHI"), dateValue(h.date(HeaderProperty::Date5))},
               {QStringLiteral("D_YEDEK10"), dateValue(h.date(HeaderProperty::Date6))},
               {QStringLiteral("TIPI"), 2},
               {QStringLiteral("BRUTTUTAR"), gross},
               {QStringLiteral("SAT_ISKT"), discount},
               {QStringLiteral("KDV"), vat},
               {QStringLiteral("GENELTOPLAM"), total},
               {QStringLiteral("ACIKLAMA"), textOrNull(h.text(HeaderProperty::Description))},
               {QStringLiteral("KDV_DAHILMI"),
                h.get(HeaderProperty::VatIncluded).toBool() ? QStringLiteral("E") : QStringLiteral("H")},
               {QStringLiteral("FATKALEM_ADEDI"), lineCount},
               {QStringLiteral("PLA_KODU"), textOrNull(h.text(HeaderProperty::SalesRepCode))},
               {QStringLiteral("KOSULKODU"), m_conditionsApplied ? textOrNull(m_conditionCode) : QVariant()},
               {QStringLiteral("PROJE_KODU"), textOrNull(h.text(HeaderProperty::ProjectCode))},
               {QStringLiteral("NAKLIYE_TUTARI"), h.real(HeaderProperty::FreightAmount)},
               {QStringLiteral("C_YEDEK6"), textOrNull(h.text(HeaderProperty::FirmFlag))},
               {QStringLiteral("KAYITYAPANKUL"), m_company->netsisUser},
               {QStringLiteral("KAYITTARIHI"), QDateTime::currentDateTime()}});
}

void EmbeddedDocument::writeLine(const QString& number, int index, const EmbeddedLine& line,
                                 double grossPrice, double netPrice) {
    const PropertyBag<LineProperty>& v = line.values;
    const KindTables& t = tablesOf(m_kind);
    const QString customer = m_header.values.text(HeaderProperty::CustomerCode);
    const double quantity = v.real(LineProperty::Quantity);
    // Every line gets STHAR_GCKOD 'C' and STHAR_HTUR 'H', and both STHAR_ACIKLAMA and
    // STHAR_CARIKOD carry the customer code.
    Row row{{QStringLiteral("SUBE_KODU"), m_company->branch},
            {QStringLiteral("STOK_KODU"), line.stockCode},
            {QStringLiteral("FISNO"), number},
            {QStringLiteral("STHAR_GCMIK"), quantity},
            {QStringLiteral("STHAR_GCKOD"), QStringLiteral("C")},
            {QStringLiteral("STHAR_TARIH"), dateValue(documentDate())},
            {QStringLiteral("STHAR_NF"), netPrice},
            {QStringLiteral("STHAR_BF"), grossPrice},
            {QStringLiteral("STHAR_KDV"), v.real(LineProperty::VatRate)},
            {QStringLiteral("DEPO_KODU"), v.integer(LineProperty::WarehouseCode)},
            {QStringLiteral("STHAR_ACIKLAMA"), customer},
            {QStringLiteral("STHAR_CARIKOD"), customer},
            // The ERP keeps the first discount as a fraction of 100000.
            {QStringLiteral("STHAR_SATISK"), v.real(LineProperty::Discount1) / 100000.0},
            {QStringLiteral("STHAR_SATISK2"), v.real(LineProperty::Discount2)},
            {QStringLiteral("STRA_SATISK3"), v.real(LineProperty::Discount3)},
            {QStringLiteral("STRA_SATISK4"), v.real(LineProperty::Discount4)},
            {QStringLiteral("STRA_SATISK5"), v.real(LineProperty::Discount5)},
            {QStringLiteral("STRA_SATISK6"), v.real(LineProperty::Discount6)},
            {QStringLiteral("STHAR_FTIRSIP"), t.ftirsip},
            {QStringLiteral("STHAR_HTUR"), QStringLiteral("H")},
            {QStringLiteral("STHAR_ODEGUN"), v.integer(LineProperty::PaymentDays)},
            {QStringLiteral("VADE_TARIHI"), dateValue(v.date(LineProperty::DueDate))},
            {QStringLiteral("KOSULKODU"), textOrNull(line.conditionCode)},
            {QStringLiteral("STHAR_KOD1"), v.integer(LineProperty::KindCode)},
            {QStringLiteral("STHAR_KOD2"), v.integer(LineProperty::KindCode2)},
            {QStringLiteral("LISTE_FIAT"), v.real(LineProperty::KindPrice)},
            {QStringLiteral("PROJE_KODU"), textOrNull(v.text(LineProperty::ProjectCode))},
            {QStringLiteral("KAYITYAPANKUL"), m_company->netsisUser},
            {QStringLiteral("KAYITTARIHI"), QDateTime::currentDateTime()}};
    // Sales order lines number themselves from 1 in STRA_SIPKONT, carry the header's Date2 in
    // STHAR_TESTAR and keep the note in EKALAN1.
    if (m_kind == DocumentKind::SalesOrder) {
        row << std::pair{QStringLiteral("STRA_SIPKONT"), QVariant(index + 1)}
            << std::pair{QStringLiteral("STHAR_TESTAR"),
                         dateValue(m_header.values.date(HeaderProperty::Date2))}
            << std::pair{QStringLiteral("EKALAN1"), textOrNull(v.text(LineProperty::Note))};
        insertRow(database(), t.lineTable, row);
        return;
    }
    const QString orderNo = v.text(LineProperty::OrderNo);
    // Lines of other kinds number themselves in SIRA and may point at an order line through
    // OrderNo and OrderLineNo. Without an order number STRA_SIPKONT stays NULL and no order line
    // is touched.
    row << std::pair{QStringLiteral("SIRA"), QVariant(index + 1)}
        << std::pair{QStringLiteral("STHAR_BGTIP"), QVariant(QStringLiteral("I"))}
        << std::pair{QStringLiteral("STHAR_SIPNUM"), textOrNull(orderNo)}
        << std::pair{QStringLiteral("STRA_SIPKONT"),
                     orderNo.isEmpty() ? QVariant() : QVariant(v.integer(LineProperty::OrderLineNo))}
        << std::pair{QStringLiteral("EKALAN"), textOrNull(v.text(LineProperty::Note))};
    insertRow(database(), t.lineTable, row);
    if (orderNo.isEmpty())
        return;
    // The delivered quantity of the order line grows; what is left stays open.
    db::Query q(database(),
                QStringLiteral("UPDATE TBLSIPATRA SET FIRMA_DOVTUT = FIRMA_DOVTUT + :MIKTAR "
                               "WHERE FISNO = :FISNO AND STRA_SIPKONT = :SIPKONT AND STOK_KODU = :STOK "
                               "AND STHAR_ACIKLAMA = :CARI"));
    // The match uses order number, order line number, stock code and customer, the same values
    // order lines are written with above.
    q.setParam(QStringLiteral("MIKTAR"), quantity);
    q.setParam(QStringLiteral("FISNO"), orderNo);
    q.setParam(QStringLiteral("SIPKONT"), v.integer(LineProperty::OrderLineNo));
    q.setParam(QStringLiteral("STOK"), line.stockCode);
    q.setParam(QStringLiteral("CARI"), customer);
    // When no order line changed, Save stops with this error before its commit.
    if (q.execute() == 0)
        throw db::DbError(QStringLiteral("%1 siparişinin %2. kalemi (%3, %4) bulunamadı.")
                              .arg(orderNo)
                              .arg(v.integer(LineProperty::OrderLineNo))
                              .arg(line.stockCode, customer));
}

void EmbeddedDocument::writeExtras(const QString& number) {
    const PropertyBag<HeaderProperty>& h = m_header.values;
    Row row{{QStringLiteral("SUBE_KODU"), m_company->branch},
            {QStringLiteral("FKOD"), tablesOf(m_kind).ftirsip},
            {QStringLiteral("FATIRSNO"), number},
            {QStringLiteral("CKOD"), h.text(HeaderProperty::CustomerCode)}};
    // TBLFATUEK gets a row only when at least one of the 14 extra texts is set. All 14 ACIK
    // columns are then written, empty ones as NULL.
    bool any = false;
    for (int n = 1; n <= 14; ++n) {
        const QString text = h.text(extraProperty(n));
        any = any || !text.isEmpty();
        row << std::pair{QStringLiteral("ACIK%1").arg(n), textOrNull(text)};
    }
    if (any)
        insertRow(database(), QStringLiteral("TBLFATUEK"), row);
}

} // namespace netsis::embedded
