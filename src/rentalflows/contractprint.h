#pragma once

#include <QString>
#include <QtGlobal>

namespace app {
class RunContext;
}
namespace print {
class PrintJob;
}

namespace rental {

inline const QString pdfUnavailableMessage = QStringLiteral(
        "Het huurcontract kan niet als PDF bewaard worden: er is geen PDF printer");

// facturen/huurcontract<nr>.pdf, below the install directory (no year folder).
QString contractPdfFile(qint64 huurnr);

// The current contract of slot 15 through the template "huurcont1" onto the job. A template
// that is missing or fails is said; false then.
bool printContractOnJob(app::RunContext &ctx, print::PrintJob &job);

// `printcontr`: the current contract once, on the configured paper printer or, with the
// configuration's PDF switch, into its PDF, which is shown and overwrites an earlier one.
// `zoekfc` becomes the contract's number; the contract stays current. True when printed.
bool printcontr(app::RunContext &ctx);

} // namespace rental
