// The per-firm layouts the program carries, keyed by the installation's
// company code (FCompanyBr). Adding a distributor's layout is adding an entry
// here; the kinds of change are described in firmaayarlari.h.
#include "app/core/grid/firmaayarlari.h"

namespace grid {

namespace {

// Read by firmaTablosuOku when the table is first requested. A key or value it rejects only adds a
// line to hatalar and leaves out that one change, so a mistake in an entry does not stop the other
// entries or the program. hedef may be a single name or an array of names. The mmStokHareket
// entry's kosul limits that change to users whose Plasiyermi reads "E", which sagliyor compares
// with isPlasiyer(). Company codes are looked up exactly first and then without regard to case.
const char kTablo[] = R"json({
"Balvin": [
    {"hedef": ["lblAnaUrun", "cmbAna", "cmbAlt1", "cmbAlt2"], "gorunur": false},
    {"hedef": "lblAltUrun1", "yazi": "Orjinal Kodu"},
    {"hedef": "lblAltUrun2", "yazi": "Grup Kodu"},
    {"hedef": "edtGrupKodu", "gorunur": true, "sol": 385, "ust": 46},
    {"hedef": "edtOrjinalKodu", "gorunur": true, "sol": 385, "ust": 25},
    {"hedef": "grdEvrakViewCiroAdi", "gorunur": true},
    {"hedef": "edtHizliArama", "genislik": 400},
    {"hedef": "btnGorunum", "gorunur": true}
],
"Kordin": [
    {"hedef": "mnItemSepet_Excel", "gorunur": true},
    {"hedef": ["lblAnaUrun", "cmbAna", "lblAltUrun1", "cmbAlt1", "lblAltUrun2", "cmbAlt2",
               "lblAracMarka", "cmbAracMarka", "lblModel", "cmbModel", "btnSepetSil"], "gorunur": false},
    {"hedef": "btnSiparisIslem", "gorunur": true},
    {"hedef": "btnGorunum", "gorunur": true, "ust": 4, "yukseklik": 37},
    {"hedef": ["lblHizliArama", "edtHizliArama", "btnBul", "btnTemizle", "btnOnceki"], "ust": 4},
    {"hedef": ["lblTedarikci", "lblDurum", "chkKmp"], "ust": 38},
    {"hedef": ["cmbMarka", "cmbDurum", "chkYeni"], "ust": 62},
    {"hedef": "Panel41", "yukseklik": 91},
    {"hedef": "grdYaslandirmaViewS1", "yazi": "[1,15]"},
    {"hedef": "grdYaslandirmaViewS2", "yazi": "[16,30]"},
    {"hedef": "grdYaslandirmaViewS3", "yazi": "[31-45]"},
    {"hedef": "grdYaslandirmaViewS4", "yazi": "[46-60]"},
    {"hedef": "grdYaslandirmaViewS5", "yazi": "[61-90"},
    {"hedef": "grdYaslandirmaViewS6", "yazi": "[91-360]"},
    {"hedef": "grdAramaViewAciklama", "yazi": "fiyat değiştirme", "gorunur": true, "sonra": "grdAramaViewRafKodu"},
    {"hedef": "mmStokHareket", "gorunur": true, "kosul": {"Plasiyermi": "E"}}
],
"velmora": [
    {"hedef": "StyleKampanya", "ozellik": {"bold": false}},
    {"hedef": "btnFinans", "yazi": "Cari Hesap"},
    {"hedef": "btnGorunum", "gorunur": true},
    {"hedef": "grdYaslandirmaViewS1", "yazi": "[-360,0]"},
    {"hedef": "grdYaslandirmaViewS2", "yazi": "[1,30]"},
    {"hedef": "grdYaslandirmaViewS3", "yazi": "[31-60]"},
    {"hedef": "grdYaslandirmaViewS4", "yazi": "[61-90]"},
    {"hedef": "grdYaslandirmaViewS5", "yazi": "[91-120"},
    {"hedef": "grdYaslandirmaViewS6", "yazi": "[121-1800]"},
    {"hedef": "grdAramaView", "ozellik": {"gridLineColor": "#3A3A3A"}},
    {"hedef": ["lblAnaUrun", "cmbAna", "lblAltUrun1", "cmbAlt1", "lblAltUrun2", "cmbAlt2", "lblModel", "cmbModel"],
     "gorunur": false},
    {"hedef": "edtHizliArama", "genislik": 450},
    {"hedef": ["cmbMarka", "cmbAracMarka", "cmbDurum"], "genislik": 220, "yukseklik": 24},
    {"hedef": ["btnBul", "btnTemizle"], "yukseklik": 30},
    {"hedef": "btnOnceki", "yazi": "Geri"}
]
})json";

} // namespace

// The function-local static is built on the first call only; C++ guarantees a single
// initialisation even when first calls happen at the same time. Every later call returns the same
// table, including any hatalar produced while reading kTablo.
const FirmaTablosu& yerlesikFirmaTablosu() {
    static const FirmaTablosu tablo = firmaTablosuOku(QByteArray(kTablo));
    return tablo;
}

} // namespace grid
