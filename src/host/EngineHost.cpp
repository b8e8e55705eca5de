// The host's state machine: which command goes next, what counts as its answer, and what
// happens when the answer is wrong or does not come.
#include "host/EngineHost.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "game/ProtocolText.h"
#include "host/LineBlanks.h"

namespace quintrix {

namespace {

// How many lines of chatter go to the log between two answers; a flood is cut there.
constexpr int MaxChatter = 200;
// How much of a line that is not a move the messages quote.
constexpr std::size_t MaxQuoted = 40;

// Upper-cased so that the program's keywords match in either case. With no blank in the line,
// find_first_of gives npos and the whole line is the word.
std::string FirstWord(std::string_view line) {
    return UpperAscii(line.substr(0, line.find_first_of(Blanks)));
}

// A plain number of at most four digits, blanks around it allowed.
std::optional<int> Number(std::string_view text) {
    return PlainNumber(text, Blanks, 4);
}

// "x,y", 0-based as the program writes it.
std::optional<std::pair<int, int>> Point(std::string_view text) {
    // Splits at the first comma only; a second one ends up in the text for y, which is then no
    // plain number, so "7,11,2" is refused.
    const auto comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const auto x = Number(text.substr(0, comma));
    const auto y = Number(text.substr(comma + 1));
    if (!x || !y) return std::nullopt;
    return std::pair{*x, *y};
}

// The reverse of reading a point: move codes count from 1, the protocol from 0, so the board point
// (8, 8) is sent as "7,7".
std::string PointText(MoveCode move) {
    return std::to_string(MoveX(move) - 1) + "," + std::to_string(MoveY(move) - 1);
}

std::string Quoted(std::string_view text) {
    std::string result(text.substr(0, MaxQuoted));
    // The cast matters: isprint is undefined for a negative char, and a program may print any
    // byte.
    for (char& c : result)
        if (!std::isprint(static_cast<unsigned char>(c))) c = '?';
    if (text.size() > MaxQuoted) result += "...";
    return "\"" + result + "\"";
}

// The signed difference keeps this right when the clock wraps: with now = 5 and time = 4294967290
// the difference is 11, so the time has been reached. It holds as long as the two lie less than
// 2^31 ms apart, about 24 days.
bool Reached(std::uint32_t now, std::uint32_t time) {
    return static_cast<std::int32_t>(now - time) >= 0;
}

// Equal positions count as prefixes too, so callers that need a strictly shorter one also compare
// sizes. The size test must come first, because std::equal reads as many moves from `of` as
// `prefix` has.
bool IsPrefix(const HostPosition& prefix, const HostPosition& of) {
    return prefix.size() <= of.size() && std::equal(prefix.begin(), prefix.end(), of.begin());
}

void Append(HostActions& out, const HostActions& more) {
    out.insert(out.end(), more.begin(), more.end());
}

}  // namespace

std::string SecondsText(std::uint32_t ms) {
    std::string text = std::to_string(ms / 1000);
    if (ms % 1000 != 0) {
        // Adding 1000 keeps the leading zeros of the fraction: 6050 ms leaves 50, "1050" becomes
        // "050", then "05", giving "6.05 s". The remainder is not 0 here, so the loop stops before
        // the text runs empty.
        std::string fraction = std::to_string(1000 + ms % 1000).substr(1);
        while (fraction.back() == '0')
            fraction.pop_back();
        text += "." + fraction;
    }
    return text + " s";
}

HostActions EngineHost::NewGame(int gridSize, std::uint32_t now) {
    HostActions out;
    wantedSize_ = gridSize;
    wantRestart_ = true;
    target_.clear();
    wantMove_ = false;
    AbandonMove(out);
    Append(out, Pump(now));
    return out;
}

HostActions EngineHost::RequestMove(const HostPosition& position, std::uint32_t now) {
    HostActions out;
    if (position != inFlight_) AbandonMove(out);
    target_ = position;
    wantMove_ = true;
    Append(out, Pump(now));
    return out;
}

HostActions EngineHost::SetPosition(const HostPosition& position, std::uint32_t now) {
    HostActions out;
    AbandonMove(out);
    target_ = position;
    wantMove_ = false;
    Append(out, Pump(now));
    return out;
}

HostActions EngineHost::About(std::uint32_t now) {
    wantAbout_ = true;
    aboutOptional_ = false;
    return Pump(now);
}

// END waits for neither the gap nor an outstanding answer, and goes out after a failure too; a
// second call gives nothing.
HostActions EngineHost::End() {
    HostActions out;
    if (ended_) return out;
    ended_ = true;
    wantMove_ = false;
    awaiting_ = Awaiting::Nothing;
    out.push_back({HostAction::Kind::Send, "END"});
    return out;
}

HostActions EngineHost::ProgramEnded(const std::string& how, std::uint32_t /*now*/) {
    HostActions out;
    // An exit after END is expected, and one after a failure would report the same trouble twice.
    if (!ended_ && !failed_) Fail(out, how);
    return out;
}

HostActions EngineHost::GiveUp(std::string reason) {
    HostActions out;
    if (!ended_ && !failed_) Fail(out, std::move(reason));
    return out;
}

HostActions EngineHost::ProgramRestarted(std::uint32_t now) {
    restarting_ = false;
    aboutLate_ = false;
    started_ = false;
    gridSize_ = 0;
    known_.clear();
    infos_.clear();
    awaiting_ = Awaiting::Nothing;
    anyActivity_ = false;
    return Pump(now);
}

HostActions EngineHost::Tick(std::uint32_t now) {
    HostActions out;
    if (failed_ || ended_) return out;
    if (awaiting_ != Awaiting::Nothing && Reached(now, deadline_)) TimedOut(out);
    Append(out, Pump(now));
    return out;
}

std::optional<std::uint32_t> EngineHost::NextWake() const {
    if (failed_ || ended_ || restarting_) return std::nullopt;
    if (awaiting_ != Awaiting::Nothing) return deadline_;
    if (!HasWork()) return std::nullopt;
    return anyActivity_ ? lastActivity_ + CommandGapMs : 0;
}

// Mirrors the conditions in Pump without sending anything, and the two must change together: work
// missed here gives NextWake no time to report, so a waiting command would get no Tick of its own.
bool EngineHost::HasWork() const {
    if (wantedSize_ != 0 && (!started_ || wantedSize_ != gridSize_)) return true;
    if (!infos_.empty()) return true;
    if (wantRestart_ && !known_.empty()) return true;
    if (IsPrefix(target_, known_) && known_.size() > target_.size()) return true;
    if (!IsPrefix(known_, target_) && !known_.empty()) return true;
    return wantMove_ || wantAbout_;
}

HostActions EngineHost::Pump(std::uint32_t now) {
    HostActions out;
    NameGivesWay();
    if (failed_ || ended_ || restarting_ || awaiting_ != Awaiting::Nothing) return out;
    if (anyActivity_ && !Reached(now, lastActivity_ + CommandGapMs)) return out;

    // A program that holds no stones needs no RESTART.
    if (wantRestart_ && known_.empty()) wantRestart_ = false;
    if (wantedSize_ != 0 && (!started_ || wantedSize_ != gridSize_)) {
        SendCommand(out, {"START " + std::to_string(wantedSize_)}, Awaiting::StartOk,
                    startTimeoutMs_, now);
    } else if (!infos_.empty()) {
        SendCommand(out, {infos_.front()}, Awaiting::Nothing, 0, now);
        infos_.erase(infos_.begin());
    } else if (wantRestart_) {
        SendCommand(out, {"RESTART"}, Awaiting::RestartOk, AnswerTimeoutMs, now);
    } else if (IsPrefix(target_, known_) && known_.size() > target_.size()) {
        SendCommand(out, {"TAKEBACK " + PointText(known_.back())}, Awaiting::TakeBackOk,
                    AnswerTimeoutMs, now);
    } else if (!IsPrefix(known_, target_) && !known_.empty() && !wantMove_) {
        // The game went another way than the program knows; it hears the whole position with
        // the next move request.
        SendCommand(out, {"RESTART"}, Awaiting::RestartOk, AnswerTimeoutMs, now);
    } else if (wantMove_) {
        SendMoveRequest(out, now);
    } else if (wantAbout_) {
        // A program still setting itself up may answer its first ABOUT as late as START.
        aboutTimeoutMs_ = firstAboutMs_ ? std::exchange(firstAboutMs_, 0) : AnswerTimeoutMs;
        SendCommand(out, {"ABOUT"}, Awaiting::About, aboutTimeoutMs_, now);
    }
    return out;
}

void EngineHost::SendCommand(HostActions& out, std::vector<std::string> lines, Awaiting awaiting,
                             std::uint32_t timeoutMs, std::uint32_t now) {
    // Taken before the loop below moves the lines away. Without a space, as in RESTART, the whole
    // line is the word.
    command_ = lines.back().substr(0, lines.back().find(' '));
    for (std::string& line : lines)
        out.push_back({HostAction::Kind::Send, std::move(line)});
    awaiting_ = awaiting;
    deadline_ = now + timeoutMs;
    lastActivity_ = now;
    anyActivity_ = true;
    chatter_ = 0;
}

void EngineHost::SendMoveRequest(HostActions& out, std::uint32_t now) {
    std::vector<std::string> lines{"INFO time_left " + std::to_string(TimeLeft)};
    // TURN adds exactly one stone to what the program holds. If it holds the same position
    // already, or another one, the whole board is sent instead.
    const bool knowsAllButLast = IsPrefix(known_, target_) && known_.size() + 1 == target_.size();
    if (target_.empty()) {
        lines.push_back("BEGIN");
    } else if (knowsAllButLast) {
        lines.push_back("TURN " + PointText(target_.back()));
    } else {
        // The program moves as the side of move n + 1; its own stones are 1, the other's 2.
        const std::size_t n = target_.size();
        lines.push_back("BOARD");
        for (std::size_t k = 1; k <= n; ++k) {
            // With n = 3 the program plays move 4, so move 2 is its own and is sent with 1, while
            // moves 1 and 3 are sent with 2.
            const bool own = k % 2 == (n + 1) % 2;
            lines.push_back(PointText(target_[k - 1]) + (own ? ",1" : ",2"));
        }
        lines.push_back("DONE");
    }
    // Kept apart from target_, which may change before the answer comes; the answer has to be
    // judged against the position that was sent.
    inFlight_ = target_;
    // lines[0] is the INFO line, so this is BEGIN, TURN or BOARD. It replaces the word SendCommand
    // takes from the last line, which would be DONE for a board.
    const std::string word = lines[1].substr(0, lines[1].find(' '));
    SendCommand(out, std::move(lines), Awaiting::Move, turnTimeMs_ + MoveGraceMs, now);
    command_ = word;
}

void EngineHost::Fail(HostActions& out, std::string reason) {
    failed_ = true;
    wantMove_ = false;
    awaiting_ = Awaiting::Nothing;
    out.push_back({HostAction::Kind::Failed, std::move(reason)});
}

void EngineHost::Log(HostActions& out, std::string_view line) {
    ++chatter_;
    // 199 lines are logged, the 200th becomes the note below, and later ones are dropped until a
    // command is sent or a move answered.
    if (chatter_ < MaxChatter)
        out.push_back({HostAction::Kind::Log, std::string(line)});
    else if (chatter_ == MaxChatter)
        out.push_back({HostAction::Kind::Log, "(more output left out)"});
}

HostActions EngineHost::LineReceived(std::string_view rawLine, std::uint32_t now) {
    HostActions out;
    if (failed_ || ended_ || restarting_) return out;
    // An answer is judged by when it came, not by when the timer for its deadline wakes: the
    // timer may run late, or its wake-up wait behind the line in the event loop.
    if (awaiting_ != Awaiting::Nothing && Reached(now, deadline_)) {
        TimedOut(out);
        if (failed_ || restarting_) return out;
    }
    const bool wasAwaiting = awaiting_ != Awaiting::Nothing;
    const std::string_view line = Trim(rawLine);
    const std::string word = FirstWord(line);
    if (aboutLate_ && LateNameAnswer(out, line)) {
        // Taken as the answer to the ABOUT before.
    } else if (line.empty()) {
        // Nothing to say.
    } else if (word == "MESSAGE" || word == "DEBUG") {
        Log(out, line);
    } else if (word == "UNKNOWN") {
        Log(out, line);
        // A program that does not know RESTART, TAKEBACK or ABOUT says so at once.
        if (awaiting_ == Awaiting::RestartOk || awaiting_ == Awaiting::TakeBackOk ||
            awaiting_ == Awaiting::About)
            Refused(out, std::string(line));
    } else if (word == "ERROR") {
        if (awaiting_ == Awaiting::Nothing)
            Log(out, line);
        else
            Refused(out, std::string(line));
    } else if (word == "SUGGEST" && awaiting_ == Awaiting::Move) {
        Log(out, line);
        // The program offers a move and waits to be told to play it; it is its answer only
        // once it plays it.
        if (const auto p = Point(line.substr(7)))
            out.push_back({HostAction::Kind::Send,
                           "PLAY " + std::to_string(p->first) + "," + std::to_string(p->second)});
        else
            Fail(out, "suggested " + Quoted(line.substr(7)) + ", which is not a move");
    } else if (awaiting_ == Awaiting::StartOk) {
        // Anything but OK and the chatter above is no answer a program that speaks the
        // protocol gives to START (an echo of it, a prompt, text of another program), and
        // waiting for the time limit would only make the player wait.
        if (UpperAscii(line) == "OK")
            Accepted();
        else
            Fail(out, "answered START with " + Quoted(line));
    } else if (awaiting_ == Awaiting::RestartOk || awaiting_ == Awaiting::TakeBackOk) {
        if (UpperAscii(line) == "OK")
            Accepted();
        else
            Log(out, line);
    } else if (awaiting_ == Awaiting::Move) {
        if (UpperAscii(line) == "OK")
            Log(out, line);  // late, to a command whose answer was given up on
        else
            MoveAnswer(out, line);
    } else if (awaiting_ == Awaiting::About) {
        if (IsAboutAnswer(line)) {
            awaiting_ = Awaiting::Nothing;
            wantAbout_ = false;
            out.push_back({HostAction::Kind::About, std::string(line)});
        } else {
            AboutNotGiven(out,
                          "answered ABOUT with " + Quoted(line) +
                              ", which is not a list of key=\"value\" fields",
                          false);
        }
    } else {
        Log(out, line);
    }
    // The gap runs from the answer that ended a command; chatter in between holds nothing back.
    if (wasAwaiting && awaiting_ == Awaiting::Nothing) {
        lastActivity_ = now;
        anyActivity_ = true;
    }
    Append(out, Pump(now));
    return out;
}

void EngineHost::Accepted() {
    switch (awaiting_) {
        case Awaiting::StartOk:
            started_ = true;
            gridSize_ = wantedSize_;
            known_.clear();
            wantRestart_ = false;
            infos_ = {"INFO timeout_turn " + std::to_string(turnTimeMs_),
                      "INFO timeout_match 0",
                      "INFO max_memory 0",
                      "INFO game_type 0",
                      "INFO rule 0",
                      "INFO time_left " + std::to_string(TimeLeft)};
            if (!folder_.empty()) infos_.insert(infos_.end() - 1, "INFO folder " + folder_);
            break;
        case Awaiting::RestartOk:
            known_.clear();
            wantRestart_ = false;
            break;
        case Awaiting::TakeBackOk:
            known_.pop_back();
            break;
        default:
            break;
    }
    awaiting_ = Awaiting::Nothing;
}

void EngineHost::RestartInstead(HostActions& out) {
    if (awaiting_ == Awaiting::RestartOk) {
        Restart(out);
        return;
    }
    // Told the whole game anew instead.
    awaiting_ = Awaiting::Nothing;
    // known_ keeps its stones on purpose: were it empty, Pump would drop this flag as needless. If
    // the RESTART fails as well, the branch above replaces the program.
    wantRestart_ = true;
}

void EngineHost::Refused(HostActions& out, const std::string& answer) {
    switch (awaiting_) {
        case Awaiting::StartOk:
            Fail(out, RefusedSizeReason(wantedSize_, answer));
            break;
        case Awaiting::RestartOk:
        case Awaiting::TakeBackOk:
            RestartInstead(out);
            break;
        case Awaiting::Move:
            Fail(out, "answered " + command_ + " with " + Quoted(answer));
            break;
        case Awaiting::About:
            AboutNotGiven(out, "answered ABOUT with " + Quoted(answer), false);
            break;
        case Awaiting::Nothing:
            break;
    }
}

void EngineHost::TimedOut(HostActions& out) {
    switch (awaiting_) {
        case Awaiting::StartOk:
            Fail(out, "did not answer START within " + SecondsText(startTimeoutMs_));
            break;
        case Awaiting::RestartOk:
        case Awaiting::TakeBackOk:
            RestartInstead(out);
            break;
        case Awaiting::Move:
            Fail(out, "did not answer within " + SecondsText(turnTimeMs_ + MoveGraceMs));
            break;
        case Awaiting::About:
            AboutNotGiven(out, "did not answer ABOUT within " + SecondsText(aboutTimeoutMs_), true);
            break;
        case Awaiting::Nothing:
            break;
    }
}

void EngineHost::Restart(HostActions& out) {
    restarting_ = true;
    awaiting_ = Awaiting::Nothing;
    out.push_back({HostAction::Kind::Send, "END"});
    out.push_back({HostAction::Kind::RestartProgram, {}});
}

void EngineHost::AbandonMove(HostActions& out) {
    // The protocol has no way to stop a program's think, and waiting it out would leave the
    // game standing for up to the whole time per move: the program is started anew instead.
    if (awaiting_ == Awaiting::Move) Restart(out);
}

void EngineHost::MoveAnswer(HostActions& out, std::string_view line) {
    const auto p = Point(line);
    awaiting_ = Awaiting::Nothing;
    chatter_ = 0;
    const MoveCode move = p ? MakeMoveCode(p->first + 1, p->second + 1) : 0;
    const bool onBoard = p && p->first < gridSize_ && p->second < gridSize_;
    const bool free = std::find(inFlight_.begin(), inFlight_.end(), move) == inFlight_.end();
    if (!p) {
        Fail(out, "answered " + Quoted(line) + ", which is not a move");
    } else if (!onBoard) {
        Fail(out, "answered " + std::string(Trim(line)) + ", which is off the board");
    } else if (!free) {
        Fail(out, "answered " + std::string(Trim(line)) + ", which is already taken");
    } else {
        known_ = inFlight_;
        known_.push_back(move);
        target_ = known_;
        wantMove_ = false;
        out.push_back({HostAction::Kind::Move, {}, MoveX(move), MoveY(move)});
    }
}

}  // namespace quintrix
