// The pages worked with the mouse: the pairs with their verdicts, start-over, clicks that do
// nothing, every switch and exit of the tables, and what one page's clicks leave on the others.

#include "tests/pages/page_fixture.h"

#include <QImage>
#include <QTest>
#include <QWidget>

using namespace testing;

namespace {

// "Quorvat2 Эгей" for each click on that page.
QStringList on(Page page, const QStringList& clicks) {
    // Puts the page name before each click to get a line that run() can carry out:
    // on(Page::Quorvat3, {"Афина"}) gives "Quorvat3 Афина". The order of the clicks is kept, and
    // an empty list gives an empty script.
    QStringList script;
    for (const QString& c : clicks)
        script << nameOf(page) + " " + c;
    return script;
}

// The fourth letter is the Latin c (U+0063) and the fifth the Cyrillic es (U+0441). The two look
// alike, but the word typed in Cyrillic throughout is another string, so rows that click this
// label by its caption must use this constant.
const QString oddisey = QString::fromUtf16(u"Оди\u0063\u0441ей");

} // namespace

// Qt Test runs the private slots as tests. A slot with a partner ending in _data runs once for
// each row the partner adds, and QFETCH reads the row's columns by name, so a column name and the
// variable fetched from it must stay equal.
class TestPageClicks : public PageTestCase {
    Q_OBJECT

  private slots:
    void clickSequences_data();
    void clickSequences();
    // The predicate limits the rows to the quiz pages; the test needs a start-over control and
    // pairs to work on.
    void startOverClearsThePairLabelsAlone_data() { pageRows(tables::isQuiz); }
    void startOverClearsThePairLabelsAlone();
    void clicksElsewhereChangeNothing_data();
    void clicksElsewhereChangeNothing();
    void switchesAndExits_data();
    void switchesAndExits();
    void pagesReadOnlyTheirOwnLabels_data();
    void pagesReadOnlyTheirOwnLabels();
    void pageComesBackAsItWasLeft_data();
    void pageComesBackAsItWasLeft();
    // It has no data partner, so it runs once, on the one page named in its body.
    void thirdPageShowsTheColumnColoursWhenAllMatched();
};

