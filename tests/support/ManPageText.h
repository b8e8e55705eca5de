// The plain text of a manual page's synopsis and option tags, read from its roff source, for
// tests that hold a program's usage text to its manual page.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "support/FileBytes.h"

namespace quintrix {

namespace man_page_detail {

// The words of a font macro's arguments: double quotes group, and "\-" is a dash. The arguments
// of a macro of alternating fonts (.BR, .IR, ...) run together; those of .B and .I and plain
// text keep a space between them.
inline std::string MacroText(const std::string& arguments, bool alternating) {
    std::string text;
    bool quoted = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const char c = arguments[i];
        if (c == '"') {
            quoted = !quoted;
        } else if (c == '\\' && i + 1 < arguments.size()) {
            text += arguments[++i];  // "\-" and the like: the character itself
        } else if (c != ' ' || quoted || !alternating) {
            text += c;
        }
    }
    return text;
}

inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

// The text of one macro line (".B x", ".RB [ y"), or of a plain text line.
inline std::string LineText(const std::string& line) {
    if (line.empty() || line[0] != '.') return MacroText(line, false);
    const std::size_t space = line.find(' ');
    if (space == std::string::npos) return "";
    return MacroText(line.substr(space + 1), space == 3);
}

}  // namespace man_page_detail

// The synopsis, one entry for each form of the command (each starts with a ".B" line that names
// the program), its words joined by single spaces.
inline std::vector<std::string> ManPageSynopsis(const std::filesystem::path& page,
                                                const std::string& program) {
    std::vector<std::string> forms;
    bool inside = false;
    for (const std::string& line : man_page_detail::Lines(ReadBytes(page))) {
        if (line.rfind(".SH", 0) == 0) {
            inside = line == ".SH SYNOPSIS";
            continue;
        }
        if (!inside || line == ".br" || line.empty()) continue;
        const std::string text = man_page_detail::LineText(line);
        if (line == ".B " + program || forms.empty())
            forms.push_back(text);
        else
            forms.back() += " " + text;
    }
    return forms;
}

// The tag of every entry of the OPTIONS section (the line after each ".TP").
inline std::vector<std::string> ManPageOptionTags(const std::filesystem::path& page) {
    std::vector<std::string> tags;
    bool inside = false, tagNext = false;
    for (const std::string& line : man_page_detail::Lines(ReadBytes(page))) {
        if (line.rfind(".SH", 0) == 0) {
            inside = line == ".SH OPTIONS";
            continue;
        }
        if (!inside) continue;
        if (tagNext) tags.push_back(man_page_detail::LineText(line));
        tagNext = line == ".TP";
    }
    return tags;
}

}  // namespace quintrix
