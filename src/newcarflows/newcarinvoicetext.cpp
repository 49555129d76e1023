/*
 * Draws the invoice straight onto the job, row by row, without a template. `printText` stores the
 * sale first and passes it to `InvoiceText`, whose parts share one cursor, `m_row`: each part
 * starts where the one before it stopped, so their order in `print` is the order on paper. Between
 * the parts `pageBreak` moves the body to a new page when it has come too low for what follows.
 * The footer takes its amounts from the stored sale.
 */
#include "app/runcontext.h"
#include "app/storereason.h"
#include "app/ui.h"
#include "newcarflows/carprintlines.h"
#include "newcarflows/newcarinvoice.h"
#include "platform/print/printjob.h"
#include "printing/directprint.h"
#include "printing/directtext.h"
#include "store/workareas.h"

namespace newcars {

namespace {

using printing::direct::amount;
using store::Decimal;

constexpr double margin = 4;         // the new-car invoice's own left margin
constexpr int optionPriceWidth = 11; // the width of `pop`n
const QString continued = QStringLiteral("Vervolg factuur op volgende bladzijde");

// "-" and the discount text, right-aligned in seven positions.
QString discountShown(const QString &text)
{
    // "10%" becomes "   -10%". A longer text is not cut and runs past the seven positions.
    return (u'-' + text.trimmed()).rightJustified(7);
}

class InvoiceText
{
public:
    InvoiceText(app::RunContext &ctx, print::PrintJob &job, const NewCarSale &sale, bool french)
        : m_french(french)
        , m_job(job)
        , m_sale(sale)
        , m_pc(printing::printContext(ctx))
        , m_car(ctx.workAreas().area(app::slot::gvdwagen))
    {
        m_layout = french ? printing::frenchLayout(m_pc.fcvar) : printing::dutchLayout(m_pc.fcvar);
        // Set after the language's layout is assigned, which would otherwise overwrite the margin
        // and the font.
        m_layout.q = margin;
        m_layout.font = {
                french ? QStringLiteral("Lucida Console") : QStringLiteral("aSwIt Mono 437"), 11};
        m_pc.her = false;
        m_pc.off = false;
        m_pc.header2 = 0;
        m_pc.header3 = 0;
        // The footer taxes the standard bucket at the invoice's own rate, as the sale did.
        m_pc.fcvar.btwvoet = sale.rate;
    }

    void print()
    {
        m_row = pageHeader();
        // The title stands 1.5 rows above the row the page header returns, and the first vehicle
        // line steps 1.5 down again. With a returned row of 20 the title is at 18.5 and the first
        // line at 20.
        m_row -= 1.5;
        put(7,
            m_french ? QStringLiteral("Pour la vente d'une voiture :")
                     : QStringLiteral("Voor de verkoop van een nieuw voertuig :"));
        vehicle();
        prices();
        // The limit grows by one row at each later check. With `regel2` at 50, a body at 51.5
        // would go to a new page before the remarks (limit 51), but may still be followed by the
        // footer (limit 52).
        pageBreak(m_layout.regel2);
        clauses();
        pageBreak(m_layout.regel2 + 1);
        remarks();
        pageBreak(m_layout.regel2 + 2);
        footer();
    }

private:
    // Draws the header and returns the row where the body can begin, so the result must be put in
    // `m_row` on each new page.
    double pageHeader()
    {
        return m_french ? printing::fraprinb(m_pc, m_layout, m_job)
                        : printing::txtprinb(m_pc, m_layout, m_job);
    }
    void put(double col, const QString &text) { m_job.text(m_row, col, text, m_layout.font); }
    // Adds the left margin to the column, while `put` takes the column as it is: `putq(48, ...)`
    // writes at 52, `put(7, ...)` at 7.
    void putq(double col, const QString &text) { put(col + m_layout.q, text); }
    // Steps first and writes then, so afterwards `m_row` is the row just written and not the next
    // free one.
    void line(double step, const QString &text)
    {
        m_row += step;
        put(7, text);
    }
    QString text(const char16_t *field) const { return m_car.text(field).trimmed(); }

    // A body past `limit` goes on below the page header of a new page.
    void pageBreak(double limit)
    {
        // Rows are sums of steps such as 1.2, which a double cannot hold exactly. The small
        // tolerance keeps a body that ends right on the limit from being pushed to a new page by
        // rounding.
        if (m_row <= limit + 1e-9)
            return;
        // The note is written two rows below the body on the old page, so it must come before the
        // eject. The new header then gives a fresh row, which is shifted for each language to
        // where the body continues.
        m_row += 2;
        putq(10, continued);
        m_job.eject();
        m_row = pageHeader();
        m_row += m_french ? -1.5 : 1.1;
    }

