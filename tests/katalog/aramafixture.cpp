/*
 * Builds the search-sheet window over the catalogue fixture and gives tests small probes into it.
 * The constructor sets the logged-in user and server settings before ac() opens the window. The
 * page callbacks it registers only count or record what the sheet asks for into the fixture's
 * public lists, so tests can check them afterwards. param and kodlar read back the last search and
 * the grid, while logCount and lastLogSummary query the TB_ARAMA table of the fixture database.
 */
#include "tests/katalog/aramafixture.h"

#include "app/ui/grid/gridview.h"
#include "orderdb/engine/embeddedengine.h"

AramaFrame::AramaFrame() : SayfaPenceresi(kf.t().path()) {
    user.CariKodu = QStringLiteral("TB01");
    user.Plasiyermi = QStringLiteral("H");
    user.Aramayapsin = true;
    user.TerninalNo = 3;
    props.ZKTHost = false;
    sayfaTanimla(QStringLiteral("tabArama"), [this](Baglam& b, TfrmListeMain&) {
        b.baglantiKontrol = [this] {
            ++baglantiKontrolleri;
            return baglantiAcik;
        };
        b.resimGoster = [this](const QString& kod, const QString&, GridView* liste) {
            resimler << kod;
            resimListeleri << liste;
        };
        b.stokHareket = [this](const QString& kod, const QString& ad) { hareketler << u"tüm|" + kod + u'|' + ad; };
        b.cariStokHareket = [this](const QString& kod, const QString& ad) { hareketler << u"cari|" + kod + u'|' + ad; };
        b.siparisEkle = [this](const QString& kod, const QString& kaynak) { siparisEklenen << kod + u'|' + kaynak; };
        b.muadilSiparis = [this](const QString& grup) { muadilPencereleri << grup; };
        b.yazarkenAraBaglantisi = [this]() -> std::unique_ptr<db::Engine> {
            // A test can set yazarkenMotor to supply its own connection; when it is unset, each
            // call opens a new embedded engine on the fixture file.
            if (yazarkenMotor)
                return yazarkenMotor();
            return std::make_unique<orderdb::EmbeddedEngine>(kf.t().path());
        };
    });
    ac();
    sayfa->listeleriYukle();
}

QVariant AramaFrame::param(const QString& name) const {
    button("btnBul")->click();
    const db::ParamList& p = sayfa->sonuc().params();
    const int i = db::indexOfParam(p, name);
    return i < 0 ? QVariant(QStringLiteral("<none>")) : p[i].value;
}

QStringList AramaFrame::kodlar() const {
    QStringList out;
    const auto r = sayfa->grid()->result();
    if (!r)
        return out;
    const int c = r->columnIndex(QStringLiteral("stok_kodu"));
    for (int row : sayfa->grid()->rowsInViewOrder())
        out << r->at(row, c).toString();
    return out;
}

int AramaFrame::logCount() { return kf.t().scalar(QStringLiteral("SELECT COUNT(*) FROM TB_ARAMA")).toInt(); }

QString AramaFrame::lastLogSummary() {
    return kf.t().scalar(QStringLiteral("SELECT KISIT1 FROM TB_ARAMA ORDER BY ID DESC LIMIT 1")).toString();
}

// Answers -1 when no item's data matches, which includes an empty combo.
int AramaFrame::itemOf(QComboBox* c, const QString& value) {
    for (int i = 0; i < c->count(); ++i)
        if (c->itemData(i).toString() == value)
            return i;
    return -1;
}
