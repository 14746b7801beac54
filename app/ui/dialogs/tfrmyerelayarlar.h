#pragma once

#include <QDialog>

class QCheckBox;
class TProperties;

// The settings of this computer kept in Ayarlar.ini beside the program;
// "Tamam" stores them, "İptal" leaves them as they were.
class TfrmYerelAyarlar : public QDialog {
    Q_OBJECT
public:
    explicit TfrmYerelAyarlar(TProperties& props, QWidget* parent = nullptr);

    // Stores the boxes; a file that cannot be written is reported and the
    // window stays open with the user's choice.
    void btnTamamClick();

private:
    TProperties& m_props;
    QCheckBox* m_chkYazarkenAra = nullptr;
};
