// Tests of the protocol's host side: every rule of hosting a program, as a scripted transcript of
// what the game asks, what the program prints, how the time passes and what the host does.
#include <gtest/gtest.h>

#include <deque>
#include <sstream>
#include <string>
#include <vector>

#include "host/EngineHost.h"
#include "host/LineSplitter.h"

namespace quintrix {

namespace {

// Plays scripted conversations against the host on a simulated clock, so limits of seconds or
// minutes are tested without real waiting. An event step calls the host with the current simulated
// time, the actions it returns join one queue, and an expectation step takes the front of that
// queue and compares it as text. The queue must be empty before the next event, so a surplus
// action fails just as a missing one does. What the program prints passes through a line splitter
// that lives as long as the script. One table of scripts covers the rules; the later tests change
// the time limits, flood the host with lines or check the text helpers.
constexpr std::uint32_t TurnTime = 5000;

// One transcript step:
//   new N | move P... | set P... | about | end | ended HOW | restarted | wait MS | late MS
//       what the game asks or what happens (P: 0-based "x,y" points in playing order; late:
//       the time passes with no wake-up, as when a timer or the event loop runs late);
//   ready N: a new game on a board of N, taken by the program, and every INFO sent;
//   handshake N: START N sent, taken, and every INFO sent;
//   < LINE, << BYTES      what the program prints (LINE gets CR LF; BYTES take \r and \n);
//   > LINE | = x,y | ! REASON | ~ LOG | ? ABOUT | restart
//       what the host must do next, in order: send, move, fail, log, about, restart the program.
// Every action of the host must be expected, in order, before the next event.
class Transcript {
public:
    // The turn time is in milliseconds. The handshake step expects the default of 5000 in its
    // text, so a script with another turn time has to spell its handshake out.
    explicit Transcript(std::uint32_t turnTime = TurnTime) : host_(turnTime) {}

    // Steps share one host, one clock and one queue, so a step's meaning depends on those before
    // it.
    void Run(const std::vector<std::string>& steps) {
        for (const std::string& step : steps) {
            Step(step);
            // FAIL() inside Step leaves only Step itself. Without this check the script would go
            // on after a mistyped step and report misleading failures.
            if (testing::Test::HasFatalFailure()) return;
        }
        // There is no further event to trigger the check, so actions left over from the last step
        // are caught here.
        ExpectNothingMore("the end");
    }

    // Lets a test set host options before Run. They have to be in place before the step that sends
    // the command they affect.
    EngineHost& Host() { return host_; }
    std::uint32_t Now() const { return now_; }

private:
    // Reads points up to the end of the step. No points give an empty position, which is how a
    // bare "move" asks the program to open and a bare "set" clears the board.
    static HostPosition Points(std::istringstream& in) {
        HostPosition position;
        std::string point;
        while (in >> point) {
            // Scripts count from 0 as the protocol text does, while move codes count from 1: "7,7"
            // becomes MakeMoveCode(8, 8).
            const auto comma = point.find(',');
            position.push_back(MakeMoveCode(std::stoi(point.substr(0, comma)) + 1,
                                            std::stoi(point.substr(comma + 1)) + 1));
        }
        return position;
    }

    // Turns \r and \n written as two characters into the control bytes; another escaped character
    // stands for itself. Bytes that are already real line ends, as in the "y" script, pass through
    // unchanged.
    static std::string Unescape(const std::string& text) {
        std::string out;
        for (std::size_t i = 0; i < text.size(); ++i) {
            // A backslash at the very end has nothing to escape and is kept as it is, which also
            // keeps the index inside the text.
            if (text[i] == '\\' && i + 1 < text.size()) {
                const char c = text[++i];
                out.push_back(c == 'r' ? '\r' : c == 'n' ? '\n' : c);
            } else {
                out.push_back(text[i]);
            }
        }
        return out;
    }

