#pragma once

#include "store/value.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// Spreadsheet exports as .xlsx workbooks through libxlsxwriter. The exports that carry an
// .xls name (klanten.xls, codes.xls, BTWaangifte.xls) are written under that name with the
// extension .xlsx: a well-kept library writes no workbook in the old binary format, and xlsx
// content under an .xls name makes spreadsheet programs warn.
namespace platform::spreadsheet {

// "facturen/klanten.xls" gives "facturen/klanten.xlsx"; a name ending in .xlsx stays; any
// other name gets .xlsx added.
QString workbookPath(const QString &path);

// One workbook, filled row by row: texts as text, numbers with as many decimals as they carry,
// dates as dates (day/month/year), logicals as TRUE/FALSE, blanks as empty cells. The file is
// written under a temporary name beside the target and renamed over it when complete.
class Workbook
{
public:
    explicit Workbook(QString path);
    ~Workbook();
    Workbook(const Workbook &) = delete;
    Workbook &operator=(const Workbook &) = delete;

    void addSheet(const QString &name = {}); // the first row() adds one when none was added
    void headings(const QStringList &names); // a row in bold
    void row(const QList<store::Value> &cells);
    bool close(QString *error = nullptr);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// A workbook of one sheet: a row of headings, then the rows.
bool writeTable(const QString &path,
                const QStringList &headings,
                const QList<QList<store::Value>> &rows,
                QString *error = nullptr);

// Opens a written workbook with the program the desktop associates with its kind; a
// parameter of the exports, so tests can watch it.
using OpenFile = std::function<void(const QString &path)>;
// The desktop's own opener.
OpenFile desktopOpener();

} // namespace platform::spreadsheet
