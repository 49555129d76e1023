#pragma once

#include <QDate>
#include <QString>

// A fresh install directory, as the installer of a new installation lays it out.
namespace shell::install {

// data/ with an empty table of every definition and the configuration record of a fresh
// installation, datanew/ with the same tables empty (the templates of the structure upgrade),
// and the folders bitmaps/ and reports/. Refuses a directory whose data/fcvar.dbf exists.
bool createInstall(const QString &dir, QString *error = nullptr);

// The install tarvinit lays out: createInstall, the demo data only when asked for (a garage's
// first invoice number and VAT books must start with its own), and the bitmaps and report
// templates copied from sourceDir.
bool layOutInstall(const QString &dir,
                   bool demo,
                   const QString &sourceDir,
                   QString *error = nullptr);

// A few customers with their vehicles, article codes and one invoice dated `day` in data/,
// so that a newcomer sees a working program. The tables must be empty.
bool addDemoData(const QString &dir,
                 const QDate &day = QDate::currentDate(),
                 QString *error = nullptr);

} // namespace shell::install
