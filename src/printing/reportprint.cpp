/*
 * Prints the current document through a series of report templates, after storing the values the
 * print derives. All four public functions go through printThroughReports: it gives each line a
 * page, computes the totals, stores both, and with a job also builds the variables and the list of
 * templates for printRuns to render. Storing comes first because the templates read header and
 * lines from the work areas. A failed store is only logged and printing goes on, whereas a
 * template failure ends the print. Either way slot 1 is put back on the document.
 */
#include "printing/reportprint.h"

#include "app/eventlog.h"
#include "app/runcontext.h"
#include "documents/docstore.h"
#include "platform/fileutil.h"
#include "platform/print/printjob.h"
#include "platform/report/engine.h"
#include "platform/report/parser.h"
#include "printing/reporttemplates.h"
#include "printing/reportvariables.h"
#include "store/storelog.h"
#include "store/unitofwork.h"

#include <QDir>
#include <QHash>

#include <map>
#include <optional>

namespace printing {

namespace {

using store::Error;

// The line rows of a run with the line's net amount `bedrag` beside the table's fields.
class LineRows : public report::RowSource
{
public:
    LineRows(store::WorkArea &lines, QList<quint32> records)
        : m_rows(lines, std::move(records))
    {}
    QString alias() const override { return m_rows.alias(); }
    int size() const override { return m_rows.size(); }
    void select(int index) override { m_rows.select(index); }
    // `bedrag` is answered here before the table is asked, so a table field of that name would be
    // hidden.
    bool has(const QString &field) const override { return isAmount(field) || m_rows.has(field); }
    report::Value value(const QString &field) const override
    {
        if (!isAmount(field))
            return m_rows.value(field);
        // A null `factnr` gives a null amount instead of one computed from the row's other fields.
        if (m_rows.value(QStringLiteral("factnr")).isNull())
            return {};
        return documents::lineAmount(m_rows.value(QStringLiteral("aantal")).toDecimal(),
                                     m_rows.value(QStringLiteral("arteuros")).toDecimal(),
                                     m_rows.value(QStringLiteral("artkort")).toDecimal());
    }

private:
    // Letter case is ignored, so `BEDRAG` in a template reaches the computed amount as well.
    static bool isAmount(const QString &field)
    {
        return field.compare(u"bedrag", Qt::CaseInsensitive) == 0;
    }
    report::WorkAreaRows m_rows;
};

// The document's header as the templates read it: the plate is the one the print context
// prints (the alternative-plate print), the record keeps its own.
class HeaderRecord : public report::Record
{
public:
    HeaderRecord(const store::WorkArea &header, std::optional<QString> plate)
        : m_record(header)
        , m_plate(std::move(plate))
    {}
    bool has(const QString &field) const override { return m_record.has(field); }
    report::Value value(const QString &field) const override
    {
        // A plate that is present but empty still replaces the record's own; only an absent one
        // lets `nummerpl` through.
        if (m_plate && field.compare(u"nummerpl", Qt::CaseInsensitive) == 0)
            return report::Value(*m_plate);
        return m_record.value(field);
    }

private:
    report::WorkAreaRecord m_record;
    std::optional<QString> m_plate;
};

// The screens' language, used for messages and the log; the document's own language is `frans` in
// its header.
bool french(app::RunContext &ctx)
{
    return ctx.ui().language() == app::Language::French;
}

// The underscore keeps the parameter from hiding the function french, which the body calls.
void refuse(app::RunContext &ctx, const QString &dutch, const QString &french_)
{
    ctx.ui().message(french(ctx) ? french_ : dutch, app::Icon::Stop);
}

// The page of each counted line, by record.
using LinePages = QHash<quint32, int>;

// `pagina`, the totals and the cleared remark print lines, all or nothing.
Error storeBeforePrint(app::RunContext &ctx,
                       const PrintContext &pc,
                       const LinePages &pages,
                       const documents::DocumentTotals &totals,
                       bool clearRemarks)
{
    store::WorkAreas &areas = ctx.workAreas();
    store::WorkArea &header = areas.area(app::slot::header);
    store::WorkArea &lines = areas.area(app::slot::lines);
    // Each early return below lets `unit` go out of scope without a commit; that is what the
    // all-or-nothing rule rests on.
    store::UnitOfWork unit;
    if (Error e = unit.join(*header.table()))
        return e;
    if (lines.isOpen()) {
        if (Error e = unit.join(*lines.table()))
            return e;
    }
    // Records are announced to their table before a field in them is replaced, here the header and
    // further down the lines. A new write to another record needs the same.
    header.table()->willChange({header.recno()});
    QList<quint32> records;
    for (const documents::DocumentLine &line : pc.lines)
        records.append(line.recno);
    if (lines.isOpen() && !records.isEmpty()) {
        lines.table()->willChange(records);
        // The loop moves the lines area from record to record, so the position is kept here and
        // put back after the last line.
        const quint32 at = lines.recno();
        for (const documents::DocumentLine &line : pc.lines) {
            lines.go(line.recno);
            // `pages` was filled from the same pc.lines, so each lookup finds its entry; a missing
            // one would store page 0.
            if (Error e = lines.replace(u"pagina", pages.value(line.recno)))
                return e;
        }
        lines.go(at);
    }
    // These are the totals in the sign the header keeps, which for some types is the opposite of
    // what is printed; see reportAmounts.
    if (Error e = documents::storeTotals(header, totals))
        return e;
    // Without this, print lines left from an earlier remark would stay in the header after the
    // memo was emptied.
    if (clearRemarks) {
        for (const char16_t *field : {u"fcopm1", u"fcopm2", u"fcopm3"}) {
            if (Error e = header.replace(field, QString()))
                return e;
        }
    }
    return unit.commit();
}

// Reduces the context to the facts the template choice tests. `generalMode` is the reverse of
// `autobeh`, and `noVehicle` needs both `merk` and `chassisnr` blank after trimming, so one of
// them filled in is enough to make it false. `pages` is the capped last page, not the number of
// sheets the lines would need.
ReportDocument shape(const PrintContext &pc, int pages)
{
    const config::FcVar &f = pc.fcvar;
    ReportDocument d;
    d.quoteBook = pc.off;
    d.french = pc.header.frans;
    d.articleCodes = f.articleCodesOnDocument();
    d.conditions = f.conditionsOfSalePage();
    d.generalMode = !f.autobeh;
    d.noVehicle = pc.header.merk.trimmed().isEmpty() && pc.header.chassisnr.trimmed().isEmpty();
    d.letter = f.layoutLetter();
    d.printnum = pc.printnum;
    d.pages = pages;
    return d;
}

// The templates of the runs, by name; a lettered one the garage does not have is read from
// the base family, which the event log says once.
bool loadTemplates(app::RunContext &ctx,
                   const QList<TemplateRun> &runs,
                   std::map<QString, report::Template> *loaded)
{
    const QString dir = ctx.path(QStringLiteral("reports"));
    for (const TemplateRun &run : runs) {
        // Middle pages share a name, so a template is parsed once: a five-page document lists
        // `factuur1i` for pages 2, 3 and 4 but loads it a single time.
        if (loaded->count(run.name))
            continue;
        QString path = platform::files::findFile(dir, run.name + QStringLiteral(".rpt"));
        // Only names in a lettered family carry a fallback; for a fixed name an empty path goes
        // straight to the refusal below.
        if (path.isEmpty() && !run.fallback.isEmpty()) {
            path = platform::files::findFile(dir, run.fallback + QStringLiteral(".rpt"));
            if (!path.isEmpty()) {
                const QString missing = QDir(dir).filePath(run.name + QStringLiteral(".rpt"));
                store::logOnce(
                        [&ctx](const QString &line) { app::tolog(ctx, line); },
                        missing,
                        french(ctx)
                                ? QStringLiteral("Modèle %1 absent, %2 utilisé")
                                          .arg(QDir::toNativeSeparators(missing), run.fallback)
                                : QStringLiteral("Sjabloon %1 ontbreekt, %2 gebruikt")
                                          .arg(QDir::toNativeSeparators(missing), run.fallback));
            }
        }
        if (path.isEmpty()) {
            const QString file = QDir::toNativeSeparators(
                    QDir(dir).filePath(run.name + QStringLiteral(".rpt")));
            refuse(ctx,
                   QStringLiteral("Het sjabloon %1 ontbreekt. Het document is bewaard maar niet "
                                  "afgedrukt.")
                           .arg(file),
                   QStringLiteral("Le modèle %1 est introuvable. Le document est enregistré mais "
                                  "n'a pas été imprimé.")
                           .arg(file));
            return false;
        }
        QString error;
        std::optional<report::Template> tpl = report::loadTemplate(path, &error);
        if (!tpl) {
            refuse(ctx,
                   QStringLiteral("Fout in het sjabloon %1. Het document is bewaard maar niet "
                                  "afgedrukt.")
                           .arg(error),
                   QStringLiteral("Erreur dans le modèle %1. Le document est enregistré mais n'a "
                                  "pas été imprimé.")
                           .arg(error));
            return false;
        }
        // Kept under the run's own name even when the fallback file was read, because printRuns
        // looks the template up by `run.name`.
        loaded->emplace(run.name, std::move(*tpl));
    }
    return true;
}

bool printRuns(app::RunContext &ctx,
               print::PrintJob &job,
               const PrintContext &pc,
               const QList<TemplateRun> &runs,
               const LinePages &pages,
               const report::Variables &variables)
{
    std::map<QString, report::Template> templates;
    // All templates are loaded before the first is drawn, so a missing or faulty file for the last
    // page cannot leave a document half printed.
    if (!loadTemplates(ctx, runs, &templates))
        return false;
    store::WorkAreas &areas = ctx.workAreas();
    store::WorkArea &header = areas.area(app::slot::header);
    store::WorkArea &lines = areas.area(app::slot::lines);
    const HeaderRecord headerRecord(header, pc.plate);
    const report::WorkAreaRecord fcvarRecord(areas.area(app::slot::fcvar));
    const qint64 number = pc.header.factnr;
    for (const TemplateRun &run : runs) {
        const int page = run.page;
        // The conditions run over the document's own header: one page, whatever its lines.
        const bool conditions = run.name == ConditionsTemplate;
        // The document's own lines of the page, as printContext found them.
        QList<quint32> records;
        // Page 0 takes every counted line, page 2 only the lines mapped to 2. The conditions get
        // none, since their row comes from the header.
        for (const documents::DocumentLine &line : pc.lines) {
            const auto it = pages.find(line.recno);
            if (!conditions && it != pages.end() && (page == 0 || *it == page))
                records.append(line.recno);
        }
        LineRows rows(lines, std::move(records));
        std::optional<report::WorkAreaRows> document;
        if (conditions)
            document.emplace(header, [number](const store::WorkArea &h) {
                return !h.isDeleted() && h.number(u"factnr").toInt() == number;
            });
        report::Data data;
        // `data` keeps a plain pointer to the source of this run. Both candidates are locals of
        // the loop body declared before `data`, and must stay so to outlive the render call.
        data.rows = document ? static_cast<report::RowSource *>(&*document) : &rows;
        data.addTable(header.alias(), headerRecord);
        data.addTable(QStringLiteral("fcvar"), fcvarRecord);
        data.bitmapDir = QDir(pc.tarvdir).filePath(QStringLiteral("bitmaps"));
        // Each run starts from a fresh copy, so the `blad` set next does not carry over into the
        // following run.
        data.variables = variables;
        // One-page documents and the conditions run with page 0, which the template sees as `blad`
        // 1.
        data.variables.set(QStringLiteral("blad"), std::max(page, 1));
        QString error;
        // Earlier runs may have drawn their pages by now, so this message says the document was
        // not printed completely, where those of loadTemplates say it was not printed. The
        // remaining runs are skipped.
        if (!report::render(templates.at(run.name), data, job, {}, &error)) {
            refuse(ctx,
                   QStringLiteral("Fout in het sjabloon %1. Het document is bewaard maar niet "
                                  "volledig afgedrukt.")
                           .arg(error),
                   QStringLiteral("Erreur dans le modèle %1. Le document est enregistré mais n'a "
                                  "pas été imprimé entièrement.")
                           .arg(error));
            return false;
        }
    }
    return true;
}

// Slot 1 selected, in number order, on the document.
void backOnDocument(app::RunContext &ctx, qint64 number)
{
    // Storing and rendering use the work areas, so neither the selection nor the position of slot
    // 1 can be relied on by the time this is called.
    store::WorkAreas &areas = ctx.workAreas();
    areas.select(app::slot::header);
    documents::findDocument(areas.area(app::slot::header), number);
}

// Without a job only what is stored before drawing.
bool printThroughReports(app::RunContext &ctx, print::PrintJob *job, ReportSet set)
{
    store::WorkAreas &areas = ctx.workAreas();
    store::WorkArea &header = areas.area(app::slot::header);
    areas.select(app::slot::header);
    if (!header.isOpen() || header.eof())
        return false;
    // Taken once, before anything is stored; the pages, totals, variables and template choice
    // below all derive from this one reading and so agree with each other.
    const PrintContext pc = printContext(ctx);

    LinePages pages;
    // Lines are numbered from 1 in the order of pc.lines, and that position alone decides the
    // page. Lines beyond the set's last page are all mapped to that last page.
    int count = 0;
    for (const documents::DocumentLine &line : pc.lines)
        pages.insert(line.recno, reportPage(++count, set));
    // Without lines `count` is 0 and reportPage still answers 1, so an empty document prints as
    // one page.
    const int lastPage = reportPage(count, set);

    const ReportAmounts amounts = reportAmounts(pc);
    const documents::VatSums &bases = amounts.breakdown.bases;
    // The run's shared variables take the VAT bases in each case, also without a job or when the
    // store below fails.
    ctx.vars.excbtw = bases.standard;
    ctx.vars.zesbtw = bases.six;
    ctx.vars.nulbtw = bases.free;
    // The VAT-per-line set leaves the stored remark print lines alone, even when the memo is
    // empty.
    const bool clearRemarks = set == ReportSet::Standard && pc.header.factopm.isEmpty();
    // The pages are drawn either way; a header that cannot take its values is logged.
    if (const Error e = storeBeforePrint(ctx, pc, pages, amounts.stored, clearRemarks); !e.ok())
        app::tolog(ctx,
                   QStringLiteral("%1 %2: %3")
                           .arg(set == ReportSet::Standard ? QStringLiteral("rptprint")
                                                           : QStringLiteral("rptprintb"))
                           .arg(pc.header.factnr)
                           .arg(e.reason));

    bool printed = false;
    if (job) {
        const report::Variables variables = reportVariables(pc, set, amounts, lastPage);
        const QList<TemplateRun> runs = reportTemplates(shape(pc, lastPage), set);
        printed = printRuns(ctx, *job, pc, runs, pages, variables);
    }
    // Reached with and without a job and after a failed run, so the caller can count on the
    // position whatever the result.
    backOnDocument(ctx, pc.header.factnr);
    return printed;
}

} // namespace

bool rptprint(app::RunContext &ctx, print::PrintJob &job)
{
    return printThroughReports(ctx, &job, ReportSet::Standard);
}

// Differs from rptprint only in the set, which decides the page limit, the templates, several
// variables and whether remark print lines may be cleared.
bool rptprintb(app::RunContext &ctx, print::PrintJob &job)
{
    return printThroughReports(ctx, &job, ReportSet::VatPerLine);
}

// The result is dropped: without a job it is false whether or not the storing succeeded. A failure
// shows in the event log only.
void rptstore(app::RunContext &ctx)
{
    printThroughReports(ctx, nullptr, ReportSet::Standard);
}

void rptstoreb(app::RunContext &ctx)
{
    printThroughReports(ctx, nullptr, ReportSet::VatPerLine);
}

} // namespace printing
