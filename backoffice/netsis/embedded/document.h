#pragma once

#include "backoffice/netsis/embedded/company.h"
#include "backoffice/netsis/embedded/propertybag.h"

#include <vector>

namespace netsis::embedded {

class EmbeddedHeader : public IHeader {
public:
    QVariant property(HeaderProperty p) const override { return values.get(p); }
    void setProperty(HeaderProperty p, const QVariant& value) override { values.set(p, value); }
    PropertyBag<HeaderProperty> values;
};

class EmbeddedLine : public IFatKalem {
public:
    QVariant property(LineProperty p) const override { return values.get(p); }
    void setProperty(LineProperty p, const QVariant& value) override { values.set(p, value); }
    QString stockCode;
    QString conditionCode; // the condition that priced the line, if any
    PropertyBag<LineProperty> values;
};

// A sales order or dispatch note being built. AddLine takes the stock card's
// list price and VAT rate; under applied conditions a line takes the price,
// payment days and due date of the customer's condition for that product.
// Save writes the document in one transaction and gives it its number.
class EmbeddedDocument : public IDocument {
public:
    // Price kinds a line's KindCode names.
    static constexpr int ListPriceKind = 1;
    static constexpr int ConditionPriceKind = 2;

    EmbeddedDocument(CompanyPtr company, DocumentKind kind);

    QString NextNumber(const QString& series) override;
    void SetOptionA(int value) override { m_optionA = value; }
    void SetOptionB(bool value) override;
    void UseConditions() override;
    void ApplyConditions() override;
    IHeader* Header() override { return &m_header; }
    IFatKalem* AddLine(const QString& stockCode) override;
    IFatKalem* LineAt(int index) override;
    IFatKalem* ConditionLineAt(int index) override;
    void Save() override;

private:
    db::Database& database() const { return m_company->database(); }
    QDate documentDate() const;
    void applyCondition(EmbeddedLine& line);
    void checkBeforeSave() const;
    void writeHeader(const QString& number, int lineCount, double gross, double discount, double vat,
                     double total);
    void writeLine(const QString& number, int index, const EmbeddedLine& line, double grossPrice,
                   double netPrice);
    void writeExtras(const QString& number);

    CompanyPtr m_company;
    DocumentKind m_kind;
    EmbeddedHeader m_header;
    std::vector<std::unique_ptr<EmbeddedLine>> m_lines;
    int m_optionA = 0; // kept as given; the embedded ERP has no save modes
    bool m_plainPrices = false;
    bool m_useConditions = false;
    bool m_conditionsApplied = false;
    QString m_conditionCode; // the customer's, once conditions are applied
    bool m_saved = false;
};

} // namespace netsis::embedded
