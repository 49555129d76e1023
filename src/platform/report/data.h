#pragma once

#include "platform/report/values.h"
#include "store/workareas.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// What a run of a template is given: the rows that drive it, the current records of other
// tables, and named variables. The caller computes every amount; a template only reads.
namespace report {

// One record's fields by name, compared without regard to case.
class Record
{
public:
    virtual ~Record() = default;
    virtual bool has(const QString &field) const = 0;
    virtual Value value(const QString &field) const = 0; // empty when no record is current
};

// The rows that drive a run, in order; select() makes one current.
class RowSource : public Record
{
public:
    virtual QString alias() const = 0; // the table's name, for alias.field
    virtual int size() const = 0;
    virtual void select(int index) = 0;
};

// The current record of a work area, read when the template reads it.
class WorkAreaRecord : public Record
{
public:
    explicit WorkAreaRecord(const store::WorkArea &area)
        : m_area(area)
    {}
    bool has(const QString &field) const override;
    Value value(const QString &field) const override;

private:
    const store::WorkArea &m_area;
};

// The records of a work area that its filter and the deleted setting let through, from the top
// in its order, and passing `also` when given. The work area's position is restored when the
// rows are destroyed.
class WorkAreaRows : public RowSource
{
public:
    explicit WorkAreaRows(store::WorkArea &area, store::WorkArea::Condition also = {});
    // The given records, in the given order, without walking the table.
    WorkAreaRows(store::WorkArea &area, QList<quint32> records);
    ~WorkAreaRows() override;
    WorkAreaRows(const WorkAreaRows &) = delete;
    WorkAreaRows &operator=(const WorkAreaRows &) = delete;

    QString alias() const override { return m_area.alias(); }
    int size() const override { return int(m_recnos.size()); }
    void select(int index) override;
    bool has(const QString &field) const override;
    Value value(const QString &field) const override;

private:
    store::WorkArea &m_area;
    QList<quint32> m_recnos;
    quint32 m_saved;
    bool m_current = false;
};

// Rows held in memory: field names and one list of values per row.
class TableRows : public RowSource
{
public:
    TableRows(QString alias, QStringList fields, QList<QList<Value>> rows = {});
    void append(QList<Value> row) { m_rows.append(std::move(row)); }

    QString alias() const override { return m_alias; }
    int size() const override { return int(m_rows.size()); }
    void select(int index) override { m_current = index; }
    bool has(const QString &field) const override;
    Value value(const QString &field) const override;

private:
    QString m_alias;
    QStringList m_fields; // lower case
    QList<QList<Value>> m_rows;
    int m_current = -1;
};

// A record held in memory.
class MapRecord : public Record
{
public:
    MapRecord() = default;
    explicit MapRecord(const QHash<QString, Value> &fields);
    void set(const QString &field, const Value &value) { m_fields.insert(field.toLower(), value); }
    bool has(const QString &field) const override { return m_fields.contains(field.toLower()); }
    Value value(const QString &field) const override { return m_fields.value(field.toLower()); }

private:
    QHash<QString, Value> m_fields;
};

// Named variables and arrays (elements counted from 1), names compared without regard to case.
class Variables
{
public:
    void set(const QString &name, const Value &value);
    void setArray(const QString &name, const QList<Value> &elements);
    bool has(const QString &name) const { return m_values.contains(name.toLower()); }
    Value value(const QString &name) const { return m_values.value(name.toLower()); }
    bool isArray(const QString &name) const { return m_arrays.contains(name.toLower()); }
    const QList<Value> *array(const QString &name) const;

private:
    QHash<QString, Value> m_values;
    QHash<QString, QList<Value>> m_arrays;
};

struct Data
{
    RowSource *rows = nullptr;             // none: the bands print once, without detail rows
    QHash<QString, const Record *> tables; // by alias, lower case
    Variables variables;
    QString bitmapDir; // where an image named without a folder is read from

    void addTable(const QString &alias, const Record &record)
    {
        tables.insert(alias.toLower(), &record);
    }
};

} // namespace report