    // Writes an action in the notation of the expectation steps, so that one string comparison
    // checks both its kind and its content.
    static std::string Describe(const HostAction& a) {
        switch (a.What) {
            case HostAction::Kind::Send:
                return "> " + a.Text;
            case HostAction::Kind::Move:
                // The action counts from 1 and the script from 0, so X = 8, Y = 8 reads "= 7,7".
                return "= " + std::to_string(a.X - 1) + "," + std::to_string(a.Y - 1);
            case HostAction::Kind::Failed:
                return "! " + a.Text;
            case HostAction::Kind::Log:
                return "~ " + a.Text;
            case HostAction::Kind::About:
                return "? " + a.Text;
            case HostAction::Kind::RestartProgram:
                return "restart";
        }
        // Reached only by a value outside the listed kinds; as "?" with no text it matches none of
        // the expectations in the table.
        return "?";
    }

    // Appends behind what is already waiting, so actions of several host calls within one step
    // stay in the order they were made.
    void Take(HostActions actions) {
        for (HostAction& a : actions)
            pending_.push_back(std::move(a));
    }

    // Reports each leftover as a non-fatal failure, so one run shows them all along with the step
    // they preceded.
    void ExpectNothingMore(const std::string& before) {
        for (const HostAction& a : pending_)
            ADD_FAILURE() << "unexpected action before \"" << before << "\": " << Describe(a);
        // Emptied after reporting, or the same leftovers would be matched against the expectations
        // that follow and blamed a second time.
        pending_.clear();
    }

    // Checks one action only. Order matters: the right action in the wrong place fails too.
    void Expect(const std::string& wanted) {
        if (pending_.empty()) {
            // The return is needed as well as the failure, because front() on an empty deque is
            // undefined.
            ADD_FAILURE() << "expected \"" << wanted << "\", the host did nothing more";
            return;
        }
        // The action is removed even when it differs, so the expectations after it still line up
        // with the actions after it.
        EXPECT_EQ(Describe(pending_.front()), wanted);
        pending_.pop_front();
    }

    // Moves the clock from one wake-up the host asks for to the next, as a punctual timer would,
    // and ticks at each. A single jump to the end would hide when things happen: the INFO lines
    // need a tick per gap.
    void Wait(std::uint32_t ms) {
        // May wrap past zero; unsigned arithmetic makes that well defined.
        const std::uint32_t until = now_ + ms;
        for (;;) {
            const auto wake = host_.NextWake();
            // Times are compared by the sign of their difference, because the clock wraps. Waiting
            // 20000 from 4294960000 gives until = 12704. For a wake at 4294965000 the difference
            // is 15000 modulo 2^32, so it is due, although as a plain number it is larger than
            // until. This holds while the two are less than 2^31 ms apart.
            if (!wake || static_cast<std::int32_t>(until - *wake) < 0) break;
            // After a "late" step the wake-up can lie in the past. The tick then happens at the
            // present time, as the clock must not run backwards.
            if (static_cast<std::int32_t>(*wake - now_) > 0) now_ = *wake;
            const HostActions actions = host_.Tick(now_);
            // A tick that does nothing and leaves the same wake-up standing would repeat forever
            // at the same instant.
            if (actions.empty() && host_.NextWake() == wake) break;
            Take(actions);
        }
        // The last wake-up usually falls short of the end, so the clock is set there and the host
        // ticked once more. "wait 0" therefore still gives one tick.
        now_ = until;
        Take(host_.Tick(now_));
    }

    // Needs START to be waiting at the front of the queue. From the program's OK it takes 140 ms:
    // six gaps of 20 ms, each followed by one INFO, and a seventh.
    void Handshake(const std::string& size) {
        Step("> START " + size);
        Step("< OK");
        for (const char* info :
             {"INFO timeout_turn 5000", "INFO timeout_match 0", "INFO max_memory 0",
              "INFO game_type 0", "INFO rule 0", "INFO time_left 2147483647"}) {
            // The host keeps 20 ms between these lines. The wait is itself an event, so an INFO
            // sent too early fails here.
            Step("wait 20");
            Step(std::string("> ") + info);
        }
        // Lets the gap after the last INFO pass, so a command asked for by the next step can go
        // out at once.
        Step("wait 20");
    }

