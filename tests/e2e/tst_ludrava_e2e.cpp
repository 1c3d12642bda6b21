// The program as a person meets it: a real window manager on a private X server, real mouse
// clicks and key presses, and judgement on the pixels of the screen and on the window states
// the window manager keeps. Every test function starts the program afresh.

#include "e2e_test.h"
#include "pages.h"
#include "screen.h"

#include <memory>
#include <vector>

using namespace e2e;

namespace {

using Check = LudravaRun::Check;

// How a test ends the program: a click at a point of the client area, keys, or a click on the
// close button of the window manager's frame.
struct Ending {
    QPoint at;
    QStringList keys;
    bool closeButton = false;
};

QRect inner(const Control& c) {
    return c.rect().adjusted(2, 2, -2, -2);
}

// The control's fill, whatever text it carries.
Check fill(const Control& c, QRgb colour) {
    return [c, colour](const QImage& image) {
        const QRgb seen = dominantColour(image, inner(c));
        return seen == colour ? QString()
                              : QStringLiteral("%1 filled with %2 instead of %3")
                                    .arg(describe(c), describe(seen), describe(colour));
    };
}

Check fills(const std::vector<Control>& controls, QRgb colour) {
    std::vector<Check> checks;
    for (const Control& c : controls)
        checks.push_back(fill(c, colour));
    return [checks](const QImage& image) {
        QStringList wrong;
        for (const Check& check : checks)
            if (QString m = check(image); !m.isEmpty())
                wrong << m;
        return wrong.join(QStringLiteral(", "));
    };
}

Check all(const std::vector<Check>& checks) {
    return [checks](const QImage& image) {
        for (const Check& check : checks)
            if (QString m = check(image); !m.isEmpty())
                return m;
        return QString();
    };
}

// The verdict label of each quiz page as it shows. The first page's is a white box with a
// black line round it, whose bottom row lies under "Далее"; the others are plain labels in
// button face.
struct VerdictLabel {
    Control control;
    QRect visible;
    QRgb background;
    Qt::Edges frame;
};
VerdictLabel verdictOf(Page page) {
    switch (page) {
    case Page::Quorvat1:
        return {q1::verdict, q1::verdict.rect().adjusted(0, 0, 0, -1), rgb::white,
                Qt::TopEdge | Qt::LeftEdge | Qt::RightEdge};
    case Page::Quorvat2:
        return {q2::verdict, q2::verdict.rect(), rgb::buttonFace, {}};
    default:
        return {q3::verdict, q3::verdict.rect(), rgb::buttonFace, {}};
    }
}

Check verdict(Page page, Verdict::Kind kind, int* width = nullptr) {
    const VerdictLabel label = verdictOf(page);
    return [label, kind, width](const QImage& image) {
        const Verdict v = readVerdict(image, label.visible, label.background, label.frame);
        if (v.kind != kind)
            return QStringLiteral("%1 is %2").arg(describe(label.control), describe(v));
        if (width)
            *width = v.textWidth;
        return QString();
    };
}

} // namespace

Q_DECLARE_METATYPE(Ending)

class LudravaE2E : public ProgramTest {
    Q_OBJECT

    bool walk(const Path& path) { return run_->walk(path); }

  private slots:
    // Maximised, its caption, its picture and the icons; every pair label still unpainted.
    void startsOnFirstPage() {
        run_->saveShot(QStringLiteral("quorvat1-start"));
        QVERIFY(x_.wmClass(run_->window()).contains(QStringLiteral("ludrava")));
        QCOMPARE(x_.title(run_->window()), QStringLiteral("Лудрава"));
        SCREEN(
            all({fills(std::vector<Control>(std::begin(q1::pairLabels), std::end(q1::pairLabels)),
                       rgb::buttonFace),
                 verdict(Page::Quorvat1, Verdict::Empty)}));
        // A photograph, not a flat fill or a placeholder: thousands of colours.
        const int colours = distinctColours(run_->grab(), inner(q1::image));
        QVERIFY2(colours > 1000, qPrintable(QStringLiteral("%1 colours").arg(colours)));

        std::vector<QSize> sizes;
        for (const QImage& icon : x_.icons(run_->window())) {
            QVERIFY2(distinctColours(icon, icon.rect()) > 1, "a blank icon image");
            sizes.push_back(icon.size());
        }
        for (QSize size : {QSize(16, 16), QSize(32, 32)})
            QVERIFY2(
                std::find(sizes.begin(), sizes.end(), size) != sizes.end(),
                qPrintable(QStringLiteral("no %1x%2 icon").arg(size.width()).arg(size.height())));
    }

