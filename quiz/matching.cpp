#include "quiz/matching.h"

#include "quiz/match_pair.h"

#include <algorithm>

namespace quiz {

void sourceClick(Label& source, Colour pairColour) {
    source.setBackColor(pairColour);
}

void targetClick(const Label& source, Label& target, Label& verdict, Colour pairColour) {
    if (source.backColor() == pairColour) {
        target.setBackColor(pairColour);
        verdict.setCaption(rightText);
        verdict.setForeColor(rightColour);
    } else {
        verdict.setCaption(wrongText);
        verdict.setForeColor(wrongColour);
    }
}

void startOver(std::span<Label* const> pairLabels, Label& verdict) {
    for (Label* label : pairLabels)
        label->setBackColor(colour::buttonFace);
    verdict.setCaption("");
}

std::vector<std::string_view> startOverList(const Exercise& exercise) {
    std::vector<std::string_view> names;
    for (const MatchPair& pair : exercise.pairs)
        for (std::string_view name : {pair.source, pair.target})
            if (std::find(names.begin(), names.end(), name) == names.end())
                names.push_back(name);
    return names;
}

} // namespace quiz
