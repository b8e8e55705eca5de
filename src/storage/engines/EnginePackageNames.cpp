// The names of engine packages and of what they hold: an entry's name checked before anything
// is unpacked under it, and the names that mark a package and an engine.
#include "storage/engines/EnginePackageNames.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstddef>
#include <cstdint>

#include "storage/engines/EnginePackage.h"

namespace quintrix {

namespace package {

// Turns the raw name of an archive entry into a clean relative path or a refusal, and recognises
// engines and packages by name alone. CheckEntryName looks at the whole name first (control
// characters, UTF-8, length, leading separator), then rebuilds it part by part, so later code sees
// one spelling with "/" between parts. Refusals show the raw name through Quoted, which keeps
// control characters out of the message.
std::string Quoted(std::string_view name) {
    std::string text = "\"";
    for (const unsigned char c : name) {
        if (c < 0x20 || c == 0x7f) {
            static constexpr char Hex[] = "0123456789ABCDEF";
            text += "\\x";
            text += Hex[c >> 4];
            text += Hex[c & 15];
        } else {
            text += static_cast<char>(c);
        }
    }
    return text + "\"";
}

}  // namespace package

namespace {

using package::Quoted;
using package::StampName;

constexpr std::size_t MaxPartLength = 255;
constexpr std::size_t MaxPathLength = 1024;
constexpr std::size_t MaxDepth = 32;

// Decodes each sequence to its code point, since the bit patterns alone do not prove it valid. E2
// 82 AC gives 0x2, then 0x82, then 0x20AC, which is in range for three bytes.
bool ValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        std::uint32_t code = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            length = 2;
            code = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            length = 3;
            code = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            length = 4;
            code = c & 0x07;
        } else {
            return false;
        }
        if (i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and values past Unicode's last.
        static constexpr std::array<std::uint32_t, 5> Least = {0, 0, 0x80, 0x800, 0x10000};
        // C0 AF decodes to 0x2F, a "/" in two bytes; it is below the least value for that length,
        // 0x80, and so is refused.
        if (code < Least[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

}  // namespace

// Fills either Path or Problem, never both. "a\b//./c/" becomes "a/b/c".
EntryName CheckEntryName(std::string_view raw) {
    const auto refused = [raw](const std::string& why) {
        return EntryName{"", "it holds an entry whose name " + why + " (" + Quoted(raw) + ")"};
    };
    if (raw.empty()) return {"", "it holds an entry without a name"};
    for (const unsigned char c : raw)
        if (c < 0x20 || c == 0x7f) return refused("holds control characters");
    if (!ValidUtf8(raw)) return refused("is not valid UTF-8");
    if (raw.size() > MaxPathLength) return refused("is too long");
    if (raw.front() == '/' || raw.front() == '\\')
        return {"", "it holds an entry outside its folder (" + Quoted(raw) + ")"};
    std::string path;
    std::size_t depth = 0;
    std::size_t start = 0;
    // The last part sets start to size + 1, which ends the loop. After a trailing separator start
    // equals size, so one more round sees an empty part and skips it.
    while (start <= raw.size()) {
        std::size_t end = raw.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = raw.size();
        const std::string_view part = raw.substr(start, end - start);
        start = end + 1;
        // "a//b" and "./a" name what "a/b" and "a" do; a name ending in a separator is a folder's.
        if (part.empty() || part == ".") continue;
        // Refused wherever it stands, even in "a/../b", which would stay inside the folder.
        if (part == "..") return {"", "it holds an entry outside its folder (" + Quoted(raw) + ")"};
        if (part.find(':') != std::string_view::npos)
            return refused("holds a drive or a stream (\":\")");
        if (part.size() > MaxPartLength) return refused("has a part that is too long");
        if (++depth > MaxDepth) return refused("is nested too deep");
        if (!path.empty()) path += '/';
        path += part;
    }
    if (path.empty()) return refused("names no file");
    // Compared after the rebuilding, so "./" before the name does not hide it. The same name
    // inside a subfolder passes.
    if (path == StampName) return refused("is the one the game keeps for itself");
    return {path, ""};
}

// Judges the last part only and ignores case: "bin/PBrain-x" passes, while "pbrain-" with nothing
// after it does not. Only "/" separates parts here, as in the paths CheckEntryName returns.
bool IsEngineName(std::string_view path) {
    const std::size_t slash = path.find_last_of('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    if (name.size() <= 7) return false;
    std::string prefix(name.substr(0, 7));
    std::transform(prefix.begin(), prefix.end(), prefix.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return prefix == "pbrain-";
}

bool IsEnginePackagePath(std::string_view path) {
    if (path.size() < 4) return false;
    std::string end(path.substr(path.size() - 4));
    std::transform(end.begin(), end.end(), end.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return end == ".zip";
}

}  // namespace quintrix
