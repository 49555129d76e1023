#pragma once

// A run for the used-car order form and the delivery note: the sale's run (the buyer Jan
// Peeters, two cars in stock) with a fixed day, the order templates of the source tree, and
// an output that draws every job on a recorder.

#include "app/clock.h"
#include "platform/print/printjob.h"
#include "platform/print/recorder.h"
#include "usedcars_selling_fixture.h"

#include <QDir>
#include <QFile>

#include <memory>

namespace ordertest {

using namespace sellingtest;

// Each selected device gets one job on a recorder of its own, kept once the job ends.
class RecordingOutput : public printing::DocumentOutput
{
public:
    bool rptprint(app::RunContext &) override { return false; }
    bool rptprintb(app::RunContext &) override { return false; }
    bool txtprint(app::RunContext &) override { return false; }
    bool fraprint(app::RunContext &) override { return false; }
    bool printOnJob(app::RunContext &ctx, const JobPrinter &printer, const JobStorer &) override
    {
        if (!m_job) {
            jobs.append(std::make_shared<print::Recorder>());
            m_job = std::make_unique<print::PrintJob>(*jobs.last());
        }
        m_job->beginDocument();
        ++copies;
        return printer(ctx, *m_job);
    }
    bool pdfPrinterInstalled(app::RunContext &) override { return true; }
    bool select(app::RunContext &ctx, const printing::OutputDevice &device) override
    {
        if (refuse)
            return false;
        reset(ctx);
        selected << device;
        m_device = device;
        return true;
    }
    void reset(app::RunContext &) override
    {
        if (m_job)
            m_job->finish();
        m_job.reset();
        m_device = {};
    }
    printing::OutputDevice current() const override { return m_device; }

    // Every text of the job, a line each: row, column, text.
    static QStringList texts(const print::Recorder &r)
    {
        QStringList out;
        for (const print::TextItem &t : r.texts)
            out << QString::fromLatin1("%1 %2 %3").arg(t.row).arg(t.col).arg(t.text);
        return out;
    }

    bool refuse = false;
    int copies = 0;
    QList<printing::OutputDevice> selected;
    QList<std::shared_ptr<print::Recorder>> jobs;

private:
    printing::OutputDevice m_device;
    std::unique_ptr<print::PrintJob> m_job;
};

class FixedDay : public app::Clock
{
public:
    QDate today() const override { return day; }
    QDate day{2026, 5, 4};
};

class OrderFixture : public SellingFixture
{
protected:
    void SetUp() override
    {
        SellingFixture::SetUp();
        ctx->services.documentOutput = servicestest::borrowed<printing::DocumentOutput>(recording);
        ctx->services.clock = std::shared_ptr<app::Clock>(&clock, [](app::Clock *) {});
        const QString reports = dir.filePath(QStringLiteral("reports"));
        QDir().mkpath(reports);
        for (const char *name : {"okkbest.rpt", "okkbese.rpt"})
            ASSERT_TRUE(QFile::copy(QStringLiteral(TARV_TEST_SCRIPTS "/../reports/")
                                            + QString::fromLatin1(name),
                                    reports + u'/' + QString::fromLatin1(name)));
        cars().go(car);
    }

    // The buyer picked and confirmed, then `screen` on the data screen (which presses `button`
    // unless it closed it), then the new stock list closed.
    void script(const std::function<void(FormModel &)> &screen, const char *button = "print")
    {
        startDialog({{"zklant", "Peeters"}});
        host.list([](ListModel &l) { l.click(0); });
        press("verder");
        host.form([screen, button](FormModel &f) {
            screen(f);
            if (!f.isClosed())
                f.press(QString::fromLatin1(button));
        });
        scriptStockListClosed();
    }

    void setCar(const QList<std::pair<QString, store::Value>> &fields)
    {
        ctx->workAreas().use(app::slot::okkazie, QStringLiteral("okkazie"));
        cars().go(car);
        for (const auto &[name, value] : fields)
            ASSERT_TRUE(cars().replace(name, value).ok()) << s(name);
    }
    void setBuyer(const QList<std::pair<QString, store::Value>> &fields)
    {
        ctx->workAreas().use(app::slot::klanten, QStringLiteral("klanten"));
        klanten().go(buyer);
        for (const auto &[name, value] : fields)
            ASSERT_TRUE(klanten().replace(name, value).ok()) << s(name);
    }
    // The stock list leaves `okkazie` closed; a next run starts on the car again.
    void onCar(quint32 recno)
    {
        ctx->workAreas().use(app::slot::fcvar, QStringLiteral("fcvar"));
        ctx->workAreas().use(app::slot::okkazie, QStringLiteral("okkazie"));
        cars().go(recno);
        ctx->workAreas().select(app::slot::okkazie);
    }

    QString allText(int job = -1) const
    {
        if (recording.jobs.isEmpty())
            return {};
        const print::Recorder &r = *recording.jobs.at(job < 0 ? recording.jobs.size() - 1 : job);
        QStringList out;
        for (const print::TextItem &t : r.texts)
            out << t.text;
        return out.join(u'\n');
    }

    RecordingOutput recording;
    FixedDay clock;
};

} // namespace ordertest
