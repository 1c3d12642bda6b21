// The committed pictures and icon: their file layout as written on disk, and
// what the program gets when it loads them through the Qt resources.

#include "asset_headers.h"

#include <QColor>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QSize>
#include <QtTest>

using namespace ludrava_test;

namespace {

// An unreadable file comes back as an empty array, so callers check the size or compare the
// contents to notice it.
QByteArray committed(const QString& name) {
    QFile f(QStringLiteral(LUDRAVA_ASSETS_DIR "/") + name);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

} // namespace

// Qt Test runs a slot once for each row that its _data partner adds, and QFETCH picks up the
// columns by name. The slots need no order among themselves, since each loads its files anew.
class TestAssetFiles : public QObject {
    Q_OBJECT

  private slots:
    void bitmapHeader_data();
    void bitmapHeader();
    void iconDirectory();
    void iconImage_data();
    void iconImage();
    void libraryMarkPixels();
    void resourcePicture_data();
    void resourcePicture();
    void resourceIcon();
};

// The sizes are written out here rather than read from the files, so a picture replaced by one of
// another size fails.
void TestAssetFiles::bitmapHeader_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");

    QTest::newRow("temple ruins") << "temple_ruins.bmp" << 300 << 199;
    QTest::newRow("hill temple") << "hill_temple.bmp" << 300 << 214;
    QTest::newRow("library mark") << "library_mark.bmp" << 16 << 16;
}

// Plain 24-bit, uncompressed, no palette, pixels straight after the header.
void TestAssetFiles::bitmapHeader() {
    QFETCH(QString, file);
    QFETCH(int, width);
    QFETCH(int, height);

    const QByteArray data = committed(file);
    // 54 is the 14-byte file header plus the 40-byte info header; a file no longer than that holds
    // no pixels.
    QVERIFY2(data.size() > 54, qPrintable(file + " is missing or truncated"));
    const Bitmap bmp = parseBitmap(data);

    QCOMPARE(bmp.magic, QByteArray("BM"));
    // The size stated in the header must be the real one, which catches a file cut off or added
    // to.
    QCOMPARE(bmp.fileSize, quint32(data.size()));
    QCOMPARE(bmp.headerSize, 40u);
    QCOMPARE(bmp.width, width);
    QCOMPARE(bmp.height, height); // positive: rows stored bottom-up
    QCOMPARE(bmp.planes, 1);
    QCOMPARE(bmp.bitCount, 24);
    QCOMPARE(bmp.compression, 0u); // BI_RGB
    QCOMPARE(bmp.coloursUsed, 0u);
    QCOMPARE(bmp.pixelOffset, 54u);
    // Rows are padded to 4 bytes. At 300 pixels a row is 900 bytes with no padding, so the temple
    // ruins must take 54 + 900 * 199 = 179154 bytes.
    const int stride = (width * 3 + 3) & ~3;
    QCOMPARE(data.size(), 54 + stride * height);
}

void TestAssetFiles::iconDirectory() {
    const QByteArray data = committed(QStringLiteral("ludrava.ico"));
    // The directory header alone takes 6 bytes, and parseIcon leaves its fields at -1 for anything
    // shorter.
    QVERIFY2(data.size() > 6, "ludrava.ico is missing or truncated");
    const IconFile ico = parseIcon(data);
    QCOMPARE(ico.reserved, 0);
    QCOMPARE(ico.type, 1); // icon, not cursor
    QCOMPARE(ico.entries.size(), 3);
}

void TestAssetFiles::iconImage_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("bits");

    // The index is the position in the icon directory, so the order of the images in the file is
    // tested too.
    QTest::newRow("32 px, 2 colours") << 0 << 32 << 1;
    QTest::newRow("32 px, 16 colours") << 1 << 32 << 4;
    QTest::newRow("16 px, 16 colours") << 2 << 16 << 4;
}

// Each image is a bottom-up DIB of doubled height: colour bits, then the AND
// mask. The ground is transparent, the window itself is not.
void TestAssetFiles::iconImage() {
    QFETCH(int, index);
    QFETCH(int, size);
    QFETCH(int, bits);

    const QByteArray data = committed(QStringLiteral("ludrava.ico"));
    const IconFile ico = parseIcon(data);
    // Guards the at() below, which must not be given an index past the end when the directory is
    // short.
    QVERIFY(index < ico.entries.size());
    const IconEntry& e = ico.entries.at(index);

    QCOMPARE(e.width, size);
    QCOMPARE(e.height, size);
    // The directory states the number of colours, 2 or 16 here, beside the bit depth; the two must
    // agree.
    QCOMPARE(e.colourCount, 1 << bits);
    QCOMPARE(e.bitCount, bits);
    // The image must lie within the file before it is parsed.
    QVERIFY(e.offset + e.bytes <= quint32(data.size()));

    const IconImage img = parseIconImage(data, e);
    QCOMPARE(img.headerSize, 40u);
    QCOMPARE(img.width, size);
    // Colour rows and mask rows are counted together, so a 32 pixel image states 64.
    QCOMPARE(img.height, 2 * size);
    QCOMPARE(img.bitCount, bits);
    QCOMPARE(img.compression, 0u);

    const int paletteEntries = 1 << bits;
    const int xorStride = ((size * bits + 31) / 32) * 4;
    const int andStride = ((size + 31) / 32) * 4;
    // Header, palette, colour rows and mask must fill the entry exactly. For 32 pixels at 4 bits
    // that is 40 + 4 * 16 + (16 + 4) * 32 = 744 bytes.
    QCOMPARE(e.bytes, quint32(40 + 4 * paletteEntries + (xorStride + andStride) * size));

    // The two-colour image has black at index 0 and white at index 1. The palettes are compared in
    // order, because pixels refer to them by index.
    const QList<QRgb> expected =
        bits == 4 ? standardPalette16() : QList<QRgb>{0xff000000, 0xffffffff};
    QCOMPARE(img.palette, expected);

    QVERIFY2(img.masked(0, 0), "top left corner should be transparent");
    QVERIFY2(img.masked(size - 1, 0), "top right corner should be transparent");
    QVERIFY2(!img.masked(size / 2, size / 2), "the window's middle should be opaque");
}

