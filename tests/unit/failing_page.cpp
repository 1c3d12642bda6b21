// A page with one fault, named by the argument, built through the real layer. Whatever message
// box the layer raises is printed to standard output and dismissed, so the test that runs this
// program sees the report and the exit code.

#include "ui/application.h"
#include "ui/page.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <string_view>

namespace {

using namespace ui;

constexpr FontDef font = {"Mistral", 24, 400, true, true};

ControlDef makeLabel(std::string_view name) {
    ControlDef c;
    c.name = name;
    c.caption = "Метка";
    c.place = {0, 0, 1500, 600};
    c.font = font;
    return c;
}

// The frame starts at 600 twips, where the label from makeLabel() ends, so the two do not overlap.
// The bitmap path is what differs between the picture faults.
ControlDef makePicture(std::string_view bitmap) {
    ControlDef c;
    c.kind = ControlKind::Picture;
    c.name = "Image1";
    c.place = {0, 600, 1500, 1500};
    c.picture = bitmap;
    return c;
}

// A modal box runs its own event loop, in which timers still fire, so polling every 10 ms finds
// the box while the code that raised it is waiting. It needs the application to exist already,
// because qApp owns the timer.
void dismissMessageBoxes() {
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            std::printf("message box: %s\n", box->text().toUtf8().constData());
            // Standard output is usually buffered in full when it goes to a pipe; flushing hands
            // the line over even if the process ends abruptly afterwards.
            std::fflush(stdout);
            box->done(0);
        }
    });
    timer->start(10);
}

PageDef pageOf(std::span<const ControlDef> controls, std::span<const std::string_view> stacking) {
    PageDef def;
    def.name = "TestPage";
    def.caption = "Проба";
    def.back = 0x00FF8080;
    def.clientWidth = 3000;
    def.clientHeight = 3000;
    def.controls = controls;
    def.stacking = stacking;
    return def;
}

} // namespace

int main(int argc, char** argv) {
    ui::Application application(argv[0]);
    dismissMessageBoxes();
    // Without an argument the fault is empty and takes the last branch, the page without a fault.
    const std::string_view fault = argc > 1 ? argv[1] : "";

    const ControlDef withPicture[] = {makeLabel("Label1"), makePicture(":/pictures/missing.bmp")};
    const ControlDef undecodable[] = {makeLabel("Label1"),
                                      makePicture(":/test/broken_picture.bmp")};
    const ControlDef labelOnly[] = {makeLabel("Label1")};
    const std::string_view twoStacked[] = {"Label1", "Image1"};
    const std::string_view oneStacked[] = {"Label1"};
    // The page built with this list has only Label1, so the name in the stacking order matches no
    // control.
    const std::string_view wrongStacked[] = {"Label2"};

    const PageDef missingPicture = pageOf(withPicture, twoStacked);
    const PageDef undecodablePicture = pageOf(undecodable, twoStacked);
    const PageDef oneLabel = pageOf(labelOnly, oneStacked);
    const PageDef strangerStacked = pageOf(labelOnly, wrongStacked);
    // Declared after the control arrays and page definitions, so it is destroyed before them and
    // they stay valid for the page's whole life.
    std::unique_ptr<Page> page;
    // The zero timer puts the work inside the running event loop. QCoreApplication::exit() has no
    // effect before the loop runs, so calling it straight from main() would not end the program.
    QTimer::singleShot(0, [&] {
        if (fault == "missing-picture") {
            page = std::make_unique<Page>(missingPicture);
        } else if (fault == "undecodable-picture") {
            page = std::make_unique<Page>(undecodablePicture);
        } else if (fault == "binding-without-control") {
            page = std::make_unique<Page>(oneLabel);
            // The page itself is sound; the fault is the binding to a control it does not define.
            page->onClick("Command1", [] {});
        } else if (fault == "label-without-control") {
            page = std::make_unique<Page>(oneLabel);
            page->label("Proverka");
        } else if (fault == "stacking-names-a-stranger") {
            page = std::make_unique<Page>(strangerStacked);
        } else {
            // Any argument not named above lands here, "none" included. The test expects exactly
            // this one line on standard output and exit code 0.
            page = std::make_unique<Page>(oneLabel);
            page->show();
            std::printf("no fault\n");
            std::fflush(stdout);
            QCoreApplication::exit(0);
            return;
        }
        // Reached only when the faulty operation returned as if nothing had happened. Code 3 keeps
        // that apart from a reported fault; the test rejects both 0 and 3.
        std::printf("fault not reported\n");
        QCoreApplication::exit(3);
    });
    return application.run();
}
