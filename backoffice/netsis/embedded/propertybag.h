#pragma once

#include "backoffice/netsis/netsis.h"

#include <vector>

namespace netsis::embedded {

// Converts a value to a property's type, refusing what does not convert and
// texts longer than the property holds. A null value gives the type's empty value.
QVariant convertProperty(const PropertyInfo& info, const QVariant& value);

// The property values of a header or a line, each of its declared type.
template <typename P> class PropertyBag {
public:
    PropertyBag() {
        for (int i = 0; i < int(P::Count_); ++i)
            m_values.push_back(convertProperty(propertyInfo(P(i)), QVariant()));
        m_set.assign(m_values.size(), false);
    }
    const QVariant& get(P p) const { return m_values.at(size_t(p)); }
    void set(P p, const QVariant& value) {
        m_values.at(size_t(p)) = convertProperty(propertyInfo(p), value);
        m_set.at(size_t(p)) = true;
    }
    bool isSet(P p) const { return m_set.at(size_t(p)); }

    QString text(P p) const { return get(p).toString(); }
    double real(P p) const { return get(p).toDouble(); }
    int integer(P p) const { return get(p).toInt(); }
    QDate date(P p) const { return get(p).toDate(); }

private:
    std::vector<QVariant> m_values;
    std::vector<bool> m_set;
};

} // namespace netsis::embedded
