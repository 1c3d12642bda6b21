// The third quiz page as the user meets it: its controls and their exact texts, where a click
// lands in the overlap strips (the picture in front of the descriptions' left edge), the three
// pairs with their verdicts, start-over, the colours it shares with the other quiz pages but
// reads only on its own, and the keyboard, which does nothing here.

#include "tests/support/program.h"

#include <QImage>
#include <QPixmap>
#include <QRegularExpression>
#include <QTest>
#include <QWidget>
#include <QWindow>

using namespace testing;
using pages::PageId;

namespace {

// Colours are compared as raw numbers, with red in the lowest byte: 0x000000FF is red and
// 0x00004080 is (128, 64, 0). buttonText is compared as the whole number, not split into bytes.
constexpr quint32 green = 0x0000FF00, red = 0x000000FF, buttonText = 0x80000012;

// Returns a reference into the page's own definition, so it must not be kept after the page is
// gone. The search takes the first control with that name.
const ui::ControlDef& definitionOf(ui::Page& page, std::string_view name) {
    for (const ui::ControlDef& c : page.definition().controls)
        if (c.name == name)
            return c;
    // qFatal ends the process, which is why no return follows. The name is copied into a
    // std::string because a string_view need not end in a null, and %s needs one.
    qFatal("no control %s", std::string(name).c_str());
}

} // namespace

// Qt Test runs the private slots as tests, apart from init, cleanup and the _data slots, which
// fill the table for the test of the same name. The program is built anew for each test and each
// table row, so no row depends on the clicks of another.
class TestQuorvat3 : public QObject {
    Q_OBJECT
    std::unique_ptr<Program> program;
    // The three accessors look the page up in the current program on each call. The references
    // they return are good only until cleanup destroys that program.
    ui::Page& first() { return program->page(PageId::Quorvat1); }
    ui::Page& second() { return program->page(PageId::Quorvat2); }
    ui::Page& page() { return program->page(PageId::Quorvat3); }
    QString verdict() { return caption(page(), "Proverka"); }
    quint32 verdictColour() { return foreColor(page(), "Proverka"); }
    // From the first page on to the third, by "Далее" and "Вперёд" (the latter by its name,
    // so that a wrong caption on the second page fails only the second page's tests).
    void onToTheThird() {
        // The order matters: the second page's button can be used as a user would only once the
        // first page has switched to it. Tests call this again after backToTheFirst, so it must
        // also work on pages that already carry colours.
        actAll(first(), {"Далее"});
        actAll(second(), {"Vpered"});
    }
    // Goes back one page at a time through the second page, using the same controls as a user, so
    // the state each page keeps while hidden is part of what the callers test.
    void backToTheFirst() {
        actAll(page(), {"Nazad"});
        actAll(second(), {"Nazad"});
    }

  private slots:
    // Each test therefore starts with the third page showing and unclicked, and with the second
    // page already visited and hidden.
    void init() {
        program = std::make_unique<Program>();
        onToTheThird();
    }
    // Runs after a failed test too, so a failure halfway through cannot leave pages open for the
    // next one.
    void cleanup() { program.reset(); }

    void opensNormalFromTheMaximisedSecondPage();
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
    void allThreeMatchedShowTheColumnColours();
    void startOverListIsTheSixPairLabels();
    void clicksOutsidePairsChangeNothing_data();
    void clicksOutsidePairsChangeNothing();
    void marsOnTheFirstPageDoesNotCountForAthena();
    void athenaHereDoesNotCountForMarsOnTheFirst();
    void sharedColoursOfTheOtherPagesDoNotCount();
    void pageComesBackFromTheSecondAsItWasLeft();
    void switchesAndExit_data();
    void switchesAndExit();
    void noControlTakesTheFocus();
    void keysChangeNothing_data();
    void keysChangeNothing();
};

