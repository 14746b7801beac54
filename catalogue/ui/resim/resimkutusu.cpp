/*
 * Shows one picture, either a still image or a GIF whose current frame replaces it on every frame
 * change. A left click toggles between natural size drawn from the top-left and a fitted copy
 * centred in the widget. The fitted copy is cached in m_olcekli, keyed by widget size, and every
 * change of picture clears it. A GIF that cannot be read clears the picture and shows the message
 * in a centred label created on first use.
 */
#include "catalogue/ui/resim/resimkutusu.h"

#include <QBuffer>
#include <QLabel>
#include <QMouseEvent>
#include <QMovie>
#include <QPainter>
#include <QVBoxLayout>

ResimKutusu::ResimKutusu(QWidget* parent) : QWidget(parent) {
    setContextMenuPolicy(Qt::NoContextMenu);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void ResimKutusu::setResim(const QImage& resim) {
    // Clears the fitted cache so the next paint rescales the new picture.
    m_resim = QPixmap::fromImage(resim);
    m_olcekli = QPixmap();
    update();
}

void ResimKutusu::setHareketli(const QByteArray& gifVerisi) {
    // The buffer and movie are parented to the widget, so they are destroyed with it.
    auto* buf = new QBuffer(this);
    buf->setData(gifVerisi);
    buf->open(QIODevice::ReadOnly);
    m_film = new QMovie(buf, "GIF", this);
    // The first frame is shown at once; a file without one is not a picture.
    if (!m_film->isValid() || !m_film->jumpToFrame(0) || m_film->currentPixmap().isNull()) {
        delete m_film;
        m_film = nullptr;
        setHata(QStringLiteral("Resim açılamadı."));
        return;
    }
    // The first frame is shown before the movie starts.
    m_resim = m_film->currentPixmap();
    connect(m_film, &QMovie::frameChanged, this, [this] {
        m_resim = m_film->currentPixmap();
        m_olcekli = QPixmap();
        update();
    });
    m_film->start();
}

void ResimKutusu::setHata(const QString& metin) {
    m_resim = QPixmap();
    m_olcekli = QPixmap();
    // The label and its layout are created once; later errors only replace the text.
    if (!m_lblHata) {
        m_lblHata = new QLabel(this);
        m_lblHata->setObjectName(QStringLiteral("lblResimHata"));
        m_lblHata->setAlignment(Qt::AlignCenter);
        auto* l = new QVBoxLayout(this);
        l->addWidget(m_lblHata);
    }
    m_lblHata->setText(metin);
}

void ResimKutusu::setSigdir(bool sigdir) {
    m_sigdir = sigdir;
    update();
}

bool ResimKutusu::resimVar() const { return !m_resim.isNull(); }

QSize ResimKutusu::resimBoyutu() const { return m_resim.size(); }

// Returns the unscaled picture when not fitting, when empty, or when fitting gives the same size;
// an 800x600 picture in a 400x400 widget becomes 400x300.
const QPixmap& ResimKutusu::cizilecek() {
    if (!m_sigdir || m_resim.isNull())
        return m_resim;
    const QSize hedef = m_resim.size().scaled(size(), Qt::KeepAspectRatio);
    if (hedef == m_resim.size())
        return m_resim;
    // The fitted copy is kept until the control's size or the picture changes.
    const qint64 anahtar = (qint64(width()) << 32) | quint32(height());
    if (m_olcekli.isNull() || m_olcekliKaynak != anahtar) {
        m_olcekli = m_resim.scaled(hedef, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        m_olcekliKaynak = anahtar;
        ++m_olcekleme;
    }
    return m_olcekli;
}

// Nothing is painted when there is no picture or the widget has no area.
void ResimKutusu::paintEvent(QPaintEvent*) {
    if (m_resim.isNull() || width() <= 0 || height() <= 0)
        return;
    QPainter p(this);
    const QPixmap& pm = cizilecek();
    // Centring offsets: a 400x300 pixmap in a 400x400 widget is drawn at (0, 50).
    if (m_sigdir)
        p.drawPixmap((width() - pm.width()) / 2, (height() - pm.height()) / 2, pm);
    else
        p.drawPixmap(0, 0, pm);
}

// Toggles only when the release is inside the widget, so dragging off before releasing changes
// nothing.
void ResimKutusu::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        setSigdir(!m_sigdir);
    QWidget::mouseReleaseEvent(event);
}
