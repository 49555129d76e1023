// libFuzzer target for the memory-variable files a shared folder holds (pcingebruik.mem and
// the like): the input is read, and what was read must come back the same once saved.

#include "fuzzfiles.h"

#include "platform/memvars.h"

#include <QDir>

#include <cstdint>
#include <cstdlib>

using namespace platform;

namespace {

void writeSeeds(const QString &folder)
{
    const QDir out(folder);
    MemVars vars;
    vars.set(QStringLiteral("pcingebruik"), QStringLiteral("pc # jan"));
    vars.set(QStringLiteral("awkward"), QStringLiteral("tab\there\nline\r\\ geïnitieerd "));
    vars.set(QStringLiteral("bedrag"), *store::Decimal::parse(u"-1234.56"));
    vars.set(QStringLiteral("bestelvd"), QDate(2024, 3, 1));
    vars.set(QStringLiteral("leeg"), QDate());
    vars.set(QStringLiteral("l"), true);
    vars.save(out.filePath(QStringLiteral("seed1")));
    fuzzfiles::writeFile(out.filePath(QStringLiteral("seed2")),
                         "pcingebruik\tC\tpc # jan\r\n"
                         "bad\tD\t20241399\n"
                         "worse\tN\tabc\n"
                         "odd\tC\tends in \\\n"
                         "Bestelvd\tD\t20240301\n"
                         "n\tN\t3.5\nf\tL\tF\n");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzfiles::writeSeedsIfAsked(writeSeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QDir work(fuzzfiles::freshDir());
    const QString path = work.filePath(QStringLiteral("v.mem"));
    fuzzfiles::writeFile(path, QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    QString error;
    const MemVars vars = MemVars::load(path, &error);
    for (const QString &name : vars.names()) {
        vars.text(name);
        vars.number(name);
        vars.date(name);
        vars.logical(name);
    }
    const QString copy = work.filePath(QStringLiteral("w.mem"));
    if (!vars.save(copy, &error))
        std::abort();
    QString again;
    if (!(MemVars::load(copy, &again) == vars) || !again.isEmpty())
        std::abort(); // another PC would read something else than this one wrote
    return 0;
}
