/*
 * Keeps entries, each a key followed by its record number, in ascending byte order in a list of
 * chunks of fixed capacity. assign() loads a whole set, sorting it if needed; insert() and erase()
 * change one entry and split or drop chunks as they go. A search picks the chunk by its last entry
 * and then the slot inside it, so chunks must stay sorted and not be left empty. A Pos is a chunk
 * and a slot, so one taken before a change may afterwards point elsewhere.
 */
#include "store/keyindex.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace store {

namespace {

constexpr int ChunkBytes = 8192;

// Eight bytes of an entry from offset on as one number, zeros past its end.
quint64 digitOf(const char *entry, int size, int offset)
{
    // Read big-endian, so that comparing two of these numbers orders the entries as memcmp would.
    if (size - offset >= 8)
        return qFromBigEndian<quint64>(entry + offset);
    quint64 v = 0;
    const int n = qBound(0, size - offset, 8);
    for (int i = 0; i < n; ++i)
        v = v << 8 | uchar(entry[offset + i]);
    // A short tail moves to the high end: four bytes are shifted by 32. n = 0 is handled apart
    // because a shift by 64 is undefined.
    return n == 0 ? 0 : v << (8 * (8 - n));
}

struct Item
{
    quint64 digit; // of the entry, at the offset its range is sorted by
    quint32 index;
};

// Sorts the entries eight bytes at a time: by the first eight, then each run of equal ones by
// the next eight, and so on. Entries differ (the record number ends them), so runs end.
void sortItems(Item *first, Item *last, const char *base, int size, int offset)
{
    std::sort(first, last, [](const Item &a, const Item &b) { return a.digit < b.digit; });
    // By now the whole entry has been compared; one of 20 bytes is sorted at offsets 0, 8 and 16.
    if (offset + 8 >= size)
        return;
    for (Item *run = first; run != last;) {
        Item *end = run + 1;
        while (end != last && end->digit == run->digit)
            ++end;
        if (end - run > 1) {
            for (Item *i = run; i != end; ++i)
                i->digit = digitOf(base + qsizetype(i->index) * size, size, offset + 8);
            sortItems(run, end, base, size, offset + 8);
        }
        run = end;
    }
}

} // namespace

// A 16-byte key makes 20-byte entries, 8192 / 20 = 409 to a chunk. Wide keys still get 64, so
// their chunks can exceed ChunkBytes.
KeyIndex::KeyIndex(int keyWidth)
    : m_width(keyWidth)
    , m_entry(keyWidth + 4)
    , m_perChunk(qMax(64, ChunkBytes / (keyWidth + 4)))
{}

void KeyIndex::clear()
{
    m_chunks.clear();
    m_size = 0;
}

KeyIndex::Chunk KeyIndex::newChunk() const
{
    Chunk c;
    c.data.resize(size_t(m_perChunk) * size_t(m_entry));
    return c;
}

void KeyIndex::makeEntry(const char *key, quint32 recno, char *out) const
{
    // The key must move before the record number is written, which could otherwise overwrite it.
    // The number goes in big-endian so that equal keys sort by record number.
    if (out != key)
        std::memmove(out, key, size_t(m_width)); // key may lie in out
    out[m_width] = char(recno >> 24);
    out[m_width + 1] = char(recno >> 16);
    out[m_width + 2] = char(recno >> 8);
    out[m_width + 3] = char(recno);
}

quint32 KeyIndex::recnoAt(Pos p) const
{
    const auto *e = reinterpret_cast<const uchar *>(entryAt(p)) + m_width;
    return quint32(e[0]) << 24 | quint32(e[1]) << 16 | quint32(e[2]) << 8 | e[3];
}

// entries holds count entries of m_entry bytes back to back. The sort keeps 32-bit indexes, so
// count must fit in one.
void KeyIndex::assign(std::vector<char> entries, qsizetype count)
{
    clear();
    const int size = m_entry;
    const char *base = entries.data();
    bool sorted = true;
    // Stops at the first pair out of order. Input that passes skips the sort and is copied a chunk
    // at a time.
    for (qsizetype i = 1; i < count && sorted; ++i)
        sorted = std::memcmp(base + (i - 1) * size, base + i * size, size_t(size)) < 0;

    std::vector<Item> order;
    if (!sorted) {
        order.resize(size_t(count));
        for (qsizetype i = 0; i < count; ++i)
            order[size_t(i)] = {digitOf(base + i * size, size, 0), quint32(i)};
        sortItems(order.data(), order.data() + count, base, size, 0);
    }

    for (qsizetype i = 0; i < count;) {
        Chunk c = newChunk();
        // Chunks are filled completely: 1000 entries at 409 per chunk give 409, 409 and 182.
        const int n = int(qMin<qsizetype>(m_perChunk, count - i));
        if (sorted) {
            std::memcpy(c.data.data(), base + i * size, size_t(n) * size_t(size));
        } else {
            for (int k = 0; k < n; ++k)
                std::memcpy(c.data.data() + k * size,
                            base + qsizetype(order[size_t(i + k)].index) * size,
                            size_t(size));
        }
        c.count = n;
        m_chunks.push_back(std::move(c));
        i += n;
    }
    m_size = count;
}

