/*
 * Asks for a range of invoice numbers and reprints those found in the book. printreeks runs
 * SeriesForm, whose boxes write into its two numbers as they are left, and reads them back only
 * after Print. It first collects the matching records and then prints them one by one through
 * bekijkfactuur, which needs each invoice to be the current record.
 */
#include "lists/invoiceseries.h"

#include "app/runcontext.h"
#include "config/fcvarrecord.h"
#include "lists/invoicereprint.h"

#include <map>

namespace lists {

namespace {

constexpr int PauseMs = 1000;
constexpr qint64 Proposed = 10; // numbers before the current one

QString texts(bool french, const char16_t *dutch, const char16_t *frenchText)
{
    return QString::fromUtf16(french ? frenchText : dutch);
}

} // namespace

SeriesForm::SeriesForm(qint64 first, qint64 last, bool french)
    : m_first(first)
    , m_last(last)
    , m_french(french)
{}

QString SeriesForm::heading() const
{
    return texts(m_french, u"Uitprinten reeks van facturen :", u"Imprimer des factures");
}

QList<app::Box> SeriesForm::boxes() const
{
    app::Box first = app::textBox(
            seriesname::First, digits, texts(m_french, u"Vanaf Factuur nr", u"de n° facture"));
    app::Box last = app::textBox(
            seriesname::Last, digits, texts(m_french, u"Tot Factuur nr", u"jusque n° facture"));
    // Both boxes are set here in one go, as textBox is not given this property.
    first.digitsOnly = last.digitsOnly = true;
    return {first, last};
}

QList<app::FormButton> SeriesForm::buttons() const
{
    return {{seriesname::Print, texts(m_french, u"Uitprinten facturen", u"Imprimer")},
            {seriesname::Back, texts(m_french, u"Terug zonder actie", u"Retour")}};
}

QString SeriesForm::text(const QString &box) const
{
    if (box == seriesname::First)
        return QString::number(m_first);
    if (box == seriesname::Last)
        return QString::number(m_last);
    return {};
}

bool SeriesForm::leave(const QString &box, const QString &text)
{
    const QString t = text.trimmed();
    bool ok = t.size() <= digits;
    const qint64 number = t.isEmpty() ? 0 : t.toLongLong(&ok);
    if (!ok || number < 0)
        return false;
    // An emptied box arrives as 0, so clearing the first one starts the range at 0. A refused text
    // has returned before this point and leaves both numbers as they were.
    if (box == seriesname::First)
        m_first = number;
    else if (box == seriesname::Last)
        m_last = number;
    return true;
}

void SeriesForm::press(const QString &button)
{
    if (button == seriesname::Print)
        close(app::FormExit::Ok);
    else if (button == seriesname::Back)
        close(app::FormExit::Cancel);
}

void printreeks(app::RunContext &ctx)
{
    store::WorkAreas &areas = ctx.workAreas();
    store::WorkArea &book = areas[app::slot::header];
    if (!book.isOpen() || book.eof())
        return;
    const bool french = config::readFcVar(areas[app::slot::fcvar]).frans;
    const qint64 current = book.number(u"factnr").toInt();
    // For invoice 1200 the form proposes 1190 to 1200.
    SeriesForm form(current - Proposed, current, french);
    ctx.ui().runForm(form);
    // A range that runs backwards, such as 1200 to 1190, ends without printing or a message.
    if (!form.confirmed() || form.first() > form.last())
        return;

    // One pass over the book as the list's filter shows it: the first record of each number
    // of the range, so that a wide range costs no look-up per number.
    std::map<qint64, quint32> found;
    for (book.goTop(); !book.eof(); book.skip()) {
        const qint64 number = book.number(u"factnr").toInt();
        // Both ends count. A number without a record is simply absent from the map, and emplace
        // ignores a second record with the same number.
        if (number >= form.first() && number <= form.last())
            found.emplace(number, book.recno());
    }
    for (const auto &[number, recno] : found) {
        // The pass left the book at its end, and bekijkfactuur does not search for the number
        // itself.
        book.go(recno);
        bekijkfactuur(ctx, number);
        areas.select(app::slot::header);
        // An empty message with a time limit serves as the pause.
        ctx.ui().message(QString(), app::Icon::None, QString(), PauseMs);
    }
}

} // namespace lists
