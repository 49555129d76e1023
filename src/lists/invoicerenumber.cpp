/*
 * Gives the current invoice another number and date and takes the records that carry the old
 * number along. fcrenum passes the values to and from the dialog in the shared variables, opens
 * the follower tables, compacts the book if needed, and then makes the changes in one unit of
 * work. Showing the change lines, moving the archive copy and printing come after the commit, so
 * trouble there does not undo the renumbering. Those last steps read the current header record,
 * which is why the book is selected and positioned again between them.
 */
#include "lists/invoicerenumber.h"

#include "app/runcontext.h"
#include "app/screen.h"
#include "app/storereason.h"
#include "config/fcvarrecord.h"
#include "docflow/driveroutput.h"
#include "docflow/pdfnames.h"
#include "docflow/startdialogfields.h"
#include "docflow/startdialogs.h"
#include "documents/docstore.h"
#include "documents/typecode.h"
#include "lists/invoicedeletion.h"
#include "lists/invoicereprint.h"
#include "printing/documentoutput.h"
#include "store/unitofwork.h"

#include <QFile>

#include <memory>

namespace lists {

namespace {

using store::Error;

constexpr int Cp3Slot = 14;
constexpr int GvdwagenSlot = 17;

// The tables that follow the invoice, in the order their changes are shown.
struct Follower
{
    int slot;
    const char16_t *table;
    const char16_t *dateField; // null: the number only
    bool optional;             // an installation may lack it
    bool isLines;
};

// Only the first three have their date changed too. An optional table that is missing is skipped;
// one that is not optional stops the renumbering before it starts.
const Follower Followers[] = {
        {app::slot::okkazie, u"okkazie", u"factdat", false, false},
        {GvdwagenSlot, u"gvdwagen", u"factdat", true, false},
        {app::slot::lines, u"verkoop", u"factdatum", false, true},
        {Cp3Slot, u"cp3", nullptr, true, false},
        {app::slot::garantie, u"garantie", nullptr, true, false},
};

// Pads with spaces on the left: 1234 becomes four spaces and 1234. A number of more than eight
// digits is not cut.
QString number8(qint64 n)
{
    return QString::number(n).rightJustified(8);
}

// The live records of the table holding the number, whatever the area's filter and order:
// by the table's number tag where it has one.
QList<quint32> holding(const store::WorkArea &area, qint64 number)
{
    return documents::lineRecords(area, number);
}

// Walks the records by number, from 1, because the deleted ones are what it looks for. A table
// without the field gives index -1, so the loop does not run and the answer is false.
bool deletedOtherHolds(const store::Table &table, qint64 number, quint32 self)
{
    const int field = table.fieldIndex(u"factnr");
    for (quint32 r = 1; field >= 0 && r <= table.recordCount(); ++r)
        if (r != self && table.isDeleted(r) && table.holdsNumber(r, field, number))
            return true;
    return false;
}

// Keeps a table that is already open in its slot instead of opening it again; the alias is
// compared without regard to case.
Error openIn(store::WorkAreas &areas, int slot, const QString &table, bool optional)
{
    store::WorkArea &a = areas[slot];
    if (a.isOpen() && a.alias().compare(table, Qt::CaseInsensitive) == 0)
        return {};
    Error e = areas.use(slot, table);
    if (optional && e.kind == Error::Kind::Missing) {
        // A closed slot is the sign by which fcrenum later passes over this table. Other errors,
        // such as a table that cannot be opened, are still returned for an optional one.
        areas.close(slot);
        return {};
    }
    return e;
}

// Removes the deleted invoices for good, through the store's atomic rewrite.
Error compact(store::WorkArea &book)
{
    store::Table *table = book.table();
    // Remembers the mode, because packing is done with the table held exclusively; if that cannot
    // be had, nothing has been changed yet.
    const bool shared = table->mode() == store::OpenMode::Shared;
    if (shared)
        if (Error e = table->changeMode(store::OpenMode::Exclusive))
            return e;
    book.clearFilter();
    Error e = book.pack();
    // Done after a failed pack as well, so that the book does not stay exclusive; the error
    // returned is that of the pack.
    if (shared)
        table->changeMode(store::OpenMode::Shared);
    return e;
}

// Renumbers the records of the area, one change line per record and change.
Error renumber(store::WorkArea &area,
               const QList<quint32> &records,
               const char16_t *dateField,
               qint64 oldNumber,
               qint64 newNumber,
               const QDate &date,
               const QString &dateLineTable,
               QStringList &lines)
{
    const QString name = area.alias().toUpper();
    // The caller collected the record numbers before the first change, so a record that leaves the
    // old number does not disturb the walk. The first error ends it, and undoing the records
    // already changed is left to the caller's rollback.
    for (const quint32 r : records) {
        area.go(r);
        if (Error e = area.replace(u"factnr", store::Decimal::fromInt(newNumber)))
            return e;
        if (dateField) {
            if (Error e = area.replace(dateField, date))
                return e;
            // An empty name means that the date is changed without a line for it, as for the
            // invoice lines, where each record would otherwise add two.
            if (!dateLineTable.isEmpty())
                lines << renumberDateLine(dateLineTable, newNumber, date);
        }
        lines << renumberNumberLine(name, oldNumber, newNumber);
    }
    return {};
}

// The archive under the old number steps aside; a fresh copy goes under the new one.
void followArchive(app::RunContext &ctx, qint64 oldNumber, const QDate &oldDate, qint64 newNumber)
{
    store::WorkArea &header = ctx.workAreas()[app::slot::header];
    if (documents::isTradeSale(header.text(u"type")))
        return; // their trades keep their own copies
    // The file is found by the old date and number, which the header no longer holds, so they are
    // handed in. A failure only gives a warning; the fresh copy is still made.
    if (!retireArchiveCopy(ctx,
                           documents::pdfnames::invoiceFile(oldDate, oldNumber),
                           QStringLiteral("-hernummerd")))
        ctx.ui().message(QStringLiteral("De PDF onder het oude nummer kon niet hernoemd worden."),
                         app::Icon::Exclamation);
    if (!printing::documentOutput(ctx).pdfPrinterInstalled(ctx))
        return;
    // The header has been renumbered by now, so its date is already the new one.
    const QString fresh = ctx.path(
            documents::pdfnames::invoiceFile(header.date(u"factdatum"), newNumber));
    if (QFile::exists(fresh)) {
        ctx.ui().message(QStringLiteral("Er bestaat al een PDF onder het nieuwe nummer; die "
                                        "blijft zoals hij was."),
                         app::Icon::Exclamation);
        return;
    }
    const config::FcVar fc = config::readFcVar(ctx.workAreas()[app::slot::fcvar]);
    // The context must be set before the copy is made, as the dialog and earlier prints have left
    // their own values in the shared variables.
    setReprintContext(ctx, fc, newNumber);
    documents::driveroutput::archiveCopy(ctx);
}

} // namespace

QString renumberDateLine(const QString &table, qint64 number, const QDate &date)
{
    // The line of the invoice itself leaves out the "is" that the lines of other tables have.
    const QString said = table == u"FACTUUR" ? QStringLiteral(" aangepast: datum factuur ")
                                             : QStringLiteral(" is aangepast: datum factuur ");
    return table + said + number8(number) + QStringLiteral(" is nu ")
           + date.toString(QStringLiteral("dd/MM/yyyy"));
}

// For CP3, 1200 and 1201 this gives "CP3 aangepast: factuur     1200 werd vervangen door
// 1201".
QString renumberNumberLine(const QString &table, qint64 oldNumber, qint64 newNumber)
{
    return table + QStringLiteral(" aangepast: factuur ") + number8(oldNumber)
           + QStringLiteral(" werd vervangen door ") + number8(newNumber);
}

RenumberOutcome fcrenum(app::RunContext &ctx)
{
    RenumberOutcome outcome;
    store::WorkAreas &areas = ctx.workAreas();
    store::WorkArea &book = areas[app::slot::header];
    if (!book.isOpen() || book.eof())
        return outcome;
    const qint64 oldNumber = book.number(u"factnr").toInt();
    const QDate oldDate = book.date(u"factdatum");
    // Kept because the changes below move the book's position.
    quint32 self = book.recno();

    app::SharedVars &v = ctx.vars;
    // The dialog starts from these values and leaves its answer in the same variables; the stop
    // mark is cleared so that an earlier one does not count.
    v.fcdat = oldDate;
    v.zoekfc = oldNumber;
    v.stopfactuur = false;
    const app::FormExit exit = documents::startDialog(ctx, documents::StartDialog::Fcadd7);
    areas.select(app::slot::header);
    const qint64 newNumber = v.zoekfc;
    const QDate newDate = v.fcdat;
    // A number of zero or less or an invalid date is treated like a cancel: nothing changes and no
    // message appears.
    if (v.stopfactuur || exit == app::FormExit::Cancel || exit == app::FormExit::Escape
        || newNumber <= 0 || !newDate.isValid())
        return outcome;
    // The dialog refuses a live invoice's number; another workstation may have taken it since.
    if (newNumber != oldNumber && documents::invoiceNumberTaken(book, newNumber)) {
        ctx.ui().message(documents::invoiceExistsMessage, app::Icon::Stop);
        return outcome;
    }

    // Every table is opened before the first change, so one that fails stops the work while all
    // records still have the old number.
    for (const Follower &f : Followers)
        if (Error e = openIn(areas, f.slot, QString::fromUtf16(f.table), f.optional)) {
            ctx.ui().message(app::storeReason(ctx.ui(), e), app::Icon::Stop);
            areas.select(app::slot::header);
            return outcome;
        }
    areas.select(app::slot::header);

    if (deletedOtherHolds(*book.table(), newNumber, self)) {
        if (Error e = compact(book)) {
            ctx.ui().message(QStringLiteral("De facturen werden niet hernummerd: ")
                                     + app::storeReason(ctx.ui(), e),
                             app::Icon::Stop);
            return outcome;
        }
        // Stays true if a later step fails, so the caller still learns that the filter is gone
        // although renumbered is false.
        outcome.compacted = true;
        // Packing shifts the record numbers: with record 3 removed, record 5 becomes 4. The
        // invoice is therefore looked up again by its old number; 0 means not found, and the book
        // is then not repositioned.
        const QList<quint32> again = holding(book, oldNumber);
        self = again.isEmpty() ? 0 : again.first();
    }

    QStringList lines;
    {
        store::UnitOfWork unit(areas);
        Error e = renumber(book,
                           holding(book, oldNumber),
                           u"factdatum",
                           oldNumber,
                           newNumber,
                           newDate,
                           QStringLiteral("FACTUUR"),
                           lines);
        for (const Follower &f : Followers) {
            store::WorkArea &a = areas[f.slot];
            // After an error the remaining tables are passed over and the error is kept for the
            // check below.
            if (e || !a.isOpen())
                continue;
            const QString name = a.alias().toUpper();
            e = renumber(a,
                         holding(a, oldNumber),
                         f.dateField,
                         oldNumber,
                         newNumber,
                         newDate,
                         f.isLines ? QString() : name,
                         lines);
        }
        if (!e)
            e = unit.commit();
        // Covers a failed change as well as a failed commit; either way the whole set is rolled
        // back.
        if (e) {
            unit.rollBack();
            areas.select(app::slot::header);
            ctx.ui().message(QStringLiteral("De factuur werd niet hernummerd: ")
                                     + app::storeReason(ctx.ui(), e),
                             app::Icon::Stop);
            return outcome;
        }
    }
    outcome.renumbered = true;
    areas.select(app::slot::header);
    if (self)
        book.go(self);

    {
        // The block closes the screen after the key and before the archive and print steps start.
        std::unique_ptr<app::Screen> screen = ctx.ui().openScreen(25, 80);
        for (const QString &line : lines)
            screen->print(line);
        screen->waitKey(RenumberPrintKeyMessage);
    }
    followArchive(ctx, oldNumber, oldDate, newNumber);
    areas.select(app::slot::header);
    // prevfactuur chooses its way of printing from the type in the current record, so the book
    // must stand on this invoice again.
    if (self)
        book.go(self);
    prevfactuur(ctx, newNumber);
    areas.select(app::slot::header);
    return outcome;
}

} // namespace lists
