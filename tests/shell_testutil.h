#pragma once

// Helpers shared by the shell's tests.

#include "app/runcontext.h"
#include "app/scriptedui.h"
#include "config/fcvar.h"
#include "store/tabledef.h"

#include <QTemporaryDir>

#include <memory>

namespace shelltest {

// An install directory whose data/ holds the configuration table, open in slot 10 of a run
// context with a scripted Ui and the program's search path (install directory, then data/).
class Install
{
public:
    Install();

    // Writes fc into the one configuration record, creating the table when missing, and
    // leaves the table open in slot 10.
    void writeConfig(const config::FcVar &fc);
    // Creates an empty table of that definition in dir (data/ when empty); its path.
    QString createTable(const store::TableDef &def, const QString &dir = {});

    QString dataDir() const { return tarvdir + QStringLiteral("/data"); }

    QTemporaryDir tmp;
    QString tarvdir;
    app::ScriptedUi ui;
    std::unique_ptr<app::RunContext> ctx;
};

// The configuration of a fresh installation with the switches these tests turn.
config::FcVar configWith(bool autobeh,
                         bool nw = false,
                         bool rental = false,
                         bool deliveryNote = false,
                         bool frans = false);

} // namespace shelltest
