/*
 * Writes the warranty contract of a sold car onto a print job line by line, without a template, in
 * three layouts: French on one page, and Dutch and French on three. contractFacts first copies
 * what is needed from the work areas into a ContractFacts, and the layouts take their data from
 * that struct alone, so they can also be called with facts filled elsewhere. Text comes out in the
 * order of the calls, and where two texts stand side by side the left one is written first. The
 * overloads taking a run context end with the car's slot selected.
 */
#include "usedcarflows/print/warrantycontracts.h"

#include "app/runcontext.h"
#include "config/fcvarrecord.h"
#include "config/garagename.h"
#include "customers/fuel.h"
#include "platform/print/streamwriter.h"
#include "store/workareas.h"

#include <initializer_list>

namespace usedcars {

using store::Decimal;

// Reads the records on which the slots stand and searches for nothing, so the caller must have the
// invoice, the buyer and the car in place. A slot that is closed or at its end leaves its fields
// as ContractFacts starts them, and the contract is still printed.
ContractFacts contractFacts(store::WorkAreas &areas)
{
    ContractFacts f;
    const store::WorkArea &header = areas[app::slot::header];
    if (header.isOpen() && !header.eof())
        f.factdatum = header.date(u"factdatum");
    const store::WorkArea &buyer = areas[app::slot::klanten];
    if (buyer.isOpen() && !buyer.eof()) {
        f.klantnaam = buyer.text(u"klantnaam");
        f.straat = buyer.text(u"straat");
        f.postcode = buyer.text(u"postcode");
        f.plaats = buyer.text(u"plaats");
        f.telefoon = buyer.text(u"telefoon");
    }
    const store::WorkArea &car = areas[app::slot::okkazie];
    if (car.isOpen() && !car.eof()) {
        f.merk = car.text(u"merk");
        f.chassis = car.text(u"chassis");
        f.cilinder = car.text(u"cilinder");
        f.kw = car.text(u"kw");
        // The fuel is trimmed here because frenchFuels takes its first character as the code
        // letter: with " D" that would otherwise be a blank. The other texts of the car stay as
        // stored, which is why the layouts trim them before testing for blank.
        f.brandstof = car.text(u"brandstof").trimmed();
        f.ingebruik = car.date(u"ingebruik");
        f.kmstand = car.number(u"kmstand");
        // The flags stand beside the fuel letter, not in place of it: the French layouts look at
        // the flags first and at the letter second, the Dutch one at the letter alone.
        f.benzine = car.logical(u"benzine");
        f.diesel = car.logical(u"diesel");
        f.hibride = car.logical(u"hibride");
        f.electr = car.logical(u"electr");
    }
    // Only the sale's own record: another sale's maintenance must not reach this contract.
    const store::WorkArea &warranty = areas[app::slot::garantie];
    // The car has to be readable as well, because its invoice number is the one compared with.
    // With the car on 1042 and the warranty slot still on 1041, nothing below is copied.
    if (warranty.isOpen() && !warranty.eof() && car.isOpen() && !car.eof()
        && warranty.number(u"factnr") == car.number(u"factnr")) {
        // In the dates and readings, 1 stands for what was done and 2 for what is due: kmond1 is
        // the last service and kmond2 the next, kmdriem1 the belt change that was made and
        // kmdriem2 the one to come.
        f.datond1 = warranty.date(u"datond1");
        f.datond2 = warranty.date(u"datond2");
        f.kmond1 = warranty.number(u"kmond1");
        f.kmond2 = warranty.number(u"kmond2");
        f.kmdriem1 = warranty.number(u"kmdriem1");
        f.kmdriem2 = warranty.number(u"kmdriem2");
        // The opmond texts are remarks on the maintenance. The opmsl texts list the parts excepted
        // from the statement of normal wear, and whether opmsl1 is blank decides how that
        // statement ends.
        f.opmond1 = warranty.text(u"opmond1");
        f.opmond2 = warranty.text(u"opmond2");
        f.opmond3 = warranty.text(u"opmond3");
        f.opmsl1 = warranty.text(u"opmsl1");
        f.opmsl2 = warranty.text(u"opmsl2");
        // The print mark further on is not part of the remark.
        f.opmsl3 = warranty.text(u"opmsl3").left(50);
    }
    // Trimmed because the name is put in the middle of sentences, where stray blanks would show
    // before the comma that follows it.
    f.garage = config::printedGarageName(config::readFcVar(areas[app::slot::fcvar]).fcnaam)
                       .trimmed();
    return f;
}

namespace {

// An invalid date gives a form of the same ten characters with blanks for the digits, so the
// slashes remain to be filled in by hand and the text behind it does not shift. 5 March 2024 gives
// 05/03/2024.
QString dmy(const QDate &date)
{
    return date.isValid() ? date.toString(u"dd/MM/yyyy") : QStringLiteral("  /  /    ");
}

// Year first and without separators: 5 March 2024 gives 20240305, and an invalid date gives eight
// blanks.
QString eightDigits(const QDate &date)
{
    return date.isValid() ? date.toString(u"yyyyMMdd") : QString(8, u' ');
}

// Rounds to whole kilometres and pads on the left: 85000 becomes " 85000" at width 6 and "
// 85000" at width 8. The width is a minimum, so 1234567 keeps its seven digits at width 6.
QString km(const Decimal &value, int width = 6)
{
    return value.rounded(0).toString(0).rightJustified(width);
}

// The postcode loses its outer blanks so that exactly one blank stands between it and a town name
// that starts without one.
QString town(const ContractFacts &f)
{
    return f.postcode.trimmed() + u' ' + f.plaats;
}

// Decides whether the maintenance block appears, from the four readings alone. A service date
// without a reading does not bring the block up, and one reading that is not zero is enough.
bool maintenance(const ContractFacts &f)
{
    return !f.kmond1.isZero() || !f.kmond2.isZero() || !f.kmdriem1.isZero() || !f.kmdriem2.isZero();
}

// The fuel words of the old flags; a car whose flags are clear has its fuel in the letter.
QStringList frenchFuels(const ContractFacts &f)
{
    // More than one flag can be set, and each adds its own word: petrol and hybrid together give
    // "Essence" and "Hibride", which the callers print as two rows.
    QStringList out;
    if (f.benzine)
        out << QStringLiteral("Essence");
    if (f.diesel)
        out << QStringLiteral("Diesel");
    if (f.hibride)
        out << QStringLiteral("Hibride");
    if (f.electr)
        out << QStringLiteral("LPG");
    // One flag is enough to leave the letter unread. The test for an empty fuel must also stay
    // ahead of at(0), which needs at least one character.
    if (!out.isEmpty() || f.brandstof.isEmpty())
        return out;
    // Upper and lower case count alike, and what follows the first character is ignored, so
    // "diesel" and "D" both give "Diesel". A letter not listed gives an empty list and so no fuel
    // row.
    switch (f.brandstof.at(0).toUpper().unicode()) {
    case u'D':
        return {QStringLiteral("Diesel")};
    case u'B':
        return {QStringLiteral("Essence")};
    case u'L':
        return {QStringLiteral("LPG")};
    case u'H':
        return {QStringLiteral("Hibride")};
    case u'E':
        return {QStringLiteral("Electrique")};
    case u'C':
        return {QStringLiteral("CNG")};
    }
    return {};
}

using Lines = std::initializer_list<const char *>;

// The fixed texts are plain char literals with accented letters, which take two bytes each in
// UTF-8. They must be decoded as such and counted or joined only after that.
QString u8(const char *text)
{
    return QString::fromUtf8(text);
}

// The French contract of one page.
class FrenchContract
{
public:
    // Keeps a reference to the facts, not a copy, so they have to outlive the object. garant2f
    // constructs and prints in one statement, which satisfies this.
    FrenchContract(print::PrintJob &job, const ContractFacts &f)
        : m_w(job, m_car)
        , m_f(f)
    {}

