#include "documents/docstore.h"

#include "store/workareas.h"

#include <algorithm>
#include <optional>

namespace documents {

using store::Decimal;
using store::Error;
using store::Value;
using store::WorkArea;

namespace {

const QString NumberTag = QStringLiteral("factnr");

Value numberKey(qint64 number)
{
    return Value(Decimal::fromInt(number));
}

Error inNumberOrder(WorkArea &headers)
{
    if (headers.order() == NumberTag)
        return {};
    return headers.setOrder(NumberTag);
}

// The first record, in record order, that carries the number; 0 when none.
quint32 firstRecordOf(const WorkArea &area, qint64 number, bool includingDeleted)
{
    const store::Table *table = area.table();
    const int nr = table ? table->fieldIndex(u"factnr") : -1;
    for (quint32 r = 1; nr >= 0 && r <= table->recordCount(); ++r) {
        if ((includingDeleted || !table->isDeleted(r)) && table->holdsNumber(r, nr, number))
            return r;
    }
    return 0;
}

} // namespace

// Record numbers of the live lines of a document, in record order: by the line table's number
// tag, or record by record in a table opened without it.
QList<quint32> lineRecords(const WorkArea &lines, qint64 number)
{
    QList<quint32> found;
    const store::Table *table = lines.table();
    if (!table)
        return found;
    if (std::optional<QList<quint32>> tagged = lines.recordsWithKey(NumberTag, numberKey(number))) {
        for (quint32 r : *tagged) {
            if (!table->isDeleted(r))
                found.append(r);
        }
        return found;
    }
    const int nr = table->fieldIndex(u"factnr");
    if (nr < 0)
        return found;
    for (quint32 r = 1; r <= table->recordCount(); ++r) {
        if (!table->isDeleted(r) && table->holdsNumber(r, nr, number))
            found.append(r);
    }
    return found;
}

namespace {

Error deleteLines(WorkArea &lines, qint64 number)
{
    const QList<quint32> records = lineRecords(lines, number);
    if (store::Table *table = lines.table())
        table->willChange(records); // one sync of what they were in a unit of work
    for (quint32 r : records) {
        lines.go(r);
        if (Error e = lines.deleteRecord())
            return e;
    }
    return {};
}

} // namespace

bool findDocument(WorkArea &headers, qint64 number)
{
    if (inNumberOrder(headers)) {
        const quint32 r = firstRecordOf(headers, number, false);
        headers.go(r);
        return r != 0;
    }
    return headers.seek(numberKey(number), WorkArea::SeekMode::Exact);
}

QList<DocumentLine> documentLines(const WorkArea &lines, qint64 number)
{
    QList<DocumentLine> result;
    const store::Table *table = lines.table();
    if (!table)
        return result;
    const int artikel = table->fieldIndex(u"artikel");
    const int aantal = table->fieldIndex(u"aantal");
    const int beschrijf = table->fieldIndex(u"beschrijf");
    const int arteuros = table->fieldIndex(u"arteuros");
    const int artkort = table->fieldIndex(u"artkort");
    const int artbtw = table->fieldIndex(u"artbtw");
    const auto read = [table](quint32 r, int field) {
        return field < 0 ? Value() : table->value(r, field);
    };
    for (quint32 r : lineRecords(lines, number)) {
        DocumentLine line;
        line.artikel = read(r, artikel).toText();
        line.aantal = read(r, aantal).toDecimal();
        line.beschrijf = read(r, beschrijf).toText();
        line.arteuros = read(r, arteuros).toDecimal();
        line.artkort = read(r, artkort).toDecimal();
        line.artbtw = read(r, artbtw).toDecimal();
        line.recno = r;
        result.append(line);
    }
    return result;
}

namespace {

// The headers' appends held by this process while a number is chosen and taken up, with the
// records other workstations appended meanwhile read in: two processes never take the same
// number. Within a unit of work the unit holds them already, up to its commit.
class NumberHold
{
public:
    explicit NumberHold(WorkArea &headers)
        : m_table(headers.table())
    {
        if (!m_table) {
            m_error = Error::make(Error::Kind::Invalid, QStringLiteral("no header table open"));
            return;
        }
        m_error = m_table->lockAppends();
        if (!m_error)
            m_error = m_table->refresh();
    }
    ~NumberHold()
    {
        if (m_table)
            m_table->unlockAppends();
    }
    NumberHold(const NumberHold &) = delete;
    NumberHold &operator=(const NumberHold &) = delete;

