#pragma once

// The journal of a unit of work: before-images of the bytes it changes, kept in a file beside
// the tables, made durable before the changes they cover and removed after the commit.
//
// The file, all numbers little-endian:
//   "TARVJNL1", unit id (8 bytes), primary journal path (2-byte length, UTF-8; empty in the
//   primary), CRC-32 of the preceding header bytes.
//   Then entries: type (1 byte), payload length (4), payload, CRC-32 of type, length and
//   payload. An entry that is cut off or fails its CRC ends the journal: it was never synced,
//   so the change it announces was never made.
//   'F' file id (2), size before the unit (8), file name in the journal's directory
//   'B' file id (2), offset (8), the bytes there before the unit
//   'S' path of a secondary journal, in another directory, of the same unit
// A unit that changes tables in several directories keeps one journal in each; the first is
// the primary, whose removal commits the unit. A secondary whose primary is gone belongs to a
// committed unit. The owner holds a lock on each of its journals, so a journal nobody holds
// belongs to a process that died.

#include "store/error.h"
#include "store/storelog.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace store::journal {

QString fileName(quint64 unitId); // "journal-<16 hex digits>.jnl"

// Undoes every unit of work left unfinished in directory by a process that died: restores the
// before-images, cuts the files back to their sizes before the unit, removes the journals
// and logs what it did to the sink.
Error recover(const QString &directory, const LogSink &logSink);

// Undoes the unit of the journal at path (and of its secondaries when it is a primary) without
// regard to locks: for the owner that gives up. The journals stay; the caller removes them.
Error undo(const QString &path);

// The owner's side of one journal file.
class Writer
{
public:
    // The journal of unit unitId in directory; primary is the path of the primary journal,
    // empty for the primary itself. The file is made, locked, by the first sync(), with the
    // entries added until then: one sync of the data and one of the directory.
    static std::unique_ptr<Writer> create(const QString &directory,
                                          quint64 unitId,
                                          const QString &primary,
                                          Error *error);
    ~Writer(); // closes it, which gives up the lock; the file stays
    Writer(const Writer &) = delete;
    Writer &operator=(const Writer &) = delete;

    QString path() const { return m_path; }
    bool exists() const { return m_fd >= 0; } // a sync() made the file

    // Entries are kept and written, then made durable, by sync().
    Error addFile(quint16 id, const QString &name, qint64 sizeBefore);
    Error addImage(quint16 id, qint64 offset, const QByteArray &bytes);
    Error addSecondary(const QString &path);
    Error sync(); // nothing to do when nothing was added since the last one
    // Removes the file durably and closes it; a removal that may not be durable is logged.
    Error remove(const LogSink &logSink);

private:
    Writer() = default;
    void add(char type, const QByteArray &payload);
    Error make();

    QString m_path;
    QString m_directory;
    QByteArray m_head;    // written by make()
    QByteArray m_pending; // entries not yet written
    int m_fd = -1;
    qint64 m_end = 0;
};

} // namespace store::journal
