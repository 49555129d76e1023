/*
 * Writes store values to an .xlsx workbook through libxlsxwriter. The constructor reserves a
 * hidden temporary file beside the target, rows are added to the sheet in order, and close()
 * finishes the file and renames it over the target. Errors do not stop the calls in between: the
 * first one is kept and close() reports it. A workbook destroyed without close() leaves nothing
 * behind.
 */
#include "platform/spreadsheet.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryFile>
#include <QUrl>

#include <xlsxwriter.h>

#include <sys/stat.h>

#include <filesystem>
#include <system_error>

namespace platform::spreadsheet {

// "list.XLS" becomes "list.xlsx" and "list.2" becomes "list.2.xlsx". Workbook takes its path as
// given, so this has to be applied beforehand.
QString workbookPath(const QString &path)
{
    if (path.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive))
        return path;
    if (path.endsWith(QLatin1String(".xls"), Qt::CaseInsensitive))
        return path.chopped(4) + QLatin1String(".xlsx");
    return path + QLatin1String(".xlsx");
}

// The book owns its sheets and formats, so those pointers die with it. A null book means that
// creation failed or that close() has run, and the writing calls then do nothing.
struct Workbook::Impl
{
    QString path;
    QString tempPath;
    QString error;
    lxw_workbook *book = nullptr;
    lxw_worksheet *sheet = nullptr;
    lxw_row_t nextRow = 0;
    lxw_format *bold = nullptr;
    lxw_format *date = nullptr;
    QHash<int, lxw_format *> numbers; // by count of decimals

    // Makes one format per count of decimals and reuses it, however many cells need it: 2 gives
    // "0.00". Null stands for the default format.
    lxw_format *numberFormat(int decimals)
    {
        if (decimals <= 0)
            return nullptr;
        auto it = numbers.find(decimals);
        if (it == numbers.end()) {
            lxw_format *f = workbook_add_format(book);
            const QByteArray pattern = "0." + QByteArray(decimals, '0');
            format_set_num_format(f, pattern.constData());
            it = numbers.insert(decimals, f);
        }
        return *it;
    }

    // Keeps the first reason, since later errors are often only its consequences.
    void fail(const QString &why)
    {
        if (error.isEmpty())
            error = why;
    }
    void check(lxw_error e)
    {
        if (e != LXW_NO_ERROR)
            fail(QString::fromUtf8(lxw_strerror(e)));
    }
};

Workbook::Workbook(QString path)
    : d(std::make_unique<Impl>())
{
    d->path = std::move(path);
    const QFileInfo target(d->path);
    QDir().mkpath(target.absolutePath());
    // In the target's own folder, so that the rename in close() stays within one file system and
    // can replace the target in one step.
    QTemporaryFile temp(target.absolutePath() + QStringLiteral("/.") + target.fileName()
                        + QStringLiteral(".XXXXXX"));
    // The file must outlive this object; from here on tempPath records that it is still to be
    // removed.
    temp.setAutoRemove(false);
    if (!temp.open()) {
        d->fail(temp.errorString());
        return;
    }
    d->tempPath = temp.fileName();
    temp.close();
    d->book = workbook_new(QFile::encodeName(d->tempPath).constData());
    if (!d->book) {
        d->fail(QStringLiteral("werkmap niet aangemaakt"));
        return;
    }
    d->bold = workbook_add_format(d->book);
    format_set_bold(d->bold);
    d->date = workbook_add_format(d->book);
    format_set_num_format(d->date, "dd/mm/yyyy");
}

// After close() both members are cleared and nothing is left to do.
Workbook::~Workbook()
{
    if (d->book) {
        lxw_workbook_free(d->book); // unfinished: nothing is written
        d->book = nullptr;
    }
    if (!d->tempPath.isEmpty())
        QFile::remove(d->tempPath);
}

void Workbook::addSheet(const QString &name)
{
    if (!d->book)
        return;
    // Excel allows 31 characters in a sheet name. With a null name the library chooses one itself.
    const QByteArray n = name.left(31).toUtf8();
    d->sheet = workbook_add_worksheet(d->book, n.isEmpty() ? nullptr : n.constData());
    if (!d->sheet)
        d->fail(QStringLiteral("werkblad niet aangemaakt"));
    d->nextRow = 0;
}

void Workbook::headings(const QStringList &names)
{
    if (!d->book)
        return;
    if (!d->sheet)
        addSheet();
    if (!d->sheet)
        return;
    for (int c = 0; c < names.size(); ++c) {
        d->check(worksheet_write_string(
                d->sheet, d->nextRow, lxw_col_t(c), names[c].toUtf8().constData(), d->bold));
    }
    ++d->nextRow;
}

