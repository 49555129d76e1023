/*
 * Compresses files in chunks on several threads and feeds libzip the joined deflate data. source()
 * measures a file and cuts it up, start() queues the chunks in reading order and launches the
 * workers, and libzip's reads then come through callback() and readSome() to take(), which hands
 * over one chunk at a time. Queue, chunk states and results are shared under one mutex, while the
 * deflating itself runs outside it. Workers keep within a fixed distance of the first chunk not
 * yet taken, so taking chunks is what lets them go on.
 */
#include "platform/deflatesource.h"

#include "store/fileio.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <unordered_map>

namespace platform::archive {

namespace {

// Large enough that the flush marker and the priming cost little, small enough that the
// largest table of a garage still spreads over every core.
constexpr qint64 chunkSize = 512 * 1024;
constexpr qint64 window = 32 * 1024; // what deflate may look back on
constexpr int level = 6;             // as the zip command line uses

struct Deflated
{
    QByteArray data;
    uLong crc = 0;
    int zipError = ZIP_ER_OK; // with errnoValue: what the archive reports on failure
    int errnoValue = 0;
};

Deflated failed(int zipError, int errnoValue)
{
    Deflated d;
    d.zipError = zipError;
    d.errnoValue = errnoValue;
    return d;
}

// Reads [offset, offset + length) of the file with what precedes it as dictionary and deflates
// it as one piece of the file's stream.
Deflated deflateChunk(const QByteArray &path, qint64 offset, qint64 length, bool last)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return failed(ZIP_ER_OPEN, errno);
    // The chunk at 524288 is read from 491520, which puts 32768 bytes of dictionary before its
    // data; the first chunk starts at 0 and has none.
    const qint64 from = std::max<qint64>(0, offset - window);
    QByteArray input(int(offset - from + length), Qt::Uninitialized);
    const qint64 got = store::io::readAt(fd, input.data(), input.size(), from);
    // Kept before close(), which may overwrite errno.
    const int readErrno = errno;
    ::close(fd);
    if (got < 0)
        return failed(ZIP_ER_READ, readErrno);
    // The file shrank since its size was taken: what was read is not what the entry declares.
    if (got != input.size())
        return failed(ZIP_ER_INCONS, 0);

    Deflated d;
    auto *in = reinterpret_cast<Bytef *>(input.data());
    const qint64 primed = offset - from;
    // Covers the chunk's own bytes only. The dictionary bytes belong to the chunk before, and
    // counting them twice would spoil the combined checksum.
    d.crc = crc32_z(0L, in + primed, size_t(length));

    z_stream zs{};
    // Negative window bits give raw deflate without zlib header or trailer, as a zip entry holds
    // it; headers between the pieces would also keep them from joining into one stream.
    if (deflateInit2(&zs, level, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return failed(ZIP_ER_MEMORY, 0);
    if (primed > 0)
        deflateSetDictionary(&zs, in, uInt(primed));
    // The bound is for a finished stream; a sync flush adds an empty stored block.
    d.data.resize(int(deflateBound(&zs, uLong(length)) + 16));
    zs.next_in = in + primed;
    zs.avail_in = uInt(length);
    zs.next_out = reinterpret_cast<Bytef *>(d.data.data());
    zs.avail_out = uInt(d.data.size());
    const int rc = deflate(&zs, last ? Z_FINISH : Z_SYNC_FLUSH);
    // A single call has to do all the work. The last piece must reach the end of the stream; the
    // others must use up their input and leave output room, since a full buffer may mean that the
    // flush is not finished.
    const bool done = last ? rc == Z_STREAM_END
                           : rc == Z_OK && zs.avail_in == 0 && zs.avail_out > 0;
    d.data.resize(int(zs.total_out));
    d.data.squeeze(); // it waits for the writer: keep only what it holds
    deflateEnd(&zs);
    if (!done)
        return failed(ZIP_ER_INTERNAL, 0);
    return d;
}

// Waiting may be claimed by a worker or the reader, Running belongs to whoever claimed it, Done
// holds a result, and Taken has given its result away. Changes are made under the shared mutex.
enum class State { Waiting, Running, Done, Taken };

struct Chunk
{
    qint64 offset = 0;
    qint64 length = 0;
    bool last = false;
    State state = State::Waiting;
    Deflated result;
};

} // namespace

struct ParallelDeflate::File
{
    // Weak, because the shared state holds the files in turn and a strong pointer would close a
    // cycle. Once the shared state is gone, readSome() deflates the chunks itself.
    std::weak_ptr<Shared> shared;
    QByteArray path; // encoded for the system
    qint64 size = 0;
    struct stat info = {};
    std::vector<Chunk> chunks;
    std::vector<std::size_t> sequence; // each chunk's place in the workers' queue, once started