void TestQuorvat3::opensNormalFromTheMaximisedSecondPage() {
    // Comparing the whole list also proves that the first and second pages are no longer visible.
    QCOMPARE(program->visiblePages(), std::vector<PageId>{PageId::Quorvat3});
    QWidget* w = page().window();
    QVERIFY(w->isVisible());
    // The second page is maximised when it hands over, so this catches a switch that passes the
    // window state on to the next page.
    QVERIFY(!w->isMaximized());
    QVERIFY(!w->isMinimized());
    // Sizes are given in twips at 15 to the pixel: 14430 / 15 = 962 and 9540 / 15 = 636. The next
    // line repeats the result as plain pixels, so a slip in the division would show.
    QCOMPARE(w->size(), QSize(14430 / 15, 9540 / 15));
    QCOMPARE(w->size(), QSize(962, 636));
    QCOMPARE(w->windowTitle(), QString("Лудрава"));
    // A sizable top-level window with the system's frame.
    QVERIFY(w->isWindow());
    QVERIFY(!(w->windowFlags() & Qt::FramelessWindowHint));
    // A minimum of zero and Qt's largest maximum mean that neither limit is set. A fixed-size
    // window would have both equal to its size.
    QCOMPARE(w->minimumSize(), QSize(0, 0));
    QCOMPARE(w->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    // The low byte is red, so this is (128, 128, 255) on the screen, the colour
    // overlapsShowTheFrontControl finds in the bare gap under the picture.
    QCOMPARE(page().definition().back, 0x00FF8080u);
    QVERIFY(page().definition().picture.empty());
    // The second page, hidden, stays maximised.
    QVERIFY(!second().isVisible());
    QVERIFY(second().window()->isMaximized());
}

// One row per control, with its rectangle in twips as x, y, width, height. Neighbours overlap on
// purpose: Label2 is 4455 wide and the picture starts at 4440, so they share pixel column 296. The
// overlap tests further down rest on these numbers.
void TestQuorvat3::controls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<double>("points"); // 0: the picture, which has no font
    // The font size defaults to 24 points; the three descriptions pass 14.25, and the picture
    // passes 0 so that controls() skips the font checks.
    auto row = [](const char* name, const char* caption, QRect twips, double points = 24) {
        QTest::newRow(name) << QString(name) << QString(caption) << twips << points;
    };
    row("Label1", "3.Соедините богов и их описание.", {0, 0, 14415, 1695});
    row("Label2", "Афина", {0, 1680, 4455, 1095});
    row("Aid", "Аид", {0, 2760, 4455, 1335});
    row("Afrodita", "Афродита", {0, 4080, 4455, 1335});
    row("Afrodita2", "Вечно молодая богиня любви, дочь  Зевса.", {10080, 1680, 4335, 1095}, 14.25);
    row("Label6", "Богиня войны. Дочь Зевса, родившияся в полном вооружении из его головы.",
        {10080, 2760, 4335, 1335}, 14.25);
    row("Aid2", "Бог подземного мира и  царства мёртвых, брат Зевса.", {10080, 4080, 4335, 1335},
        14.25);
    row("Nazad", "Назад", {4440, 6120, 5655, 615});
    row("End", "Выход", {4440, 7320, 5655, 615});
    row("Proverka", "", {4440, 5400, 5655, 735});
    row("Label8", "Заново", {4440, 6720, 5655, 615});
    row("Label9", "В библиотеку", {4440, 7920, 5655, 855});
    // The right edge is 4440 + 5700 = 10140, so the picture's last pixel column is 675, three
    // columns past the descriptions' left edge at 672. Its last row is 358, which leaves row 359
    // bare above Proverka at 360.
    row("Image1", nullptr, {4440, 1680, 5700, 3705}, 0);
}

void TestQuorvat3::controls() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QRect, twips);
    QFETCH(double, points);
    const QByteArray n = name.toUtf8();
    QWidget* w = page().control(n.constData());
    QVERIFY(w);
    QVERIFY(w->isVisible());
    QVERIFY(w->isEnabled());
    // All twip values in the table are multiples of 15, so the divisions are exact and a control
    // that is one pixel off fails.
    QCOMPARE(w->geometry(),
             QRect(twips.x() / 15, twips.y() / 15, twips.width() / 15, twips.height() / 15));
    // The picture has neither caption nor font, so its row ends here, before the null caption of
    // the table is looked at.
    if (points == 0) {
        QCOMPARE(qs(w->metaObject()->className()), QString("ui::PictureBox"));
        return;
    }
    QCOMPARE(qs(w->metaObject()->className()), QString("ui::LabelWidget"));
    // The qualifier is needed because QFETCH declares a local variable called caption, which hides
    // the helper function.
    QCOMPARE(testing::caption(page(), n.constData()), caption);
    QCOMPARE(w->font().family(), QString("Mistral"));
    QCOMPARE(w->font().pointSizeF(), points);
    QVERIFY(w->font().italic());
    QVERIFY(w->font().underline());
    QCOMPARE(w->font().weight(), QFont::Normal);
    const ui::ControlDef& def = definitionOf(page(), n.constData());
    QCOMPARE(def.borderStyle, 0);
    // The labels carry no colours of their own in the definition, so what
    // labelsStartInTheLabelDefaults finds comes from the defaults and not from values that happen
    // to be equal.
    QVERIFY(!def.back && !def.fore);
}

// controls() looks controls up by name and so would miss an extra or doubled one. This test fixes
// the full list and its order. In the overlaps tested below, the control later in this list is the
// one in front, with the picture last.
void TestQuorvat3::everyControlOnce() {
    QStringList names;
    for (const ui::ControlDef& c : page().definition().controls)
        names << qs(c.name);
    // Comparing whole lists catches a missing, added, repeated or moved control with one check.
    QCOMPARE(names,
             (QStringList{"Label1", "Label2", "Aid", "Afrodita", "Afrodita2", "Label6", "Aid2",
                          "Nazad", "End", "Proverka", "Label8", "Label9", "Image1"}));
    int children = 0;
    for (QObject* o : page().window()->children())
        if (qobject_cast<QWidget*>(o))
            ++children;
    // Counts the direct child widgets of the window, 12 labels and one picture, so a helper widget
    // created outside the definition would show up here.
    QCOMPARE(children, 13);
    for (const ui::ControlDef& c : page().definition().controls)
        QVERIFY(c.kind == ui::ControlKind::Label || c.kind == ui::ControlKind::Picture);
}