void Workbook::row(const QList<store::Value> &cells)
{
    if (!d->book)
        return;
    if (!d->sheet)
        addSheet();
    if (!d->sheet)
        return;
    // The row is counted even when its cells stay blank, so an empty row keeps its place.
    const lxw_row_t r = d->nextRow++;
    for (int i = 0; i < cells.size(); ++i) {
        const lxw_col_t c = lxw_col_t(i);
        const store::Value &v = cells[i];
        const auto &data = v.data();
        // A null value matches no branch and, like an empty text or an invalid date, leaves its
        // cell blank without shifting the others.
        if (const auto *t = std::get_if<QString>(&data)) {
            if (!t->isEmpty()) {
                // A cell holds at most 32,767 characters.
                d->check(worksheet_write_string(
                        d->sheet, r, c, t->left(32767).toUtf8().constData(), nullptr));
            }
        } else if (const auto *n = std::get_if<store::Decimal>(&data)) {
            // The cell holds a double; the scale only sets the decimals shown, so 2.50 is stored
            // as 2.5 and displayed as 2.50.
            d->check(worksheet_write_number(
                    d->sheet, r, c, n->toDouble(), d->numberFormat(n->scale())));
        } else if (const auto *date = std::get_if<QDate>(&data)) {
            if (date->isValid()) {
                lxw_datetime dt{date->year(), date->month(), date->day(), 0, 0, 0};
                d->check(worksheet_write_datetime(d->sheet, r, c, &dt, d->date));
            }
        } else if (const auto *b = std::get_if<bool>(&data)) {
            d->check(worksheet_write_boolean(d->sheet, r, c, *b ? 1 : 0, nullptr));
        } else if (const auto *i64 = std::get_if<qint64>(&data)) {
            d->check(worksheet_write_number(d->sheet, r, c, double(*i64), nullptr));
        } else if (const auto *dbl = std::get_if<double>(&data)) {
            d->check(worksheet_write_number(d->sheet, r, c, *dbl, nullptr));
        } else if (const auto *dtm = std::get_if<QDateTime>(&data)) {
            if (dtm->isValid()) {
                const QDate day = dtm->date();
                const QTime time = dtm->time();
                lxw_datetime dt{day.year(),
                                day.month(),
                                day.day(),
                                time.hour(),
                                time.minute(),
                                double(time.second())};
                // The cell's value includes the time, though the shared date format displays only
                // the day.
                d->check(worksheet_write_datetime(d->sheet, r, c, &dt, d->date));
            }
        }
    }
}

// After a success or a failure a further call gives the same result, since the error is kept and
// the rest is cleared.
bool Workbook::close(QString *error)
{
    if (d->book) {
        if (!d->sheet)
            addSheet(); // an empty workbook still needs one sheet
        // workbook_close() frees the book even when it fails, so the pointer is cleared to keep
        // the destructor from freeing it again.
        const lxw_error e = workbook_close(d->book);
        d->book = nullptr;
        d->check(e);
    }
    // After any error the rename is skipped and an existing target stays as it was. The umask can
    // only be read by setting it, hence the two calls; a mask of 022 gives the file mode 0644.
    if (d->error.isEmpty() && !d->tempPath.isEmpty()) {
        // The temporary file was made for the user alone; the export is an ordinary new file.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::chmod(QFile::encodeName(d->tempPath).constData(), 0666 & ~mask);
        std::error_code ec;
        // Replaces an existing file, which QFile::rename() would refuse to do. Clearing tempPath
        // on success keeps the cleanup below from acting on it.
        std::filesystem::rename(QFile::encodeName(d->tempPath).toStdString(),
                                QFile::encodeName(d->path).toStdString(),
                                ec);
        if (ec)
            d->fail(QString::fromStdString(ec.message()));
        else
            d->tempPath.clear();
    }
    if (!d->tempPath.isEmpty()) {
        QFile::remove(d->tempPath);
        d->tempPath.clear();
    }
    if (!d->error.isEmpty()) {
        if (error)
            *error = QStringLiteral("%1 kon niet geschreven worden: %2").arg(d->path, d->error);
        return false;
    }
    return true;
}

bool writeTable(const QString &path,
                const QStringList &headings,
                const QList<QList<store::Value>> &rows,
                QString *error)
{
    // No checks are needed between the steps, as close() returns the first error of any of them.
    Workbook book(path);
    book.addSheet();
    book.headings(headings);
    for (const auto &r : rows)
        book.row(r);
    return book.close(error);
}

OpenFile desktopOpener()
{
    // fromLocalFile() escapes characters such as '#' and '%', which would otherwise be read as
    // parts of a URL.
    return [](const QString &path) { QDesktopServices::openUrl(QUrl::fromLocalFile(path)); };
}

} // namespace platform::spreadsheet
