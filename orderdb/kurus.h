#pragma once

#include <QtGlobal>

namespace orderdb::kurus {

// Exact decimal arithmetic on amounts: a double read as the shortest decimal
// that prints it (so 0.285 is 0.285, not 0.28499…), scaled to an integer.
qint64 olcekli(double deger, int basamak);
// a × b / bolen, rounded half away from zero (all exact integers).
qint64 carpBolYuvarla(qint64 a, qint64 b, qint64 bolen);

} // namespace orderdb::kurus
