// Advice on a poor choice of colours.
#include "view/ColorAdvice.h"

namespace quintrix {

// The checks are independent, so several warnings can come back together; an empty list means none
// applies. Only exactly equal values count, so nearly identical colours pass.
std::vector<std::string> ColorWarnings(const BoardColors& colors) {
    std::vector<std::string> warnings;
    if (colors.BlackColor == colors.WhiteColor)
        warnings.push_back(
            "The 'white' stones and the 'black' stones are of same color. This is not very wise. "
            "You'd better change either.");
    // Matching either stone colour is enough, as the five may belong to either side.
    if (colors.WinMarksColor == colors.BlackColor || colors.WinMarksColor == colors.WhiteColor)
        warnings.push_back(
            "You will not always be able to see winners marks. You should change the color of "
            "winner's marks.");
    if (colors.GridColor == colors.BoardColor)
        warnings.push_back("Grid will not be visible. Interesting choice!");
    return warnings;
}

}  // namespace quintrix
