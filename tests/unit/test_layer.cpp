// The window layer as every page uses it: the face the captions are drawn in, colour values
// kept as written but drawn resolved, pictures stretched to their frames, seams between
// neighbouring labels, what counts as a click on a label, and the borders of labels.

#include "tests/support/program.h"
#include "ui/text_layout.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QTest>
#include <QWidget>

#include <cstdlib>

using namespace testing;
using pages::PageId;

// Lets PageId be a column type for addColumn() and QFETCH. It has to stand at global scope, ahead
// of the first use as a column.
Q_DECLARE_METATYPE(PageId)

namespace {

// A label's caption can change while the program runs, so it is read from the widget; for other
// kinds the text in the definition is used.
QString textOf(ui::Page& page, const ui::ControlDef& c) {
    if (c.kind == ui::ControlKind::Label)
        return caption(page, c.name);
    return qs(c.caption);
}

// A page of its own for the borders of labels: one label of each kind, empty, in a fill that is
// none of the palette's shades.
constexpr quiz::Colour borderFill = 0x0080FFFF;
// Colour values keep red in the lowest byte, QRgb keeps it in the third: 0x0080FFFF has red FF,
// green FF and blue 80, hence qRgb(0xFF, 0xFF, 0x80).
constexpr QRgb borderFillShown = qRgb(0xFF, 0xFF, 0x80);

// Place is in twips: 1500 by 600 is 100 by 40 pixels. With left edges at 0, 1500 and 3000 the
// three labels fill the 4500 of the page side by side without overlapping, so no border hides
// another.
ui::ControlDef borderLabel(std::string_view name, int left, ui::BorderStyle style,
                           ui::Appearance look) {
    ui::ControlDef c;
    c.name = name;
    c.place = {left, 0, 1500, 600};
    c.font = {"Mistral", 24, 400, true, true};
    return c.coloured(borderFill).bordered(style, look);
}

const ui::ControlDef borderLabels[] = {
    borderLabel("None", 0, ui::BorderStyle::None, ui::Appearance::ThreeD),
    borderLabel("Flat", 1500, ui::BorderStyle::Single, ui::Appearance::Flat),
    borderLabel("Sunken", 3000, ui::BorderStyle::Single, ui::Appearance::ThreeD),
};
const std::string_view borderStacking[] = {"None", "Flat", "Sunken"};

ui::PageDef bordersPage() {
    ui::PageDef def;
    def.name = "Borders";
    def.caption = "Рамки";
    def.back = 0x00FF8080;
    def.clientWidth = 4500;
    def.clientHeight = 600;
    def.controls = borderLabels;
    def.stacking = borderStacking;
    return def;
}

// Each channel must be within the tolerance by itself, so a large error in one is not averaged
// away by the others. Alpha is not compared.
bool near(QColor a, QColor b, int tolerance) {
    return std::abs(a.red() - b.red()) <= tolerance &&
           std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

} // namespace

// Exercises the layer through real widgets and mostly reads the result from grabbed pixels. init()
// and cleanup() run around every data row as well as every plain test, so each starts on a fresh
// Program and no colour or open page carries over.
class TestLayer : public QObject {
    Q_OBJECT
    std::unique_ptr<Program> program;

    // Walks to a page by clicking, as a user would, and so relies on the fresh Program from
    // init(). Quorvat3 takes both of the first two steps: "Далее" on the first page, then "Вперёд"
    // on the second. A page with no route here is returned without any click.
    ui::Page& show(PageId id) {
        // Every page can be reached in at most two switches from the first.
        if (id == PageId::Quorvat2 || id == PageId::Quorvat3)
            clickCaptions(program->page(PageId::Quorvat1), {"Далее"});
        if (id == PageId::Quorvat3)
            clickCaptions(program->page(PageId::Quorvat2), {"Вперёд"});
        if (id == PageId::QuorvatBiblioteka)
            clickCaptions(program->page(PageId::Quorvat1), {"В библиотеку"});
        return program->page(id);
    }

  private slots:
    void init() { program = std::make_unique<Program>(); }
    // The palette belongs to the whole application, so the one set by the button face test would
    // otherwise leak into later tests.
    void cleanup() {
        program.reset();
        QApplication::setPalette(QPalette());
    }

