#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

// The ERP automation contract: the objects and calls through which the client
// writes sales orders and dispatch notes into Netsis. On a distributor's
// Windows machine the ERP's own automation library stands behind it; anywhere
// else the embedded implementation (netsis/embedded) writes the ERP tables of
// the order database. Every failing call throws db::DbError carrying the
// component's text.
//
// Objects are owned by the caller that received them (std::unique_ptr), like
// references to automation objects; release the documents, queries and
// printers of a company before the company, and the company before the
// kernel. The header and the lines belong to their document.
namespace netsis {

// The document kinds the client writes.
enum class DocumentKind : int { SalesDispatchNote = 2, SalesOrder = 7 };

// The database kind OpenCompany is called with (SQL Server).
inline constexpr int SqlServerDatabase = 0;

// clang-format off
enum class HeaderProperty : int {
    DocumentNo, CustomerCode,
    Date1, Date2, Date3, Date4, Date5, Date6,
    VatIncluded, SalesRepCode, Description,
    Extra1, Extra2, Extra3, Extra4, Extra5, Extra6, Extra7,
    Extra8, Extra9, Extra10, Extra11, Extra12, Extra13, Extra14,
    FreightAmount, FirmFlag, ProjectCode,
    Count_
};

enum class LineProperty : int {
    Quantity, GrossPrice, NetPrice, VatRate,
    Discount1, Discount2, Discount3, Discount4, Discount5, Discount6,
    KindPrice, WarehouseCode, PaymentDays, KindCode, KindCode2,
    DueDate, OrderNo, OrderLineNo, Note, ProjectCode,
    Count_
};
// clang-format on

// A property's name as the automation library spells it, and the type its
// value travels as (QMetaType id); an adapter sets properties by these names.
struct PropertyInfo {
    const char* name;
    int type;
    int maxLength; // for texts; 0 when unlimited
};
const PropertyInfo& propertyInfo(HeaderProperty p);
const PropertyInfo& propertyInfo(LineProperty p);

// The n-th of a numbered property group (Date1..Date6, Extra1..Extra14,
// Discount1..Discount6); throws db::DbError when n is outside the group.
HeaderProperty dateProperty(int n);
HeaderProperty extraProperty(int n);
LineProperty discountProperty(int n);

class IHeader {
public:
    virtual ~IHeader() = default;
    virtual QVariant property(HeaderProperty p) const = 0;
    virtual void setProperty(HeaderProperty p, const QVariant& value) = 0;

    QString DocumentNo() const { return property(HeaderProperty::DocumentNo).toString(); }
    void setDocumentNo(const QString& v) { setProperty(HeaderProperty::DocumentNo, v); }
    QString CustomerCode() const { return property(HeaderProperty::CustomerCode).toString(); }
    void setCustomerCode(const QString& v) { setProperty(HeaderProperty::CustomerCode, v); }
    QDate Date(int n) const { return property(dateProperty(n)).toDate(); }
    void setDate(int n, const QDate& v) { setProperty(dateProperty(n), v); }
    bool VatIncluded() const { return property(HeaderProperty::VatIncluded).toBool(); }
    void setVatIncluded(bool v) { setProperty(HeaderProperty::VatIncluded, v); }
    QString SalesRepCode() const { return property(HeaderProperty::SalesRepCode).toString(); }
    void setSalesRepCode(const QString& v) { setProperty(HeaderProperty::SalesRepCode, v); }
    QString Description() const { return property(HeaderProperty::Description).toString(); }
    void setDescription(const QString& v) { setProperty(HeaderProperty::Description, v); }
    QString Extra(int n) const { return property(extraProperty(n)).toString(); }
    void setExtra(int n, const QString& v) { setProperty(extraProperty(n), v); }
    double FreightAmount() const { return property(HeaderProperty::FreightAmount).toDouble(); }
    void setFreightAmount(double v) { setProperty(HeaderProperty::FreightAmount, v); }
    QString FirmFlag() const { return property(HeaderProperty::FirmFlag).toString(); }
    void setFirmFlag(const QString& v) { setProperty(HeaderProperty::FirmFlag, v); }
    QString ProjectCode() const { return property(HeaderProperty::ProjectCode).toString(); }
    void setProjectCode(const QString& v) { setProperty(HeaderProperty::ProjectCode, v); }
};

// A document line.
class IFatKalem {
public:
    virtual ~IFatKalem() = default;
    virtual QVariant property(LineProperty p) const = 0;
    virtual void setProperty(LineProperty p, const QVariant& value) = 0;

