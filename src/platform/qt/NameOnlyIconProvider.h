// Icons and type names for the file dialogs, judged by a file's name and kind alone.
#pragma once

#include <QFileIconProvider>

namespace quintrix {

// Qt's own provider reads the first bytes of a file whose name does not tell its type, in the
// window's thread too; in a folder such as /proc one such read never returns and the window
// freezes for good. This one reads nothing: a folder is a folder, a file's type comes from its
// name, and a file whose name says nothing is a plain file.
class NameOnlyIconProvider : public QFileIconProvider {
public:
    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo& info) const override;
    QString type(const QFileInfo& info) const override;
};

}  // namespace quintrix
