#include "store/unitofwork.h"

#include "store/fieldcodec.h"
#include "store/fileio.h"
#include "store/journal.h"
#include "store/storelog.h"
#include "store/table_impl.h"
#include "store/workareas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <fcntl.h>
#include <map>
#include <unistd.h>
#include <vector>

namespace store {

namespace {

// The inside of a table, as the store's own files reach it.
using TableImpl = std::remove_reference_t<decltype(TableAccess::impl(std::declval<Table &>()))>;

Error ioError(const QString &path, const char *what)
{
    return io::refusal(path, QLatin1String(what));
}

} // namespace

struct UnitOfWork::Impl
{
    struct Member;

    // One file of a table in the unit: .dbf or memo file. It reads the before-images through
    // a descriptor of its own, which also holds the append lock and outlives the table.
    struct FileGuard final : WriteGuard
    {
        Impl *unit = nullptr;
        Member *member = nullptr;
        quint16 id = 0;
        QString path;
        int fd = -1;
        qint64 sizeBefore = 0;
        bool announced = false; // its 'F' entry is in the journal
        bool written = false;   // the unit changed it: made durable at the commit
        bool headAsked = false;
        // start -> end of the ranges whose before-images are in the journal or in asked
        std::map<qint64, qint64> imaged;
        // Ranges to keep at the next flush: not yet in the journal, nor changed by the unit.
        std::vector<std::pair<qint64, qint64>> asked;

        Error beforeWrite(qint64 offset, qint64 length) override
        {
            return unit->keep(*this, offset, length);
        }
        void willChange(const QList<quint32> &records) override
        {
            unit->willChange(*this, records);
        }
        void closing() override;
    };

    struct Member
    {
        TableImpl *table = nullptr; // nullptr once the table closed
        QString directory;
        FileGuard dbf;
        std::unique_ptr<FileGuard> memo;
    };

    struct DirectoryJournal
    {
        QString directory;
        std::unique_ptr<journal::Writer> writer;
    };

    quint64 id = QRandomGenerator::system()->generate64();
    std::vector<std::unique_ptr<Member>> members;
    std::vector<DirectoryJournal> journals; // the first is the primary
    Error failure;
    bool finished = false;
    quint16 nextFileId = 1;
    LogSink logSink; // that of the first table joined that has one

    Error fail(const Error &e)
    {
        if (!failure)
            failure = e;
        return e;
    }

