#pragma once

#include <QString>

// The payment code `betaling` of a document header.
namespace documents::payment {

constexpr QChar None = u' ';        // no payment mention on paper
constexpr QChar Cash = u'C';        // paid when the document leaves the editor
constexpr QChar Transfer = u'B';    // structured payment reference and due date on paper
constexpr QChar Card = u'T';        // paid when the document leaves the editor
constexpr QChar NotFinished = u'W'; // open invoice, work not finished

// The code as stored: its first character, upper case; a blank for an empty field.
QChar code(const QString &betaling);
// Cash and card payments mark the document paid.
bool marksPaid(const QString &betaling);
// The editor's option for the code, Dutch or French; an unknown code reads as no mention.
QString optionText(const QString &betaling, bool french);
// The text in the invoice lists; empty for no mention and for unfinished work.
QString listText(const QString &betaling);

} // namespace documents::payment

namespace documents {

// The Belgian structured payment reference (+++ddd/dddd/ddddd+++) of a document number: "00",
// the number in eight digits and its remainder modulo 97 (97 for 0) as check digits.
QString structuredReference(qint64 factnr);

} // namespace documents
