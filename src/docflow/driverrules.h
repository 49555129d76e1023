#pragma once

#include "documents/docbook.h"
#include "store/decimal.h"

#include <QString>

namespace config {
struct FcVar;
}

// The decisions the document driver takes from the configuration and the start variables,
// apart from the tables.
namespace documents::driver {

// The driver's parameter in the words it is documented with, "book,mode": a first word
// beginning with "off" (any case) the quote book, a second beginning with "edit" edit mode.
struct Parameter
{
    Book book = Book::Invoices;
    DocumentMode mode = DocumentMode::New;
};
Parameter parseParameter(const QString &parameter);

struct NewType
{
    QString type;
    bool paid = false;
};
// The type code and paid mark of a new document from the start kind `zdoc` (any case).
NewType typeForNewDocument(
        const QString &zdoc, Book book, const config::FcVar &fc, int header2, int header3);

// The type after the letterhead choices of the start dialog, applied in order, a later one
// replacing an earlier one.
QString withLetterheadType(const QString &type,
                           const QString &zdoc,
                           Book book,
                           const config::FcVar &fc,
                           int header2,
                           int header3);

// `header2` and `header3` as the stored type code asks for them.
struct Letterheads
{
    int header2 = 0;
    int header3 = 0;
};
Letterheads letterheadsOf(const QString &type, const QString &fcnaam);

// Whether the document is one whose odometer reading goes to Car-Pass after the output.
struct CarPassFacts
{
    Book book = Book::Invoices;
    bool fccarpass = false;
    int printnum = 0;
    QString chassisnr;
    store::Decimal fckm;
    QString betveld;
};
bool carPassFlag(const CarPassFacts &facts);

} // namespace documents::driver
