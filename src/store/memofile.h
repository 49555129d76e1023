#pragma once

#include "store/dbfheader.h"
#include "store/error.h"
#include "store/writeguard.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace store {

// The memo file beside a table: .fpt (FoxPro, any block size, big-endian header) or .dbt
// (dBase III, 512-byte blocks ended by 0x1A).
class MemoFile
{
public:
    static constexpr int HeaderSize = 512;
    static constexpr quint32 DefaultBlockSize = 64;

    static std::unique_ptr<MemoFile> open(const QString &path,
                                          MemoForm form,
                                          bool writable,
                                          Error *error);
    // A new, empty .fpt; fails when the file exists.
    static Error create(const QString &path, quint32 blockSize);
    ~MemoFile();
    MemoFile(const MemoFile &) = delete;
    MemoFile &operator=(const MemoFile &) = delete;

    QString path() const { return m_path; }
    MemoForm form() const { return m_form; }
    quint32 blockSize() const { return m_blockSize; }
    int fd() const { return m_fd; }
    // While a unit of work runs on the table (see writeguard.h).
    void setGuard(WriteGuard *guard) { m_guard = guard; }

    // The memo at block (none at 0). A pointer past the end, or a block cut short, gives
    // what can be read, and why says what is wrong.
    QByteArray read(quint32 block, QString *why = nullptr) const;
    // The memo file's size now, or -1.
    qint64 size() const;
    // The bytes from block that a rewrite in place may take: the memo there in whole blocks;
    // 0 when there is none (also in a .dbt, never rewritten in place).
    qint64 extent(quint32 block) const;
    // Stores data in place of the memo at oldBlock when it fits there, else in new blocks at
    // the end; *block receives where it went. shared: other processes may append as well.
    Error write(quint32 oldBlock, const QByteArray &data, bool shared, quint32 *block);
    Error sync();

    // What is wrong with the memos of many records (Damaged), checked in one pass: the memo heads
    // are read a window at a time, so that memos laid out in their records' order cost no system
    // call each. Another workstation may append meanwhile, so a memo found past the size
    // first taken is judged again against the size then.
    class Scan
    {
    public:
        explicit Scan(const MemoFile &memo);
        // None when the memo at block lies wholly in the file. *bytes (when given) receives
        // the whole blocks it takes; 0 for none, and in a .dbt, whose memos end at a mark.
        Error check(quint32 block, qint64 *bytes = nullptr);

    private:
        bool head(qint64 pos, char *out);

        const MemoFile &m_memo;
        qint64 m_size;
        QByteArray m_window;
        qint64 m_start = 0;
        qint64 m_held = 0;
    };

private:
    MemoFile() = default;
    Error append(const QByteArray &image, quint32 blocks, bool shared, quint32 *block);
    bool locate(quint32 block,
                qint64 size,
                qint64 *pos,
                qint64 *length,
                QString *why,
                Error::Damage *damage = nullptr) const;
    template<typename ReadHead>
    bool locateWith(quint32 block,
                    qint64 size,
                    const ReadHead &readHead,
                    qint64 *pos,
                    qint64 *length,
                    QString *why,
                    Error::Damage *damage) const;

    QString m_path;
    MemoForm m_form = MemoForm::Fpt;
    int m_fd = -1;
    quint32 m_blockSize = 512;
    WriteGuard *m_guard = nullptr;
};

} // namespace store
