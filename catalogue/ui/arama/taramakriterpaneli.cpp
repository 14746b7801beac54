/*
 * Builds the search sheet's criteria panel and turns its controls into search criteria. The
 * constructor places every label and box at fixed pixel positions and fills the stock-state list
 * from a static table. The other lists come from `katalog::KriterListeleri` on request:
 * `listeleriYukle` once, `firmaListeleriniYukle` after the distributor's layout is applied, and
 * the vehicle-model and sub-category lists whenever the make or main category changes. `kriterler`
 * reads every box, including the hidden ones, into one `AramaKriterleri`. `eventFilter` turns
 * Enter in any watched box into a click on "Bul" while that button is the default.
 */
#include "catalogue/ui/arama/taramakriterpaneli.h"

#include "app/core/db/query.h"
#include "app/ui/grid/kolonrutinleri.h"
#include "app/ui/widgets/sabityerlesim.h"
#include "catalogue/core/stokbilgi/stokipuclari.h"
#include "catalogue/ui/stokbilgi/katalogsimgeleri.h"
#include "catalogue/ui/stokbilgi/tfrmtedarikci.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

// The items of the stock-state filter: value, description and the stock
// state whose icon it shows (empty: the filter's own to-order icon).
struct DurumOgesi {
    // The value stored as the item's data; `kriterler` reads it back as `KomboSecimi::deger`.
    const char* deger;
    const char* aciklama;
};
// The first entry is the blank choice, and its value is a single space. "S4" gets its own icon
// below; the other values get their icon from `filtreStokDurumKodu`.
const DurumOgesi kDurumlar[] = {
    {" ", ""},           {"S1", "Var"}, {"S2", "Kritik"}, {"S3", "Tedarik Sürecinde"}, {"S4", "Sipariş İle"},
    {"S5", "Yok"},       {"S6", "Arayınız"}, {"S7", "Mal Kabul Aşamasında"},
};

// Moves the label down 4 px so its text lines up with a 24 px control placed at the same y.
QLabel* etiket(const char* name, const char* text, QWidget* parent, int x, int y) {
    auto* l = new QLabel(QString::fromUtf8(text), parent);
    l->setObjectName(QLatin1String(name));
    l->move(x, y + 4);
    l->adjustSize();
    return l;
}

// Sets name and geometry and returns the same pointer, so a control can be created, placed and
// stored in one expression.
template <typename W>
W* yerlestir(W* w, const char* name, int x, int y, int width, int height = 24) {
    w->setObjectName(QLatin1String(name));
    w->setGeometry(x, y, width, height);
    return w;
}

} // namespace

