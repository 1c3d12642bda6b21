// The second quiz page as the user meets it: its controls and their exact texts, where a click
// lands in the overlap strips, the three pairs with their verdicts, start-over, the page's own
// colours against those of the first page, and the keyboard, which does nothing here.

#include "tests/support/program.h"

#include <QFontInfo>
#include <QImage>
#include <QPixmap>
#include <QRegularExpression>
#include <QTest>
#include <QWidget>
#include <QWindow>

using namespace testing;
using pages::PageId;

namespace {

// Mixed colours are 0x00BBGGRR; buttonText has the high bit set and names a system colour. The
// verdict starts in buttonText here, while on the first page it starts in the window text colour.
constexpr quint32 green = 0x0000FF00, red = 0x000000FF, buttonText = 0x80000012;

} // namespace

// Checks the second quiz page after reaching it through the first, so both pages exist in each
// test and can be compared. actAll() feeds it a list of steps, each a caption, a control name or a
// point such as "8430,2000" in twips. Most click tests then compare the painted labels, the
// verdict and its colour, and some also that the first page kept its own state. Since neighbouring
// controls overlap by a pixel or more, the stacking order is tested three ways: by asking for the
// front control, by looking at pixels and by clicking in the seams.
class TestQuorvat2 : public QObject {
    Q_OBJECT
    std::unique_ptr<Program> program;
    ui::Page& first() { return program->page(PageId::Quorvat1); }
    ui::Page& page() { return program->page(PageId::Quorvat2); }
    // Proverka carries the verdict: its caption is the answer and its text colour tells right from
    // wrong.
    QString verdict() { return caption(page(), "Proverka"); }
    quint32 verdictColour() { return foreColor(page(), "Proverka"); }

  private slots:
    // The program opens on the first page, and "Далее" there is what brings up the second. Each
    // test and each data row repeats this with a fresh Program.
    void init() {
        program = std::make_unique<Program>();
        actAll(first(), {"Далее"});
    }
    // Ends the old Program before init() constructs another, as the assignment there would
    // otherwise build the new one first.
    void cleanup() { program.reset(); }

    void opensMaximisedWithItsCaption();
    void controls_data();
    void controls();
    void everyControlOnce();
    void textsHaveTheirExactCharacters();
    void labelsStartInTheLabelDefaults();
    void verdictIsAnEmptyButtonFaceBox();
    void picture();
    void frontControlAt_data();
    void frontControlAt();
    void overlapsShowTheFrontControl();
    void clickSequences_data();
    void clickSequences();
    void startOverListIsTheSixPairLabels();
    void clicksOutsidePairsChangeNothing_data();
    void clicksOutsidePairsChangeNothing();
    void brownOfTheFirstPageDoesNotCountHere();
    void brownOfThisPageDoesNotCountOnTheFirst();
    void pageComesBackFromTheThirdAsItWasLeft();
    void exitAndLibraryLieBelowTheNormalHeight();
    void exitEndsTheProgram();
    void libraryLabelOpensTheLibrary();
    void noControlTakesTheFocus();
    void keysChangeNothing_data();
    void keysChangeNothing();
};

void TestQuorvat2::opensMaximisedWithItsCaption() {
    QWidget* w = page().window();
    QCOMPARE(program->visiblePages(), std::vector<PageId>{PageId::Quorvat2});
    QVERIFY(w->isVisible());
    QVERIFY(w->isMaximized());
    QCOMPARE(w->windowTitle(), QString("Лудрава"));
    // A sizable top-level window with the system's frame.
    QVERIFY(w->isWindow());
    // Together with the limits below, this says the user can resize the window: a zero minimum and
    // Qt's largest maximum mean that no size was fixed.
    QVERIFY(!(w->windowFlags() & Qt::FramelessWindowHint));
    QCOMPARE(w->minimumSize(), QSize(0, 0));
    QCOMPARE(w->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    // The size the window returns to when it is no longer maximised: 837 x 607 pixels.
    QCOMPARE(w->normalGeometry().size(), QSize(12555 / 15, 9105 / 15));
    QCOMPARE(page().definition().clientWidth, 12555);
    QCOMPARE(page().definition().clientHeight, 9105);
    // In 0x00BBGGRR order this is blue FF, green 80, red 80, the same light blue that picture()
    // builds as QColor(0x80, 0x80, 0xFF).
    QCOMPARE(page().definition().back, 0x00FF8080u);
    QVERIFY(page().definition().picture.empty());
    // Reaching the second page must not create the third.
    QVERIFY(!program->pages.existing(PageId::Quorvat3));
}

void TestQuorvat2::controls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<double>("points"); // 0: the picture, which has no font
    auto row = [](const char* name, const char* caption, QRect twips, double points = 24) {
        QTest::newRow(name) << QString(name) << QString(caption) << twips << points;
    };
    row("Nazad", "Назад", {2640, 8280, 5775, 855});
    row("Out", "Выход", {2640, 9120, 5775, 855});
    row("Label1", "2.Соедините героев мифов и чудовищ из этого мифа", {0, 0, 10695, 1335});
    row("Egey", "Эгей", {0, 1320, 2655, 1695});
    // The fourth letter is a Latin c and the fifth a Cyrillic es. They look alike on screen, so
    // the escapes keep an editor or a retyped line from changing one into the other unseen.
    row("Oddisey", "Оди\u0063\u0441ей", {0, 3000, 2655, 1335});
    row("Persey", "Персей", {0, 4320, 2655, 1335});
    row("Meduza", "Медуза", {8400, 1320, 2295, 1215});
    row("Minotavr", "Минотавр", {8400, 2520, 2295, 1455});
    row("Sicilla", "Сцилла", {8400, 3960, 2295, 1695});
    row("Proverka", "", {2640, 5640, 5775, 1095});
    // Escapes keep the plain е and the ё apart; ё is the single character 0451, not е with a
    // combining mark.
    row("Vpered", "Вп\u0435р\u0451д", {2640, 6720, 5775, 855});
    row("Label2", "Заново", {2640, 7560, 5775, 735});
    row("Label3", "В библиотеку", {2640, 9960, 5775, 855});
    row("Image1", nullptr, {2640, 1320, 5820, 4290}, 0);
}

