/*
 * Builds the right-click menu of an invoice and turns an operation name back into its enum value.
 * An item goes through two separate decisions: configuration and mode settle whether it is in the
 * list at all, while invoice type, language and Car-Pass mark settle whether it is enabled. The
 * names in invoiceop tie both halves together, so a new operation needs a name, an enum value, a
 * menu item and an entry in the table of invoiceOperation.
 */
#include "lists/invoicelistmenu.h"

#include "config/fcvar.h"
#include "documents/typecode.h"

#include <QHash>

namespace lists {

namespace {

QString prompt(bool french, const char16_t *dutch, const char16_t *frenchText)
{
    return QString::fromUtf16(french ? frenchText : dutch);
}

} // namespace

QList<InvoiceMenuItem> invoiceListMenu(InvoiceListMode mode,
                                       const config::FcVar &fc,
                                       const QString &type,
                                       bool fccarpass)
{
    namespace op = invoiceop;
    const bool fr = fc.frans;
    const bool plain = documents::isOrdinaryInvoice(type);
    // In Dutch the vehicle-mode list also reminds invoices printed on the second letterhead.
    const QString letterhead = fc.letterheadCode();
    // Only the type is trimmed: with code "B" a stored "B  " matches. The check for an empty code
    // keeps a blank type from counting as the second letterhead.
    const bool secondLetterhead = !letterhead.isEmpty() && type.trimmed() == letterhead;
    const bool paperReminder = plain
                               || (!fr && mode == InvoiceListMode::Vehicle && secondLetterhead);

    QList<InvoiceMenuItem> items{
            {op::Wijzigfactuur, prompt(fr, u"Wijzig factuur", u"Modifier facture")},
            {op::Printenfactuur, prompt(fr, u"Uitdrukken factuur op printer", u"Imprimer facture")},
            {op::Herinnering,
             prompt(fr, u"Printen herinnering factuur", u"Imprimer rappel facture"),
             paperReminder},
    };
    // The mail reminder depends on the ordinary type alone; the second-letterhead exception above
    // holds for paper only.
    if (fc.mailDocuments())
        items.append({op::Mailherinnering,
                      prompt(fr, u"Email herinnering factuur ", u"Email rappel facture"),
                      plain});
    items.append({op::Verwijderfact, prompt(fr, u"Verwijderen factuur", u"Supprimer facture")});
    items.append({op::Reorfactuur, prompt(fr, u"Factuur nr wijzigen", u"Changer n° facture")});
    if (fc.isVariant(config::GarageVariant::Bremvolt))
        items.append({op::Alternplt, QStringLiteral("Alternatieve nummerplaat")});
    items.append(
            {op::Printreeks, prompt(fr, u"Printen reeks facturen", u"Imprimer plusieur facture")});
    items.append({op::Wijzigklant, prompt(fr, u"Wijzig klant factuur", u"Changer client facture")});
    // In French the item is greyed unless the invoice has the Car-Pass mark; in Dutch it is
    // enabled either way.
    if (mode == InvoiceListMode::Vehicle)
        items.append({op::Resetcarpass,
                      prompt(fr, u"Reset/Set Car-Pass", u"Reset Car-Pass"),
                      !fr || fccarpass});
    return items;
}

std::optional<InvoiceOp> invoiceOperation(const QString &name)
{
    // Built once, on the first call. The lookup is exact, so a name in other case finds nothing.
    static const QHash<QString, InvoiceOp> ops = {
            {invoiceop::Wijzigfactuur, InvoiceOp::Wijzigfactuur},
            {invoiceop::Printenfactuur, InvoiceOp::Printenfactuur},
            {invoiceop::Herinnering, InvoiceOp::Herinnering},
            {invoiceop::Mailherinnering, InvoiceOp::Mailherinnering},
            {invoiceop::Verwijderfact, InvoiceOp::Verwijderfact},
            {invoiceop::Reorfactuur, InvoiceOp::Reorfactuur},
            {invoiceop::Alternplt, InvoiceOp::Alternplt},
            {invoiceop::Printreeks, InvoiceOp::Printreeks},
            {invoiceop::Wijzigklant, InvoiceOp::Wijzigklant},
            {invoiceop::Resetcarpass, InvoiceOp::Resetcarpass},
    };
    const auto it = ops.constFind(name);
    if (it == ops.constEnd())
        return std::nullopt;
    return *it;
}

} // namespace lists
