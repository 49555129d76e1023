/*
 * Walks a template's bands or labels over the rows and sends their items to a print job at
 * computed positions. Run first checks the names the template reads, then bands() or labels()
 * selects the rows one by one; place() breaks pages and draw() evaluates and prints. Run is also
 * the Scope that expressions read from, so the selected row, the totals and the page number must
 * be right before anything is evaluated. The first error lands in m_error and stops the loops. The
 * plain-text functions use the same Run with a text target and no page bottom.
 */
#include "platform/report/engine.h"

#include "platform/fileutil.h"
#include "platform/print/texttarget.h"
#include "platform/report/picture.h"
#include "platform/textfile.h"

#include <QDir>
#include <QFileInfo>

#include <limits>

namespace report {

namespace {

// Absorbs rounding in summed heights: 0.1 + 0.2 comes out just above 0.3 and would otherwise push
// a band that fits exactly to the next page.
constexpr double kEpsilon = 1e-9;

// A text item takes one row: the line breaks of a memo print as blanks, so its words stay apart.
QString oneRow(QString text)
{
    // The pair goes first, or a CR LF would turn into two blanks.
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text;
}

class Run : public Scope
{
public:
    Run(const Template &report,
        const Data &data,
        print::PrintJob &job,
        RunOptions options,
        bool unpaged)
        : t(report)
        , d(data)
        , job(job)
        , o(options)
        , unpaged(unpaged)
    {
        for (int i = 0; i < t.totals.size(); ++i)
            m_totals.append(store::Decimal());
    }

    bool run(QString *error)
    {
        // Deselects the rows, so that the check and a run without rows don't read a record left
        // current earlier.
        if (d.rows)
            d.rows->select(-1);
        if (check()) {
            if (t.labels)
                labels();
            else
                bands();
        }
        if (error)
            *error = m_error;
        return m_error.isEmpty();
    }

    // Scope
    std::optional<Value> name(const QString &name) const override
    {
        // When a name occurs more than once, the row's fields win over totals, and totals over
        // variables.
        if (d.rows && d.rows->has(name))
            return d.rows->value(name);
        for (int i = 0; i < t.totals.size(); ++i) {
            if (t.totals[i].name == name)
                return m_totals[i];
        }
        if (d.variables.has(name))
            return d.variables.value(name);
        return std::nullopt;
    }
    std::optional<Value> variable(const QString &name) const override
    {
        if (d.variables.has(name))
            return d.variables.value(name);
        return std::nullopt;
    }
    std::optional<Value> field(const QString &alias, const QString &field) const override
    {
        // A table registered under the alias settles the matter: if it lacks the field, the rows
        // are not tried, even under the same alias.
        if (const Record *r = d.tables.value(alias)) {
            if (r->has(field))
                return r->value(field);
            return std::nullopt;
        }
        if (d.rows && d.rows->alias().compare(alias, Qt::CaseInsensitive) == 0
            && d.rows->has(field))
            return d.rows->value(field);
        return std::nullopt;
    }
    bool isArray(const QString &name) const override { return d.variables.isArray(name); }
    std::optional<Value> element(const QString &array, qint64 index) const override
    {
        // Elements count from 1, so index 1 reads a->at(0); 0 or an index past the end gives no
        // value.
        const QList<Value> *a = d.variables.array(array);
        if (!a || index < 1 || index > a->size())
            return std::nullopt;
        return a->at(index - 1);
    }
    int page() const override { return m_page; }
    bool decimalComma() const override { return o.decimalComma; }

private:
    void fail(int line, const QString &why)
    {
        if (m_error.isEmpty())
            m_error = QStringLiteral("%1:%2: %3").arg(t.file).arg(line).arg(why);
    }
    bool failed() const { return !m_error.isEmpty(); }

    void checkOne(const Expression &e, int line)
    {
        if (!failed()) {
            const QString why = e.unknownName(*this);
            if (!why.isEmpty())
                fail(line, why);
        }
    }
    // Runs before beginDocument(), so an unknown name ends the run with nothing printed.
    bool check()
    {
        for (const Group &g : t.groups)
            checkOne(g.key, g.line);
        for (const Total &total : t.totals)
            checkOne(total.value, total.line);
        for (const Band &b : t.bands) {
            checkOne(b.when, b.line);
            for (const Item &i : b.items) {
                checkOne(i.value, i.line);
                checkOne(i.when, i.line);
            }
        }
        return !failed();
    }

    Value eval(const Expression &e, int line)
    {
        QString why;
        Value v = e.evaluate(*this, &why);
        if (!why.isEmpty())
            fail(line, why);
        return v;
    }
    bool shown(const Expression &when, int line)
    {
        return when.isNull() || isTrue(eval(when, line));
    }

