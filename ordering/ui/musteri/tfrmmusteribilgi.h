#pragma once

#include <QDialog>

class QPlainTextEdit;
class TProgramUser;

// "Müşteri Bilgileri": the current customer's title, address, province and
// district, and telephone, read-only, filled when shown. A tool window
// centred on its parent; created for each showing, shown modally and freed.
class TfrmMusteriBilgi : public QDialog {
    Q_OBJECT
public:
    TfrmMusteriBilgi(const TProgramUser& user, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();

    const TProgramUser& m_user;
    QPlainTextEdit* m_memUnvan;
    QPlainTextEdit* m_memAdres;
    QPlainTextEdit* m_memILILCE;
    QPlainTextEdit* m_memTel;
};
