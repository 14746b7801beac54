#pragma once

#include "app/core/db/resultset.h"

#include <QString>
#include <array>
#include <memory>
#include <optional>

class TProgramUser;
namespace db {
class Database;
class StoredProc;
} // namespace db

namespace sepet {

// Which rows of the customer's basket a statement covers: the whole basket,
// or the rows this user wrote on this terminal ("Kullanıcı Sepeti").
struct SepetKapsami {
    QString cariKodu;
    QString plasiyermi;
    QString plasiyerKodu;
    int terminalNo = 0;
    bool tumu = true;

    static SepetKapsami kullanicidan(const TProgramUser& user, bool tumu);
};

// The basket's totals, as ap_Sepet's output parameters give them.
struct SepetToplamlari {
    double brutTutar = 0; // @BRUTTUTAR
    double satirIsk = 0;  // @SATIRISK
    double toplamIsk = 0; // @TOPLAMISK
    double kdv = 0;       // @KDV
    double araToplam() const { return brutTutar - toplamIsk; }
    double genelToplam() const { return brutTutar - toplamIsk + kdv; }
};

// The basket's statements. The basket itself is the stored-procedure data
// set `spSepet` (ap_Sepet, command time-out 90 s), opened with `ac`.
class SepetSorgulari {
public:
    explicit SepetSorgulari(db::Database& dbSirket);
    ~SepetSorgulari();

    // Opens the basket of the scope; the totals are read from the outputs.
    void ac(const SepetKapsami& kapsam);
    db::StoredProc& spSepet() { return *m_sp; }
    db::ResultSetPtr sonuc() const;
    bool acik() const;
    bool bos() const;
    SepetToplamlari toplamlar() const;

    // A ticked or cleared row, by its key.
    void onayYaz(qint64 incKeyNo, int onay);
    // Every row of the scope ticked (1) or cleared (0).
    void tumunuSec(const SepetKapsami& kapsam, bool onay);
    // "EXEC ap_SepetDeleteID :KEY".
    void satirSil(qint64 incKeyNo);
    // "EXEC ap_SepetDelete ..." for the scope.
    void sepetSil(const SepetKapsami& kapsam);

    // The customer a transfer goes to: code and title, or nothing when the
    // code is unknown (or outside the rep's customers).
    struct Cari {
        QString kod;
        QString isim;
    };
    std::optional<Cari> cariBul(const QString& cariKod, const QString& cariPlasiyerKodu);
    // Moves the selected rows of the scope to another customer.
    void cariDegistir(const QString& eskiCariKod, const QString& yeniCariKod, const QString& plasiyerKodu,
                      bool tumSepet);

    // One line of a saved order: quantity and the six discounts, in a
    // transaction of its own unless the caller holds one. Throws on failure
    // (the line is then as it was).
    void siparisSatiriGuncelle(qint64 incKeyNo, double miktar, const std::array<double, 6>& iskontolar);

private:
    db::Database& m_db;
    std::unique_ptr<db::StoredProc> m_sp;
};

} // namespace sepet