void TestAssetFiles::libraryMarkPixels() {
    const QByteArray data = committed(QStringLiteral("library_mark.bmp"));
    // 16 pixels make 48 bytes, already a multiple of 4, so the rows have no padding and the file
    // is 822 bytes long.
    QVERIFY(data.size() == 54 + 16 * 16 * 3);
    const Bitmap bmp = parseBitmap(data);
    const QRgb ground = qRgb(240, 240, 240);

    // Checks a few telling pixels, counted from the top left. As the file stores rows bottom-up, a
    // picture written upside down would put the ground and the black edge in the wrong rows.
    QCOMPARE(bmp.pixel(data, 0, 0), ground);
    for (int x = 0; x < 16; ++x) {
        QCOMPARE(bmp.pixel(data, x, 15), ground);        // bottom row is ground again
        QCOMPARE(bmp.pixel(data, x, 14), qRgb(0, 0, 0)); // box's black lower edge
    }
    // The box's right side is black down to its corner.
    QCOMPARE(bmp.pixel(data, 15, 8), qRgb(0, 0, 0));
}

void TestAssetFiles::resourcePicture_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("minColours");

    // A photograph must show at least 1000 distinct colours, which a flat placeholder would not
    // reach; the small mark needs just 4.
    QTest::newRow("temple ruins") << ":/pictures/temple_ruins.bmp"
                                  << "temple_ruins.bmp" << QSize(300, 199) << 1000;
    QTest::newRow("hill temple") << ":/pictures/hill_temple.bmp"
                                 << "hill_temple.bmp" << QSize(300, 214) << 1000;
    QTest::newRow("library mark") << ":/pictures/library_mark.bmp"
                                  << "library_mark.bmp" << QSize(16, 16) << 4;
}

// The program reads the pictures from the resources: each path must hold the
// committed file, decode, and the photographs must be real photographs.
void TestAssetFiles::resourcePicture() {
    QFETCH(QString, path);
    QFETCH(QString, file);
    QFETCH(QSize, size);
    QFETCH(int, minColours);

    QFile res(path);
    QVERIFY2(res.open(QIODevice::ReadOnly), qPrintable(path + " is not in the resources"));
    // Compared byte by byte. A committed file that can't be read counts as empty and fails against
    // a filled resource.
    QCOMPARE(res.readAll(), committed(file));

    const QImage image(path);
    QVERIFY2(!image.isNull(), qPrintable(path + " does not decode"));
    QCOMPARE(image.size(), size);

    // The set keeps one entry for each distinct colour, so its size is the count wanted.
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    QVERIFY2(colours.size() >= minColours,
             qPrintable(QStringLiteral("%1 distinct colours").arg(colours.size())));
}

void TestAssetFiles::resourceIcon() {
    const QString path = QStringLiteral(":/icon/ludrava.ico");
    // Compares the sizes alone; the decoding below looks at the contents.
    QCOMPARE(QFile(path).size(), qint64(committed(QStringLiteral("ludrava.ico")).size()));

    QImageReader reader(path);
    QVERIFY2(reader.canRead(), qPrintable(reader.errorString()));
    // All three images must be readable, including both of 32 pixels.
    QCOMPARE(reader.imageCount(), 3);

    const QIcon icon(path);
    QVERIFY(!icon.isNull());
    // Looks for sizes rather than counting them, since two of the three images share 32 x 32.
    const QList<QSize> sizes = icon.availableSizes();
    QVERIFY2(sizes.contains(QSize(16, 16)), "no 16 x 16 image");
    QVERIFY2(sizes.contains(QSize(32, 32)), "no 32 x 32 image");

    // The ground of the icon stays transparent when Qt decodes it.
    const QImage small = icon.pixmap(QSize(16, 16)).toImage();
    // Settles the size first, so that (0, 0) is surely the corner and (8, 8) the middle of the
    // small image.
    QCOMPARE(small.size(), QSize(16, 16));
    QCOMPARE(qAlpha(small.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(small.pixel(8, 8)), 255);
}

// Creates the application object before the tests run; the pixmap in resourceIcon needs one.
QTEST_MAIN(TestAssetFiles)
#include "test_asset_files.moc"
