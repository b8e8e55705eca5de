// An opponent program in play: the protocol's host driven by the program's output and by the
// platform's timers, over a child process that the platform starts. The main window asks it for
// moves and hears of them, or of the failure that ends the program's part in the game, through
// two callbacks.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/OptionDefaults.h"
#include "host/EngineHost.h"
#include "host/LineSplitter.h"
#include "host/OutputFlood.h"
#include "platform/Platform.h"

namespace quintrix {

// Who plays the computer's side: a program (an empty path: the built-in player) and its time
// per move in milliseconds.
struct OpponentChoice {
    std::string Program;
    std::uint32_t TurnTime = DefaultTurnTime;
    bool operator==(const OpponentChoice&) const = default;
};

class OpponentProgram {
public:
    struct Events {
        std::function<void(int x, int y)> Moved;             // a board point, from 1
        std::function<void(const std::string& why)> Failed;  // "did not answer within 6 s"
        std::function<void(const std::string& text)> About;  // the answer to ABOUT
        // A line of what the program tells of its thinking, as it printed it: its MESSAGE and
        // DEBUG lines and whatever it writes to its standard error.
        std::function<void(std::string_view line)> Thinking;
    };

    // Starts `program` at once; its failures arrive through events.Failed.
    OpponentProgram(Platform& platform, std::string program, std::uint32_t turnTimeMs,
                    Events events);
    // Ends the program: END, a moment's grace, then it and every process it made are killed.
    ~OpponentProgram();
    OpponentProgram(const OpponentProgram&) = delete;
    OpponentProgram& operator=(const OpponentProgram&) = delete;

    void NewGame(int gridSize);
    void RequestMove(const HostPosition& position);
    void SetPosition(const HostPosition& position);
    void About();

    // The program as it was started: its path.
    const std::string& Path() const { return program_; }
    std::uint32_t TurnTime() const { return turnTimeMs_; }
    // The program's file name, as the messages name it.
    std::string Name() const;
    bool HasFailed() const { return host_.HasFailed(); }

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

    Platform& platform_;
    std::string program_;
    std::uint32_t turnTimeMs_;
    Events events_;
    EngineHost host_;
    LineSplitter splitter_;
    LineSplitter errorSplitter_;  // its standard error, for the thinking it reports there
    OutputFlood flood_;
    std::unique_ptr<ChildProcess> process_;
    unsigned starts_ = 0;                    // how many processes have been started
    std::optional<std::uint32_t> armedFor_;  // the wake-up a timer is already set for
    // Shared with the callbacks given out, which do nothing once this object is gone.
    std::shared_ptr<OpponentProgram*> self_;
};

}  // namespace quintrix