void TestQuorvat3::textsHaveTheirExactCharacters() {
    // The lengths below count characters, not bytes, since QString holds UTF-16 and these letters
    // take one unit each. They catch a stray blank or a lost letter that the partial checks let
    // through.
    const QString heading = caption(page(), "Label1");
    QVERIFY(heading.startsWith("3.С")); // no blank after "3."
    QVERIFY(heading.endsWith("описание."));
    QCOMPARE(heading.size(), 32);

    const QString aphrodite = caption(page(), "Afrodita2");
    // QString::count also counts overlapping matches, so three blanks in a row would give 2. The
    // result 1 means exactly one double blank.
    QCOMPARE(aphrodite.count("  "), 1);
    QVERIFY(aphrodite.contains("дочь  Зевса."));
    QCOMPARE(aphrodite.size(), 40);

    const QString athena = caption(page(), "Label6");
    // The odd spelling is part of the expected text; correcting it in the page would fail this
    // test.
    QVERIFY(athena.contains("родившияся"));
    QVERIFY(!athena.contains("  "));
    QCOMPARE(athena.size(), 71);

    const QString hades = caption(page(), "Aid2");
    QCOMPARE(hades.count("  "), 1);
    QVERIFY(hades.contains("мира и  царства"));
    QVERIFY(hades.contains(QString::fromUtf16(u"м\u0451ртвых"))); // ё, not е
    QCOMPARE(hades.size(), 51);

    // Every letter of every caption is Cyrillic.
    for (const ui::ControlDef& c : page().definition().controls) {
        const QString text = qs(c.caption);
        // Guards against Latin letters that look the same, such as C for С, which a reader would
        // not notice in a caption. Digits and punctuation are not letters and are skipped; an
        // empty caption passes.
        for (QChar ch : text)
            if (ch.isLetter())
                QVERIFY2(ch.script() == QChar::Script_Cyrillic,
                         qPrintable(qs(c.name) + ": " + text));
        QVERIFY2(!text.startsWith(' ') && !text.endsWith(' '), qPrintable(qs(c.name)));
    }
}

void TestQuorvat3::labelsStartInTheLabelDefaults() {
    for (const ui::ControlDef& c : page().definition().controls) {
        if (c.kind != ui::ControlKind::Label)
            continue;
        QCOMPARE(page().label(c.name).backColor(), ui::colour::buttonFace);
        QCOMPARE(foreColor(page(), c.name), ui::colour::buttonText);
    }
    // paintedLabels lists the labels with a changed background as name=colour, in definition
    // order. An empty string therefore means that nothing is painted, which the click tests use as
    // their starting point.
    QCOMPARE(paintedLabels(page()), QString());
}

void TestQuorvat3::verdictIsAnEmptyButtonFaceBox() {
    QCOMPARE(verdict(), QString());
    QCOMPARE(verdictColour(), buttonText);
    const QImage box = page().control("Proverka")->grab().toImage();
    // The Active group is named so that the expected colour does not depend on whether the window
    // happens to be active during the test.
    const QColor face = page().window()->palette().color(QPalette::Active, QPalette::Button);
    // Samples every third pixel both ways, beginning at the corner, so a border along the top or
    // left edge or any sizable text would be met.
    for (int y = 0; y < box.height(); y += 3)
        for (int x = 0; x < box.width(); x += 3)
            QCOMPARE(box.pixelColor(x, y), face);
}

void TestQuorvat3::picture() {
    QWidget* image = page().control("Image1");
    QCOMPARE(image->focusPolicy(), Qt::NoFocus);
    const ui::ControlDef& def = definitionOf(page(), "Image1");
    QCOMPARE(def.tabIndex, ui::noTabIndex);
    // This is the size of the bitmap itself. The control is larger, 380 by 247 pixels, as the grab
    // below confirms.
    QCOMPARE(QPixmap(qs(def.picture)).size(), QSize(300, 199));
    // The same bitmap as Image1 of the first page.
    QCOMPARE(def.picture, definitionOf(first(), "Image1").picture);
    const QImage shown = image->grab().toImage();
    QCOMPARE(shown.size(), QSize(380, 247));
}

