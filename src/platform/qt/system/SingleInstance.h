// One running instance per user: the lock the program takes at start-up, and the channel beside
// it through which a second start hands the running instance a file to open.
#pragma once

#include <functional>
#include <memory>
#include <string>

class QLocalServer;

namespace quintrix {

// True when another instance of the program already runs; otherwise this process takes the lock
// for `applicationName` and keeps it until it ends. A lock left by a killed process counts as
// free. When no lock can be made (its folder missing, a file, or not writable) the answer is
// false, with the reason on standard error: the program runs without the guard.
bool PreviousInstanceRunning(const std::string& applicationName);

// Whether this process took the lock for `applicationName` (false when it runs without the guard).
bool HoldsInstanceLock(const std::string& applicationName);

// The running instance's end of the channel: a local socket beside the lock, in the user's
// runtime folder, that only the same user can connect to. Each connection hands over one
// absolute file name; anything else is dropped. Make it only while holding the lock, which makes
// the socket file left by a killed instance safe to replace.
class FileHandOver {
public:
    // From now on `onFile` gets, from the event loop, each file name a second start hands over.
    FileHandOver(const std::string& applicationName,
                 std::function<void(const std::string& file)> onFile);
    ~FileHandOver();
    FileHandOver(const FileHandOver&) = delete;
    FileHandOver& operator=(const FileHandOver&) = delete;

    // Whether the channel is open (it is not when its socket could not be made).
    bool Listening() const;

private:
    std::unique_ptr<QLocalServer> server_;
};

// In a second start: hands `absoluteFile` to the instance that runs and waits until it has
// taken it. False, with the reason on standard error, when no running instance took it.
bool HandFileToRunningInstance(const std::string& applicationName, const std::string& absoluteFile);

// The longest file name the channel carries.
constexpr std::size_t MaxHandedFileName = 16 * 1024;

}  // namespace quintrix
