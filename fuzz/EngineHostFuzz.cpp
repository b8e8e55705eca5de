// Feeds any bytes to the host as an opponent program's output, one line per LF, while a small
// driver plays the game's part through the host's public calls, and checks what the window
// relies on: every line sent is one line, a move is one the game wanted, on its board and on a
// free point, an ABOUT answer is a list of fields, and a failure comes once.
// Lines that begin with '#' are the driver's, not the program's: "#n" a new game on the other
// size, "#u" an undo of two moves, "#a" ABOUT, "#t" the clock past every deadline, "#e" the
// program ending by itself.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/Board.h"
#include "host/EngineHost.h"

namespace quintrix {
namespace {

class Driver {
public:
    void Run(std::string_view bytes) {
        Carry(host_.NewGame(size_, now_));
        while (!bytes.empty()) {
            const auto end = bytes.find('\n');
            const std::string_view line = bytes.substr(0, end);
            bytes = end == std::string_view::npos ? std::string_view() : bytes.substr(end + 1);
            now_ += 3;
            if (line.starts_with('#'))
                Command(line.substr(1));
            else
                Carry(host_.LineReceived(line, now_));
            if (const auto wake = host_.NextWake();
                wake && static_cast<std::int32_t>(now_ - *wake) >= 0)
                Carry(host_.Tick(now_));
        }
        Carry(host_.End());
    }

private:
    void Command(std::string_view what) {
        if (what == "n") {
            size_ = size_ == 15 ? MinGridSize : 15;
            position_.clear();
            Carry(host_.NewGame(size_, now_));
        } else if (what == "u") {
            position_.resize(position_.size() >= 2 ? position_.size() - 2 : 0);
            Carry(host_.SetPosition(position_, now_));
            HumanMoves();
        } else if (what == "a") {
            Carry(host_.About(now_));
        } else if (what == "t") {
            now_ += EngineHost::StartTimeoutMs + 1;
            Carry(host_.Tick(now_));
        } else if (what == "e") {
            Carry(host_.ProgramEnded("ended with exit status 1", now_));
        }
    }

    // The human plays the first free point and asks the program for its reply.
    void HumanMoves() {
        for (int x = 1; x <= size_; ++x)
            for (int y = 1; y <= size_; ++y)
                if (Free(MakeMoveCode(x, y))) {
                    position_.push_back(MakeMoveCode(x, y));
                    if (!Full()) Carry(host_.RequestMove(position_, now_));
                    return;
                }
    }

    bool Free(MoveCode move) const {
        return std::find(position_.begin(), position_.end(), move) == position_.end();
    }
    bool Full() const { return position_.size() >= static_cast<std::size_t>(size_ * size_); }

    void Carry(const HostActions& actions) {
        for (const HostAction& action : actions) {
            switch (action.What) {
                case HostAction::Kind::Send:
                    if (action.Text.empty() || action.Text.find_first_of(std::string_view(
                                                   "\r\n\0", 3)) != std::string::npos)
                        __builtin_trap();
                    break;
                case HostAction::Kind::Move: {
                    const MoveCode move = MakeMoveCode(action.X, action.Y);
                    if (!wanted_ || action.X < 1 || action.X > size_ || action.Y < 1 ||
                        action.Y > size_ || !Free(move))
                        __builtin_trap();
                    position_.push_back(move);
                    if (host_.Known() != position_) __builtin_trap();
                    if (!Full()) HumanMoves();
                    break;
                }
                case HostAction::Kind::Failed:
                    if (failed_ || action.Text.empty() || !host_.HasFailed()) __builtin_trap();
                    failed_ = true;
                    break;
                case HostAction::Kind::About:
                    if (!IsAboutAnswer(action.Text)) __builtin_trap();
                    break;
                case HostAction::Kind::RestartProgram:
                    Carry(host_.ProgramRestarted(now_));
                    break;
                case HostAction::Kind::Log:
                    break;
            }
        }
        // The first move of a game is asked for once its START is sent.
        if (!failed_ && position_.empty() && !asked_) {
            asked_ = true;
            Carry(host_.RequestMove(position_, now_));
        }
        wanted_ = host_.MoveWanted();
    }

    EngineHost host_{1000};
    int size_ = 15;
    std::uint32_t now_ = 0;
    HostPosition position_;
    bool wanted_ = false;
    bool failed_ = false;
    bool asked_ = false;
};

}  // namespace
}  // namespace quintrix

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    quintrix::Driver().Run(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
