// A profile file of sections and key=value lines, edited in place: every line this program does
// not change (other sections, other keys, comments, blank lines, lines it cannot make sense of)
// is written back byte for byte where it stood, with its own line end.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quintrix {

// Whether two section or key names are one to the file: equal without regard to ASCII case.
constexpr bool SameIniName(std::string_view a, std::string_view b) {
    const auto lower = [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [&](char x, char y) { return lower(x) == lower(y); });
}

class IniFile {
public:
    // Any bytes make a file: a line that is neither a section header nor a key=value line is
    // kept as it is and otherwise ignored. Line ends may be LF or CR LF, the last line may lack
    // one.
    static IniFile Parse(std::string_view text);

    // The value of `key` in `section` (both compared without regard to ASCII case), blanks
    // around it removed; nothing when the section or the key is missing.
    std::optional<std::string> Value(std::string_view section, std::string_view key) const;

    // Replaces the value of `key` in place, or adds the key after the last key of its section,
    // or adds the section with the key at the end of the file.
    void SetValue(std::string_view section, std::string_view key, std::string_view value);

    // The whole file as text.
    std::string Text() const;

private:
    enum class LineKind { Other, Section, Key };
    struct Line {
        std::string Text;    // without its line end
        std::string Ending;  // "\n", "\r\n", or "" for a last line that has none
        LineKind Kind = LineKind::Other;
        std::string Name;  // the section's name, or the key
    };

    // Where a key stands (Found), or where a new key of its section goes.
    struct KeyPlace {
        std::size_t Line = 0;
        bool Found = false;
    };

    static Line MakeLine(std::string text, std::string ending, bool first);
    // Nothing when the section is missing.
    std::optional<KeyPlace> FindKey(std::string_view section, std::string_view key) const;
    void InsertLine(std::size_t at, std::string text);
    std::string NewLineEnding() const;

    std::vector<Line> lines_;
};

}  // namespace quintrix