void TestQuorvat2::controls() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QRect, twips);
    QFETCH(double, points);
    const QByteArray n = name.toUtf8();
    QWidget* w = page().control(n.constData());
    QVERIFY(w);
    QVERIFY(w->isVisible());
    QVERIFY(w->isEnabled());
    QCOMPARE(w->geometry(),
             QRect(twips.x() / 15, twips.y() / 15, twips.width() / 15, twips.height() / 15));
    if (points == 0) {
        // className() gives the exact class, so a subclass would fail here where a qobject_cast
        // would pass. The picture stops after this check, having neither caption nor font.
        QCOMPARE(qs(w->metaObject()->className()), QString("ui::PictureBox"));
        return;
    }
    QCOMPARE(qs(w->metaObject()->className()), QString("ui::LabelWidget"));
    // Qualified because the fetched local caption hides the helper function.
    QCOMPARE(testing::caption(page(), n.constData()), caption);
    QCOMPARE(w->font().family(), QString("Mistral"));
    QCOMPARE(w->font().pointSizeF(), points);
    QVERIFY(w->font().italic());
    QVERIFY(w->font().underline());
    QVERIFY(!w->font().bold());
    QCOMPARE(w->font().weight(), QFont::Normal);
    // Finds the definition entry by name and checks that it sets no border and no colours of its
    // own; labelsStartInTheLabelDefaults() shows what the label then looks like. If no entry had
    // the name, the loop would check nothing, so the fixed name list in everyControlOnce() matters
    // here.
    for (const ui::ControlDef& c : page().definition().controls)
        if (qs(c.name) == name) {
            QCOMPARE(c.borderStyle, 0);
            QVERIFY(!c.back && !c.fore);
        }
}

void TestQuorvat2::everyControlOnce() {
    QStringList names;
    for (const ui::ControlDef& c : page().definition().controls)
        names << qs(c.name);
    // Compares the order as well as the names, so a moved, doubled or lost entry fails.
    QCOMPARE(names, (QStringList{"Nazad", "Out", "Label1", "Egey", "Oddisey", "Persey", "Meduza",
                                 "Minotavr", "Sicilla", "Proverka", "Vpered", "Label2", "Label3",
                                 "Image1"}));
    // Counts direct child widgets and skips other child objects. The total of 14 equals the names
    // above, so a widget added besides the defined ones is caught.
    int children = 0;
    for (QObject* o : page().window()->children())
        if (qobject_cast<QWidget*>(o))
            ++children;
    QCOMPARE(children, 14);
    // Only labels and the picture: no push button, no text box.
    for (const ui::ControlDef& c : page().definition().controls)
        QVERIFY(c.kind == ui::ControlKind::Label || c.kind == ui::ControlKind::Picture);
}

