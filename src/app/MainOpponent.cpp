// The main window's opponent program: choosing and trying one, and starting, asking and
// hearing it during a game.
#include "app/Announcements.h"
#include "app/Main.h"
#include "app/StatusText.h"
#include "storage/OpponentSettings.h"
#include "storage/engines/EngineDataFolder.h"
#include "storage/engines/EnginePackage.h"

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
    sizeTrial_.reset();
    if (!ok) return;
    OpponentChoice choice = Opponent;
    choice.Program = state.UseProgram ? state.Program : "";
    // A package is kept by its own path and unpacked anew at each start, so that one the player
    // updates is picked up; when it holds several engines the one picked is kept instead.
    if (IsEnginePackagePath(choice.Program)) {
        const OpenedPackage opened = OpenEnginePackage(folders_, choice.Program);
        if (!opened.Program) {
            const auto picked = PickPackagedEngine(opened);
            if (!picked) return;
            choice.Program = *picked;
        }
    }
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
    if (const std::string why = state.UseProgram ? OpponentProgram::WineProblem(state.Program) : "";
        !why.empty())
        platform_.MessageDlg("The opponent program \"" + OpponentProgram::FileName(state.Program) +
                                 "\" " + why + ".\nUntil then the built-in player plays.",
                             MsgType::Warning, MbOk, "");
}

void TFormMain::TestOpponent(const std::string& program,
                             const std::function<void(const std::string&)>& report) {
    tester_.reset();
    sizeTrial_.reset();
    if (program.empty()) {
        report("Type the program's path, or choose it with Browse.");
        return;
    }
    std::string started = program;
    if (IsEnginePackagePath(program)) {
        const OpenedPackage opened = OpenEnginePackage(folders_, program);
        if (!opened.Program) {
            report(opened.Problem + (opened.Choices.empty() ? "" : " OK lets you pick one."));
            return;
        }
        started = opened.Program->string();
    }
    if (const std::string why = OpponentProgram::WineProblem(started); !why.empty()) {
        report("\"" + OpponentProgram::FileName(started) + "\" " + why + ".");
        return;
    }
    OpponentProgram::Events events;
    events.About = [this, started, report](const std::string& text) {
        sizeTrial_ = std::make_shared<SizeTrial>();
        sizeTrial_->Sizes = SizesToTry(Game.GridSize);
        sizeTrial_->CurrentSize = Game.GridSize;
        sizeTrial_->About = AboutSummary(text);
        report(sizeTrial_->About + ". Trying the board sizes...");
        TryNextSize(started, report);
    };
    events.Failed = [report](const std::string& why) { report("The program " + why + "."); };
    tester_ = StartOpponent({started, Opponent.TurnTime}, std::move(events));
    if (tester_->PreparingWine())
        report("Wine is being prepared for its first start, which can take a minute or two...");
    tester_->About();
}

std::optional<std::string> TFormMain::PickPackagedEngine(const OpenedPackage& opened) {
    if (opened.Choices.empty()) {
        platform_.MessageDlg(opened.Problem + "\nChange will be ignored.", MsgType::Error, MbOk,
                             "");
        return std::nullopt;
    }
    std::vector<std::string> names;
    for (const auto& choice : opened.Choices)
        names.push_back(choice.lexically_relative(opened.Folder).generic_string());
    const auto picked =
        platform_.ChooseItem("Opponent program", opened.Problem + "\nWhich one shall play?", names);
    if (!picked || *picked >= opened.Choices.size()) return std::nullopt;
    return opened.Choices[*picked].string();
}

void TFormMain::TryNextSize(std::string program, std::function<void(const std::string&)> report) {
    // Each size on a program started afresh: one that refused a size, or took one, may not take
    // another START in the same run. Each waits for the one before to be ended, outside its own
    // callback.
    const std::weak_ptr<SizeTrial> weak = sizeTrial_;
    platform_.SingleShot(0, [this, weak, program, report] {
        const auto trial = weak.lock();
        if (!trial || trial != sizeTrial_) return;  // the dialog closed, or another Test began
        tester_.reset();
        if (trial->Next == trial->Sizes.size()) {
            report(SizeReport(*trial));
            sizeTrial_.reset();
            return;
        }
        const int size = trial->Sizes[trial->Next++];
        OpponentProgram::Events events;
        // Its answer to ABOUT comes after START's OK and the INFO lines: the size is taken.
        events.About = [this, trial, size, program, report](const std::string&) {
            trial->Accepted.push_back(size);
            TryNextSize(program, report);
        };
        events.Failed = [this, trial, size, program, report](const std::string& why) {
            if (why.rfind("refused the board size", 0) == 0) {
                trial->Refused.push_back(size);
                TryNextSize(program, report);
                return;
            }
            // Anything else ends the trial: waiting on would only make the player wait more.
            report(trial->About + ". On " + SizeText(size) + " the program " + why + ".");
            sizeTrial_.reset();
        };
        tester_ = StartOpponent({program, Opponent.TurnTime}, std::move(events));
        tester_->NewGame(size);
        tester_->About();
    });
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
    return std::make_unique<OpponentProgram>(ServicesOf(platform_), choice.Program, choice.TurnTime,
                                             std::move(events));
}

void TFormMain::PrepareOpponent() {
    StopAwaiting();
    opponentOut_ = false;
    OpponentChoice run = RunOpponent;
    std::string version;
    if (IsEnginePackagePath(run.Program)) {
        const OpenedPackage opened = OpenEnginePackage(folders_, run.Program);
        if (!opened.Program) {
            opponent_.reset();
            platform_.MessageDlg(opened.Problem + "\nThe built-in player plays.", MsgType::Error,
                                 MbOk, "");
            return;
        }
        run.Program = opened.Program->string();
        // An updated package keeps its engine's path; the program running is the old version.
        version = opened.Version;
    }
    const bool same = opponent_ && !opponent_->HasFailed() && opponentVersion_ == version &&
                      opponent_->Path() == run.Program && opponent_->TurnTime() == run.TurnTime;
    if (!same) {
        opponent_.reset();
        if (run.Program.empty()) return;
        OpponentProgram::Events events;
        events.Moved = [this](int x, int y) { OpponentMoved(x, y); };
        events.Failed = [this](const std::string& why) { OpponentFailed(why); };
        // Its own name for the status line, once it gives it.
        events.Thinking = [this](std::string_view line) { OpponentThought(line); };
        events.About = [this](const std::string&) { UpdateStatusLine(); };
        events.WineReady = [this] { UpdateStatusLine(); };
        opponent_ = StartOpponent(run, std::move(events));
        opponentVersion_ = version;
        if (const auto folder = MakeEngineDataFolder(folders_, run.Program))
            opponent_->SetDataFolder(folder->string());
    }
    thinking_.NewGame(Game.GridSize);
    ShowThinkingSoon(0);
    opponent_->NewGame(Game.GridSize);
    // After START, which a program may need before anything else.
    if (!same) opponent_->AskName();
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
