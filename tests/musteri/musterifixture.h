#pragma once

#include "ordering/ui/musteri/musterisecimi.h"
#include "tests/support/fixture.h"
#include "tests/support/sayfapenceresi.h"

#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>

class ProgramOturumu;

// A sheet that counts how often it was shown (the basket sheet's stand-in).
class SayanSayfa : public WorkSheet {
public:
    using WorkSheet::WorkSheet;
    void sheetShown() override { ++gosterim; }
    int gosterim = 0;
};

struct MusteriVerisi {
    TestOrderDb t;
};

// The main window over the fixture database with the customer feature wired
// as the program wires it, logged in as sales rep P01 or as customer `cari`.
// The search sheet and the other features' checks are recorded, not run;
// `sayfa` is the basket sheet's stand-in.
struct MusteriFrame : MusteriVerisi, SayfaPenceresi<SayanSayfa> {
    std::unique_ptr<ProgramOturumu> oturum;  // the session's own steps, when asked for
    std::unique_ptr<MusteriSecimi> secim;
    QStringList olaylar;  // "temizle", "bul", "baglanti", "VadeKontrol", "CekSenetUyari", "Yaslandirma:<kod>"
    bool kriterVar = false;
    bool baglantiVar = true;

    // A sales rep (P01, its restriction from the database) or a customer user.
    // With `oturumla` the session's start-up steps are installed first, as
    // the program does.
    explicit MusteriFrame(const QString& cari = QString(), bool oturumla = false);
    ~MusteriFrame();

    QString plasiyerKisiti() const;
    // A row of VW_CARI as the server gives it.
    QVariant cariAlani(const QString& kod, const QString& alan);
    QStringList kodlar(const QString& sql, const db::ParamList& params = {});
    QStringList statusTexts() const;

    // Answers the next lookup dialog: types `kod` into its code box, searches
    // and takes the row (empty: cancels). `satirlar` receives the codes the
    // dialog listed before the choice.
    static void rehberdeSec(const QString& kod, QStringList* satirlar = nullptr);
    // Runs `f` on the next modal dialog that opens.
    // The watcher is returned so that a test can stop it when no dialog came.
    static QTimer* modaldaCalistir(std::function<void(QWidget*)> f);
};