    // The order of the calls is the order on the paper. The car rows use the font the writer was
    // made with, the body font holds from the maintenance block through the clauses, and
    // signatures() goes back to the car font.
    void print()
    {
        m_w.eject();
        for (int i = 0; i < 5; ++i)
            m_w.blankLine();
        m_w.line(QStringLiteral("Date Facture:"), 70);
        m_w.append(dmy(m_f.factdatum), bold(m_car));
        m_w.line(QStringLiteral("CONTRAT DE GARANTIE"), 70, bold(m_car));
        for (int i = 0; i < 12; ++i)
            m_w.blankLine();
        carRows();
        m_w.setFont(m_body);
        maintenanceBlock();
        remarks();
        state();
        clauses();
        signatures();
        m_w.setFont(print::Font{QStringLiteral("courier new"), 9, false});
    }

private:
    // Takes the font by value, so the bold is set on a copy and m_car itself stays plain for the
    // rows after it.
    static print::Font bold(print::Font font)
    {
        font.bold = true;
        return font;
    }
    // Headings start at 5 and text at 10, so a heading stands out to the left. The font goes along
    // with the call, which leaves the choice of body font to print().
    void heading(const QString &text) { m_w.line(text, 5, m_heading); }
    void text(const QString &text) { m_w.line(text, 10); }
    // On the current line after one blank.
    void after(const QString &text) { m_w.append(u' ' + text); }

    void carRows()
    {
        // Two columns built row by row: the car's label at 10 and its value at 24, the buyer's
        // details at 70. The title on the left starts the row and the one on the right joins it.
        m_w.line(QStringLiteral("Détails de la voiture:  "), 10, bold(m_car));
        m_w.at(70, QStringLiteral("Details de l'acheteur:"), bold(m_car));
        // A row without a buyer text leaves the right-hand column alone. The buyer's three lines
        // are spread over the make, chassis and first registration rows, so removing or moving one
        // of these rows moves a line of the address too.
        auto row = [&](const QString &label, const QString &value, const QString &buyer = {}) {
            m_w.line(label, 10);
            m_w.at(24, value);
            if (!buyer.isEmpty())
                m_w.at(70, buyer);
        };
        if (!m_f.merk.trimmed().isEmpty())
            row(QStringLiteral("Marque"), m_f.merk, m_f.klantnaam);
        if (!m_f.chassis.trimmed().isEmpty())
            row(QStringLiteral("nr Chassis"), m_f.chassis, m_f.straat);
        // Printed without a test, unlike the make and the chassis: an invalid date leaves blanks
        // behind the label, and the buyer's town still has its row.
        row(QStringLiteral("1mis en circ "), eightDigits(m_f.ingebruik), town(m_f));
        row(QStringLiteral("Kilométrage"), m_f.kmstand.rounded(0).toString(0));
        // One row per word, and none when neither the flags nor the letter gives a fuel.
        for (const QString &fuel : frenchFuels(m_f))
            row(QStringLiteral("Carburant"), fuel);
        if (!m_f.cilinder.trimmed().isEmpty())
            row(QStringLiteral("Cylindrée"), m_f.cilinder + QStringLiteral(" cc"));
        if (!m_f.kw.trimmed().isEmpty())
            row(QStringLiteral("Puissance"), m_f.kw + QStringLiteral(" kWatt"));
        m_w.blankLine();
    }

