#pragma once

#include <QString>
#include <array>

class TProgramUser;
namespace db {
class Query;
class Database;
}

namespace katalog {

// The selection of an image combo: item index (-1 none), the item's value
// (the code sent to the server) and its description (what the user reads).
struct KomboSecimi {
    int index = -1;
    QString deger;
    QString yazi;
};

// Everything the search panel holds, read from its controls whether they
// are shown or not.
struct AramaKriterleri {
    QString hizliArama;   // edtHizliArama
    QString marka;        // cmbMarka text
    QString aracMarka;    // cmbAracMarka text
    QString aracModel;    // cmbModel text
    KomboSecimi durum;    // cmbDurum
    KomboSecimi ana;      // cmbAna
    KomboSecimi alt1;     // cmbAlt1
    KomboSecimi alt2;     // cmbAlt2
    bool kampanya = false;  // chkKmp
    bool yeni = false;      // chkYeni
    bool ldYedek = false;   // chkLDYedek
    QString muadil;         // edtMuadil (equivalence group)
    QString tamamlayici;    // edtTamamlayici
    QString orjinalKodu;    // edtOrjinalKodu
    QString grupKodu;       // edtGrupKodu
};

// At least one criterion is given: a non-empty text, any selected stock-state
// item (its blank first item too) or a ticked box.
bool vrtkontrol(const AramaKriterleri& k);

// The fourteen values the search procedure takes, in its order.
struct AramaParametreleri {
    QString metin, marka, cariKod, anaGrup, altGrup1, altGrup2, aracMarka, aracModel, muadil, tamamlayici,
        stokDurum;
    bool kmp = false, yeni = false, isPlasiyer = false;

    // Binds them by name on the query (empty texts as empty strings, never NULL).
    void yaz(db::Query& q) const;
};

// The parameters for the criteria, the user and the installation's company
// code (some distributors read other controls into the category parameters).
AramaParametreleri aramaParametreleri(const AramaKriterleri& k, const TProgramUser& user, const QString& firma);

// "EXEC <procedure> :METIN,...,:ISPLASIYER" on one line.
QString aramaSql(const QString& prosedur);

// The criteria summary of the search log: "[Hızlı Arama]->{text} " and so on,
// for each criterion present, in a fixed order; categories by description.
QString kriterOzeti(const AramaKriterleri& k);

// The message of a search that found nothing; empty when neither brand,
// campaign, new nor text was given (no message is shown then).
QString bulunamadiMesaji(const AramaKriterleri& k);

// One entry of the search history.
struct GecmisKaydi {
    QString hizliArama;
    bool kampanya = false;
    bool yeni = false;
    int durumIndex = 0;
    QString marka;
    QString aracMarka;
    QString aracModel;
    QString orjinalKodu;
    QString grupKodu;

    static GecmisKaydi from(const AramaKriterleri& k);
    bool operator==(const GecmisKaydi&) const = default;
};

// The last 21 searches (entry 20 the newest) and the position of "<".
class AramaGecmisi {
public:
    static constexpr int Boyut = 21;

    // Drops entry 0, shifts the rest down and stores the search as entry 20.
    void ekle(const GecmisKaydi& kayit);
    // "<": one entry back (from 0 to 20) and that entry.
    const GecmisKaydi& geri();
    void sifirla() { m_konum = 0; }
    int konum() const { return m_konum; }
    const GecmisKaydi& kayit(int i) const { return m_kayitlar[size_t(i)]; }

private:
    std::array<GecmisKaydi, Boyut> m_kayitlar{};
    int m_konum = 0;
};

// The log row of an executed search (TB_ARAMA): who (the sales rep's code
// for reps, else the customer's), terminal, summary, result rows and the
// active time in minutes.
void aramaGunlugeYaz(db::Database& db, const TProgramUser& user, const QString& ozet, int sonuc, double aktifSure);

} // namespace katalog