    void vehicle()
    {
        const bool fr = m_french;
        auto entry = [&](double step, const QString &nl, const QString &frLabel, const QString &v) {
            line(step, (fr ? frLabel : nl) + v);
        };
        bool first = true;
        // The first line printed steps 1.5 and the others 1.2. The step is taken only when a line
        // is really printed, so blank fields leave no gap and the wider step goes to whichever
        // line comes first.
        auto next = [&] {
            const double step = first ? 1.5 : 1.2;
            first = false;
            return step;
        };
        if (!text(u"merk").isEmpty())
            entry(next(),
                  QStringLiteral("Wagenmerk      "),
                  QStringLiteral("Marque       "),
                  text(u"merk"));
        if (!text(u"chassis").isEmpty())
            entry(next(),
                  QStringLiteral("Chassisnummer  "),
                  QStringLiteral("nr Chassis   "),
                  text(u"chassis"));
        line(next(), fr ? QStringLiteral("Carburant") : QStringLiteral("Brandstof      "));
        // Written on the row `line` has just reached, in its own column, as `put` does not move
        // the cursor.
        put(fr ? 21 : 23.5, fuelWord(text(u"brandstof"), fr));
        auto noBlanks = [&](const char16_t *field) { return m_car.text(field).remove(u' '); };
        if (!text(u"cilinder").isEmpty())
            entry(next(),
                  QStringLiteral("Cilinderinhoud "),
                  QStringLiteral("Cylindrée    "),
                  fr ? m_car.text(u"cilinder") : noBlanks(u"cilinder") + QStringLiteral(" cc"));
        if (!text(u"kw").isEmpty())
            entry(next(),
                  QStringLiteral("Vermogen       "),
                  QStringLiteral("Puissance    "),
                  noBlanks(u"kw") + QStringLiteral(" KW"));
        if (!fr && !m_car.number(u"co2").isZero())
            line(next(),
                 QStringLiteral("CO2            ") + m_car.number(u"co2").rounded(0).toString(0)
                         + QStringLiteral(" g/km"));
        if (!text(u"kleur").isEmpty())
            entry(next(),
                  QStringLiteral("Kleurcode      "),
                  QStringLiteral("code Coleur  "),
                  text(u"kleur"));
        if (!text(u"motornr").isEmpty())
            entry(next(),
                  QStringLiteral("Motorcode      "),
                  QStringLiteral("code moteur  "),
                  text(u"motornr"));
        if (!text(u"sleutelnr").isEmpty())
            entry(next(),
                  QStringLiteral("Sleutel nummer "),
                  QStringLiteral("nr de clé    "),
                  text(u"sleutelnr"));
        if (!text(u"pvg").isEmpty())
            entry(next(),
                  QStringLiteral("PVG nummer     "),
                  QStringLiteral("PVG nummer   "),
                  text(u"pvg"));
    }

    void prices()
    {
        const CarPrice price = priceOf(m_car);
        // Governs only the headings of the price and discount columns. Whether a row shows a
        // discount is decided per row below.
        const bool discounted = !totalDiscount(m_car).isZero();
        if (m_french) {
            m_row += 0.5;
            if (discounted) {
                putq(52, QStringLiteral("Prix"));
                putq(60, QStringLiteral("Reduction"));
            }
            putq(75, QStringLiteral("Montant"));
            m_row += 1.2;
            if (discounted) {
                putq(48, QStringLiteral("--------"));
                putq(60, QStringLiteral("---------"));
            }
            putq(74, QStringLiteral("--------"));
        } else {
            m_row += 1;
            if (discounted) {
                putq(51, QStringLiteral("Prijs"));
                putq(62, QStringLiteral("Korting"));
            }
            putq(76, QStringLiteral("Bedrag"));
        }
        const Decimal catprijs = m_car.number(u"catprijs");
        line(1.2, m_french ? QStringLiteral("Prix catalogue :") : QStringLiteral("Verkoopsprijs:"));
        putq(48, amount(catprijs));
        // Compares the amounts instead of looking at the discount text, so a text that changed
        // nothing is not printed. With a `catprijs` of 20000 and a `subcat` of 18000 the text of
        // `kortcat` appears between them; with both at 20000 the place stays blank.
        if (price.subcat != catprijs)
            putq(62, discountShown(m_car.text(u"kortcat")));
        putq(74, amount(price.subcat));

        m_row += 1.5;
        for (int row = 1; row <= optionRows; ++row) {
            const QString description = m_car.text(optionTextField(row)).trimmed();
            // An option without a description is left out whole, price included, and takes up no
            // row.
            if (description.isEmpty())
                continue;
            // The first option shares its row with the heading, at columns 7 and 17; a later one
            // steps down before it is written.
            if (row == 1) {
                put(7, m_french ? QStringLiteral("Options:") : QStringLiteral("Opties:"));
            } else {
                m_row += 1.2;
            }
            const Decimal base = m_car.number(optionPriceField(row));
            const Decimal net = price.subop[size_t(row - 1)];
            put(17, description);
            // Formatted wide and then trimmed to eight positions, so that short prices line up on
            // the right while a longer one keeps all its digits.
            putq(48, amount(base, optionPriceWidth).trimmed().rightJustified(8));
            if (net != base)
                putq(62, discountShown(m_car.text(optionDiscountField(row))));
            putq(75, amount(net, 7));
        }
    }

