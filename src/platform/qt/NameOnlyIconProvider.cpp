// File icons and type names from names only, each kind looked up once.
#include "platform/qt/NameOnlyIconProvider.h"

#include <QMimeDatabase>
#include <QMutexLocker>
#include <chrono>

namespace quintrix {

namespace {

// Keys for the two kinds that are not types a name tells; no type's name starts with a space.
const QString FolderKind = QStringLiteral(" folder");
const QString PlainFileKind = QStringLiteral(" file");

// The database's pattern for a suffix alone: "*.psq", not "*.[1-9]" nor "README*".
bool IsSuffixPattern(const QString& pattern) {
    if (!pattern.startsWith(QStringLiteral("*.")) || pattern.size() < 3) return false;
    for (qsizetype i = 2; i < pattern.size(); ++i)
        if (pattern[i] == '*' || pattern[i] == '?' || pattern[i] == '[') return false;
    return true;
}

NameOnlyIconProvider::OtherPatterns GatherOtherPatterns() {
    NameOnlyIconProvider::OtherPatterns other;
    QStringList wildcards;
    for (const QMimeType& mime : QMimeDatabase().allMimeTypes()) {
        for (const QString& pattern : mime.globPatterns()) {
            if (IsSuffixPattern(pattern)) continue;
            if (pattern.contains('*') || pattern.contains('?') || pattern.contains('['))
                wildcards << QRegularExpression::wildcardToRegularExpression(pattern);
            else
                other.Names.insert(pattern.toLower());
        }
    }
    // An expression that matches nothing when there is no such pattern.
    other.Wildcards =
        QRegularExpression(wildcards.isEmpty() ? QStringLiteral("(?!)") : wildcards.join('|'),
                           QRegularExpression::CaseInsensitiveOption);
    other.Wildcards.optimize();
    return other;
}

// The part of a name that the database's suffix patterns look at: from its first dot on.
QString SuffixPart(const QString& fileName) {
    const qsizetype dot = fileName.indexOf('.');
    return dot < 0 ? QString() : fileName.mid(dot);
}

}  // namespace

bool NameOnlyIconProvider::OtherPatterns::Match(const QString& fileName) const {
    return Names.contains(fileName.toLower()) || Wildcards.match(fileName).hasMatch();
}

NameOnlyIconProvider::NameOnlyIconProvider(ThemeLookup themeIcon)
    : themeIcon_(themeIcon ? std::move(themeIcon) : ThemeLookup([](const QString& name) {
          return QIcon::fromTheme(name);
      })),
      otherPatterns_(std::async(std::launch::async, GatherOtherPatterns).share()) {}

// Waits for the patterns' thread, if it still runs.
NameOnlyIconProvider::~NameOnlyIconProvider() = default;

QString NameOnlyIconProvider::TypeNameOf(const QString& fileName) const {
    const auto byName = [&fileName] {
        // The database matches names against its patterns and opens nothing.
        const QList<QMimeType> types = QMimeDatabase().mimeTypesForFileName(fileName);
        return types.isEmpty() ? PlainFileKind : types.first().name();
    };
    using namespace std::chrono_literals;
    if (otherPatterns_.wait_for(0s) != std::future_status::ready ||
        otherPatterns_.get().Match(fileName))
        return byName();
    const QString suffix = SuffixPart(fileName);
    {
        const QMutexLocker lock(&mutex_);
        if (const auto known = typeBySuffix_.constFind(suffix); known != typeBySuffix_.constEnd())
            return *known;
    }
    const QString typeName = byName();
    const QMutexLocker lock(&mutex_);
    typeBySuffix_.insert(suffix, typeName);
    return typeName;
}

NameOnlyIconProvider::Kind NameOnlyIconProvider::LookUp(const QString& typeName) const {
    if (typeName == FolderKind) return {QFileIconProvider::icon(Folder), QStringLiteral("Folder")};
    if (typeName == PlainFileKind) return {QFileIconProvider::icon(File), QStringLiteral("File")};
    const QMimeType mime = QMimeDatabase().mimeTypeForName(typeName);
    Kind kind;
    kind.Icon = themeIcon_(mime.iconName());
    if (kind.Icon.isNull()) kind.Icon = themeIcon_(mime.genericIconName());
    if (kind.Icon.isNull()) kind.Icon = QFileIconProvider::icon(File);
    kind.Type = mime.comment().isEmpty() ? mime.name() : mime.comment();
    return kind;
}

NameOnlyIconProvider::Kind NameOnlyIconProvider::KindOf(const QFileInfo& info) const {
    const QString typeName = info.isDir() ? FolderKind : TypeNameOf(info.fileName());
    {
        const QMutexLocker lock(&mutex_);
        if (const auto known = kinds_.constFind(typeName); known != kinds_.constEnd())
            return *known;
    }
    // Looked up outside the lock, so that one thread's lookup holds up no other; two threads
    // that meet a new kind at once both look it up and find the same.
    const Kind kind = LookUp(typeName);
    const QMutexLocker lock(&mutex_);
    return *kinds_.insert(typeName, kind);
}

QIcon NameOnlyIconProvider::icon(const QFileInfo& info) const {
    return KindOf(info).Icon;
}

QString NameOnlyIconProvider::type(const QFileInfo& info) const {
    return KindOf(info).Type;
}

}  // namespace quintrix
