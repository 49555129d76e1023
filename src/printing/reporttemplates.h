#pragma once

#include "printing/reportvariables.h"

#include <QList>
#include <QString>

// Which templates print a document, in which order, each fed with which lines.
namespace printing {

// What the choice reads of the document and the configuration.
struct ReportDocument
{
    bool quoteBook = false;
    bool french = false;       // the header's `frans`
    bool articleCodes = false; // `eserver` position 10
    bool conditions = false;   // `eserver` position 11: the sales conditions
    bool generalMode = false;  // `fcvar.autobeh` off
    bool noVehicle = false;    // the header's `merk` and `chassisnr` both blank
    QString letter;            // `eserver` position 19, empty for none
    int printnum = 1;          // copies still to print, this one included
    int pages = 1;             // the last page of the lines
};

// One template run. `page` 0 feeds every line of the document, else the lines of that page.
// A name in a lettered family ("factuua2") has the base family's name ("factuur2") as
// `fallback`, printed when the garage has no template of its own for that letter.
struct TemplateRun
{
    QString name;
    int page = 0;
    QString fallback;

    bool operator==(const TemplateRun &) const = default;
};

QList<TemplateRun> reportTemplates(const ReportDocument &doc, ReportSet set);

inline const QString ConditionsTemplate = QStringLiteral("verkoopsvwd");

} // namespace printing
