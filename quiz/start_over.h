#pragma once

#include "quiz/label.h"
#include "quiz/match_pair.h"

#include <span>
#include <string_view>
#include <vector>

namespace quiz {

// The labels that start-over returns to button face: every pair label, each once.
std::vector<std::string_view> startOverList(const Exercise& exercise);

// Start-over: every pair label back to button face and the verdict emptied. The verdict's
// text colour stays until the next target click sets it.
void startOver(std::span<Label* const> pairLabels, Label& verdict);

} // namespace quiz
