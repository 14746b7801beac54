#include "app/ui/dialogs/dialogmessenger.h"

#include "app/ui/dialogs/tfrmsorgu.h"
#include "app/ui/dialogs/tfrmuyari.h"

#include <QApplication>
#include <QPointer>

namespace {

// Frees the dialog on every way out of the caller, also when the dialog's
// parent has already deleted it while it was open.
template <class Dialog> class ScopedDialog {
public:
    ScopedDialog() : m_dialog(new Dialog(QApplication::activeWindow())) {}
    ~ScopedDialog() { delete m_dialog.data(); }
    ScopedDialog(const ScopedDialog&) = delete;
    ScopedDialog& operator=(const ScopedDialog&) = delete;

    Dialog* get() const { return m_dialog.data(); }
    Dialog* operator->() const { return m_dialog.data(); }

private:
    QPointer<Dialog> m_dialog;
};

} // namespace

void DialogMessenger::showMessage(const QString& text, int kind) {
    ScopedDialog<TfrmUyari> dialog;
    dialog->setMesaj(text);
    dialog->setTur(kind);
    dialog->exec();
}

bool DialogMessenger::askYesNo(const QString& question) {
    ScopedDialog<TfrmSorgu> dialog;
    dialog->setMesaj(question);
    const int result = dialog->exec();
    return dialog.get() && result == QDialog::Accepted;
}
