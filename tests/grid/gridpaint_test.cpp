/*
 * Compares the grid's own painting, pixel for pixel, with plain QPainter drawing. Single texts go
 * through gridtext::draw and through QPainter::drawText with the same font, rectangle and flags,
 * across alignments, widths, font sizes and resolutions. Whole grids are grabbed once with their
 * own delegate (grabRows) and once with PlainDelegate swapped in (plainRows). partsGrid and parts
 * build a grid over generated rows that use text, money formats, icon and tick editors, and row
 * and cell styles. Every comparison is an exact QImage equality, so one differing pixel fails a
 * test.
 */
#include "app/ui/appearance/gridstyles.h"
#include "app/ui/grid/griddelegate.h"
#include "app/ui/grid/gridtext.h"
#include "app/ui/grid/gridtreeview.h"
#include "app/ui/grid/gridview.h"
#include "app/ui/grid/kolonrutinleri.h"
#include "tests/support/testregistry.h"

#include <QApplication>
#include <QPainter>
#include <QScrollBar>
#include <QTest>

namespace {

// A cell painted the plain way: in a saved painter state, the text through
// QPainter::drawText, the grid lines with a pen (sizes as the grid's own).
class PlainDelegate : public GridDelegate {
public:
    explicit PlainDelegate(GridView* grid) : GridDelegate(grid), m_grid(grid) {}

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // The model is cast to GridModel to reach the resolved cell; when cell.column is null,
        // nothing is painted, not even grid lines.
        const GridModel::Cell cell = static_cast<const GridModel*>(index.model())->cell(index);
        if (!cell.column)
            return;
        // Colour order for a selected row: the selection style's colour if valid, otherwise the
        // palette's Highlight. Otherwise: the cell's background, then the row style's colour, then
        // the palette's Base. For example, an unselected campaign row's Kod cell has no cell
        // background, so it takes the campaign colour.
        const bool selected = option.state & QStyle::State_Selected;
        const GridStyle* rowStyle = m_grid->rowStyleFor(index.row(), selected);
        QColor background = cell.style.background, text = cell.style.text;
        if (selected) {
            background = rowStyle && rowStyle->color.isValid() ? rowStyle->color : option.palette.color(QPalette::Highlight);
            text = rowStyle && rowStyle->textColor.isValid() ? rowStyle->textColor
                                                             : option.palette.color(QPalette::HighlightedText);
        } else if (!background.isValid() && rowStyle && rowStyle->color.isValid()) {
            background = rowStyle->color;
        }
        if (!background.isValid())
            background = option.palette.color(QPalette::Base);
        // Text colour falls back in the same way: the cell's colour, then the row style's text
        // colour, then the palette's Text.
        if (!text.isValid())
            text = rowStyle && rowStyle->textColor.isValid() ? rowStyle->textColor : option.palette.color(QPalette::Text);

