#pragma once

#include <QString>

// The Car-Pass settings file a new or upgraded install starts with, so that the user finds every
// key in one place before the first send.
namespace maintenance {

// Writes carpass.ini in the install directory with every key empty, each under a line that says
// what it holds; an empty key reads as its default. An existing file is never touched: true
// then too.
bool writeCarPassIniTemplate(const QString &tarvdir, QString *error = nullptr);

} // namespace maintenance
