/*
 * Measures what a grabbed image shows inside a rectangle, so that the tests can judge colours,
 * lines of text and verdicts. The counting functions clip the rectangle to the image, while
 * allOf() refuses one that sticks out. readVerdict() builds on allOf() for the frame and the empty
 * label, and on near() for antialiased text. Nothing is kept between calls.
 */
#include "screen.h"

#include <QHash>
#include <QSet>

#include <cstdlib>

namespace e2e {

// Alpha is left out, so two colours that differ only there read the same in a message.
QString describe(QRgb colour) {
    return QStringLiteral("RGB(%1,%2,%3)").arg(qRed(colour)).arg(qGreen(colour)).arg(qBlue(colour));
}

// Counts exact values, alpha included. An area wholly outside the image gives 0, which is not
// rgb::black, and a tie goes to whichever colour the hash yields first.
QRgb dominantColour(const QImage& image, const QRect& rect) {
    QHash<QRgb, int> counts;
    const QRect area = rect & image.rect();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb best = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            best = it.key();
        }
    return best;
}

namespace {
// Each channel must be within tolerance on its own; alpha is ignored.
bool near(QRgb a, QRgb b, int tolerance) {
    return std::abs(qRed(a) - qRed(b)) <= tolerance &&
           std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}
} // namespace

int countNear(const QImage& image, const QRect& rect, QRgb colour, int tolerance) {
    int count = 0;
    const QRect area = rect & image.rect();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += near(image.pixel(x, y), colour, tolerance);
    return count;
}

int distinctColours(const QImage& image, const QRect& rect) {
    QSet<QRgb> colours;
    const QRect area = rect & image.rect();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            colours.insert(image.pixel(x, y));
    return int(colours.size());
}

bool allOf(const QImage& image, const QRect& rect, QRgb colour) {
    // Without this a label partly off the image could pass on its visible part alone.
    if (!image.rect().contains(rect))
        return false;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (image.pixel(x, y) != colour)
                return false;
    return true;
}

std::vector<InkLine> inkLines(const QImage& image, const QRect& rect, QRgb background) {
    constexpr int tolerance = 40; // the greyed text of a disabled text box is 65 from white
    constexpr int joined = 3;     // at most this many clear rows inside one line
    std::vector<InkLine> lines;
    const QRect area = rect & image.rect();
    // Starts above the limit so that the first row with ink opens a line, and lines.back() below
    // has something to refer to.
    int clear = joined + 1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        bool ink = false;
        for (int x = area.left(); x <= area.right() && !ink; ++x)
            ink = !near(image.pixel(x, y), background, tolerance);
        if (!ink) {
            ++clear;
            continue;
        }
        if (clear > joined)
            lines.push_back({y - rect.top(), y - rect.top()});
        lines.back().bottom = y - rect.top();
        clear = 0;
    }
    return lines;
}

Verdict readVerdict(const QImage& image, const QRect& rect, QRgb background, Qt::Edges frame) {
    Verdict v;
    const QRect lines[] = {QRect(rect.left(), rect.top(), rect.width(), 1),
                           QRect(rect.left(), rect.top(), 1, rect.height()),
                           QRect(rect.right(), rect.top(), 1, rect.height()),
                           QRect(rect.left(), rect.bottom(), rect.width(), 1)};
    const Qt::Edge edges[] = {Qt::TopEdge, Qt::LeftEdge, Qt::RightEdge, Qt::BottomEdge};
    for (int i = 0; i < 4; ++i)
        if (frame.testFlag(edges[i]) && !allOf(image, lines[i], rgb::black))
            return v;
    // Only the framed edges are cut off: with top, left and right framed, columns 100 to 109
    // shrink to 101 to 108 and the bottom row stays.
    const QRect inside =
        rect.adjusted(frame.testFlag(Qt::LeftEdge), frame.testFlag(Qt::TopEdge),
                      -int(frame.testFlag(Qt::RightEdge)), -int(frame.testFlag(Qt::BottomEdge)));
    if (allOf(image, inside, background)) {
        v.kind = Verdict::Empty;
        return v;
    }
    // Text is antialiased: count only pixels close to the pure colour, and measure how far
    // they spread from left to right.
    int right = 0, wrong = 0, left = inside.right() + 1, last = inside.left() - 1;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            const bool isRight = near(p, rgb::right, 48), isWrong = near(p, rgb::wrong, 48);
            right += isRight;
            wrong += isWrong;
            if (isRight || isWrong) {
                left = std::min(left, x);
                last = std::max(last, x);
            }
        }
    constexpr int enough = 12; // a caption in a 24-point face has far more than this
    // One pixel near the other colour is enough to leave the verdict Unclear, so a mix of both
    // captions passes as neither.
    if (right >= enough && wrong == 0)
        v.kind = Verdict::Right;
    else if (wrong >= enough && right == 0)
        v.kind = Verdict::Wrong;
    // Text in columns 3 to 8 is 8 - 3 + 1 = 6 wide. With no text pixel the difference is negative,
    // hence the floor of 0.
    v.textWidth = std::max(0, last - left + 1);
    return v;
}

// The caption named is inferred from the colour alone; no letters are read.
QString describe(const Verdict& v) {
    switch (v.kind) {
    case Verdict::Empty:
        return QStringLiteral("empty");
    case Verdict::Right:
        return QStringLiteral("\"Верно!\" in green, %1 px wide").arg(v.textWidth);
    case Verdict::Wrong:
        return QStringLiteral("\"Неверно!\" in red, %1 px wide").arg(v.textWidth);
    case Verdict::Unclear:
        break;
    }
    return QStringLiteral("neither empty nor a verdict");
}

} // namespace e2e
