// File icons and type names from names only, each kind looked up once.
#include "platform/qt/dialogs/NameOnlyIconProvider.h"

#include <QFile>
#include <QMimeDatabase>
#include <QMutexLocker>
#include <QStandardPaths>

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

// The part of a name that the database's suffix patterns look at: from its first dot on.
QString SuffixPart(const QString& fileName) {
    const qsizetype dot = fileName.indexOf('.');
    return dot < 0 ? QString() : fileName.mid(dot);
}

// A kind's icon or text, looked up once. The lookup runs outside the lock, so that it holds up
// no other thread; two threads that meet a new kind at once both look it up and find the same.
template <typename Value, typename LookUp>
Value Kept(QMutex& mutex, QHash<QString, Value>& kept, const QString& kind, LookUp lookUp) {
    {
        const QMutexLocker lock(&mutex);
        if (const auto known = kept.constFind(kind); known != kept.constEnd()) return *known;
    }
    Value value = lookUp(kind);
    const QMutexLocker lock(&mutex);
    return *kept.insert(kind, std::move(value));
}

}  // namespace

// Reads the lists as the shared MIME-info database writes them, one pattern a line:
// "weight:type:pattern", with ":cs" after a pattern that minds case. Reading every type's
// patterns through the database instead loads each type's whole description: tens of
// milliseconds and some megabytes.
std::optional<NameOnlyIconProvider::OtherPatterns> NameOnlyIconProvider::OtherPatterns::Read(
    const QStringList& dataFolders) {
    bool found = false;
    OtherPatterns other;
    QStringList wildcards;
    for (const QString& folder : dataFolders) {
        QFile list(folder + QStringLiteral("/mime/globs2"));
        if (!list.open(QIODevice::ReadOnly | QIODevice::Text)) continue;
        found = true;
        while (!list.atEnd()) {
            const QString line = QString::fromUtf8(list.readLine()).trimmed();
            if (line.isEmpty() || line.startsWith('#')) continue;
            QStringList fields = line.split(':');
            if (fields.size() < 3) continue;
            if (fields.size() > 3 && fields.last() == QStringLiteral("cs")) fields.removeLast();
            // A pattern with a colon in it keeps its colon.
            const QString pattern = fields.mid(2).join(':');
            if (IsSuffixPattern(pattern)) continue;
            if (pattern.contains('*') || pattern.contains('?') || pattern.contains('['))
                wildcards << QRegularExpression::wildcardToRegularExpression(pattern);
            else
                other.Names.insert(pattern.toLower());
        }
    }
    if (!found) return std::nullopt;
    // An expression that matches nothing when there is no such pattern.
    other.Wildcards =
        QRegularExpression(wildcards.isEmpty() ? QStringLiteral("(?!)") : wildcards.join('|'),
                           QRegularExpression::CaseInsensitiveOption);
    other.Wildcards.optimize();
    return other;
}

bool NameOnlyIconProvider::OtherPatterns::Match(const QString& fileName) const {
    return Names.contains(fileName.toLower()) || Wildcards.match(fileName).hasMatch();
}

NameOnlyIconProvider::NameOnlyIconProvider(ThemeLookup themeIcon)
    : themeIcon_(themeIcon ? std::move(themeIcon) : ThemeLookup([](const QString& name) {
          return QIcon::fromTheme(name);
      })),
      otherPatterns_(OtherPatterns::Read(
          QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))) {}

QString NameOnlyIconProvider::TypeNameOf(const QString& fileName) const {
    const auto byName = [&fileName] {
        // The database matches names against its patterns and opens nothing.
        const QList<QMimeType> types = QMimeDatabase().mimeTypesForFileName(fileName);
        return types.isEmpty() ? PlainFileKind : types.first().name();
    };
    if (!otherPatterns_ || otherPatterns_->Match(fileName)) return byName();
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

QString NameOnlyIconProvider::KindOf(const QFileInfo& info) const {
    return info.isDir() ? FolderKind : TypeNameOf(info.fileName());
}

QIcon NameOnlyIconProvider::IconOf(const QString& kind) const {
    if (kind == FolderKind) return QFileIconProvider::icon(Folder);
    if (kind == PlainFileKind) return QFileIconProvider::icon(File);
    const QMimeType mime = QMimeDatabase().mimeTypeForName(kind);
    QIcon icon = themeIcon_(mime.iconName());
    if (icon.isNull()) icon = themeIcon_(mime.genericIconName());
    return icon.isNull() ? QFileIconProvider::icon(File) : icon;
}

QString NameOnlyIconProvider::TextOf(const QString& kind) const {
    if (kind == FolderKind) return QStringLiteral("Folder");
    if (kind == PlainFileKind) return QStringLiteral("File");
    const QMimeType mime = QMimeDatabase().mimeTypeForName(kind);
    return mime.comment().isEmpty() ? mime.name() : mime.comment();
}

QIcon NameOnlyIconProvider::icon(const QFileInfo& info) const {
    return Kept(mutex_, icons_, KindOf(info), [this](const QString& kind) { return IconOf(kind); });
}

QString NameOnlyIconProvider::type(const QFileInfo& info) const {
    return Kept(mutex_, texts_, KindOf(info), [this](const QString& kind) { return TextOf(kind); });
}

}  // namespace quintrix
