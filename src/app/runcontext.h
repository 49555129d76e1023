#pragma once

#include "app/services.h"
#include "app/sharedvars.h"
#include "app/ui.h"
#include "platform/probes.h"
#include "store/workareas.h"

#include <QDate>
#include <QDir>
#include <QString>

#include <memory>

namespace app {

// The fixed work-area slots through which the modules hand tables to each other.
namespace slot {
constexpr int header = 1; // the current document's header table
constexpr int klanten = 2;
constexpr int codes = 3;
constexpr int gvdwagen = 3; // the new-car trade's table in the slot of `codes`
constexpr int lines = 4;    // the current document's line table
constexpr int transferLines = 6;
constexpr int transferJobs = 7; // or the Car-Pass queue
constexpr int okkazie = 9;
constexpr int fcvar = 10;
constexpr int garantie = 11;
constexpr int huurcont = 15; // the rental contracts
constexpr int huurauto = 16; // the rental fleet
} // namespace slot

// Settings that hold for the whole run.
struct RunSettings
{
    bool hideDeleted = true;
    bool exclusive = false; // the mode of a table opened without one
    QString dateFormat = QStringLiteral("dd/MM/yyyy");
};

// What one run of the program shares: the install directory and the public variables, the
// work-area slots with the run settings applied, the system probes, the replaceable services
// and the Ui.
class RunContext
{
public:
    explicit RunContext(Ui &ui, const QString &tarvdir = QDir::currentPath());
    ~RunContext();
    RunContext(const RunContext &) = delete;
    RunContext &operator=(const RunContext &) = delete;

    Ui &ui() const { return *m_ui; }
    store::WorkAreas &workAreas() const { return *m_areas; }

    SharedVars vars;
    platform::Probes probes;
    Services services;

    const QString &tarvdir() const { return vars.tarvdir; }
    // A path below the install directory; "data\\x" and "data/x" alike.
    QString path(const QString &relative) const;

    const RunSettings &settings() const { return m_settings; }
    void setExclusive(bool exclusive);
    void setHideDeleted(bool hide);
    QString formatDate(const QDate &date) const; // blank for no date
    QDate parseDate(const QString &text) const;  // invalid when it is not a date

    // `datadir` of the configuration open in slot 10, trimmed; empty when it is not open.
    QString datadir() const;
    // The cloud data directory is in use when `datadir` is not blank and an existing directory.
    bool cloudInUse() const;
    QString cloudDir() const; // empty when not in use

private:
    Ui *m_ui;
    std::unique_ptr<store::WorkAreas> m_areas;
    RunSettings m_settings;
};

} // namespace app