    void maintenanceBlock()
    {
        if (!maintenance(m_f))
            return;
        m_w.blankLine();
        heading(QStringLiteral("Détails de l'entretien :"));
        // Remembered because it decides where the next service goes: behind the last one on the
        // same line, or on a line of its own when there is no last one. The first sentence ends in
        // a blank to keep the two apart.
        const bool last = !m_f.kmond1.isZero();
        if (last)
            text(QStringLiteral("Date et km du dernier entretien: ") + dmy(m_f.datond1)
                 + QStringLiteral(", kilométrage ") + km(m_f.kmond1) + QStringLiteral("km. "));
        if (!m_f.kmond2.isZero()) {
            const QString next = QStringLiteral("Date ou km du prochain entretien: ")
                                 + dmy(m_f.datond2) + QStringLiteral(" ou kilométrage ")
                                 + km(m_f.kmond2) + QStringLiteral("km.");
            if (last)
                m_w.append(next);
            else
                text(next);
        }
        // Built before the tests because both branches use it. With kmdriem1 at 60000 and kmdriem2
        // at 120000 the two belt sentences share a line; with kmdriem1 at zero this one starts its
        // own line.
        const QString toChange = QStringLiteral("Courroi de distribution a changer sur ")
                                 + km(m_f.kmdriem2) + QStringLiteral("km.");
        if (!m_f.kmdriem1.isZero()) {
            text(QStringLiteral("Courroi de distribution changer sur ") + km(m_f.kmdriem1)
                 + QStringLiteral("km. "));
            if (!m_f.kmdriem2.isZero())
                m_w.append(toChange);
        } else if (!m_f.kmdriem2.isZero()) {
            text(toChange);
        }
    }

    void remarks()
    {
        // The heading comes with the first remark. The second and third start no line of their own
        // but go on behind the text written last.
        if (!m_f.opmond1.trimmed().isEmpty()) {
            heading(QStringLiteral("Autres travaux effectués :"));
            text(m_f.opmond1.trimmed());
        }
        if (!m_f.opmond2.trimmed().isEmpty())
            after(m_f.opmond2.trimmed());
        if (!m_f.opmond3.trimmed().isEmpty())
            after(m_f.opmond3);
    }

    void state()
    {
        heading(QStringLiteral("Etat de la voiture :"));
        // One long line, since the literals have no commas between them. It breaks off at "et", so
        // each branch below has to finish the sentence, with the exception for the listed parts or
        // without it.
        text(QStringLiteral(
                "La voiture a passé le contrôle technique avec Car-Pass; le propriétaire "
                "reconnaît que la voiture et toutes ses pièces présentent une usure "
                "normale compte tenu de leur âge et"));
        if (!m_f.opmsl1.trimmed().isEmpty()) {
            text(QStringLiteral("du kilomètrage, exceptés les pièces ou accessoires mentionnés "
                                "ci-dessous: "));
            text(m_f.opmsl1.trimmed());
        } else {
            text(QStringLiteral("du kilométrage."));
        }
        // The further exceptions run on behind the last line, each after one blank, and blank ones
        // are left out.
        for (const QString &remark : {m_f.opmsl2, m_f.opmsl3}) {
            if (!remark.trimmed().isEmpty())
                after(remark.trimmed());
        }
    }

    // Takes fixed texts only. Each entry of the list is one printed line, and literals that follow
    // each other without a comma are a single entry, so a comma too many or too few changes the
    // line breaks.
    void clause(const char *title, Lines lines)
    {
        heading(u8(title));
        for (const char *line : lines)
            text(u8(line));
    }