    // The reader's side.
    std::size_t next = 0; // the chunk to hand over next
    QByteArray current;
    qint64 currentAt = 0;
    uLong crc = 0;
    zip_error_t error;
};

struct ParallelDeflate::Shared
{
    std::mutex mutex;
    std::condition_variable changed;
    // Sources made but not yet queued; start() looks them up here and then empties the map.
    std::unordered_map<zip_source *, std::shared_ptr<File>> files;
    // The queue: chunks of the files in the order they will be read.
    std::vector<std::pair<File *, std::size_t>> queue;
    std::vector<std::shared_ptr<File>> queued; // keeps them alive while the workers run
    // No chunk before this place in the queue is still Waiting.
    std::size_t nextWaiting = 0;
    // Everything before this place is Taken. Workers begin only chunks below firstNotTaken +
    // ahead: with 4 threads ahead is 8, so while chunk 3 is the first not taken they go no further
    // than chunk 10.
    std::size_t firstNotTaken = 0;
    std::size_t ahead = 0;
    bool stopping = false;
    std::vector<std::thread> workers;
    int threads = 1;

    Chunk &at(std::size_t seq) { return queue[seq].first->chunks[queue[seq].second]; }

    void work()
    {
        std::unique_lock lock(mutex);
        for (;;) {
            // The condition runs with the mutex held, so it may move nextWaiting past chunks the
            // reader claimed for itself. When the queue is used up, the workers sleep here until
            // stop().
            changed.wait(lock, [&] {
                while (nextWaiting < queue.size() && at(nextWaiting).state != State::Waiting)
                    ++nextWaiting;
                return stopping
                       || (nextWaiting < queue.size() && nextWaiting < firstNotTaken + ahead);
            });
            if (stopping)
                return;
            File &file = *queue[nextWaiting].first;
            Chunk &chunk = at(nextWaiting++);
            // Marked before the lock is released, so neither another worker nor the reader takes
            // up the same chunk. The reference stays good meanwhile: queued holds the file, and
            // its chunk list no longer grows after source().
            chunk.state = State::Running;
            lock.unlock();
            Deflated d = deflateChunk(file.path, chunk.offset, chunk.length, chunk.last);
            lock.lock();
            chunk.result = std::move(d);
            chunk.state = State::Done;
            changed.notify_all();
        }
    }

    // Blocks until the chunk is deflated, deflating it here when no worker has taken it up.
    Deflated take(File &file, std::size_t index)
    {
        Chunk &chunk = file.chunks[index];
        std::unique_lock lock(mutex);
        if (chunk.state == State::Waiting || chunk.state == State::Taken) {
            // Read out of order, or read again: nothing is kept for it.
            const bool again = chunk.state == State::Taken;
            if (!again)
                chunk.state = State::Running;
            lock.unlock();
            Deflated d = deflateChunk(file.path, chunk.offset, chunk.length, chunk.last);
            // A chunk read again stays Taken and its result goes straight to the reader, so
            // firstNotTaken does not have to move back.
            if (again)
                return d;
            lock.lock();
            chunk.result = std::move(d);
            chunk.state = State::Done;
        }
        // Passes at once when the chunk was deflated just above or ahead of time; otherwise waits
        // for the worker that has it Running.
        changed.wait(lock, [&] { return chunk.state == State::Done; });
        Deflated d = std::move(chunk.result);
        chunk.result = Deflated();
        chunk.state = State::Taken;
        // A file that was not queued has an empty sequence, and its chunks do not count for the
        // window. For queued ones the loop also steps over chunks that were taken earlier out of
        // order.
        if (index < file.sequence.size()) {
            while (firstNotTaken < queue.size() && at(firstNotTaken).state == State::Taken)
                ++firstNotTaken;
            changed.notify_all();
        }
        return d;
    }

