#pragma once

#include <QHash>
#include <QRect>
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

    // Where a column's text is drawn and what of it: right-aligned in its
    // cell; a text wider than the cell reaches left over neighbours that show
    // no text of their own, so a total is never shown with its first digits
    // cut off; with no room for that it is elided on the left ("…689,74").
    struct Yerlesim {
        QRect alan;
        QString metin;
    };
    Yerlesim yerlesim(int logical) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont kalin() const;

    QHeaderView* m_header;
    QHash<int, QString> m_texts;
    QColor m_line;
    int m_offset = 0;
};
