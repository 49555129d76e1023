/*
 * Holds the values and rules of the configuration screen, while a host from the services does the
 * showing. Edits take two paths: text fields and the boxes of tickField() are written and flushed
 * at once, whereas the values in `m_edits` stay in memory until ok() puts them into the record.
 * tick(), tickField() and leaveLayoutLetter() keep codes, VAT per line and a layout letter from
 * being set together. config2() builds the model, runs the host and then applies the language.
 */
#include "config/config2.h"

#include "app/menubaroff.h"
#include "app/runcontext.h"
#include "app/storereason.h"
#include "config/carpasspassword.h"
#include "config/fcvarrecord.h"
#include "platform/secrets.h"

namespace config {

namespace {

const QString noCodesInGeneralMode = QStringLiteral(
        "u kan geen codes op een algemene factuur plaatsen");
const QString notCodesAndVat = QStringLiteral(
        "u kan geen codes EN %BTW op de geprinte factuur plaatsen");
const QString layoutOutOfRange = QStringLiteral(
        "De waarde van de layout moet in de range van A tot F liggen");
const QString layoutRulesOutCodes = QStringLiteral(
        "Codes en %BTW kunnen niet afgedrukt worden op de factuur met deze layout");

store::WorkArea &fcvarArea(app::RunContext &ctx)
{
    return ctx.workAreas().area(app::slot::fcvar);
}

// Exactly one letter in either case: "c" and "G" pass, "H", "AB" and an empty text do not. The
// caller handles empty first, as no layout.
bool isLayoutLetter(const QString &letter)
{
    // The message names A to F; G has been accepted since its layout was added.
    return letter.size() == 1 && letter.at(0).toUpper() >= u'A' && letter.at(0).toUpper() <= u'G';
}

} // namespace

// Asked once, when the screen is built, so software installed while it is open is not noticed. All
// three probes must be set.
InstalledSoftware probeInstalledSoftware(const app::RunContext &ctx)
{
    InstalledSoftware s;
    s.pdfPrinter = ctx.probes.pdf->available();
    s.mailClient = ctx.probes.mail->find().has_value();
    s.idCardSoftware = ctx.probes.idCard->available();
    return s;
}

ConfigScreen::ConfigScreen(app::RunContext &ctx, platform::SecretStore &secrets)
    : m_ctx(ctx)
    , m_secrets(secrets)
    , m_installed(probeInstalledSoftware(ctx))
{
    const FcVar fc = readFcVar(fcvarArea(ctx));
    m_cloudDirectory = fc.datadir;
    m_typedCloud = fc.datadir;
    // The flag alone is not enough: with a folder of blanks the tables count as local. tickCloud()
    // goes by this when it refuses to untick the box.
    m_tablesInCloud = fc.dataInCloud() && !fc.datadir.trimmed().isEmpty();
    m_edits = loadFlagEdits(fc, m_installed);
    m_codesAndVatEnabled = m_edits.layoutLetter.isEmpty();
    m_rentalEnabled = m_edits.rental;
    // No password and an unreadable store both become an empty text here. Leaving the box empty
    // then equals `m_password` and writes nothing, so an unreadable store is not overwritten.
    m_password = config::carPassPassword(ctx, secrets).value_or(QString());
}

QString ConfigScreen::text(const QString &field) const
{
    return fcvarArea(m_ctx).text(field);
}

bool ConfigScreen::isTicked(const QString &field) const
{
    return fcvarArea(m_ctx).logical(field);
}

store::Decimal ConfigScreen::btwvoet() const
{
    return fcvarArea(m_ctx).number(u"btwvoet");
}

void ConfigScreen::show(const QString &message) const
{
    m_ctx.ui().message(message);
}

// Replaces and flushes at once. A failure is shown but not returned, so the callers carry on as
// after a success.
void ConfigScreen::writeValue(const QString &field, const store::Value &value)
{
    store::WorkArea &area = fcvarArea(m_ctx);
    store::Error error = area.replace(field, value);
    if (!error)
        error = area.table()->flush();
    if (error)
        m_ctx.ui().message(app::storeReason(m_ctx.ui(), error), app::Icon::Stop);
}

void ConfigScreen::leaveText(const QString &field, const QString &value)
{
    writeValue(field, value);
    // Only the printer name is checked, and after it was stored: an unknown name is written,
    // reported and then blanked by a second write. An empty name needs no printer.
    if (field != u"printnaam" || value.trimmed().isEmpty())
        return;
    if (!m_ctx.probes.printers->has(value)) {
        show(QStringLiteral("De printernaam ") + value.trimmed() + QStringLiteral(" bestaat niet"));
        writeValue(field, QString());
    }
}

void ConfigScreen::leaveBtwvoet(const store::Decimal &value)
{
    writeValue(QStringLiteral("btwvoet"), value);
}

void ConfigScreen::tickField(const QString &field, bool on)
{
    // Codes cannot stay on once `autobeh` goes off. They are cleared in memory only and reach the
    // record with ok(), while `autobeh` itself is written right away.
    if (field == u"autobeh" && !on && m_edits.codesOnDocument) {
        show(noCodesInGeneralMode);
        m_edits.codesOnDocument = false;
    }
    writeValue(field, on);
}

void ConfigScreen::leaveCarPassPassword(const QString &password)
{
    // Passing through the box without a change leaves the secret store alone.
    if (password == m_password)
        return;
    if (store::Error e = setCarPassPassword(m_ctx, m_secrets, password)) {
        // The reason names the store, never the password.
        m_ctx.ui().message(app::storeReason(m_ctx.ui(), e), app::Icon::Stop);
        return;
    }
    // Remembered only once the store took it, so after a refusal leaving the box with the same
    // text tries again.
    m_password = password;
}

// `edit` points to the member behind the box, so one method serves all of them. The flag is set
// first and conflicts are settled after it: between codes and VAT per line the newest tick wins.
// Unticking cannot cause a conflict and returns early.
void ConfigScreen::tick(bool FlagEdits::*edit, bool on)
{
    m_edits.*edit = on;
    if (!on)
        return;
    if (edit == &FlagEdits::codesOnDocument) {
        if (m_edits.vatPerLine) {
            show(notCodesAndVat);
            m_edits.vatPerLine = false;
        }
        // Codes also need vehicle mode; without it the tick just made is taken back.
        if (!vehicleMode()) {
            show(noCodesInGeneralMode);
            m_edits.codesOnDocument = false;
        }
    } else if (edit == &FlagEdits::vatPerLine && m_edits.codesOnDocument) {
        show(notCodesAndVat);
        m_edits.codesOnDocument = false;
    }
}

void ConfigScreen::setPaymentDays(int days)
{
    m_edits.paymentDays = days;
}

void ConfigScreen::setCopies(int copies)
{
    m_edits.copies = copies;
}

void ConfigScreen::setDefaultPayment(int option)
{
    m_edits.defaultPayment = option;
}

// A letter out of range ends up empty, the same as no layout, which makes codes and VAT per line
// available again. A valid letter, kept in the case typed, disables both and unticks them, with
// one message even if both were on.
void ConfigScreen::leaveLayoutLetter(const QString &letter)
{
    QString value = letter.trimmed();
    if (!value.isEmpty() && !isLayoutLetter(value)) {
        show(layoutOutOfRange);
        value.clear();
    }
    m_edits.layoutLetter = value;
    m_codesAndVatEnabled = value.isEmpty();
    if (value.isEmpty())
        return;
    if (m_edits.codesOnDocument || m_edits.vatPerLine) {
        show(layoutRulesOutCodes);
        m_edits.codesOnDocument = false;
        m_edits.vatPerLine = false;
    }
}

void ConfigScreen::toggleRentalEnabled()
{
    m_rentalEnabled = !m_rentalEnabled;
}

void ConfigScreen::openCloudSection()
{
    m_cloudOpen = true;
}

void ConfigScreen::tickCloud(bool on)
{
    // Ticks are ignored until openCloudSection() has run.
    if (!m_cloudOpen)
        return;
    // Switching to local without the tables coming back would leave the work of every PC in
    // the cloud folder and the old local tables in use.
    if (!on && m_tablesInCloud) {
        show(m_ctx.ui().language() == app::Language::French
                     ? QStringLiteral("Les données se trouvent dans le dossier cloud ")
                               + m_cloudDirectory.trimmed()
                               + QStringLiteral(
                                       " : la case reste cochée. Pour les ramener en local, "
                                       "laissez la case cochée, videz le champ \"Onedrive map\", "
                                       "choisissez \"Master PC\" et appuyez sur OK.")
                     : QStringLiteral("De gegevens staan in de cloudmap ")
                               + m_cloudDirectory.trimmed()
                               + QStringLiteral(
                                       ": het vakje blijft aangevinkt. Om ze terug lokaal te "
                                       "zetten: laat het vakje aangevinkt, maak het veld "
                                       "\"Onedrive map\" leeg, kies \"Master PC\" en druk op "
                                       "OK."));
        return;
    }
    // From the first accepted tick on, cloudFieldShown() follows the box and no longer the stored
    // folder.
    m_edits.cloud = on;
    m_cloudButtons = true;
}

bool ConfigScreen::cloudFieldShown() const
{
    // Before any tick the length of the stored folder decides: 9 characters show the field, 8 do
    // not. Blanks count, as the text is not trimmed.
    if (m_cloudButtons)
        return m_edits.cloud;
    return m_cloudDirectory.size() > 8;
}

// The OK moves tables and ends the program, which this library cannot do itself: the program
// puts the action in the run's services at start.
void ConfigScreen::cloudOk()
{
    // Hands over the folder as typed, not the stored one, with the box and the choice made.
    if (const app::Services::CloudSectionAction &action = m_ctx.services.cloudSectionAction)
        action(m_ctx, {m_edits.cloud, m_typedCloud, m_cloudChoice});
    else
        app::serviceMissing(m_ctx, QStringLiteral("config2"));
}

store::Error ConfigScreen::ok()
{
    store::WorkArea &area = fcvarArea(m_ctx);
    // Read again, not kept from the constructor, so the edits are applied to the record as it is
    // now.
    FcVar fc = readFcVar(area);
    applyFlagEdits(fc, m_edits);
    // Only these three fields are written, so a change that applyFlagEdits() makes elsewhere in
    // `fc` would not be kept. The first refusal returns at once, with the fields before it
    // replaced but not yet flushed.
    for (const auto &[field, value] : {std::pair{u"eserver", fc.eserver},
                                       std::pair{u"eadres", fc.eadres},
                                       std::pair{u"datadir", fc.datadir}}) {
        if (store::Error e = area.replace(field, value)) {
            m_ctx.ui().message(app::storeReason(m_ctx.ui(), e), app::Icon::Stop);
            return e;
        }
    }
    store::Error e = area.table()->flush();
    if (e)
        m_ctx.ui().message(app::storeReason(m_ctx.ui(), e), app::Icon::Stop);
    return e;
}

// Without a host nothing happens, and the model is not even built. `menuBarOff` lives until the
// end of the function, so it covers the whole run of the host.
void config2(app::RunContext &ctx)
{
    ConfigScreenHost *host = ctx.services.configScreenHost.get();
    if (!host)
        return;
    ConfigScreen model(ctx, *ctx.probes.secrets);
    const app::MenuBarOff menuBarOff(ctx.ui());
    host->run(model);
    // The French switch takes effect for the screens from here on.
    store::WorkArea &fcvar = ctx.workAreas().area(app::slot::fcvar);
    // Without an open table after the run, the language stays as it was.
    if (fcvar.table())
        ctx.ui().setLanguage(readFcVar(fcvar).frans ? app::Language::French : app::Language::Dutch);
}

} // namespace config
