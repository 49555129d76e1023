#pragma once

// An install directory laid out as the installer does, and a run context on it, for the
// start-up tests.

#include "app/runcontext.h"
#include "app/scriptedui.h"
#include "config/fcvar.h"
#include "store/value.h"

#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <utility>

namespace startuptest {

using Record = QList<std::pair<QString, store::Value>>;

class Install
{
public:
    // withDemo: the demo customers, codes and invoice as well.
    explicit Install(bool withDemo = false);

    // A further run context on the same directory, as a second instance would have.
    std::unique_ptr<app::RunContext> newContext(app::ScriptedUi &ui) const;

    QString path(const QString &relative) const { return dir + u'/' + relative; }

    // Changes the configuration record; the run context must not have it open.
    void configure(const std::function<void(config::FcVar &)> &change) const;
    config::FcVar configuration() const;

    // Appends records to the table at the path below the install directory ("data/klanten").
    void append(const QString &table, const QList<Record> &records) const;
    // One field of every record in the file, deleted ones included, in record order.
    QStringList column(const QString &table, const QString &field) const;

    // Cuts the table's .dbf file to its first bytes.
    void truncate(const QString &table, qint64 size = 20) const;

    QTemporaryDir tmp;
    QString dir;
    app::ScriptedUi ui;
    std::unique_ptr<app::RunContext> ctx;
};

// The lines of an event log without their time stamps; every line must carry one.
QStringList eventLogTexts(const QString &path);

// The first message box whose text is this, or nullptr.
const app::ScriptedUi::Shown *findMessage(const app::ScriptedUi &ui, const QString &text);

inline const QString workstation = QStringLiteral("KANTOOR # jan");

} // namespace startuptest
