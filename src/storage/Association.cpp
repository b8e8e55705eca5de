// The association files in the freedesktop layout, and the lines that edit mimeapps.list.
#include "storage/Association.h"

#include <unistd.h>

#include <cstdlib>

#include "storage/AtomicFile.h"
#include "storage/DesktopEntryPackage.h"
#include "storage/MimePackage.h"

namespace quintrix {

namespace {

// mimeapps.list is a small file; anything far larger is not one we should rewrite.
constexpr std::size_t MaxMimeAppsBytes = 1 << 20;
// Compared with the trimmed line, so surrounding blanks or a carriage return do no harm, but the
// case must match.
constexpr std::string_view DefaultSection = "[Default Applications]";

// Returns a view into the caller's text, empty for a blank line. The carriage return is in the set
// so that lines ending in CR LF compare like the others.
std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// The opening bracket alone decides, so even a header without its closing bracket ends the section
// before it.
bool IsSectionHeader(std::string_view line) {
    const std::string_view t = Trimmed(line);
    return !t.empty() && t.front() == '[';
}

// A desktop entry is a small file; anything larger is not ours.
constexpr std::size_t MaxEntryBytes = 1 << 16;

// Decodes each sequence and checks the resulting code point. The lead bytes 0xC0, 0xC1 and those
// above 0xF4 are refused at once, as no valid sequence starts with them.
bool IsUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        char32_t code = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if (lead >= 0xc2 && lead <= 0xdf) {
            length = 2;
            code = lead & 0x1f;
        } else if (lead >= 0xe0 && lead <= 0xef) {
            length = 3;
            code = lead & 0x0f;
        } else if (lead >= 0xf0 && lead <= 0xf4) {
            length = 4;
            code = lead & 0x07;
        } else {
            return false;
        }
        // A sequence cut off by the end of the text fails here, before the loop could read past
        // it.
        if (i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xc0) != 0x80) return false;
            // Each following byte adds six bits: E2 82 AC starts as 2, becomes 0x82 and ends as
            // 0x20AC.
            code = (code << 6) | (next & 0x3f);
        }
        // Overlong forms, UTF-16 surrogates and code points past Unicode's last.
        const char32_t smallest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
        // The bytes E0 80 AF, for example, decode to 0x2F, which is below the 0x800 that three
        // bytes must reach.
        if (code < smallest || (code >= 0xd800 && code <= 0xdfff) || code > 0x10ffff) return false;
        i += length;
    }
    return true;
}

// The program of an entry's Exec key, with the string escapes and the quoting undone.
std::optional<std::string> ExecProgram(std::string_view entry) {
    constexpr std::string_view Key = "Exec=";
    std::size_t start = 0;
    std::string_view value;
    bool found = false;
    while (start < entry.size()) {
        auto end = entry.find('\n', start);
        if (end == std::string_view::npos) end = entry.size();
        const std::string_view line = entry.substr(start, end - start);
        start = end + 1;
        // The first line that begins with exactly this key wins, whatever group it is in.
        if (line.substr(0, Key.size()) == Key) {
            value = line.substr(Key.size());
            found = true;
            break;
        }
    }
    if (!found) return std::nullopt;
    // Two layers are undone in the reverse of the order in which QuoteExecArgument adds them:
    // string escapes first, quoting second. An unknown escape keeps the character after the
    // backslash, and a lone backslash at the end stays.
    std::string unescaped;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '\\' && i + 1 < value.size()) {
            const char next = value[++i];
            unescaped += next == 'n'   ? '\n'
                         : next == 't' ? '\t'
                         : next == 'r' ? '\r'
                         : next == 's' ? ' '
                                       : next;
        } else {
            unescaped += value[i];
        }
    }
    std::string program;
    // A quoted program may hold spaces: "/opt/a b/q" %f gives /opt/a b/q. Reading ends at the
    // first quote without a backslash before it.
    if (!unescaped.empty() && unescaped.front() == '"') {
        for (std::size_t i = 1; i < unescaped.size(); ++i) {
            if (unescaped[i] == '"') return program;
            if (unescaped[i] == '\\' && i + 1 < unescaped.size()) ++i;
            program += unescaped[i];
        }
        return std::nullopt;  // no closing quote
    }
    // Without a space, find gives npos and the whole value is the program.
    return unescaped.substr(0, unescaped.find(' '));
}

