/*
 * Applies the two clicks of the matching exercise to the labels, with the source label's
 * background colour as the record of the choice.
 */
#include "quiz/matching.h"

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
        // A miss leaves the target's colour alone, so an earlier match stays painted.
        verdict.setCaption(wrongText);
        verdict.setForeColor(wrongColour);
    }
}

} // namespace quiz
