// The opponent program's driver: lines in, actions out, one timer for every deadline and gap.
#include "app/opponent/OpponentProgram.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "game/ProtocolText.h"
#include "platform/ChildProcess.h"
#include "platform/Platform.h"
#include "platform/WindowsProgram.h"

namespace quintrix {

namespace {

// A MESSAGE or DEBUG line: the protocol's words for what a program says of itself.
bool IsLogLine(std::string_view line) {
    // A line that is empty or all blanks holds no word and is no log line. Otherwise the first
    // word decides, in any letter case: "  message depth 8" counts as MESSAGE.
    const std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string_view::npos) return false;
    line.remove_prefix(start);
    // With no blank after the word, find_first_of gives npos and substr takes the rest of the
    // line, so a lone "debug" counts too.
    const std::string word = UpperAscii(line.substr(0, line.find_first_of(" \t")));
    return word == "MESSAGE" || word == "DEBUG";
}

}  // namespace

OpponentServices ServicesOf(Platform& platform) {
    return {.StartChildProcess =
                [&platform](const std::vector<std::string>& arguments, ChildProcessEvents events) {
                    return platform.StartChildProcess(arguments, std::move(events));
                },
            .GetTickCount = [&platform] { return platform.GetTickCount(); },
            .SingleShot =
                [&platform](std::uint32_t ms, std::function<void()> callback) {
                    platform.SingleShot(ms, std::move(callback));
                }};
}

OpponentProgram::OpponentProgram(OpponentServices services, std::string program,
                                 std::uint32_t turnTimeMs, Events events)
    : services_(std::move(services)),
      program_(std::move(program)),
      turnTimeMs_(turnTimeMs),
      events_(std::move(events)),
      host_(turnTimeMs),
      self_(std::make_shared<OpponentProgram*>(this)) {
    // Started last, when self_ and events_ are in place: the callbacks given to the process hold
    // weak copies of self_.
    StartProcess();
}

// Clearing the shared pointer first silences every callback given out, even one that comes while
// the process is being stopped. The host's last lines are written directly, not through Carry,
// which would call events_ and arm a timer.
OpponentProgram::~OpponentProgram() {
    *self_ = nullptr;
    for (const HostAction& action : host_.End())
        if (process_ && action.What == HostAction::Kind::Send)
            process_->Write(action.Text + "\r\n");
    StopProcess();
}

std::string OpponentProgram::Name() const {
    return FileName(program_);
}

std::string OpponentProgram::FileName(const std::string& program) {
    const std::string name = std::filesystem::path(program).filename().string();
    // A path that ends in a slash has an empty file name; the whole text then serves as the name.
    return name.empty() ? program : name;
}

namespace {

// The program's file as the start finds it: a bare name on the PATH.
std::string ProgramFile(const std::string& program) {
    // A name with a slash is taken as a path as it stands; only a bare name is looked up.
    if (program.find('/') != std::string::npos) return program;
    const char* path = std::getenv("PATH");
    return FindOnPath(program, path ? path : "");
}

}  // namespace

std::string OpponentProgram::WineProblem(const std::string& program) {
    const std::string file = ProgramFile(program);
    if (!IsWindowsProgram(file)) return {};
    if (FindWine().empty()) return NoWineReason();
    // Whether Wine lacks 32-bit support matters, and is asked, only for a 32-bit program.
    if (WindowsProgramBits(file) == 32 && WineLacks32Bits()) return No32BitWineReason();
    return {};
}

void OpponentProgram::StartProcess() {
    // Counted before the Wine check, so a start given up there counts as well. Output compares
    // this number to notice a restart.
    ++starts_;
    if (IsWindowsProgram(ProgramFile(program_))) {
        if (std::string why = WineProblem(program_); !why.empty()) {
            // Given up from the event loop: the caller is not ready for it before this returns.
            std::weak_ptr<OpponentProgram*> weak = self_;
            services_.SingleShot(0, [weak, why] {
                if (const auto self = weak.lock(); self && *self)
                    (*self)->Carry((*self)->host_.GiveUp(why));
            });
            // process_ stays null here, so Carry drops whatever the host wants sent before the
            // give-up arrives.
            return;
        }
        // Asked before the process starts, because Wine creates its prefix on the first run. A
        // restart keeps the timeout set here.
        if (starts_ == 1 && WinePrefixIsNew(CurrentWinePrefix())) {
            preparingWine_ = true;
            host_.SetStartTimeout(WinePrepareTimeoutMs);
        }
    }
    // Half a line left by an old process must not be joined to the first line of the new one, and
    // its output must not count towards the new one's flood.
    splitter_ = LineSplitter{};
    errorSplitter_ = LineSplitter{};
    flood_ = OutputFlood{};
    std::weak_ptr<OpponentProgram*> weak = self_;
    ChildProcessEvents events;
    events.Output = [weak](std::string_view bytes) {
        if (const auto self = weak.lock(); self && *self) (*self)->Output(bytes);
    };
    // Its standard error counts towards a flood as much as its output.
    events.ErrorOutput = [weak](std::string_view bytes) {
        if (const auto self = weak.lock(); self && *self) (*self)->ErrorOutput(bytes);
    };
    events.Ended = [weak](const std::string& how) {
        if (const auto self = weak.lock(); self && *self) (*self)->Ended(how);
    };
    process_ = services_.StartChildProcess({program_}, std::move(events));
}

void OpponentProgram::StopProcess() {
    if (process_) process_->End();
    process_.reset();
}

// This and the requests below work alike: the host turns the request and the current tick count
// into actions, and Carry performs them. Answers come back later through Output.
void OpponentProgram::NewGame(int gridSize) {
    Carry(host_.NewGame(gridSize, services_.GetTickCount()));
}

