/*
 * Declares each property's automation name, value type and text limit, in two arrays indexed by
 * enum value. The array order must therefore follow HeaderProperty and LineProperty member for
 * member. The numbered-group helpers map a 1-based n onto consecutive enum members and refuse any
 * n outside the group. NetsisField::AsText converts its stored value through db::FieldValue.
 */
#include "backoffice/netsis/netsis.h"

#include "app/core/db/dberror.h"
#include "app/core/db/fieldvalue.h"

#include <array>

namespace netsis {

namespace {

// Short aliases for the QMetaType ids used in the tables below.
constexpr int Text = QMetaType::QString;
constexpr int Real = QMetaType::Double;
constexpr int Int = QMetaType::Int;
constexpr int Bool = QMetaType::Bool;
constexpr int Date = QMetaType::QDate;

// Document numbers are 15 characters; the extra texts hold 100 each.
// clang-format off
const std::array<PropertyInfo, size_t(HeaderProperty::Count_)> kHeader = {{
    {"DocumentNo", Text, 15}, {"CustomerCode", Text, 0},
    {"Date1", Date, 0}, {"Date2", Date, 0}, {"Date3", Date, 0},
    {"Date4", Date, 0}, {"Date5", Date, 0}, {"Date6", Date, 0},
    {"VatIncluded", Bool, 0}, {"SalesRepCode", Text, 0}, {"Description", Text, 0},
    {"Extra1", Text, 100}, {"Extra2", Text, 100}, {"Extra3", Text, 100}, {"Extra4", Text, 100},
    {"Extra5", Text, 100}, {"Extra6", Text, 100}, {"Extra7", Text, 100}, {"Extra8", Text, 100},
    {"Extra9", Text, 100}, {"Extra10", Text, 100}, {"Extra11", Text, 100}, {"Extra12", Text, 100},
    {"Extra13", Text, 100}, {"Extra14", Text, 100},
    {"FreightAmount", Real, 0}, {"FirmFlag", Text, 0}, {"ProjectCode", Text, 0},
}};

// The entries follow LineProperty's order. OrderNo is limited to 15 characters, the same length as
// a document number.
const std::array<PropertyInfo, size_t(LineProperty::Count_)> kLine = {{
    {"Quantity", Real, 0}, {"GrossPrice", Real, 0}, {"NetPrice", Real, 0}, {"VatRate", Real, 0},
    {"Discount1", Real, 0}, {"Discount2", Real, 0}, {"Discount3", Real, 0},
    {"Discount4", Real, 0}, {"Discount5", Real, 0}, {"Discount6", Real, 0},
    {"KindPrice", Real, 0}, {"WarehouseCode", Int, 0}, {"PaymentDays", Int, 0}, {"KindCode", Int, 0},
    {"KindCode2", Int, 0}, {"DueDate", Date, 0}, {"OrderNo", Text, 15}, {"OrderLineNo", Int, 0},
    {"Note", Text, 0}, {"ProjectCode", Text, 0},
}};
// clang-format on

template <typename E> E nth(E first, int n, int count, const char* group) {
    // n is 1-based, so dateProperty(0) and dateProperty(7) throw, the latter with a message naming
    // "Date7".
    if (n < 1 || n > count)
        throw db::DbError(QStringLiteral("%1%2 diye bir özellik yok.").arg(QLatin1String(group)).arg(n));
    // This relies on the group's members being consecutive in the enum. For example,
    // extraProperty(3) is Extra1 + 2, which is Extra3.
    return E(int(first) + n - 1);
}

} // namespace

const PropertyInfo& propertyInfo(HeaderProperty p) {
    // std::array::at throws std::out_of_range for Count_ or any value beyond it.
    return kHeader.at(size_t(p));
}
const PropertyInfo& propertyInfo(LineProperty p) {
    return kLine.at(size_t(p));
}

HeaderProperty dateProperty(int n) {
    return nth(HeaderProperty::Date1, n, 6, "Date");
}
HeaderProperty extraProperty(int n) {
    return nth(HeaderProperty::Extra1, n, 14, "Extra");
}
LineProperty discountProperty(int n) {
    return nth(LineProperty::Discount1, n, 6, "Discount");
}

QString NetsisField::AsText() const {
    return db::FieldValue(m_value).asString();
}

} // namespace netsis
