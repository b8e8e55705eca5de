// File icons and type names from names only.
#include "platform/qt/NameOnlyIconProvider.h"

#include <QMimeDatabase>

namespace quintrix {

namespace {

// The type the name alone gives, if any; the database matches names against its patterns and
// opens nothing.
QMimeType TypeByName(const QFileInfo& info) {
    const QList<QMimeType> types = QMimeDatabase().mimeTypesForFileName(info.fileName());
    return types.isEmpty() ? QMimeType() : types.first();
}

}  // namespace

QIcon NameOnlyIconProvider::icon(const QFileInfo& info) const {
    if (info.isDir()) return icon(Folder);
    const QMimeType type = TypeByName(info);
    if (type.isValid()) {
        QIcon themed = QIcon::fromTheme(type.iconName());
        if (themed.isNull()) themed = QIcon::fromTheme(type.genericIconName());
        if (!themed.isNull()) return themed;
    }
    return icon(File);
}

QString NameOnlyIconProvider::type(const QFileInfo& info) const {
    if (info.isDir()) return QStringLiteral("Folder");
    const QMimeType type = TypeByName(info);
    if (type.isValid()) return type.comment().isEmpty() ? type.name() : type.comment();
    return QStringLiteral("File");
}

}  // namespace quintrix
