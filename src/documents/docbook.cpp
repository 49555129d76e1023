/*
 * Maps each book to its two table names and keeps the current book as those names in the shared
 * variables, not as a separate flag.
 */
#include "documents/docbook.h"

#include "app/sharedvars.h"

namespace documents {

QString headerTableName(Book book)
{
    return book == Book::Quotes ? QStringLiteral("offerte") : QStringLiteral("factuur");
}

QString lineTableName(Book book)
{
    return book == Book::Quotes ? QStringLiteral("offverk") : QStringLiteral("verkoop");
}

void switchBook(app::SharedVars &vars, Book book)
{
    vars.factdb = headerTableName(book);
    vars.verkdb = lineTableName(book);
}

Book currentBook(const app::SharedVars &vars)
{
    // Blanks around the name and its case don't matter: "OFFERTE  " is still the quote book, while
    // an empty name means invoices.
    return vars.factdb.trimmed().compare(headerTableName(Book::Quotes), Qt::CaseInsensitive) == 0
                   ? Book::Quotes
                   : Book::Invoices;
}

} // namespace documents
