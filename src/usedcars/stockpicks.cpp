/*
 * Builds two pop-up pick lists over the used cars and turns the chosen bar back into a record.
 * Both flows scan the work area through listCars, which gathers bar texts and record numbers side
 * by side, then add a last bar for a new entry and let choose show the window. Two headings
 * precede the cars, so a chosen index minus the headings indexes the record numbers, and a higher
 * one means the last bar. The scans move the shared record pointer, so both flows save it first.
 */
#include "usedcars/stockpicks.h"

#include "app/clock.h"
#include "app/runcontext.h"
#include "app/screen.h"
#include "app/storereason.h"
#include "store/workareas.h"

#include <functional>
#include <vector>

namespace usedcars {

namespace {

constexpr int FilterWidth = 15;
constexpr int FilterAbove = 10; // more unsold cars than this ask for a make filter
constexpr int Headings = 2;     // bars that cannot be chosen
const QString lastBarStart = QStringLiteral("=======>");

// Rounds to whole units and fills five places: 1234.6 gives a blank and 1235. Six characters or
// more, such as 123456 or -12345, become asterisks, so the columns behind them stay in line.
QString amount5(const store::Decimal &value)
{
    const QString text = value.rounded(0).toString(0);
    return text.size() > 5 ? QStringLiteral("*****") : text.rightJustified(5);
}

QStringList headings(const QString &makeColumn)
{
    return {QStringLiteral("Nr Jaar Inkoop Verkoop ") + makeColumn + QStringLiteral("Chassis"),
            QStringLiteral("-- ---- ------ ------- ------------------ -----------------")};
}

// The pop-up window from row 1 to 23 and column 1 to `right`, with the two headings.
app::Popup window(int right, const QString &makeColumn)
{
    app::Popup popup;
    popup.top = 1;
    popup.left = 1;
    popup.bottom = 23;
    popup.right = right;
    popup.entries = headings(makeColumn);
    return popup;
}

struct Listed
{
    // Bar i and record i belong to the same car; listCars adds to both in one step.
    QStringList bars;
    std::vector<quint32> records; // of the car bars, after the headings
};

// The bars of the cars that pass, numbered from 1, in record order. Moves the pointer.
Listed listCars(store::WorkArea &cars, const std::function<bool(const store::WorkArea &)> &passes)
{
    Listed l;
    for (cars.goTop(); !cars.eof(); cars.skip()) {
        if (!passes(cars))
            continue;
        // The number follows the cars gathered so far, so a car that does not pass leaves no gap
        // in the numbering.
        l.bars << stockPickBar(int(l.records.size()) + 1,
                               cars.date(u"ingebruik"),
                               cars.number(u"aankoopeur"),
                               cars.number(u"catprijs"),
                               cars.text(u"merk"),
                               cars.text(u"chassis"),
                               cars.date(u"indatum"));
        l.records.push_back(cars.recno());
    }
    return l;
}

// The list in its faces: Courier 12, the last bar in `lastSize`; the headings cannot be chosen.
int choose(app::Screen &screen, app::Popup popup, double lastSize)
{
    // Entry 2 is the first below the headings. With no cars listed it is the last bar, which both
    // callers have added.
    popup.current = Headings;
    popup.fixed = {0, 1};
    const print::Font courier{QStringLiteral("courier new"), 12};
    for (qsizetype i = 0; i < popup.entries.size(); ++i)
        popup.fonts << courier;
    // The fonts run parallel to the entries. The headings keep the list from being empty, so there
    // is a last font to change.
    popup.fonts.last().size = lastSize;
    return screen.popup(popup);
}

// Chassis and intake date stand in for the missing unique key. Both are read before the search
// moves the pointer; if record 3 holds the same pair as the picked record 8, the result is 3.
quint32 firstWithSameCar(store::WorkArea &cars, quint32 recno)
{
    cars.go(recno);
    const QString chassis = cars.text(u"chassis");
    const QDate indatum = cars.date(u"indatum");
    cars.locate([&](const store::WorkArea &a) {
        return a.text(u"chassis") == chassis && a.date(u"indatum") == indatum;
    });
    return cars.eof() ? recno : cars.recno();
}

} // namespace

// Fixed columns that line up with the headings: 2 for the number, 4 for the year, 5 for either
// amount, 17 for make and chassis, 10 for the date, 70 characters with the gaps. A number from 100
// up is not cut and shifts the rest. Without a date of first use the year shows as 0.
QString stockPickBar(int number,
                     const QDate &ingebruik,
                     const store::Decimal &aankoopeur,
                     const store::Decimal &catprijs,
                     const QString &merk,
                     const QString &chassis,
                     const QDate &indatum)
{
    const QString year = QString::number(ingebruik.isValid() ? ingebruik.year() : 0);
    return QString::number(number).rightJustified(2) + u' ' + year.rightJustified(4)
           + QStringLiteral("  ") + amount5(aankoopeur) + QStringLiteral("   ") + amount5(catprijs)
           + u' ' + merk.left(17).leftJustified(17) + QStringLiteral("  ")
           + chassis.left(17).leftJustified(17) + u' '
           + (indatum.isValid() ? indatum.toString(QStringLiteral("dd/MM/yyyy"))
                                : QString(10, u' '));
}

StockPick zoekokk(app::RunContext &ctx, app::Screen &screen)
{
    store::WorkArea &cars = ctx.workAreas().area(app::slot::okkazie);
    // Kept for Escape and for a failed append, which both put the pointer back.
    const quint32 where = cars.recno();
    auto unsold = [](const store::WorkArea &a) { return !a.date(u"factdat").isValid(); };

    int count = 0;
    for (cars.goTop(); !cars.eof(); cars.skip())
        count += unsold(cars) ? 1 : 0;
    QString filter;
    // Ten unsold cars are listed at once; the eleventh brings up the question.
    if (count > FilterAbove) {
        screen.clear();
        screen.say(5, 5, QStringLiteral("Geef zoekkarakters in merk/model)"));
        app::Field field;
        field.text = QString(FilterWidth, u' ');
        filter = screen.get(5, 45, field).text.trimmed();
    }

    // The filter may match anywhere in the make, in any case: "golf" finds "VW Golf". A blank
    // filter lets all unsold cars through.
    Listed l = listCars(cars, [&](const store::WorkArea &a) {
        return unsold(a)
               && (filter.isEmpty()
                   || a.text(u"merk").trimmed().contains(filter, Qt::CaseInsensitive));
    });
    app::Popup popup = window(80, QStringLiteral("Merk               "));
    popup.entries << l.bars << lastBarStart + QStringLiteral("   Okkazie inbrengen   <=======");
    const int index = choose(screen, popup, 11);
    if (index < 0) {
        cars.go(where);
        return StockPick::None;
    }
    // With three cars, indexes 2 to 4 are cars and 5 is the last bar.
    if (index - Headings < int(l.records.size())) {
        cars.go(firstWithSameCar(cars, l.records[size_t(index - Headings)]));
        return StockPick::Positioned;
    }
    if (store::Error e = cars.appendBlank()) {
        ctx.ui().message(app::storeReason(ctx.ui(), e), app::Icon::Stop);
        cars.go(where);
        return StockPick::None;
    }
    return StockPick::Appended;
}

TodayPick zoekokk2(app::RunContext &ctx, app::Screen &screen)
{
    store::WorkArea &cars = ctx.workAreas().area(app::slot::okkazie);
    const quint32 where = cars.recno();
    const QDate today = app::today(ctx);
    Listed l = listCars(cars, [&](const store::WorkArea &a) {
        return a.date(u"indatum") == today && a.number(u"factnr").isZero();
    });
    // Put back before the window opens, so that both Escape and a choice leave the pointer alone;
    // the caller gets the record number instead.
    cars.go(where);

    constexpr int right = 62;
    app::Popup popup = window(right, QStringLiteral("Merk+model         "));
    popup.entries << l.bars << lastBarStart + QStringLiteral("   Nieuwe verkoop   <=======");
    // The window is narrower than a car's bar: its end is not shown.
    for (QString &bar : popup.entries)
        bar.truncate(right - popup.left + 1);
    const int index = choose(screen, popup, 12);
    TodayPick pick;
    if (index < 0)
        return pick;
    // Taken after the cut, so this is the shortened text.
    pick.bar = popup.entries.at(index);
    if (index - Headings < int(l.records.size())) {
        pick.kind = TodayPick::Kind::Car;
        pick.recno = l.records[size_t(index - Headings)];
    } else {
        pick.kind = TodayPick::Kind::NewSale;
    }
    return pick;
}

} // namespace usedcars
