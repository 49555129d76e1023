#pragma once

#include "platform/print/printjob.h"
#include "platform/report/data.h"
#include "platform/report/template.h"

#include <QString>
#include <QStringList>

// The band engine: runs a template over its data. A run starts on a page of its own: the
// title and the page header, then for every row the footers of the groups that end and the
// headers of those that begin, and the detail band; at the end the last group footers and
// the summary. A band that does not fit above the page footer goes to a new page, which
// repeats the page header and the headers of the groups marked repeat. Label templates lay
// the detail band out across and down instead.
namespace report {

struct RunOptions
{
    bool decimalComma = false; // numbers with a comma before their decimals
};

// Prints the run into the job. False with "file:line: why" when the template reads a name that
// the data does not have (nothing is printed then) or an expression fails during the run.
bool render(const Template &report,
            const Data &data,
            print::PrintJob &job,
            const RunOptions &options = {},
            QString *error = nullptr);

// The plain-text rendering: one line a row, one character a column, all pages run together
// (the page header once at the top, the page footer once at the end).
bool renderLines(const Template &report,
                 const Data &data,
                 QStringList *lines,
                 const RunOptions &options = {},
                 QString *error = nullptr);
// The same as a Windows-1252 text file with CR LF after every line, replacing the file only
// when complete.
bool writeText(const QString &path,
               const Template &report,
               const Data &data,
               const RunOptions &options = {},
               QString *error = nullptr);

} // namespace report
