// The first quiz page as the user meets it: its controls, where a click lands, the eight pairs
// with their verdicts, start-over and the keyboard.

#include "tests/support/program.h"

#include <QAbstractButton>
#include <QFontInfo>
#include <QImage>
#include <QTest>
#include <QWidget>

using namespace testing;
using pages::PageId;

// Drives the first quiz page inside a whole Program and reads back what clicks and keys leave
// behind. Qt Test finds the private slots itself; a slot ending in _data fills a table, and its
// namesake runs once per row. Results come back as one string of painted labels with their
// colours, plus the caption and text colour of Label18, which shows the verdict. The rows fix the
// rule of the game: a left-hand name paints itself when clicked, and a right-hand name answers
// right if its own partner is painted at that moment.
class TestQuorvat1 : public QObject {
    Q_OBJECT
    std::unique_ptr<Program> program;
    // Valid only between init() and cleanup(); outside them program is null.
    ui::Page& page() { return program->page(PageId::Quorvat1); }

  private slots:
    // Qt Test calls this before each test function and before each data row, so paint or a verdict
    // left by one row cannot reach the next.
    void init() { program = std::make_unique<Program>(); }
    // Destroys the old Program before init() builds the next one. Without this, the assignment in
    // init() would construct the new Program while the previous one was still alive.
    void cleanup() { program.reset(); }

    void opensMaximisedWithItsCaption();
    void controls_data();
    void controls();
    void instructionText();
    void frontControlAt_data();
    void frontControlAt();
    void clickSequences_data();
    void clickSequences();
    void startOverAfterAllMatched();
    void clicksOutsidePairsChangeNothing_data();
    void clicksOutsidePairsChangeNothing();
    void verdictBoxAtStart();
    void focusAndTabOrder();
    void keysClickTheFocusedButton_data();
    void keysClickTheFocusedButton();
};

void TestQuorvat1::opensMaximisedWithItsCaption() {
    QWidget* w = page().window();
    QVERIFY(w->isVisible());
    QVERIFY(w->isMaximized());
    QCOMPARE(w->windowTitle(), QString("Лудрава"));
    QCOMPARE(program->visiblePages(), std::vector<PageId>{PageId::Quorvat1});
    // Opening the first page must not bring the other pages into existence ahead of time.
    for (PageId other : {PageId::Quorvat2, PageId::Quorvat3, PageId::QuorvatBiblioteka})
        QVERIFY(!program->pages.existing(other));
}

void TestQuorvat1::controls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<double>("points");
    // A nullptr caption becomes a null QString, while "" is empty but not null. controls() relies
    // on the difference: Label18 must show an empty text, whereas the null captions of Text1 and
    // Image1 are not compared. Zero points, as for Image1, skips the font checks.
    auto row = [](const char* name, const char* caption, QRect twips, double points = 24) {
        QTest::newRow(name) << QString(name) << QString(caption) << twips << points;
    };
    row("Label1", "1. Соотнесите римских и греческих богов.", {0, 0, 10575, 1575});
    row("Label2", "Марс", {0, 1560, 2775, 735});
    row("Label3", "Диана", {0, 2280, 2775, 855});
    row("Label4", "Юпитер", {0, 5520, 2775, 975});
    row("Label5", "Артемида", {7560, 1560, 3015, 855});
    row("Label6", "Зевс", {7560, 6600, 3015, 855});
    row("Label7", "Арес", {7560, 4800, 3015, 855});
    row("Label8", "Посейдон", {7560, 7440, 3015, 1215});
    row("Label9", "Нептун", {0, 3960, 2775, 855});
    row("Label10", "Купидон", {0, 3120, 2775, 855});
    row("Label11", "Эрот", {7560, 2400, 3015, 855});
    row("Label12", "Орк", {0, 4800, 2775, 735});
    row("Label13", "Аид", {7560, 5640, 3015, 975});
    row("Label14", "Диес", {0, 6480, 2775, 975});
    row("Label15", "Гемера", {7560, 4080, 3015, 735});
    row("Label16", "Фортуна", {0, 7440, 2775, 1215});
    row("Label17", "Тихе", {7560, 3240, 3015, 855});
    row("Label18", "", {3960, 4920, 2535, 615});
    row("Text1", nullptr, {0, 8640, 10575, 2895});
    row("Command1", "Далее", {3960, 5520, 2535, 855});
    row("Command2", "Заново", {3960, 6360, 2535, 735});
    row("Command3", "Выход", {3960, 7080, 2535, 735});
    row("Command4", "В библиотеку", {3960, 7800, 2535, 855}, 18);
    row("Image1", nullptr, {2760, 1560, 4860, 3345}, 0);
}

