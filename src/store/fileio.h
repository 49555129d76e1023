#pragma once

#include "store/error.h"

#include <QString>

namespace store::io {

// open(2) of a file of the store: never follows a symbolic link in the last component (a
// shared folder may hold links other machines put there), always close-on-exec. -1 on failure;
// a link gives errno ELOOP, which lastError() names as such.
int openFile(const QString &path, int flags, int mode = 0666);

// pread/pwrite that carry on after interruptions and short transfers.
// readAt gives the bytes read (fewer at end of file) or -1 on failure.
qint64 readAt(int fd, void *buf, qint64 size, qint64 offset);
bool writeAt(int fd, const void *buf, qint64 size, qint64 offset);
qint64 fileSize(int fd); // -1 on failure
bool syncData(int fd);
// Makes the creation, renaming or removal of names in directory durable.
bool syncDirectory(const QString &directory);
QString lastError(); // text of errno
// The Io error of what failed on path, "PATH: WHAT: errno's text", with the cause a link gives.
Error refusal(const QString &path, const QString &what);

// Open file description locks on a byte range: held per open file, so two opens of one file
// conflict even within one process; released when the descriptor is closed.
enum class Lock { Unlock, Read, Write };
// false when another holder conflicts (errno EAGAIN) or the call failed. With waitMs the call
// retries for that long.
bool lockRange(int fd, qint64 start, qint64 length, Lock kind, int waitMs = 0);

} // namespace store::io

namespace store::io {
// Test mode: an observer told of every change to a file's contents and of every sync just
// before it is made, so that a test can work out what a power cut could leave on disk.
// Without one, each call costs the test of one pointer.
class Observer
{
public:
    virtual ~Observer() = default;
    virtual void writing(int fd, const void *buf, qint64 size, qint64 offset) = 0;
    virtual void truncating(int fd, qint64 size) = 0;
    virtual void syncing(int fd) = 0;
    virtual void syncingDirectory(const QString &directory) = 0;
    // Just after openFile() made a file: the moment another process could see it first.
    virtual void created(const QString &path) { Q_UNUSED(path); }
};
void setObserver(Observer *observer); // nullptr ends the test mode
namespace detail {
extern Observer *observer;
}

bool truncate(int fd, qint64 size); // ftruncate, carrying on after interruptions
} // namespace store::io

namespace store::io {
// The bytes the store locks, far beyond any real table data.
constexpr qint64 OpenLockByte = 0x7FFFFFFE;   // read (shared) or write (exclusive) while open
constexpr qint64 AppendLockByte = 0x7FFFFFFD; // while a record count or next free block moves
constexpr int AppendLockWaitMs = 5000;
} // namespace store::io
