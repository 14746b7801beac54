#pragma once

#include "tests/support/sayfapenceresi.h"

#include <QApplication>

// The main window (offscreen) over an embedded database file with one sheet
// of type Sayfa, for dealer B1001 on terminal 1. The benchmark adjusts the
// user, flags and settings, then calls ac() to make the window and goster()
// to show it at 1366x768 on its sheet.
template <typename Sayfa>
struct BenchPencere : SayfaPenceresi<Sayfa> {
    BenchPencere(const QString& dosya, const QString& sayfaAdi) : SayfaPenceresi<Sayfa>(dosya), m_sayfaAdi(sayfaAdi) {
        this->user.CariKodu = QStringLiteral("B1001");
        this->user.TerninalNo = 1;
        this->sayfaTanimla(sayfaAdi);
    }
    void goster() {
        this->main->resize(1366, 768);
        this->main->show();
        this->main->showSheet(m_sayfaAdi);
        QApplication::processEvents();
    }

private:
    QString m_sayfaAdi;
};