    // Splits at the first blank only. In "<   7 , 7  " the word is "<" and the rest keeps its
    // other blanks, so the host sees them.
    void Step(const std::string& step) {
        const std::string word = step.substr(0, step.find(' '));
        const std::string rest = step.size() > word.size() ? step.substr(word.size() + 1) : "";
        // Expectations are handled before the check for leftovers, since they are what empties the
        // queue.
        if (word == ">" || word == "=" || word == "!" || word == "~" || word == "?" ||
            word == "restart") {
            // The whole step is passed on, mark included, as Describe puts the same mark in front.
            Expect(step);
            return;
        }
        // Also ahead of the check for leftovers: START is still in the queue here, and the
        // handshake's first step takes it.
        if (word == "handshake") {
            // START is what the host did last.
            Handshake(rest);
            return;
        }
        // From here on the step is an event, so whatever the previous one caused must have been
        // expected by now.
        ExpectNothingMore(step);
        std::istringstream in(rest);
        if (word == "new") {
            Take(host_.NewGame(std::stoi(rest), now_));
        } else if (word == "ready") {
            // Goes through Step again, so "ready 15" is exactly "new 15" followed by "handshake
            // 15". It fits only where the host sends START straight away.
            Step("new " + rest);
            Handshake(rest);
        } else if (word == "move") {
            Take(host_.RequestMove(Points(in), now_));
        } else if (word == "set") {
            Take(host_.SetPosition(Points(in), now_));
        } else if (word == "about") {
            Take(host_.About(now_));
        } else if (word == "end") {
            Take(host_.End());
        } else if (word == "ended") {
            // The rest of the step is the reason handed to the host, which the scripts expect back
            // as the text of the failure.
            Take(host_.ProgramEnded(rest, now_));
        } else if (word == "restarted") {
            Take(host_.ProgramRestarted(now_));
        } else if (word == "wait") {
            // Splitting a wait pins a moment. With "wait 19", "wait 1" the second step first
            // demands that nothing happened in 19 ms, so the expected action must come at the
            // 20th.
            Wait(static_cast<std::uint32_t>(std::stoul(rest)));
        } else if (word == "late") {
            // No tick, so the host learns of the lost time only from the next call. "late 6000"
            // and then a line tests that the deadline is also checked on arrival.
            now_ += static_cast<std::uint32_t>(std::stoul(rest));
        } else if (word == "<" || word == "<<") {
            // "<" prints a complete line, while "<<" prints just the bytes given and may stop in
            // mid-line.
            const std::string bytes = word == "<" ? rest + "\r\n" : Unescape(rest);
            // One read can hold several lines or none. "<< 1", "<< 2," and "<< 3\\r" give a line
            // only at the third, "12,3"; the line feed that comes later adds no further line.
            // Lines of one read share the same time.
            for (const std::string& line : splitter_.Feed(bytes))
                Take(host_.LineReceived(line, now_));
        } else {
            // Fatal, unlike the other mismatches, because the steps after a mistyped one have no
            // meaning.
            FAIL() << "unknown step \"" << step << "\"";
        }
    }

