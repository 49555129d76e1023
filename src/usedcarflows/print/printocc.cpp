/*
 * Prints the used-car sale invoice line by line at computed rows and columns, in Dutch or French.
 * The sale figures are stored first, and the same figures then drive both the notes and the VAT
 * block. The body flows down from the page header through one shared row counter, breaking to a
 * new page when it would run into the VAT block, which has a fixed place on the page. The footer
 * image hangs below whatever row the VAT block ends on. One garage variant also gets a warranty
 * contract behind the French invoice.
 */
#include "usedcarflows/print/printocc.h"

#include "app/runcontext.h"
#include "app/storereason.h"
#include "config/fcvarrecord.h"
#include "config/garagename.h"
#include "customers/fuel.h"
#include "platform/print/printjob.h"
#include "printing/directprint.h"
#include "printing/directtext.h"
#include "store/workareas.h"
#include "usedcarflows/print/saleamounts.h"
#include "usedcarflows/print/salememo.h"
#include "usedcarflows/print/warrantycontracts.h"

#include <array>

namespace usedcars {

namespace {

using store::Decimal;

// Eight positions with cents; from 100000 on the cents give way so the amount still fits.
QString amount(const Decimal &value)
{
    // 99999.99 fills the eight positions exactly, while 100000.00 would need nine. So 123456.78
    // prints as 123457 with two spaces in front.
    if (value >= Decimal(100000) || value <= Decimal(-100000))
        return value.rounded(0).toString(0).rightJustified(8);
    return printing::direct::amount(value);
}

// A whole rate as two digits, one with decimals in five positions with two.
QString rateText(const Decimal &rate, double *col, double q)
{
    // Sets the column as well as the text: 21 gives "21%" and 6 gives "06%" at 15 plus the margin,
    // while 5.5 gives " 5.50%" two columns further left. The margin `q` is already in `col`.
    if (rate == rate.rounded(0)) {
        *col = 15 + q;
        return rate.toString(0).rightJustified(2, u'0') + u'%';
    }
    *col = 13 + q;
    return rate.toString(2).rightJustified(5) + u'%';
}

// Holds one invoice while it is printed. `m_row` is the row last written to, and each part
// continues from where the previous one left it, so the order of the calls in `print` is the order
// on the paper. The amounts are held by reference and must outlive the object.
class SaleText
{
public:
    SaleText(app::RunContext &ctx, print::PrintJob &job, const SaleAmounts &a, bool french)
        : m_french(french)
        , m_ctx(ctx)
        , m_job(job)
        , m_a(a)
        , m_pc(printing::printContext(ctx))
        , m_layout(french ? printing::frenchLayout(m_pc.fcvar) : printing::dutchLayout(m_pc.fcvar))
        , m_q(m_layout.q)
        , m_car(ctx.workAreas().area(app::slot::okkazie))
        , m_label(french ? 7 : 2 + m_q)
        , m_value(french ? 30 : 21 + m_q)
    {}