// The rows are written page by page. Each gives the clicks and the state expected after the last
// one; the verdict's text and its colour are separate columns because start-over empties the first
// and leaves the second.
void TestPageClicks::clickSequences_data() {
    QTest::addColumn<Page>("page");
    // A click names its control by name or by caption ("Egey" and "Эгей" are the same label), or
    // gives a point "x,y" in twips from the page's corner.
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("painted"); // the labels in their pair colours
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<quint32>("verdictColour");
    const quint32 green = tables::colour::right, red = tables::colour::wrong;
    // The row lambda below holds this by reference, so assigning a new page moves all the
    // following rows to it. The start colour has to be taken anew at the same time, or rows
    // without a verdict would expect the previous page's colour.
    Page page = Page::Quorvat1;
    quint32 start = 0; // the verdict label's own text colour
    // The page name goes in front of the row name, so that the same name, such as "start-over
    // twice", can serve on several pages and still tell the rows apart in the report.
    auto row = [&page](const char* name, QStringList clicks, const char* painted,
                       const char* verdict, quint32 colour) {
        QTest::newRow(qPrintable(nameOf(page) + ": " + name))
            << page << clicks << QString(painted) << QString(verdict) << colour;
    };
    // Reads the colour from the tables and not from a live label, as no page has been opened while
    // the rows are being built.
    auto startOf = [](Page p) {
        const PageTable& t = tables::table(p);
        return tables::startFore(tables::control(t, t.verdict));
    };

    start = startOf(page);
    // A target is judged by whether its source carries the pair colour at that moment. Here
    // nothing is painted yet, so the verdict is wrong and the target itself stays unpainted.
    row("target before its source", {"Арес"}, "", "Неверно!", red);
    row("source then target", {"Марс", "Арес"}, "Label2 Label7", "Верно!", green);
    // Clicking a source only paints it. It passes no verdict, so the text stays empty and the
    // colour is still the one the label started with.
    row("source alone on a fresh page", {"Марс"}, "Label2", "", start);
    // The source is painted but the old verdict is not taken back: the text and the red of the
    // first click stay until another target or start-over is clicked.
    row("source alone after a wrong try", {"Арес", "Марс"}, "Label2", "Неверно!", red);
    row("a source after a wrong try counts", {"Арес", "Марс", "Арес"}, "Label2 Label7", "Верно!",
        green);
    // Диана is clicked between Марс and Арес, yet Арес is right: the page keeps no "current"
    // source, only the colours already on the labels. All four labels end up painted.
    row("no selection: another source between", {"Марс", "Диана", "Арес", "Артемида"},
        "Label2 Label3 Label5 Label7", "Верно!", green);
    row("a target looks at its own source only", {"Юпитер", "Марс", "Зевс"}, "Label2 Label4 Label6",
        "Верно!", green);
    // The reverse case: Марс was clicked just before, but Зевс belongs to Юпитер, which is
    // unpainted, so the answer is wrong.
    row("the last source clicked does not count", {"Марс", "Зевс"}, "Label2", "Неверно!", red);
    row("light red", {"Купидон", "Эрот"}, "Label10 Label11", "Верно!", green);
    row("brown without its source", {"Аид"}, "", "Неверно!", red);
    row("another pair's source", {"Орк", "Тихе"}, "Label12", "Неверно!", red);
    row("a wrong click keeps matches", {"Марс", "Арес", "Тихе"}, "Label2 Label7", "Неверно!", red);
    // Тихе turns the verdict to wrong, then Арес is judged afresh. Марс still has its colour, so
    // the verdict goes back to right although the pair was matched before.
    row("matched target again says right again", {"Марс", "Арес", "Тихе", "Арес"}, "Label2 Label7",
        "Верно!", green);
    row("matched source again changes nothing", {"Марс", "Арес", "Марс"}, "Label2 Label7", "Верно!",
        green);
    // Start-over empties the verdict's text but does not touch its colour, so the expected colour
    // is the green of the match before it, not the start colour.
    row("start-over clears", {"Марс", "Арес", "Заново"}, "", "", green);
    row("a source before start-over no longer counts", {"Марс", "Заново", "Арес"}, "", "Неверно!",
        red);
    row("start-over after a wrong try, then a match", {"Арес", "Заново", "Марс", "Арес"},
        "Label2 Label7", "Верно!", green);
    // No target was clicked, so no verdict ever coloured the label and it still has its start
    // colour after both start-overs.
    row("start-over twice", {"Диес", "Заново", "Заново"}, "", "", start);
    // Every pair in turn, source before target. With the order swapped inside a pair its target
    // would be wrong and stay unpainted.
    row("all eight pairs",
        {"Марс", "Арес", "Диана", "Артемида", "Юпитер", "Зевс", "Нептун", "Посейдон", "Купидон",
         "Эрот", "Орк", "Аид", "Диес", "Гемера", "Фортуна", "Тихе"},
        "Label2 Label3 Label4 Label5 Label6 Label7 Label8 Label9 Label10 Label11 Label12 Label13 "
        "Label14 Label15 Label16 Label17",
        "Верно!", green);

    page = Page::Quorvat2;
    start = startOf(page);
    // The left column from top to bottom, then the right one. The painted names follow the order
    // of the labels on the page and not that of the clicks, so the rows for all three pairs share
    // this text whichever source came first.
    const char* allTwo = "Egey Oddisey Persey Meduza Minotavr Sicilla";
    row("nothing clicked", {}, "", "", start);
    row("pair 1", {"Эгей", "Минотавр"}, "Egey Minotavr", "Верно!", green);
    row("pair 2", {oddisey, "Сцилла"}, "Oddisey Sicilla", "Верно!", green);
    row("pair 3", {"Персей", "Медуза"}, "Persey Meduza", "Верно!", green);
    row("Минотавр before its source", {"Минотавр"}, "", "Неверно!", red);
    row("Медуза before its source", {"Медуза"}, "", "Неверно!", red);
    row("Сцилла before its source", {"Сцилла"}, "", "Неверно!", red);
    row("Сцилла, Одиcсей, Сцилла", {"Сцилла", oddisey, "Сцилла"}, "Oddisey Sicilla", "Верно!",
        green);
    row("Одиcсей then Медуза", {oddisey, "Медуза"}, "Oddisey", "Неверно!", red);
    // The first click on Медуза is wrong because Персей is unpainted; the second is right once it
    // is painted. Одиcсей keeps its colour throughout, though its own target was never clicked.
    row("Одиcсей, Медуза, Персей, Медуза", {oddisey, "Медуза", "Персей", "Медуза"},
        "Oddisey Persey Meduza", "Верно!", green);
    row("source alone on a fresh page", {"Эгей"}, "Egey", "", start);
    row("source alone after a wrong try", {"Минотавр", "Эгей"}, "Egey", "Неверно!", red);
    row("the source clicked last does not count", {"Персей", "Минотавр"}, "Persey", "Неверно!",
        red);
    row("another pair's source clicked last", {"Эгей", "Персей", "Минотавр"},
        "Egey Persey Minotavr", "Верно!", green);
    row("a wrong click keeps matches", {"Эгей", "Минотавр", "Сцилла"}, "Egey Minotavr", "Неверно!",
        red);
    row("matched target again says right again", {"Эгей", "Минотавр", "Сцилла", "Минотавр"},
        "Egey Minotavr", "Верно!", green);
    row("matched source again changes nothing", {"Эгей", "Минотавр", "Эгей"}, "Egey Minotavr",
        "Верно!", green);
    row("all three pairs", {"Эгей", "Минотавр", oddisey, "Сцилла", "Персей", "Медуза"}, allTwo,
        "Верно!", green);
    row("all three, sources first", {"Персей", oddisey, "Эгей", "Сцилла", "Медуза", "Минотавр"},
        allTwo, "Верно!", green);
    // Сцилла's source has been painted since the second pair, so clicking Сцилла again can only
    // say right. Once all sources are painted no target can be wrong.
    row("all three, then a wrong-looking click on a matched one",
        {"Эгей", "Минотавр", oddisey, "Сцилла", "Персей", "Медуза", "Сцилла"}, allTwo, "Верно!",
        green);
    row("start-over on a fresh page", {"Заново"}, "", "", start);
    row("start-over clears a match", {"Эгей", "Минотавр", "Заново"}, "", "", green);
    // The counterpart of the row above: the text goes, the red of the wrong try stays.
    row("start-over keeps the red of a wrong try", {"Медуза", "Заново"}, "", "", red);
    row("start-over after all three",
        {"Эгей", "Минотавр", oddisey, "Сцилла", "Персей", "Медуза", "Заново"}, "", "", green);
    // Start-over takes the colour off Эгей, and that colour was the only trace of the click, so
    // Минотавр finds no source and is wrong.
    row("a source before start-over no longer counts", {"Эгей", "Заново", "Минотавр"}, "",
        "Неверно!", red);
    row("clicked again after start-over it counts",
        {"Эгей", "Заново", "Минотавр", "Эгей", "Минотавр"}, "Egey Minotavr", "Верно!", green);
    row("start-over after a wrong try, then a match", {"Медуза", "Заново", "Персей", "Медуза"},
        "Persey Meduza", "Верно!", green);
    row("start-over twice", {"Персей", "Заново", "Заново"}, "", "", start);
    // Clicks at points: the picture's right-most 60 twips belong to the monster labels.
    row("picture's right strip beside Медуза", {"Персей", "8430,2000"}, "Persey Meduza", "Верно!",
        green);
    row("picture's right strip beside Минотавр", {"Эгей", "8400,3000"}, "Egey Minotavr", "Верно!",
        green);
    row("picture's right strip beside Сцилла", {oddisey, "8445,5000"}, "Oddisey Sicilla", "Верно!",
        green);
    row("picture's right strip, no source", {"8430,2000"}, "", "Неверно!", red);
    // The left edge of the picture gives way to the names as the right edge does to the monsters.
    // At x 2645 the click reaches Эгей, while at x 2660 it meets the picture, as a row of the next
    // test shows.
    row("picture's left strip is Эгей", {"2645,2000", "Минотавр"}, "Egey Minotavr", "Верно!",
        green);
    row("picture's left strip is Персей", {"2645,5000", "Медуза"}, "Persey Meduza", "Верно!",
        green);
    // On a seam the lower of the two neighbours takes the click. Сцилла is right only if Одиcсей
    // was painted, so the second click proves which label got the first one; had it gone to Эгей,
    // the verdict would be wrong.
    row("seam Эгей/Одиcсей is Одиcсей", {"100,3005", "Сцилла"}, "Oddisey Sicilla", "Верно!", green);
    row("seam Одиcсей/Персей is Персей", {"100,4325", "Медуза"}, "Persey Meduza", "Верно!", green);
    row("seam heading/Эгей is Эгей", {"100,1325", "Минотавр"}, "Egey Minotavr", "Верно!", green);
    row("seam heading/Медуза is Медуза", {"Персей", "9000,1325"}, "Persey Meduza", "Верно!", green);
    row("seam Медуза/Минотавр is Минотавр", {"Эгей", "9000,2525"}, "Egey Minotavr", "Верно!",
        green);
    row("seam Минотавр/Сцилла is Сцилла", {oddisey, "9000,3965"}, "Oddisey Sicilla", "Верно!",
        green);
    // Proverka lies on top here and swallows the click: no verdict appears, although Одиcсей is
    // painted and a click reaching Сцилла would have said right.
    row("Proverka over Сцилла's corner", {oddisey, "8405,5645"}, "Oddisey", "", start);
    // The same for a source: the click does not reach Персей, it stays unpainted, and so Медуза is
    // wrong afterwards.
    row("Proverka over Персей's corner", {"2645,5645", "Медуза"}, "", "Неверно!", red);

    page = Page::Quorvat3;
    start = startOf(page);
    // Again the left column downwards, then the right. The right column is not in the order of the
    // left: Afrodita2 stands beside Афина, Label6 beside Аид and Aid2 beside Афродита, so no god
    // has its own description next to it.
    const char* allThree = "Label2 Aid Afrodita Afrodita2 Label6 Aid2";
    row("nothing clicked", {}, "", "", start);
    row("Afrodita2 on a fresh page", {"Afrodita2"}, "", "Неверно!", red);
    row("Label6 on a fresh page", {"Label6"}, "", "Неверно!", red);
    row("Aid2 on a fresh page", {"Aid2"}, "", "Неверно!", red);
    row("pair 1: Афина, Label6", {"Афина", "Label6"}, "Label2 Label6", "Верно!", green);
    row("pair 2: Аид, Aid2", {"Аид", "Aid2"}, "Aid Aid2", "Верно!", green);
    row("pair 3: Афродита, Afrodita2", {"Афродита", "Afrodita2"}, "Afrodita Afrodita2", "Верно!",
        green);
    // Afrodita2 is in Афина's row but belongs to Афродита, so the neighbouring description is
    // wrong. Being on the same row must not count.
    row("Афина, then the first row", {"Афина", "Afrodita2"}, "Label2", "Неверно!", red);
    row("Афродита at any time counts", {"Афродита", "Афина", "Afrodita2"},
        "Label2 Afrodita Afrodita2", "Верно!", green);
    row("the description in the god's own row", {"Аид", "Label6"}, "Aid", "Неверно!", red);
    row("source alone", {"Афина"}, "Label2", "", start);
    row("source alone after a wrong try", {"Label6", "Афина"}, "Label2", "Неверно!", red);
    row("a source after a wrong try counts", {"Label6", "Афина", "Label6"}, "Label2 Label6",
        "Верно!", green);
    row("a wrong click keeps matches", {"Афина", "Label6", "Aid2"}, "Label2 Label6", "Неверно!",
        red);
    row("matched target again says right again", {"Афина", "Label6", "Aid2", "Label6"},
        "Label2 Label6", "Верно!", green);
    row("matched source again changes nothing", {"Аид", "Aid2", "Аид"}, "Aid Aid2", "Верно!",
        green);
    row("all three pairs", {"Афина", "Label6", "Аид", "Aid2", "Афродита", "Afrodita2"}, allThree,
        "Верно!", green);
    row("all three, targets after all sources",
        {"Афродита", "Аид", "Афина", "Aid2", "Afrodita2", "Label6"}, allThree, "Верно!", green);
    row("start-over on a fresh page", {"Заново"}, "", "", start);
    row("start-over clears a match", {"Афина", "Label6", "Заново"}, "", "", green);
    row("start-over keeps the red of a wrong try", {"Aid2", "Заново"}, "", "", red);
    row("start-over after all three",
        {"Афина", "Label6", "Аид", "Aid2", "Афродита", "Afrodita2", "Заново"}, "", "", green);
    row("a source before start-over no longer counts", {"Афродита", "Заново", "Afrodita2"}, "",
        "Неверно!", red);
    row("clicked again after start-over it counts",
        {"Афродита", "Заново", "Afrodita2", "Афродита", "Afrodita2"}, "Afrodita Afrodita2",
        "Верно!", green);
    row("start-over after a wrong try, then a match", {"Label6", "Заново", "Афина", "Label6"},
        "Label2 Label6", "Верно!", green);
    row("start-over twice", {"Аид", "Заново", "Заново"}, "", "", start);
    // Clicks at points.
    row("the picture-covered strip of Label6 does nothing", {"Афина", "10100,3500"}, "Label2", "",
        start);
    // The source is clicked first so that a click slipping through the picture would show:
    // Afrodita2 would be painted and the verdict would say right. Instead the verdict is still
    // untouched.
    row("the picture-covered strip of Afrodita2 does nothing", {"Афродита", "10130,2000"},
        "Afrodita", "", start);
    row("the picture-covered strip of Aid2 does nothing", {"Аид", "10080,5000"}, "Aid", "", start);
    // The other side of that edge: x 10145 reaches Label6, where x 10100 at the same height met
    // the picture. Together the two rows pin down where the label begins to answer.
    row("Label6 just right of the picture", {"Афина", "10145,3500"}, "Label2 Label6", "Верно!",
        green);
    row("Aid2 under the picture's bottom", {"Аид", "10100,5395"}, "Aid Aid2", "Верно!", green);
    // The names are covered as well. The first click paints nothing, so Label6 finds no source and
    // is wrong.
    row("the picture-covered strip of Афина does nothing", {"4445,2000", "Label6"}, "", "Неверно!",
        red);
    // As on the second page, the lower label wins on a seam. Aid2 is right only if the click
    // painted Аид and not Афина.
    row("seam Афина/Аид is Аид", {"100,2765", "Aid2"}, "Aid Aid2", "Верно!", green);
    row("seam Аид/Афродита is Афродита", {"100,4085", "Afrodita2"}, "Afrodita Afrodita2", "Верно!",
        green);
    row("seam heading/Афина is Афина", {"100,1685", "Label6"}, "Label2 Label6", "Верно!", green);
    row("seam Afrodita2/Label6 is Label6", {"Афина", "12000,2765"}, "Label2 Label6", "Верно!",
        green);
    row("seam Label6/Aid2 is Aid2", {"Аид", "12000,4085"}, "Aid Aid2", "Верно!", green);
    row("seam heading/Afrodita2 is Afrodita2", {"Афродита", "12000,1685"}, "Afrodita Afrodita2",
        "Верно!", green);
    row("Proverka over Афродита's corner", {"4445,5405", "Afrodita2"}, "", "Неверно!", red);
    row("Proverka over Aid2's corner", {"Аид", "10085,5405"}, "Aid", "", start);
    // Had Nazad taken the click, Quorvat2 would be showing; clickSequences() checks that the
    // clicked page is still the only visible one.
    row("Proverka over Nazad", {"Афина", "5000,6125"}, "Label2", "", start);
    // The empty text together with the green of the match shows that start-over ran, and the page
    // staying visible shows that Nazad under it did not.
    row("Label8 over Nazad starts over", {"Афина", "Label6", "5000,6725"}, "", "", green);
    // Here it is the check for no end request that tells Label8 from End beneath it.
    row("Label8 over End starts over", {"Афина", "Label6", "5000,7325"}, "", "", green);
}

