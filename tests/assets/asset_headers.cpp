/*
 * Decodes BMP and ICO layouts by fixed byte offsets. The parsers read numbers through le16 and
 * le32, which give 0 past the end of the data, so a truncated file shows up as wrong fields rather
 * than a bad read. An icon takes two steps: parseIcon lists the directory, and parseIconImage
 * follows one entry to its header, palette and mask.
 */
#include "asset_headers.h"

namespace ludrava_test {

quint16 le16(const QByteArray& d, qsizetype at) {
    if (at < 0 || at + 2 > d.size())
        return 0;
    // The casts to quint8 stop a byte of 0x80 or more from being sign-extended into the high half.
    return quint16(quint8(d[at]) | quint8(d[at + 1]) << 8);
}

quint32 le32(const QByteArray& d, qsizetype at) {
    return quint32(le16(d, at)) | quint32(le16(d, at + 2)) << 16;
}

Bitmap parseBitmap(const QByteArray& data) {
    Bitmap b;
    b.magic = data.left(2);
    b.fileSize = le32(data, 2);
    b.pixelOffset = le32(data, 10);
    b.headerSize = le32(data, 14);
    b.width = qint32(le32(data, 18));
    b.height = qint32(le32(data, 22));
    b.planes = le16(data, 26);
    b.bitCount = le16(data, 28);
    b.compression = le32(data, 30);
    b.coloursUsed = le32(data, 46);
    return b;
}

QRgb Bitmap::pixel(const QByteArray& data, int x, int y) const {
    // Rows are padded to 4 bytes: a width of 5 gives 15 bytes of pixels and a stride of 16.
    const int stride = (width * 3 + 3) & ~3;
    const qsizetype at = qsizetype(pixelOffset) + qsizetype(height - 1 - y) * stride + x * 3;
    if (at < 0 || at + 3 > data.size())
        return 0;
    // The bytes lie as blue, green, red.
    return qRgb(quint8(data[at + 2]), quint8(data[at + 1]), quint8(data[at]));
}

IconFile parseIcon(const QByteArray& data) {
    IconFile f;
    if (data.size() < 6)
        return f;
    f.reserved = le16(data, 0);
    f.type = le16(data, 2);
    const int count = le16(data, 4);
    // A directory cut short ends the list early, whatever count says.
    for (int i = 0; i < count && 6 + 16 * (i + 1) <= data.size(); ++i) {
        const qsizetype at = 6 + 16 * i;
        IconEntry e;
        // The size is a single byte, in which 0 stands for 256.
        e.width = quint8(data[at]) ? quint8(data[at]) : 256;
        e.height = quint8(data[at + 1]) ? quint8(data[at + 1]) : 256;
        e.colourCount = quint8(data[at + 2]);
        e.planes = le16(data, at + 4);
        e.bitCount = le16(data, at + 6);
        e.bytes = le32(data, at + 8);
        e.offset = le32(data, at + 12);
        f.entries.append(e);
    }
    return f;
}

IconImage parseIconImage(const QByteArray& data, const IconEntry& entry) {
    IconImage img;
    const qsizetype at = entry.offset;
    img.headerSize = le32(data, at);
    img.width = qint32(le32(data, at + 4));
    img.height = qint32(le32(data, at + 8));
    img.bitCount = le16(data, at + 14);
    img.compression = le32(data, at + 16);
    // Other depths return with the header fields alone, palette and mask left empty; this also
    // bounds the shift below.
    if (img.bitCount < 1 || img.bitCount > 8 || img.width <= 0)
        return img;

    const int entries = 1 << img.bitCount;
    const qsizetype paletteAt = at + img.headerSize;
    for (int i = 0; i < entries; ++i) {
        const qsizetype p = paletteAt + 4 * i;
        if (p + 4 > data.size())
            break;
        img.palette.append(qRgb(quint8(data[p + 2]), quint8(data[p + 1]), quint8(data[p])));
    }
    const int rows = img.height / 2;
    const int xorStride = ((img.width * img.bitCount + 31) / 32) * 4;
    const int andStride = ((img.width + 31) / 32) * 4;
    // The mask follows the header, the palette and the colour rows. For 32 pixels at 4 bits those
    // rows take 16 * 32 = 512 bytes.
    const qsizetype maskAt = paletteAt + 4 * entries + qsizetype(xorStride) * rows;
    img.mask = data.mid(maskAt, qsizetype(andStride) * rows);
    return img;
}

bool IconImage::masked(int x, int y) const {
    const int rows = height / 2;
    const int andStride = ((width + 31) / 32) * 4;
    const qsizetype at = qsizetype(rows - 1 - y) * andStride + x / 8;
    if (at < 0 || at >= mask.size())
        return false;
    // The leftmost pixel of a byte is its highest bit.
    return (quint8(mask[at]) >> (7 - x % 8)) & 1;
}

QList<QRgb> standardPalette16() {
    return {qRgb(0x00, 0x00, 0x00), qRgb(0x80, 0x00, 0x00), qRgb(0x00, 0x80, 0x00),
            qRgb(0x80, 0x80, 0x00), qRgb(0x00, 0x00, 0x80), qRgb(0x80, 0x00, 0x80),
            qRgb(0x00, 0x80, 0x80), qRgb(0xC0, 0xC0, 0xC0), qRgb(0x80, 0x80, 0x80),
            qRgb(0xFF, 0x00, 0x00), qRgb(0x00, 0xFF, 0x00), qRgb(0xFF, 0xFF, 0x00),
            qRgb(0x00, 0x00, 0xFF), qRgb(0xFF, 0x00, 0xFF), qRgb(0x00, 0xFF, 0xFF),
            qRgb(0xFF, 0xFF, 0xFF)};
}

} // namespace ludrava_test
