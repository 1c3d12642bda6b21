#pragma once

#include <memory>

class QApplication;

namespace ui {

// The toolkit's application object with what every page shares: the window icon, the
// version, and the font substitutes. The program takes no arguments: the toolkit is given
// the program name alone.
class Application {
  public:
    explicit Application(char* programName);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    int run();

  private:
    int argc_ = 1;
    char* argv_[2];
    std::unique_ptr<QApplication> app_;
};

// What every page shares, for a toolkit application made elsewhere (the tests make their own).
void setUpApplication();

// Ends the program at once with exit code 0: every page window closes with it.
void endProgram();

} // namespace ui
