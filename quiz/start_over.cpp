/*
 * Works out which labels an exercise paints, then returns them to their unpainted state.
 */
#include "quiz/start_over.h"

#include <algorithm>

namespace quiz {

// Names come in first-seen order, source before target; a label shared by two pairs is kept once.
std::vector<std::string_view> startOverList(const Exercise& exercise) {
    std::vector<std::string_view> names;
    for (const MatchPair& pair : exercise.pairs)
        for (std::string_view name : {pair.source, pair.target})
            if (std::find(names.begin(), names.end(), name) == names.end())
                names.push_back(name);
    return names;
}

void startOver(std::span<Label* const> pairLabels, Label& verdict) {
    for (Label* label : pairLabels)
        label->setBackColor(colour::buttonFace);
    verdict.setCaption("");
}

} // namespace quiz
