#pragma once

#include <QList>
#include <QString>

namespace store {
class WorkArea;
}

namespace carpass {

// One `cp3` row: an activity chosen for an invoice. Texts as stored, blank-filled to their
// width, so the send log can put them at full width.
struct Activity
{
    QString en1, en2, nl1, nl2, fr1, fr2;
    bool send = false;
    QString tmerk;
    int tr = 0;
    QString tt;
    int tn = 0;
    QString werk1;
};

// The invoice's activities that count (`send` true), in record order, from `cp3` open in the
// work area.
QList<Activity> invoiceActivities(store::WorkArea &cp3, qint64 factnr);

} // namespace carpass