    // The header comes first because it returns the row where the body starts. The VAT block must
    // come after the body, since it moves `m_row` to its own fixed row, and the footer is placed
    // relative to the row it leaves behind.
    void print()
    {
        m_row = pageHeader();
        carBlock();
        notes();
        remark();
        vatBlock();
        m_job.image(m_row + (m_french ? 1 : 2),
                    3,
                    9,
                    90,
                    m_pc.bitmapPath(QStringLiteral("footer.bmp")),
                    print::Fit::Stretch);
    }

private:
    // Prints the header and returns the first body row. Also called for each continuation page, so
    // it must not depend on what the body has printed so far.
    double pageHeader()
    {
        return m_french ? printing::fraprinb(m_pc, m_layout, m_job)
                        : printing::txtprinb(m_pc, m_layout, m_job);
    }
    // At the column plus the left margin.
    void put(double col, const QString &text, bool bold = false) { at(col + m_q, text, bold); }
    // At the column as it stands.
    void at(double col, const QString &text, bool bold = false)
    {
        print::Font font = m_layout.font;
        font.bold = bold;
        m_job.text(m_row, col, text, font);
    }
    // The next body line at the column as it stands.
    void down(double step, double col, const QString &text)
    {
        // The small tolerance absorbs the rounding that builds up from adding steps such as 1.2,
        // so a line that lands on `regel2` itself stays on the page. With `regel2` at 50, a step
        // of 1.2 from row 49.6 gives 50.8 and breaks.
        m_row += step;
        // A body that reaches the VAT block goes on below the header of a new page.
        if (m_row > m_layout.regel2 + 1e-9) {
            // Written before the eject, on the row the refused line would have had, so the notice
            // closes the old page.
            at(10 + m_q,
               m_french ? QStringLiteral("Suite de la facture à la page suivante")
                        : QStringLiteral("Vervolg factuur op volgende bladzijde"));
            m_job.eject();
            // The step that caused the break is dropped: the line goes on the row the header
            // returns.
            m_row = pageHeader();
        }
        at(col, text);
    }
    void note(double step, const QString &text) { down(step, m_label, text); }
    QString text(const char16_t *field) const { return m_car.text(field).trimmed(); }

    // The label goes first because `down` may start a new page; the value then uses the row that
    // results, which keeps the two together.
    void carLine(double step, const QString &label, const QString &value)
    {
        down(step, m_label, label);
        at(m_value, value);
    }

    void carBlock()
    {
        if (m_french)
            carBlock({"Concernant l'achat d'une voiture d'occasion:",
                      "Marque du véhicule",
                      "Chassis",
                      "1ere mis en circul.",
                      "Kilometrage",
                      "Carburant",
                      "Cylindree",
                      "Puissance",
                      "Taille ds pneus",
                      "Coleur",
                      "Code moteur",
                      "Nr de cle",
                      "Nr PVG",
                      "Date de livraison"});
        else
            carBlock({"Betreffende de verkoop van een tweedehandsvoertuig:",
                      "Wagenmerk      :",
                      "Chassisnummer  :",
                      "1\u00B0 ingebruik   :",
                      "KMstand        :",
                      "Brandstof      :",
                      "Cilinderinhoud :",
                      "Vermogen       :",
                      "Bandenmaat     :",
                      "Kleurcode      :",
                      "Motor code     :",
                      "Sleutel nummer :",
                      "PVG nummer     :",
                      "Leveringsdatum :"});
    }

    // Prints the fourteen labels in the order given, so both language lists must keep the same
    // positions. Optional lines vanish with their label when the field is blank, leaving no gap.
    void carBlock(const std::array<const char *, 14> &l)
    {
        auto label = [&](int i) { return QString::fromUtf8(l[size_t(i)]); };
        down(0, m_label, label(0));
        // The wider step separates the heading from the first line that prints, whichever that is.
        // With a blank make, the chassis line takes the 2 and later lines take 1.2; with both
        // blank, the first-use date takes it.
        double step = 2;
        auto optional = [&](const QString &label, const QString &value) {
            if (value.isEmpty())
                return;
            carLine(step, label, value);
            step = 1.2;
        };
        optional(label(1), text(u"merk"));
        optional(label(2), text(u"chassis"));
        carLine(step, label(3), printing::direct::dmy(m_car.date(u"ingebruik")));
        carLine(1.2, label(4), m_car.number(u"kmstand").toString(0));
        carLine(1.2, label(5), customers::fuelWord(text(u"brandstof"), false));
        // Needed when make and chassis were both blank: `step` is then still 2, and the next
        // optional line would get the heading's gap.
        step = 1.2;
        optional(label(6), m_car.text(u"cilinder").trimmed());
        // The unit is a separate text four columns right of the value column in both languages: 34
        // against 30 in French, 25 against 21 in Dutch, where both move with the margin.
        if (!text(u"kw").isEmpty()) {
            carLine(1.2, label(7), m_car.text(u"kw"));
            if (m_french)
                at(34, QStringLiteral(" KW"));
            else
                put(25, QStringLiteral(" KW"));
        }
        optional(label(8), text(u"bandenmaat"));
        optional(label(9), text(u"kleur"));
        optional(label(10), text(u"motornr"));
        optional(label(11), text(u"sleutelnr"));
        optional(label(12), text(u"pvg"));
        carLine(2, label(13), printing::direct::dmy(m_car.date(u"levdatum")));
    }

