#include "maintenance/movefactuur.h"

#include "app/menubaroff.h"
#include "app/runcontext.h"
#include "app/storereason.h"
#include "platform/fileutil.h"
#include "store/tableops.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace maintenance {

namespace {

constexpr int windowRows = 25;
constexpr int windowCols = 80;

store::Error openInvoices(app::RunContext &ctx)
{
    store::WorkAreas &areas = ctx.workAreas();
    if (store::Error e = areas.use(app::slot::header, QStringLiteral("factuur")))
        return e;
    store::WorkArea &area = areas.area(app::slot::header);
    // Without the table's own tag (a table not of this program) an index of this run does.
    if (area.setOrder(QStringLiteral("factnr")))
        return store::indexOn(area, QStringLiteral("factnr"), QStringLiteral("factnr"));
    return {};
}

void moveOne(app::Screen &screen, const QString &flatDir, qint64 number, const QDate &date)
{
    const QString name = QStringLiteral("factuur") + QString::number(number);
    const QString flat = platform::files::findFile(flatDir, name + QStringLiteral(".pdf"));
    if (flat.isEmpty()) {
        screen.print(name + QStringLiteral(" niet gevonden"));
        return;
    }
    const QString year = QString::number(date.year()).rightJustified(4, u'0');
    const QString yearDir = QDir(flatDir).filePath(year);
    const QString fileName = QFileInfo(flat).fileName();
    if (!platform::files::findFile(yearDir, fileName).isEmpty()) {
        screen.print(name + QStringLiteral(" staat al in de jaarmap ") + year
                     + QStringLiteral(" en werd niet verplaatst"));
        return;
    }
    screen.print(name);
    if (!QDir().mkpath(yearDir) || !QFile::rename(flat, QDir(yearDir).filePath(fileName)))
        screen.print(name + QStringLiteral(" kon niet verplaatst worden"));
}

} // namespace

std::optional<InvoicePeriod> invoicePeriod(const QString &jaartal)
{
    const QString text = jaartal.trimmed();
    if (text.compare(QLatin1String("ALL"), Qt::CaseInsensitive) == 0)
        return InvoicePeriod{QDate(2000, 1, 1), QDate(2050, 12, 31)};
    bool ok = false;
    const int year = text.toInt(&ok);
    if (!ok || text.size() != 4 || year < 1)
        return std::nullopt;
    return InvoicePeriod{QDate(year, 1, 1), QDate(year, 12, 31)};
}

QString yearDialog(app::Ui &ui, const QString &jaartal)
{
    const std::optional<QString> typed = ui.askText(
            {QStringLiteral("Welk jaar moet naar zijn jaarmap? (ALL voor alle jaren)"),
             QStringLiteral("Move facturen naar jaarmappen"),
             jaartal,
             QStringLiteral("!!!!"),
             0});
    return typed ? typed->trimmed() : QString();
}

void movefactuur(app::RunContext &ctx)
{
    const app::MenuBarOff menuBarOff(ctx.ui());
    std::unique_ptr<app::Screen> screen = ctx.ui().openScreen(windowRows, windowCols);
    if (store::Error e = openInvoices(ctx)) {
        screen->print(QStringLiteral("factuur: ") + app::storeReason(ctx.ui(), e));
        screen->waitKey();
        return;
    }

    // Offering the current year: the invoices of earlier years were moved in earlier runs.
    const QString jaartal = yearDialog(ctx.ui(), QString::number(QDate::currentDate().year()));
    const std::optional<InvoicePeriod> period = invoicePeriod(jaartal);
    if (!period)
        return;

    const QString flatDir = ctx.path(QStringLiteral("facturen"));
    store::WorkArea &area = ctx.workAreas().area(app::slot::header);
    for (area.goBottom(); !area.eof() && !area.bof(); area.skip(-1)) {
        const QDate date = area.date(u"factdatum");
        if (date.isValid() && date >= period->from && date <= period->to)
            moveOne(*screen, flatDir, area.number(u"factnr").toInt(), date);
    }
    screen->waitKey();
}

} // namespace maintenance