void TestQuorvat1::controls() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QRect, twips);
    QFETCH(double, points);
    const QByteArray n = name.toUtf8();
    QWidget* w = page().control(n.constData());
    QVERIFY(w);
    // Fifteen twips make one pixel at 96 dpi. The sizes and places in the table are multiples of
    // 15, so the integer division loses nothing: Label2, 2775 twips wide, becomes 185 pixels.
    QCOMPARE(w->geometry(),
             QRect(twips.x() / 15, twips.y() / 15, twips.width() / 15, twips.height() / 15));
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        QCOMPARE(button->text(), caption);
    else if (!caption.isNull() || name.startsWith("Label"))
        QCOMPARE(testing::caption(page(), n.constData()), caption);
    if (points > 0) {
        QCOMPARE(w->font().pointSizeF(), points);
        QVERIFY(w->font().italic());
        QVERIFY(w->font().underline());
        QCOMPARE(w->font().weight(), QFont::Normal);
        // font() reports the family that was asked for, not the one the system substitutes, so
        // this holds on a machine without Mistral too.
        QCOMPARE(w->font().family(), QString("Mistral"));
    }
}

void TestQuorvat1::instructionText() {
    QWidget* text = page().control("Text1");
    QVERIFY(!text->isEnabled());
    QCOMPARE(text->focusPolicy(), Qt::NoFocus);
    // Reads the text by position: index 18 has to stay Text1. A control inserted ahead of it in
    // the definition would make this compare another control's caption.
    QCOMPARE(qs(page().definition().controls[18].caption),
             QString("Инструкция:\r\n"
                     "1. Выбери имя римского бога, кликнув на нем мышью.\r\n"
                     "2. Кликни мышью на соотвествующем имени греческого бога.\r\n"));
}

// Neighbouring controls share a pixel row or column, and the stacking order decides who gets a
// click there. Label2 covers pixel columns 0 to 184 and the picture starts at 184, so x = 2765
// (pixel 184) belongs to Label2 and x = 2790 (pixel 186) to the picture.
void TestQuorvat1::frontControlAt_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QString>("front");
    // Points in twips, in the overlap strips the layout has.
    QTest::newRow("left column over the picture") << 2765 << 1600 << "Label2";
    QTest::newRow("picture beside the left column") << 2790 << 1600 << "Image1";
    QTest::newRow("right column over the picture") << 7570 << 1600 << "Label5";
    // The picture ends at pixel column 507 and the right column starts at 504, so the strip is
    // four pixels wide; 7605 / 15 = 507 is its last one.
    QTest::newRow("right column, last strip pixel") << 7605 << 2500 << "Label11";
    QTest::newRow("picture beside the right column") << 7545 << 1600 << "Image1";
    // Pixel row 104 is the heading's last and the picture's first. The next two rows test the same
    // row where Label2 and Label5 lie in front of the heading, which fixes a three-deep order.
    QTest::newRow("heading over the picture's top") << 3000 << 1560 << "Label1";
    QTest::newRow("Label2 over the heading's bottom") << 100 << 1560 << "Label2";
    QTest::newRow("Label5 over the heading's bottom") << 8000 << 1560 << "Label5";
    QTest::newRow("Label3 over Label2") << 100 << 2280 << "Label3";
    // The lower control does not win each seam: here the upper Label10 covers the first row of
    // Label9, while in the row before the lower Label3 covers the last row of Label2.
    QTest::newRow("Label10 over Label9") << 100 << 3960 << "Label10";
    QTest::newRow("Label12 over Label4") << 100 << 5520 << "Label12";
    QTest::newRow("Label16 over Label14") << 100 << 7440 << "Label16";
    QTest::newRow("Label17 over Label15") << 8000 << 4080 << "Label17";
    QTest::newRow("Label15 over Label7") << 8000 << 4800 << "Label15";
    QTest::newRow("Label13 over Label6") << 8000 << 6600 << "Label13";
    QTest::newRow("Label8 over Label6") << 8000 << 7440 << "Label8";
    QTest::newRow("Command1 over Label18") << 5000 << 5520 << "Command1";
    QTest::newRow("Command2 over Command1") << 5000 << 6360 << "Command2";
    QTest::newRow("Command4 over Command3") << 5000 << 7800 << "Command4";
    QTest::newRow("Command4 over Text1") << 5000 << 8640 << "Command4";
    QTest::newRow("Text1 over Label16") << 100 << 8640 << "Text1";
    QTest::newRow("Text1 over Label8") << 8000 << 8640 << "Text1";
    QTest::newRow("bare page right of the heading") << 10700 << 500 << "";
}

