#include "printing/reporttemplates.h"

#include <functional>

namespace printing {

namespace {

using Test = std::function<bool(const ReportDocument &)>;

bool quote(const ReportDocument &d)
{
    return d.quoteBook;
}
bool quoteWithCodes(const ReportDocument &d)
{
    return d.quoteBook && d.articleCodes;
}
bool quoteFrench(const ReportDocument &d)
{
    return d.quoteBook && d.french;
}
bool invoiceWithCodes(const ReportDocument &d)
{
    return !d.quoteBook && d.articleCodes;
}
// Letter "g" is a family of its own that also serves French documents.
bool invoiceFrench(const ReportDocument &d)
{
    return !d.quoteBook && d.french && d.letter.compare(u"g", Qt::CaseInsensitive) != 0;
}
bool invoiceFrenchAnyLetter(const ReportDocument &d)
{
    return !d.quoteBook && d.french;
}
bool any(const ReportDocument &)
{
    return true;
}

// One row of a choice: the first whose test passes decides. A name beginning with '*' is
// the invoice family's ("factuur" or "factuu" with the layout letter) followed by the rest.
struct OnePage
{
    Test test;
    const char *name;
    bool conditions; // the sales conditions may follow
};
struct Pages
{
    Test test;
    const char *first;
    const char *middle; // nullptr: the standard set has none, the VAT-per-line set no middle pages
    const char *last;
    bool conditions;
};

// The standard set: up to 8 pages.
const QList<OnePage> &standardOnePage()
{
    static const QList<OnePage> rows{
            {quoteWithCodes, "offerte2c", false},
            {quoteFrench, "offerte2f", false},
            {[](const ReportDocument &d) { return d.quoteBook && d.generalMode; },
             "offerte2alg",
             false},
            {quote, "offerte2", false},
            {invoiceWithCodes, "*2c", false},
            {invoiceFrench, "factuur2f", true},
            {[](const ReportDocument &d) { return d.generalMode; }, "factuur2alg", false},
            {any, "*2", true},
    };
    return rows;
}
const QList<Pages> &standardPages()
{
    // French invoices of more than two pages go through a French middle page of their own.
    static const QList<Pages> rows{
            {quote, "offerte1", "offerte1i", "offerte3", false},
            {invoiceWithCodes, "*1c", "*1ci", "*3c", true},
            {invoiceFrench, "factuur1f", "factuur1fi", "factuur3f", true},
            {any, "*1", "*1i", "*3", true},
    };
    return rows;
}

// The VAT-per-line set: two pages at most, fixed names.
const QList<OnePage> &vatPerLineOnePage()
{
    static const QList<OnePage> rows{
            {quoteWithCodes, "offerte2c", false},
            {quoteFrench, "offerte2f", false},
            {quote, "offerte2", false},
            // A French document's last copy goes on to its French template.
            {[](const ReportDocument &d) {
                 return invoiceWithCodes(d) && (!d.french || d.printnum > 1);
             },
             "factuur2c",
             false},
            {invoiceFrenchAnyLetter, "factuur2fbtw", true},
            {[](const ReportDocument &d) { return d.noVehicle; }, "factuur2algbtw", false},
            {any, "factuur2btw", true},
    };
    return rows;
}
const QList<Pages> &vatPerLinePages()
{
    static const QList<Pages> rows{
            {quote, "offerte1", nullptr, "offerte3", false},
            {invoiceWithCodes, "factuur1c", nullptr, "factuur3c", false},
            {invoiceFrenchAnyLetter, "factuur1fbtw", nullptr, "factuur3fbtw", true},
            {any, "factuur1btw", nullptr, "factuur3btw", true},
    };
    return rows;
}

TemplateRun run(const char *name, int page, const ReportDocument &d)
{
    TemplateRun r;
    r.page = page;
    const QString n = QString::fromLatin1(name);
    if (!n.startsWith(u'*')) {
        r.name = n;
        return r;
    }
    const QString suffix = n.mid(1);
    r.name = (d.letter.isEmpty() ? QStringLiteral("factuur") : QStringLiteral("factuu") + d.letter)
             + suffix;
    if (!d.letter.isEmpty())
        r.fallback = QStringLiteral("factuur") + suffix;
    return r;
}

template<class Row>
const Row &first(const QList<Row> &rows, const ReportDocument &d)
{
    for (const Row &row : rows) {
        if (row.test(d))
            return row;
    }
    return rows.back(); // the last row takes any document
}

} // namespace

QList<TemplateRun> reportTemplates(const ReportDocument &d, ReportSet set)
{
    const bool standard = set == ReportSet::Standard;
    QList<TemplateRun> runs;
    if (d.pages <= 1) {
        const OnePage &row = first(standard ? standardOnePage() : vatPerLineOnePage(), d);
        runs.append(run(row.name, 0, d));
        // Copies before the last run on without the conditions.
        if (row.conditions && d.conditions && d.printnum <= 1)
            runs.append({ConditionsTemplate, 0, {}});
        return runs;
    }
    const Pages &row = first(standard ? standardPages() : vatPerLinePages(), d);
    runs.append(run(row.first, 1, d));
    for (int page = 2; page < d.pages && row.middle; ++page)
        runs.append(run(row.middle, page, d));
    runs.append(run(row.last, d.pages, d));
    if (row.conditions && d.conditions)
        runs.append({ConditionsTemplate, 0, {}});
    return runs;
}

} // namespace printing