// A quiz page after clicks on it: which labels carry their pair colours, and what the verdict
// label says in which colour. Nothing else moves, on this page or on the others.
void TestPageClicks::clickSequences() {
    QFETCH(Page, page);
    QFETCH(QStringList, clicks);
    QFETCH(QString, painted);
    QFETCH(QString, verdict);
    QFETCH(quint32, verdictColour);
    const PageTable& t = tables::table(page);
    // Opening a page leads through the pages before it, which is why those are checked too at the
    // end.
    ui::Page& p = open(page);
    for (const QString& click : clicks) {
        clickOn(p, t, click);
        // A check that fails inside a helper leaves only the helper, not this function. Without
        // this test the remaining clicks would go on after a failed one and bury the first
        // message.
        if (QTest::currentTestFailed())
            return;
    }
    // The namespace is needed because the fetched variable hides the function of the same name.
    // Skipping empty parts turns "" into an empty list; otherwise it would hold one empty name.
    QCOMPARE(paintedLabels(p), testing::painted(t, painted.split(' ', Qt::SkipEmptyParts)));
    QCOMPARE(caption(p, t.verdict), verdict);
    QCOMPARE(foreColor(p, t.verdict), verdictColour);
    // Only the text colour of the verdict may change; its background stays as the tables give it.
    QCOMPARE(backColor(p, t.verdict), tables::startBack(tables::control(t, t.verdict)));
    QCOMPARE(program->visiblePages(), std::vector<pages::PageId>{idOf(page)});
    QCOMPARE(program->endRequests, 0);
    // The pages passed on the way are as they were.
    for (Page other : wayTo(page)) {
        const PageTable& o = tables::table(other);
        QCOMPARE(paintedLabels(program->page(idOf(other))), QString());
        QCOMPARE(caption(program->page(idOf(other)), o.verdict), QString());
    }
}

