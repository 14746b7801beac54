/*
 * Shows a fading desktop alert. The constructor builds a frameless, always-on-top tool-tip window
 * that frees itself on close, and connects its single timer to adim. goster sizes and places the
 * window and starts the timer. adim then advances a three-phase state machine (fade in, hold, fade
 * out) on each timeout until it closes the window. A click stops the timer and closes the alert at
 * once, and PopupMessage builds and shows one with the warning picture.
 */
#include "app/ui/popup/popupmessage.h"

#include "app/ui/dialogs/dialogicons.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

// The tool-tip flag and WA_ShowWithoutActivating keep the alert from taking focus from the window
// the user is working in. The timer is parented to the widget, so it is freed with it.
TPopupMessage::TPopupMessage(const QString& baslik, const QString& mesaj, const QPixmap& resim,
                             std::function<void()> tiklaninca, const PopupZamanlama& zamanlama)
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_tiklaninca(std::move(tiklaninca)), m_zaman(zamanlama), m_zamanlayici(new QTimer(this)) {
    setObjectName(QStringLiteral("PopupMessage"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setCursor(Qt::PointingHandCursor);
    setAutoFillBackground(true);

    auto* lblBaslik = new QLabel(baslik, this);
    lblBaslik->setObjectName(QStringLiteral("lblBaslik"));
    QFont kalin = lblBaslik->font();
    kalin.setBold(true);
    lblBaslik->setFont(kalin);
    auto* lblResim = new QLabel(this);
    lblResim->setObjectName(QStringLiteral("lblResim"));
    lblResim->setFixedSize(32, 32);
    lblResim->setScaledContents(true);
    lblResim->setPixmap(resim);
    auto* lblMesaj = new QLabel(mesaj, this);
    lblMesaj->setObjectName(QStringLiteral("lblMesaj"));
    lblMesaj->setWordWrap(true);

    auto* govde = new QHBoxLayout;
    govde->addWidget(lblResim, 0, Qt::AlignTop);
    govde->addWidget(lblMesaj, 1);
    auto* yerlesim = new QVBoxLayout(this);
    yerlesim->setContentsMargins(10, 8, 10, 10);
    yerlesim->addWidget(lblBaslik);
    yerlesim->addLayout(govde);
    setFixedWidth(300);
    setMinimumHeight(80);

    connect(m_zamanlayici, &QTimer::timeout, this, &TPopupMessage::adim);
}

void TPopupMessage::goster() {
    adjustSize();
    if (const QScreen* ekran = QGuiApplication::primaryScreen()) {
        const QRect alan = ekran->availableGeometry();
        // adjustSize runs first so width() and height() are final. The alert then sits 8 pixels
        // inside the right and bottom edges of the available geometry; without a primary screen it
        // keeps its default position.
        move(alan.right() - width() - 8, alan.bottom() - height() - 8);
    }
    setWindowOpacity(0.0);
    show();
    m_evre = Evre::Giris;
    m_adim = 0;
    m_zamanlayici->start(m_zaman.girisAraligi);
}

void TPopupMessage::adim() {
    switch (m_evre) {
    case Evre::Giris:
        ++m_adim;
        // With the defaults the opacity goes 0.1, 0.2 … 1.0 over 10 ticks of 25 ms, about 250 ms
        // in all. qMax avoids a division by zero: with girisAdimi 0 the first tick gives full
        // opacity and moves straight on to the hold.
        setWindowOpacity(double(m_adim) / qMax(1, m_zaman.girisAdimi));
        if (m_adim >= m_zaman.girisAdimi) {
            m_evre = Evre::Gorunme;
            // Restarting the timer with the hold time makes the next timeout come once, after
            // gorunme (3000 ms by default).
            m_zamanlayici->start(m_zaman.gorunme);
        }
        break;
    case Evre::Gorunme:
        m_evre = Evre::Cikis;
        m_adim = 0;
        m_zamanlayici->start(m_zaman.cikisAraligi);
        break;
    case Evre::Cikis:
        ++m_adim;
        // With the defaults the opacity drops from 0.9 to 0.0 over 10 ticks of 50 ms. close() then
        // frees the widget because of WA_DeleteOnClose.
        setWindowOpacity(1.0 - double(m_adim) / qMax(1, m_zaman.cikisAdimi));
        if (m_adim >= m_zaman.cikisAdimi) {
            m_zamanlayici->stop();
            close();
        }
        break;
    }
}

void TPopupMessage::mousePressEvent(QMouseEvent* event) {
    event->accept();
    m_zamanlayici->stop();
    // The handler may show other windows; the alert goes first.
    auto tiklaninca = m_tiklaninca;
    close();
    if (tiklaninca)
        tiklaninca();
}

TPopupMessage* PopupMessage(const QString& sMessage, const QString& iCount, std::function<void()> tiklaninca,
                            const PopupZamanlama& zamanlama) {
    const QPixmap resim = dialogPixmap(QStringLiteral(":/icons/uyari.svg"), QSize(32, 32));
    // iCount is shown exactly as given inside the parentheses. The returned pointer becomes
    // invalid once the alert closes, so a caller must not keep it past the fade or a click.
    auto* p = new TPopupMessage(QStringLiteral("%1 (%2)").arg(QStringLiteral("Uyari"), iCount), sMessage,
                                resim, std::move(tiklaninca), zamanlama);
    p->goster();
    return p;
}
