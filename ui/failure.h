#pragma once

#include <string_view>

namespace ui {

// The layer's error path: a control or page operation that cannot be carried out is reported
// in a message box (and on standard error), and the program ends with a non-zero exit code.
[[noreturn]] void fail(std::string_view what);

} // namespace ui
