// The four pages as they first show, against the tests' own tables: the window, every control
// with its caption, place, font and start colours, the order and stacking of the definition,
// the exact characters of the texts, the pictures, and which control is in front where frames
// overlap, on the screen and for a click.

#include "tests/pages/page_fixture.h"

#include <QAbstractButton>
#include <QImage>
#include <QPixmap>
#include <QTest>
#include <QWidget>

using namespace testing;

namespace {

// The pointer leads into page.controls, so it is good only as long as that definition lives. A
// name that is not there gives null, which the callers rule out with QVERIFY before they read
// through it. If a name stood twice, the first entry would win; definitionOrderAndStacking()
// compares the whole list of names.
const ui::ControlDef* definitionOf(const ui::PageDef& page, std::string_view name) {
    // Taken by reference because the address of the element is returned; a copy would be gone at
    // the end of each turn.
    for (const ui::ControlDef& c : page.controls)
        if (c.name == name)
            return &c;
    return nullptr;
}

// Puts the tables' own enumeration into the program's terms, so that controls() can compare kinds
// with QCOMPARE. A new kind in the tables needs a case here and in widgetClass().
ui::ControlKind programKind(tables::Kind kind) {
    switch (kind) {
    case tables::Kind::Label:
        return ui::ControlKind::Label;
    case tables::Kind::PushButton:
        return ui::ControlKind::PushButton;
    case tables::Kind::TextBox:
        return ui::ControlKind::TextBox;
    case tables::Kind::Picture:
        return ui::ControlKind::Picture;
    }
    // Reached only by a value outside the four cases; the function must return something on that
    // path.
    return ui::ControlKind::Label;
}

// The names are compared with metaObject()->className(), which gives the class with its namespace,
// so "PushButton" without "ui::" would not match.
QString widgetClass(tables::Kind kind) {
    switch (kind) {
    case tables::Kind::Label:
        return "ui::LabelWidget";
    case tables::Kind::PushButton:
        return "ui::PushButton";
    case tables::Kind::TextBox:
        return "ui::TextBox";
    case tables::Kind::Picture:
        return "ui::PictureBox";
    }
    // An empty name equals no widget's class name, so a kind without a case fails the comparison
    // in controls().
    return {};
}

// The rectangle stays in twips and is not divided down to pixels. A place that is one twip off
// still shows as a difference here, while the division to pixels could swallow it.
QRect twipsRect(const ui::Twips& t) {
    return {t.left, t.top, t.width, t.height};
}
// Same conversion for the tables' own Twips type. With both sides as QRect, one QCOMPARE covers
// all four numbers and prints them when they differ.
QRect twipsRect(const tables::Twips& t) {
    return {t.left, t.top, t.width, t.height};
}

// Row filter for the page picture test: an empty subject in the table stands for a page without a
// picture of its own. window() uses the same sign when it compares with the definition.
bool hasPagePicture(const PageTable& t) {
    return !t.picture.subject.empty();
}

// Row filter for controlRows(), which leaves pictures() with picture controls only, so that it can
// read c.picture without asking for the kind.
bool isPicture(const tables::Control& c) {
    return c.kind == tables::Kind::Picture;
}

// What a text must hold, checked on the program's text and on the tables' alike.
enum class Holds { Equals, StartsWith, EndsWith, Occurs, Length };

// Returns an empty string when the text holds what is asked, otherwise a short piece of the
// failure message. It reports instead of using QVERIFY itself, because that macro returns only
// from the function it stands in, and the calling test would run on. The number counts for Occurs
// and Length only, the part for all but Length.
QString textFault(const QString& text, Holds holds, const QString& part, int number) {
    switch (holds) {
    case Holds::Equals:
        return text == part ? QString() : "«" + text + "»";
    // On failure only as much of the text is shown as the part is long. With the part "2.С" and a
    // text that begins "2. С", the message reads: begins «2. ».
    case Holds::StartsWith:
        return text.startsWith(part) ? QString() : "begins «" + text.left(part.size()) + "»";
    case Holds::EndsWith:
        return text.endsWith(part) ? QString() : "ends «" + text.right(part.size()) + "»";
    // QString::count() also counts occurrences that overlap: three blanks in a row hold the double
    // blank twice. A number of 0 asks that the part be absent.
    case Holds::Occurs:
        return text.count(part) == number ? QString() : QString("%1 times").arg(text.count(part));
    // size() counts UTF-16 units. The Cyrillic letters and the signs used in these texts take one
    // unit each, so the number is also the count of characters, with CR and LF counted one by one.
    case Holds::Length:
        return text.size() == number ? QString() : QString("%1 long").arg(text.size());
    }
    return {};
}

} // namespace

// Lets Holds travel through the data table as a column type, for addColumn<Holds>() and QFETCH.
// The macro has to stand at global scope, hence after the unnamed namespace is closed.
Q_DECLARE_METATYPE(Holds)

class TestPageLayout : public PageTestCase {
    Q_OBJECT

  private slots:
    // Qt Test finds these slots by name through the meta-object and runs a slot called X_data
    // before X to fill its table. Renaming one of a pair without the other cuts the test off from
    // its rows, and QFETCH then finds no data.
    void window_data() { pageRows(); }
    void window();
    void controls_data() { controlRows(); }
    void controls();
    void definitionOrderAndStacking_data() { pageRows(); }
    void definitionOrderAndStacking();
    void startColours_data() { pageRows(); }
    void startColours();
    // The filter keeps to the pages that tables::isQuiz accepts, because the test looks up the
    // control named by t.verdict.
    void verdictLabelAtStart_data() { pageRows(tables::isQuiz); }
    void verdictLabelAtStart();
    void texts_data();
    void texts();
    void charactersOfTheCaptions_data();
    void charactersOfTheCaptions();
    void pictures_data() { controlRows(isPicture); }
    void pictures();
    void pagePictureStaysAtTheTopLeftCorner_data() { pageRows(hasPagePicture); }
    void pagePictureStaysAtTheTopLeftCorner();
    void belowTheNormalHeight_data();
    void belowTheNormalHeight();
    void frontControlAt_data();
    void frontControlAt();
    void shownInFront_data();
    void shownInFront();
};

