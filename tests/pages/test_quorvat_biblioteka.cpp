// The library page: the reference text to the character, its frame, the two buttons and the
// page picture.

#include "tests/support/program.h"

#include <QAbstractButton>
#include <QImage>
#include <QTest>
#include <QWidget>

using namespace testing;
using pages::PageId;

// Starts a new program for each test, walks it to the library page and checks what a user sees and
// can do there. Qt Test runs init before each test function and each data row, so focus, colours
// and end requests never carry over from one to the next. The tests act through the support
// helpers, by caption, key or point, and read the result from the visible pages, the focus, the
// captions, endRequests and grabbed pixels. Tables and click points are in twips, widget geometry
// in pixels, at fifteen twips to the pixel.
Q_DECLARE_METATYPE(PageId)

namespace {

QString referenceText(ui::Page& library) {
    return caption(library, "Label1");
}

} // namespace

class TestQuorvatBiblioteka : public QObject {
    Q_OBJECT
    std::unique_ptr<Program> program;
    // Looked up on each call, because every test has its own Program and a reference kept from one
    // would dangle in the next.
    ui::Page& library() { return program->page(PageId::QuorvatBiblioteka); }
    void open() { clickCaptions(program->page(PageId::Quorvat1), {"В библиотеку"}); }

  private slots:
    void init() {
        program = std::make_unique<Program>();
        open();
    }
    // Resetting here ends the old Program before init builds another; the assignment in init alone
    // would construct the new one while the old still existed.
    void cleanup() { program.reset(); }

    void opensNormalSizedWithFocusOnBackToTest();
    void controls_data();
    void controls();
    void referenceTextHasItsExactCharacters_data();
    void referenceTextHasItsExactCharacters();
    void referenceTextUsesNoOtherCharacters();
    void tabMovesBetweenTheTwoButtons();
    void keysClickTheFocusedButton_data();
    void keysClickTheFocusedButton();
    void backToTestLeadsToTheFirstPage_data();
    void backToTestLeadsToTheFirstPage();
    void exitLiesInFrontInTheOverlapStrip();
    void clicksElsewhereChangeNothing_data();
    void clicksElsewhereChangeNothing();
    void pagePictureStaysAtTheTopLeftCorner();
};

void TestQuorvatBiblioteka::opensNormalSizedWithFocusOnBackToTest() {
    QWidget* w = library().window();
    // Comparing the whole list also shows that the first page went out of sight when the library
    // opened.
    QCOMPARE(program->visiblePages(), std::vector<PageId>{PageId::QuorvatBiblioteka});
    QVERIFY(!w->isMaximized());
    // The client rows run from 0 to 647. "Выход" starts at 9240 / 15 = 616 and is 495 / 15 = 33
    // pixels high, so its last row is 616 + 33 - 1 = 648.
    QCOMPARE(w->size(), QSize(898, 648));
    QCOMPARE(w->windowTitle(), QString("Библиотека"));
    QCOMPARE(focusedName(library()), QString("Command1"));
    // At the page's own size the lowest pixel row of "Выход" lies below the client area.
    QCOMPARE(library().control("Command2")->geometry().bottom(), 648);
}

void TestQuorvatBiblioteka::controls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("italic");
    // The caption column counts for buttons only, so the label leaves it empty; its text has tests
    // of its own.
    QTest::newRow("Label1") << "Label1" << QString() << QRect(1560, 720, 10695, 7095) << 21.75
                            << false;
    QTest::newRow("Command1") << "Command1"
                              << "К тесту" << QRect(3840, 8640, 5415, 615) << 20.25 << true;
    QTest::newRow("Command2") << "Command2"
                              << "Выход" << QRect(3840, 9240, 5415, 495) << 24.0 << true;
}

void TestQuorvatBiblioteka::controls() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QRect, twips);
    QFETCH(double, points);
    QFETCH(bool, italic);
    const QByteArray n = name.toUtf8();
    QWidget* w = library().control(n.constData());
    // All the twips in the table are multiples of 15, so the division loses nothing: Command1
    // comes to 256, 576, 361, 41 in pixels.
    QCOMPARE(w->geometry(),
             QRect(twips.x() / 15, twips.y() / 15, twips.width() / 15, twips.height() / 15));
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        QCOMPARE(button->text(), caption);
    // QFont gives back the family that was asked for, so this holds even where the font is not
    // installed.
    QCOMPARE(w->font().family(), QString("Mistral"));
    QCOMPARE(w->font().pointSizeF(), points);
    QCOMPARE(w->font().italic(), italic);
    QVERIFY(w->font().underline());
    QCOMPARE(w->font().weight(), QFont::Normal);
}

