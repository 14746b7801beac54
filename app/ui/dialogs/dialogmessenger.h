#pragma once

#include "app/core/common/messages.h"

// The program's messenger: UyariGoster shows TfrmUyari and OnayAl shows
// TfrmSorgu, each modally, centred over the active window, and freed when it
// closes. The program installs one at start with setMessenger.
class DialogMessenger : public Messenger {
public:
    void showMessage(const QString& text, int kind) override;
    bool askYesNo(const QString& question) override;
};
