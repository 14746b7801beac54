#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>

class QLabel;
class QMovie;

// One picture on a picture tab. A click toggles between fitting the tab
// (aspect kept) and the natural size. The fitted picture is scaled once per
// size of the control, not on every paint. A picture that could not be
// decoded leaves the control empty with a short text on it.
class ResimKutusu : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool sigdir READ sigdir WRITE setSigdir)
public:
    explicit ResimKutusu(QWidget* parent = nullptr);

    void setResim(const QImage& resim);               // a still picture
    void setHareketli(const QByteArray& gifVerisi);   // a GIF, played
    void setHata(const QString& metin);               // nothing shown but the text

    bool sigdir() const { return m_sigdir; }
    void setSigdir(bool sigdir);
    bool resimVar() const;
    QSize resimBoyutu() const;       // of the picture as held (after any scaling down)
    int olceklemeSayisi() const { return m_olcekleme; }  // scalings made for fitting, so far

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    const QPixmap& cizilecek();

    QPixmap m_resim;
    QPixmap m_olcekli;        // m_resim fitted to the control, for m_olcekliKaynak
    qint64 m_olcekliKaynak = 0;
    QMovie* m_film = nullptr;
    QLabel* m_lblHata = nullptr;
    bool m_sigdir = true;
    int m_olcekleme = 0;
};
