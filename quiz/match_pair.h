#pragma once

#include "quiz/colour.h"

#include <span>
#include <string_view>

namespace quiz {

// One pair of a quiz page: clicking the source paints it in the pair colour; clicking the
// target copies the colour over when the source carries it.
struct MatchPair {
    std::string_view source;
    std::string_view target;
    Colour colour;
};

// A quiz page's exercise: its pairs and the label that tells the verdict.
struct Exercise {
    std::span<const MatchPair> pairs;
    std::string_view verdict;
};

} // namespace quiz
