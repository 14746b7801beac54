#pragma once

#include "app/core/db/query.h"
#include "catalogue/ui/arama/tfrmaramasayfasi.h"
#include "tests/support/katalogfixture.h"
#include "tests/support/sayfapenceresi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

// The main window with the search sheet over the catalogue fixture, logged in
// as customer TB01 (with the search right) unless a test changes the user.
struct AramaFrame : KatalogVerisi, SayfaPenceresi<TfrmAramaSayfasi> {
    int baglantiKontrolleri = 0;
    bool baglantiAcik = true;  // what the reconnect check answers
    QStringList resimler;      // stock codes whose picture was asked for
    QList<GridView*> resimListeleri;  // the list given with each, or none
    QStringList hareketler;    // movement lists asked for: "tüm|kod|ad" or "cari|kod|ad"
    QStringList siparisEklenen;  // "stok kodu|kaynak"
    QStringList muadilPencereleri;
    // The connection of the search as you type (made on its worker thread);
    // unset: an embedded connection to the fixture file.
    std::function<std::unique_ptr<db::Engine>()> yazarkenMotor;

    AramaFrame();

    QLineEdit* edit(const char* name) const { return w<QLineEdit>(name); }
    QComboBox* combo(const char* name) const { return w<QComboBox>(name); }
    QCheckBox* check(const char* name) const { return w<QCheckBox>(name); }
    QPushButton* button(const char* name) const { return w<QPushButton>(name); }

    // Presses "Bul" and answers the value of one search parameter.
    QVariant param(const QString& name) const;
    QStringList kodlar() const;  // stock codes of the shown result, in view order
    int logCount();
    QString lastLogSummary();
    // Index of the combo item whose value is `value`.
    static int itemOf(QComboBox* c, const QString& value);
};