    void notes()
    {
        if (m_french) {
            frenchNotes();
            return;
        }
        // Position 1, counted from 0, asks for the 24-month note and position 2 for the
        // timing-belt note. "011" prints both; in a shorter text `mid` yields an empty string, so
        // the note is left out.
        const QString flags = m_ctx.workAreas().area(app::slot::header).text(u"betveld");
        if (m_a.marginNote) {
            note(2, QStringLiteral("Bijzondere regeling van belastingheffing over de marge, BTW"));
            note(1.2,
                 QStringLiteral("niet aftrekbaar en dit voor de som van ")
                         + amount(m_car.number(u"catprijs")).trimmed() + QStringLiteral(" EURO"));
        }
        // Shown in whole euros: a deposit of 499.60 reads 500. A zero deposit gets no line.
        const Decimal voorschot = m_car.number(u"voorschot");
        if (!voorschot.isZero())
            note(2,
                 QStringLiteral("Voorschot van ") + voorschot.rounded(0).toString(0)
                         + QStringLiteral(" EURO ontvangen op ")
                         + printing::direct::dmy(m_car.date(u"voordat")));
        if (m_car.logical(u"okkdoc")) {
            note(2,
                 QStringLiteral("De wagen wordt geleverd met de volgende officiele documenten:"));
            note(1.3,
                 m_car.logical(u"okkcarp")
                         ? QStringLiteral("roos kentekenbewijs,keuringsbewijs,gelijkvormigheid- "
                                          "en Car-pass attest")
                         : QStringLiteral("roos kentekenbewijs,keuringsbewijs en "
                                          "gelijkvormigheidsattest."));
        }
        if (m_car.logical(u"okkgar"))
            note(1.5, QStringLiteral("12 maanden wettelijke garantie"));
        if (flags.mid(1, 1) == u"1")
            note(1.5, QStringLiteral("24 maanden garantie"));
        if (m_car.logical(u"okkexp"))
            note(1.5, QStringLiteral("De wagen is voor export : geen garantie"));
        // The intra-community note needs a sold car as well as the exempt taxing. The export note
        // is tried only when that fails, so at most one exemption reason is printed.
        if (m_a.taxing == SaleTaxing::Exempt && m_car.logical(u"verkocht")) {
            note(2, QStringLiteral("Intracommunautaire levering - Vrij van BTW,"));
            note(1.2, QStringLiteral("bij toepassing van artikel 39bis, 1ste W.B.T.W"));
        } else if (m_a.exportNote) {
            note(2, QStringLiteral("Uitvoer buiten de Europese Unie - Vrij van BTW,"));
            note(1.2, QStringLiteral("bij toepassing van artikel 39, par. 1 W.B.T.W"));
        }
        if (flags.mid(2, 1) == u"1")
            note(1.5,
                 QStringLiteral(
                         "Distributieriem en waterpomp zijn vervangen bij levering okkazie"));
    }

