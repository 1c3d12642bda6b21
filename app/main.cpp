/*
 * Starts the page set inside the application, which is created first and therefore destroyed last.
 */
#include "app/page_set.h"
#include "ui/application.h"

int main(int, char** argv) {
    ui::Application application(argv[0]);
    app::PageSet pages(ui::endProgram);
    pages.start();
    return application.run();
}