    void clauses()
    {
        const QString g = m_f.garage;
        // Two printed lines, although four literals are written: the comma stands after the second
        // one.
        clause("Conditions",
               {"La présente garantie contractuelle, acceptée par l'acheteur, est régie par les "
                "conditions ci-dessous et par le Code civil,",
                "articles 1641 à 1649 (vices cachés) et 1649bis à 1649octies (vente de biens de "
                "consommation aux consommateurs)."});
        // The yearly distances and the one-year term are also written out in the two three-page
        // contracts. A change of terms has to be made in all three texts.
        clause("Durée de la garantie:",
               {"Un an à partir de la date de livraison, pour un usage privé normal de la voiture:",
                "de 15000 à 25000 km par an pour un moteur diesel, de 10000 à 15000 km par an pour "
                "un moteur à essence."});
        // Written with heading and text instead of clause, because the garage's name is known only
        // at run time and clause accepts plain literals.
        heading(QStringLiteral("Défaut signalé par l'acheteur:"));
        text(QStringLiteral("L'acheteur signale tout défaut au vendeur dès qu'il le constate et "
                            "prend toute mesure pour ne pas l'aggraver,"));
        text(QStringLiteral("au besoin en n'utilisant plus la voiture. Il amène la voiture de sa "
                            "propre initiative au garage et l'y reprend après réparation:"));
        // One call of arg replaces both places marked %1, so the name appears twice from a single
        // argument.
        text(QStringLiteral("la réparation se fait chez %1 et la voiture est reprise chez %1.")
                     .arg(g));
        clause("Réparations:",
               {"En cas de dommage important, le garage peut monter des pièces d'occasion qui "
                "restent garanties jusqu'à la fin de la période initiale.",
                "Une pièce d'occasion n'a pas parcouru plus de kilomètres que la pièce remplacée.",
                "Lorsqu'une pièce neuve est montée, à défaut de pièce d'occasion ou à la demande "
                "de "
                "l'acheteur, celui-ci paie une compensation."});
        // Entries that begin with two blanks continue the point above them. The last entry, a
        // single blank, leaves an empty line before the next heading.
        clause("Ce qui n'est pas couvert par la garantie: ",
               {"- l'entretien et les réglages;",
                "- les pièces d'usure (freins, embrayage, pneus, amortisseurs, échappement, "
                "batterie, balais, ampoules);",
                "- l'usure anormale due à un accident, un vol, un incendie, le vandalisme, les "
                "forces de la nature ou une préparation;",
                "- le mauvais usage de la voiture: mauvais carburant, surcharge, compétition, "
                "réaction tardive à un témoin du tableau de bord,",
                "  une installation LPG;",
                "- le non-respect de la procédure de garantie décrite ci-dessus;",
                "- l'usage et l'entretien qui ne sont pas ceux d'un propriétaire prudent et ne "
                "suivent pas les prescriptions",
                "  du constructeur;",
                "- les modifications non approuvées et les pièces non conformes montées après la "
                "livraison.",
                " "});
        // The list of covered parts and the limit of 30 % of the price are repeated in the other
        // two contracts in their own wording, and should stay in step with them.
        clause("Description de la garantie :",
               {"La garantie couvre uniquement la réparation ou le remplacement, main-d'oeuvre "
                "comprise, des pièces suivantes:",
                "- le moteur: les pièces internes lubrifiées, hors courroie de distribution, "
                "galets et tendeurs;",
                "- la boîte de vitesses manuelle: les pièces internes;",
                "- la boîte de vitesses automatique: les pièces internes, hors équipement "
                "électrique et électronique;",
                "- le turbo, hors durites en caoutchouc.",
                "LES RÉPARATIONS QUI NE SONT PAS COUVERTES PAR LA GARANTIE SONT FACTURÉES AU TARIF "
                "NORMAL.",
                "Lorsqu'une réparation est techniquement impossible ou d'un coût disproportionné, "
                "les parties conviennent d'un remboursement partiel",
                "du prix en proportion du défaut ou de la résolution de la vente. Le coût est "
                "disproportionné lorsqu'il dépasse 30 % du prix",
                "de vente hors TVA, compte tenu de l'usage normal de la voiture par l'acheteur et "
                "de "
                "ce que l'acheteur a fait pour aggraver",
                "le problème."});
        clause("Entretien:",
               {"La garantie suppose que la voiture est entretenue comme le constructeur le "
                "prescrit.",
                "L'acheteur en apporte la preuve par le carnet d'entretien complété et les "
                "factures "
                "des entretiens,",
                "qu'il conserve pendant toute la durée de la garantie."});
    }

    void signatures()
    {
        // Back to the font of the car rows, so that the buyer's details look the same at the foot
        // as at the top.
        m_w.setFont(m_car);
        m_w.line(QStringLiteral("  "));
        m_w.line(QStringLiteral("pour accord, "), 10);
        m_w.line(QStringLiteral("  "));
        m_w.line(QStringLiteral("Signature de l'acheteur,"), 10);
        // Joins the line begun just before it, so the buyer's signature and the seller's stand
        // side by side. The garage name below pairs with the buyer's name in the same way, and the
        // order within each pair matters.
        m_w.at(70, QStringLiteral("Signature du vendeur"));
        m_w.line(m_f.klantnaam, 10);
        m_w.at(70, m_f.garage);
        m_w.line(m_f.straat, 10);
        m_w.line(town(m_f), 10);
        m_w.line(m_f.telefoon, 10);
    }

    // The fonts must stay declared before the writer. Members are initialised in the order of
    // declaration, and the writer's constructor is given m_car, which would not exist yet if m_w
    // came first.
    print::Font m_car{QStringLiteral("courier new"), 8, false};
    print::Font m_body{QStringLiteral("Arial Narrow"), 7, false};
    print::Font m_heading{QStringLiteral("courier new"), 7, true};
    print::StreamWriter m_w;
    // A reference to the caller's facts, valid for the length of the print call.
    const ContractFacts &m_f;
};

// The three-page contracts, every line after five blanks, headings underlined.
class PagedContract
{
public:
    PagedContract(print::PrintJob &job, print::Font font)
        : m_w(job, font)
    {}

