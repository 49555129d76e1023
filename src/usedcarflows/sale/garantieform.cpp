/*
 * Edits the maintenance data of a warranty record and keeps a print mark hidden in the same field
 * as the third wear remark. Building the form clears the mark, and a button may set it before the
 * form closes. Whatever writes that field pads it to the mark's position first, so that remark and
 * mark never disturb each other.
 */
#include "usedcarflows/sale/garantieform.h"

#include "app/runcontext.h"
#include "app/ui.h"
#include "customers/blanks.h"

namespace usedcars {

using app::Box;

namespace {

const QString markedField = QStringLiteral("opmsl3");

Box kmBox(const QString &name, const QString &label)
{
    Box b = app::textBox(name, 6, label);
    b.digitsOnly = true;
    return b;
}

Box remarkBox(const QString &name, const QString &label = {})
{
    return app::textBox(name, wearRemarkLength, label);
}

} // namespace

// Position 132 counts from 1, so the mark is at index 131. A text of fewer than 132 characters has
// no mark, and the size test keeps the index within it.
bool isMarkedNotToPrint(const QString &opmsl3)
{
    return opmsl3.size() >= printMarkPosition && opmsl3.at(printMarkPosition - 1).toLower() == u'x';
}

QString withPrintMark(const QString &opmsl3, bool notToPrint)
{
    // Padded or cut to exactly 132 characters, so that index 131 exists even for an empty text;
    // anything after the mark is dropped.
    QString full = opmsl3.leftJustified(printMarkPosition, u' ', true);
    full[printMarkPosition - 1] = notToPrint ? u'x' : u' ';
    return full;
}

GarantieForm::GarantieForm(app::RunContext &ctx)
    : RecordForm(ctx, app::slot::garantie)
{
    // Every showing starts from "print".
    mark(false);
}

QString GarantieForm::heading() const
{
    return QStringLiteral("Inbrengen van de onderhoudsgegevens :");
}

QList<Box> GarantieForm::boxes() const
{
    QList<Box> out;
    out << app::dateBox(QStringLiteral("datond1"),
                        QStringLiteral("Datum  en/of kmstand laatste onderdhoud"));
    out << kmBox(QStringLiteral("kmond1"), QStringLiteral("en/of"));
    out << app::dateBox(QStringLiteral("datond2"),
                        QStringLiteral("Datum  en/of kmstand volgend onderdhoud"));
    out << kmBox(QStringLiteral("kmond2"), QStringLiteral("en/of"));
    out << kmBox(QStringLiteral("kmdriem1"), QStringLiteral("Distributieriem laatst vervangen op"));
    out << kmBox(QStringLiteral("kmdriem2"), QStringLiteral("Distributieriem te vervangen op"));
    out << remarkBox(QStringLiteral("opmond1"), QStringLiteral("Opmerkingen op onderhoud"))
        << remarkBox(QStringLiteral("opmond2")) << remarkBox(QStringLiteral("opmond3"));
    Box wear = remarkBox(QStringLiteral("opmsl1"), QStringLiteral("opmerkingen ivm de slijtage"));
    wear.above = QStringLiteral(
            "De eigenaar verklaart kennis te hebben genomen dat het voertuig en al zijn "
            "onderdelen verkeren \n"
            "in een normale staat van gebruiksslijtage rekening houdend met de leeftijd en km "
            "stand,\n"
            "behalve de onderdelen of toebehoren hierna vermeld:");
    out << wear << remarkBox(QStringLiteral("opmsl2")) << remarkBox(markedField);
    return out;
}

QList<app::FormButton> GarantieForm::buttons() const
{
    return {{QStringLiteral("print"), QStringLiteral("Garantie uitprinten ")},
            {QStringLiteral("nietprint"), QStringLiteral("Garantie NIET uitprinten ")}};
}

QString GarantieForm::text(const QString &box) const
{
    // The field runs on to the mark, so the box gets only the first 50 characters, without the
    // blanks that padding left behind.
    if (box == markedField)
        return customers::withoutTrailingBlanks(
                record().value(box).toText().left(wearRemarkLength));
    return RecordForm::text(box);
}

bool GarantieForm::leave(const QString &box, const QString &text)
{
    if (box != markedField)
        return RecordForm::leave(box, text);
    // The whole field is rebuilt around the typed remark, since storing the remark alone would
    // lose the mark.
    QString full = record().value(box).toText().leftJustified(printMarkPosition, u' ', true);
    // The remark is padded to 50 so that 50 characters replace 50. Unpadded, a remark of 3
    // characters would pull the mark 47 places to the left, where it is no longer found.
    full.replace(0, wearRemarkLength, text.left(wearRemarkLength).leftJustified(wearRemarkLength));
    return store(box, full);
}

void GarantieForm::mark(bool notToPrint)
{
    store(markedField, withPrintMark(record().value(markedField).toText(), notToPrint));
}

void GarantieForm::press(const QString &button)
{
    if (isClosed())
        return;
    // The mark is set before closing; "print" writes nothing, as the constructor has already
    // cleared it.
    if (button == u"nietprint")
        mark(true);
    if (button == u"print" || button == u"nietprint")
        close(app::FormExit::Ok);
}

app::FormExit garantie(app::RunContext &ctx)
{
    const store::WorkArea &record = ctx.workAreas().area(app::slot::garantie);
    // Tested before the form is built, because its constructor already writes to the record.
    if (!record.isOpen() || record.eof())
        return app::FormExit::Escape;
    GarantieForm form(ctx);
    return ctx.ui().runForm(form);
}

} // namespace usedcars
