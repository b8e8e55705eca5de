// The Open and Save As dialogs with their filters.
#include "platform/qt/dialogs/FileDialogs.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QFileDialog>
#include <QFileInfo>
#include <QObject>

#include "platform/qt/dialogs/NameOnlyIconProvider.h"

namespace quintrix {

namespace {

const QString SavedGameFilter = QStringLiteral("Quintrix files (*.qtx)");
const QString GomocupRecordFilter = QStringLiteral("Gomocup record (*.psq)");

QString SuffixOfFilter(const QString& filter) {
    return filter == GomocupRecordFilter ? QStringLiteral("psq") : QStringLiteral("qtx");
}

// The name field's list of completions is a window of its own, which the dialog's closing on
// Enter leaves up over the board; it goes with the dialog.
void HideCompletionsOnClose(QFileDialog* dialog) {
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog] {
        for (QCompleter* completer : dialog->findChildren<QCompleter*>())
            if (QAbstractItemView* list = completer->popup()) list->hide();
    });
}

}  // namespace

FileDialogs::FileDialogs() = default;
FileDialogs::~FileDialogs() = default;

NameOnlyIconProvider* FileDialogs::Icons() {
    if (!icons_) icons_ = std::make_unique<NameOnlyIconProvider>();
    return icons_.get();
}

std::optional<std::string> FileDialogs::OpenFileName(QWidget* parent) {
    if (!openDialog_) {
        openDialog_ = new QFileDialog(parent);
        openDialog_->setOption(QFileDialog::DontUseNativeDialog);
        openDialog_->setAcceptMode(QFileDialog::AcceptOpen);
        openDialog_->setFileMode(QFileDialog::ExistingFile);
        // Listing a folder must never read the files in it (see NameOnlyIconProvider).
        openDialog_->setIconProvider(Icons());
        // Both spellings, since this file system tells them apart and older copies wrote .QTX.
        openDialog_->setNameFilters(
            {"Quintrix file (*.qtx *.QTX)", "Gomocup record (*.psq *.PSQ)", "All files (*)"});
        openDialog_->setDefaultSuffix("qtx");
        HideCompletionsOnClose(openDialog_);
    }
    if (!lastOpenName_.isEmpty()) openDialog_->selectFile(lastOpenName_);
    if (openDialog_->exec() != QDialog::Accepted || openDialog_->selectedFiles().isEmpty())
        return std::nullopt;
    lastOpenName_ = openDialog_->selectedFiles().first();
    return lastOpenName_.toStdString();
}

std::optional<SaveFileChoice> FileDialogs::SaveFileName(QWidget* parent) {
    if (!saveDialog_) {
        saveDialog_ = new QFileDialog(parent);
        saveDialog_->setOption(QFileDialog::DontUseNativeDialog);
        saveDialog_->setAcceptMode(QFileDialog::AcceptSave);
        saveDialog_->setFileMode(QFileDialog::AnyFile);
        saveDialog_->setIconProvider(Icons());
        HideCompletionsOnClose(saveDialog_);
        saveDialog_->setNameFilters({SavedGameFilter, GomocupRecordFilter});
        // The dialog adds the suffix before it asks about replacing a file, so the question
        // names the file that will be written; it follows the kind of file chosen.
        saveDialog_->setDefaultSuffix("qtx");
        QObject::connect(saveDialog_, &QFileDialog::filterSelected, saveDialog_,
                         [dialog = saveDialog_](const QString& filter) {
                             dialog->setDefaultSuffix(SuffixOfFilter(filter));
                         });
    }
    if (!lastSaveName_.isEmpty()) saveDialog_->selectFile(lastSaveName_);
    if (saveDialog_->exec() != QDialog::Accepted || saveDialog_->selectedFiles().isEmpty())
        return std::nullopt;
    const QString filter = saveDialog_->selectedNameFilter();
    QString name = saveDialog_->selectedFiles().first();
    if (QFileInfo(name).suffix().isEmpty()) name += "." + SuffixOfFilter(filter);
    lastSaveName_ = name;
    return SaveFileChoice(name.toStdString(), filter == GomocupRecordFilter);
}

std::optional<std::string> FileDialogs::SaveTextFileName(QWidget* parent) {
    QFileDialog dialog(parent);
    dialog.setWindowTitle("Save the log");
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setIconProvider(Icons());
    dialog.setNameFilters({"Text files (*.txt)", "All files (*)"});
    dialog.setDefaultSuffix("txt");
    HideCompletionsOnClose(&dialog);
    if (!lastTextName_.isEmpty()) dialog.selectFile(lastTextName_);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    lastTextName_ = dialog.selectedFiles().first();
    return lastTextName_.toStdString();
}

}  // namespace quintrix