// With every pair matched and the other labels painted by hand, start-over returns the pair
// labels to button face and empties the verdict, and leaves everything else as it was.
void TestPageClicks::startOverClearsThePairLabelsAlone() {
    QFETCH(Page, page);
    const PageTable& t = tables::table(page);
    ui::Page& p = open(page);
    // Source before target, since a target clicked first would not be painted and the page would
    // not be fully matched. It also leaves the verdict's text colour at right, which is checked
    // below.
    for (const tables::Pair& pair : t.pairs) {
        click(p, pair.source);
        click(p, pair.target);
    }
    // Two different colours, so that a verdict label repainted like the other labels would be
    // noticed.
    constexpr tables::Colour byHand = 0x00123456, verdictByHand = 0x00654321;
    // The pair labels are left out: they already carry their pair colours from the clicks and must
    // lose them, while everything painted here must keep its paint.
    for (const tables::Control& c : t.controls)
        if (c.kind == tables::Kind::Label && !tables::pairOf(t, c.name))
            p.label(c.name).setBackColor(c.name == t.verdict ? verdictByHand : byHand);
    click(p, t.startOver);
    for (const tables::Control& c : t.controls) {
        if (c.kind != tables::Kind::Label)
            continue;
        // Pair labels go back to button face; the verdict label and the rest keep the paint put on
        // by hand. A start-over control that is itself a label falls under the last case.
        const tables::Colour wanted = tables::pairOf(t, c.name) ? tables::colour::buttonFace
                                      : c.name == t.verdict     ? verdictByHand
                                                                : byHand;
        QCOMPARE(backColor(p, c.name), wanted);
    }
    QCOMPARE(caption(p, t.verdict), QString());
    // The green comes from the last match. Start-over removes the text without resetting the
    // colour.
    QCOMPARE(foreColor(p, t.verdict), tables::colour::right);
    // The start-over control keeps its caption and place.
    const tables::Control& startOver = tables::control(t, t.startOver);
    QCOMPARE(shownText(p, startOver), qs(startOver.caption));
    QCOMPARE(p.control(startOver.name)->geometry(), pixels(startOver.place));
}

