#include "store/memofile.h"

#include "store/fileio.h"

#include <QFile>
#include <QScopeGuard>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace store {

namespace {

constexpr quint32 FptTextType = 1;
constexpr quint32 DbtBlockSize = 512;
constexpr qint64 MaxReservedBytes = 1 << 20;

quint32 be32(const char *p)
{
    return quint32(uchar(p[0])) << 24 | quint32(uchar(p[1])) << 16 | quint32(uchar(p[2])) << 8
           | quint32(uchar(p[3]));
}

void putBe32(char *p, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = char((v >> (24 - 8 * i)) & 0xFF);
}

quint32 le32(const char *p)
{
    return quint32(uchar(p[0])) | quint32(uchar(p[1])) << 8 | quint32(uchar(p[2])) << 16
           | quint32(uchar(p[3])) << 24;
}

void putLe32(char *p, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = char((v >> (8 * i)) & 0xFF);
}

Error ioError(const QString &path, const char *what)
{
    return io::refusal(path, QLatin1String(what));
}

} // namespace

std::unique_ptr<MemoFile> MemoFile::open(const QString &path,
                                         MemoForm form,
                                         bool writable,
                                         Error *error)
{
    const int fd = io::openFile(path, (writable ? O_RDWR : O_RDONLY));
    if (fd < 0) {
        *error = errno == ENOENT
                         ? Error::damaged(Error::Damage::MemoMissing,
                                          path,
                                          QStringLiteral("memo file %1 is missing").arg(path))
                         : ioError(path, "cannot open the memo file");
        return nullptr;
    }
    std::unique_ptr<MemoFile> m(new MemoFile);
    m->m_path = path;
    m->m_form = form;
    m->m_fd = fd;
    char header[8] = {};
    const qint64 got = io::readAt(fd, header, sizeof header, 0);
    if (got < 0) {
        *error = ioError(path, "cannot read the memo header");
        return nullptr;
    }
    if (form == MemoForm::Dbt) {
        m->m_blockSize = DbtBlockSize;
        return m;
    }
    if (io::fileSize(fd) < HeaderSize) {
        *error = Error::damaged(
                Error::Damage::MemoCut,
                path,
                QStringLiteral("memo file %1 is shorter than its header").arg(path));
        return nullptr;
    }
    m->m_blockSize = quint32(uchar(header[6])) << 8 | uchar(header[7]);
    if (m->m_blockSize == 0) {
        *error = Error::damaged(Error::Damage::MemoHeaderInvalid,
                                path,
                                QStringLiteral("memo file %1 declares block size 0").arg(path));
        return nullptr;
    }
    return m;
}

Error MemoFile::create(const QString &path, quint32 blockSize)
{
    const int fd = io::openFile(path, O_RDWR | O_CREAT | O_EXCL);
    if (fd < 0)
        return ioError(path, "cannot create the memo file");
    QByteArray header(HeaderSize, '\0');
    putBe32(header.data(), (HeaderSize + blockSize - 1) / blockSize);
    header[6] = char(blockSize >> 8);
    header[7] = char(blockSize & 0xFF);
    const bool ok = io::writeAt(fd, header.constData(), header.size(), 0) && io::syncData(fd);
    const Error e = ok ? Error() : ioError(path, "cannot write the memo header");
    ::close(fd);
    return e;
}

MemoFile::~MemoFile()
{
    if (m_guard)
        m_guard->closing();
    if (m_fd >= 0)
        ::close(m_fd);
}

QByteArray MemoFile::read(quint32 block, QString *why) const
{
    if (block == 0)
        return {};
    const qint64 size = io::fileSize(m_fd);
    qint64 pos = 0, length = 0;
    if (size < 0 || !locate(block, size, &pos, &length, why))
        return {};
    if (m_form == MemoForm::Dbt) {
        QByteArray out;
        char chunk[DbtBlockSize];
        for (qint64 at = pos; at < size; at += DbtBlockSize) {
            const qint64 got = io::readAt(m_fd, chunk, DbtBlockSize, at);
            if (got <= 0)
                break;
            const char *end = static_cast<const char *>(memchr(chunk, 0x1A, size_t(got)));
            out.append(chunk, end ? end - chunk : got);
            if (end)
                break;
        }
        return out;
    }
    QByteArray out(length, Qt::Uninitialized);
    const qint64 got = io::readAt(m_fd, out.data(), length, pos + 8);
    out.resize(got < 0 ? 0 : got);
    return out;
}