    QString imagePath(const QString &name) const
    {
        const QFileInfo info(name);
        const QString dir = info.isAbsolute() ? info.absolutePath() : d.bitmapDir;
        const QString exact = QDir(dir).filePath(info.isAbsolute() ? info.fileName() : name);
        if (QFileInfo::exists(exact))
            return exact;
        // The bitmaps come from an installation where letter case did not matter.
        const QString found = platform::files::findFile(QFileInfo(exact).absolutePath(),
                                                        QFileInfo(exact).fileName());
        return found.isEmpty() ? exact : found;
    }

    void draw(const Band &b, double row0, double col0)
    {
        for (const Item &i : b.items) {
            if (failed() || !shown(i.when, i.line))
                continue;
            switch (i.kind) {
            case Item::Kind::Text: {
                const Value v = eval(i.value, i.line);
                job.text(row0 + i.row,
                         col0 + i.col,
                         oneRow(applyPicture(v, i.picture, o.decimalComma)),
                         i.font,
                         i.align,
                         i.width);
                break;
            }
            case Item::Kind::Image: {
                const QString name = display(eval(i.value, i.line), false).trimmed();
                if (!name.isEmpty())
                    job.image(row0 + i.row, col0 + i.col, i.rows, i.cols, imagePath(name), i.fit);
                break;
            }
            case Item::Kind::Line:
                // For a line, rows and cols are its end point within the band and shift along with
                // it; a box passes them on unshifted, as its size.
                job.line(row0 + i.row, col0 + i.col, row0 + i.rows, col0 + i.cols, i.weight);
                break;
            case Item::Kind::Box:
                job.box(row0 + i.row, col0 + i.col, i.rows, i.cols, i.weight);
                break;
            }
        }
    }

    // Bands

    double footerHeight() const
    {
        // The footer's height is kept free even on pages where its condition hides it.
        const Band *f = t.band(Band::Kind::PageFooter);
        return f ? f->height : 0;
    }
    double bodyBottom() const
    {
        // With bottom 60 and a footer of 3, bands may reach down to row 57; unpaged, every band
        // fits.
        return unpaged ? std::numeric_limits<double>::infinity() : t.bottom - footerHeight();
    }

    // Prints the band at the current row when it is shown, after a page break when it does
    // not fit; what to do just before it is drawn, such as adding to the totals, goes in
    // `before`.
    template<class Before>
    void place(const Band *b, Before before)
    {
        // A hidden or absent band still runs `before`, so a row counts in the totals even when the
        // detail band doesn't print.
        if (!b || failed() || !shown(b->when, b->line)) {
            before();
            return;
        }
        // Breaks only below the start of the body: a band taller than a whole page prints on a
        // fresh one instead of causing endless page breaks.
        if (m_y + b->height > bodyBottom() + kEpsilon && m_y > m_bodyStart + kEpsilon)
            newPage();
        // Comes after the break, so that the old page's footer and page totals don't yet include
        // this row.
        before();
        draw(*b, m_y, 0);
        m_y += b->height;
    }
    void place(const Band *b)
    {
        place(b, [] {});
    }

    void pageTop()
    {
        m_y = t.top;
        // Equal to m_y here, so that place() can't break the page for the title and call pageTop()
        // again.
        m_bodyStart = m_y;
        if (m_page == 1)
            place(t.band(Band::Kind::Title));
        // Drawn directly, not through place(), as a page break here would start yet another page
        // top.
        if (const Band *h = t.band(Band::Kind::PageHeader); h && shown(h->when, h->line)) {
            draw(*h, m_y, 0);
            m_y += h->height;
        }
        // Only the levels below m_open have had their header printed and are still running.
        for (int level = 0; level < m_open && level < t.groups.size(); ++level) {
            if (!t.groups[level].repeat)
                continue;
            const Band *gh = t.band(Band::Kind::GroupHeader, t.groups[level].name);
            if (gh && shown(gh->when, gh->line)) {
                draw(*gh, m_y, 0);
                m_y += gh->height;
            }
        }
        m_bodyStart = m_y;
    }

    void pageEnd()
    {
        if (const Band *f = t.band(Band::Kind::PageFooter); f && shown(f->when, f->line))
            draw(*f, unpaged ? m_y : t.bottom - f->height, 0);
        // Comes after the footer, which may still print the page's totals.
        reset(QStringLiteral("page"));
    }

    void newPage()
    {
        pageEnd();
        job.eject();
        ++m_page;
        pageTop();
    }

    void reset(const QString &scope)
    {
        for (int i = 0; i < t.totals.size(); ++i) {
            if (t.totals[i].reset == scope)
                m_totals[i] = store::Decimal();
        }
    }

