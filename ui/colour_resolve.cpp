/*
 * Turns a colour value into a QColor, unpacking a fixed colour byte by byte and looking a system
 * colour up in the palette.
 */
#include "ui/colour_resolve.h"

#include "ui/failure.h"

#include <QString>

namespace ui {

QColor resolve(quiz::Colour value, const QPalette& palette) {
    // Red is the lowest byte: 0x00004080 gives red 128, green 64, blue 0.
    if (!quiz::isSystemColour(value))
        return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
    switch (value) {
    case quiz::colour::buttonFace:
        // The active group keeps colours unchanged when the window loses focus.
        return palette.color(QPalette::Active, QPalette::Button);
    case quiz::colour::buttonText:
        return palette.color(QPalette::Active, QPalette::ButtonText);
    case quiz::colour::windowBackground:
        return palette.color(QPalette::Active, QPalette::Base);
    case quiz::colour::windowText:
        return palette.color(QPalette::Active, QPalette::Text);
    default:
        fail("Неизвестный системный цвет 0x" +
             QString::number(value, 16).toUpper().rightJustified(8, '0').toStdString());
    }
}

} // namespace ui