void TestQuorvat1::frontControlAt() {
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QString, front);
    QCOMPARE(nameAt(page(), x, y), front);
}

void TestQuorvat1::clickSequences_data() {
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("painted");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<quint32>("verdictColour");
    // Plain colours are written 0x00BBGGRR, so 0x000000FF is red. The start value, with its high
    // bit set, names a system colour, the window text, instead of a mixed one.
    const quint32 green = 0x0000FF00, red = 0x000000FF, start = 0x80000008;
    auto row = [](const char* name, QStringList clicks, QString painted, QString verdict,
                  quint32 colour) {
        QTest::newRow(name) << clicks << painted << verdict << colour;
    };
    row("target before its source", {"Арес"}, "", "Неверно!", red);
    row("source then target", {"Марс", "Арес"}, "Label2=000000FF Label7=000000FF", "Верно!", green);
    row("source alone on a fresh page", {"Марс"}, "Label2=000000FF", "", start);
    // A source click leaves the verdict alone, so the earlier wrong answer stays on show.
    row("source alone after a wrong try", {"Арес", "Марс"}, "Label2=000000FF", "Неверно!", red);
    row("a source after a wrong try counts", {"Арес", "Марс", "Арес"},
        "Label2=000000FF Label7=000000FF", "Верно!", green);
    // Sources stay painted side by side, so several pairs may be open at once and be closed in
    // another order.
    row("no selection: another source between", {"Марс", "Диана", "Арес", "Артемида"},
        "Label2=000000FF Label3=0000FF00 Label5=0000FF00 Label7=000000FF", "Верно!", green);
    row("a target looks at its own source only", {"Юпитер", "Марс", "Зевс"},
        "Label2=000000FF Label4=0000FFFF Label6=0000FFFF", "Верно!", green);
    row("the last source clicked does not count", {"Марс", "Зевс"}, "Label2=000000FF", "Неверно!",
        red);
    row("light red", {"Купидон", "Эрот"}, "Label10=00C0C0FF Label11=00C0C0FF", "Верно!", green);
    row("brown without its source", {"Аид"}, "", "Неверно!", red);
    row("another pair's source", {"Орк", "Тихе"}, "Label12=00004080", "Неверно!", red);
    row("a wrong click keeps matches", {"Марс", "Арес", "Тихе"}, "Label2=000000FF Label7=000000FF",
        "Неверно!", red);
    row("matched target again says right again", {"Марс", "Арес", "Тихе", "Арес"},
        "Label2=000000FF Label7=000000FF", "Верно!", green);
    row("matched source again changes nothing", {"Марс", "Арес", "Марс"},
        "Label2=000000FF Label7=000000FF", "Верно!", green);
    // Start-over empties the verdict's caption but not its text colour, hence green beside an
    // empty text.
    row("start-over clears", {"Марс", "Арес", "Заново"}, "", "", green);
    row("a source before start-over no longer counts", {"Марс", "Заново", "Арес"}, "", "Неверно!",
        red);
    row("start-over after a wrong try, then a match", {"Арес", "Заново", "Марс", "Арес"},
        "Label2=000000FF Label7=000000FF", "Верно!", green);
    row("start-over twice", {"Диес", "Заново", "Заново"}, "", "", start);
    // The painted string follows the labels' order on the page, not the order of the clicks.
    row("all eight pairs",
        {"Марс", "Арес", "Диана", "Артемида", "Юпитер", "Зевс", "Нептун", "Посейдон", "Купидон",
         "Эрот", "Орк", "Аид", "Диес", "Гемера", "Фортуна", "Тихе"},
        "Label2=000000FF Label3=0000FF00 Label4=0000FFFF Label5=0000FF00 Label6=0000FFFF "
        "Label7=000000FF Label8=00FF0000 Label9=00FF0000 Label10=00C0C0FF Label11=00C0C0FF "
        "Label12=00004080 Label13=00004080 Label14=00808080 Label15=00808080 Label16=0000C0C0 "
        "Label17=0000C0C0",
        "Верно!", green);
}