// Opened the first time in the state and at the size of the table, as a sizable top-level
// window; the pages passed on the way stay hidden as they opened, the others do not exist yet.
void TestPageLayout::window() {
    QFETCH(Page, page);
    const PageTable& t = tables::table(page);
    ui::Page& p = open(page);
    QWidget* w = p.window();
    QVERIFY(w->isVisible());
    QVERIFY(w->isWindow());
    // Together with the open size limits below, this is what sizable means here: a frame to pull
    // at, and no limit that holds the window at one size.
    QVERIFY(!(w->windowFlags() & Qt::FramelessWindowHint));
    // Qt's own defaults for a widget on which no limit was set. setFixedSize() would move both the
    // minimum and the maximum, so either line would catch it.
    QCOMPARE(w->minimumSize(), QSize(0, 0));
    QCOMPARE(w->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    QCOMPARE(w->isMaximized(), t.maximised);
    QVERIFY(!w->isMinimized());
    QCOMPARE(w->windowTitle(), qs(t.caption));
    const QSize client(t.clientWidth / tables::twipsPerPixel,
                       t.clientHeight / tables::twipsPerPixel);
    // A maximised window has the size of the screen, so the table's size is looked for in
    // normalGeometry(), the place it returns to when restored. Other windows are measured
    // directly.
    QCOMPARE(t.maximised ? w->normalGeometry().size() : w->size(), client);

    const ui::PageDef& def = p.definition();
    QCOMPARE(qs(def.name), qs(t.name));
    QCOMPARE(def.clientWidth, t.clientWidth);
    QCOMPARE(def.clientHeight, t.clientHeight);
    QCOMPARE(def.back, t.back);
    // Only the presence of a picture is compared, since the definition holds a path and the table
    // a subject. The bitmap itself is checked in pagePictureStaysAtTheTopLeftCorner().
    QCOMPARE(def.picture.empty(), t.picture.subject.empty());
    // The layout reaches as far as the table's.
    QRect extent;
    // Starting from a null rectangle is sound: uniting it with another gives that other one
    // unchanged, so the origin is not dragged in.
    for (const tables::Control& c : t.controls)
        extent |= p.control(c.name)->geometry();
    // QRect::right() and bottom() name the last pixel inside, one less than left + width. A
    // control at 10 with a width of 5 has right() 14 and reaches to 15, which is what the table's
    // extent in pixels means.
    QCOMPARE(extent.right() + 1, tables::extentRight(t) / tables::twipsPerPixel);
    QCOMPARE(extent.bottom() + 1, tables::extentBottom(t) / tables::twipsPerPixel);

    // Three cases follow. The page under test is skipped, a page off the way must have no object
    // at all, and a page on the way must exist, be hidden, and still have the maximised state of
    // its table.
    const std::vector<Page> way = wayTo(page);
    for (Page other : tables::allPages) {
        if (other == page)
            continue;
        ui::Page* e = program->pages.existing(idOf(other));
        if (std::find(way.begin(), way.end(), other) == way.end()) {
            // QVERIFY2 carries the page's name, because the loop runs over several pages and the
            // row name tells only which one was opened.
            QVERIFY2(!e, qPrintable(nameOf(other) + " exists"));
            continue;
        }
        QVERIFY(e);
        QVERIFY(!e->isVisible());
        QCOMPARE(e->window()->isMaximized(), tables::table(other).maximised);
    }
}

// Each control as the definition writes it, to the twip and the character, and as it shows.
void TestPageLayout::controls() {
    QFETCH(Page, page);
    QFETCH(QString, control);
    const tables::Control& c = controlNamed(page, control);
    ui::Page& p = open(page);

    // The first half compares the definition with the table in the definition's own units; the
    // second half, from the widget on, compares what came of it on the screen. A failure in the
    // second half alone points to the building of the widget rather than to the data.
    const ui::ControlDef* def = definitionOf(p.definition(), c.name);
    QVERIFY(def);
    QCOMPARE(def->kind, programKind(c.kind));
    QCOMPARE(twipsRect(def->place), twipsRect(c.place));
    QCOMPARE(def->tabIndex, c.tabIndex);
    QCOMPARE(qs(def->caption), qs(c.caption));
    QCOMPARE(def->enabled, c.enabled);
    QCOMPARE(def->borderStyle, c.framed ? ui::BorderStyle::Single : ui::BorderStyle::None);
    // The appearance is compared only where there is a frame; for controls without one the table
    // makes no statement about it.
    if (c.framed)
        QCOMPARE(def->appearance, ui::Appearance::Flat);
    // Both the presence and the value are needed. An unset colour and an explicit 0, which is
    // black, both give 0 from value_or(0), and only has_value() tells them apart. The same holds
    // for the fore colour.
    QCOMPARE(def->back.has_value(), c.back.has_value());
    QCOMPARE(def->back.value_or(0), c.back.value_or(0));
    QCOMPARE(def->fore.has_value(), c.fore.has_value());
    QCOMPARE(def->fore.value_or(0), c.fore.value_or(0));

    QWidget* w = p.control(c.name);
    QVERIFY(w);
    QVERIFY(w->isVisible());
    QCOMPARE(w->isEnabled(), c.enabled);
    // className() comes from the class's own meta-object, so this asks for exactly this class; a
    // qobject_cast would also accept a class derived from it.
    QCOMPARE(qs(w->metaObject()->className()), widgetClass(c.kind));
    QCOMPARE(w->geometry(), pixels(c.place));
    QCOMPARE(shownText(p, c), qs(c.caption));
    // A size of 0 in the table means that it states no font for this control, so the checks below
    // are left out.
    if (c.font.points == 0)
        return;
    // family() gives the name that was asked for, not the font the system found for it, so this
    // passes on a machine where the font is not installed.
    QCOMPARE(w->font().family(), QString("Mistral"));
    QCOMPARE(w->font().pointSizeF(), c.font.points);
    QCOMPARE(w->font().italic(), c.font.italic);
    QCOMPARE(w->font().underline(), c.font.underline);
    QCOMPARE(w->font().weight(), QFont::Normal);
    QVERIFY(!w->font().bold());
}

// Every control once, in the order of the table, stacked as the table stacks them.
void TestPageLayout::definitionOrderAndStacking() {
    QFETCH(Page, page);
    const PageTable& t = tables::table(page);
    ui::Page& p = open(page);
    QStringList names, wanted;
    for (const ui::ControlDef& c : p.definition().controls)
        names << qs(c.name);
    for (const tables::Control& c : t.controls)
        wanted << qs(c.name);
    // Comparing whole lists finds missing, extra, doubled and swapped controls in one go, and
    // QCOMPARE names the first index at which they differ.
    QCOMPARE(names, wanted);
    QStringList stacking, wantedStacking;
    for (std::string_view s : p.definition().stacking)
        stacking << qs(s);
    for (std::string_view s : t.stacking)
        wantedStacking << qs(s);
    QCOMPARE(stacking, wantedStacking);
    // Counts the widgets directly under the window; layouts, timers and other plain objects are
    // passed over by the cast. Each control must therefore be a direct child of the window, and
    // any helper widget put beside them would make the count too high.
    int children = 0;
    for (QObject* o : p.window()->children())
        if (qobject_cast<QWidget*>(o))
            ++children;
    QCOMPARE(children, int(t.controls.size()));
}

// Every label in its own start colours, or the label defaults: nothing painted yet.
void TestPageLayout::startColours() {
    QFETCH(Page, page);
    const PageTable& t = tables::table(page);
    ui::Page& p = open(page);
    for (const tables::Control& c : t.controls) {
        // Other kinds are left out here; controls() compares their colours in the definition.
        if (c.kind != tables::Kind::Label)
            continue;
        QCOMPARE(backColor(p, c.name), tables::startBack(c));
        QCOMPARE(foreColor(p, c.name), tables::startFore(c));
    }
    // Asks the whole page once more after the label by label comparison: an empty string means
    // that no label counts as painted.
    QCOMPARE(paintedLabels(p), QString());
}

// Empty, in its start colours: the first page's a white box with a one-pixel black line, the
// others a plain button-face box with no border and no text.
void TestPageLayout::verdictLabelAtStart() {
    QFETCH(Page, page);
    const PageTable& t = tables::table(page);
    const tables::Control& v = tables::control(t, t.verdict);
    ui::Page& p = open(page);
    QCOMPARE(caption(p, v.name), QString());
    // grab() draws the widget into an image, so the test judges the pixels that come out and not
    // only the colours that were set.
    const QImage box = p.control(v.name)->grab().toImage();
    // The wanted colour is taken from the window's palette by role, so the test follows the
    // colours of the system it runs on: Base for the window background, Button for the button
    // face.
    const QPalette::ColorRole role = tables::startBack(v) == tables::colour::windowBackground
                                         ? QPalette::Base
                                         : QPalette::Button;
    const QColor fill = p.window()->palette().color(QPalette::Active, role);
    if (v.framed) {
        // The two opposite corners are black and the pixel one step in has the fill. A border of
        // two pixels would blacken (1, 1) and fail, and no border would fail at (0, 0).
        QCOMPARE(box.pixelColor(0, 0), QColor(Qt::black));
        QCOMPARE(box.pixelColor(box.width() - 1, box.height() - 1), QColor(Qt::black));
        QCOMPARE(box.pixelColor(1, 1), fill);
        QCOMPARE(box.pixelColor(box.width() / 2, box.height() / 2), fill);
        return;
    }
    // Samples every third pixel both ways from (0, 0). A border along the top or left edge is met
    // at once, and so is any larger mark in the box.
    for (int y = 0; y < box.height(); y += 3)
        for (int x = 0; x < box.width(); x += 3)
            QCOMPARE(box.pixelColor(x, y), fill);
}

void TestPageLayout::texts_data() {
    QTest::addColumn<Page>("page");
    QTest::addColumn<QString>("control");
    QTest::addColumn<Holds>("holds");
    QTest::addColumn<QString>("part");
    QTest::addColumn<int>("number");
    // The default number serves the rows that do not use it. For Occurs a number left out would
    // mean 0, so those rows write theirs, even when it is 0.
    auto row = [](const char* name, Page page, const char* control, Holds holds, QString part,
                  int number = 0) {
        QTest::newRow(name) << page << QString(control) << holds << part << number;
    };
    using enum Holds;
    row("Quorvat1 heading: a blank after 1.", Page::Quorvat1, "Label1", StartsWith, "1. С");
    row("Quorvat1 instructions: соотвествующем", Page::Quorvat1, "Text1", Occurs, "соотвествующем",
        1);
    row("Quorvat1 instructions: three lines ended by CR LF", Page::Quorvat1, "Text1", Occurs,
        "\r\n", 3);
    row("Quorvat1 instructions end with a line break", Page::Quorvat1, "Text1", EndsWith,
        "бога.\r\n");

    // Written as code points because the Latin c (U+0063) and the Cyrillic с (U+0441) look alike
    // on the screen. The fourth letter is the Latin one, the fifth the Cyrillic one.
    row("Quorvat2 Одиcсей, letter by letter", Page::Quorvat2, "Oddisey", Equals,
        QString::fromUtf16(u"\u041E\u0434\u0438\u0063\u0441\u0435\u0439"));
    // The part is the Latin letter. Were both letters Cyrillic the count would be 0, were both
    // Latin it would be 2.
    row("Quorvat2 Одиcсей: the Latin c", Page::Quorvat2, "Oddisey", Occurs, "c", 1);
    row("Quorvat2 Одиcсей: seven letters", Page::Quorvat2, "Oddisey", Length, {}, 7);
    row("Quorvat2 Вперёд, letter by letter", Page::Quorvat2, "Vpered", Equals,
        QString::fromUtf16(u"\u0412\u043F\u0435\u0440\u0451\u0434"));
    row("Quorvat2 Вперёд with ё", Page::Quorvat2, "Vpered", Occurs, QString(QChar(0x0451)), 1);
    row("Quorvat2 heading: no blank after 2.", Page::Quorvat2, "Label1", StartsWith, "2.С");
    row("Quorvat2 heading: no full stop at the end", Page::Quorvat2, "Label1", EndsWith, "мифа");
    row("Quorvat2 heading: no double blank", Page::Quorvat2, "Label1", Occurs, "  ", 0);
    row("Quorvat2 heading: 48 characters", Page::Quorvat2, "Label1", Length, {}, 48);

    row("Quorvat3 heading: no blank after 3.", Page::Quorvat3, "Label1", StartsWith, "3.С");
    row("Quorvat3 heading: its end", Page::Quorvat3, "Label1", EndsWith, "описание.");
    row("Quorvat3 heading: 32 characters", Page::Quorvat3, "Label1", Length, {}, 32);
    // This row counts the double blanks and the next one shows where the one stands; together they
    // allow no second one elsewhere in the text. The Aid2 rows below work in the same way.
    row("Quorvat3 Afrodita2: one double blank", Page::Quorvat3, "Afrodita2", Occurs, "  ", 1);
    row("Quorvat3 Afrodita2: дочь  Зевса.", Page::Quorvat3, "Afrodita2", Occurs, "дочь  Зевса.", 1);
    row("Quorvat3 Afrodita2: 40 characters", Page::Quorvat3, "Afrodita2", Length, {}, 40);
    row("Quorvat3 Label6: родившияся", Page::Quorvat3, "Label6", Occurs, "родившияся", 1);
    row("Quorvat3 Label6: no double blank", Page::Quorvat3, "Label6", Occurs, "  ", 0);
    row("Quorvat3 Label6: 71 characters", Page::Quorvat3, "Label6", Length, {}, 71);
    row("Quorvat3 Aid2: one double blank", Page::Quorvat3, "Aid2", Occurs, "  ", 1);
    row("Quorvat3 Aid2: мира и  царства", Page::Quorvat3, "Aid2", Occurs, "мира и  царства", 1);
    row("Quorvat3 Aid2: мёртвых with ё", Page::Quorvat3, "Aid2", Occurs,
        QString::fromUtf16(u"м\u0451ртвых"), 1);
    row("Quorvat3 Aid2: 51 characters", Page::Quorvat3, "Aid2", Length, {}, 51);

    const Page lib = Page::Biblioteka;
    // The length guards the long text as a whole: a letter dropped or added anywhere changes it,
    // even between the places that the other rows look at.
    row("library: 943 characters", lib, "Label1", Length, {}, 943);
    row("library: its start", lib, "Label1", StartsWith,
        " Марс и Арес - боги вероломной войны. Диана");
    row("library: its end", lib, "Label1", EndsWith, "Жена Гефеста или Ареса . \r\n\r\n");
    // Read together with the next row: 12 hyphens, and 12 hyphens with a blank on both sides, so
    // none of them stands without its blanks.
    row("library: blanks round the hyphens", lib, "Label1", Occurs, " - ", 12);
    row("library: hyphens", lib, "Label1", Occurs, "-", 12);
    row("library: the em dash after Она", lib, "Label1", Occurs, "Она — богиня", 1);
    row("library: one em dash", lib, "Label1", Occurs, "—", 1);
    row("library: two blanks before войны", lib, "Label1", Occurs, "справедливой  войны", 1);
    row("library: two blanks between the pieces", lib, "Label1", Occurs, "головы.  В руке", 1);
    row("library: blank before the comma after плодородия", lib, "Label1", Occurs,
        "плодородия , вечной", 1);
    row("library: blank before the comma after родов", lib, "Label1", Occurs, "родов , а также", 1);
    row("library: blank before the full stop after Гестия", lib, "Label1", Occurs, "Гестия . Была",
        1);
    row("library: Latin c in Одиcсея", lib, "Label1", Occurs, "Оди\u0063\u0441ея", 1);
    // With the row above, which finds the letter in its word, this shows that there is no further
    // Latin c in the text.
    row("library: one Latin c", lib, "Label1", Occurs, "c", 1);
    row("library: родившияся", lib, "Label1", Occurs, "родившияся", 1);
    row("library: guillemets", lib, "Label1", Occurs, "«детопитательница».", 1);
    row("library: semicolon", lib, "Label1", Occurs, ";", 1);
    // The two rows above about войны and the pieces each hold one double blank, so this total
    // leaves no room for a third.
    row("library: double blanks", lib, "Label1", Occurs, "  ", 2);
    row("library: no ё", lib, "Label1", Occurs, QString(QChar(0x0451)), 0);
    row("library: no Ё", lib, "Label1", Occurs, QString(QChar(0x0401)), 0);
}

// The characters that the texts keep, as the program shows them and as the tables hold them.
void TestPageLayout::texts() {
    QFETCH(Page, page);
    QFETCH(QString, control);
    QFETCH(Holds, holds);
    QFETCH(QString, part);
    QFETCH(int, number);
    const tables::Control& c = controlNamed(page, control);
    // This local name hides the program that window() reaches the pages through, for the rest of
    // the function. open() still sees its own.
    const QString program = textFault(shownText(open(page), c), holds, part, number);
    QVERIFY2(program.isEmpty(), qPrintable("the program's text " + program));
    // The same question put to the tables. controls() already demands that both texts be equal,
    // but an error made alike in both would pass there; here each must meet the row by itself.
    const QString table = textFault(qs(c.caption), holds, part, number);
    QVERIFY2(table.isEmpty(), qPrintable("the tables' text " + table));
}

void TestPageLayout::charactersOfTheCaptions_data() {
    QTest::addColumn<Page>("page");
    QTest::addColumn<QString>("signs");         // the characters beside letters
    QTest::addColumn<QStringList>("latinC");    // controls with one Latin small c
    QTest::addColumn<QStringList>("blankEdge"); // controls whose text begins or ends with a blank
    // Digits and line breaks count as signs, as they are not letters: 1 and 2 are in the list
    // here, and so are CR and LF.
    QTest::newRow("Quorvat1") << Page::Quorvat1 << " .,:12\r\n" << QStringList() << QStringList();
    QTest::newRow("Quorvat2") << Page::Quorvat2 << " .2" << QStringList{"Oddisey"} << QStringList();
    QTest::newRow("Quorvat3") << Page::Quorvat3 << " .,3" << QStringList() << QStringList();
    QTest::newRow("QuorvatBiblioteka") << Page::Biblioteka << " ,.;-—«»\r\n"
                                       << QStringList{"Label1"} << QStringList{"Label1"};
}

// Every letter of every text is Cyrillic but for the Latin c where it belongs, and nothing
// beside the letters but the page's few signs.
void TestPageLayout::charactersOfTheCaptions() {
    QFETCH(Page, page);
    QFETCH(QString, signs);
    QFETCH(QStringList, latinC);
    QFETCH(QStringList, blankEdge);
    ui::Page& p = open(page);
    for (const tables::Control& c : tables::table(page).controls) {
        const QString name = qs(c.name);
        for (const QString& text : {shownText(p, c), qs(c.caption)}) {
            int latin = 0;
            for (QChar ch : text) {
                // Must come before the script check, which would refuse the letter as Latin. It is
                // let through only in the controls listed; in any other the same letter goes on to
                // the check below and fails as U+0063.
                if (ch == QChar(u'c') && latinC.contains(name)) {
                    ++latin;
                    continue;
                }
                // A letter is judged by its script alone, anything else by the page's list. The
                // list is an upper bound: a sign that is listed but does not occur is no failure.
                const bool fits =
                    ch.isLetter() ? ch.script() == QChar::Script_Cyrillic : signs.contains(ch);
                QVERIFY2(fits, qPrintable(QString("%1: U+%2 in «%3»")
                                              .arg(name)
                                              .arg(ch.unicode(), 4, 16, QChar('0'))
                                              .arg(text)));
            }
            // Exactly one in a listed control, so a text that lost its Latin c fails here although
            // each of its letters fits. An empty text passes with 0.
            QCOMPARE(latin, latinC.contains(name) ? 1 : 0);
            // Only the blank itself is tested at the edges. The Quorvat1 instructions end with CR
            // LF and so pass without being listed, while the library's text begins with a blank
            // and is listed for it.
            if (!blankEdge.contains(name))
                QVERIFY2(!text.startsWith(' ') && !text.endsWith(' '), qPrintable(name));
        }
    }
}

// The bitmap of its size, stretched over the whole frame, the same bitmap wherever the tables
// name the same picture.
void TestPageLayout::pictures() {
    QFETCH(Page, page);
    QFETCH(QString, control);
    const tables::Control& c = controlNamed(page, control);
    ui::Page& p = open(page);
    const ui::ControlDef* def = definitionOf(p.definition(), c.name);
    QVERIFY(def);
    // A path that cannot be loaded gives a null pixmap of size 0 x 0, so a missing bitmap fails
    // here too.
    QCOMPARE(QPixmap(qs(def->picture)).size(), QSize(c.picture.width, c.picture.height));
    const QImage shown = p.control(c.name)->grab().toImage();
    // Image pixels are taken for widget pixels here and in the other tests that grab. That holds
    // at a device pixel ratio of 1; at 2 the image would be twice as wide and high.
    QCOMPARE(shown.size(), pixels(c.place).size());
    // The qualification is needed: the local image shown hides the function of the same name.
    const QColor pageBlue = testing::shown(tables::table(page).back);
    const int right = shown.width() - 1, bottom = shown.height() - 1;
    // A bitmap drawn at its own size in a larger frame would leave the page's colour in at least
    // one corner; all four must differ from it.
    for (QPoint corner : {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)})
        QVERIFY(shown.pixelColor(corner) != pageBlue);
    // Goes through the picture controls of all pages, leaving out the one under test. The
    // definitions come from pages::module(), so the other pages need not be opened.
    for (Page other : tables::allPages)
        for (const tables::Control& o : tables::table(other).controls)
            if (o.kind == tables::Kind::Picture && !(other == page && o.name == c.name)) {
                const ui::ControlDef* d =
                    definitionOf(pages::module(idOf(other)).definition, o.name);
                QVERIFY(d);
                // Demands agreement both ways: the same subject must have the same path, and
                // different subjects different paths. A bitmap mixed up between two controls fails
                // in either case.
                QCOMPARE(d->picture == def->picture, o.picture.subject == c.picture.subject);
            }
}

