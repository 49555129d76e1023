/*
 * Opens the customer form for the plate on the document and, if the customer's data changed there,
 * offers to copy it into the document. Two snapshots, taken before and after the form, decide
 * whether to ask. The form shares work areas and flags with the editor, so the selected area,
 * customer record and cancel flag are put back before the second snapshot. An accepted copy also
 * gives the grid the document's new rate.
 */
#include "editor/documenteditor.h"

#include "app/runcontext.h"
#include "app/storereason.h"
#include "customers/headercustomer.h"
#include "customers/klantedit.h"
#include "customers/platecheck.h"
#include "customers/taxflags.h"
#include "documents/betveld.h"

#include <array>

namespace editor {

namespace {

// The customer's values that the document carries, in the header's own form.
struct CustomerCopy
{
    QString nummerpl;
    QString klantnaam;
    QString klantext;
    QString straat;
    QString plaats; // postcode, a blank and the town
    QString land;
    QString klantbtw;
    bool frans = false;
    QString chassisnr;
    QString merk;
    QDate ingebruik;
    bool btw6 = false;
    QString self; // the fuel letter

    // Compares every member. A field added here must also be filled in readCustomer, or a change
    // to it goes unnoticed.
    bool operator==(const CustomerCopy &) const = default;
};

// Trailing blanks stay, so they do count as a difference between two snapshots.
QString leftTrimmed(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    return text.mid(i);
}

CustomerCopy readCustomer(const store::WorkArea &klanten)
{
    CustomerCopy c;
    c.nummerpl = leftTrimmed(klanten.text(u"nummerpl")).toUpper();
    c.klantnaam = leftTrimmed(klanten.text(u"klantnaam"));
    c.klantext = leftTrimmed(klanten.text(u"klantext"));
    c.straat = leftTrimmed(klanten.text(u"straat"));
    // "9000" and "Gent" give "9000 Gent"; without a postcode the text begins with a blank.
    c.plaats = klanten.text(u"postcode").trimmed() + u' ' + leftTrimmed(klanten.text(u"plaats"));
    c.land = leftTrimmed(klanten.text(u"land"));
    c.klantbtw = klanten.text(u"klantbtw");
    c.frans = klanten.logical(u"frans");
    c.chassisnr = klanten.text(u"chassisnr");
    c.merk = klanten.text(u"merk");
    c.ingebruik = klanten.date(u"ingebruik");
    c.btw6 = klanten.logical(u"btw6");
    c.self = klanten.text(u"brandstof").trimmed().toUpper();
    return c;
}

} // namespace

void DocumentEditor::customerButton()
{
    if (!found())
        return;
    // The header table is the one the document table switch names, current in slot 1 on this
    // document whatever its type says.
    store::WorkAreas &areas = m_ctx.workAreas();
    store::WorkArea &klanten = areas.area(app::slot::klanten);
    // Slot 1 may hold another table, which is then replaced by the customers.
    if (klanten.alias().compare(u"klanten", Qt::CaseInsensitive) != 0) {
        if (store::Error e = areas.use(app::slot::klanten, QStringLiteral("klanten"))) {
            m_ctx.ui().message(app::storeReason(m_ctx.ui(), e), app::Icon::Exclamation);
            return;
        }
    }
    // A filter could hide the customer, and the seek needs the plate order because its key is a
    // plate.
    klanten.clearFilter();
    if (klanten.order() != u"nummerpl")
        klanten.setOrder(QStringLiteral("nummerpl"));
    const QString plate = customers::plateKey(header().text(u"nummerpl").trimmed());
    // An empty plate is not sought. Any other key is padded to the full plate length for the exact
    // match.
    if (plate.isEmpty()
        || !klanten.seek(plate.leftJustified(customers::plateLength),
                         store::WorkArea::SeekMode::Exact)) {
        m_ctx.ui().message(
                QStringLiteral("De nummerplaat is niet teruggevonden in de klantendatabase"));
        areas.select(app::slot::header);
        return;
    }
    // Kept because the form may leave the table on another customer; the second snapshot must come
    // from this same record.
    const quint32 customer = klanten.recno();
    const CustomerCopy before = readCustomer(klanten);
    areas.select(app::slot::klanten);
    // The form's "Terug" sets the flows' cancel flag; the editor leaves that flag alone.
    const bool stopfactuur = m_ctx.vars.stopfactuur;
    if (m_fcvar.autobeh)
        customers::klantedit2(m_ctx);
    else
        customers::klantedit3(m_ctx);
    m_ctx.vars.stopfactuur = stopfactuur;
    areas.select(app::slot::header);
    if (klanten.recno() != customer)
        klanten.go(customer);
    const CustomerCopy after = readCustomer(klanten);
    // An unchanged customer ends here without a question, even if the document holds older data.
    if (after == before)
        return;

    const bool yes = french() ? m_ctx.ui().askYesNo(QStringLiteral("vous voulez modifié les "
                                                                   "donnees du facture?"),
                                                    false,
                                                    app::Icon::Question)
                              : m_ctx.ui().askYesNo(QStringLiteral("Wenst u de factuurgegevens "
                                                                   "te overschrijven met de "
                                                                   "nieuwe klantengegevens?"),
                                                    false,
                                                    app::Icon::Question,
                                                    QStringLiteral("klant opslaan in factuur?"));
    if (!yes)
        return;
    // Asked again because the form and the question have run since the first test.
    if (!found())
        return;
    // On a refusal the method stops here, so the grid keeps the rate it had.
    if (store::Error e = customers::changeHeaderCustomer(header(), klanten, m_fcvar.btwvoet)) {
        m_ctx.ui().message(customers::headerCustomerRefused(e, french()), app::Icon::Exclamation);
        return;
    }
    // Read back from the header, since the customer change may have given the document another
    // rate.
    m_grid->setDocumentRate(header().number(u"btwvoet"));
}

} // namespace editor
