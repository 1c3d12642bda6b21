// The pages as the window system sees them. The user moves, resizes, maximises, restores and
// minimises a page through the window manager, as a title bar, a pager or a task bar does it,
// and the page keeps what the user gave it over any number of page switches. A page switch
// hides its own page before anything of the target reaches the server. And on the screen:
// captions wrap and start at the top of their frames, the instructions are greyed.

#include "e2e_test.h"
#include "pages.h"
#include "screen.h"

#include <optional>

using namespace e2e;

namespace {

using Check = LudravaRun::Check;

const WindowPlace maximised = {true, {}, {}};

// Where a text box draws its text: inside its sunken edge, two pixels deep, and one more.
QRect insideEdge(const Control& textBox) {
    return textBox.rect().adjusted(3, 3, -3, -3);
}

Path pathTo(Page page) {
    switch (page) {
    case Page::Quorvat1:
        return {};
    case Page::Quorvat2:
        return toQuorvat2;
    case Page::Quorvat3:
        return toQuorvat3;
    case Page::Biblioteka:
        return toLibrary;
    }
    return {};
}

// Ways away from a page and back to it, through pages in the state they open in.
QList<Path> roundsFrom(Page page) {
    switch (page) {
    case Page::Quorvat1:
        return {{{q1::next, Page::Quorvat2}, {q2::back, Page::Quorvat1}},
                {{q1::library, Page::Biblioteka}, {lib::toTest, Page::Quorvat1}}};
    case Page::Quorvat2:
        // At its own size the page shows "Назад" and "Вперёд", not "В библиотеку".
        return {{{q2::back, Page::Quorvat1}, {q1::next, Page::Quorvat2}},
                {{q2::forward, Page::Quorvat3}, {q3::back, Page::Quorvat2}}};
    case Page::Quorvat3:
        return {{{q3::back, Page::Quorvat2}, {q2::forward, Page::Quorvat3}},
                {{q3::library, Page::Biblioteka},
                 {lib::toTest, Page::Quorvat1},
                 {q1::next, Page::Quorvat2},
                 {q2::forward, Page::Quorvat3}}};
    case Page::Biblioteka:
        return {{{lib::toTest, Page::Quorvat1}, {q1::library, Page::Biblioteka}},
                {{lib::toTest, Page::Quorvat1},
                 {q1::next, Page::Quorvat2},
                 {q2::library, Page::Biblioteka}}};
    }
    return {};
}

void addPageRows(std::initializer_list<Page> pages) {
    QTest::addColumn<Page>("page");
    for (Page page : pages)
        QTest::newRow(look(page).name) << page;
}

QString describe(const std::vector<WindowEvent>& events) {
    QStringList lines;
    for (const WindowEvent& e : events)
        lines << e.describe();
    return lines.join(QStringLiteral("; "));
}

} // namespace

class WindowSystemE2E : public ProgramTest {
    Q_OBJECT

    // Goes every way away from the page and back, twice over; each time the page must come back
    // as place says.
    bool comesBackAfterRounds(Page page, const WindowPlace& place) {
        for (int i = 0; i < 2; ++i)
            for (Path round : roundsFrom(page)) {
                const Step back = round.takeLast();
                if (!run_->walk(round))
                    return false;
                run_->click(back.control);
                if (!run_->waitForPage(page, place))
                    return false;
            }
        return true;
    }

    // Shows the page; one that opens maximised the user restores, to the page's own size.
    bool showNormal(Page page) {
        if (!run_->walk(pathTo(page)))
            return false;
        if (!look(page).maximised)
            return true;
        x_.requestMaximised(run_->window(), false);
        return run_->waitForPage(page, {false, {}, look(page).clientSize});
    }

    // Has the window manager put the page's frame at frameTopLeft, its client area sized so.
    bool moveTo(Page page, QPoint frameTopLeft, QSize clientSize) {
        const QMargins frame = x_.frameExtents(run_->window());
        const QRect client(frameTopLeft + QPoint(frame.left(), frame.top()), clientSize);
        x_.requestClientArea(run_->window(), client);
        return run_->waitForPage(page, {false, client + frame, clientSize});
    }
    bool moveTo(Page page, QPoint frameTopLeft) {
        return moveTo(page, frameTopLeft, run_->clientArea().size());
    }

