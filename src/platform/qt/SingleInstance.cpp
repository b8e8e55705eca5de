// One running instance per user: a lock file in the user's runtime folder, held for the life of
// the process. The lock file carries the holder's process id, so a lock left by a killed process
// is taken over at once. A lock that cannot be made at all guards nothing: the program then starts
// without the guard and says why on standard error.
#include "platform/qt/SingleInstance.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <cstdio>
#include <map>
#include <memory>

namespace quintrix {

namespace {

// Why no lock file could be made in `folder`, in words for the person reading the terminal.
QString WhyNoLock(const QString& folder, QLockFile::LockError error) {
    const QFileInfo info(folder);
    if (!info.exists()) return QString("the folder %1 does not exist").arg(folder);
    if (!info.isDir()) return QString("%1 is not a folder").arg(folder);
    if (!info.isWritable() || error == QLockFile::PermissionError)
        return QString("the folder %1 is not writable").arg(folder);
    return QString("the file cannot be created in %1").arg(folder);
}

}  // namespace

bool PreviousInstanceRunning(const std::string& applicationName) {
    static std::map<std::string, std::unique_ptr<QLockFile>> held;
    const QString name = QString::fromStdString(applicationName);
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) folder = QDir::tempPath();
    const QString path = folder + "/" + name + ".lock";
    auto lock = std::make_unique<QLockFile>(path);
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        held[applicationName] = std::move(lock);
        return false;
    }
    // Only a lock that a live process holds means another instance; a stale one was taken over.
    if (lock->error() == QLockFile::LockFailedError) return true;
    std::fprintf(stderr, "%s: starting without a single-instance guard: cannot create %s: %s\n",
                 qPrintable(name), qPrintable(path), qPrintable(WhyNoLock(folder, lock->error())));
    return false;
}

}  // namespace quintrix