void TestQuorvat2::textsHaveTheirExactCharacters() {
    const QString oddisey = caption(page(), "Oddisey");
    // Seven UTF-16 units: both the Latin c and the Cyrillic es are present, neither replacing the
    // other.
    QCOMPARE(oddisey.size(), 7);
    QCOMPARE(oddisey.at(3).unicode(), char16_t(0x0063)); // Latin small c
    QCOMPARE(oddisey.at(4).unicode(), char16_t(0x0441)); // Cyrillic small es
    QCOMPARE(oddisey, QString::fromUtf16(u"\u041E\u0434\u0438\u0063\u0441\u0435\u0439"));

    const QString vpered = caption(page(), "Vpered");
    QCOMPARE(vpered, QString::fromUtf16(u"\u0412\u043F\u0435\u0440\u0451\u0434"));
    QVERIFY(vpered.contains(QChar(0x0451))); // ё, not е

    const QString heading = caption(page(), "Label1");
    QVERIFY(heading.startsWith("2.С")); // no blank after "2."
    QVERIFY(!heading.endsWith('.'));
    QVERIFY(!heading.contains("  "));
    // Counted with blanks and the full stop after the 2, so a doubled or dropped character shows
    // even where the words still read well.
    QCOMPARE(heading.size(), 48);

    // Apart from the Latin c, every letter of every caption is Cyrillic.
    for (const ui::ControlDef& c : page().definition().controls) {
        const QString text = qs(c.caption);
        // Digits, blanks and punctuation are passed over, as they are not letters. An empty
        // caption, such as that of Proverka, runs the loop zero times and passes.
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar ch = text.at(i);
            if (!ch.isLetter())
                continue;
            const bool latinC = c.name == "Oddisey" && i == 3;
            QVERIFY2(latinC || ch.script() == QChar::Script_Cyrillic,
                     qPrintable(qs(c.name) + ": " + text));
        }
    }
}

// Ties the definition, which gives the labels no colours, to what the widgets really hold.
// paintedLabels() must then be empty, the starting point that the click tests count from.
void TestQuorvat2::labelsStartInTheLabelDefaults() {
    for (const ui::ControlDef& c : page().definition().controls) {
        if (c.kind != ui::ControlKind::Label)
            continue;
        QCOMPARE(page().label(c.name).backColor(), ui::colour::buttonFace);
        QCOMPARE(foreColor(page(), c.name), ui::colour::buttonText);
    }
    QCOMPARE(paintedLabels(page()), QString());
}

void TestQuorvat2::verdictIsAnEmptyButtonFaceBox() {
    QCOMPARE(verdict(), QString());
    QCOMPARE(verdictColour(), buttonText);
    // Grabs Proverka alone: on the page Vpered covers its last pixel row. The grid below takes
    // every third row and column, 129 x 25 points for 385 x 73 pixels.
    const QImage box = page().control("Proverka")->grab().toImage();
    // Names the active colour group, so the expected colour does not depend on whether the window
    // is active during the run.
    const QColor face = page().window()->palette().color(QPalette::Active, QPalette::Button);
    // No border, no text: every pixel is button face.
    for (int y = 0; y < box.height(); y += 3)
        for (int x = 0; x < box.width(); x += 3)
            QCOMPARE(box.pixelColor(x, y), face);
}

void TestQuorvat2::picture() {
    QWidget* image = page().control("Image1");
    QCOMPARE(image->focusPolicy(), Qt::NoFocus);
    for (const ui::ControlDef& c : page().definition().controls)
        if (c.name == "Image1") {
            QCOMPARE(c.tabIndex, ui::noTabIndex);
            // A picture that fails to load gives an empty pixmap of size 0 x 0, so the size check
            // below also proves that the file was found.
            const QPixmap bitmap(qs(c.picture));
            QCOMPARE(bitmap.size(), QSize(300, 214));
        }
    // Stretched to the whole frame of 388 x 286 pixels.
    const QImage shown = image->grab().toImage();
    QCOMPARE(shown.size(), QSize(388, 286));
    // Seen in a corner, the page's own colour would mean the picture does not reach it. Drawn at
    // its own 300 x 214 from the top left, it would leave the point (387, 285) uncovered.
    const QColor pageBlue(0x80, 0x80, 0xFF);
    for (QPoint p : {QPoint(0, 0), QPoint(387, 0), QPoint(0, 285), QPoint(387, 285)})
        QVERIFY(shown.pixelColor(p) != pageBlue);
}

