#pragma once

#include "quiz/colour.h"

#include <QColor>
#include <QPalette>

namespace ui {

// The screen colour of a colour value: a fixed colour as it stands, a system colour from the
// palette. An unknown system colour takes the layer's failure path.
QColor resolve(quiz::Colour value, const QPalette& palette);

} // namespace ui