    void pairsMatch_data() {
        QTest::addColumn<Path>("path");
        QTest::addColumn<Page>("page");
        QTest::addColumn<Control>("source");
        QTest::addColumn<Control>("target");
        QTest::addColumn<uint>("colour");
        QTest::addColumn<Control>("otherSource"); // a source of another pair
        QTest::addColumn<uint>("otherColour");
        QTest::addColumn<Control>("startOver");

        auto row = [](const char* name, const Path& path, Page page, Control source, Control target,
                      Control otherSource, Control startOver) {
            QTest::newRow(name) << path << page << source << target
                                << uint(pairColour(page, source)) << otherSource
                                << uint(pairColour(page, otherSource)) << startOver;
        };
        row("Quorvat1 Марс–Арес", {}, Page::Quorvat1, q1::mars, q1::ares, q1::diana, q1::startOver);
        row("Quorvat1 Орк–Аид", {}, Page::Quorvat1, q1::ork, q1::aid, q1::fortuna, q1::startOver);
        row("Quorvat2 Эгей–Минотавр", toQuorvat2, Page::Quorvat2, q2::egey, q2::minotavr,
            q2::persey, q2::startOver);
        row("Quorvat2 Одиcсей–Сцилла", toQuorvat2, Page::Quorvat2, q2::oddisey, q2::sicilla,
            q2::egey, q2::startOver);
        row("Quorvat3 Афина", toQuorvat3, Page::Quorvat3, q3::afina, q3::afinaText, q3::afrodita,
            q3::startOver);
        row("Quorvat3 Аид", toQuorvat3, Page::Quorvat3, q3::aid, q3::aidText, q3::afina,
            q3::startOver);
    }

    // A target before its source is wrong and paints nothing; source then target paints both
    // in the pair colour and is right; starting over unpaints everything and clears the verdict.
    void pairsMatch() {
        QFETCH(Path, path);
        QFETCH(Page, page);
        QFETCH(Control, source);
        QFETCH(Control, target);
        QFETCH(uint, colour);
        QFETCH(Control, otherSource);
        QFETCH(uint, otherColour);
        QFETCH(Control, startOver);
        const QRgb pairRgb = fromBgr(colour), otherRgb = fromBgr(otherColour);

        CHECK(walk(path));
        SCREEN(all({fills({source, target, otherSource}, rgb::buttonFace),
                    verdict(page, Verdict::Empty)}));

        int wrongWidth = 0, rightWidth = 0;
        run_->click(target);
        SCREEN(all({verdict(page, Verdict::Wrong, &wrongWidth),
                    fills({source, target}, rgb::buttonFace)}));

        run_->click(source);
        SCREEN(all(
            {fill(source, pairRgb), fill(target, rgb::buttonFace), verdict(page, Verdict::Wrong)}));
        run_->click(otherSource);
        SCREEN(fill(otherSource, otherRgb));
        run_->click(target);
        SCREEN(all({fills({source, target}, pairRgb), fill(otherSource, otherRgb),
                    verdict(page, Verdict::Right, &rightWidth)}));
        run_->saveShot(QStringLiteral("%1-matched").arg(look(page).name));
        // "Неверно!" is two letters longer than "Верно!".
        QVERIFY2(
            wrongWidth > rightWidth,
            qPrintable(QStringLiteral("wrong %1 px, right %2 px").arg(wrongWidth).arg(rightWidth)));

        run_->click(startOver);
        SCREEN(all({fills({source, target, otherSource}, rgb::buttonFace),
                    verdict(page, Verdict::Empty)}));
    }

    void firstPageKeys_data() {
        QTest::addColumn<bool>("matchFirst"); // paint Марс–Арес before the keys
        QTest::addColumn<QList<QStringList>>("keys");
        QTest::addColumn<QString>("outcome");

        using Keys = QList<QStringList>;
        QTest::newRow("Space at start: Далее")
            << false << Keys{{"space"}} << QStringLiteral("Quorvat2");
        QTest::newRow("Enter at start: Далее")
            << false << Keys{{"Return"}} << QStringLiteral("Quorvat2");
        QTest::newRow("keypad Enter at start: Далее")
            << false << Keys{{"KP_Enter"}} << QStringLiteral("Quorvat2");
        QTest::newRow("clicks on labels keep the focus")
            << true << Keys{{"space"}} << QStringLiteral("Quorvat2");
        QTest::newRow("Tab Space: Заново")
            << true << Keys{{"Tab"}, {"space"}} << QStringLiteral("start over");
        QTest::newRow("Tab keypad Enter: Заново")
            << true << Keys{{"Tab"}, {"KP_Enter"}} << QStringLiteral("start over");
        QTest::newRow("Tab Tab Space: Выход")
            << true << Keys{{"Tab"}, {"Tab"}, {"space"}} << QStringLiteral("exit");
    }

