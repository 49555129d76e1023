#pragma once

// The Dutch direct print on a recorder: a print context written in the test, the pieces or the
// whole body drawn on a job, the texts read back at the Part's rows and columns (the left
// margin of the default configuration, 2, is added by the fixture).

#include "config/fcvar.h"
#include "gtest_printers.h"
#include "platform/print/printjob.h"
#include "platform/print/recorder.h"
#include "printing/directprint.h"
#include "testutil.h"

#include <gtest/gtest.h>

#include <memory>

namespace dutchtest {

constexpr double Q = 2;

inline documents::DocumentLine line(const char *aantal,
                                    const char *arteuros,
                                    const char *artkort = "0",
                                    const char *artbtw = "21",
                                    const char *beschrijf = "Onderdeel",
                                    const char *artikel = "ART")
{
    documents::DocumentLine l;
    l.artikel = QString::fromLatin1(artikel);
    l.aantal = dec(aantal);
    l.arteuros = dec(arteuros);
    l.artkort = dec(artkort);
    l.artbtw = dec(artbtw);
    l.beschrijf = QString::fromLatin1(beschrijf);
    return l;
}

inline printing::PrintContext invoice()
{
    printing::PrintContext pc;
    pc.tarvdir = QStringLiteral("/nonexistent-install");
    pc.fcvar = config::defaultFcVar();
    pc.zoekfc = 20240001;
    pc.header.factnr = 20240001;
    pc.header.factdatum = QDate(2024, 3, 15);
    pc.header.klantnaam = QStringLiteral("Jan Peeters");
    pc.header.straat = QStringLiteral("Kerkstraat 1");
    pc.header.plaats = QStringLiteral("2000 Antwerpen");
    pc.header.klantbtw = QStringLiteral("BE0123456749");
    pc.header.merk = QStringLiteral("Opel Astra  ");
    pc.header.chassisnr = QStringLiteral("W0L000051T2123456");
    pc.header.nummerpl = QStringLiteral("1-ABC-123");
    pc.header.fckm = 85000;
    pc.header.self = QStringLiteral("D");
    return pc;
}

class DutchPrint : public ::testing::Test
{
protected:
    DutchPrint() { fresh(); }
    // A new recorder and job, for the next case of a table.
    void fresh()
    {
        job.reset();
        recorder = std::make_unique<print::Recorder>();
        job = std::make_unique<print::PrintJob>(*recorder);
    }

    std::unique_ptr<print::Recorder> recorder;
    std::unique_ptr<print::PrintJob> job;

    // The text at the Part's row and column (the margin added) on the page; "<none>" if none.
    QString at(double row, double col, int page = 1) const
    {
        const print::TextItem *t = recorder->textAt(page, row, col + Q);
        return t ? t->text : QStringLiteral("<none>");
    }
    const print::TextItem *find(const QString &text, int page = 0) const
    {
        for (const print::TextItem &t : recorder->texts)
            if (t.text == text && (page == 0 || t.page == page))
                return &t;
        return nullptr;
    }
    int count(const QString &text) const
    {
        int n = 0;
        for (const print::TextItem &t : recorder->texts)
            n += t.text == text;
        return n;
    }
};

} // namespace dutchtest
