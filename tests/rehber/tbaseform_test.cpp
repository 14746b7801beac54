#include "app/ui/rehber/tbaseform.h"
#include "tests/support/fixture.h"
#include "tests/support/testregistry.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

namespace {

struct Form {
    TBaseForm* form;  // frees itself when closed
    explicit Form(TestOrderDb& db) : form(new TBaseForm(db.db())) {
        form->qryKayit().setSql(QStringLiteral("select * from TB_TAMAMLAYICI_URUN order by TAMAMLAYICI_ID"));
        form->qryKayit().setTablo(QStringLiteral("TB_TAMAMLAYICI_URUN"), QStringLiteral("TAMAMLAYICI_ID"));
    }
    ~Form() { delete form; }
    QString enabled() const {
        QString out;
        for (const char* b : {"btnEkle", "btnKAYDET", "btnSIL", "btnVAZGEC"})
            out += form->findChild<QPushButton*>(QString::fromLatin1(b))->isEnabled() ? u'1' : u'0';
        return out;
    }
    void click(const char* b) { QTest::mouseClick(form->findChild<QPushButton*>(QString::fromLatin1(b)), Qt::LeftButton); }
};

} // namespace

class TBaseFormTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Buttons in the order Ekle, Kaydet, Sil, Vazgeç.
    void buttonsFollowTheQueryState() {
        TestOrderDb db;
        Form f(db);
        QCOMPARE(f.form->windowTitle(), QStringLiteral("BaseForm"));
        QCOMPARE(f.enabled(), QStringLiteral("0000"));
        f.form->qryKayit().open();
        QCOMPARE(f.enabled(), QStringLiteral("1010"));
        const int groups = db.scalar(QStringLiteral("select count(*) from TB_TAMAMLAYICI_URUN")).toInt();

        f.click("btnEkle");
        QCOMPARE(f.enabled(), QStringLiteral("0101"));
        f.form->qryKayit().setValue(QStringLiteral("ACIKLAMA"), QStringLiteral("AKS O'RING SETİ"));
        f.click("btnKAYDET");
        QCOMPARE(f.enabled(), QStringLiteral("1010"));
        QCOMPARE(db.scalar(QStringLiteral("select count(*) from TB_TAMAMLAYICI_URUN")).toInt(), groups + 1);
        QCOMPARE(f.form->qryKayit().value(QStringLiteral("ACIKLAMA")).toString(), QStringLiteral("AKS O'RING SETİ"));

        f.form->qryKayit().setValue(QStringLiteral("ACIKLAMA"), QStringLiteral("DEĞİŞTİ"));
        QCOMPARE(f.enabled(), QStringLiteral("0101"));
        f.click("btnVAZGEC");
        QCOMPARE(f.form->qryKayit().value(QStringLiteral("ACIKLAMA")).toString(), QStringLiteral("AKS O'RING SETİ"));

        f.click("btnSIL");
        QCOMPARE(db.scalar(QStringLiteral("select count(*) from TB_TAMAMLAYICI_URUN")).toInt(), groups);
        QCOMPARE(db.scalar(QStringLiteral("select count(*) from TB_TAMAMLAYICI_URUN where ACIKLAMA like 'AKS%'")).toInt(), 0);
        f.form->qryKayit().close();
        QCOMPARE(f.enabled(), QStringLiteral("0000"));
    }

    void enterMovesToTheNextControl() {
        TestOrderDb db;
        Form f(db);
        auto* layout = new QVBoxLayout(f.form->pnlBase());
        auto* first = new QLineEdit(f.form->pnlBase());
        auto* second = new QLineEdit(f.form->pnlBase());
        layout->addWidget(first);
        layout->addWidget(second);
        f.form->show();
        f.form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.form));
        first->setFocus();
        QTest::keyClick(first, Qt::Key_Return);
        QVERIFY(second->hasFocus());
    }
};

PS_TEST(TBaseFormTest)
#include "tbaseform_test.moc"