// The file the desktop starts for a program named without a folder.
std::filesystem::path OnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    const std::string_view folders = path ? path : "";
    std::size_t start = 0;
    while (start <= folders.size()) {
        auto end = folders.find(':', start);
        if (end == std::string_view::npos) end = folders.size();
        const std::filesystem::path candidate =
            std::filesystem::path(folders.substr(start, end - start)) / name;
        // Empty elements of PATH are skipped, which also makes an unset PATH give an empty result.
        if (end > start && ::access(candidate.c_str(), X_OK) == 0) return candidate;
        start = end + 1;
    }
    return {};
}

// Compares the whole key, without the blanks around it, so a longer type that merely starts like
// ours is left alone.
bool IsOurKey(std::string_view line) {
    const auto equals = line.find('=');
    if (equals == std::string_view::npos) return false;
    const std::string_view key = Trimmed(line.substr(0, equals));
    return key == SavedGameMimeType || key == GomocupRecordMimeType;
}

}  // namespace

std::filesystem::path MimePackageFile(const UserFolders& folders) {
    return folders.DataHome / "mime" / "packages" / "org.quintrix.Quintrix.xml";
}

std::filesystem::path DesktopEntryFile(const UserFolders& folders) {
    return folders.DataHome / "applications" / std::string(DesktopEntryName);
}

std::filesystem::path MimeAppsListFile(const UserFolders& folders) {
    return folders.ConfigHome / "mimeapps.list";
}

std::string MimePackageText() {
    return MimePackageXml;
}

