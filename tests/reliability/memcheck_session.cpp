// A short scripted session for memcheck: every page shown, every pair matched, every quiz page
// started over, and the pages switched round, in two runs of the program one after the other.

#include "tests/reliability/offscreen.h"
#include "tests/support/program.h"

#include <QApplication>
#include <QTest>

using namespace testing;
using pages::PageId;

class MemcheckSession : public QObject {
    Q_OBJECT

    static void matchEveryPair(ui::Page& page, PageId id) {
        const quiz::Exercise& exercise = *pages::module(id).exercise;
        ui::LabelWidget& verdict = labelWidget(page, exercise.verdict);
        for (const quiz::MatchPair& pair : exercise.pairs) {
            click(page, pair.target); // not yet chosen: a wrong verdict
            QCOMPARE(qs(verdict.caption()), QStringLiteral("Неверно!"));
            click(page, pair.source);
            click(page, pair.target);
            QCOMPARE(qs(verdict.caption()), QStringLiteral("Верно!"));
            QCOMPARE(page.label(pair.target).backColor(), pair.colour);
        }
        drawn(page);
    }

    // Lets the toolkit show and paint what the last clicks changed.
    static void drawn(ui::Page& page) {
        QVERIFY(QTest::qWaitForWindowExposed(page.window()));
        QCoreApplication::processEvents();
    }

    static void startOver(ui::Page& page, const char* control) {
        click(page, control);
        QCOMPARE(paintedLabels(page), QString());
        drawn(page);
    }

  private slots:
    void session() {
        for (int run = 0; run < 2; ++run) {
            Program program;
            ui::Page& q1 = program.page(PageId::Quorvat1);
            drawn(q1);
            matchEveryPair(q1, PageId::Quorvat1);
            startOver(q1, "Command2");
            matchEveryPair(q1, PageId::Quorvat1);

            click(q1, "Command1"); // "Далее"
            ui::Page& q2 = program.page(PageId::Quorvat2);
            matchEveryPair(q2, PageId::Quorvat2);
            startOver(q2, "Label2");

            click(q2, "Vpered"); // "Вперёд"
            ui::Page& q3 = program.page(PageId::Quorvat3);
            matchEveryPair(q3, PageId::Quorvat3);
            startOver(q3, "Label8");
            matchEveryPair(q3, PageId::Quorvat3);

            click(q3, "Label9"); // "В библиотеку"
            ui::Page& library = program.page(PageId::QuorvatBiblioteka);
            drawn(library);
            click(library, "Command1"); // "К тесту"
            click(q1, "Command4");      // "В библиотеку"
            click(library, "Command1");
            click(q1, "Command1");
            drawn(q2);
            click(q2, "Nazad");
            drawn(q1);
            QCOMPARE(program.visiblePages().size(), std::size_t(1));

            if (run == 0)
                click(q1, "Command3"); // "Выход"
            else
                q1.window()->close();
            QCOMPARE(program.endRequests, 1);
        }
    }
};

int main(int argc, char** argv) {
    useLargeOffscreenScreen();
    QApplication application(argc, argv);
    MemcheckSession session;
    return QTest::qExec(&session, argc, argv);
}

#include "memcheck_session.moc"
