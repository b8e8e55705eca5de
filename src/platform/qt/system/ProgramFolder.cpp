// The private folders programs run in: their names, their locks, and the removal of the ones
// that games no longer running left behind.
#include "platform/qt/system/ProgramFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include "platform/qt/system/QtChildProcess.h"

namespace quintrix {

FolderLock::FolderLock(const QString& folder) {
    fd_ = ::open(QFile::encodeName(folder).constData(),
                 O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

QString ProgramFolderPrefix() {
    return QCoreApplication::applicationName() + "-program-";
}

void RemoveFoldersOfEndedGames(const QString& tempFolder) {
    const QString prefix = ProgramFolderPrefix();
    const QStringList names =
        QDir(tempFolder)
            .entryList({prefix + "??????"},
                       QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks);
    for (const QString& name : names) {
        const QString path = tempFolder + "/" + name;
        struct stat facts {};
        if (::lstat(QFile::encodeName(path).constData(), &facts) != 0) continue;
        if (!S_ISDIR(facts.st_mode) || facts.st_uid != ::getuid()) continue;
        // A running game holds the lock on each of its folders.
        const FolderLock lock(path);
        if (lock.Held()) QDir(path).removeRecursively();
    }
}

}  // namespace quintrix