TAramaKriterPaneli::TAramaKriterPaneli(db::Database& db, QWidget* parent) : QFrame(parent), m_db(db), m_listeler(db) {
    setObjectName(QStringLiteral("pnlSearchNew"));
    // Three rows of controls, at y 4, 33 and 62, each 24–26 px high, fit in 92 px.
    setFixedHeight(92);

    // Controls sit at fixed positions: the distributors' layouts move them by pixel.
    QWidget* p = this;
    etiket("lblHizliArama", "Hızlı Arama", p, 8, 4);
    m_edtHizliArama = yerlestir(new QLineEdit(p), "edtHizliArama", 120, 4, 300);
    // Watched for Enter and for a double-click, which selects the whole text.
    m_edtHizliArama->installEventFilter(this);
    m_btnBul = yerlestir(new QPushButton(QStringLiteral("Bul"), p), "btnBul", 430, 3, 70, 26);
    m_btnBul->setDefault(true);
    m_btnTemizle = yerlestir(new QPushButton(QStringLiteral("Temizle"), p), "btnTemizle", 505, 3, 70, 26);
    m_btnOnceki = yerlestir(new QPushButton(QStringLiteral("<"), p), "btnOnceki", 580, 3, 30, 26);
    m_btnOnceki->setToolTip(QStringLiteral("Önceki Aramalar"));
    m_btnGorunum = yerlestir(new QPushButton(QStringLiteral("Katalog Görünüm"), p), "btnGorunum", 615, 3, 120, 26);
    m_btnGorunum->setToolTip(QStringLiteral("Görünüm"));
    // The sheet reads "Tag" to know the current view: 0 means the list view is shown and a click
    // switches to the catalogue view.
    m_btnGorunum->setProperty("Tag", 0);
    m_btnGorunum->setVisible(false);
    m_chkKmp = yerlestir(new QCheckBox(QStringLiteral("Kampanya"), p), "chkKmp", 750, 4, 100);
    m_chkYeni = yerlestir(new QCheckBox(QStringLiteral("Yeni Ürün"), p), "chkYeni", 860, 4, 100);
    m_chkLDYedek = yerlestir(new QCheckBox(QStringLiteral("Yedek Parça"), p), "chkLDYedek", 970, 4, 110);
    m_chkLDYedek->setVisible(false);

    // The label keeps no member pointer; `eventFilter` recognises it by this object name.
    auto* tedarikci = etiket("lblTedarikci", "Tedarikçi", p, 8, 33);
    tedarikci->setToolTip(QStringLiteral("Tüm Liste için Tıklayınız"));
    tedarikci->setCursor(Qt::PointingHandCursor);
    tedarikci->installEventFilter(this);
    m_cmbMarka = yerlestir(new QComboBox(p), "cmbMarka", 120, 33, 180);
    m_cmbMarka->setEditable(true);
    m_cmbMarka->setInsertPolicy(QComboBox::NoInsert);
    etiket("lblAracMarka", "Araç Marka", p, 350, 33);
    m_cmbAracMarka = yerlestir(new QComboBox(p), "cmbAracMarka", 430, 33, 150);
    etiket("lblModel", "Araç Model", p, 590, 33);
    m_cmbModel = yerlestir(new QComboBox(p), "cmbModel", 670, 33, 150);
    etiket("lblDurum", "Stok Durumu", p, 830, 33);
    m_cmbDurum = yerlestir(new QComboBox(p), "cmbDurum", 920, 33, 190);
    // Each item shows its description and stores its value. An empty code from
    // `filtreStokDurumKodu` gives an item with no icon, as for the blank first entry.
    for (const DurumOgesi& d : kDurumlar) {
        const QString deger = QLatin1String(d.deger);
        const QString kod = katalog::filtreStokDurumKodu(deger);
        const QIcon icon = deger == QLatin1String("S4") ? katalog::siparisIleSimgesi()
                           : kod.isEmpty()              ? QIcon()
                                                        : katalog::stokDurumSimgesi(kod);
        m_cmbDurum->addItem(icon, QString::fromUtf8(d.aciklama), deger);
    }
    // Nothing is chosen at start, so `kriterler` reports index -1 for the state.
    m_cmbDurum->setCurrentIndex(-1);

    etiket("lblAnaUrun", "Ürün Ana Kategori", p, 8, 62);
    m_cmbAna = yerlestir(new QComboBox(p), "cmbAna", 120, 62, 200);
    // A blank item with the value " " lets the user go back to "no main category" once the list is
    // filled.
    m_cmbAna->addItem(QString(), QStringLiteral(" "));
    m_cmbAna->setCurrentIndex(-1);
    etiket("lblAltUrun1", "Ürün Alt Kategori", p, 330, 62);
    m_cmbAlt1 = yerlestir(new QComboBox(p), "cmbAlt1", 440, 62, 200);
    m_cmbAlt1->addItem(QString(), QStringLiteral(" "));
    m_cmbAlt1->setCurrentIndex(-1);
    etiket("lblAltUrun2", "Alt Ürün Grubu 2", p, 650, 62);
    m_cmbAlt2 = yerlestir(new QComboBox(p), "cmbAlt2", 760, 62, 200);
    // Unlike the two boxes above, this one gets no blank item, because
    // `actAltKategori2LoadExecute` fills it with a full refill.
    m_cmbAlt2->setCurrentIndex(-1);

    // These two are never shown. Their text only carries the equivalent and complementary searches
    // into `kriterler`.
    m_edtMuadil = yerlestir(new QLineEdit(p), "edtMuadil", 0, 0, 10);
    m_edtMuadil->setVisible(false);
    m_edtTamamlayici = yerlestir(new QLineEdit(p), "edtTamamlayici", 0, 0, 10);
    m_edtTamamlayici->setVisible(false);
    m_edtOrjinalKodu = yerlestir(new QLineEdit(p), "edtOrjinalKodu", 970, 62, 140);
    m_edtOrjinalKodu->setPlaceholderText(QStringLiteral("Orjinal Kodu"));
    m_edtOrjinalKodu->setVisible(false);
    m_edtGrupKodu = yerlestir(new QLineEdit(p), "edtGrupKodu", 1120, 62, 140);
    m_edtGrupKodu->setPlaceholderText(QStringLiteral("Grup Kodu"));
    m_edtGrupKodu->setVisible(false);

    // Enter in any criteria control searches while "Bul" is the default button.
    for (QWidget* w : {static_cast<QWidget*>(m_cmbMarka), static_cast<QWidget*>(m_cmbAracMarka),
                       static_cast<QWidget*>(m_cmbModel), static_cast<QWidget*>(m_cmbDurum),
                       static_cast<QWidget*>(m_cmbAna), static_cast<QWidget*>(m_cmbAlt1),
                       static_cast<QWidget*>(m_cmbAlt2), static_cast<QWidget*>(m_chkKmp),
                       static_cast<QWidget*>(m_chkYeni), static_cast<QWidget*>(m_chkLDYedek),
                       static_cast<QWidget*>(m_edtOrjinalKodu), static_cast<QWidget*>(m_edtGrupKodu)})
        w->installEventFilter(this);
    // The brand box is editable, so its key presses go to its inner line edit. The Enter filter
    // has to be installed there as well.
    if (QLineEdit* e = m_cmbMarka->lineEdit())
        e->installEventFilter(this);

    // Picking a make reloads the models, and picking a main category reloads the first sub
    // category list. The loaders and `temizle` block these signals where a reload is not wanted.
    connect(m_cmbAracMarka, &QComboBox::currentIndexChanged, this, &TAramaKriterPaneli::cmbAracMarkaChange);
    connect(m_cmbAna, &QComboBox::currentIndexChanged, this, &TAramaKriterPaneli::cmbAnaChange);
    // The pixel positions stay where they fit; at narrow widths nothing overlaps or is cut.
    new SabitYerlesim(this);
}

