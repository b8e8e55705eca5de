// The computer player's cascade: opening rule, own five, blocking five, evaluation.
#include "engine/ComputerMove.h"

#include "engine/Evaluation.h"
#include "engine/ThreatSearch.h"

namespace quintrix {

namespace {

// (n + 1) / 2 rounded to the nearest integer, halves to the even one: 5 gives 3; 6, 7, 8 give 4.
int HalfRoundedToEven(int n) {
    const int half = (n + 1) / 2;
    const bool exact = (n + 1) % 2 == 0;
    return exact || half % 2 == 0 ? half : half + 1;
}

// The first stone of a game: random in 5..gridSize-5 on boards above 8 x 8 (X drawn first),
// otherwise the centre.
MoveCode OpeningMove(int gridSize, RandomSource& random) {
    if (gridSize > 8) {
        const int x = 5 + random.Random(gridSize - 9);
        const int y = 5 + random.Random(gridSize - 9);
        return MakeMoveCode(x, y);
    }
    const int centre = HalfRoundedToEven(gridSize);
    return MakeMoveCode(centre, centre);
}

}  // namespace

void ComputerMove(CellGrid& BoardCells, MoveArray& MoveList, std::int16_t moveNumber,
                  std::uint8_t znak, int gridSize, RandomSource& random) {
    const std::uint8_t Opponent = OpponentOf(znak);
    CellGrid Candidates;
    std::int16_t move = 0;

    if (moveNumber == 1) move = static_cast<std::int16_t>(OpeningMove(gridSize, random));

    // Win if possible, else block; MoveNumber + 1 makes FindFive read the opponent's stones.
    if (move == 0) move = FindFive(BoardCells, Candidates, MoveList, moveNumber, znak, gridSize);
    if (move == 0)
        move = FindFive(BoardCells, Candidates, MoveList, static_cast<std::int16_t>(moveNumber + 1),
                        Opponent, gridSize);

    // Several winning (or blocking) points: Candidates holds exactly those, so the evaluation
    // chooses among them.
    if (move == SeveralFives) move = EvaluatePoints(BoardCells, Candidates, znak, gridSize, random);

    if (move == 0) {
        MarkCandidates(Candidates, MoveList, moveNumber, gridSize);
        move = EvaluatePoints(BoardCells, Candidates, znak, gridSize, random);
    }

    MoveList[moveNumber] = static_cast<MoveCode>(move);
    BoardCells.at(MoveX(move), MoveY(move)) = znak;
}

}  // namespace quintrix