// Each point falls in the pixel given by dividing by 15. The picture spans columns 176 to 563; the
// left labels end at 176 and the right ones start at 560, so the left strip is one pixel wide and
// the right strip four.
void TestQuorvat2::frontControlAt_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QString>("front");
    // Points in twips, in the overlap strips of the layout.
    QTest::newRow("heading over the picture's top") << 5000 << 1325 << "Label1";
    // 1325 / 15 gives row 88, shared by heading and picture; 1340 / 15 gives row 89, where the
    // heading has ended.
    QTest::newRow("picture under the heading") << 5000 << 1340 << "Image1";
    QTest::newRow("Egey over the heading's bottom") << 100 << 1325 << "Egey";
    QTest::newRow("Meduza over the heading's bottom") << 9000 << 1325 << "Meduza";
    QTest::newRow("heading above its bottom seam") << 9000 << 1310 << "Label1";
    QTest::newRow("Egey over the picture's left strip") << 2645 << 2000 << "Egey";
    QTest::newRow("Oddisey over the picture's left strip") << 2645 << 3500 << "Oddisey";
    QTest::newRow("Persey over the picture's left strip") << 2645 << 5000 << "Persey";
    QTest::newRow("picture beside the left column") << 2660 << 2000 << "Image1";
    QTest::newRow("Meduza over the picture's right strip") << 8400 << 2000 << "Meduza";
    // 8445 / 15 = 563, the last column of the picture.
    QTest::newRow("Meduza, strip's last pixel") << 8445 << 2000 << "Meduza";
    QTest::newRow("Minotavr over the picture's right strip") << 8430 << 3000 << "Minotavr";
    QTest::newRow("Sicilla over the picture's right strip") << 8445 << 5000 << "Sicilla";
    QTest::newRow("picture beside the right column") << 8385 << 3000 << "Image1";
    QTest::newRow("Oddisey over Egey") << 100 << 3005 << "Oddisey";
    QTest::newRow("Egey above the seam") << 100 << 2990 << "Egey";
    QTest::newRow("Persey over Oddisey") << 100 << 4325 << "Persey";
    QTest::newRow("Minotavr over Meduza") << 9000 << 2525 << "Minotavr";
    QTest::newRow("Sicilla over Minotavr") << 9000 << 3965 << "Sicilla";
    // The two labels share a single pixel, column 176 and row 376. One pixel to the left, at 2630,
    // only Persey is there.
    QTest::newRow("Proverka over Persey's corner") << 2645 << 5645 << "Proverka";
    QTest::newRow("Persey beside the corner") << 2630 << 5645 << "Persey";
    QTest::newRow("Proverka over Sicilla's corner") << 8405 << 5645 << "Proverka";
    QTest::newRow("Sicilla beside the corner") << 8420 << 5645 << "Sicilla";
    // The picture ends at row 373 and Proverka starts at row 376, so rows 374 and 375 belong to no
    // control.
    QTest::newRow("bare gap under the picture") << 5000 << 5620 << "";
    QTest::newRow("Vpered over Proverka") << 5000 << 6725 << "Vpered";
    QTest::newRow("Label2 over Vpered") << 5000 << 7565 << "Label2";
    // Here the upper label wins the shared row 552; in the rows on either side the lower one does.
    QTest::newRow("Label2 over Nazad") << 5000 << 8285 << "Label2";
    QTest::newRow("Out over Nazad") << 5000 << 9125 << "Out";
    QTest::newRow("Label3 over Out") << 5000 << 9965 << "Label3";
    QTest::newRow("Label3, its bottom row") << 5000 << 10800 << "Label3";
    // 10830 / 15 = 722, while the last row of Label3 is 720.
    QTest::newRow("bare page under Label3") << 5000 << 10830 << "";
    QTest::newRow("bare page right of the heading") << 10700 << 500 << "";
    QTest::newRow("bare page right of the right column") << 10700 << 3000 << "";
    QTest::newRow("bare page under the left column") << 1000 << 6000 << "";
}

void TestQuorvat2::frontControlAt() {
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QString, front);
    QCOMPARE(nameAt(page(), x, y), front);
}

void TestQuorvat2::overlapsShowTheFrontControl() {
    // Gives touching labels different colours so that a seam shows who is in front. "Сцилла" is
    // not clicked and keeps button face, which sets it apart from the brown Minotavr above it.
    actAll(page(), {"Эгей", "Минотавр", "Оди\u0063\u0441ей", "Персей", "Медуза"});
    // Grabs the whole window, since a grab of one control would not show its neighbours lying over
    // it.
    const QImage shown = page().window()->grab().toImage();
    // Takes twips and reads one image pixel for each 15, which fits a device pixel ratio of 1.
    auto at = [&shown](int x, int y) { return shown.pixelColor(x / 15, y / 15); };
    // The pair colours as red, green, blue. Egey's 0x00004080 has red 0x80, green 0x40 and blue 0,
    // hence (128, 64, 0).
    const QColor brown(128, 64, 0), maroon(128, 0, 0), orange(255, 128, 0);
    const QColor face = page().window()->palette().color(QPalette::Active, QPalette::Button);
    // Column seams take the colour of the label in front.
    QCOMPARE(at(100, 2990), brown);  // Egey's last row
    QCOMPARE(at(100, 3005), maroon); // the seam: Oddisey in front
    QCOMPARE(at(100, 4310), maroon);
    QCOMPARE(at(100, 4325), orange); // the seam: Persey in front
    QCOMPARE(at(8420, 2510), orange);
    QCOMPARE(at(8420, 2525), brown); // the seam: Minotavr in front of Meduza
    // Row 264 is the last of Minotavr and the first of Sicilla; button face instead of brown
    // proves that Sicilla covers it.
    QCOMPARE(at(8420, 3965), face);  // the seam: Sicilla in front of Minotavr
    // The picture's strips are hidden by the labels in front of it.
    QCOMPARE(at(2645, 2000), brown);  // left strip, Egey
    QCOMPARE(at(2645, 5000), orange); // left strip, Persey
    QCOMPARE(at(8400, 2000), orange); // right strip, Meduza
    QCOMPARE(at(8445, 3000), brown);  // right strip, Minotavr
    // One pixel right of the strip, at column 177, Egey's brown must have ended.
    QVERIFY(at(2660, 2000) != brown); // the picture itself beside them
    // Proverka's corner lies over Persey's.
    QCOMPARE(at(2645, 5645), face);
    QCOMPARE(at(2630, 5645), orange);
}

