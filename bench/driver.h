#pragma once

// The program's pages driven in-process under the offscreen platform, for the benchmarks:
// real clicks through the toolkit, and a wait for the paint that each one causes.

#include "app/page_set.h"
#include "ui/page.h"

#include <QApplication>

#include <memory>
#include <string_view>

namespace bench {

// The toolkit application with the pages' shared setup; it must outlive every page.
std::unique_ptr<QApplication> setUp(int& argc, char** argv);

// A page set whose "Выход" is counted instead of ending the process.
struct Pages {
    Pages();
    app::PageSet set;
    int endRequests = 0;
    ui::Page& page(pages::PageId id) { return set.page(id); }
};

// A left click in the middle of a control.
void click(ui::Page& page, std::string_view control);

// Handles pending events until the window has painted at least once since the last call.
void painted(ui::Page& page);

// Resident set and its peak, in KiB, from /proc/self/status.
long vmRssKib();

} // namespace bench
