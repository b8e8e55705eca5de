// What the opponent dialog's Test finds out of the board sizes a program plays: the sizes it is
// tried on, what each answered, and the report that sums them up.
#pragma once

#include <string>
#include <vector>

namespace quintrix {

// The sizes players meet most (the tournament's 15 and 20, the classic 19) and the current one,
// each once, in the order they are tried.
std::vector<int> SizesToTry(int currentSize);

struct SizeTrial {
    std::vector<int> Sizes;  // still to try, from Next on
    std::size_t Next = 0;
    std::string About;  // the program's name and version as Test shows them
    std::vector<int> Accepted;
    std::vector<int> Refused;
    int CurrentSize = 0;
};

// "pbrain-x 1.0. Plays on 15x15, 19x19 and 20x20.", "... Plays on 15x15 and 20x20; refuses
// 19x19 (this board).", or "... Refuses every size tried: ...". The current board is named when
// it is refused.
std::string SizeReport(const SizeTrial& trial);

}  // namespace quintrix
