#pragma once

#include <QLayout>
#include <QList>

// Places its widgets left to right and wraps to a new line when the next one
// does not fit, so no widget is ever squeezed below its size hint (a strip of
// legend panels on a narrow window takes two lines instead of cutting its
// captions). Hidden widgets take no room.
class AkisLayout : public QLayout {
public:
    explicit AkisLayout(QWidget* parent = nullptr, int aralik = 4);
    ~AkisLayout() override;

    void addItem(QLayoutItem* item) override;
    int count() const override { return int(m_ogeler.size()); }
    QLayoutItem* itemAt(int index) const override { return m_ogeler.value(index); }
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return yerlestir(QRect(0, 0, width, 0), false); }
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    int yerlestir(const QRect& alan, bool uygula) const;

    QList<QLayoutItem*> m_ogeler;
    int m_aralik;
};
