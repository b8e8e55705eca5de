// The host's half of the gomoku AI protocol, as a state machine with no process and no clock of
// its own: it is told of every line the opponent program printed, of the time, and of what the
// game wants from the program, and it answers with actions for its driver to carry out (lines to
// send, a move the program made, a failure with its reason). One command at a time, a short gap
// between commands, and a deadline for every answer.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/Board.h"

namespace quintrix {

struct HostAction {
    enum class Kind {
        Send,            // write the line Text, then CR LF
        Move,            // the program moved at the board point (X, Y), counted from 1
        Failed,          // the program is of no more use; Text is why, as "... did not answer"
        Log,             // a line for the log (the program's chatter and stray lines)
        About,           // the answer to ABOUT, Text its name and version
        RestartProgram,  // end the program's process (END has been sent) and start it anew,
                         // then call ProgramRestarted
    };
    Kind What = Kind::Send;
    std::string Text;
    int X = 0;
    int Y = 0;

    bool operator==(const HostAction&) const = default;
};

using HostActions = std::vector<HostAction>;

// The moves of a game in playing order.
using HostPosition = std::vector<MoveCode>;

class EngineHost {
public:
    static constexpr std::uint32_t CommandGapMs = 20;
    static constexpr std::uint32_t StartTimeoutMs = 30000;
    static constexpr std::uint32_t AnswerTimeoutMs = 5000;  // OK to RESTART and TAKEBACK, ABOUT
    static constexpr std::uint32_t MoveGraceMs = 1000;      // beyond the time per move
    static constexpr std::int32_t TimeLeft = 2147483647;

    explicit EngineHost(std::uint32_t turnTimeMs) : turnTimeMs_(turnTimeMs) {}

    // A program that takes longer over its first START (or its first ABOUT, when that comes
    // first) than the usual deadlines allow, such as one whose runtime sets itself up on its
    // first start.
    void SetStartTimeout(std::uint32_t ms) { startTimeoutMs_ = firstAboutMs_ = ms; }
    // START has been answered OK since the program's last start.
    bool Started() const { return started_; }

    // What the game wants. Each takes the time now, in milliseconds of a clock that may wrap.
    // When the game no longer wants the move under way (a new game, another position), the
    // program, which cannot be told to stop thinking, is ended and started anew
    // (RestartProgram), and the game goes on at once.
    // A new game on a board of `gridSize`: RESTART, or START when the size is new.
    HostActions NewGame(int gridSize, std::uint32_t now);
    // The program is to move in `position`.
    HostActions RequestMove(const HostPosition& position, std::uint32_t now);
    // The game now stands at `position` with the human to move (after an undo, or an opened
    // game); the program is brought there with TAKEBACK, or told it with the next move request.
    HostActions SetPosition(const HostPosition& position, std::uint32_t now);
    // Asks the program for its name and version.
    HostActions About(std::uint32_t now);
    // Asks it the same for the game to show its name: a program that does not answer, refuses or
    // answers in another form is not given up on, the game just goes without its name.
    HostActions AskName(std::uint32_t now);
    // The folder the program may keep its own files in, told with INFO folder after each START.
    // A path that is not one printable line is not told: it would break the protocol's lines.
    void SetDataFolder(std::string_view folder);

    // What happened.
    HostActions LineReceived(std::string_view line, std::uint32_t now);
    HostActions Tick(std::uint32_t now);
    // The program ended by itself; `how` says how ("ended with exit status 1").
    HostActions ProgramEnded(const std::string& how, std::uint32_t now);
    // The program has been started anew after RestartProgram.
    HostActions ProgramRestarted(std::uint32_t now);
    // The game is done with the program: END, and nothing more.
    HostActions End();
    // The game gives the program up for `reason` ("floods its output"), as for any failure.
    HostActions GiveUp(std::string reason);

    // When Tick is next needed, if at all.
    std::optional<std::uint32_t> NextWake() const;
    // A move has been asked for and not answered yet.
    bool MoveWanted() const { return wantMove_; }
    bool HasFailed() const { return failed_; }
    // The program owes an answer to a command.
    bool Asking() const { return awaiting_ != Awaiting::Nothing; }
    // What the program has been told of the game so far.
    const HostPosition& Known() const { return known_; }

private:
    enum class Awaiting { Nothing, StartOk, RestartOk, TakeBackOk, Move, About };

