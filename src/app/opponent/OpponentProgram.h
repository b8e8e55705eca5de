// An opponent program in play: the protocol's host driven by the program's output and by the
// platform's clock and timers, over a child process that the platform starts. The main window asks
// it for moves and hears of them, or of the failure that ends the program's part in the game,
// through two callbacks.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/OptionDefaults.h"
#include "host/EngineHost.h"
#include "host/LineSplitter.h"
#include "host/OutputFlood.h"
#include "platform/ChildProcess.h"

namespace quintrix {

// Who plays the computer's side: a program (an empty path: the built-in player) and its time
// per move in milliseconds.
struct OpponentChoice {
    std::string Program;
    std::uint32_t TurnTime = DefaultTurnTime;
    bool operator==(const OpponentChoice&) const = default;
};

class Platform;

// The three things an opponent program needs of the platform (Platform.h says what each does).
struct OpponentServices {
    std::function<std::unique_ptr<ChildProcess>(const std::vector<std::string>& arguments,
                                                ChildProcessEvents events)>
        StartChildProcess;
    std::function<std::uint32_t()> GetTickCount;
    std::function<void(std::uint32_t ms, std::function<void()> callback)> SingleShot;
};

// The platform's own; `platform` must outlive what they are given to.
OpponentServices ServicesOf(Platform& platform);

class OpponentProgram {
public:
    struct Events {
        std::function<void(int x, int y)> Moved;             // a board point, from 1
        std::function<void(const std::string& why)> Failed;  // "did not answer within 6 s"
        std::function<void(const std::string& text)> About;  // the answer to ABOUT
        // A Windows program's Wine has prepared its prefix: the program answered START, or
        // failed.
        std::function<void()> WineReady;
        // A line of what the program tells of its thinking, as it printed it: its MESSAGE and
        // DEBUG lines and whatever it writes to its standard error.
        std::function<void(std::string_view line)> Thinking;
    };

    // Starts `program` at once; its failures arrive through events.Failed.
    OpponentProgram(OpponentServices services, std::string program, std::uint32_t turnTimeMs,
                    Events events);
    // Ends the program: END, a moment's grace, then it and every process it made are killed.
    ~OpponentProgram();
    OpponentProgram(const OpponentProgram&) = delete;
    OpponentProgram& operator=(const OpponentProgram&) = delete;

    void NewGame(int gridSize);
    void RequestMove(const HostPosition& position);
    void SetPosition(const HostPosition& position);
    void About();
    // Asks the program's name for the status line; no answer is no failure.
    void AskName();
    // The folder the program may keep its files in, told to it after each START.
    void SetDataFolder(const std::string& folder) { host_.SetDataFolder(folder); }

    // The program as it was started: its path.
    const std::string& Path() const { return program_; }
    std::uint32_t TurnTime() const { return turnTimeMs_; }
    // The program's file name, as the messages name it.
    std::string Name() const;
    // The name the program gave in its answer to ABOUT, else its file name: what the status line
    // shows.
    std::string ShownName() const { return aboutName_.empty() ? Name() : aboutName_; }
    bool HasFailed() const { return host_.HasFailed(); }
    // A Windows program waits while Wine builds its prefix, on its first start for this user.
    bool PreparingWine() const { return preparingWine_; }

    // Why `program`, a Windows program, cannot run here, after its name in a message ("is a
    // program for Windows, ..."): Wine is not installed, or runs only 64-bit programs and this
    // is a 32-bit one. "" for a program Wine runs, and for every other program.
    static std::string WineProblem(const std::string& program);
    // The file name of `program`, as the messages name it.
    static std::string FileName(const std::string& program);

private:
    void StartProcess();
    void StopProcess();
    // Carries out the host's actions; false when this object was ended by a callback meanwhile.
    bool Carry(const HostActions& actions);
    void ArmTimer();
    void Output(std::string_view bytes);
    void ErrorOutput(std::string_view bytes);
    // Gives the program up when `bytes` make a flood; true when it did.
    bool Flooded(std::string_view bytes);
    void Ended(const std::string& how);

    OpponentServices services_;
    std::string program_;
    std::uint32_t turnTimeMs_;
    Events events_;
    EngineHost host_;
    LineSplitter splitter_;
    LineSplitter errorSplitter_;  // its standard error, for the thinking it reports there
    OutputFlood flood_;
    std::unique_ptr<ChildProcess> process_;
    std::string aboutName_;  // from name="..." of its answer to ABOUT
    unsigned starts_ = 0;    // how many processes have been started
    bool preparingWine_ = false;
    std::optional<std::uint32_t> armedFor_;  // the wake-up a timer is already set for
    // Shared with the callbacks given out, which do nothing once this object is gone.
    std::shared_ptr<OpponentProgram*> self_;
};

}  // namespace quintrix
