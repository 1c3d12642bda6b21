// The real pages against an independent model of the rules, under long random sequences of
// mouse clicks anywhere on the visible page, Tab, Shift+Tab, Space, Enter, other keys and the
// close box. Clicks go through the toolkit's own routing to whatever control is in front at
// the point; after every action all pages are compared with the model. A divergence prints
// the seed and a shortened sequence of actions that shows it.

#include "tests/reliability/offscreen.h"
#include "tests/reliability/page_model.h"
#include "tests/support/program.h"

#include <QApplication>
#include <QSet>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <optional>
#include <random>

using namespace testing;

namespace {

enum class Act { Click, Tab, Backtab, Space, Enter, OtherKey, CloseBox };

struct Action {
    Act act = Act::Click;
    int x = 0, y = 0; // pixels from the client area's corner, for clicks
    Qt::Key key = Qt::Key_unknown;
};

// Keys that act on nothing: no page binds them and a push button ignores them. (The arrow
// keys are left out: the toolkit lets them move the focus between push buttons.)
constexpr Qt::Key otherKeys[] = {Qt::Key_A,      Qt::Key_Z,      Qt::Key_1,        Qt::Key_Escape,
                                 Qt::Key_F1,     Qt::Key_Home,   Qt::Key_End,      Qt::Key_Delete,
                                 Qt::Key_Insert, Qt::Key_PageUp, Qt::Key_Backspace};

pages::PageId pageId(model::Page p) {
    return pages::allPages[std::size_t(p)];
}

QString hex(model::Colour c) {
    return QString::number(c, 16).toUpper().rightJustified(8, '0');
}

// The program and the model, side by side, from a fresh start.
class Run {
  public:
    Run() { fresh(); }

    // Applies one action to both and compares; returns the first difference, or nothing.
    std::optional<QString> step(const Action& a) {
        const model::Page here = state_.visible;
        ui::Page& page = program_->page(pageId(here));
        QWindow* window = page.window()->windowHandle();
        // The user meets the page once the window system has made it the active window.
        if (QApplication::activeWindow() != page.window() &&
            !QTest::qWaitForWindowActive(page.window()))
            return QStringLiteral("%1 does not become active")
                .arg(qs(tables::table(state_.visible).name));
        switch (a.act) {
        case Act::Click:
            reached(here, state_.click(a.x, a.y));
            QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, QPoint(a.x, a.y));
            break;
        case Act::Tab:
        case Act::Backtab:
            state_.tab(a.act == Act::Tab);
            if (a.act == Act::Tab)
                QTest::keyClick(window, Qt::Key_Tab);
            else
                QTest::keyClick(window, Qt::Key_Backtab, Qt::ShiftModifier);
            break;
        case Act::Space:
        case Act::Enter:
            reached(here, state_.focused());
            state_.keyClick();
            QTest::keyClick(window, a.key);
            break;
        case Act::OtherKey:
            QTest::keyClick(window, a.key);
            break;
        case Act::CloseBox:
            state_.closeBox();
            page.window()->close();
            break;
        }
        if (auto difference = compare())
            return difference;
        if (state_.endRequests > 0)
            fresh(); // the program has ended: the next action meets a new start
        return std::nullopt;
    }

    const model::State& state() const { return state_; }
    // How many times the program has been started, the first time included.
    int starts() const { return starts_; }

    // What a click at a point of the visible page meets, as the model sees it.
    QString describe(const Action& a) const {
        const model::PageTable& t = tables::table(state_.visible);
        const QString page = qs(t.name);
        switch (a.act) {
        case Act::Click: {
            const tables::Control* hit = tables::frontAt(t, a.x * 15, a.y * 15);
            return QStringLiteral("click %1,%2 on %3 (%4)")
                .arg(a.x)
                .arg(a.y)
                .arg(page, hit ? qs(hit->name) : QStringLiteral("bare page"));
        }
        case Act::Tab:
            return QStringLiteral("Tab on %1").arg(page);
        case Act::Backtab:
            return QStringLiteral("Shift+Tab on %1").arg(page);
        case Act::Space:
            return QStringLiteral("Space on %1").arg(page);
        case Act::Enter:
            return QStringLiteral("Enter on %1").arg(page);
        case Act::OtherKey:
            return QStringLiteral("key %1 on %2").arg(int(a.key), 0, 16).arg(page);
        case Act::CloseBox:
            return QStringLiteral("close box of %1").arg(page);
        }
        return {};
    }

    // The controls with a click action that this run never reached, by mouse or key.
    QStringList neverReached() const {
        QStringList missing;
        for (int p = 0; p < model::pageCount; ++p) {
            const model::PageTable& t = tables::table(model::Page(p));
            for (std::size_t c = 0; c < t.controls.size(); ++c)
                if (tables::acts(t, t.controls[c].name) &&
                    !reached_[std::size_t(p)].contains(int(c)))
                    missing << QStringLiteral("%1 %2").arg(qs(t.name), qs(t.controls[c].name));
        }
        return missing;
    }

