#pragma once

#include <QColor>
#include <QObject>
#include <optional>

// How one cell or row is painted; unset parts leave the grid's own.
struct CellStyle {
    QColor background;
    QColor text;
    std::optional<bool> bold;
    std::optional<int> pointSize;

    bool isEmpty() const { return !background.isValid() && !text.isValid() && !bold && !pointSize; }
    // This style with the unset parts taken from `under`.
    CellStyle over(const CellStyle& under) const;
};

// A named style the grids' colour callbacks hand out (StyleKampanya,
// MaliyetSatiri, ...). It lives under the main window by its name, so the
// appearance settings and the per-firm layouts can change it by property.
class GridCellStyle : public QObject {
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor)
    Q_PROPERTY(bool bold READ bold WRITE setBold)
    Q_PROPERTY(int pointSize READ pointSize WRITE setPointSize)
public:
    explicit GridCellStyle(const QString& name, QObject* parent = nullptr);

    QColor color() const { return m_style.background; }
    void setColor(const QColor& c) { m_style.background = c; }
    QColor textColor() const { return m_style.text; }
    void setTextColor(const QColor& c) { m_style.text = c; }
    bool bold() const { return m_style.bold.value_or(false); }
    void setBold(bool b) { m_style.bold = b; }
    int pointSize() const { return m_style.pointSize.value_or(0); }
    void setPointSize(int size) { m_style.pointSize = size > 0 ? std::optional<int>(size) : std::nullopt; }

    const CellStyle& style() const { return m_style; }

private:
    CellStyle m_style;
};
