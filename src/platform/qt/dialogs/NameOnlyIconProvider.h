// Icons and type names for the file dialogs, judged by a file's name and kind alone.
#pragma once

#include <QFileIconProvider>
#include <QHash>
#include <QMutex>
#include <QRegularExpression>
#include <QSet>
#include <functional>
#include <optional>

namespace quintrix {

// Qt's own provider reads the first bytes of a file whose name does not tell its type, in the
// window's thread too; in a folder such as /proc one such read never returns and the window
// freezes for good. This one reads nothing: a folder is a folder, a file's type comes from its
// name, and a file whose name says nothing is a plain file.
//
// A listing asks for every row's icon and type from the window's thread, and both the icon
// theme (a walk over its folders) and the type database (its name patterns, matched afresh each
// time) are slow enough that a folder of some thousand files stalls the window. So each kind of
// file is looked up once and kept: a folder, a plain file, each type. The type of a name is kept
// by the part from its first dot on (".psq", ".tar.gz"), since the database's "*.suffix"
// patterns see no more of it; a name that one of the database's other patterns might match
// ("README", "Makefile.am", "notes~") is looked up by itself every time. Those other patterns come
// from the database's own list (mime/globs2 in the data folders); with no list, every name is.
class NameOnlyIconProvider : public QFileIconProvider {
public:
    // Finds a themed icon by its name; QIcon::fromTheme unless a test counts the lookups.
    using ThemeLookup = std::function<QIcon(const QString& name)>;

    explicit NameOnlyIconProvider(ThemeLookup themeIcon = nullptr);

    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo& info) const override;
    QString type(const QFileInfo& info) const override;

    // The name patterns of the type database that look at more than a suffix.
    struct OtherPatterns {
        // Read from the lists in `dataFolders`; nothing when there is no list.
        static std::optional<OtherPatterns> Read(const QStringList& dataFolders);
        QSet<QString> Names;           // whole names, in lower case
        QRegularExpression Wildcards;  // the rest, as one expression that ignores case
        bool Match(const QString& fileName) const;
    };

private:
    // The kind of file: a type's name, or one of the two kinds that are no type.
    QString KindOf(const QFileInfo& info) const;
    QString TypeNameOf(const QString& fileName) const;
    QIcon IconOf(const QString& kind) const;
    QString TextOf(const QString& kind) const;

    ThemeLookup themeIcon_;
    std::optional<OtherPatterns> otherPatterns_;
    // A file model may ask for types from a thread of its own; icons come only from the
    // window's thread, since the theme and the style are used from there alone.
    mutable QMutex mutex_;
    mutable QHash<QString, QString> typeBySuffix_;  // the part from the first dot on
    mutable QHash<QString, QIcon> icons_;           // by kind
    mutable QHash<QString, QString> texts_;         // by kind
};

}  // namespace quintrix