  private:
    void reached(model::Page p, int control) {
        if (control >= 0)
            reached_[std::size_t(p)].insert(control);
    }

    struct Seen {
        ui::Page* page = nullptr;
    };

    void fresh() {
        seen_ = {};
        program_.reset();
        program_ = std::make_unique<Program>();
        state_ = model::State();
        ++starts_;
        watch(model::Page::Quorvat1, program_->page(pages::PageId::Quorvat1));
    }

    // A page seen for the first time; one that opens in its normal state is made large enough
    // to show every control, as the user would.
    void watch(model::Page p, ui::Page& page) {
        const model::PageTable& t = tables::table(p);
        seen_[std::size_t(p)].page = &page;
        if (!page.window()->isMaximized())
            page.window()->resize(model::extentWidth(t), model::extentHeight(t));
    }

    std::optional<QString> compare() {
        if (program_->endRequests != state_.endRequests)
            return QStringLiteral("end requests: program %1, model %2")
                .arg(program_->endRequests)
                .arg(state_.endRequests);
        for (int i = 0; i < model::pageCount; ++i) {
            const auto p = model::Page(i);
            const model::PageTable& t = tables::table(p);
            const model::PageState& expected = state_.pages[std::size_t(i)];
            ui::Page* real = program_->pages.existing(pageId(p));
            if (bool(real) != expected.exists)
                return QStringLiteral("%1 %2").arg(qs(t.name), real ? "exists" : "does not exist");
            if (!real)
                continue;
            if (seen_[std::size_t(i)].page != real)
                watch(p, *real);
            // After an end request the model stops following the windows.
            if (state_.endRequests == 0 && real->isVisible() != (state_.visible == p))
                return QStringLiteral("%1 is %2")
                    .arg(qs(t.name), real->isVisible() ? "visible" : "hidden");
            for (std::size_t c = 0; c < t.controls.size(); ++c) {
                const std::string_view name = t.controls[c].name;
                if (t.controls[c].kind != tables::Kind::Label)
                    continue;
                if (const model::Colour back = backColor(*real, name); back != expected.back[c])
                    return QStringLiteral("%1 %2 BackColor %3, model %4")
                        .arg(qs(t.name), qs(name), hex(back), hex(expected.back[c]));
                if (const model::Colour fore = foreColor(*real, name); fore != expected.fore[c])
                    return QStringLiteral("%1 %2 ForeColor %3, model %4")
                        .arg(qs(t.name), qs(name), hex(fore), hex(expected.fore[c]));
                if (name == t.verdict)
                    if (const QString shown = caption(*real, name); shown != qs(expected.verdict))
                        return QStringLiteral("%1 %2 Caption \"%3\", model \"%4\"")
                            .arg(qs(t.name), qs(name), shown, qs(expected.verdict));
            }
            const QWidget* focus = real->window()->focusWidget();
            const QString focused = focus ? focus->objectName() : QString();
            const QString wanted =
                expected.focus < 0 ? QString() : qs(t.tabOrder[std::size_t(expected.focus)]);
            if (focused != wanted)
                return QStringLiteral("%1 focus on \"%2\", model \"%3\"")
                    .arg(qs(t.name), focused, wanted);
        }
        return std::nullopt;
    }

    std::unique_ptr<Program> program_;
    model::State state_;
    std::array<Seen, model::pageCount> seen_;
    int starts_ = 0;
    std::array<QSet<int>, model::pageCount> reached_;
};

// A random action on the visible page: mostly clicks, a third of them on or beside the edge
// of a control, where seams and overlap strips lie.
Action randomAction(std::mt19937& rng, model::Page visible) {
    auto uniform = [&rng](int lo, int hi) { return std::uniform_int_distribution(lo, hi)(rng); };
    const model::PageTable& t = tables::table(visible);
    Action a;
    const int roll = uniform(0, 999);
    if (roll < 800) {
        a.act = Act::Click;
        do {
            if (uniform(0, 2) == 0) {
                const tables::Twips& c =
                    t.controls[std::size_t(uniform(0, int(t.controls.size()) - 1))].place;
                const int left = c.left / 15, top = c.top / 15;
                const int right = c.right() / 15, bottom = c.bottom() / 15;
                const bool vertical = uniform(0, 1) == 0;
                const int edge =
                    vertical ? (uniform(0, 1) ? left : right) : (uniform(0, 1) ? top : bottom);
                const int along = vertical ? uniform(top, bottom) : uniform(left, right);
                const int across = edge + uniform(-2, 1);
                a.x = vertical ? across : along;
                a.y = vertical ? along : across;
            } else {
                a.x = uniform(0, model::extentWidth(t) - 1);
                a.y = uniform(0, model::extentHeight(t) - 1);
            }
            // The toolkit's test clicks take the point 0,0 for "the middle".
        } while (a.x < 0 || a.y < 0 || a.x >= model::extentWidth(t) ||
                 a.y >= model::extentHeight(t) || (a.x == 0 && a.y == 0));
    } else if (roll < 850) {
        a.act = Act::Tab;
    } else if (roll < 890) {
        a.act = Act::Backtab;
    } else if (roll < 930) {
        a.act = Act::Space;
        a.key = Qt::Key_Space;
    } else if (roll < 960) {
        a.act = Act::Enter;
        a.key = uniform(0, 1) ? Qt::Key_Return : Qt::Key_Enter;
    } else if (roll < 997) {
        a.act = Act::OtherKey;
        a.key = otherKeys[std::size_t(uniform(0, int(std::size(otherKeys)) - 1))];
    } else {
        a.act = Act::CloseBox;
    }
    return a;
}

