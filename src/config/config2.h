#pragma once

#include "config/flagedits.h"
#include "store/decimal.h"
#include "store/error.h"

#include <QString>

#include <functional>

namespace app {
class RunContext;
}
namespace platform {
class SecretStore;
}
namespace store {
class Value;
}

namespace config {

// The three choices of the cloud section.
enum class CloudChoice { Master, Slave, NoAction };

// What the cloud section's OK hands on: the box, the typed directory and the choice.
struct CloudSectionInput
{
    bool ticked = false;
    QString typed;
    CloudChoice choice = CloudChoice::NoAction;
};

// The state and rules of the configuration screen, without widgets. Two kinds of values:
// the fields bound in place are read from and written to the configuration record in slot 10
// as their control is left (Cancel does not undo them); the flag edit values live here until
// OK writes them. Every message goes through the run context's Ui.
class ConfigScreen
{
public:
    // Opening: the installed-software tests, then the flag edit values.
    ConfigScreen(app::RunContext &ctx, platform::SecretStore &secrets);

    const InstalledSoftware &installed() const { return m_installed; }
    const FlagEdits &edits() const { return m_edits; }
    // The stored cloud data directory, for the cloud section.
    const QString &cloudDirectory() const { return m_cloudDirectory; }

    // Fields edited in place, by field name. Text: fcnaam, cpsenderid, btwnummer, printnaam,
    // backupdir, eaccount; switches: autobeh, nw, stockbeh, betwijze, fcimport, fcdepannag,
    // frans.
    QString text(const QString &field) const;
    bool isTicked(const QString &field) const;
    store::Decimal btwvoet() const;
    // A printer name that no installed printer has is refused and blanked.
    void leaveText(const QString &field, const QString &value);
    void leaveBtwvoet(const store::Decimal &value);
    // Unticking autobeh unticks the codes on the document.
    void tickField(const QString &field, bool on);
    // The Car-Pass password, shown masked; it goes to the secret store, not to the record.
    const QString &carPassPassword() const { return m_password; }
    void leaveCarPassPassword(const QString &password);

    // Flag edit values. Ticking the codes or the VAT per line may untick the other.
    void tick(bool FlagEdits::*edit, bool on);
    void setPaymentDays(int days);
    void setCopies(int copies);
    void setDefaultPayment(int option); // 1 to 5; 0 for none
    // Out of range is refused and blanked; a letter unticks and disables codes and VAT per line.
    void leaveLayoutLetter(const QString &letter);

    // What the screen shows and enables.
    bool vehicleMode() const { return isTicked(QStringLiteral("autobeh")); }
    bool transferDirectoryShown() const { return isTicked(QStringLiteral("fcimport")); }
    bool viewFirstEnabled() const { return m_installed.pdfPrinter; }
    bool mailEnabled() const { return m_installed.pdfPrinter && m_installed.mailClient; }
    bool idCardEnabled() const { return m_installed.idCardSoftware; }
    bool rentalEnabled() const { return m_rentalEnabled; }
    bool codesAndVatEnabled() const { return m_codesAndVatEnabled; }

    void toggleRentalEnabled(); // Ctrl+H
    void openCloudSection();    // Ctrl+D: the box "Data in the Cloud (Onedrive)" is enabled

    // The cloud section. The box is the cloud flag edit value, so the main OK writes it too.
    bool cloudSectionOpen() const { return m_cloudOpen; }
    bool cloudTicked() const { return m_edits.cloud; }
    // Unticking is refused, with the way back, while the shared tables live in the cloud folder.
    void tickCloud(bool on);
    // A stored directory longer than eight characters is shown, read-only, from the start.
    bool cloudFieldShown() const;
    bool cloudFieldEditable() const { return m_cloudButtons && m_edits.cloud; }
    bool cloudChoicesShown() const { return m_cloudButtons && m_edits.cloud; }
    // Once the box has been ticked or unticked the section's buttons stay.
    bool cloudButtonsShown() const { return m_cloudButtons; }
    const QString &typedCloudDirectory() const { return m_typedCloud; }
    void setTypedCloudDirectory(const QString &dir) { m_typedCloud = dir; }
    CloudChoice cloudChoice() const { return m_cloudChoice; }
    void chooseCloud(CloudChoice choice) { m_cloudChoice = choice; }
    // The section's OK: runs the installed action, which ends the program.
    void cloudOk();

    // Writes the flag edit values into `eserver` and `eadres` (and clears `datadir` when the
    // cloud is off). A refusal of the store is shown and returned.
    store::Error ok();

private:
    void show(const QString &message) const;
    void writeValue(const QString &field, const store::Value &value);

    app::RunContext &m_ctx;
    platform::SecretStore &m_secrets;
    InstalledSoftware m_installed;
    FlagEdits m_edits;
    QString m_cloudDirectory;
    bool m_tablesInCloud = false; // the shared tables live in the cloud folder
    QString m_password;
    bool m_rentalEnabled = false;
    bool m_codesAndVatEnabled = true;
    bool m_cloudOpen = false;
    bool m_cloudButtons = false;
    QString m_typedCloud;
    CloudChoice m_cloudChoice = CloudChoice::NoAction;
};

// What the installed-software tests find through the run context's probes.
InstalledSoftware probeInstalledSoftware(const app::RunContext &ctx);

// Shows the configuration screen modally and returns when it has closed.
class ConfigScreenHost
{
public:
    virtual ~ConfigScreenHost() = default;
    virtual void run(ConfigScreen &screen) = 0;
};

// The configuration screen, modal, with the menu bar off while it is open; the Car-Pass
// password goes to the system's secret store. Without a host in the run's services (the tests)
// there is no form to fill in and nothing happens: the tests drive ConfigScreen and the form
// directly.
void config2(app::RunContext &ctx);

} // namespace config