qint64 MemoFile::size() const
{
    return io::fileSize(m_fd);
}

bool MemoFile::locate(quint32 block,
                      qint64 size,
                      qint64 *pos,
                      qint64 *length,
                      QString *why,
                      Error::Damage *damage) const
{
    const auto readHead = [this](qint64 at, char *head) {
        return io::readAt(m_fd, head, 8, at) == 8;
    };
    return locateWith(block, size, readHead, pos, length, why, damage);
}

template<typename ReadHead>
bool MemoFile::locateWith(quint32 block,
                          qint64 size,
                          const ReadHead &readHead,
                          qint64 *pos,
                          qint64 *length,
                          QString *why,
                          Error::Damage *damage) const
{
    auto fail = [&](Error::Damage code, const QString &text) {
        if (why)
            *why = QStringLiteral("memo file %1: %2").arg(m_path, text);
        if (damage)
            *damage = code;
        return false;
    };
    *pos = qint64(block) * m_blockSize;
    if (*pos >= size)
        return fail(Error::Damage::MemoPointerOutOfRange,
                    QStringLiteral("block %1 lies beyond its end (%2 bytes)").arg(block).arg(size));
    if (m_form == MemoForm::Dbt)
        return true;
    if (*pos < HeaderSize)
        return fail(Error::Damage::MemoPointerOutOfRange,
                    QStringLiteral("block %1 lies in its header").arg(block));
    char head[8];
    if (!readHead(*pos, head))
        return fail(Error::Damage::MemoCut, QStringLiteral("block %1 is cut off").arg(block));
    // A block holds a picture (0), text (1) or an object (2); anything else is no memo at all.
    const quint32 type = be32(head);
    if (type > 2)
        return fail(Error::Damage::MemoBlockInvalid,
                    QStringLiteral("block %1 holds no memo (its type reads 0x%2)")
                            .arg(block)
                            .arg(type, 8, 16, QLatin1Char('0')));
    const qint64 declared = be32(head + 4);
    *length = qMin<qint64>(declared, size - *pos - 8);
    if (declared > *length)
        return fail(Error::Damage::MemoCut,
                    QStringLiteral("the memo at block %1 (%2 bytes) runs past its end")
                            .arg(block)
                            .arg(declared));
    return true;
}

MemoFile::Scan::Scan(const MemoFile &memo)
    : m_memo(memo)
    , m_size(memo.size())
{}

bool MemoFile::Scan::head(qint64 pos, char *out)
{
    if (pos < m_start || pos + 8 > m_start + m_held) {
        constexpr qint64 WindowBytes = 256 * 1024;
        m_window.resize(WindowBytes);
        m_start = pos;
        m_held = qMax<qint64>(io::readAt(m_memo.m_fd, m_window.data(), WindowBytes, pos), 0);
        if (m_held < 8)
            return false;
    }
    std::memcpy(out, m_window.constData() + (pos - m_start), 8);
    return true;
}

Error MemoFile::Scan::check(quint32 block, qint64 *bytes)
{
    if (bytes)
        *bytes = 0;
    if (block == 0 || m_size < 0)
        return {};
    const auto readHead = [this](qint64 at, char *out) { return head(at, out); };
    QString why;
    Error::Damage damage = Error::Damage::None;
    qint64 pos = 0, length = 0;
    bool found = m_memo.locateWith(block, m_size, readHead, &pos, &length, &why, &damage);
    if (!found) {
        // Appended since the size was taken, perhaps: the window may hold an old tail too.
        m_size = m_memo.size();
        m_held = 0;
        found = m_memo.locateWith(block, m_size, readHead, &pos, &length, &why, &damage);
    }
    if (!found)
        return Error::damaged(damage, m_memo.m_path, why);
    if (bytes && m_memo.m_form == MemoForm::Fpt)
        *bytes = (8 + length + m_memo.m_blockSize - 1) / m_memo.m_blockSize * m_memo.m_blockSize;
    return {};
}

qint64 MemoFile::extent(quint32 block) const
{
    const qint64 pos = qint64(block) * m_blockSize;
    char head[8];
    if (m_form == MemoForm::Dbt || block == 0 || pos < HeaderSize
        || io::readAt(m_fd, head, 8, pos) != 8 || be32(head) > 2)
        return 0;
    return (8 + qint64(be32(head + 4)) + m_blockSize - 1) / m_blockSize * m_blockSize;
}