// Works in two layers, since a reader undoes two. For /opt/my games/a$b the quoting gives "/opt/my
// games/a\$b", and the string escapes then double the backslash: "/opt/my games/a\\$b".
std::string QuoteExecArgument(const std::string& argument) {
    // The characters after which the desktop-entry rules want an argument quoted.
    constexpr std::string_view Reserved = " \t\n\"'\\><~|&;$*?#()`";
    std::string quoted;
    if (argument.find_first_of(Reserved) == std::string::npos) {
        quoted = argument;
    } else {
        quoted = "\"";
        for (char c : argument) {
            // These four keep a special meaning inside double quotes; the other reserved
            // characters need only the quotes.
            if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
            quoted += c;
        }
        quoted += '"';
    }
    // Then the escapes of every string value (which readers undo first), then the field codes' %.
    std::string escaped;
    for (char c : quoted) {
        switch (c) {
            case '\\':
                escaped += "\\\\";
                break;
            case '\n':
                escaped += "\\n";
                break;
            case '\t':
                escaped += "\\t";
                break;
            case '\r':
                escaped += "\\r";
                break;
            case '%':
                escaped += "%%";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

bool IsPathForDesktopEntry(const std::string& programPath) {
    constexpr std::string_view Deleted = " (deleted)";
    if (programPath.empty() || programPath.front() != '/') return false;
    // The length test comes first because the subtraction below would wrap round for a shorter
    // path.
    if (programPath.size() >= Deleted.size() &&
        programPath.compare(programPath.size() - Deleted.size(), Deleted.size(), Deleted) == 0)
        return false;
    if (programPath.find_first_of("%=") != std::string::npos) return false;
    for (const char c : programPath)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    return IsUtf8(programPath);
}

std::string DesktopEntryText(const std::string& programPath) {
    const std::string packaged = DesktopEntryTemplate;
    // The leading newline ties the match to the start of a line, so a TryExec= line is not taken
    // for Exec=.
    const std::string exec = "\nExec=";
    const auto line = packaged.find(exec);
    if (line == std::string::npos) return packaged;
    const auto start = line + exec.size();
    // The program is the first word of the packaged Exec; its field codes stay.
    auto end = packaged.find_first_of(" \n", start);
    if (end == std::string::npos) end = packaged.size();
    return packaged.substr(0, start) + QuoteExecArgument(programPath) + packaged.substr(end);
}

bool SystemEntryStarts(const UserFolders& folders, const std::string& programPath) {
    for (const auto& dataDir : folders.DataDirs) {
        const std::filesystem::path entry =
            dataDir / "applications" / std::string(DesktopEntryName);
        std::error_code error;
        // A folder without the entry, or one that cannot be examined, passes the question on to
        // the next.
        if (!std::filesystem::exists(entry, error)) continue;
        // The first folder that has the entry is the one the desktop reads.
        const std::optional<std::string> text = ReadWholeFile(entry, MaxEntryBytes);
        // From here the answer is final: an entry that cannot be read or names no program gives
        // false, even if a later folder holds a good one.
        if (!text) return false;
        const std::optional<std::string> program = ExecProgram(*text);
        if (!program || program->empty()) return false;
        const std::filesystem::path started =
            program->front() == '/' ? std::filesystem::path(*program) : OnPath(*program);
        // Compares the files themselves, not the spelling of the paths, so a symbolic link to this
        // program counts as the program. An error gives false.
        return !started.empty() && std::filesystem::equivalent(started, programPath, error);
    }
    return false;
}

// Copies the list line by line, drops our keys from the default sections and puts fresh ones right
// under the first such header. Running it on its own output changes nothing, so the association
// can be written repeatedly without growing the file.
std::string WithDefaultApplication(std::string_view mimeappsList) {
    std::string ours;
    for (const std::string_view type : {SavedGameMimeType, GomocupRecordMimeType})
        ours += std::string(type) + "=" + std::string(DesktopEntryName) + "\n";
    std::string out;
    bool inDefaults = false;
    bool written = false;
    // Starts true so that an empty list gets no blank line before the new section.
    bool lastLineBlank = true;
    std::size_t start = 0;
    while (start < mimeappsList.size()) {
        auto end = mimeappsList.find('\n', start);
        if (end == std::string_view::npos) end = mimeappsList.size();
        const std::string_view line = mimeappsList.substr(start, end - start);
        start = end + 1;
        // The flag changes only at headers, so our types under other sections are kept.
        if (IsSectionHeader(line)) inDefaults = Trimmed(line) == DefaultSection;
        // Any earlier entry for our types goes, so the file names one program only.
        if (inDefaults && IsOurKey(line)) continue;
        out.append(line);
        // Each kept line gets a newline, including a last one that had none; text added later
        // therefore starts on its own line.
        out += '\n';
        lastLineBlank = Trimmed(line).empty();
        // A repeated default section loses our keys but gets no new ones, since written is already
        // set.
        if (inDefaults && !written && IsSectionHeader(line)) {
            out += ours;
            written = true;
        }
    }
    if (!written) {
        if (!lastLineBlank) out += '\n';
        out += std::string(DefaultSection) + "\n" + ours;
    }
    return out;
}

// Stops at the first failure and names the file concerned; files written before that stay. The
// default goes in last, so the list does not point to an entry that has yet to be written.
std::optional<std::filesystem::path> WriteAssociation(const UserFolders& folders,
                                                      const std::string& programPath) {
    if (!IsPathForDesktopEntry(programPath)) return DesktopEntryFile(folders);
    const std::filesystem::path mimeapps = MimeAppsListFile(folders);
    // Read before anything is changed, so a list that is unreadable or too large stops the work
    // early. A list that does not exist comes back as empty text, not as a failure.
    const std::optional<std::string> existing = ReadWholeFile(mimeapps, MaxMimeAppsBytes);
    if (!existing) return mimeapps;
    if (SystemEntryStarts(folders, programPath)) {
        std::error_code error;
        // Removing a file that is not there sets no error, so a user without an entry of ours
        // passes.
        std::filesystem::remove(DesktopEntryFile(folders), error);
        if (error) return DesktopEntryFile(folders);
    } else {
        if (!WriteFileAtomically(MimePackageFile(folders), MimePackageText()))
            return MimePackageFile(folders);
        if (!WriteFileAtomically(DesktopEntryFile(folders), DesktopEntryText(programPath)))
            return DesktopEntryFile(folders);
    }
    // Uses the text read at the start, so a change another program makes to the list in between is
    // overwritten.
    if (!WriteFileAtomically(mimeapps, WithDefaultApplication(*existing))) return mimeapps;
    return std::nullopt;
}

// Only builds the commands; the caller runs them. Each argument is its own string, so a folder
// with spaces needs no quoting. The first tool takes the mime folder itself, not the packages
// folder inside it.
std::vector<std::vector<std::string>> DesktopUpdateCommands(const UserFolders& folders) {
    return {{"update-mime-database", (folders.DataHome / "mime").string()},
            {"update-desktop-database", (folders.DataHome / "applications").string()}};
}

}  // namespace quintrix