// Drawn at its own size at the corner, under the controls, whatever the window's size; the
// controls stay where they are.
void TestPageLayout::pagePictureStaysAtTheTopLeftCorner() {
    QFETCH(Page, page);
    const PageTable& t = tables::table(page);
    ui::Page& p = open(page);
    const QImage mark(qs(p.definition().picture));
    const QSize size(t.picture.width, t.picture.height);
    QCOMPARE(mark.size(), size);
    const QColor back = shown(t.back);
    const QSize client(t.clientWidth / tables::twipsPerPixel,
                       t.clientHeight / tables::twipsPerPixel);
    // The normal size, a larger and a smaller one. A picture that was stretched, centred or tiled
    // with the window would look wrong in at least one of them.
    for (QSize windowSize : {client, QSize(1200, 900), QSize(400, 300)}) {
        p.window()->resize(windowSize);
        // Four pixels more than the picture each way, so that the page beside and below it is in
        // the image. grab() draws the child widgets as well, so the comparison needs the picture's
        // area and the two points beside it to be free of controls.
        const QImage seen = p.window()->grab(QRect(QPoint(0, 0), size + QSize(4, 4))).toImage();
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                QCOMPARE(seen.pixelColor(x, y), mark.pixelColor(x, y));
        // Columns count from 0, so size.width() is the first one past the picture, and
        // size.height() in the next line the first row below it. The page's colour there shows
        // that the picture ends where its bitmap does.
        QCOMPARE(seen.pixelColor(size.width(), 5), back);
        QCOMPARE(seen.pixelColor(5, size.height()), back);
        for (const tables::Control& c : t.controls)
            QCOMPARE(p.control(c.name)->geometry(), pixels(c.place));
    }
}

