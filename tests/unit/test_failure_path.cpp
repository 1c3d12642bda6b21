// A layer operation that cannot be carried out is reported in a message box and ends the
// program with a non-zero exit code; nothing goes on silently. Where not even the window system
// can be opened, the program says so on standard error and ends with exit code 1.

#include <QProcess>
#include <QTest>

namespace {

// A display far above the numbers X servers take (they count up from 0, and a TCP port of its
// own, 6000 + n, would not even exist for it): nobody serves it.
const QString unserved = QStringLiteral(":99999");

} // namespace

class TestFailurePath : public QObject {
    Q_OBJECT
  private slots:
    void reportsAndEnds_data();
    void reportsAndEnds();
    void aSoundPageRaisesNothing();
    void noDisplay_data();
    void noDisplay();
};

void TestFailurePath::reportsAndEnds_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("report");
    QTest::newRow("missing picture") << "missing-picture"
                                     << "Не удалось загрузить рисунок";
    QTest::newRow("picture that does not decode") << "undecodable-picture"
                                                  << "Не удалось загрузить рисунок";
    QTest::newRow("binding without its control") << "binding-without-control"
                                                 << "Command1";
    QTest::newRow("label lookup that misses") << "label-without-control"
                                              << "Proverka";
    QTest::newRow("stacking names a stranger") << "stacking-names-a-stranger"
                                               << "Label2";
}

void TestFailurePath::reportsAndEnds() {
    QFETCH(QString, fault);
    QFETCH(QString, report);
    QProcess program;
    program.start(FAILING_PAGE, {fault});
    QVERIFY(program.waitForFinished(30000));
    const QString out = QString::fromUtf8(program.readAllStandardOutput());
    const QString err = QString::fromUtf8(program.readAllStandardError());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY2(program.exitCode() != 0 && program.exitCode() != 3, qPrintable(out + err));
    QVERIFY2(out.contains("message box: ") && out.contains(report), qPrintable(out));
    QVERIFY2(err.contains(report), qPrintable(err));
}

void TestFailurePath::aSoundPageRaisesNothing() {
    QProcess program;
    program.start(FAILING_PAGE, {"none"});
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(program.readAllStandardOutput()), QString("no fault\n"));
}

void TestFailurePath::noDisplay_data() {
    QTest::addColumn<QString>("display");  // empty: DISPLAY not set
    QTest::addColumn<QString>("platform"); // empty: QT_QPA_PLATFORM not set
    QTest::addColumn<QString>("report");
    QTest::newRow("DISPLAY not set")
        << QString() << QString() << "дисплей: DISPLAY не задан (платформа «xcb»)";
    QTest::newRow("a display nobody serves") << unserved << "xcb"
                                             << "дисплей «" + unserved + "» (платформа «xcb»)";
    QTest::newRow("a platform plugin that does not exist")
        << unserved << "nosuchplatform"
        << "дисплей «" + unserved + "» (платформа «nosuchplatform»)";
}

// One line in the program's words, exit code 1; no abort, no advice to reinstall.
void TestFailurePath::noDisplay() {
    QFETCH(QString, display);
    QFETCH(QString, platform);
    QFETCH(QString, report);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE"})
        env.remove(QString::fromLatin1(name));
    if (!display.isEmpty())
        env.insert("DISPLAY", display);
    if (!platform.isEmpty())
        env.insert("QT_QPA_PLATFORM", platform);
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(LUDRAVA, {});
    QVERIFY(program.waitForFinished(30000));
    const QString err = QString::fromUtf8(program.readAllStandardError());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    QCOMPARE(err, "ludrava: не удаётся открыть " + report + ".\n");
    QCOMPARE(program.readAllStandardOutput(), QByteArray());
}

QTEST_GUILESS_MAIN(TestFailurePath)
#include "test_failure_path.moc"