    void accumulate()
    {
        for (int i = 0; i < t.totals.size(); ++i) {
            const Total &total = t.totals[i];
            const store::Decimal add = total.kind == Total::Kind::Count
                                               ? store::Decimal(1)
                                               : eval(total.value, total.line).toDecimal();
            m_totals[i] = m_totals[i].toDecimal() + add;
        }
    }

    void footers(int downTo)
    {
        // Innermost group first. While a footer is placed its group still counts as open, so a
        // page break can repeat its header; its totals are cleared only after the footer has read
        // them.
        for (int level = int(t.groups.size()) - 1; level >= downTo && !failed(); --level) {
            m_open = level + 1;
            place(t.band(Band::Kind::GroupFooter, t.groups[level].name));
            m_open = level;
            reset(t.groups[level].name);
        }
    }

    void bands()
    {
        job.beginDocument();
        m_page = 1;
        pageTop();
        const int n = d.rows ? d.rows->size() : 0;
        const int levels = int(t.groups.size());
        QStringList keys;
        for (int i = 0; i < n && !failed(); ++i) {
            d.rows->select(i);
            QStringList now;
            for (const Group &g : t.groups)
                now << display(eval(g.key, g.line), false);
            int changed = 0;
            if (i > 0) {
                // The first differing key ends that level and those inside it: from keys A, 1 to
                // A, 2 changed is 1, so only the inner group ends; from A, 2 to B, 2 it is 0 and
                // both end.
                while (changed < levels && now[changed] == keys[changed])
                    ++changed;
                if (changed < levels) {
                    // The footers must read the last row of the groups that end, so the previous
                    // row is selected while they print.
                    d.rows->select(i - 1);
                    footers(changed);
                    d.rows->select(i);
                }
            }
            for (int level = changed; level < levels && !failed(); ++level) {
                // Set before newPage(), so that the new page doesn't repeat the header about to be
                // printed.
                m_open = level;
                if (t.groups[level].newPage && i > 0)
                    newPage();
                place(t.band(Band::Kind::GroupHeader, t.groups[level].name));
                m_open = level + 1;
            }
            keys = now;
            place(t.band(Band::Kind::Detail), [this] { accumulate(); });
        }
        // Without rows no group was opened, so no group footer is due; the summary and the page
        // footer can still print.
        if (n > 0 && !failed()) {
            d.rows->select(n - 1);
            footers(0);
        }
        place(t.band(Band::Kind::Summary));
        if (!failed())
            pageEnd();
    }

    void labels()
    {
        const Labels &l = *t.labels;
        const Band *detail = t.band(Band::Kind::Detail);
        const int perPage = l.across * l.down;
        job.beginDocument();
        m_page = 1;
        int placed = 0;
        const int n = d.rows ? d.rows->size() : 0;
        for (int i = 0; i < n && detail && !failed(); ++i) {
            d.rows->select(i);
            // A label left out takes no slot and adds nothing to the totals.
            if (!shown(detail->when, detail->line))
                continue;
            const int slot = placed % perPage;
            // Ejects only when another label needs room, so a full last page isn't followed by an
            // empty one.
            if (slot == 0 && placed > 0) {
                job.eject();
                ++m_page;
            }
            accumulate();
            // Slots fill across, then down: with 3 across, slot 4 is the second label of the
            // second row.
            draw(*detail,
                 l.top + (slot / l.across) * l.height,
                 l.left + (slot % l.across) * l.width);
            ++placed;
        }
    }

    const Template &t;
    const Data &d;
    print::PrintJob &job;
    RunOptions o;
    bool unpaged;
    QList<Value> m_totals;
    QString m_error;
    int m_page = 0;
    double m_y = 0;
    double m_bodyStart = 0;
    int m_open = 0; // the group levels whose header has been printed
};

} // namespace

bool render(const Template &report,
            const Data &data,
            print::PrintJob &job,
            const RunOptions &options,
            QString *error)
{
    // Finishing or abandoning the job is left to the caller, also after a failure.
    return Run(report, data, job, options, false).run(error);
}

bool renderLines(const Template &report,
                 const Data &data,
                 QStringList *lines,
                 const RunOptions &options,
                 QString *error)
{
    print::TextTarget target;
    print::PrintJob job(target);
    if (!Run(report, data, job, options, true).run(error)) {
        job.abandon();
        return false;
    }
    job.finish();
    if (lines)
        *lines = target.lines();
    return true;
}

bool writeText(const QString &path,
               const Template &report,
               const Data &data,
               const RunOptions &options,
               QString *error)
{
    // Renders everything before the file is touched, so a failed run leaves an existing file
    // unchanged.
    QStringList lines;
    if (!renderLines(report, data, &lines, options, error))
        return false;
    return platform::textfile::write(path, lines, platform::textfile::LineBreak::After, error);
}

} // namespace report