    // Follows the same sequence as the Dutch notes, with its own wording and line steps. All lines
    // go through `note`, so they break across pages in the same way.
    void frenchNotes()
    {
        if (m_a.marginNote) {
            note(2,
                 QStringLiteral(
                         "Livraison soumise au regime particulier d'imposition de la marge,"));
            note(1.2,
                 QStringLiteral("TVA non deductible et ceci pour la somme de ")
                         + amount(m_car.number(u"catprijs")).trimmed() + QStringLiteral(" EURO"));
        }
        const Decimal voorschot = m_car.number(u"voorschot");
        if (!voorschot.isZero())
            note(2,
                 QStringLiteral("Accompte de ") + voorschot.rounded(0).toString(0)
                         + QStringLiteral(" EURO reçu le ")
                         + printing::direct::dmy(m_car.date(u"voordat")));
        if (m_car.logical(u"okkdoc")) {
            note(2,
                 QStringLiteral("La voiture sera livree avec les documents officiels suivants:"));
            note(1.3,
                 QStringLiteral(
                         "carte grise ou demande d'immatriculation, certificat de conformite,"));
            note(1.3, QStringLiteral("certificat de controle technique"));
            // Completes the line just printed: `at` leaves `m_row` alone, so the text lands beside
            // it at column 43.
            if (m_car.logical(u"okkcarp"))
                at(43, QStringLiteral("et attestation de car-pass"));
        }
        if (m_car.logical(u"okkgar"))
            note(2, QStringLiteral("12 mois de garanti legal"));
        if (m_car.logical(u"okkexp")) {
            note(2, QStringLiteral("La voiture est vendue pour l'exportation,"));
            note(1.2, QStringLiteral("demolution, reparation ou pieces: sans garantie."));
        }
        if (m_a.taxing == SaleTaxing::Exempt && m_car.logical(u"verkocht")) {
            note(2, QStringLiteral("Intracommunautaire levering - Vrij van BTW,"));
            note(1.2, QStringLiteral("bij toepassing van artikel 39bis, 1ste W.B.T.W"));
        } else if (m_a.exportNote) {
            note(2, QStringLiteral("Exportation hors de l'Union européenne - Exempté de TVA,"));
            note(1.2, QStringLiteral("en application de l'article 39, par. 1 du Code de la TVA"));
        }
    }

    void remark()
    {
        // Adds to the step of the heading, which therefore stands 2.4 below the last note. Without
        // a remark this has no visible effect, because the VAT block sets its own row.
        m_row += 1.2;
        const QStringList lines = saleMemoLines(m_pc.header.factopm, 254);
        if (lines.isEmpty())
            return;
        note(1.2,
             m_french ? QStringLiteral("Remarques:")
                      : QStringLiteral("Opmerkingen bij de verkoop"));
        note(1.2,
             m_french ? QStringLiteral("==========")
                      : QStringLiteral("=========================="));
        // One `note` per line lets a long remark run on over as many pages as it needs.
        for (const QString &line : lines)
            note(1.2, line);
    }