void OpponentProgram::RequestMove(const HostPosition& position) {
    Carry(host_.RequestMove(position, services_.GetTickCount()));
}

void OpponentProgram::SetPosition(const HostPosition& position) {
    Carry(host_.SetPosition(position, services_.GetTickCount()));
}

void OpponentProgram::About() {
    Carry(host_.About(services_.GetTickCount()));
}

void OpponentProgram::AskName() {
    Carry(host_.AskName(services_.GetTickCount()));
}

void OpponentProgram::Output(std::string_view bytes) {
    // The raw bytes are checked before they are split, so a flood without a single line end is
    // measured too.
    if (Flooded(bytes)) return;
    // A line may have the program started anew; the rest of what the old one wrote is not the
    // new one's.
    const unsigned starts = starts_;
    for (const std::string& line : splitter_.Feed(bytes)) {
        if (events_.Thinking && IsLogLine(line)) events_.Thinking(line);
        // False means this object is gone, so starts_ may not even be read: this check has to come
        // before the next one.
        if (!Carry(host_.LineReceived(line, services_.GetTickCount()))) return;
        if (starts_ != starts) return;
    }
}

void OpponentProgram::ErrorOutput(std::string_view bytes) {
    if (Flooded(bytes)) return;
    // Each line here goes to Thinking, whatever its first word, and none reaches the host as an
    // answer.
    for (const std::string& line : errorSplitter_.Feed(bytes))
        if (events_.Thinking) events_.Thinking(line);
}

bool OpponentProgram::Flooded(std::string_view bytes) {
    if (!flood_.Arrived(bytes, host_.Asking(), services_.GetTickCount())) return false;
    // A callback may end this object in here, so callers return at once on true and touch no
    // member.
    Carry(host_.GiveUp("floods its output"));
    return true;
}

void OpponentProgram::Ended(const std::string& how) {
    // Dropped before the host is told: lines it wants sent now have no process to go to unless a
    // restart makes a new one.
    process_.reset();
    Carry(host_.ProgramEnded(how, services_.GetTickCount()));
}

// Performs the actions in order. A callback may destroy this object, so after each one alive() is
// asked, and on false every caller must leave the members alone.
bool OpponentProgram::Carry(const HostActions& actions) {
    // A local copy, so that alive() can still be asked when the members no longer exist.
    const std::weak_ptr<OpponentProgram*> weak = self_;
    const auto alive = [&weak] {
        const auto self = weak.lock();
        return self && *self;
    };
    for (const HostAction& action : actions) {
        switch (action.What) {
            case HostAction::Kind::Send:
                if (process_) process_->Write(action.Text + "\r\n");
                break;
            case HostAction::Kind::Log:
                // The program chooses this text; escaping keeps its control bytes from acting on
                // the terminal.
                std::fprintf(stderr, "%s: %s\n", EscapeControlBytes(Name()).c_str(),
                             EscapeControlBytes(action.Text).c_str());
                break;
            case HostAction::Kind::RestartProgram:
                StopProcess();
                StartProcess();
                // The host's actions for the new process are carried out before the rest of this
                // list.
                if (!Carry(host_.ProgramRestarted(services_.GetTickCount()))) return false;
                break;
            case HostAction::Kind::Failed:
                // The process gets its closing lines and is stopped before the callback hears of
                // the failure.
                for (const HostAction& end : host_.End())
                    if (process_) process_->Write(end.Text + "\r\n");
                StopProcess();
                if (events_.Failed) events_.Failed(action.Text);
                if (!alive()) return false;
                break;
            case HostAction::Kind::Move:
                if (events_.Moved) events_.Moved(action.X, action.Y);
                if (!alive()) return false;
                break;
            case HostAction::Kind::About:
                // An answer without a name leaves the earlier one in place.
                if (const auto name = AboutName(action.Text)) aboutName_ = *name;
                preparingWine_ = false;
                if (events_.About) events_.About(action.Text);
                if (!alive()) return false;
                break;
        }
    }
    ArmTimer();
    if (preparingWine_ && (host_.Started() || host_.HasFailed())) {
        // Cleared before the callback: a request made from inside it runs Carry again, which would
        // otherwise report WineReady twice.
        preparingWine_ = false;
        if (events_.WineReady) events_.WineReady();
        if (!alive()) return false;
    }
    return true;
}

void OpponentProgram::ArmTimer() {
    const auto wake = host_.NextWake();
    if (!wake) return;
    // Signed differences stay right when the tick count wraps: at 0xFFFFFFF0, a wake at 0x00000010
    // is 32 ms ahead. With a timer set for 5000 and the time at 4000, a wake at 6000 needs no new
    // timer, but one at 4500 does.
    const std::uint32_t now = services_.GetTickCount();
    // A timer set for an earlier moment wakes us in time: the next one is set from there.
    if (armedFor_ && static_cast<std::int32_t>(*wake - *armedFor_) >= 0 &&
        static_cast<std::int32_t>(*armedFor_ - now) >= 0)
        return;
    // A moment already past gives a negative delay and becomes a timer of 0 ms.
    const auto delay = static_cast<std::int32_t>(*wake - now);
    armedFor_ = *wake;
    std::weak_ptr<OpponentProgram*> weak = self_;
    // An earlier timer is not cancelled when this one replaces it; it still fires and ticks the
    // host.
    services_.SingleShot(delay > 0 ? static_cast<std::uint32_t>(delay) : 0, [weak] {
        const auto self = weak.lock();
        if (!self || !*self) return;
        OpponentProgram& program = **self;
        // Cleared before Carry arms again: if it still equalled the current tick, ArmTimer would
        // take this spent timer for a pending one and set no other.
        program.armedFor_.reset();
        program.Carry(program.host_.Tick(program.services_.GetTickCount()));
    });
}

}  // namespace quintrix