  private slots:
    void movedAndResized_data() {
        addPageRows({Page::Quorvat1, Page::Quorvat2, Page::Quorvat3, Page::Biblioteka});
    }

    // The first showing leaves the place to the window manager. The user makes the window a
    // little larger and drags it by its title bar; the page comes back there at that size.
    void movedAndResized() {
        QFETCH(Page, page);
        CHECK(showNormal(page));
        QVERIFY2(!x_.asksForPosition(run_->window()),
                 "the first showing gives the window manager a position");

        const QSize size = run_->clientArea().size() + QSize(34, 22);
        CHECK(moveTo(page, x_.frameArea(run_->window()).topLeft(), size));

        const QRect frame = x_.frameArea(run_->window());
        const QPoint titleBar(frame.center().x(),
                              frame.top() + x_.frameExtents(run_->window()).top() / 2);
        const QPoint to(71, 53);
        x_.drag(titleBar, titleBar + to - frame.topLeft());
        CHECK(run_->waitForPage(page, {false, QRect(to, frame.size()), size}));

        CHECK(comesBackAfterRounds(page, run_->place()));
    }

    void maximisedByTheUser_data() {
        addPageRows({Page::Quorvat1, Page::Quorvat2, Page::Quorvat3, Page::Biblioteka});
    }

    // Put somewhere of the user's, then maximised: the page comes back maximised, and restored
    // it goes back to that place and size.
    void maximisedByTheUser() {
        QFETCH(Page, page);
        CHECK(showNormal(page));
        CHECK(moveTo(page, {97, 61}));
        const WindowPlace normal = run_->place();

        x_.requestMaximised(run_->window(), true);
        CHECK(run_->waitForPage(page, maximised));
        CHECK(comesBackAfterRounds(page, maximised));

        x_.requestMaximised(run_->window(), false);
        CHECK(run_->waitForPage(page, normal));
    }

    void maximisedFromTheStart_data() { addPageRows({Page::Quorvat1, Page::Quorvat2}); }

    // A page that opens maximised stays so over the switches; restored, it takes its own size
    // at the place the window manager gives it.
    void maximisedFromTheStart() {
        QFETCH(Page, page);
        CHECK(run_->walk(pathTo(page)));
        CHECK(comesBackAfterRounds(page, maximised));
        x_.requestMaximised(run_->window(), false);
        CHECK(run_->waitForPage(page, {false, {}, look(page).clientSize}));
        QVERIFY(QRect(QPoint(0, 0), XSession::screenSize).contains(x_.frameArea(run_->window())));
    }

    void minimisedAndBroughtBack_data() {
        addPageRows({Page::Quorvat1, Page::Quorvat2, Page::Quorvat3, Page::Biblioteka});
    }

    // Minimised and brought back from the task bar, the page is as before: maximised, or at
    // the place the user gave it; and so it comes back over the switches.
    void minimisedAndBroughtBack() {
        QFETCH(Page, page);
        CHECK(run_->walk(pathTo(page)));
        if (!look(page).maximised)
            CHECK(moveTo(page, {83, 45}));
        const WindowPlace place = run_->place();

        const XWindow window = run_->window();
        x_.requestMinimise(window);
        QVERIFY2(pollUntil(
                     [&] {
                         return !x_.isViewable(window) &&
                                x_.netWmState(window).contains(
                                    QStringLiteral("_NET_WM_STATE_HIDDEN"));
                     },
                     LudravaRun::timeoutMs),
                 "the window manager did not minimise the page");
        x_.requestActivate(window);
        CHECK(run_->waitForPage(page, place));
        CHECK(comesBackAfterRounds(page, place));
    }

