#pragma once

#include "quiz/label.h"

#include <string_view>

namespace quiz {

inline constexpr std::string_view rightText = "Верно!";
inline constexpr std::string_view wrongText = "Неверно!";
inline constexpr Colour rightColour = 0x0000FF00;
inline constexpr Colour wrongColour = 0x000000FF;

// Source click: paints the source label in its pair colour, nothing else.
void sourceClick(Label& source, Colour pairColour);

// Target click: a match when the source label holds the pair colour, compared as one 32-bit
// value. A match paints the target; either way the verdict label shows the outcome.
void targetClick(const Label& source, Label& target, Label& verdict, Colour pairColour);

} // namespace quiz
