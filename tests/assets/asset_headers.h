// Readers for the little-endian headers of BMP and ICO files, so the tests
// check the bytes on disk rather than what a decoder makes of them.
#pragma once

#include <QByteArray>
#include <QList>
#include <QRgb>

namespace ludrava_test {

quint16 le16(const QByteArray& d, qsizetype at);
quint32 le32(const QByteArray& d, qsizetype at);

struct Bitmap {
    QByteArray magic;
    quint32 fileSize = 0;
    quint32 pixelOffset = 0;
    quint32 headerSize = 0;
    int width = 0;
    int height = 0;
    int planes = 0;
    int bitCount = 0;
    quint32 compression = 0;
    quint32 coloursUsed = 0;

    // Pixel of a 24-bit bottom-up bitmap, (0, 0) being the top left.
    QRgb pixel(const QByteArray& data, int x, int y) const;
};

Bitmap parseBitmap(const QByteArray& data);

struct IconEntry {
    int width = 0;
    int height = 0;
    int colourCount = 0;
    int planes = 0;
    int bitCount = 0;
    quint32 bytes = 0;
    quint32 offset = 0;
};

struct IconFile {
    int reserved = -1;
    int type = -1;
    QList<IconEntry> entries;
};

IconFile parseIcon(const QByteArray& data);

struct IconImage {
    quint32 headerSize = 0;
    int width = 0;
    int height = 0; // colour bits and mask together: twice the image height
    int bitCount = 0;
    quint32 compression = 0;
    QList<QRgb> palette; // opaque colours
    QByteArray mask;     // the AND mask, bottom-up, rows padded to 4 bytes

    // True where the AND mask leaves the ground showing; (0, 0) is top left.
    bool masked(int x, int y) const;
};

IconImage parseIconImage(const QByteArray& data, const IconEntry& entry);

// The classic 16-colour VGA palette in index order.
QList<QRgb> standardPalette16();

} // namespace ludrava_test
