#pragma once

#include <QGroupBox>
#include <QList>

class QButtonGroup;
class QGridLayout;

// A titled group of radio buttons in columns, each item carrying a value and
// an integer tag (the shipping-place choice of the basket, for one).
class TRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    struct Item {
        QString caption;
        QString value;
        int tag = 0;
    };

    explicit TRadioGroup(const QString& title, int columns = 2, QWidget* parent = nullptr);

    void clear();
    void addItem(const Item& item);
    int count() const { return int(m_items.size()); }
    const Item& item(int index) const { return m_items.at(index); }
    int itemIndex() const;  // -1 when nothing is chosen
    void setItemIndex(int index);
    QString value() const { return itemIndex() < 0 ? QString() : m_items.at(itemIndex()).value; }

private:
    QList<Item> m_items;
    QButtonGroup* m_group;
    QGridLayout* m_layout;
    int m_columns;
};