        // Saved and restored so that the font and pen set for one cell do not carry into the next.
        p->save();
        p->fillRect(option.rect, background);
        // A 3-pixel inset on each side for content; the fill and the lines use the full rectangle.
        const QRect r = option.rect.adjusted(3, 0, -3, 0);
        if (cell.column->kind() == GridEditor::Icon && cell.icon) {
            // The icon side is at most 16 and at least 2 less than the inset height; e.g. a
            // 21-pixel row gives min(16, 19) = 16.
            const int side = qMin(16, r.height() - 2);
            // With text, the icon sits at the left and the text starts side + 4 pixels further
            // right; without text, the icon is centred.
            const bool withText = cell.column->editor().showIconText && !cell.text.isEmpty();
            cell.icon->icon.paint(p, withText ? QRect(r.left(), r.center().y() - side / 2, side, side)
                                              : QRect(r.center().x() - side / 2, r.center().y() - side / 2, side, side));
            if (withText) {
                p->setPen(text);
                p->drawText(r.adjusted(side + 4, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, cell.text);
            }
        } else if (cell.column->kind() == GridEditor::Check) {
            QStyleOptionButton box;
            box.state = (cell.checked ? QStyle::State_On : QStyle::State_Off) | QStyle::State_Enabled;
            // The tick's size comes from the current style, capped at the cell height, and the
            // tick is centred.
            const QSize size = QApplication::style()->sizeFromContents(QStyle::CT_CheckBox, &box, QSize(), nullptr);
            const int side = qMin(size.height(), r.height());
            box.rect = QRect(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
            QApplication::style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, p);
        } else if (cell.column->kind() == GridEditor::Text) {
            QFont font = option.font;
            // Bold and point size are optional and only override the view font when set.
            if (cell.style.bold)
                font.setBold(*cell.style.bold);
            if (cell.style.pointSize)
                font.setPointSize(*cell.style.pointSize);
            p->setFont(font);
            p->setPen(text);
            p->drawText(r, int(cell.alignment) | Qt::TextSingleLine, cell.text);
        }
        // The right and bottom lines are drawn after the content, so they lie on top of it.
        p->setPen(m_grid->gridLineColor());
        p->drawLine(option.rect.topRight(), option.rect.bottomRight());
        p->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
        p->restore();
    }

private:
    GridView* m_grid;
};

// Ten names covering Turkish letters, kerning pairs, a long text to clip, leading and trailing
// blanks, an empty string, a tab, Greek and Cyrillic, an ampersand and quotes.
const char* const kNames[] = {"İĞNE ŞAFT ĞÜÇÖ ıiİI", "AVATAR To Ty Wa", "FREN BALATASI ÖN FİAT DOBLO 1.3 MJT sığmaz",
                              "  baştan boşluklu", "", "sekme\tile", "Ωμέγα Жук", "Le Vin AT&T", "V.W. \"Yük\"",
                              "sonda boşluk  "};

// Seven columns per row i. For example, i = 1 gives KOD "BOS-0 986 037", AD kNames[1], FIYAT
// 934.567, DURUM "2", SECIM "E", KAMPANYA 1 and ADET 3. FIYAT is null whenever i % 5 == 4.
db::ResultSetPtr parts(int n) {
    db::ResultSet r(QStringList{QStringLiteral("KOD"), QStringLiteral("AD"), QStringLiteral("FIYAT"), QStringLiteral("DURUM"),
                                QStringLiteral("SECIM"), QStringLiteral("KAMPANYA"), QStringLiteral("ADET")});
    for (int i = 0; i < n; ++i)
        r.appendRow({QStringLiteral("BOS-0 986 %1").arg(i * 37, 3, 10, QLatin1Char('0')), QString::fromUtf8(kNames[i % 10]),
                     i % 5 == 4 ? QVariant() : QVariant(i * 1234.567 - 300), QStringLiteral("%1").arg(i % 3 + 1),
                     i % 2 ? QStringLiteral("E") : QStringLiteral("H"), qlonglong(i % 4 == 1), qlonglong(i * 3)});
    return std::make_shared<const db::ResultSet>(std::move(r));
}

// Text, money, pictures with and without their text, ticks, a centred copy
// of the names; campaign rows bold and green, odd quantities red and bold,
// every seventh row in a larger font.
GridView* partsGrid(QWidget* parent, const QColor* campaign) {
    // The campaign colour arrives by pointer and is read inside the row style on each call, so
    // changing the QColor later shows at the next paint.
    auto* g = new GridView(QStringLiteral("grdParcaView"), parent);
    QPixmap dot(12, 12);
    dot.fill(Qt::darkGreen);
    QHash<QString, GridIcon> states;
    // States "1" to "3" share the same dark green dot and differ only in their captions.
    for (int i = 1; i <= 3; ++i)
        states.insert(QString::number(i), {QIcon(dot), QStringLiteral("Durum %1").arg(i), QString()});
    g->addColumns({{"grdParcaViewKod", "Kod", "KOD", 95},
                   {"grdParcaViewAd", "Ad", "AD", 150},
                   {"grdParcaViewFiyat", "Fiyat", "FIYAT", 90, ",0.00 TL;-,0.00 TL"},
                   {"grdParcaViewAdet", "Adet", "ADET", 45, ",0.;-,0."}});
    KolonEkleEditorlu(g, QStringLiteral("Durum"), QStringLiteral("DURUM"), 40, editrepo::icons(states));
    // Two columns on DURUM: the first with the picture alone, the second with true passed to
    // editrepo::icons.
    KolonEkleEditorlu(g, QStringLiteral("Durum Adı"), QStringLiteral("DURUM"), 90, editrepo::icons(states, true));
    KolonEkleEditorlu(g, QStringLiteral("Seç"), QStringLiteral("SECIM"), 40, editrepo::check());
    GridEditor centred;
    centred.alignment = Qt::AlignCenter;
    // A second column on AD, centred through its editor.
    KolonEkle(g, QStringLiteral("Orta"), QStringLiteral("AD"), 121)->setEditor(centred);
    g->column(QStringLiteral("grdParcaViewAdet"))->setCellStyle([](const GridRow& row) {
        CellStyle s;
        // Value 6 is ADET, which is i * 3, so it is odd exactly on odd rows.
        if (row.value(6).toInt() % 2) {
            s.background = QColor(255, 200, 200);
            s.text = QColor(180, 0, 0);
            s.bold = true;
        }
        return s;
    });
    g->setRowStyle([campaign](const GridRow& row) {
        CellStyle s;
        // Value 5 is KAMPANYA, which is 1 when i % 4 == 1.
        if (row.value(5).toInt() > 0) {
            s.background = *campaign;
            s.bold = true;
        }
        // Rows 6, 13, 20 and so on get a 12-point font.
        if (row.row() % 7 == 6)
            s.pointSize = 12;
        return s;
    });
    return g;
}

// Grabs only the viewport, so the header is left out of the comparison.
QImage grabRows(GridView* g) { return g->tableView()->viewport()->grab().toImage(); }

QImage plainRows(GridView* g) {
    QAbstractItemDelegate* own = g->tableView()->itemDelegate();
    // The plain delegate lives on the stack, so the grid's own delegate is put back before the
    // function returns.
    PlainDelegate plain(g);
    g->tableView()->setItemDelegate(&plain);
    const QImage image = grabRows(g);
    g->tableView()->setItemDelegate(own);
    return image;
}

// Selects which setting gridPaintsAsThePlainDrawing changes before painting.
enum Variant { Default, SharedStyles, Scrolled, TranslucentLines, LargerFont };

} // namespace

class GridPaintTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Cell text drawn from learnt glyphs is the painter's own text drawing,
    // pixel for pixel: kerning pairs, Turkish letters, alignments, clipping
    // at the cell's edge, bold and larger fonts; text the glyphs cannot draw
    // is handed to the painter.
    void textDrawsAsThePainterDrawsIt_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("pointSize");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("fromGlyphs");
        const int left = Qt::AlignLeft | Qt::AlignVCenter, right = Qt::AlignRight | Qt::AlignVCenter;
        const int centre = Qt::AlignCenter;
        QTest::newRow("turkish") << QStringLiteral("İĞNE ŞAFT ĞÜÇÖ ıiİI şğ") << left << 200 << 0 << false << true;
        QTest::newRow("kerning") << QStringLiteral("AVATAR To Ty Wa Yo LT") << left << 200 << 0 << false << true;
        QTest::newRow("kerning bold") << QStringLiteral("AVATAR To Ty Wa Yo LT") << left << 200 << 0 << true << true;
        QTest::newRow("money right") << QStringLiteral("-12.345,67 TL") << right << 120 << 0 << false << true;
        QTest::newRow("money right odd width") << QStringLiteral("1.234,56") << right << 77 << 0 << false << true;
        QTest::newRow("centred") << QStringLiteral("Le Vin AT&T") << centre << 121 << 0 << false << true;
        QTest::newRow("centred larger") << QStringLiteral("V.W. \"Yük\" 7") << centre << 97 << 12 << false << true;
        QTest::newRow("top") << QStringLiteral("BOS-0 986 001 432") << int(Qt::AlignLeft | Qt::AlignTop) << 150 << 0 << false << true;
        QTest::newRow("bottom") << QStringLiteral("BOS-0 986 001 432") << int(Qt::AlignRight | Qt::AlignBottom) << 150 << 11 << true << true;
        QTest::newRow("clipped left") << QStringLiteral("FREN BALATASI ÖN FİAT DOBLO") << left << 70 << 0 << false << true;
        QTest::newRow("clipped right") << QStringLiteral("FREN BALATASI ÖN FİAT DOBLO") << right << 70 << 0 << true << true;
        QTest::newRow("clipped centre") << QStringLiteral("KDV DAHİL NET MALİYET") << centre << 61 << 12 << false << true;
        QTest::newRow("leading blanks") << QStringLiteral("  baştan") << right << 90 << 0 << false << true;
        QTest::newRow("trailing blanks") << QStringLiteral("sonda  ") << right << 90 << 0 << false << false;
        QTest::newRow("tab") << QStringLiteral("sekme\tile") << left << 120 << 0 << false << false;
        QTest::newRow("newline") << QStringLiteral("iki\nsatır") << left << 120 << 0 << false << false;
        QTest::newRow("greek and cyrillic") << QStringLiteral("Ωμέγα Жук") << left << 120 << 0 << false << false;
        QTest::newRow("empty") << QString() << left << 120 << 0 << false << false;
    }
    void textDrawsAsThePainterDrawsIt() {
        QFETCH(QString, text);
        QFETCH(int, alignment);
        QFETCH(int, width);
        QFETCH(int, pointSize);
        QFETCH(bool, bold);
        QFETCH(bool, fromGlyphs);
        QFont font = QApplication::font();
        if (pointSize)
            font.setPointSize(pointSize);
        font.setBold(bold);
        // The image is 20 pixels wider than the cell and 30 tall, so text that runs past the
        // cell's edge would show if it were not clipped.
        const QRect cell(7, 3, width, 21);
        bool glyphs = false;
        // learnt chooses gridtext::draw over QPainter::drawText; glyphs records whether gridtext
        // says it drew this text from glyphs.
        const auto paint = [&](bool learnt) {
            QImage image(width + 20, 30, QImage::Format_ARGB32_Premultiplied);
            image.fill(QColor(0xC6, 0xFF, 0xC6));
            QPainter p(&image);
            p.setFont(font);
            p.setPen(QColor(20, 30, 140));
            if (learnt) {
                gridtext::draw(&p, cell, alignment | Qt::TextSingleLine, text);
                glyphs = gridtext::drawsFromGlyphs(&p, text);
            } else {
                p.drawText(cell, alignment | Qt::TextSingleLine, text);
            }
            return image;
        };
        const QImage plain = paint(false);
        // The first learnt paint must already match, before any second pass.
        QCOMPARE(paint(true), plain);
        // Expected true for the first thirteen rows, and false for trailing blanks, a tab, a
        // newline, Greek and Cyrillic, and the empty text.
        QCOMPARE(glyphs, fromGlyphs);
        QCOMPARE(paint(true), plain);  // once learnt, the same again
    }

    // The same font on a device of another resolution, or through a scaled
    // painter, still draws as the painter draws it.
    void otherResolutionsDrawAsThePainterDrawsThem_data() {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<qreal>("scale");
        QTest::newRow("144 dpi") << 144 << 1.0;
        QTest::newRow("72 dpi") << 72 << 1.0;
        QTest::newRow("scaled") << 96 << 1.5;
    }
    void otherResolutionsDrawAsThePainterDrawsThem() {
        QFETCH(int, dpi);
        QFETCH(qreal, scale);
        const QString text = QStringLiteral("AVATAR Ağ 1.234,56 TL");
        const QRect cell(4, 2, 180, 24);
        const auto paint = [&](int imageDpi, bool learnt) {
            QImage image(300, 60, QImage::Format_ARGB32_Premultiplied);
            // Dots per metre come from dpi / 0.0254; e.g. 144 dpi gives 5669 and 72 gives 2835.
            image.setDotsPerMeterX(qRound(imageDpi / 0.0254));
            image.setDotsPerMeterY(qRound(imageDpi / 0.0254));
            image.fill(Qt::white);
            QPainter p(&image);
            p.setFont(QApplication::font());
            // The scale is applied after the font is set; it is 1.0 except in the scaled row.
            p.scale(scale, scale);
            if (learnt)
                gridtext::draw(&p, cell, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
            else
                p.drawText(cell, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
            return image;
        };
        QCOMPARE(paint(96, true), paint(96, false));  // learnt at the screen's resolution first
        // The same text is then drawn at the row's resolution, or with the 1.5 scale at 96 dpi.
        QCOMPARE(paint(dpi, true), paint(dpi, false));
    }

    // A whole grid paints as the plain drawing does: selected rows in the
    // highlight or the shared selection style, row and cell styles with
    // their fonts, pictures, ticks, clipped and centred text, scrolled
    // sideways, translucent lines, a larger grid font.
    void gridPaintsAsThePlainDrawing_data() {
        QTest::addColumn<int>("variant");
        QTest::newRow("default") << int(Default);
        QTest::newRow("shared styles") << int(SharedStyles);
        QTest::newRow("scrolled") << int(Scrolled);
        QTest::newRow("translucent lines") << int(TranslucentLines);
        QTest::newRow("larger font") << int(LargerFont);
    }
    void gridPaintsAsThePlainDrawing() {
        QFETCH(int, variant);
        QWidget w;
        w.resize(640, 330);
        const QColor campaign(0xC6, 0xFF, 0xC6);
        GridView* g = partsGrid(&w, &campaign);
        g->resize(w.size());
        GridStyles styles;
        // These colours are only applied in the SharedStyles variant.
        styles.IlkSatir.color = QColor(250, 250, 255);
        styles.IkinciSatir.color = QColor(235, 240, 250);
        styles.GridSecim.color = QColor(40, 90, 160);
        styles.GridSecim.textColor = Qt::white;
        if (variant == SharedStyles)
            g->setStyles(&styles);
        if (variant == TranslucentLines)
            g->setGridLineColor(QColor(255, 0, 0, 120));
        if (variant == LargerFont)
            g->setFontPointSize(12);
        g->setMultiSelect(true);
        // Forty rows give every combination of campaign, odd quantity, empty price and larger
        // font.
        g->setResult(parts(40));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Row 2 is focused and row 5 is added to the selection, so more than one row state is
        // painted.
        g->setFocusedRow(2);
        g->tableView()->selectionModel()->select(g->model()->index(5, 0),
                                                 QItemSelectionModel::Select | QItemSelectionModel::Rows);
        if (variant == Scrolled)
            g->tableView()->horizontalScrollBar()->setValue(23);
        QCOMPARE(grabRows(g), plainRows(g));
    }

    // A row's style is asked again for every paint: a restyled row shows
    // its new style at the next paint.
    void aRestyledRowPaintsInItsNewStyle() {
        QWidget w;
        w.resize(640, 120);
        QColor campaign(0xC6, 0xFF, 0xC6);
        GridView* g = partsGrid(&w, &campaign);
        g->resize(w.size());
        // Reuses the column list of parts; KAMPANYA 1 makes the row a campaign row, and ADET 3
        // makes its quantity cell red.
        db::ResultSet one(parts(1)->columns());
        one.appendRow({QStringLiteral("K-1"), QStringLiteral("AVATAR"), 12.5, QStringLiteral("1"), QStringLiteral("E"),
                       qlonglong(1), qlonglong(3)});
        g->setResult(std::make_shared<const db::ResultSet>(std::move(one)));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QImage before = grabRows(g);
        // Only the QColor behind the pointer changes; the grid is not told, so the next grab must
        // read the style again.
        campaign = QColor(255, 230, 120);
        const QImage after = grabRows(g);
        QVERIFY(after != before);
        QCOMPARE(after, plainRows(g));
    }
};

PS_TEST(GridPaintTest)
#include "gridpaint_test.moc"
