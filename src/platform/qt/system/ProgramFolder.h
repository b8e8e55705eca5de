// The lock on a started program's private folder.
#pragma once

#include <QString>

namespace quintrix {

// A lock on a program's private folder, held while the folder is in use, so that a game that
// starts later can tell the folder of a running game from one that a killed game left behind.
class FolderLock {
public:
    explicit FolderLock(const QString& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    bool Held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

}  // namespace quintrix
