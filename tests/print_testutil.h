#pragma once

#include "gtest_printers.h"
#include "testutil.h"
#include <QByteArray>
#include <QString>
#include <QStringList>

// Shared by the printing and report tests: files, folders and poppler's tools.
#include <ostream>

namespace printtest {

QString pdfText(const QString &pdf);   // pdftotext -layout, UTF-8
int pdfPages(const QString &pdf);      // pdfinfo's "Pages:", -1 when unreadable
int pdfImageCount(const QString &pdf); // pdfimages -list
// The names in a folder, hidden ones included.
QStringList entries(const QString &dir);

} // namespace printtest
