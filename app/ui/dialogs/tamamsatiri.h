#pragma once

class QDialog;
class QHBoxLayout;

// The bottom row of a window: the "Tamam" button (btnTamam) at its right,
// closing the window accepted. The caller lays the row in.
QHBoxLayout* TamamSatiri(QDialog* dialog);