    double Quantity() const { return property(LineProperty::Quantity).toDouble(); }
    void setQuantity(double v) { setProperty(LineProperty::Quantity, v); }
    double GrossPrice() const { return property(LineProperty::GrossPrice).toDouble(); }
    void setGrossPrice(double v) { setProperty(LineProperty::GrossPrice, v); }
    double NetPrice() const { return property(LineProperty::NetPrice).toDouble(); }
    void setNetPrice(double v) { setProperty(LineProperty::NetPrice, v); }
    double VatRate() const { return property(LineProperty::VatRate).toDouble(); }
    void setVatRate(double v) { setProperty(LineProperty::VatRate, v); }
    double Discount(int n) const { return property(discountProperty(n)).toDouble(); }
    void setDiscount(int n, double v) { setProperty(discountProperty(n), v); }
    double KindPrice() const { return property(LineProperty::KindPrice).toDouble(); }
    void setKindPrice(double v) { setProperty(LineProperty::KindPrice, v); }
    int WarehouseCode() const { return property(LineProperty::WarehouseCode).toInt(); }
    void setWarehouseCode(int v) { setProperty(LineProperty::WarehouseCode, v); }
    int PaymentDays() const { return property(LineProperty::PaymentDays).toInt(); }
    void setPaymentDays(int v) { setProperty(LineProperty::PaymentDays, v); }
    int KindCode() const { return property(LineProperty::KindCode).toInt(); }
    void setKindCode(int v) { setProperty(LineProperty::KindCode, v); }
    int KindCode2() const { return property(LineProperty::KindCode2).toInt(); }
    void setKindCode2(int v) { setProperty(LineProperty::KindCode2, v); }
    QDate DueDate() const { return property(LineProperty::DueDate).toDate(); }
    void setDueDate(const QDate& v) { setProperty(LineProperty::DueDate, v); }
    QString OrderNo() const { return property(LineProperty::OrderNo).toString(); }
    void setOrderNo(const QString& v) { setProperty(LineProperty::OrderNo, v); }
    int OrderLineNo() const { return property(LineProperty::OrderLineNo).toInt(); }
    void setOrderLineNo(int v) { setProperty(LineProperty::OrderLineNo, v); }
    QString Note() const { return property(LineProperty::Note).toString(); }
    void setNote(const QString& v) { setProperty(LineProperty::Note, v); }
    QString ProjectCode() const { return property(LineProperty::ProjectCode).toString(); }
    void setProjectCode(const QString& v) { setProperty(LineProperty::ProjectCode, v); }
};

class IDocument {
public:
    virtual ~IDocument() = default;
    // The next free number of a series for this document kind, as text.
    virtual QString NextNumber(const QString& series) = 0;
    virtual void SetOptionA(int value) = 0;
    // true: plain prices, no condition pricing.
    virtual void SetOptionB(bool value) = 0;
    virtual void UseConditions() = 0;
    virtual void ApplyConditions() = 0;
    virtual IHeader* Header() = 0;
    virtual IFatKalem* AddLine(const QString& stockCode) = 0;
    // Zero-based; ConditionLineAt gives the line with the customer's conditions.
    virtual IFatKalem* LineAt(int index) = 0;
    virtual IFatKalem* ConditionLineAt(int index) = 0;
    virtual void Save() = 0;
};

// One field of a query's current row.
class NetsisField {
public:
    explicit NetsisField(QVariant value = {}) : m_value(std::move(value)) {}
    QString AsText() const;
    const QVariant& value() const { return m_value; }

private:
    QVariant m_value;
};

// SQL on the company database.
class IQuery {
public:
    virtual ~IQuery() = default;
    virtual void Open(const QString& sql) = 0;
    virtual void Execute(const QString& sql) = 0;
    virtual NetsisField FieldByName(const QString& name) const = 0;
};

class IPrinter {
public:
    virtual ~IPrinter() = default;
    virtual void Print(DocumentKind kind, const QString& documentNo, const QString& customerCode) = 0;
};

class ISirket {
public:
    virtual ~ISirket() = default;
    virtual void CloseCompany() = 0;
};

class IKernel {
public:
    virtual ~IKernel() = default;
    virtual std::unique_ptr<ISirket> OpenCompany(int databaseKind, const QString& companyDatabase,
                                                 const QString& databaseUser, const QString& databasePassword,
                                                 const QString& netsisUser, const QString& netsisPassword,
                                                 int branchCode) = 0;
    // A null company (one that could not be opened) makes these calls fail.
    virtual std::unique_ptr<IDocument> NewDocument(ISirket* company, DocumentKind kind) = 0;
    virtual std::unique_ptr<IQuery> NewQuery(ISirket* company) = 0;
    virtual std::unique_ptr<IPrinter> NewPrinter(ISirket* company) = 0;
};

// Creates a kernel; throws db::DbError with the component's text when the
// automation library is missing or cannot start.
using KernelFactory = std::function<std::unique_ptr<IKernel>()>;

} // namespace netsis
