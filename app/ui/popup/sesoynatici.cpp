#include "app/ui/popup/sesoynatici.h"

#include "app/ui/dialogs/dialogicons.h"

#include <QSoundEffect>
#include <QUrl>

KaynakSesOynatici::KaynakSesOynatici() = default;

KaynakSesOynatici::~KaynakSesOynatici() {
    qDeleteAll(m_sesler);
}

void KaynakSesOynatici::oynat(const QString& kaynakAdi) {
    QSoundEffect*& ses = m_sesler[kaynakAdi];
    if (!ses) {
        ensureDialogResources();
        ses = new QSoundEffect;
        ses->setSource(QUrl(QStringLiteral("qrc:/") + kaynakAdi));
    }
    // A sound still loading starts once it is ready; one still playing starts again.
    ses->play();
}
