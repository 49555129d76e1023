#pragma once

#include "store/error.h"
#include "store/value.h"

#include <QStringView>

namespace store {
class WorkArea;
}

namespace lists {

// A run of writes that keeps its first refusal; after one, the others are skipped.
class FieldWrites
{
public:
    void operator()(store::WorkArea &area, QStringView field, const store::Value &value);
    void take(store::Error e);
    const store::Error &error() const { return m_error; }

private:
    store::Error m_error;
};

} // namespace lists
