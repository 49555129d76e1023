/*
 * Fills the current customer record from an identity card. A reader supplies the card as text,
 * EidDump picks the items out of it, and the values go into `klanten` one field at a time. Because
 * the reader is an interface, the filling works the same on the tool's output as on a dump held in
 * memory. Nothing is stored until all the items have been found.
 */
#include "customers/eid.h"

#include "app/runcontext.h"
#include "app/storereason.h"
#include "platform/idcardtool.h"
#include "platform/process.h"

namespace customers {

std::optional<QString> EidenvReader::readDump()
{
    const QString program = m_tool.program();
    if (program.isEmpty())
        return std::nullopt;
    platform::process::Options options;
    options.timeoutMs = m_timeoutMs;
    const platform::process::Result result = platform::process::run(
            program, {QStringLiteral("-p")}, options);
    // Output counts only when the tool started, finished and returned 0; whatever a failed run
    // printed is dropped.
    if (!result.started || !result.finished || result.exitCode != 0)
        return std::nullopt;
    return QString::fromUtf8(result.out);
}

bool eidlees(app::RunContext &ctx, IdCardReader &reader)
{
    const std::optional<QString> text = reader.readDump();
    // A failed read becomes an empty text, which has no lines, so every item is missing and the
    // one test below covers both cases.
    const EidDump dump(text.value_or(QString()));
    const std::optional<QString> surname = dump.value(eid::Surname);
    const std::optional<QString> firstNames = dump.value(eid::FirstNames);
    const std::optional<QString> street = dump.value(eid::Street);
    const std::optional<QString> postcode = dump.value(eid::Postcode);
    const std::optional<QString> town = dump.value(eid::Municipality);
    // Only the surname must be more than blanks; for the other items it is enough that their line
    // is there.
    if (!surname || surname->trimmed().isEmpty() || !firstNames || !street || !postcode || !town) {
        ctx.ui().message(idCardUnreadable);
        return false;
    }
    store::WorkArea &klanten = ctx.workAreas().area(app::slot::klanten);
    // A surname of 20 characters and first names of 15 make 36 with the blank between, so the name
    // loses its last four.
    const std::pair<const char16_t *, QString> fields[] = {
            {u"klantnaam", eidCustomerName(*surname, *firstNames)},
            {u"straat", *street},
            {u"postcode", *postcode},
            {u"plaats", *town},
    };
    for (const auto &[field, value] : fields) {
        if (store::Error e = klanten.replace(field, value)) {
            ctx.ui().message(app::storeReason(ctx.ui(), e), app::Icon::Stop);
            return false;
        }
    }
    return true;
}

bool eidlees(app::RunContext &ctx)
{
    EidenvReader reader(*ctx.probes.idCard);
    return eidlees(ctx, reader);
}

} // namespace customers
