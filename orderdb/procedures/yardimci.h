#pragma once

#include "app/core/db/types.h"
#include "orderdb/engine/procedures.h"

#include <QString>
#include <QVariant>
#include <QtGlobal>

// Small pieces the procedures written in C++ share.
namespace orderdb {

// An input parameter of a statement a procedure runs, typed by its value.
db::Param param(const char* ad, const QVariant& deger);
db::Param param(const QString& ad, const QVariant& deger);

// A yes/no argument as the client sends it: 1/0, true/false, or 'E' (evet).
bool mantik(const QVariant& v);

// An amount in kuruş as the lira value a result column or output carries.
inline double tl(qint64 kurus) {
    return double(kurus) / 100.0;
}

// A stock or customer code as the database's Turkish case rules compare it:
// 'i' is the small 'İ', 'ı' the small 'I'.
QString kodAnahtari(const QString& kod);

// The declared parameters of a procedure: an input (no default), an output
// with the value it starts with.
ProcParamDecl girdi(const char* ad, db::ParamType tur = db::ParamType::String);
ProcParamDecl cikti(const char* ad, db::ParamType tur, const QVariant& ilk = {});

} // namespace orderdb
