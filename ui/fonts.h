#pragma once

#include "ui/page_def.h"

#include <QFont>

namespace ui {

// Fonts are asked for by name; where a name is missing on this machine Qt's substitution
// table stands in (see installFontSubstitutes).
QFont makeFont(const FontDef& def);

// Mistral, the face of every caption, is rarely installed off its home platform; the URW
// chancery script Z003 has the same spirit and full Cyrillic.
void installFontSubstitutes();

} // namespace ui
