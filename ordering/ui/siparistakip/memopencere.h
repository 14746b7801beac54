#pragma once

#include <QString>

class QPoint;
class QWidget;

// The pop-up of a memo cell: the whole text, read-only, in a small frame at
// `yer` (global), closed by a click outside it or Esc. Answers the frame
// ("memoPopup", its text field "mmMemo").
QWidget* MemoPenceresiAc(QWidget* parent, const QString& baslik, const QString& metin, const QPoint& yer);