    void vatBlock()
    {
        const bool six = m_a.taxing == SaleTaxing::Six;
        const bool taxed = !m_a.excbtw.isZero();
        const bool zero = !m_a.nulbtw.isZero();
        // The block starts from the layout's row, not from the end of the body, so it sits at the
        // same height on a short and a long invoice. `down` keeps body text at or above this row,
        // and the first line here is 1.2 lower.
        m_row = m_layout.regel2;
        auto rule = [&] {
            m_row += 1.2;
            m_job.text(
                    m_row, 2 + m_q, printing::direct::singleRule(), printing::direct::ruleFont());
        };
        m_row += 1.2;
        put(2, m_french ? QStringLiteral("TVA %") : QStringLiteral("BTW %"));
        // The invoice's rate heads the taxed column; a 6 % buyer's column stands beside it.
        if (taxed) {
            double col = 0;
            // For a 6 % sale this column shows the header's own rate, while the base and VAT
            // amounts move to column 40, under the "6%" heading. Otherwise the amounts stay at
            // column 11 under the rate used.
            const QString rate = rateText(six ? m_pc.header.btwvoet : m_a.rate, &col, m_q);
            // Goes to the job directly because `col` already contains the margin; `put` would add
            // it a second time.
            m_job.text(m_row, col, rate, m_layout.font);
        }
        if (taxed && six)
            put(45, QStringLiteral("6%"));
        if (zero)
            put(30, QStringLiteral("0%"));
        rule();
        m_row += 1.2;
        put(2, m_french ? QStringLiteral("Base ") : QStringLiteral("Basis"));
        if (taxed)
            put(six ? 40 : 11, amount(m_a.excbtw));
        // Independent of the taxed column, so an invoice with both kinds of amount shows them side
        // by side.
        if (zero)
            put(25, amount(m_a.nulbtw));
        if (m_french)
            put(67, QStringLiteral("HTVA"));
        else
            put(63, QStringLiteral("BTW Excl"));
        put(73, amount(m_a.printedNet));
        rule();
        m_row += 1.2;
        const QString vat = m_french ? QStringLiteral("TVA") : QStringLiteral("BTW");
        put(2, vat);
        if (taxed)
            put(six ? 40 : 11, amount(m_a.vat));
        if (zero)
            put(25, QStringLiteral("   00.00"));
        put(68, vat);
        // Printed even when there is no taxed column, unlike the amount per rate on the left of
        // this row.
        put(73, amount(m_a.vat));
        rule();
        m_row += 1;
        if (m_french)
            put(50, QStringLiteral("Montant a Payer EUR"), true);
        else
            put(56, QStringLiteral("Te betalen EUR"));
        // The last argument is the bold switch: in French the amount is bold like its label, in
        // Dutch both are plain.
        put(73, amount(m_a.totals.including), m_french);
        // Also moves the footer image, which is placed from this row: it sits 0.2 lower on a 6 %
        // invoice.
        m_row += six ? 1.2 : 1;
        // Compares only the first eight characters in lower case, so capitals and the rest of the
        // garage's name make no difference.
        if (!m_french && m_pc.fcvar.fcnaam.toLower().left(8) == u"van brok") {
            put(2, QStringLiteral("Verkoopsvoorwaarden: zie keerzijde"));
            put(46, QStringLiteral("Uiterste betaaldatum: ../../.."));
        }
    }

    // Members are initialised in the order declared here. `m_layout` reads `m_pc`, `m_q` reads
    // `m_layout`, and the two column members read `m_q`, so moving one above its source would make
    // it use an uninitialised value.
    bool m_french;
    app::RunContext &m_ctx;
    print::PrintJob &m_job;
    const SaleAmounts &m_a;
    printing::PrintContext m_pc;
    printing::DirectLayout m_layout;
    double m_q;
    store::WorkArea &m_car;
    double m_label; // the column of the car's labels and of the notes
    double m_value; // the column of the car's values
    double m_row = 0;
};

// Shared by both languages. The figures must be stored before anything is printed, since a failure
// there ends the call with nothing on the job.
bool printSaleText(app::RunContext &ctx, print::PrintJob &job, bool french)
{
    SaleAmounts a;
    if (store::Error e = storeSaleAmounts(ctx, &a)) {
        ctx.ui().message(app::storeReason(ctx.ui(), e), app::Icon::Stop);
        return false;
    }
    SaleText(ctx, job, a, french).print();
    // This garage hands the French warranty contract over with every copy of the invoice.
    store::WorkAreas &areas = ctx.workAreas();
    // All three must hold: the French invoice, this garage variant, and the car's 12-month
    // warranty flag. The contract follows on the same job, after the invoice.
    if (french
        && config::isGarageVariant(config::readFcVar(areas[app::slot::fcvar]).fcnaam,
                                   config::GarageVariant::KenD)
        && areas[app::slot::okkazie].logical(u"okkgar"))
        garant2f(ctx, job);
    // Done last, so the car's slot is the selected one whatever the printing above selected. The
    // failure return earlier does not pass here.
    ctx.workAreas().select(app::slot::okkazie);
    return true;
}

} // namespace

bool printocc(app::RunContext &ctx, print::PrintJob &job)
{
    return printSaleText(ctx, job, false);
}

bool printocf(app::RunContext &ctx, print::PrintJob &job)
{
    return printSaleText(ctx, job, true);
}

} // namespace usedcars