void TestPageClicks::clicksElsewhereChangeNothing_data() {
    QTest::addColumn<Page>("page");
    QTest::addColumn<QStringList>("before"); // clicks and checks, see run()
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    Page page = Page::Quorvat1;
    // Held by reference by the row lambda, like the page: set both before adding a page's rows.
    QStringList before;
    auto row = [&](const char* name, int x, int y) {
        QTest::newRow(qPrintable(nameOf(page) + ": " + name)) << page << before << x << y;
    };
    // The preparation leaves a painted source and a wrong verdict, so a stray start-over or match
    // has something to alter. The closing check makes sure that this state was really reached
    // before the click under test.
    before = {"Quorvat1 Марс", "Quorvat1 Тихе", "=> Quorvat1 verdict Неверно!"};
    row("heading", 5000, 500);
    row("verdict label", 5000, 5100);
    row("instruction box", 5000, 10000);
    row("picture", 5000, 3000);
    row("bare page", 10700, 3000);

    // A chosen pair, a matched pair and a wrong verdict.
    page = Page::Quorvat2;
    // Персей and Медуза are matched, Эгей is chosen without its target, and Сцилла is wrong
    // because Одиcсей was not clicked. The page thus holds each kind of state at once.
    before = {"Quorvat1 Далее",
              "Quorvat2 Эгей",
              "Quorvat2 Персей",
              "Quorvat2 Медуза",
              "Quorvat2 Сцилла",
              "=> Quorvat2 painted Egey Persey Meduza",
              "=> Quorvat2 verdict Неверно!"};
    row("heading", 5000, 500);
    row("heading's right end", 10600, 1000);
    row("verdict label", 5000, 6200);
    row("picture", 5000, 3000);
    // Fifteen twips right of the point that still counts as Эгей or Персей in the click sequences.
    row("picture beside the left column", 2660, 4000);
    // Fifteen twips left of x 8400, where Минотавр already takes the click.
    row("picture beside the right column", 8385, 4000);
    row("bare page right of the columns", 11000, 3000);
    row("bare page under the left column", 1000, 6000);
    row("bare gap under the picture", 5000, 5620);
    row("bare page under В библиотеку", 5000, 10900);

    page = Page::Quorvat3;
    // The third page is reached through the second. Афина and Label6 are matched, Афродита waits
    // for its target, and Aid2 is wrong as Аид is unpainted.
    before = {"Quorvat1 Далее",
              "Quorvat2 Vpered",
              "Quorvat3 Афина",
              "Quorvat3 Label6",
              "Quorvat3 Афродита",
              "Quorvat3 Aid2",
              "=> Quorvat3 painted Label2 Afrodita Label6",
              "=> Quorvat3 verdict Неверно!"};
    row("heading", 7000, 500);
    row("heading's right end", 14000, 1000);
    row("heading's bottom under the picture", 5000, 1685);
    row("verdict label", 7000, 5800);
    row("picture", 7000, 3500);
    // Афродита is already painted, so a click that got through to Afrodita2 would paint it and
    // turn the verdict to right.
    row("picture over Afrodita2's left strip", 10085, 2000);
    // Label6 is matched, so a click reaching it would change no colour on the labels but would
    // turn the verdict from wrong to right.
    row("picture over Label6's left strip", 10110, 3500);
    row("picture over Aid2's left strip", 10135, 4500);
    row("picture over the names' right strip", 4445, 3500);
    row("bare gap between picture and verdict", 7000, 5390);
    row("bare last 15 twips on the right", 14420, 3000);
    row("bare page under the left column", 1000, 7000);
    row("bare page under the right column", 12000, 7000);
    row("bare page under the middle column", 7000, 9000);

    page = Page::Biblioteka;
    // The library has no pairs, so the state to be kept is the visible page and the focus on its
    // first button.
    before = {"Quorvat1 В библиотеку", "=> visible QuorvatBiblioteka",
              "=> QuorvatBiblioteka focus Command1"};
    row("reference text", 6000, 3000);
    row("page picture", 100, 100);
    row("bare page", 12800, 5000);
    row("beside the buttons", 2000, 9000);
}

