#pragma once

#include "store/error.h"
#include "store/tabledef.h"

#include <QList>
#include <QString>

namespace carpass {

// The queue of the old batch transfer: one record per line of the batch file.
store::TableDef carpassTable();

// The requests the registry took but has not finally answered, one per invoice and service
// (pendingrequests.h); next to the invoice book, as they belong to its invoices.
store::TableDef cpRequestTable();

// The registry's catalogue of work: main activities (`cp1`) and sub-activities (`cp2`), read
// only; and the activities chosen per invoice (`cp3`). All three are local to the PC.
store::TableDef cp1Table();
store::TableDef cp2Table();
store::TableDef cp3Table();

// One sub-activity of the catalogue as it is shipped.
struct CatalogueRow
{
    QString nl1, nl2, fr1, fr2, en1, en2;
};
// What the program ships: the periodic maintenance and the two tyre activities. The registry's
// full list is not public; more rows go into the copies in `datanew`.
QList<CatalogueRow> shippedSubActivities();
struct MainActivity
{
    QString nl0, fr0;
};
QList<MainActivity> shippedMainActivities();

// Fills the empty `cp1` and `cp2` in the directory with the shipped rows; tables that hold
// rows already are left alone.
store::Error shipCatalogue(const QString &dir);

// The Dutch and French names and the codes of the two tyre activities.
bool isTyreActivityNl(const QString &nl2);
bool isTyreActivityFr(const QString &fr2);
bool isTyreActivityCode(const QString &en2);

} // namespace carpass
