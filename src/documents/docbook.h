#pragma once

#include <QString>

namespace app {
struct SharedVars;
}

// The two document books and the switch through which the driver, the editors, the totals and
// the printers reach the current one: `factdb` names its header table, `verkdb` its line table.
namespace documents {

enum class Book { Invoices, Quotes };
// Whether a document routine makes a new document or works on one that exists.
enum class DocumentMode { New, Edit };

QString headerTableName(Book book); // "factuur" or "offerte"
QString lineTableName(Book book);   // "verkoop" or "offverk"

void switchBook(app::SharedVars &vars, Book book);
// The book the switch names; the invoice book unless `factdb` names the quote book.
Book currentBook(const app::SharedVars &vars);
// The shared flag `off`.
inline bool inQuoteBook(const app::SharedVars &vars)
{
    return currentBook(vars) == Book::Quotes;
}

} // namespace documents
