/*
 * Sets the stage for end-to-end tests: one X session lasts for the whole class, while each test
 * function gets a fresh program already showing its first page.
 */
#include "e2e_test.h"

#include <QFileInfo>

namespace e2e {

void ProgramTest::initTestCase() {
    program_ = qEnvironmentVariable("LUDRAVA_PROGRAM");
    QVERIFY2(QFileInfo(program_).isExecutable(),
             "LUDRAVA_PROGRAM must name the program under test");
    QVERIFY2(x_.start(), qPrintable(x_.error()));
}

void ProgramTest::init() {
    run_ = std::make_unique<LudravaRun>(x_, program_);
    CHECK(run_->start());
    CHECK(run_->waitForPage(Page::Quorvat1));
}

void ProgramTest::cleanup() {
    // Destroying the run kills a program still running.
    run_.reset();
}

void ProgramTest::cleanupTestCase() {
    x_.stop();
}

} // namespace e2e
