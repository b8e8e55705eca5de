// The pipes between the game and a program it started: the program's output streams, read in
// bounded pieces from the event loop, and its standard input, written without holding up the game.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

class QSocketNotifier;

namespace quintrix {

// One of a program's output streams: read in pieces of at most PieceSize, so that a program
// that floods it costs a bounded buffer, and closed at will, so that a program told to end
// cannot keep the game reading.
class OutputPipe {
public:
    static constexpr std::size_t PieceSize = 64 * 1024;

    OutputPipe();
    ~OutputPipe();
    OutputPipe(const OutputPipe&) = delete;
    OutputPipe& operator=(const OutputPipe&) = delete;

    bool IsValid() const { return read_ >= 0; }
    // The end the program writes to; this program closes its own copy once the program runs.
    int WriteEnd() const { return write_; }
    void CloseWriteEnd();

    // Hands every piece that arrives to `pieces`, from the event loop, until the pipe ends.
    void Listen(std::function<void(std::string_view)> pieces);

    // What is waiting in the pipe, up to `limit` bytes, without waiting for more.
    std::string Rest(std::size_t limit);

    void Close();

private:
    void ReadPiece();

    int read_ = -1;
    int write_ = -1;
    QSocketNotifier* notifier_ = nullptr;
    std::function<void(std::string_view)> pieces_;
};

// The program's standard input: what the program does not take at once waits here, and goes
// when the pipe has room, without holding up the game.
class InputPipe {
public:
    InputPipe();
    ~InputPipe();
    InputPipe(const InputPipe&) = delete;
    InputPipe& operator=(const InputPipe&) = delete;

    bool IsValid() const { return write_ >= 0; }
    int ReadEnd() const { return read_; }
    void CloseReadEnd();

    void Write(std::string_view bytes);
    // The program sees the end of its input once what waits has gone.
    void Close();

private:
    void Flush();
    void CloseNow();

    int read_ = -1;
    int write_ = -1;
    bool closing_ = false;
    std::string pending_;
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace quintrix
