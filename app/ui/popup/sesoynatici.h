#pragma once

#include <QHash>
#include <QString>

class QSoundEffect;

// Plays one of the program's sounds. The program plays through Qt
// Multimedia; tests count the plays without audio hardware.
class SesOynatici {
public:
    virtual ~SesOynatici() = default;
    // Starts the sound stored in the program's resources under `kaynakAdi`
    // (":/<kaynakAdi>", a wave file) and returns at once.
    virtual void oynat(const QString& kaynakAdi) = 0;
};

// The alert sound of the program: the approval queue and the payment check.
inline QString sesKaynagi() {
    return QStringLiteral("ses_wav");
}

// Plays resource sounds asynchronously from memory with QSoundEffect; each
// sound is loaded once and kept. Without an audio device nothing is heard
// and nothing fails. Lives on the user-interface thread.
class KaynakSesOynatici : public SesOynatici {
public:
    KaynakSesOynatici();
    ~KaynakSesOynatici() override;
    void oynat(const QString& kaynakAdi) override;

private:
    QHash<QString, QSoundEffect*> m_sesler;
};
