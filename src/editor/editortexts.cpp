/*
 * Holds the editor's fixed captions in Dutch and French and picks a document's title from its
 * type. One table pairs each text field with its two captions, and a loop fills a whole set from
 * it; both sets are built once and handed out by reference. A new caption takes a field in
 * EditorTexts and a row here, since a field without a row stays empty.
 */
#include "editor/editortexts.h"

#include "documents/typecode.h"

namespace editor {

namespace {

// Each caption in both languages; null: the Dutch text stays in French.
struct Caption
{
    // A pointer to member, so that the one loop in texts() can fill any QString field; the payment
    // options are a list and have their own table.
    QString EditorTexts::*member;
    const char16_t *dutch;
    const char16_t *french;
};

const Caption captions[] = {
        {&EditorTexts::date, u"Datum ", u"Date"},
        {&EditorTexts::plate, u"Nummerplaat", u"N°plaque"},
        {&EditorTexts::name, u"Naam klant", u"Nom"},
        {&EditorTexts::address, u"Adres klant", u"Addresse"},
        {&EditorTexts::vatNumber, u"BTW.nr. klant", u"TVA n°"},
        {&EditorTexts::make, u"Merk", u"Voiture"},
        {&EditorTexts::chassis, u"Chassisnr", u"N° Chassis"},
        {&EditorTexts::odometer, u"KMstand", u"Kilomètrage"},
        {&EditorTexts::excl, u"Excl.", u"Hors TVA"},
        {&EditorTexts::vat, u"BTW", u"TVA"},
        {&EditorTexts::total, u"Totaal", u"Total"},
        {&EditorTexts::remark, u"Opmerkingen onderaan factuur ", u"Remarques"},
        {&EditorTexts::remarkLimit, u"Maximum 3 lijnen", u"3 lignes maximum"},
        {&EditorTexts::payment, u"Betaling", u"Comment Payer"},
        {&EditorTexts::paymentStatus, u"Status factuur ", u"Etat Facture"},
        {&EditorTexts::copies, u"Aantal Prints", u"n° imprim"},
        {&EditorTexts::carPassCheck,
         u"Stuur kmstand naar car-pass",
         u"Envoyer kilometrage a car-pass?"},
        {&EditorTexts::legend, u"? $ !", nullptr},
        {&EditorTexts::savePrint, u"Opslaan + Printen", u"Sauver+Print"},
        {&EditorTexts::save, u"Opslaan", u"Sauver"},
        {&EditorTexts::saveMail, u"Opslaan + Email", u"Sauver+Email"},
        {&EditorTexts::cancel, u"Cancel", nullptr},
        {&EditorTexts::customer, u"wijzig klantdatabase", u"Modif client"},
        {&EditorTexts::carPassSend, u"Carpass Send", nullptr},
        {&EditorTexts::carPassWork, u"Carpass werk", u"Carpass trav."},
        {&EditorTexts::carPassSent, u"Car-pass is reeds verstuurd", u"Car-pass a été envoyée"},
};

// Column 0 is Dutch, column 1 French. The row order is the option number: row 0 is option 1, and
// the save picks the payment code by that number, so Contant must stay second to be stored as
// cash.
const char16_t *const paymentOptions[][2] = {
        {u"Geen vermelding", u"Non mention."},
        {u"Contant", u"Cash"},
        {u"Overschrijving", u"Virement"},
        {u"Bancontact", u"Bancontact"},
        {u"Nog niet afgewerkt", u"Facture ouverte"},
};

EditorTexts texts(bool french)
{
    EditorTexts t;
    // In French, Cancel has a null second caption and keeps its Dutch text, while Merk becomes
    // Voiture.
    for (const Caption &c : captions)
        t.*c.member = QString::fromUtf16(french && c.french ? c.french : c.dutch);
    for (const auto &option : paymentOptions)
        t.paymentOptions << QString::fromUtf16(option[french ? 1 : 0]);
    return t;
}

} // namespace

const EditorTexts &editorTexts(bool inFrench)
{
    // Both sets are made on the first call and last until the program ends, so callers may keep
    // the reference.
    static const EditorTexts nl = texts(false);
    static const EditorTexts fr = texts(true);
    return inFrench ? fr : nl;
}

// Case and outer spaces don't count for a delivery note: " levering " still gives Levering. A type
// of none of the listed kinds is titled as an invoice.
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