    // The focus starts on "Далее" and Tab walks the buttons in their tab order.
    void firstPageKeys() {
        QFETCH(bool, matchFirst);
        QFETCH(QList<QStringList>, keys);
        QFETCH(QString, outcome);

        if (matchFirst) {
            const QRgb red = fromBgr(pairColour(Page::Quorvat1, q1::mars));
            run_->click(q1::mars);
            SCREEN(fill(q1::mars, red));
            run_->click(q1::ares);
            SCREEN(
                all({fills({q1::mars, q1::ares}, red), verdict(Page::Quorvat1, Verdict::Right)}));
        }
        for (const QStringList& key : keys)
            run_->press(key);

        if (outcome == QLatin1String("Quorvat2")) {
            CHECK(run_->waitForPage(Page::Quorvat2));
        } else if (outcome == QLatin1String("start over")) {
            SCREEN(all({fills({q1::mars, q1::ares}, rgb::buttonFace),
                        verdict(Page::Quorvat1, Verdict::Empty)}));
        } else {
            CHECK(run_->waitForCleanExit());
        }
    }

    // "Далее", then "Назад": the first page returns in its window, maximised, as it was left.
    void firstPageComesBackAsLeft() {
        const QRgb red = fromBgr(pairColour(Page::Quorvat1, q1::mars)),
                   green = fromBgr(pairColour(Page::Quorvat1, q1::diana));
        run_->click(q1::mars);
        SCREEN(fill(q1::mars, red));
        run_->click(q1::ares);
        SCREEN(verdict(Page::Quorvat1, Verdict::Right));
        run_->click(q1::diana);
        SCREEN(fill(q1::diana, green));

        CHECK(walk({{q1::next, Page::Quorvat2}, {q2::back, Page::Quorvat1}}));
        SCREEN(all({fills({q1::mars, q1::ares}, red), fill(q1::diana, green),
                    fills({q1::artemida, q1::zevs, q1::yupiter}, rgb::buttonFace),
                    verdict(Page::Quorvat1, Verdict::Right)}));
    }

    // Each page keeps what was done on it through a round of all the pages; the third page
    // opens at its own size although the second page before it is maximised.
    void pagesKeepStateThroughRound() {
        const QRgb brown = fromBgr(pairColour(Page::Quorvat1, q1::ork)),
                   orange = fromBgr(pairColour(Page::Quorvat2, q2::persey)),
                   hadesBrown = fromBgr(pairColour(Page::Quorvat3, q3::aid));
        const Check first =
            all({fills({q1::ork, q1::aid}, brown), verdict(Page::Quorvat1, Verdict::Right)});
        const Check second = all({fills({q2::persey, q2::meduza}, orange),
                                  fills({q2::egey, q2::minotavr}, rgb::buttonFace),
                                  verdict(Page::Quorvat2, Verdict::Right)});
        // Аид in brown, then the description of Афина: wrong, nothing more painted.
        const Check third = all({fill(q3::aid, hadesBrown),
                                 fills({q3::afinaText, q3::afina, q3::aidText}, rgb::buttonFace),
                                 verdict(Page::Quorvat3, Verdict::Wrong)});

        run_->click(q1::ork);
        SCREEN(fill(q1::ork, brown));
        run_->click(q1::aid);
        SCREEN(first);

        CHECK(walk(toQuorvat2));
        run_->click(q2::persey);
        SCREEN(fill(q2::persey, orange));
        run_->click(q2::meduza);
        SCREEN(second);
        run_->saveShot(QStringLiteral("quorvat2-left"));

        CHECK(walk({{q2::forward, Page::Quorvat3}}));
        run_->click(q3::aid);
        SCREEN(fill(q3::aid, hadesBrown));
        run_->click(q3::afinaText);
        SCREEN(third);
        run_->saveShot(QStringLiteral("quorvat3-left"));

        CHECK(walk({{q3::library, Page::Biblioteka}, {lib::toTest, Page::Quorvat1}}));
        SCREEN(first);
        run_->saveShot(QStringLiteral("quorvat1-back"));
        CHECK(walk(toQuorvat2));
        SCREEN(second);
        CHECK(walk({{q2::forward, Page::Quorvat3}}));
        SCREEN(third);
        run_->saveShot(QStringLiteral("quorvat3-back"));
        CHECK(walk({{q3::back, Page::Quorvat2}}));
        SCREEN(second);
        run_->saveShot(QStringLiteral("quorvat2-back"));
    }

    void libraryLeadsToTest_data() {
        QTest::addColumn<Ending>("toTest"); // how "К тесту" is pressed
        QTest::newRow("Space") << Ending{{}, {"space"}};
        QTest::newRow("Enter") << Ending{{}, {"Return"}};
        QTest::newRow("keypad Enter") << Ending{{}, {"KP_Enter"}};
        QTest::newRow("mouse") << Ending{lib::toTest.centre(), {}};
    }