// A click on a control without a click action, or on the bare page, changes nothing anywhere:
// no colour, caption, focus or page, and the program goes on.
void TestPageClicks::clicksElsewhereChangeNothing() {
    QFETCH(Page, page);
    QFETCH(QStringList, before);
    QFETCH(int, x);
    QFETCH(int, y);
    run(*program, before);
    // Taken after the preparation, so that only the one click lies between the two snapshots. They
    // cover the whole program, and so a change on a hidden page counts as well.
    const QStringList state = snapshot(*program);
    clickAt(program->page(idOf(page)), x, y);
    QCOMPARE(snapshot(*program), state);
}

// The rows are built from the tables, so a switch added there is tested without a change here. The
// targets are stored as int to make room for -1, which means that no page may have a negative
// value.
void TestPageClicks::switchesAndExits_data() {
    QTest::addColumn<Page>("page");
    QTest::addColumn<QString>("click");
    QTest::addColumn<int>("to"); // -1: the program ends
    for (Page p : tables::allPages) {
        const PageTable& t = tables::table(p);
        const QString page = nameOf(p);
        for (const tables::Switch& s : t.switches)
            QTest::newRow(qPrintable(page + " " + qs(s.control) + " to " + nameOf(s.to)))
                << p << qs(s.control) << int(s.to);
        QTest::newRow(qPrintable(page + " " + qs(t.exit) + " ends the program"))
            << p << qs(t.exit) << -1;
    }
    // "Выход" lies over "К тесту" where the two overlap by a pixel row.
    QTest::newRow("QuorvatBiblioteka overlap of the buttons ends the program")
        << Page::Biblioteka << "6000,9245" << -1;
}

// Every switch of the tables shows its target and every exit ends the program; the page left
// keeps what was done on it.
void TestPageClicks::switchesAndExits() {
    QFETCH(Page, page);
    QFETCH(QString, click);
    QFETCH(int, to);
    const PageTable& t = tables::table(page);
    ui::Page& p = open(page);
    QString painted;
    // A quiz page gets one painted source before it is left, to have something to keep. The
    // library has no pairs, and the expected name stays empty.
    if (tables::isQuiz(t)) {
        // Qualified because the fetched string named click hides the function.
        testing::click(p, t.pairs[0].source);
        painted = qs(t.pairs[0].source);
    }
    clickOn(p, t, click);
    // An exit is recorded as a request and does not end the process, so the page can still be
    // examined afterwards.
    if (to < 0) {
        QCOMPARE(program->endRequests, 1);
    } else {
        QCOMPARE(program->endRequests, 0);
        QCOMPARE(program->visiblePages(), std::vector<pages::PageId>{idOf(Page(to))});
    }
    // Read after the switch, when the page may be hidden: its labels must outlive its being shown.
    QCOMPARE(paintedLabels(p), testing::painted(t, {painted}));
}