void TestQuorvat2::clickSequences_data() {
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("painted");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<quint32>("verdictColour");
    auto row = [](const char* name, QStringList clicks, QString painted, QString verdict,
                  quint32 colour) {
        QTest::newRow(name) << clicks << painted << verdict << colour;
    };
    const QString oddisey = QString::fromUtf16(u"Оди\u0063\u0441ей");
    // Written in the page's order of labels. Both full rounds below end in this same string,
    // though they click in different orders.
    const QString all = "Egey=00004080 Oddisey=00000080 Persey=000080FF Meduza=000080FF "
                        "Minotavr=00004080 Sicilla=00000080";
    row("nothing clicked", {}, "", "", buttonText);
    row("pair 1", {"Эгей", "Минотавр"}, "Egey=00004080 Minotavr=00004080", "Верно!", green);
    row("pair 2", {oddisey, "Сцилла"}, "Oddisey=00000080 Sicilla=00000080", "Верно!", green);
    row("pair 3", {"Персей", "Медуза"}, "Persey=000080FF Meduza=000080FF", "Верно!", green);
    row("Минотавр before its source", {"Минотавр"}, "", "Неверно!", red);
    row("Медуза before its source", {"Медуза"}, "", "Неверно!", red);
    row("Сцилла before its source", {"Сцилла"}, "", "Неверно!", red);
    // A wrong answer does not lock the target: once its source is painted, the same click is
    // right.
    row("Сцилла, Одиcсей, Сцилла", {"Сцилла", oddisey, "Сцилла"},
        "Oddisey=00000080 Sicilla=00000080", "Верно!", green);
    row("Одиcсей then Медуза", {oddisey, "Медуза"}, "Oddisey=00000080", "Неверно!", red);
    row("Одиcсей, Медуза, Персей, Медуза", {oddisey, "Медуза", "Персей", "Медуза"},
        "Oddisey=00000080 Persey=000080FF Meduza=000080FF", "Верно!", green);
    // The verdict still has its starting colour, because a source click touches neither its text
    // nor its colour.
    row("source alone on a fresh page", {"Эгей"}, "Egey=00004080", "", buttonText);
    row("source alone after a wrong try", {"Минотавр", "Эгей"}, "Egey=00004080", "Неверно!", red);
    row("the source clicked last does not count", {"Персей", "Минотавр"}, "Persey=000080FF",
        "Неверно!", red);
    // The target asks whether its own source is painted, not which source came last, so "Персей"
    // in between does no harm.
    row("another pair's source clicked last", {"Эгей", "Персей", "Минотавр"},
        "Egey=00004080 Persey=000080FF Minotavr=00004080", "Верно!", green);
    row("a wrong click keeps matches", {"Эгей", "Минотавр", "Сцилла"},
        "Egey=00004080 Minotavr=00004080", "Неверно!", red);
    row("matched target again says right again", {"Эгей", "Минотавр", "Сцилла", "Минотавр"},
        "Egey=00004080 Minotavr=00004080", "Верно!", green);
    row("matched source again changes nothing", {"Эгей", "Минотавр", "Эгей"},
        "Egey=00004080 Minotavr=00004080", "Верно!", green);
    row("all three pairs", {"Эгей", "Минотавр", oddisey, "Сцилла", "Персей", "Медуза"}, all,
        "Верно!", green);
    row("all three, sources first", {"Персей", oddisey, "Эгей", "Сцилла", "Медуза", "Минотавр"},
        all, "Верно!", green);
    // A matched target finds its source still painted and answers right again.
    row("all three, then a wrong-looking click on a matched one",
        {"Эгей", "Минотавр", oddisey, "Сцилла", "Персей", "Медуза", "Сцилла"}, all, "Верно!",
        green);
    row("start-over on a fresh page", {"Заново"}, "", "", buttonText);
    row("start-over clears a match", {"Эгей", "Минотавр", "Заново"}, "", "", green);
    // Only the caption is emptied. The red stays on the label unseen until the next answer sets
    // the colour.
    row("start-over keeps the red of a wrong try", {"Медуза", "Заново"}, "", "", red);
    row("start-over after all three",
        {"Эгей", "Минотавр", oddisey, "Сцилла", "Персей", "Медуза", "Заново"}, "", "", green);
    // Start-over removes the paint, and the paint is what the target looks for, so "Эгей" has to
    // be clicked again.
    row("a source before start-over no longer counts", {"Эгей", "Заново", "Минотавр"}, "",
        "Неверно!", red);
    row("clicked again after start-over it counts",
        {"Эгей", "Заново", "Минотавр", "Эгей", "Минотавр"}, "Egey=00004080 Minotavr=00004080",
        "Верно!", green);
    row("start-over after a wrong try, then a match", {"Медуза", "Заново", "Персей", "Медуза"},
        "Persey=000080FF Meduza=000080FF", "Верно!", green);
    row("start-over twice", {"Персей", "Заново", "Заново"}, "", "", buttonText);
    // Clicks at points: the picture's right-most 60 twips belong to the monster labels.
    row("picture's right strip beside Медуза", {"Персей", "8430,2000"},
        "Persey=000080FF Meduza=000080FF", "Верно!", green);
    row("picture's right strip beside Минотавр", {"Эгей", "8400,3000"},
        "Egey=00004080 Minotavr=00004080", "Верно!", green);
    row("picture's right strip beside Сцилла", {oddisey, "8445,5000"},
        "Oddisey=00000080 Sicilla=00000080", "Верно!", green);
    // The point lies within the picture's frame but reaches "Медуза", which is in front; with no
    // source painted it answers wrong, where a click on the picture would give no answer.
    row("picture's right strip, no source", {"8430,2000"}, "", "Неверно!", red);
    row("picture's left strip is Эгей", {"2645,2000", "Минотавр"},
        "Egey=00004080 Minotavr=00004080", "Верно!", green);
    row("picture's left strip is Персей", {"2645,5000", "Медуза"},
        "Persey=000080FF Meduza=000080FF", "Верно!", green);
    row("seam Эгей/Одиcсей is Одиcсей", {"100,3005", "Сцилла"}, "Oddisey=00000080 Sicilla=00000080",
        "Верно!", green);
    row("seam Одиcсей/Персей is Персей", {"100,4325", "Медуза"}, "Persey=000080FF Meduza=000080FF",
        "Верно!", green);
    row("seam heading/Эгей is Эгей", {"100,1325", "Минотавр"}, "Egey=00004080 Minotavr=00004080",
        "Верно!", green);
    row("seam heading/Медуза is Медуза", {"Персей", "9000,1325"}, "Persey=000080FF Meduza=000080FF",
        "Верно!", green);
    row("seam Медуза/Минотавр is Минотавр", {"Эгей", "9000,2525"},
        "Egey=00004080 Minotavr=00004080", "Верно!", green);
    row("seam Минотавр/Сцилла is Сцилла", {oddisey, "9000,3965"},
        "Oddisey=00000080 Sicilla=00000080", "Верно!", green);
    // Proverka takes the shared corner pixel, so "Сцилла" is never clicked: no verdict appears and
    // the colour stays as at the start.
    row("Proverka over Сцилла's corner", {oddisey, "8405,5645"}, "Oddisey=00000080", "",
        buttonText);
    // The first click lands on Proverka and leaves "Персей" unpainted, which is why "Медуза" is
    // then wrong.
    row("Proverka over Персей's corner", {"2645,5645", "Медуза"}, "", "Неверно!", red);
}