// Points become pixels by dividing by 15 and dropping the rest, so 4430 is column 295 and 4445 is
// column 296. The two values stand on either side of the picture's left edge. An empty name stands
// for the bare page.
void TestQuorvat3::frontControlAt_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QString>("front");
    // Points in twips, in the overlap strips of the layout.
    QTest::newRow("picture over the heading's bottom") << 5000 << 1685 << "Image1";
    // 1670 / 15 gives row 111, the last one above the picture; 1685 gives 112, the first row of
    // the picture and the last of the heading.
    QTest::newRow("heading above the picture") << 5000 << 1670 << "Label1";
    QTest::newRow("Label2 over the heading's bottom") << 100 << 1685 << "Label2";
    QTest::newRow("Afrodita2 over the heading's bottom") << 12000 << 1685 << "Afrodita2";
    QTest::newRow("picture over Label2's right strip") << 4445 << 2000 << "Image1";
    QTest::newRow("picture over Aid's right strip") << 4445 << 3500 << "Image1";
    QTest::newRow("picture over Afrodita's right strip") << 4445 << 5000 << "Image1";
    QTest::newRow("Label2 beside the picture") << 4430 << 2000 << "Label2";
    QTest::newRow("picture over Afrodita2's left strip") << 10080 << 2000 << "Image1";
    QTest::newRow("picture over Label6's left strip") << 10100 << 3500 << "Image1";
    // 10130 / 15 is 675, the picture's last column, while 10145 in the rows below is 676, where
    // the descriptions come free.
    QTest::newRow("picture over Aid2's left strip, last pixel") << 10130 << 5000 << "Image1";
    // Row 359 lies below the picture but still inside Aid2, which reaches row 360, so here the
    // same strip belongs to the description again.
    QTest::newRow("Aid2's left strip under the picture") << 10100 << 5395 << "Aid2";
    QTest::newRow("Afrodita2 right of the picture") << 10145 << 2000 << "Afrodita2";
    QTest::newRow("Label6 right of the picture") << 10145 << 3500 << "Label6";
    QTest::newRow("Aid2 right of the picture") << 10145 << 5000 << "Aid2";
    QTest::newRow("Aid over Label2") << 100 << 2765 << "Aid";
    QTest::newRow("Label2 above the seam") << 100 << 2750 << "Label2";
    QTest::newRow("Afrodita over Aid") << 100 << 4085 << "Afrodita";
    QTest::newRow("Label6 over Afrodita2") << 12000 << 2765 << "Label6";
    QTest::newRow("Aid2 over Label6") << 12000 << 4085 << "Aid2";
    // Proverka and Afrodita share a single pixel, column 296 and row 360. The two rows after this
    // one step one pixel left and one pixel up to show where it ends.
    QTest::newRow("Proverka over Afrodita's corner") << 4445 << 5405 << "Proverka";
    QTest::newRow("Afrodita beside the corner") << 4430 << 5405 << "Afrodita";
    QTest::newRow("Afrodita above the corner") << 4445 << 5390 << "Afrodita";
    QTest::newRow("Proverka over Aid2's corner") << 10085 << 5405 << "Proverka";
    QTest::newRow("Aid2 beside the corner") << 10100 << 5405 << "Aid2";
    QTest::newRow("bare gap between picture and verdict") << 5000 << 5390 << "";
    QTest::newRow("Proverka over Nazad") << 5000 << 6125 << "Proverka";
    QTest::newRow("Nazad") << 5000 << 6400 << "Nazad";
    QTest::newRow("Label8 over Nazad") << 5000 << 6725 << "Label8";
    QTest::newRow("Label8 over End") << 5000 << 7325 << "Label8";
    QTest::newRow("End") << 5000 << 7600 << "End";
    QTest::newRow("Label9 over End") << 5000 << 7925 << "Label9";
    QTest::newRow("Label9, its bottom row") << 5000 << 8760 << "Label9";
    QTest::newRow("bare page under the middle column") << 5000 << 8790 << "";
    QTest::newRow("bare page under the left column") << 1000 << 6000 << "";
    QTest::newRow("bare page under the right column") << 12000 << 6000 << "";
    // The heading is 14415 twips wide and the window 14430, so pixel column 961 belongs to no
    // control.
    QTest::newRow("bare last 15 twips on the right") << 14420 << 500 << "";
}

void TestQuorvat3::frontControlAt() {
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QString, front);
    QCOMPARE(nameAt(page(), x, y), front);
}

// frontControlAt asks which control is in front; this test checks that the painted pixels agree.
// Афродита is chosen but not matched, so Afrodita2 keeps the plain face colour and its seam with
// the red Label6 can be seen.
void TestQuorvat3::overlapsShowTheFrontControl() {
    actAll(page(), {"Афина", "Label6", "Аид", "Aid2", "Афродита"});
    const QImage shown = page().window()->grab().toImage();
    // Takes twips like the tables and reads one pixel of the grabbed window, which assumes a grab
    // with one image pixel per layout pixel.
    auto at = [&shown](int x, int y) { return shown.pixelColor(x / 15, y / 15); };
    // These are screen colours, and the local red hides the raw number of the same name at the top
    // of the file.
    const QColor red(255, 0, 0), brown(128, 64, 0), lightRed(255, 192, 192);
    const QColor face = page().window()->palette().color(QPalette::Active, QPalette::Button);
    // Side-column seams take the colour of the label in front.
    QCOMPARE(at(100, 1685), red); // Label2 over the heading
    QCOMPARE(at(100, 2750), red);
    QCOMPARE(at(100, 2765), brown); // Aid over Label2
    QCOMPARE(at(100, 4070), brown);
    QCOMPARE(at(100, 4085), lightRed); // Afrodita over Aid
    // x = 14400 is column 960, the last one of the right-hand labels, chosen at the far edge to
    // keep away from the text.
    QCOMPARE(at(14400, 2750), face);   // Afrodita2, not matched
    QCOMPARE(at(14400, 2765), red);    // Label6 over Afrodita2
    QCOMPARE(at(14400, 4085), brown);  // Aid2 over Label6
    // The picture lies in front of the names' right and the descriptions' left strips.
    QCOMPARE(at(4430, 2000), red);
    // The picture's own colours are not fixed here; it is enough that the red of the label behind
    // it does not show through.
    QVERIFY(at(4445, 2000) != red);
    QCOMPARE(at(10145, 3500), red);
    for (int x : {10080, 10100, 10130})
        QVERIFY(at(x, 3500) != red);
    // Proverka's corners lie over Afrodita's and Aid2's.
    QCOMPARE(at(4445, 5405), face);
    QCOMPARE(at(4430, 5405), lightRed);
    QCOMPARE(at(10085, 5405), face);
    QCOMPARE(at(10100, 5405), brown);
    // The bare gap between the picture and the verdict label shows the page.
    QCOMPARE(at(7000, 5390), QColor(0x80, 0x80, 0xFF));
}