// Reads every box, shown or hidden. Free-text boxes give their text. List boxes give their index,
// data and text.
katalog::AramaKriterleri TAramaKriterPaneli::kriterler() const {
    const auto secim = [](const QComboBox* c) {
        katalog::KomboSecimi s;
        s.index = c->currentIndex();
        // With no selection (index -1), `deger` and `yazi` keep their defaults.
        if (s.index >= 0) {
            s.deger = c->currentData().toString();
            s.yazi = c->currentText();
        }
        return s;
    };
    katalog::AramaKriterleri k;
    k.hizliArama = m_edtHizliArama->text();
    k.marka = m_cmbMarka->currentText();
    k.aracMarka = m_cmbAracMarka->currentText();
    k.aracModel = m_cmbModel->currentText();
    k.durum = secim(m_cmbDurum);
    k.ana = secim(m_cmbAna);
    k.alt1 = secim(m_cmbAlt1);
    k.alt2 = secim(m_cmbAlt2);
    k.kampanya = m_chkKmp->isChecked();
    k.yeni = m_chkYeni->isChecked();
    k.ldYedek = m_chkLDYedek->isChecked();
    k.muadil = m_edtMuadil->text();
    k.tamamlayici = m_edtTamamlayici->text();
    k.orjinalKodu = m_edtOrjinalKodu->text();
    k.grupKodu = m_edtGrupKodu->text();
    return k;
}

