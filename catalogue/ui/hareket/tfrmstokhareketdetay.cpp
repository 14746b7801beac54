/*
 * Shows one movement row read-only in two grouped forms, prices with discounts and document
 * details. Each field is filled from the result column of the given row named in the tables below,
 * through that entry's display format.
 */
#include "catalogue/ui/hareket/tfrmstokhareketdetay.h"

#include "app/core/grid/displayformat.h"
#include "app/ui/dialogs/tamamsatiri.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// One form row: its caption, the result column it shows and its display format. Entries with no
// format show the raw value as text.
struct Alan {
    const char* baslik;  // UTF-8
    const char* alan;
    const char* bicim;
};

const Alan kFiyatAlanlari[] = {
    {"Net Fiyat", "STHAR_NF", ",0.00;-,0.00"},       {"Brüt Fiyat", "STHAR_BF", ",0.00;-,0.00"},
    {"KDV Oranı", "STHAR_KDV", ",0;-,0"},            {"Sat. İsk.1 ", "STHAR_SATISK1", ",0.00;-,0.00"},
    {"Sat. İsk.2", "STHAR_SATISK2", ",0.00;-,0.00"}, {"Sat. İsk.3", "STRA_SATISK3", ",0.00;-,0.00"},
    {"Sat. İsk.4", "STRA_SATISK4", ",0.00;-,0.00"},  {"Sat. İsk.5", "STRA_SATISK5", ",0.00;-,0.00"},
    {"Sat. İsk.6", "STRA_SATISK6", ",0.00;-,0.00"},  {"Mal Fazlası İsk.", "STHAR_MALFISK", ",0.00;-,0.00"},
};
const Alan kBelgeAlanlari[] = {
    {"Plasiyer Kodu", "PLASIYER_KODU", ""}, {"Har.Açıklama", "STHAR_ACIKLAMA", ""},
    {"Har.Tipi", "STHAR_HTUR", ""},         {"Fiş No", "FISNO", ""},
    {"İrsaliye No", "IRSALIYE_NO", ""},     {"İrsaliye Tarihi", "IRSALIYE_TARIH", ""},
    {"Ödeme Günü", "STHAR_ODEGUN", ""},     {"Dagıtıcı Kodu", "S_YEDEK2", ""},
};

} // namespace

TFrmStokHareketDetay::TFrmStokHareketDetay(db::ResultSetPtr satirlar, int satir, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("TFrmStokHareketDetay"));
    setWindowTitle(QStringLiteral("Stok Hareket Detay"));
    if (parent) {
        QPalette p = palette();
        p.setColor(QPalette::Window, parent->window()->palette().color(QPalette::Window));
        setPalette(p);
    }
    // Builds a group box with one read-only edit per table entry, named "edt" followed by the
    // column name.
    const auto grup = [&](const char* ad, const QString& baslik, const Alan* alanlar, size_t adet) {
        auto* g = new QGroupBox(baslik, this);
        g->setObjectName(QLatin1String(ad));
        auto* form = new QFormLayout(g);
        for (size_t i = 0; i < adet; ++i) {
            const Alan& a = alanlar[i];
            auto* e = new QLineEdit(g);
            e->setObjectName(QStringLiteral("edt") + QLatin1String(a.alan));
            e->setReadOnly(true);
            // With a null result or an out-of-range row, every edit stays empty. A column missing
            // from the result gives an empty QVariant.
            if (satirlar && satir >= 0 && satir < satirlar->rowCount()) {
                const int k = satirlar->columnIndex(QLatin1String(a.alan));
                const QVariant v = k >= 0 ? satirlar->at(satir, k) : QVariant();
                // For example, STHAR_NF goes through DisplayFormat with ",0.00;-,0.00". The
                // document fields have no format, so toString is used for them.
                e->setText(*a.bicim ? DisplayFormat(QLatin1String(a.bicim)).format(v) : v.toString());
            }
            // The captions are decoded from UTF-8 because they contain Turkish letters.
            form->addRow(QString::fromUtf8(a.baslik), e);
        }
        return g;
    };
    auto* gruplar = new QHBoxLayout;
    gruplar->addWidget(grup("grpFiyat", QStringLiteral("Fiyat ve İskontolar"), kFiyatAlanlari, std::size(kFiyatAlanlari)));
    gruplar->addWidget(grup("grpBelge", QStringLiteral("Belge"), kBelgeAlanlari, std::size(kBelgeAlanlari)));
    auto* l = new QVBoxLayout(this);
    l->addLayout(gruplar);
    l->addLayout(TamamSatiri(this));
    resize(449, 251);
}
