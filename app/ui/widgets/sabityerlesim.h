#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QRect>

class QWidget;

// Keeps the controls of a panel without a layout (placed by pixel, and moved
// by pixel by the distributors' layouts) readable at any panel width: nothing
// overlaps, no caption is cut and nothing runs past the panel's right edge.
//
// The pixel positions are the design: where they fit they stay as they are.
// A control stays right of every control left of it that shares part of its
// height, with the designed gap between them; so a control a distributor's
// layout widened pushes its neighbours right instead of covering them. When
// the controls then run past the panel's right edge, the gaps shrink first
// (down to kEnAzAralik), then the controls (text and combo boxes down to
// kEnAzKutuGenisligi, labels, check boxes and buttons down to their text).
// Captions always get their full text width. A control that a caller moves or resizes afterwards
// makes that its new design; the next resize (or sigdir()) fits again.
class SabitYerlesim : public QObject {
    Q_OBJECT
public:
    explicit SabitYerlesim(QWidget* panel);

    // Fits the visible controls to the panel's current width.
    void sigdir();

    static constexpr int kEnAzAralik = 6;          // gap between two controls of a row
    static constexpr int kEnAzKutuGenisligi = 90;  // text and combo boxes never get narrower

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QRect tasarim(QWidget* w);

    QWidget* m_panel;
    QHash<QWidget*, QRect> m_tasarim;  // design geometry per control
    QHash<QWidget*, QRect> m_yerlesen; // the geometry this object gave it last
    bool m_calisiyor = false;
};
