// One running instance per user: a lock file in the user's runtime folder, held for the life of
// the process. The lock file carries the holder's process id, so a lock left by a killed process
// is taken over at once.
#include <QDir>
#include <QLockFile>
#include <QStandardPaths>
#include <map>
#include <memory>

#include "platform/qt/QtPlatform.h"

namespace quintrix {

bool PreviousInstanceRunning(const std::string& applicationName) {
    static std::map<std::string, std::unique_ptr<QLockFile>> held;
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) folder = QDir::tempPath();
    auto lock = std::make_unique<QLockFile>(folder + "/" + QString::fromStdString(applicationName) +
                                            ".lock");
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) return true;
    held[applicationName] = std::move(lock);
    return false;
}

}  // namespace quintrix
