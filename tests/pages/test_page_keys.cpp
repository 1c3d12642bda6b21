// The pages and the keyboard: only push buttons take the focus, in the tables' tab order; a key
// that clicks the focused button does what its click does; on the pages worked by labels alone
// no key changes anything.

#include "tests/pages/page_fixture.h"

#include <QAbstractButton>
#include <QTest>
#include <QWidget>
#include <QWindow>

using namespace testing;

class TestPageKeys : public PageTestCase {
    Q_OBJECT

  private slots:
    void focusAndTabOrder_data() { pageRows(); }
    void focusAndTabOrder();
    void keysClickTheFocusedButton_data();
    void keysClickTheFocusedButton();
    void keysChangeNothing_data();
    void keysChangeNothing();
};

// The first push button of the tab order has the focus when the page first shows, Tab and
// Shift+Tab walk the buttons round in that order, and nothing else ever takes the focus, not
// even a clicked label.
void TestPageKeys::focusAndTabOrder() {
    QFETCH(Page, page);
    const PageTable& t = tables::table(page);
    ui::Page& p = open(page);
    QStringList order;
    for (std::string_view name : t.tabOrder)
        order << qs(name);
    for (QWidget* w : p.window()->findChildren<QWidget*>())
        if (!order.contains(w->objectName()))
            QCOMPARE(w->focusPolicy(), Qt::NoFocus);
    const QString first = order.value(0);
    QCOMPARE(focusedName(p), first);
    if (tables::isQuiz(t)) {
        click(p, t.pairs[0].source);
        click(p, t.pairs[0].target);
        QCOMPARE(focusedName(p), first);
    }
    if (order.isEmpty())
        return;
    const int n = int(order.size());
    QStringList forward, wantedForward, backward, wantedBackward;
    for (int i = 1; i <= n + 1; ++i) {
        key(p, Qt::Key_Tab);
        forward << focusedName(p);
        wantedForward << order[i % n];
    }
    for (int i = n; i >= 0; --i) {
        key(p, Qt::Key_Backtab, Qt::ShiftModifier);
        backward << focusedName(p);
        wantedBackward << order[i % n];
    }
    QCOMPARE(forward, wantedForward);
    QCOMPARE(backward, wantedBackward);
}

void TestPageKeys::keysClickTheFocusedButton_data() {
    QTest::addColumn<Page>("page");
    QTest::addColumn<int>("tabs");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<Page>("visible");
    QTest::addColumn<int>("ends");
    QTest::addColumn<QString>("painted"); // after a click on the page's first source
    auto row = [](const char* name, Page page, int tabs, Qt::Key key, Page visible, int ends,
                  const char* painted, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::newRow(qPrintable(nameOf(page) + ": " + name))
            << page << tabs << int(key) << int(modifiers) << visible << ends << QString(painted);
    };
    const Page q1 = Page::Quorvat1, q2 = Page::Quorvat2, lib = Page::Biblioteka;
    row("Space on Далее", q1, 0, Qt::Key_Space, q2, 0, "Label2");
    row("Enter on Далее", q1, 0, Qt::Key_Return, q2, 0, "Label2");
    // The keypad's Enter as the toolkit hands it on from the window system, with the keypad
    // modifier; the real key from X is the end-to-end tests' part.
    row("Enter with the keypad modifier on Далее", q1, 0, Qt::Key_Enter, q2, 0, "Label2",
        Qt::KeypadModifier);
    row("Space on Заново", q1, 1, Qt::Key_Space, q1, 0, "");
    row("Enter on Выход", q1, 2, Qt::Key_Return, q1, 1, "Label2");
    row("Space on В библиотеку", q1, 3, Qt::Key_Space, lib, 0, "Label2");
    row("a letter does nothing", q1, 0, Qt::Key_A, q1, 0, "Label2");
    row("Space on К тесту", lib, 0, Qt::Key_Space, q1, 0, "");
    row("Enter on К тесту", lib, 0, Qt::Key_Return, q1, 0, "");
    row("Space on Выход after one Tab", lib, 1, Qt::Key_Space, lib, 1, "");
    row("Enter on К тесту after two Tabs", lib, 2, Qt::Key_Return, q1, 0, "");
    row("Escape does nothing", lib, 0, Qt::Key_Escape, lib, 0, "");
}

void TestPageKeys::keysClickTheFocusedButton() {
    QFETCH(Page, page);
    QFETCH(int, tabs);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(Page, visible);
    QFETCH(int, ends);
    QFETCH(QString, painted);
    const PageTable& t = tables::table(page);
    ui::Page& p = open(page);
    if (tables::isQuiz(t))
        click(p, t.pairs[0].source);
    for (int i = 0; i < tabs; ++i)
        testing::key(p, Qt::Key_Tab);
    testing::key(p, key, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(program->endRequests, ends);
    if (ends == 0)
        QCOMPARE(program->visiblePages(), std::vector<pages::PageId>{idOf(visible)});
    QCOMPARE(paintedLabels(p), testing::painted(t, painted.split(' ', Qt::SkipEmptyParts)));
}

void TestPageKeys::keysChangeNothing_data() {
    QTest::addColumn<Page>("page");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {
        {"Tab", Qt::Key_Tab, Qt::NoModifier},
        {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier},
        {"Space", Qt::Key_Space, Qt::NoModifier},
        {"Enter", Qt::Key_Return, Qt::NoModifier},
        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier},
        {"Escape", Qt::Key_Escape, Qt::NoModifier},
        {"letter A", Qt::Key_A, Qt::NoModifier},
        {"letter V", Qt::Key_V, Qt::NoModifier},
        {"letter Z", Qt::Key_Z, Qt::NoModifier},
        {"Alt+V", Qt::Key_V, Qt::AltModifier},
        {"Alt+N", Qt::Key_N, Qt::AltModifier},
        {"arrow down", Qt::Key_Down, Qt::NoModifier},
        {"arrow up", Qt::Key_Up, Qt::NoModifier},
    };
    // The pages where nothing takes the focus.
    for (Page p : tables::allPages)
        if (tables::table(p).tabOrder.empty())
            for (const auto& k : keys)
                QTest::newRow(qPrintable(nameOf(p) + " " + k.name))
                    << p << int(k.key) << int(k.modifiers);
}

// A matched pair and a chosen source, then each key three times, to the page's focus widget
// (or the page) and through the window as the window system delivers it: nothing changes.
void TestPageKeys::keysChangeNothing() {
    QFETCH(Page, page);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    const PageTable& t = tables::table(page);
    ui::Page& p = open(page);
    click(p, t.pairs[0].source);
    click(p, t.pairs[0].target);
    click(p, t.pairs[1].source);
    const QStringList state = snapshot(*program);
    for (int i = 0; i < 3; ++i) {
        testing::key(p, key, Qt::KeyboardModifiers(modifiers));
        QTest::keyClick(p.window()->windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    }
    QCOMPARE(snapshot(*program), state);
    const QString differs = expect(*program, nameOf(page) + " verdict Верно!");
    QVERIFY2(differs.isEmpty(), qPrintable(differs));
    QCOMPARE(focusedName(p), QString());
}

QTEST_MAIN(TestPageKeys)
#include "test_page_keys.moc"
