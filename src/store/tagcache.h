#pragma once

// Built tags kept between runs in a folder of this workstation, so that opening a big table
// that nobody changed since costs a read of its tags, not of all its records. A kept tag is
// taken only for the very file it was built from, unchanged: the same device, inode, size,
// modification and change times (a write by any process moves the change time), and only
// when it was kept at least a clock tick after the file's last change, so that no later write
// can carry the same times. Its entries are checked whole (a checksum, each record once)
// before they are taken; anything else builds the tag from the records as before.

#include "store/keyindex.h"

#include <QByteArray>
#include <QString>

namespace store::tagcache {

struct FileStamp
{
    qint64 mtime = 0, ctime = 0, size = -1, inode = 0, device = 0;
    bool operator==(const FileStamp &) const = default;
};

// The table file's stamp now; size -1 when it cannot be had.
FileStamp stampOf(int fd);
// Whether a write after the stamp could still carry the same times.
bool tooRecent(const FileStamp &stamp);
// How many nanoseconds until no later write can carry the stamp's times; 0 once past.
qint64 nsUntilSettled(const FileStamp &stamp);

// signature: what the entries depend on besides the records (the layout, the key, the code
// page), compared whole.
bool save(const QString &dir,
          const QString &tablePath,
          const QString &tag,
          const QByteArray &signature,
          const FileStamp &stamp,
          quint32 records,
          const KeyIndex &index);
// Fills index (made with the key's width) when a kept tag fits; false leaves it empty.
bool load(const QString &dir,
          const QString &tablePath,
          const QString &tag,
          const QByteArray &signature,
          const FileStamp &stamp,
          quint32 records,
          KeyIndex *index);

} // namespace store::tagcache