    void noPageShowsBeforeItsOwnIsHidden_data() {
        QTest::addColumn<Path>("path"); // to the page the switch starts from
        QTest::addColumn<Control>("control");
        QTest::addColumn<Page>("target");
        const Path q1Again = {{q1::next, Page::Quorvat2}, {q2::back, Page::Quorvat1}};
        const Path libraryThenQ1 = {{q1::library, Page::Biblioteka}, {lib::toTest, Page::Quorvat1}};
        const Step back3to2{q3::back, Page::Quorvat2};
        QTest::newRow("Quorvat1 Далее, first showing") << Path{} << q1::next << Page::Quorvat2;
        QTest::newRow("Quorvat1 Далее, shown before") << q1Again << q1::next << Page::Quorvat2;
        QTest::newRow("Quorvat1 В библиотеку, first showing")
            << Path{} << q1::library << Page::Biblioteka;
        QTest::newRow("Quorvat1 В библиотеку, shown before")
            << libraryThenQ1 << q1::library << Page::Biblioteka;
        QTest::newRow("Quorvat2 Вперёд, first showing")
            << toQuorvat2 << q2::forward << Page::Quorvat3;
        QTest::newRow("Quorvat2 Вперёд, shown before")
            << toQuorvat3 + Path{back3to2} << q2::forward << Page::Quorvat3;
        QTest::newRow("Quorvat2 Назад") << toQuorvat2 << q2::back << Page::Quorvat1;
        QTest::newRow("Quorvat2 В библиотеку, first showing")
            << toQuorvat2 << q2::library << Page::Biblioteka;
        QTest::newRow("Quorvat2 В библиотеку, shown before")
            << libraryThenQ1 + toQuorvat2 << q2::library << Page::Biblioteka;
        QTest::newRow("Quorvat3 Назад") << toQuorvat3 << q3::back << Page::Quorvat2;
        QTest::newRow("Quorvat3 В библиотеку, first showing")
            << toQuorvat3 << q3::library << Page::Biblioteka;
        QTest::newRow("Quorvat3 В библиотеку, shown before")
            << libraryThenQ1 + toQuorvat3 << q3::library << Page::Biblioteka;
        QTest::newRow("QuorvatBiblioteka К тесту") << toLibrary << lib::toTest << Page::Quorvat1;
    }

    // With a window manager the screen shows nothing of a page before the manager maps its
    // frame, so the order is read where it is made: in the events the server sends about the
    // windows. The own page's unmapping comes before anything of the target's window: its
    // creation on a first showing, its properties and its mapping on a later one.
    void noPageShowsBeforeItsOwnIsHidden() {
        QFETCH(Path, path);
        QFETCH(Control, control);
        QFETCH(Page, target);
        CHECK(run_->walk(path));
        const XWindow own = run_->window();
        std::vector<XWindow> watched{own};
        if (const XWindow known = run_->windowOf(target))
            watched.push_back(known);
        x_.watch(watched);

        run_->click(control);
        CHECK(run_->waitForPage(target));
        const XWindow shown = run_->window();
        const std::vector<WindowEvent> events = x_.watchedEvents();

        std::optional<std::size_t> hidden, firstOfTarget;
        for (std::size_t i = 0; i < events.size(); ++i) {
            const WindowEvent& e = events[i];
            if (!hidden && e.window == own && e.kind == WindowEvent::Unmapped && !e.synthetic)
                hidden = i;
            if (!firstOfTarget && e.window == shown)
                firstOfTarget = i;
        }
        const QString seen = QStringLiteral("own 0x%1, target 0x%2; the server sent: %3")
                                 .arg(own, 0, 16)
                                 .arg(shown, 0, 16)
                                 .arg(describe(events));
        QVERIFY2(hidden, qPrintable(QStringLiteral("the own page was not unmapped; ") + seen));
        QVERIFY2(firstOfTarget, qPrintable(QStringLiteral("nothing of the target; ") + seen));
        QVERIFY2(*hidden < *firstOfTarget,
                 qPrintable(QStringLiteral("the target came first; ") + seen));
    }