void TestPageClicks::pagesReadOnlyTheirOwnLabels_data() {
    QTest::addColumn<QStringList>("script"); // see run()
    // Brown 0x00004080 is a pair colour on all three quiz pages, red on the first and third.
    QTest::newRow("brown of Quorvat1 does not count on Quorvat2")
        << QStringList{"Quorvat1 Далее",
                       "Quorvat2 Назад",
                       "Quorvat1 Орк",
                       "Quorvat1 Далее",
                       "=> Quorvat1 painted Label12",
                       "Quorvat2 Минотавр",
                       "=> Quorvat2 verdict Неверно!",
                       "=> Quorvat2 painted",
                       "Quorvat2 Эгей",
                       "Quorvat2 Минотавр",
                       "=> Quorvat2 verdict Верно!",
                       "=> Quorvat2 painted Egey Minotavr",
                       "=> Quorvat1 painted Label12"};
    // The other direction: Эгей is painted on the second page, and Аид on the first still finds
    // its own source Орк unpainted. The last check shows that the wrong click did not reach back
    // to the second page either.
    QTest::newRow("brown of Quorvat2 does not count on Quorvat1")
        << QStringList{"Quorvat1 Далее",
                       "Quorvat2 Эгей",
                       "Quorvat2 Назад",
                       "Quorvat1 Аид",
                       "=> Quorvat1 verdict Неверно!",
                       "=> Quorvat1 painted",
                       "=> Quorvat2 painted Egey"};
    // Label2 is "Марс" on the first page and "Афина" on the third, both red.
    QTest::newRow("Марс on Quorvat1 does not count for Афина")
        << QStringList{"Quorvat1 Далее",
                       "Quorvat2 Vpered",
                       "Quorvat3 Nazad",
                       "Quorvat2 Nazad",
                       "Quorvat1 Марс",
                       "=> Quorvat1 painted Label2",
                       "Quorvat1 Далее",
                       "Quorvat2 Vpered",
                       "=> Quorvat3 painted",
                       "Quorvat3 Label6",
                       "=> Quorvat3 verdict Неверно!",
                       "=> Quorvat3 painted",
                       "Quorvat3 Афина",
                       "Quorvat3 Label6",
                       "=> Quorvat3 verdict Верно!",
                       "=> Quorvat3 painted Label2 Label6",
                       "=> Quorvat1 painted Label2",
                       "=> Quorvat1 verdict"};
    // Арес needs Label2 of its own page. The label of the same name on the third page is painted,
    // and must neither help here nor lose its colour.
    QTest::newRow("Афина on Quorvat3 does not count for Марс")
        << QStringList{"Quorvat1 Далее",
                       "Quorvat2 Vpered",
                       "Quorvat3 Афина",
                       "Quorvat3 Nazad",
                       "Quorvat2 Nazad",
                       "Quorvat1 Арес",
                       "=> Quorvat1 verdict Неверно!",
                       "=> Quorvat1 painted",
                       "=> Quorvat3 painted Label2"};
    // Brown is "Орк" on the first page and "Эгей" on the second; light red is "Купидон".
    QTest::newRow("shared colours of the other pages do not count on Quorvat3") << QStringList{
        "Quorvat1 Далее", "Quorvat2 Vpered", "Quorvat3 Nazad", "Quorvat2 Nazad", "Quorvat1 Орк",
        "Quorvat1 Купидон", "Quorvat1 Далее", "Quorvat2 Egey", "Quorvat2 Vpered", "Quorvat3 Aid2",
        "=> Quorvat3 verdict Неверно!", "Quorvat3 Afrodita2", "=> Quorvat3 verdict Неверно!",
        "=> Quorvat3 painted", "Quorvat3 Аид", "Quorvat3 Aid2", "=> Quorvat3 verdict Верно!",
        "=> Quorvat3 painted Aid Aid2",
        // Nor does the third page's brown count on the second.
        "Quorvat3 Назад", "Quorvat2 Заново", "Quorvat2 Минотавр", "=> Quorvat2 verdict Неверно!",
        "=> Quorvat3 painted Aid Aid2", "=> Quorvat1 painted Label10 Label12"};
    // "К тесту" leads to the first page as it was left, whichever page the library came from.
    const QStringList libraryAndBack = {"Quorvat1 В библиотеку", "QuorvatBiblioteka К тесту",
                                        "Quorvat1 Марс", "Quorvat1 Арес"};
    // The common end of the three rows: the colours and the verdict are those left by Марс and
    // Арес in the common beginning.
    const QStringList backToTest = {"QuorvatBiblioteka К тесту", "=> visible Quorvat1",
                                    "=> Quorvat1 painted Label2 Label7",
                                    "=> Quorvat1 verdict Верно!"};
    QTest::newRow("К тесту from the library opened on Quorvat1")
        << libraryAndBack + QStringList{"Quorvat1 В библиотеку"} + backToTest;
    // The library was first opened from Quorvat1 and now from Quorvat2. The button must lead to
    // the first page all the same and not back to the page it was opened from.
    QTest::newRow("К тесту from the library opened on Quorvat2")
        << libraryAndBack + QStringList{"Quorvat1 Далее", "Quorvat2 В библиотеку"} + backToTest;
    QTest::newRow("К тесту from the library opened on Quorvat3")
        << libraryAndBack +
               QStringList{"Quorvat1 Далее", "Quorvat2 Вперёд", "Quorvat3 В библиотеку"} +
               backToTest;
}

// Clicks on one page and checks on all, in the order of the script.
void TestPageClicks::pagesReadOnlyTheirOwnLabels() {
    QFETCH(QStringList, script);
    // The script carries its own "=>" checks between the clicks, so nothing is left to compare
    // here.
    run(*program, script);
}