void TestPageLayout::belowTheNormalHeight_data() {
    QTest::addColumn<Page>("page");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("rowsBelow"); // pixel rows below the normal client area; -1: wholly
    QTest::newRow("Quorvat1 instructions") << Page::Quorvat1 << "Text1" << 132;
    QTest::newRow("Quorvat2 Выход") << Page::Quorvat2 << "Out" << -1;
    QTest::newRow("Quorvat2 В библиотеку") << Page::Quorvat2 << "Label3" << -1;
    QTest::newRow("Quorvat2 Назад") << Page::Quorvat2 << "Nazad" << 2;
    QTest::newRow("library Выход") << Page::Biblioteka << "Command2" << 1;
}

// The controls that the client area of the normal window state cuts off, and by how much.
void TestPageLayout::belowTheNormalHeight() {
    QFETCH(Page, page);
    QFETCH(QString, control);
    QFETCH(int, rowsBelow);
    const PageTable& t = tables::table(page);
    ui::Page& p = open(page);
    QWidget* w = p.window();
    const QRect client(QPoint(0, 0), t.maximised ? w->normalGeometry().size() : w->size());
    // Settles the measure first: the numbers of the rows mean something only if the normal height
    // is the table's.
    QCOMPARE(client.height(), t.clientHeight / tables::twipsPerPixel);
    const QRect frame = p.control(controlNamed(page, control).name)->geometry();
    // Wholly below means no common pixel. Otherwise the two last rows are subtracted: with a
    // client area 600 high the last row is 599, and a control whose last row is 601 has 2 rows cut
    // off.
    if (rowsBelow < 0)
        QVERIFY(!client.intersects(frame));
    else
        QCOMPARE(frame.bottom() - client.bottom(), rowsBelow);
}