    const Error &error() const { return m_error; }

private:
    store::Table *m_table;
    Error m_error;
};

// The highest number of a live header (any header, for quotes); 0 when none.
qint64 highestNumber(const WorkArea &headers, Book book)
{
    qint64 highest = 0;
    if (const store::Table *table = headers.table()) {
        const int nr = table->fieldIndex(u"factnr");
        for (quint32 r = 1; nr >= 0 && r <= table->recordCount(); ++r) {
            if (book == Book::Quotes || !table->isDeleted(r))
                highest = std::max(highest, table->value(r, nr).toDecimal().toInt());
        }
    }
    return highest;
}

// Under the hold: the record of the number is recalled when deleted, or a blank one appended;
// a live one belongs to another document and stays as it is.
Error takeUpHeld(WorkArea &headers, qint64 number, bool *restored)
{
    inNumberOrder(headers); // left in that order, as by the other header functions
    const quint32 r = firstRecordOf(headers, number, true);
    if (r != 0 && !headers.table()->isDeleted(r)) {
        Error e = Error::refused(Error::Kind::Invalid,
                                 Error::Cause::NumberTaken,
                                 headers.table()->path(),
                                 QStringLiteral("document %1 exists already").arg(number));
        e.value = QString::number(number);
        return e;
    }
    if (r != 0) {
        headers.go(r);
        if (restored)
            *restored = true;
        return headers.recall();
    }
    if (Error e = headers.appendBlank())
        return e;
    return headers.replace(u"factnr", numberKey(number));
}

} // namespace

Error takeUpHeader(WorkArea &headers, qint64 number, bool *restored)
{
    if (restored)
        *restored = false;
    const NumberHold hold(headers);
    if (hold.error())
        return hold.error();
    return takeUpHeld(headers, number, restored);
}

Error takeUpNextHeader(WorkArea &headers, Book book, qint64 *number, bool *restored)
{
    if (restored)
        *restored = false;
    const NumberHold hold(headers);
    if (hold.error())
        return hold.error();
    const quint32 r = firstRecordOf(headers, *number, true);
    if (r != 0 && !headers.table()->isDeleted(r))
        *number = std::max(*number, highestNumber(headers, book)) + 1;
    return takeUpHeld(headers, *number, restored);
}

Error blankTakenUpHeader(WorkArea &headers, qint64 number)
{
    for (const store::Field &f : headers.table()->fields()) {
        if (Error e = headers.replace(f.name, store::Value()))
            return e;
    }
    return headers.replace(u"factnr", numberKey(number));
}

Error takeUpBlankHeader(WorkArea &headers, qint64 number)
{
    bool restored = false;
    if (Error e = takeUpHeader(headers, number, &restored); e || !restored)
        return e;
    return blankTakenUpHeader(headers, number);
}

Error storeLines(WorkArea &lines,
                 qint64 number,
                 const QDate &factdatum,
                 const QList<DocumentLine> &newLines)
{
    if (Error e = deleteLines(lines, number))
        return e;
    for (const DocumentLine &line : newLines) {
        const std::pair<const char16_t *, Value> fields[] = {
                {u"factnr", numberKey(number)},
                {u"artikel", line.artikel},
                {u"aantal", line.aantal},
                {u"beschrijf", line.beschrijf},
                {u"arteuros", line.arteuros},
                {u"artkort", line.artkort},
                {u"factdatum", factdatum},
                {u"artbtw", line.artbtw},
        };
        if (Error e = lines.appendBlank())
            return e;
        for (const auto &[name, value] : fields) {
            if (Error e = lines.replace(name, value))
                return e;
        }
    }
    return {};
}

Error deleteDocument(WorkArea &headers, WorkArea &lines)
{
    if (headers.eof())
        return Error::make(Error::Kind::Invalid, QStringLiteral("no current document"));
    const qint64 number = headers.number(u"factnr").toInt();
    if (Error e = deleteLines(lines, number))
        return e;
    if (Error e = headers.replace(u"type", QString()))
        return e;
    return headers.deleteRecord();
}

qint64 proposeNumber(const WorkArea &headers, Book book, const QDate &today)
{
    // Invoices pass over deleted records, so a deleted newest number comes round again;
    // quotes never give a number twice.
    const bool countDeleted = book == Book::Quotes;
    qint64 highest = 0;
    if (const store::Table *table = headers.table()) {
        const int nr = table->fieldIndex(u"factnr");
        for (quint32 r = 1; nr >= 0 && r <= table->recordCount(); ++r) {
            if (countDeleted || !table->isDeleted(r))
                highest = std::max(highest, table->value(r, nr).toDecimal().toInt());
        }
    }
    return highest > 0 ? highest + 1 : qint64(today.year()) * 10000 + 1;
}

} // namespace documents
