#pragma once

#include <QDate>
#include <QString>

// The files a Car-Pass call leaves in the `carpass` folder as its record: the body sent
// ("WEB") and the answer received ("OUT"), named by the call's letter, the day as yymmdd and a
// number of the day. Credentials never go into them.
namespace carpass {

struct CallFiles
{
    QString request;  // WEB...
    QString response; // OUT...
};

// The `carpass` folder of the install directory, made when missing; empty when it cannot be.
QString carpassDir(const QString &tarvdir);

// The smallest number from 1 with no request file of the letter and day (response files do
// not count). Past 99 it goes on: the files are only a record, never read back.
int firstFreeNumber(const QString &dir, const QString &letter, const QDate &day);

CallFiles callFiles(const QString &dir, const QString &letter, const QDate &day, int number);

} // namespace carpass
