#pragma once

#include <QString>

#include <string_view>

namespace ui {

// The pages' texts are UTF-8; the toolkit's strings are UTF-16.
inline QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace ui
