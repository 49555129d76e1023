/*
 * Shows the invoice history of the current customer. facturenvanklanten puts the search value in
 * ctx.vars.code1, which the query it then calls reads, and hands the ResultSet to historyListing
 * for layout. The resulting lines go both to a file and to a text window. A failed query or an
 * empty result ends in a message before the file is written.
 */
#include "customers/history.h"

#include "app/runcontext.h"
#include "app/storereason.h"
#include "customers/formconfig.h"
#include "customers/historyqueries.h"
#include "customers/recordkinds.h"
#include "customers/textwindow.h"
#include "platform/textfile.h"

namespace customers {

namespace {

const QString listingName = QStringLiteral("print.txt");

// A text in exactly `width` positions: cut, or padded with blanks.
QString fixed(const QString &text, int width)
{
    // The last argument makes leftJustified cut a longer text, which would otherwise shift the
    // columns after it.
    return text.leftJustified(width, u' ', true);
}

// A number right-aligned in `width` positions. One that needs more is shown whole.
QString number(const store::Decimal &value, int decimals, int width)
{
    // A value of 125 gives three blanks and "125" in width 6; in width 2 it stays "125" and moves
    // the rest of the row by one.
    return value.rounded(decimals).toString(decimals).rightJustified(width);
}

// A memo description is one row of the listing.
QString oneLine(const QString &text)
{
    QString out = text;
    // The pair goes first: replacing single characters first would leave two blanks for such a
    // line break.
    out.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    out.replace(u'\r', u' ');
    out.replace(u'\n', u' ');
    return out;
}

// Values are fetched by column name, so the order of the result's columns does not matter here. An
// invalid date gives ten blanks, the width of dd/MM/yyyy, to keep the later columns in place.
QString listingRow(const ResultSet &rows, int r)
{
    const QDate date = rows.value(r, u"factdatum_a").toDate();
    return rows.value(r, u"factnr_a").toText().trimmed().rightJustified(8) + QStringLiteral("  ")
           + (date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : QString(10, u' '))
           + u' ' + number(rows.value(r, u"fckm").toDecimal(), 0, 6) + u' '
           + fixed(rows.value(r, u"artikel").toText(), 16) + u' '
           + number(rows.value(r, u"aantal").toDecimal(), 0, 2) + u' '
           + fixed(oneLine(rows.value(r, u"beschrijf").toText()), 50) + u' '
           + number(rows.value(r, u"arteuros").toDecimal(), 2, 8) + u' '
           + fixed(rows.value(r, u"chassisnr_a").toText(), 17) + u' '
           + fixed(rows.value(r, u"merk_a").toText(), 32);
}

} // namespace

QStringList historyListing(const ResultSet &rows, bool french)
{
    // An empty result has no row 0 to take the name from; the title then ends without one.
    const QString name = rows.isEmpty() ? QString() : rows.value(0, u"klantnaam").toText();
    QStringList lines{QString(), QString()};
    lines << (french ? QStringLiteral("Factures precedente de ")
                     : QStringLiteral("Eerder uitgevoerde werken voor "))
                     + name;
    lines << QString(142, u'=');
    lines << (french ? QStringLiteral("Facture   Date      Kilomet Article        Nomb Description"
                                      "                                       Hors TVA  Chassis  "
                                      "         Voiture")
                     : QStringLiteral("Factuur   Datum     KMstand Artcode        Aant Beschrijving"
                                      "                                      Excl.BTW  Chassisnr "
                                      "        Wagen"));
    lines << QStringLiteral("--------  --------  ------- -------------  ---- ----------------------"
                            "--------------------------  --------- ----------------- ------------"
                            "----");
    for (int r = 0; r < rows.size(); ++r)
        lines << listingRow(rows, r);
    return lines;
}

void facturenvanklanten(app::RunContext &ctx)
{
    const store::WorkArea &k = ctx.workAreas().area(app::slot::klanten);
    // Past the last record there is no current customer whose name or plate could be searched.
    if (k.eof())
        return;
    const bool french = formConfig(ctx).french;
    store::Error error;
    ResultSet rows;
    // A dealer's cars carry its name, so the name finds the invoices of all of them.
    if (makeMarksDealer(k.text(u"merk"))) {
        ctx.vars.code1 = k.text(u"klantnaam");
        rows = klantq3(ctx, &error);
    } else {
        ctx.vars.code1 = k.text(u"nummerpl");
        rows = klantq1(ctx, &error);
    }
    if (error) {
        ctx.ui().message(app::storeReason(ctx.ui(), error), app::Icon::Stop);
        return;
    }
    if (rows.isEmpty()) {
        ctx.ui().message(french ? noInvoicesFoundFrench : noInvoicesFound);
        return;
    }
    const QStringList lines = historyListing(rows, french);
    QString why;
    // A failed write is only reported; the window is given the lines themselves and still opens.
    if (!platform::textfile::write(
                ctx.path(listingName), lines, platform::textfile::LineBreak::After, &why))
        ctx.ui().message(why, app::Icon::Stop);
    showTextWindow(ctx.ui(), listingName, lines, french);
}

} // namespace customers
