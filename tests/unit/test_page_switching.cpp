// Moving between the four pages: one instance of each, exactly one page visible after every
// click, hidden pages kept as they were, and the two ways the program ends.

#include "tests/support/page_tables.h"
#include "tests/support/program.h"

#include <QTest>
#include <QWidget>

using namespace testing;
using pages::PageId;

// Lets a PageId travel in a QVariant, which addColumn and QFETCH need for the data rows below.
Q_DECLARE_METATYPE(PageId)

namespace {

// Every switch of the pages' tables: from a page, the caption of its control, to a page.
struct Step {
    PageId from;
    std::string_view caption;
    PageId to;
};

// The tests' tables and the program number their pages alike.
PageId programPage(tables::Page page) {
    // Converts by number alone, so reordering either enumeration without the other would send the
    // tests to the wrong page.
    return PageId(int(page));
}

// Flattens the tables page by page, keeping each page's switches in table order; the row numbers
// of eachSwitch and the turns of the long walk follow that order.
std::vector<Step> allSteps() {
    std::vector<Step> all;
    for (tables::Page page : tables::allPages) {
        const tables::PageTable& t = tables::table(page);
        for (const tables::Switch& s : t.switches)
            all.push_back(
                {programPage(page), tables::control(t, s.control).caption, programPage(s.to)});
    }
    return all;
}

// Built before main and never changed, so the pointers that wayTo hands out stay valid for the
// whole run.
const std::vector<Step> steps = allSteps();

// A shortest way from the first page to each page.
QList<const Step*> wayTo(PageId page) {
    // Quorvat3 meets two of the conditions below and gets two steps, first to Quorvat2 and then
    // onwards. Quorvat1 meets none and gets an empty way.
    QList<const Step*> way;
    auto step = [](PageId from, PageId to) {
        for (const Step& s : steps)
            if (s.from == from && s.to == to)
                return &s;
        // The three switches asked for below must be in the tables, because goTo dereferences
        // whatever comes back.
        return static_cast<const Step*>(nullptr);
    };
    if (page == PageId::Quorvat2 || page == PageId::Quorvat3)
        way << step(PageId::Quorvat1, PageId::Quorvat2);
    if (page == PageId::Quorvat3)
        way << step(PageId::Quorvat2, PageId::Quorvat3);
    if (page == PageId::QuorvatBiblioteka)
        way << step(PageId::Quorvat1, PageId::QuorvatBiblioteka);
    return way;
}

// The client size a page has in the normal window state, in pixels.
QSize ownSize(PageId page) {
    const tables::PageTable& t = tables::table(tables::Page(int(page)));
    // This division drops the remainder, while the window's own toPixels rounds to the nearest
    // pixel. At fifteen twips to a pixel, 9000 gives 600 both ways, but 9010 gives 600 here and
    // 601 there, so the sizes agree for certain only for multiples of fifteen.
    return {t.clientWidth / tables::twipsPerPixel, t.clientHeight / tables::twipsPerPixel};
}

} // namespace

// Qt Test calls init and cleanup around each test function and around each of its data rows, so no
// row sees the colours, window sizes or end requests left by another.
class TestPageSwitching : public QObject {
    Q_OBJECT
    std::unique_ptr<Program> program;

    void go(const Step& s) { clickCaptions(program->page(s.from), {qs(s.caption)}); }
    // The way is counted from the first page, so this works only while Quorvat1 is the page
    // showing.
    void goTo(PageId page) {
        for (const Step* s : wayTo(page))
            go(*s);
    }

  private slots:
    void init() { program = std::make_unique<Program>(); }
    void cleanup() { program.reset(); }

    void eachSwitch_data();
    void eachSwitch();
    void aLongWalkKeepsOnePageOfEachAndOneVisible();
    void hiddenPagesKeepTheirExercise();
    void startOverTouchesOnlyItsOwnPage();
    void firstShowUsesTheWindowStateOfTheDefinition_data();
    void firstShowUsesTheWindowStateOfTheDefinition();
    void aPageComesBackAsItWasHidden();
    void exitsAndCloseBoxes_data();
    void exitsAndCloseBoxes();
};

