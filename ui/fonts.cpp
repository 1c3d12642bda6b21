/*
 * Builds Qt fonts from font definitions and registers a substitute face.
 */
#include "ui/fonts.h"

#include "ui/utf8.h"

namespace ui {

QFont makeFont(const FontDef& def) {
    QFont font(fromUtf8(def.face));
    // Qt rejects sizes of zero or below, so these keep the default size.
    if (def.points > 0)
        font.setPointSizeF(def.points);
    font.setWeight(QFont::Weight(def.weight));
    font.setItalic(def.italic);
    font.setUnderline(def.underline);
    return font;
}

void installFontSubstitutes() {
    QFont::insertSubstitution(QStringLiteral("Mistral"), QStringLiteral("Z003"));
}

} // namespace ui
