#pragma once

#include "quiz/colour.h"

#include <string_view>

namespace quiz {

// What the matching rule needs of a label. Reading BackColor gives back exactly the value
// last written (a system colour unresolved), never what the screen shows.
class Label {
  public:
    virtual Colour backColor() const = 0;
    virtual void setBackColor(Colour value) = 0;
    virtual void setCaption(std::string_view utf8) = 0;
    virtual void setForeColor(Colour value) = 0;

  protected:
    ~Label() = default;
};

} // namespace quiz