void TestPageSwitching::eachSwitch_data() {
    // The column carries the index into steps, since an int needs no metatype of its own.
    QTest::addColumn<int>("step");
    for (int i = 0; i < int(std::size(steps)); ++i)
        QTest::newRow(
            qPrintable(QString("%1 %2").arg(int(steps[i].from)).arg(qs(steps[i].caption))))
            << i;
}

void TestPageSwitching::eachSwitch() {
    QFETCH(int, step);
    const Step& s = steps[step];
    goTo(s.from);
    go(s);
    // Comparing the whole list checks two things at once: the target is showing, and the page just
    // left is not.
    QCOMPARE(program->visiblePages(), std::vector<PageId>{s.to});
    // The new page must also be the active window, except on the offscreen platform, which is
    // excused.
    QVERIFY(program->page(s.to).window()->isActiveWindow() ||
            QGuiApplication::platformName() == "offscreen");
}

void TestPageSwitching::aLongWalkKeepsOnePageOfEachAndOneVisible() {
    PageId at = PageId::Quorvat1;
    // One slot for each page, indexed by its number and null until the walk first arrives there.
    std::vector<QWidget*> windows(4, nullptr);
    for (int round = 0; round < 200; ++round) {
        // Take the switches of the current page in turn.
        std::vector<const Step*> out;
        for (const Step& s : steps)
            if (s.from == at)
                out.push_back(&s);
        // The round number picks the way out: with three switches, round 7 takes the one at index
        // 1. Each page needs at least one switch, or this would divide by zero.
        const Step& s = *out[std::size_t(round) % out.size()];
        go(s);
        at = s.to;
        QCOMPARE(program->visiblePages(), std::vector<PageId>{at});
        QWidget*& seen = windows[std::size_t(at)];
        QWidget* now = program->pages.existing(at)->window();
        // The first visit only records the window; each later one must find the same pointer,
        // which shows that the page was not built again.
        QVERIFY(!seen || seen == now);
        seen = now;
    }
    // topLevelWidgets counts hidden windows too, so a second copy of a page would show up here
    // even if it was never visible.
    QCOMPARE(int(QApplication::topLevelWidgets().size()), 4);
}

void TestPageSwitching::hiddenPagesKeepTheirExercise() {
    ui::Page& first = program->page(PageId::Quorvat1);
    clickCaptions(first, {"Марс", "Арес", "Орк"});
    goTo(PageId::Quorvat3);
    ui::Page& third = program->page(PageId::Quorvat3);
    clickCaptions(third, {"Афина", "Аид"});
    click(third, "Aid2");
    // Through the library back to the first page, then on to the third.
    clickCaptions(third, {"В библиотеку"});
    clickCaptions(program->page(PageId::QuorvatBiblioteka), {"К тесту"});
    QCOMPARE(program->visiblePages(), std::vector<PageId>{PageId::Quorvat1});
    // Colours are written with red in the lowest byte: 000000FF is pure red, and 00004080 is the
    // brown with red 80, green 40 and blue 00.
    QCOMPARE(paintedLabels(first), QString("Label2=000000FF Label7=000000FF Label12=00004080"));
    QCOMPARE(caption(first, "Label18"), QString("Верно!"));
    // The library led back to the first page, which is where goTo has to start.
    goTo(PageId::Quorvat3);
    QCOMPARE(paintedLabels(third), QString("Label2=000000FF Aid=00004080 Aid2=00004080"));
    QCOMPARE(caption(third, "Proverka"), QString("Верно!"));
    QCOMPARE(foreColor(third, "Proverka"), 0x0000FF00u);
}