// The rows state the rules of the quiz. Clicking a god paints it and leaves the verdict alone.
// Clicking a description is right if its own god is painted, whatever was clicked in between; it
// then takes the god's colour. A wrong click paints nothing and undoes nothing. Clicks are given
// as captions, control names or "x,y" in twips.
void TestQuorvat3::clickSequences_data() {
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("painted");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<quint32>("verdictColour");
    auto row = [](const char* name, QStringList clicks, QString painted, QString verdict,
                  quint32 colour) {
        QTest::newRow(name) << clicks << painted << verdict << colour;
    };
    // The order is that of the page's definition, not of the clicks, so both orders of solving the
    // page are compared with this one string.
    const QString all = "Label2=000000FF Aid=00004080 Afrodita=00C0C0FF Afrodita2=00C0C0FF "
                        "Label6=000000FF Aid2=00004080";
    row("nothing clicked", {}, "", "", buttonText);
    row("Afrodita2 on a fresh page", {"Afrodita2"}, "", "Неверно!", red);
    row("Label6 on a fresh page", {"Label6"}, "", "Неверно!", red);
    row("Aid2 on a fresh page", {"Aid2"}, "", "Неверно!", red);
    row("pair 1: Афина, Label6", {"Афина", "Label6"}, "Label2=000000FF Label6=000000FF", "Верно!",
        green);
    row("pair 2: Аид, Aid2", {"Аид", "Aid2"}, "Aid=00004080 Aid2=00004080", "Верно!", green);
    row("pair 3: Афродита, Afrodita2", {"Афродита", "Afrodita2"},
        "Afrodita=00C0C0FF Afrodita2=00C0C0FF", "Верно!", green);
    row("Афина, then the first row", {"Афина", "Afrodita2"}, "Label2=000000FF", "Неверно!", red);
    // Афина is the god clicked last, yet Afrodita2 is right, because what counts is whether
    // Афродита is painted and not which god came last.
    row("Афродита at any time counts", {"Афродита", "Афина", "Afrodita2"},
        "Label2=000000FF Afrodita=00C0C0FF Afrodita2=00C0C0FF", "Верно!", green);
    row("the description in the god's own row", {"Аид", "Label6"}, "Aid=00004080", "Неверно!", red);
    row("source alone", {"Афина"}, "Label2=000000FF", "", buttonText);
    // The red verdict stays until the next description is clicked; choosing a god does not clear
    // it.
    row("source alone after a wrong try", {"Label6", "Афина"}, "Label2=000000FF", "Неверно!", red);
    row("a source after a wrong try counts", {"Label6", "Афина", "Label6"},
        "Label2=000000FF Label6=000000FF", "Верно!", green);
    row("a wrong click keeps matches", {"Афина", "Label6", "Aid2"},
        "Label2=000000FF Label6=000000FF", "Неверно!", red);
    row("matched target again says right again", {"Афина", "Label6", "Aid2", "Label6"},
        "Label2=000000FF Label6=000000FF", "Верно!", green);
    row("matched source again changes nothing", {"Аид", "Aid2", "Аид"},
        "Aid=00004080 Aid2=00004080", "Верно!", green);
    row("all three pairs", {"Афина", "Label6", "Аид", "Aid2", "Афродита", "Afrodita2"}, all,
        "Верно!", green);
    row("all three, targets after all sources",
        {"Афродита", "Аид", "Афина", "Aid2", "Afrodita2", "Label6"}, all, "Верно!", green);
    row("start-over on a fresh page", {"Заново"}, "", "", buttonText);
    // Start-over empties the verdict's text but not its text colour, so green or red stays behind
    // unseen. On a fresh page the colour is still the default.
    row("start-over clears a match", {"Афина", "Label6", "Заново"}, "", "", green);
    row("start-over keeps the red of a wrong try", {"Aid2", "Заново"}, "", "", red);
    row("start-over after all three",
        {"Афина", "Label6", "Аид", "Aid2", "Афродита", "Afrodita2", "Заново"}, "", "", green);
    // Start-over takes the paint off Афродита, and with it the choice, so the description that
    // follows is wrong.
    row("a source before start-over no longer counts", {"Афродита", "Заново", "Afrodita2"}, "",
        "Неверно!", red);
    row("clicked again after start-over it counts",
        {"Афродита", "Заново", "Afrodita2", "Афродита", "Afrodita2"},
        "Afrodita=00C0C0FF Afrodita2=00C0C0FF", "Верно!", green);
    row("start-over after a wrong try, then a match", {"Label6", "Заново", "Афина", "Label6"},
        "Label2=000000FF Label6=000000FF", "Верно!", green);
    row("start-over twice", {"Аид", "Заново", "Заново"}, "", "", buttonText);
    // Clicks at points.
    row("the picture-covered strip of Label6 does nothing", {"Афина", "10100,3500"},
        "Label2=000000FF", "", buttonText);
    row("the picture-covered strip of Afrodita2 does nothing", {"Афродита", "10130,2000"},
        "Afrodita=00C0C0FF", "", buttonText);
    row("the picture-covered strip of Aid2 does nothing", {"Аид", "10080,5000"}, "Aid=00004080", "",
        buttonText);
    row("Label6 just right of the picture", {"Афина", "10145,3500"},
        "Label2=000000FF Label6=000000FF", "Верно!", green);
    row("Aid2 under the picture's bottom", {"Аид", "10100,5395"}, "Aid=00004080 Aid2=00004080",
        "Верно!", green);
    // The first click lands on the picture and does not choose Афина, which shows only through the
    // wrong verdict on Label6.
    row("the picture-covered strip of Афина does nothing", {"4445,2000", "Label6"}, "", "Неверно!",
        red);
    row("seam Афина/Аид is Аид", {"100,2765", "Aid2"}, "Aid=00004080 Aid2=00004080", "Верно!",
        green);
    row("seam Аид/Афродита is Афродита", {"100,4085", "Afrodita2"},
        "Afrodita=00C0C0FF Afrodita2=00C0C0FF", "Верно!", green);
    row("seam heading/Афина is Афина", {"100,1685", "Label6"}, "Label2=000000FF Label6=000000FF",
        "Верно!", green);
    row("seam Afrodita2/Label6 is Label6", {"Афина", "12000,2765"},
        "Label2=000000FF Label6=000000FF", "Верно!", green);
    row("seam Label6/Aid2 is Aid2", {"Аид", "12000,4085"}, "Aid=00004080 Aid2=00004080", "Верно!",
        green);
    row("seam heading/Afrodita2 is Afrodita2", {"Афродита", "12000,1685"},
        "Afrodita=00C0C0FF Afrodita2=00C0C0FF", "Верно!", green);
    row("Proverka over Афродита's corner", {"4445,5405", "Afrodita2"}, "", "Неверно!", red);
    row("Proverka over Aid2's corner", {"Аид", "10085,5405"}, "Aid=00004080", "", buttonText);
    // Nazad lies behind Proverka in this row of pixels; if it got the click, the page would switch
    // and the check of the visible pages would fail.
    row("Proverka over Nazad", {"Афина", "5000,6125"}, "Label2=000000FF", "", buttonText);
    // Both points lie in rows that Label8 shares with a neighbour. Reaching Nazad would switch the
    // page and reaching End would raise endRequests; clickSequences checks both.
    row("Label8 over Nazad starts over", {"Афина", "Label6", "5000,6725"}, "", "", green);
    row("Label8 over End starts over", {"Афина", "Label6", "5000,7325"}, "", "", green);
}

