// libFuzzer target for a journal found in a shared folder: the input is written as an
// unfinished unit's journal beside a small table set, which recovery then undoes; the tables
// are opened and checked afterwards. An input of odd size gets its checksums put right first,
// so mutations reach the entries and not only the checksum test.

#include "fuzzfiles.h"

#include "store/journal.h"
#include "store/table.h"
#include "store/unitofwork.h"

#include <QDir>
#include <QFile>

#include <zlib.h>

#include <cstdint>

using namespace store;

namespace {

const QString JournalName = QStringLiteral("journal-00000000000000a1.jnl");

// The table set: name in the work folder, conformance file it is a copy of.
const std::pair<const char *, const char *> TableSet[] = {{"a.dbf", "db3_memo.dbf"},
                                                          {"a.dbt", "db3_memo.dbt"},
                                                          {"b.dbf", "fp_memo64.dbf"},
                                                          {"b.fpt", "fp_memo64.fpt"},
                                                          {"c.dbf", "db3_plain.dbf"}};

void writeTableSet(const QDir &dir)
{
    static const QList<QByteArray> bytes = [] {
        QList<QByteArray> all;
        for (const auto &[name, source] : TableSet)
            all.append(fuzzfiles::readFile(QStringLiteral(TARV_TEST_DATA "/conformance/")
                                           + QLatin1String(source)));
        return all;
    }();
    qsizetype i = 0;
    for (const auto &[name, source] : TableSet)
        fuzzfiles::writeFile(dir.filePath(QLatin1String(name)), bytes[i++]);
}

void putCrc(QByteArray &bytes, qsizetype from, qsizetype to)
{
    const quint32 crc = quint32(crc32(crc32(0, nullptr, 0),
                                      reinterpret_cast<const Bytef *>(bytes.constData() + from),
                                      uInt(to - from)));
    for (int k = 0; k < 4; ++k)
        bytes[to + k] = char((crc >> (8 * k)) & 0xFF);
}

quint64 le(const QByteArray &bytes, qsizetype at, int n)
{
    quint64 v = 0;
    for (int k = n - 1; k >= 0; --k)
        v = v << 8 | uchar(bytes[at + k]);
    return v;
}

// The header's and each whole entry's checksum, as the writer computes them.
void fixChecksums(QByteArray &bytes)
{
    const qsizetype fixed = 8 + 8 + 2;
    if (bytes.size() < fixed)
        return;
    const qsizetype headerEnd = fixed + qsizetype(le(bytes, 16, 2));
    if (bytes.size() < headerEnd + 4)
        return;
    putCrc(bytes, 0, headerEnd);
    for (qsizetype at = headerEnd + 4; at + 5 + 4 <= bytes.size();) {
        const qint64 length = qint64(le(bytes, at + 1, 4));
        if (length > bytes.size() - at - 5 - 4)
            return;
        putCrc(bytes, at, at + 5 + length);
        at += 5 + length + 4;
    }
}

// A journal of each kind of change: records changed, deleted and appended, in one table or
// across the set.
void writeSeeds(const QString &folder)
{
    int n = 0;
    for (int variant = 0; variant < 4; ++variant) {
        const QDir work(fuzzfiles::freshDir());
        writeTableSet(work);
        std::vector<std::unique_ptr<Table>> tables;
        for (const char *name : {"a.dbf", "b.dbf", "c.dbf"}) {
            Error e;
            if (auto t = Table::open(work.filePath(QLatin1String(name)), OpenMode::Exclusive, &e))
                tables.push_back(std::move(t));
        }
        UnitOfWork unit;
        for (std::size_t i = 0; i < tables.size(); ++i) {
            if (variant < 3 && int(i) != variant)
                continue;
            Table &t = *tables[i];
            unit.join(t);
            t.setDeleted(1, true);
            for (int f = 0; f < t.fields().size(); ++f)
                t.setValue(1, f, t.value(2, f));
            t.append({t.value(1, 0)});
        }
        const QStringList journals = work.entryList({QStringLiteral("journal-*.jnl")});
        if (!journals.isEmpty()) {
            QByteArray journal = fuzzfiles::readFile(work.filePath(journals.first()));
            if (journal.size() % 2 == 0)
                journal.append('\0'); // odd: checksums put right, so mutations go deeper
            fuzzfiles::writeFile(QDir(folder).filePath(QStringLiteral("seed%1").arg(++n)), journal);
        }
        unit.rollBack();
    }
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
    writeTableSet(work);
    QByteArray journal(reinterpret_cast<const char *>(data), qsizetype(size));
    if (size % 2)
        fixChecksums(journal);
    fuzzfiles::writeFile(work.filePath(JournalName), journal);
    journal::recover(work.path(), [](const QString &line) { line.size(); });
    for (const char *name : {"a.dbf", "b.dbf", "c.dbf"}) {
        Error e;
        if (auto t = Table::open(work.filePath(QLatin1String(name)), OpenMode::Exclusive, &e))
            t->verify();
    }
    return 0;
}