// Clears the second page and checks that the first keeps its colours and verdict, then checks the
// other direction: a colour picked on the first page is not carried over to the second.
void TestPageSwitching::startOverTouchesOnlyItsOwnPage() {
    ui::Page& first = program->page(PageId::Quorvat1);
    clickCaptions(first, {"Марс", "Арес"});
    goTo(PageId::Quorvat2);
    ui::Page& second = program->page(PageId::Quorvat2);
    clickCaptions(second, {"Эгей", "Заново"});
    clickCaptions(second, {"Назад"});
    QCOMPARE(paintedLabels(first), QString("Label2=000000FF Label7=000000FF"));
    QCOMPARE(caption(first, "Label18"), QString("Верно!"));
    // The brown of "Орк" does not count for "Минотавр" on the next page.
    clickCaptions(first, {"Орк", "Далее"});
    clickCaptions(second, {"Минотавр"});
    QCOMPARE(caption(second, "Proverka"), QString("Неверно!"));
}

void TestPageSwitching::firstShowUsesTheWindowStateOfTheDefinition_data() {
    QTest::addColumn<PageId>("page");
    QTest::addColumn<bool>("maximised");
    QTest::addColumn<QSize>("clientSize");
    QTest::newRow("Quorvat2") << PageId::Quorvat2 << true << ownSize(PageId::Quorvat2);
    // Reached through a maximised page, so a window state leaking from one page to the next would
    // fail this row.
    QTest::newRow("Quorvat3 from the maximised Quorvat2")
        << PageId::Quorvat3 << false << ownSize(PageId::Quorvat3);
    QTest::newRow("library from the maximised Quorvat1")
        << PageId::QuorvatBiblioteka << false << ownSize(PageId::QuorvatBiblioteka);
}

void TestPageSwitching::firstShowUsesTheWindowStateOfTheDefinition() {
    QFETCH(PageId, page);
    QFETCH(bool, maximised);
    QFETCH(QSize, clientSize);
    goTo(page);
    QWidget* w = program->page(page).window();
    QCOMPARE(w->isMaximized(), maximised);
    // A maximised window's size is that of the screen area it fills; the size from the definition
    // then survives only as its normal geometry.
    QCOMPARE(maximised ? w->normalGeometry().size() : w->size(), clientSize);
}

void TestPageSwitching::aPageComesBackAsItWasHidden() {
    QWidget* first = program->page(PageId::Quorvat1).window();
    // Leaves the maximised state first, so that the resize below sets the normal size.
    first->showNormal();
    first->resize(700, 500);
    goTo(PageId::Quorvat2);
    clickCaptions(program->page(PageId::Quorvat2), {"Назад"});
    QVERIFY(!first->isMaximized());
    QCOMPARE(first->size(), QSize(700, 500));

    // The first page is showing again after the step back, so the way to the third can be walked
    // from its start.
    goTo(PageId::Quorvat3);
    QWidget* third = program->page(PageId::Quorvat3).window();
    // The opposite case: a page that opens in the normal state is maximised by hand and must
    // return maximised.
    third->showMaximized();
    clickCaptions(program->page(PageId::Quorvat3), {"Назад"});
    clickCaptions(program->page(PageId::Quorvat2), {"Вперёд"});
    QVERIFY(third->isMaximized());
}

void TestPageSwitching::exitsAndCloseBoxes_data() {
    QTest::addColumn<PageId>("page");
    QTest::addColumn<QString>("exit"); // empty: the close box
    // Two rows for each page, one for its exit control and one for the close box.
    for (PageId id : pages::allPages) {
        const QString name = qs(pages::module(id).definition.name);
        QTest::newRow(qPrintable(name + " Выход")) << id << "Выход";
        QTest::newRow(qPrintable(name + " close box")) << id << "";
    }
}

void TestPageSwitching::exitsAndCloseBoxes() {
    QFETCH(PageId, page);
    QFETCH(QString, exit);
    goTo(page);
    if (exit.isEmpty()) {
        program->page(page).window()->close();
    } else {
        ui::Page& p = program->page(page);
        // "Выход" on the second page lies below its normal height: click it by name.
        const QByteArray caption = exit.toUtf8();
        QWidget* w = p.control(named(p, caption.constData()));
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
    }
    // Exactly one request: an exit whose handler also set off the close handler would count two.
    QCOMPARE(program->endRequests, 1);
}

// Supplies main with its own application object. The moc output is included below because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestPageSwitching)
#include "test_page_switching.moc"
