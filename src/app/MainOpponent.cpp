// The main window's opponent program: choosing and trying one, and starting, asking and
// hearing it during a game.
#include "app/Announcements.h"
#include "app/Main.h"
#include "storage/OpponentSettings.h"

namespace quintrix {

// ---- The opponent program ----

void TFormMain::Opponentprogram1Click() {
    // The dialog shows the opponent of this run, which the command line may have chosen.
    const bool useProgram = !RunOpponent.Program.empty();
    OpponentContent state{useProgram, useProgram ? RunOpponent.Program : LastOpponentProgram,
                          std::to_string(RunOpponent.TurnTime)};
    const bool ok = platform_.ChooseOpponent(
        state, [this](const std::string& program, std::function<void(const std::string&)> report) {
            TestOpponent(program, report);
        });
    tester_.reset();
    if (!ok) return;
    OpponentChoice choice = Opponent;
    choice.Program = state.UseProgram ? state.Program : "";
    if (const auto turnTime = TurnTimeOf(state.TurnTime))
        choice.TurnTime = *turnTime;
    else
        platform_.MessageDlg("\"" + state.TurnTime + "\" is an invalid time per move (" +
                                 std::to_string(MinTurnTime) + " to " +
                                 std::to_string(MaxTurnTime) + " ms). Change will be ignored.",
                             MsgType::Warning, MbOk, "");
    // From the next game on, in this run and the next ones.
    Opponent = choice;
    RunOpponent = choice;
    // The path stays for the next time "Program:" is picked.
    LastOpponentProgram = state.UseProgram ? "" : state.Program;
}

void TFormMain::TestOpponent(const std::string& program,
                             const std::function<void(const std::string&)>& report) {
    tester_.reset();
    if (program.empty()) {
        report("Type the program's path, or choose it with Browse.");
        return;
    }
    OpponentProgram::Events events;
    events.About = [report](const std::string& text) { report(AboutSummary(text)); };
    events.Failed = [report](const std::string& why) { report("The program " + why + "."); };
    tester_ = StartOpponent({program, Opponent.TurnTime}, std::move(events));
    tester_->About();
}

bool TFormMain::UseOpponent() const {
    return opponent_ && !opponentOut_ && !opponent_->HasFailed();
}

HostPosition TFormMain::PositionOfGame() const {
    HostPosition position;
    for (int k = 1; k < Game.MoveNumber; ++k)
        position.push_back(Game.MoveList[k]);
    return position;
}

std::unique_ptr<OpponentProgram> TFormMain::StartOpponent(const OpponentChoice& choice,
                                                          OpponentProgram::Events events) {
    return std::make_unique<OpponentProgram>(platform_, choice.Program, choice.TurnTime,
                                             std::move(events));
}

void TFormMain::PrepareOpponent() {
    StopAwaiting();
    opponentOut_ = false;
    const bool same = opponent_ && !opponent_->HasFailed() &&
                      opponent_->Path() == RunOpponent.Program &&
                      opponent_->TurnTime() == RunOpponent.TurnTime;
    if (!same) {
        opponent_.reset();
        if (RunOpponent.Program.empty()) return;
        OpponentProgram::Events events;
        events.Moved = [this](int x, int y) { OpponentMoved(x, y); };
        events.Failed = [this](const std::string& why) { OpponentFailed(why); };
        events.Thinking = [this](std::string_view line) { OpponentThought(line); };
        opponent_ = StartOpponent(RunOpponent, std::move(events));
    }
    thinking_.NewGame(Game.GridSize);
    ShowThinkingSoon(0);
    opponent_->NewGame(Game.GridSize);
}

void TFormMain::OpponentMoved(int x, int y) {
    if (!awaitingOpponent_) return;
    StopAwaiting();
    if (!Game.GameRunning || Game.MoveNumber > MaxMoves || Game.BoardCells.at(x, y) != EmptyCell)
        return;
    // The player's move was said alone while the program thought: the pair comes again together,
    // as it does after a quick reply.
    if (thinkingSaid_ && Game.MoveNumber > 1 && CellOfMove(Game.MoveNumber - 1) == ZnakHuman())
        platform_.Announce(MoveAnnouncement(Game, Game.MoveNumber - 1, Game.AutoplayOn));
    thinking_.Moved(x, y);
    ShowThinkingSoon(0);
    RecordMove(Game, MakeMoveCode(x, y), ZnakComputer());
    ShowComputerStone();
}

void TFormMain::OpponentFailed(const std::string& why) {
    opponentOut_ = true;
    platform_.HoldNews(false);
    UpdateStatusLine();
    const std::string name = opponent_ ? opponent_->Name() : RunOpponent.Program;
    platform_.MessageDlg("The opponent program \"" + name + "\" " + why +
                             ".\nThe built-in player takes over for the rest of this game.",
                         MsgType::Error, MbOk, "");
    if (!awaitingOpponent_) return;
    awaitingOpponent_ = false;
    if (Game.GameRunning && Game.MoveNumber <= MaxMoves) BuiltInReply();
}

void TFormMain::BusyWait(std::uint16_t milliseconds) {
    // The human's stone is already on the screen; the wait lets no event through, so input made
    // meanwhile is handled afterwards, in order.
    platform_.Delay(milliseconds);
}

}  // namespace quintrix
