#pragma once

#include <memory>

class QApplication;

namespace ui {

// Makes the toolkit's application object, which opens the window system. Where it cannot be
// opened (no DISPLAY, a display that nobody serves, a platform plugin that does not load), the
// program says so in one line on standard error, naming the display and the platform, and ends
// at once with exit code 1. The toolkit's own messages of the attempt are held back until it
// has succeeded, and then passed on.
std::unique_ptr<QApplication> openDisplay(int& argc, char** argv);

} // namespace ui
