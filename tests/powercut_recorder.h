#pragma once

// What a power cut could leave of the files in some directories. Installed as store::io's
// observer it sees every write, truncation and sync of the store and keeps, per file, the
// contents its last sync made durable and the changes since, and per directory the names its
// last sync made durable. A cut drops the changes not yet durable: all of them, or of each
// file a prefix in order, as the page cache may have written some back, and of each directory
// any of the name changes since its last sync (a rename whole), as the file system may have
// written some of them: only a sync of that directory makes them all durable.

#include "store/fileio.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <random>

class PowerCutRecorder : public store::io::Observer
{
public:
    // The files there now count as durable.
    explicit PowerCutRecorder(const QStringList &directories);
    ~PowerCutRecorder() override;
    PowerCutRecorder(const PowerCutRecorder &) = delete;
    PowerCutRecorder &operator=(const PowerCutRecorder &) = delete;

    // Called before each write, truncation and sync, while the observer is off: each is a
    // moment at which the power can go.
    std::function<void()> atCutPoint;

    enum class Kept { Nothing, RandomPrefix };
    // Per directory, the files a cut now would leave: name and contents. RandomPrefix keeps
    // of each file a random number of its changes.
    using Disk = QList<QMap<QString, QByteArray>>;
    Disk cut(Kept kept, std::mt19937 &random);
    // Empties the directories and puts the files of disk there.
    static void restore(const Disk &disk, const QStringList &directories);

    QStringList directories() const { return m_directories; }
    int cutPoints() const { return m_cutPoints; }

    void writing(int fd, const void *buf, qint64 size, qint64 offset) override;
    void truncating(int fd, qint64 size) override;
    void syncing(int fd) override;
    void syncingDirectory(const QString &directory) override;

private:
    struct Change
    {
        qint64 offset = 0;
        QByteArray bytes;
        qint64 truncateTo = -1; // a truncation instead of a write
    };
    struct File
    {
        int holder = -1; // keeps the inode, and so its number, from being reused
        QByteArray durable;
        QList<Change> changes; // since the last sync
    };
    using Id = QPair<quint64, quint64>; // device, inode

    void cutPoint();
    File &file(int fd);
    File *fileAt(const QString &path, Id *id);
    QMap<QString, Id> listNow(int directoryIndex);
    void listDurably(int directoryIndex);
    // The names a cut leaves in the directory: the durable ones, with each group of pending
    // changes (names that share a file: a rename) kept or dropped whole.
    QMap<QString, Id> namesAfterCut(int directoryIndex, Kept kept, std::mt19937 &random);
    void dropUnreachable();

    QStringList m_directories;
    QList<QMap<QString, Id>> m_durableNames; // per directory
    QHash<Id, File> m_files;
    int m_cutPoints = 0;
};