void TestPageLayout::frontControlAt_data() {
    QTest::addColumn<Page>("page");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QString>("front");
    // Points in twips, mostly in the overlap strips of the layouts.
    Page page = Page::Quorvat1;
    // The lambda holds page by reference, so each row goes to the page last assigned. A block of
    // rows must stay below its own assignment. The page's name in front keeps apart rows such as
    // "bare page right of the heading", which occurs on more than one page.
    auto row = [&page](const char* name, int x, int y, const char* front) {
        QTest::newRow(qPrintable(nameOf(page) + ": " + name)) << page << x << y << QString(front);
    };
    // Most strips are tested by a pair of points, one inside and one just outside: at x 2765 the
    // label is in front, at 2790 the picture. A strip that moved or changed its order turns one of
    // the two.
    row("left column over the picture", 2765, 1600, "Label2");
    row("picture beside the left column", 2790, 1600, "Image1");
    row("right column over the picture", 7570, 1600, "Label5");
    row("right column, last strip pixel", 7605, 2500, "Label11");
    row("picture beside the right column", 7545, 1600, "Image1");
    row("heading over the picture's top", 3000, 1560, "Label1");
    row("Label2 over the heading's bottom", 100, 1560, "Label2");
    row("Label5 over the heading's bottom", 8000, 1560, "Label5");
    row("Label3 over Label2", 100, 2280, "Label3");
    row("Label10 over Label9", 100, 3960, "Label10");
    row("Label12 over Label4", 100, 5520, "Label12");
    row("Label16 over Label14", 100, 7440, "Label16");
    row("Label17 over Label15", 8000, 4080, "Label17");
    row("Label15 over Label7", 8000, 4800, "Label15");
    row("Label13 over Label6", 8000, 6600, "Label13");
    row("Label8 over Label6", 8000, 7440, "Label8");
    row("Command1 over Label18", 5000, 5520, "Command1");
    row("Command2 over Command1", 5000, 6360, "Command2");
    row("Command4 over Command3", 5000, 7800, "Command4");
    row("Command4 over Text1", 5000, 8640, "Command4");
    row("Text1 over Label16", 100, 8640, "Text1");
    row("Text1 over Label8", 8000, 8640, "Text1");
    // An empty name stands for the page itself, with no control at the point.
    row("bare page right of the heading", 10700, 500, "");

    page = Page::Quorvat2;
    // 1325 and 1340 lie on either side of the heading's lower edge. At the first the heading
    // covers the picture, at the second the picture is free.
    row("heading over the picture's top", 5000, 1325, "Label1");
    row("picture under the heading", 5000, 1340, "Image1");
    row("Egey over the heading's bottom", 100, 1325, "Egey");
    row("Meduza over the heading's bottom", 9000, 1325, "Meduza");
    row("heading above its bottom seam", 9000, 1310, "Label1");
    row("Egey over the picture's left strip", 2645, 2000, "Egey");
    row("Oddisey over the picture's left strip", 2645, 3500, "Oddisey");
    row("Persey over the picture's left strip", 2645, 5000, "Persey");
    row("picture beside the left column", 2660, 2000, "Image1");
    row("Meduza over the picture's right strip", 8400, 2000, "Meduza");
    row("Meduza, strip's last pixel", 8445, 2000, "Meduza");
    row("Minotavr over the picture's right strip", 8430, 3000, "Minotavr");
    row("Sicilla over the picture's right strip", 8445, 5000, "Sicilla");
    row("picture beside the right column", 8385, 3000, "Image1");
    row("Oddisey over Egey", 100, 3005, "Oddisey");
    row("Egey above the seam", 100, 2990, "Egey");
    row("Persey over Oddisey", 100, 4325, "Persey");
    row("Minotavr over Meduza", 9000, 2525, "Minotavr");
    row("Sicilla over Minotavr", 9000, 3965, "Sicilla");
    // The verdict label meets the columns at its upper corners only. At y 5645 it is in front at x
    // 2645 and 8405, while at 2630 and 8420 the column labels are already alone.
    row("Proverka over Persey's corner", 2645, 5645, "Proverka");
    row("Persey beside the corner", 2630, 5645, "Persey");
    row("Proverka over Sicilla's corner", 8405, 5645, "Proverka");
    row("Sicilla beside the corner", 8420, 5645, "Sicilla");
    row("bare gap under the picture", 5000, 5620, "");
    row("Vpered over Proverka", 5000, 6725, "Vpered");
    row("Label2 over Vpered", 5000, 7565, "Label2");
    row("Label2 over Nazad", 5000, 8285, "Label2");
    row("Out over Nazad", 5000, 9125, "Out");
    row("Out below the normal height", 5000, 9500, "Out");
    row("Label3 over Out", 5000, 9965, "Label3");
    row("Label3 below the normal height", 5000, 10500, "Label3");
    row("Label3, its bottom row", 5000, 10800, "Label3");
    row("bare page under Label3", 5000, 10830, "");
    row("bare page right of the heading", 10700, 500, "");
    row("bare page right of the right column", 10700, 3000, "");
    row("bare page under the left column", 1000, 6000, "");

    page = Page::Quorvat3;
    // The order is the reverse of Quorvat2 here: the picture lies in front of the heading and of
    // both columns, so the same kinds of strips expect Image1.
    row("picture over the heading's bottom", 5000, 1685, "Image1");
    row("heading above the picture", 5000, 1670, "Label1");
    row("Label2 over the heading's bottom", 100, 1685, "Label2");
    row("Afrodita2 over the heading's bottom", 12000, 1685, "Afrodita2");
    row("picture over Label2's right strip", 4445, 2000, "Image1");
    row("picture over Aid's right strip", 4445, 3500, "Image1");
    row("picture over Afrodita's right strip", 4445, 5000, "Image1");
    row("Label2 beside the picture", 4430, 2000, "Label2");
    row("picture over Afrodita2's left strip", 10080, 2000, "Image1");
    row("picture over Label6's left strip", 10100, 3500, "Image1");
    row("picture over Aid2's left strip, last pixel", 10130, 5000, "Image1");
    // Below the picture's lower edge the strip belongs to the label again: at x 10100 the picture
    // is in front at y 3500, Aid2 at y 5395.
    row("Aid2's left strip under the picture", 10100, 5395, "Aid2");
    row("Afrodita2 right of the picture", 10145, 2000, "Afrodita2");
    row("Label6 right of the picture", 10145, 3500, "Label6");
    row("Aid2 right of the picture", 10145, 5000, "Aid2");
    row("Aid over Label2", 100, 2765, "Aid");
    row("Label2 above the seam", 100, 2750, "Label2");
    row("Afrodita over Aid", 100, 4085, "Afrodita");
    row("Label6 over Afrodita2", 12000, 2765, "Label6");
    row("Aid2 over Label6", 12000, 4085, "Aid2");
    row("Proverka over Afrodita's corner", 4445, 5405, "Proverka");
    row("Afrodita beside the corner", 4430, 5405, "Afrodita");
    row("Afrodita above the corner", 4445, 5390, "Afrodita");
    row("Proverka over Aid2's corner", 10085, 5405, "Proverka");
    row("Aid2 beside the corner", 10100, 5405, "Aid2");
    row("bare gap between picture and verdict", 5000, 5390, "");
    row("Proverka over Nazad", 5000, 6125, "Proverka");
    row("Nazad", 5000, 6400, "Nazad");
    row("Label8 over Nazad", 5000, 6725, "Label8");
    row("Label8 over End", 5000, 7325, "Label8");
    row("End", 5000, 7600, "End");
    row("Label9 over End", 5000, 7925, "Label9");
    row("Label9, its bottom row", 5000, 8760, "Label9");
    row("bare page under the middle column", 5000, 8790, "");
    row("bare page under the left column", 1000, 6000, "");
    row("bare page under the right column", 12000, 6000, "");
    row("bare last 15 twips on the right", 14420, 500, "");

    page = Page::Biblioteka;
    // Three points along one strip, at its left end, middle and right end, show that it is covered
    // over its whole width; the last row, 20 twips higher, is above it.
    row("Выход over К тесту at its left end", 3845, 9245, "Command2");
    row("Выход over К тесту in the middle", 6000, 9245, "Command2");
    row("Выход over К тесту at its right end", 9250, 9245, "Command2");
    row("К тесту above the strip", 6000, 9225, "Command1");
}

