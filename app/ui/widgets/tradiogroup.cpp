/*
 * A titled radio group that lays its buttons out row by row in a grid, m_columns per row. Each
 * button's group id is its index in m_items, which ties a checked button to its item.
 */
#include "app/ui/widgets/tradiogroup.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

TRadioGroup::TRadioGroup(const QString& title, int columns, QWidget* parent)
    : QGroupBox(title, parent), m_group(new QButtonGroup(this)), m_layout(new QGridLayout(this)),
      m_columns(qMax(1, columns)) {}

void TRadioGroup::clear() {
    // Each button leaves the group before it is deleted. New items then restart at index 0 in grid
    // cell 0,0.
    for (QAbstractButton* b : m_group->buttons()) {
        m_group->removeButton(b);
        delete b;
    }
    m_items.clear();
}

void TRadioGroup::addItem(const Item& item) {
    const int index = int(m_items.size());
    m_items.append(item);
    auto* b = new QRadioButton(item.caption, this);
    // The button's id is its list index, which itemIndex and setItemIndex rely on.
    m_group->addButton(b, index);
    m_layout->addWidget(b, index / m_columns, index % m_columns);
}

int TRadioGroup::itemIndex() const { return m_group->checkedId(); }

void TRadioGroup::setItemIndex(int index) {
    // An index with no button is ignored.
    if (QAbstractButton* b = m_group->button(index))
        b->setChecked(true);
}
