/*
 * Prints a document in French from top to bottom: header, column heads, lines, remarks, payment
 * text and footer. print() drives the sequence, and the other methods share m_row, the row where
 * the next text goes, so the order of the calls decides where everything lands. A page break sets
 * m_row again from the header's return value. The VAT sums are taken from the context's lines
 * after the body is printed and go to fraprine, whose result is passed back to the caller.
 */
#include "printing/directprint.h"
#include "printing/directtext.h"

#include "app/eventlog.h"
#include "app/runcontext.h"
#include "documents/payment.h"
#include "platform/print/printjob.h"
#include "store/workareas.h"

#include <QStringList>

#include <algorithm>

namespace printing {

namespace {

// Used for the line descriptions and the remarks; the other texts take the layout's font and the
// rules have their own.
const print::Font descriptionFont{QStringLiteral("Swis721 SWA"), 11};

// Holds references to the context and the job, so it must not outlive them; printFrench() makes a
// new one for each call, which starts m_row afresh.
class FrenchBody
{
public:
    FrenchBody(const PrintContext &pc, print::PrintJob &job)
        : m_pc(pc)
        , m_job(job)
        , m_layout(frenchLayout(pc.fcvar))
    {}

    // Prints the document on pages of its own and answers what its footer printed.
    FooterResult print();

private:
    const PrintHeader &header() const { return m_pc.header; }
    void say(double col, const QString &text, const print::Font &font)
    {
        m_job.text(m_row, col + m_layout.q, text, font);
    }
    void say(double col, const QString &text) { say(col, text, m_layout.font); }
    void rule() { say(2, direct::singleRule(), direct::ruleFont()); }
    void columnHeads(const QString &priceHead);
    // Closes the page with the continuation text and opens the next one on its header.
    void nextPage();
    void printLine(const documents::DocumentLine &line);
    double reserve(const QStringList &remarks) const;
    void printRemarks(const QStringList &remarks);
    void printPayment();

    const PrintContext &m_pc;
    print::PrintJob &m_job;
    const DirectLayout m_layout;
    double m_row = 0;
};

void FrenchBody::columnHeads(const QString &priceHead)
{
    say(2, QStringLiteral("Quant."));
    say(10, QStringLiteral("Description"));
    say(59, priceHead);
    say(75, QStringLiteral("Montant"));
}

// Leaves m_row on the row that fraprinb returns and prints no column heads: the line loop and the
// remarks each add them with their own spacing.
void FrenchBody::nextPage()
{
    m_row += 2;
    say(10, QStringLiteral("Suite de la facture à la page suivante"));
    m_job.eject();
    m_row = fraprinb(m_pc, m_layout, m_job);
}

void FrenchBody::printLine(const documents::DocumentLine &line)
{
    // With quantity zero only the description is printed, which lets a line carry plain text.
    const bool counted = !line.aantal.isZero();
    if (counted)
        say(2, direct::amount(line.aantal, 6));
    say(10, line.beschrijf, descriptionFont);
    if (counted) {
        say(57, direct::amount(line.arteuros));
        if (!line.artkort.isZero()) {
            say(68, QStringLiteral("-"));
            // Padding to two positions keeps the percent sign in its column: 5 gives " 5%" and 25
            // gives "25%".
            say(69, QString::number(line.artkort.toInt()).rightJustified(2) + u'%');
        }
        say(73, direct::amount(line.amount()));
    }
    m_row += 1.2;
}

double FrenchBody::reserve(const QStringList &remarks) const
{
    // Three remarks with a transfer give 0.8 + 3.6 + 3 = 7.4 rows, so with regel2 at 50 the
    // remarks go to a new page once m_row is past 42.6.
    double rows = remarks.isEmpty() ? 0 : 0.8 + 1.2 * remarks.size();
    if (m_pc.fcvar.betwijze) {
        const QChar code = documents::payment::code(header().betaling);
        if (code == documents::payment::Cash)
            rows += 2;
        else if (code == documents::payment::Transfer)
            rows += 3;
    }
    return rows;
}

void FrenchBody::printRemarks(const QStringList &remarks)
{
    // Checked once, before the first remark, so the remarks stay together on one page instead of
    // breaking halfway.
    if (m_row > m_layout.regel2 - reserve(remarks)) {
        nextPage();
        columnHeads(QStringLiteral("Prix unite"));
        m_row += 1;
        rule();
        m_row += 2;
        say(10, QStringLiteral("Suite de la facture de la page précédente"));
    }
    m_row += 0.8;
    for (int i = 0; i < remarks.size(); ++i) {
        say(10, remarks.at(i), descriptionFont);
        m_row += i < 2 ? 1.2 : 1;
    }
}

void FrenchBody::printPayment()
{
    // For codes other than cash and transfer nothing is printed, but the row still moves down to
    // at least regel2 - 5.
    m_row = std::max(m_row, m_layout.regel2 - 5);
    const QChar code = documents::payment::code(header().betaling);
    const QDate &date = header().factdatum;
    if (code == documents::payment::Cash) {
        say(19, QStringLiteral("Acquitté la date du"));
        say(40, direct::dmy(date));
    } else if (code == documents::payment::Transfer) {
        say(11, QStringLiteral("Paiement par virement"));
        m_row += 1.2;
        say(11, QStringLiteral("Communication structuelle lors du paiement"));
        say(59, documents::structuredReference(header().factnr));
        m_row += 1.2;
        // The term is a fixed 15 days here and is not read from the configuration.
        say(11, QStringLiteral("Payer avant le ") + direct::dmy(date.addDays(15)));
        m_row += 1.2;
    }
}

FooterResult FrenchBody::print()
{
    QStringList remarks;
    // Blank fields are dropped, so the remarks close up without gaps and reserve() counts only
    // rows that are really printed.
    for (const QString &text : {header().fcopm1, header().fcopm2, header().fcopm3}) {
        if (!text.trimmed().isEmpty())
            remarks << text;
    }

    m_job.beginDocument();
    m_row = fraprinb(m_pc, m_layout, m_job);
    columnHeads(QStringLiteral("Prix unité"));
    m_row += 1.2;
    rule();
    m_row += 1;

    for (const documents::DocumentLine &line : m_pc.lines) {
        printLine(line);
        // Beyond this row a line would share rows with the footer.
        if (m_row > m_layout.regel2 + 1) {
            // This can happen after the last line too; the remarks, payment text and footer then
            // follow under fresh column heads.
            nextPage();
            m_row += 1;
            columnHeads(QStringLiteral("Prix unité"));
            m_row += 1.1;
            rule();
            m_row += 1.1;
        }
    }
    if (!remarks.isEmpty())
        printRemarks(remarks);
    if (m_pc.fcvar.betwijze)
        printPayment();

    return fraprine(m_pc, m_layout, m_job, m_row, documents::sumByVatClass(m_pc.lines));
}

} // namespace

FooterResult printFrench(const PrintContext &pc, print::PrintJob &job)
{
    return FrenchBody(pc, job).print();
}

} // namespace printing