// What lies in front at a point: in the program, and by the stacking of the tables.
void TestPageLayout::frontControlAt() {
    QFETCH(Page, page);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QString, front);
    // The program and the tables are asked separately against the same written answer, so a
    // failure tells which of the two has the wrong order.
    QCOMPARE(nameAt(open(page), x, y), front);
    const tables::Control* c = tables::frontAt(tables::table(page), x, y);
    // No control at the point comes back as null and is turned into the empty name that the rows
    // use for the bare page.
    QCOMPARE(c ? qs(c->name) : QString(), front);
}

void TestPageLayout::shownInFront_data() {
    QTest::addColumn<Page>("page");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QStringList>("probes"); // "x,y=#RRGGBB" in twips, "!=" for any other colour
    const QString brown = "#804000", maroon = "#800000", orange = "#FF8000", red = "#FF0000",
                  lightRed = "#FFC0C0";
    // Builds the probe text that shownInFront() takes apart again: at(100, 2990, brown) gives
    // "100,2990=#804000", notAt() the same with "!=". The two ends must change together.
    auto at = [](int x, int y, const QString& colour) {
        return QString("%1,%2=%3").arg(x).arg(y).arg(colour);
    };
    auto notAt = [](int x, int y, const QString& colour) {
        return QString("%1,%2!=%3").arg(x).arg(y).arg(colour);
    };
    // Column seams take the colour of the label in front; the labels hide the picture's strips.
    QTest::newRow("Quorvat2 seams and strips")
        << Page::Quorvat2
        << QStringList{"Эгей", "Минотавр", QString::fromUtf16(u"Оди\u0063\u0441ей"), "Персей",
                       "Медуза"}
        << QStringList{at(100, 2990, brown),   at(100, 3005, maroon),  at(100, 4310, maroon),
                       at(100, 4325, orange),  at(8420, 2510, orange), at(8420, 2525, brown),
                       at(8420, 3965, "face"), at(2645, 2000, brown),  at(2645, 5000, orange),
                       at(8400, 2000, orange), at(8445, 3000, brown),  notAt(2660, 2000, brown),
                       at(2645, 5645, "face"), at(2630, 5645, orange)};
    // The picture lies in front of the names' right and the descriptions' left strips; the bare
    // gap under it shows the page.
    QTest::newRow("Quorvat3 seams and strips")
        << Page::Quorvat3 << QStringList{"Афина", "Label6", "Аид", "Aid2", "Афродита"}
        << QStringList{at(100, 1685, red),       at(100, 2750, red),      at(100, 2765, brown),
                       at(100, 4070, brown),     at(100, 4085, lightRed), at(14400, 2750, "face"),
                       at(14400, 2765, red),     at(14400, 4085, brown),  at(4430, 2000, red),
                       notAt(4445, 2000, red),   at(10145, 3500, red),    notAt(10080, 3500, red),
                       notAt(10100, 3500, red),  notAt(10130, 3500, red), at(4445, 5405, "face"),
                       at(4430, 5405, lightRed), at(10085, 5405, "face"), at(10100, 5405, brown),
                       at(7000, 5390, "#8080FF")};
}