void TestQuorvat2::clickSequences() {
    QFETCH(QStringList, clicks);
    QFETCH(QString, painted);
    QFETCH(QString, verdict);
    QFETCH(quint32, verdictColour);
    actAll(page(), clicks);
    QCOMPARE(paintedLabels(page()), painted);
    // Written with this-> because the fetched locals verdict and verdictColour hide the member
    // functions.
    QCOMPARE(this->verdict(), verdict);
    QCOMPARE(this->verdictColour(), verdictColour);
    QCOMPARE(page().label("Proverka").backColor(), ui::colour::buttonFace);
    // Checked for each row: playing the game must neither change the page nor ask for the end of
    // the program.
    QCOMPARE(program->visiblePages(), std::vector<PageId>{PageId::Quorvat2});
    QCOMPARE(program->endRequests, 0);
    // Nothing on the first page moved.
    QCOMPARE(paintedLabels(first()), QString());
    QCOMPARE(caption(first(), "Label18"), QString());
}

void TestQuorvat2::startOverListIsTheSixPairLabels() {
    actAll(page(), {"Эгей", "Минотавр", "Оди\u0063\u0441ей", "Сцилла", "Персей", "Медуза"});
    // Paint the other labels too, by hand, to see that start-over leaves them alone.
    for (const char* other : {"Nazad", "Out", "Label1", "Vpered", "Label2", "Label3"})
        page().label(other).setBackColor(0x00123456);
    // Proverka gets a marker of its own, so a start-over that copied one label's colour to another
    // would show. With the two lists here, the 13 labels of the page are covered.
    page().label("Proverka").setBackColor(0x00654321);
    click(page(), "Label2");
    for (const char* pairLabel : {"Egey", "Oddisey", "Persey", "Meduza", "Minotavr", "Sicilla"})
        QCOMPARE(page().label(pairLabel).backColor(), ui::colour::buttonFace);
    for (const char* other : {"Nazad", "Out", "Label1", "Vpered", "Label2", "Label3"})
        QCOMPARE(page().label(other).backColor(), 0x00123456u);
    QCOMPARE(page().label("Proverka").backColor(), 0x00654321u);
    QCOMPARE(verdict(), QString());
    // The last answer was right, and start-over leaves that colour in place under the emptied
    // caption.
    QCOMPARE(verdictColour(), green);
    // Captions and places stay.
    QCOMPARE(caption(page(), "Label2"), QString("Заново"));
    QCOMPARE(page().control("Label2")->geometry(), QRect(176, 504, 385, 49));
}

