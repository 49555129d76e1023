/*
 * Thin wrappers over the POSIX file calls that repeat a call cut short by a signal and report
 * failure through errno. lastError() and refusal() turn that errno into text, so they have to run
 * before another call changes it. Writes, truncations and syncs are announced to the optional
 * observer before they happen, and the creation of a file just after.
 */
#include "store/fileio.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace store::io {

int openFile(const QString &path, int flags, int mode)
{
    int fd;
    do
        fd = ::open(QFile::encodeName(path).constData(), flags | O_NOFOLLOW | O_CLOEXEC, mode);
    while (fd < 0 && errno == EINTR);
    if (fd >= 0 && (flags & O_CREAT) && detail::observer) {
        const int saved = errno;
        detail::observer->created(path);
        errno = saved;
    }
    return fd;
}

qint64 readAt(int fd, void *buf, qint64 size, qint64 offset)
{
    qint64 done = 0;
    while (done < size) {
        const ssize_t n = ::pread(
                fd, static_cast<char *>(buf) + done, size_t(size - done), off_t(offset + done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return -1;
        }
        // End of file: the count so far is returned, so a caller that needs the whole range must
        // compare it with size.
        if (n == 0)
            break;
        // After 60 of 100 bytes, the next turn asks for 40 at offset + 60.
        done += n;
    }
    return done;
}

bool writeAt(int fd, const void *buf, qint64 size, qint64 offset)
{
    // Told once, with the whole range, however many pwrite calls it then takes.
    if (detail::observer)
        detail::observer->writing(fd, buf, size, offset);
    qint64 done = 0;
    while (done < size) {
        const ssize_t n = ::pwrite(fd,
                                   static_cast<const char *>(buf) + done,
                                   size_t(size - done),
                                   off_t(offset + done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += n;
    }
    return true;
}

qint64 fileSize(int fd)
{
    struct stat st;
    if (::fstat(fd, &st) != 0)
        return -1;
    return st.st_size;
}

bool syncData(int fd)
{
    if (detail::observer)
        detail::observer->syncing(fd);
    while (::fdatasync(fd) != 0) {
        if (errno != EINTR)
            return false;
    }
    return true;
}

bool syncDirectory(const QString &directory)
{
    if (detail::observer)
        detail::observer->syncingDirectory(directory);
    const int fd = ::open(QFile::encodeName(directory).constData(),
                          O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool ok = true;
    while (::fsync(fd) != 0) {
        if (errno != EINTR) {
            ok = false;
            break;
        }
    }
    // close() may overwrite errno, and lastError() needs the one fsync() left.
    const int saved = errno;
    ::close(fd);
    errno = saved;
    return ok;
}

QString lastError()
{
    if (errno == ELOOP) // with O_NOFOLLOW: the name itself is a link
        return QStringLiteral("it is a symbolic link, which the store does not follow");
    return QString::fromLocal8Bit(std::strerror(errno));
}

Error refusal(const QString &path, const QString &what)
{
    // The cause comes from errno, so call this straight after the failure, before any cleanup.
    const bool link = errno == ELOOP;
    Error e = Error::refused(Error::Kind::Io,
                             link ? Error::Cause::SymbolicLink : Error::Cause::None,
                             path,
                             QStringLiteral("%1: %2: %3").arg(path, what, lastError()));
    return e;
}

bool lockRange(int fd, qint64 start, qint64 length, Lock kind, int waitMs)
{
    struct flock fl;
    std::memset(&fl, 0, sizeof fl);
    fl.l_type = kind == Lock::Read ? F_RDLCK : kind == Lock::Write ? F_WRLCK : F_UNLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = off_t(start);
    fl.l_len = off_t(length);
    fl.l_pid = 0; // required for open file description locks
    // Tried again every millisecond (waitMs tries in all, longer when the machine is busy):
    // a holder that lets go only briefly between two saves of its own must not outrun a
    // waiter that sleeps through each of those moments.
    for (int waited = 0;; ++waited) {
        if (::fcntl(fd, F_OFD_SETLK, &fl) == 0)
            return true;
        if (errno == EINTR)
            continue;
        // A conflict may come back as EAGAIN or EACCES; both leave here as EAGAIN, the one value
        // callers test for. With waitMs 0 the first conflict is final, with 2 the third is, after
        // two sleeps.
        if ((errno != EAGAIN && errno != EACCES) || waited >= waitMs) {
            if (errno == EACCES)
                errno = EAGAIN;
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

} // namespace store::io

namespace store::io {

Observer *detail::observer = nullptr;

void setObserver(Observer *observer)
{
    // The pointer is not owned: the observer must outlive its use here, until another or nullptr
    // replaces it.
    detail::observer = observer;
}

bool truncate(int fd, qint64 size)
{
    if (detail::observer)
        detail::observer->truncating(fd, size);
    // ftruncate also lengthens a file, filling with zeros, so a caller that only means to cut must
    // compare sizes first.
    while (::ftruncate(fd, off_t(size)) != 0) {
        if (errno != EINTR)
            return false;
    }
    return true;
}

} // namespace store::io