void TAramaKriterPaneli::temizle() {
    // Blocks the signals so that resetting the make and the main category does not start model or
    // sub-category loads.
    const QSignalBlocker b1(m_cmbAracMarka), b2(m_cmbAna);
    for (QLineEdit* e : {m_edtHizliArama, m_edtMuadil, m_edtTamamlayici, m_edtGrupKodu, m_edtOrjinalKodu})
        e->clear();
    m_cmbMarka->setCurrentIndex(-1);
    m_cmbMarka->setEditText(QString());
    m_cmbAracMarka->setCurrentIndex(-1);
    for (QCheckBox* c : {m_chkKmp, m_chkYeni, m_chkLDYedek})
        c->setChecked(false);
    for (QComboBox* c : {m_cmbModel, m_cmbAna, m_cmbDurum, m_cmbAlt2})
        c->setCurrentIndex(-1);
    // The sub category and model lists depend on another box's choice, so they are emptied rather
    // than only deselected. They are refilled on the next make or category change.
    m_cmbAlt1->clear();
    m_cmbModel->clear();
}

void TAramaKriterPaneli::setMuadil(const QString& muadilKod) { m_edtMuadil->setText(muadilKod); }

void TAramaKriterPaneli::setTamamlayici(const QString& uyeListesi) { m_edtTamamlayici->setText(uyeListesi); }

void TAramaKriterPaneli::gecmisiYukle(const katalog::GecmisKaydi& k) {
    m_edtHizliArama->setText(k.hizliArama);
    m_chkKmp->setChecked(k.kampanya);
    m_chkYeni->setChecked(k.yeni);
    m_cmbMarka->setEditText(k.marka);
    // Selects the matching item. If there is no match, the index becomes -1, and an editable box
    // still shows the remembered text.
    const auto metniSec = [](QComboBox* c, const QString& text) {
        const int i = c->findText(text);
        c->setCurrentIndex(i);
        if (i < 0 && c->isEditable())
            c->setEditText(text);
    };
    {
        // Blocked so that `cmbAracMarkaChange` does not load models here. The models are loaded
        // explicitly below, and only for a non-empty make.
        const QSignalBlocker b(m_cmbAracMarka);
        metniSec(m_cmbAracMarka, k.aracMarka);
    }
    // The models of the make, so the model can be chosen again.
    m_cmbModel->clear();
    if (!k.aracMarka.isEmpty())
        actModelLoadExecute();
    metniSec(m_cmbModel, k.aracModel);
    // A remembered index beyond the current list is cleared to -1. For example, index 9 with 8
    // items gives no selection.
    m_cmbDurum->setCurrentIndex(k.durumIndex < m_cmbDurum->count() ? k.durumIndex : -1);
    m_edtGrupKodu->setText(k.grupKodu);
    m_edtOrjinalKodu->setText(k.orjinalKodu);
}

