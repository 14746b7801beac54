#pragma once

#include <QHash>
#include <QWidget>

class QHeaderView;

// The footer row of a grid: one summary text under each summarised column,
// following the header's section positions as columns move, resize and scroll.
class GridFooter : public QWidget {
    Q_OBJECT
public:
    GridFooter(QHeaderView* header, QWidget* parent = nullptr);

    void setTexts(const QHash<int, QString>& texts);  // logical column -> text
    QString text(int logical) const { return m_texts.value(logical); }
    void setLineColor(const QColor& color);
    void setLeftOffset(int pixels);  // the view's frame and indentation

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QHeaderView* m_header;
    QHash<int, QString> m_texts;
    QColor m_line;
    int m_offset = 0;
};
