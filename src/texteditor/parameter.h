#pragma once

#include "documents/docbook.h"

#include <QString>

namespace texteditor {

// The text editor's book, odometer features and mode.
struct Parameter
{
    documents::Book book = documents::Book::Invoices;
    bool vdu = false; // odometer at creation, "KM" and the Car-Pass queue
    // Edit: the document whose header is current.
    documents::DocumentMode mode = documents::DocumentMode::New;
};

// The parameter of the words the editor is documented with, "tables,mode": split at the first
// comma, each word compared without regard to case; "OFF" the quote book with the odometer
// features, "VDU" the features alone; "EDIT" edit mode.
Parameter parseParameter(const QString &parameter);

} // namespace texteditor
