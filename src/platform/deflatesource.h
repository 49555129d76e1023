#pragma once

#include <QString>

#include <memory>
#include <vector>

struct zip;
struct zip_source;

namespace platform::archive {

// Deflates files on every core for libzip to store as they come, already compressed. A file is
// cut into chunks deflated each on its own (primed with the 32 KB before it, so the ratio holds)
// and ended with a sync flush, the last with the end of the stream: joined, they make one raw
// deflate stream, as pigz does, and the chunks' checksums combine into the file's.
//
// Make one source per file, add them to the archive, call start() with them in the order the
// archive writes its entries, then close the archive. The workers run only a bounded number of
// chunks ahead of the writer, so the memory held does not grow with the files. A source read out
// of that order still works: its chunk is then deflated by the reader.
class ParallelDeflate
{
public:
    explicit ParallelDeflate(int threads = 0); // 0: one per core
    ~ParallelDeflate();                        // stops the workers
    ParallelDeflate(const ParallelDeflate &) = delete;
    ParallelDeflate &operator=(const ParallelDeflate &) = delete;

    struct File;
    // The data of the file as it is now (its size taken here), deflated. nullptr when the file
    // cannot be examined, with *error set.
    zip_source *source(zip *archive, const QString &path, QString *error);
    // The sources made so far, in the order they will be read; sources not named are not worked on
    // ahead.
    void start(const std::vector<zip_source *> &order);

    struct Shared;

private:
    std::shared_ptr<Shared> shared_;
};

} // namespace platform::archive