bool TAramaKriterPaneli::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_edtHizliArama && event->type() == QEvent::MouseButtonDblClick) {
        m_edtHizliArama->selectAll();
        return true;
    } else if (watched->objectName() == QLatin1String("lblTedarikci") && event->type() == QEvent::MouseButtonRelease) {
        lblTedarikciClick();
        return true;
    } else if (event->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(event);
        // Enter triggers "Bul" only while it is the default button and enabled. The sheet drops
        // the default while its grid has focus and disables the button during a search. In those
        // cases the key passes on unchanged.
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && m_btnBul->isDefault() &&
            m_btnBul->isEnabled()) {
            m_btnBul->click();
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

void TAramaKriterPaneli::lblTedarikciClick() {
    // Opens a modal supplier list with the main window as parent.
    TfrmTedarikci w(m_db, window());
    if (w.exec() == QDialog::Accepted && !w.secilenMarka().isEmpty()) {
        const int i = m_cmbMarka->findText(w.secilenMarka());
        // A brand missing from the list leaves the index at -1 and is typed into the editable box
        // instead.
        m_cmbMarka->setCurrentIndex(i);
        if (i < 0)
            m_cmbMarka->setEditText(w.secilenMarka());
    }
    // A search is requested whenever the box holds text afterwards, including a brand already
    // there before a cancelled dialog.
    if (!m_cmbMarka->currentText().isEmpty())
        Q_EMIT aramaIstendi();
}

// ---- criteria lists ----

void TAramaKriterPaneli::actTedarikciLoadExecute() {
    // No signal blocker is needed here because nothing is connected to the brand box's changes.
    KomboDoldur(m_cmbMarka, m_listeler.tedarikciler());
    m_cmbMarka->setCurrentIndex(-1);
}

void TAramaKriterPaneli::actMarkaLoadExecute() {
    const QStringList list = m_listeler.aracMarkalari();
    // Blocked so that refilling the makes does not reload the models through `cmbAracMarkaChange`.
    const QSignalBlocker b(m_cmbAracMarka);
    KomboDoldur(m_cmbAracMarka, list);
    m_cmbAracMarka->setCurrentIndex(-1);
}

void TAramaKriterPaneli::actModelLoadExecute() {
    // Models are looked up by the make's text, so a make typed or restored by `gecmisiYukle` also
    // works.
    KomboDoldur(m_cmbModel, m_listeler.aracModelleri(m_cmbAracMarka->currentText()));
    m_cmbModel->setCurrentIndex(-1);
}

void TAramaKriterPaneli::actAnaKategoriLoadExecute() {
    const auto q = m_listeler.anaKategoriler();
    // An empty result keeps the list already in the box.
    if (q->isEmpty())
        return;
    const QSignalBlocker b(m_cmbAna);
    // The refill keeps the previous index, not the previous value. Signals stay blocked so the sub
    // categories are not reloaded.
    const int secili = m_cmbAna->currentIndex();
    ResimliKomboDoldur(m_cmbAna, *q);
    m_cmbAna->setCurrentIndex(secili);
}

void TAramaKriterPaneli::actAltKategoriLoadExecute() {
    // The sub categories are looked up by the main category's stored value, not its caption.
    const auto q = m_listeler.altKategoriler(m_cmbAna->currentData().toString());
    if (q->isEmpty())
        return;
    ResimliKomboDoldur(m_cmbAlt1, *q);
    m_cmbAlt1->setCurrentIndex(-1);
}

void TAramaKriterPaneli::actAltKategori2LoadExecute() {
    const auto q = m_listeler.altKategoriler2();
    if (q->isEmpty())
        return;
    ResimliKomboYenidenDoldur(m_cmbAlt2, *q);
    m_cmbAlt2->setCurrentIndex(-1);
}

// Runs on every make change. The old models go first, so a cleared make leaves an empty model
// list.
void TAramaKriterPaneli::cmbAracMarkaChange() {
    m_cmbModel->clear();
    m_cmbModel->setCurrentIndex(-1);
    if (!m_cmbAracMarka->currentText().isEmpty())
        actModelLoadExecute();
}

void TAramaKriterPaneli::cmbAnaChange() {
    // An empty caption covers both the blank item and no selection. In that case the first sub
    // category list is left as it is.
    if (m_cmbAna->currentText().isEmpty())
        return;
    m_cmbAlt1->clear();
    m_cmbAlt1->setCurrentIndex(-1);
    actAltKategoriLoadExecute();
}

// Brands, vehicle makes and main categories do not depend on any other choice, so they can be
// loaded in one go.
void TAramaKriterPaneli::listeleriYukle() {
    actTedarikciLoadExecute();
    actMarkaLoadExecute();
    actAnaKategoriLoadExecute();
}

// The property is set by the distributor's layout. Without it, the second sub group list stays
// unloaded.
void TAramaKriterPaneli::firmaListeleriniYukle() {
    // The second sub group list is loaded only where the distributor's layout
    // asks for it (property "listeYukle" on cmbAlt2).
    if (m_cmbAlt2->property("listeYukle").toBool())
        actAltKategori2LoadExecute();
    // The layout has moved controls: fit them to the panel again.
    if (auto* yerlesim = findChild<SabitYerlesim*>(QString(), Qt::FindDirectChildrenOnly))
        yerlesim->sigdir();
}
