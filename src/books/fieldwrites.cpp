/*
 * Writes fields one by one until the first error, which is kept so the caller can check once at
 * the end.
 */
#include "books/fieldwrites.h"

#include "store/workareas.h"

namespace lists {

void FieldWrites::operator()(store::WorkArea &area, QStringView field, const store::Value &value)
{
    if (m_error.ok())
        m_error = area.replace(field, value);
}

void FieldWrites::take(store::Error e)
{
    if (m_error.ok())
        m_error = std::move(e);
}

} // namespace lists