    // Sends the next command the game needs, once the one under way is answered and the gap
    // has passed.
    HostActions Pump(std::uint32_t now);
    bool HasWork() const;
    void SendCommand(HostActions& out, std::vector<std::string> lines, Awaiting awaiting,
                     std::uint32_t timeoutMs, std::uint32_t now);
    void SendMoveRequest(HostActions& out, std::uint32_t now);
    // The command under way was answered OK, refused (ERROR, UNKNOWN) or not answered in time.
    void Accepted();
    void Refused(HostActions& out, const std::string& answer);
    void TimedOut(HostActions& out);
    // A restart or take-back the program refused or did not answer in time: after a restart the
    // program itself is started anew; a take-back gives way to telling it the whole game anew.
    void RestartInstead(HostActions& out);
    void MoveAnswer(HostActions& out, std::string_view line);
    // Ends the program (END, then the driver ends its process) and has it started anew.
    void Restart(HostActions& out);
    // The game no longer wants the move under way, if one is.
    void AbandonMove(HostActions& out);
    void Fail(HostActions& out, std::string reason);
    // ABOUT went unanswered for `reason`: a failure, unless the game only wanted the name;
    // `mayStillCome` when the answer may yet arrive (it did not come in time).
    void AboutNotGiven(HostActions& out, std::string reason, bool mayStillCome);
    // The game wants more than the name: the ABOUT under way for it stops holding it up.
    void NameGivesWay();
    // A line that answers an ABOUT no longer waited for; true when `line` was it.
    bool LateNameAnswer(HostActions& out, std::string_view line);
    void Log(HostActions& out, std::string_view line);

    std::uint32_t turnTimeMs_;
    std::uint32_t startTimeoutMs_ = StartTimeoutMs;
    std::uint32_t firstAboutMs_ = 0;  // the first ABOUT's deadline, when it is a longer one
    std::uint32_t aboutTimeoutMs_ = AnswerTimeoutMs;

    // What the program is known to hold.
    bool started_ = false;
    int gridSize_ = 0;
    HostPosition known_;
    std::vector<std::string> infos_;  // INFO lines still to send after START's OK
    std::string folder_;              // for INFO folder; empty when the program has none

    // What the game wants.
    int wantedSize_ = 0;
    bool wantRestart_ = false;
    HostPosition target_;
    bool wantMove_ = false;
    // The position of the move request under way.
    HostPosition inFlight_;
    bool wantAbout_ = false;
    bool aboutOptional_ = false;  // only for the name: no answer is no failure
    bool aboutLate_ = false;      // its answer, not waited for any more, may still come

    // The command under way.
    Awaiting awaiting_ = Awaiting::Nothing;
    std::string command_;  // its first word, for the messages
    std::uint32_t deadline_ = 0;
    std::uint32_t lastActivity_ = 0;
    bool anyActivity_ = false;
    bool failed_ = false;
    bool ended_ = false;
    bool restarting_ = false;  // waiting for ProgramRestarted
    int chatter_ = 0;          // lines logged since the last answer
};

// An answer to ABOUT is one or more key="value" fields, separated by commas, with blanks
// between them allowed: `name="x", version="1.2", author="A, B"`.
bool IsAboutAnswer(std::string_view answer);

// The quoted value of `key` in an ABOUT answer, if any.
std::optional<std::string> AboutField(std::string_view answer, std::string_view key);

// The name="..." of an ABOUT answer as a label may show it: blanks around it trimmed, control
// characters turned into '?', at most 40 characters; nothing when it gives no name, or an empty
// one.
std::optional<std::string> AboutName(std::string_view answer);

// The answer to ABOUT as a player reads it: `name="x", version="1.2"` gives "x 1.2"; an answer of
// another form is given as it is.
std::string AboutSummary(std::string_view answer);

// Why a program that answered START with `answer` (ERROR and its words) is given up: "refused
// the board size 20x20, saying "only 15x15"", its words made printable and cut short.
std::string RefusedSizeReason(int size, std::string_view answer);

// "6 s", "6.5 s": a time in milliseconds as the messages give it.
std::string SecondsText(std::uint32_t ms);

}  // namespace quintrix
