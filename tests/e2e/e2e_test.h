#pragma once

// What every end-to-end test class shares: a private X server with its window manager for the
// whole test program, and the program under test started afresh for each test function and
// waited for on its first page.

#include "ludrava_run.h"
#include "x_session.h"

#include <QObject>
#include <QTest>

#include <memory>

Q_DECLARE_METATYPE(e2e::Control)
Q_DECLARE_METATYPE(e2e::Path)
Q_DECLARE_METATYPE(e2e::Page)

namespace e2e {

class ProgramTest : public QObject {
    Q_OBJECT

  protected:
    XSession x_;
    QString program_;
    std::unique_ptr<LudravaRun> run_;

  private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
};

} // namespace e2e

// Each check of the program's window waits for the condition, so a failure names what it
// waited for.
#define CHECK(condition) QVERIFY2((condition), qPrintable(run_->error()))
#define SCREEN(check) CHECK(run_->waitForScreen(check))
