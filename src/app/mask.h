#pragma once

#include "store/decimal.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace app {

// An input mask in the picture notation the screens use.
//
// As a text template each position takes: X (or x) any character, 9 a digit, # a digit, blank
// or sign, A a letter, N a letter or digit, ! any character made upper case, L and Y one of
// T/F/Y/N; any other character is a literal shown in its place. A leading "@!" (function part,
// ended by a blank) makes the whole entry upper case.
//
// As a number mask, 9 and # count digits and "." places the decimal point: "99999.99" holds
// five digits before the point and two after it, a minus sign taking one digit's place;
// characters after the last digit ("999%") are shown behind the number.
class Mask
{
public:
    Mask() = default;
    explicit Mask(const QString &picture);

    const QString &picture() const { return m_picture; }
    bool isEmpty() const { return m_template.isEmpty(); }

    // Text use.
    int width() const { return int(m_template.size()); }
    bool isLiteral(int pos) const;
    QChar literal(int pos) const;
    // The character as stored at pos, or nullopt when the template refuses it there.
    std::optional<QChar> accept(int pos, QChar c) const;
    bool allUpper() const { return m_upper; }
    // Shapes a value to the template: literals in place, refused characters blanked.
    QString shape(const QString &text) const;

    // Number use. Unlimited (-1) without a mask.
    int integerDigits() const { return m_intDigits; }
    int decimals() const { return m_decimals; }
    int numberWidth() const; // positions of the number itself, without the suffix
    const QString &suffix() const { return m_suffix; }
    // Right-aligned in numberWidth(), rounded to the mask's decimals; asterisks when too large.
    QString formatNumber(const store::Decimal &value) const;
    // Blank (or a lone sign or point) reads as 0; a comma counts as the point; nullopt when the
    // text is not a number or does not fit.
    std::optional<store::Decimal> parseNumber(QStringView text) const;
    // Whether text can be a number being typed into this mask.
    bool acceptsNumberText(QStringView text) const;

private:
    QString m_picture;
    QString m_template;
    bool m_upper = false;
    int m_intDigits = -1;
    int m_decimals = -1;
    QString m_suffix;
};

} // namespace app
