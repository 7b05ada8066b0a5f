#pragma once

#include <QSize>

class QFontMetrics;

// The windows are laid out in dialog units, which scale with the dialog
// font: a horizontal unit is a quarter of the font's average character
// width (measured over the alphabet), a vertical unit an eighth of its height.
QSize DialogUnitsToPixels(const QFontMetrics& metrics, int width, int height);
