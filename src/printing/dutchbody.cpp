/*
 * Prints the body of a Dutch document and hands the last row to the footer. The work hangs on one
 * running row, m_row: the steps print at it and move it down, so header, lines, remarks, payment
 * text and footer must run in the order print() gives them. When lines or remarks run too low,
 * newPage() ejects the page and restarts the row from what txtprinb returns. The VAT sums come
 * from a separate pass over the same lines, so page breaks have no effect on them.
 */
#include "app/eventlog.h"
#include "app/runcontext.h"
#include "documents/payment.h"
#include "documents/remarklines.h"
#include "platform/print/printjob.h"
#include "printing/directprint.h"
#include "printing/directtext.h"

namespace printing {

namespace {

using direct::amount;
using store::Decimal;

const QString NextPage = QStringLiteral("Vervolg factuur op volgende bladzijde");

// One Dutch direct print of a document: the rows as they advance, the pages as they break.
class DutchBody
{
public:
    DutchBody(const PrintContext &pc, print::PrintJob &job)
        : m_pc(pc)
        , m_layout(dutchLayout(pc.fcvar))
        , m_job(job)
    {}

    FooterResult print();

private:
    void put(double col, const QString &text)
    {
        m_job.text(m_row, col + m_layout.q, text, m_layout.font);
    }
    void describe(double col, const QString &text)
    {
        m_job.text(m_row, col + m_layout.q, text, m_descriptionFont);
    }
    void rule() { m_job.text(m_row, 2 + m_layout.q, direct::singleRule(), direct::ruleFont()); }
    void heads();
    void newPage(); // the continuation text, the eject, the header and the column heads
    void line(const documents::DocumentLine &line);
    void discount(const Decimal &percent);
    double reserve(const QStringList &remarks) const;
    void remarks(const QStringList &remarks);
    void payment();

    // The context and the job are references, so both must outlive this object; printDutch()
    // builds and uses it within a single expression.
    const PrintContext &m_pc;
    const DirectLayout m_layout;
    print::PrintJob &m_job;
    const print::Font m_descriptionFont{QStringLiteral("Swis721 SWA"), 11};
    double m_row = 0;
};

void DutchBody::heads()
{
    put(2, QStringLiteral("Aantal"));
    put(10, QStringLiteral("Beschrijving"));
    put(59, QStringLiteral("Tarief"));
    put(75, QStringLiteral("Bedrag"));
}

// Leaves m_row on the row of the new column heads, so a caller must move down before it prints, or
// its text lands on them.
void DutchBody::newPage()
{
    m_row += 2;
    put(10, NextPage);
    m_job.eject();
    m_row = txtprinb(m_pc, m_layout, m_job);
    heads();
}

void DutchBody::discount(const Decimal &percent)
{
    const QString digits = percent.toString(0);
    // The minus moves left as the number grows, so that the percent sign stays in column 71: 5
    // puts "-" at 69 and "5%" at 70, 25 uses 68 and 69, 100 uses 67 and 68.
    const double minusCol = percent > Decimal(99) ? 67 : percent >= Decimal(10) ? 68 : 69;
    put(minusCol, QStringLiteral("-"));
    put(minusCol + 1, digits + u'%');
}

void DutchBody::line(const documents::DocumentLine &l)
{
    // A line with quantity zero is plain text: only its description is printed, without price,
    // discount or amount.
    const bool counted = !l.aantal.isZero();
    if (counted)
        put(2, l.aantal.toString(2).rightJustified(6));
    describe(10, l.beschrijf);
    if (counted) {
        put(57, amount(l.arteuros));
        if (!l.artkort.isZero())
            discount(l.artkort);
        put(73, amount(l.amount()));
    }
    m_row += 1.2;
    // Tested after the line is printed, so the last line too can open a new page, which then holds
    // only what follows the lines.
    if (m_row > m_layout.regel2 + 1) {
        newPage();
        m_row += 1.1;
        rule();
        m_row += 1.1;
    }
}

double DutchBody::reserve(const QStringList &remarks) const
{
    // Three remarks with a transfer need 1 + 3.6 + 3.6 = 8.2 rows, so remarks() starts a new page
    // once m_row is past regel2 - 8.2.
    double r = remarks.isEmpty() ? 0 : 1 + 1.2 * remarks.size();
    if (m_pc.fcvar.betwijze) {
        const QChar code = documents::payment::code(m_pc.header.betaling);
        if (code == documents::payment::Cash)
            r += 1;
        else if (code == documents::payment::Transfer)
            r += 3.6;
    }
    return r;
}

void DutchBody::remarks(const QStringList &lines)
{
    if (lines.isEmpty())
        return;
    const double limit = m_layout.regel2 - reserve(lines);
    if (m_row > limit) {
        newPage();
        m_row += 1;
        rule();
        m_row += 2;
        put(10, QStringLiteral("Vervolg factuur van vorige bladzijde"));
    }
    // The extra white space is added only with more than two rows to spare, so it cannot push the
    // remarks past the limit.
    if (m_row < limit - 2)
        m_row += 1.5;
    m_row += 1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        describe(2, lines.at(i));
        m_row += i < 2 ? 1.2 : 1;
    }
}

void DutchBody::payment()
{
    if (!m_pc.fcvar.betwijze)
        return;
    // Keeps the payment text low on the page. A transfer that starts at regel2 - 5 ends at regel2
    // - 1.4, above the footer, which starts no higher than regel2 + 1.
    m_row = std::max(m_row, m_layout.regel2 - 5);
    const PrintHeader &h = m_pc.header;
    const QString date = direct::dmy(h.factdatum);
    switch (documents::payment::code(h.betaling).unicode()) {
    case documents::payment::Cash.unicode():
        put(19, QStringLiteral("Voldaan op datum "));
        put(40, date);
        break;
    case documents::payment::Card.unicode():
        put(19, QStringLiteral("Voldaan met bancontact op datum "));
        put(54, date);
        break;
    case documents::payment::Transfer.unicode():
        put(19, QStringLiteral("Betaling met bankverrichting / Overschrijving"));
        m_row += 1.2;
        put(19, QStringLiteral("Structurele mededeling bij betaling:"));
        put(59, documents::structuredReference(h.factnr));
        m_row += 1.2;
        put(19,
            QStringLiteral("Uiterste datum van betaling: ")
                    + direct::dmy(h.factdatum.addDays(m_pc.fcvar.paymentTermDays())));
        m_row += 1.2;
        break;
    default:
        break;
    }
}

FooterResult DutchBody::print()
{
    const QStringList remarkLines = documents::directRemarkLines(m_pc.header.factopm);
    m_job.beginDocument();
    m_row = txtprinb(m_pc, m_layout, m_job);
    heads();
    m_row += 1.2;
    rule();
    m_row += 1;
    for (const documents::DocumentLine &l : m_pc.lines)
        line(l);
    remarks(remarkLines);
    payment();
    const documents::VatSums sums = documents::sumByVatClass(m_pc.lines);
    return txtprine(m_pc, m_layout, m_job, m_row, sums);
}

} // namespace

FooterResult printDutch(const PrintContext &pc, print::PrintJob &job)
{
    return DutchBody(pc, job).print();
}

} // namespace printing
