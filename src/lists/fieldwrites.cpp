/*
 * Runs a series of field writes in which the first error sticks: later writes are skipped, and the
 * caller can check once at the end.
 */
#include "lists/fieldwrites.h"

#include "documents/docstore.h"
#include "store/workareas.h"

namespace lists {

void FieldWrites::operator()(store::WorkArea &area, QStringView field, const store::Value &value)
{
    if (m_error.ok())
        m_error = area.replace(field, value);
}

// Unlike a write, the operation behind this error has already run; only its result can be ignored.
void FieldWrites::take(store::Error e)
{
    if (m_error.ok())
        m_error = std::move(e);
}

void takeUpBlankHeader(store::WorkArea &headers, qint64 number, FieldWrites &w)
{
    bool restored = false;
    w.take(documents::takeUpHeader(headers, number, &restored));
    if (!restored || !w.error().ok())
        return;
    // The loop empties factnr along with the other fields, so the number has to be written after
    // it.
    for (const store::Field &f : headers.table()->fields())
        w(headers, f.name, store::Value());
    w(headers, u"factnr", store::Decimal::fromInt(number));
}

} // namespace lists
