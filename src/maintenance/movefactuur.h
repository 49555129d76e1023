#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace app {
class RunContext;
class Ui;
} // namespace app

namespace maintenance {

struct InvoicePeriod
{
    QDate from;
    QDate to;
};

// The invoice dates `jaartal` stands for: "ALL" in any case every year from 2000 to 2050, a
// year (blanks around it allowed) that year; nullopt for anything else.
std::optional<InvoicePeriod> invoicePeriod(const QString &jaartal);

// The year dialog of the move: offers jaartal and gives back the year typed, or "ALL"; blank
// when cancelled.
QString yearDialog(app::Ui &ui, const QString &jaartal);

// Moves the invoice PDFs written directly into facturen into the year folders of their invoice
// dates, for the year asked, highest invoice number first. A PDF already in its year folder is
// never written over: the move reports it and leaves both. Leaves factuur open in slot 1.
void movefactuur(app::RunContext &ctx);

} // namespace maintenance
