#pragma once

#include "app/core/errors/hatayakalayici.h"
#include "app/ui/errors/tfrmhata.h"

struct SessionFlags;

// The error handler's ties to the program's windows: closes the busy
// indicator, names the active window, and shows TfrmHata over `anaPencere`
// with its caption at the time of the error, after the default beep.
// `pencere.baslik` is filled from the main window; when
// `pencere.programiBitir` is not set, "Çıkış" clears the logged-in flag and
// closes `anaPencere`, which ends the program without the exit question.
// `baglantiKontrol` runs for a lost connection.
HataYakalayici::Baglam hataYakalayiciBaglami(QWidget* anaPencere, SessionFlags& flags, TfrmHata::Baglam pencere,
                                             std::function<void()> baglantiKontrol);
