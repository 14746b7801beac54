/*
 * Tests the lookup dialog TBaseRehberForm as TRehber::yapilandir sets it up for each lookup kind,
 * against a test order database. The Dialog helper wraps a form, types into its filter boxes and
 * reads the result grid. The tests cover columns and sort order, Turkish letter folding in
 * filters, typed text holding quotes and SQL fragments, restriction clauses, a refused statement,
 * choosing and cancelling, and TRehber::RehberCreate handing back the chosen code.
 */
#include "app/core/db/dberror.h"
#include "app/core/db/query.h"
#include "app/ui/grid/gridtreeview.h"
#include "app/ui/grid/gridview.h"
#include "app/ui/rehber/tbaserehberform.h"
#include "app/ui/rehber/trehber.h"
#include "tests/support/fixture.h"
#include "tests/support/testregistry.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Two ERP sales orders, so that every lookup source has rows.
void erpOrders(TestOrderDb& db) {
    // The order numbers, customer codes and dates are inserted as literals so that the order
    // lookup has rows to list.
    db.db().execute(QStringLiteral(
        "INSERT INTO TBLSIPAMAS (FTIRSIP, FATIRS_NO, CARI_KODU, TARIH) VALUES "
        "('6', 'A00000000000001', 'B1001', '2024-02-01 00:00:00.000'), ('6', 'A00000000000002', 'B1002', '2024-03-01 00:00:00.000')"));
}

QVariant field(const db::ResultSet& r, int row, const QString& name) { return r.at(row, r.columnIndex(name)); }

// Compares two values the way the sort clause orders them (codes without
// regard to ASCII case).
int compare(const QVariant& a, const QVariant& b) {
    // Only a's type decides the comparison, so both values are assumed to come from the same
    // column.
    if (a.typeId() == QMetaType::QDateTime)
        return a.toDateTime() < b.toDateTime() ? -1 : a.toDateTime() > b.toDateTime();
    // Values that both convert to numbers are compared numerically, so "9" sorts before "10";
    // anything else falls back to a case-insensitive string comparison, so "b1001" and "B1001"
    // compare equal.
    bool okA = false, okB = false;
    const double x = a.toDouble(&okA), y = b.toDouble(&okB);
    if (okA && okB)
        return x < y ? -1 : x > y;
    return a.toString().compare(b.toString(), Qt::CaseInsensitive);
}

// Owns one lookup form connected to the test database and set up for a single lookup kind with
// optional restrictions.
struct Dialog {
    TBaseRehberForm form;
    Dialog(TestOrderDb& db, TRehberListType tur, const QList<rehber::RehberKisit>& kisit = {}) : form(db.db()) {
        TRehber::yapilandir(form, tur, kisit);
    }
    // Types into a filter box; letters the test keyboard lacks (ş, İ) go in
    // as an input method would put them.
    void type(const char* box, const QString& text) {
        QLineEdit* edit = form.filterBox(QString::fromLatin1(box));
        // "şişli" goes in as ş inserted, i typed, ş inserted, then l and i typed.
        for (const QChar c : text) {
            if (c.unicode() < 128)
                QTest::keyClicks(edit, QString(c));
            else
                edit->insert(QString(c));
        }
    }
    QPushButton* button(const char* name) { return form.findChild<QPushButton*>(QString::fromLatin1(name)); }
    // Reads the grid's current result, so it has to be called again after each search.
    const db::ResultSet& rows() { return *form.grid()->result(); }
    QStringList column(const char* name) {
        QStringList out;
        for (int r = 0; r < rows().rowCount(); ++r)
            out.append(field(rows(), r, QString::fromLatin1(name)).toString());
        return out;
    }
};

} // namespace

class RehberTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyKindListsItsWholeSourceInSortOrder_data() {
        QTest::addColumn<int>("tur");
        // One data row for each lookup kind from rbCari through rbMarka; the title plus the number
        // keeps the row names apart.
        for (int t = rbCari; t <= rbMarka; ++t)
            QTest::newRow(qPrintable(rehber::rehberTanimi(TRehberListType(t)).baslik + QString::number(t))) << t;
    }
    void everyKindListsItsWholeSourceInSortOrder() {
        QFETCH(int, tur);
        TestOrderDb db;
        erpOrders(db);
        const rehber::RehberTanimi& t = rehber::rehberTanimi(TRehberListType(tur));
        Dialog d(db, TRehberListType(tur));
        QCOMPARE(d.form.windowTitle(), t.baslik);
        QCOMPARE(d.form.width(), t.genislik);
        // The grid columns have to follow the definition's fields in number, order, caption and
        // width.
        QCOMPARE(d.form.grid()->columns().size(), t.alanlar.size());
        for (int i = 0; i < t.alanlar.size(); ++i) {
            QCOMPARE(d.form.grid()->columns()[i]->caption(), t.alanlar[i].baslik);
            QCOMPARE(d.form.grid()->columns()[i]->width(), t.alanlar[i].genislik);
        }
        d.form.btnBulClick();
        // A search with empty filters has to return every row of the definition's source table.
        const int all = db.scalar(QStringLiteral("select count(*) from ") + t.tablo).toInt();
        QVERIFY(all > 0);
        QCOMPARE(d.rows().rowCount(), all);
        if (t.siralama.isEmpty())
            return;
        // The sort key is the first word of the sort clause; a clause ending in "DESC" reverses
        // the expected order, so each pair of neighbouring rows is checked with the sign flipped.
        const QString key = t.siralama.section(u' ', 0, 0);
        const int direction = t.siralama.endsWith(QLatin1String("DESC")) ? -1 : 1;
        for (int r = 1; r < all; ++r)
            QVERIFY(direction * compare(field(d.rows(), r - 1, key), field(d.rows(), r, key)) <= 0);
    }

    // The typed text is folded like the field on both sides: Turkish
    // letters, their Western look-alikes and case.
    void turkishLettersMatchUnderTheServersFolding() {
        TestOrderDb db;
        // Of the five cities only ŞİŞLİ, Şişli Merkez and ÞÝÞLÝ may match "şişli"; ŞİLE and
        // İSTANBUL must not.
        db.db().execute(QStringLiteral(
            "INSERT INTO tb_carisabit (CARI_KOD, CARI_ISIM, IL) VALUES ('T1','A','ŞİŞLİ'), ('T2','B','Şişli Merkez'), "
            "('T3','C','ÞÝÞLÝ'), ('T4','D','ŞİLE'), ('T5','E','İSTANBUL')"));
        Dialog d(db, rbCari);
        d.type("il", QStringLiteral("şişli"));
        d.form.btnBulClick();
        QCOMPARE(d.column("cari_kod"), (QStringList{QStringLiteral("T1"), QStringLiteral("T2"), QStringLiteral("T3")}));
    }

    void typedTextIsOnlyText_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("found");
        // 'O''NEIL OTO' in the insert is stored as O'NEIL OTO, so the typed apostrophe must match
        // that one customer.
        QTest::newRow("apostrophe") << "O'NEIL" << QStringList{QStringLiteral("T9")};
        QTest::newRow("always true") << "' OR '1'='1" << QStringList{};
        QTest::newRow("comment") << "%' --" << QStringList{};
        QTest::newRow("second statement") << "x'); DELETE FROM tb_carisabit; --" << QStringList{};
    }
    void typedTextIsOnlyText() {
        QFETCH(QString, typed);
        QFETCH(QStringList, found);
        TestOrderDb db;
        db.db().execute(QStringLiteral("INSERT INTO tb_carisabit (CARI_KOD, CARI_ISIM) VALUES ('T9', 'O''NEIL OTO')"));
        const int customers = db.scalar(QStringLiteral("select count(*) from tb_carisabit")).toInt();
        Dialog d(db, rbMusteri);
        d.type("cari_isim", typed);
        d.form.btnBulClick();
        QCOMPARE(d.column("cari_kod"), found);
        // The customer count must be unchanged after every search, whatever the typed text holds.
        QCOMPARE(db.scalar(QStringLiteral("select count(*) from tb_carisabit")).toInt(), customers);
    }

    // A sales rep's restriction comes from his record and is used as it is;
    // a restriction the client builds from a value carries it as a parameter.
    void restrictionsNarrowEverySearch() {
        TestOrderDb db;
        // The P01 rep's restriction text is read from the plasiyer table and handed to the dialog
        // as text, with no change.
        const QString plsKisit = db.scalar(QStringLiteral("select PLSKISIT from tb_plasiyer where plasiyer_giris_kodu='P01'")).toString();
        QVERIFY(!plsKisit.isEmpty());
        Dialog rep(db, rbCari, rehber::RehberKisit::metinler({plsKisit}));
        rep.form.btnBulClick();
        QCOMPARE(rep.rows().rowCount(), db.scalar(QStringLiteral("select count(*) from tb_carisabit where PLASIYER_KODU='P01'")).toInt());
        const QStringList reps = rep.column("PLASIYER_KODU");
        QVERIFY(!reps.isEmpty());
        // Every listed customer must belong to P01, and there must be at least one.
        QCOMPARE(QSet<QString>(reps.cbegin(), reps.cend()), QSet<QString>{QStringLiteral("P01")});

        // 'GRUP''1' stores GRUP'1, so the restriction's value contains an apostrophe and matches
        // only B1001 and B1003.
        db.db().execute(QStringLiteral("UPDATE tb_carisabit SET AYNI_CARI='GRUP''1' WHERE CARI_KOD IN ('B1001','B1003')"));
        Dialog sister(db, rbMusteri,
                      {rehber::RehberKisit::deger(QStringLiteral("AND AYNICARI <> '' AND AYNICARI ="), QStringLiteral("GRUP'1"))});
        sister.form.btnBulClick();
        QCOMPARE(sister.column("cari_kod"), (QStringList{QStringLiteral("B1001"), QStringLiteral("B1003")}));
    }

    void aRefusedStatementRaisesAndTheDialogStays() {
        TestOrderDb db;
        // The restriction names a column that does not exist, so the search statement fails.
        Dialog d(db, rbMarka, rehber::RehberKisit::metinler({QStringLiteral(" AND NO_SUCH_COLUMN=1")}));
        d.form.show();
        QVERIFY_THROWS_EXCEPTION(db::DbError, d.form.btnBulClick());
        QVERIFY(d.form.isVisible());
    }

    // "Bul" is the default button until the grid has the focus; Enter or a
    // double-click on a row, or "Tamam", takes the focused row; on an empty
    // grid they do nothing; "İptal" leaves with nothing.
    void choosingAndCancelling() {
        TestOrderDb db;
        Dialog d(db, rbCari);
        d.form.show();
        d.form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&d.form));
        // When the form opens, the focus is in the cari_isim filter box.
        QCOMPARE(d.form.focusWidget()->objectName(), QStringLiteral("cari_isim"));
        QVERIFY(d.button("btnBul")->isDefault());

        d.type("cari_kod", QStringLiteral("YOK-BOYLE-CARI"));
        QTest::keyClick(d.form.filterBox(QStringLiteral("cari_kod")), Qt::Key_Return);  // "Bul" by default
        QCOMPARE(d.rows().rowCount(), 0);
        // After a search Bul is no longer the default button, so Return in the grid can choose a
        // row instead of searching again.
        QVERIFY(!d.button("btnBul")->isDefault());
        GridTreeView* view = d.form.grid()->tableView();
        // With no rows, a click, a double-click, Tamam and Return all leave the form open and
        // ReturnValue empty.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(30, 10));
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, QPoint(30, 10));
        QTest::mouseClick(d.button("btnEvet"), Qt::LeftButton);
        QTest::keyClick(view, Qt::Key_Return);
        QVERIFY(d.form.isVisible());
        QCOMPARE(d.form.ReturnValue, QString());

        d.form.filterBox(QStringLiteral("cari_kod"))->clear();
        d.type("cari_kod", QStringLiteral("b100"));
        d.form.btnBulClick();
        QVERIFY(d.rows().rowCount() > 2);
        // Return takes the focused row, so the returned code is that of row 2, not of the first
        // row.
        d.form.grid()->setFocusedRow(2);
        QTest::keyClick(view, Qt::Key_Return);
        QVERIFY(!d.form.isVisible());
        QCOMPARE(d.form.ReturnValue, field(d.rows(), 2, QStringLiteral("cari_kod")).toString());

        d.form.show();
        // İptal closes the form and clears ReturnValue.
        QTest::mouseClick(d.button("btnHayir"), Qt::LeftButton);
        QVERIFY(!d.form.isVisible());
        QCOMPARE(d.form.ReturnValue, QString());
    }

    void rehberCreateHandsBackTheChoice() {
        TestOrderDb db;
        // Queues a search for the given code and a click on Tamam or İptal on any visible lookup
        // form.
        auto drive = [](const QString& code, bool take) {
            // The timer is set before RehberCreate is called, so the typing and clicking happen
            // while RehberCreate waits on its dialog.
            QTimer::singleShot(0, [code, take] {
                for (QWidget* top : QApplication::topLevelWidgets())
                    if (auto* form = qobject_cast<TBaseRehberForm*>(top); form && form->isVisible()) {
                        QTest::keyClicks(form->filterBox(QStringLiteral("cari_kod")), code);
                        form->btnBulClick();
                        QTest::mouseClick(form->findChild<QPushButton*>(take ? QStringLiteral("btnEvet") : QStringLiteral("btnHayir")),
                                          Qt::LeftButton);
                    }
            });
        };
        drive(QStringLiteral("B1002"), true);
        QCOMPARE(TRehber::RehberCreate(db.db(), rbMusteri, true), QStringLiteral("B1002"));
        drive(QStringLiteral("B1002"), false);
        QString chosen = QStringLiteral("eski");
        // Cancelling makes RehberCreate return false and clears the chosen value it was passed
        // ("eski").
        QVERIFY(!TRehber::RehberCreate(db.db(), rbCari, false, chosen, QStringList{}));
        QCOMPARE(chosen, QString());
    }
};

PS_TEST(RehberTest)
#include "rehber_test.moc"