KeyIndex::Pos KeyIndex::next(Pos p) const
{
    if (p.chunk >= qsizetype(m_chunks.size()))
        return end();
    if (++p.at < m_chunks[size_t(p.chunk)].count)
        return p;
    // After the last chunk this is the chunk count and slot 0, which next() and prev() both treat
    // as the end.
    return {p.chunk + 1, 0};
}

KeyIndex::Pos KeyIndex::prev(Pos p) const
{
    if (p.chunk >= qsizetype(m_chunks.size())) {
        if (m_chunks.empty())
            return end();
        p.chunk = qsizetype(m_chunks.size()) - 1;
        // One past the last entry, so that the step below lands on it.
        p.at = m_chunks.back().count;
    }
    if (p.at > 0)
        return {p.chunk, p.at - 1};
    if (p.chunk == 0)
        return end();
    return {p.chunk - 1, m_chunks[size_t(p.chunk - 1)].count - 1};
}

// Compares only len bytes, so a key prefix finds the first entry that starts with it or, failing
// that, the first one above it.
KeyIndex::Pos KeyIndex::lowerBound(const char *probe, int len) const
{
    // The first chunk whose last entry is not below the probe holds the answer.
    qsizetype lo = 0, hi = qsizetype(m_chunks.size());
    while (lo < hi) {
        const qsizetype mid = (lo + hi) / 2;
        if (std::memcmp(m_chunks[size_t(mid)].lastEntry(m_entry), probe, size_t(len)) < 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    if (lo == qsizetype(m_chunks.size()))
        return end();
    const Chunk &c = m_chunks[size_t(lo)];
    int a = 0, b = c.count - 1; // the last entry qualifies
    while (a < b) {
        const int mid = (a + b) / 2;
        if (std::memcmp(c.data.data() + mid * m_entry, probe, size_t(len)) < 0)
            a = mid + 1;
        else
            b = mid;
    }
    return {lo, a};
}

KeyIndex::Pos KeyIndex::find(const char *entry) const
{
    const Pos p = lowerBound(entry, m_entry);
    if (p == end() || std::memcmp(entryAt(p), entry, size_t(m_entry)) != 0)
        return end();
    return p;
}

// Does not look for an equal entry: a second copy would be stored and counted.
void KeyIndex::insert(const char *entry)
{
    Pos p = lowerBound(entry, m_entry);
    // Tested before the end case, which calls back() and needs at least one chunk.
    if (m_chunks.empty()) {
        m_chunks.push_back(newChunk());
        p = {0, 0};
    } else if (p == end()) {
        p = {qsizetype(m_chunks.size()) - 1, m_chunks.back().count};
    }
    Chunk *c = &m_chunks[size_t(p.chunk)];
    if (c->count == m_perChunk) {
        if (p.chunk == qsizetype(m_chunks.size()) - 1 && p.at == c->count) {
            // Keys that grow with the records fill chunk after chunk.
            m_chunks.push_back(newChunk());
            p = {p.chunk + 1, 0};
        } else {
            Chunk upper = newChunk();
            // Of 409 entries 204 stay and 205 move up. An insert at slot 300 then goes to slot 96
            // of the new chunk; one at 204 is appended to the lower.
            const int half = c->count / 2;
            upper.count = c->count - half;
            std::memcpy(upper.data.data(),
                        c->data.data() + half * m_entry,
                        size_t(upper.count) * size_t(m_entry));
            c->count = half;
            m_chunks.insert(m_chunks.begin() + p.chunk + 1, std::move(upper));
            if (p.at > half)
                p = {p.chunk + 1, p.at - half};
        }
        // Adding a chunk can move the others in memory, so the pointer is taken again.
        c = &m_chunks[size_t(p.chunk)];
    }
    char *at = c->data.data() + p.at * m_entry;
    std::memmove(at + m_entry, at, size_t(c->count - p.at) * size_t(m_entry));
    std::memcpy(at, entry, size_t(m_entry));
    ++c->count;
    ++m_size;
}

bool KeyIndex::erase(const char *entry)
{
    const Pos p = find(entry);
    if (p == end())
        return false;
    Chunk &c = m_chunks[size_t(p.chunk)];
    char *at = c.data.data() + p.at * m_entry;
    std::memmove(at, at + m_entry, size_t(c.count - p.at - 1) * size_t(m_entry));
    // An emptied chunk must go, because lowerBound() and prev() use a chunk's last entry without
    // testing its count. Neighbours that are merely sparse are not merged.
    if (--c.count == 0)
        m_chunks.erase(m_chunks.begin() + p.chunk);
    --m_size;
    return true;
}

} // namespace store