    void captionsWrapAndStartAtTheTop_data() {
        QTest::addColumn<Path>("path");
        QTest::addColumn<QRect>("text"); // where the control draws its text
        QTest::addColumn<uint>("background");
        QTest::addColumn<int>("lines");  // at least
        QTest::addColumn<bool>("slack"); // the text ends well above the frame's bottom edge

        // Clear of the neighbours that overlap a frame's sides by a few pixels and its bottom
        // edge by one.
        const auto inside = [](const Control& c) { return c.rect().adjusted(5, 0, -5, -1); };
        QTest::newRow("Quorvat1 heading")
            << Path{} << inside(q1::heading) << uint(rgb::buttonFace) << 1 << true;
        QTest::newRow("Quorvat1 instructions")
            << Path{} << insideEdge(q1::instructions) << uint(rgb::white) << 4 << true;
        QTest::newRow("Quorvat2 heading")
            << toQuorvat2 << inside(q2::heading) << uint(rgb::buttonFace) << 1 << true;
        QTest::newRow("Quorvat2 Эгей")
            << toQuorvat2 << inside(q2::egey) << uint(rgb::buttonFace) << 1 << true;
        QTest::newRow("Quorvat3 Афродита's description")
            << toQuorvat3 << inside(q3::afroditaText) << uint(rgb::buttonFace) << 2 << true;
        QTest::newRow("Quorvat3 Афина's description")
            << toQuorvat3 << inside(q3::afinaText) << uint(rgb::buttonFace) << 2 << true;
        QTest::newRow("Quorvat3 Аид's description")
            << toQuorvat3 << inside(q3::aidText) << uint(rgb::buttonFace) << 2 << true;
        QTest::newRow("QuorvatBiblioteka reference text")
            << toLibrary << inside(lib::text) << uint(rgb::pageBlue) << 10 << false;
    }

    // Captions wrap at word boundaries within their frames and start at the top edge: the gap
    // above the text is far smaller than the gap below it.
    void captionsWrapAndStartAtTheTop() {
        QFETCH(Path, path);
        QFETCH(QRect, text);
        QFETCH(uint, background);
        QFETCH(int, lines);
        QFETCH(bool, slack);
        CHECK(run_->walk(path));
        SCREEN(textFromTheTop(text, QRgb(background), lines, slack));
    }

    // The instructions' text box is disabled: its text shows in the system's grey.
    void instructionsAreGreyed() { SCREEN(greyText(insideEdge(q1::instructions))); }

  private:
    static Check textFromTheTop(QRect text, QRgb background, int lines, bool slack) {
        return [=](const QImage& image) {
            const std::vector<InkLine> found = inkLines(image, text, background);
            if (int(found.size()) < lines)
                return QStringLiteral("%1 line(s) of text, not %2 or more")
                    .arg(found.size())
                    .arg(lines);
            const int above = found.front().top;
            const int below = text.height() - 1 - found.back().bottom;
            if (slack && 2 * above >= below)
                return QStringLiteral("the text stands %1 px below the top and %2 px above the "
                                      "bottom: not at the top")
                    .arg(above)
                    .arg(below);
            return QString();
        };
    }

    // Text in the system's grey and nothing darker inside rect.
    static Check greyText(QRect inside) {
        return [=](const QImage& image) {
            int grey = 0;
            for (int y = inside.top(); y <= inside.bottom(); ++y)
                for (int x = inside.left(); x <= inside.right(); ++x) {
                    const QRgb p = image.pixel(x, y);
                    if (qRed(p) < qRed(rgb::greyText) || qGreen(p) < qGreen(rgb::greyText) ||
                        qBlue(p) < qBlue(rgb::greyText))
                        return QStringLiteral("text darker than the system's grey: %1 at %2,%3")
                            .arg(describe(p))
                            .arg(x)
                            .arg(y);
                    grey += p == rgb::greyText;
                }
            constexpr int enough = 500; // four lines of text at 24 points have far more
            return grey >= enough ? QString()
                                  : QStringLiteral("only %1 pixels of the system's grey").arg(grey);
        };
    }
};

QTEST_GUILESS_MAIN(WindowSystemE2E)
#include "tst_window_system.moc"
