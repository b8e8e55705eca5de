// One running instance per user: a lock file in the user's runtime folder, held for the life of
// the process. The lock file carries the holder's process id, so a lock left by a killed process
// is taken over at once. A lock that cannot be made at all guards nothing: the program then starts
// without the guard and says why on standard error.
//
// Beside the lock the holder listens on a local socket. The lock, not the socket, decides who
// runs: a socket file outlives a killed process, so only the lock holder may replace it. The
// socket is the user's alone (the runtime folder is, and the socket file's mode says so too), and
// both ends check: the running instance that the peer is the same user, the second start that the
// socket file is the user's own. One connection carries one file name, ended by a NUL byte (a
// file name holds none), answered by one byte when it was taken.
#include "platform/qt/system/SingleInstance.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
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

QString InstanceFolder() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return folder.isEmpty() ? QDir::tempPath() : folder;
}

QString SocketPath(const std::string& applicationName) {
    return InstanceFolder() + "/" + QString::fromStdString(applicationName) + ".socket";
}

// The answer to a file name that was taken.
constexpr char Taken = '1';
// How long either end waits for the other.
constexpr int HandOverWaitMs = 5000;

// Whether the process at the other end of `socket` runs as this user.
bool PeerIsThisUser(const QLocalSocket& socket) {
    struct ucred peer {};
    socklen_t size = sizeof peer;
    if (::getsockopt(static_cast<int>(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer,
                     &size) != 0)
        return false;
    return peer.uid == ::geteuid();
}

// Reads one handed file name from `socket`, answers it and hands it on: once its NUL has come.
void Drop(QLocalSocket* socket) {
    socket->abort();
    socket->deleteLater();
}

void Receive(QLocalSocket* socket, const std::function<void(const std::string&)>& onFile) {
    auto received = std::make_shared<QByteArray>();
    QTimer::singleShot(HandOverWaitMs, socket, [socket] { Drop(socket); });
    QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket, received, onFile] {
        received->append(socket->readAll());
        const qsizetype end = received->indexOf('\0');
        if (end < 0) {
            if (static_cast<std::size_t>(received->size()) > MaxHandedFileName) Drop(socket);
            return;
        }
        const std::string file = received->left(end).toStdString();
        if (end + 1 != received->size() || file.empty() || file.front() != '/' ||
            file.size() > MaxHandedFileName) {
            Drop(socket);
            return;
        }
        socket->write(&Taken, 1);
        socket->disconnectFromServer();
        onFile(file);
    });
    QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
}

}  // namespace

FileHandOver::FileHandOver(const std::string& applicationName,
                           std::function<void(const std::string& file)> onFile)
    : server_(std::make_unique<QLocalServer>()) {
    const QString path = SocketPath(applicationName);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    QLocalServer::removeServer(path);
    if (!server_->listen(path)) {
        std::fprintf(stderr, "%s: files opened while it runs cannot be handed to it: %s: %s\n",
                     applicationName.c_str(), qPrintable(path), qPrintable(server_->errorString()));
        return;
    }
    QLocalServer* server = server_.get();
    QObject::connect(server, &QLocalServer::newConnection, server, [server, onFile] {
        while (QLocalSocket* socket = server->nextPendingConnection()) {
            if (!PeerIsThisUser(*socket)) {
                Drop(socket);
                continue;
            }
            Receive(socket, onFile);
        }
    });
}

// Closing the server removes its socket file.
FileHandOver::~FileHandOver() = default;

bool FileHandOver::Listening() const {
    return server_->isListening();
}

bool HandFileToRunningInstance(const std::string& applicationName,
                               const std::string& absoluteFile) {
    const QString path = SocketPath(applicationName);
    const auto refuse = [&](const QString& why) {
        std::fprintf(stderr, "%s: the running copy did not take %s: %s\n", applicationName.c_str(),
                     absoluteFile.c_str(), qPrintable(why));
        return false;
    };
    if (absoluteFile.empty() || absoluteFile.front() != '/' ||
        absoluteFile.find('\0') != std::string::npos || absoluteFile.size() > MaxHandedFileName)
        return refuse("not an absolute file name");
    // The running copy makes its socket just after it took the lock: give it a moment.
    const QByteArray encoded = QFile::encodeName(path);
    QLocalSocket socket;
    QString why;
    for (int attempt = 0; attempt < 30; ++attempt) {
        if (attempt > 0) QThread::msleep(100);
        struct stat info {};
        if (::lstat(encoded.constData(), &info) != 0) {
            why = path + " is not there";
            continue;
        }
        if (!S_ISSOCK(info.st_mode) || info.st_uid != ::geteuid())
            return refuse(path + " is not this user's socket");
        socket.connectToServer(path);
        if (socket.waitForConnected(HandOverWaitMs)) break;
        why = socket.errorString();
    }
    if (socket.state() != QLocalSocket::ConnectedState) return refuse(why);
    QByteArray message(absoluteFile.data(), static_cast<qsizetype>(absoluteFile.size()));
    message.append('\0');
    socket.write(message);
    if (!socket.waitForBytesWritten(HandOverWaitMs)) return refuse(socket.errorString());
    QByteArray answer;
    while (answer.isEmpty() && socket.waitForReadyRead(HandOverWaitMs))
        answer += socket.readAll();
    answer += socket.readAll();
    if (answer != QByteArray(1, Taken)) return refuse("no answer");
    return true;
}

namespace {

// The locks this process holds, by application name, until it ends. Made at the first use, so
// that it goes before whatever was made before it (a test's temporary runtime folder).
std::map<std::string, std::unique_ptr<QLockFile>>& Held() {
    static std::map<std::string, std::unique_ptr<QLockFile>> held;
    return held;
}

}  // namespace

bool HoldsInstanceLock(const std::string& applicationName) {
    return Held().count(applicationName) != 0;
}

bool PreviousInstanceRunning(const std::string& applicationName) {
    const QString name = QString::fromStdString(applicationName);
    const QString folder = InstanceFolder();
    const QString path = folder + "/" + name + ".lock";
    auto lock = std::make_unique<QLockFile>(path);
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        Held()[applicationName] = std::move(lock);
        return false;
    }
    // Only a lock that a live process holds means another instance; a stale one was taken over.
    if (lock->error() == QLockFile::LockFailedError) return true;
    std::fprintf(stderr, "%s: starting without a single-instance guard: cannot create %s: %s\n",
                 qPrintable(name), qPrintable(path), qPrintable(WhyNoLock(folder, lock->error())));
    return false;
}

}  // namespace quintrix
