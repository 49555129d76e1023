/*
 * Takes the document driver's decisions from its arguments alone, without reading a table or a
 * shared variable. The type of a new document is settled in two steps: typeForNewDocument derives
 * it from the start kind and the book, then withLetterheadType takes that type and may replace it.
 * letterheadsOf goes the other way, from a stored type back to the two letterhead switches.
 * carPassFlag depends on `printnum` and so must be asked before the output counts it down.
 */
#include "docflow/driverrules.h"

#include "config/fcvar.h"
#include "documents/betveld.h"
#include "documents/typecode.h"

namespace documents::driver {

using config::GarageVariant;

Parameter parseParameter(const QString &parameter)
{
    const int comma = parameter.indexOf(u',');
    // "Offerte, EDIT" gives the quote book in edit mode, and an empty parameter gives a new
    // invoice. Only the first comma splits: in "off,x,edit" the second word is "x,edit", so the
    // mode is new.
    const QString first = (comma < 0 ? parameter : parameter.left(comma)).trimmed();
    const QString second = comma < 0 ? QString() : parameter.mid(comma + 1).trimmed();
    Parameter p;
    // A word is what it begins with, in any case.
    p.book = first.startsWith(u"off", Qt::CaseInsensitive) ? Book::Quotes : Book::Invoices;
    p.mode = second.startsWith(u"edit", Qt::CaseInsensitive) ? DocumentMode::Edit
                                                             : DocumentMode::New;
    return p;
}

namespace {

// The ordinary type, or its ZEPA or NERU twin when the branch's letterhead was chosen.
QString branchType(const config::FcVar &fc,
                   int header2,
                   int header3,
                   const QString &zepa,
                   const QString &neru,
                   const QString &plain)
{
    if (fc.isVariant(GarageVariant::Zepa)) {
        // With both switches at 1 `header2` wins here, whereas in withLetterheadType the `header3`
        // test comes last of the pair.
        if (header2 == 1)
            return zepa;
        if (header3 == 1)
            return neru;
    }
    return plain;
}

} // namespace

NewType typeForNewDocument(
        const QString &zdoc, Book book, const config::FcVar &fc, int header2, int header3)
{
    const QString kind = zdoc.trimmed().toUpper();
    // Tested without the book, so kind C gives a paid credit type in both books, while O and B
    // below depend on the book.
    if (kind == u"C")
        return {branchType(fc,
                           header2,
                           header3,
                           typecode::CredZepa,
                           typecode::CredNeru,
                           typecode::Credit),
                true};
    if (kind == u"O" && book == Book::Invoices)
        return {typecode::Kosten, true};
    if (kind == u"B" && book == Book::Quotes) {
        // Returns before branchType is asked, so the branch letterhead plays no part in a delivery
        // note at this step.
        if (fc.deliveryNoteInsteadOfEstimate())
            return {typecode::Levering, false};
        return {branchType(fc,
                           header2,
                           header3,
                           typecode::BestZepa,
                           typecode::BestNeru,
                           typecode::Bestek),
                false};
    }
    if (kind == u"O" && book == Book::Quotes)
        return {branchType(fc,
                           header2,
                           header3,
                           typecode::OffeZepa,
                           typecode::OffeNeru,
                           typecode::Offerte),
                false};
    // Whatever is left becomes an unpaid invoice, such as an empty kind, or B in the invoice book.
    return {typecode::Invoice, false};
}

QString withLetterheadType(const QString &type,
                           const QString &zdoc,
                           Book book,
                           const config::FcVar &fc,
                           int header2,
                           int header3)
{
    QString t = type;
    // Kind C is left out because typeForNewDocument has already given it its branch type.
    if (fc.isVariant(GarageVariant::Zepa) && book == Book::Invoices
        && zdoc.trimmed().toUpper() != u"C") {
        if (header2 == 1)
            t = typecode::FactZepa;
        if (header3 == 1)
            t = typecode::FactNeru;
    }
    if (header2 == 1) {
        // A "#" with nothing after it names no letterhead type: the kind stays what it was.
        const QString name = fc.letterheadCode();
        if (fc.fcnaam.contains(u'#') && !name.isEmpty())
            t = name;
        if (fc.isVariant(GarageVariant::Q9))
            t = typecode::Okkstuk;
        if (fc.isVariant(GarageVariant::Zorvek))
            t = typecode::Laswerk;
        if (fc.isVariant(GarageVariant::Vesk))
            t = typecode::BvbaVesk;
    }
    return t;
}

Letterheads letterheadsOf(const QString &type, const QString &fcnaam)
{
    // 2 gives {1, 0}, 3 gives {0, 1} and anything else {0, 0}, so both are never set together.
    const int head = letterhead(type, fcnaam);
    return {head == 2 ? 1 : 0, head == 3 ? 1 : 0};
}

bool carPassFlag(const CarPassFacts &facts)
{
    // All conditions must hold: the trimmed chassis number needs at least 11 characters, not the
    // full 17, and an odometer reading of 0 does not count. A plain save with `printnum` 0 is left
    // out.
    return facts.book == Book::Invoices && !facts.fccarpass && facts.printnum > 0
           && facts.chassisnr.trimmed().size() > 10 && facts.fckm > store::Decimal()
           && betveld::flag(facts.betveld, betveld::CarPass) == u'1';
}

} // namespace documents::driver