void TestQuorvat2::clicksOutsidePairsChangeNothing_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::newRow("heading") << 5000 << 500;
    QTest::newRow("heading's right end") << 10600 << 1000;
    QTest::newRow("verdict label") << 5000 << 6200;
    QTest::newRow("picture") << 5000 << 3000;
    QTest::newRow("picture beside the left column") << 2660 << 4000;
    QTest::newRow("picture beside the right column") << 8385 << 4000;
    QTest::newRow("bare page right of the columns") << 11000 << 3000;
    QTest::newRow("bare page under the left column") << 1000 << 6000;
    QTest::newRow("bare gap under the picture") << 5000 << 5620;
    QTest::newRow("bare page under В библиотеку") << 5000 << 10900;
}

// The click must do nothing at all, so the state beforehand holds something that each kind of slip
// could alter.
void TestQuorvat2::clicksOutsidePairsChangeNothing() {
    QFETCH(int, x);
    QFETCH(int, y);
    // A chosen pair, a matched pair and a wrong verdict.
    actAll(page(), {"Эгей", "Персей", "Медуза", "Сцилла"});
    const QString painted = paintedLabels(page());
    // Pins the state before the click; without this, two empty strings could match and prove
    // nothing.
    QCOMPARE(painted, QString("Egey=00004080 Persey=000080FF Meduza=000080FF"));
    clickAt(page(), x, y);
    QCOMPARE(paintedLabels(page()), painted);
    QCOMPARE(verdict(), QString("Неверно!"));
    QCOMPARE(verdictColour(), red);
    QCOMPARE(program->visiblePages(), std::vector<PageId>{PageId::Quorvat2});
    QCOMPARE(program->endRequests, 0);
}

// Both pages paint a pair in the same value, 0x00004080. The target must look at its source label
// on its own page, not for that colour anywhere in the program.
void TestQuorvat2::brownOfTheFirstPageDoesNotCountHere() {
    // Back to the first page, click "Орк" (brown 0x00004080 there), and on again.
    actAll(page(), {"Назад"});
    actAll(first(), {"Орк", "Далее"});
    // Makes sure the brown really is on the first page before the second page is tried.
    QCOMPARE(paintedLabels(first()), QString("Label12=00004080"));
    actAll(page(), {"Минотавр"});
    QCOMPARE(verdict(), QString("Неверно!"));
    QCOMPARE(verdictColour(), red);
    QCOMPARE(paintedLabels(page()), QString());
    // The same target turns right once the source on this page is painted, so the wrong answer
    // above came from the missing source.
    actAll(page(), {"Эгей", "Минотавр"});
    QCOMPARE(verdict(), QString("Верно!"));
    QCOMPARE(paintedLabels(page()), QString("Egey=00004080 Minotavr=00004080"));
    QCOMPARE(paintedLabels(first()), QString("Label12=00004080"));
}

// The reverse case: "Эгей" is brown on the second page, but "Аид" needs "Орк" on the first. The
// paint left on the second page must also outlast the change of page.
void TestQuorvat2::brownOfThisPageDoesNotCountOnTheFirst() {
    actAll(page(), {"Эгей", "Назад"});
    actAll(first(), {"Аид"});
    QCOMPARE(caption(first(), "Label18"), QString("Неверно!"));
    QCOMPARE(paintedLabels(first()), QString());
    QCOMPARE(paintedLabels(page()), QString("Egey=00004080"));
}

