#include "ui/fonts.h"

#include <QString>

namespace ui {

QFont makeFont(const FontDef& def) {
    QFont font(QString::fromUtf8(def.face.data(), qsizetype(def.face.size())));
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
