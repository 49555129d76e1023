#include "editor/editortexts.h"

#include "documents/typecode.h"

namespace editor {

namespace {

EditorTexts dutch()
{
    EditorTexts t;
    t.date = QStringLiteral("Datum ");
    t.plate = QStringLiteral("Nummerplaat");
    t.name = QStringLiteral("Naam klant");
    t.address = QStringLiteral("Adres klant");
    t.vatNumber = QStringLiteral("BTW.nr. klant");
    t.make = QStringLiteral("Merk");
    t.chassis = QStringLiteral("Chassisnr");
    t.odometer = QStringLiteral("KMstand");
    t.excl = QStringLiteral("Excl.");
    t.vat = QStringLiteral("BTW");
    t.total = QStringLiteral("Totaal");
    t.remark = QStringLiteral("Opmerkingen onderaan factuur ");
    t.remarkLimit = QStringLiteral("Maximum 3 lijnen");
    t.payment = QStringLiteral("Betaling");
    t.paymentStatus = QStringLiteral("Status factuur ");
    t.paymentOptions = {QStringLiteral("Geen vermelding"),
                        QStringLiteral("Contant"),
                        QStringLiteral("Overschrijving"),
                        QStringLiteral("Bancontact"),
                        QStringLiteral("Nog niet afgewerkt")};
    t.copies = QStringLiteral("Aantal Prints");
    t.carPassCheck = QStringLiteral("Stuur kmstand naar car-pass");
    t.legend = QStringLiteral("? $ !");
    t.savePrint = QStringLiteral("Opslaan + Printen");
    t.save = QStringLiteral("Opslaan");
    t.saveMail = QStringLiteral("Opslaan + Email");
    t.cancel = QStringLiteral("Cancel");
    t.customer = QStringLiteral("wijzig klantdatabase");
    t.carPassSend = QStringLiteral("Carpass Send");
    t.carPassWork = QStringLiteral("Carpass werk");
    t.carPassSent = QStringLiteral("Car-pass is reeds verstuurd");
    return t;
}

EditorTexts french()
{
    EditorTexts t = dutch();
    t.date = QStringLiteral("Date");
    t.plate = QStringLiteral("N°plaque");
    t.name = QStringLiteral("Nom");
    t.address = QStringLiteral("Addresse");
    t.vatNumber = QStringLiteral("TVA n°");
    t.make = QStringLiteral("Voiture");
    t.chassis = QStringLiteral("N° Chassis");
    t.odometer = QStringLiteral("Kilomètrage");
    t.excl = QStringLiteral("Hors TVA");
    t.vat = QStringLiteral("TVA");
    t.total = QStringLiteral("Total");
    t.remark = QStringLiteral("Remarques");
    t.remarkLimit = QStringLiteral("3 lignes maximum");
    t.payment = QStringLiteral("Comment Payer");
    t.paymentStatus = QStringLiteral("Etat Facture");
    t.paymentOptions = {QStringLiteral("Non mention."),
                        QStringLiteral("Cash"),
                        QStringLiteral("Virement"),
                        QStringLiteral("Bancontact"),
                        QStringLiteral("Facture ouverte")};
    t.copies = QStringLiteral("n° imprim");
    t.carPassCheck = QStringLiteral("Envoyer kilometrage a car-pass?");
    t.savePrint = QStringLiteral("Sauver+Print");
    t.save = QStringLiteral("Sauver");
    t.saveMail = QStringLiteral("Sauver+Email");
    t.customer = QStringLiteral("Modif client");
    t.carPassWork = QStringLiteral("Carpass trav.");
    t.carPassSent = QStringLiteral("Car-pass a été envoyée");
    return t;
}

} // namespace

const EditorTexts &editorTexts(bool inFrench)
{
    static const EditorTexts nl = dutch();
    static const EditorTexts fr = french();
    return inFrench ? fr : nl;
}

QString documentTitle(const QString &type, bool french)
{
    // A delivery note is the whole type; the other kinds go by their first four characters.
    if (type.trimmed().toUpper() == u"LEVERING")
        return french ? QStringLiteral("Livraison") : QStringLiteral("Levering");
    switch (documents::documentKind(type)) {
    case documents::DocumentKind::CreditNote:
        return french ? QStringLiteral("Note de Credit") : QStringLiteral("Kredietnota");
    case documents::DocumentKind::Quote:
        return french ? QStringLiteral("Offre") : QStringLiteral("Offerte");
    case documents::DocumentKind::Estimate:
        return french ? QStringLiteral("Devis") : QStringLiteral("Bestek");
    default:
        return french ? QStringLiteral("Facture") : QStringLiteral("Factuur");
    }
}

bool titleLarge(const QString &type)
{
    return documents::documentKind(type) == documents::DocumentKind::CreditNote;
}

} // namespace editor
