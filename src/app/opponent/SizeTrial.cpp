// The sizes Test tries and its report of them.
#include "app/opponent/SizeTrial.h"

#include <algorithm>

#include "app/StatusText.h"

namespace quintrix {

namespace {

// "15x15", "15x15 and 19x19", "15x15, 19x19 and 20x20", in increasing size.
std::string SizeList(std::vector<int> sizes, int currentSize) {
    std::sort(sizes.begin(), sizes.end());
    std::string text;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        if (i > 0) text += i + 1 == sizes.size() ? " and " : ", ";
        text += SizeText(sizes[i]);
        if (sizes[i] == currentSize) text += " (this board)";
    }
    return text;
}

}  // namespace

std::vector<int> SizesToTry(int currentSize) {
    std::vector<int> sizes{15, 19, 20};
    if (std::find(sizes.begin(), sizes.end(), currentSize) == sizes.end())
        sizes.push_back(currentSize);
    return sizes;
}

std::string SizeReport(const SizeTrial& trial) {
    const std::string start = trial.About.empty() ? "" : trial.About + ". ";
    if (trial.Accepted.empty())
        return start + "Refuses every size tried: " + SizeList(trial.Refused, trial.CurrentSize) +
               ".";
    // The current board is named only where it is bad news.
    std::string text = start + "Plays on " + SizeList(trial.Accepted, 0);
    if (!trial.Refused.empty()) text += "; refuses " + SizeList(trial.Refused, trial.CurrentSize);
    return text + ".";
}

}  // namespace quintrix
