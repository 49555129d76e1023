#include "editor/documenteditor.h"

#include "app/runcontext.h"
#include "app/storereason.h"
#include "codes/codeseek.h"
#include "customers/kilometer.h"
#include "documents/betveld.h"
#include "documents/docstore.h"
#include "documents/payment.h"
#include "documents/remarklines.h"
#include "store/damagetext.h"
#include "store/unitofwork.h"

namespace editor {

using store::Decimal;
using store::Error;

namespace {

QChar paymentCode(int option, bool groupShown)
{
    if (!groupShown)
        return documents::payment::None;
    switch (option) {
    case 2:
        return documents::payment::Cash;
    case 3:
        return documents::payment::Transfer;
    case 4:
        return documents::payment::Card;
    case 5:
        return documents::payment::NotFinished;
    default:
        return documents::payment::None;
    }
}

} // namespace

bool DocumentEditor::saveandprint()
{
    return save(SaveKind::Print);
}

bool DocumentEditor::saveandmail()
{
    return save(SaveKind::Mail);
}

void DocumentEditor::askOdometer(SaveKind kind)
{
    if (!m_fcvar.odometerMandatory()
        || !m_ctx.vars.factdb.startsWith(QStringLiteral("factuur"), Qt::CaseInsensitive)
        || !header().number(u"fckm").isZero())
        return;
    if (kind == SaveKind::Print) {
        const bool plainInvoice = header().value(u"type").toText().left(4).trimmed().isEmpty();
        if (!plainInvoice || header().text(u"chassisnr").trimmed().size() <= 10)
            return;
    }
    const int reading = customers::kilometer(m_ctx, 0);
    // The reading is a box edit like any other: stored at once, kept whatever the save does.
    put(QStringLiteral("fckm"), Decimal::fromInt(reading));
}

bool DocumentEditor::save(SaveKind kind)
{
    if (!found())
        return false;
    askOdometer(kind);
    bool noLines = false;
    if (Error e = storeSave(noLines)) {
        // The store's own reason is English: the screen says it in its language.
        m_ctx.ui().message(french() ? QStringLiteral("Le document n'a pas été enregistré: ")
                                              + app::storeReason(e, store::TextLanguage::French)
                                    : QStringLiteral("Het document werd niet opgeslagen: ")
                                              + app::storeReason(e, store::TextLanguage::Dutch),
                           app::Icon::Stop);
        return false;
    }
    app::SharedVars &vars = m_ctx.vars;
    if (noLines && vars.printnum != 0) {
        const bool print = kind == SaveKind::Print;
        const QString text = print ? (french() ? QStringLiteral("Facture est vide, pas imprimer")
                                               : QStringLiteral(
                                                       "Factuur is leeg, wordt niet afgeprint"))
                                   : (french() ? QStringLiteral("Facture est vide")
                                               : QStringLiteral("Factuur is leeg"));
        const int timeoutMs = print && french() ? 5000 : 4000;
        m_ctx.ui().message(text, app::Icon::None, {}, timeoutMs);
        vars.printnum = 0;
    }
    return true;
}

// The lines, their stock, the payment code, the remark print lines, the Car-Pass flag and what
// the flow around the editor saves with them go in one unit of work: a failure half way leaves
// the document and those tables as they were.
Error DocumentEditor::storeSave(bool &noLines)
{
    store::WorkAreas &areas = m_ctx.workAreas();
    store::WorkArea &headers = header();
    store::WorkArea &lines = areas.area(app::slot::lines);
    store::WorkArea &codes = areas.area(app::slot::codes);
    if (!lines.isOpen())
        return Error::make(Error::Kind::Invalid, QStringLiteral("no line table in its slot"));

    store::UnitOfWork unit;
    for (store::WorkArea *area : {&headers, &lines, &codes}) {
        if (area->isOpen()) {
            if (Error e = unit.join(*area->table()))
                return e;
        }
    }

    // The grid nets the saved against the loaded quantities per article and books nothing in
    // the quote book or without stock management.
    const QMap<QString, Decimal> deltas = m_grid->stockDeltas();
    QList<std::pair<quint32, Decimal>> bookings;
    for (auto it = deltas.cbegin(); it != deltas.cend(); ++it) {
        if (codes.isOpen() && codes::seekCode(codes, it.key()) && codes.logical(u"voorraad"))
            bookings.append({codes.recno(), it.value()});
    }
    // The records the save changes, told to the unit before the first change: what they were
    // is then made durable at once. storeLines tells it the lines.
    if (codes.isOpen()) {
        QList<quint32> records;
        for (const auto &[recno, delta] : std::as_const(bookings))
            records.append(recno);
        codes.table()->willChange(records);
    }
    if (headers.isOpen())
        headers.table()->willChange({headers.recno()});

    const QList<documents::DocumentLine> newLines = m_grid->linesToStore();
    noLines = newLines.isEmpty();
    if (Error e = documents::storeLines(lines, m_number, headers.date(u"factdatum"), newLines))
        return e;

    for (const auto &[recno, delta] : std::as_const(bookings)) {
        codes.go(recno);
        if (Error e = codes.replace(u"artstock", codes.number(u"artstock") - delta))
            return e;
    }

    header();
    const QChar before = documents::payment::code(headers.text(u"betaling"));
    const QChar code = paymentCode(m_payment, isVisible(Control::Payment));
    if (Error e = headers.replace(u"betaling", QString(code)))
        return e;
    if (code == documents::payment::Transfer
        && (before == documents::payment::Cash || before == documents::payment::Card)) {
        if (Error e = headers.replace(u"betaald", false))
            return e;
    }

    const QStringList print = documents::remarkPrintLines(remark());
    const char16_t *printFields[] = {u"fcopm1", u"fcopm2", u"fcopm3"};
    for (int i = 0; i < documents::RemarkPrintLines; ++i) {
        if (Error e = headers.replace(printFields[i], print.value(i)))
            return e;
    }

    const QString betveld = documents::betveld::withFlag(
            headers.text(u"betveld"), documents::betveld::CarPass, m_carPassTicked ? u'1' : u'0');
    if (Error e = headers.replace(u"betveld", betveld))
        return e;
    if (m_alsoOnSave) {
        if (Error e = m_alsoOnSave(unit))
            return e;
    }
    return unit.commit();
}

} // namespace editor
