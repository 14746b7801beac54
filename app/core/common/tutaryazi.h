#pragma once

#include <QString>

// The amount in Turkish words, upper case and without spaces, for printed
// documents. Modes: 0 lira and kuruş ("...TL / ....KR "), 1 lira only
// ("....TL "), 2 kuruş only ("....KR "); any other mode gives an empty text.
//
// The words say what the document prints beside them: the amount rounded to
// the kuruş, half away from zero, on its decimal value (10,999 is "ONBİR"
// lira, 0,285 is "YİRMİDOKUZ" kuruş, 1e-12 is zero). A negative amount is
// spelled with "EKSİ" in front ("EKSİBEŞ.TL / .KR "); one that rounds to zero
// has no sign. An amount that cannot be spelled (10^18 or more, NaN,
// infinity) gives an empty text rather than words for another amount.
//
//   TutarYazi(0, 1234.56) == "BİNİKİYÜZOTUZDÖRT.TL / ELLİALTI.KR "
//   TutarYazi(1, 1001000) == "BİRMİLYONBİN.TL "
QString TutarYazi(int mode, double amount);
