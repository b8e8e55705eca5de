// The association files in the freedesktop layout, and the lines that edit mimeapps.list.
#include "storage/Association.h"

#include "storage/AtomicFile.h"
#include "storage/MimePackage.h"

namespace quintrix {

namespace {

// mimeapps.list is a small file; anything far larger is not one we should rewrite.
constexpr std::size_t MaxMimeAppsBytes = 1 << 20;
constexpr std::string_view DefaultSection = "[Default Applications]";

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

bool IsSectionHeader(std::string_view line) {
    const std::string_view t = Trimmed(line);
    return !t.empty() && t.front() == '[';
}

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

std::string QuoteExecArgument(const std::string& argument) {
    // First the quoting rules of the Exec key, then the escapes of every string value (which
    // readers undo first), then the field codes' %.
    std::string quoted = "\"";
    for (char c : argument) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
        quoted += c;
    }
    quoted += '"';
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

std::string DesktopEntryText(const std::string& programPath) {
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Quintrix\n"
           "Comment=Five in a row against the computer\n"
           "Exec=" +
           QuoteExecArgument(programPath) +
           " %f\n"
           "Icon=org.quintrix.Quintrix\n"
           "Terminal=false\n"
           "Categories=Game;BoardGame;\n"
           "MimeType=" +
           std::string(SavedGameMimeType) + ";" + std::string(GomocupRecordMimeType) + ";\n";
}

std::string WithDefaultApplication(std::string_view mimeappsList) {
    std::string ours;
    for (const std::string_view type : {SavedGameMimeType, GomocupRecordMimeType})
        ours += std::string(type) + "=" + std::string(DesktopEntryName) + "\n";
    std::string out;
    bool inDefaults = false;
    bool written = false;
    bool lastLineBlank = true;
    std::size_t start = 0;
    while (start < mimeappsList.size()) {
        auto end = mimeappsList.find('\n', start);
        if (end == std::string_view::npos) end = mimeappsList.size();
        const std::string_view line = mimeappsList.substr(start, end - start);
        start = end + 1;
        if (IsSectionHeader(line)) inDefaults = Trimmed(line) == DefaultSection;
        // Any earlier entry for our types goes, so the file names one program only.
        if (inDefaults && IsOurKey(line)) continue;
        out.append(line);
        out += '\n';
        lastLineBlank = Trimmed(line).empty();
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

std::optional<std::filesystem::path> WriteAssociation(const UserFolders& folders,
                                                      const std::string& programPath) {
    const std::filesystem::path mimeapps = MimeAppsListFile(folders);
    const std::optional<std::string> existing = ReadWholeFile(mimeapps, MaxMimeAppsBytes);
    if (!existing) return mimeapps;
    if (!WriteFileAtomically(MimePackageFile(folders), MimePackageText()))
        return MimePackageFile(folders);
    if (!WriteFileAtomically(DesktopEntryFile(folders), DesktopEntryText(programPath)))
        return DesktopEntryFile(folders);
    if (!WriteFileAtomically(mimeapps, WithDefaultApplication(*existing))) return mimeapps;
    return std::nullopt;
}

std::vector<std::vector<std::string>> DesktopUpdateCommands(const UserFolders& folders) {
    return {{"update-mime-database", (folders.DataHome / "mime").string()},
            {"update-desktop-database", (folders.DataHome / "applications").string()}};
}

}  // namespace quintrix
