#pragma once

#include <QDate>
#include <QList>
#include <QString>

namespace app {
class RunContext;
}
namespace print {
class PrintJob;
}
namespace store {
class WorkArea;
}

// The report of a batch transfer (`carpassp`): the readings just sent, as a table drawn with
// the box characters of the old print font.
namespace carpass {

struct SentReading
{
    QString chassis; // as queued, 17 characters at most
    QString km;      // the seven stored digits
    QString datum;   // YYYYMMDD
};

struct TransferReport
{
    QDate day;
    QString senderId;
    QString btwnummer;
    QList<SentReading> readings;
};

// The queue's live readings in queue order.
QList<SentReading> sentReadings(store::WorkArea &queue);

// The table's lines, borders included, each of the same width.
QStringList reportTableLines(const QList<SentReading> &readings);

void drawTransferReport(print::PrintJob &job, const TransferReport &report);

// Prints it on the configured printer (the default one when none is named), or, when the
// configuration prints to PDF only, to carpass/carpass<yyyymmdd>.pdf, replaced and shown.
// False, after saying why, when the output could not be made.
bool printTransferReport(app::RunContext &ctx, const TransferReport &report);

} // namespace carpass
