// Reading and editing a profile file line by line.
#include "storage/IniFile.h"

#include <algorithm>

namespace quintrix {
namespace {

// A profile is held as a list of lines, each with its text, its own line end and a kind that
// MakeLine sets when the line is made, so comments and odd lines survive and Text returns an
// unedited file byte for byte. FindKey serves both reading and writing: it gives the key's line
// or, failing that, the place where a new one belongs. SetValue then rewrites that one line or
// inserts new ones through InsertLine.
bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

IniFile::Line IniFile::MakeLine(std::string text, std::string ending, bool first) {
    Line line{std::move(text), std::move(ending), LineKind::Other, {}};
    std::string_view trimmed = Trim(line.Text);
    // Some editors begin a text file with the UTF-8 byte order mark; it stays, but does not hide
    // the section header behind it.
    if (first && trimmed.starts_with(Utf8ByteOrderMark))
        trimmed = Trim(trimmed.substr(Utf8ByteOrderMark.size()));
    if (trimmed.empty() || trimmed.front() == ';' || trimmed.front() == '#') return line;
    if (trimmed.front() == '[') {
        // The first closing bracket ends the name and the rest is ignored: "[ A ] x" is section A.
        // Without one the line stays Other, so keys below it still belong to the section before.
        const std::size_t close = trimmed.find(']');
        if (close != std::string_view::npos) {
            line.Kind = LineKind::Section;
            line.Name = Trim(trimmed.substr(1, close - 1));
        }
        return line;
    }
    const std::size_t equals = trimmed.find('=');
    if (equals == std::string_view::npos) return line;
    const std::string_view key = Trim(trimmed.substr(0, equals));
    // A line such as "=5" has no key and is kept as Other, never matched or changed.
    if (key.empty()) return line;
    line.Kind = LineKind::Key;
    line.Name = key;
    return line;
}

IniFile IniFile::Parse(std::string_view text) {
    IniFile file;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view body = text.substr(0, end);
        std::string_view ending;
        if (end == std::string_view::npos) {
            text = {};
        } else {
            text.remove_prefix(end + 1);
            ending = "\n";
            // A carriage return is part of the line end only before a line feed; one at the very
            // end of the text stays in the line.
            if (!body.empty() && body.back() == '\r') {
                body.remove_suffix(1);
                ending = "\r\n";
            }
        }
        file.lines_.push_back(
            MakeLine(std::string(body), std::string(ending), file.lines_.empty()));
    }
    return file;
}

std::optional<IniFile::KeyPlace> IniFile::FindKey(std::string_view section,
                                                  std::string_view key) const {
    // Sections of the same name are searched as one, but a new key goes to the first of them. For
    // "[A]", "x=1", a blank line and "[B]", a new key of A gets index 2, ahead of the blank line.
    // The place stays empty when there is no such section.
    std::optional<KeyPlace> insertAt;
    bool inSection = false;
    bool firstSectionDone = false;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const Line& line = lines_[i];
        if (line.Kind == LineKind::Section) {
            if (inSection) firstSectionDone = true;
            inSection = SameIniName(line.Name, section);
            if (inSection && !insertAt) insertAt = KeyPlace{i + 1, false};
        } else if (inSection && line.Kind == LineKind::Key) {
            if (SameIniName(line.Name, key)) return KeyPlace{i, true};
            // A new key goes after the last key of the first section of that name.
            if (!firstSectionDone) insertAt = KeyPlace{i + 1, false};
        }
    }
    return insertAt;
}

std::optional<std::string> IniFile::Value(std::string_view section, std::string_view key) const {
    const std::optional<KeyPlace> at = FindKey(section, key);
    if (!at || !at->Found) return std::nullopt;
    const std::string& text = lines_[at->Line].Text;
    // Only a line with an equals sign gets the kind Key, so find succeeds here. "x=" gives an
    // empty string, while a missing key gives nothing.
    return std::string(Trim(std::string_view(text).substr(text.find('=') + 1)));
}

std::string IniFile::NewLineEnding() const {
    // The first line end in the file decides, so new lines match a CR LF file.
    for (const Line& line : lines_)
        if (!line.Ending.empty()) return line.Ending;
    return "\n";
}

void IniFile::InsertLine(std::size_t at, std::string text) {
    const std::string ending = NewLineEnding();
    // The line before may be the file's last one, written without an end.
    if (at > 0 && lines_[at - 1].Ending.empty()) lines_[at - 1].Ending = ending;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at),
                  MakeLine(std::move(text), ending, at == 0));
}

void IniFile::SetValue(std::string_view section, std::string_view key, std::string_view value) {
    const std::optional<KeyPlace> at = FindKey(section, key);
    if (at && at->Found) {
        // Keep the key as it is spelled and spaced, and the blanks after the equals sign.
        std::string& text = lines_[at->Line].Text;
        std::size_t start = text.find('=') + 1;
        // With "x =  5" and the value 7 this leaves "x =  7". Blanks or remarks after the old
        // value go with it.
        while (start < text.size() && IsBlank(text[start]))
            ++start;
        text.resize(start);
        text += value;
        return;
    }
    std::string line(key);
    line += '=';
    line += value;
    if (at) {
        InsertLine(at->Line, line);
        return;
    }
    // A new section is set off by one blank line, unless the file is empty or already ends in one.
    // The size is read afresh for each insert below, as the list grows.
    if (!lines_.empty() && !Trim(lines_.back().Text).empty())
        InsertLine(lines_.size(), std::string());
    std::string header = "[";
    header += section;
    header += ']';
    InsertLine(lines_.size(), std::move(header));
    InsertLine(lines_.size(), line);
}

std::string IniFile::Text() const {
    std::string text;
    for (const Line& line : lines_)
        text += line.Text + line.Ending;
    return text;
}

}  // namespace quintrix
