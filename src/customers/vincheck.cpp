/*
 * Handles typing into a VIN box through VinBox, whose leave() gives the text in its stored form,
 * and words the Dutch warnings that vinWarnings finds and warnVin shows.
 */
#include "customers/vincheck.h"

#include "app/ui.h"

namespace customers {

void VinBox::key(QChar c)
{
    // Looks at the text before c is added: typing % and then W clears the %, raises the limit and
    // leaves W.
    if (scanStarts(m_text)) {
        m_text.clear();
        m_maxLength = vinScanLength;
    } else if (m_selected) {
        m_text.clear();
    }
    m_selected = false;
    if (m_text.size() < m_maxLength)
        m_text += c;
}

QString VinBox::leave()
{
    m_maxLength = vinLength;
    m_selected = true; // entering again selects the text again
    m_text = m_text.toUpper().left(vinLength);
    return m_text;
}

QStringList vinWarnings(const QString &vin)
{
    QStringList warnings;
    const qsizetype length = vin.trimmed().size();
    // Only lengths 1 to 16 after trimming warn, so a blank VIN stays silent.
    if (length >= 1 && length < vinLength)
        warnings << QStringLiteral("Het chassisnr moet uit juist 17 karakters bestaan");
    if (vin.contains(u'o', Qt::CaseInsensitive))
        warnings << QStringLiteral(
                "Er komt een letter o voor in het chassisnr en dat is niet toegelaten");
    if (vin.contains(u'i', Qt::CaseInsensitive))
        warnings << QStringLiteral(
                "Er komt een letter i voor in het chassisnr en dat is niet toegelaten");
    return warnings;
}

void warnVin(app::Ui &ui, const QString &vin)
{
    for (const QString &warning : vinWarnings(vin))
        ui.message(warning);
}

} // namespace customers
