// The answer to ABOUT: its form, the value of one of its fields, and the summary a player reads.
#include <cctype>

#include "host/EngineHost.h"
#include "host/LineBlanks.h"

namespace quintrix {

// Handles the answer in two ways: a lookup that searches for one key and ignores the form of the
// rest, and a strict check that walks the whole text field by field. The summary relies on the
// lookup alone, so it also works on text the check would refuse.
std::optional<std::string> AboutField(std::string_view answer, std::string_view key) {
    for (std::size_t at = 0; (at = answer.find(key, at)) != std::string_view::npos; ++at) {
        const bool wordStart = at == 0 || answer[at - 1] == ' ' || answer[at - 1] == ',';
        std::size_t p = at + key.size();
        while (p < answer.size() && answer[p] == ' ')
            ++p;
        // A rejected match only moves the search on: in `fullname="A", name="B"` the match at 4
        // follows an "l", and the one at 14 gives B.
        if (!wordStart || p >= answer.size() || answer[p] != '=') continue;
        ++p;
        while (p < answer.size() && answer[p] == ' ')
            ++p;
        if (p >= answer.size() || answer[p] != '"') continue;
        const auto close = answer.find('"', p + 1);
        if (close == std::string_view::npos) return std::nullopt;
        return std::string(answer.substr(p + 1, close - p - 1));
    }
    return std::nullopt;
}

bool IsAboutAnswer(std::string_view answer) {
    const auto isKey = [](char c) {
        // The cast matters because isalnum is undefined for negative char values.
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
    };
    std::size_t p = 0;
    const auto skipBlanks = [&] {
        while (p < answer.size() && Blanks.find(answer[p]) != std::string_view::npos)
            ++p;
    };
    for (;;) {
        skipBlanks();
        const std::size_t keyStart = p;
        while (p < answer.size() && isKey(answer[p]))
            ++p;
        // Refuses an empty answer as well as a trailing comma, since the loop comes back here
        // expecting another key.
        if (p == keyStart) return false;
        skipBlanks();
        if (p >= answer.size() || answer[p] != '=') return false;
        ++p;
        skipBlanks();
        if (p >= answer.size() || answer[p] != '"') return false;
        const auto close = answer.find('"', p + 1);
        if (close == std::string_view::npos) return false;
        // Text between the quotes is not examined, so a value may hold commas.
        p = close + 1;
        skipBlanks();
        if (p == answer.size()) return true;
        if (answer[p] != ',') return false;
        ++p;
    }
}

std::string AboutSummary(std::string_view answer) {
    const auto name = AboutField(answer, "name");
    if (!name) return std::string(Trim(answer));
    const auto version = AboutField(answer, "version");
    return version ? *name + " " + *version : *name;
}

}  // namespace quintrix