void TestQuorvat1::clickSequences() {
    QFETCH(QStringList, clicks);
    QFETCH(QString, painted);
    QFETCH(QString, verdict);
    QFETCH(quint32, verdictColour);
    clickCaptions(page(), clicks);
    QCOMPARE(paintedLabels(page()), painted);
    QCOMPARE(caption(page(), "Label18"), verdict);
    QCOMPARE(foreColor(page(), "Label18"), verdictColour);
}

void TestQuorvat1::startOverAfterAllMatched() {
    for (const char* name :
         {"Label2", "Label7", "Label3", "Label5", "Label4", "Label6", "Label9", "Label8", "Label10",
          "Label11", "Label12", "Label13", "Label14", "Label15", "Label16", "Label17"})
        click(page(), name);
    click(page(), "Command2");
    QCOMPARE(paintedLabels(page()), QString());
    // Reads the colours directly as well, for the heading too. Label18 is left out because its
    // background is the window colour, not button face.
    for (const ui::ControlDef& c : page().definition().controls)
        if (c.kind == ui::ControlKind::Label && c.name != "Label18")
            QCOMPARE(page().label(c.name).backColor(), ui::colour::buttonFace);
    QCOMPARE(caption(page(), "Label18"), QString());
}

void TestQuorvat1::clicksOutsidePairsChangeNothing_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::newRow("heading") << 5000 << 500;
    QTest::newRow("verdict label") << 5000 << 5100;
    QTest::newRow("instruction box") << 5000 << 10000;
    QTest::newRow("picture") << 5000 << 3000;
    QTest::newRow("bare page") << 10700 << 3000;
}

void TestQuorvat1::clicksOutsidePairsChangeNothing() {
    QFETCH(int, x);
    QFETCH(int, y);
    // Leaves one painted source and a wrong verdict, so a click that wrongly started over would
    // empty both and be noticed.
    clickCaptions(page(), {"Марс", "Тихе"});
    const QString painted = paintedLabels(page());
    clickAt(page(), x, y);
    QCOMPARE(paintedLabels(page()), painted);
    QCOMPARE(caption(page(), "Label18"), QString("Неверно!"));
    QCOMPARE(program->visiblePages(), std::vector<PageId>{PageId::Quorvat1});
    QCOMPARE(program->endRequests, 0);
}