void TestQuorvatBiblioteka::referenceTextHasItsExactCharacters_data() {
    QTest::addColumn<QString>("part");
    QTest::addColumn<int>("times");
    // Equal counts in this row and the next mean that every hyphen has a blank on both sides.
    QTest::newRow("blanks round the hyphens") << " - " << 12;
    QTest::newRow("hyphens") << "-" << 12;
    QTest::newRow("the em dash after Она") << "Она — богиня" << 1;
    QTest::newRow("one em dash") << "—" << 1;
    QTest::newRow("two blanks before войны") << "справедливой  войны" << 1;
    QTest::newRow("two blanks between the pieces") << "головы.  В руке" << 1;
    QTest::newRow("blank before the comma after плодородия") << "плодородия , вечной" << 1;
    QTest::newRow("blank before the comma after родов") << "родов , а также" << 1;
    QTest::newRow("blank before the full stop after Гестия") << "Гестия . Была" << 1;
    // The escapes keep the Latin letter and the Cyrillic one after it apart, since they look the
    // same in print.
    QTest::newRow("Latin c in Одиcсея") << "Оди\u0063\u0441ея" << 1;
    QTest::newRow("родившияся") << "родившияся" << 1;
    QTest::newRow("guillemets") << "«детопитательница»." << 1;
    QTest::newRow("semicolon") << ";" << 1;
    // QString::count includes overlapping matches, so three blanks in a row would count twice.
    // With the two places named above, a total of 2 leaves no others.
    QTest::newRow("double blanks") << "  " << 2;
}

void TestQuorvatBiblioteka::referenceTextHasItsExactCharacters() {
    QFETCH(QString, part);
    QFETCH(int, times);
    QCOMPARE(referenceText(library()).count(part), times);
}

void TestQuorvatBiblioteka::referenceTextUsesNoOtherCharacters() {
    const QString text = referenceText(library());
    // Counts UTF-16 units, with each carriage return and line feed as one of its own.
    QCOMPARE(text.size(), 943);
    QVERIFY(text.startsWith(" Марс и Арес - боги вероломной войны. Диана"));
    QVERIFY(text.endsWith("Жена Гефеста или Ареса . \r\n\r\n"));
    QVERIFY(!text.contains(QChar(u'ё')) && !text.contains(QChar(u'Ё')));
    for (QChar c : text) {
        // The range is U+0410 to U+044F, which leaves out both forms of ё.
        const bool cyrillic = (c >= QChar(u'А') && c <= QChar(u'я'));
        const bool allowed = cyrillic || QString(" ,.;-—«»\r\n").contains(c) || c == QChar(u'c');
        QVERIFY2(
            allowed,
            qPrintable(QString("unexpected character U+%1").arg(c.unicode(), 4, 16, QChar('0'))));
    }
    QCOMPARE(text.count(QChar(u'c')), 1); // the Latin letter, in Одиcсея alone
}

void TestQuorvatBiblioteka::tabMovesBetweenTheTwoButtons() {
    QStringList order;
    // Focus starts on Command1, so the second Tab already shows the wrap from the last button to
    // the first.
    for (int i = 0; i < 3; ++i) {
        key(library(), Qt::Key_Tab);
        order << focusedName(library());
    }
    // Qt reports Shift+Tab as a key of its own, Backtab, with Shift still held.
    key(library(), Qt::Key_Backtab, Qt::ShiftModifier);
    order << focusedName(library());
    QCOMPARE(order, (QStringList{"Command2", "Command1", "Command2", "Command1"}));
}

// The backToTest column matters only where ends is 0; there, false means that the library must
// stay visible.
void TestQuorvatBiblioteka::keysClickTheFocusedButton_data() {
    QTest::addColumn<int>("tabs");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("backToTest");
    QTest::addColumn<int>("ends");
    QTest::newRow("Space on К тесту") << 0 << int(Qt::Key_Space) << true << 0;
    QTest::newRow("Enter on К тесту") << 0 << int(Qt::Key_Return) << true << 0;
    QTest::newRow("Space on Выход after one Tab") << 1 << int(Qt::Key_Space) << false << 1;
    QTest::newRow("Enter on К тесту after two Tabs") << 2 << int(Qt::Key_Return) << true << 0;
    QTest::newRow("Escape does nothing") << 0 << int(Qt::Key_Escape) << false << 0;
}