    void everyCaptionIsDrawnInTheScriptFace_data();
    void everyCaptionIsDrawnInTheScriptFace();
    void coloursAreKeptAsWrittenAndDrawnResolved();
    void buttonFaceNeverMatchesWhateverItLooksLike();
    void seamTakesTheColourOfTheFrontLabel();
    void picturesFillTheirFrames_data();
    void picturesFillTheirFrames();
    void onlyALeftPressAndReleaseOnTheLabelClicks();
    void labelBorders_data();
    void labelBorders();
    void captionsAreCutOffAtTheirFrame();
    void programNameAndVersion();
};

void TestLayer::everyCaptionIsDrawnInTheScriptFace_data() {
    QTest::addColumn<PageId>("page");
    // The rows follow allPages, so a page added there is tested too; if it is reached by a click,
    // show() needs a route to it.
    for (PageId id : pages::allPages)
        QTest::newRow(pages::module(id).definition.name.data()) << id;
}

void TestLayer::everyCaptionIsDrawnInTheScriptFace() {
    QFETCH(PageId, page);
    ui::Page& p = show(page);
    for (const ui::ControlDef& c : p.definition().controls) {
        if (c.kind == ui::ControlKind::Picture)
            continue;
        const QFont font = p.control(c.name)->font();
        // font() tells only what was asked for; QFontInfo tells the family the system really
        // matched, which is how a silent substitute is caught.
        const QString family = QFontInfo(font).family();
        QVERIFY2(family.startsWith("Mistral") || family.startsWith("Z003"),
                 qPrintable(qs(c.name) + " is drawn in " + family));
        // QRawFont stands for one physical font. Ordinary text drawing would borrow a missing
        // glyph from another font, and the gap would not show.
        const QRawFont raw = QRawFont::fromFont(font);
        for (QChar ch : textOf(p, c))
            if (!ch.isSpace())
                QVERIFY2(raw.supportsCharacter(ch),
                         qPrintable(qs(c.name) + ": no glyph for " + QString(ch)));
    }
}

void TestLayer::coloursAreKeptAsWrittenAndDrawnResolved() {
    ui::Page& page = program->page(PageId::Quorvat1);
    ui::LabelWidget& label = labelWidget(page, "Label2");
    QWidget* widget = page.control("Label2");
    // Two pixels in from the corner, where the test expects background rather than caption.
    const QPoint corner(2, 2);
    struct Case {
        quiz::Colour value;
        QColor shown;
    };
    const QPalette palette = widget->palette();
    // Plain values are read with red lowest: 0x00004080 has red 0x80, green 0x40 and blue 0, so it
    // shows as (128, 64, 0). The last two cases have the top bit set and are expected to show the
    // palette's Button and Base colours.
    for (const Case& c : {Case{0x000000FF, QColor(255, 0, 0)}, Case{0x00004080, QColor(128, 64, 0)},
                          Case{0x00C0C0FF, QColor(255, 192, 192)},
                          Case{0x8000000F, palette.color(QPalette::Button)},
                          Case{0x80000005, palette.color(QPalette::Base)}}) {
        label.setBackColor(c.value);
        // Checked beside the drawn pixel, because backColor() must return the value as written and
        // not the colour it resolved to.
        QCOMPARE(label.backColor(), c.value);
        QCOMPARE(widget->grab().toImage().pixelColor(corner), c.shown);
    }
    label.setForeColor(0x80000008);
    // Only the stored value is checked for the text colour; no pixel is read.
    QCOMPARE(label.foreColor(), 0x80000008u);
}

void TestLayer::buttonFaceNeverMatchesWhateverItLooksLike() {
    // Even where the palette shows button face in the very red of "Марс", the label holds the
    // value 0x8000000F, which no pair colour equals.
    QPalette red = QApplication::palette();
    red.setColor(QPalette::Button, QColor(255, 0, 0));
    QApplication::setPalette(red);
    // Replaces the Program from init(), so that the page under test is built with the red palette
    // already in force.
    program = std::make_unique<Program>();
    ui::Page& page = program->page(PageId::Quorvat1);
    // Establishes the premise: the label does look red. Without it the verdict below would prove
    // nothing about looks against values.
    QCOMPARE(page.control("Label2")->grab().toImage().pixelColor(2, 2), QColor(255, 0, 0));
    // "Марс" has not been clicked, so its label still holds button face, and the target must
    // answer with a mismatch and stay unpainted.
    clickCaptions(page, {"Арес"});
    QCOMPARE(caption(page, "Label18"), QString("Неверно!"));
    QCOMPARE(page.label("Label7").backColor(), quiz::colour::buttonFace);
}

void TestLayer::seamTakesTheColourOfTheFrontLabel() {
    ui::Page& page = program->page(PageId::Quorvat1);
    clickCaptions(page, {"Марс", "Диана"}); // Label3 (green) lies over the bottom row of Label2
    const QImage shown = page.window()->grab().toImage();
    // 2280 / 15 is pixel row 152. Both labels cover it, and Label3, being in front, must show
    // there; row 151 belongs to Label2 alone and stays red.
    const int seam = 2280 / 15;
    QCOMPARE(shown.pixelColor(20, seam - 1), QColor(255, 0, 0));
    QCOMPARE(shown.pixelColor(20, seam), QColor(0, 255, 0));
}

void TestLayer::picturesFillTheirFrames_data() {
    QTest::addColumn<PageId>("page");
    QTest::addColumn<QString>("bitmap");
    QTest::addColumn<QSize>("frame");
    QTest::newRow("Quorvat1") << PageId::Quorvat1 << ":/pictures/temple_ruins.bmp"
                              << QSize(324, 223);
    QTest::newRow("Quorvat2") << PageId::Quorvat2 << ":/pictures/hill_temple.bmp"
                              << QSize(388, 286);
    QTest::newRow("Quorvat3") << PageId::Quorvat3 << ":/pictures/temple_ruins.bmp"
                              << QSize(380, 247);
}

void TestLayer::picturesFillTheirFrames() {
    QFETCH(PageId, page);
    QFETCH(QString, bitmap);
    QFETCH(QSize, frame);
    // The bitmap is loaded directly as the reference; a null image would give no pixels to compare
    // with, so it is ruled out first.
    const QImage source(bitmap);
    QVERIFY(!source.isNull());
    const QImage shown = show(page).control("Image1")->grab().toImage();
    QCOMPARE(shown.size(), frame);
    // Stretched, each direction by itself: every sample of the frame shows the bitmap's pixel
    // at the same relative place, the corners included.
    for (int j = 0; j <= 4; ++j)
        for (int i = 0; i <= 4; ++i) {
            // Five samples each way, from edge to edge: for a width of 324 the columns are 323 * i
            // / 4, that is 0, 80, 161, 242 and 323. The same fractions of the source size give the
            // pixel to compare.
            const QPoint at((frame.width() - 1) * i / 4, (frame.height() - 1) * j / 4);
            const QPoint from((source.width() - 1) * i / 4, (source.height() - 1) * j / 4);
            // Stretching rounds positions and may blend neighbouring pixels, so each channel is
            // allowed to differ by up to 48.
            QVERIFY2(near(shown.pixelColor(at), source.pixelColor(from), 48),
                     qPrintable(QString("at %1,%2").arg(at.x()).arg(at.y())));
        }
}

void TestLayer::onlyALeftPressAndReleaseOnTheLabelClicks() {
    ui::Page& page = program->page(PageId::Quorvat1);
    QWidget* mars = page.control("Label2");
    const QPoint inside = mars->rect().center();
    QTest::mousePress(mars, Qt::LeftButton, Qt::NoModifier, inside);
    // The release lies five pixels left of the label, so a press that began inside must not count
    // as a click.
    QTest::mouseRelease(mars, Qt::LeftButton, Qt::NoModifier, QPoint(-5, inside.y()));
    QTest::mouseClick(mars, Qt::RightButton, Qt::NoModifier, inside);
    QTest::mouseClick(mars, Qt::MiddleButton, Qt::NoModifier, inside);
    // One check covers all three attempts, since a click taken by mistake would have painted the
    // label and nothing here would clear it.
    QCOMPARE(page.label("Label2").backColor(), quiz::colour::buttonFace);
    // The counter-check: a proper left click does paint the label, so the check above did not pass
    // merely because clicks have no effect.
    QTest::mouseClick(mars, Qt::LeftButton, Qt::NoModifier, inside);
    QCOMPARE(page.label("Label2").backColor(), 0x000000FFu);
}

void TestLayer::labelBorders_data() {
    QTest::addColumn<QString>("label");
    // What the label shows at its outer top-left corner, one pixel in, at its outer bottom-right
    // corner and one pixel in from there; two pixels in, its own fill.
    QTest::addColumn<uint>("outer");
    QTest::addColumn<uint>("inner");
    QTest::addColumn<uint>("outerFar");
    QTest::addColumn<uint>("innerFar");
    const uint fill = borderFillShown, black = qRgb(0, 0, 0);
    // The shades come from the palette in force, so the expected edge follows the platform's
    // colours and not fixed numbers.
    const QPalette shades = QApplication::palette();
    const auto shade = [&](QPalette::ColorRole role) { return uint(shades.color(role).rgb()); };
    // Without a border all four sampled points already show the fill.
    QTest::newRow("no border") << "None" << fill << fill << fill << fill;
    QTest::newRow("flat: a one-pixel black line") << "Flat" << black << fill << black << fill;
    // Sunken means dark lines at top left and light ones at bottom right, each side with a
    // different shade for its outer and inner pixel.
    QTest::newRow("3-D: a sunken edge two pixels deep")
        << "Sunken" << shade(QPalette::Dark) << shade(QPalette::Shadow) << shade(QPalette::Light)
        << shade(QPalette::Midlight);
}

void TestLayer::labelBorders() {
    QFETCH(QString, label);
    QFETCH(uint, outer);
    QFETCH(uint, inner);
    QFETCH(uint, outerFar);
    QFETCH(uint, innerFar);
    // Declared before the page so that it outlives it.
    const ui::PageDef def = bordersPage();
    ui::Page page(def);
    // grab() renders a widget even when its window has never been shown, so the page needs no
    // show().
    const QImage shown = page.control(label.toStdString())->grab().toImage();
    const QRgb fill = borderFillShown;
    // The last pixel, not the size: for a label 100 by 40 pixels these are 99 and 39.
    const int right = shown.width() - 1, bottom = shown.height() - 1;
    QCOMPARE(shown.pixel(0, 0), outer);
    QCOMPARE(shown.pixel(1, 1), inner);
    QCOMPARE(shown.pixel(right, bottom), outerFar);
    QCOMPARE(shown.pixel(right - 1, bottom - 1), innerFar);
    // Two pixels in, the fill must have begun for each border kind, which limits the border's
    // depth to two.
    QCOMPARE(shown.pixel(2, 2), fill);
    QCOMPARE(shown.pixel(right - 2, bottom - 2), fill);
}

void TestLayer::captionsAreCutOffAtTheirFrame() {
    // Longer than its frame, in lines and in one unbroken word: nothing of it lands outside the
    // frame, where a label's border or a text box's edge lies.
    const QString text = QString("Марс и Арес - боги вероломной войны. ").repeated(6) +
                         QString("СциллаиХарибда").repeated(4);
    // Leaves at least 40 pixels of white on every side within the 240 by 160 image, so text that
    // spills over lands where the scan can see it instead of being cut by the image itself.
    const QRect frame(40, 40, 160, 60);
    QImage image(240, 160, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Uses a real label's font, so the text is measured and cut with the metrics the pages have.
    painter.setFont(program->page(PageId::Quorvat1).control("Label2")->font());
    painter.setPen(Qt::black);
    ui::drawCentredText(painter, frame, text);
    painter.end();
    int inside = 0;
    // Any pixel that is not pure white counts as drawn, so the faint edges of smoothed glyphs are
    // held to the frame as well.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                QVERIFY2(frame.contains(x, y), qPrintable(QString("drawn at %1,%2").arg(x).arg(y)));
                ++inside;
            }
    // Guards against an empty pass: if nothing were drawn, no pixel would lie outside either.
    QVERIFY(inside > 0);
}

void TestLayer::programNameAndVersion() {
    // init() has already built a Program, whose constructor runs ui::setUpApplication(). Qt falls
    // back to the executable's name when none is set, so this also tells the program's own name
    // from the test's.
    QCOMPARE(QCoreApplication::applicationName(), QString("ludrava"));
    QCOMPARE(QCoreApplication::applicationVersion(), QString("1.00"));
}

// Creates the QApplication that widgets and palettes need before the first test function runs.
QTEST_MAIN(TestLayer)
#include "test_layer.moc"