// Runs one row on a fresh page. Beside the row's own results it checks what must hold after any of
// these sequences: the verdict box keeps its background, the page stays open, and the other two
// pages stay unpainted.
void TestQuorvat3::clickSequences() {
    QFETCH(QStringList, clicks);
    QFETCH(QString, painted);
    QFETCH(QString, verdict);
    QFETCH(quint32, verdictColour);
    actAll(page(), clicks);
    QCOMPARE(paintedLabels(page()), painted);
    // this-> is needed because QFETCH declares locals with the names of the two member functions.
    QCOMPARE(this->verdict(), verdict);
    QCOMPARE(this->verdictColour(), verdictColour);
    QCOMPARE(page().label("Proverka").backColor(), ui::colour::buttonFace);
    QCOMPARE(program->visiblePages(), std::vector<PageId>{PageId::Quorvat3});
    QCOMPARE(program->endRequests, 0);
    QCOMPARE(paintedLabels(first()), QString());
    QCOMPARE(paintedLabels(second()), QString());
    QCOMPARE(caption(second(), "Proverka"), QString());
}

// The descriptions are in another order than the gods, so equal colours are not side by side. The
// test checks the stored colours first and then the painted pixels.
void TestQuorvat3::allThreeMatchedShowTheColumnColours() {
    actAll(page(), {"Афина", "Label6", "Аид", "Aid2", "Афродита", "Afrodita2"});
    // Left column top to bottom: red, brown, light red; right column: light red, red, brown.
    QList<quint32> left, right;
    for (const char* name : {"Label2", "Aid", "Afrodita"})
        left << page().label(name).backColor();
    for (const char* name : {"Afrodita2", "Label6", "Aid2"})
        right << page().label(name).backColor();
    QCOMPARE(left, (QList<quint32>{0x000000FF, 0x00004080, 0x00C0C0FF}));
    QCOMPARE(right, (QList<quint32>{0x00C0C0FF, 0x000000FF, 0x00004080}));
    // And on the screen, at the left edge of each label.
    const QColor shownRed(255, 0, 0), brown(128, 64, 0), lightRed(255, 192, 192);
    // Column 0 at half height lies clear of the neighbours' overlap. Each label is grabbed by
    // itself, so the picture in front of the descriptions' left edge does not hide it.
    auto middle = [this](const char* name) {
        QWidget* w = page().control(name);
        return w->grab().toImage().pixelColor(0, w->height() / 2);
    };
    QCOMPARE(middle("Label2"), shownRed);
    QCOMPARE(middle("Aid"), brown);
    QCOMPARE(middle("Afrodita"), lightRed);
    QCOMPARE(middle("Afrodita2"), lightRed);
    QCOMPARE(middle("Label6"), shownRed);
    QCOMPARE(middle("Aid2"), brown);
}

// Gives the other labels marker colours before starting over. A start-over that reset every label,
// and not just the six of the pairs, would wipe the markers; with default colours it would go
// unnoticed.
void TestQuorvat3::startOverListIsTheSixPairLabels() {
    actAll(page(), {"Афина", "Label6", "Аид", "Aid2", "Афродита", "Afrodita2"});
    for (const char* other : {"Label1", "Nazad", "End", "Label8", "Label9"})
        page().label(other).setBackColor(0x00123456);
    page().label("Proverka").setBackColor(0x00654321);
    click(page(), "Label8");
    for (const char* pairLabel : {"Label2", "Aid", "Afrodita", "Afrodita2", "Label6", "Aid2"})
        QCOMPARE(page().label(pairLabel).backColor(), ui::colour::buttonFace);
    for (const char* other : {"Label1", "Nazad", "End", "Label8", "Label9"})
        QCOMPARE(page().label(other).backColor(), 0x00123456u);
    QCOMPARE(page().label("Proverka").backColor(), 0x00654321u);
    QCOMPARE(verdict(), QString());
    // The text is gone but the green of the last right answer stays, as in the click table.
    QCOMPARE(verdictColour(), green);
    QCOMPARE(caption(page(), "Label8"), QString("Заново"));
}