void TestQuorvat2::pageComesBackFromTheThirdAsItWasLeft() {
    // Builds a matched pair, an open source and a wrong verdict, so each kind of state has to
    // survive the trip.
    actAll(page(), {"Эгей", "Минотавр", "Персей", "Сцилла"});
    const QString painted = paintedLabels(page());
    actAll(page(), {"Vpered"});
    QCOMPARE(program->visiblePages(), std::vector<PageId>{PageId::Quorvat3});
    actAll(program->page(PageId::Quorvat3), {"Назад"});
    QCOMPARE(program->visiblePages(), std::vector<PageId>{PageId::Quorvat2});
    // A page that comes back must be maximised again, not merely visible.
    QVERIFY(page().window()->isMaximized());
    QCOMPARE(paintedLabels(page()), painted);
    QCOMPARE(verdict(), QString("Неверно!"));
    QCOMPARE(verdictColour(), red);
}

void TestQuorvat2::exitAndLibraryLieBelowTheNormalHeight() {
    // In the normal state the client area is 837 x 607 pixels: "Выход" and "В библиотеку" lie
    // wholly below it, "Назад" with its bottom two pixel rows (30 twips).
    const QRect client(QPoint(0, 0), page().window()->normalGeometry().size());
    QCOMPARE(client, QRect(0, 0, 837, 607));
    QVERIFY(!client.intersects(page().control("Out")->geometry()));
    QVERIFY(!client.intersects(page().control("Label3")->geometry()));
    const QRect nazad = page().control("Nazad")->geometry();
    // QRect::bottom() is the last row inside the rectangle: 608 for "Назад" and 606 for the client
    // area, which leaves 2.
    QCOMPARE(nazad.bottom() - client.bottom(), 2);
    // The whole layout needs 10815 twips.
    QCOMPARE(page().control("Label3")->geometry().bottom() + 1, 10815 / 15);
    // They show in front where they lie, as the stacking gives.
    QCOMPARE(nameAt(page(), 5000, 9500), QString("Out"));
    QCOMPARE(nameAt(page(), 5000, 10500), QString("Label3"));
}

void TestQuorvat2::exitEndsTheProgram() {
    actAll(page(), {"Out"});
    // The request is counted on program, so the test can go on and read it.
    QCOMPARE(program->endRequests, 1);
}

void TestQuorvat2::libraryLabelOpensTheLibrary() {
    actAll(page(), {"Эгей", "В библиотеку"});
    QCOMPARE(program->visiblePages(), std::vector<PageId>{PageId::QuorvatBiblioteka});
    QCOMPARE(program->endRequests, 0);
    // The page is hidden by now but keeps its paint.
    QCOMPARE(paintedLabels(page()), QString("Egey=00004080"));
}

void TestQuorvat2::noControlTakesTheFocus() {
    for (QWidget* w : page().window()->findChildren<QWidget*>())
        QCOMPARE(w->focusPolicy(), Qt::NoFocus);
    QCOMPARE(focusedName(page()), QString());
    // Checks again after clicks, as a widget can also take the focus from the mouse.
    actAll(page(), {"Эгей", "Минотавр"});
    QCOMPARE(focusedName(page()), QString());
}

// Holds the Tab, Space and Enter keys that move the focus and press buttons on the first page;
// here there is no button to receive them.
void TestQuorvat2::keysChangeNothing_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Tab") << int(Qt::Key_Tab) << int(Qt::NoModifier);
    QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << int(Qt::ShiftModifier);
    QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier);
    QTest::newRow("letter A") << int(Qt::Key_A) << int(Qt::NoModifier);
    QTest::newRow("letter V") << int(Qt::Key_V) << int(Qt::NoModifier);
    QTest::newRow("Alt+V") << int(Qt::Key_V) << int(Qt::AltModifier);
    QTest::newRow("arrow down") << int(Qt::Key_Down) << int(Qt::NoModifier);
}

void TestQuorvat2::keysChangeNothing() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    actAll(page(), {"Эгей", "Минотавр", "Персей"});
    const QString painted = paintedLabels(page());
    // Repeats the key, so an effect that needs more than one press, such as stepping through
    // controls, has a chance to appear.
    for (int i = 0; i < 3; ++i) {
        // To the page's focus widget (or the page), and through the window as the window
        // system delivers a key.
        testing::key(page(), key, Qt::KeyboardModifiers(modifiers));
        // windowHandle() is null until the native window exists; init() has already shown the
        // page, so it can be used here.
        QTest::keyClick(page().window()->windowHandle(), Qt::Key(key),
                        Qt::KeyboardModifiers(modifiers));
    }
    QCOMPARE(focusedName(page()), QString());
    QCOMPARE(paintedLabels(page()), painted);
    QCOMPARE(verdict(), QString("Верно!"));
    QCOMPARE(verdictColour(), green);
    QCOMPARE(program->visiblePages(), std::vector<PageId>{PageId::Quorvat2});
    QCOMPARE(program->endRequests, 0);
}

// Supplies main() with the application object that the widgets need, then runs the slots in
// declaration order.
QTEST_MAIN(TestQuorvat2)
#include "test_quorvat2.moc"