void TestQuorvatBiblioteka::keysClickTheFocusedButton() {
    QFETCH(int, tabs);
    // This local hides the helper function of the same name, hence the testing:: prefix on the
    // calls below.
    QFETCH(int, key);
    QFETCH(bool, backToTest);
    QFETCH(int, ends);
    for (int i = 0; i < tabs; ++i)
        testing::key(library(), Qt::Key_Tab);
    testing::key(library(), key);
    QCOMPARE(program->endRequests, ends);
    if (ends == 0)
        QCOMPARE(program->visiblePages(),
                 std::vector<PageId>{backToTest ? PageId::Quorvat1 : PageId::QuorvatBiblioteka});
}

void TestQuorvatBiblioteka::backToTestLeadsToTheFirstPage_data() {
    QTest::addColumn<PageId>("from");
    QTest::newRow("from Quorvat1") << PageId::Quorvat1;
    QTest::newRow("from Quorvat2") << PageId::Quorvat2;
    QTest::newRow("from Quorvat3") << PageId::Quorvat3;
}

void TestQuorvatBiblioteka::backToTestLeadsToTheFirstPage() {
    QFETCH(PageId, from);
    clickCaptions(library(), {"К тесту"});
    ui::Page& first = program->page(PageId::Quorvat1);
    clickCaptions(first, {"Марс", "Арес"});
    // The steps add up: Quorvat2 needs the first one, Quorvat3 needs both.
    if (from != PageId::Quorvat1)
        clickCaptions(first, {"Далее"});
    if (from == PageId::Quorvat3)
        clickCaptions(program->page(PageId::Quorvat2), {"Вперёд"});
    clickCaptions(program->page(from), {"В библиотеку"});
    clickCaptions(library(), {"К тесту"});
    QCOMPARE(program->visiblePages(), std::vector<PageId>{PageId::Quorvat1});
    // The pair was matched before the detour, so its colours and verdict must have outlasted the
    // page switches.
    QCOMPARE(paintedLabels(first), QString("Label2=000000FF Label7=000000FF"));
    QCOMPARE(caption(first, "Label18"), QString("Верно!"));
}

void TestQuorvatBiblioteka::exitLiesInFrontInTheOverlapStrip() {
    // Command1 ends at 8640 + 615 = 9255 and Command2 starts at 9240, so both cover y = 9245. The
    // outer x values lie 5 twips inside the left edge, 3840, and the right edge, 9255.
    for (int x : {3845, 6000, 9250})
        QCOMPARE(nameAt(library(), x, 9245), QString("Command2"));
    QCOMPARE(nameAt(library(), 6000, 9225), QString("Command1"));
    // If Command1 got this click, the first page would open and endRequests would stay 0.
    clickAt(library(), 6000, 9245);
    QCOMPARE(program->endRequests, 1);
}

void TestQuorvatBiblioteka::clicksElsewhereChangeNothing_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::newRow("reference text") << 6000 << 3000;
    QTest::newRow("page picture") << 100 << 100;
    // Right of the label, which ends at 1560 + 10695 = 12255, and still inside the page's 898 * 15
    // = 13470 twips.
    QTest::newRow("bare page") << 12800 << 5000;
    QTest::newRow("beside the buttons") << 2000 << 9000;
}

void TestQuorvatBiblioteka::clicksElsewhereChangeNothing() {
    QFETCH(int, x);
    QFETCH(int, y);
    const QString before = referenceText(library());
    clickAt(library(), x, y);
    QCOMPARE(program->visiblePages(), std::vector<PageId>{PageId::QuorvatBiblioteka});
    QCOMPARE(program->endRequests, 0);
    QCOMPARE(referenceText(library()), before);
    QCOMPARE(focusedName(library()), QString("Command1"));
}

void TestQuorvatBiblioteka::pagePictureStaysAtTheTopLeftCorner() {
    const QImage mark(":/pictures/library_mark.bmp");
    // An image that failed to load has size 0 by 0, so it stops here, before any pixel is
    // compared.
    QCOMPARE(mark.size(), QSize(16, 16));
    const QColor pageBlue(128, 128, 255);
    // The page's own size, then a larger and a smaller one, to show that neither picture nor label
    // follows the window.
    for (QSize size : {QSize(898, 648), QSize(1200, 900), QSize(400, 300)}) {
        library().window()->resize(size);
        const QImage shown = library().window()->grab(QRect(0, 0, 20, 20)).toImage();
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                QCOMPARE(shown.pixelColor(x, y), mark.pixelColor(x, y));
        // These are the first pixels to the right of the picture and below it; bare page there
        // means that it is neither tiled nor stretched.
        QCOMPARE(shown.pixelColor(16, 5), pageBlue);
        QCOMPARE(shown.pixelColor(5, 16), pageBlue);
        QCOMPARE(library().control("Label1")->geometry(), QRect(104, 48, 713, 473));
    }
}

QTEST_MAIN(TestQuorvatBiblioteka)
#include "test_quorvat_biblioteka.moc"
