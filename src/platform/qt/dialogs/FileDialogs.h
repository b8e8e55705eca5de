// The Open and Save As dialogs: Qt's own widgets (never the desktop's), with the program's
// filters, an icon provider that reads no file, and the last name chosen offered again.
#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <string>

#include "platform/Platform.h"

class QFileDialog;
class QWidget;

namespace quintrix {

class NameOnlyIconProvider;

class FileDialogs {
public:
    FileDialogs();
    // Destroy it after `parent`'s dialogs: they use its icons to the end.
    ~FileDialogs();
    FileDialogs(const FileDialogs&) = delete;
    FileDialogs& operator=(const FileDialogs&) = delete;

    // Each dialog is made over `parent` the first time and kept; `parent` must be the same
    // window each time. The chosen full path, or nothing on cancel.
    std::optional<std::string> OpenFileName(QWidget* parent);
    // The path always has a suffix, the one of the kind of file chosen when none was typed.
    std::optional<SaveFileChoice> SaveFileName(QWidget* parent);
    // Save... of a text, over `parent`, which may differ each time.
    std::optional<std::string> SaveTextFileName(QWidget* parent);

private:
    NameOnlyIconProvider* Icons();

    std::unique_ptr<NameOnlyIconProvider> icons_;
    QFileDialog* openDialog_ = nullptr;  // owned by its parent
    QFileDialog* saveDialog_ = nullptr;
    QString lastOpenName_;
    QString lastSaveName_;
    QString lastTextName_;
};

}  // namespace quintrix