void TestPageClicks::pageComesBackAsItWasLeft_data() {
    QTest::addColumn<Page>("page");
    QTest::addColumn<QStringList>("clicks"); // on the page before it is left
    // A default QSize is empty, which is how a row says that the user did not resize the window.
    QTest::addColumn<QSize>("resizedTo");    // by the user before leaving; empty: not
    QTest::addColumn<QStringList>("outAndBack");
    QTest::addColumn<QStringList>("checks");
    QTest::newRow("Quorvat1 by Далее and Назад")
        << Page::Quorvat1 << QStringList{"Марс", "Арес", "Диана"} << QSize()
        << QStringList{"Quorvat1 Далее", "Quorvat2 Назад"}
        << QStringList{"=> Quorvat1 painted Label2 Label3 Label7", "=> Quorvat1 verdict Верно!"};
    // The last click, Сцилла, is wrong, so it is a red verdict that has to survive the trip,
    // beside a matched pair and the chosen Персей.
    QTest::newRow("Quorvat2 by Вперёд and Назад on Quorvat3")
        << Page::Quorvat2 << QStringList{"Эгей", "Минотавр", "Персей", "Сцилла"} << QSize()
        << QStringList{"Quorvat2 Vpered", "=> visible Quorvat3", "Quorvat3 Назад"}
        << QStringList{"=> Quorvat2 verdict Неверно!"};
    // The only row with a resize: it shows that coming back does not restore the table's window
    // size over the user's. Afrodita2 is wrong because Афродита was not clicked.
    QTest::newRow("Quorvat3, resized, by Назад and Вперёд on Quorvat2")
        << Page::Quorvat3 << QStringList{"Афина", "Label6", "Аид", "Afrodita2"} << QSize(800, 600)
        << QStringList{"Quorvat3 Назад", "Quorvat2 Vpered"}
        << QStringList{"=> Quorvat3 verdict Неверно!"};
}

// A page left by a switch and shown again keeps its colours, its verdict, its window state and
// its size.
void TestPageClicks::pageComesBackAsItWasLeft() {
    QFETCH(Page, page);
    QFETCH(QStringList, clicks);
    QFETCH(QSize, resizedTo);
    QFETCH(QStringList, outAndBack);
    QFETCH(QStringList, checks);
    ui::Page& p = open(page);
    run(*program, on(page, clicks));
    QWidget* w = p.window();
    if (!resizedTo.isEmpty())
        w->resize(resizedTo);
    // Taken after the clicks and the resize, as the page's last state before it is left.
    const QStringList state = snapshot(*program);
    const QSize size = w->size();
    run(*program, outAndBack);
    QCOMPARE(program->visiblePages(), std::vector<pages::PageId>{idOf(page)});
    // Only the entries of this page are compared, since the way out and back may change the
    // others. The space after the name keeps it from matching a longer name that begins the same
    // way.
    QCOMPARE(snapshot(*program).filter(nameOf(page) + " "), state.filter(nameOf(page) + " "));
    // A page marked as maximised in the tables must return maximised, unless the user's resize
    // took it out of that state.
    QCOMPARE(w->isMaximized(), tables::table(page).maximised && resizedTo.isEmpty());
    QCOMPARE(w->size(), resizedTo.isEmpty() ? size : resizedTo);
    run(*program, checks);
}

// With all three pairs matched the left column shows red, brown and light red from top to
// bottom, the right column light red, red and brown, each label to its left edge.
void TestPageClicks::thirdPageShowsTheColumnColoursWhenAllMatched() {
    ui::Page& p = open(Page::Quorvat3);
    run(*program, on(Page::Quorvat3, {"Афина", "Label6", "Аид", "Aid2", "Афродита", "Afrodita2"}));
    QList<quint32> left, right;
    for (const char* name : {"Label2", "Aid", "Afrodita"})
        left << backColor(p, name);
    for (const char* name : {"Afrodita2", "Label6", "Aid2"})
        right << backColor(p, name);
    // The red byte is the lowest one, then green, then blue: 0x00004080 has red 0x80, green 0x40
    // and blue 0, which is the QColor(128, 64, 0) below. Reading these values as RGB would swap
    // red and blue.
    QCOMPARE(left, (QList<quint32>{0x000000FF, 0x00004080, 0x00C0C0FF}));
    // The order differs from the left column because each description has its god's colour but not
    // its god's row.
    QCOMPARE(right, (QList<quint32>{0x00C0C0FF, 0x000000FF, 0x00004080}));
    const QColor red(255, 0, 0), brown(128, 64, 0), lightRed(255, 192, 192);
    // Looks at what is really drawn and not at the colour property. The pixel is in column 0 at
    // half height, so a frame or margin at the left edge, or a label drawn without its background,
    // would show as another colour.
    auto middle = [&p](const char* name) {
        QWidget* w = p.control(name);
        return w->grab().toImage().pixelColor(0, w->height() / 2);
    };
    QCOMPARE(middle("Label2"), red);
    QCOMPARE(middle("Aid"), brown);
    QCOMPARE(middle("Afrodita"), lightRed);
    QCOMPARE(middle("Afrodita2"), lightRed);
    QCOMPARE(middle("Label6"), red);
    QCOMPARE(middle("Aid2"), brown);
}

// Supplies main() with the application object that the widgets need and runs the slots of the
// class. As the class is declared in a .cpp, its generated moc code has to be included after it.
QTEST_MAIN(TestPageClicks)
#include "test_page_clicks.moc"
