// A layer operation that cannot be carried out is reported in a message box and ends the
// program with a non-zero exit code; nothing goes on silently.

#include <QProcess>
#include <QTest>

class TestFailurePath : public QObject {
    Q_OBJECT
  private slots:
    void reportsAndEnds_data();
    void reportsAndEnds();
    void aSoundPageRaisesNothing();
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

QTEST_GUILESS_MAIN(TestFailurePath)
#include "test_failure_path.moc"
