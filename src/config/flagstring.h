#pragma once

#include <QString>

// The two 24-character flag strings of the configuration record hold one setting per character
// position (1-based). These functions work on the string alone, so every reader and writer
// treats a short or blank string the same way.
namespace config::flagstring {

inline constexpr int Length = 24;

// The width characters from position on; positions past the end of a short string read as
// blanks.
QString slice(const QString &flags, int position, int width = 1);

// True when every character of the slice is a blank.
bool isBlank(const QString &flags, int position, int width = 1);

// True when the single character at position is "1".
bool isOn(const QString &flags, int position);

// The slice read as a decimal number, each blank or non-digit counting as the digit 0.
int number(const QString &flags, int position, int width = 1);

// The whole 24-character string with value written from position on: the characters before
// and after it are kept, a short string is padded with blanks, a long one is cut.
QString with(const QString &flags, int position, const QString &value);
QString withSwitch(const QString &flags, int position, bool on);
// value zero-padded to width digits, held within 0 .. 10^width - 1.
QString withNumber(const QString &flags, int position, int width, int value);

} // namespace config::flagstring
