#pragma once

#include "quiz/label.h"

#include <string>

namespace ui {

// A label as the pages see it: the rule's properties plus what a caller may read back.
class Label : public quiz::Label {
  public:
    virtual std::string caption() const = 0; // UTF-8, exactly as written
    virtual quiz::Colour foreColor() const = 0;

  protected:
    ~Label() = default;
};

} // namespace ui
