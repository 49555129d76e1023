#pragma once

#include <QtGlobal>

#include <vector>

namespace store {

// The entries of one index tag, kept sorted in memory: each is the key (a fixed number of
// bytes, compared as unsigned bytes) followed by the record number big-endian, so that one
// memcmp orders by key and then by record number. The entries live in chunks of a few
// kilobytes, so that an insertion or removal moves little.
class KeyIndex
{
public:
    struct Pos
    {
        qsizetype chunk = 0;
        int at = 0;
        bool operator==(const Pos &) const = default;
    };

    explicit KeyIndex(int keyWidth = 0);

    int keyWidth() const { return m_width; }
    int entrySize() const { return m_entry; }
    qsizetype size() const { return m_size; }

    void clear();
    // Takes count entries (entrySize() bytes each, in any order) and sorts them.
    void assign(std::vector<char> entries, qsizetype count);
    // entry: entrySize() bytes as made by makeEntry.
    void insert(const char *entry);
    bool erase(const char *entry); // false when the entry is not there
    void makeEntry(const char *key, quint32 recno, char *out) const;

    Pos begin() const { return {}; }
    Pos end() const { return {qsizetype(m_chunks.size()), 0}; }
    Pos next(Pos p) const;
    Pos prev(Pos p) const; // before begin(): end()
    Pos last() const { return m_chunks.empty() ? end() : prev(end()); }
    // The first entry whose first len bytes are not below probe's; end() when none.
    Pos lowerBound(const char *probe, int len) const;
    // The entry equal to the given one (all entrySize() bytes), end() when absent.
    Pos find(const char *entry) const;

    const char *entryAt(Pos p) const { return m_chunks[p.chunk].data.data() + p.at * m_entry; }
    quint32 recnoAt(Pos p) const;

private:
    struct Chunk
    {
        std::vector<char> data; // capacity for m_perChunk entries
        int count = 0;
        const char *lastEntry(int entry) const { return data.data() + (count - 1) * entry; }
    };
    Chunk newChunk() const;

    int m_width = 0;
    int m_entry = 4;
    int m_perChunk = 64;
    qsizetype m_size = 0;
    std::vector<Chunk> m_chunks; // none empty
};

} // namespace store