// After the clicks, the screen at each point shows the colour of the control in front there.
void TestPageLayout::shownInFront() {
    QFETCH(Page, page);
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, probes);
    const PageTable& t = tables::table(page);
    ui::Page& p = open(page);
    for (const QString& click : clicks)
        clickOn(p, t, click);
    // Taken once, after all the clicks, so every probe sees the same final state of the page.
    const QImage image = p.window()->grab().toImage();
    const QColor face = p.window()->palette().color(QPalette::Active, QPalette::Button);
    for (const QString& probe : probes) {
        // Asked first because "!=" also contains "=": split at "=" alone, "4445,2000!=#FF0000"
        // would leave "2000!" as the second number, which toInt() turns into 0.
        const bool other = probe.contains("!=");
        const QStringList parts = probe.split(other ? "!=" : "=");
        const QStringList xy = parts[0].split(',');
        // "face" is no colour name but stands for the button colour of the window's palette, which
        // depends on the system; the other values are read as #RRGGBB.
        const QColor wanted = parts[1] == "face" ? face : QColor(parts[1]);
        // Whole-number division picks the pixel in which the twip point lies, so a probe need not
        // sit on a pixel's edge.
        const QColor seen = image.pixelColor(xy[0].toInt() / tables::twipsPerPixel,
                                             xy[1].toInt() / tables::twipsPerPixel);
        // For "=" other is false and the colours must be equal; for "!=" it is true and they must
        // differ. The message gives the probe and the colour that was found.
        QVERIFY2((seen == wanted) != other, qPrintable(probe + ": " + seen.name()));
    }
}

// Writes main() with an application object and runs the slots of the class. The .moc file after it
// is needed because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestPageLayout)
#include "test_page_layout.moc"