    void stop()
    {
        {
            // Set under the mutex, so a worker that has just tested the condition and is about to
            // sleep cannot miss the wake-up.
            std::lock_guard lock(mutex);
            stopping = true;
        }
        changed.notify_all();
        // A worker in the middle of a chunk finishes it first, so this can wait for one chunk's
        // deflating.
        for (std::thread &t : workers)
            t.join();
        workers.clear();
    }
};

namespace {

using File = ParallelDeflate::File;

// Keeps the error with the file, where libzip fetches it through ZIP_SOURCE_ERROR after seeing the
// -1.
zip_int64_t reportError(File &file, int zipError, int errnoValue)
{
    zip_error_set(&file.error, zipError, errnoValue);
    return -1;
}

// Fills the buffer across chunk borders, fetching the next chunk when the current one is used up.
// Fewer bytes than asked for come back only at the end of the file, and 0 once nothing is left.
zip_int64_t readSome(File &file, void *data, zip_uint64_t len)
{
    auto *out = static_cast<char *>(data);
    zip_uint64_t given = 0;
    while (given < len) {
        if (file.currentAt == file.current.size()) {
            if (file.next == file.chunks.size())
                break;
            const auto shared = file.shared.lock();
            const std::size_t index = file.next++;
            Deflated d = shared ? shared->take(file, index)
                                : deflateChunk(file.path,
                                               file.chunks[index].offset,
                                               file.chunks[index].length,
                                               file.chunks[index].last);
            if (d.zipError != ZIP_ER_OK)
                return reportError(file, d.zipError, d.errnoValue);
            // Needs the uncompressed length of the added piece, not the size of its deflated data,
            // and the pieces in file order.
            file.crc = crc32_combine(file.crc, d.crc, file.chunks[index].length);
            file.current = std::move(d.data);
            file.currentAt = 0;
        }
        const qint64 n = std::min<qint64>(qint64(len - given),
                                          file.current.size() - file.currentAt);
        std::copy_n(file.current.constData() + file.currentAt, n, out + given);
        file.currentAt += n;
        given += zip_uint64_t(n);
    }
    return zip_int64_t(given);
}

zip_int64_t callback(void *state, void *data, zip_uint64_t len, zip_source_cmd_t cmd)
{
    auto &file = *static_cast<std::shared_ptr<File> *>(state)->get();
    switch (cmd) {
    case ZIP_SOURCE_SUPPORTS:
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN,
                                              ZIP_SOURCE_READ,
                                              ZIP_SOURCE_CLOSE,
                                              ZIP_SOURCE_STAT,
                                              ZIP_SOURCE_ERROR,
                                              ZIP_SOURCE_FREE,
                                              ZIP_SOURCE_GET_FILE_ATTRIBUTES,
                                              ZIP_SOURCE_SUPPORTS,
                                              -1);
    case ZIP_SOURCE_OPEN:
        // Each opening starts again at the first chunk; chunks already handed over are then
        // deflated anew by take().
        file.next = 0;
        file.current.clear();
        file.currentAt = 0;
        file.crc = crc32(0L, Z_NULL, 0);
        return 0;
    case ZIP_SOURCE_READ:
        return readSome(file, data, len);
    case ZIP_SOURCE_CLOSE:
        return 0;
    case ZIP_SOURCE_STAT: {
        auto *st = ZIP_SOURCE_GET_ARGS(zip_stat_t, data, len, &file.error);
        if (!st)
            return -1;
        zip_stat_init(st);
        // Declaring the data as deflated makes libzip store it as it comes. The size is the
        // uncompressed one; the compressed size is not known yet and so not marked valid.
        st->valid = ZIP_STAT_SIZE | ZIP_STAT_COMP_METHOD | ZIP_STAT_MTIME;
        st->size = zip_uint64_t(file.size);
        st->comp_method = ZIP_CM_DEFLATE;
        st->mtime = file.info.st_mtime;
        // The checksum is known once every byte went through.
        if (file.next == file.chunks.size() && file.currentAt == file.current.size()) {
            st->valid |= ZIP_STAT_CRC;
            st->crc = zip_uint32_t(file.crc);
        }
        return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_GET_FILE_ATTRIBUTES: {
        // What libzip's own file source and deflate give, so the entry reads as before.
        auto *a = ZIP_SOURCE_GET_ARGS(zip_file_attributes_t, data, len, &file.error);
        if (!a)
            return -1;
        a->valid |= ZIP_FILE_ATTRIBUTES_HOST_SYSTEM | ZIP_FILE_ATTRIBUTES_EXTERNAL_FILE_ATTRIBUTES
                    | ZIP_FILE_ATTRIBUTES_VERSION_NEEDED;
        a->host_system = ZIP_OPSYS_UNIX;
        // The Unix mode fills the upper 16 bits, and the lowest bit is the DOS read-only flag, set
        // when the owner may not write: mode 0100644 gives 0x81A40000, mode 0100444 gives
        // 0x81240001.
        a->external_file_attributes = (zip_uint32_t(file.info.st_mode) << 16)
                                      | ((file.info.st_mode & S_IWUSR) ? 0 : 1);
        a->version_needed = 20;
        return 0;
    }
    case ZIP_SOURCE_ERROR:
        return zip_error_to_data(&file.error, data, len);
    case ZIP_SOURCE_FREE: {
        auto *holder = static_cast<std::shared_ptr<File> *>(state);
        // Must come before the delete, which may drop the last share of the file and the error
        // with it.
        zip_error_fini(&file.error);
        delete holder;
        return 0;
    }
    default:
        return reportError(file, ZIP_ER_OPNOTSUPP, 0);
    }
}

} // namespace

ParallelDeflate::ParallelDeflate(int threads)
    : shared_(std::make_shared<Shared>())
{
    // hardware_concurrency() may return 0 when the count is unknown, hence at least one.
    shared_->threads = threads > 0 ? threads
                                   : std::max(1, int(std::thread::hardware_concurrency()));
    shared_->ahead = std::size_t(shared_->threads) * 2;
}

ParallelDeflate::~ParallelDeflate()
{
    // The workers use the shared state through a plain reference, so they have to be joined before
    // it can go.
    shared_->stop();
}

zip_source *ParallelDeflate::source(zip *archive, const QString &path, QString *error)
{
    auto file = std::make_shared<File>();
    file->shared = shared_;
    file->path = QFile::encodeName(path);
    if (::stat(file->path.constData(), &file->info) != 0) {
        if (error)
            *error = path + QStringLiteral(": ") + store::io::lastError();
        return nullptr;
    }
    file->size = file->info.st_size;
    zip_error_init(&file->error);
    // An empty file still gets one chunk, of length 0, so that its stream has an end. A file of
    // 1200000 bytes gets chunks at 0, 524288 and 1048576, the last 151424 bytes long.
    for (qint64 at = 0; at < file->size || file->chunks.empty(); at += chunkSize) {
        Chunk c;
        c.offset = at;
        c.length = std::min(chunkSize, file->size - at);
        file->chunks.push_back(c);
    }
    file->chunks.back().last = true;

    // libzip carries only a plain pointer, so the source gets its own share of the file on the
    // heap, given back on ZIP_SOURCE_FREE.
    auto *holder = new std::shared_ptr<File>(file);
    zip_source_t *src = zip_source_function(archive, callback, holder);
    if (!src) {
        delete holder;
        if (error)
            *error = path + QStringLiteral(": ") + QString::fromUtf8(zip_strerror(archive));
        return nullptr;
    }
    std::lock_guard lock(shared_->mutex);
    shared_->files[src] = file;
    return src;
}

void ParallelDeflate::start(const std::vector<zip_source *> &order)
{
    Shared &s = *shared_;
    {
        std::lock_guard lock(s.mutex);
        for (zip_source *src : order) {
            const auto found = s.files.find(src);
            if (found == s.files.end())
                continue;
            File &file = *found->second;
            s.queued.push_back(found->second);
            for (std::size_t i = 0; i < file.chunks.size(); ++i) {
                file.sequence.push_back(s.queue.size());
                s.queue.emplace_back(&file, i);
            }
        }
        // Files in the order live on through queued; the others are now held by their sources
        // alone.
        s.files.clear();
    }
    // No more threads than chunks, and none for an empty queue.
    const int threads = int(std::min<std::size_t>(std::size_t(s.threads), s.queue.size()));
    for (int i = 0; i < threads; ++i)
        s.workers.emplace_back([&s] { s.work(); });
}

} // namespace platform::archive