Error MemoFile::write(quint32 oldBlock, const QByteArray &data, bool shared, quint32 *block)
{
    if (m_form == MemoForm::Dbt) {
        QByteArray image = data;
        image.append("\x1A\x1A", 2);
        const quint32 blocks = quint32((image.size() + DbtBlockSize - 1) / DbtBlockSize);
        image.append(QByteArray(qsizetype(blocks) * DbtBlockSize - image.size(), '\0'));
        return append(image, blocks, shared, block);
    }
    const qint64 need = (8 + qint64(data.size()) + m_blockSize - 1) / m_blockSize;
    QByteArray image(need * m_blockSize, '\0');
    putBe32(image.data(), FptTextType);
    putBe32(image.data() + 4, quint32(data.size()));
    memcpy(image.data() + 8, data.constData(), size_t(data.size()));

    // Reuse the old memo's blocks when the new text needs no more of them.
    const qint64 oldPos = qint64(oldBlock) * m_blockSize;
    if (const qint64 oldBytes = extent(oldBlock); oldBytes > 0) {
        const qint64 oldBlocks = oldBytes / m_blockSize;
        const qint64 size = io::fileSize(m_fd);
        if (need <= oldBlocks && oldPos + oldBytes <= size) {
            if (m_guard) {
                if (Error e = m_guard->beforeWrite(oldPos, 8 + data.size()))
                    return e;
            }
            if (!io::writeAt(m_fd, image.constData(), 8 + data.size(), oldPos))
                return ioError(m_path, "cannot write a memo");
            *block = oldBlock;
            return {};
        }
    }
    return append(image, quint32(need), shared, block);
}

Error MemoFile::append(const QByteArray &image, quint32 blocks, bool shared, quint32 *block)
{
    shared = shared && !m_guard; // a unit of work holds the lock already
    if (shared
        && !io::lockRange(m_fd, io::AppendLockByte, 1, io::Lock::Write, io::AppendLockWaitMs))
        return Error::refused(
                Error::Kind::Locked,
                Error::Cause::Busy,
                m_path,
                QStringLiteral("%1: another program keeps the memo file busy").arg(m_path));
    auto unlock = qScopeGuard([&] {
        if (shared)
            io::lockRange(m_fd, io::AppendLockByte, 1, io::Lock::Unlock);
    });
    char head[4] = {};
    if (io::readAt(m_fd, head, 4, 0) != 4)
        return ioError(m_path, "cannot read the memo header");
    const qint64 size = io::fileSize(m_fd);
    if (size < 0)
        return ioError(m_path, "cannot read the memo file size");
    // Never write over blocks beyond a stale next-free pointer.
    const qint64 bs = m_blockSize;
    const qint64 firstData = m_form == MemoForm::Dbt ? 1 : (HeaderSize + bs - 1) / bs;
    qint64 declared = m_form == MemoForm::Dbt ? le32(head) : be32(head);
    const qint64 end = (size + bs - 1) / bs;
    // A pointer far beyond the end is damage, not blocks reserved by another program: the
    // file would grow by terabytes.
    if ((declared - end) * bs > MaxReservedBytes)
        declared = end;
    const qint64 next = qMax(qMax(declared, end), firstData);
    if (next + blocks > 0xFFFFFFFFll)
        return Error::refused(Error::Kind::Io,
                              Error::Cause::None,
                              m_path,
                              QStringLiteral("%1: the memo file is full").arg(m_path));
    if (m_guard) {
        if (Error e = m_guard->beforeWrite(next * bs, image.size()))
            return e;
        if (Error e = m_guard->beforeWrite(0, 4))
            return e;
    }
    if (!io::writeAt(m_fd, image.constData(), image.size(), next * bs))
        return ioError(m_path, "cannot write a memo");
    char newHead[4];
    if (m_form == MemoForm::Dbt)
        putLe32(newHead, quint32(next + blocks));
    else
        putBe32(newHead, quint32(next + blocks));
    if (!io::writeAt(m_fd, newHead, 4, 0))
        return ioError(m_path, "cannot write the memo header");
    // Durable before a record points to it: the table file may reach the disk first, and a
    // power cut would leave a pointer beyond the end. A unit of work's journal cuts it off.
    if (!m_guard && !io::syncData(m_fd))
        return ioError(m_path, "cannot make the memo file durable");
    *block = quint32(next);
    return {};
}

Error MemoFile::sync()
{
    if (!io::syncData(m_fd))
        return ioError(m_path, "cannot make the memo file durable");
    return {};
}

} // namespace store
