#pragma once

#include <QString>

// The amount in Turkish words, upper case and without spaces, for printed
// documents. Modes: 0 lira and kuruş ("...TL / ....KR "), 1 lira only
// ("....TL "), 2 kuruş only ("....KR "); any other mode gives an empty text.
// Kuruş are cut after two decimals, never rounded.
//
// Valid amounts are not negative and small enough to be written without an
// exponent in 15 significant digits (below 10^15). Anything else gives a text
// without meaning, but never fails.
//
//   TutarYazi(0, 1234.56) == "BİNİKİYÜZOTUZDÖRT.TL / ELLİALTI.KR "
//   TutarYazi(1, 1001000) == "BİRMİLYONBİN.TL "
QString TutarYazi(int mode, double amount);
