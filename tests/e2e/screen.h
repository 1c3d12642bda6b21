#pragma once

// Reading a page off the screen: where its controls are and what colours show there.

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QtGlobal>

#include <vector>

namespace e2e {

// Page tables give places in twips from the top-left corner of the client area, fifteen to a
// pixel; the program rounds to the nearest pixel.
constexpr int toPixels(int twips) {
    return (twips + 7) / 15;
}

struct Twips {
    int left = 0, top = 0, width = 0, height = 0;
};

// A control of a page table, with the place the table gives it.
struct Control {
    const char* name = "";
    const char* caption = "";
    Twips place;

    QRect rect() const {
        return QRect(toPixels(place.left), toPixels(place.top), toPixels(place.width),
                     toPixels(place.height));
    }
    // Well inside the control, away from the seams where neighbours overlap by a pixel.
    QPoint centre() const { return rect().center(); }
};

inline QString describe(const Control& c) {
    return QStringLiteral("%1 «%2»").arg(QLatin1String(c.name), QString::fromUtf8(c.caption));
}

namespace rgb {
constexpr QRgb pageBlue = 0xFF8080FF; // the pages' back colour 0x00FF8080
constexpr QRgb white = 0xFFFFFFFF;
constexpr QRgb black = 0xFF000000;
constexpr QRgb right = 0xFF00FF00; // "Верно!"
constexpr QRgb wrong = 0xFFFF0000; // "Неверно!"
// Qt's own palette on a bare X server (no desktop theme): the Button role, which the
// unpainted labels show, and the Base role, the white of the first page's verdict box.
constexpr QRgb buttonFace = 0xFFEFEFEF;
// The same palette's text colour of a disabled control.
constexpr QRgb greyText = 0xFFBEBEBE;
} // namespace rgb

// The pair colours as the tables write them, 0x00BBGGRR.
constexpr QRgb fromBgr(unsigned bgr) {
    return 0xFF000000u | ((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF);
}

QString describe(QRgb colour);

// The colour most pixels inside rect have: a label's fill, whatever text it carries.
QRgb dominantColour(const QImage& image, const QRect& rect);
// How many pixels inside rect are within tolerance (per channel) of colour.
int countNear(const QImage& image, const QRect& rect, QRgb colour, int tolerance = 48);
int distinctColours(const QImage& image, const QRect& rect);
// Whether every pixel inside rect is colour.
bool allOf(const QImage& image, const QRect& rect, QRgb colour);

// The lines of text inside rect, drawn over background: runs of rows that hold a pixel far from
// it, where runs only a few rows apart make one line (a line and its underline). Each is given
// as its top and bottom row, counted from the top of rect.
struct InkLine {
    int top = 0, bottom = 0;
};
std::vector<InkLine> inkLines(const QImage& image, const QRect& rect, QRgb background);

// What a verdict label shows.
struct Verdict {
    enum Kind { Empty, Right, Wrong, Unclear } kind = Unclear;
    int textWidth = 0; // across the text pixels, to tell the two captions apart
};
// Reads the verdict label showing in rect, filled with background. A framed label has a
// one-pixel black line just inside rect on each of the frame edges; the others may be hidden
// under a neighbour.
Verdict readVerdict(const QImage& image, const QRect& rect, QRgb background, Qt::Edges frame);
QString describe(const Verdict& v);

} // namespace e2e