    EngineHost host_;
    // Kept across steps, because it holds the start of a line until a later step brings its end.
    LineSplitter splitter_;
    // The wrap comes 7296 ms after the start, so the scripts with long waits, such as 29999 ms,
    // cross it.
    std::uint32_t now_ = 4294960000u;  // near the wrap of the clock, which must not matter
    // Actions the host has taken that no expectation has met yet, oldest first.
    std::deque<HostAction> pending_;
};

// The name becomes part of the test's name, so it must be unique within the table and made of
// letters and digits.
struct TranscriptCase {
    const char* Name;
    std::vector<std::string> Steps;
};

class HostTranscripts : public testing::TestWithParam<TranscriptCase> {};

// A new Transcript for each case gives a new host, splitter and clock, so cases can run alone or
// in any order.
TEST_P(HostTranscripts, HostActsAsScripted) {
    Transcript transcript;
    transcript.Run(GetParam().Steps);
}

// A complete expectation step, mark included. In the scripts it comes before the command of a move
// request, with no wait between the two: unlike the INFO lines of the handshake, both go out in
// the same instant.
const char* const TimeLeft = "> INFO time_left 2147483647";

// clang-format off
const TranscriptCase Cases[] = {
    {"StartThenTheSixInfosOneGapApart", {"ready 15"}},
    {"InfosWaitForTheGap", {"new 15", "> START 15", "< OK", "wait 19", "wait 1",
        "> INFO timeout_turn 5000"}},
    {"HumanOpensTurnAfterTimeLeft", {"ready 15", "move 7,7", TimeLeft, "> TURN 7,7", "< 8,8",
        "= 8,8"}},
    {"ProgramOpensBeginAfterTimeLeft", {"ready 15", "move", TimeLeft, "> BEGIN", "< 7,7", "= 7,7"}},
    {"SecondTurnTellsOnlyTheNewMove", {"ready 15", "move 7,7", TimeLeft, "> TURN 7,7", "< 8,8",
        "= 8,8", "wait 1000", "move 7,7 8,8 6,6", TimeLeft, "> TURN 6,6", "< 5,5", "= 5,5"}},
    {"AnswerCutBetweenReads", {"ready 15", "move 7,7", TimeLeft, "> TURN 7,7", "<< 1", "<< 2,",
        "<< 3\\r", "= 12,3", "<< \\n"}},
    {"CrOnlyLines", {"ready 15", "move 7,7", TimeLeft, "> TURN 7,7",
        "<< MESSAGE a\\rDEBUG b\\r8,8\\r", "~ MESSAGE a", "~ DEBUG b", "= 8,8"}},
    {"LfOnlyLines", {"ready 15", "move 7,7", TimeLeft, "> TURN 7,7", "<< 8,8\\n", "= 8,8"}},
    {"ChatterIsLoggedNotPlayed", {"ready 15", "move", TimeLeft, "> BEGIN",
        "< MESSAGE 3,3 looks good", "~ MESSAGE 3,3 looks good", "< DEBUG depth 4",
        "~ DEBUG depth 4", "< UNKNOWN what", "~ UNKNOWN what", "< 7,7", "= 7,7"}},
    {"BlanksAroundTheMoveAccepted", {"ready 15", "move", TimeLeft, "> BEGIN", "<   7 , 7  ",
        "= 7,7"}},
    {"SuggestAnsweredWithPlay", {"ready 15", "move 7,7", TimeLeft, "> TURN 7,7", "< SUGGEST 8,9",
        "~ SUGGEST 8,9", "> PLAY 8,9", "< 8,9", "= 8,9"}},
    {"ErrorAtStartRefusesTheSize", {"new 21", "> START 21", "< ERROR size not supported",
        "! refused the board size 21x21, saying \"size not supported\""}},
    {"BareErrorAtStartRefusesTheSize", {"new 20", "> START 20", "< ERROR",
        "! refused the board size 20x20"}},
    {"ErrorWordsAtStartMadePrintableAndShort", {"new 20", "> START 20",
        "< error \x1b[31monly 15x15 and 19x19 are supported by this build of the engine, sorry",
        "! refused the board size 20x20, saying \"?[31monly 15x15 and 19x19 are supported by this build of the...\""}},
    {"LateOkAtStartStillAccepted", {"new 15", "> START 15", "wait 29999", "< OK",
        "wait 20", "> INFO timeout_turn 5000"}},
    {"NoOkAtStartFailsAfter30s", {"new 15", "> START 15", "wait 29999", "wait 1",
        "! did not answer START within 30 s"}},
    {"LowerCaseOkAtStartAccepted", {"new 15", "> START 15", "< ok", "wait 20",
        "> INFO timeout_turn 5000"}},
    {"ChatterBeforeStartsOkWaitedOut", {"new 15", "> START 15", "< MESSAGE loading",
        "~ MESSAGE loading", "< DEBUG net 40 MB", "~ DEBUG net 40 MB", "< UNKNOWN x", "~ UNKNOWN x",
        "wait 20000", "< OK", "wait 20", "> INFO timeout_turn 5000"}},
    {"EchoOfStartFailsAtOnce", {"new 15", "> START 15", "< START 15",
        "! answered START with \"START 15\""}},
    {"OkayIsNoOkAtStart", {"new 15", "> START 15", "< OKAY", "! answered START with \"OKAY\""}},
    {"EndlessYesFailsAtStart", {"new 15", "> START 15", "<< y\ny\ny\n",
        "! answered START with \"y\""}},
    {"LongTextAtStartQuotedShort", {"new 15", "> START 15",
        "< Welcome to the engine shell! Type help for a list of commands.",
        "! answered START with \"Welcome to the engine shell! Type help f...\""}},
    {"OffTheBoardAnswer", {"ready 15", "move 7,7", TimeLeft, "> TURN 7,7", "< 25,3",
        "! answered 25,3, which is off the board"}},
    {"OccupiedAnswer", {"ready 15", "move 7,7", TimeLeft, "> TURN 7,7", "< 7,7",
        "! answered 7,7, which is already taken"}},
    {"GarbageAnswer", {"ready 15", "move 7,7", TimeLeft, "> TURN 7,7", "< \x01\x02hello",
        "! answered \"??hello\", which is not a move"}},
    {"NegativeAnswerIsNotAMove", {"ready 15", "move 7,7", TimeLeft, "> TURN 7,7", "< -1,3",
        "! answered \"-1,3\", which is not a move"}},
    {"ErrorEndsAMoveRequest", {"ready 15", "move 7,7", TimeLeft, "> TURN 7,7", "< ERROR no way",
        "! answered TURN with \"ERROR no way\""}},
    {"NoAnswerWithinTurnTimePlusOneSecond", {"ready 15", "move 7,7", TimeLeft, "> TURN 7,7",
        "wait 5999", "wait 1", "! did not answer within 6 s"}},
    {"ProgramEndedMidMove", {"ready 15", "move", TimeLeft, "> BEGIN",
        "ended ended with exit status 139", "! ended with exit status 139"}},
    {"AnswerAfterFailureIgnored", {"ready 15", "move", TimeLeft, "> BEGIN", "wait 6000",
        "! did not answer within 6 s", "< 7,7", "move 7,7 8,8", "wait 1000"}},
    {"NewGameWhileTheProgramThinksStartsItAnew", {"ready 15", "move", TimeLeft, "> BEGIN",
        "wait 1000", "new 15", "> END", "restart", "restarted", "handshake 15", "move", TimeLeft,
        "> BEGIN", "< 3,3", "= 3,3"}},
    {"NewSizeWhileTheProgramThinksStartsItAnew", {"ready 15", "move 7,7", TimeLeft, "> TURN 7,7",
        "new 9", "> END", "restart", "restarted", "> START 9"}},
    {"UndoWhileTheProgramThinksStartsItAnew", {"ready 15", "move 7,7 8,8 6,6", TimeLeft,
        "> BOARD", "> 7,7,2", "> 8,8,1", "> 6,6,2", "> DONE", "wait 2000", "set 7,7 8,8",
        "> END", "restart", "restarted", "handshake 15", "move 7,7 8,8 1,1", TimeLeft, "> BOARD",
        "> 7,7,2", "> 8,8,1", "> 1,1,2", "> DONE", "< 2,2", "= 2,2"}},
    {"OpenedGameWhileTheProgramThinksStartsItAnew", {"ready 15", "move 7,7", TimeLeft,
        "> TURN 7,7", "new 15", "> END", "restart", "restarted", "> START 15", "< OK",
        "set 3,3 4,4", "wait 20", "> INFO timeout_turn 5000"}},
    {"SameRequestWhileTheProgramThinksGoesOn", {"ready 15", "move 7,7", TimeLeft, "> TURN 7,7",
        "wait 1000", "move 7,7", "wait 1000", "< 8,8", "= 8,8"}},
    {"MoveJustInTimeAccepted", {"ready 15", "move 7,7", TimeLeft, "> TURN 7,7", "late 5999",
        "< 8,8", "= 8,8"}},
    {"MoveAfterTheDeadlineRefusedOnArrival", {"ready 15", "move 7,7", TimeLeft, "> TURN 7,7",
        "late 6000", "< 8,8", "! did not answer within 6 s"}},
    {"StartOkAfterTheDeadlineRefusedOnArrival", {"new 15", "> START 15", "late 30100", "< OK",
        "! did not answer START within 30 s"}},
    {"TakebackOkAfterTheDeadlineFallsBack", {"ready 15", "move 7,7", TimeLeft, "> TURN 7,7",
        "< 8,8", "= 8,8", "wait 20", "set 7,7", "> TAKEBACK 8,8", "late 5000", "< OK", "~ OK",
        "> RESTART"}},
    {"GapAfterTheProgramsLastLine", {"ready 15", "move 7,7", TimeLeft, "> TURN 7,7", "< 8,8",
        "= 8,8", "move 7,7 8,8 6,6", "wait 19", "wait 1", TimeLeft, "> TURN 6,6"}},
    {"ChatterWhileIdleHoldsNoCommandBack", {"ready 15", "move 7,7", TimeLeft, "> TURN 7,7", "< 8,8",
        "= 8,8", "wait 20", "< MESSAGE idle", "~ MESSAGE idle", "move 7,7 8,8 6,6", TimeLeft,
        "> TURN 6,6"}},
    {"NewGameOfTheSameSizeIsRestart", {"ready 15", "move", TimeLeft, "> BEGIN", "< 7,7", "= 7,7",
        "wait 20", "new 15", "> RESTART", "< OK", "wait 20", "move", TimeLeft, "> BEGIN"}},
    {"NewGameOnAnEmptyBoardNeedsNothing", {"ready 15", "new 15", "wait 1000", "move", TimeLeft,
        "> BEGIN"}},
    {"NewSizeIsAFreshStart", {"ready 15", "move", TimeLeft, "> BEGIN", "< 7,7", "= 7,7",
        "wait 20", "new 9", "> START 9", "< OK", "wait 20", "> INFO timeout_turn 5000"}},
    {"RestartNotKnownStartsTheProgramAnew", {"ready 15", "move", TimeLeft, "> BEGIN", "< 7,7",
        "= 7,7", "wait 20", "new 15", "> RESTART", "< UNKNOWN RESTART", "~ UNKNOWN RESTART",
        "> END", "restart", "restarted", "> START 15"}},
    {"UndoIsTwoTakebacks", {"ready 15", "move 7,7", TimeLeft, "> TURN 7,7", "< 8,8", "= 8,8",
        "wait 20", "set", "> TAKEBACK 8,8", "< OK", "wait 20", "> TAKEBACK 7,7", "< OK",
        "wait 20", "move 3,3", TimeLeft, "> TURN 3,3"}},
    {"SilentTakebackThenRestartAndBoard", {"ready 15", "move 7,7", TimeLeft, "> TURN 7,7", "< 8,8",
        "= 8,8", "wait 20", "move 7,7 8,8 6,6", TimeLeft, "> TURN 6,6", "< 5,5", "= 5,5",
        "wait 20", "set 7,7 8,8", "> TAKEBACK 5,5", "wait 5000", "> RESTART", "< OK", "wait 20",
        "move 7,7 8,8 1,1", TimeLeft, "> BOARD", "> 7,7,2", "> 8,8,1", "> 1,1,2", "> DONE",
        "< 2,2", "= 2,2"}},
    {"SilentTakebackAndRestartStartTheProgramAnew", {"ready 15", "move 7,7", TimeLeft,
        "> TURN 7,7", "< 8,8", "= 8,8", "wait 20", "set", "> TAKEBACK 8,8", "wait 5000",
        "> RESTART", "wait 5000", "> END", "restart", "restarted", "> START 15", "< OK", "wait 20",
        "> INFO timeout_turn 5000"}},
    {"RefusedTakebackFallsBackAtOnce", {"ready 15", "move 7,7", TimeLeft, "> TURN 7,7", "< 8,8",
        "= 8,8", "wait 20", "set", "> TAKEBACK 8,8", "< ERROR cannot", "wait 20", "> RESTART"}},
    {"OpenedGameSentAsBoardInPlayingOrder", {"ready 15", "set 7,7 8,8 7,8 8,7", "wait 1000",
        "move 7,7 8,8 7,8 8,7 7,9", TimeLeft, "> BOARD", "> 7,7,2", "> 8,8,1", "> 7,8,2",
        "> 8,7,1", "> 7,9,2", "> DONE", "< 7,6", "= 7,6"}},
    {"OpenedGameWithTheProgramToOpenAgain", {"ready 15", "move", TimeLeft, "> BEGIN", "< 7,7",
        "= 7,7", "wait 20", "set 3,3 4,4", "> RESTART", "< OK", "wait 20", "move 3,3 4,4",
        TimeLeft, "> BOARD", "> 3,3,1", "> 4,4,2", "> DONE"}},
    {"OpenedGameThatContinuesTheProgramsGame", {"ready 15", "move", TimeLeft, "> BEGIN", "< 7,7",
        "= 7,7", "wait 20", "set 7,7 8,8", "wait 1000", "move 7,7 8,8", TimeLeft, "> TURN 8,8"}},
    {"AboutGivesTheFirstLine", {"about", "> ABOUT", "< MESSAGE hello", "~ MESSAGE hello",
        "< name=\"x\", version=\"1\"", "? name=\"x\", version=\"1\""}},
    {"AboutUnanswered", {"about", "> ABOUT", "wait 5000", "! did not answer ABOUT within 5 s"}},
    {"AboutEchoedFails", {"about", "> ABOUT", "< ABOUT",
        "! answered ABOUT with \"ABOUT\", which is not a list of key=\"value\" fields"}},
    {"AboutInPlainWordsFails", {"about", "> ABOUT", "< my engine 1.0",
        "! answered ABOUT with \"my engine 1.0\", which is not a list of key=\"value\" fields"}},
    {"AboutNotKnownFailsAtOnce", {"about", "> ABOUT", "< UNKNOWN ABOUT", "~ UNKNOWN ABOUT",
        "! answered ABOUT with \"UNKNOWN ABOUT\""}},
    {"AboutRefusedFails", {"about", "> ABOUT", "< ERROR no", "! answered ABOUT with \"ERROR no\""}},
    {"EndIsEnd", {"ready 15", "move", TimeLeft, "> BEGIN", "end", "> END", "< 7,7", "wait 9000"}},
    {"StrayLinesWhileIdleLogged", {"ready 15", "< 3,3", "~ 3,3", "< ERROR late", "~ ERROR late"}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Rules, HostTranscripts, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<TranscriptCase>& info) {
                             // Names the test after its script; googletest would otherwise number
                             // the cases, and a failure would not tell which rule broke.
                             return std::string(info.param.Name);
                         });

// Drives the host directly, because a script would need an expectation for every logged line.
TEST(EngineHost, FloodOfChatterIsCutInTheLog) {
    EngineHost host(TurnTime);
    std::uint32_t now = 0;
    host.NewGame(15, now);
    host.LineReceived("OK", now);
    // One tick per 20 ms gap, one for each of the six INFO lines. Their actions are dropped, as
    // the scripts already check them.
    for (int i = 0; i < 6; ++i)
        host.Tick(now += 20);
    // A further 20 ms pass the gap after the last INFO. The empty position asks the program to
    // open, and the request is now open for an answer.
    host.RequestMove({}, now += 20);
    int logged = 0;
    // The clock stands still through the flood, so the move deadline cannot end it and only the
    // number of lines counts.
    for (int i = 0; i < 100000; ++i) {
        for (const HostAction& a : host.LineReceived("MESSAGE busy", now))
            logged += a.What == HostAction::Kind::Log;
    }
    // The 100000 lines give 200 Log actions in all, which bounds what a chattering program can add
    // to the log.
    EXPECT_EQ(logged, 200);
    // Cutting the log must not stop the reading: the answer behind the flood still has to be taken
    // as the move.
    const HostActions move = host.LineReceived("7,7", now);
    // Fatal on purpose, as the next line reads the first element.
    ASSERT_EQ(move.size(), 1u);
    // The program's "7,7" counts from 0, the action's coordinates from 1, hence 8, 8.
    EXPECT_EQ(move[0], (HostAction{HostAction::Kind::Move, {}, 8, 8}));
}

// The limit for a move is the turn time plus one second: 250 + 1000 = 1250 ms, so nothing may
// happen at 1249 and the failure must come one millisecond later.
TEST(EngineHost, TurnTimeGoesToTheProgramAndIntoTheDeadline) {
    Transcript transcript(250);
    // The single wait of 200 ms covers the five remaining INFO lines, due at 20 to 100 ms, and
    // leaves the gap after the last one behind.
    transcript.Run({"new 5", "> START 5", "< OK", "wait 20", "> INFO timeout_turn 250", "wait 200",
                    "> INFO timeout_match 0", "> INFO max_memory 0", "> INFO game_type 0",
                    "> INFO rule 0", TimeLeft, "move 2,2", TimeLeft, "> TURN 2,2", "wait 1249",
                    "wait 1", "! did not answer within 1.25 s"});
}

// A program whose runtime sets itself up on its first start gets longer for START, and only
// for START; it counts as started once it has answered.
TEST(EngineHost, LongerStartTimeoutAllowsALateOkAndStillEnds) {
    Transcript late;
    // Set before the game is asked for. It replaces the usual 30 s, so an OK at 179999 ms is still
    // in time.
    late.Host().SetStartTimeout(180000);
    late.Run(
        {"new 15", "> START 15", "wait 179999", "< OK", "wait 20", "> INFO timeout_turn 5000"});
    EXPECT_TRUE(late.Host().Started());
    // A second host, since the first has already had its START answered.
    Transcript silent;
    silent.Host().SetStartTimeout(180000);
    silent.Run(
        {"new 15", "> START 15", "wait 179999", "wait 1", "! did not answer START within 180 s"});
    // Running out of time is no answer, so the host must not count the program as started.
    EXPECT_FALSE(silent.Host().Started());
}

// Asked ABOUT first, as the Test button does, such a program gets as long for it once; then
// ABOUT has its usual deadline again.
TEST(EngineHost, LongerStartTimeoutCoversAFirstAbout) {
    Transcript transcript;
    transcript.Host().SetStartTimeout(180000);
    // The first ABOUT is answered at 179999 ms, far past its usual 5 s. That answer uses up the
    // allowance, so the second one fails at 5000 ms.
    transcript.Run({"about", "> ABOUT", "wait 179999", "< name=\"x\"", "? name=\"x\"", "wait 20",
                    "about", "> ABOUT", "wait 4999", "wait 1",
                    "! did not answer ABOUT within 5 s"});
}

// Form is whether the answer counts as a list of key="value" fields, the condition for ABOUT to
// succeed.
struct AboutFormCase {
    const char* Name;
    const char* Answer;
    bool Form;
};

class AboutForms : public testing::TestWithParam<AboutFormCase> {};

TEST_P(AboutForms, OnlyKeyValueListsAreAnswers) {
    // The answer is added to the message, because the two compared values are only true and false.
    EXPECT_EQ(IsAboutAnswer(GetParam().Answer), GetParam().Form) << GetParam().Answer;
}

// clang-format off
const AboutFormCase AboutFormCases[] = {
    {"FourFields", "name=\"x\", version=\"1.0\", author=\"A, B\", country=\"SI\"", true},
    {"OneField", "name=\"x\"", true},
    {"BlanksAroundEverything", "  name = \"x\" ,version=\"2\"  ", true},
    {"EmptyValue", "name=\"\", version=\"1\"", true},
    {"Echo", "ABOUT", false},
    {"PlainWords", "my engine 1.0", false},
    {"Empty", "", false},
    {"UnquotedValue", "name=x", false},
    {"UnclosedQuote", "name=\"x, version=\"1", false},
    {"TextAfterTheFields", "name=\"x\" and more", false},
    {"TrailingComma", "name=\"x\",", false},
    {"NoKey", "=\"x\"", false},
    {"SemicolonBetween", "name=\"x\"; version=\"1\"", false},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Answers, AboutForms, testing::ValuesIn(AboutFormCases),
                         [](const testing::TestParamInfo<AboutFormCase>& info) {
                             return std::string(info.param.Name);
                         });

TEST(AboutSummary, NameAndVersion) {
    // The comma inside the quoted author belongs to the value and does not end the field.
    EXPECT_EQ(AboutSummary("name=\"pbrain-x\", version=\"2.1\", author=\"A, B\""), "pbrain-x 2.1");
    // Fields are found by key and not by place, and blanks around the equals sign are allowed; the
    // name still comes first in the result.
    EXPECT_EQ(AboutSummary("version=\"3\", name = \"y\""), "y 3");
    EXPECT_EQ(AboutSummary("name=\"z\""), "z");
    // Text without fields is shown as it stands, with the blanks at both ends removed.
    EXPECT_EQ(AboutSummary("  my engine, no fields  "), "my engine, no fields");
    // A key has to match as a whole: "filename" ends in "name" but must not supply it.
    EXPECT_EQ(AboutSummary("filename=\"not this\", name=\"this\""), "this");
}

// Milliseconds are written as seconds with no trailing zeros: 1250 gives "1.25 s" and 600100 gives
// "600.1 s". The timeout messages expected above have the same form.
TEST(SecondsText, WholeAndFractionalSeconds) {
    EXPECT_EQ(SecondsText(6000), "6 s");
    EXPECT_EQ(SecondsText(1250), "1.25 s");
    EXPECT_EQ(SecondsText(600100), "600.1 s");
}

}  // namespace

}  // namespace quintrix