void TestQuorvat1::verdictBoxAtStart() {
    ui::LabelWidget& verdict = labelWidget(page(), "Label18");
    QCOMPARE(verdict.backColor(), ui::colour::windowBackground);
    QCOMPARE(verdict.foreColor(), ui::colour::windowText);
    // Grabs the label alone, without its siblings. On the page Command1 covers the label's last
    // pixel row, which would hide the lower border tested here.
    const QImage box = page().control("Label18")->grab().toImage();
    const QColor white = page().window()->palette().color(QPalette::Base);
    QCOMPARE(box.pixelColor(0, 0), QColor(Qt::black));
    QCOMPARE(box.pixelColor(box.width() - 1, box.height() - 1), QColor(Qt::black));
    QCOMPARE(box.pixelColor(1, 1), white);
    QCOMPARE(box.pixelColor(box.width() / 2, box.height() / 2), white);
}

void TestQuorvat1::focusAndTabOrder() {
    QCOMPARE(focusedName(page()), QString("Command1"));
    QStringList order;
    // Four Tabs for four buttons: the last one must wrap round to Command1.
    for (int i = 0; i < 4; ++i) {
        key(page(), Qt::Key_Tab);
        order << focusedName(page());
    }
    QCOMPARE(order, (QStringList{"Command2", "Command3", "Command4", "Command1"}));
    key(page(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(focusedName(page()), QString("Command4"));
    for (QWidget* w : page().window()->findChildren<QWidget*>())
        if (!qobject_cast<QAbstractButton*>(w))
            QCOMPARE(w->focusPolicy(), Qt::NoFocus);
}

void TestQuorvat1::keysClickTheFocusedButton_data() {
    QTest::addColumn<int>("tabs");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("visible");
    QTest::addColumn<int>("ends");
    // Page ids travel through the table as int and are cast back to PageId when compared.
    const int q1 = int(PageId::Quorvat1), q2 = int(PageId::Quorvat2),
              lib = int(PageId::QuorvatBiblioteka);
    QTest::newRow("Space on Далее") << 0 << int(Qt::Key_Space) << q2 << 0;
    QTest::newRow("Enter on Далее") << 0 << int(Qt::Key_Return) << q2 << 0;
    QTest::newRow("keypad Enter on Далее") << 0 << int(Qt::Key_Enter) << q2 << 0;
    QTest::newRow("Space on Заново") << 1 << int(Qt::Key_Space) << q1 << 0;
    QTest::newRow("Enter on Выход") << 2 << int(Qt::Key_Return) << q1 << 1;
    QTest::newRow("Space on В библиотеку") << 3 << int(Qt::Key_Space) << lib << 0;
    QTest::newRow("a letter does nothing") << 0 << int(Qt::Key_A) << q1 << 0;
}

void TestQuorvat1::keysClickTheFocusedButton() {
    QFETCH(int, tabs);
    QFETCH(int, key);
    QFETCH(int, visible);
    QFETCH(int, ends);
    // Paints one label so that start-over can be told from a key that does nothing. The click must
    // also leave the focus on Command1, since the Tab count starts there.
    clickCaptions(page(), {"Марс"});
    for (int i = 0; i < tabs; ++i)
        testing::key(page(), Qt::Key_Tab);
    // Qualified because the fetched local key hides the helper function.
    testing::key(page(), key);
    QCOMPARE(program->endRequests, ends);
    // After an end request the visible pages are not compared, so the page given in the "Выход"
    // row has no effect.
    if (ends == 0)
        QCOMPARE(program->visiblePages(), std::vector<PageId>{PageId(visible)});
    // One Tab stands for start-over only because the single row with that count presses Space on
    // "Заново"; a new row with one Tab and an idle key would need another test here.
    const bool startedOver = tabs == 1;
    QCOMPARE(paintedLabels(page()), startedOver ? QString() : QString("Label2=000000FF"));
}

// Supplies main(), which creates the application object and runs the slots in the order they are
// declared.
QTEST_MAIN(TestQuorvat1)
#include "test_quorvat1.moc"