    void clauses()
    {
        // The stock and documents clauses are printed in Dutch only; the warranty below is printed
        // in both languages. A clause that does not apply leaves the row where it was.
        if (!m_french && m_car.logical(u"stock")) {
            line(1.5,
                 QStringLiteral("Verkoop van stockwagen in de staat waarin het zich bevindt,"));
            line(1.2,
                 QStringLiteral("alsook de herkomst en verkoopsvoorwaarden door de koper "
                                "gekend."));
        }
        if (!m_french && m_car.logical(u"documenten"))
            line(1.5,
                 QStringLiteral("Documenten en sleutels meegegeven bij het afhalen van de wagen."));
        if (m_car.logical(u"garantie")) {
            const QString years = warrantyYears(m_car.number(u"jaargar"));
            line(1.5,
                 m_french ? QStringLiteral("Garanti : ") + years + QStringLiteral(" ans")
                          : QStringLiteral("Garantie : ") + years + QStringLiteral(" jaar"));
        }
    }

    void remarks()
    {
        const QString memo = m_car.text(u"factopm");
        if (memo.isEmpty())
            return;
        if (m_french)
            line(1.5, QStringLiteral("Remarques"));
        // Each line of the memo becomes a printed line, and an empty one still takes its 1.2 rows.
        // Carriage returns are dropped because the split is on line feeds alone. The limit is
        // checked before the step: with `regel2` at 50, a piece checked at row 50 lands on 51.2,
        // which is still within the footer's limit of 52.
        for (QString piece : memo.split(u'\n')) {
            piece.remove(u'\r');
            // A long remark goes on on the next page rather than into the footer.
            pageBreak(m_layout.regel2);
            line(1.2, piece);
        }
    }

    void footer()
    {
        // The three net amounts go to the footer separately, which works out the VAT; the standard
        // one belongs with the rate set in the constructor.
        documents::VatSums buckets;
        buckets.standard = m_sale.excbtw;
        buckets.six = m_sale.zesbtw;
        buckets.free = m_sale.nulbtw;
        // The French footer, too, starts below a body that reaches past its first row.
        if (m_french)
            printing::fraprine(m_pc, m_layout, m_job, m_row, buckets);
        else
            printing::txtprine(m_pc, m_layout, m_job, m_row, buckets);
    }

    bool m_french;
    print::PrintJob &m_job;
    // A reference, so the sale must outlive this object. In `printText` it is a local that is
    // still alive when `print` returns.
    const NewCarSale &m_sale;
    printing::PrintContext m_pc;
    printing::DirectLayout m_layout;
    store::WorkArea &m_car;
    // The cursor, in rows and parts of rows; `print` sets it from the page header before the first
    // text.
    double m_row = 0;
};

bool printText(app::RunContext &ctx, print::PrintJob &job, bool french)
{
    store::WorkAreas &areas = ctx.workAreas();
    // Tested before the sale is stored, so without an open header nothing is written and no
    // message is shown.
    if (!areas.area(app::slot::header).isOpen())
        return false;
    NewCarSale sale;
    if (store::Error e = storeInvoiceSale(ctx, &sale)) {
        ctx.ui().message(app::storeReason(ctx.ui(), e), app::Icon::Stop);
        return false;
    }
    InvoiceText(ctx, job, sale, french).print();
    areas.select(app::slot::header);
    return true;
}

} // namespace

bool printnw(app::RunContext &ctx, print::PrintJob &job)
{
    return printText(ctx, job, false);
}

bool printnwf(app::RunContext &ctx, print::PrintJob &job)
{
    return printText(ctx, job, true);
}

} // namespace newcars