void TestQuorvat3::clicksOutsidePairsChangeNothing_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::newRow("heading") << 7000 << 500;
    QTest::newRow("heading's right end") << 14000 << 1000;
    QTest::newRow("heading's bottom under the picture") << 5000 << 1685;
    QTest::newRow("verdict label") << 7000 << 5800;
    QTest::newRow("picture") << 7000 << 3500;
    // Афродита is chosen in the test, so if this click reached Afrodita2 behind the picture, the
    // verdict would turn to "Верно!" and a label would be painted.
    QTest::newRow("picture over Afrodita2's left strip") << 10085 << 2000;
    QTest::newRow("picture over Label6's left strip") << 10110 << 3500;
    QTest::newRow("picture over Aid2's left strip") << 10135 << 4500;
    QTest::newRow("picture over the names' right strip") << 4445 << 3500;
    QTest::newRow("bare gap between picture and verdict") << 7000 << 5390;
    QTest::newRow("bare last 15 twips on the right") << 14420 << 3000;
    QTest::newRow("bare page under the left column") << 1000 << 7000;
    QTest::newRow("bare page under the right column") << 12000 << 7000;
    QTest::newRow("bare page under the middle column") << 7000 << 9000;
}

void TestQuorvat3::clicksOutsidePairsChangeNothing() {
    QFETCH(int, x);
    QFETCH(int, y);
    // A matched pair, a chosen pair and a wrong verdict.
    actAll(page(), {"Афина", "Label6", "Афродита", "Aid2"});
    const QString painted = paintedLabels(page());
    // Checks the starting state itself. Aid2 is wrong because Аид was not clicked, so the page now
    // has a match, an open choice and a verdict to lose, and an unwanted start-over or match would
    // show.
    QCOMPARE(painted, QString("Label2=000000FF Afrodita=00C0C0FF Label6=000000FF"));
    clickAt(page(), x, y);
    QCOMPARE(paintedLabels(page()), painted);
    QCOMPARE(verdict(), QString("Неверно!"));
    QCOMPARE(verdictColour(), red);
    QCOMPARE(program->visiblePages(), std::vector<PageId>{PageId::Quorvat3});
    QCOMPARE(program->endRequests, 0);
}

void TestQuorvat3::marsOnTheFirstPageDoesNotCountForAthena() {
    // Label2 is "Марс" on the first page and "Афина" here, both with the pair colour red.
    backToTheFirst();
    actAll(first(), {"Марс"});
    // Makes sure that Марс really is painted; otherwise the wrong verdict further on would prove
    // nothing.
    QCOMPARE(first().label("Label2").backColor(), 0x000000FFu);
    onToTheThird();
    QCOMPARE(page().label("Label2").backColor(), ui::colour::buttonFace);
    click(page(), "Label6");
    QCOMPARE(verdict(), QString("Неверно!"));
    QCOMPARE(verdictColour(), red);
    QCOMPARE(paintedLabels(page()), QString());
    actAll(page(), {"Афина"});
    // The same description is right once Афина is chosen on this page, so the earlier refusal came
    // from the missing choice and not from a broken pair.
    click(page(), "Label6");
    QCOMPARE(verdict(), QString("Верно!"));
    QCOMPARE(verdictColour(), green);
    QCOMPARE(paintedLabels(page()), QString("Label2=000000FF Label6=000000FF"));
    // The first page keeps its own paint through the switch and the match made here, and its
    // verdict label stays empty.
    QCOMPARE(paintedLabels(first()), QString("Label2=000000FF"));
    QCOMPARE(caption(first(), "Label18"), QString());
}

// The mirror of the test before it: Label2 is red on this page, and the first page must still
// judge by its own Label2.
void TestQuorvat3::athenaHereDoesNotCountForMarsOnTheFirst() {
    actAll(page(), {"Афина"});
    backToTheFirst();
    actAll(first(), {"Арес"});
    QCOMPARE(caption(first(), "Label18"), QString("Неверно!"));
    QCOMPARE(paintedLabels(first()), QString());
    QCOMPARE(paintedLabels(page()), QString("Label2=000000FF"));
}

void TestQuorvat3::sharedColoursOfTheOtherPagesDoNotCount() {
    // Brown 0x00004080 is "Орк" on the first page and "Эгей" on the second; light red
    // 0x00C0C0FF is "Купидон" on the first. None of them counts here.
    backToTheFirst();
    // Each page is painted before it is left, so by the time the third page is tested the same
    // colours stand on both hidden pages.
    actAll(first(), {"Орк", "Купидон", "Далее"});
    actAll(second(), {"Egey", "Vpered"});
    click(page(), "Aid2");
    QCOMPARE(verdict(), QString("Неверно!"));
    click(page(), "Afrodita2");
    QCOMPARE(verdict(), QString("Неверно!"));
    QCOMPARE(paintedLabels(page()), QString());
    actAll(page(), {"Аид"});
    click(page(), "Aid2");
    QCOMPARE(verdict(), QString("Верно!"));
    QCOMPARE(paintedLabels(page()), QString("Aid=00004080 Aid2=00004080"));
    // Nor does this page's brown count on the second page.
    actAll(page(), {"Назад"});
    // The second page's own Эгей was painted brown earlier, so it is cleared first. Then the only
    // brown that could wrongly count for Минотавр is on other pages.
    actAll(second(), {"Заново", "Минотавр"});
    QCOMPARE(caption(second(), "Proverka"), QString("Неверно!"));
    QCOMPARE(paintedLabels(page()), QString("Aid=00004080 Aid2=00004080"));
    // Start-over on the second page leaves the first page's choices painted.
    QCOMPARE(paintedLabels(first()), QString("Label10=00C0C0FF Label12=00004080"));
}