    // The library from the third page: its own size, its picture at the top-left corner, the
    // focus on "К тесту", which leads to the first page as it was left.
    void libraryLeadsToTest() {
        QFETCH(Ending, toTest);
        const QRgb red = fromBgr(pairColour(Page::Quorvat1, q1::mars));
        run_->click(q1::mars);
        SCREEN(fill(q1::mars, red));
        run_->click(q1::ares);
        SCREEN(verdict(Page::Quorvat1, Verdict::Right));

        CHECK(walk(toQuorvat3));
        CHECK(walk({{q3::library, Page::Biblioteka}}));
        run_->saveShot(QStringLiteral("biblioteka"));
        SCREEN(libraryMark());

        if (toTest.keys.isEmpty())
            run_->click(toTest.at);
        else
            run_->press(toTest.keys);
        CHECK(run_->waitForPage(Page::Quorvat1));
        SCREEN(all({fills({q1::mars, q1::ares}, red), verdict(Page::Quorvat1, Verdict::Right)}));
    }

    void endsProgram_data() {
        QTest::addColumn<Path>("path");
        QTest::addColumn<Ending>("ending");

        const Path toLibraryFrom2 = {{q1::next, Page::Quorvat2}, {q2::library, Page::Biblioteka}};
        const Ending closeBox{{}, {"Alt_L", "F4"}};
        QTest::newRow("Quorvat1 Выход") << Path{} << Ending{q1::exit.centre(), {}};
        QTest::newRow("Quorvat2 Выход") << toQuorvat2 << Ending{q2::exit.centre(), {}};
        QTest::newRow("Quorvat3 Выход") << toQuorvat3 << Ending{q3::exit.centre(), {}};
        QTest::newRow("QuorvatBiblioteka Выход") << toLibrary << Ending{lib::exit.centre(), {}};
        // "Выход" lies over "К тесту" where the two overlap by a pixel row (twips 9240–9255).
        QTest::newRow("QuorvatBiblioteka overlap of the buttons")
            << toLibraryFrom2 << Ending{{toPixels(6500), toPixels(9240)}, {}};
        QTest::newRow("Quorvat1 close box") << Path{} << closeBox;
        QTest::newRow("Quorvat2 close box, Quorvat1 hidden") << toQuorvat2 << closeBox;
        QTest::newRow("Quorvat3 close box, two pages hidden") << toQuorvat3 << closeBox;
        QTest::newRow("QuorvatBiblioteka close box, three pages hidden")
            << Path(toQuorvat3) + Path{{q3::library, Page::Biblioteka}} << closeBox;
        const Ending closeButton{{}, {}, true};
        QTest::newRow("Quorvat1 frame's close button") << Path{} << closeButton;
        QTest::newRow("Quorvat3 frame's close button, two pages hidden")
            << toQuorvat3 << closeButton;
    }

    // "Выход" on every page, and the window manager's close, end the program with exit code 0.
    void endsProgram() {
        QFETCH(Path, path);
        QFETCH(Ending, ending);
        CHECK(walk(path));
        if (ending.closeButton) {
            // openbox's theme here puts it last in the title bar, 9 pixels in from the right.
            const QRect frame = run_->clientArea() + x_.frameExtents(run_->window());
            QVERIFY(frame != run_->clientArea());
            x_.click(
                {frame.right() - 9, frame.top() + (run_->clientArea().top() - frame.top()) / 2});
        } else if (ending.keys.isEmpty()) {
            run_->click(ending.at);
        } else {
            run_->press(ending.keys);
        }
        CHECK(run_->waitForCleanExit());
    }

  private:
    // The library's page picture: its 16 × 16 pixels exactly, unscaled at the top-left corner,
    // with bare page right of it and below it.
    static Check libraryMark() {
        const QImage mark = QImage(qEnvironmentVariable("LUDRAVA_LIBRARY_MARK"))
                                .convertToFormat(QImage::Format_RGB32);
        return [mark](const QImage& image) {
            if (mark.size() != QSize(16, 16))
                return QStringLiteral("LUDRAVA_LIBRARY_MARK names no 16x16 picture");
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x)
                    if (image.pixel(x, y) != mark.pixel(x, y))
                        return QStringLiteral("the page picture differs at (%1,%2): %3, not %4")
                            .arg(x)
                            .arg(y)
                            .arg(describe(image.pixel(x, y)), describe(mark.pixel(x, y)));
            if (!allOf(image, QRect(16, 0, 1, 17), rgb::pageBlue) ||
                !allOf(image, QRect(0, 16, 17, 1), rgb::pageBlue))
                return QStringLiteral("the page picture spreads past 16x16");
            return QString();
        };
    }
};

QTEST_GUILESS_MAIN(LudravaE2E)
#include "tst_ludrava_e2e.moc"
