// The program's name for the game to show: asked with ABOUT, and never worth giving the program
// up for.
#include <algorithm>

#include "game/ProtocolText.h"
#include "host/EngineHost.h"

namespace quintrix {

namespace {

constexpr std::size_t MaxShownName = 40;
constexpr std::size_t MaxErrorWords = 60;

}  // namespace

std::optional<std::string> AboutName(std::string_view answer) {
    const std::optional<std::string> name = AboutField(answer, "name");
    if (!name) return std::nullopt;
    const auto first = name->find_first_not_of(" \t");
    if (first == std::string::npos) return std::nullopt;
    const auto last = name->find_last_not_of(" \t");
    std::string shown = name->substr(first, last - first + 1);
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < ' ' || c == '\x7f') c = '?';
    if (shown.size() > MaxShownName) {
        shown.resize(MaxShownName);
        // Not in the middle of a UTF-8 character.
        while (!shown.empty() && (static_cast<unsigned char>(shown.back()) & 0xC0) == 0x80)
            shown.pop_back();
        if (!shown.empty() && static_cast<unsigned char>(shown.back()) >= 0xC0) shown.pop_back();
    }
    return shown;
}

std::string RefusedSizeReason(int size, std::string_view answer) {
    // The first word is ERROR, in any case.
    std::string_view words = answer.substr(std::min<std::size_t>(5, answer.size()));
    const auto first = words.find_first_not_of(" \t");
    words = first == std::string_view::npos ? std::string_view() : words.substr(first);
    std::string reason =
        "refused the board size " + std::to_string(size) + "x" + std::to_string(size);
    if (words.empty()) return reason;
    std::string quoted(words.substr(0, MaxErrorWords));
    for (char& c : quoted)
        if (static_cast<unsigned char>(c) < ' ' || c == '\x7f') c = '?';
    if (words.size() > MaxErrorWords) quoted += "...";
    return reason + ", saying \"" + quoted + "\"";
}

HostActions EngineHost::AskName(std::uint32_t now) {
    // A strict ABOUT under way (Test's) stays strict.
    if (!wantAbout_) aboutOptional_ = true;
    wantAbout_ = true;
    return Pump(now);
}

void EngineHost::AboutNotGiven(HostActions& out, std::string reason, bool mayStillCome) {
    if (!aboutOptional_) {
        Fail(out, std::move(reason));
        return;
    }
    awaiting_ = Awaiting::Nothing;
    wantAbout_ = false;
    aboutLate_ = mayStillCome;
    Log(out, "(no name: " + reason + ")");
}

void EngineHost::NameGivesWay() {
    if (awaiting_ != Awaiting::About || !aboutOptional_) return;
    // The name waits no longer than the game does: a program that ignores ABOUT would otherwise
    // hold up the player's first move for the whole time an answer is waited for.
    wantAbout_ = false;
    if (!HasWork()) {
        wantAbout_ = true;
        return;
    }
    awaiting_ = Awaiting::Nothing;
    aboutLate_ = true;
}

bool EngineHost::LateNameAnswer(HostActions& out, std::string_view line) {
    // Answers come in the order of the commands, and an answer to ABOUT is no move: the first
    // of these lines after it is its answer.
    const std::string word = UpperAscii(line.substr(0, line.find_first_of(" \t")));
    if (IsAboutAnswer(line)) {
        out.push_back({HostAction::Kind::About, std::string(line)});
    } else if (word == "ERROR" || word == "UNKNOWN") {
        Log(out, line);
    } else {
        return false;
    }
    aboutLate_ = false;
    return true;
}

}  // namespace quintrix
