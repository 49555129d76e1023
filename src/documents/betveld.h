#pragma once

#include <QChar>
#include <QString>

// The twelve flag positions `betveld` of a document header.
namespace documents::betveld {

constexpr int Width = 12;
constexpr int Exempt = 1;     // "1": customer without VAT, rate 0
constexpr int Warranty = 2;   // used-car warranty: "1" 24 months, "2" none (dealer), "0" other
constexpr int TimingBelt = 3; // "1": timing belt and water pump replaced at delivery
constexpr int CarPass = 4;    // "1" report the odometer, "0" not, blank (new document) as "1"

// A new header's flags: the first character of the customer record's `model`, then blanks.
QString forNewDocument(const QString &model);
// The character at a position (1-based); a blank beyond the stored text.
QChar flag(const QString &betveld, int position);
// The whole field again, twelve characters, with one position changed.
QString withFlag(const QString &betveld, int position, QChar value);

bool isExempt(const QString &betveld);
// Blank counts as on: a document saved before the choice existed is reported.
bool reportsToCarPass(const QString &betveld);

} // namespace documents::betveld
