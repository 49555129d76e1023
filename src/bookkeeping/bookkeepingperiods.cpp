/*
 * Works out the periods and years the dialogs propose, from the current day alone. Most step back
 * some days first, so that early in a new period the previous one is still offered. Nothing is
 * stored between calls.
 */
#include "bookkeeping/bookkeepingperiods.h"

namespace printing {

namespace {

Period quarter(int year, int number)
{
    // Quarter 2 starts in month 3 * 2 - 2 = 4; three months on, less a day, is 30 June.
    const QDate first(year, 3 * number - 2, 1);
    return {first, first.addMonths(3).addDays(-1)};
}

Period wholeYear(int year)
{
    return {QDate(year, 1, 1), QDate(year, 12, 31)};
}

} // namespace

DeclarationProposal declarationProposal(const QDate &today)
{
    // 10 April goes back to 20 March and gives quarter 1; 25 April goes back to 4 April and gives
    // the whole year.
    const QDate d = today.addDays(-21);
    if (d.month() % 3 == 0) {
        const int number = d.month() / 3;
        return {quarter(d.year(), number), DeclarationOption(number - 1)};
    }
    return {wholeYear(today.year()), DeclarationOption::Year};
}

Period declarationOption(DeclarationOption option, const QDate &today)
{
    switch (option) {
    case DeclarationOption::Quarter1:
    case DeclarationOption::Quarter2:
    case DeclarationOption::Quarter3:
        return quarter(today.year(), int(option) + 1);
    case DeclarationOption::Quarter4:
        // On 10 January this is last year's fourth quarter.
        return quarter(today.addDays(-21).year(), 4);
    case DeclarationOption::Year:
        break;
    }
    // On 25 January, 30 days back is 26 December, so last year is given.
    return wholeYear(today.addDays(-30).year());
}

int listingYear(const QDate &today)
{
    // 31 March 2023 gives 2022, 1 April 2023 gives 2023.
    return today.addDays(-90).year();
}

QDate cashStart(const QDate &today)
{
    return today.addDays(-8);
}

Period articlesProposal(const QDate &today)
{
    switch (today.month()) {
    case 1:
        // From any day in January, 35 days back falls in the previous year.
        return quarter(today.addDays(-35).year(), 4);
    case 4:
    case 7:
    case 10:
        // April gives quarter 1, July 2 and October 3.
        return quarter(today.year(), (today.month() - 1) / 3);
    default:
        break;
    }
    return wholeYear(today.year());
}

Period cutAtToday(Period period, const QDate &today)
{
    // The start is left alone and may end up after the end; the caller must check that.
    if (period.to.isValid() && period.to > today)
        period.to = today;
    return period;
}

} // namespace printing