    // Starts a new page and leaves the given number of lines empty at its top. Page breaks are
    // asked for at fixed places in the text, not by counting lines.
    void page(int emptyLines)
    {
        m_w.eject();
        for (int i = 0; i < emptyLines; ++i)
            empty();
    }
    // Writes a line holding one blank.
    void empty() { m_w.line(QStringLiteral(" "), 1); }
    void text(const QString &text) { m_w.line(QStringLiteral("     ") + text, 1); }
    // Puts text on the line already begun, so it has to follow the text() call whose line it
    // shares.
    void at50(const QString &text) { m_w.at(50, text); }
    // The rule is as long as the title without its outer blanks, less `shorter`:
    // "GARANTIECONTRACT" gets 16 signs. The title itself is printed untrimmed, so blanks at its
    // end do not lengthen the rule.
    void heading(const QString &title, char16_t rule = u'-', int shorter = 0)
    {
        text(title);
        text(QString(title.trimmed().size() - shorter, rule));
    }
    // One printed line per entry, with adjoining literals counted as one entry, as in the clauses
    // of the one-page contract.
    void lines(Lines texts)
    {
        for (const char *t : texts)
            text(u8(t));
    }

private:
    print::StreamWriter m_w;
};

// Three pages, each opened by page(15). The first holds the data of this sale and grows with the
// rows that apply; the second and third are fixed text, apart from the garage's name and the
// buyer's details at the signature.
void dutchContract(print::PrintJob &job, const ContractFacts &f)
{
    PagedContract c(job, print::Font{QStringLiteral("Arial narrow"), 8, false});
    c.page(15);
    c.text(QStringLiteral("Datum Factuur: ") + dmy(f.factdatum));
    c.empty();
    c.heading(QStringLiteral("GARANTIECONTRACT"), u'=');
    c.heading(QStringLiteral("Gegevens van de koper:"));
    // The address lines are printed even when blank, so this block always takes four lines.
    for (const QString &line : {f.klantnaam, f.straat, town(f), f.telefoon})
        c.text(line);
    c.empty();
    c.heading(QStringLiteral("Gegevens van de auto:  "));
    if (!f.merk.trimmed().isEmpty())
        c.text(QStringLiteral("Wagenmerk      :") + f.merk);
    if (!f.chassis.trimmed().isEmpty())
        c.text(QStringLiteral("Chassisnummer  :") + f.chassis);
    // The labels are padded to put the colons under each other; a new row needs a label of the
    // same length. This date is printed year first, unlike the invoice date at the top.
    c.text(QStringLiteral("1° ingebruik   :") + eightDigits(f.ingebruik));
    c.text(QStringLiteral("KMstand        :") + km(f.kmstand, 8));
    // At most one fuel row here, taken from the fuel field through fuelWord. The flags that the
    // French contracts look at first play no part, and an empty word drops the row.
    if (const QString fuel = customers::fuelWord(f.brandstof, false); !fuel.isEmpty())
        c.text(QStringLiteral("Brandstof      :") + fuel);
    if (!f.cilinder.trimmed().isEmpty())
        c.text(QStringLiteral("Cilinderinhoud :") + f.cilinder + QStringLiteral(" cc"));
    if (!f.kw.trimmed().isEmpty())
        c.text(QStringLiteral("Vermogen       :") + f.kw + QStringLiteral(" kWatt"));
    c.empty();
    c.empty();
    // Service and belt are separate groups with an empty line after each. That line is printed
    // even if the group has no rows, so a car with belt readings alone shows a gap under the
    // heading.
    if (maintenance(f)) {
        c.heading(QStringLiteral("Onderhoud op de auto:"));
        if (!f.kmond1.isZero())
            c.text(QStringLiteral("Laatste onderhoud uitgevoerd op datum van ") + dmy(f.datond1)
                   + QStringLiteral(", of kilometerstand ") + km(f.kmond1) + QStringLiteral("km"));
        if (!f.kmond2.isZero())
            c.text(QStringLiteral("Volgende onderhoud voorzien op datum van ") + dmy(f.datond2)
                   + QStringLiteral(" of op kilometerstand ") + km(f.kmond2)
                   + QStringLiteral("km"));
        c.empty();
        if (!f.kmdriem1.isZero())
            c.text(QStringLiteral("Distributieriem laatst vervangen op kmstand ") + km(f.kmdriem1)
                   + QStringLiteral("km"));
        if (!f.kmdriem2.isZero())
            c.text(QStringLiteral("Distributieriem te vervangen op kmstand ") + km(f.kmdriem2)
                   + QStringLiteral("km"));
        c.empty();
    }
    // The introduction depends on the first remark alone. The second and third are printed on
    // lines of their own whenever they are filled, with or without it.
    if (!f.opmond1.trimmed().isEmpty()) {
        c.text(QStringLiteral("Opmerkingen ivm het onderhoud van de wagen:"));
        c.text(f.opmond1.trimmed());
    }
    for (const QString &remark : {f.opmond2, f.opmond3}) {
        if (!remark.trimmed().isEmpty())
            c.text(remark.trimmed());
    }
    c.empty();
    c.heading(QStringLiteral("Toestand van het voertuig:"));
    // The last entry stops at "rekening" and both branches below go on with "houdend met", so
    // neither part can be reworded by itself.
    c.lines({"Het voertuig werd voor de verkoop gekeurd, met een Car-Pass en een keuringsverslag.",
             "De eigenaar erkent dat het voertuig en al zijn onderdelen zich in een normale staat",
             "van slijtage bevinden, rekening"});
    if (!f.opmsl1.trimmed().isEmpty()) {
        c.text(QStringLiteral("houdend met de leeftijd en km stand, behalve de onderdelen of "
                              "toebehoren"));
        c.text(QStringLiteral("hierna vermeld: "));
        c.text(f.opmsl1.trimmed());
    } else {
        c.text(QStringLiteral("houdend met de leeftijd en km stand."));
    }
    // Here the further exceptions each get their own line, where the one-page contract runs them
    // on.
    for (const QString &remark : {f.opmsl2, f.opmsl3}) {
        if (!remark.trimmed().isEmpty())
            c.text(remark.trimmed());
    }
    c.empty();
    c.heading(QStringLiteral("VOORWAARDEN:"));
    c.lines({"Deze garantie is een overeenkomst tussen de koper en de verkoper.",
             "De koper heeft de voorwaarden gelezen en aanvaardt ze.",
             "De garantie wordt beheerst door de algemene voorwaarden hierna",
             "en door het Burgerlijk Wetboek:",
             "- de artikelen 1641 tot 1649 over de verborgen gebreken;",
             "- de artikelen 1649bis tot 1649octies over de verkoop van",
             "  consumptiegoederen aan consumenten."});

    // This page comes to 70 lines: 15 empty ones at the top and 55 of text, headings with their
    // rules and gaps. Text added here lengthens the page, since nothing in this function moves the
    // surplus to the next one.
    c.page(15);
    c.heading(QStringLiteral("Duur van de waarborg: "));
    c.lines({"De waarborg geldt een jaar vanaf de datum van levering.",
             "Hij geldt voor een normaal particulier gebruik van het voertuig.",
             "Als normaal gebruik geldt 15 tot 25000 km per jaar",
             "voor een dieselmotor en 10 tot 15000 km per jaar",
             "voor een benzinemotor."});
    c.empty();
    c.heading(QStringLiteral("Melding van een gebrek door de koper: "));
    c.lines({"De koper meldt een gebrek zonder uitstel aan de verkoper,",
             "zodra hij het vaststelt.",
             "Hij neemt elke maatregel om de schade niet te verergeren,",
             "zo nodig door het voertuig niet meer te gebruiken."});
    // Separate from the lists around it because the name is filled in at run time. It is the
    // middle of a sentence that the next list continues, so the three calls belong together.
    c.text(QStringLiteral("Hij brengt het voertuig op eigen initiatief naar %1,").arg(f.garage));
    c.lines({"de garage die het verkocht heeft, op het adres van zijn hoofding,",
             "en haalt het daar na de herstelling weer op.",
             "De kosten van slepen en vervoer zijn voor de koper,",
             "tenzij anders overeengekomen."});
    c.empty();
    c.heading(QStringLiteral("Herstellingen:"));
    c.lines({"Bij grote schade mag de garage tweedehandse onderdelen monteren.",
             "Een tweedehands onderdeel heeft niet meer kilometers afgelegd",
             "dan het onderdeel dat het vervangt.",
             "Het blijft gewaarborgd tot het einde van de oorspronkelijke periode.",
             "Is er geen tweedehands onderdeel voorhanden, of wil de koper",
             "een nieuw onderdeel, dan betaalt de koper een vergoeding",
             "voor het verschil in waarde tussen het nieuwe onderdeel",
             "en het versleten onderdeel."});
    c.empty();
    c.heading(QStringLiteral("Wat niet onder garantie valt:"));
    // Points start with a dash, and their continuation lines with two blanks. The entries of a
    // single blank set off the paragraph on consequential damage.
    c.lines({"- de afstellingen en het algemeen onderhoud;",
             "- de slijtageonderdelen: remmen, koppeling, banden, schokdempers,",
             "  uitlaat, batterij, ruitenwissers, lampen en zekeringen;",
             "- abnormale slijtage door een ongeval, diefstal, brand,",
             "  vandalisme, natuurgeweld of het opdrijven van het vermogen;",
             "- misbruik van het voertuig:",
             "  verkeerde brandstof, overbelasting, deelname aan wedstrijden,",
             "  wijzigingen en onderdelen die niet conform zijn,",
             "  een ontbrekend onderhoud, het inbouwen van een LPG-installatie,",
             "  te laat reageren op een verwittiging van het dashboard;",
             "- het niet volgen van de garantieprocedure hierboven;",
             "- een gebruik van het voertuig dat niet dat is van",
             "  een zorgvuldige eigenaar, en een onderhoud dat niet",
             "  het onderhoudsboekje van de constructeur volgt;",
             "- wijzigingen die de constructeur niet goedkeurde,",
             "  en onderdelen die niet conform zijn, gemonteerd na de levering.",
             " ",
             "Schade die volgt uit een gebrek dat niet onder de garantie valt,",
             "valt evenmin onder de garantie.",
             "De garantie dekt geen gevolgschade: vervangvervoer,",
             "hotel- of reiskosten, verlies van gebruik of inkomen.",
             " "});

    c.page(15);
    c.heading(QStringLiteral("Omschrijving van de waarborg: "));
    c.lines({"De waarborg dekt enkel de herstelling of vervanging, werkuren inbegrepen,",
             "van de onderdelen van:",
             "- de motor, zonder distributieriem, tandwielen, geleide- en spanrollen;",
             "- de manuele versnellingsbak;",
             "- de automatische versnellingsbak, zonder de elektrische en elektronische "
             "uitrusting;",
             "- de turbocompressor, zonder de rubberen leidingen."});
    c.empty();
    // Stands in its own list but follows without an empty line, so on paper it runs straight on
    // into the paragraph on repairs that cannot be done.
    c.lines({"HERSTELLINGEN DIE NIET ONDER DE WAARBORG VALLEN, WORDEN AANGEREKEND",
             "TEGEN DE NORMALE TARIEVEN."});
    c.lines({"Is een herstelling technisch onmogelijk of kost ze onevenredig veel, dan",
             "regelen de partijen het door een deel van de prijs terug te betalen in",
             "verhouding tot het gebrek, of door de verkoop te ontbinden. Onevenredig is",
             "een herstelling die meer kost dan 30 % van de verkoopprijs zonder BTW,",
             "rekening houdend met het normale gebruik door de koper en met wat de koper",
             "deed om het probleem te verergeren."});
    c.empty();
    c.heading(QStringLiteral("Onderhoudsbeurten:"));
    c.lines({"De waarborg veronderstelt dat het voertuig onderhouden wordt",
             "zoals de constructeur het voorschrijft.",
             "De koper bewijst dat met het ingevulde onderhoudsboekje",
             "en met de facturen van de onderhoudsbeurten.",
             "Hij bewaart ze gedurende de hele duur van de waarborg.",
             "Een onderhoud dat te laat of niet volgens de voorschriften",
             "uitgevoerd werd, doet de waarborg vervallen",
             "voor de onderdelen die er het gevolg van dragen."});
    c.empty();
    c.text(QStringLiteral("Voor akkoord, "));
    c.text(QStringLiteral("Handtekening koper,"));
    c.at50(QStringLiteral("Handtekening verkoper"));
    c.text(QStringLiteral("gelezen en goedgekeurd"));
    // With the five blanks in front, the buyer's rule of 33 dashes ends after 38 characters, which
    // leaves a gap before the seller's rule at 50.
    c.text(QString(33, u'-'));
    c.at50(QString(36, u'-'));
    // Six empty lines between the rules and the names.
    for (int i = 0; i < 6; ++i)
        c.empty();
    // The garage name joins the line of the buyer's name, so it has to come before the street
    // starts a new line.
    c.text(f.klantnaam);
    c.at50(f.garage);
    c.text(f.straat);
    c.text(town(f));
    c.text(f.telefoon);
}

// Follows the Dutch contract step by step in its own wording, so a change in the structure of one
// usually needs the same change in the other. It differs in font, in the 20 empty lines on its
// first page, and in the date and fuel rows.
void frenchPagedContract(print::PrintJob &job, const ContractFacts &f)
{
    PagedContract c(job, print::Font{QStringLiteral("courier new"), 10, false});
    c.page(20);
    c.text(QStringLiteral("Date Facture:") + dmy(f.factdatum));
    c.empty();
    c.heading(QStringLiteral("CONTRAT DE GARANTIE"), u'=');
    // The title has 23 characters; with 1 taken off, the rule under it is 22 dashes long.
    c.heading(QStringLiteral("Details de l'acheteur :"), u'-', 1);
    for (const QString &line : {f.klantnaam, f.straat, town(f), f.telefoon})
        c.text(line);
    c.empty();
    c.heading(QStringLiteral("Détails de la voiture :"));
    if (!f.merk.trimmed().isEmpty())
        c.text(QStringLiteral("Marque du véhicule :") + f.merk);
    if (!f.chassis.trimmed().isEmpty())
        c.text(QStringLiteral("nr Chassis         :") + f.chassis);
    // Day first here, through dmy, while the other two contracts print this date as eight digits.
    // A missing date therefore shows its slashes.
    c.text(QStringLiteral("1ere mis en circul.:") + dmy(f.ingebruik));
    c.text(QStringLiteral("Kilométrage        :") + km(f.kmstand, 8));
    // Can give several rows, one for each fuel flag that is set, where the Dutch contract has one
    // at most.
    for (const QString &fuel : frenchFuels(f))
        c.text(QStringLiteral("Carburant          :") + fuel);
    if (!f.cilinder.trimmed().isEmpty())
        c.text(QStringLiteral("Cylindrée          :") + f.cilinder + QStringLiteral(" cc"));
    if (!f.kw.trimmed().isEmpty())
        c.text(QStringLiteral("Puissance          :") + f.kw + QStringLiteral(" kWatt"));
    c.empty();
    c.empty();
    // The same test and grouping as in the Dutch contract: service, gap, belt, gap. A reading of
    // zero leaves out its own line and no other.
    if (maintenance(f)) {
        c.heading(QStringLiteral("Détails de l'entretien :"));
        if (!f.kmond1.isZero())
            c.text(QStringLiteral("Date et km du dernier entretien:  ") + dmy(f.datond1)
                   + QStringLiteral(", kilométrage ") + km(f.kmond1) + QStringLiteral("km"));
        if (!f.kmond2.isZero())
            c.text(QStringLiteral("Date ou km du prochain entretien: ") + dmy(f.datond2)
                   + QStringLiteral(" ou kilométrage ") + km(f.kmond2) + QStringLiteral("km"));
        c.empty();
        if (!f.kmdriem1.isZero())
            c.text(QStringLiteral("Courroi de distribution changer sur  : ") + km(f.kmdriem1)
                   + QStringLiteral("km"));
        if (!f.kmdriem2.isZero())
            c.text(QStringLiteral("Courroi de distribution a changer sur : ") + km(f.kmdriem2)
                   + QStringLiteral("km"));
        c.empty();
    }
    if (!f.opmond1.trimmed().isEmpty()) {
        c.text(QStringLiteral("Autres travaux effectués :"));
        c.text(f.opmond1.trimmed());
    }
    for (const QString &remark : {f.opmond2, f.opmond3}) {
        if (!remark.trimmed().isEmpty())
            c.text(remark.trimmed());
    }
    c.empty();
    c.heading(QStringLiteral("Etat de la voiture :"));
    c.lines({"La voiture a passé le contrôle technique avec Car-Pass. Le propriétaire",
             "déclare que la voiture et toutes ses pièces présentent une usure normale"});
    // The sentence begun above ends here in one of two ways. The last branch closes it with a full
    // stop, the first leads into the list of excepted parts.
    if (!f.opmsl1.trimmed().isEmpty()) {
        c.text(QStringLiteral("compte tenu de leur âge et du kilométrage, exceptés les pièces et"));
        c.text(QStringLiteral("accessoires mentionnés ci-dessous:"));
        c.text(f.opmsl1.trimmed());
    } else {
        c.text(QStringLiteral("compte tenu de leur âge et du kilométrage."));
    }
    for (const QString &remark : {f.opmsl2, f.opmsl3}) {
        if (!remark.trimmed().isEmpty())
            c.text(remark.trimmed());
    }
    c.empty();
    c.heading(QStringLiteral("Conditions :"));
    c.lines({"La garantie est convenue par contrat entre l'acheteur et le vendeur.",
             "L'acheteur a lu les conditions de la garantie et les accepte.",
             "Elle est régie par les conditions générales qui suivent et par le",
             "Code civil, articles 1641 à 1649 (vices cachés) et 1649bis à",
             "1649octies (vente de biens de consommation aux consommateurs).",
             "Elle ne restreint pas les droits légaux du consommateur."});
    c.empty();

    // This page comes to 50 lines, the 15 empty ones at the top included.
    c.page(15);
    c.heading(QStringLiteral("Durée de la garantie :"));
    c.lines({"Un an à partir de la date de livraison, pour un usage résidentiel",
             "normal: de 15000 à 25000 km par an pour un moteur diesel, de 10000",
             "à 15000 km par an pour un moteur à essence."});
    c.empty();
    c.heading(QStringLiteral("Défaut signalé par l'acheteur : "));
    c.lines({"L'acheteur signale un défaut au vendeur dès qu'il le constate et",
             "prend toute mesure pour ne pas l'aggraver, au besoin en n'utilisant",
             "plus la voiture. Il amène la voiture de sa propre initiative au"});
    // Carries on from "au" at the end of the list above and is finished by the line after it. The
    // name is the one part not known beforehand.
    c.text(QStringLiteral("garage vendeur, %1, à l'adresse de son en-tête, et l'y").arg(f.garage));
    c.text(QStringLiteral("reprend après la réparation."));
    c.empty();
    c.heading(QStringLiteral("Réparations : "));
    c.lines({"En cas de dommage important, le garage peut monter des pièces",
             "d'occasion qui n'ont pas parcouru plus de kilomètres que la pièce",
             "remplacée et restent garanties jusqu'à la fin de la période initiale.",
             "Sans pièce d'occasion disponible, ou si le client veut une pièce",
             "neuve, l'acheteur paie une compensation."});
    c.empty();
    c.heading(QStringLiteral("Ce qui n'est pas couvert par la garantie: "));
    c.lines({"-  les réglages et l'entretien général;",
             "-  les pièces d'usure;",
             "-  l'usure anormale: accident, vol, forces de la nature, incendie,",
             "   vandalisme, préparation du moteur;",
             "-  l'abus de la voiture: mauvais carburant, modifications, pièces non",
             "   conformes, entretien manquant, installation LPG, réaction tardive",
             "   aux témoins du tableau de bord;",
             "-  le non-respect de la procédure de sécurité;",
             "-  l'usage qui n'est pas celui d'une personne prudente et l'entretien",
             "   qui ne suit pas les prescriptions du constructeur;",
             "-  les modifications non approuvées et les pièces non conformes."});

    // The third page has to end with the signatures, so text added to the clauses pushes the
    // signature block further down.
    c.page(15);
    c.heading(QStringLiteral("Description de la garantie :"));
    c.lines({"La garantie couvre uniquement la réparation ou le remplacement,",
             "main-d'oeuvre comprise, des pièces de:",
             "- moteur (hors courroie de distribution, engrenages, galets et tendeurs);",
             "- boîte de vitesses manuelle;",
             "- boîte de vitesses automatique (hors équipement électrique et",
             "  électronique);",
             "- turbo (hors durites en caoutchouc)."});
    c.empty();
    c.empty();
    c.text(QStringLiteral("LES RÉPARATIONS NON COUVERTES SONT FACTURÉES AU TARIF NORMAL."));
    c.lines({"Lorsqu'une réparation est techniquement impossible ou d'un coût",
             "disproportionné, les parties règlent le défaut par le remboursement",
             "d'une partie du prix d'achat en proportion du défaut, ou par la",
             "résolution de la vente. Le coût est disproportionné au-delà de 30 %",
             "du prix de vente hors TVA, compte tenu de l'usage normal de la voiture",
             "par l'acheteur et de ce qu'il a fait pour aggraver le problème."});
    c.empty();
    c.heading(QStringLiteral("Entretien : "));
    c.lines({"La garantie exige que l'entretien prescrit par le constructeur soit",
             "suivi strictement. L'acheteur en apporte la preuve par le carnet",
             "d'entretien complété et les factures conservées."});
    c.empty();
    c.text(QStringLiteral("pour accord, "));
    c.empty();
    c.text(QStringLiteral("Signature de l'acheteur,"));
    // Shares the line of the buyer's signature, as the rule and the garage name further down share
    // theirs.
    c.at50(QStringLiteral("Signature du vendeur"));
    c.text(QStringLiteral("lu et approuvé"));
    c.text(QString(33, u'-'));
    c.at50(QString(36, u'-'));
    for (int i = 0; i < 6; ++i)
        c.empty();
    c.text(f.klantnaam);
    c.at50(f.garage);
    c.text(f.straat);
    c.text(town(f));
    c.text(f.telefoon);
}

} // namespace

// The one-page French layout. The three functions taking ContractFacts touch no work area, so they
// need no open files and leave the selection as it is.
void garant2f(print::PrintJob &job, const ContractFacts &f)
{
    FrenchContract(job, f).print();
}

// The three-page Dutch layout.
void garant1(print::PrintJob &job, const ContractFacts &f)
{
    dutchContract(job, f);
}

// The three-page French layout.
void garant2(print::PrintJob &job, const ContractFacts &f)
{
    frenchPagedContract(job, f);
}

// Collects the facts in full before the first line is printed. They are a temporary that lives
// until the print call returns, long enough for the reference FrenchContract keeps.
void garant2f(app::RunContext &ctx, print::PrintJob &job)
{
    garant2f(job, contractFacts(ctx.workAreas()));
    // Leaves the car's slot current, whichever slot was selected before the call; the other two
    // overloads do the same.
    ctx.workAreas().select(app::slot::okkazie);
}

void garant1(app::RunContext &ctx, print::PrintJob &job)
{
    garant1(job, contractFacts(ctx.workAreas()));
    ctx.workAreas().select(app::slot::okkazie);
}

void garant2(app::RunContext &ctx, print::PrintJob &job)
{
    garant2(job, contractFacts(ctx.workAreas()));
    ctx.workAreas().select(app::slot::okkazie);
}

} // namespace usedcars
