/*
 * Offers the cars of a work area as fixed-width text lines and turns the chosen line back into a
 * record. The list keeps no record numbers: pickOldStyle cuts the chassis number out of the chosen
 * line and searches the table for it. The outcome is the work area's current record, so callers
 * read the choice from there.
 */
#include "newcarflows/oldpicker.h"

#include "app/runcontext.h"
#include "app/screen.h"
#include "newcarflows/newcarflows.h"
#include "newcarflows/saleform.h"
#include "newcarflows/storeerror.h"

namespace newcars {

namespace {

constexpr int headerLines = 2;
// A car line holds 5 + 1 + 17 + 1 + 12 + 1 = 37 characters before the chassis; changing a width in
// oldPickerLines means changing this too.
constexpr int chassisColumn = 37; // position 38, counted from 0
const QString addLine = QStringLiteral("=======>   Nieuwe wagen inbrengen   <=======");

} // namespace

QStringList oldPickerLines(store::WorkArea &cars)
{
    QStringList lines{QStringLiteral("Prijs Merk+model         Kleur        Chassis"),
                      QStringLiteral("----- ------------------ ------------ -----------------")};
    // 0 stands for an area already past its last record; it is then left at the end after the
    // scan.
    const quint32 at = cars.eof() ? 0 : cars.recno();
    for (cars.goTop(); !cars.eof(); cars.skip()) {
        if (cars.isDeleted() || cars.date(u"factdat").isValid())
            continue;
        lines << QString::number(cars.number(u"catprijs").toInt()).rightJustified(5, u' ', true)
                         + u' ' + cars.text(u"merk").leftJustified(17, u' ', true) + u' '
                         + cars.text(u"kleur").leftJustified(12, u' ', true) + u' '
                         + cars.text(u"chassis");
    }
    if (at != 0)
        cars.go(at);
    lines << addLine;
    return lines;
}

bool pickOldStyle(app::Screen &screen, store::WorkArea &cars)
{
    app::Popup list;
    list.top = 1;
    list.left = 1;
    list.bottom = 23;
    list.right = 62;
    list.entries = oldPickerLines(cars);
    list.current = headerLines;
    const int index = screen.popup(list);
    if (index < headerLines)
        return false;
    // The adding line carries no chassis, so it is handled before the cut below; success means the
    // blank record was appended without an error.
    if (index == list.entries.size() - 1)
        return !cars.appendBlank();
    const QString chassis = list.entries.at(index).mid(chassisColumn, 17).trimmed();
    for (cars.goTop(); !cars.eof(); cars.skip()) {
        if (!cars.isDeleted() && cars.text(u"chassis").trimmed() == chassis)
            return true;
    }
    return false;
}

void zoeknwg(app::RunContext &ctx)
{
    const std::unique_ptr<app::Screen> screen = ctx.ui().openScreen(25, 80);
    pickOldStyle(*screen, ctx.workAreas().area());
}

void gvdtest(app::RunContext &ctx)
{
    ctx.setExclusive(false);
    const std::unique_ptr<app::Screen> screen = ctx.ui().openScreen(30, 97);
    store::WorkAreas &areas = ctx.workAreas();
    if (!writeSucceeded(ctx, areas.use(app::slot::gvdwagen, QStringLiteral("gvdwagen")))) {
        return;
    }
    areas.select(app::slot::gvdwagen);
    areas.area(app::slot::gvdwagen).goBottom();
    gvdwagen(ctx, areas.area(app::slot::gvdwagen).recno(), QStringLiteral("wijzig"));
}

} // namespace newcars