bool fails(const std::vector<Action>& actions) {
    Run run;
    for (const Action& a : actions)
        if (run.step(a))
            return true;
    return false;
}

// Delta debugging: drops ever smaller chunks of the sequence as long as it still fails.
std::vector<Action> shorten(std::vector<Action> failing) {
    std::size_t chunks = 2;
    int budget = 4000;
    while (failing.size() >= 2 && budget > 0) {
        const std::size_t size = (failing.size() + chunks - 1) / chunks;
        bool reduced = false;
        for (std::size_t start = 0; start < failing.size() && budget > 0; start += size) {
            std::vector<Action> rest(failing.begin(), failing.begin() + long(start));
            rest.insert(rest.end(), failing.begin() + long(std::min(start + size, failing.size())),
                        failing.end());
            --budget;
            if (fails(rest)) {
                failing = std::move(rest);
                chunks = std::max<std::size_t>(chunks - 1, 2);
                reduced = true;
                break;
            }
        }
        if (!reduced) {
            if (chunks >= failing.size())
                break;
            chunks = std::min(failing.size(), chunks * 2);
        }
    }
    return failing;
}

QString replayLog(const std::vector<Action>& actions) {
    QStringList lines;
    Run run;
    for (const Action& a : actions) {
        lines << "  " + run.describe(a);
        if (auto difference = run.step(a)) {
            lines << "  -> " + *difference;
            break;
        }
    }
    return lines.join('\n');
}

constexpr int actionsPerSeed = 10000;

// The offscreen platform says on every page switch that it cannot raise a window: dropped.
QtMessageHandler testLog = nullptr;
void quietPlatform(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (!text.contains(QLatin1String("does not support raise()")))
        testLog(type, context, text);
}

} // namespace

class TestModel : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { testLog = qInstallMessageHandler(quietPlatform); }
    void cleanupTestCase() { qInstallMessageHandler(testLog); }
    void randomActions_data();
    void randomActions();
};

void TestModel::randomActions_data() {
    QTest::addColumn<unsigned>("seed");
    for (unsigned seed = 1; seed <= 10; ++seed)
        QTest::newRow(qPrintable(QStringLiteral("seed-%1").arg(seed))) << seed;
    bool given = false;
    unsigned fresh = qEnvironmentVariableIntValue("LUDRAVA_MODEL_SEED", &given);
    if (!given)
        fresh = std::random_device()();
    QTest::newRow("fresh") << fresh;
}

void TestModel::randomActions() {
    QFETCH(unsigned, seed);
    if (QByteArray(QTest::currentDataTag()) == "fresh")
        qInfo("fresh seed %u (LUDRAVA_MODEL_SEED=%u repeats it)", seed, seed);

    std::mt19937 rng(seed);
    Run run;
    std::vector<Action> all, sinceStart;
    for (int i = 0; i < actionsPerSeed; ++i) {
        const Action a = randomAction(rng, run.state().visible);
        all.push_back(a);
        sinceStart.push_back(a);
        const int starts = run.starts();
        if (const auto difference = run.step(a)) {
            const std::vector<Action> failing = fails(sinceStart) ? sinceStart : all;
            QString report =
                QStringLiteral("seed %1, action %2: %3\n").arg(seed).arg(i).arg(*difference);
            if (fails(failing))
                report += "shortest failing sequence found, from a fresh start:\n" +
                          replayLog(shorten(failing));
            else
                report += "the difference does not show again when the actions are replayed";
            QFAIL(qPrintable(report));
        }
        if (run.starts() != starts)
            sinceStart.clear();
    }
    // A run that missed a control would say nothing of it.
    const QStringList missing = run.neverReached();
    QVERIFY2(missing.isEmpty(), qPrintable("never reached: " + missing.join(", ")));
}

int main(int argc, char** argv) {
    useLargeOffscreenScreen();
    QApplication application(argc, argv);
    TestModel test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_model.moc"