void TestQuorvat3::pageComesBackFromTheSecondAsItWasLeft() {
    actAll(page(), {"Афина", "Label6", "Аид", "Afrodita2"});
    const QString painted = paintedLabels(page());
    // The size differs from the starting 962 by 636, so a page that was rebuilt or set back to its
    // layout size on return would be noticed.
    page().window()->resize(800, 600);
    actAll(page(), {"Назад"});
    QCOMPARE(program->visiblePages(), std::vector<PageId>{PageId::Quorvat2});
    actAll(second(), {"Vpered"});
    QCOMPARE(program->visiblePages(), std::vector<PageId>{PageId::Quorvat3});
    QCOMPARE(paintedLabels(page()), painted);
    QCOMPARE(verdict(), QString("Неверно!"));
    QCOMPARE(verdictColour(), red);
    // The second page comes in between and is maximised; its state must not pass to this window on
    // the way back.
    QVERIFY(!page().window()->isMaximized());
    QCOMPARE(page().window()->size(), QSize(800, 600));
}

void TestQuorvat3::switchesAndExit_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("visible"); // -1: the program ends
    // The page ids are stored as int so that -1 can stand for the program's end in the same
    // column.
    QTest::newRow("Назад") << "Nazad" << int(PageId::Quorvat2);
    QTest::newRow("В библиотеку") << "Label9" << int(PageId::QuorvatBiblioteka);
    QTest::newRow("Выход") << "End" << -1;
}

void TestQuorvat3::switchesAndExit() {
    QFETCH(QString, control);
    QFETCH(int, visible);
    // A god is chosen first so that there is something to keep; the last check shows that leaving
    // the page does not clear it.
    actAll(page(), {"Аид", control});
    if (visible < 0) {
        // The request to end is counted here and does not destroy the pages, so the page can still
        // be read afterwards.
        QCOMPARE(program->endRequests, 1);
    } else {
        QCOMPARE(program->endRequests, 0);
        QCOMPARE(program->visiblePages(), std::vector<PageId>{PageId(visible)});
    }
    QCOMPARE(paintedLabels(page()), QString("Aid=00004080"));
}

void TestQuorvat3::noControlTakesTheFocus() {
    // findChildren goes through all levels, so widgets nested inside a control are covered as
    // well.
    for (QWidget* w : page().window()->findChildren<QWidget*>())
        QCOMPARE(w->focusPolicy(), Qt::NoFocus);
    QCOMPARE(focusedName(page()), QString());
    // Clicking is tried as well, since a widget can take the focus by mouse even where Tab passes
    // it by.
    actAll(page(), {"Афина", "Label6"});
    QCOMPARE(focusedName(page()), QString());
}

// The table covers keys that commonly move the focus, press a button, close a window or act as a
// shortcut. Key and modifiers are plain ints in the table and are cast back to Qt's types when
// sent.
void TestQuorvat3::keysChangeNothing_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Tab") << int(Qt::Key_Tab) << int(Qt::NoModifier);
    QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << int(Qt::ShiftModifier);
    QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier);
    QTest::newRow("letter A") << int(Qt::Key_A) << int(Qt::NoModifier);
    QTest::newRow("letter Z") << int(Qt::Key_Z) << int(Qt::NoModifier);
    QTest::newRow("Alt+N") << int(Qt::Key_N) << int(Qt::AltModifier);
    QTest::newRow("arrow up") << int(Qt::Key_Up) << int(Qt::NoModifier);
}

void TestQuorvat3::keysChangeNothing() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    actAll(page(), {"Афина", "Label6", "Аид"});
    const QString painted = paintedLabels(page());
    // Three rounds with two deliveries each, so a key that only has an effect after an earlier
    // press has moved the focus is caught too.
    for (int i = 0; i < 3; ++i) {
        // To the page's focus widget (or the page), and through the window as the window
        // system delivers a key.
        testing::key(page(), key, Qt::KeyboardModifiers(modifiers));
        // windowHandle exists because the window has been shown. This path goes through Qt's own
        // key handling for windows and so reaches shortcuts and focus changes that a key sent
        // straight to a widget could miss.
        QTest::keyClick(page().window()->windowHandle(), Qt::Key(key),
                        Qt::KeyboardModifiers(modifiers));
    }
    QCOMPARE(focusedName(page()), QString());
    QCOMPARE(paintedLabels(page()), painted);
    // The verdict is still that of the match; choosing Аид afterwards left it as it was.
    QCOMPARE(verdict(), QString("Верно!"));
    QCOMPARE(verdictColour(), green);
    QCOMPARE(program->visiblePages(), std::vector<PageId>{PageId::Quorvat3});
    QCOMPARE(program->endRequests, 0);
}

QTEST_MAIN(TestQuorvat3)
#include "test_quorvat3.moc"
