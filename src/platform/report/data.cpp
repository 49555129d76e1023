/*
 * Gives a template run its data: rows from a work area or from memory, single records and named
 * variables. select() decides which row value() reads; with no valid row value() is empty, while
 * has() needs none. WorkAreaRows moves the shared work area itself, so a WorkAreaRecord on the
 * same area follows its current row.
 */
#include "platform/report/data.h"

namespace report {

bool WorkAreaRecord::has(const QString &field) const
{
    return m_area.isOpen() && m_area.table()->fieldIndex(field) >= 0;
}

Value WorkAreaRecord::value(const QString &field) const
{
    return m_area.value(field);
}

WorkAreaRows::WorkAreaRows(store::WorkArea &area, store::WorkArea::Condition also)
    : m_area(area)
    , m_saved(area.isOpen() ? area.recno() : 0)
{
    if (!area.isOpen())
        return;
    for (area.goTop(); !area.eof(); area.skip()) {
        if (!also || also(area))
            m_recnos.append(area.recno());
    }
}

WorkAreaRows::WorkAreaRows(store::WorkArea &area, QList<quint32> records)
    : m_area(area)
    , m_recnos(area.isOpen() ? std::move(records) : QList<quint32>())
    , m_saved(area.isOpen() ? area.recno() : 0)
{}

WorkAreaRows::~WorkAreaRows()
{
    if (m_area.isOpen())
        m_area.go(m_saved);
}

void WorkAreaRows::select(int index)
{
    // An index out of range, such as -1, leaves the work area where it is and only makes value()
    // answer empty.
    m_current = index >= 0 && index < m_recnos.size();
    if (m_current)
        m_area.go(m_recnos[index]);
}

bool WorkAreaRows::has(const QString &field) const
{
    return m_area.isOpen() && m_area.table()->fieldIndex(field) >= 0;
}

Value WorkAreaRows::value(const QString &field) const
{
    if (!m_current)
        return {};
    return m_area.value(field);
}

TableRows::TableRows(QString alias, QStringList fields, QList<QList<Value>> rows)
    : m_alias(std::move(alias))
    , m_rows(std::move(rows))
{
    for (const QString &f : fields)
        m_fields << f.toLower();
}

bool TableRows::has(const QString &field) const
{
    return m_fields.contains(field.toLower());
}

Value TableRows::value(const QString &field) const
{
    const qsizetype i = m_fields.indexOf(field.toLower());
    if (i < 0 || m_current < 0 || m_current >= m_rows.size())
        return {};
    // A row shorter than the field list gives an empty value for the fields it lacks.
    return m_rows[m_current].value(i);
}

MapRecord::MapRecord(const QHash<QString, Value> &fields)
{
    // Keys that differ only in letter case end up as one field, with the value visited last.
    for (auto it = fields.begin(); it != fields.end(); ++it)
        set(it.key(), it.value());
}

void Variables::set(const QString &name, const Value &value)
{
    m_values.insert(name.toLower(), value);
}

void Variables::setArray(const QString &name, const QList<Value> &elements)
{
    m_arrays.insert(name.toLower(), elements);
}

const QList<Value> *Variables::array(const QString &name) const
{
    // The pointer leads into m_arrays and holds only until the arrays are changed.
    auto it = m_arrays.find(name.toLower());
    return it == m_arrays.end() ? nullptr : &*it;
}

} // namespace report
