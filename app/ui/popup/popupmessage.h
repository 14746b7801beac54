#pragma once

#include <QPixmap>
#include <QWidget>
#include <functional>

class QLabel;
class QTimer;

// The fade of a desktop alert: opacity steps in and out and the time it
// stays fully shown, in milliseconds.
struct PopupZamanlama {
    int girisAraligi = 25;
    int girisAdimi = 10;
    int gorunme = 3000;
    int cikisAraligi = 50;
    int cikisAdimi = 10;
};

// A self-freeing desktop alert at the bottom right of the screen: a header,
// a 32 × 32 picture and the message; it fades in, stays, fades out and frees
// itself. A click runs the click handler and closes it at once.
class TPopupMessage : public QWidget {
    Q_OBJECT
public:
    TPopupMessage(const QString& baslik, const QString& mesaj, const QPixmap& resim,
                  std::function<void()> tiklaninca, const PopupZamanlama& zamanlama = {});

    // Shows it at the bottom right of the primary screen's work area and
    // starts the fade.
    void goster();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    enum class Evre { Giris, Gorunme, Cikis };
    void adim();

    std::function<void()> m_tiklaninca;
    PopupZamanlama m_zaman;
    QTimer* m_zamanlayici;
    Evre m_evre = Evre::Giris;
    int m_adim = 0;
};

// The program's desktop alert: header "Uyari (<iCount>)", the message and
// the alert picture; `tiklaninca` runs when the user clicks it. Answers the
// alert (it frees itself).
TPopupMessage* PopupMessage(const QString& sMessage, const QString& iCount, std::function<void()> tiklaninca,
                            const PopupZamanlama& zamanlama = {});
