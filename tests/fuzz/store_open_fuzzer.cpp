// libFuzzer target for the table store's open-and-read path (see fuzzinput.h). With
// TARV_FUZZ_SEED_DIR set it writes its seeds there and stops.

#include "fuzzinput.h"

#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    if (const char *seeds = std::getenv("TARV_FUZZ_SEED_DIR")) {
        fuzzinput::writeSeeds(QString::fromLocal8Bit(seeds));
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir dir;
    fuzzinput::run(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)), dir.path());
    return 0;
}