    journal::Writer *journalFor(const QString &directory, Error *error);
    void ask(FileGuard &file, qint64 from, qint64 to);
    void askHead(FileGuard &file);
    void willChange(FileGuard &file, const QList<quint32> &records);
    Error flush();
    Error keep(FileGuard &file, qint64 offset, qint64 length);
    Error openGuard(FileGuard &g, const QString &path);
    Error join(TableImpl &table);
    Error rollBack();
    void release();
};

void UnitOfWork::Impl::FileGuard::closing()
{
    // The own descriptor stays: a rollback still restores the file, and the lock holds.
    if (member && this == &member->dbf)
        member->table = nullptr;
}

journal::Writer *UnitOfWork::Impl::journalFor(const QString &directory, Error *error)
{
    for (DirectoryJournal &j : journals) {
        if (j.directory == directory)
            return j.writer.get();
    }
    QString primary;
    if (!journals.empty()) {
        // The primary learns of the secondary before the secondary exists.
        journal::Writer *first = journals.front().writer.get();
        primary = first->path();
        const QString path = directory + u'/' + journal::fileName(id);
        if (Error e = first->addSecondary(path); e || (e = first->sync())) {
            *error = e;
            return nullptr;
        }
    }
    auto writer = journal::Writer::create(directory, id, primary, error);
    if (!writer)
        return nullptr;
    journals.push_back({directory, std::move(writer)});
    return journals.back().writer.get();
}

// Marks what the file holds in [from, to) for keeping at the next flush, leaving out what is
// kept already and what lies beyond the old end (the rollback cuts that off).
void UnitOfWork::Impl::ask(FileGuard &file, qint64 from, qint64 to)
{
    to = qMin(to, file.sizeBefore);
    if (from >= to)
        return;
    auto it = file.imaged.upper_bound(from);
    qint64 at = from;
    if (it != file.imaged.begin())
        at = qMax(at, std::prev(it)->second);
    for (; at < to; ++it) {
        if (it == file.imaged.end() || it->first >= to) {
            file.asked.emplace_back(at, to);
            break;
        }
        if (it->first > at)
            file.asked.emplace_back(at, it->first);
        at = qMax(at, it->second);
    }
    qint64 start = from, end = to;
    auto m = file.imaged.lower_bound(from);
    if (m != file.imaged.begin() && std::prev(m)->second >= from)
        --m;
    while (m != file.imaged.end() && m->first <= end) {
        start = qMin(start, m->first);
        end = qMax(end, m->second);
        m = file.imaged.erase(m);
    }
    file.imaged.emplace(start, end);
}

// What an append changes besides new bytes: the record count and date of a table, its
// end-of-file mark, the next free block of its memo file. Kept with the table's first change,
// the memo file's with the table's: records that grow take memos along.
void UnitOfWork::Impl::askHead(FileGuard &file)
{
    if (file.headAsked)
        return;
    file.headAsked = true;
    if (&file == &file.member->dbf) {
        ask(file, 0, header::FixedSize);
        ask(file, file.sizeBefore - 1, file.sizeBefore);
        if (file.member->memo)
            askHead(*file.member->memo);
    } else {
        ask(file, 0, 4);
    }
}

void UnitOfWork::Impl::willChange(FileGuard &file, const QList<quint32> &records)
{
    const TableImpl *table = file.member->table;
    if (failure || finished || !table || &file != &file.member->dbf)
        return;
    askHead(file);
    FileGuard *memo = file.member->memo.get();
    const TableLayout &layout = table->layout;
    QByteArray record(layout.recordLength, Qt::Uninitialized);
    for (quint32 r : records) {
        if (r == 0)
            continue;
        const qint64 pos = table->recordOffset(r);
        if (pos + layout.recordLength > file.sizeBefore)
            continue; // appended by the unit: nothing to keep
        ask(file, pos, pos + layout.recordLength);
        if (!memo || io::readAt(file.fd, record.data(), record.size(), pos) != record.size())
            continue;
        for (qsizetype i = 0; i < layout.fields.size(); ++i) {
            if (layout.codecs[i] != FieldCodec::Memo)
                continue;
            const Field &f = layout.fields[i];
            const quint32 block = codec::memoBlock(f, record.constData() + f.offset);
            const qint64 at = qint64(block) * table->memo->blockSize();
            ask(*memo, at, at + table->memo->extent(block));
        }
    }
}

// Writes the before-images asked for to the journals and makes them durable: one sync of
// each journal that got any.
Error UnitOfWork::Impl::flush()
{
    Error e;
    for (const auto &m : members) {
        for (FileGuard *file : {&m->dbf, m->memo.get()}) {
            if (!file || file->asked.empty())
                continue;
            journal::Writer *j = journalFor(m->directory, &e);
            if (!j)
                return fail(e);
            if (!file->announced) {
                if ((e = j->addFile(file->id, QFileInfo(file->path).fileName(), file->sizeBefore)))
                    return fail(e);
                file->announced = true;
            }
            for (const auto &[start, end] : file->asked) {
                QByteArray before(end - start, Qt::Uninitialized);
                if (io::readAt(file->fd, before.data(), before.size(), start) != before.size())
                    return fail(ioError(file->path, "cannot read what a unit of work changes"));
                if ((e = j->addImage(file->id, start, before)))
                    return fail(e);
            }
            file->asked.clear();
        }
    }
    for (DirectoryJournal &j : journals) {
        if ((e = j.writer->sync()))
            return fail(e);
    }
    return {};
}

Error UnitOfWork::Impl::keep(FileGuard &file, qint64 offset, qint64 length)
{
    if (failure)
        return failure;
    if (finished)
        return {};
    file.written = true;
    askHead(file);
    ask(file, offset, offset + length);
    return flush();
}

Error UnitOfWork::Impl::openGuard(FileGuard &g, const QString &path)
{
    g.path = path;
    g.fd = io::openFile(path, O_RDWR);
    if (g.fd < 0)
        return ioError(path, "cannot open for a unit of work");
    // Held to the end: no other process appends after the unit, so that cutting its own
    // appends off takes nothing else with them.
    if (!io::lockRange(g.fd, io::AppendLockByte, 1, io::Lock::Write, io::AppendLockWaitMs))
        return Error::refused(Error::Kind::Locked,
                              Error::Cause::Busy,
                              path,
                              QStringLiteral("%1: another program keeps it busy").arg(path));
    g.sizeBefore = io::fileSize(g.fd);
    if (g.sizeBefore < 0)
        return ioError(path, "cannot read the file size");
    g.id = nextFileId++;
    return {};
}

Error UnitOfWork::Impl::join(TableImpl &table)
{
    if (finished)
        return Error::make(Error::Kind::Invalid, QStringLiteral("the unit of work is over"));
    for (const auto &m : members) {
        if (m->table == &table)
            return {};
    }
    if (table.guard)
        return Error::make(Error::Kind::Invalid,
                           QStringLiteral("%1 takes part in another unit of work").arg(table.path));
    if (!table.writable)
        return {};
    if (!logSink)
        logSink = table.logSink;
    auto m = std::make_unique<Member>();
    m->table = &table;
    const QFileInfo info(table.path);
    m->directory = info.canonicalPath().isEmpty() ? info.absolutePath() : info.canonicalPath();
    m->dbf.unit = this;
    m->dbf.member = m.get();
    Error e = openGuard(m->dbf, table.path);
    if (!e && table.memo) {
        m->memo = std::make_unique<FileGuard>();
        m->memo->unit = this;
        m->memo->member = m.get();
        e = openGuard(*m->memo, table.memo->path());
    }
    if (e) {
        ::close(m->dbf.fd);
        if (m->memo && m->memo->fd >= 0)
            ::close(m->memo->fd);
        return fail(e);
    }
    table.guard = &m->dbf;
    if (table.memo)
        table.memo->setGuard(m->memo.get());
    members.push_back(std::move(m));
    return {};
}

Error UnitOfWork::Impl::rollBack()
{
    if (finished)
        return {};
    Error e;
    if (!journals.empty()) {
        if (journals.front().writer->exists())
            e = journal::undo(journals.front().writer->path());
        if (!e) {
            for (auto it = journals.rbegin(); it != journals.rend(); ++it) {
                if (Error removed = it->writer->remove(logSink); removed && !e)
                    e = removed;
            }
        }
        if (e)
            log(logSink,
                QStringLiteral("a unit of work could not be undone at once; the next open "
                               "undoes it: %1")
                        .arg(e.reason));
    }
    // The open tables take up the restored bytes.
    for (const auto &m : members) {
        if (m->table && (m->dbf.announced || (m->memo && m->memo->announced))) {
            if (Error reload = m->table->afterExternalChange(); reload && !e)
                e = reload;
        }
    }
    release();
    return e;
}

void UnitOfWork::Impl::release()
{
    finished = true;
    for (const auto &m : members) {
        if (m->table) {
            m->table->guard = nullptr;
            if (m->table->memo)
                m->table->memo->setGuard(nullptr);
        }
        ::close(m->dbf.fd);
        if (m->memo)
            ::close(m->memo->fd);
    }
    members.clear();
    journals.clear(); // closes them, which gives up their locks
}

UnitOfWork::UnitOfWork()
    : d(std::make_unique<Impl>())
{}

UnitOfWork::UnitOfWork(WorkAreas &areas)
    : UnitOfWork()
{
    for (int slot = 1; slot <= WorkAreas::SlotCount; ++slot) {
        if (Table *t = areas.area(slot).table())
            join(*t);
    }
}

UnitOfWork::~UnitOfWork()
{
    d->rollBack();
}

Error UnitOfWork::join(Table &table)
{
    return d->join(TableAccess::impl(table));
}

Error UnitOfWork::status() const
{
    return d->failure;
}

Error UnitOfWork::commit()
{
    if (d->finished)
        return Error::make(Error::Kind::Invalid, QStringLiteral("the unit of work is over"));
    if (d->failure) {
        const Error e = d->failure;
        d->rollBack();
        return e;
    }
    for (const auto &m : d->members) {
        for (Impl::FileGuard *g : {&m->dbf, m->memo.get()}) {
            if (g && g->written && !io::syncData(g->fd)) {
                const Error e = ioError(g->path, "cannot make the unit of work durable");
                d->rollBack();
                return e;
            }
        }
    }
    if (!d->journals.empty()) {
        // Removing the primary is the commit; secondaries left behind are seen as done.
        if (Error e = d->journals.front().writer->remove(d->logSink)) {
            d->rollBack();
            return e;
        }
        for (size_t i = 1; i < d->journals.size(); ++i) {
            if (Error e = d->journals[i].writer->remove(d->logSink))
                log(d->logSink, e.reason);
        }
    }
    d->release();
    return {};
}

Error UnitOfWork::rollBack()
{
    return d->rollBack();
}

} // namespace store
